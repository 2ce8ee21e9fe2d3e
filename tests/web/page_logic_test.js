// The page's own logic (src/platform/web/page.js) against stand-ins for the browser:
// an audio context that only resumes inside an event that grants user activation, a
// document that hides, a history with entries. Runs in Node without a browser:
//   node tests/web/page_logic_test.js
'use strict';
const assert = require('assert');
const path = require('path');
const page = require(path.join(__dirname, '../../src/platform/web/page.js'));

// The browser's rule, written out here on its own: which input events grant activation.
const kGrants = { touchstart: false, touchmove: false, pointerdown: false, touchend: true, pointerup: true,
                  click: true, keydown: true };

class Target {
  constructor() { this.listeners = {}; }
  addEventListener(name, fn) { (this.listeners[name] = this.listeners[name] || []).push(fn); }
  dispatch(name) { for (const fn of this.listeners[name] || []) fn({ type: name }); }
}

// Dispatches like a browser: activation holds during a granting event's listeners only.
class Browser extends Target {
  constructor() { super(); this.active = false; }
  input(name) {
    this.active = kGrants[name];
    this.dispatch(name);
    this.active = false;
  }
}

// Just enough of the DOM for the page's own elements: children, text, attributes, listeners
// and the document's focus.
class Element extends Target {
  constructor(doc, tag) { super(); this.doc = doc; this.tagName = tag; this.childNodes = []; this.attributes = {}; this.text = ''; }
  get firstChild() { return this.childNodes[0] || null; }
  appendChild(child) { this.childNodes.push(child); return child; }
  removeChild(child) { this.childNodes.splice(this.childNodes.indexOf(child), 1); return child; }
  get textContent() { return this.text + this.childNodes.map((c) => c.textContent).join(''); }
  set textContent(value) { this.text = value; this.childNodes = []; }
  setAttribute(name, value) { this.attributes[name] = String(value); }
  focus() { this.doc.activeElement = this; }
  click() { this.dispatch('click'); }
}
class Doc {
  constructor() { this.documentElement = new Element(this, 'html'); this.activeElement = null; }
  createElement(tag) { return new Element(this, tag); }
}

class SoundContext {
  constructor(browser) { this.browser = browser; this.state = 'suspended'; this.refusals = 0; }
  resume() {
    if (!this.browser.active || this.refusals > 0) {
      this.refusals = Math.max(0, this.refusals - 1);
      return Promise.reject(new Error('NotAllowedError'));
    }
    this.state = 'running';
    return Promise.resolve();
  }
  suspend() { this.state = 'suspended'; return Promise.resolve(); }
}

const tests = {
  'a touchstart leaves the sound off, the touchend that follows starts it'() {
    const browser = new Browser();
    const context = new SoundContext(browser);
    page.fbUnlockSoundOnGesture(browser, () => context, () => true);
    browser.input('touchstart');
    assert.strictEqual(context.state, 'suspended');
    browser.input('touchend');
    assert.strictEqual(context.state, 'running');
  },
  'each of the activating events starts the sound on its own'() {
    for (const name of ['pointerup', 'touchend', 'click', 'keydown']) {
      const browser = new Browser();
      const context = new SoundContext(browser);
      page.fbUnlockSoundOnGesture(browser, () => context, () => true);
      browser.input(name);
      assert.strictEqual(context.state, 'running', name);
    }
  },
  'a tap before the context exists, or one the browser refuses, is tried again on the next'() {
    const browser = new Browser();
    let context = null;
    page.fbUnlockSoundOnGesture(browser, () => context, () => true);
    browser.input('click');
    context = new SoundContext(browser);
    context.refusals = 1;
    browser.input('click');
    assert.strictEqual(context.state, 'suspended');
    browser.input('pointerup');
    assert.strictEqual(context.state, 'running');
  },
  'no resume while the game wants no sound (hidden, or quit)'() {
    const browser = new Browser();
    const context = new SoundContext(browser);
    let wanted = false;
    page.fbUnlockSoundOnGesture(browser, () => context, () => wanted);
    browser.input('click');
    assert.strictEqual(context.state, 'suspended');
    wanted = true;
    browser.input('click');
    assert.strictEqual(context.state, 'running');
  },
  'hiding pauses the loop and the sound, showing resumes both, after quit nothing restarts'() {
    const doc = new Target();
    const browser = new Browser();
    const context = new SoundContext(browser);
    context.state = 'running';
    const calls = [];
    let quit = false;
    page.fbPauseWhenHidden(doc, { pause: () => calls.push('pause'), resume: () => calls.push('resume'),
                                  soundContext: () => context, quit: () => quit });
    doc.hidden = true;
    doc.dispatch('visibilitychange');
    assert.deepStrictEqual(calls, ['pause']);
    assert.strictEqual(context.state, 'suspended');
    doc.hidden = false;
    browser.active = true;  // a page once activated may resume when shown
    doc.dispatch('visibilitychange');
    assert.deepStrictEqual(calls, ['pause', 'resume']);
    assert.strictEqual(context.state, 'running');
    quit = true;
    doc.hidden = true;
    doc.dispatch('visibilitychange');
    doc.hidden = false;
    doc.dispatch('visibilitychange');
    assert.deepStrictEqual(calls, ['pause', 'resume']);
  },
  'back goes to the game as its back key and stays on the page until the game quits'() {
    const win = new Browser();
    const entries = ['page'];
    let at = 0;
    win.history = {
      get state() { return entries[at]; },
      pushState(state) { entries.length = at + 1; entries.push(state); at += 1; },
      back() { if (at > 0) { at -= 1; win.dispatch('popstate'); } },
    };
    let backs = 0;
    let quit = false;
    const guard = page.fbBackButtonAsBackKey(win, { back: () => { backs += 1; }, quit: () => quit });
    assert.strictEqual(entries.length, 1, 'no entry before the first gesture');
    win.input('pointerup');
    win.input('pointerup');
    assert.deepStrictEqual(entries, ['page', 'fruitblend-back']);
    win.history.back();
    win.history.back();
    assert.strictEqual(backs, 2);
    assert.strictEqual(win.history.state, 'fruitblend-back', 'still on the page');
    quit = true;
    guard.release();
    assert.strictEqual(backs, 2, 'leaving the entry after quit is no back-key press');
    assert.strictEqual(at, 0);
    win.input('pointerup');
    assert.strictEqual(at, 0, 'no new entry after quit');
  },
  'the loader line shows a percentage'() {
    assert.strictEqual(page.fbLoadingLine('Downloading data... (512/2048)'), 'Loading… 25 %');
    assert.strictEqual(page.fbLoadingLine('Downloading data... (2048/2048)'), 'Loading… 100 %');
    assert.strictEqual(page.fbLoadingLine('Downloading data... (0/0)'), 'Loading… 0 %');
    assert.strictEqual(page.fbLoadingLine('Running...'), 'Running...');
    assert.strictEqual(page.fbLoadingLine(''), '');
  },
  'the byte progress weighs each file by its packed size and is full only when every file is in'() {
    const seen = [];
    // Unpacked and packed sizes: the second file is three quarters of what crosses the network.
    const progress = page.fbByteProgress({ a: [400, 100], b: [1200, 300] }, (f) => seen.push(f));
    assert.strictEqual(progress.total, 400);
    for (const [name, bytes, fraction] of [['a', 200, 0.125], ['b', 600, 0.5], ['a', 200, 399 / 400 / 4 + 0.375],
                                           ['b', 600, 399 / 400 / 4 + 1199 / 1200 * 0.75]]) {
      progress.arrived(name, bytes);
      assert.ok(Math.abs(seen[seen.length - 1] - fraction) < 1e-9, `after ${bytes} more of ${name}: ${seen.pop()}`);
    }
    assert.strictEqual(page.fbLoadingPercent(progress.fraction()), 'Loading… 99 %', 'every byte counted, none ended');
    progress.finished('a');
    assert.ok(progress.fraction() < 1, 'one file still open');
    progress.finished('b');
    assert.strictEqual(progress.fraction(), 1);
    assert.strictEqual(page.fbLoadingPercent(progress.fraction()), 'Loading… 100 %');
  },
  'the loading line shows a whole percentage of the fraction'() {
    for (const [fraction, line] of [[0, 'Loading… 0 %'], [0.256, 'Loading… 25 %'], [0.999, 'Loading… 99 %'],
                                    [1, 'Loading… 100 %'], [1.5, 'Loading… 100 %'], [-1, 'Loading… 0 %']]) {
      assert.strictEqual(page.fbLoadingPercent(fraction), line);
    }
  },
  async 'a counted fetch tells each piece and the end, and keeps the bytes and their type'() {
    const pieces = [new Uint8Array([1, 2, 3]), new Uint8Array([4, 5])];
    const body = new ReadableStream({
      start(controller) { pieces.forEach((p) => controller.enqueue(p)); controller.close(); },
    });
    const asked = [];
    const fetchFn = (url, options) => {
      asked.push([url, options.credentials]);
      return Promise.resolve(new Response(body, { headers: { 'Content-Type': 'application/wasm' } }));
    };
    const counts = [];
    let ended = 0;
    const response = await page.fbCountedFetch(fetchFn, 'index.wasm', (n) => counts.push(n), () => { ended += 1; });
    assert.strictEqual(response.headers.get('Content-Type'), 'application/wasm');
    assert.deepStrictEqual([...new Uint8Array(await response.arrayBuffer())], [1, 2, 3, 4, 5]);
    assert.deepStrictEqual(counts, [3, 2]);
    assert.strictEqual(ended, 1);
    assert.deepStrictEqual(asked, [['index.wasm', 'same-origin']]);
    const missing = () => Promise.resolve(new Response('', { status: 404, statusText: 'Not Found' }));
    await assert.rejects(page.fbCountedFetch(missing, 'index.data', () => {}, () => {}), /index\.data: 404/);
  },
  async 'the module compiles as it streams when served as application/wasm, from the whole file otherwise'() {
    // The smallest module: the magic number and version 1.
    const bytes = new Uint8Array([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]);
    for (const [type, way] of [['application/wasm', 'streaming'], ['application/octet-stream', 'whole'],
                               [null, 'whole']]) {
      const used = [];
      const wasm = {
        compileStreaming: (r) => { used.push('streaming'); return WebAssembly.compileStreaming(r); },
        compile: (b) => { used.push('whole'); return WebAssembly.compile(b); },
      };
      const headers = type ? { 'Content-Type': type } : {};
      const module = await page.fbCompileModule(wasm, new Response(bytes, { headers }));
      assert.ok(module instanceof WebAssembly.Module);
      assert.deepStrictEqual(used, [way], `served as ${type}`);
    }
  },
  'the live region adds each text as a line of its own, a repeated one too, and keeps the last few'() {
    const doc = new Doc();
    const region = doc.createElement('div');
    const voice = page.fbLiveRegion(doc, region, 3);
    for (const text of ['Fruit Blend', 'Blending...', 'Pick your fun!', 'Pick your fun!']) voice.say(text);
    assert.deepStrictEqual(region.childNodes.map((line) => line.textContent),
                           ['Blending...', 'Pick your fun!', 'Pick your fun!']);
    assert.ok(region.childNodes.every((line) => line.tagName === 'p'));
  },
  'the page speaks the language in use: the document, the canvas name and the keys'() {
    const doc = new Doc();
    const canvas = doc.createElement('canvas');
    const help = doc.createElement('p');
    page.fbPageLanguage(doc, canvas, help, { code: 'ja', name: 'フルーツブレンド', keys: '矢印キー' });
    assert.strictEqual(doc.documentElement.lang, 'ja');
    assert.strictEqual(canvas.attributes['aria-label'], 'フルーツブレンド');
    assert.strictEqual(help.textContent, '矢印キー');
  },
  'after quit the status thanks the player and a focused "Play again" button restarts'() {
    const doc = new Doc();
    const status = doc.createElement('div');
    status.textContent = 'Loading… 100 %';
    let restarts = 0;
    const button = page.fbOfferPlayAgain(doc, status, { thanks: 'Danke fürs Spielen!', playAgain: 'Nochmal spielen' },
                                         () => { restarts += 1; });
    assert.strictEqual(status.textContent, 'Danke fürs Spielen!Nochmal spielen');
    assert.strictEqual(button.tagName, 'button');
    assert.strictEqual(button.type, 'button');
    assert.strictEqual(doc.activeElement, button, 'Enter presses it at once');
    assert.strictEqual(restarts, 0);
    button.click();
    assert.strictEqual(restarts, 1);
  },
  'once the game quit no key reaches the game\'s handlers; before, every key does'() {
    const win = new Target();
    let quit = false;
    const reached = [];
    page.fbKeysToPageAfterQuit(win, () => quit);
    // The game's handler comes later, as the module starts after the page's script.
    for (const name of ['keydown', 'keypress', 'keyup']) win.addEventListener(name, (e) => reached.push(e.type));
    const send = (name) => {
      let stopped = false;
      const event = { type: name, stopImmediatePropagation() { stopped = true; } };
      for (const fn of win.listeners[name]) {
        if (stopped) break;
        fn(event);
      }
    };
    send('keydown');
    send('keyup');
    assert.deepStrictEqual(reached, ['keydown', 'keyup']);
    quit = true;
    for (const name of ['keydown', 'keypress', 'keyup']) send(name);
    assert.deepStrictEqual(reached, ['keydown', 'keyup']);
  },
  'the pixel density is capped, a lower one kept'() {
    for (const [real, seen] of [[3, 2], [2, 2], [1.5, 1.5], [1, 1]]) {
      const proto = {};
      Object.defineProperty(proto, 'devicePixelRatio', { configurable: true, get: () => real });
      const win = Object.create(proto);
      page.fbCapPixelRatio(win, 2);
      assert.strictEqual(win.devicePixelRatio, seen, `real ${real}`);
    }
  },
};

let failed = 0;
(async () => {
  for (const [name, test] of Object.entries(tests)) {
    try {
      await test();
      await new Promise((resolve) => setImmediate(resolve));  // refused resumes settle
      console.log(`ok   ${name}`);
    } catch (e) {
      failed += 1;
      console.log(`FAIL ${name}\n     ${e.message}`);
    }
  }
  process.exit(failed ? 1 : 0);
})();
