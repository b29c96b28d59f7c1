// The page around the game: the canvas the program draws on, the keys it
// reads (keyboard or the touch keys), the sound toggle, full screen, "Play
// again", and a message in the game's place when it cannot start.
// window.lexibravo is what the program's side (and a test) sees of the page.
'use strict';

(() => {
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d', { alpha: false });
  const stage = document.getElementById('stage');
  const controls = document.getElementById('controls');
  const touchKeys = document.getElementById('touch-keys');
  const againButton = document.getElementById('again');
  const soundButton = document.getElementById('sound');
  const screenText = document.getElementById('screen-text');
  const loadFailure = document.getElementById('load-failure');
  const reloadButton = document.getElementById('reload');

  // What a press means, as the program packs it (see browser_frontend.cpp).
  const KIND_SHIFT = 12;
  const KEEP_BIT = 1 << 16;
  const Kind = { none: 0, key: 1, break: 2, fullScreen: 3, screenshot: 4 };

  const page = Object.assign(window.lexibravo || {}, {
    state: 'loading',
    exitCode: undefined,
    runs: 0,
    frames: 0,
    presses: [],
    resized: false,
    waker: null,
  });
  page.tonesMade = page.tonesMade || [];
  page.tonesPlayed = page.tonesPlayed || [];
  window.lexibravo = page;

  let text = '';
  Object.defineProperty(page, 'screenText', {
    get: () => text,
    set: (value) => {
      text = value;
      screenText.textContent = value;
    },
    configurable: true,
  });

  // --- What the program calls ---------------------------------------------

  // Resolves after ms, or sooner when the page has news for the program.
  page.sleep = (ms) => new Promise((resolve) => {
    let timer = 0;
    const done = () => {
      clearTimeout(timer);
      if (page.waker === done) page.waker = null;
      resolve();
    };
    page.waker = done;
    if (ms > 0) {
      timer = setTimeout(done, ms);
    } else {
      // A turn for the browser without a timer's minimum delay.
      const channel = new MessageChannel();
      channel.port1.onmessage = done;
      channel.port2.postMessage(null);
    }
  });

  page.wake = () => {
    if (page.waker) page.waker();
  };

  // The room for the picture, in device pixels.
  page.stageSize = () => {
    const ratio = window.devicePixelRatio || 1;
    const box = stage.getBoundingClientRect();
    return [Math.floor(box.width * ratio), Math.floor(box.height * ratio)];
  };

  page.setCanvasSize = (width, height) => {
    const ratio = window.devicePixelRatio || 1;
    canvas.width = width;
    canvas.height = height;
    canvas.style.width = `${width / ratio}px`;
    canvas.style.height = `${height / ratio}px`;
  };

  page.draw = (pixels, width, height, x, y, w, h) => {
    context.putImageData(new ImageData(pixels, width, height), 0, 0, x, y, w, h);
    page.frames += 1;
  };

  const noticeResize = () => {
    page.resized = true;
    page.wake();
  };
  new ResizeObserver(noticeResize).observe(stage);
  window.addEventListener('resize', noticeResize);

  // --- Keys ---------------------------------------------------------------

  // The meaning of a press, from the program's key table.
  function meaningOf(key, code, modifiers) {
    const keySize = Module.lengthBytesUTF8(key) + 1;
    const codeSize = Module.lengthBytesUTF8(code) + 1;
    const keyText = Module._malloc(keySize);
    const codeText = Module._malloc(codeSize);
    Module.stringToUTF8(key, keyText, keySize);
    Module.stringToUTF8(code, codeText, codeSize);
    const packed = Module._lexibravo_press(keyText, codeText, modifiers);
    Module._free(keyText);
    Module._free(codeText);
    return packed;
  }

  // Returns whether the browser must leave the press alone.
  function press(key, code, modifiers) {
    if (page.state !== 'running') return false;
    const packed = meaningOf(key, code, modifiers);
    const kind = (packed >> KIND_SHIFT) & 0xf;
    if (kind === Kind.fullScreen) toggleFullScreen();
    if (kind === Kind.key || kind === Kind.break) {
      page.presses.push(packed);
      page.wake();
    }
    return (packed & KEEP_BIT) !== 0;
  }

  function modifiersOf(event) {
    return (event.ctrlKey ? 1 : 0) | (event.altKey ? 2 : 0) |
      (event.getModifierState && event.getModifierState('AltGraph') ? 4 : 0) |
      (event.shiftKey ? 8 : 0) | (event.metaKey ? 16 : 0);
  }

  const coarsePointer = window.matchMedia('(pointer: coarse)');
  let keyboardSeen = false;
  // The keys come with the game: none while it loads, or when it cannot.
  function showTouchKeys() {
    touchKeys.hidden = page.runs === 0 ||
      !(params.get('touch') === '1' || coarsePointer.matches || !keyboardSeen);
  }
  coarsePointer.addEventListener('change', showTouchKeys);

  document.addEventListener('keydown', (event) => {
    if (event.isComposing || page.state !== 'running') return;
    startSound();
    if (!keyboardSeen) {
      keyboardSeen = true;
      showTouchKeys();
    }
    if (press(event.key, event.code, modifiersOf(event))) event.preventDefault();
  });

  // A touch key sends what its key sends; pointerdown, so a tap needs no
  // second look, and click for assistive technology and the keyboard.
  touchKeys.addEventListener('pointerdown', (event) => {
    const button = event.target.closest('button');
    if (!button) return;
    event.preventDefault();
    startSound();
    press(button.dataset.key, button.dataset.code, 0);
  });
  touchKeys.addEventListener('click', (event) => {
    const button = event.target.closest('button');
    if (!button || event.detail !== 0) return;
    startSound();
    press(button.dataset.key, button.dataset.code, 0);
  });

  function toggleFullScreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else if (document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen().catch(() => {});
    }
  }

  // --- Sound ----------------------------------------------------------------

  // Browsers start audio only after a gesture: the first key or tap.
  function startSound() {
    if (page.audio) page.audio.resume();
  }
  stage.addEventListener('pointerdown', startSound);

  soundButton.addEventListener('click', () => {
    const on = soundButton.getAttribute('aria-pressed') !== 'true';
    soundButton.setAttribute('aria-pressed', on ? 'true' : 'false');
    if (page.audio) {
      page.audio.setMuted(!on);
      if (on) page.audio.resume();
    }
    soundButton.blur();  // the game's keys are not the button's
  });

  // --- Runs -------------------------------------------------------------------

  const phosphors = { white: 0, green: 1, amber: 2 };

  async function run() {
    page.runs += 1;
    page.state = 'running';
    page.exitCode = undefined;
    page.presses.length = 0;
    againButton.hidden = true;
    showTouchKeys();
    const code = await Module.ccall('lexibravo_run', 'number', ['number', 'number'],
      [params.get('pixels') === 'square' ? 1 : 0, phosphors[params.get('phosphor')] || 0], { async: true });
    page.exitCode = code;
    page.state = 'ended';
    againButton.hidden = false;
    againButton.focus();
  }

  againButton.addEventListener('click', () => {
    // A second activation before the new run has started (two clicks in one
    // task) would start a second run on the same program memory.
    if (page.state !== 'ended') return;
    startSound();
    run();
  });

  // --- Loading ----------------------------------------------------------------

  const kFailures = {
    notLoaded: {
      title: 'The game could not be loaded.',
      help: 'Part of it did not arrive. Reload the page to try again. ' +
        'The game needs a browser with WebAssembly turned on.',
    },
    noWebAssembly: {
      title: 'This browser cannot run the game.',
      help: 'The game needs WebAssembly. Turn it on in the browser\'s settings, ' +
        'or open the page in another browser, then reload the page.',
    },
  };

  // The message in the game's place; only while loading, so that nothing
  // after the first run's start can put it over a game.
  function failToLoad(kind, reason) {
    if (page.state !== 'loading') return;
    page.state = 'failed';
    console.error(`The game could not start: ${reason}`);
    document.getElementById('failure-title').textContent = kFailures[kind].title;
    document.getElementById('failure-help').textContent = kFailures[kind].help;
    canvas.hidden = true;
    controls.hidden = true;
    loadFailure.hidden = false;
    reloadButton.focus();
  }

  reloadButton.addEventListener('click', () => location.reload());

  // In place of the runtime's own, which leaves a lost connection unnoticed
  // and the page blank: any failure to fetch or compile the program ends here.
  function instantiateWasm(imports, receiveInstance) {
    fetch('lexibravo.wasm', { credentials: 'same-origin' })
      .then((response) => {
        if (!response.ok) throw new Error(`${response.status} ${response.statusText} for ${response.url}`);
        // Compiling while it downloads wants the server to give the right type.
        const type = (response.headers.get('Content-Type') || '').split(';')[0].trim();
        if (type === 'application/wasm' && WebAssembly.instantiateStreaming) {
          return WebAssembly.instantiateStreaming(response, imports);
        }
        return response.arrayBuffer().then((bytes) => WebAssembly.instantiate(bytes, imports));
      })
      .then(({ instance, module }) => receiveInstance(instance, module))
      .catch((error) => failToLoad('notLoaded', error));
    return {};
  }

  function loadProgram() {
    if (typeof WebAssembly !== 'object') {
      failToLoad('noWebAssembly', 'this browser has no WebAssembly');
      return;
    }
    window.Module = { onRuntimeInitialized: run, instantiateWasm };
    const script = document.createElement('script');
    script.src = 'lexibravo.js';
    script.addEventListener('error', () => failToLoad('notLoaded', `${script.src} did not arrive`));
    // A script cut short does not run at all, and leaves no runtime behind.
    script.addEventListener('load', () => {
      if (typeof window.Module.ccall !== 'function') failToLoad('notLoaded', `${script.src} did not run`);
    });
    document.body.append(script);
  }

  loadProgram();
})();
