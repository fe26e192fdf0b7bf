// A phone held upright: the table stands upright too, six cards to a grid
// row, and plays by taps to the end of a game, won or lost; a turn of the
// phone in the middle of a game keeps the game. The keyboard and screen
// readers find the upright grid.
import assert from "node:assert/strict";
import { test } from "node:test";

import {
  expectNoErrors,
  findDeal,
  openDialog,
  openGame,
  playUprightTap,
  statusTexts,
  tableBox,
  waitForStatus,
  waitUntil,
  withBrowser,
} from "./harness.mjs";

const kPhone = { width: 360, height: 740, deviceScaleFactor: 3 };
const won = findDeal("winnable", 1765800000);
const lost = findDeal("losing", 1765800000);

async function openUpright(browser, url, seconds) {
  const page = await openGame(browser, url, { seconds, viewport: kPhone, touch: true });
  const box = await tableBox(page);
  // The upright client area is 476 x 646, every card at least 50 CSS
  // pixels wide, and the whole window on the screen.
  assert.ok(Math.abs(box.height / box.width - 646 / 476) < 0.01, `${box.width} x ${box.height}`);
  assert.ok(71 * box.scale >= 50, `cards ${71 * box.scale} CSS px wide`);
  const window = await page.$eval(".window", (shown) => shown.getBoundingClientRect().toJSON());
  assert.ok(window.top >= 0 && window.bottom <= kPhone.height, JSON.stringify(window));
  return page;
}

test("a won game played by taps on the upright table ends in the victory", async () => {
  await withBrowser(async (browser, url) => {
    const page = await openUpright(browser, url, won.seconds);
    for (const click of won.clicks) await playUprightTap(page, click);
    await waitForStatus(page, 3, " П о б е д а !!!");
    await waitForStatus(page, 1, " Карт на столе: 2");
    const label = await page.evaluate(() => {
      const shown = [...document.querySelectorAll(".client-label")].find((each) => !each.hidden);
      const table = document.querySelector(".client").getBoundingClientRect();
      const box = shown?.getBoundingClientRect();
      const inside = box && box.left >= table.left && box.right <= table.right + 0.5;
      return box && { inside, text: shown.textContent };
    });
    assert.deepEqual(label, { inside: true, text: "ПОБЕДА !!!" }, "the victory label across the table");
    expectNoErrors(page);
  });
});

test("a lost game played by taps on the upright table keeps its box until OK is tapped", async () => {
  await withBrowser(async (browser, url) => {
    const page = await openUpright(browser, url, lost.seconds);
    await page.evaluate(() => {
      window.clicks = 0;
      document.addEventListener("click", () => (window.clicks += 1), true);
    });
    for (const click of lost.clicks) await playUprightTap(page, click);
    const dialog = await openDialog(page);
    assert.equal(dialog.name, "Пасьянс не сошёлся !");
    // Every tap's click has come, the last one's after the box opened.
    await page.waitForFunction((taps) => window.clicks === taps, {}, lost.clicks.length);
    assert.equal(await dialog.handle.isVisible(), true, "the box after the last tap's click");
    assert.equal((await statusTexts(page))[3], " Возможных ходов нет.");
    await (await dialog.handle.$("button")).tap();
    await waitForStatus(page, 0, " Карт в колоде: 33");
    expectNoErrors(page);
  });
});

test("screen readers find the upright grid, and a turn of the phone keeps the game", async () => {
  await withBrowser(async (browser, url) => {
    const page = await openUpright(browser, url, won.seconds);
    const grid = () =>
      page.$eval('[role="grid"]', (shown) => {
        const rows = [...shown.querySelectorAll('[role="row"]')];
        const cells = rows.map((row) => row.querySelectorAll('[role="gridcell"]').length);
        return [rows.length, ...new Set(cells)];
      });
    // Rows and cells for the grid's places: three cards in grid row 0, the
    // pile at the grid's last place, six rows of six.
    assert.deepEqual(await grid(), [6, 6]);
    for (const click of won.clicks.slice(0, 8)) await playUprightTap(page, click);
    const before = await statusTexts(page);
    const turned = { ...kPhone, width: kPhone.height, height: kPhone.width };
    await page.setViewport({ ...turned, hasTouch: true, isMobile: true, isLandscape: true });
    await waitUntil(page, async () => (await grid())[1] === 9, "the landscape grid after the turn");
    assert.deepEqual(await statusTexts(page), before, "the game after the turn");
    await page.setViewport({ ...kPhone, hasTouch: true, isMobile: true });
    await waitUntil(
      page,
      async () => (await grid())[1] === 6,
      "the upright grid after the turn back",
    );
    for (const click of won.clicks.slice(8)) await playUprightTap(page, click);
    await waitForStatus(page, 3, " П о б е д а !!!");
    expectNoErrors(page);
  });
});
