// Drives the built page in headless Chromium through its DevTools protocol, as a phone
// would, on storage of its own: the first launch shows the tutorial and starts the sound
// on the first touch; a reload goes home; a tap on start begins a run, a drag moves the
// plane, two fingers are told apart, hiding the page pauses the run, leaving it keeps
// the coins through another reload. Prints what it measured. Run by scripts/test-web.sh.
// The page's `Module.zvStatus` says what the game shows; `Module.zvStorage` whether
// every write has reached the browser's storage.
import { spawn } from 'node:child_process';
import { createRequire } from 'node:module';
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, resolve, sep } from 'node:path';

const [site, shots, playSeconds = '30'] = process.argv.slice(2);
const root = resolve(site);
// A phone held upright, at the game's own 9:16; later one of 9:19.5, which shows the
// view between bands above and below.
let phone = { width: 360, height: 640, deviceScaleFactor: 2, mobile: true };
const tallPhone = { ...phone, height: 780 };

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream' };
const server = createServer((req, res) => {
  const path = resolve(root, '.' + decodeURIComponent(new URL(req.url, 'http://x').pathname));
  let file = path;
  try {
    if (path !== root && !path.startsWith(root + sep)) throw new Error('outside');
    if (statSync(file).isDirectory()) file = join(file, 'index.html');
    const body = readFileSync(file);
    res.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream',
                         'Cache-Control': 'no-store' });
    res.end(body);
  } catch {
    res.writeHead(404).end();
  }
});
await new Promise(ok => server.listen(0, '127.0.0.1', ok));
const url = `http://127.0.0.1:${server.address().port}/`;

const profile = mkdtempSync(join(tmpdir(), 'zorvane-chromium-'));
const browser = spawn('chromium', [
  '--headless=new', '--no-sandbox', '--remote-debugging-port=0', `--user-data-dir=${profile}`,
  '--no-first-run', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
  'about:blank'], { stdio: ['ignore', 'ignore', 'pipe'] });
const wsUrl = await new Promise((ok, fail) => {
  let text = '';
  browser.stderr.on('data', d => {
    text += d;
    const m = text.match(/DevTools listening on (ws:\/\/\S+)/);
    if (m) ok(m[1]);
  });
  browser.on('exit', code => fail(new Error(`chromium stopped (${code}): ${text}`)));
});

// Debian 12's Node 18 has no WebSocket of its own; node-ws from apt serves there.
const Socket = globalThis.WebSocket ?? createRequire(import.meta.url)('ws');
const ws = new Socket(wsUrl);
await new Promise((ok, fail) => { ws.onopen = ok; ws.onerror = fail; });
let nextId = 1;
const waiting = new Map();
const consoleLines = [];
ws.onmessage = ev => {
  const msg = JSON.parse(ev.data);
  if (msg.id && waiting.has(msg.id)) {
    const { ok, fail } = waiting.get(msg.id);
    waiting.delete(msg.id);
    msg.error ? fail(new Error(JSON.stringify(msg.error))) : ok(msg.result);
  } else if (msg.method === 'Runtime.consoleAPICalled') {
    consoleLines.push(msg.params.args.map(a => a.value ?? a.description).join(' '));
  } else if (msg.method === 'Runtime.exceptionThrown') {
    consoleLines.push('exception: ' + msg.params.exceptionDetails.text + ' ' +
                      (msg.params.exceptionDetails.exception?.description ?? ''));
  }
};
let session;
const send = (method, params = {}) => new Promise((ok, fail) => {
  const id = nextId++;
  waiting.set(id, { ok, fail });
  ws.send(JSON.stringify(session ? { id, method, params, sessionId: session } : { id, method, params }));
});
const sleep = ms => new Promise(ok => setTimeout(ok, ms));
const evaluate = async expr => (await send('Runtime.evaluate', { expression: expr, returnByValue: true })).result.value;

let failed = false;
const check = (ok, what) => {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failed = true;
};

async function finish(code) {
  const gone = new Promise(ok => browser.once('exit', ok));
  try { browser.kill(); } catch {}
  await Promise.race([gone, sleep(5000)]);
  server.close();
  try { rmSync(profile, { recursive: true, force: true, maxRetries: 3 }); } catch {}
  if (code && consoleLines.length) console.log('page console:\n  ' + consoleLines.slice(-30).join('\n  '));
  process.exit(code);
}

try {
  const { targetId } = await send('Target.createTarget', { url: 'about:blank' });
  session = (await send('Target.attachToTarget', { targetId, flatten: true })).sessionId;
  await send('Runtime.enable');
  await send('Page.enable');
  await send('Emulation.setDeviceMetricsOverride', phone);
  await send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });

  // Room units to CSS pixels of the phone's screen, through the view the game reports.
  // A point is [x, y] in room units, or [x, y, finger].
  let view = null;
  const at = (x, y) => ({ x: (x - view.x) / view.w * phone.width, y: (y - view.y) / view.h * phone.height });
  const touch = (type, points) => send('Input.dispatchTouchEvent',
    { type, touchPoints: points.map(([x, y, id = 0]) => ({ ...at(x, y), id })) });
  const tap = async (x, y) => { await touch('touchStart', [[x, y]]); await sleep(100); await touch('touchEnd', []); };
  const drag = async (from, to, steps) => {
    await touch('touchStart', [from]);
    for (let i = 1; i <= steps; ++i) {
      await touch('touchMove', [[from[0] + (to[0] - from[0]) * i / steps, from[1] + (to[1] - from[1]) * i / steps]]);
      await sleep(33);
    }
    await sleep(150);
  };
  const shot = async name => {
    const { data } = await send('Page.captureScreenshot', { format: 'png' });
    writeFileSync(join(shots, name), Buffer.from(data, 'base64'));
    console.log(`     screenshot ${join(shots, name)}`);
  };
  // A page being reloaded has no context to evaluate in for a moment: that is a "not yet".
  const waitFor = async (expr, seconds) => {
    for (let t = 0; t < seconds * 10; ++t) {
      if (await evaluate(expr).catch(() => false)) return true;
      await sleep(100);
    }
    return false;
  };
  const status = async () => JSON.parse(await evaluate('JSON.stringify(window.Module && Module.zvStatus || null)'));
  const waitStatus = async (test, seconds) => {
    for (let t = 0; t < seconds * 10; ++t) {
      const s = await status();
      if (s && test(s)) return s;
      await sleep(100);
    }
    return null;
  };
  // What the game wrote, once the browser's storage holds every write.
  const keptSave = async () => {
    const settled = await waitFor('Module.zvStorage.kept === Module.zvStorage.written', 15);
    const text = await evaluate(`(() => { try { return FS.readFile('/data/plane.ini', { encoding: 'utf8' }); } catch { return ''; } })()`);
    return settled ? text : '';
  };
  const saved = (ini, key) => (ini.match(new RegExp(`^${key}\\s*=\\s*(\\S+)`, 'm')) || [])[1];
  const leftBoot = s => s.room !== 'room_begin';
  const reload = async () => {
    await evaluate('window.zvBeforeReload = true');
    await send('Page.reload', { ignoreCache: true });
    await waitFor('!window.zvBeforeReload && window.Module && Module.zvStatus', 60);
    return waitStatus(leftBoot, 20);
  };
  // Another tab in front hides the page, as a phone's home button would.
  const hidePageFor = async ms => {
    const other = await send('Target.createTarget', { url: 'about:blank', newWindow: false });
    await sleep(ms);
    await send('Target.activateTarget', { targetId });
    await send('Target.closeTarget', { targetId: other.targetId });
  };
  const audioState = () => evaluate('window.Module && Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "absent"');

  // The first launch: the tutorial, and no sound until a touch.
  await send('Page.navigate', { url });
  const booted = await waitFor('window.Module && Module.zvStats && Module.zvStats.firstFrameMs > 0', 60);
  check(booted, 'the page shows its first frame');
  if (!booted) await finish(1);
  const firstFrameMs = await evaluate('Module.zvStats.firstFrameMs');
  const first = await waitStatus(leftBoot, 20);
  view = first?.view;
  check(first?.room === 'room_new', `a first launch goes to the tutorial (${first?.room})`);
  const silent = await audioState();
  await tap(426, 700);
  const sounding = await waitFor('Module.SDL2.audioContext.state === "running"', 3) ? 'running' : await audioState();
  check(silent === 'suspended' && sounding === 'running',
        `the sound starts with the first touch, not before (${silent}, then ${sounding})`);
  await sleep(2000);
  await shot('web-tutorial.png');
  check(saved(await keptSave(), 'connect') === '1', 'the save marks the tutorial as seen and every write has reached the browser\'s storage');

  // Later launches go home.
  const home = await reload();
  check(home?.room === 'room_home', `after a reload the game goes to the home screen (${home?.room})`);
  await sleep(3000);  // the title settles
  await shot('web-home.png');

  await tap(466, 950);
  const run = await waitStatus(s => s.room === 'room_game' && s.plane, 10);
  check(run !== null, 'a tap on start begins a run');
  if (!run) await finish(1);
  await sleep(1500);

  // A drag moves the plane with the finger, scaled by the sensitivity.
  const before = (await status()).plane;
  await drag([426, 1000], [298, 1000], 16);
  const after = (await status()).plane;
  await touch('touchEnd', []);
  check(after && before.x - after.x > 60 && Math.abs(after.y - before.y) < 20,
        `a drag to the left moves the plane to the left (${before.x.toFixed(0)} to ${after?.x.toFixed(0)})`);
  await drag([300, 1000], [426, 1000], 8);
  await touch('touchEnd', []);

  const shown = await waitStatus(s => s.lives && s.pauseButton && s.plane, 5);
  check(shown !== null, 'the run shows the hit points and the pause button');
  await shot('web-run.png');

  // Two fingers at once are two touches; the first one down steers.
  const near = (t, x, y) => t && Math.abs(t.x - x) < 3 && Math.abs(t.y - y) < 3;
  const start = (await status()).plane;
  await touch('touchStart', [[400, 1000, 0], [600, 300, 1]]);
  await sleep(150);
  const both = await status();
  for (let i = 1; i <= 8; ++i) {
    await touch('touchMove', [[400 + i * 8, 1000, 0], [600, 300, 1]]);
    await sleep(33);
  }
  await sleep(150);
  const steered = await status();
  await touch('touchEnd', [[464, 1000, 0]]);  // the first finger lifts; the protocol names the lifted ones
  await sleep(150);
  const second = await status();
  await touch('touchEnd', []);
  const slot = (s, i) => s?.touches.find(t => t.slot === i);
  check(both?.touches.length === 2 && near(slot(both, 0), 400, 1000) && near(slot(both, 1), 600, 300),
        `two fingers down are touches 0 and 1 where they are (${JSON.stringify(both?.touches)})`);
  check(steered?.plane && steered.plane.x - start.x > 30 && near(slot(steered, 1), 600, 300),
        `the first finger steers while the second rests (${start.x.toFixed(0)} to ${steered?.plane?.x.toFixed(0)})`);
  check(second?.touches.length === 1 && near(slot(second, 1), 600, 300),
        `the second finger keeps its touch when the first lifts (${JSON.stringify(second?.touches)})`);

  // A hidden page is an app sent to the background: back on screen, the run is paused.
  await hidePageFor(1000);
  const paused = await waitStatus(s => s.pauseMenu, 5);
  check(paused !== null, 'hiding the page pauses the run');
  await sleep(500);
  await shot('web-pause.png');
  await tap(426, 950);
  check(await waitStatus(s => !s.pauseMenu && s.plane, 5) !== null, 'the resume button goes back to the run');

  const stats = () => evaluate('JSON.stringify(Module.zvStats)').then(JSON.parse);
  // From a game-over screen, once its panels have come in.
  const nextRun = async () => {
    await sleep(3000);
    await tap(466, 950);
    return waitStatus(s => s.room === 'room_game' && s.plane, 10);
  };
  // Sweeps from side to side through `seconds` of runs, starting another whenever the
  // plane falls, and adds what those frames cost to `cost`. With `untilCoins` it stops
  // at the first coin in the wallet.
  const cost = { frames: 0, ms: 0, seconds: 0, runs: 1 };
  const play = async (seconds, untilCoins) => {
    for (let i = 0; cost.seconds < seconds;) {
      let s = await status();
      if (untilCoins && s.gold > 0) return;
      const flying = s => s.room === 'room_game' && !s.reviveOffer;
      if (!flying(s)) {
        if (!await waitStatus(s => s.room === 'room_over', 40) || !await nextRun()) return;
        ++cost.runs;
        continue;
      }
      const from = await stats(), fromMs = Date.now();
      await touch('touchStart', [[426, 1000]]);
      for (; flying(s) && !(untilCoins && s.gold > 0) && cost.seconds + (Date.now() - fromMs) / 1000 < seconds; ++i) {
        await touch('touchMove', [[426 + 80 * Math.sin(i / 15), 1000]]);
        await sleep(33);
        if (i % 10 === 0) s = await status();
      }
      await touch('touchEnd', []);
      const to = await stats();
      cost.frames += to.frames - from.frames;
      cost.ms += to.totalMs - from.totalMs;
      cost.seconds += (Date.now() - fromMs) / 1000;
    }
  };
  // Ends the run, which writes the coins: through the pause menu's home button, or, if
  // the plane fell, through the revive offer and the game-over screen.
  const endRun = async () => {
    const s = await status();
    if (s.room === 'room_game' && !s.reviveOffer && s.plane) {
      await tap(706, 85);
      await waitStatus(s => s.pauseMenu, 5);
      await sleep(300);
      await tap(276, 800);
    }
    return waitStatus(s => s.room === 'room_home' || s.room === 'room_over', 40);
  };

  // Play on, measuring what the frames cost, then a little longer if the wallet is still
  // empty, so the reload below has coins to keep.
  await play(Number(playSeconds), false);
  await shot('web-played.png');
  const measured = { ...cost, worstMs: (await stats()).worstMs };
  await play(Number(playSeconds) + 40, true);
  const end = await endRun();
  check(end !== null, `the run ends (${end?.room ?? (await status()).room})`);
  await sleep(1000);
  const kept = Number(saved(await keptSave(), 'gold'));
  const coins = (await status()).gold;
  check(kept > 0 && Math.abs(kept - coins) < 0.01, `the run's coins are saved and every write has reached the browser's storage (${kept} saved, ${coins} in the game)`);

  // A reload keeps the coins: the data folder is read back from IndexedDB.
  const again = await reload();
  check(again !== null && Math.abs(again.gold - coins) < 0.01, `a reload keeps the coins (${again?.gold})`);

  // A taller phone: the game lays itself out again with bands above and below, and a
  // finger still lands where the player sees the button.
  phone = tallPhone;
  await send('Emulation.setDeviceMetricsOverride', phone);
  const banded = await waitStatus(s => s.view.y < -100, 5);
  check(banded !== null, `a 9:19.5 screen shows the whole view between bands (${JSON.stringify((await status()).view)})`);
  if (banded) view = banded.view;
  await sleep(4000);  // the title's entrance again
  await shot('web-home-tall.png');
  await tap(466, 950);
  check(await waitStatus(s => s.room === 'room_game' && s.plane, 10) !== null, 'there a tap on start begins a run');
  await sleep(1500);
  await shot('web-run-tall.png');

  const perFrame = measured.frames > 0 ? measured.ms / measured.frames : NaN;
  check(measured.frames > measured.seconds * 20,
        `the game kept its pace (${measured.frames} frames in ${measured.seconds.toFixed(1)} s of ${measured.runs} run(s))`);
  const size = f => statSync(join(root, f)).size;
  const mb = b => (b / 1e6).toFixed(2) + ' MB';
  console.log(`load: first frame ${(firstFrameMs / 1000).toFixed(2)} s after navigation`);
  console.log(`size: zorvane.wasm ${mb(size('zorvane.wasm'))}, zorvane.data ${mb(size('zorvane.data'))}, ` +
              `zorvane.js ${mb(size('zorvane.js'))}, total ${mb(size('zorvane.wasm') + size('zorvane.data') + size('zorvane.js') + size('index.html'))}`);
  console.log(`frame: ${perFrame.toFixed(2)} ms a game frame on average over ${measured.frames} frames of play, ` +
              `worst animation callback since the page loaded, start-up and screen changes included, ${measured.worstMs.toFixed(2)} ms a frame`);
  await finish(failed ? 1 : 0);
} catch (e) {
  console.log('FAIL ' + e.message);
  await finish(1);
}
