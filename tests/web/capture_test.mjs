// The page's capture mode against the desktop's capture tool: the frames at
// show times across both halves, both programs, 320x180. Headless Chromium
// draws with SwiftShader, not Mesa: 4 subpixel bits instead of 8 and its own
// multisampling move edges and fine texture detail, so the limits are the
// browser's own, measured (README, "In a browser"), above the native layer's.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import assert from 'node:assert/strict';
import { capturePage, launch, readPng, repo, serve, writePng } from './browser.mjs';
import { frameDifference } from './frame_difference.mjs';

const site = process.env.QUILLASTRA_WEB_SITE || path.join(repo, 'build-web/site');
const build = process.env.QUILLASTRA_BUILD || path.join(repo, 'build');
const times = [-2, 3, 10, 22, 35, 48, 60, 75, 90, 105, 120, 135, 145, 160, 175, 190, 205, 218, 230, 243];
const width = 320;
const height = 180;
// Mean absolute error (levels of 255) and share of pixels off by more than 32.
const limits = {
  multisample: { mean: 6, far: 0.08 },
  single: { mean: 3.5, far: 0.03 },
};

const out = fs.mkdtempSync(path.join(os.tmpdir(), 'quillastra-web-capture-'));

function desktopFrame(time, single) {
  const file = path.join(out, `desktop-${single ? 'single-' : ''}${time}.png`);
  execFileSync(path.join(build, 'tools/capture/quillastra-capture'),
               ['--time', String(time), '--size', `${width}x${height}`, '--out', file,
                '--data', path.join(build, 'data'), ...(single ? ['--single-sample'] : [])],
               { stdio: ['ignore', 'ignore', 'inherit'] });
  return readPng(file);
}

test('the page draws the desktop capture tool\'s frames', async () => {
  const server = await serve(site);
  const browser = await launch();
  const failures = [];
  try {
    for (const single of [false, true]) {
      for (const time of times) {
        const desktop = desktopFrame(time, single);
        const web = await capturePage(browser, server.url, time, width, height,
                                      single ? 'single-sample' : null);
        const { meanError, farShare } = frameDifference(web, desktop);
        const name = `${single ? 'single-sample ' : ''}t=${time}`;
        console.log(`${name}: mean ${meanError.toFixed(3)}, far ${(farShare * 100).toFixed(3)} %`);
        const limit = single ? limits.single : limits.multisample;
        if (meanError > limit.mean || farShare > limit.far) {
          const file = path.join(out, `web-${single ? 'single-' : ''}${time}.png`);
          writePng(file, web);
          failures.push(`${name}: mean ${meanError.toFixed(3)} (limit ${limit.mean}), ` +
                        `${(farShare * 100).toFixed(3)} % far (limit ${limit.far * 100} %); ${file}`);
        }
      }
    }
  } finally {
    await browser.close();
    server.stop();
  }
  assert.deepEqual(failures, []);
});
