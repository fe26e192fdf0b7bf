// The game's page played by keys alone, as a blind player plays it, with
// Debian's Orca listening: orca_page_test.sh has started a desktop session
// where Orca listens, and this opens the page in a Chromium window there
// (not headless: Orca reads the browser's accessibility over AT-SPI), with
// the calendar clock stopped at a second the deal finder chose. The keys go
// through the X server, as a player's do, so that Orca takes its own; what
// Orca says is read from its debug log, each utterance once, in order.
// Every wait is for a line of that log, with a deadline that only guards
// against a hang.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { test } from "node:test";

import {
  findDeal,
  firstDeal,
  fixClock,
  kTitle,
  launchWindowedBrowser,
  siteDir,
  waitForStatus,
} from "./harness.mjs";
import { startServer } from "./static_server.mjs";

const kDeadlineMs = 30000;
const kFirstSecond = 1765800000;
const orcaLog = process.env.ORLENA_ORCA_LOG;
// The browsers keep their profiles in the session's own folder.
const session = process.env.ORLENA_ORCA_SESSION;
// What the table says after a move, and nothing else does: an utterance of
// this kind that the test does not wait for fails it.
const kAnnouncement = /Снята? |Сдана? |Победа!|Ход невозможен/;

// Everything Orca has said so far (or in `text`, a part of its log), one
// utterance an item (the line may end in the voice Orca chose).
function said(text = readFileSync(orcaLog, "utf8")) {
  return [...text.matchAll(/SPEECH OUTPUT: '(.*)'( *\{.*\})?$/gm)].map((match) => match[1]);
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
let heard = 0;

// Waits until Orca says something matching `pattern` among what the test has
// not heard yet; fails at once if Orca announces a move meanwhile.
async function hear(pattern, what) {
  return (await hearEach([pattern], what))[0];
}

// Waits until Orca has said something matching each of `patterns`, in any
// order, and returns those utterances; fails at once if Orca announces a
// move that none of them expects meanwhile.
async function hearEach(patterns, what) {
  const waiting = [...patterns];
  const found = [];
  const deadline = Date.now() + kDeadlineMs;
  for (;;) {
    const utterances = said();
    while (heard < utterances.length) {
      const text = utterances[heard++];
      const index = waiting.findIndex((pattern) => pattern.test(text));
      if (index >= 0) {
        waiting.splice(index, 1);
        found.push(text);
        if (waiting.length === 0) return found;
        continue;
      }
      assert.doesNotMatch(text, kAnnouncement, `Orca said ${JSON.stringify(text)}, not ${what}`);
    }
    if (Date.now() > deadline) {
      assert.fail(`Orca did not say ${what} (${waiting.join(", ")}) within ${kDeadlineMs} ms; last:\n  ` +
        utterances.slice(-20).join("\n  "));
    }
    await sleep(50);
  }
}

// Waits until Orca's debug log, after its first `from` characters, has a
// line matching `pattern`.
async function logged(pattern, what, from = 0) {
  const deadline = Date.now() + kDeadlineMs;
  while (!pattern.test(readFileSync(orcaLog, "utf8").slice(from))) {
    if (Date.now() > deadline) {
      assert.fail(`Orca's log did not show ${what} within ${kDeadlineMs} ms`);
    }
    await sleep(50);
  }
}

// Keys through the X server; `held` is held down around them.
function keys(...names) {
  execFileSync("xdotool", ["key", ...names]);
}
function keysHolding(held, ...names) {
  execFileSync("xdotool", ["keydown", held, "key", ...names, "keyup", held]);
}

// Presses `key` (as xdotool names it; Orca logs it as `logName`) and returns
// what Orca said while it handled that key, once it has.
async function saidFor(key, logName) {
  const from = readFileSync(orcaLog, "utf8").length;
  keys(key);
  const end = new RegExp(`\\^{5} CONSUME ATSPI_KEY_PRESSED_EVENT: '${logName}'`);
  await logged(end, `the end of its handling of ${key}`, from);
  const log = readFileSync(orcaLog, "utf8");
  const handled = log.slice(from, from + log.slice(from).search(end));
  heard = said(log.slice(0, from)).length + said(handled).length;
  const start = handled.search(new RegExp(`v{5} CONSUME ATSPI_KEY_PRESSED_EVENT: '${logName}'`));
  return said(handled.slice(Math.max(start, 0)));
}

// The table as the test has played it, and the keys that play it.
class Table {
  row = 3;
  deck = 33;
  // The item the keyboard is on: a card's index, or row for the pile.
  focused = 3;

  // Puts the keyboard on card `index` (Home, Down to its grid row, Right),
  // and waits for Orca to name it with its place.
  async goTo(index) {
    if (index === this.focused) return;
    keys("Home", ...Array(Math.floor(index / 9)).fill("Down"), ...Array(index % 9).fill("Right"));
    this.focused = index;
    await hear(new RegExp(`^[^,]+, ${index + 1} из ${this.row}\\.$`), `card ${index + 1}`);
  }

  // Presses the pile ("D") or card `click`.
  async press(click) {
    if (click === "D") {
      if (this.focused !== this.row) keys("End");
    } else {
      await this.goTo(Number(click));
    }
    keys("Return");
  }

  // Plays `click`; `last` is the deal's winning move.
  async play(click, last = false) {
    await this.press(click);
    if (click === "D") {
      this.row += 1;
      this.deck -= 1;
      // The pile keeps the focus; the last card takes it when the deck runs
      // out.
      this.focused = this.deck > 0 ? this.row : this.row - 1;
      const dealt = this.deck > 0 ? `В колоде ${cards(this.deck)}` : "Колода пуста";
      await hear(new RegExp(`^Сдана? [^.]+\\. ${dealt}\\.$`), `deal ${this.row}`);
      return;
    }
    const index = Number(click);
    this.row -= 1;
    this.focused = index - 1;
    // Orca follows the focus, with the card's new place in the grid (its row
    // only when that changed), and says the polite message: mostly in that
    // order, but the message comes from a timer of Orca's and the focus
    // with Chromium's event, so that on a busy machine either may be first.
    const [gridRow, column] = [Math.floor((index - 1) / 9), (index - 1) % 9];
    const newRow = gridRow !== Math.floor(index / 9) ? `row ${gridRow + 1} ` : "";
    await hearEach([
      new RegExp(`^[^,]+, ${index} из ${this.row}\\.$`),
      new RegExp(`^${newRow}column ${column + 1}\\.$`),
      last ? /^Победа! Пасьянс сошёлся\.$/ : new RegExp(`^Снята? [^.]+\\. В ряду ${cards(this.row)}\\.$`),
    ], `the removal by card ${index + 1}: the card played, focused, its place, the message`);
  }
}

const cards = (count) => `${count} карт${count % 10 === 1 && count !== 11 ? "а" :
  [2, 3, 4].includes(count % 10) && ![12, 13, 14].includes(count) ? "ы" : ""}`;

// Opens the game at the calendar second `seconds` in a browser window whose
// profile is the session's folder `profileName`, waits until Orca has put
// its caret where the page starts, and runs `body`; the browser and the
// server close however it ends.
async function withGamePage(profileName, seconds, body) {
  const server = await startServer(siteDir);
  // The window opens on a page of the site that is not there, and goes to
  // the game once its clock is fixed.
  const browser = await launchWindowedBrowser(`${session}/${profileName}`, `${server.url}none`);
  try {
    const [page] = await browser.pages();
    const from = readFileSync(orcaLog, "utf8").length;
    await fixClock(page, seconds);
    await page.goto(server.url, { waitUntil: "load" });
    await firstDeal(page);
    await waitForStatus(page, 3, " Новая игра.");
    await hear(new RegExp(`^Finished loading ${kTitle}\\.$`), "the page loaded");
    // Once the page has loaded, Orca puts its caret, and with it the
    // keyboard, where the page starts, and says that line (the tests' Orca
    // reads no page from the top: orca_launcher.py): a Tab before that would
    // be undone.
    await logged(/WEB: Not doing SayAll due to sayAllOnLoad being False/,
      "its caret where the page starts", from);
    await body(page);
  } finally {
    await browser.close();
    await server.close();
  }
}

test("Orca says the page's table, every kind of move, a move that changes nothing and the lost game's box", async () => {
  const deal = findDeal("losing", kFirstSecond);
  await withGamePage("browser", deal.seconds, async () => {
    // Tab, Tab: the menu bar, then the table, on the pile, bottom right of
    // a grid of four rows of nine.
    keys("Tab");
    await hear(/^Игра collapsed\.$/, "the menu bar's first menu");
    keys("Tab");
    await hear(/^Ряд карт\.$/, "the table's name");
    await hear(/^table with 4 rows 9 columns$/, "the table's size");
    await hear(/^row 4\.$/, "the pile's row");
    await hear(/^column 9$/, "the pile's column");
    await hear(/^колода, 33 карты push button\.$/, "the pile");

    // Alt pressed alone and F10 put the keyboard on the menu bar's first
    // item (Chromium leaves both to the page); Alt again and Escape give it
    // back to the pile.
    for (const [key, back] of [["alt", "alt"], ["F10", "Escape"]]) {
      keys(key);
      await hear(/^Игра collapsed\.$/, `the menu bar's first menu after ${key}`);
      keys(back);
      await hear(/^колода, 33 карты push button\.$/, `the pile after ${back}`);
    }

    // Deals, with the focus staying on the pile, and removals, with the
    // focus on the card played, one place to the left; the cards' places
    // are spoken as Orca counts them, and as their names count them.
    const table = new Table();
    const [first, rest, last] = [deal.clicks.slice(0, 4), deal.clicks.slice(4, -1),
      deal.clicks.at(-1)];
    for (const click of first) await table.play(click);

    // A move that changes nothing is said once, not again on coming back.
    await table.goTo(1);
    await table.goTo(0);
    keys("Return");
    await hear(/^Ход невозможен\.$/, "that no move was made");
    await table.goTo(1);
    await table.goTo(0);

    // Orca's own command is its own: "where am I" (keypad Enter) changes
    // nothing, as "where am I" again and the next move's counts show. Orca
    // keeps its Insert from the page and hands on the Enter of Insert +
    // Enter, none of its commands, as a plain Enter: the page never sees the
    // modifier, and that Enter plays, here the move that changes nothing.
    keys("KP_Enter");
    await hear(/^table row\.$/, "where am I: the role");
    await hear(/^column 1 of 9 row 1 of 4\.$/, "where am I: the place");
    keysHolding("Insert", "Return");
    await hear(/^Ход невозможен\.$/, "Insert + Enter, handed on as Enter");
    keys("KP_Enter");
    await hear(/^column 1 of 9 row 1 of 4\.$/, "where am I, again");

    // The rest of the deal, to the move that loses it: its box is read as
    // it opens, and OK deals anew, which is said.
    for (const click of rest) await table.play(click);
    await table.press(last);
    await hear(/^Пасьянс не сошёлся ! К сожалению, возможных ходов нет\. Игра окончена\.$/,
      "the box's caption and text");
    // Tab reaches OK and stays in the box: the Enter after it is still OK's.
    keys("Tab");
    await hear(/^OK push button\.$/, "the box's button");
    const beforeOk = readFileSync(orcaLog, "utf8").length;
    keys("Tab", "Return");
    // The keyboard is back on the table, on the new deal's pile. Orca 43 says
    // it or not as Chromium's events for the box's going and the focus's
    // return come (it keeps quiet when its last object has left the page),
    // but its focus follows; its "where am I" then says where that is, and
    // nothing stale comes before it: the last move's message went with the
    // box.
    await logged(/Changing locusOfFocus from .* to \[push button \| колода, 33 карты\]/,
      "its focus on the new deal's pile", beforeOk);
    keys("KP_Enter");
    await hear(/^колода, 33 карты( push button)?\.$/, "where am I on the new deal's pile");
  });
});

test("Orca says the victory of a deal won by keys in the page", async () => {
  const deal = findDeal("winnable", kFirstSecond);
  await withGamePage("victory", deal.seconds, async () => {
    keys("Tab", "Tab");
    await hear(/^колода, 33 карты push button\.$/, "the pile");
    const table = new Table();
    for (const [index, click] of deal.clicks.entries()) {
      await table.play(click, index === deal.clicks.length - 1);
    }
  });
});

test("In browse mode Orca reads the menu bar as one line, and Down goes on to the table", async () => {
  await withGamePage("browsing", kFirstSecond, async () => {
    // From the top of the page (Ctrl+Home in browse mode) line by line: the
    // window's caption where it shows, the menu bar once, then the table.
    const lines = [await saidFor("ctrl+Home", "Home")];
    while (lines.length < 4 && !lines.at(-1).includes("Ряд карт.")) {
      lines.push(await saidFor("Down", "Down"));
    }
    const bar = ["Игра collapsed.", "opens menu", "Настройки collapsed.", "opens menu",
      "Справка collapsed.", "opens menu"];
    const read = JSON.stringify(lines);
    assert.deepEqual(lines.filter((line) => line.includes(bar[0])), [bar], `lines read: ${read}`);
    assert.deepEqual(lines.at(-2), bar, `lines read: ${read}`);
    assert.deepEqual(lines.at(-1).slice(0, 2), ["Ряд карт.", "table with 4 rows 9 columns"],
      `lines read: ${read}`);
  });
});
