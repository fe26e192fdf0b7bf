// The game in the page as a player meets it: the first deal of a known start
// time drawn from the card sheet of the screen's pixel ratio, pixel for
// pixel, also after the ratio changes; a click on the pile draws its top
// card; the card-back menu turns
// the pile over to another back; nothing is kept in the browser; a card
// sheet that cannot be had ends the start with the reason.
import assert from "node:assert/strict";
import { test } from "node:test";

import {
  backChecked,
  backImageIndex,
  cardPlace,
  cardSizeAt,
  chooseMenu,
  clickTable,
  expectNoErrors,
  findDeal,
  firstDeal,
  imageIndexOf,
  kGreen,
  kPileClick,
  kTitle,
  openDialog,
  openGame,
  pilePlace,
  sharedSite,
  sheet,
  sheetCell,
  sheetRequests,
  tablePicture,
  tablePixel,
  waitForStatus,
  waitUntil,
  kWindowSizedViewport,
} from "./harness.mjs";
import { compareBlocks } from "./png.mjs";

const kSeconds = 1765800000;
const deal = findDeal("deal", kSeconds);
const kStartBack = 6;

const site = sharedSite();

// Asserts that the table shows image `index` of the sheet drawn for the
// screen's ratio at table point (x, y), every pixel of it one to one.
function expectImage(picture, x, y, index, what) {
  const ratio = picture.ratio;
  const cell = sheetCell(index, ratio);
  const { width, height } = cardSizeAt(ratio);
  const difference = compareBlocks(
    picture,
    Math.round(x * ratio),
    Math.round(y * ratio),
    sheet(ratio),
    cell.x,
    cell.y,
    width,
    height,
  );
  assert.equal(difference, null, `${what} is not image ${index} of the sheet drawn at ${ratio}`);
}

function expectDeal(picture, back, shown = deal) {
  shown.table.forEach((card, i) => {
    const place = cardPlace(i);
    expectImage(picture, place.x, place.y, imageIndexOf(card), `card ${i} of the row`);
  });
  const top = pilePlace(shown.deck.length - 1);
  expectImage(picture, top.x, top.y, backImageIndex(back), "the pile's top card");
  assert.deepEqual(tablePixel(picture, 300, 200), kGreen, "the table between the cards");
}

// At the ratios the sheets are drawn at, the table is the cells of the
// sheet of the ratio, one to one; between them and beyond them the cards
// are fitted from the next larger sheet, and beyond 300 % from the largest.
// A browser without an image decoder has the sheet's pixels read back from
// a canvas. A viewport larger than the window grows the table: the sheet is
// the one for the scale times the ratio. The page fetches that one sheet
// only.
const kDrawn = true;
for (const { ratio, viewport = kWindowSizedViewport, scale = 1, fetched, drawn = false, decoder = true } of [
  { ratio: 1, fetched: "cards.webp", drawn: kDrawn },
  { ratio: 1.25, fetched: "cards@1.25x.webp", drawn: kDrawn },
  { ratio: 1.5, fetched: "cards@1.5x.webp", drawn: kDrawn },
  { ratio: 1.75, fetched: "cards@1.75x.webp", drawn: kDrawn },
  { ratio: 2, fetched: "cards@2x.webp", drawn: kDrawn },
  { ratio: 1.1, fetched: "cards@1.25x.webp" },
  { ratio: 3, fetched: "cards@3x.webp", drawn: kDrawn },
  { ratio: 3.5, fetched: "cards@3x.webp" },
  { ratio: 1, fetched: "cards.webp", drawn: kDrawn, decoder: false },
  // The width limits: 2 + 704 x 1.5 wide, and 2 + 704 x 2.
  { ratio: 1, viewport: { width: 1058, height: 714 }, scale: 1.5, fetched: "cards@1.5x.webp", drawn: kDrawn },
  { ratio: 1, viewport: { width: 1410, height: 982 }, scale: 2, fetched: "cards@2x.webp", drawn: kDrawn },
  // The height limits: 47 + 444 x 1.25 high, at ratio 1.2 a table of 1.5.
  { ratio: 1.2, viewport: { width: 1200, height: 602 }, scale: 1.25, fetched: "cards@1.5x.webp", drawn: kDrawn },
  { ratio: 1, viewport: { width: 1024, height: 768 }, scale: 1022 / 704, fetched: "cards@1.5x.webp" },
]) {
  const how = decoder ? "" : " without an image decoder";
  const where = scale === 1 ? "" : ` in ${viewport.width} x ${viewport.height}`;
  test(`at pixel ratio ${ratio}${where} the first deal comes from ${fetched} alone${how}`, async () => {
    const page = await openGame(site.browser, site.server.url, {
      seconds: kSeconds,
      viewport: { ...viewport, deviceScaleFactor: ratio },
      beforeScripts: decoder ? undefined : () => delete window.ImageDecoder,
    });
    const decoderType = await page.evaluate(() => typeof ImageDecoder);
    assert.equal(decoderType, decoder ? "function" : "undefined");
    assert.equal(await page.title(), kTitle);
    const picture = await tablePicture(page);
    assert.equal(picture.width, Math.round(704 * ratio * scale));
    if (drawn) expectDeal(picture, kStartBack);
    else assert.deepEqual(tablePixel(picture, 300, 200), kGreen);
    assert.deepEqual(await sheetRequests(page), [`/${fetched}`]);
    expectNoErrors(page);
    await page.close();
  });
}

test("a change of the pixel ratio or of the table's scale while playing brings the cards drawn for it", async () => {
  const page = await openGame(site.browser, site.server.url, { seconds: kSeconds });
  await clickTable(page, kPileClick.x, kPileClick.y);
  await waitForStatus(page, 0, " Карт в колоде: 32");
  const played = { ...deal, table: [...deal.table, deal.deck.at(-1)], deck: deal.deck.slice(0, -1) };
  // A zoom, or a move of the window to another screen; back at 150 %, the
  // program has the sheet already. Then a viewport that grows the table to
  // twice its size.
  for (const { ratio, viewport = kWindowSizedViewport, scale = 1 } of [
    { ratio: 1.5 },
    { ratio: 1.25 },
    { ratio: 1.5 },
    { ratio: 1, viewport: { width: 1410, height: 982 }, scale: 2 },
  ]) {
    await page.setViewport({ ...viewport, deviceScaleFactor: ratio });
    const drawn = ratio * scale;
    await waitUntil(
      page,
      async () => {
        const picture = await tablePicture(page);
        if (picture.ratio !== drawn) return false;
        try {
          expectDeal(picture, kStartBack, played);
          return true;
        } catch {
          return false;
        }
      },
      `the cards of the sheet drawn at ${drawn}`,
    );
  }
  assert.deepEqual(await sheetRequests(page), [
    "/cards.webp",
    "/cards@1.5x.webp",
    "/cards@1.25x.webp",
    "/cards@2x.webp",
  ]);
  expectNoErrors(page);
  await page.close();
});

test("a card sheet that could not be fetched is fetched again when the ratio asks for it again", async () => {
  // A first visit: no service worker of an earlier test answers for it.
  const visit = await site.browser.createBrowserContext();
  const page = await openGame(visit, site.server.url, { seconds: kSeconds });
  let refused = 0;
  await page.setRequestInterception(true);
  page.on("request", (request) => {
    if (request.url().endsWith("/cards@1.5x.webp") && refused === 0) {
      refused += 1;
      request.respond({ status: 503, body: "" });
    } else {
      request.continue();
    }
  });
  for (const ratio of [1.5, 1.25, 1.5]) {
    await page.setViewport({ ...kWindowSizedViewport, deviceScaleFactor: ratio });
    await waitUntil(page, async () => (await tablePicture(page)).ratio === ratio, `ratio ${ratio}`);
  }
  await waitUntil(
    page,
    async () => {
      try {
        expectDeal(await tablePicture(page), kStartBack);
        return true;
      } catch {
        return false;
      }
    },
    "the cards of the sheet drawn at 1.5",
  );
  assert.equal(refused, 1);
  // The refused answer is the one error the page has seen.
  page.errors = page.errors.filter((error) => !/503/.test(error));
  expectNoErrors(page);
  await visit.close();
});

test("a card sheet that the browser cannot decode, asked for while playing, leaves the game on the cards at hand", async () => {
  const visit = await site.browser.createBrowserContext();
  const page = await openGame(visit, site.server.url, { seconds: kSeconds });
  await page.setRequestInterception(true);
  page.on("request", (request) =>
    request.url().endsWith("/cards@1.5x.webp")
      ? request.respond({ status: 200, contentType: "image/webp", body: "not a WebP" })
      : request.continue(),
  );
  await page.setViewport({ ...kWindowSizedViewport, deviceScaleFactor: 1.5 });
  await waitUntil(page, async () => (await tablePicture(page)).ratio === 1.5, "ratio 1.5");
  // The page is not busy asking for it again and again: a move plays.
  await clickTable(page, kPileClick.x, kPileClick.y);
  await waitForStatus(page, 0, " Карт в колоде: 32");
  assert.deepEqual(await sheetRequests(page), ["/cards.webp", "/cards@1.5x.webp"]);
  expectNoErrors(page);
  await visit.close();
});

test("a click on the pile turns its top card onto the end of the row", async () => {
  const page = await openGame(site.browser, site.server.url, { seconds: kSeconds });
  await clickTable(page, kPileClick.x, kPileClick.y);
  await waitForStatus(page, 0, " Карт в колоде: 32");
  await waitForStatus(page, 1, " Карт на столе: 4");
  const picture = await tablePicture(page);
  const fourth = cardPlace(3);
  const drawn = deal.deck[deal.deck.length - 1];
  expectImage(picture, fourth.x, fourth.y, imageIndexOf(drawn), "the drawn card");
  const top = pilePlace(deal.deck.length - 2);
  expectImage(picture, top.x, top.y, backImageIndex(kStartBack), "the pile's new top card");
  expectNoErrors(page);
  await page.close();
});

test("the card-back menu checks the chosen back and turns the pile over to it", async () => {
  const page = await openGame(site.browser, site.server.url, { seconds: kSeconds });
  assert.equal(await backChecked(page, kStartBack), "true");
  assert.equal(await backChecked(page, 3), "false");

  await chooseMenu(page, "Настройки", "Смена рубашки", "Рубашка № 3");
  await waitUntil(page, async () => !(await anyMenuShown(page)), "the menus to close");
  expectDeal(await tablePicture(page), 3);
  assert.equal(await backChecked(page, 3), "true");
  assert.equal(await backChecked(page, kStartBack), "false");
  expectNoErrors(page);
  await page.close();
});

async function anyMenuShown(page) {
  for (const menu of await page.$$('[role="menu"]')) if (await menu.isVisible()) return true;
  return false;
}

test("a played page keeps no cookies and no storage", async () => {
  const page = await openGame(site.browser, site.server.url, { seconds: kSeconds });
  await chooseMenu(page, "Настройки", "Смена рубашки", "Рубашка № 2");
  await clickTable(page, kPileClick.x, kPileClick.y);
  await waitForStatus(page, 0, " Карт в колоде: 32");
  const kept = await page.evaluate(async () => ({
    cookies: document.cookie,
    local: localStorage.length,
    session: sessionStorage.length,
    databases: (await indexedDB.databases()).length,
  }));
  assert.deepEqual(kept, { cookies: "", local: 0, session: 0, databases: 0 });
  const cookies = await page.cookies();
  assert.deepEqual(cookies, []);
  expectNoErrors(page);
  await page.close();
});

test("a page where nothing moves asks for no frames and no timers", async () => {
  const page = await site.browser.newPage();
  // Counts what the page schedules, leaving the calls to do their work.
  await page.evaluateOnNewDocument(() => {
    window.scheduled = 0;
    for (const name of ["requestAnimationFrame", "setTimeout", "setInterval"]) {
      const original = window[name].bind(window);
      window[name] = (...args) => {
        window.scheduled += 1;
        return original(...args);
      };
    }
  });
  await page.goto(site.server.url, { waitUntil: "load" });
  await firstDeal(page);
  const settled = await page.evaluate(
    () => new Promise((resolve) => window.setTimeout(() => resolve(window.scheduled), 500)),
  );
  const later = await page.evaluate(
    () => new Promise((resolve) => window.setTimeout(() => resolve(window.scheduled), 1000)),
  );
  // The one timeout counted is the wait of this test itself.
  assert.equal(later - settled, 1, "frames or timers asked for while nothing moves");
  await page.close();
});

// Card sheets that cannot be had end the start: the exception box says why,
// in Russian with the file and the fault in parentheses, the window is never
// shown, and the page offers a new start. A missing sheet is one the page
// can do without while it has another; a broken one is reported.
const kSheetFile = /\/cards(@[\d.]+x)?\.webp$/;
const spoiltSheets = [
  [
    "missing, and so is every other",
    kSheetFile,
    (request) => request.respond({ status: 404, body: "not found" }),
    /^Не удалось прочитать картинки карт \(cards\.webp: HTTP 404 Not Found; нужна картинка 284 x 1056 пикселей\)\.$/m,
  ],
  [
    "not a picture",
    /\/cards\.webp$/,
    (request) => request.respond({ status: 200, contentType: "image/webp", body: "not a WebP" }),
    /^Не удалось прочитать картинки карт \(cards\.webp: .+; нужна картинка 284 x 1056 пикселей\)\.$/m,
  ],
];
for (const [what, files, answer, reason] of spoiltSheets) {
  test(`a card sheet that is ${what} is reported and no window is shown`, async () => {
    // A first visit: no service worker of an earlier test answers for it.
    const visit = await site.browser.createBrowserContext();
    const page = await visit.newPage();
    const uncaught = [];
    page.on("pageerror", (error) => uncaught.push(error.message));
    await page.setViewport({ ...kWindowSizedViewport, deviceScaleFactor: 1 });
    await page.setRequestInterception(true);
    page.on("request", (request) =>
      files.test(new URL(request.url()).pathname) ? answer(request) : request.continue(),
    );
    await page.goto(site.server.url, { waitUntil: "domcontentloaded" });
    const dialog = await openDialog(page);
    assert.equal(dialog.name, kTitle);
    assert.match(dialog.text, reason);
    // Latin letters only in the technical detail, and on the OK button.
    const words = dialog.text.replace(/\([^]*\)/g, "").replace(/^OK$/m, "");
    assert.doesNotMatch(words, /[A-Za-z]/, `the box says ${JSON.stringify(dialog.text)}`);
    const shown = () => page.$$eval(".window", (windows) => windows.some((w) => !w.hidden));
    assert.equal(await shown(), false, "a window was shown without its cards");
    await page.keyboard.press("Enter");
    await page.waitForSelector("#ended", { visible: true });
    assert.equal(await shown(), false);
    assert.deepEqual(uncaught, []);
    await visit.close();
  });
}
