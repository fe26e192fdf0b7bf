// The site kept by its service worker: after one visit the game plays with
// the network off, and a new version of the site replaces the old one whole
// once it is complete on the server, never as a mix of the two.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, test } from "node:test";

import {
  clickTable,
  expectNoErrors,
  kPileClick,
  openGame,
  siteDir,
  sourceDir,
  tablePicture,
  tablePixel,
  kGreen,
  waitForStatus,
  waitUntil,
  withBrowser,
} from "./harness.mjs";

const kSeconds = 1765800000;

// Waits until the page's service worker is active with every file kept;
// returns the names of the caches.
async function keptForOffline(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  return page.evaluate(() => caches.keys());
}

test("after one visit the game plays with the network switched off", async () => {
  await withBrowser(async (browser, url) => {
    const page = await openGame(browser, url, { seconds: kSeconds });
    const caches = await keptForOffline(page);
    assert.equal(caches.length, 1, `caches: ${caches}`);

    await page.setOfflineMode(true);
    await page.reload({ waitUntil: "load" });
    await waitForStatus(page, 3, " Новая игра.");
    assert.ok(
      await page.evaluate(() => navigator.serviceWorker.controller !== null),
      "the reloaded page is served by the worker",
    );
    assert.deepEqual(tablePixel(await tablePicture(page), 300, 200), kGreen);
    await clickTable(page, kPileClick.x, kPileClick.y);
    await waitForStatus(page, 0, " Карт в колоде: 32");
    expectNoErrors(page);
  });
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

// A copy of the site that the test changes as a publisher would.
const site = mkdtempSync(path.join(tmpdir(), "orlena-site-"));
after(() => rmSync(site, { recursive: true, force: true }));

function stampSite() {
  execFileSync(process.env.ORLENA_CMAKE ?? "cmake", [
    `-DSOURCE_DIR=${sourceDir}`,
    `-DSITE_DIR=${site}`,
    "-P",
    path.join(sourceDir, "tools/web/finish_site.cmake"),
  ]);
  return readFileSync(path.join(site, "sw.js"), "utf8").match(/const VERSION = "(\w+)"/)[1];
}

// Opens the site in a new tab, lets the browser look for a new worker and
// waits until it has settled: installed and waiting, or failed. Returns the
// caches then and the text of index.html as the tab was served it.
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
    const served = await (await fetch("index.html")).text();
    return {
      caches: (await caches.keys()).sort(),
      waiting: registration.waiting !== null,
      marker: (served.match(/<!-- (site version \w+) -->/) ?? [null, null])[1],
    };
  });
  return { page, ...state };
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
  cpSync(siteDir, site, { recursive: true });
  const index = path.join(site, "index.html");
  const original = readFileSync(index, "utf8");
  appendFileSync(index, "<!-- site version one -->\n");
  const one = stampSite();

  await withBrowser(
    async (browser, url) => {
      const first = await visit(browser, url);
      await waitUntil(first.page, async () => (await keptForOffline(first.page)).length === 1, "v1");
      await first.page.close();

      // Version two is stamped, but the server still has version one's page.
      writeFileSync(index, original + "<!-- site version two -->\n");
      const two = stampSite();
      writeFileSync(index, original + "<!-- site version one -->\n");
      const half = await visit(browser, url);
      assert.deepEqual(half.caches, [`orlena-${one}`], "caches while version two is incomplete");
      assert.equal(half.marker, "site version one");
      assert.equal(half.waiting, false);
      await half.page.close();

      // Version two is complete: the next visit still plays version one and
      // installs two beside it; once no tab shows one, two takes over.
      writeFileSync(index, original + "<!-- site version two -->\n");
      const during = await visit(browser, url);
      assert.equal(during.marker, "site version one");
      assert.equal(during.waiting, true, "version two waits for version one's tabs to close");
      expectNoErrors(during.page);
      await during.page.close();

      await waitForCaches(browser, url, [`orlena-${two}`]);
      const next = await visit(browser, url);
      assert.deepEqual(next.caches, [`orlena-${two}`]);
      assert.equal(next.marker, "site version two");
      expectNoErrors(next.page);
    },
    { root: site },
  );
});
