// Drives Debian's headless chromium through the DevTools protocol: serves the web build, plays a
// headless autoplay and compares its lines with the native build's, plays a windowed level with
// synthetic touches and checks a screenshot's pixels, and reloads the page to find the save.
// Each step prints "web-test: <step>: ..." and a failure names its step.
//   node scripts/web-test.mjs <build/web/app> <expected-lines-file> <out-dir>
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { inflateSync } from 'node:zlib';
import { openBrowser } from './web-browser.mjs';

const [appDir, expectedFile, outDir] = process.argv.slice(2);
let step = 'start';
function fail(message) {
  process.stdout.write('\n');
  console.error(`web-test: FAILED in step "${step}": ${message}`);
  process.exit(1);
}
function say(message) { console.log(`web-test: ${step}: ${message}`); }

step = 'browser';
const browser = await openBrowser(appDir, fail);
const { page, open, evaluate, waitFor, sleep, exitLine, gameLines } = browser;

// --- 1: a headless autoplay prints exactly the native lines ---
step = 'headless autoplay';
const expected = readFileSync(expectedFile, 'utf8').split('\n').filter((l) => l.length > 0);
let t0 = Date.now();
await open('--headless --autoplay 3 --seed 1 --data-dir /tmp/autoplay');
const exit1 = await waitFor('the game to exit', exitLine, 240000);
const seconds = (Date.now() - t0) / 1000;
if (exit1.text !== 'brakka-exit 0') fail(`the game exited with "${exit1.text}"`);
const got = gameLines();
if (JSON.stringify(got) !== JSON.stringify(expected)) {
  fail(`the browser printed other lines than the native build:\n--- native\n${expected.join('\n')}\n--- browser\n${got.join('\n')}`);
}
say(`${got.length} lines match the native build (${seconds.toFixed(1)} s in the page)`);

// --- 2: a windowed level on a phone-sized portrait page, started and played by touch ---
step = 'touch play';
await page('Emulation.setDeviceMetricsOverride', { width: 390, height: 844, deviceScaleFactor: 2, mobile: true });
await page('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
t0 = Date.now();
await open('--seed 1 --data-dir /tmp/touch');
const firstFrame = await waitFor('the first frame', () => browser.lines.find((l) => l.text.startsWith('brakka-first-frame ')), 60000);
say(`first frame ${firstFrame.text.split(' ')[1]} ms after the page started (${Date.now() - t0} ms here)`);
const layout = await evaluate(`(() => { const c = document.getElementById('canvas');
  return { w: c.width, h: c.height, iw: innerWidth, ih: innerHeight, dpr: devicePixelRatio,
           sw: document.documentElement.scrollWidth, sh: document.documentElement.scrollHeight,
           overlay: getComputedStyle(document.getElementById('overlay')).display }; })()`);
say(`canvas ${layout.w}x${layout.h} on a ${layout.iw}x${layout.ih} page at pixel ratio ${layout.dpr}`);
if (layout.w !== Math.round(layout.iw * layout.dpr) || layout.h !== Math.round(layout.ih * layout.dpr))
  fail(`the canvas is not the page at its pixel ratio: ${JSON.stringify(layout)}`);
if (layout.sw > layout.iw || layout.sh > layout.ih) fail(`the page scrolls: ${JSON.stringify(layout)}`);
if (layout.overlay !== 'none') fail('the loading overlay is still shown');
await sleep(1500);

async function shoot(name) {
  const { data } = await page('Page.captureScreenshot', { format: 'png' });
  const png = Buffer.from(data, 'base64');
  writeFileSync(join(outDir, name), png);
  return decodePng(png);
}
async function tap(x, y) {
  await page('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y, id: 1 }] });
  await sleep(80);
  await page('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}
const before = await shoot('web-start.png');
const white = (r, g, b) => r > 230 && g > 230 && b > 230;
const promptBefore = countPixels(before, [0.2, 0.72, 0.8, 0.85], white);
if (promptBefore < 200) fail(`no "tap to start" prompt on the start screen (${promptBefore} white pixels); see web-start.png`);
// Browsers hold sound back until the player touches the page.
const audioState = `(Module.SDL2 && Module.SDL2.audioContext) ? Module.SDL2.audioContext.state : 'none'`;
const audioBefore = await evaluate(audioState);
await tap(195, 600);
await sleep(500); // resuming takes a moment
const audioAfter = await evaluate(audioState);
say(`sound ${audioBefore} before the first touch, ${audioAfter} after it`);
if (audioAfter !== 'running') fail(`the first touch did not start the sound (${audioBefore} -> ${audioAfter})`);
// Tap beside the player, as a thumb would, until a picture shows the fight: the player, an enemy
// and the HUD (the level and the money counter).
const playerBlue = (r, g, b) => b > 110 && b > r + 60 && b > g + 20;
const enemyColour = (r, g, b) => (r > 90 && r > 2 * g && r > 2 * b) || (g > 90 && g > r + 50 && g > b + 30) ||
  (b > 100 && r > 80 && g < r - 30 && g < b - 40);
const moneyYellow = (r, g, b) => r > 200 && g > 160 && b < 120;
const arena = [0, 0.15, 1, 0.9]; // below the sky, which is blue too
let counts = {};
for (let i = 0; i < 30; ++i) {
  await sleep(200);
  const fight = await shoot('web-fight.png');
  counts = { prompt: countPixels(fight, [0.2, 0.72, 0.8, 0.85], white), player: countPixels(fight, arena, playerBlue),
             enemies: countPixels(fight, arena, enemyColour), money: countPixels(fight, [0.6, 0, 1, 0.12], moneyYellow),
             hudText: countPixels(fight, [0, 0, 0.6, 0.12], white) };
  if (counts.prompt < promptBefore / 4 && counts.player > 150 && counts.enemies > 150 && counts.money > 40 &&
      counts.hudText > 40) break;
  await tap(i % 2 ? 120 : 270, 520);
}
say(`prompt ${promptBefore} white pixels before the tap; after it ${JSON.stringify(counts)}`);
if (counts.prompt > promptBefore / 4) fail('the tap did not start the level (the prompt is still there); see web-fight.png');
if (counts.player < 150 || counts.enemies < 150) fail('the fighters are not visible in web-fight.png');
if (counts.money < 40 || counts.hudText < 40) fail('the HUD is not visible in web-fight.png');
const errors = browser.lines.filter((l) => l.type === 'error' || l.type === 'exception');
if (errors.some((l) => /shader|WebGL|GL_/i.test(l.text))) fail('GL errors:\n' + errors.map((l) => l.text).join('\n'));

// --- 3: progress survives a reload (saves in IndexedDB) ---
step = 'save and reload';
await page('Emulation.clearDeviceMetricsOverride');
// The bot plays on a fresh folder unless told otherwise, so it is pointed at the page's own data
// directory, the one kept in IndexedDB.
await open('--headless --autoplay 1 --seed 1 --data-dir /libsdl/Tovel/Brakka');
const exit3 = await waitFor('the first play to end', exitLine, 120000);
if (exit3.text !== 'brakka-exit 0') fail(`the game exited with "${exit3.text}"`);
await waitFor('the save to reach IndexedDB', () => browser.lines.find((l) => l.text === 'brakka-saved'), 10000);
const first = gameLines().find((l) => l.startsWith('play ')) || '';
browser.clearLines();
await page('Page.reload', { ignoreCache: true });
await waitFor('the second play to end', exitLine, 120000);
const second = gameLines().find((l) => l.startsWith('play ')) || '';
say(`before the reload "${first}", after it "${second}"`);
const level = (line) => Number((line.match(/level (\d+)/) || [])[1]);
if (!(level(second) === level(first) + 1)) fail('the reloaded page did not continue from the saved level');

// --- 4: on a desktop browser the mouse starts the level the same way ---
step = 'mouse click';
await page('Emulation.setTouchEmulationEnabled', { enabled: false });
await page('Emulation.setDeviceMetricsOverride', { width: 390, height: 844, deviceScaleFactor: 1, mobile: false });
await open('--seed 1 --data-dir /tmp/mouse');
await waitFor('the first frame', () => browser.lines.find((l) => l.text.startsWith('brakka-first-frame ')), 60000);
await sleep(1500);
const mouseBefore = countPixels(await shoot('web-mouse-start.png'), [0.2, 0.72, 0.8, 0.85], white);
for (const type of ['mousePressed', 'mouseReleased'])
  await page('Input.dispatchMouseEvent', { type, x: 195, y: 600, button: 'left', clickCount: 1 });
await sleep(700);
const mouseAfter = countPixels(await shoot('web-mouse-game.png'), [0.2, 0.72, 0.8, 0.85], white);
say(`prompt ${mouseBefore} white pixels before the click, ${mouseAfter} after it`);
if (mouseBefore < 100 || mouseAfter > mouseBefore / 4) fail('a click did not start the level; see web-mouse-*.png');
await page('Emulation.clearDeviceMetricsOverride');

// --- 5: a browser without WebGL2 gets a message, not a blank page ---
step = 'no WebGL2';
const { identifier } = await page('Page.addScriptToEvaluateOnNewDocument', { source: `
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
    return kind === 'webgl2' ? null : getContext.call(this, kind, ...rest);
  };` });
await open('--seed 1');
await sleep(1000);
const shown = await evaluate(`(() => { const o = document.getElementById('overlay');
  return getComputedStyle(o).display !== 'none' ? document.getElementById('status').textContent : ''; })()`);
await page('Page.removeScriptToEvaluateOnNewDocument', { identifier });
say(`the page says "${shown}"`);
if (!/WebGL2/.test(shown)) fail('no message about the missing WebGL2');

await browser.close();
console.log('web-test: passed');
process.exit(0);

// --- pictures ---
function countPixels(image, [left, top, right, bottom], test) {
  let count = 0;
  for (let y = Math.floor(top * image.height); y < Math.floor(bottom * image.height); ++y)
    for (let x = Math.floor(left * image.width); x < Math.floor(right * image.width); ++x) {
      const i = (y * image.width + x) * 4;
      if (test(image.rgba[i], image.rgba[i + 1], image.rgba[i + 2])) ++count;
    }
  return count;
}
// Chromium's screenshots are 8-bit RGB or RGBA PNGs without interlacing.
function decodePng(png) {
  let offset = 8, width = 0, height = 0, channels = 4;
  const idat = [];
  while (offset < png.length) {
    const length = png.readUInt32BE(offset), type = png.toString('ascii', offset + 4, offset + 8);
    const body = png.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0); height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0 || (body[9] !== 2 && body[9] !== 6)) fail('unexpected screenshot format');
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === 'IDAT') idat.push(body);
    offset += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(idat));
  const stride = width * channels, rgba = new Uint8Array(width * height * 4);
  let previous = new Uint8Array(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)], line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = new Uint8Array(stride);
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? out[i - channels] : 0, b = previous[i], c = i >= channels ? previous[i - channels] : 0;
      let p = line[i];
      if (filter === 1) p += a;
      else if (filter === 2) p += b;
      else if (filter === 3) p += (a + b) >> 1;
      else if (filter === 4) { const pa = Math.abs(b - c), pb = Math.abs(a - c), pc = Math.abs(a + b - 2 * c);
        p += pa <= pb && pa <= pc ? a : pb <= pc ? b : c; }
      out[i] = p & 255;
    }
    for (let x = 0; x < width; ++x) {
      rgba.set([out[x * channels], out[x * channels + 1], out[x * channels + 2], 255], (y * width + x) * 4);
    }
    previous = out;
  }
  return { width, height, rgba };
}
