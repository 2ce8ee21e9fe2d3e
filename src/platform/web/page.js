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

// The page's downloads as one byte progress, 0 to 1. sizes gives each file's [unpacked,
// packed] bytes (the build writes them into the page): a file's share of the bar is its
// packed size, what crosses the network, and it fills as its unpacked bytes arrive (the
// browser unpacks as it reads). A file is whole only once its last byte is in, so the bar
// is full only when every file has arrived. onChange(fraction) is told of each step.
function fbByteProgress(sizes, onChange) {
  var names = Object.keys(sizes);
  var arrived = {};
  var finished = {};
  var total = 0;
  names.forEach(function (name) { arrived[name] = 0; total += sizes[name][1]; });
  var fraction = function () {
    if (total <= 0) return names.every(function (name) { return finished[name]; }) ? 1 : 0;
    var sum = 0;
    names.forEach(function (name) {
      var unpacked = sizes[name][0];
      var part = finished[name] ? 1 : Math.min(arrived[name], unpacked - 1) / unpacked;
      sum += Math.max(0, part) * sizes[name][1];
    });
    return sum / total;
  };
  return {
    total: total,
    fraction: fraction,
    arrived: function (name, bytes) { arrived[name] += bytes; onChange(fraction()); },
    finished: function (name) { finished[name] = true; onChange(fraction()); },
  };
}

// The loading line for a fraction of the download: under 100 % until it is all in.
function fbLoadingPercent(fraction) {
  return 'Loading… ' + Math.floor(100 * Math.min(1, Math.max(0, fraction))) + ' %';
}

// Fetches url and tells onBytes(n) of each piece as it arrives and onDone() after the last.
// Gives a response of the same bytes and headers: its type is what lets the browser compile
// a module while it streams in.
function fbCountedFetch(fetchFn, url, onBytes, onDone) {
  return fetchFn(url, { credentials: 'same-origin' }).then(function (response) {
    if (!response.ok) throw new Error(url + ': ' + response.status + ' ' + response.statusText);
    var reader = response.body.getReader();
    var counted = new ReadableStream({
      pull: function (controller) {
        return reader.read().then(function (piece) {
          if (piece.done) {
            onDone();
            controller.close();
            return;
          }
          onBytes(piece.value.byteLength);
          controller.enqueue(piece.value);
        });
      },
      cancel: function (why) { return reader.cancel(why); },
    });
    return new Response(counted, { status: response.status, statusText: response.statusText,
                                   headers: response.headers });
  });
}

// Compiles the module as it streams in when the server names it application/wasm (a
// browser refuses to stream anything else); from the whole file otherwise.
function fbCompileModule(wasm, response) {
  var type = response.headers.get('Content-Type') || '';
  if (wasm.compileStreaming && /^application\/wasm\b/.test(type)) return wasm.compileStreaming(response);
  return response.arrayBuffer().then(function (bytes) { return wasm.compile(bytes); });
}

// The game's three files, asked for at once (the shell's preload links have them on their
// way before this runs): files names the script, the module and the data; sizes is as in
// fbByteProgress. Gives promises of the compiled module, the data's bytes and the script's
// text, and the bytes the download counts.
function fbLoadGame(fetchFn, wasm, files, sizes, onProgress) {
  var progress = fbByteProgress(sizes, onProgress);
  var counted = function (name) {
    return fbCountedFetch(fetchFn, name, function (n) { progress.arrived(name, n); },
                          function () { progress.finished(name); });
  };
  return {
    module: counted(files.module).then(function (response) { return fbCompileModule(wasm, response); }),
    data: counted(files.data).then(function (response) { return response.arrayBuffer(); }),
    script: counted(files.script).then(function (response) { return response.text(); }),
    total: progress.total,
  };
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
                     fbByteProgress: fbByteProgress, fbLoadingPercent: fbLoadingPercent,
                     fbCountedFetch: fbCountedFetch, fbCompileModule: fbCompileModule, fbLoadGame: fbLoadGame,
                     fbPageLanguage: fbPageLanguage, fbOfferPlayAgain: fbOfferPlayAgain,
                     fbKeysToPageAfterQuit: fbKeysToPageAfterQuit };
}
