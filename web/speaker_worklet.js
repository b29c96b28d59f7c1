// SPDX-License-Identifier: GPL-2.0-or-later
// The PC speaker's samples in the audio thread: the blocks the page posts
// (mono Float32Arrays at the context's rate) played in order, and silence
// whenever none is queued. After each quantum that took samples it tells the
// page how many it has taken in all, so the program knows how much is still
// queued; while it plays silence it says nothing.

class SpeakerPlayer extends AudioWorkletProcessor {
  constructor() {
    super();
    this.blocks = [];
    this.head = 0;   // samples of blocks[0] already played
    this.taken = 0;  // samples played or dropped, since the start
    this.port.onmessage = (event) => {
      if (event.data === 'clear') {
        this.clear();
      } else {
        this.blocks.push(event.data);
      }
    };
  }

  // Drops everything queued, counted as taken.
  clear() {
    for (const block of this.blocks) this.taken += block.length;
    this.taken -= this.head;
    this.blocks = [];
    this.head = 0;
    this.port.postMessage(this.taken);
  }

  process(inputs, outputs) {
    const out = outputs[0][0];
    let filled = 0;
    while (filled < out.length && this.blocks.length > 0) {
      const block = this.blocks[0];
      const count = Math.min(out.length - filled, block.length - this.head);
      out.set(block.subarray(this.head, this.head + count), filled);
      filled += count;
      this.head += count;
      if (this.head === block.length) {
        this.blocks.shift();
        this.head = 0;
      }
    }
    out.fill(0, filled);
    if (filled > 0) {
      this.taken += filled;
      this.port.postMessage(this.taken);
    }
    return true;
  }
}

registerProcessor('lexibravo-speaker', SpeakerPlayer);
