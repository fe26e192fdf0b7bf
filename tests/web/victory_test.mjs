// A won deal, played with real clicks on a deal known to be winnable: the
// victory text and label, the table fading to dark green, then the
// fireworks over a night sky, with the label gone.
import assert from "node:assert/strict";
import { test } from "node:test";

import {
  expectNoErrors,
  findDeal,
  openGame,
  playClick,
  tablePicture,
  tablePixel,
  waitForStatus,
  waitUntil,
  withBrowser,
} from "./harness.mjs";

const kNightSky = [0x00, 0x30, 0x00];
// A point of the table that no card of a won row covers.
const kOpenTable = { x: 400, y: 300 };

async function labelShown(page) {
  return page.evaluate(() =>
    [...document.querySelectorAll("body *")].some(
      (element) =>
        element.children.length === 0 &&
        element.textContent.trim() === "ПОБЕДА !!!" &&
        element.checkVisibility(),
    ),
  );
}

// Distinct colours of the picture other than the night sky, counted among
// saturated pixels: sparks of several colours.
function sparkColours(picture) {
  const colours = new Set();
  for (let i = 0; i < picture.data.length; i += 4) {
    const [r, g, b] = picture.data.subarray(i, i + 3);
    if (Math.max(r, g, b) - Math.min(r, g, b) > 96 && !(r === 0 && b === 0)) {
      colours.add((r << 16) | (g << 8) | b);
    }
  }
  return colours.size;
}

test("a winning removal shows the label, fades the table and sets off the fireworks", async () => {
  const won = findDeal("winnable", 1765800000);
  await withBrowser(async (browser, url) => {
    const page = await openGame(browser, url, { seconds: won.seconds });
    for (const click of won.clicks.slice(0, -1)) await playClick(page, click);
    assert.equal(await labelShown(page), false, "the label before the last removal");
    await playClick(page, won.clicks.at(-1));
    await waitForStatus(page, 3, " П о б е д а !!!");
    await waitForStatus(page, 0, " Карт в колоде: 0");
    await waitForStatus(page, 1, " Карт на столе: 2");
    assert.ok(await labelShown(page), "the victory label after the winning removal");

    const fading = await waitUntil(
      page,
      async () => {
        const [r, g, b] = tablePixel(await tablePicture(page), kOpenTable.x, kOpenTable.y);
        // Well before its end, so that the label is still up when asked.
        return r === 0 && b === 0 && g >= 64 && g < 0x80 && { g };
      },
      "the table to fade",
    );
    assert.ok(await labelShown(page), `the label during the fade (green ${fading.g})`);

    // The fireworks: the night sky over the whole table, the cards of the
    // row included, and sparks of several colours on it. The fade passes
    // through the sky's own green, but then the cards still show. A spark
    // may cover any one point, so most points of each sample will do.
    await waitUntil(
      page,
      async () => {
        const picture = await tablePicture(page);
        const skyAmong = (points) =>
          points.filter(([x, y]) => tablePixel(picture, x, y).join() === kNightSky.join()).length;
        const column = Array.from({ length: 40 }, (_, i) => [350, i * 11]);
        const firstCard = Array.from({ length: 25 }, (_, i) => [10 + (i % 5) * 14, 10 + Math.floor(i / 5) * 20]);
        return (
          skyAmong(column) > 30 && skyAmong(firstCard) > 18 && sparkColours(picture) >= 3
        );
      },
      "sparks of several colours on the night sky",
    );
    assert.equal(await labelShown(page), false, "the label during the fireworks");
    expectNoErrors(page);
  });
});
