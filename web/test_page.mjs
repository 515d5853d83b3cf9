// Drives the built page in headless Chromium through its DevTools protocol, as a phone
// would: boots to the home screen, taps start, drags the plane, plays, reloads, and
// prints what it measured. Run by scripts/test-web.sh.
import { spawn } from 'node:child_process';
import { createRequire } from 'node:module';
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, resolve, sep } from 'node:path';

const [site, shots, playSeconds = '30'] = process.argv.slice(2);
const root = resolve(site);
// A phone held upright, at the game's own 9:16 so room units map simply to pixels.
const phone = { width: 360, height: 640, deviceScaleFactor: 2, mobile: true };
const room = { left: 106, width: 640, height: 1136 };  // the part of the room a 9:16 screen shows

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
  '--no-first-run', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required',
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

  // In CSS pixels of the phone's screen.
  const at = (x, y) => ({ x: (x - room.left) / room.width * phone.width, y: y / room.height * phone.height });
  const touch = (type, points) => send('Input.dispatchTouchEvent',
    { type, touchPoints: points.map(([x, y], id) => ({ ...at(x, y), id })) });
  const tap = async (x, y) => { await touch('touchStart', [[x, y]]); await sleep(80); await touch('touchEnd', []); };
  const shot = async name => {
    const { data } = await send('Page.captureScreenshot', { format: 'png' });
    writeFileSync(join(shots, name), Buffer.from(data, 'base64'));
    console.log(`     screenshot ${join(shots, name)}`);
  };
  const waitFor = async (expr, seconds) => {
    for (let t = 0; t < seconds * 10; ++t) {
      if (await evaluate(expr)) return true;
      await sleep(100);
    }
    return false;
  };
  const save = () => evaluate(`(() => { try { return FS.readFile('/data/plane.ini', { encoding: 'utf8' }); } catch { return ''; } })()`);
  const coinsOf = ini => (ini.match(/^gold\s*=\s*(\S+)/m) || [])[1];

  await send('Page.navigate', { url });
  const booted = await waitFor('Module.zvStats && Module.zvStats.firstFrameMs > 0', 60);
  check(booted, 'the page shows its first frame');
  if (!booted) await finish(1);
  const firstFrameMs = await evaluate('Module.zvStats.firstFrameMs');

  // The splash, then the home screen's title settles.
  await sleep(9000);
  await shot('web-home.png');
  await tap(466, 950);
  await sleep(2500);

  // Drag the plane to the left and back, holding the finger down as a player does.
  const path = [];
  for (let i = 0; i <= 20; ++i) path.push([426 - i * 8, 900]);
  await touch('touchStart', [path[0]]);
  for (const p of path) { await touch('touchMove', [p]); await sleep(33); }
  await sleep(300);
  await shot('web-run.png');

  // Play on: sweep from side to side, measuring what the frames cost.
  const played = JSON.parse(await evaluate('JSON.stringify(Module.zvStats)'));
  const started = Date.now();
  for (let i = 0; Date.now() - started < Number(playSeconds) * 1000; ++i) {
    const x = 266 + 160 * Math.sin(i / 15);
    await touch('touchMove', [[x, 900]]);
    await sleep(33);
  }
  await touch('touchEnd', []);
  const after = JSON.parse(await evaluate('JSON.stringify(Module.zvStats)'));
  await shot('web-played.png');

  // A reload keeps the coins: the data folder is read back from IndexedDB.
  await sleep(1500);
  const kept = await save();
  await evaluate('window.zvBeforeReload = true');
  await send('Page.reload', { ignoreCache: true });
  await waitFor('!window.zvBeforeReload && Module.zvStats && Module.zvStats.firstFrameMs > 0', 60);
  const reloaded = await save();
  check(kept !== '' && coinsOf(kept) !== undefined, `the run left a save with coins (${coinsOf(kept)})`);
  check(coinsOf(reloaded) === coinsOf(kept), `a reload keeps the coins (${coinsOf(reloaded)})`);

  const frames = after.frames - played.frames;
  const cost = frames > 0 ? (after.totalMs - played.totalMs) / frames : NaN;
  check(frames > Number(playSeconds) * 20, `the run went on (${frames} frames in ${playSeconds} s)`);
  const size = f => statSync(join(root, f)).size;
  const mb = b => (b / 1e6).toFixed(2) + ' MB';
  console.log(`load: first frame ${(firstFrameMs / 1000).toFixed(2)} s after navigation`);
  console.log(`size: zorvane.wasm ${mb(size('zorvane.wasm'))}, zorvane.data ${mb(size('zorvane.data'))}, ` +
              `zorvane.js ${mb(size('zorvane.js'))}, total ${mb(size('zorvane.wasm') + size('zorvane.data') + size('zorvane.js') + size('index.html'))}`);
  console.log(`frame: ${cost.toFixed(2)} ms a game frame on average over ${frames} frames of play, ` +
              `worst animation callback ${after.worstMs.toFixed(2)} ms a frame`);
  await finish(failed ? 1 : 0);
} catch (e) {
  console.log('FAIL ' + e.message);
  await finish(1);
}
