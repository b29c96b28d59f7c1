// SPDX-License-Identifier: GPL-2.0-or-later
// The PC speaker's way out of the page: an AudioContext at the speaker's
// sample rate, made at the first key or tap (browsers start audio only from
// a gesture), and an audio worklet (speaker_worklet.js) that plays the blocks
// of samples the program renders, in order, and silence whenever it runs
// dry. The program (browser_speaker.cpp) posts the blocks and reads how many
// samples are still queued. Muting is a gain of 0 after the worklet. Without
// Web Audio or audio worklets the page stays silent; when the browser refuses
// the audio, or a change of its state, the page plays on as it can and the
// console says what failed.

const MUTE_SECONDS = 0.005;  // a gain ramp this short: no click
// Silent this long, the context is suspended, so an idle page costs the
// audio thread nothing; the next block resumes it.
const IDLE_SUSPEND_MS = 1000;
const workletUrl = new URL('speaker_worklet.js', import.meta.url).href;

// The handler of a refusal the page lives with.
const warn = (what) => (error) => console.warn(`The page's sound: ${what} failed: ${error}`);

// The page's audio for a stream of sampleRate samples a second: the page
// starts and mutes it; `speaker` is what the program uses.
export function createPageAudio(sampleRate) {
  let started = false;
  let starting = false;  // the worklet is loading: blocks wait in `pending`
  let context = null;
  let node = null;
  let pending = [];
  let gain = null;
  let muted = false;
  let posted = 0;  // samples posted to the worklet
  let taken = 0;   // samples the worklet has played (or dropped), as it last told
  let settle = null;
  let resting = false;  // suspended by the page for silence, not by the browser
  let restTimer = 0;
  const ready = new Promise((resolve) => { settle = resolve; });

  // While the worklet loads, the first sound after the gesture is kept for
  // it rather than dropped.
  function live() {
    if (context === null || context.state === 'closed') return false;
    if (node === null) return starting;
    return context.state === 'running' || resting;
  }

  // Called whenever the worklet has played all it was given.
  function restSoon() {
    clearTimeout(restTimer);
    restTimer = setTimeout(() => {
      if (posted === taken && context.state === 'running') {
        resting = true;
        context.suspend().catch(warn('suspending the idle audio'));
      }
    }, IDLE_SUSPEND_MS);
  }

  function wake() {
    clearTimeout(restTimer);
    if (!resting) return;
    context.resume().then(() => { resting = false; }, (error) => {
      warn('waking the resting audio')(error);
      resting = false;
      clear();
    });
  }

  // Stale samples must not play when the audio comes back: the program starts
  // afresh then (it drops its stream while the audio is not live).
  function clear() {
    pending = [];
    if (node !== null) node.port.postMessage('clear');
    taken = posted;
  }

  function start() {
    started = true;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (typeof Context !== 'function' || typeof window.AudioWorkletNode !== 'function') {
      settle(false);
      return;
    }
    try {
      context = new Context({ sampleRate, latencyHint: 'interactive' });
    } catch (error) {
      console.warn(`The page's sound: no audio at ${sampleRate} samples a second: ${error}`);
      context = null;  // a browser that cannot play at this rate
      settle(false);
      return;
    }
    if (!context.audioWorklet) {
      context.close().catch(warn('closing the audio without a worklet'));
      context = null;
      settle(false);
      return;
    }
    starting = true;
    context.addEventListener('statechange', () => {
      if (!live()) clear();
    });
    context.audioWorklet.addModule(workletUrl).then(() => {
      const player = new AudioWorkletNode(context, 'lexibravo-speaker', {
        numberOfInputs: 0,
        numberOfOutputs: 1,
        outputChannelCount: [1],
      });
      player.port.onmessage = (event) => {
        taken = Math.max(taken, event.data);
        if (taken >= posted) restSoon();
      };
      gain = context.createGain();
      gain.gain.value = muted ? 0 : 1;
      player.connect(gain).connect(context.destination);
      node = player;
      starting = false;
      for (const block of pending) node.port.postMessage(block, [block.buffer]);
      pending = [];
      if (!live()) clear();
      if (posted === taken) restSoon();
      settle(true);
    }).catch((error) => {
      console.warn(`The page's sound: the speaker's worklet did not load: ${error}`);
      starting = false;
      clear();
      context.close().catch(warn('closing the audio without its worklet'));
      settle(false);
    });
  }

  // A page brought back to the front may find its audio stopped by the
  // browser; it resumes where the browser allows it (no error where not).
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'visible' && context !== null && context.state === 'suspended' && !resting) {
      context.resume().catch(warn('resuming the audio on the page\'s return'));
    }
  });

  return {
    // Resolves to true once the page can play sound, false if it never can.
    ready,
    get muted() { return muted; },
    // 'none' before the first gesture, then the AudioContext's state.
    get state() { return context === null ? 'none' : context.state; },
    // Starts the audio if it has not started; the page calls it from a key or
    // a tap, where browsers allow that.
    resume() {
      if (!started) start();
      if (context !== null && context.state === 'suspended' && !resting) context.resume().catch(warn('resuming the audio'));
      return ready;
    },
    setMuted(on) {
      muted = Boolean(on);
      if (gain !== null) gain.gain.setTargetAtTime(muted ? 0 : 1, context.currentTime, MUTE_SECONDS);
    },

    // For the program (browser_speaker.cpp).
    speaker: {
      // Whether posted samples play: now, or once the worklet has loaded.
      get live() { return live(); },
      get postedFrames() { return posted; },
      get queuedFrames() { return Math.max(0, posted - taken); },
      // Queues a Float32Array of samples; the worklet takes it over.
      post(samples) {
        if (!live()) return;
        posted += samples.length;  // before the transfer empties it here
        wake();
        if (node === null) {
          pending.push(samples);
        } else {
          node.port.postMessage(samples, [samples.buffer]);
        }
      },
    },
  };
}
