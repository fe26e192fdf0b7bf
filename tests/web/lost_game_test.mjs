// A lost deal, played with real clicks: the modal box with its caption and
// text and a focused OK button; however the player closes it, a new deal
// follows at once.
import assert from "node:assert/strict";
import { test } from "node:test";

import {
  expectNoErrors,
  findDeal,
  openDialog,
  openGame,
  playClick,
  statusTexts,
  waitForStatus,
  withBrowser,
} from "./harness.mjs";

const lost = findDeal("losing", 1765800000);
const kLostTexts = [
  "К сожалению, возможных ходов нет. Игра окончена.",
  "Как жаль... У меня почти получилось...",
];

const closings = [
  ["a click on OK", (page, dialog) => dialog.handle.$("button").then((ok) => ok.click())],
  ["Enter", (page) => page.keyboard.press("Enter")],
  ["Escape", (page) => page.keyboard.press("Escape")],
];

for (const [how, close] of closings) {
  test(`a lost deal shows the box, and ${how} closes it and deals anew`, async () => {
    await withBrowser(async (browser, url) => {
      const page = await openGame(browser, url, { seconds: lost.seconds });
      for (const click of lost.clicks) await playClick(page, click);

      const dialog = await openDialog(page);
      assert.equal(dialog.name, "Пасьянс не сошёлся !");
      assert.ok(
        kLostTexts.some((text) => dialog.text.includes(text)),
        `the box says ${JSON.stringify(dialog.text)}`,
      );
      const focused = await page.evaluate(
        (box) => box.contains(document.activeElement) && document.activeElement.tagName,
        dialog.handle,
      );
      assert.equal(focused, "DIALOG", "the box has the focus");
      assert.equal((await statusTexts(page))[3], " Возможных ходов нет.");

      await close(page, dialog);
      await waitForStatus(page, 0, " Карт в колоде: 33");
      assert.deepEqual((await statusTexts(page)).slice(0, 3), [
        " Карт в колоде: 33",
        " Карт на столе: 3",
        " Удачных цепочек: 0",
      ]);
      assert.equal(await dialog.handle.isVisible(), false, "the box after it was closed");
      expectNoErrors(page);
    });
  });
}
