// A phone: a narrow viewport with touch and a high pixel ratio. The whole
// window scales down to fit, keeping its proportions, and taps play the
// table and the menus.
import assert from "node:assert/strict";
import { test } from "node:test";

import {
  expectNoErrors,
  kPileClick,
  menuItem,
  openGame,
  tableBox,
  tapTable,
  waitForStatus,
  withBrowser,
} from "./harness.mjs";

const phones = [
  { width: 360, height: 740, deviceScaleFactor: 3 },
  { width: 740, height: 360, deviceScaleFactor: 2 },
];

for (const viewport of phones) {
  test(`a ${viewport.width} x ${viewport.height} phone shows the whole window and plays by taps`, async () => {
    await withBrowser(async (browser, url) => {
      const page = await openGame(browser, url, { seconds: 1765800000, viewport, touch: true });
      const box = await tableBox(page);
      assert.ok(box.x >= 0 && box.x + box.width <= viewport.width + 0.5, `table at ${box.x}+${box.width}`);
      assert.ok(Math.abs(box.height / box.width - 444 / 704) < 0.01, `${box.width} x ${box.height}`);
      const pageWidth = await page.evaluate(() => document.documentElement.scrollWidth);
      assert.ok(pageWidth <= viewport.width, `the page is ${pageWidth} px wide`);

      await tapTable(page, kPileClick.x, kPileClick.y);
      await waitForStatus(page, 0, " Карт в колоде: 32");

      for (const name of ["Настройки", "Смена рубашки", "Рубашка № 1"]) {
        await (await menuItem(page, name)).tap();
      }
      // Open again to read the check mark.
      for (const name of ["Настройки", "Смена рубашки"]) await (await menuItem(page, name)).tap();
      const checked = await (await menuItem(page, "Рубашка № 1")).evaluate((item) =>
        item.getAttribute("aria-checked"),
      );
      assert.equal(checked, "true");
      expectNoErrors(page);
    });
  });
}
