// The table from the keyboard and as a screen reader reads it, in the game's
// page: Chromium's accessibility tree shows the grid of named cells over the
// cards in rows and cells as the table lays them out, the pile a button,
// the status bar a status bar of its panels and one polite live region;
// the keys move the focus among the cells and play, Tab leaves the
// grid; the focus cue comes with Tab into the table or the first key and
// goes with the next press of a mouse or a finger, which see the picture
// they always saw; a deal is won, and another lost, with the keys alone.
import assert from "node:assert/strict";
import { test } from "node:test";

import {
  cardPlace,
  clickTable,
  expectNoErrors,
  findDeal,
  kCardHeight,
  kCardWidth,
  kGreen,
  openDialog,
  openGame,
  pilePlace,
  sharedSite,
  sparkColours,
  tableBox,
  tablePicture,
  tablePixel,
  tapTable,
  waitForStatus,
  waitUntil,
} from "./harness.mjs";

const kSeconds = 1765800000;
// The deal of kSeconds: three cards and a pile of 33.
const kCardNames = ["король червей, 1 из 3", "семёрка треф, 2 из 3", "валет пик, 3 из 3"];
const kPileName = "колода, 33 карты";
const card = (index) => ({ role: "gridcell", name: kCardNames[index] });
const pile = (name = kPileName) => ({ role: "button", name });

const site = sharedSite();

// The cells that show an item (the grid's other places are empty cells),
// and the region that says what a move did.
const kItemCells = '#orlena [role="gridcell"]:not(:empty)';
const kMessages = '#orlena [aria-live="polite"]';

// A screen reader's view of a subtree: roles, names and children, without
// the text that only repeats a name and the elements that only hold it.
function readable({ role, name, children = [] }) {
  const shown = children.flatMap(readableNodes);
  return shown.length ? { role, name, children: shown } : { role, name };
}

function readableNodes(node) {
  if (node.role === "StaticText" || node.role === "InlineTextBox") return [];
  if ((node.role === "none" || node.role === "generic") && !node.name) {
    return (node.children ?? []).flatMap(readableNodes);
  }
  return [readable(node)];
}

// The texts a screen reader reads in a subtree, in order.
function textsOf(node) {
  if (node.role === "StaticText") return [node.name];
  return (node.children ?? []).flatMap(textsOf);
}

async function accessibleTree(page, selector) {
  return page.accessibility.snapshot({ root: await page.$(selector), interestingOnly: false });
}

// The focused element as a screen reader hears of it: its role and name.
async function focusedItem(page) {
  let found = null;
  const visit = (node) => {
    if (node.focused) found = { role: node.role, name: node.name };
    node.children?.forEach(visit);
  };
  visit(await page.accessibility.snapshot());
  return found;
}

// The index of the focused item in the grid's order, or -1 outside it.
function focusedIndex(page) {
  return page.$$eval(kItemCells, (cells) =>
    cells.findIndex((cell) => cell.contains(document.activeElement)),
  );
}

// What the live region says now.
function spoken(page) {
  return page.$eval(kMessages, (region) => region.textContent);
}

async function waitForSpoken(page, expected) {
  await page
    .waitForFunction(
      (selector, wanted) => document.querySelector(selector).textContent.trim() === wanted,
      { timeout: 30000, polling: 50 },
      kMessages,
      expected,
    )
    .catch(async (error) => {
      const said = JSON.stringify(await spoken(page));
      throw new Error(`the live region said ${said}, not "${expected}" (${error.message})`);
    });
}

// Tab from the top of the page: the menu bar, then the grid.
async function tabIntoTheGrid(page) {
  await page.keyboard.press("Tab");
  await page.keyboard.press("Tab");
  assert.notEqual(await focusedIndex(page), -1, "two tabs reach the grid");
}

async function shiftTab(page) {
  await page.keyboard.down("Shift");
  await page.keyboard.press("Tab");
  await page.keyboard.up("Shift");
}

test("a screen reader finds the grid of named cells over the items, the status bar and region", async () => {
  const page = await openGame(site.browser, site.server.url, { seconds: kSeconds });
  // Four rows of nine places, as the table lays them out: the cards from
  // the first place, the pile in the last; a screen reader that counts rows
  // and cells finds each where it is seen.
  const empty = (count) => Array(count).fill({ role: "gridcell", name: "" });
  assert.deepEqual(readable(await accessibleTree(page, '[role="grid"]')), {
    role: "grid",
    name: "Ряд карт",
    children: [
      {
        role: "row",
        name: kCardNames.join(" "),
        children: [card(0), card(1), card(2), ...empty(6)],
      },
      { role: "row", name: "", children: empty(9) },
      { role: "row", name: "", children: empty(9) },
      {
        role: "row",
        name: kPileName,
        children: [...empty(8), { role: "gridcell", name: kPileName, children: [pile()] }],
      },
    ],
  });
  const roles = (node) => [node.role, ...(node.children ?? []).flatMap(roles)];
  const window = await accessibleTree(page, "#orlena");
  assert.ok(!roles(window).includes("Canvas"), "the grid stands for the canvas");
  const bar = await accessibleTree(page, ".status-bar");
  assert.deepEqual(
    [bar.role, bar.name, bar.live ?? "off"],
    ["status", "Строка состояния", "off"],
  );
  assert.deepEqual(textsOf(bar), [
    "Карт в колоде: 33",
    "Карт на столе: 3",
    "Удачных цепочек: 0",
    "Новая игра.",
  ]);
  // The messages' region is no status bar: it has no role.
  const region = await accessibleTree(page, kMessages);
  assert.deepEqual([region.role, region.live, textsOf(region)], ["generic", "polite", []]);
  const regionSize = await page.$eval(kMessages, (element) => {
    const { width, height } = element.getBoundingClientRect();
    return width * height;
  });
  assert.ok(regionSize <= 1, "the status region is not seen");

  // Each cell lies exactly over its item, and the canvas under it takes
  // every pointer event.
  const box = await tableBox(page);
  const cells = await page.$$eval(kItemCells, (found) =>
    found.map((cell) => {
      const { x, y, width, height } = cell.getBoundingClientRect();
      const hit = document.elementFromPoint(x + width / 2, y + height / 2).tagName;
      return { x, y, width, height, hit };
    }),
  );
  const [bottom, top] = [pilePlace(0), pilePlace(32)];
  const items = [0, 1, 2].map((i) => ({ ...cardPlace(i), right: kCardWidth, down: kCardHeight }));
  const pileSize = { right: top.x + kCardWidth - bottom.x, down: top.y + kCardHeight - bottom.y };
  items.push({ ...bottom, ...pileSize });
  assert.deepEqual(
    cells,
    items.map(({ x, y, right, down }) => ({
      x: box.x + x,
      y: box.y + y,
      width: right,
      height: down,
      hit: "CANVAS",
    })),
  );
  expectNoErrors(page);
  await page.close();
});

test("the keys move the focus among the cells and play, and the status region says what a move did", async () => {
  const page = await openGame(site.browser, site.server.url, { seconds: kSeconds });
  await tabIntoTheGrid(page);
  assert.deepEqual(await focusedItem(page), pile(), "a new deal's focus on the pile");
  const steps = [
    ["ArrowLeft", card(2)],
    ["ArrowLeft", card(1)],
    ["Home", card(0)],
    ["ArrowLeft", card(0)],
    ["ArrowRight", card(1)],
    ["End", pile()],
    ["ArrowRight", pile()],
    ["ArrowUp", card(2)],
    ["ArrowDown", pile()],
  ];
  for (const [key, focused] of steps) {
    await page.keyboard.press(key);
    assert.deepEqual(await focusedItem(page), focused, `after ${key}`);
  }
  // The keypad's keys and keys pressed with a screen reader's modifier held
  // are the screen reader's: on the pile, none of them deals.
  for (const [held, key] of [
    [null, "NumpadEnter"],
    ["Insert", "Enter"],
    ["CapsLock", "Space"],
  ]) {
    if (held) await page.keyboard.down(held);
    await page.keyboard.press(key);
    if (held) await page.keyboard.up(held);
    assert.deepEqual(await focusedItem(page), pile(), `after ${held ?? ""} ${key}`);
  }
  assert.equal(await spoken(page), "", "moving the focus says nothing");

  // Space on the pile deals, and the pile keeps the focus.
  await page.keyboard.press("Space");
  await waitForSpoken(page, "Сдан туз бубён. В колоде 32 карты.");
  await waitForStatus(page, 0, " Карт в колоде: 32");
  assert.deepEqual(await focusedItem(page), pile("колода, 32 карты"));

  // The first card is never removed: Enter there changes nothing, and
  // saying so twice says it twice.
  await page.keyboard.press("Home");
  await page.keyboard.press("Enter");
  await waitForSpoken(page, "Ход невозможен.");
  const once = await spoken(page);
  await page.keyboard.press("Enter");
  await waitUntil(page, async () => (await spoken(page)) !== once, "the same text said again");
  assert.equal((await spoken(page)).trim(), "Ход невозможен.");

  // A screen reader may focus a cell itself, and press one.
  await page.$$eval(kItemCells, (cells) => cells[2].focus());
  const stop = () => page.$$eval(kItemCells, (cells) => cells[2].tabIndex);
  await waitUntil(page, async () => (await stop()) === 0, "the tab stop on the cell focused");
  await page.keyboard.press("ArrowRight");
  assert.deepEqual(await focusedItem(page), { role: "gridcell", name: "туз бубён, 4 из 4" });
  await page.$eval('#orlena [role="grid"] [role="button"]', (button) => button.click());
  await waitForSpoken(page, "Сдана восьмёрка червей. В колоде 31 карта.");
  expectNoErrors(page);
  await page.close();
});

test("the grid is one stop of the tab order, which Tab leaves and comes back to", async () => {
  const page = await openGame(site.browser, site.server.url, { seconds: kSeconds });
  await tabIntoTheGrid(page);
  await page.keyboard.press("Home");
  await page.keyboard.press("ArrowRight");
  const stops = await page.$$eval('#orlena [role="grid"] [tabindex="0"]', (found) => found.length);
  assert.equal(stops, 1);
  await page.keyboard.press("Tab");
  assert.equal(await focusedIndex(page), -1, "Tab left the grid");
  await shiftTab(page);
  assert.deepEqual(await focusedItem(page), card(1), "back on the card it left");
  await shiftTab(page);
  assert.deepEqual(await focusedItem(page), { role: "menuitem", name: "Игра" });
  expectNoErrors(page);
  await page.close();
});

// Whether the focus cue is drawn around the card image whose top left
// corner is (x, y): left of it a dark ring around a light one, two pixels
// each, against its edge.
function cueAround(picture, x, y) {
  const white = [0xff, 0xff, 0xff];
  const black = [0, 0, 0];
  const gap = [x - 4, x - 3, x - 2, x - 1].map((column) => tablePixel(picture, column, y + 40));
  return String(gap) === String([black, black, white, white]);
}

// The same around card `index` of the row, with the table's green beyond.
function cueAroundCard(picture, index) {
  const { x, y } = cardPlace(index);
  return cueAround(picture, x, y) && String(tablePixel(picture, x - 5, y + 40)) === String(kGreen);
}

// The pile's top card after a deal (33 cards).
const kPileTop = { x: 629, y: 324 };

for (const { how, touch } of [
  { how: "a mouse press", touch: false },
  { how: "a finger", touch: true },
]) {
  test(`the focus cue comes with Tab or the first key and goes with ${how}, which sees the picture it always saw`, async () => {
    const page = await openGame(site.browser, site.server.url, { seconds: kSeconds, touch });
    const press = (x, y) => (touch ? tapTable(page, x, y) : clickTable(page, x, y));
    const untouched = await tablePicture(page);
    const asUntouched = async () => (await tablePicture(page)).data.equals(untouched.data);
    await tabIntoTheGrid(page);
    assert.ok(cueAround(await tablePicture(page), kPileTop.x, kPileTop.y),
      "Tab into the table shows the cue at once, on the pile");

    await page.keyboard.press("ArrowLeft");
    assert.ok(cueAroundCard(await tablePicture(page), 2), "the cue around the focused card");
    // A press on the open table: the cue goes, the focus stays.
    await press(400, 300);
    assert.ok(await asUntouched(), "the picture without the cue");
    assert.equal(await focusedIndex(page), 2, "the keyboard is still on the card");
    await page.keyboard.press("ArrowLeft");
    assert.ok(cueAroundCard(await tablePicture(page), 1), "the cue again, from the card focused");

    // A release on a card takes the focus there, without the cue.
    await press(cardPlace(0).x + 10, cardPlace(0).y + 10);
    assert.equal(await focusedIndex(page), 0);
    assert.ok(await asUntouched(), "no cue after a press on a card");
    await page.keyboard.press("ArrowRight");
    assert.ok(cueAroundCard(await tablePicture(page), 1), "the keys go on from the card pressed");
    expectNoErrors(page);
    await page.close();
  });
}

// Moves the focus to item `target` with the arrows, Home and End, as a
// player who sees the grid: to the grid row first, then along it.
async function focusByKeys(page, target) {
  for (let step = 0; step < 40; ++step) {
    const { now, rows } = await page.$$eval(kItemCells, (cells) => ({
      now: cells.findIndex((cell) => cell.contains(document.activeElement)),
      rows: cells.map((cell) => {
        const row = cell.parentElement;
        return [...row.parentElement.children].indexOf(row);
      }),
    }));
    if (now === target) return;
    let key = target < now ? "ArrowLeft" : "ArrowRight";
    if (target === 0) key = "Home";
    else if (target === rows.length - 1) key = "End";
    else if (rows[target] !== rows[now]) key = rows[target] < rows[now] ? "ArrowUp" : "ArrowDown";
    await page.keyboard.press(key);
  }
  assert.fail(`the keys did not reach item ${target}`);
}

// Plays the deal finder's clicks with the keys: the focus to the card or
// the pile, then Enter.
async function playByKeys(page, clicks) {
  for (const click of clicks) {
    const last = (await page.$$(kItemCells)).length - 1;
    await focusByKeys(page, click === "D" ? last : Number(click));
    await page.keyboard.press("Enter");
  }
}

// Notes, before any script of the page runs, the green of table point
// (400, 300) in every picture put on the canvas while it is pure green.
function noteGreens() {
  window.greens = [];
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (picture, ...rest) {
    const ratio = picture.width / 704;
    const at = (Math.floor(300 * ratio) * picture.width + Math.floor(400 * ratio)) * 4;
    const [r, g, b] = picture.data.subarray(at, at + 3);
    if (r === 0 && b === 0) window.greens.push(g);
    return put.call(this, picture, ...rest);
  };
}

test("a winnable deal is won with the keys alone: label, fade and fireworks", async () => {
  const won = findDeal("winnable", kSeconds);
  const page = await openGame(site.browser, site.server.url, {
    seconds: won.seconds,
    beforeScripts: noteGreens,
  });
  await tabIntoTheGrid(page);
  // The label as the key that wins leaves the page, before any timer of
  // the victory runs.
  await page.evaluate(() =>
    document.addEventListener("keydown", () => {
      window.labelShown = [...document.querySelectorAll("#orlena *")].some(
        (shown) => shown.textContent === "ПОБЕДА !!!" && shown.checkVisibility(),
      );
    }),
  );
  await playByKeys(page, won.clicks);
  assert.equal(await page.evaluate(() => window.labelShown), true, "the victory label");
  await waitForSpoken(page, "Победа! Пасьянс сошёлся.");
  await waitForStatus(page, 3, " П о б е д а !!!");
  const panels = textsOf(await accessibleTree(page, ".status-bar"));
  assert.equal(panels.at(-1), "Победа !!!", "the spaced-out word read as the word");
  await waitUntil(page, async () => sparkColours(await tablePicture(page)) >= 3, "the fireworks");
  const greens = await page.evaluate(() => window.greens);
  assert.ok(
    greens.some((green) => green > 0x30 && green < 0x80),
    `the table faded: greens ${greens.join()}`,
  );
  expectNoErrors(page);
  await page.close();
});

test("a deal lost with the keys shows its box, and the keyboard comes back to the next deal's pile", async () => {
  const lost = findDeal("losing", kSeconds);
  const page = await openGame(site.browser, site.server.url, { seconds: lost.seconds });
  await tabIntoTheGrid(page);
  await playByKeys(page, lost.clicks);
  const dialog = await openDialog(page);
  assert.equal(dialog.name, "Пасьянс не сошёлся !");
  await page.keyboard.press("Enter");
  await waitForStatus(page, 0, " Карт в колоде: 33");
  await waitUntil(page, async () => (await focusedItem(page))?.role === "button", "the pile");
  assert.deepEqual(await focusedItem(page), pile());
  expectNoErrors(page);
  await page.close();
});
