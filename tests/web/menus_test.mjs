// The Help menu and the keyboard: Rules opens the rules pages in a new tab,
// or says that they are missing when the site has none; About shows its
// box; the menu bar works from the keyboard as a WAI-ARIA menu bar does;
// after Exit the keyboard is on the link that starts a new game, and in the
// table of the game it starts.
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, test } from "node:test";

import {
  chooseMenu,
  clickTable,
  expectNoErrors,
  firstDeal,
  kPileClick,
  kTitle,
  menuItem,
  openDialog,
  openGame,
  siteDir,
  statusTexts,
  waitForStatus,
  withBrowser,
} from "./harness.mjs";

const kSeconds = 1765800000;

test("Rules opens the rules pages of the site in a new tab", async () => {
  await withBrowser(async (browser, url) => {
    const page = await openGame(browser, url, { seconds: kSeconds });
    const rulesUrl = new URL("rules/index.html", url).href;
    const opened = browser.waitForTarget(
      (target) => target.type() === "page" && target.url() === rulesUrl,
    );
    await chooseMenu(page, "Справка", "Правила игры");
    const rules = await (await opened).page();
    await rules.waitForFunction(() => document.readyState === "complete");
    assert.equal(page.url(), url, "the game stays in its own tab");
    assert.equal(await rules.title(), "Правила игры");
    const picture = await rules.$eval('img[src="removal.png"]', (image) => image.naturalWidth);
    assert.equal(picture, 397, "the picture of a removal is shown");
    await Promise.all([rules.waitForNavigation(), rules.click('nav a[href="menu.html"]')]);
    assert.equal(await rules.title(), "Меню");
    expectNoErrors(page);
  });
});

const bareSite = mkdtempSync(path.join(tmpdir(), "orlena-site-"));
after(() => rmSync(bareSite, { recursive: true, force: true }));

test("Rules says the help is missing when the site has no rules pages", async () => {
  cpSync(siteDir, bareSite, { recursive: true, filter: (file) => !/[/\\]rules$/.test(file) });
  await withBrowser(
    async (browser, url) => {
      const page = await openGame(browser, url, { seconds: kSeconds });
      let tabs = 0;
      browser.on("targetcreated", (target) => (tabs += target.type() === "page" ? 1 : 0));
      await chooseMenu(page, "Справка", "Правила игры");
      const dialog = await openDialog(page);
      assert.match(dialog.text, /Файл справки "Orlena\.chm" .* не найден\./);
      await page.keyboard.press("Enter");
      await page.waitForFunction((box) => !box.checkVisibility(), {}, dialog.handle);
      assert.equal(tabs, 0, "no tab opened for missing rules");
      // The page asked the server for the rules page and was told it is not
      // there; the browser logs that answer.
      page.errors = page.errors.filter((error) => !/Failed to load resource: .* 404/.test(error));
      expectNoErrors(page);
    },
    { root: bareSite },
  );
});

test("About shows the title, version and author in a box", async () => {
  await withBrowser(async (browser, url) => {
    const page = await openGame(browser, url, { seconds: kSeconds });
    await chooseMenu(page, "Справка", "О программе");
    const dialog = await openDialog(page);
    assert.equal(dialog.name, "About...");
    assert.match(dialog.text, new RegExp(`${kTitle} Ver\\. 2\\.0 release`));
    assert.match(dialog.text, /Автор: Орлена Вей/);
    await (await dialog.handle.$("button")).click();
    await page.waitForFunction((box) => !box.checkVisibility(), {}, dialog.handle);
    expectNoErrors(page);
  });
});

test("the keyboard opens the Game menu from the menu bar and chooses New game", async () => {
  await withBrowser(async (browser, url) => {
    const page = await openGame(browser, url, { seconds: kSeconds });
    await clickTable(page, kPileClick.x, kPileClick.y);
    await waitForStatus(page, 0, " Карт в колоде: 32");

    await (await menuItem(page, "Игра")).focus();
    await page.keyboard.press("ArrowDown");
    const first = await menuItem(page, "Новая игра");
    assert.ok(await first.evaluate((item) => item === document.activeElement), "focus on New game");
    await page.keyboard.press("Enter");
    await waitForStatus(page, 0, " Карт в колоде: 33");
    assert.equal((await statusTexts(page))[3], " Новая игра.");
    expectNoErrors(page);
  });
});

test("Alt alone and F10 take the keyboard from the table to the menu bar, Alt and Escape give it back", async () => {
  await withBrowser(async (browser, url) => {
    const page = await openGame(browser, url, { seconds: kSeconds });
    await clickTable(page, kPileClick.x, kPileClick.y);
    await waitForStatus(page, 0, " Карт в колоде: 32");
    const focused = () =>
      page.evaluate((active = document.activeElement) =>
        active.closest(".entry")?.querySelector(".text").textContent ??
        (active.closest("[role=grid]") && (active.getAttribute("aria-label") ?? active.textContent)));
    for (const [key, back] of [["Alt", "Alt"], ["F10", "Escape"]]) {
      await page.keyboard.press(key);
      assert.equal(await focused(), "Игра", `${key} from the table`);
      await page.keyboard.press("ArrowDown");
      assert.equal(await focused(), "Новая игра");
      await page.keyboard.press(back);
      if (back === "Escape") await page.keyboard.press(back);
      assert.equal(await focused(), "колода, 32 карты", `${back} back to the table`);
    }
    assert.equal((await statusTexts(page))[0], " Карт в колоде: 32", "the game is untouched");
    expectNoErrors(page);
  });
});

test("F2 deals a new game and F1 opens the rules, both shown beside their items", async () => {
  await withBrowser(async (browser, url) => {
    const page = await openGame(browser, url, { seconds: kSeconds });
    for (const [name, key] of [["Новая игра", "F2"], ["Правила игры", "F1"]]) {
      const shown = await page.$$eval("[role=menuitem]", (items, caption) => {
        const entry = items.find((one) => one.querySelector(".text").textContent === caption);
        return [entry.querySelector(".shortcut")?.textContent, entry.getAttribute("aria-keyshortcuts")];
      }, name);
      assert.equal(shown[0], key, `${name} shows ${key}`);
      assert.ok(shown[1].split(" ").includes(key), `${name}: aria-keyshortcuts ${shown[1]}`);
    }

    await clickTable(page, kPileClick.x, kPileClick.y);
    await waitForStatus(page, 0, " Карт в колоде: 32");
    const inTheTable = () => page.evaluate(() => !!document.activeElement.closest('[role="grid"]'));
    assert.ok(await inTheTable(), "a click on the table takes the keyboard there");
    await page.keyboard.press("F2");
    await waitForStatus(page, 0, " Карт в колоде: 33");
    assert.equal((await statusTexts(page))[3], " Новая игра.");
    assert.ok(await inTheTable(), "F2 leaves the keyboard on the table");

    const rulesUrl = new URL("rules/index.html", url).href;
    const opened = browser.waitForTarget(
      (target) => target.type() === "page" && target.url() === rulesUrl,
    );
    await page.keyboard.press("F1");
    const rules = await (await opened).page();
    await rules.waitForFunction(() => document.readyState === "complete");
    assert.equal(await rules.title(), "Правила игры");

    // Each key shows on the right of its item, not down in the next one's line.
    await page.bringToFront();
    const menus = [["Игра", "Новая игра", "F2"], ["Справка", "Правила игры", "F1"]];
    for (const [menu, name, key] of menus) {
      await (await menuItem(page, menu)).click();
      const [entry, shown] = await page.$$eval("[role=menuitem]", (items, caption) => {
        const entry = items.find((one) => one.querySelector(".text").textContent === caption);
        return [entry, entry.querySelector(".shortcut")].map((part) =>
          part.getBoundingClientRect().toJSON());
      }, name);
      const inItsLine = shown.top >= entry.top && shown.bottom <= entry.bottom;
      assert.ok(inItsLine && shown.left > entry.left + entry.width / 2,
        `${key} at ${JSON.stringify(shown)} in ${name} at ${JSON.stringify(entry)}`);
      await page.mouse.click(1, 1);
    }
    expectNoErrors(page);
  });
});

test("after a command, and after OK on the box it opened, the keyboard is on the menu bar", async () => {
  await withBrowser(async (browser, url) => {
    const page = await openGame(browser, url, { seconds: kSeconds });
    const focused = () => page.evaluate(() => document.activeElement.textContent);
    // Alt with С twice: Справка, whose letter Настройки shares.
    await page.keyboard.down("Alt");
    await page.keyboard.press("KeyC");
    await page.keyboard.press("KeyC");
    await page.keyboard.up("Alt");
    assert.equal(await focused(), "Справка");
    await page.keyboard.press("Enter");
    await page.keyboard.press("End");
    assert.equal(await focused(), "О программе");
    await page.keyboard.press("Enter");
    const dialog = await openDialog(page);
    assert.equal(await page.evaluate(() => document.activeElement.tagName), "DIALOG");
    await page.keyboard.press("Enter");
    await page.waitForFunction((box) => !box.isConnected, {}, dialog.handle);
    assert.equal(await focused(), "Справка");

    // A command with no box leaves the keyboard on the bar as well.
    await clickTable(page, kPileClick.x, kPileClick.y);
    await waitForStatus(page, 0, " Карт в колоде: 32");
    await page.keyboard.press("ArrowLeft");
    await page.keyboard.press("ArrowLeft");
    await page.keyboard.press("Enter");
    await page.keyboard.press("Enter");
    await waitForStatus(page, 0, " Карт в колоде: 33");
    assert.equal(await focused(), "Игра");
    expectNoErrors(page);
  });
});

test("after Exit the keyboard is on the new start, and after it in the new game's table", async () => {
  await withBrowser(async (browser, url) => {
    const page = await openGame(browser, url, { seconds: kSeconds });
    await chooseMenu(page, "Игра", "Выход");
    await page.waitForSelector("#ended", { visible: true });
    const focused = () =>
      page.evaluate(() => ({
        text: document.activeElement.textContent,
        role: document.activeElement.getAttribute("role") ?? document.activeElement.localName,
      }));
    assert.deepEqual(await focused(), { text: "Начать снова", role: "a" });
    await Promise.all([page.waitForNavigation(), page.keyboard.press("Enter")]);
    await firstDeal(page);
    await waitForStatus(page, 3, " Новая игра.");
    assert.equal(new URL(page.url()).search, "", "the address after the new start");
    assert.ok(
      await page.evaluate(() => document.activeElement.closest('[role="grid"]') !== null),
      `the keyboard is on ${JSON.stringify(await focused())}, not in the table`,
    );
    expectNoErrors(page);
  });
});
