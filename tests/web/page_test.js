// The web build in headless Chromium: the page loads from a local server and reaches the
// main menu; the store link opens a new tab; a click on play leads to "Selection", Escape
// back to the main menu; a touch on the drink road leads into "fruit_selection"; the "ads"
// count the store saved in IndexedDB survives a reload; quitting from the exit dialog
// stops the loop, and the "Play again" button (Tab, then Enter) or a tap starts the page
// again; a Japanese and a Chinese browser get the menu's texts drawn in their fonts; to a
// screen reader the canvas is a named application and the live region reads out each
// scene's title; a theme button leads into the minigame;
// on a high-density phone screen the game draws at full resolution and takes a finger.
// As an installed app: the browser finds the manifest and the service worker; the phone's
// back button is the game's back key; a hidden page runs no frames and plays no sound; a
// reload with no network still plays; in a browser that wants a gesture for sound, the
// first tap starts it; a throw buzzes the phone; the camera button's picture goes to the
// share sheet where there is one, else it downloads. Screenshots of the main menu, the fruit
// selection, the minigame and a phone's screens go to the shot folder. The sound is Web
// Audio's alone: no ScriptProcessorNode is ever made, a buffer source plays after the
// first tap, and the music's source plays on through the scene changes, never stopped or
// started again. Over slow 4G the game's icon and a bar of every byte downloaded show
// first; a phone on its side asks to be turned upright, a desktop window of that shape
// does not; a missing module is reported on the page. Prints and checks the download (raw,
// gzip and brotli, as the build packed it), the time to the first frame over throttled
// networks, the frame rate on a 3x screen and the module's memory; on a phone with its main
// thread slowed down, the longest task into the minigame (4x) and the frame rates of the menu
// and the minigame (6x), and the page's memory after the whole drink road.
//   node page_test.js BUILD_DIR SHOT_DIR     (CHROMIUM: the browser binary)
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');
const { chromium } = require('playwright-core');

const [buildDir, shotDir] = process.argv.slice(2);
const kTypes = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png',
};
// What the page downloads, as the build packed it (pack_page.py writes a .gz and a .br of each).
const kShipped = ['index.html', 'index.js', 'index.wasm', 'index.data', 'page.js', 'sw.js', 'manifest.webmanifest',
                  'icon-192.png', 'icon-512.png', 'icon-maskable-512.png'];
// The 64 s score and the Japanese and Chinese faces (90 kB together) are most of what is
// over the first budget of 1 MB.
const kMostBrotliBytes = 1180 * 1000;
const kMostFirstFrameMs = 1500;  // over 20 Mbit/s with 40 ms of latency
// Slow 4G: 1.6 Mbit/s with 150 ms of latency. The game's files come side by side from the
// start, so they are all in a few round trips after their bytes take at that rate; the game
// draws within a second of the last.
const kSlowBytesPerSecond = 1.6e6 / 8;
const kMostSlowRoundTripsMs = 800;
const kMostStartAfterDownloadMs = 1000;
// At three pixels a point drawn as three it was 30; capped at two, 60 on a quiet machine.
// A frame rate is a measurement, not a pass mark on a shared machine: it is printed, and
// checked only when FB_WEB_FPS_CHECK is set (the capped back buffer is checked always).
const kLeastPhoneFps = 50;
// The loading screen prepares the next scene a few milliseconds a frame, so no scene
// change holds the page for longer than this (a measurement too: checked with the frame rate).
const kMostTaskMs = 50;
// A slow phone, as Chromium makes one by slowing the page's main thread down: with it six
// times slower the menu and the minigame still draw at this rate, and four times slower no
// task on the way from the menu into the minigame takes longer than this. Measurements too.
const kLeastSlowPhoneFps = 55;
const kMostSlowPhoneTaskMs = 150;
// What the page holds after the whole drink road and three visits to the minigame: the
// module's memory and the browser's figure for the rest (script, canvas, page) or, where it
// gives none, the JavaScript heap. A measurement too: checked with the frame rate.
const kMostPageBytes = 48 * 1048576;
const kSceneTimeoutMs = 30000;
const consoleLines = [];  // the page's console, shown when the test fails

function fail(message) {
  throw new Error(message);
}

// Serves buildDir on 127.0.0.1 at a free port, as scripts/serve-web does: the packed file
// when the browser takes it. Counts what was asked for that was not there.
const missing = [];
const encodings = new Set();
function serve() {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/$/, '/index.html');
    const file = path.resolve(buildDir, `.${name}`);
    if (!file.startsWith(path.resolve(buildDir) + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      missing.push(name);
      res.writeHead(404).end();
      return;
    }
    const accepted = (req.headers['accept-encoding'] || '').split(',').map((e) => e.trim().split(';')[0]);
    const packed = [['br', '.br'], ['gzip', '.gz']].find(([coding, suffix]) =>
      accepted.includes(coding) && fs.existsSync(file + suffix));
    const headers = { 'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
                      'Cache-Control': 'no-cache', Vary: 'Accept-Encoding' };
    if (packed) headers['Content-Encoding'] = packed[0];
    encodings.add(packed ? packed[0] : 'identity');
    res.writeHead(200, headers);
    fs.createReadStream(packed ? file + packed[1] : file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function downloadSize() {
  const size = { raw: 0, gzip: 0, brotli: 0 };
  for (const name of kShipped) {
    const file = path.join(buildDir, name);
    const raw = fs.readFileSync(file);
    const gzip = fs.readFileSync(`${file}.gz`);
    const brotli = fs.readFileSync(`${file}.br`);
    // The packed files must be of this build's file.
    if (!zlib.gunzipSync(gzip).equals(raw) || !zlib.brotliDecompressSync(brotli).equals(raw)) {
      fail(`${name}: its .gz or .br is not of the file`);
    }
    size.raw += raw.length;
    size.gzip += gzip.length;
    size.brotli += brotli.length;
  }
  return size;
}

const kib = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;

function launch(extraArgs) {
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', ...extraArgs];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath: process.env.CHROMIUM, headless: true, args });
}

// Frames a second the page draws over ms milliseconds.
async function fps(page, ms) {
  const before = await page.evaluate(() => [globalThis.fruitblend.frames, performance.now()]);
  await page.waitForTimeout(ms);
  const after = await page.evaluate(() => [globalThis.fruitblend.frames, performance.now()]);
  return (after[0] - before[0]) * 1000 / (after[1] - before[1]);
}

const soundOf = (page) => page.evaluate(() => Module.fbSound && Module.fbSound.context.state);

// Counts the page's Web Audio calls from before its first script runs (an init script):
// script processors made (SDL's sound on the main thread), buffer sources made and
// started, and of the music (the only clip over half a minute) starts and stops.
function countSoundCalls() {
  const calls = globalThis.soundCalls = { scriptProcessors: 0, sources: 0, starts: 0, musicStarts: 0, musicStops: 0 };
  const isMusic = (node) => !!(node.buffer && node.buffer.duration > 30);
  const wrap = (proto, name, count) => {
    const real = proto[name];
    proto[name] = function (...args) {
      count(this);
      return real.apply(this, args);
    };
  };
  wrap(BaseAudioContext.prototype, 'createScriptProcessor', () => { calls.scriptProcessors += 1; });
  wrap(BaseAudioContext.prototype, 'createBufferSource', () => { calls.sources += 1; });
  wrap(AudioBufferSourceNode.prototype, 'start', (node) => {
    calls.starts += 1;
    if (isMusic(node)) calls.musicStarts += 1;
  });
  wrap(AudioBufferSourceNode.prototype, 'stop', (node) => { if (isMusic(node)) calls.musicStops += 1; });
}

// The music started once and was never stopped; no script processor was made.
async function musicPlaysOn(page, where) {
  await page.waitForFunction(() => globalThis.soundCalls.musicStarts > 0, null, { timeout: 5000 })
    .catch(() => fail(`${where}: the music never started`));
  const calls = await page.evaluate(() => globalThis.soundCalls);
  if (calls.scriptProcessors !== 0) fail(`${where}: ${calls.scriptProcessors} script processors were made`);
  if (calls.musicStarts !== 1 || calls.musicStops !== 0) {
    fail(`${where}: the music started ${calls.musicStarts} times and stopped ${calls.musicStops} times`);
  }
}

// Tells the page it is hidden or shown again, as a browser does when its tab goes to the
// back: document.hidden and visibilityState change, then visibilitychange fires.
async function setHidden(page, hidden) {
  await page.evaluate((h) => {
    for (const [key, value] of [['hidden', h], ['visibilityState', h ? 'hidden' : 'visible']]) {
      Object.defineProperty(document, key, { configurable: true, get: () => value });
    }
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// From now on the page keeps the length of its longest main-thread task (read with
// longestTask).
async function watchLongTasks(page) {
  await page.evaluate(() => {
    globalThis.longestTask = 0;
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) globalThis.longestTask = Math.max(globalThis.longestTask, e.duration);
    }).observe({ type: 'longtask' });
  });
}

const longestTask = (page) => page.evaluate(() => globalThis.longestTask);

async function waitForScene(page, name) {
  await page.waitForFunction((n) => globalThis.fruitblend && globalThis.fruitblend.scene === n, name,
                             { timeout: kSceneTimeoutMs });
  // Let it draw a few frames of its own.
  const frames = await page.evaluate(() => globalThis.fruitblend.frames);
  await page.waitForFunction((f) => globalThis.fruitblend.frames >= f + 5, frames);
}

// Where a tap on target lands, in page pixels, once there is something to tap (a menu
// that is still coming in has no active buttons yet).
async function locate(page, target) {
  let answer;
  try {
    answer = await (await page.waitForFunction(
      (t) => Module.ccall('fb_web_locate', 'string', ['string'], [t]), target, { timeout: kSceneTimeoutMs })).jsonValue();
  } catch (e) {
    fail(`nothing to tap for ${target} in scene ${await page.evaluate(() => fruitblend.scene)}`);
  }
  const [x, y] = answer.split(' ').map(Number);
  const box = await page.locator('#canvas').boundingBox();
  return { x: box.x + x, y: box.y + y };
}

async function click(page, target) {
  const at = await locate(page, target);
  await page.mouse.click(at.x, at.y, { delay: 50 });
}

async function touch(page, target) {
  const at = await locate(page, target);
  await page.touchscreen.tap(at.x, at.y);
}

// The "ads" count as the browser stored it, once every store write has been saved.
async function storedAds(page) {
  await page.waitForFunction(() => {
    const s = globalThis.fruitblend && globalThis.fruitblend.storage;
    return s && s.loaded && !s.saving && s.saved === s.writes && s.writes > 0;
  }, null, { timeout: kSceneTimeoutMs });
  const text = await page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/prefs');
    open.onerror = () => reject(String(open.error));
    open.onsuccess = () => {
      const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('/prefs/store.txt');
      get.onerror = () => reject(String(get.error));
      get.onsuccess = () => resolve(get.result ? new TextDecoder().decode(get.result.contents) : null);
    };
  }));
  if (text === null) fail('no store file in IndexedDB');
  const line = text.split('\n').find((l) => l.startsWith('ads '));
  if (!line) fail(`no "ads" in the stored file:\n${text}`);
  return Number(line.split(' ')[1]);
}

async function shot(page, name) {
  const file = path.join(shotDir, name);
  await page.screenshot({ path: file });
  console.log(`web test: ${file}`);
}

// The canvas as a screen reader finds it: an application named after the game, described by
// the keys that play it, reachable by Tab; the page's language is the game's; the live
// region is polite and has read out the main menu's title.
async function screenReaderView(page) {
  const game = page.getByRole('application', { name: 'Fruit Blend' });
  if (await game.count() !== 1) fail('no canvas with the role "application" and the name "Fruit Blend"');
  const view = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const help = document.getElementById(canvas.getAttribute('aria-describedby'));
    const region = document.getElementById('announcements');
    return { tabIndex: canvas.tabIndex, help: help ? help.textContent : null, lang: document.documentElement.lang,
             gameLang: fruitblend.lang, live: region.getAttribute('aria-live'), said: fruitblend.announced || [] };
  });
  if (view.tabIndex !== 0) fail(`the canvas's tab index is ${view.tabIndex}`);
  if (!/Tab/.test(view.help || '')) fail(`the canvas is described as "${view.help}"`);
  if (view.lang !== 'en' || view.gameLang !== 'en') fail(`the page is in "${view.lang}", the game in "${view.gameLang}"`);
  if (view.live !== 'polite') fail(`the live region is "${view.live}", not polite`);
  if (!view.said.includes('Fruit Blend')) fail(`at the main menu the game announced ${JSON.stringify(view.said)}`);
}

// After quit, with the focus back on the canvas: Tab reaches the "Play again" button and
// Enter on it starts the page again.
async function playAgainByKeys(page) {
  const button = page.getByRole('button', { name: 'Play again' });
  if (!await button.isVisible()) fail('after quit there is no "Play again" button to see');
  const focused = () => page.evaluate(() => document.activeElement && document.activeElement.id);
  if (await focused() !== 'play-again') fail(`after quit the focus is on "${await focused()}"`);
  await page.focus('#canvas');
  await page.keyboard.press('Tab');
  if (await focused() !== 'play-again') fail(`Tab from the canvas after quit went to "${await focused()}"`);
  await Promise.all([page.waitForNavigation(), page.keyboard.press('Enter')]);
}

// The exit dialog's Quit from the main menu.
async function quitFromMenu(page) {
  await locate(page, 'binding:play');  // the menu has come in
  await page.keyboard.press('Escape');
  await page.waitForTimeout(700);  // the dialog slides in
  await click(page, 'binding:NoBtn');
  await page.waitForFunction(() => globalThis.fruitblend.quit === true);
}

// A browser in German: the game speaks German, and so does the page it drives: the
// document's language, the canvas's description and, after quit, the thanks and the button.
async function germanPage(browser, url, errors) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, locale: 'de-DE' });
  const page = await context.newPage();
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(url);
  await waitForScene(page, 'MainMenu');
  const view = await page.evaluate(() => [document.documentElement.lang, document.getElementById('keys-help').textContent]);
  if (view[0] !== 'de' || !/^Pfeiltasten/.test(view[1])) fail(`in a German browser the page reads ${JSON.stringify(view)}`);
  await quitFromMenu(page);
  const offer = await page.locator('#status').textContent();
  if (!/^Danke fürs Spielen!/.test(offer)) fail(`after quit the German page shows "${offer}"`);
  if (await page.getByRole('button', { name: 'Nochmal spielen' }).count() !== 1) fail('no German "Play again" button');
  await context.close();
}

// The RGBA pixels of a PNG as Playwright and the build write them (8-bit RGB or RGBA, or a
// palette of up to 8 bits, not interlaced): { width, height, rgba }.
function decodePng(png) {
  const width = png.readUInt32BE(16), height = png.readUInt32BE(20), depth = png[24], colour = png[25];
  const palette = colour === 3;
  if (png[28] !== 0 || !(palette ? [1, 2, 4, 8].includes(depth) : depth === 8 && (colour === 2 || colour === 6))) {
    fail(`a PNG of another kind (depth ${depth}, colour type ${colour})`);
  }
  const channels = palette ? 1 : colour === 6 ? 4 : 3;
  const chunks = [];
  let plte = Buffer.alloc(0), trns = Buffer.alloc(0);
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at), type = png.toString('latin1', at + 4, at + 8);
    const data = png.subarray(at + 8, at + 8 + length);
    if (type === 'IDAT') chunks.push(data);
    if (type === 'PLTE') plte = data;
    if (type === 'tRNS') trns = data;
    at += 12 + length;
  }
  const packed = zlib.inflateSync(Buffer.concat(chunks));
  const stride = Math.ceil(width * channels * depth / 8);
  const rows = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = packed[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const raw = packed[y * (stride + 1) + 1 + x];
      const left = x >= channels ? rows[y * stride + x - channels] : 0;
      const up = y > 0 ? rows[(y - 1) * stride + x] : 0;
      const upLeft = x >= channels && y > 0 ? rows[(y - 1) * stride + x - channels] : 0;
      const paeth = () => {
        const p = left + up - upLeft, pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
        return pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      };
      const predicted = [0, left, up, (left + up) >> 1, paeth()][filter];
      rows[y * stride + x] = (raw + predicted) & 0xff;
    }
  }
  const rgba = Buffer.alloc(width * height * 4, 255);
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const i = y * width + x;
      if (!palette) {
        rows.copy(rgba, i * 4, y * stride + x * channels, y * stride + x * channels + Math.min(channels, 4));
        continue;
      }
      const bit = x * depth;
      const index = (rows[y * stride + (bit >> 3)] >> (8 - depth - (bit & 7))) & ((1 << depth) - 1);
      plte.copy(rgba, i * 4, index * 3, index * 3 + 3);
      if (index < trns.length) rgba[i * 4 + 3] = trns[index];
    }
  }
  return { width, height, rgba };
}

// The share of pixels of two same-sized pictures that differ by more than a faint shade.
function differingShare(a, b) {
  let differ = 0;
  for (let i = 0; i < a.rgba.length; i += 4) {
    if (Math.max(...[0, 1, 2].map((c) => Math.abs(a.rgba[i + c] - b.rgba[i + c]))) > 40) ++differ;
  }
  return differ / (a.width * a.height);
}

// Where the main menu draws its texts in its own language: the title on its banner and the
// language button's name.
const kMenuTexts = [{ target: 'title', width: 200, height: 36 }, { target: 'lang_btn', width: 90, height: 24 }];

// A phone in Japanese or Chinese (or, with noFonts, one whose font files are gone before
// the game starts): the game speaks the language, and the console's lines. Returns the
// menu's text areas as pictures, kMenuTexts's order.
async function menuInLanguage(browser, url, locale, noFonts) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, locale, hasTouch: true });
  const page = await context.newPage();
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  if (noFonts) {
    // The packed files are in place once the runtime is up, and the game opens its fonts
    // only after that.
    await page.addInitScript(() => {
      let module;
      Object.defineProperty(globalThis, 'Module', { configurable: true, get: () => module, set: (m) => {
        module = m;
        m.onRuntimeInitialized = () => {
          for (const f of FS.readdir('/assets/fonts')) if (!f.startsWith('.')) FS.unlink(`/assets/fonts/${f}`);
        };
      } });
    });
  }
  await page.goto(url);
  await waitForScene(page, 'MainMenu');
  await locate(page, 'binding:play');  // the menu has come in
  await page.waitForTimeout(1000);
  const view = await page.evaluate(() => [navigator.languages[0], fruitblend.lang, document.documentElement.lang]);
  const areas = [];
  for (const { target, width, height } of kMenuTexts) {
    const at = await locate(page, target);
    areas.push(decodePng(await page.screenshot({ clip: { x: at.x - width / 2, y: at.y - height / 2, width, height } })));
  }
  if (!noFonts) await shot(page, `web_main_menu_${locale}.png`);
  await context.close();
  return { view, lines, areas };
}

// A Japanese and a Chinese phone draw the menu's texts: no font is missing, and where the
// texts stand the menu differs from one drawn with no fonts at all (which, to show that the
// console is read, must have said its font is missing).
async function cjkPages(browser, url) {
  const noText = await menuInLanguage(browser, url, 'ja-JP', true);
  if (!noText.lines.some((l) => /no such font/.test(l))) fail('with its fonts gone the page did not say so');
  for (const [locale, lang] of [['ja-JP', 'ja'], ['zh-CN', 'zh-Hans']]) {
    const drawn = await menuInLanguage(browser, url, locale, false);
    const fontLines = drawn.lines.filter((l) => /no such font|text cannot be drawn/.test(l));
    if (fontLines.length) fail(`in ${locale}: ${fontLines.join('; ')}`);
    if (drawn.view[0] !== locale || drawn.view[1] !== lang || drawn.view[2] !== lang) {
      fail(`a ${locale} browser's languages, game and page read ${JSON.stringify(drawn.view)}`);
    }
    kMenuTexts.forEach(({ target }, i) => {
      const share = differingShare(drawn.areas[i], noText.areas[i]);
      if (share < 0.2) fail(`in ${locale} the menu's ${target} differs from one with no text in ${(100 * share).toFixed(1)} % of its pixels`);
    });
  }
}

// The final scene's camera button, loaded straight: in a phone that shares files the
// picture goes to the share sheet (a stand-in navigator.share records what it was given,
// and whether it was called inside the tap's user activation, as a real one must be) and
// nothing is downloaded; in a browser without it the picture is a PNG download.
async function sharedPicture(browser, url, errors) {
  const takePicture = async (page) => {
    await page.goto(url);
    await waitForScene(page, 'MainMenu');
    if (await page.evaluate(() => Module.ccall('fb_web_load_scene', 'number', ['string'], ['final'])) !== 1) {
      fail('the page could not load the final scene');
    }
    await waitForScene(page, 'final');
    await page.waitForTimeout(500);
    await shot(page, 'web_final.png');  // the drink cut to its glass, as WebGL draws it
    await click(page, 'binding:take');
  };
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true });
  await context.addInitScript(() => {
    globalThis.shares = [];
    const files = (data) => (data && Array.isArray(data.files) ? data.files : []);
    Object.defineProperty(navigator, 'canShare', { configurable: true, value: (data) =>
      files(data).length > 0 && files(data).every((f) => f instanceof File && f.type === 'image/png') });
    Object.defineProperty(navigator, 'share', { configurable: true, value: async (data) => {
      const active = navigator.userActivation.isActive;
      const shared = await Promise.all(files(data).map(async (f) => ({
        name: f.name, type: f.type, head: [...new Uint8Array(await f.slice(0, 8).arrayBuffer())] })));
      globalThis.shares.push({ active, files: shared });
    } });
  });
  const page = await context.newPage();
  page.on('pageerror', (e) => errors.push(String(e)));
  const downloads = [];
  page.on('download', (d) => downloads.push(d.suggestedFilename()));
  await takePicture(page);
  await page.waitForFunction(() => globalThis.shares.length > 0, null, { timeout: 5000 })
    .catch(() => fail('the camera button did not open the share sheet'));
  await page.waitForTimeout(500);
  const shares = await page.evaluate(() => globalThis.shares);
  const kPngHead = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
  const file = shares[0].files[0];
  if (shares.length !== 1 || shares[0].files.length !== 1 || !shares[0].active || file.type !== 'image/png' ||
      !/\.png$/.test(file.name) || file.head.join() !== kPngHead.join()) {
    fail(`the share sheet was given ${JSON.stringify(shares)}`);
  }
  if (downloads.length) fail(`a shared picture was downloaded too: ${downloads}`);
  await context.close();

  const plain = await browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true });
  const plainPage = await plain.newPage();
  plainPage.on('pageerror', (e) => errors.push(String(e)));
  const sharesItself = () => typeof navigator.canShare === 'function' &&
    navigator.canShare({ files: [new File([''], 'a.png', { type: 'image/png' })] });
  if (await plainPage.evaluate(sharesItself)) fail('this browser shares files itself: the download is not tested');
  const [download] = await Promise.all([plainPage.waitForEvent('download', { timeout: 10000 }), takePicture(plainPage)]);
  const head = fs.readFileSync(await download.path()).subarray(0, 8);
  if (!/\.png$/.test(download.suggestedFilename()) || head.join() !== kPngHead.join()) {
    fail(`the picture downloaded as ${download.suggestedFilename()} starting ${[...head]}`);
  }
  await plain.close();
}

// What a search result and an accessibility audit read from the page: a description, a
// viewport that lets the reader zoom, and a canvas that keeps pinch and double tap for the
// game all the same.
async function pageForReaders(page) {
  const view = await page.evaluate(() => ({
    description: (document.querySelector('meta[name="description"]') || {}).content,
    viewport: document.querySelector('meta[name="viewport"]').content,
    touch: getComputedStyle(document.getElementById('canvas')).touchAction,
  }));
  if (!view.description || view.description.length < 20) fail(`the page's description is "${view.description}"`);
  if (/user-scalable\s*=\s*(no|0)|maximum-scale\s*=\s*1(\.0*)?(\D|$)/.test(view.viewport)) {
    fail(`the viewport "${view.viewport}" keeps the reader from zooming`);
  }
  if (view.touch !== 'none') fail(`the canvas's touch-action is "${view.touch}": a pinch would zoom the game`);
}

// The browser finds the manifest, its icons and the service worker; once the worker keeps
// the files, a reload with no network plays on to the mode selection.
async function installedAndOffline(browser, url, errors) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true });
  const page = await context.newPage();
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(url);
  await waitForScene(page, 'MainMenu');
  const cdp = await context.newCDPSession(page);
  const manifest = await cdp.send('Page.getAppManifest');
  if (!manifest.url.endsWith('/manifest.webmanifest') || manifest.errors.length) {
    fail(`the browser read the manifest at "${manifest.url}" with errors ${JSON.stringify(manifest.errors)}`);
  }
  const data = JSON.parse(manifest.data);
  if (data.name !== 'Fruit Blend' || data.orientation !== 'portrait') fail(`the manifest reads ${manifest.data}`);
  for (const icon of data.icons) {
    const answer = await page.request.get(new URL(icon.src, url).href);
    if (!answer.ok() || answer.headers()['content-type'] !== 'image/png') fail(`the icon ${icon.src} is not served`);
  }
  // A phone crops a maskable icon to its own shape; without one it shrinks the plain icon
  // onto a white disc.
  const maskable = data.icons.find((icon) => icon.purpose.split(' ').includes('maskable'));
  if (!maskable || maskable.sizes !== '512x512') fail(`no 512 px maskable icon among ${JSON.stringify(data.icons)}`);
  // Its corners are the plain ground and its middle is the tile: a crop shows a whole tile.
  const icon = decodePng(fs.readFileSync(path.join(buildDir, maskable.src)));
  const pixel = (x, y) => [...icon.rgba.subarray((y * icon.width + x) * 4, (y * icon.width + x) * 4 + 3)];
  const corners = [[2, 2], [509, 2], [2, 509], [509, 509]].map(([x, y]) => pixel(x, y).join(','));
  if (icon.width !== 512 || new Set(corners).size !== 1 || corners[0] === pixel(256, 256).join(',')) {
    fail(`the maskable icon is ${icon.width} px with corners ${corners} and middle ${pixel(256, 256)}`);
  }
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: kSceneTimeoutMs })
    .catch(() => fail('no service worker took charge of the page'));
  const installability = await cdp.send('Page.getInstallabilityErrors');
  // A test browser's profile is private; everything else would keep the game from installing.
  const blocking = installability.installabilityErrors.filter((e) => e.errorId !== 'in-incognito');
  if (blocking.length) fail(`the browser would not install the page: ${JSON.stringify(blocking)}`);

  await context.setOffline(true);
  await page.reload();
  await waitForScene(page, 'MainMenu');
  await touch(page, 'binding:play');
  await waitForScene(page, 'Selection');
  await context.close();
}

// A phone at three pixels a point, in a browser that plays sound only after a gesture:
// the sound is off until the first tap and on after it; the game draws at two pixels a
// point. Gives the frame rate; leaves screenshots of the phone's main menu, mode selection
// and minigame.
async function strictPhone(browser, url, errors) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3,
                                             isMobile: true, hasTouch: true });
  await context.addInitScript(countSoundCalls);
  const page = await context.newPage();
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(url);
  // Playwright's own evaluations count as a gesture: until the tap the page is only read
  // through the protocol, without one.
  const cdp = await context.newCDPSession(page);
  const read = async (expression) => (await cdp.send('Runtime.evaluate', { expression, returnByValue: true,
                                                                            userGesture: false })).result.value;
  const started = Date.now();
  while (await read('!!(globalThis.fruitblend && fruitblend.frames > 30 && Module.fbSound)')
         !== true) {
    if (Date.now() - started > kSceneTimeoutMs) fail('the strict phone page did not start');
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  const before = await read('Module.fbSound.context.state + " " + navigator.userActivation.hasBeenActive');
  if (before !== 'suspended false') fail(`before any tap the sound and activation are "${before}"`);
  await page.touchscreen.tap(20, 20);  // beside every button
  await page.waitForFunction(() => Module.fbSound.context.state === 'running', null, { timeout: 3000 })
    .catch(async () => fail(`after a tap the sound is ${await soundOf(page)}`));
  await waitForScene(page, 'MainMenu');
  await musicPlaysOn(page, 'on the strict phone after the first tap');
  const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  if (canvas[0] !== 780 || canvas[1] !== 1688) fail(`the 3x phone's canvas draws ${canvas.join('x')}, not 780x1688`);
  await page.waitForTimeout(1000);  // the menu's first frames upload its pictures
  const rate = await bestFps(page);
  await shot(page, 'web_phone3_main_menu.png');
  await touch(page, 'binding:play');
  await waitForScene(page, 'Selection');
  await page.waitForTimeout(1500);
  await shot(page, 'web_phone3_selection.png');
  await touch(page, 'space_btn');
  await waitForScene(page, 'minigame');
  await page.waitForTimeout(3500);
  await shot(page, 'web_phone3_minigame.png');
  // A throw's sound is a buffer source of its own, started now the sound runs.
  const startsBefore = await read('soundCalls.starts');
  const box = await page.locator('#canvas').boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height * 0.85);
  await page.waitForFunction((n) => globalThis.soundCalls.starts > n, startsBefore, { timeout: 5000 })
    .catch(() => fail(`a throw on the strict phone started no buffer source (${startsBefore} before)`));
  await musicPlaysOn(page, 'on the strict phone in the minigame');
  await context.close();
  return rate;
}

// The first visit over 20 Mbit/s with 40 ms of latency: the time to the first frame, in
// ms after navigation. The loading line shows a percentage on the way.
async function throttledStart(browser, url) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true });
  const page = await context.newPage();
  await page.addInitScript(() => {
    globalThis.statusLines = [];
    new MutationObserver(() => {
      const status = document.getElementById('status');
      if (status && status.textContent) globalThis.statusLines.push(status.textContent);
    }).observe(document, { subtree: true, childList: true, characterData: true });
  });
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 40,
                                                       downloadThroughput: 20e6 / 8, uploadThroughput: 20e6 / 8 });
  await page.goto(url);
  await page.waitForFunction(() => globalThis.fruitblend && globalThis.fruitblend.scenes, null,
                             { timeout: kSceneTimeoutMs });
  const first = await page.evaluate(() => globalThis.fruitblend.scenes[0].ms);
  const lines = await page.evaluate(() => globalThis.statusLines);
  if (!lines.some((l) => /^Loading… \d+ %$/.test(l)) || lines.some((l) => /\d+\/\d+/.test(l))) {
    fail(`the loading line read ${JSON.stringify(lines)}`);
  }
  await context.close();
  return first;
}

// The first visit over slow 4G (1.6 Mbit/s with 150 ms of latency). The game's icon and its
// bar are there within a second; the bar counts every byte of the script, the module and the
// data (each asked for once), never goes back, and is full only once the last has arrived;
// the service worker, which fetches them all again, comes after. Gives the first frame and
// the time play can be tapped, in ms after navigation.
async function slowStart(browser, url, errors) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true });
  const page = await context.newPage();
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.addInitScript(() => {
    const register = ServiceWorkerContainer.prototype.register;
    ServiceWorkerContainer.prototype.register = function (...args) {
      globalThis.workerAt = performance.now();
      return register.apply(this, args);
    };
    globalThis.progressLines = [];
    new MutationObserver(() => {
      const status = document.getElementById('status');
      const shown = /^Loading… (\d+) %$/.exec(status ? status.textContent : '');
      if (shown) globalThis.progressLines.push({ percent: Number(shown[1]), ms: performance.now() });
    }).observe(document, { subtree: true, childList: true, characterData: true });
  });
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 150,
                                                       downloadThroughput: kSlowBytesPerSecond,
                                                       uploadThroughput: 0.75e6 / 8 });
  await page.goto(url);
  await page.waitForFunction(() => globalThis.progressLines.some((l) => l.percent >= 30), null,
                             { timeout: kSceneTimeoutMs });
  await shot(page, 'web_loading.png');
  await page.waitForFunction(() => globalThis.fruitblend && globalThis.fruitblend.scenes, null,
                             { timeout: 4 * kSceneTimeoutMs });
  const playAt = await (await page.waitForFunction(
    () => Module.ccall('fb_web_locate', 'string', ['string'], ['binding:play']) && performance.now(), null,
    { timeout: 4 * kSceneTimeoutMs })).jsonValue();
  const seen = await page.evaluate(() => {
    const resources = performance.getEntriesByType('resource');
    const icon = resources.find((e) => /\/icon-192\.png$/.test(e.name));
    return {
      first: globalThis.fruitblend.scenes[0].ms,
      lines: globalThis.progressLines,
      counted: gameDownload.total,
      files: resources.filter((e) => /\/index\.(js|wasm|data)$/.test(e.name))
        .map((e) => ({ name: e.name.replace(/.*\//, ''), start: e.startTime, end: e.responseEnd,
                       bytes: e.encodedBodySize })),
      iconAt: icon ? icon.responseEnd : null,
      loadingGone: !document.getElementById('loading'),
      workerAt: globalThis.workerAt,
    };
  });
  await context.close();
  const names = seen.files.map((f) => f.name).sort().join(' ');
  if (names !== 'index.data index.js index.wasm') fail(`over slow 4G the page fetched ${names}`);
  const sent = seen.files.reduce((sum, f) => sum + f.bytes, 0);
  if (seen.counted !== sent) fail(`the bar counts ${seen.counted} bytes of the ${sent} sent`);
  if (seen.iconAt === null || seen.iconAt > 1000) fail(`the game's icon arrived at ${seen.iconAt} ms`);
  if (!seen.loadingGone) fail('the icon and bar stay after the game started');
  const file = Object.fromEntries(seen.files.map((f) => [f.name, f]));
  if (file['index.wasm'].start > file['index.js'].end || file['index.data'].start > file['index.js'].end) {
    fail(`the module and the data were asked for only once the script was in: ${JSON.stringify(seen.files)}`);
  }
  const allIn = Math.max(...seen.files.map((f) => f.end));
  // The service worker fetches every file again as it installs: not while the page's own are on the way.
  if (!(seen.workerAt >= allIn)) fail(`the service worker was registered at ${seen.workerAt} ms, before the last byte`);
  const leastMs = 1000 * sent / kSlowBytesPerSecond;
  if (allIn > leastMs + kMostSlowRoundTripsMs) {
    fail(`the last byte came at ${allIn.toFixed(0)} ms, the bytes alone take ${leastMs.toFixed(0)} ms`);
  }
  if (seen.first > allIn + kMostStartAfterDownloadMs) {
    fail(`the first frame came at ${seen.first.toFixed(0)} ms, the last byte at ${allIn.toFixed(0)} ms`);
  }
  const percents = seen.lines.map((l) => l.percent);
  if (percents.length < 10 || percents.some((p, i) => i > 0 && p < percents[i - 1])) {
    fail(`over slow 4G the bar read ${percents.join(' ')}`);
  }
  const full = seen.lines.find((l) => l.percent === 100);
  if (!full || full.ms < allIn) fail(`the bar was full at ${full && full.ms} ms, the last byte came at ${allIn} ms`);
  // Half way through the time the files took, the bar is neither at its start nor its end.
  const middle = seen.lines.filter((l) => l.ms <= allIn / 2).pop();
  if (!middle || middle.percent < 20 || middle.percent > 80) {
    fail(`at ${(allIn / 2).toFixed(0)} ms of ${allIn.toFixed(0)} the bar read ${middle && middle.percent} %`);
  }
  return { first: seen.first, play: playAt, allIn };
}

// A module the server does not have: the page says the game stopped and why, with no error
// of its own left unhandled.
async function brokenDownload(browser, url) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 } });
  await context.route('**/index.wasm', (route) => route.fulfill({ status: 404, body: '' }));
  const page = await context.newPage();
  const thrown = [];
  page.on('pageerror', (e) => thrown.push(String(e)));
  await page.goto(url);
  await page.waitForFunction(() => /^Fruit Blend stopped: .*index\.wasm: 404/.test(
    document.getElementById('status').textContent), null, { timeout: kSceneTimeoutMs })
    .catch(async () => fail(`with no module the page reads "${await page.locator('#status').textContent()}"`));
  await page.waitForTimeout(300);
  if (thrown.length) fail(`with no module the page threw ${thrown.join('; ')}`);
  await context.close();
}

// Loads a scene straight, as a scenario's load does, and waits for it to draw.
async function loadScene(page, name) {
  if (await page.evaluate((n) => Module.ccall('fb_web_load_scene', 'number', ['string'], [n]), name) !== 1) {
    fail(`the page could not load the scene ${name}`);
  }
  await waitForScene(page, name);
}

// The best of three one-second frame rates: builds beside the test on the same machine take
// frames away.
async function bestFps(page) {
  let rate = 0;
  for (let i = 0; i < 3; ++i) rate = Math.max(rate, await fps(page, 1000));
  return rate;
}

// A phone as a slow one is: its main thread slowed down by cdp (Chromium's CPU throttling,
// 1 for none).
const slowDown = (cdp, rate) => cdp.send('Emulation.setCPUThrottlingRate', { rate });

// What the page holds once it has been everywhere: the module's memory (it only grows, so
// this is the most it took), the JavaScript heap after a garbage collection, and the
// browser's own figure for the page where it gives one (only to a cross-origin isolated
// page, which the document's headers here make it). Bytes; userAgent null where not given.
async function pageMemory(page, cdp) {
  await cdp.send('HeapProfiler.collectGarbage');
  const heap = await cdp.send('Runtime.getHeapUsage');
  const module = await page.evaluate(() => wasmMemory.buffer.byteLength);
  const userAgent = await page.evaluate(() => {
    if (!globalThis.crossOriginIsolated || !performance.measureUserAgentSpecificMemory) return null;
    const late = new Promise((resolve) => setTimeout(() => resolve(null), 5000));
    return Promise.race([performance.measureUserAgentSpecificMemory().then((m) => m.bytes), late]);
  });
  return { module, jsHeap: heap.usedSize, userAgent };
}

// A phone slowed down on its main thread: at four times, the longest task over the menu ->
// mode selection -> minigame changes (and the slowest frame the game logged on the way, which
// says where its time went); at six times, the frame rates of the minigame and the main menu;
// then at full speed the whole drink road (menu, mode selection and fruit selection by taps,
// making, glass, decoration and final loaded straight) and two more visits to the minigame,
// after which the page's memory is read.
async function slowPhone(browser, url, errors) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 2,
                                             isMobile: true, hasTouch: true });
  const isolated = { 'cross-origin-opener-policy': 'same-origin', 'cross-origin-embedder-policy': 'require-corp' };
  await context.route((u) => u.href === url, async (route) => {
    const response = await route.fetch();
    await route.fulfill({ response, headers: { ...response.headers(), ...isolated } });
  });
  const page = await context.newPage();
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(url);
  await waitForScene(page, 'MainMenu');
  await locate(page, 'binding:play');  // the menu has come in
  const cdp = await context.newCDPSession(page);
  const measured = {};
  const slowFrames = [];
  page.on('console', (m) => { if (/a slow frame/.test(m.text())) slowFrames.push(m.text()); });

  await slowDown(cdp, 4);
  await watchLongTasks(page);
  await touch(page, 'binding:play');
  await waitForScene(page, 'Selection');
  await touch(page, 'space_btn');
  await waitForScene(page, 'minigame');
  await page.waitForTimeout(2500);  // the scene fades in
  measured.longestTask = await longestTask(page);
  const frameMs = (line) => Number(/(\d+) ms/.exec(line)[1]);
  measured.slowestFrame = slowFrames.reduce((a, b) => (!a || frameMs(b) > frameMs(a) ? b : a), null);

  await slowDown(cdp, 6);
  measured.minigameFps = await bestFps(page);
  await loadScene(page, 'MainMenu');
  await locate(page, 'binding:play');
  await page.waitForTimeout(1000);  // the menu's first frames upload its pictures
  measured.menuFps = await bestFps(page);

  await slowDown(cdp, 1);
  await touch(page, 'binding:play');
  await waitForScene(page, 'Selection');
  await touch(page, 'binding:main_game');
  await waitForScene(page, 'fruit_selection');
  for (const scene of ['making', 'glass', 'decoration', 'final', 'minigame', 'Selection', 'minigame']) {
    await loadScene(page, scene);
    await page.waitForTimeout(300);
  }
  measured.memory = await pageMemory(page, cdp);
  await context.close();
  return measured;
}

// A phone held on its side shows the screen that asks for it upright, in the page's
// language; a desktop window of that shape keeps the game.
async function turnScreen(browser, url, errors) {
  const phone = await browser.newContext({ viewport: { width: 844, height: 390 }, deviceScaleFactor: 2,
                                           isMobile: true, hasTouch: true, locale: 'de-DE' });
  const page = await phone.newPage();
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(url);
  await waitForScene(page, 'MainMenu');
  const turn = page.locator('#turn');
  if (!await turn.isVisible()) fail('a phone on its side does not show the turn screen');
  const line = await page.locator('#turn-text').textContent();
  if (line !== 'Dreh dein Handy hochkant, um zu spielen') fail(`the German turn screen reads "${line}"`);
  await shot(page, 'web_phone_landscape.png');
  await phone.close();
  const desktop = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const wide = await desktop.newPage();
  wide.on('pageerror', (e) => errors.push(String(e)));
  await wide.goto(url);
  await waitForScene(wide, 'MainMenu');
  if (await wide.locator('#turn').isVisible()) fail('a 1280x720 desktop window shows the turn screen');
  await desktop.close();
}

async function main() {
  fs.mkdirSync(shotDir, { recursive: true });
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/`;
  // The browser's memory figure comes at once rather than with a later garbage collection.
  const browser = await launch(['--autoplay-policy=no-user-gesture-required',
                                '--enable-blink-features=ForceEagerMeasureMemory']);
  // No autoplay flag: as on a phone, sound only after the player touched the page.
  const strictBrowser = await launch([]);
  const errors = [];
  const logTypes = {};  // the console level each game log line below came at
  try {
    // Wider than 9:16, so the letterbox shows at the sides.
    const context = await browser.newContext({ viewport: { width: 720, height: 960 }, hasTouch: true });
    // Nothing leaves this machine: links to the outside are answered here.
    await context.route((u) => !u.href.startsWith(url),
                        (route) => route.fulfill({ status: 200, contentType: 'text/html', body: 'outside' }));
    await context.addInitScript(countSoundCalls);
    const page = await context.newPage();
    page.on('pageerror', (e) => errors.push(String(e)));
    page.on('console', (m) => {
      consoleLines.push(m.text());
      if (m.type() === 'error') errors.push(m.text());
      if (/first frame presented/.test(m.text())) logTypes.firstFrame = m.type();
    });

    await page.goto(url);
    await waitForScene(page, 'MainMenu');
    // The game's info lines are plain console lines, not warnings.
    if (logTypes.firstFrame !== 'log') fail(`the first-frame info line came as console "${logTypes.firstFrame}"`);
    const timing = await page.evaluate(() => ({
      first: globalThis.fruitblend.scenes[0].ms,
      menu: globalThis.fruitblend.scenes.find((s) => s.name === 'MainMenu').ms,
    }));
    const firstAds = await storedAds(page);
    await locate(page, 'binding:play');  // the menu has come in
    await page.waitForTimeout(500);
    await shot(page, 'web_main_menu.png');

    const [tab] = await Promise.all([context.waitForEvent('page'), click(page, 'binding:rate')]);
    await tab.waitForLoadState();
    if (!tab.url().startsWith('https://play.google.com/')) fail(`the store link opened ${tab.url()}`);
    await tab.close();

    // To a screen reader the canvas is the game, named and described in the language in use.
    await screenReaderView(page);
    await pageForReaders(page);
    await click(page, 'binding:play');
    await waitForScene(page, 'Selection');
    // The live region reads out the mode selection's title once the scene has come in.
    await page.waitForFunction(() => document.getElementById('announcements').textContent.includes('Pick your fun!'),
                               null, { timeout: 5000 })
      .catch(async () => fail(`after the mode selection came in the live region reads ` +
                              `"${await page.locator('#announcements').textContent()}"`));
    await page.keyboard.press('Escape');
    await waitForScene(page, 'MainMenu');
    await click(page, 'binding:play');
    await waitForScene(page, 'Selection');
    // The phone's back button: a step back in the page's history is the game's back key,
    // and the page stays, ready for the next one.
    const guard = () => page.evaluate(() => history.state);
    if (await guard() !== 'fruitblend-back') fail(`after a click the page's history entry is ${await guard()}`);
    await page.goBack();
    await waitForScene(page, 'MainMenu');
    if (page.url() !== url || await guard() !== 'fruitblend-back') {
      fail(`back left the page at ${page.url()} with the history entry ${await guard()}`);
    }
    await click(page, 'binding:play');
    await waitForScene(page, 'Selection');
    await touch(page, 'binding:main_game');
    await waitForScene(page, 'fruit_selection');
    await page.waitForTimeout(1000);
    await shot(page, 'web_fruit_selection.png');
    const adsBefore = await storedAds(page);
    if (adsBefore <= firstAds) fail(`"ads" did not grow on the way: ${firstAds} then ${adsBefore}`);

    await page.reload();
    await waitForScene(page, 'MainMenu');
    // The start-up screen counts once more on top of what survived.
    const adsAfter = await storedAds(page);
    if (adsAfter !== adsBefore + firstAds) {
      fail(`"ads" was ${adsBefore} before the reload and ${adsAfter} after it, not ${adsBefore + firstAds}`);
    }

    // A hidden page: no frame runs and the sound is off; shown again, both go on.
    const soundState = () => soundOf(page);
    if (await soundState() !== 'running') fail(`the sound is not running before the page hides: ${await soundState()}`);
    await setHidden(page, true);
    const hiddenAt = await page.evaluate(() => globalThis.fruitblend.frames);
    await page.waitForTimeout(600);
    const hiddenFrames = await page.evaluate(() => globalThis.fruitblend.frames) - hiddenAt;
    if (hiddenFrames !== 0) fail(`${hiddenFrames} frames ran while the page was hidden`);
    if (await soundState() !== 'suspended') fail(`the sound is ${await soundState()} while the page is hidden`);
    await setHidden(page, false);
    await page.waitForFunction((f) => globalThis.fruitblend.frames >= f + 10, hiddenAt);
    await page.waitForFunction(() => Module.fbSound.context.state === 'running');

    // Quit from the exit dialog: the loop and the sound stop and the page offers a new start.
    if (await soundState() !== 'running') fail(`the sound is not running before quit: ${await soundState()}`);
    await page.keyboard.press('Escape');
    await page.waitForTimeout(700);  // the dialog slides in
    await click(page, 'binding:NoBtn');
    await page.waitForFunction(() => globalThis.fruitblend.quit === true);
    const stopped = await page.evaluate(() => globalThis.fruitblend.frames);
    await page.waitForTimeout(500);
    if (await page.evaluate(() => globalThis.fruitblend.frames) !== stopped) fail('frames ran on after quit');
    if (await soundState() !== 'suspended') fail(`the sound is ${await soundState()} after quit`);
    const offer = await page.locator('#status').textContent();
    if (!/^Thanks for playing!/.test(offer)) fail(`after quit the page shows "${offer}"`);
    await shot(page, 'web_quit.png');
    // The entry in front of the page is gone: the next back leaves it, as the game quit.
    await page.waitForFunction(() => history.state !== 'fruitblend-back', null, { timeout: 3000 })
      .catch(() => fail('after quit the history entry in front of the page is still there'));
    await playAgainByKeys(page);
    await waitForScene(page, 'MainMenu');
    // A tap anywhere starts it again too.
    await quitFromMenu(page);
    await Promise.all([page.waitForNavigation(), page.mouse.click(10, 10)]);
    await waitForScene(page, 'MainMenu');

    // The longest main-thread task over the menu -> Selection -> minigame changes.
    await watchLongTasks(page);
    await click(page, 'binding:play');
    await waitForScene(page, 'Selection');
    await click(page, 'space_btn');
    await waitForScene(page, 'minigame');
    await page.waitForTimeout(3500);  // the scene fades in
    const longestMs = await longestTask(page);
    await shot(page, 'web_minigame.png');
    // From the start-up screen through the menu and the mode selection into the minigame.
    await musicPlaysOn(page, 'in the minigame');
    // A throw lands (or ends the game): either way the phone buzzes.
    const box = await page.locator('#canvas').boundingBox();
    await page.mouse.click(box.x + box.width / 2, box.y + box.height * 0.85, { delay: 50 });
    await page.waitForFunction(() => globalThis.fruitblend.vibrations >= 1, null, { timeout: 5000 })
      .catch(() => fail('a throw in the minigame did not buzz'));
    const memory = await page.evaluate(() => wasmMemory.buffer.byteLength);

    // A phone: twice as many pixels as points, taller than 9:16. The game draws at full
    // resolution, and a finger on play leads on.
    const phone = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 2,
                                             isMobile: true, hasTouch: true });
    await phone.route((u) => !u.href.startsWith(url), (route) => route.abort());
    const phonePage = await phone.newPage();
    phonePage.on('pageerror', (e) => errors.push(String(e)));
    await phonePage.goto(url);
    await waitForScene(phonePage, 'MainMenu');
    const canvas = await phonePage.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    if (canvas[0] !== 780 || canvas[1] !== 1688) fail(`the phone's canvas draws ${canvas.join('x')} pixels, not 780x1688`);
    await touch(phonePage, 'binding:play');
    await waitForScene(phonePage, 'Selection');
    await phonePage.waitForTimeout(1500);
    await shot(phonePage, 'web_phone_selection.png');
    await phone.close();

    await germanPage(browser, url, errors);
    await cjkPages(browser, url);
    await sharedPicture(browser, url, errors);
    await installedAndOffline(browser, url, errors);
    const phoneFps = await strictPhone(strictBrowser, url, errors);
    const throttled = await throttledStart(strictBrowser, url);
    const slow = await slowStart(strictBrowser, url, errors);
    await turnScreen(browser, url, errors);
    const slowed = await slowPhone(browser, url, errors);
    await brokenDownload(browser, url);

    if (errors.length) fail(`the page reported errors:\n${errors.join('\n')}`);
    if (missing.length) fail(`the page asked for files the build has not: ${missing.join(', ')}`);
    const size = downloadSize();
    console.log(`web test: download ${kib(size.raw)}, ${kib(size.gzip)} gzip, ${kib(size.brotli)} brotli ` +
                `(sent as ${[...encodings].join(', ')})`);
    console.log(`web test: first frame at ${timing.first.toFixed(0)} ms, first main menu frame at ` +
                `${timing.menu.toFixed(0)} ms after navigation`);
    console.log(`web test: over 20 Mbit/s and 40 ms: first frame at ${throttled.toFixed(0)} ms`);
    console.log(`web test: over slow 4G (1.6 Mbit/s and 150 ms): the last byte at ${slow.allIn.toFixed(0)} ms, ` +
                `first frame at ${slow.first.toFixed(0)} ms, play tappable at ${slow.play.toFixed(0)} ms`);
    console.log(`web test: ${phoneFps.toFixed(1)} fps on a 3x phone screen`);
    console.log(`web test: module memory after the road to the minigame ${(memory / 1048576).toFixed(1)} MiB`);
    console.log(`web test: longest main-thread task from the menu into the minigame ${longestMs.toFixed(0)} ms`);
    const mib = (bytes) => `${(bytes / 1048576).toFixed(1)} MiB`;
    const held = slowed.memory;
    const pageBytes = held.module + (held.userAgent === null ? held.jsHeap : held.userAgent);
    console.log(`web test: page memory after the drink road and three minigames ${mib(pageBytes)}: module ` +
                `${mib(held.module)}, JavaScript heap ${mib(held.jsHeap)}, the browser's figure without the ` +
                `module ${held.userAgent === null ? 'not given' : mib(held.userAgent)}`);
    console.log(`web test: CPU 6x slower: ${slowed.menuFps.toFixed(1)} fps in the main menu, ` +
                `${slowed.minigameFps.toFixed(1)} fps in the minigame`);
    console.log(`web test: CPU 4x slower: longest main-thread task from the menu into the minigame ` +
                `${slowed.longestTask.toFixed(0)} ms (slowest logged: ${slowed.slowestFrame || 'none'})`);
    // Where the time of each slow frame went, as the game logged it.
    for (const line of consoleLines.filter((l) => /a slow frame/.test(l))) console.log(`web test: ${line}`);
    console.log(`web test: "ads" ${firstAds} at the first menu, ${adsBefore} before the reload, ${adsAfter} after`);
    if (size.brotli > kMostBrotliBytes) fail(`the page is ${size.brotli} bytes brotli, more than ${kMostBrotliBytes}`);
    if (throttled > kMostFirstFrameMs) fail(`the first frame came after ${throttled} ms, later than ${kMostFirstFrameMs}`);
    if (process.env.FB_WEB_FPS_CHECK && longestMs > kMostTaskMs) fail(`a task of ${longestMs.toFixed(0)} ms on the way into the minigame, longer than ${kMostTaskMs}`);
    if (process.env.FB_WEB_FPS_CHECK) {
      if (pageBytes > kMostPageBytes) fail(`the page holds ${mib(pageBytes)}, more than ${mib(kMostPageBytes)}`);
      for (const [where, rate] of [['main menu', slowed.menuFps], ['minigame', slowed.minigameFps]]) {
        if (rate < kLeastSlowPhoneFps) fail(`${rate.toFixed(1)} fps in the ${where} at CPU 6x, fewer than ${kLeastSlowPhoneFps}`);
      }
      if (slowed.longestTask > kMostSlowPhoneTaskMs) {
        fail(`a task of ${slowed.longestTask.toFixed(0)} ms at CPU 4x on the way into the minigame, longer than ${kMostSlowPhoneTaskMs}`);
      }
    }
    if (process.env.FB_WEB_FPS_CHECK && phoneFps < kLeastPhoneFps) fail(`${phoneFps.toFixed(1)} fps on a 3x screen, fewer than ${kLeastPhoneFps}`);
    console.log('web test: passed');
  } finally {
    await browser.close();
    await strictBrowser.close();
    server.close();
  }
}

main().catch((e) => {
  console.error(`web test: the page's console:\n  ${consoleLines.slice(-40).join('\n  ')}`);
  console.error(`web test: FAILED: ${e.stack}`);
  process.exit(1);
});
