// Frame times of the page in headless Chromium beside the desktop's on the
// same machine (a benchmark, not a test): 640x360, four samples, spans of
// both halves. Prints the median and 90th percentile of each, their ratio,
// the page program's own time per frame with and without the layer's draws
// submitted, the script and WebAssembly download size gzipped, and the time
// from Run to the first frame with music.
//   node bench/web_frames.mjs [--frames N]   (after scripts/web --build)
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { launch, repo, serve, waitForTitle } from '../tests/web/browser.mjs';

const site = process.env.QUILLASTRA_WEB_SITE || path.join(repo, 'build-web/site');
const build = process.env.QUILLASTRA_BUILD || path.join(repo, 'build');
// Demo times where the spans start (the capture tool's --from); the page
// starts each at the show time the capture tool reports there.
const spans = [20, 60, 110, 150, 190, 225];
const frames = Number(process.argv[process.argv.indexOf('--frames') + 1]) || 40;
const width = 640;
const height = 360;

const quantile = (values, q) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
};
const describe = (values) => `median ${quantile(values, 0.5).toFixed(1)} ms, p90 ${quantile(values, 0.9).toFixed(1)} ms`;

async function pageFrames(browser, url, showTimes) {
  const intervals = [];
  const submitted = [];
  const unsubmitted = [];
  for (const time of showTimes) {
    const page = await browser.newPage();
    await page.setViewport({ width, height, deviceScaleFactor: 1 });
    await page.goto(`${url}index.html?time=${time}&size=${width}x${height}`);
    const title = await waitForTitle(page, ['ready', 'error'], 120000);
    if (title !== 'ready') throw new Error(title);
    const drawn = await page.evaluate((n) => quillastra.timeFrames(n, true), frames);
    intervals.push(...drawn.intervals);
    submitted.push(...drawn.program);
    const thrown = await page.evaluate((n) => quillastra.timeFrames(n, false), frames);
    unsubmitted.push(...thrown.program);
    await page.close();
  }
  return { intervals, submitted, unsubmitted };
}

// The desktop capture tool's draw times (its --stats: the frame drawn and
// finished, without the read-back), and the show time each span starts at.
function desktopFrames() {
  const times = [];
  const showTimes = [];
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quillastra-web-bench-'));
  for (const time of spans) {
    const file = path.join(dir, `stats-${time}.csv`);
    execFileSync(path.join(build, 'tools/capture/quillastra-capture'),
                 ['--stats', file, '--from', String(time), '--to', String(time + frames / 60),
                  '--fps', '60', '--size', `${width}x${height}`, '--data', path.join(build, 'data')],
                 { stdio: ['ignore', 'ignore', 'pipe'] });
    const [header, ...rows] = fs.readFileSync(file, 'utf8').trim().split('\n');
    const columns = header.split(',');
    const draw = columns.indexOf('draw_ms');
    const show = columns.indexOf('show_time');
    rows.forEach((row, index) => {
      const cells = row.split(',').map(Number);
      times.push(cells[draw]);
      if (index === 0) showTimes.push(cells[show]);
    });
  }
  fs.rmSync(dir, { recursive: true, force: true });
  return { times, showTimes };
}

async function runToFirstFrame(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 720, deviceScaleFactor: 1 });
  await page.goto(url);
  await page.waitForFunction(() => quillastra.status().shown === 'setup' && !quillastra.status().loading,
                             { timeout: 120000 });
  await page.evaluate(() => { document.getElementById('windowed').checked = true; });
  await page.click('#run');
  await page.waitForFunction(() => quillastra.status().runToFirstFrame !== undefined, { timeout: 60000 });
  const status = await page.evaluate(() => quillastra.status());
  await page.close();
  return status.runToFirstFrame;
}

const gzipped = (file) => zlib.gzipSync(fs.readFileSync(path.join(site, file)), { level: 9 }).length;

const server = await serve(site);
const browser = await launch();
try {
  console.log(`load: ${fs.readFileSync('/proc/loadavg', 'utf8').trim()} (${os.cpus().length} cores)`);
  const { times: desktop, showTimes } = desktopFrames();
  const web = await pageFrames(browser, server.url, showTimes);
  console.log(`page, frame to frame:     ${describe(web.intervals)} (${web.intervals.length} frames)`);
  console.log(`desktop capture, drawing: ${describe(desktop)} (${desktop.length} frames)`);
  console.log(`ratio page / desktop:     median ${(quantile(web.intervals, 0.5) / quantile(desktop, 0.5)).toFixed(2)}, ` +
              `p90 ${(quantile(web.intervals, 0.9) / quantile(desktop, 0.9)).toFixed(2)}`);
  console.log(`page program per frame, draws submitted:    ${describe(web.submitted)}`);
  console.log(`page program per frame, batches thrown away: ${describe(web.unsubmitted)}`);
  const script = gzipped('quillastra.js') + gzipped('page.js') + gzipped('index.html') + gzipped('page.css');
  const wasm = gzipped('quillastra.wasm');
  console.log(`download gzipped: script and page ${(script / 1024).toFixed(0)} KB, wasm ${(wasm / 1024).toFixed(0)} KB, ` +
              `together ${((script + wasm) / 1024).toFixed(0)} KB (beside the data)`);
  const first = [];
  for (let i = 0; i < 3; ++i) first.push(await runToFirstFrame(browser, server.url));
  console.log(`Run to the first frame with music: ${first.map((t) => t.toFixed(0)).join(', ')} ms`);
  console.log(`load: ${fs.readFileSync('/proc/loadavg', 'utf8').trim()}`);
} finally {
  await browser.close();
  server.stop();
}
