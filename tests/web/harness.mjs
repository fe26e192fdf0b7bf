// What the browser tests share: the system's Chromium driven by
// puppeteer-core, the built site on a private server, a page whose calendar
// clock starts at a chosen second (so the deal is known), the table's
// pixels from real screenshots, and the player's real input.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, mkdirSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { after, before } from "node:test";
import { fileURLToPath } from "node:url";

import { decodePng, pixelAt, readPng } from "./png.mjs";
import { startServer } from "./static_server.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));

function setting(name, fallback) {
  const value = process.env[name] ?? fallback;
  if (value === undefined) throw new Error(`${name} is not set; run the tests through ctest`);
  return value;
}

// The built site, the folder that holds puppeteer-core's node_modules, the
// deal finder (a program for node) and the source checkout.
export const siteDir = path.resolve(setting("ORLENA_WEB_SITE"));
export const sourceDir = path.resolve(here, "../..");
const nodeModules = setting("ORLENA_WEB_NODE_MODULES", path.join(here, "node_modules"));
const chromium = setting("ORLENA_CHROMIUM", "/usr/bin/chromium");

const require = createRequire(path.join(nodeModules, "loader.cjs"));
const puppeteer = require("puppeteer-core");

export const kClientWidth = 704;
export const kClientHeight = 444;
export const kCardWidth = 71;
export const kCardHeight = 96;
const kSheetColumns = 4;
export const kGreen = [0x00, 0x80, 0x00];
export const kTitle = 'Пасьянс "Орлены Вей"';

// Where card `index` of the row and card `index` of the pile (0 at the
// bottom) lie on the table; an upright table has kUprightColumns cards to a
// grid row, and its pile where kUprightPileClick lies.
export function cardPlace(index, columns = 9) {
  return { x: 76 * (index % columns) + 6, y: 101 * Math.floor(index / columns) + 6 };
}
export const kUprightColumns = 6;
export const kUprightPileClick = { x: 420, y: 560 };
export function pilePlace(index) {
  return { x: 619 + Math.floor(index / 3), y: 314 + Math.floor(index / 3) };
}
export const kPileClick = { x: 650, y: 350 };

export function imageIndexOf([suit, rank]) {
  return suit * 9 + rank;
}
export function backImageIndex(back) {
  return 35 + back;
}

const sheets = new Map();
// The card sheet of a scale, as committed in resources/.
export function sheet(scale) {
  if (!sheets.has(scale)) {
    const name = scale === 1 ? "cards.png" : `cards@${scale}x.png`;
    sheets.set(scale, readPng(path.join(sourceDir, "resources", name)));
  }
  return sheets.get(scale);
}
// A card's size in device pixels at a pixel ratio, and where image `index`
// lies on the sheet drawn at `scale`.
export function cardSizeAt(ratio) {
  return { width: Math.round(kCardWidth * ratio), height: Math.round(kCardHeight * ratio) };
}
export function sheetCell(index, scale) {
  const { width, height } = cardSizeAt(scale);
  return { x: (index % kSheetColumns) * width, y: Math.floor(index / kSheetColumns) * height };
}

// Runs the deal finder: `deal SECONDS`, `winnable FROM` or `losing FROM`.
// `extra` goes before the seconds (the place of `losing-at`).
export function findDeal(mode, seconds, ...extra) {
  const finder = setting("ORLENA_WEB_DEAL_FINDER");
  // Built for node by emscripten, whose loader would read its wasm with
  // node's fetch, which takes no file paths.
  const command = finder.endsWith(".js")
    ? [process.execPath, "--no-experimental-fetch", finder]
    : [finder];
  const output = execFileSync(command[0], [...command.slice(1), mode, ...extra.map(String), String(seconds)], {
    encoding: "utf8",
  });
  return JSON.parse(output);
}

// `network: false` leaves the browser's network events unwatched, which
// costs the page time with every request it makes (for timing pages).
export async function launchBrowser({ network = true } = {}) {
  return puppeteer.launch({
    executablePath: chromium,
    headless: true,
    networkEnabled: network,
    args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--no-default-browser-check"],
  });
}

// A browser in a window of the X display, as a player has it, whose pages
// give their accessibility to screen readers from the start; its profile in
// the folder `profile`, with no offer to translate a page. Its one window
// opens `start`.
export async function launchWindowedBrowser(profile, start) {
  const preferences = path.join(profile, "Default", "Preferences");
  mkdirSync(path.dirname(preferences), { recursive: true });
  writeFileSync(preferences, JSON.stringify({ translate: { enabled: false } }));
  return puppeteer.launch({
    executablePath: chromium,
    headless: false,
    defaultViewport: null,
    ignoreDefaultArgs: ["about:blank"],
    args: [
      "--no-sandbox",
      "--disable-gpu",
      "--no-first-run",
      "--no-default-browser-check",
      "--force-renderer-accessibility",
      "--window-position=0,0",
      "--window-size=1024,768",
      `--user-data-dir=${profile}`,
      start,
    ],
  });
}

// Serves `root` (the built site unless told; `serving` as startServer takes
// it) and runs `body` with a fresh browser; both are closed whatever happens.
export async function withBrowser(body, { root = siteDir, ...serving } = {}) {
  assert.ok(existsSync(root), `no site at ${root}; build the web site`);
  const server = await startServer(root, serving);
  const browser = await launchBrowser();
  try {
    return await body(browser, server.url);
  } finally {
    await browser.close();
    await server.close();
  }
}

// One server of the built site and one browser for all the tests of a
// file: started before its first test, closed after its last.
export function sharedSite() {
  const shared = {};
  before(async () => {
    shared.server = await startServer(siteDir);
    shared.browser = await launchBrowser();
  });
  after(async () => {
    await shared.browser?.close();
    await shared.server?.close();
  });
  return shared;
}

// Stops the page's calendar clock at `seconds` since the epoch, before any
// script of the page runs. It stands still rather than running on from
// there: a slow start would otherwise read the next second and deal another
// game. Nothing of the page measures time with it.
export async function fixClock(page, seconds) {
  await page.evaluateOnNewDocument((fixedMs) => {
    const RealDate = Date;
    class FixedDate extends RealDate {
      constructor(...args) {
        if (args.length === 0) super(fixedMs);
        else super(...args);
      }
      static now() {
        return fixedMs;
      }
    }
    globalThis.Date = FixedDate;
  }, seconds * 1000);
}

// Everything that a page reports as wrong: console errors (failed loads of
// its files among them) and uncaught exceptions. Tests end with
// expectNoErrors.
function watchErrors(page) {
  const errors = [];
  page.on("console", (message) => {
    if (message.type() === "error") errors.push(`console: ${message.text()}`);
  });
  page.on("pageerror", (error) => errors.push(`uncaught: ${error.message}`));
  page.errors = errors;
  return page;
}

export function expectNoErrors(page) {
  assert.deepEqual(page.errors, [], "the page reported errors");
}

// A desktop browser's viewport just the game's window's size (704 x 444
// under a 24-pixel caption and a 21-pixel menu bar, in a 1-pixel border):
// the window there shows its table at scale 1, pixel for pixel.
export const kWindowSizedViewport = { width: 706, height: 491 };
// The same for a touch screen, where the menu bar is 44 pixels high and the
// status bar, 42 pixels high, lies below the rest of the table.
export const kTouchWindowSizedViewport = { width: 706, height: 537 };

// Opens the game with its clock at `seconds` and waits for the first deal,
// in a viewport of the window's size unless told otherwise.
// `beforeScripts` runs in the page before any of its own scripts; `media`
// are media features the page sees (as emulateMediaFeatures takes them).
export async function openGame(
  browser,
  url,
  { seconds, viewport, touch = false, beforeScripts, media } = {},
) {
  const page = watchErrors(await browser.newPage());
  if (beforeScripts) await page.evaluateOnNewDocument(beforeScripts);
  if (media) await page.emulateMediaFeatures(media);
  await page.setViewport({
    ...(touch ? kTouchWindowSizedViewport : kWindowSizedViewport),
    deviceScaleFactor: 1,
    ...viewport,
    hasTouch: touch,
    isMobile: touch,
  });
  if (seconds !== undefined) await fixClock(page, seconds);
  await page.goto(url, { waitUntil: "load" });
  await firstDeal(page);
  await waitForStatus(page, 3, " Новая игра.");
  return page;
}

// Waits until the page has painted its first deal. Until the page's start
// script has run, window.orlena is the page's <main id="orlena"> element
// (a named element is a property of window), which has no `ready`; the
// script is loaded asynchronously, so it may not have run at
// DOMContentLoaded.
export async function firstDeal(page, timeout = 30000) {
  const started = Date.now();
  await page.waitForFunction(() => typeof window.orlena?.ready?.then === "function", { timeout });
  let timer;
  const late = new Promise((resolve, reject) => {
    timer = setTimeout(
      () => reject(new Error("no first deal was painted")),
      Math.max(0, timeout - (Date.now() - started)),
    );
  });
  try {
    await Promise.race([page.evaluate(() => window.orlena.ready), late]);
  } finally {
    clearTimeout(timer);
  }
}

// The texts of the four status panels as they are shown (a panel whose
// text a screen reader reads otherwise hides the shown text from it).
export async function statusTexts(page) {
  return page.$$eval(".status-bar > .panel", (panels) =>
    panels.map((panel) => (panel.querySelector('[aria-hidden="true"]') ?? panel).textContent),
  );
}

export async function waitForStatus(page, panel, text, timeout = 30000) {
  await page
    .waitForFunction(
      (panelIndex, expected) => {
        const panel = document.querySelectorAll(".status-bar > .panel")[panelIndex];
        return (panel?.querySelector('[aria-hidden="true"]') ?? panel)?.textContent === expected;
      },
      { timeout, polling: 50 },
      panel,
      text,
    )
    .catch(async (error) => {
      throw new Error(
        `status panel ${panel} never read "${text}"; the panels read ` +
          `${JSON.stringify(await statusTexts(page))} (${error.message})`,
      );
    });
}

// The table canvas's box in CSS pixels and the scale from table pixels to
// it (the client area's width is the program's, landscape or upright).
export async function tableBox(page) {
  const box = await (await page.$("canvas#table")).boundingBox();
  const clientWidth = await page.$eval(".client", (client) => parseFloat(client.style.width));
  return { ...box, scale: box.width / clientWidth };
}

// A screenshot of the table at the screen's resolution, decoded, with the
// number of screen pixels per table pixel: the page's screenshot cut to the
// device pixels that the canvas covers.
export async function tablePicture(page) {
  await framePainted(page);
  const box = await page.evaluate(() => {
    const { left, top, width, height } = document.querySelector("canvas#table").getBoundingClientRect();
    return { left, top, width, height, ratio: window.devicePixelRatio };
  });
  const shot = decodePng(Buffer.from(await page.screenshot({ type: "png" })), "a screenshot");
  const left = Math.round(box.left * box.ratio);
  const top = Math.round(box.top * box.ratio);
  const width = Math.min(Math.round(box.width * box.ratio), shot.width - left);
  const height = Math.min(Math.round(box.height * box.ratio), shot.height - top);
  const data = Buffer.alloc(width * height * 4);
  for (let row = 0; row < height; ++row) {
    const from = ((top + row) * shot.width + left) * 4;
    shot.data.copy(data, row * width * 4, from, from + width * 4);
  }
  return { width, height, data, ratio: width / kClientWidth };
}

// Waits until the page has drawn a frame after all that happened so far.
export async function framePainted(page) {
  await page.evaluate(
    () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))),
  );
}

export function tablePixel(picture, x, y) {
  return pixelAt(picture, Math.floor(x * picture.ratio), Math.floor(y * picture.ratio)).slice(0, 3);
}

// Distinct colours of the picture's saturated pixels other than greens:
// sparks of several colours.
export function sparkColours(picture) {
  const colours = new Set();
  for (let i = 0; i < picture.data.length; i += 4) {
    const [r, g, b] = picture.data.subarray(i, i + 3);
    if (Math.max(r, g, b) - Math.min(r, g, b) > 96 && !(r === 0 && b === 0)) {
      colours.add((r << 16) | (g << 8) | b);
    }
  }
  return colours.size;
}

// The point of the page over table point (x, y).
export async function pagePoint(page, x, y) {
  const box = await tableBox(page);
  return { x: box.x + (x + 0.5) * box.scale, y: box.y + (y + 0.5) * box.scale };
}

export async function clickTable(page, x, y) {
  const point = await pagePoint(page, x, y);
  await page.mouse.click(point.x, point.y);
}

export async function tapTable(page, x, y) {
  const point = await pagePoint(page, x, y);
  await page.touchscreen.tap(point.x, point.y);
}

// Plays one click of the deal finder by a tap on an upright table.
export async function playUprightTap(page, click) {
  if (click === "D") {
    await tapTable(page, kUprightPileClick.x, kUprightPileClick.y);
  } else {
    const place = cardPlace(Number(click), kUprightColumns);
    await tapTable(page, place.x + 35, place.y + 48);
  }
}

// A phone held upright, and a game on it at `seconds`, checked to show the
// upright client area (476 x 646), every card at least 50 CSS pixels wide,
// and the whole window on the screen.
export const kUprightPhone = { width: 360, height: 740, deviceScaleFactor: 3 };
export async function openUpright(browser, url, seconds) {
  const page = await openGame(browser, url, { seconds, viewport: kUprightPhone, touch: true });
  const box = await tableBox(page);
  assert.ok(Math.abs(box.height / box.width - 646 / 476) < 0.01, `${box.width} x ${box.height}`);
  assert.ok(71 * box.scale >= 50, `cards ${71 * box.scale} CSS px wide`);
  const window = await page.$eval(".window", (shown) => shown.getBoundingClientRect().toJSON());
  assert.ok(window.top >= 0 && window.bottom <= kUprightPhone.height, JSON.stringify(window));
  return page;
}

// Plays a deal of the finder that is lost by taps on the upright table of
// `page`: the box opens with the last tap and keeps open after that tap's
// click, until OK is tapped, and a new deal follows.
export async function loseByTaps(page, lost) {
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
}

// Plays one click of the deal finder: "D" is the pile, a number a card of
// the row.
export async function playClick(page, click) {
  if (click === "D") {
    await clickTable(page, kPileClick.x, kPileClick.y);
  } else {
    const place = cardPlace(Number(click));
    await clickTable(page, place.x + 35, place.y + 48);
  }
}

// The menu item named `name` (its caption without the accelerator's mark),
// found as a screen reader finds it, once it is shown.
export async function menuItem(page, name, timeout = 10000) {
  const selectors = ["menuitem", "menuitemradio"].map(
    (role) => `::-p-aria([name=${JSON.stringify(name)}][role="${role}"])`,
  );
  try {
    return await waitUntil(
      page,
      async () => {
        for (const selector of selectors) {
          for (const item of await page.$$(selector)) {
            if (await item.isVisible()) return item;
          }
        }
        return null;
      },
      `the menu item ${name}`,
      timeout,
    );
  } catch (error) {
    const shown = await menuItemNames(page);
    throw new Error(`${error.message}; the menu items shown are named ${JSON.stringify(shown)}`);
  }
}

// The accessible names of the menu items a screen reader finds now.
async function menuItemNames(page) {
  const names = [];
  const visit = (node) => {
    if (/^menuitem/.test(node.role)) names.push(node.name);
    node.children?.forEach(visit);
  };
  visit(await page.accessibility.snapshot());
  return names;
}

// Chooses a command through the menu bar with real clicks: the menu, any
// submenus, then the item.
export async function chooseMenu(page, ...names) {
  for (const name of names) await (await menuItem(page, name)).click();
}

// Whether the card-back item for `back` is checked, read with its submenu
// open; the menu is closed again with Escape.
export async function backChecked(page, back) {
  await (await menuItem(page, "Настройки")).click();
  await (await menuItem(page, "Смена рубашки")).click();
  const item = await menuItem(page, `Рубашка № ${back}`);
  const checked = await item.evaluate((element) => element.getAttribute("aria-checked"));
  // A click on the table's margin outside the window closes the menus
  // without choosing anything.
  await page.mouse.click(1, 1);
  return checked;
}

// The open modal box: its accessible name (the caption) and its text.
export async function openDialog(page, timeout = 30000) {
  const handle = await page.waitForSelector(
    'dialog[open], [role="dialog"]:not([hidden]), [role="alertdialog"]:not([hidden])',
    { visible: true, timeout },
  );
  const name = await page.evaluate((dialog) => {
    const labelled = dialog.getAttribute("aria-labelledby");
    return labelled
      ? document.getElementById(labelled)?.textContent
      : dialog.getAttribute("aria-label");
  }, handle);
  const text = await page.evaluate((dialog) => dialog.innerText, handle);
  return { handle, name, text };
}

// Takes `page` out of view as another tab brought to the front does, for
// real: the page is hidden and gets no animation frames. Resolves to a
// function that brings it back.
export async function hideTab(page) {
  const other = await page.browserContext().newPage();
  await other.bringToFront();
  await page.waitForFunction(() => document.hidden);
  return async () => {
    await page.bringToFront();
    await page.waitForFunction(() => !document.hidden);
    await other.close();
  };
}

// Waits until `probe` (an async function of the page) returns a true value;
// returns that value, or fails with `what`.
export async function waitUntil(page, probe, what, timeout = 30000) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const value = await probe(page);
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// Where the window lies in the viewport, and the sizes a player reads:
// a card's width in CSS pixels and the status bar's text.
export function windowPlace(page) {
  return page.evaluate(() => {
    const { left, top, right, bottom } = document.querySelector(".window").getBoundingClientRect();
    const area = document.querySelector(".client");
    const client = area.getBoundingClientRect();
    // The program's client width: a landscape table's 704, an upright one's 476.
    const clientWidth = parseFloat(area.style.width);
    const canvas = document.querySelector("canvas#table");
    const shown = canvas.getBoundingClientRect();
    const ratio = devicePixelRatio * (client.width / clientWidth);
    return {
      left,
      top,
      right,
      bottom,
      width: innerWidth,
      height: innerHeight,
      zoom: visualViewport.scale,
      scale: client.width / clientWidth,
      card: (client.width * 71) / clientWidth,
      upright: clientWidth < 704,
      // The status bar's text as it is drawn, with the scale of the table
      // where it lies on the table.
      status: (() => {
        const bar = document.querySelector(".status-bar");
        const font = parseFloat(getComputedStyle(bar).fontSize);
        return bar.parentElement.classList.contains("client") ? (font * client.width) / clientWidth : font;
      })(),
      // The canvas shows a picture composed for the window's ratio, its
      // pixels one to one on the screen's.
      oneToOne:
        canvas.width === Math.round(clientWidth * ratio) &&
        Math.abs(shown.width * devicePixelRatio - canvas.width) < 0.05 &&
        Math.abs(shown.height * devicePixelRatio - canvas.height) < 0.05,
    };
  });
}

// Whether the whole window is on the screen, unzoomed, its canvas one to
// one on the screen's pixels.
export function onScreen(place) {
  return (
    place.zoom === 1 &&
    place.oneToOne &&
    place.left >= 0 &&
    place.top >= 0 &&
    place.right <= place.width + 0.5 &&
    place.bottom <= place.height + 0.5
  );
}

// The card sheets the page has asked the server for.
export function sheetRequests(page) {
  return page.evaluate(() =>
    performance
      .getEntriesByType("resource")
      .map((entry) => new URL(entry.name).pathname)
      .filter((name) => /cards(@[\d.]+x)?\.(png|webp)$/.test(name)),
  );
}
