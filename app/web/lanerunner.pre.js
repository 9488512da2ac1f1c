// The page's side of the program, run before it starts: the saves' lock and persistent storage, the
// program's arguments, and the page's state for whoever drives it (the page itself, the tests).
//
// Saves: the data folder /saves is the browser's IndexedDB (IDBFS), read in before the program starts.
// After each change the program commits, the folder is copied back (FS.syncfs); a change counts as
// saved only when that copy has completed (`LaneRunner.saves.saved`). While a change is not yet
// saved, leaving the page asks first. One tab at a time holds the saves' Web Lock; another tab says
// so and neither starts the game nor writes.
// A text for the program: a NUL-ended UTF-8 copy in its memory, which the program frees.
function laneRunnerText(text) {
  const size = lengthBytesUTF8(text) + 1;
  const copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
}

var LaneRunner = (typeof window !== "undefined" && window.LaneRunner) || {};
if (typeof window !== "undefined") window.LaneRunner = LaneRunner;
LaneRunner.module = Module;

Module.laneRunnerSaves = LaneRunner.saves = {
  locked: false,
  changes: 0, // changes committed by the program
  savedChanges: 0, // of those, persisted
  syncing: false,
  failure: "",
  get saved() { return this.savedChanges === this.changes && !this.syncing; },
  changed() {
    this.changes++;
    this.sync();
  },
  sync() {
    if (!this.locked || this.syncing || this.savedChanges === this.changes) return;
    this.syncing = true;
    const upTo = this.changes;
    FS.syncfs(false, (error) => {
      this.syncing = false;
      if (error) {
        this.failure = String(error);
        console.warn("Lane Runner: the saves could not be stored yet: " + error);
        setTimeout(() => this.sync(), 1000);
        return;
      }
      this.failure = "";
      this.savedChanges = upTo;
      if (typeof window !== "undefined") window.dispatchEvent(new CustomEvent("lanerunner-saved"));
      this.sync();
    });
  },
};

// The program's arguments: the saves and the packed content, and from the page's address a seed and
// a fixed frame step for tests ("?seed=1&step=0.0166667").
Module.arguments = ["--data-dir", "/saves", "--content", "/content"];
(function () {
  if (typeof location === "undefined") return;
  const query = new URLSearchParams(location.search);
  const seed = query.get("seed");
  if (seed && /^[0-9]{1,19}$/.test(seed)) Module.arguments.push("--seed", seed);
  const step = Number(query.get("step"));
  if (step > 0 && step <= 0.1) Module.laneRunnerFixedStep = step;
})();

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  addRunDependency("lanerunner-saves");
  FS.mkdir("/saves");
  const mount = () => {
    LaneRunner.saves.locked = true;
    FS.mount(IDBFS, {}, "/saves");
    FS.syncfs(true, (error) => {
      if (error) console.warn("Lane Runner: the saves could not be read: " + error);
      removeRunDependency("lanerunner-saves");
    });
  };
  if (typeof navigator === "undefined" || !navigator.locks) {
    mount(); // a browser without Web Locks (a page not served from a secure origin): one tab is all it can tell
    return;
  }
  const hold = () => new Promise(() => {}); // the lock is held while the page lives
  navigator.locks.request("lanerunner-saves", { ifAvailable: true }, (lock) => {
    if (lock) {
      mount();
      return hold();
    }
    // Another tab has the game: this one says so, writes nothing, and starts only once that tab
    // has gone (closed, or reloaded away).
    if (Module.showMessage) {
      Module.showMessage("Lane Runner is already open in another tab of this browser: play on there, or close it.");
    }
    navigator.locks.request("lanerunner-saves", () => {
      if (Module.showMessage) Module.showMessage("");
      mount();
      return hold();
    });
    return undefined;
  });
});

if (typeof window !== "undefined") {
  window.addEventListener("beforeunload", (event) => {
    if (LaneRunner.saves.saved) return;
    LaneRunner.saves.sync();
    event.preventDefault();
    event.returnValue = "";
  });
  // A hidden page may be closed without another word: what is pending is stored now.
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden") LaneRunner.saves.sync();
  });
}

// A web request of the program (engine/net/WebRequests.web.cpp): a GET that follows no redirect (a
// redirect ends it as an error), is aborted after `milliseconds`, and is read piece by piece, ending
// at once, with `tooLarge` and no text, when the body passes `limit` bytes. The entry it returns is
// filled in as the answer comes: {done, status, text, error, tooLarge}.
Module.laneRunnerFetch = function (address, milliseconds, limit) {
  const entry = { done: false, status: 0, text: "", error: "", tooLarge: false };
  const abort = new AbortController();
  const timer = setTimeout(() => abort.abort(), milliseconds);
  const decoder = new TextDecoder();
  let size = 0;
  fetch(address, { method: "GET", redirect: "error", signal: abort.signal, credentials: "omit" })
    .then((response) => {
      entry.status = response.status; // the program makes an error of a status from 300 up
      const reader = response.body.getReader();
      const next = () => reader.read().then((piece) => {
        if (piece.done) return undefined;
        size += piece.value.length;
        if (size > limit) {
          entry.tooLarge = true;
          entry.text = "";
          abort.abort();
          return undefined;
        }
        entry.text += decoder.decode(piece.value, { stream: true });
        return next();
      });
      return next();
    })
    .catch((e) => {
      if (entry.tooLarge) return;
      entry.error = abort.signal.aborted ? "timed out" : "the request failed: " + e.message;
    })
    .finally(() => {
      clearTimeout(timer);
      entry.done = true;
    });
  return entry;
};

// Runs an automation script (the desktop's --script commands) against the running game, between
// two of its frames; the result is {code, out, errors}, `out` holding what dump printed.
LaneRunner.script = function (text) {
  const result = Module.ccall("lanerunner_script", "number", ["string"], [text]);
  const json = UTF8ToString(result);
  Module._free(result);
  return JSON.parse(json);
};

// The program draws at the canvas's size in device pixels: the whole page on a portrait screen, else
// a portrait strip of its height. Its window is given in the page's units, which the canvas holds
// at the screen's pixel ratio.
(function () {
  if (typeof window === "undefined") return;
  let width = window.innerWidth;
  const height = window.innerHeight;
  if (width > height * 0.75) width = Math.round(height * 9 / 16);
  const canvas = Module.canvas;
  if (canvas) {
    canvas.style.width = width + "px";
    canvas.style.height = height + "px";
  }
  const units = (n) => Math.max(16, Math.min(16384, Math.round(n)));
  Module.arguments.push("--window", units(width) + "x" + units(height));
})();

// Browsers start sound only after a touch or a key: each such gesture resumes the sound device's
// context, should it wait. SDL's audio driver hands its context over through this function.
var laneRunnerSoundContexts = [];
// SDL's audio driver calls the program's sound callback through this.
function dynCall(signature, pointer, args) {
  return getWasmTableEntry(pointer).apply(null, args || []);
}
function autoResumeAudioContext(context) {
  if (context && !laneRunnerSoundContexts.includes(context)) laneRunnerSoundContexts.push(context);
}
if (typeof window !== "undefined") {
  const resumeSound = () => {
    for (const context of laneRunnerSoundContexts) if (context.state === "suspended") context.resume();
  };
  for (const type of ["touchend", "pointerup", "keydown"]) window.addEventListener(type, resumeSound, true);
  // A hidden page pauses the game as a lost focus does; its frames stop while it is hidden.
  document.addEventListener("visibilitychange", () => {
    window.dispatchEvent(new FocusEvent(document.visibilityState === "hidden" ? "blur" : "focus"));
  });
}

// The time of the first frame of a scene, for the figures (performance.now(), in milliseconds).
Module.preRun.push(function () {
  ENV.LANERUNNER_REPORT_FIRST_FRAME = "1";
});

// A script given in the address ("?script=shots/menu.txt", a file of the same site) runs once the
// game has started; its result is LaneRunner.scriptResult, and what it printed goes to the console.
Module.postRun = Module.postRun || [];
Module.postRun.push(function () {
  if (typeof location === "undefined") return;
  const named = new URLSearchParams(location.search).get("script");
  if (!named) return;
  const address = new URL(named, location.href);
  if (address.origin !== location.origin) {
    console.error("Lane Runner: a script is read only from this site, not " + address.href);
    return;
  }
  fetch(address, { redirect: "error" })
    .then((response) => {
      if (!response.ok) throw new Error("HTTP status " + response.status);
      return response.text();
    })
    .then((text) => {
      // Between two frames, as a script between the frames of a window's run.
      requestAnimationFrame(() => {
        const result = LaneRunner.script(text);
        if (result.out) console.log(result.out.trimEnd());
        if (result.errors) console.error(result.errors.trimEnd());
        LaneRunner.scriptResult = result;
      });
    })
    .catch((e) => console.error("Lane Runner: cannot read the script " + address.href + ": " + e.message));
});

// The CJK collection (20 MB) is not packed with the page: it is fetched when a label first asks for
// it (Japanese or Chinese chosen), into the folder the program looks in; until it is here the labels
// show in the default font.
Module.laneRunnerFonts = {
  fetched: { "NotoSansCJK-Regular.ttc": "fonts/NotoSansCJK-Regular.ttc" },
  states: {},
  arrived(name) {
    const address = this.fetched[name];
    if (!address) return 1;
    if (this.states[name] === "here") return 1;
    if (this.states[name] === "failed") return 1; // looked for, and reported missing, as usual
    if (!this.states[name]) {
      this.states[name] = "fetching";
      fetch(address)
        .then((response) => {
          if (!response.ok) throw new Error("HTTP status " + response.status);
          return response.arrayBuffer();
        })
        .then((bytes) => {
          FS.mkdirTree("/usr/share/fonts/page");
          FS.writeFile("/usr/share/fonts/page/" + name, new Uint8Array(bytes));
          this.states[name] = "here";
        })
        .catch((e) => {
          console.warn("Lane Runner: cannot fetch the font " + address + ": " + e.message);
          this.states[name] = "failed";
        });
    }
    return 0;
  },
};
