// The browser build's figures, in headless chromium (see run.sh, which builds what this reads):
//   node bench/web/bench.mjs GAME_FOLDER BLANK_FOLDER [RUNS]
import { spawn } from 'node:child_process';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const repo = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const require = createRequire(join(repo, 'tests', 'web', 'package.json'));
const { default: puppeteer } = await import(require.resolve('puppeteer-core'));

const [gameFolder, blankFolder] = process.argv.slice(2, 4);
const runs = Number(process.argv[4] || 5);
const idleSeconds = 10;
// Long enough for the game to let its sound rest, which it does after 5 s of quiet.
const settleSeconds = 6;
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
const kb = (bytes) => (bytes / 1024).toFixed(1).padStart(8) + ' KB';
const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];

// --- Download size: every file the page loads, as served and as gzip would send it.
console.log('Download size of the page (everything it loads)');
let raw = 0, gzip = 0;
for (const name of readdirSync(gameFolder).sort()) {
  // The 512-pixel icon is for the home screen's install, not the page.
  if (name === 'icon-512.png' || name === 'manifest.webmanifest') continue;
  const bytes = readFileSync(join(gameFolder, name));
  const packed = gzipSync(bytes, { level: 9 }).length;
  raw += bytes.length;
  gzip += packed;
  console.log(`  ${name.padEnd(22)} ${kb(bytes.length)} raw ${kb(packed)} gzip`);
}
console.log(`  ${'total'.padEnd(22)} ${kb(raw)} raw ${kb(gzip)} gzip  (goal: at most 6 MB gzip)`);

function serve(folder) {
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [join(repo, 'scripts', 'web-serve.mjs'), folder, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    server.stdout.on('data', (text) => {
      const url = /http:\/\/\S+/.exec(String(text));
      if (url) resolve({ url: url[0], server });
    });
    server.on('exit', () => reject(new Error('the server stopped')));
  });
}

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio'],
});
const game = await serve(gameFolder);
const blank = await serve(blankFolder);
try {
  // --- First frame: navigation to the first drawn frame, each load in a fresh profile (cold caches).
  // The game's first frame (its opening screen, which gives way to the menu after a second) on a
  // first visit and, in the same profile, on the next one (the browser then has the files and the
  // compiled program in its caches).
  async function firstFrames(url) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.emulate({ viewport: phone, userAgent: await browser.userAgent() });
    const visits = [];
    for (let visit = 0; visit < 2; visit++) {
      await page.goto(url, { waitUntil: 'load' });
      await page.waitForFunction(() => window.wordwyrm && window.wordwyrm.firstFrameAt > 0, { timeout: 60000 });
      visits.push(await page.evaluate(() => window.wordwyrm.firstFrameAt));
      await sleep(1500);
    }
    await context.close();
    return visits;
  }
  const times = { blank: [[], []], game: [[], []] };
  await firstFrames(blank.url); // the browser's own start-up is not part of either
  for (let run = 0; run < runs; run++) {
    for (const [name, site] of run % 2 ? [['game', game], ['blank', blank]] : [['blank', blank], ['game', game]]) {
      const [first, next] = await firstFrames(site.url);
      times[name][0].push(first);
      times[name][1].push(next);
    }
  }
  for (const [visit, title] of [[0, 'first visit, empty caches'], [1, 'next visit']]) {
    console.log(`\nNavigation to the first frame, ${title}: headless chromium, ${runs} runs each (median; all runs)`);
    for (const name of ['blank', 'game']) {
      const list = times[name][visit];
      console.log(`  ${(name === 'game' ? 'game' : 'blank SDL page').padEnd(16)} ${median(list).toFixed(0).padStart(6)} ms   (${list.map((t) => t.toFixed(0)).join(', ')})`);
    }
    console.log(`  ratio            ${(median(times.game[visit]) / median(times.blank[visit])).toFixed(2).padStart(6)}      (goal: at most 2)`);
  }

  // --- The idle menu: what the browser draws and how much processor it uses while nobody touches
  // it, beside the blank page, which draws nothing after its first frame.
  const ticks = () => {
    const root = String(browser.process().pid);
    const parents = {}, used = {};
    for (const entry of readdirSync('/proc')) {
      if (!/^\d+$/.test(entry)) continue;
      try {
        const fields = readFileSync(`/proc/${entry}/stat`, 'utf8').replace(/^.*\) /, '').split(' ');
        parents[entry] = fields[1];
        used[entry] = Number(fields[11]) + Number(fields[12]);
      } catch {}
    }
    const inTree = (pid) => {
      for (let p = pid; p && p !== '0'; p = parents[p]) if (p === root) return true;
      return false;
    };
    return Object.keys(used).filter(inTree).reduce((total, pid) => total + used[pid], 0);
  };
  async function idle(url) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.emulate({ viewport: phone, userAgent: await browser.userAgent() });
    await page.evaluateOnNewDocument(() => {
      window.drawCalls = 0;
      window.animationFrames = 0;
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (...args) {
        const gl = getContext.apply(this, args);
        if (gl && gl.drawElements && !gl.counted) {
          gl.counted = true;
          for (const name of ['drawElements', 'drawArrays', 'clear']) {
            const call = gl[name].bind(gl);
            gl[name] = (...a) => (window.drawCalls++, call(...a));
          }
        }
        return gl;
      };
      const request = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = (callback) => request((t) => (window.animationFrames++, callback(t)));
    });
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => window.wordwyrm && window.wordwyrm.firstFrameAt > 0, { timeout: 60000 });
    await sleep(settleSeconds * 1000);
    const read = async () => ({ ticks: ticks(), time: Date.now(), ...(await page.evaluate(() => ({ draws: window.drawCalls, frames: window.animationFrames }))) });
    const before = await read();
    await sleep(idleSeconds * 1000);
    const after = await read();
    await context.close();
    const seconds = (after.time - before.time) / 1000;
    return { draws: after.draws - before.draws, frames: (after.frames - before.frames) / seconds, cpu: ((after.ticks - before.ticks) / 100 / seconds) * 100 };
  }
  const menu = await idle(game.url);
  const still = await idle(blank.url);
  console.log(`\nLeft idle for ${idleSeconds} s (after ${settleSeconds} s to settle)    game menu   blank page`);
  console.log(`  WebGL draw calls                        ${String(menu.draws).padStart(6)}   ${String(still.draws).padStart(6)}   (goal: none)`);
  console.log(`  animation frames a second               ${menu.frames.toFixed(1).padStart(6)}   ${still.frames.toFixed(1).padStart(6)}`);
  console.log(`  processor use, all chromium processes   ${menu.cpu.toFixed(1).padStart(5)}%   ${still.cpu.toFixed(1).padStart(5)}%   of one core`);
} finally {
  await browser.close();
  game.server.kill();
  blank.server.kill();
}
