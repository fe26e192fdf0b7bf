// A phone: a narrow viewport with touch and a high pixel ratio. The menu
// bar, the menus and the boxes keep a size to read and to touch; only the
// table and its status bar are scaled down to fit, and taps play the table
// and the menus; a pinch that starts outside the table may zoom the page.
import assert from "node:assert/strict";
import { test } from "node:test";

import {
  expectNoErrors,
  kPileClick,
  kUprightPileClick,
  menuItem,
  onScreen,
  openDialog,
  openGame,
  tableBox,
  waitUntil,
  tapTable,
  waitForStatus,
  windowPlace,
  withBrowser,
} from "./harness.mjs";

const phones = [
  { width: 360, height: 740, deviceScaleFactor: 3 },
  { width: 740, height: 360, deviceScaleFactor: 2 },
];

// The boxes of the menu items shown now, and the size of their text.
function shownItems(page) {
  return page.$$eval('[role="menuitem"], [role="menuitemradio"]', (items) =>
    items
      .filter((item) => item.checkVisibility())
      .map((item) => {
        const { width, height } = item.getBoundingClientRect();
        return { name: item.textContent, width, height, font: parseFloat(getComputedStyle(item).fontSize) };
      }),
  );
}

function expectTouchable(items, where) {
  assert.ok(items.length > 0, `no menu items shown ${where}`);
  for (const item of items) {
    assert.ok(item.width >= 24 && item.height >= 24, `${item.name} ${where}: ${item.width} x ${item.height}`);
    assert.ok(item.font >= 12, `${item.name} ${where}: text of ${item.font} px`);
  }
}

for (const viewport of phones) {
  test(`a ${viewport.width} x ${viewport.height} phone fits the table, keeps the menus readable and plays by taps`, async () => {
    await withBrowser(async (browser, url) => {
      const page = await openGame(browser, url, { seconds: 1765800000, viewport, touch: true });
      const box = await tableBox(page);
      assert.ok(box.x >= 0 && box.x + box.width <= viewport.width + 0.5, `table at ${box.x}+${box.width}`);
      assert.ok(box.y >= 0 && box.y + box.height <= viewport.height + 0.5, `table at ${box.y}+${box.height}`);
      // Upright on an upright phone, else the landscape table.
      const upright = viewport.height > viewport.width;
      const shape = upright ? 646 / 476 : 444 / 704;
      assert.ok(Math.abs(box.height / box.width - shape) < 0.01, `${box.width} x ${box.height}`);
      const pageSize = await page.evaluate(() => [
        document.documentElement.scrollWidth,
        document.documentElement.scrollHeight,
      ]);
      assert.deepEqual(pageSize, [viewport.width, viewport.height], "the page does not scroll");
      expectTouchable(await shownItems(page), "on the bar");

      const pile = upright ? kUprightPileClick : kPileClick;
      await tapTable(page, pile.x, pile.y);
      await waitForStatus(page, 0, " Карт в колоде: 32");

      for (const name of ["Настройки", "Смена рубашки"]) await (await menuItem(page, name)).tap();
      const open = await shownItems(page);
      expectTouchable(open, "in the open menus");
      // Every menu lies inside the viewport, scrolling what it cannot show.
      const outside = await page.$$eval('[role="menu"]', (menus) =>
        menus
          .filter((menu) => menu.checkVisibility() && getComputedStyle(menu).position !== "static")
          .map((menu) => {
            const { left, right, bottom } = menu.getBoundingClientRect();
            return { menu: menu.getAttribute("aria-label"), left, right, bottom };
          })
          .filter(({ left, right, bottom }) =>
            left < 0 || right > document.documentElement.clientWidth || bottom > window.innerHeight,
          ),
      );
      assert.deepEqual(outside, [], "menus reaching out of the viewport");
      await (await menuItem(page, "Рубашка № 7")).tap();
      await page.waitForFunction(() =>
        [...document.querySelectorAll('[aria-checked="true"]')].some(
          (item) => item.textContent === "Рубашка № 7",
        ),
      );

      // A box: its text readable, its button one for a finger.
      for (const name of ["Справка", "О программе"]) await (await menuItem(page, name)).tap();
      const dialog = await openDialog(page);
      const ok = await dialog.handle.$("button");
      const button = await ok.evaluate((element) => {
        const { width, height } = element.getBoundingClientRect();
        return { width, height, font: parseFloat(getComputedStyle(element).fontSize) };
      });
      assert.ok(button.width >= 44 && button.height >= 44, `OK is ${button.width} x ${button.height}`);
      assert.ok(button.font >= 12, `OK's text of ${button.font} px`);
      await ok.tap();
      await page.waitForFunction((box) => !box.isConnected, {}, dialog.handle);
      expectNoErrors(page);
    });
  });
}

// Headless Chromium synthesises no pinch of fingers, so the test reads what
// decides it: the touch-action in force where a pinch starts, which is
// what every element from there up to the page allows. Outside the table
// it allows the browser's zoom; on the table, the page takes the touches.
test("a pinch that starts outside the table may zoom the page", async () => {
  await withBrowser(async (browser, url) => {
    const viewport = phones[0];
    const page = await openGame(browser, url, { seconds: 1765800000, viewport, touch: true });
    const box = await tableBox(page);
    const zoomsAt = (x, y) =>
      page.evaluate(
        (px, py) => {
          for (let element = document.elementFromPoint(px, py); element; element = element.parentElement) {
            const action = getComputedStyle(element).touchAction;
            if (!/auto|manipulation|pinch-zoom/.test(action)) return `${element.tagName} ${action}`;
          }
          return "zooms";
        },
        x,
        y,
      );
    const bar = await (await menuItem(page, "Настройки")).boundingBox();
    for (const [where, x, y] of [
      ["the menu bar", bar.x + bar.width / 2, bar.y + bar.height / 2],
      ["the page below the window", viewport.width / 2, box.y + box.height + 40],
    ]) {
      assert.equal(await zoomsAt(x, y), "zooms", where);
    }
    assert.notEqual(await zoomsAt(box.x + box.width / 2, box.y + box.height / 2), "zooms", "the table");
    expectNoErrors(page);
  });
});

// A device turned landscape, portrait, landscape, portrait in the middle of
// a game: after each turn the whole window is on the screen, in its middle,
// and the game goes on where it was.
const devices = [
  { width: 360, height: 740, deviceScaleFactor: 3 },
  { width: 412, height: 915, deviceScaleFactor: 1 },
  { width: 768, height: 1024, deviceScaleFactor: 1 },
];
for (const device of devices) {
  test(`a ${device.width} x ${device.height} device turned three times keeps its window on the screen and its game`, async (t) => {
    await withBrowser(async (browser, url) => {
      const landscape = { ...device, width: device.height, height: device.width };
      const page = await openGame(browser, url, { seconds: 1765800000, viewport: landscape, touch: true });
      let deck = 33;
      for (const [turn, viewport] of [["portrait", device], ["landscape", landscape], ["portrait", device]]) {
        await page.setViewport({ ...viewport, hasTouch: true, isMobile: true, isLandscape: turn === "landscape" });
        const place = await waitUntil(
          page,
          async () => {
            const shown = await windowPlace(page);
            // The table stands as the screen does.
            const upright = viewport.height > viewport.width;
            return shown.width === viewport.width && shown.upright === upright && onScreen(shown) && shown;
          },
          `the window inside the ${turn} viewport`,
        );
        const margins = [place.left, place.width - place.right, place.top, place.height - place.bottom];
        // In the middle, at whole pixels: one margin may lose a pixel short
        // of a whole one to the other.
        assert.ok(Math.abs(margins[0] - margins[1]) < 2, `${turn}: left and right margins ${margins}`);
        assert.ok(Math.abs(margins[2] - margins[3]) < 2, `${turn}: top and bottom margins ${margins}`);
        t.diagnostic(
          `${viewport.width} x ${viewport.height} at ${viewport.deviceScaleFactor}: window ` +
            `${place.left},${place.top} to ${place.right.toFixed(1)},${place.bottom.toFixed(1)}, ` +
            `card ${place.card.toFixed(1)} CSS px wide, status text ${place.status.toFixed(1)} CSS px`,
        );
        const pile = turn === "portrait" ? kUprightPileClick : kPileClick;
        await tapTable(page, pile.x, pile.y);
        deck -= 1;
        await waitForStatus(page, 0, ` Карт в колоде: ${deck}`);
      }
      expectNoErrors(page);
    });
  });
}

// The status bar at a size to read wherever the table is drawn small (on a
// touch screen, or a desktop's small viewport): 12 CSS pixels at least,
// every panel's text whole, the longest the game writes (" Возможных ходов
// нет.") among them. A desktop with room for the table keeps the bar of a
// desktop window, over the table's bottom at the table's scale.
for (const { viewport, touch, readable } of [
  { viewport: { width: 360, height: 740, deviceScaleFactor: 3 }, touch: true, readable: true },
  { viewport: { width: 740, height: 360, deviceScaleFactor: 2 }, touch: true, readable: true },
  { viewport: { width: 600, height: 380, deviceScaleFactor: 1 }, touch: false, readable: true },
  { viewport: { width: 1024, height: 768, deviceScaleFactor: 1 }, touch: false, readable: false },
]) {
  const where = `${viewport.width} x ${viewport.height}${touch ? " with touch" : ""}`;
  test(`the status bar at ${where} ${readable ? "keeps a size to read" : "is a desktop window's"}`, async () => {
    await withBrowser(async (browser, url) => {
      const page = await openGame(browser, url, { seconds: 1765800000, viewport, touch });
      const bar = await page.evaluate(() => {
        const panels = [...document.querySelectorAll(".status-bar > .panel")];
        panels[3].textContent = " Возможных ходов нет.";
        const element = document.querySelector(".status-bar");
        const { bottom } = element.getBoundingClientRect();
        const canvas = document.querySelector("canvas#table").getBoundingClientRect();
        return {
          font: parseFloat(getComputedStyle(element).fontSize),
          onTable: element.parentElement.classList.contains("client"),
          belowTable: (() => {
            const client = document.querySelector(".client");
            const height = parseFloat(client.style.height);
            const scale = canvas.height / height;
            return element.getBoundingClientRect().top >= canvas.top + (height - 19) * scale - 0.5;
          })(),
          bottom,
          cut: panels.filter((panel) => panel.scrollWidth > panel.clientWidth).map((panel) => panel.textContent),
        };
      });
      assert.deepEqual(bar.cut, [], "panels whose text is cut off");
      assert.ok(bar.bottom <= viewport.height + 0.5, `the bar ends at ${bar.bottom}`);
      if (readable) {
        assert.ok(bar.font >= 12, `status text of ${bar.font} px`);
        assert.ok(!bar.onTable && bar.belowTable, "the bar lies below the table");
      } else {
        assert.deepEqual([bar.font, bar.onTable], [11, true]);
      }
      expectNoErrors(page);
    });
  });
}
