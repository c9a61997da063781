// A headless chromium, driven through the DevTools protocol, showing pages of a web build that
// a local server offers on a free port. Used by scripts/web-test.mjs and scripts/web-bench.mjs.
import { spawn } from 'node:child_process';
import { createServer } from 'node:http';
import { readFileSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, extname } from 'node:path';
import { createRequire } from 'node:module';

// Node has a WebSocket of its own from version 21 (20 behind a flag); Debian's node 18 has
// node-ws instead.
const WebSocketClient = globalThis.WebSocket ?? createRequire(import.meta.url)('ws');

// fail(message) reports and ends the run; it never returns.
export async function openBrowser(appDir, fail) {
  // --- a static file server on a free local port ---
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };
  const server = createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '');
    if (name.includes('..') || name.includes('/')) { res.writeHead(404); res.end(); return; }
    try {
      const body = readFileSync(join(appDir, name));
      res.writeHead(200, { 'Content-Type': types[extname(name)] || 'application/octet-stream', 'Cache-Control': 'no-store' });
      res.end(body);
    } catch { res.writeHead(404); res.end(); }
  });
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  const origin = `http://127.0.0.1:${server.address().port}`;

  // --- the browser ---
  const profile = mkdtempSync(join(tmpdir(), 'brakka-chromium-'));
  const browser = spawn(process.env.CHROMIUM || 'chromium', [
    '--headless=new', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--remote-debugging-port=0', `--user-data-dir=${profile}`, '--no-first-run', '--no-default-browser-check',
    '--hide-scrollbars=false', 'about:blank'], { stdio: ['ignore', 'ignore', 'pipe'] });
  let browserLog = '';
  const wsUrl = await new Promise((ok, bad) => {
    const timer = setTimeout(() => bad(new Error('chromium did not start: ' + browserLog.slice(-2000))), 30000);
    browser.stderr.on('data', (chunk) => {
      browserLog += chunk;
      const m = browserLog.match(/DevTools listening on (ws:\/\/\S+)/);
      if (m) { clearTimeout(timer); ok(m[1]); }
    });
    browser.on('exit', (code) => bad(new Error(`chromium exited (${code}): ` + browserLog.slice(-2000))));
  }).catch((e) => fail(e.message));
  function cleanUp() {
    try { browser.kill('SIGKILL'); } catch {}
    try { server.close(); } catch {}
    try { rmSync(profile, { recursive: true, force: true }); } catch {}
  }
  process.on('exit', cleanUp);

  const socket = new WebSocketClient(wsUrl);
  await new Promise((ok, bad) => { socket.onopen = ok; socket.onerror = () => bad(new Error('no DevTools connection')); })
    .catch((e) => fail(e.message));
  let nextId = 1;
  const pending = new Map();
  const listeners = [];
  socket.onmessage = (event) => {
    const message = JSON.parse(event.data);
    if (message.id && pending.has(message.id)) {
      const { ok, bad } = pending.get(message.id);
      pending.delete(message.id);
      if (message.error) bad(new Error(JSON.stringify(message.error))); else ok(message.result);
    } else if (message.method) {
      for (const listener of listeners) listener(message);
    }
  };
  function send(method, params = {}, sessionId) {
    const id = nextId++;
    socket.send(JSON.stringify({ id, method, params, sessionId }));
    return new Promise((ok, bad) => pending.set(id, { ok, bad }));
  }

  // One page; its console lines are collected until the next navigation.
  const { targetId } = await send('Target.createTarget', { url: 'about:blank' });
  const { sessionId } = await send('Target.attachToTarget', { targetId, flatten: true });
  const page = (method, params) => send(method, params, sessionId);
  let lines = [];
  listeners.push((m) => {
    if (m.sessionId !== sessionId) return;
    if (m.method === 'Runtime.consoleAPICalled') {
      const text = m.params.args.map((a) => (a.value !== undefined ? String(a.value) : a.description || '')).join(' ');
      lines.push({ type: m.params.type, text });
    } else if (m.method === 'Runtime.exceptionThrown') {
      lines.push({ type: 'exception', text: m.params.exceptionDetails.exception?.description || m.params.exceptionDetails.text });
    }
  });
  await page('Runtime.enable');
  await page('Page.enable');

  const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));
  async function waitFor(what, test, ms) {
    const end = Date.now() + ms;
    while (Date.now() < end) {
      const found = test();
      if (found) return found;
      await sleep(50);
    }
    fail(`timed out after ${ms / 1000} s waiting for ${what}; the page printed:\n` +
         lines.map((l) => `  [${l.type}] ${l.text}`).join('\n'));
  }
  // Opens the program's page with a command line; the page's console lines start afresh.
  async function open(args, program = 'brakka') {
    lines = [];
    await page('Page.navigate', { url: `${origin}/${program}.html?${encodeURIComponent(args)}` });
  }
  const exitLine = () => lines.find((l) => l.text.startsWith('brakka-exit '));
  const gameLines = () => lines.filter((l) => l.type === 'log' && !l.text.startsWith('brakka-')).map((l) => l.text);
  async function evaluate(expression) {
    const r = await page('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (r.exceptionDetails) fail(`page script failed: ${expression}: ${JSON.stringify(r.exceptionDetails)}`);
    return r.result.value;
  }

  // Closes the browser and waits for it, so that its profile folder can go.
  async function close() {
    const exited = new Promise((ok) => browser.once('exit', ok));
    send('Browser.close').catch(() => {});
    await Promise.race([exited, sleep(5000)]);
    cleanUp();
  }

  return {
    page, open, evaluate, waitFor, sleep, exitLine, gameLines, close,
    get lines() { return lines; },
    clearLines() { lines = []; },
  };
}
