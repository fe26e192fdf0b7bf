// The start of the game as the page shows it: "Загрузка…" until the first
// deal; a start that fails (a file missing or served with the wrong type, a
// policy that forbids a step, a browser without what the game needs) says
// so in the page, with the reason, instead of leaving it empty (a start
// script that never ran, by the page's own word); and the
// site plays, keeps itself offline and opens its boxes under the strict
// policy that the README asks publishers to send.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";

import {
  chooseMenu,
  clickTable,
  expectNoErrors,
  firstDeal,
  kPileClick,
  openDialog,
  openGame,
  sharedSite,
  siteDir,
  waitForStatus,
  withBrowser,
  kWindowSizedViewport,
} from "./harness.mjs";

const kSeconds = 1765800000;

// The headers the README asks a publisher to send with every file.
const kStrictPolicy =
  "default-src 'none'; script-src 'self' 'wasm-unsafe-eval' " +
  "'sha256-ISR7r++AyZaekZknyqqeuZihNPE0nFSimcK8/OBRaOU='; style-src 'self'; img-src 'self'; " +
  "connect-src 'self'; manifest-src 'self'; worker-src 'self'; base-uri 'none'; " +
  "form-action 'none'; frame-ancestors 'none'";
const kPublisherHeaders = {
  "Content-Security-Policy": kStrictPolicy,
  "X-Content-Type-Options": "nosniff",
};

const site = sharedSite();

// A first visit in a browser context of its own, its requests answered by
// `answer(request)` where that returns true.
async function firstVisit(answer, { beforeScripts, url = site.server.url } = {}) {
  const context = await site.browser.createBrowserContext();
  const page = await context.newPage();
  if (beforeScripts) await page.evaluateOnNewDocument(beforeScripts);
  await page.setViewport({ ...kWindowSizedViewport, deviceScaleFactor: 1 });
  await page.setRequestInterception(true);
  page.on("request", async (request) => {
    if (!(await answer(request))) await request.continue();
  });
  await page.goto(url, { waitUntil: "domcontentloaded" });
  return { page, close: () => context.close() };
}

function isFile(request, name) {
  return new URL(request.url()).pathname.endsWith(`/${name}`);
}

// Answers for the site's file `name`: not there; there, but as plain text.
function missing(name) {
  return (request) => isFile(request, name) && request.respond({ status: 404, body: "" });
}
function servedAsText(name) {
  return (request) =>
    isFile(request, name) &&
    request.respond({
      status: 200,
      contentType: "text/plain",
      body: readFileSync(path.join(siteDir, name)),
    });
}

async function windowShown(page) {
  return page.$$eval(".window", (windows) => windows.some((shown) => !shown.hidden));
}

test("the page says it is loading until the first deal is painted", async () => {
  let release;
  const held = new Promise((resolve) => (release = resolve));
  const visit = await firstVisit(async (request) => {
    if (!isFile(request, "orlena.wasm")) return false;
    await held;
    await request.continue();
    return true;
  });
  try {
    const loading = await visit.page.waitForSelector("#loading", { visible: true });
    assert.equal(await loading.evaluate((element) => element.textContent), "Загрузка…");
    release();
    await firstDeal(visit.page);
    assert.equal(await loading.isVisible(), false, "the loading text after the first deal");
    assert.ok(await windowShown(visit.page));
  } finally {
    release();
    await visit.close();
  }
});

// The two failures of a site file whose type the browser checks: not there,
// or served as plain text where it needs `type`.
function missingOrServedAsText(name, type) {
  const file = name.replaceAll(".", "\\.");
  return [
    {
      what: `${name} is missing`,
      answer: missing(name),
      reason: new RegExp(`^${file}: сервер ответил HTTP 404`),
    },
    {
      what: `${name} is served as text`,
      answer: servedAsText(name),
      reason: new RegExp(`^${file}: сервер отдаёт его как text/plain, а не как ${type}`),
    },
  ];
}

// Each failure, and what the page says of it.
const failures = [
  {
    what: "orlena.wasm is missing",
    answer: missing("orlena.wasm"),
    reason: /^orlena\.wasm: сервер ответил HTTP 404/,
  },
  ...missingOrServedAsText("orlena.js", "JavaScript"),
  {
    what: "orlena.wasm is not the program orlena.js was built with",
    // A module that wants an import the program does not give it.
    answer: (request) =>
      isFile(request, "orlena.wasm") &&
      request.respond({
        status: 200,
        contentType: "application/wasm",
        body: Buffer.from([
          0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00, 0x01, 0x04, 0x01, 0x60, 0x00, 0x00, 0x02,
          0x0d, 0x01, 0x07, 0x6e, 0x6f, 0x77, 0x68, 0x65, 0x72, 0x65, 0x01, 0x66, 0x00, 0x00,
        ]),
      }),
    reason: /^orlena\.wasm: .*Import #0/,
  },
  {
    what: "the site's policy forbids compiling WebAssembly",
    answer: async (request) => {
      if (!request.isNavigationRequest()) return false;
      const page = readFileSync(path.join(siteDir, "index.html"), "utf8");
      await request.respond({
        status: 200,
        contentType: "text/html; charset=utf-8",
        headers: { "Content-Security-Policy": kStrictPolicy.replace(" 'wasm-unsafe-eval'", "") },
        body: page,
      });
      return true;
    },
    reason: /^orlena\.wasm: .*Content Security Policy/,
  },
  ...missingOrServedAsText("orlena.css", "CSS"),
  {
    what: "the browser has no modal dialogs",
    answer: () => false,
    beforeScripts: () => delete window.HTMLDialogElement,
    reason: /^В этом браузере нет модальных окон <dialog>\. Нужен браузер новее\.$/,
  },
];
for (const { what, answer, reason, beforeScripts } of failures) {
  test(`when ${what}, the page says so instead of staying empty`, async () => {
    const visit = await firstVisit(async (request) => (await answer(request)) !== false, {
      beforeScripts,
    });
    const uncaught = [];
    visit.page.on("pageerror", (error) => uncaught.push(error.message));
    try {
      const alert = await visit.page.waitForSelector('[role="alert"]', { visible: true });
      const [heading, said] = await alert.$$eval("p", (lines) => lines.map((line) => line.textContent));
      assert.deepEqual(
        await alert.$$eval("p", (lines) => lines.map((line) => getComputedStyle(line).visibility)),
        ["visible", "visible"],
        "the reason shows at once",
      );
      assert.equal(heading, "Игра не запустилась.");
      assert.match(said, reason);
      assert.equal(await visit.page.$eval("#loading", (element) => element.hidden), true);
      assert.equal(await windowShown(visit.page), false);
      assert.deepEqual(uncaught, []);
    } finally {
      await visit.close();
    }
  });
}

// A start script that never runs cannot say why: the page says it itself,
// after a while with its style sheet, at once without it.
const start = readFileSync(path.join(siteDir, "start.js"));
const notFound = { status: 404, body: "" };
for (const { what, answers, unstyled = false } of [
  { what: "is missing", answers: { "start.js": notFound } },
  {
    what: "is served as text",
    answers: { "start.js": { status: 200, contentType: "text/plain", body: start } },
  },
  {
    what: "is missing, and so is the style sheet",
    answers: { "start.js": notFound, "orlena.css": notFound },
    unstyled: true,
  },
]) {
  test(`when start.js ${what}, the page says so itself`, async () => {
    const visit = await firstVisit(async (request) => {
      const file = Object.keys(answers).find((name) => isFile(request, name));
      if (!file) return false;
      await request.respond(answers[file]);
      return true;
    });
    try {
      const stalled = await visit.page.waitForSelector("#stalled", { visible: true });
      const [heading, said] = await stalled.$$eval("p", (lines) => lines.map((line) => line.textContent));
      assert.equal(heading, "Игра не запустилась.");
      assert.match(said, /^Браузер не получил сценарий запуска игры \(start\.js\)/);
      assert.match(said, /с типом text\/javascript\.$/);
      // Without its style sheet the page cannot take "Загрузка…" away.
      if (!unstyled) await visit.page.waitForSelector("#loading", { hidden: true });
    } finally {
      await visit.close();
    }
  });
}

test("orlena.wasm served with the wrong type is compiled from the one fetch", async () => {
  const fetched = [];
  const visit = await firstVisit(async (request) => {
    if (!isFile(request, "orlena.wasm")) return false;
    fetched.push(request.url());
    await request.respond({
      status: 200,
      contentType: "application/octet-stream",
      body: readFileSync(path.join(siteDir, "orlena.wasm")),
    });
    return true;
  });
  try {
    await firstDeal(visit.page);
    assert.equal(fetched.length, 1, "fetches of orlena.wasm");
  } finally {
    await visit.close();
  }
});

test("under the strict policy of the README the game plays, keeps itself offline and shows its boxes", async () => {
  await withBrowser(
    async (browser, url) => {
      const game = await openGame(browser, url, {
        seconds: kSeconds,
        beforeScripts: () => {
          window.violations = [];
          document.addEventListener("securitypolicyviolation", (event) =>
            window.violations.push(`${event.violatedDirective} ${event.blockedURI}`),
          );
        },
      });
      await game.evaluate(() => navigator.serviceWorker.ready);
      await clickTable(game, kPileClick.x, kPileClick.y);
      await waitForStatus(game, 0, " Карт в колоде: 32");
      await chooseMenu(game, "Справка", "О программе");
      const dialog = await openDialog(game);
      assert.equal(dialog.name, "About...");
      await game.keyboard.press("Enter");
      assert.deepEqual(await game.evaluate(() => window.violations), []);
      expectNoErrors(game);
    },
    { headers: kPublisherHeaders },
  );
});
