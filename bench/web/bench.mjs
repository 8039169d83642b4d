// The browser build's figures, in headless chromium (see run.sh, which builds what this reads):
//   node bench/web/bench.mjs GAME_FOLDER BLANK_FOLDER [RUNS] [BEFORE_FOLDER]
// BEFORE_FOLDER, another build of the game, is measured in the same run beside it.
import { spawn } from 'node:child_process';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const repo = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const require = createRequire(join(repo, 'tests', 'web', 'package.json'));
const { default: puppeteer } = await import(require.resolve('puppeteer-core'));

const [gameFolder, blankFolder] = process.argv.slice(2, 4);
const runs = Number(process.argv[4] || 5);
const beforeFolder = process.argv[5];
const idleSeconds = 10;
// Long enough for the game to let its sound rest, which it does after 5 s of quiet.
const settleSeconds = 6;
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
const kb = (bytes) => (bytes / 1024).toFixed(1).padStart(8) + ' KB';
const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];

// --- Download size: every file a first visit loads (sw.js and the files the service worker keeps),
// as served and as a server compressing at its best sends it, with gzip and with Brotli.
const brotli = (bytes) => brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_LGWIN]: 24 } });
function downloadSize(folder, title) {
  console.log(`Download size of the page (everything it loads): ${title}`);
  const total = { raw: 0, gzip: 0, brotli: 0 };
  const kept = /^const build = \{ version: '[0-9a-f]+', files: \[(.*)\] \};$/m.exec(readFileSync(join(folder, 'sw.js'), 'utf8'))[1];
  const loaded = new Set(['sw.js', ...kept.split(', ').map((name) => name.slice(1, -1))]);
  for (const name of readdirSync(folder).sort()) {
    // The 512-pixel icon and the manifest are for the home screen's install, not the page.
    if (!loaded.has(name) || name === 'icon-512.png' || name === 'manifest.webmanifest') continue;
    const bytes = readFileSync(join(folder, name));
    const sizes = { raw: bytes.length, gzip: gzipSync(bytes, { level: 9 }).length, brotli: brotli(bytes).length };
    for (const key in total) total[key] += sizes[key];
    console.log(`  ${name.padEnd(22)} ${kb(sizes.raw)} raw ${kb(sizes.gzip)} gzip ${kb(sizes.brotli)} Brotli`);
  }
  console.log(`  ${'total'.padEnd(22)} ${kb(total.raw)} raw ${kb(total.gzip)} gzip ${kb(total.brotli)} Brotli`);
  return total;
}
const mb = (bytes) => (bytes / 1048576).toFixed(2) + ' MB';
const sizes = downloadSize(gameFolder, 'the game');
if (beforeFolder) {
  const before = downloadSize(beforeFolder, 'the build before');
  console.log(`  gzip ${mb(sizes.gzip)} against ${mb(before.gzip)} before; Brotli ${mb(sizes.brotli)} against ${mb(before.brotli)}`);
}
console.log(`  goal: at most 1.8 MB gzip (now ${mb(sizes.gzip)})`);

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
const before = beforeFolder && (await serve(beforeFolder));
try {
  // --- First frame: navigation to the first drawn frame, each load in a fresh profile (cold caches).
  // The game's first frame (its opening screen, which gives way to the menu after a second) on a
  // first visit and, in the same profile, on the next one (the browser then has the files and the
  // compiled program in its caches).
  // Also the longest animation frame in the 1.5 s after the first (the audio starts and reads the
  // sounds then), on the first visit.
  async function firstFrames(url) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.emulate({ viewport: phone, userAgent: await browser.userAgent() });
    await page.evaluateOnNewDocument(() => {
      window.longestAfterFirst = 0;
      const request = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = (callback) => request((t) => {
        const drawn = window.wordwyrm && window.wordwyrm.firstFrameAt > 0;
        const start = performance.now();
        callback(t);
        if (drawn) window.longestAfterFirst = Math.max(window.longestAfterFirst, performance.now() - start);
      });
    });
    const visits = [];
    for (let visit = 0; visit < 2; visit++) {
      await page.goto(url, { waitUntil: 'load' });
      await page.waitForFunction(() => window.wordwyrm && window.wordwyrm.firstFrameAt > 0, { timeout: 60000 });
      visits.push(await page.evaluate(() => window.wordwyrm.firstFrameAt));
      await sleep(1500);
      if (visit === 0) visits.push(await page.evaluate(() => window.longestAfterFirst));
    }
    await context.close();
    return visits;
  }
  const sites = [['blank', blank, 'blank SDL page'], ['game', game, 'game']];
  if (before) sites.push(['before', before, 'build before']);
  const times = Object.fromEntries(sites.map(([name]) => [name, [[], [], []]]));
  await firstFrames(blank.url); // the browser's own start-up is not part of either
  for (let run = 0; run < runs; run++) {
    // Each run in another order, so that none is always first after the one before.
    for (let i = 0; i < sites.length; i++) {
      const [name, site] = sites[(i + run) % sites.length];
      const [first, longest, next] = await firstFrames(site.url);
      times[name][0].push(first);
      times[name][1].push(next);
      times[name][2].push(longest);
    }
  }
  for (const [visit, title, goal] of [[0, 'first visit, empty caches', 1.5], [1, 'next visit', 2]]) {
    console.log(`\nNavigation to the first frame, ${title}: headless chromium, ${runs} runs each (median; all runs)`);
    for (const [name, , label] of sites) {
      const list = times[name][visit];
      const ratio = name === 'blank' ? '' : `   ${(median(list) / median(times.blank[visit])).toFixed(2)}x the blank page`;
      console.log(`  ${label.padEnd(16)} ${median(list).toFixed(0).padStart(6)} ms${ratio}   (${list.map((t) => t.toFixed(0)).join(', ')})`);
    }
    console.log(`  goal: the game at most ${goal}x the blank page`);
  }
  console.log(`\nLongest frame in the 1.5 s after the first, first visit (the audio starts then): ${runs} runs each (median; all runs)`);
  for (const [name, , label] of sites) {
    const list = times[name][2];
    console.log(`  ${label.padEnd(16)} ${median(list).toFixed(1).padStart(6)} ms   (${list.map((t) => t.toFixed(1)).join(', ')})`);
  }

  // --- The board's frame time: a finger drags along the board's top row and back for a few
  // seconds (the chain grows and shrinks, and no word is sent), and each animation frame's work in
  // the page (the game's step and drawing, up to handing the frame to the browser) is timed.
  async function boardFrames(url) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.emulate({ viewport: phone, userAgent: await browser.userAgent() });
    await page.evaluateOnNewDocument(() => {
      window.frameTimes = null;
      const request = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = (callback) => request((t) => {
        const start = performance.now();
        callback(t);
        if (window.frameTimes) window.frameTimes.push(performance.now() - start);
      });
    });
    const client = await page.createCDPSession();
    const state = () => page.evaluate(() => window.wordwyrm.state());
    const until = async (test) => {
      for (let tries = 0; tries < 300; tries++) {
        const s = await state();
        if (test(s)) return s;
        await sleep(100);
      }
      throw new Error('the game did not reach the board');
    };
    const button = (s, handler) => {
      const found = s.objects.find((o) => o.handler === handler && o.rect && o.rect[2] > 0 && o.rect[3] > 0);
      return found && { x: (found.rect[0] + found.rect[2] / 2) * s.screen.pointsPerUnit, y: (found.rect[1] + found.rect[3] / 2) * s.screen.pointsPerUnit };
    };
    const touch = (type, p) => client.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x: p.x, y: p.y, id: 1 }] });
    const tap = async (p) => (await touch('touchStart', p), await sleep(60), await touch('touchEnd', p));
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => window.wordwyrm && window.wordwyrm.firstFrameAt > 0, { timeout: 60000 });
    await tap(button(await until((s) => s.scene === 'MainMenu' && button(s, 'StartGame')), 'StartGame'));
    const welcome = await until((s) => Array.isArray(s.board) || button(s, 'CompleteTutorial'));
    if (!Array.isArray(welcome.board)) await sleep(300), await tap(button(welcome, 'CompleteTutorial'));
    const s = await until((x) => Array.isArray(x.board) && x.cells && x.board.every((t) => !t.moving));
    const cell = (x, y) => ({ x: (s.cells[0] + x * (s.cells[2] - s.cells[0])) * s.screen.pointsPerUnit, y: (s.cells[1] + y * (s.cells[3] - s.cells[1])) * s.screen.pointsPerUnit });
    await page.evaluate(() => (window.frameTimes = []));
    await touch('touchStart', cell(0, 0));
    const end = Date.now() + 5000;
    for (let step = 0; Date.now() < end; step++) {
      const along = (step % 60) / 10;
      await touch('touchMove', cell(along <= 3 ? along : 6 - along, 0));
      await sleep(16);
    }
    await touch('touchEnd', cell(0, 0));
    const list = await page.evaluate(() => window.frameTimes);
    await context.close();
    const sorted = [...list].sort((a, b) => a - b);
    return { frames: list.length, mean: list.reduce((a, b) => a + b, 0) / list.length, p90: sorted[Math.floor(sorted.length * 0.9)] };
  }
  const boards = sites.filter(([name]) => name !== 'blank').map(([name, site, label]) => ({ label, url: site.url, runs: [] }));
  for (let run = 0; run < Math.min(runs, 3); run++) for (const board of run % 2 ? [...boards].reverse() : boards) board.runs.push(await boardFrames(board.url));
  console.log('\nThe board, a finger dragging along a row for 5 s: each frame\'s work in the page (median of the runs)');
  for (const board of boards) {
    const pick = (key) => median(board.runs.map((r) => r[key]));
    console.log(`  ${board.label.padEnd(16)} ${pick('mean').toFixed(2).padStart(6)} ms a frame on average, 90% within ${pick('p90').toFixed(2)} ms   (${pick('frames')} frames)`);
  }
  console.log('  goal: the game no slower than the build before');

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
  for (const site of [game, blank, before]) if (site) site.server.kill();
}
