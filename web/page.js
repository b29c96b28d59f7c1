// SPDX-License-Identifier: GPL-2.0-or-later
// The page around the game: the canvas the program draws on, the keys it
// reads (keyboard or the touch keys), the sound toggle, full screen, "Play
// again", and a message in the game's place when it cannot start.
//
// Two objects face outwards, apart:
// - `toProgram`, the module's `page`: what the program calls (page_bridge.cpp,
//   browser_press.cpp, browser_speaker.cpp). Nothing else uses it.
// - `probes`, window.lexibravo, the page's only global: what its tests and
//   benchmark read. state ('loading', 'running', 'ended' or 'failed'),
//   exitCode, runs, frames, screenText, announcements, audio.state, constants (the
//   program's, page_constants.h), and tonesMade and tonesPlayed, which the
//   program fills when recordTones was set before the page loaded.
import { createPageAudio } from './page_audio.js';
import { loadProgram, showLoadFailure } from './page_load.js';
import { keepForOffline } from './page_offline.js';

const params = new URLSearchParams(location.search);
const canvas = document.getElementById('screen');
const context = canvas.getContext('2d', { alpha: false });
const stage = document.getElementById('stage');
const touchKeys = document.getElementById('touch-keys');
const againButton = document.getElementById('again');
const soundButton = document.getElementById('sound');
const readButton = document.getElementById('read-aloud');
const screenText = document.getElementById('screen-text');
const announcements = document.getElementById('announcements');

let program = null;  // the program's module, once loaded
let audio = null;    // the page's audio (page_audio.js), once the program has given its rate

// --- What the tests read ------------------------------------------------------

const probes = Object.assign(window.lexibravo ?? {}, {
  state: 'loading',
  exitCode: undefined,
  runs: 0,
  frames: 0,
  screenText: '',
  audio: { get state() { return audio === null ? 'none' : audio.state; } },
});
probes.announcements = [];
probes.tonesMade ??= [];
probes.tonesPlayed ??= [];
window.lexibravo = probes;

// --- What the program calls -----------------------------------------------------

let presses = [];  // packed by the program (browser_press.cpp), read by it alone
let waker = null;  // ends the program's pending wait
let resized = false;

function wake() {
  if (waker) waker();
}

const toProgram = {
  // The room for the picture, in device pixels.
  stageSize() {
    const ratio = window.devicePixelRatio || 1;
    const box = stage.getBoundingClientRect();
    return [Math.floor(box.width * ratio), Math.floor(box.height * ratio)];
  },

  takeResize() {
    const was = resized;
    resized = false;
    return was;
  },

  setCanvasSize(width, height) {
    const ratio = window.devicePixelRatio || 1;
    canvas.width = width;
    canvas.height = height;
    canvas.style.width = `${width / ratio}px`;
    canvas.style.height = `${height / ratio}px`;
  },

  draw(pixels, width, height, x, y, w, h) {
    context.putImageData(new ImageData(pixels, width, height), 0, 0, x, y, w, h);
    probes.frames += 1;
  },

  // The screen as text, for assistive technology (and the tests).
  showText(text) {
    probes.screenText = text;
    screenText.textContent = text;
  },

  // The screen's changed words: the live region holds the latest, a
  // paragraph a row, so a screen reader reads them once, in order.
  announce(text) {
    probes.announcements.push(text);
    if (readingAloud()) readAloud(text);
    announcements.replaceChildren(...text.split('\n').map((line) => {
      const paragraph = document.createElement('p');
      paragraph.textContent = line;
      return paragraph;
    }));
  },

  queuePress(press) {
    presses.push(press);
    wake();
  },

  takePress() {
    return presses.shift();
  },

  // Resolves after ms, or sooner when the page has news for the program.
  sleep(ms) {
    return new Promise((resolve) => {
      let timer = 0;
      const done = () => {
        clearTimeout(timer);
        if (waker === done) waker = null;
        resolve();
      };
      waker = done;
      if (ms > 0) {
        timer = setTimeout(done, ms);
      } else {
        // A turn for the browser without a timer's minimum delay.
        const channel = new MessageChannel();
        channel.port1.onmessage = done;
        channel.port2.postMessage(null);
      }
    });
  },

  toggleFullScreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch((error) => console.warn(`Leaving full screen failed: ${error}`));
    } else if (document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen().catch((error) => console.warn(`Full screen was refused: ${error}`));
    }
  },

  // The speaker's way out (page_audio.js), set once the page has its audio.
  audio: null,

  tones: {
    recording: () => Boolean(probes.recordTones),
    made: (hz, ms) => probes.tonesMade.push({ hz, ms }),
    played: (hz, frame) => probes.tonesPlayed.push({ hz, frame }),
  },
};

const noticeResize = () => {
  resized = true;
  wake();
};
new ResizeObserver(noticeResize).observe(stage);
window.addEventListener('resize', noticeResize);

// --- Keys -------------------------------------------------------------------------

// A copy of text in the program's memory, to be freed.
function programText(text) {
  const size = program.lengthBytesUTF8(text) + 1;
  const address = program._malloc(size);
  program.stringToUTF8(text, address, size);
  return address;
}

// Hands the press to the program (browser_press.cpp), which queues its keys
// and toggles full screen; returns whether the browser must leave it alone.
// Called directly, not through ccall: in this runtime a ccall made while the
// program waits for the browser would take over the waiting run's promise.
function press(key, code, held = {}) {
  if (probes.state !== 'running') return false;
  const keyText = programText(key);
  const codeText = programText(code);
  try {
    return program._lexibravo_press(keyText, codeText, Boolean(held.ctrl), Boolean(held.alt),
                                    Boolean(held.altGraph), Boolean(held.shift), Boolean(held.meta)) !== 0;
  } finally {
    program._free(keyText);
    program._free(codeText);
  }
}

const heldOf = (event) => ({
  ctrl: event.ctrlKey,
  alt: event.altKey,
  altGraph: event.getModifierState && event.getModifierState('AltGraph'),
  shift: event.shiftKey,
  meta: event.metaKey,
});

const coarsePointer = window.matchMedia('(pointer: coarse)');
let keyboardSeen = false;
// The keys come with the game: none while it loads, or when it cannot.
function showTouchKeys() {
  touchKeys.hidden = probes.runs === 0 ||
    !(params.get('touch') === '1' || coarsePointer.matches || !keyboardSeen);
}
coarsePointer.addEventListener('change', showTouchKeys);

document.addEventListener('keydown', (event) => {
  if (event.isComposing || probes.state !== 'running') return;
  startSound();
  if (!keyboardSeen) {
    keyboardSeen = true;
    showTouchKeys();
  }
  if (press(event.key, event.code, heldOf(event))) event.preventDefault();
});

// A touch key sends what its key sends; pointerdown, so a tap needs no
// second look, and click for assistive technology and the keyboard.
touchKeys.addEventListener('pointerdown', (event) => {
  const button = event.target.closest('button');
  if (!button) return;
  event.preventDefault();
  startSound();
  press(button.dataset.key, button.dataset.code);
});
touchKeys.addEventListener('click', (event) => {
  const button = event.target.closest('button');
  if (!button || event.detail !== 0) return;
  startSound();
  press(button.dataset.key, button.dataset.code);
});

// --- Sound ------------------------------------------------------------------------

const soundOn = () => soundButton.getAttribute('aria-pressed') === 'true';

// Browsers start audio only after a gesture: the first key or tap.
function startSound() {
  if (audio) audio.resume();
}
stage.addEventListener('pointerdown', startSound);

soundButton.addEventListener('click', () => {
  const on = !soundOn();
  soundButton.setAttribute('aria-pressed', on ? 'true' : 'false');
  if (audio) {
    audio.setMuted(!on);
    if (on) audio.resume();
  }
  soundButton.blur();  // the game's keys are not the button's
});

// --- Reading aloud ----------------------------------------------------------------

// The browser's own voice speaks each announcement, for players without a
// screen reader and learners who want to hear the words; a screen reader's
// reading of the live region goes on as it is.
const voice = window.speechSynthesis;
readButton.hidden = !voice;
const readingAloud = () => readButton.getAttribute('aria-pressed') === 'true';

// A new screen's words cut short what is still being said of the last one.
function readAloud(text) {
  voice.cancel();
  voice.speak(new SpeechSynthesisUtterance(text));
}

readButton.addEventListener('click', () => {
  const on = !readingAloud();
  readButton.setAttribute('aria-pressed', on ? 'true' : 'false');
  // Switched on, it reads the screen as it stands from its last announcement.
  if (on && probes.announcements.length > 0) readAloud(probes.announcements.at(-1));
  if (!on) voice.cancel();
  readButton.blur();  // the game's keys are not the button's
});

// --- Runs -------------------------------------------------------------------------

async function run() {
  probes.runs += 1;
  probes.state = 'running';
  probes.exitCode = undefined;
  presses = [];
  againButton.hidden = true;
  showTouchKeys();
  // Blinking stands still for a system that asks for less motion.
  const steady = window.matchMedia('(prefers-reduced-motion: reduce)').matches;
  const code = await program.ccall('lexibravo_run', 'number', ['boolean', 'string', 'boolean'],
    [params.get('pixels') === 'square', params.get('phosphor') ?? '', steady], { async: true });
  probes.exitCode = code;
  probes.state = 'ended';
  againButton.hidden = false;
  againButton.focus();
}

againButton.addEventListener('click', () => {
  // A second activation before the new run has started (two clicks in one
  // task) would start a second run on the same program memory.
  if (probes.state !== 'ended') return;
  startSound();
  run();
});

// The first run starts once the program has loaded; a failure to load can
// only come before it, so its message never covers a game.
loadProgram({ page: toProgram }).then((loaded) => {
  program = loaded;
  probes.constants = program.constants;
  audio = createPageAudio(program.constants.speaker.sampleRate);
  audio.setMuted(!soundOn());
  toProgram.audio = audio.speaker;
  run();
  keepForOffline();
}, (failure) => {
  probes.state = 'failed';
  showLoadFailure(failure);
});
