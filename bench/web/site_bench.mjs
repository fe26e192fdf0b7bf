// Numbers of the web build, for the notes of a release, not a test:
//  - bytes sent for a first visit (gzip -9 of each file the server answered
//    with its body) at device pixel ratios 1, 1.25, 1.5, 2 and 3, before the
//    first deal and in all, service worker included, in a 1024 x 768
//    viewport (where the window grows to a scale of 1.45) and at 1, 2 and 3
//    in one just the window's size (scale 1), on a phone held upright at 3,
//    and at 1 and 2 from a host that sends no ETag;
//  - the first painted deal after navigation, median of 9 fresh loads, beside
//    a page that only paints a green canvas, loaded the same way;
//  - the first painted deal of a first visit over an emulated slow 4G link
//    (DevTools' preset), median of 3, on a phone, in the window's own size,
//    in 1024 x 768 and at 1920 x 1080, from a host that gzips and from one
//    that does not;
//  - the script time of a fireworks frame (2,000 sparks, 5 shells) through
//    the real canvas path.
// Usage: node site_bench.mjs PAGES_DIR, with ORLENA_WEB_SITE set.
import { readFileSync } from "node:fs";
import path from "node:path";
import { gzipSync } from "node:zlib";

import { launchBrowser, siteDir } from "../../tests/web/harness.mjs";
import { startServer } from "../../tests/web/static_server.mjs";

const pagesDir = process.argv[2];
if (!pagesDir) {
  console.error("usage: node site_bench.mjs PAGES_DIR");
  process.exit(2);
}

const kLoads = 9;
// A browser just started spends a second or two on its own start-up, its
// built-in pages among them, on the same cores as the page; the loads that
// are timed come after that, for the game and the baseline alike, and the
// driver watches none of their requests.
const kBrowserStartUpMs = 2000;

async function launchSettledBrowser() {
  const browser = await launchBrowser({ network: false });
  await new Promise((resolve) => setTimeout(resolve, kBrowserStartUpMs));
  return browser;
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// Notes the moment window.orlena.ready is fulfilled, whichever page sets it.
function notePaint() {
  let value;
  Object.defineProperty(window, "orlena", {
    configurable: true,
    get: () => value,
    set: (given) => {
      value = given;
      given.ready.then(() => (window.paintedAt = performance.now()));
    },
  });
}

// Each visit has a browser of its own, with an empty profile: nothing cached,
// no service worker yet.
const kDesktop = { width: 1024, height: 768 };
const kWindowSized = { width: 706, height: 491 };
async function firstVisitBytes(ratio, { validators = true, viewport = kDesktop } = {}) {
  const requests = [];
  let beforeDeal = 0;
  const server = await startServer(siteDir, { requests, validators });
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    await page.setViewport({ ...viewport, deviceScaleFactor: ratio });
    await page.goto(server.url, { waitUntil: "load" });
    await page.evaluate(() => window.orlena.ready);
    beforeDeal = requests.length;
    await page.evaluate(() => navigator.serviceWorker.ready);
    // The manifest's icons are fetched when the browser gets round to them.
    await new Promise((resolve) => setTimeout(resolve, 1000));
  } finally {
    await browser.close();
    await server.close();
  }
  const sent = new Map();
  let dealBytes = 0;
  requests.forEach(({ url, status }, index) => {
    if (status !== 200) return;
    let file = new URL(url, "http://host").pathname.slice(1);
    if (file === "" || file.endsWith("/")) file += "index.html";
    const size = gzipSync(readFileSync(path.join(siteDir, file)), { level: 9 }).length;
    sent.set(file, (sent.get(file) ?? 0) + size);
    if (index < beforeDeal) dealBytes += size;
  });
  const total = [...sent.values()].reduce((sum, size) => sum + size, 0);
  const host = (validators ? "" : ", host without ETag") + `, ${viewport.width} x ${viewport.height}`;
  console.log(
    `first visit at ratio ${ratio}${host}: ${dealBytes} bytes gzip -9 before the first deal ` +
      `(${(dealBytes / 1000).toFixed(1)} KB), ${total} bytes in all (${(total / 1000).toFixed(1)} KB)`,
  );
  for (const [file, size] of [...sent].sort((a, b) => b[1] - a[1])) {
    console.log(`  ${String(size).padStart(7)}  ${file}`);
  }
}

// Loads `url` in `page` and returns when its deal (or green canvas) was
// painted, in ms after navigation, with when the program and the sheet had
// arrived.
async function load(page, url) {
  await page.goto(url, { waitUntil: "load" });
  return page.evaluate(
    () =>
      new Promise((resolve) => {
        const arrived = (name) =>
          performance.getEntriesByType("resource").find((entry) => entry.name.endsWith(name))
            ?.responseEnd;
        const check = () =>
          window.paintedAt !== undefined
            ? resolve({
                painted: window.paintedAt,
                wasm: arrived("orlena.wasm"),
                sheet: arrived("cards.webp"),
              })
            : setTimeout(check, 10);
        check();
      }),
  );
}

// A page of `browser` that notes when its deal (or green canvas) is painted.
async function timedPage(browser) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1024, height: 768, deviceScaleFactor: 1 });
  await page.evaluateOnNewDocument(notePaint);
  return page;
}

async function paintTime(url) {
  const browser = await launchSettledBrowser();
  try {
    return await load(await timedPage(browser), url);
  } finally {
    await browser.close();
  }
}

// Repeated visits: a browser for each page, the site in its caches (and the
// game's service worker serving it); the pages' loads alternate, so that
// both meet the same state of the machine.
async function repeatedPaintTimes(urls) {
  const browsers = [];
  try {
    const pages = [];
    for (const url of urls) {
      const browser = await launchSettledBrowser();
      browsers.push(browser);
      pages.push(await timedPage(browser));
    }
    for (const [i, page] of pages.entries()) {
      await load(page, urls[i]);
      await page.evaluate(async () => {
        if (await navigator.serviceWorker.getRegistration()) await navigator.serviceWorker.ready;
      });
    }
    const times = urls.map(() => []);
    for (let round = 0; round < kLoads; ++round) {
      for (const [i, page] of pages.entries()) times[i].push(await load(page, urls[i]));
    }
    return times;
  } finally {
    for (const browser of browsers) await browser.close();
  }
}

function report(what, loads) {
  const painted = loads.map((load) => load.painted);
  const list = painted.map((value) => value.toFixed(1)).join(" ");
  let line = `${what}, median of ${kLoads}: ${median(painted).toFixed(1)} ms (${list})`;
  if (loads[0].wasm !== undefined) {
    const wasm = median(loads.map((load) => load.wasm ?? 0));
    const sheet = median(loads.map((load) => load.sheet ?? 0));
    line += `; program in at ${wasm.toFixed(1)} ms, sheet in at ${sheet.toFixed(1)} ms`;
  }
  console.log(line);
  return median(painted);
}

// DevTools' "Slow 4G": 1.6 Mbit/s down, 750 kbit/s up, 562.5 ms of latency,
// each with its 10 % of overhead.
const kSlow4G = {
  offline: false,
  latency: 150 * 3.75,
  downloadThroughput: (1.6 * 1000 * 1000) / 8 * 0.9,
  uploadThroughput: (750 * 1000) / 8 * 0.9,
};
const kSlowLinkCases = [
  { what: "phone 360 x 740 at 3", viewport: { width: 360, height: 740 }, ratio: 3, touch: true },
  { what: "706 x 491 at 1", viewport: kWindowSized, ratio: 1 },
  { what: "1024 x 768 at 1", viewport: kDesktop, ratio: 1 },
  { what: "1920 x 1080 at 1", viewport: { width: 1920, height: 1080 }, ratio: 1 },
];

async function slowLinkFirstDeals() {
  for (const compress of [true, false]) {
    const site = await startServer(siteDir, { compress });
    try {
      for (const { what, viewport, ratio, touch = false } of kSlowLinkCases) {
        const loads = [];
        for (let i = 0; i < 3; ++i) {
          const browser = await launchSettledBrowser();
          try {
            const page = await browser.newPage();
            await page.setViewport({ ...viewport, deviceScaleFactor: ratio, hasTouch: touch, isMobile: touch });
            await page.evaluateOnNewDocument(notePaint);
            const client = await page.createCDPSession();
            await client.send("Network.enable");
            await client.send("Network.emulateNetworkConditions", kSlow4G);
            loads.push(await load(page, site.url));
          } finally {
            await browser.close();
          }
        }
        const painted = loads.map((each) => each.painted);
        console.log(
          `slow 4G, ${compress ? "gzipping host" : "host without gzip"}, ${what}: first painted deal ` +
            `median ${(median(painted) / 1000).toFixed(2)} s (${painted.map((t) => (t / 1000).toFixed(2)).join(" ")})`,
        );
      }
    } finally {
      await site.close();
    }
  }
}

async function startUp() {
  const site = await startServer(siteDir);
  const pages = await startServer(pagesDir);
  const baselineUrl = new URL("baseline.html", pages.url).href;
  const game = [];
  const baseline = [];
  try {
    // Alternating, so that both meet the same state of the machine.
    for (let i = 0; i < kLoads; ++i) {
      game.push(await paintTime(site.url));
      baseline.push(await paintTime(baselineUrl));
    }
    const first = report("first visit: first painted deal", game);
    const green = report("first visit: green canvas baseline", baseline);
    console.log(`first visit: difference ${(first - green).toFixed(1)} ms`);
    const [gameAgain, baselineAgain] = await repeatedPaintTimes([site.url, baselineUrl]);
    const again = report("repeated visit: first painted deal", gameAgain);
    const greenAgain = report("repeated visit: green canvas", baselineAgain);
    console.log(`repeated visit: difference ${(again - greenAgain).toFixed(1)} ms`);
  } finally {
    await site.close();
    await pages.close();
  }
}

async function fireworksFrame() {
  const pages = await startServer(pagesDir);
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1024, height: 768, deviceScaleFactor: 1 });
    await page.goto(new URL("fireworks.html", pages.url).href, { waitUntil: "load" });
    const { sparks, shells, frames } = await page.evaluate(
      () =>
        new Promise((resolve) => {
          const check = () =>
            window.benchResult !== undefined ? resolve(window.benchResult) : setTimeout(check, 50);
          check();
        }),
    );
    // The first frames warm the code up.
    const steady = frames.slice(20);
    console.log(
      `fireworks frame, ${sparks} sparks and ${shells} shells: median ${median(steady).toFixed(3)} ms, ` +
        `best ${Math.min(...steady).toFixed(3)} ms over ${steady.length} frames`,
    );
  } finally {
    await browser.close();
    await pages.close();
  }
}

for (const ratio of [1, 1.25, 1.5, 2, 3]) await firstVisitBytes(ratio);
for (const ratio of [1, 2, 3]) await firstVisitBytes(ratio, { viewport: kWindowSized });
await firstVisitBytes(3, { viewport: { width: 360, height: 740, isMobile: true, hasTouch: true } });
for (const ratio of [1, 2]) await firstVisitBytes(ratio, { validators: false });
await startUp();
await slowLinkFirstDeals();
await fireworksFrame();
