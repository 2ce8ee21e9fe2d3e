// The web build in headless Chromium: the page loads from a local server and reaches the
// main menu; the store link opens a new tab; a click on play leads to "Selection", Escape
// back to the main menu; a touch on the drink road leads into "fruit_selection"; the "ads"
// count the store saved in IndexedDB survives a reload; quitting from the exit dialog
// stops the loop and a tap starts the page again; a theme button leads into the minigame;
// on a high-density phone screen the game draws at full resolution and takes a finger. Screenshots of the main menu, the fruit selection and the minigame go to the
// shot folder. Prints the page's compressed download size and the time to the first main
// menu frame.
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
};
const kSceneTimeoutMs = 30000;
const consoleLines = [];  // the page's console, shown when the test fails

function fail(message) {
  throw new Error(message);
}

// Serves buildDir on 127.0.0.1 at a free port.
function serve() {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/$/, '/index.html');
    const file = path.resolve(buildDir, `.${name}`);
    if (!file.startsWith(path.resolve(buildDir) + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function downloadSize() {
  let raw = 0;
  let packed = 0;
  for (const name of ['index.html', 'index.js', 'index.wasm', 'index.data']) {
    const bytes = fs.readFileSync(path.join(buildDir, name));
    raw += bytes.length;
    packed += zlib.gzipSync(bytes, { level: 9 }).length;
  }
  return { raw, packed };
}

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

async function main() {
  fs.mkdirSync(shotDir, { recursive: true });
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/`;
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await chromium.launch({ executablePath: process.env.CHROMIUM, headless: true, args });
  const errors = [];
  try {
    // Wider than 9:16, so the letterbox shows at the sides.
    const context = await browser.newContext({ viewport: { width: 720, height: 960 }, hasTouch: true });
    // Nothing leaves this machine: links to the outside are answered here.
    await context.route((u) => !u.href.startsWith(url),
                        (route) => route.fulfill({ status: 200, contentType: 'text/html', body: 'outside' }));
    const page = await context.newPage();
    page.on('pageerror', (e) => errors.push(String(e)));
    page.on('console', (m) => {
      consoleLines.push(m.text());
      if (m.type() === 'error') errors.push(m.text());
    });

    await page.goto(url);
    await waitForScene(page, 'MainMenu');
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

    await click(page, 'binding:play');
    await waitForScene(page, 'Selection');
    await page.keyboard.press('Escape');
    await waitForScene(page, 'MainMenu');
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

    // Quit from the exit dialog: the loop and the sound stop and the page offers a new start.
    const soundState = () => page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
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
    if (!/play again/.test(offer)) fail(`after quit the page shows "${offer}"`);
    await shot(page, 'web_quit.png');
    await Promise.all([page.waitForNavigation(), page.mouse.click(10, 10)]);
    await waitForScene(page, 'MainMenu');

    await click(page, 'binding:play');
    await waitForScene(page, 'Selection');
    await click(page, 'space_btn');
    await waitForScene(page, 'minigame');
    await page.waitForTimeout(3500);  // the scene fades in
    await shot(page, 'web_minigame.png');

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

    if (errors.length) fail(`the page reported errors:\n${errors.join('\n')}`);
    const size = downloadSize();
    console.log(`web test: download ${(size.raw / 1024).toFixed(0)} KiB, ${(size.packed / 1024).toFixed(0)} KiB gzip -9`);
    console.log(`web test: first frame at ${timing.first.toFixed(0)} ms, first main menu frame at ` +
                `${timing.menu.toFixed(0)} ms after navigation`);
    console.log(`web test: "ads" ${firstAds} at the first menu, ${adsBefore} before the reload, ${adsAfter} after`);
    console.log('web test: passed');
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((e) => {
  console.error(`web test: the page's console:\n  ${consoleLines.slice(-40).join('\n  ')}`);
  console.error(`web test: FAILED: ${e.stack}`);
  process.exit(1);
});
