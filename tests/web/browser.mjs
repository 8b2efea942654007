// What the browser tests share: the page served on 127.0.0.1, headless
// Chromium (the system's) driven by puppeteer-core, and PNG files.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { PNG } from 'pngjs';

export const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

// WebGL 2 on SwiftShader, sound that plays without a gesture (headless
// Chromium has no person to make one), and root's need for no sandbox.
export const chromiumFlags = [
  '--headless',
  '--no-sandbox',
  '--use-angle=swiftshader',
  '--enable-unsafe-swiftshader',
  '--autoplay-policy=no-user-gesture-required',
  '--hide-scrollbars',
  '--mute-audio',
];

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
    server.on('error', reject);
  });
}

// Serves `folder` with scripts/web-serve.py until stop() is called.
export async function serve(folder) {
  const port = await freePort();
  const server = spawn('python3', [path.join(repo, 'scripts/web-serve.py'), folder, String(port)], {
    stdio: ['ignore', 'ignore', 'ignore'],
  });
  const url = `http://127.0.0.1:${port}/`;
  for (let i = 0; i < 100; ++i) {
    try {
      await fetch(url, { method: 'HEAD' });
      return { url, stop: () => server.kill() };
    } catch (error) {
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }
  server.kill();
  throw new Error('the page server did not start');
}

// `extraFlags` replace the defaults of the same name.
export async function launch(extraFlags = []) {
  const name = (flag) => flag.split('=')[0];
  const replaced = new Set(extraFlags.map(name));
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: [...chromiumFlags.filter((flag) => !replaced.has(name(flag))), ...extraFlags],
    headless: true,
    protocolTimeout: 600000,
  });
}

export async function waitForTitle(page, accept, timeout) {
  await page.waitForFunction(
    (prefixes) => prefixes.some((p) => document.title.startsWith(p)),
    { timeout, polling: 100 },
    accept,
  );
  return page.title();
}

// The page's capture of show time `time` at width x height: RGB rows, top first.
export async function capturePage(browser, url, time, width, height, variant) {
  const page = await browser.newPage();
  try {
    await page.setViewport({ width, height, deviceScaleFactor: 1 });
    const query = `?time=${time}&size=${width}x${height}` + (variant ? `&variant=${variant}` : '');
    await page.goto(url + 'index.html' + query);
    const title = await waitForTitle(page, ['ready', 'error'], 300000);
    if (title !== 'ready') throw new Error(`capture ${time}: ${title}`);
    const png = await page.screenshot({ clip: { x: 0, y: 0, width, height }, type: 'png' });
    return readPngBuffer(png);
  } finally {
    await page.close();
  }
}

export function readPngBuffer(buffer) {
  const png = PNG.sync.read(buffer);
  const rgb = new Uint8Array(png.width * png.height * 3);
  for (let i = 0, j = 0; i < png.data.length; i += 4, j += 3) {
    rgb[j] = png.data[i];
    rgb[j + 1] = png.data[i + 1];
    rgb[j + 2] = png.data[i + 2];
  }
  return { width: png.width, height: png.height, rgb };
}

export function readPng(file) {
  return readPngBuffer(fs.readFileSync(file));
}

export function writePng(file, image) {
  const png = new PNG({ width: image.width, height: image.height });
  for (let i = 0, j = 0; j < image.rgb.length; i += 4, j += 3) {
    png.data[i] = image.rgb[j];
    png.data[i + 1] = image.rgb[j + 1];
    png.data[i + 2] = image.rgb[j + 2];
    png.data[i + 3] = 255;
  }
  fs.writeFileSync(file, PNG.sync.write(png));
}
