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
