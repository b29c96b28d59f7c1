// SPDX-License-Identifier: GPL-2.0-or-later
// Loading the program, lexibravo.js (the module Emscripten makes) and
// lexibravo.wasm, and the message in the game's place when it cannot start:
// a file that does not arrive (an error from the server, a dropped
// connection), one cut short, or a browser without WebAssembly.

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

// Why the program did not start: kind names the message, reason is for the console.
class LoadFailure extends Error {
  constructor(kind, reason) {
    super(reason);
    this.kind = kind;
  }
}

// In place of the runtime's own, which leaves a lost connection unnoticed
// and the page blank: resolves to the compiled program, or rejects.
async function instantiate(imports) {
  const response = await fetch(new URL('lexibravo.wasm', import.meta.url), { credentials: 'same-origin' });
  if (!response.ok) throw new Error(`${response.status} ${response.statusText} for ${response.url}`);
  // Compiling while it downloads wants the server to give the right type.
  const type = (response.headers.get('Content-Type') || '').split(';')[0].trim();
  if (type === 'application/wasm' && WebAssembly.instantiateStreaming) {
    return WebAssembly.instantiateStreaming(response, imports);
  }
  return WebAssembly.instantiate(await response.arrayBuffer(), imports);
}

// Resolves to the program's module, made with moduleArguments (its
// constants set, its main run); rejects with a LoadFailure.
export async function loadProgram(moduleArguments) {
  if (typeof WebAssembly !== 'object') throw new LoadFailure('noWebAssembly', 'this browser has no WebAssembly');
  let createProgram;
  try {
    ({ default: createProgram } = await import('./lexibravo.js'));
  } catch (error) {  // a file that does not arrive, or does not parse
    throw new LoadFailure('notLoaded', `lexibravo.js did not load: ${error}`);
  }
  return new Promise((resolve, reject) => {
    const failed = (error) => reject(new LoadFailure('notLoaded', `lexibravo.wasm did not load: ${error}`));
    const instantiateWasm = (imports, receiveInstance) => {
      instantiate(imports).then(({ instance, module }) => receiveInstance(instance, module)).catch(failed);
      return {};
    };
    createProgram({ ...moduleArguments, instantiateWasm }).then(resolve, failed);
  });
}

// Puts the message in the game's place, with a button that reloads the page.
export function showLoadFailure(failure) {
  const message = kFailures[failure.kind] ?? kFailures.notLoaded;
  console.error(`The game could not start: ${failure.message}`);
  document.getElementById('failure-title').textContent = message.title;
  document.getElementById('failure-help').textContent = message.help;
  document.getElementById('screen').hidden = true;
  document.getElementById('controls').hidden = true;
  document.getElementById('load-failure').hidden = false;
  const reload = document.getElementById('reload');
  reload.addEventListener('click', () => location.reload());
  reload.focus();
}
