// Runs the game's benchmark scene in headless chromium and prints Google Benchmark's lines.
//   node scripts/web-bench.mjs <build/web-bench/bench/game> <benchmark arguments>
import { openBrowser } from './web-browser.mjs';

const [appDir, args] = process.argv.slice(2);
function fail(message) {
  console.error(`web-bench: FAILED: ${message}`);
  process.exit(1);
}
const browser = await openBrowser(appDir, fail);
await browser.open(args, 'bench_game');
const exit = await browser.waitFor('the benchmark to end', browser.exitLine, 600000);
for (const line of browser.gameLines()) console.log(line);
for (const l of browser.lines.filter((l) => l.type === 'error' || l.type === 'exception')) console.error(l.text);
await browser.close();
process.exit(exit.text === 'brakka-exit 0' ? 0 : 1);
