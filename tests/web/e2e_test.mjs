// The page as a person uses it, in headless Chromium: the setup form by
// keyboard, Run, the show following the music's clock, Escape and the end,
// full screen left as Escape, and a missing picture's message.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import assert from 'node:assert/strict';
import { launch, repo, serve } from './browser.mjs';

const site = process.env.QUILLASTRA_WEB_SITE || path.join(repo, 'build-web/site');
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A page with its console and failures collected.
async function openPage(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 720, deviceScaleFactor: 1 });
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push('console: ' + message.text());
  });
  page.on('pageerror', (error) => problems.push('page error: ' + error.message));
  await page.goto(url);
  await page.waitForFunction(() => {
    const s = quillastra.status();
    return s.shown === 'setup' && !s.loading;
  }, { timeout: 120000 });
  return { page, problems };
}

const status = (page) => page.evaluate(() => quillastra.status());

async function waitForShown(page, shown, timeout = 60000) {
  await page.waitForFunction((want) => quillastra.status().shown === want, { timeout }, shown);
}

// The form from the keyboard: the resolution, then the options by Tab and
// Space, then Enter on "Run ... ".
async function runFromKeyboard(page, { resolution, windowed }) {
  assert.equal(await page.evaluate(() => document.activeElement.id), 'run');
  await page.focus('#resolution');
  const index = await page.evaluate((label) =>
    [...document.getElementById('resolution').options].findIndex((o) => o.textContent === label),
    resolution);
  assert.ok(index >= 0, `${resolution} is offered`);
  const current = await page.evaluate(() => document.getElementById('resolution').selectedIndex);
  for (let i = current; i < index; ++i) await page.keyboard.press('ArrowDown');
  for (let i = current; i > index; --i) await page.keyboard.press('ArrowUp');
  await page.keyboard.press('Tab');  // Music, checked
  await page.keyboard.press('Tab');  // Windowed
  if (windowed) await page.keyboard.press('Space');
  await page.focus('#run');
  await page.keyboard.press('Enter');
  await waitForShown(page, 'stage');
}

test('the page plays the show with its music, and Escape ends it', async () => {
  const server = await serve(site);
  const browser = await launch();
  try {
    const { page, problems } = await openPage(browser, server.url);
    const labels = await page.evaluate(() =>
      [...document.getElementById('resolution').options].map((o) => o.textContent));
    assert.ok(labels.includes('1280 x 720  (16:9)'), labels.join(', '));
    assert.equal(await page.evaluate(() => document.getElementById('resolution').selectedOptions[0].textContent),
                 '1280 x 720  (16:9)');
    await runFromKeyboard(page, { resolution: '640 x 360  (16:9)', windowed: true });
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('show');
      return [c.width, c.height];
    });
    assert.deepEqual(canvas, [640, 360]);

    // For a few seconds the demo clock follows the music's.
    await page.waitForFunction(() => quillastra.status().musicTime > 0.5, { timeout: 30000 });
    const samples = [];
    for (let i = 0; i < 8; ++i) {
      await sleep(500);
      samples.push(await status(page));
    }
    const first = samples[0];
    const last = samples[samples.length - 1];
    assert.ok(last.musicTime - first.musicTime > 2.5, `the music plays: ${JSON.stringify(samples)}`);
    assert.ok(last.showTime > first.showTime, 'the show time moves on');
    for (const s of samples) {
      assert.ok(Math.abs(s.demoTime - s.musicTime) < 0.25,
                `demo time ${s.demoTime} follows music time ${s.musicTime}`);
    }

    // Escape while the clock follows the music: the fade closes on the next
    // frame, and the page ends clear with a way to play again.
    await page.keyboard.press('Escape');
    await waitForShown(page, 'ended', 10000);
    assert.equal(await page.evaluate(() => document.getElementById('stage').children.length), 0);
    await page.waitForFunction(() => document.activeElement.id === 'again', { timeout: 5000 });
    await page.keyboard.press('Enter');
    await waitForShown(page, 'setup');
    assert.deepEqual(problems, []);
    await page.close();
  } finally {
    await browser.close();
    server.stop();
  }
});

test('Escape in the music\'s last seconds fades the picture and the sound before the end', async () => {
  const server = await serve(site);
  const browser = await launch();
  try {
    // The single-sample program ends later (239 s of demo time), which leaves
    // the whole fade room after the clock stops following the music.
    const { page, problems } = await openPage(browser, server.url + 'index.html?from=244');
    await page.focus('input[value=multisample]');
    await page.keyboard.press('ArrowRight');  // the radio group's next: single sample
    assert.ok(await page.evaluate(() => document.querySelector('input[value=single-sample]').checked));
    await page.focus('#run');
    await runFromKeyboard(page, { resolution: '640 x 360  (16:9)', windowed: true });
    await page.waitForFunction(() => quillastra.status().musicTime > 235.1, { timeout: 30000 });
    const before = await status(page);
    assert.ok(before.demoTime < 236.5, `room for the fade: ${JSON.stringify(before)}`);
    await page.keyboard.press('Escape');
    const fading = [];
    for (let i = 0; i < 30; ++i) {
      const s = await status(page);
      if (s.shown !== 'stage') break;
      fading.push(s);
      await sleep(50);
    }
    await waitForShown(page, 'ended', 10000);
    const volumes = fading.map((s) => s.volume).filter((v) => v !== undefined);
    const fadeLasted = fading.length > 0 ? fading[fading.length - 1].demoTime - before.demoTime : 0;
    assert.ok(fadeLasted > 0.8, `the fade lasts about 1.25 s: ${JSON.stringify(fading)}`);
    assert.ok(volumes.some((v) => v > 0.05 && v < 0.95), `the sound fades: ${volumes}`);
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
    server.stop();
  }
});

test('leaving full screen counts as Escape', async () => {
  const server = await serve(site);
  const browser = await launch();
  try {
    const { page, problems } = await openPage(browser, server.url);
    await runFromKeyboard(page, { resolution: '640 x 360  (16:9)', windowed: false });
    await page.waitForFunction(() => document.fullscreenElement !== null, { timeout: 10000 });
    await page.waitForFunction(() => quillastra.status().demoTime > 1, { timeout: 30000 });
    await page.evaluate(() => document.exitFullscreen());
    await waitForShown(page, 'ended', 10000);
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
    server.stop();
  }
});

test('a page whose sound does not start says so, as the desktop without a sound device', async () => {
  const server = await serve(site);
  const browser = await launch();
  try {
    // An output the browser cannot start: the audio context stays suspended.
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(() => {
      const Real = window.AudioContext;
      window.AudioContext = class extends Real {
        constructor(options) {
          super(options);
          super.suspend();
        }
        resume() {
          return new Promise(() => {});
        }
      };
    });
    await page.goto(server.url);
    await page.waitForFunction(() => quillastra.status().shown === 'setup' && !quillastra.status().loading,
                               { timeout: 120000 });
    await page.click('#windowed');
    await page.focus('#run');
    await page.keyboard.press('Enter');
    await waitForShown(page, 'message');
    const shown = await page.evaluate(() => [document.getElementById('message-caption').textContent,
                                              document.getElementById('message-text').textContent]);
    assert.deepEqual(shown, ['Quillastra  ', 'Problem initializing FMod. \nProgram will now exit.']);
  } finally {
    await browser.close();
    server.stop();
  }
});

test('a missing picture is named in the page', async () => {
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'quillastra-web-missing-'));
  fs.cpSync(site, copy, { recursive: true });
  fs.rmSync(path.join(copy, 'textures/leaf.jpg'));
  const server = await serve(copy);
  const browser = await launch();
  try {
    const { page } = await openPage(browser, server.url);
    await page.keyboard.press('Enter');
    await waitForShown(page, 'message');
    const shown = await page.evaluate(() => [document.getElementById('message-caption').textContent,
                                              document.getElementById('message-text').textContent]);
    assert.deepEqual(shown, ['Jpg', 'textures/leaf.jpg']);
    await page.waitForFunction(() => document.activeElement.id === 'message-ok' &&
                                      document.fullscreenElement === null, { timeout: 5000 });
  } finally {
    await browser.close();
    server.stop();
    fs.rmSync(copy, { recursive: true, force: true });
  }
});
