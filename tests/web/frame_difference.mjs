// How far two pictures of the same frame are apart: the mean absolute
// difference over every channel of every pixel (in levels of 255), and the
// share of pixels with any channel off by more than 32 levels.
export function frameDifference(a, b) {
  if (a.width !== b.width || a.height !== b.height) {
    throw new Error(`sizes differ: ${a.width}x${a.height} and ${b.width}x${b.height}`);
  }
  let sum = 0;
  let far = 0;
  for (let i = 0; i < a.rgb.length; i += 3) {
    let worst = 0;
    for (let c = 0; c < 3; ++c) {
      const d = Math.abs(a.rgb[i + c] - b.rgb[i + c]);
      sum += d;
      if (d > worst) worst = d;
    }
    if (worst > 32) ++far;
  }
  const pixels = a.width * a.height;
  return { meanError: sum / (pixels * 3), farShare: far / pixels };
}
