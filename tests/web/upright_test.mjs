// A phone held upright: the table stands upright too, six cards to a grid
// row, and plays by taps to the end of a game, won or lost; a turn of the
// phone in the middle of a game keeps the game. The keyboard and screen
// readers find the upright grid.
import assert from "node:assert/strict";
import { test } from "node:test";

import {
  expectNoErrors,
  findDeal,
  kUprightPhone as kPhone,
  loseByTaps,
  openUpright,
  playUprightTap,
  statusTexts,
  waitForStatus,
  waitUntil,
  withBrowser,
} from "./harness.mjs";

const won = findDeal("winnable", 1765800000);
const lost = findDeal("losing", 1765800000);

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
    await loseByTaps(await openUpright(browser, url, lost.seconds), lost);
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
