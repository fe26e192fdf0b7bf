// A won deal, played with real clicks on a deal known to be winnable: the
// victory text and label, the table fading to dark green, then the
// fireworks over a night sky, with the label gone. Frames reach the canvas
// in animation frames only, and none while the tab is hidden; back in
// view, the table shows the state of then. A player who asked for less
// motion sees the fireworks stand still, and the page does nothing more
// until something changes.
import assert from "node:assert/strict";
import { test } from "node:test";

import {
  expectNoErrors,
  findDeal,
  hideTab,
  openGame,
  playClick,
  sparkColours,
  tablePicture,
  tablePixel,
  waitForStatus,
  waitUntil,
  withBrowser,
  kWindowSizedViewport,
} from "./harness.mjs";

const kNightSky = [0x00, 0x30, 0x00];
// A point of the table that no card of a won row covers.
const kOpenTable = { x: 400, y: 300 };

async function labelShown(page) {
  return page.evaluate(() =>
    [...document.querySelectorAll("body *")].some(
      (element) =>
        element.children.length === 0 &&
        element.textContent.trim() === "ПОБЕДА !!!" &&
        element.checkVisibility(),
    ),
  );
}

const won = findDeal("winnable", 1765800000);

// Counts the pictures put on the canvas, and those put outside an
// animation frame, before any script of the page runs.
function countPresents() {
  window.presents = { all: 0, outsideFrames: 0, frames: 0 };
  let inFrame = false;
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) =>
    request((time) => {
      window.presents.frames += 1;
      inFrame = true;
      try {
        callback(time);
      } finally {
        inFrame = false;
      }
    });
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    window.presents.all += 1;
    if (!inFrame) window.presents.outsideFrames += 1;
    return put.apply(this, args);
  };
}

// The green of the open table while it is pure green: as it fades from 0x80
// to 0x10, and the night sky's.
async function fadeGreen(page) {
  const [r, g, b] = tablePixel(await tablePicture(page), kOpenTable.x, kOpenTable.y);
  return r === 0 && b === 0 ? g : null;
}

// Plays the winning deal up to its last removal.
async function playToTheWin(page, { last = true } = {}) {
  for (const click of won.clicks.slice(0, -1)) await playClick(page, click);
  if (last) await playClick(page, won.clicks.at(-1));
}

test("a winning removal shows the label, fades the table and sets off the fireworks", async () => {
  await withBrowser(async (browser, url) => {
    const page = await openGame(browser, url, { seconds: won.seconds, beforeScripts: countPresents });
    await playToTheWin(page, { last: false });
    assert.equal(await labelShown(page), false, "the label before the last removal");
    await playClick(page, won.clicks.at(-1));
    await waitForStatus(page, 3, " П о б е д а !!!");
    await waitForStatus(page, 0, " Карт в колоде: 0");
    await waitForStatus(page, 1, " Карт на столе: 2");
    assert.ok(await labelShown(page), "the victory label after the winning removal");

    // The label is asked for before the picture is taken: it goes only when
    // the fade has ended, so a label seen before a picture of a table
    // already darker than green was up during the fade, however long the
    // two steps took on a busy machine.
    await waitUntil(
      page,
      async () => {
        const label = await labelShown(page);
        const [r, g, b] = tablePixel(await tablePicture(page), kOpenTable.x, kOpenTable.y);
        return label && r === 0 && b === 0 && g < 0x80;
      },
      "the table to fade under the label",
    );

    // The fireworks: the night sky over the whole table, the cards of the
    // row included, and sparks of several colours on it. The fade passes
    // through the sky's own green, but then the cards still show. A spark
    // may cover any one point, so most points of each sample will do.
    await waitUntil(
      page,
      async () => {
        const picture = await tablePicture(page);
        const skyAmong = (points) =>
          points.filter(([x, y]) => tablePixel(picture, x, y).join() === kNightSky.join()).length;
        const column = Array.from({ length: 40 }, (_, i) => [350, i * 11]);
        const firstCard = Array.from({ length: 25 }, (_, i) => [10 + (i % 5) * 14, 10 + Math.floor(i / 5) * 20]);
        return (
          skyAmong(column) > 30 && skyAmong(firstCard) > 18 && sparkColours(picture) >= 3
        );
      },
      "sparks of several colours on the night sky",
    );
    assert.equal(await labelShown(page), false, "the label during the fireworks");
    const presents = await page.evaluate(() => window.presents);
    assert.equal(presents.outsideFrames, 0, `of ${presents.all} pictures, some outside frames`);
    expectNoErrors(page);
  });
});

test("a hidden tab gets no frames; back in view it shows the state of then", async () => {
  await withBrowser(async (browser, url) => {
    const page = await openGame(browser, url, { seconds: won.seconds, beforeScripts: countPresents });
    await playToTheWin(page);
    const before = await waitUntil(page, async () => {
      const green = await fadeGreen(page);
      return green !== null && green < 0x78 && green;
    }, "the fade to begin");

    // The fade's timer runs on unseen, as on a minimised desktop window.
    const show = await hideTab(page);
    const presented = await page.evaluate(() => window.presents.all);
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 1500)));
    assert.equal(await page.evaluate(() => window.presents.all), presented, "pictures while hidden");
    await show();
    const after = await fadeGreen(page);
    assert.ok(after === null || after < before - 8, `green ${after} after ${before} when hidden`);

    // The fireworks too: hidden, nothing; back, they go on.
    await waitUntil(page, async () => sparkColours(await tablePicture(page)) >= 3, "the fireworks");
    const showAgain = await hideTab(page);
    const seen = await page.evaluate(() => window.presents.all);
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 1000)));
    assert.equal(await page.evaluate(() => window.presents.all), seen, "fireworks while hidden");
    await showAgain();
    await waitUntil(page, async () => sparkColours(await tablePicture(page)) >= 3, "sparks again");
    const presents = await page.evaluate(() => window.presents);
    assert.equal(presents.outsideFrames, 0, `of ${presents.all} pictures, some outside frames`);
    expectNoErrors(page);
  });
});

// The frames and pictures of the page over three seconds of doing nothing.
async function framesAtRest(page) {
  return page.evaluate(async () => {
    const before = { ...window.presents };
    await new Promise((resolve) => setTimeout(resolve, 3000));
    return { frames: window.presents.frames - before.frames, pictures: window.presents.all - before.all };
  });
}

test("for a player who asked for less motion the fireworks stand still, and the page then rests", async () => {
  await withBrowser(async (browser, url) => {
    const game = await openGame(browser, url, {
      seconds: won.seconds,
      beforeScripts: countPresents,
      media: [{ name: "prefers-reduced-motion", value: "reduce" }],
    });
    await playToTheWin(game);
    await waitForStatus(game, 3, " П о б е д а !!!");
    assert.ok(await labelShown(game), "the victory label");
    await waitUntil(game, async () => {
      const green = await fadeGreen(game);
      return green !== null && green < 0x70;
    }, "the table to fade");
    // The fade passes through the sky's own green, with the cards' colours
    // on it; the label goes as the still sky is drawn, so a picture taken
    // once it has gone is that sky's.
    const still = await waitUntil(game, async () => {
      const labelGone = !(await labelShown(game));
      const picture = await tablePicture(game);
      return labelGone && tablePixel(picture, 350, 5).join() === kNightSky.join() && sparkColours(picture) >= 3 && picture;
    }, "the night sky with sparks");
    assert.deepEqual(await framesAtRest(game), { frames: 0, pictures: 0 }, "once the sky is up");
    assert.ok((await tablePicture(game)).data.equals(still.data), "the sparks stand still");
    assert.equal(await labelShown(game), false);

    // A paint of the table (here at a new zoom) brings the same sky back,
    // and then the page rests again.
    await game.setViewport({ ...kWindowSizedViewport, deviceScaleFactor: 2 });
    const skyAtTheZoom = async () => {
      const picture = await tablePicture(game);
      return picture.ratio === 2 && tablePixel(picture, 350, 5).join() === kNightSky.join() &&
        sparkColours(picture) >= 3;
    };
    await waitUntil(game, skyAtTheZoom, "the still sky at the new zoom");
    assert.deepEqual(await framesAtRest(game), { frames: 0, pictures: 0 }, "after the new zoom");
    assert.ok(await skyAtTheZoom(), "the still sky at rest at the new zoom");
    expectNoErrors(game);
  });
});
