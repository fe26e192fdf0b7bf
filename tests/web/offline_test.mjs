// The site kept by its service worker: after one visit the game plays with
// the server gone, also after an update and with the browser's HTTP cache
// empty; a new version of the site replaces the old one whole once it is
// complete on the server, never as a mix of the two, and the page offers it
// while it waits; two copies of the site on one origin keep their own; a
// tab at another pixel ratio plays with the sheet that was kept, and gets
// its own when the network is back.
//
// "Offline" is a stopped server: the browser's offline mode does not take
// the service worker's own fetches offline.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, test } from "node:test";

import {
  cardPlace,
  cardSizeAt,
  clickTable,
  expectNoErrors,
  findDeal,
  imageIndexOf,
  kGreen,
  kPileClick,
  launchBrowser,
  openGame,
  sheet,
  sheetCell,
  siteDir,
  sourceDir,
  tablePicture,
  tablePixel,
  waitForStatus,
  waitUntil,
  withBrowser,
} from "./harness.mjs";
import { compareBlocks } from "./png.mjs";
import { startServer } from "./static_server.mjs";

const kSeconds = 1765800000;

// Waits until the page's service worker is active with every file kept;
// returns the names of the caches.
async function keptForOffline(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  return page.evaluate(() => caches.keys());
}

// The game plays: the first deal is on the table and a click draws a card.
async function expectPlays(page) {
  assert.deepEqual(tablePixel(await tablePicture(page), 300, 200), kGreen);
  await clickTable(page, kPileClick.x, kPileClick.y);
  await waitForStatus(page, 0, " Карт в колоде: 32");
}

async function clearHttpCache(page) {
  const session = await page.createCDPSession();
  await session.send("Network.clearBrowserCache");
  await session.detach();
}

test("after one visit the game plays with the server gone", async () => {
  const server = await startServer(siteDir);
  const browser = await launchBrowser();
  try {
    const page = await openGame(browser, server.url, { seconds: kSeconds });
    const caches = await keptForOffline(page);
    assert.equal(caches.length, 1, `caches: ${caches}`);

    await server.close();
    await clearHttpCache(page);
    await page.reload({ waitUntil: "load" });
    await waitForStatus(page, 3, " Новая игра.");
    assert.ok(
      await page.evaluate(() => navigator.serviceWorker.controller !== null),
      "the reloaded page is served by the worker",
    );
    await expectPlays(page);
    expectNoErrors(page);
  } finally {
    await browser.close();
    await server.close();
  }
});

test("Chromium can install the site as an app, reading its manifest without errors", async () => {
  await withBrowser(async (browser, url) => {
    const page = await openGame(browser, url, { seconds: kSeconds });
    await keptForOffline(page);
    const session = await page.createCDPSession();
    const { installabilityErrors } = await session.send("Page.getInstallabilityErrors");
    assert.deepEqual(installabilityErrors, []);
    const manifest = await session.send("Page.getAppManifest");
    assert.equal(manifest.url, new URL("manifest.webmanifest", url).href);
    assert.deepEqual(manifest.errors, []);
    expectNoErrors(page);
  });
});

// A copy of the site that a test changes as a publisher would.
const copies = [];
after(() => copies.forEach((copy) => rmSync(copy, { recursive: true, force: true })));

function copyOfSite() {
  const site = mkdtempSync(path.join(tmpdir(), "orlena-site-"));
  copies.push(site);
  cpSync(siteDir, site, { recursive: true });
  return site;
}

// Stamps the site's worker anew after a change; returns the new version.
function stampSite(site) {
  execFileSync(process.env.ORLENA_CMAKE ?? "cmake", [
    `-DSOURCE_DIR=${sourceDir}`,
    `-DSITE_DIR=${site}`,
    "-P",
    path.join(sourceDir, "tools/web/finish_site.cmake"),
  ]);
  return readFileSync(path.join(site, "sw.js"), "utf8").match(/const VERSION = "(\w+)"/)[1];
}

// The site as version `name`: its page marked so, its worker stamped.
function publish(site, name) {
  const index = path.join(site, "index.html");
  const page = readFileSync(index, "utf8").replace(/<!-- site version \w+ -->\n$/, "");
  writeFileSync(index, `${page}<!-- site version ${name} -->\n`);
  return stampSite(site);
}

// The version of the site whose page this tab was served.
async function servedVersion(page) {
  const served = await page.evaluate(async () => (await fetch("index.html")).text());
  return (served.match(/<!-- site version (\w+) -->/) ?? [null, null])[1];
}

// Opens the site in a new tab, lets the browser look for a new worker and
// waits until it has settled: installed and waiting, or failed. Returns the
// caches then and the version of the page as the tab was served it.
async function visit(browser, url) {
  const page = await openGame(browser, url, { seconds: kSeconds });
  const state = await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    await registration.update().catch(() => {});
    const installing = registration.installing;
    if (installing) {
      await new Promise((resolve) => {
        const settled = () => ["installed", "activated", "redundant"].includes(installing.state);
        if (settled()) resolve();
        installing.addEventListener("statechange", () => settled() && resolve());
      });
    }
    return { caches: (await caches.keys()).sort(), waiting: registration.waiting !== null };
  });
  return { page, ...state, version: await servedVersion(page) };
}

// The name of a version's cache for the site served at `url`.
function cacheOf(url, version) {
  return `orlena ${url} ${version}`;
}

// Waits until the site's caches are `expected`, looking from a page that
// bypasses the service worker, so that it is none of the worker's pages and
// keeps no old version alive.
async function waitForCaches(browser, url, expected) {
  const probe = await browser.newPage();
  await probe.setBypassServiceWorker(true);
  await probe.goto(new URL("rules/", url).href);
  await waitUntil(
    probe,
    async () => (await probe.evaluate(() => caches.keys())).sort().join() === expected.join(),
    `the caches to be ${expected}`,
  );
  await probe.close();
}

test("a new site version replaces the old one whole, and a half-published one not at all", async () => {
  const site = copyOfSite();
  const original = readFileSync(path.join(site, "index.html"), "utf8");
  const one = publish(site, "one");

  await withBrowser(
    async (browser, url) => {
      const first = await visit(browser, url);
      await waitUntil(first.page, async () => (await keptForOffline(first.page)).length === 1, "v1");
      await first.page.close();

      // Version two is stamped, but the server still has version one's page.
      const two = publish(site, "two");
      writeFileSync(path.join(site, "index.html"), `${original}<!-- site version one -->\n`);
      const half = await visit(browser, url);
      assert.deepEqual(half.caches, [cacheOf(url, one)], "caches while version two is incomplete");
      assert.equal(half.version, "one");
      assert.equal(half.waiting, false);
      await half.page.close();

      // Version two is complete: the next visit still plays version one and
      // installs two beside it; once no tab shows one, two takes over.
      writeFileSync(path.join(site, "index.html"), `${original}<!-- site version two -->\n`);
      const during = await visit(browser, url);
      assert.equal(during.version, "one");
      assert.equal(during.waiting, true, "version two waits for version one's tabs to close");
      expectNoErrors(during.page);
      await during.page.close();

      await waitForCaches(browser, url, [cacheOf(url, two)]);
      const next = await visit(browser, url);
      assert.deepEqual(next.caches, [cacheOf(url, two)]);
      assert.equal(next.version, "two");
      expectNoErrors(next.page);
    },
    { root: site },
  );
});

test("a waiting version is offered in the page, and taking the offer reloads into it", async () => {
  const site = copyOfSite();
  publish(site, "one");
  await withBrowser(
    async (browser, url) => {
      const old = await visit(browser, url);
      await keptForOffline(old.page);
      const other = await visit(browser, url);
      publish(site, "two");
      await old.page.bringToFront();
      // A short viewport, where the window takes the whole height.
      await old.page.setViewport({ width: 740, height: 360 });
      await old.page.evaluate(async () => (await navigator.serviceWorker.ready).update());
      const offer = await old.page.waitForSelector("#update button", { visible: true });
      assert.equal(
        await old.page.$eval("#update", (bar) => bar.textContent),
        "Доступна новая версия — обновить",
      );
      // The offer takes its own strip of the viewport: the whole window, its
      // menu bar first, lies below it, and a tap on the menu reaches it.
      await waitUntil(
        old.page,
        () =>
          old.page.evaluate(() => {
            const offered = document.getElementById("update").getBoundingClientRect();
            const shown = document.querySelector(".window").getBoundingClientRect();
            const menu = document.querySelector('[role="menubar"] [role="menuitem"]');
            const { left, top, width, height } = menu.getBoundingClientRect();
            const hit = document.elementFromPoint(left + width / 2, top + height / 2);
            return shown.top >= offered.bottom && shown.bottom <= innerHeight && menu.contains(hit);
          }),
        "the window below the offer",
      );
      // Every page of the game goes over to the new version.
      const reloads = [old.page, other.page].map((page) => page.waitForNavigation());
      await offer.click();
      await Promise.all(reloads);
      for (const page of [old.page, other.page]) {
        // A page out of view paints its first deal once it is in view.
        await page.bringToFront();
        await page.evaluate(() => window.orlena.ready);
        assert.equal(await servedVersion(page), "two");
        assert.equal(await page.$("#update"), null, "no offer once the new version runs");
        expectNoErrors(page);
      }
    },
    { root: site },
  );
});

test("after an update the game starts offline, the browser's HTTP cache empty", async () => {
  const site = copyOfSite();
  publish(site, "one");
  const server = await startServer(site);
  const browser = await launchBrowser();
  try {
    const first = await visit(browser, server.url);
    await keptForOffline(first.page);
    // The new version finds the card sheet this player needs nowhere but
    // in the old version's cache.
    await clearHttpCache(first.page);
    const two = publish(site, "two");
    const during = await visit(browser, server.url);
    assert.equal(during.waiting, true);
    await first.page.close();
    await during.page.close();
    await waitForCaches(browser, server.url, [cacheOf(server.url, two)]);

    await server.close();
    const offline = await browser.newPage();
    await clearHttpCache(offline);
    await offline.close();
    const page = await openGame(browser, server.url, { seconds: kSeconds });
    assert.equal(await servedVersion(page), "two");
    await expectPlays(page);
    expectNoErrors(page);
  } finally {
    await browser.close();
    await server.close();
  }
});

test("two copies of the site on one origin each play offline after the other's visit", async () => {
  const root = mkdtempSync(path.join(tmpdir(), "orlena-sites-"));
  copies.push(root);
  for (const name of ["one", "two"]) cpSync(siteDir, path.join(root, name), { recursive: true });
  // The copies differ, as a staging copy and the published one would.
  appendFileSync(path.join(root, "two", "index.html"), "<!-- the staging copy -->\n");
  stampSite(path.join(root, "two"));

  const server = await startServer(root);
  const browser = await launchBrowser();
  try {
    const urls = ["one/", "two/"].map((folder) => new URL(folder, server.url).href);
    for (const url of urls) {
      const page = await openGame(browser, url, { seconds: kSeconds });
      await keptForOffline(page);
      await page.close();
    }
    await server.close();
    for (const url of urls) {
      const page = await openGame(browser, url, { seconds: kSeconds });
      await expectPlays(page);
      expectNoErrors(page);
      await page.close();
    }
  } finally {
    await browser.close();
    await server.close();
  }
});

test("a host that serves the site's folder without the final slash gets the page there", async () => {
  const root = mkdtempSync(path.join(tmpdir(), "orlena-sites-"));
  copies.push(root);
  cpSync(siteDir, path.join(root, "game"), { recursive: true });
  await withBrowser(
    async (browser, url) => {
      const page = await openGame(browser, new URL("game", url).href, { seconds: kSeconds });
      assert.equal(page.url(), new URL("game/", url).href);
      await expectPlays(page);
      expectNoErrors(page);
    },
    { root, slashlessFolders: true },
  );
});

test("a file the worker cannot keep, the browser's storage full, is still served", async () => {
  await withBrowser(async (browser, url) => {
    const first = await openGame(browser, url, { seconds: kSeconds });
    await keptForOffline(first);
    // A page the worker serves asks for another screen's sheet, which the
    // worker fetches on request.
    const page = await openGame(browser, url, { seconds: kSeconds });
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null));
    const session = await page.createCDPSession();
    await session.send("Storage.overrideQuotaForOrigin", {
      origin: new URL(url).origin,
      quotaSize: 1,
    });
    const status = await page.evaluate(async () => (await fetch("cards@1.5x.webp")).status);
    assert.equal(status, 200);
    expectNoErrors(page);
  });
});

// Whether the first card of the deal is drawn one to one from the sheet
// drawn at the picture's ratio.
function firstCardFromItsSheet(picture) {
  const { width, height } = cardSizeAt(picture.ratio);
  const cell = sheetCell(imageIndexOf(findDeal("deal", kSeconds).table[0]), picture.ratio);
  const place = cardPlace(0);
  const at = (point) => Math.round(point * picture.ratio);
  return compareBlocks(picture, at(place.x), at(place.y), sheet(picture.ratio), cell.x, cell.y, width, height) === null;
}

// Only the sheets that the worker could not have: refused while offline.
function expectOnlySheetsRefused(page) {
  page.errors = page.errors.filter((error) => !/status of 503/.test(error));
  expectNoErrors(page);
}

for (const { first, offline } of [
  { first: 1, offline: [1.25, 1.5, 2, 3] },
  { first: 2, offline: [1] },
]) {
  test(`after a visit at pixel ratio ${first}, tabs at ${offline.join(", ")} play offline, and get their sheet back online`, async () => {
    let server = await startServer(siteDir);
    const browser = await launchBrowser();
    try {
      const visit = await openGame(browser, server.url, {
        seconds: kSeconds,
        viewport: { deviceScaleFactor: first },
      });
      await keptForOffline(visit);
      await visit.close();
      await server.close();

      const tabs = [];
      for (const ratio of offline) {
        const page = await openGame(browser, server.url, {
          seconds: kSeconds,
          viewport: { deviceScaleFactor: ratio },
        });
        assert.equal(await page.$("dialog[open]"), null, `a box at ratio ${ratio}`);
        await page.bringToFront();
        const picture = await tablePicture(page);
        assert.equal(picture.width, Math.round(704 * ratio));
        assert.deepEqual(tablePixel(picture, 300, 200), kGreen);
        tabs.push({ page, ratio });
      }
      // The kept sheet, fitted: right in size, but not the drawn one. (A
      // tab out of view paints nothing.)
      const fitted = tabs[0];
      await fitted.page.bringToFront();
      assert.equal(firstCardFromItsSheet(await tablePicture(fitted.page)), false);
      await expectPlays(fitted.page);

      // The network comes back: the tab fetches the sheet of its ratio.
      server = await startServer(siteDir, { port: server.port });
      await fitted.page.setOfflineMode(true);
      await fitted.page.setOfflineMode(false);
      await waitUntil(
        fitted.page,
        async () => {
          const picture = await tablePicture(fitted.page);
          return firstCardFromItsSheet(picture) && picture;
        },
        `the cards of the sheet drawn at ${fitted.ratio}`,
      );
      for (const { page } of tabs) expectOnlySheetsRefused(page);
    } finally {
      await browser.close();
      await server.close();
    }
  });
}

// The worker keeps what the page has just loaded without fetching it again,
// with or without the validators that would let the browser revalidate.
for (const validators of [true, false]) {
  test(`a first visit downloads no file twice, ${validators ? "with" : "without"} ETag`, async () => {
    const requests = [];
    const server = await startServer(siteDir, { requests, validators });
    const browser = await launchBrowser();
    try {
      const page = await openGame(browser, server.url, { seconds: kSeconds });
      await keptForOffline(page);
      const downloads = new Map();
      for (const { url, status } of requests) {
        if (status === 200) downloads.set(url, (downloads.get(url) ?? 0) + 1);
      }
      const twice = [...downloads].filter(([, count]) => count > 1).map(([url]) => url);
      assert.deepEqual(twice, [], "files downloaded twice");
      assert.ok(downloads.has("/orlena.wasm") && downloads.has("/sw.js"), [...downloads.keys()].join());
      expectNoErrors(page);
    } finally {
      await browser.close();
      await server.close();
    }
  });
}
