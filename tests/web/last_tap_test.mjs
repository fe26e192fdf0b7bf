// The box that a lost game's last tap opens takes none of that tap's events,
// wherever on the row the tap lands: a deal lost by a tap on each place of
// the upright row, from the second card (the first removes nothing) to the
// 34th. A loss by a tap on the 35th would need all 36 cards in the row with
// one removal left and none after it: the finder's search found no such deal
// in 100,000.
import assert from "node:assert/strict";
import { test } from "node:test";

import { findDeal, loseByTaps, openUpright, withBrowser } from "./harness.mjs";

// For each place, the start time from which the deal finder's search finds
// a deal lost there soon.
const kLossesFrom = [
  [1, 1765800000], [2, 1765800002], [3, 1765800000], [4, 1765800000], [5, 1765800000],
  [6, 1765800000], [7, 1765800000], [8, 1765800000], [9, 1765800000], [10, 1765800001],
  [11, 1765800001], [12, 1765800001], [13, 1765800000], [14, 1765800000], [15, 1765800000],
  [16, 1765800000], [17, 1765800000], [18, 1765800000], [19, 1765800000], [20, 1765800000],
  [21, 1765800000], [22, 1765800000], [23, 1765800000], [24, 1765800000], [25, 1765800000],
  [26, 1765800006], [27, 1765800006], [28, 1765800020], [29, 1765800302], [30, 1765800279],
  [31, 1765803857], [32, 1765808204], [33, 1765819070],
];

test("a game lost by a tap on any place of the upright row keeps its box until OK is tapped", async () => {
  const losses = kLossesFrom.map(([place, from]) => {
    const lost = findDeal("losing-at", from, place);
    assert.equal(lost.clicks.at(-1), String(place), `the last tap of the deal lost at ${place}`);
    return { place, ...lost };
  });
  // One page at a time: a page in the background gets no animation frames.
  await withBrowser(async (browser, url) => {
    for (const lost of losses) {
      try {
        const page = await openUpright(browser, url, lost.seconds);
        await loseByTaps(page, lost);
        await page.close();
      } catch (error) {
        error.message = `lost by a tap on place ${lost.place}: ${error.message}`;
        throw error;
      }
    }
  });
});
