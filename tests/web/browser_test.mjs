// The browser build in a real browser: Debian's chromium, headless, as a phone (390×844 CSS
// pixels at a pixel ratio of 3, touch only). It loads the page, sees the menu, reads the licence
// notices the page links to, taps Play by touch, spells a word on the board by dragging a finger,
// sees the score rise, reloads and finds the progress still stored, and takes screenshots.
// Mid-chain it turns the phone on its side and zooms it; then it opens the game at a table of
// phones (by touch, with a notch and a home bar) and a desktop (by mouse) and sees the canvas and
// the game's screen follow each window. From a copy of the build on a server of its own, it plays
// with the network cut, serves a new build over the old one and sees it taken up whole, and asks
// chromium whether the game can be installed. It plays the daily board and shares its result.
//
//   node tests/web/browser_test.mjs URL SCREENSHOT_FOLDER [BUILD_FOLDER (default build/web)]
//
// It prints one line per check and closes with "N passed, N failed".
import { spawn, spawnSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const url = process.argv[2] || 'http://127.0.0.1:8731/';
const shots = process.argv[3] || 'build/web-test';
mkdirSync(shots, { recursive: true });
const repo = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const buildFolder = process.argv[4] || join(repo, 'build', 'web');
const words = new Set(readFileSync(join(repo, 'content', 'Dictionary.txt'), 'utf8').split(/[,\s]+/).filter(Boolean));

const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
let passed = 0, failed = 0;
function check(what, ok, detail = '') {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
  return ok;
}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
const state = (page) => page.evaluate(() => window.wordwyrm.state());
const firstFrame = (page) => page.waitForFunction(() => window.wordwyrm && window.wordwyrm.firstFrameAt > 0, { timeout: 60000 });
async function until(page, what, test, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  let last;
  while (Date.now() < end) {
    last = await state(page);
    if (test(last)) return last;
    await sleep(100);
  }
  throw new Error(`timed out waiting for ${what}; scene ${last && last.scene}`);
}

// A canvas point of the state `s` in CSS pixels: the canvas covers the window from its top left.
function toPage(s, point) {
  return { x: point[0] * s.screen.pointsPerUnit, y: point[1] * s.screen.pointsPerUnit };
}

// The page point of the centre of board cell [x, y].
function cellPoint(s, [x, y]) {
  const c = s.cells;
  return toPage(s, [c[0] + x * (c[2] - c[0]), c[1] + y * (c[3] - c[1])]);
}

async function touch(client, type, point) {
  await client.send('Input.dispatchTouchEvent', {
    type,
    touchPoints: type === 'touchEnd' ? [] : [{ x: point.x, y: point.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }],
  });
}

async function tap(client, s, canvasPoint) {
  const p = toPage(s, canvasPoint);
  await touch(client, 'touchStart', p);
  await sleep(60);
  await touch(client, 'touchEnd', p);
}

// Drags one finger through the centres of the cells in `path`, in small steps as a finger moves.
async function drag(client, s, path) {
  const at = (cell) => cellPoint(s, cell);
  let from = at(path[0]);
  await touch(client, 'touchStart', from);
  for (const cell of path.slice(1)) {
    const to = at(cell);
    for (let step = 1; step <= 6; step++) {
      await touch(client, 'touchMove', { x: from.x + ((to.x - from.x) * step) / 6, y: from.y + ((to.y - from.y) * step) / 6 });
      await sleep(16);
    }
    from = to;
  }
  await sleep(50);
  await touch(client, 'touchEnd', from);
}

// The longest word of the list that a path of neighbouring tiles spells (each tile once).
function findWord(board) {
  const grid = {};
  for (const tile of board) grid[`${Math.round(tile.x)},${Math.round(tile.y)}`] = tile.letter.toLowerCase();
  let best = null;
  const prefixes = new Set();
  for (const word of words) for (let i = 1; i <= word.length; i++) prefixes.add(word.slice(0, i));
  function walk(x, y, text, path) {
    if (!prefixes.has(text)) return;
    if (text.length >= 3 && words.has(text) && (!best || text.length > best.word.length)) best = { word: text, path: [...path] };
    for (let dx = -1; dx <= 1; dx++)
      for (let dy = -1; dy <= 1; dy++) {
        const nx = x + dx, ny = y + dy, key = `${nx},${ny}`;
        if (!grid[key] || path.some(([px, py]) => px === nx && py === ny)) continue;
        path.push([nx, ny]);
        walk(nx, ny, text + grid[key], path);
        path.pop();
      }
  }
  for (let x = 0; x < 4; x++) for (let y = 0; y < 4; y++) walk(x, y, grid[`${x},${y}`] || '', [[x, y]]);
  return best;
}

// What the page shows against what the game says of its screen, once they agree (SDL fits the
// game to the window on the frame after the browser's resize event) or after a second.
async function layout(page, shape) {
  const read = () => page.evaluate(() => {
    const c = document.getElementById('canvas').getBoundingClientRect();
    const canvas = document.getElementById('canvas');
    return {
      view: [window.innerWidth, window.innerHeight], ratio: window.devicePixelRatio,
      rect: [c.left, c.top, c.width, c.height], pixels: [canvas.width, canvas.height], state: window.wordwyrm.state(),
    };
  });
  const fits = (l) => {
    const near = (a, b) => Math.abs(a - b) <= 1;
    const screen = l.state.screen, unit = screen.pointsPerUnit;
    return near(l.rect[0], 0) && near(l.rect[1], 0) && near(l.rect[2], shape.width) && near(l.rect[3], shape.height) &&
      near(l.pixels[0], shape.width * shape.deviceScaleFactor) && near(l.pixels[1], shape.height * shape.deviceScaleFactor) &&
      near(screen.size[0] * unit, shape.width) && near(screen.size[1] * unit, shape.height);
  };
  let last;
  for (let tries = 0; tries < 10; tries++) {
    last = await read();
    if (fits(last)) break;
    await sleep(100);
  }
  return { ...last, fits: fits(last) };
}
function showLayout(l) {
  const screen = l.state.screen;
  return `canvas ${l.rect.map(Math.round).join(',')} css, ${l.pixels.join('x')} px at ${l.ratio}; game ${screen.size.map(Math.round).join('x')} units at ${screen.pointsPerUnit.toFixed(4)}, safe ${screen.safe.map(Math.round).join(',')}`;
}

// The safe area the game keeps its controls in, in CSS pixels (top, right, bottom, left).
function safeInsets(l) {
  const [x, y, w, h] = l.state.screen.safe, unit = l.state.screen.pointsPerUnit, [width, height] = l.state.screen.size;
  return [y, width - x - w, height - y - h, x].map((side) => Math.round(side * unit));
}

function button(s, handler) {
  const found = s.objects.find((o) => o.handler === handler && o.rect && o.rect[2] > 0 && o.rect[3] > 0);
  return found && [found.rect[0] + found.rect[2] / 2, found.rect[1] + found.rect[3] / 2];
}

// From the menu `s`, a tap on Play and, on the first level, past the wyrm's welcome to a still board.
async function toBoard(page, client, s) {
  await tap(client, s, button(s, 'StartGame'));
  s = await until(page, 'the board or its welcome', (x) => Array.isArray(x.board) || button(x, 'CompleteTutorial'), 30);
  if (button(s, 'CompleteTutorial')) {
    await sleep(300);
    await tap(client, s, button(s, 'CompleteTutorial'));
  }
  return until(page, 'the board', (x) => Array.isArray(x.board) && x.cells && x.board.every((t) => !t.moving), 30);
}

// A server of its own for `folder`, on `port` (any free one if 0).
async function serve(folder, port = 0) {
  const server = spawn(process.execPath, [join(repo, 'scripts', 'web-serve.mjs'), folder, String(port)], { stdio: ['ignore', 'pipe', 'inherit'] });
  const address = await new Promise((resolve, reject) => {
    server.stdout.on('data', (text) => { const found = /http:\/\/\S+/.exec(String(text)); if (found) resolve(found[0]); });
    server.on('exit', () => reject(new Error(`the server for ${folder} stopped`)));
  });
  return { url: address, port: Number(new URL(address).port), stop: () => new Promise((done) => {
      if (server.exitCode !== null || server.signalCode !== null) return done();
      server.on('exit', done);
      server.kill();
    }) };
}

// The build that the service worker in `folder` keeps: its cache's name and its files.
function builtAs(folder) {
  const line = /^const build = \{ version: '([0-9a-f]+)', files: \[(.*)\] \};$/m.exec(readFileSync(join(folder, 'sw.js'), 'utf8'));
  return { cache: `wordwyrm-${line[1]}`, files: line[2].split(', ').map((name) => name.slice(1, -1)).sort() };
}

// The caches the page's service worker holds, each with the files in it.
function cachesOf(page) {
  return page.evaluate(async () => {
    const held = {};
    for (const name of await caches.keys())
      held[name] = (await (await caches.open(name)).keys()).map((request) => new URL(request.url).pathname.slice(1)).sort();
    return held;
  });
}
const holdsOnly = (held, build) => JSON.stringify(held) === JSON.stringify({ [build.cache]: build.files });
async function keeps(page, build) {
  for (let tries = 0; tries < 100 && !holdsOnly(await cachesOf(page), build); tries++) await sleep(200);
  const held = await cachesOf(page);
  return { ok: holdsOnly(held, build), held: Object.entries(held).map(([name, files]) => `${name}: ${files.length} files`).join('; ') || 'no caches' };
}

// After one visit the game starts and plays with no network; a new build served over it is offered,
// and a tap on the offer loads it whole; chromium finds the game installable (which it never is in
// a private window: the page opens in the browser's own, on an address of its own).
async function offline(browser) {
  const served = mkdtempSync(join(tmpdir(), 'wordwyrm-web-'));
  cpSync(buildFolder, served, { recursive: true });
  let server = await serve(served);
  const page = await browser.newPage();
  try {
    page.on('pageerror', (error) => problems.push(error.message));
    await page.emulate({ viewport: phone, userAgent: await browser.userAgent() });
    const client = await page.target().createCDPSession();
    await page.goto(server.url, { waitUntil: 'load' });
    await firstFrame(page);
    const first = builtAs(served);
    let kept = await keeps(page, first);
    check('after one visit the service worker keeps the build, and only it', kept.ok, kept.held);
    const { installabilityErrors } = await client.send('Page.getInstallabilityErrors');
    check('chromium finds the game installable', installabilityErrors.length === 0, installabilityErrors.map((e) => e.errorId).join(' '));

    await server.stop();
    await page.setOfflineMode(true);
    await page.reload({ waitUntil: 'load' });
    await firstFrame(page);
    let s = await toBoard(page, client, await until(page, 'the menu', (x) => x.scene === 'MainMenu' && button(x, 'StartGame')));
    const word = findWord(s.board);
    await drag(client, s, word.path);
    const scored = await until(page, 'the score to rise', (x) => x.score > s.score, 10).catch(() => null);
    check(`with the network cut, a second start reaches the menu and spells "${word.word}"`, !!scored, scored ? `${s.score} -> ${scored.score}` : 'no score');
    await page.screenshot({ path: join(shots, 'offline.png') });
    await page.setOfflineMode(false);

    // A new build on the server: one file changed, and its service worker names it anew.
    appendFileSync(join(served, 'page.js'), '\nwindow.wordwyrm.newBuild = true;\n');
    spawnSync('bash', [join(repo, 'scripts', 'web.sh'), '--stamp', served], { stdio: 'ignore' });
    const second = builtAs(served);
    server = await serve(served, server.port);
    await page.reload({ waitUntil: 'load' });
    await firstFrame(page);
    const offered = await page.waitForSelector('#update.ready', { visible: true, timeout: 60000 }).catch(() => null);
    const stillOld = await page.evaluate(() => !window.wordwyrm.newBuild);
    check('a new build on the server is fetched while the old one plays, and offered', !!offered && stillOld && first.cache !== second.cache);
    await page.screenshot({ path: join(shots, 'update-offered.png') });
    if (offered) await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.tap('#update')]);
    await firstFrame(page);
    await until(page, 'the menu', (x) => x.scene === 'MainMenu' && button(x, 'StartGame'));
    kept = await keeps(page, second);
    check('a tap on the offer runs the new build, and the cache holds only it',
      (await page.evaluate(() => window.wordwyrm.newBuild === true)) && kept.ok, kept.held);

    // A server caught halfway through a copy: the new service worker is there, but one file is
    // still another build's. None of it is kept, and the build in use plays on.
    appendFileSync(join(served, 'page.js'), '\nwindow.wordwyrm.thirdBuild = true;\n');
    spawnSync('bash', [join(repo, 'scripts', 'web.sh'), '--stamp', served], { stdio: 'ignore' });
    appendFileSync(join(served, 'wordwyrm.js'), '\n');
    const outcome = await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      await registration.update();
      const worker = registration.installing;
      if (!worker) return 'no new service worker';
      await new Promise((done) => {
        const settled = () => (worker.state === 'installed' || worker.state === 'redundant') && done();
        worker.addEventListener('statechange', settled);
        settled();
      });
      return worker.state;
    });
    kept = await keeps(page, second);
    check('files of two builds on the server are not kept, and the build in use stays', outcome === 'redundant' && kept.ok, `${outcome}; ${kept.held}`);
  } finally {
    await page.close();
    await server.stop();
    rmSync(served, { recursive: true, force: true });
  }
}

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio'],
});
const problems = [];
const sound = (page) => page.evaluate(() => (window.Module && Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
try {
  const page = await browser.newPage();
  page.on('pageerror', (error) => problems.push(error.message));
  const said = [];
  page.on('console', (message) => said.push(message.text()));
  await page.emulate({ viewport: phone, userAgent: await browser.userAgent() });
  // Mouse events the browser makes up from touches would reach the game a second time.
  await page.evaluateOnNewDocument(() => {
    window.mousePresses = 0;
    document.addEventListener('mousedown', () => window.mousePresses++, true);
  });
  const client = await page.target().createCDPSession();

  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.wordwyrm && (window.wordwyrm.firstFrameAt > 0 || window.wordwyrm.failure), {
    timeout: 60000,
  });
  check('the page loads and draws its first frame', !(await page.evaluate(() => window.wordwyrm.failure)));
  const canvas = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { width: c.width, height: c.height };
  });
  check('the canvas fills the screen at the pixel ratio', canvas.width === 1170 && canvas.height === 2532, `${canvas.width}x${canvas.height}`);

  let s = await until(page, 'the menu', (x) => x.scene === 'MainMenu' && button(x, 'StartGame'));
  check('the menu shows', s.scene === 'MainMenu');

  // The page's licence link leads to the notices of the game and of everything built into it.
  const notices = await page.evaluate(async () => {
    const link = document.querySelector('link[rel="license"]');
    if (!link) return { status: 'no licence link' };
    const response = await fetch(link.href);
    return { status: response.status, type: response.headers.get('content-type'), text: await response.text() };
  });
  const carried = ['MIT License', 'SCOWL', 'SDL2', 'FreeType', 'SDL2_ttf', 'SDL2_mixer', '== stb_vorbis', 'SQLite',
    'nlohmann/json', 'OFL-1.1', 'musl'];
  const unnamed = carried.filter((name) => !(notices.text || '').includes(name));
  check('the page links to the notices, which name the game\'s licence and each library and the font',
    notices.status === 200 && /^text\/plain/.test(notices.type) && unnamed.length === 0,
    `${notices.status} ${notices.type}${unnamed.length ? '; not named: ' + unnamed.join(', ') : ''}`);
  await sleep(500);
  await page.screenshot({ path: join(shots, 'menu.png') });

  // A browser keeps sound suspended until the page is first touched (headless chromium lets it
  // run at once, so it is suspended here as such a browser would have it): the touch starts it.
  await page.waitForFunction(() => window.Module && Module.SDL2 && Module.SDL2.audioContext, { timeout: 10000 });
  await page.evaluate(() => Module.SDL2.audioContext.suspend());
  const soundBefore = await sound(page);
  const round = toBoard(page, client, s);
  await sleep(200);
  const soundAfter = await sound(page);
  check('sound held back until a touch starts with it', soundBefore === 'suspended' && soundAfter === 'running', `${soundBefore} -> ${soundAfter}`);
  s = await round;
  check('a tap on Play by touch reaches the board', s.scene === 'Game' || s.scene === 'EndlessMode', s.scene);

  const found = findWord(s.board);
  check('the board offers a word', !!found, found && found.word);
  const before = s.score;
  // Mid-chain: the finger is down on all but the last tile.
  const p = found.path;
  const at = (cell) => cellPoint(s, cell);
  await touch(client, 'touchStart', at(p[0]));
  for (const cell of p.slice(1, -1)) {
    await touch(client, 'touchMove', at(cell));
    await sleep(40);
  }
  await sleep(300);
  await page.screenshot({ path: join(shots, 'board-mid-chain.png') });
  await touch(client, 'touchEnd', at(p[p.length - 2] || p[0]));
  await sleep(300);

  const board = (await state(page)).cells ? await state(page) : s;
  await drag(client, board, p);
  s = await until(page, 'the score to rise', (x) => typeof x.score === 'number' && x.score > before, 10).catch(() => null);
  check(`a drag by touch spells "${found.word}" and the score rises`, !!s, s ? `${before} -> ${s.score}` : 'no change');
  // The word's "+N" on its way to the score (and, for five letters or more, its praise).
  await page.screenshot({ path: join(shots, 'word-scored.png') });
  check('touches reach the page as touches only', (await page.evaluate(() => window.mousePresses)) === 0);
  const view = await page.evaluate(() => ({ x: window.scrollX, y: window.scrollY, scale: window.visualViewport.scale }));
  check('a drag on the board neither scrolls nor zooms the page', view.x === 0 && view.y === 0 && view.scale === 1, JSON.stringify(view));

  // The phone turned on its side in the middle of a chain, then back: the game lays itself out for
  // each shape at once, and the chain, the score and the timer go on.
  s = await until(page, 'a still board', (x) => Array.isArray(x.board) && x.cells && x.board.every((t) => !t.moving), 10);
  const next = findWord(s.board);
  const held = s;
  await touch(client, 'touchStart', cellPoint(s, next.path[0]));
  for (const cell of next.path.slice(1, -1)) {
    await touch(client, 'touchMove', cellPoint(s, cell));
    await sleep(40);
  }
  // The notch goes to a side as the phone turns; a zoom to 125% makes the page smaller in CSS
  // pixels and its pixel ratio larger.
  const turns = [
    { ...phone, width: 844, height: 390, isLandscape: true, insets: [0, 47, 21, 47] },
    { ...phone, insets: [47, 0, 34, 0] },
    { ...phone, width: 312, height: 675, deviceScaleFactor: 3.75, insets: [47, 0, 34, 0] },
    { ...phone, insets: [0, 0, 0, 0] },
  ];
  for (const shape of turns) {
    const [top, right, bottom, left] = shape.insets;
    await client.send('Emulation.setSafeAreaInsetsOverride', { insets: { top, right, bottom, left } });
    await page.setViewport(shape);
    const l = await layout(page, shape);
    check(`mid-chain, the canvas, the game and its safe area follow the window to ${shape.width}x${shape.height} at ${shape.deviceScaleFactor}`,
      l.fits && safeInsets(l).join(',') === shape.insets.join(','), `${showLayout(l)}; insets ${safeInsets(l).join(',')}`);
  }
  s = await state(page);
  await touch(client, 'touchMove', cellPoint(s, next.path[next.path.length - 1]));
  await sleep(50);
  await touch(client, 'touchEnd', cellPoint(s, next.path[next.path.length - 1]));
  s = await until(page, 'the score to rise', (x) => x.score > held.score, 10).catch(() => null);
  check(`turning the phone mid-chain keeps the round: "${next.word}" is still spelled`, !!s && s.scene === held.scene && s.time > held.time,
    s ? `score ${held.score} -> ${s.score}, time ${held.time.toFixed(2)} -> ${s.time.toFixed(2)} s` : 'the chain was lost');

  // A hidden tab holds the game: the round's time stands still until the tab is shown again.
  const hiddenFrom = (await state(page)).time;
  const other = await browser.newPage();
  await other.bringToFront();
  await sleep(3000);
  const hidden = await page.evaluate(() => [document.visibilityState, window.wordwyrm.state().time]);
  const soundHidden = await sound(page);
  await page.bringToFront();
  await other.close();
  await sleep(500);
  const shown = (await state(page)).time;
  check('the game pauses while the tab is hidden and goes on when it is shown',
    hidden[0] === 'hidden' && hidden[1] - hiddenFrom < 0.2 && shown > hidden[1],
    `${hidden[0]}: ${hiddenFrom.toFixed(2)} s -> ${hidden[1].toFixed(2)} s hidden -> ${shown.toFixed(2)} s shown`);
  check('sound rests while the tab is hidden and comes back with it', soundHidden === 'suspended' && (await sound(page)) === 'running', `${soundHidden} -> ${await sound(page)}`);
  // Coming back shows the pause panel, and the round waits for the player to resume it.
  s = await until(page, 'the pause panel', (x) => x.paused === true && button(x, 'Resume'), 10).catch(() => null);
  const xScaleHeld = s && s.xScale;
  await sleep(1000);
  check('coming back to the tab shows the pause panel and the timer waits', !!s && (await state(page)).xScale === xScaleHeld,
    s ? `xScale ${xScaleHeld}` : 'no pause panel');
  await page.screenshot({ path: join(shots, 'paused.png') });
  if (s) await tap(client, s, button(s, 'Resume'));
  s = await until(page, 'play to go on', (x) => x.paused === false, 10).catch(() => null);
  check('Resume goes on with the round', !!s);

  // The last fifth of the round: the timer bar turns red.
  s = await until(page, 'the red timer bar', (x) => x.timerBar && x.timerBar.red, 120).catch(() => null);
  check('the timer bar turns red in the last fifth', !!s && s.timer < 0.2, s ? `timer ${s.timer}` : 'never red');
  await page.screenshot({ path: join(shots, 'red-bar.png') });
  // Let the round run out for the result screen, which stores the level's result.
  const ends = ['PlayNextLevel', 'PlayAgain', 'ReturnToMenuFromGameCompleteScreen'];
  s = await until(page, 'the result screen', (x) => ends.some((h) => button(x, h)), 180).catch(() => null);
  check('the round ends on the result screen', !!s, s ? ends.filter((h) => button(s, h)).join(' ') : 'still playing');
  await sleep(1000);
  await page.screenshot({ path: join(shots, 'result.png') });
  s = await until(page, 'the round\'s summary', (x) => x.objects.some((o) => o.name === 'Summary'), 20).catch(() => null);
  const summary = s && s.objects.find((o) => o.name === 'Summary');
  check('the results sum the round up', !!summary && summary.text.length > 0, summary ? summary.text.replace(/\n/g, ' | ') : 'no summary');
  await page.screenshot({ path: join(shots, 'result-summary.png') });
  // The results laid out for other shapes, the phone turned and a tablet and a desktop window.
  for (const [width, height] of [[320, 568], [768, 1024], [1920, 1080]]) {
    await page.setViewport({ ...phone, width, height, isLandscape: width > height });
    await layout(page, { ...phone, width, height });
    await sleep(300);
    await page.screenshot({ path: join(shots, `result-${width}x${height}.png`) });
  }
  await page.setViewport(phone);
  await layout(page, phone);
  // Progress is what the store holds once the browser has kept it.
  await page.waitForFunction(() => !window.wordwyrm.syncing, { timeout: 10000 });
  const kept = (await state(page)).store;
  check('the round stored progress', Object.keys(kept).length > 0, Object.keys(kept).join(' '));

  await page.reload({ waitUntil: 'load' });
  await firstFrame(page);
  const after = (await state(page)).store;
  const lost = Object.keys(kept).filter((key) => JSON.stringify(kept[key]) !== JSON.stringify(after[key]));
  check('a reload keeps the stored progress', lost.length === 0 && Object.keys(after).length > 0, lost.length ? 'changed: ' + lost.join(' ') : `${Object.keys(after).length} keys`);

  await page.close();

  await offline(browser);
  // The audio reads every sound the game carries as it starts (the music waits until it first
  // plays, which no screen asks for), and a round plays them by name.
  const unread = said.filter((line) => /^wordwyrm: (sound .* could not be read|no sound named)/.test(line));
  check('every sound the game carries but the music is read, and those a round plays are there', unread.length === 0,
    unread.length ? `${unread.length} complaints, the first: ${unread[0]}` : '');
  check('no script errors on the page', problems.length === 0, problems.join(' | '));

  // Loading shows its progress: on a slow line the bar is seen part of the way (on a first visit,
  // which the service worker does not answer).
  const slowContext = await browser.createBrowserContext();
  const slow = await slowContext.newPage();
  await slow.emulate({ viewport: phone, userAgent: await browser.userAgent() });
  const slowClient = await slow.target().createCDPSession();
  await slowClient.send('Network.enable');
  await slowClient.send('Network.emulateNetworkConditions', { offline: false, latency: 20, downloadThroughput: 2 * 1024 * 1024, uploadThroughput: 1024 * 1024 });
  await slow.goto(url, { waitUntil: 'domcontentloaded' });
  await slow.waitForFunction(() => /Loading… ([1-9]\d?)%/.test(document.getElementById('status').textContent), { timeout: 30000, polling: 20 })
    .then(() => slow.screenshot({ path: join(shots, 'loading.png') }))
    .catch(() => {});
  const progress = await slow.evaluate(() => document.getElementById('status').textContent);
  check('loading shows its progress', /Loading… [1-9]\d?%/.test(progress), progress);
  await slowContext.close();

  // A browser that keeps no storage: the game says so on the screen and still plays.
  const isolated = await browser.createBrowserContext();
  const refused = await isolated.newPage();
  await refused.emulate({ viewport: phone, userAgent: await browser.userAgent() });
  await refused.evaluateOnNewDocument(() => { delete window.indexedDB; });
  await refused.goto(url, { waitUntil: 'load' });
  await firstFrame(refused);
  s = await until(refused, 'the menu', (x) => button(x, 'StartGame'));
  const notice = s.objects.find((o) => o.text && /won't keep your progress/.test(o.text));
  await sleep(500);
  await refused.screenshot({ path: join(shots, 'storage-refused.png') });
  const refusedClient = await refused.target().createCDPSession();
  await tap(refusedClient, s, button(s, 'StartGame'));
  s = await until(refused, 'the board or its welcome', (x) => Array.isArray(x.board) || button(x, 'CompleteTutorial'), 30).catch(() => null);
  check('storage the browser refuses is told on the screen and the game still plays', !!notice && !!s, notice ? notice.text.replace(/\n/g, ' ') : 'no notice');
  await isolated.close();

  // A store the browser keeps but that is damaged: the game says so, and how to start afresh.
  const damagedContext = await browser.createBrowserContext();
  const damaged = await damagedContext.newPage();
  await damaged.goto(url, { waitUntil: 'load' });
  await firstFrame(damaged);
  await damaged.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/progress');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const files = open.result.transaction('FILE_DATA', 'readwrite');
      const junk = new TextEncoder().encode('this is not a store. '.repeat(100));
      files.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 0o100600, contents: junk }, '/progress/progress.sqlite3');
      files.oncomplete = () => { open.result.close(); resolve(); };
      files.onerror = () => reject(files.error);
    };
  }));
  await damaged.reload({ waitUntil: 'load' });
  await damaged.waitForFunction(() => window.wordwyrm && window.wordwyrm.failure, { timeout: 60000 }).catch(() => null);
  const told = await damaged.evaluate(() => window.wordwyrm.failure);
  await damaged.screenshot({ path: join(shots, 'store-damaged.png') });
  check('a damaged store is told on the screen, with how to start afresh', /the store \S+: file is not a database/.test(told) && /Clearing this site's data/.test(told), told.replace(/\n/g, ' '));
  await damagedContext.close();

  // A browser without WebAssembly, its vector instructions and exceptions, or WebGL gets a message
  // instead of the game.
  for (const [what, hide] of [
    ['WebAssembly', () => { delete window.WebAssembly; }],
    ['WebAssembly vector instructions and exceptions', () => { WebAssembly.validate = () => false; }],
    ['WebGL', () => { const real = HTMLCanvasElement.prototype.getContext; HTMLCanvasElement.prototype.getContext = function (kind, ...rest) { return /webgl/.test(kind) ? null : real.call(this, kind, ...rest); }; }],
  ]) {
    const lacking = await browser.newPage();
    await lacking.evaluateOnNewDocument(hide);
    await lacking.goto(url, { waitUntil: 'load' });
    const message = await lacking.evaluate(() => window.wordwyrm.failure);
    if (what === 'WebGL') await lacking.screenshot({ path: join(shots, 'no-webgl.png') });
    check(`a browser without ${what} gets a clear message`, message.includes(what), message.replace(/\n/g, ' '));
    await lacking.close();
  }

  // The window's shapes, phones by touch (with a notch and a home bar where they have them) and a
  // desktop by mouse: the canvas covers the window at its pixel ratio, and the game lays itself out
  // on it, keeping its buttons inside the safe area.
  const shapes = [
    { width: 320, height: 568, deviceScaleFactor: 2, isMobile: true, hasTouch: true, insets: [20, 0, 0, 0], shots: true },
    { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true, insets: [47, 0, 34, 0], shots: true },
    { width: 768, height: 1024, deviceScaleFactor: 2, isMobile: true, hasTouch: true, insets: [24, 0, 20, 0], shots: true },
    { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true, insets: [0, 47, 21, 47], shots: true },
    { width: 1920, height: 1080, deviceScaleFactor: 1, isMobile: false, hasTouch: false, insets: [0, 0, 0, 0], shots: true },
  ];
  for (const shape of shapes) {
    const name = `${shape.width}x${shape.height}`;
    const context = await browser.createBrowserContext();
    const tab = await context.newPage();
    await tab.emulate({ viewport: shape, userAgent: await browser.userAgent() });
    const tabClient = await tab.target().createCDPSession();
    const [top, right, bottom, left] = shape.insets;
    await tabClient.send('Emulation.setSafeAreaInsetsOverride', { insets: { top, right, bottom, left } });
    await tab.goto(url, { waitUntil: 'load' });
    await firstFrame(tab);
    s = await until(tab, 'the menu', (x) => x.scene === 'MainMenu' && button(x, 'StartGame'));
    const l = await layout(tab, shape);
    check(`at ${name} the canvas covers the window at its pixel ratio and the game's screen matches it`, l.fits, showLayout(l));
    const outside = s.objects.filter((o) => o.handler && o.rect && o.rect[2] > 0 && o.rect[3] > 0).filter((o) => {
      const [x, y, w, h] = s.screen.safe;
      return o.rect[0] < x - 0.5 || o.rect[1] < y - 0.5 || o.rect[0] + o.rect[2] > x + w + 0.5 || o.rect[1] + o.rect[3] > y + h + 0.5;
    });
    check(`at ${name} the game takes the safe area and keeps the menu's buttons inside it`,
      safeInsets(l).join(',') === shape.insets.join(',') && outside.length === 0,
      `insets ${safeInsets(l).join(',')}${outside.length ? '; outside: ' + outside.map((o) => o.handler).join(' ') : ''}`);
    if (shape.shots) {
      await sleep(500);
      await tab.screenshot({ path: join(shots, `menu-${name}.png`) });
      // By touch on a phone, by mouse on the desktop.
      const press = async (x, point) => {
        const p = toPage(x, point);
        if (!shape.hasTouch) return tab.mouse.click(p.x, p.y);
        await touch(tabClient, 'touchStart', p);
        await sleep(60);
        await touch(tabClient, 'touchEnd', p);
      };
      await press(s, button(s, 'GoToLevelSelect'));
      s = await until(tab, 'the level select', (x) => x.scene === 'LevelSelect' && button(x, 'ReturnToMenu'), 30);
      await sleep(500);
      await tab.screenshot({ path: join(shots, `levels-${name}.png`) });
      await press(s, button(s, 'ReturnToMenu'));
      s = await until(tab, 'the menu again', (x) => x.scene === 'MainMenu' && button(x, 'StartGame'), 30);
      await sleep(300);
      await press(s, button(s, 'StartGame'));
      // A fresh store opens the first level with the wyrm's welcome, over the board. On a phone on
      // its side the welcome scrolls: a swipe up brings its button into sight.
      s = await until(tab, 'the welcome', (x) => x.objects.some((o) => o.handler === 'CompleteTutorial'), 30);
      for (let swipe = 0; swipe < 6 && !button(s, 'CompleteTutorial'); swipe++) {
        const x = shape.width / 2;
        if (shape.hasTouch) {
          await touch(tabClient, 'touchStart', { x, y: shape.height * 0.8 });
          for (let step = 1; step <= 6; step++) await touch(tabClient, 'touchMove', { x, y: shape.height * (0.8 - step * 0.1) });
          await touch(tabClient, 'touchEnd', { x, y: shape.height * 0.2 });
        } else {
          await tab.mouse.move(x, shape.height / 2);
          await tab.mouse.wheel({ deltaY: shape.height / 2 });
        }
        await sleep(300);
        s = await state(tab);
      }
      await sleep(300);
      await press(s, button(s, 'CompleteTutorial'));
      s = await until(tab, 'the board', (x) => !button(x, 'CompleteTutorial') && Array.isArray(x.board) && x.cells, 30);
      await sleep(1500);
      s = await until(tab, 'a still board', (x) => x.board.every((t) => !t.moving), 30);
      const word = findWord(s.board);
      const points = (word ? word.path.slice(0, -1) : [[0, 0], [0, 1], [1, 1]]).map((cell) => cellPoint(s, cell));
      if (shape.hasTouch) {
        await touch(tabClient, 'touchStart', points[0]);
        for (const p of points.slice(1)) await touch(tabClient, 'touchMove', p);
      } else {
        await tab.mouse.move(points[0].x, points[0].y);
        await tab.mouse.down();
        for (const p of points.slice(1)) await tab.mouse.move(p.x, p.y, { steps: 4 });
      }
      await sleep(400);
      await tab.screenshot({ path: join(shots, `board-${name}.png`) });
    }
    await context.close();
  }

  // The settings screen's Licences opens the same notices in a tab of their own.
  {
    const context = await browser.createBrowserContext();
    const tab = await context.newPage();
    await tab.emulate({ viewport: phone, userAgent: await browser.userAgent() });
    const tabClient = await tab.target().createCDPSession();
    await tab.goto(url, { waitUntil: 'load' });
    await firstFrame(tab);
    s = await until(tab, 'the menu', (x) => x.scene === 'MainMenu' && button(x, 'GoToSettings'));
    await tap(tabClient, s, button(s, 'GoToSettings'));
    s = await until(tab, 'the settings', (x) => x.scene === 'Settings' && button(x, 'OpenLicences'), 30);
    await sleep(500);
    const opened = browser.waitForTarget((t) => t.url().endsWith('/notices.txt'), { timeout: 10000 }).catch(() => null);
    await tap(tabClient, s, button(s, 'OpenLicences'));
    const notices = await opened;
    const text = notices ? await (await notices.page()).evaluate(() => document.body.innerText) : '';
    check('the settings screen\'s Licences opens the notices in a tab of their own', text.includes('SCOWL'),
      notices ? notices.url() : 'no tab opened');
    await context.close();
  }

  // The daily board on a phone, by touch: the menu's button tells the day, the round is the day's,
  // and "Share" puts the day's result on the clipboard (this browser has no share sheet) and shows
  // it. The same screens at a desktop window's shape for the screenshots.
  {
    const desktop = { ...phone, width: 1920, height: 1080, deviceScaleFactor: 1, isLandscape: true };
    const context = await browser.createBrowserContext();
    await context.overridePermissions(new URL(url).origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    const tab = await context.newPage();
    // The round takes minutes: the page's clock reads noon of today (universal time) from the start,
    // so that a run across midnight still finds the day's board played on the same day.
    await tab.evaluateOnNewDocument(() => {
      const RealDate = Date, realNow = Date.now, day = 86400000;
      const shift = Math.floor(realNow() / day) * day + day / 2 - realNow();
      globalThis.Date = class extends RealDate {
        constructor(...time) { if (time.length) super(...time); else super(realNow() + shift); }
        static now() { return realNow() + shift; }
      };
    });
    await tab.emulate({ viewport: phone, userAgent: await browser.userAgent() });
    const tabClient = await tab.target().createCDPSession();
    const labelText = (x, name) => (x.objects.find((o) => o.name === name && o.text !== undefined) || {}).text || '';
    const shoot = async (what) => {
      await sleep(400);
      await tab.screenshot({ path: join(shots, `daily-${what}-390x844.png`) });
      await tab.setViewport(desktop);
      await layout(tab, desktop);
      await sleep(400);
      await tab.screenshot({ path: join(shots, `daily-${what}-1920x1080.png`) });
      await tab.setViewport(phone);
      await layout(tab, phone);
      await sleep(300);
      return state(tab);
    };
    await tab.goto(url, { waitUntil: 'load' });
    await firstFrame(tab);
    s = await until(tab, 'the menu', (x) => x.scene === 'MainMenu' && button(x, 'PlayDaily') && labelText(x, 'DailyStatus'));
    check('the menu\'s daily button shows the day and a board not yet played', /^\d+ \w+ \d{4}: a new board$/.test(labelText(s, 'DailyStatus')),
      labelText(s, 'DailyStatus'));
    s = await shoot('menu');
    await tap(tabClient, s, button(s, 'PlayDaily'));
    s = await until(tab, 'the daily board at rest',
      (x) => x.scene === 'DailyMode' && Array.isArray(x.board) && x.board.length === 16 && x.board.every((t) => !t.moving), 30);
    check('the daily board opens as the day\'s round', labelText(s, 'LevelText').startsWith('Daily '), labelText(s, 'LevelText'));
    s = await shoot('board');
    s = await until(tab, 'the daily results', (x) => button(x, 'ShareDaily'), 240);
    await sleep(500);
    await tap(tabClient, s, button(s, 'ShareDaily'));
    s = await until(tab, 'the shared result', (x) => labelText(x, 'SharedTitle').startsWith('Wordwyrm Daily'), 10).catch(() => null);
    const shown = s ? ['SharedHeading', 'SharedTitle', 'SharedPoints', 'SharedRest'].map((name) => labelText(s, name)) : ['', '', '', ''];
    const copied = await tab.evaluate(() => navigator.clipboard.readText()).catch((error) => 'unread: ' + error.message);
    check('Share puts the day\'s result on the clipboard and shows it',
      shown[0] === 'Copied to the clipboard:' && copied.startsWith(shown[1] + '\n') && copied.endsWith(' ' + shown[2] + '\n' + shown[3]),
      `${shown.join(' | ').replace(/\n/g, ' | ')} / clipboard: ${copied.replace(/\n/g, ' | ')}`);
    s = await shoot('shared');
    await tap(tabClient, s, button(s, 'ReturnToMenuFromDailyScreen'));
    s = await until(tab, 'the menu after the daily round',
      (x) => x.scene === 'MainMenu' && button(x, 'PlayDaily') && labelText(x, 'DailyStatus'), 30);
    check('the menu then shows today\'s board as played', labelText(s, 'DailyStatus').endsWith(': played'), labelText(s, 'DailyStatus'));
    await context.close();
  }
} catch (error) {
  check('the browser test ran to its end', false, error.stack || String(error));
} finally {
  await browser.close();
}
console.log(`browser: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
