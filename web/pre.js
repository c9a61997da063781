// The page side of the web build: arguments from the address, the loading bar, a message when
// WebGL2 is missing, saves kept in IndexedDB and the exit code for whoever drives the page.
(function () {
  var overlay = document.getElementById('overlay');
  var statusText = document.getElementById('status');
  var fill = document.getElementById('fill');

  // "?--headless%20--autoplay%203" (or "+" and "&" between words) becomes the command line.
  function argumentsFromAddress(search) {
    var text = decodeURIComponent(search.replace(/^\?/, '').replace(/\+/g, ' ').replace(/&/g, ' '));
    return text.split(/\s+/).filter(function (word) { return word.length > 0; });
  }

  function showError(message) {
    overlay.className = 'error';
    overlay.style.display = 'flex';
    statusText.textContent = message;
  }

  Module.arguments = argumentsFromAddress(window.location.search);
  Module.canvas = document.getElementById('canvas');
  Module.print = function (text) { console.log(text); };
  Module.printErr = function (text) { console.error(text); };

  var headless = Module.arguments.indexOf('--headless') >= 0;
  if (!headless && !document.createElement('canvas').getContext('webgl2')) {
    showError('Brakka needs WebGL2, which this browser does not offer (or has switched off).');
    throw new Error('brakka: WebGL2 is missing');
  }

  // Emscripten reports the data download as "Downloading data... (loaded/total)".
  Module.setStatus = function (text) {
    if (overlay.className === 'error') return;
    var m = text.match(/\((\d+(?:\.\d+)?)\/(\d+)\)/);
    if (m) fill.style.width = (100 * parseFloat(m[1]) / parseFloat(m[2])) + '%';
    if (text === '') {
      overlay.style.display = 'none';
    } else {
      statusText.textContent = m ? 'Loading…' : text;
    }
  };
  Module.onAbort = function (what) { showError('Brakka stopped: ' + what); };
  Module.onExit = function (code) { console.log('brakka-exit ' + code); };
  // The time from the page's start to the end of the first frame, for load-time measurements.
  Module.postMainLoop = function () {
    Module.postMainLoop = null;
    console.log('brakka-first-frame ' + Math.round(performance.now()));
  };

  // Browsers start sound only from a gesture. SDL listens for touchstart, which does not count as
  // one (a touch counts when it ends), so phones would stay silent: resume on the gesture's end.
  function resumeSound() {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === 'suspended') context.resume();
  }
  ['touchend', 'pointerup', 'mouseup', 'keydown'].forEach(function (name) {
    document.addEventListener(name, resumeSound, true);
  });

  // SDL's preference path (the data directory) lives under /libsdl: keep that in IndexedDB.
  // Saves write through at once; a write that arrives while one is running is sent after it.
  var syncing = false, again = false;
  Module.brakkaSync = function () {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) console.error('brakka: cannot keep the saves in IndexedDB: ' + error);
      if (again) { again = false; Module.brakkaSync(); }
      else console.log('brakka-saved');
    });
  };
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir('/libsdl');
    FS.mount(IDBFS, {}, '/libsdl');
    addRunDependency('brakka-saves');
    FS.syncfs(true, function (error) {
      if (error) console.error('brakka: cannot read the saves from IndexedDB: ' + error);
      removeRunDependency('brakka-saves');
    });
  });
})();
