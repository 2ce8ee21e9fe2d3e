// The page's side of the game: what a browser asks of a page that should behave like an
// installed app. Loaded before the module (emcc --pre-js) and, for its tests, by Node
// (tests/web/page_logic_test.js), so every function takes what it acts on as arguments.
'use strict';

// The events that grant the page user activation, after which a browser lets an audio
// context run. A touchstart does not: a phone's browser keeps the sound off when it is
// resumed there.
var fbActivationEvents = ['pointerup', 'touchend', 'click', 'keydown'];

// Resumes the sound on every activating event while it is not running: the first tap may
// come before the context exists, or a browser may refuse a resume it later allows.
// soundContext() gives the context or null; mayPlay() says whether the game wants sound
// now (not while hidden or after quit).
function fbUnlockSoundOnGesture(target, soundContext, mayPlay) {
  var onGesture = function () {
    var context = soundContext();
    if (!context || context.state === 'running' || !mayPlay()) return;
    var resumed = context.resume();
    // A refused resume is tried again on the next gesture.
    if (resumed && resumed.catch) resumed.catch(function () {});
  };
  fbActivationEvents.forEach(function (name) { target.addEventListener(name, onGesture, true); });
}

// A hidden page runs no frames and plays no sound; shown again, both go on. game holds
// pause(), resume(), soundContext() and quit() (true once the game ended: nothing
// restarts then).
function fbPauseWhenHidden(doc, game) {
  doc.addEventListener('visibilitychange', function () {
    if (game.quit()) return;
    var context = game.soundContext();
    if (doc.hidden) {
      game.pause();
      if (context) context.suspend();
    } else {
      game.resume();
      if (context) {
        var resumed = context.resume();
        if (resumed && resumed.catch) resumed.catch(function () {});
      }
    }
  });
}

// The phone's back button as the game's back key. One extra history entry stands in
// front of the page: going back from it is a back-key press, after which it is put back.
// Once the game has quit the entry goes, so the next back leaves the page as the game
// would. The entry is added on the first gesture: browsers skip entries a page adds
// before the player touched it. game holds back() and quit().
function fbBackButtonAsBackKey(win, game) {
  var kGuard = 'fruitblend-back';
  var guarded = function () { return win.history.state === kGuard; };
  var guard = function () {
    if (!guarded() && !game.quit()) win.history.pushState(kGuard, '');
  };
  fbActivationEvents.forEach(function (name) { win.addEventListener(name, guard, true); });
  win.addEventListener('popstate', function () {
    if (game.quit()) return;
    game.back();
    guard();
  });
  return {
    // The game quit: drop the entry in front, so back leaves.
    release: function () { if (guarded()) win.history.back(); },
  };
}

// The loader's status line ("Downloading data... (LOADED/TOTAL)") as a percentage.
function fbLoadingLine(text) {
  var counts = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
  if (!counts) return text || '';
  var total = Number(counts[2]);
  var percent = total > 0 ? Math.min(100, Math.floor(100 * Number(counts[1]) / total)) : 0;
  return 'Loading… ' + percent + ' %';
}

// The live region a screen reader reads the game's announcements from (a scene's title, a
// hint, a toast, the score): each text a paragraph of its own added at the end, so a text
// said twice is read twice. Only the last `keep` stay: the region is never read as a whole.
function fbLiveRegion(doc, region, keep) {
  return {
    say: function (text) {
      var line = doc.createElement('p');
      line.textContent = text;
      region.appendChild(line);
      while (region.childNodes.length > keep) region.removeChild(region.firstChild);
    },
  };
}

// The page in the language in use, as the game gives it (texts: code, name, keys): the
// document's language, so a screen reader speaks it right, the canvas's accessible name
// and, in help, its description (the keys that play it).
function fbPageLanguage(doc, canvas, help, texts) {
  doc.documentElement.lang = texts.code;
  canvas.setAttribute('aria-label', texts.name);
  help.textContent = texts.keys;
}

// After quit: the status line thanks the player (texts.thanks) and offers a button
// (texts.playAgain) that calls restart. The button takes the focus, so Enter or Space
// presses it at once; a pointer or Tab reaches it too. Returns the button.
function fbOfferPlayAgain(doc, status, texts, restart) {
  status.textContent = '';
  var line = doc.createElement('p');
  line.textContent = texts.thanks;
  status.appendChild(line);
  var button = doc.createElement('button');
  button.type = 'button';
  button.id = 'play-again';
  button.textContent = texts.playAgain;
  button.addEventListener('click', function () { restart(); });
  status.appendChild(button);
  button.focus();
  return button;
}

// Once the game has quit, its keys are the page's again. The game's key handler stays on
// the window after its loop stops and keeps Tab from the browser; listening first, in the
// capture phase, the page stops every key on its way there, so Tab moves the focus and
// Enter presses the focused button (stopping an event leaves the browser's own action).
function fbKeysToPageAfterQuit(win, quit) {
  ['keydown', 'keypress', 'keyup'].forEach(function (name) {
    win.addEventListener(name, function (event) { if (quit()) event.stopImmediatePropagation(); }, true);
  });
}

// Caps the pixel density the game sees: a back buffer of three or more pixels a point
// costs a phone's GPU twice the fill of two and looks no sharper at arm's length.
function fbCapPixelRatio(win, most) {
  var owner = win;
  var described = null;
  while (owner && !(described = Object.getOwnPropertyDescriptor(owner, 'devicePixelRatio'))) {
    owner = Object.getPrototypeOf(owner);
  }
  if (!described || !described.get) return;
  var real = described.get;
  Object.defineProperty(win, 'devicePixelRatio', {
    configurable: true,
    get: function () { return Math.min(real.call(win), most); },
  });
}

if (typeof module !== 'undefined' && module.exports && typeof window === 'undefined') {
  module.exports = { fbActivationEvents: fbActivationEvents, fbUnlockSoundOnGesture: fbUnlockSoundOnGesture,
                     fbPauseWhenHidden: fbPauseWhenHidden, fbBackButtonAsBackKey: fbBackButtonAsBackKey,
                     fbLoadingLine: fbLoadingLine, fbCapPixelRatio: fbCapPixelRatio, fbLiveRegion: fbLiveRegion,
                     fbPageLanguage: fbPageLanguage, fbOfferPlayAgain: fbOfferPlayAgain,
                     fbKeysToPageAfterQuit: fbKeysToPageAfterQuit };
}
