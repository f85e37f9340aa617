// Runs one DOS session under DOSBox-X, the WebAssembly build of the npm package
// `emulators`, in node. Usage: node dosbox_x.js WORK_DIR
// WORK_DIR holds dosbox.conf (whose [autoexec] calls RUN.BAT) and the files that become
// drive C:. RUN.BAT ends by writing DONE.TXT; once it is there, every file of drive C: is
// copied back into WORK_DIR. Exit status: 0 when the session ran to its end, 75 when the
// emulator itself crashed (the caller may run it again from a fresh folder), 1 otherwise.
'use strict';
const fs = require('fs');
const path = require('path');

const DONE = 'DONE.TXT';
const LIMIT_MS = 120000;
const POLL_MS = 200;
const RETRY = 75;

const workDir = process.argv[2];
const log = fs.createWriteStream(path.join(workDir, 'dosbox.log'));
const note = (line) => log.write(line + '\n');

// The package's loader looks for a browser window and leaves its API in globalThis.
global.window = undefined;
require('emulators');
const emulators = globalThis.emulators;
emulators.pathPrefix = path.dirname(require.resolve('emulators')) + '/';

const given = new Map();
for (const name of fs.readdirSync(workDir)) {
  if (name === 'dosbox.conf' || name === 'dosbox.log') continue;
  // A fresh array: a pooled Buffer would hand the emulator the whole pool.
  given.set(name.toUpperCase(), new Uint8Array(fs.readFileSync(path.join(workDir, name))));
}

let crashed = false;
let wroteFiles = false;
const finish = (status, why) => {
  note(why);
  log.end(() => process.exit(status));
};
// The emulator's own crash is this trap of its WebAssembly, now and then at start-up and,
// rarely, on a heavily loaded machine, later in a session; anything else is a fault to
// report. A DOS program that made the emulator trap every time would still fail every run.
const EMULATOR_CRASH = /null function or function signature mismatch/;
const crash = (error) => {
  crashed = true;
  const text = String(error && error.stack ? error.stack : error);
  note('crash: ' + text);
  if (EMULATOR_CRASH.test(text)) {
    return finish(RETRY, wroteFiles ? 'crashed after writing files' : 'crashed at start');
  }
  finish(1, wroteFiles ? 'crashed after writing files' : 'failed');
};
process.on('uncaughtException', crash);
process.on('unhandledRejection', crash);

const filesOf = (tree) => (tree.nodes || []).filter((node) => node.nodes === null);

(async () => {
  const init = [...given].map(([name, contents]) => ({ path: name, contents }));
  init.push({
    dosboxConf: fs.readFileSync(path.join(workDir, 'dosbox.conf'), 'utf8'),
    jsdosConf: { version: '8' },
  });
  const ci = await emulators.dosboxXNode(init);
  ci.events().onStdout((text) => note('[stdout] ' + text));
  ci.events().onMessage((type, ...words) => note('[' + type + '] ' + words.join(' ')));
  const start = Date.now();
  for (;;) {
    await new Promise((resolve) => setTimeout(resolve, POLL_MS));
    if (crashed) return;
    const files = filesOf(await ci.fsTree());
    wroteFiles = wroteFiles || files.some((file) => !given.has(file.name.toUpperCase()));
    if (files.some((file) => file.name.toUpperCase() === DONE)) {
      for (const file of files) {
        const contents = await ci.fsReadFile(file.name);
        fs.writeFileSync(path.join(workDir, file.name.toUpperCase()), contents);
      }
      await ci.exit();
      return finish(0, 'done after ' + (Date.now() - start) + ' ms');
    }
    if (Date.now() - start > LIMIT_MS) {
      // What the display showed, for the reader of the log: a PPM picture. The package
      // makes a browser's ImageData of it.
      globalThis.ImageData = class {
        constructor(data, width, height) {
          Object.assign(this, { data, width, height });
        }
      };
      const shot = await ci.screenshot();
      const header = Buffer.from('P6 ' + shot.width + ' ' + shot.height + ' 255\n');
      const pixels = Buffer.alloc(shot.width * shot.height * 3);
      for (let i = 0; i < shot.width * shot.height; ++i) {
        pixels[i * 3] = shot.data[i * 4];
        pixels[i * 3 + 1] = shot.data[i * 4 + 1];
        pixels[i * 3 + 2] = shot.data[i * 4 + 2];
      }
      fs.writeFileSync(path.join(workDir, 'dosbox.ppm'), Buffer.concat([header, pixels]));
      await ci.exit();
      return finish(1, 'no ' + DONE + ' after ' + LIMIT_MS + ' ms');
    }
  }
})().catch(crash);
