// The window fills the viewport, large or small: its table at the largest
// scale at which the whole window fits, the cards drawn for that scale
// times the pixel ratio from the one sheet the page fetched for it.
import assert from "node:assert/strict";
import { test } from "node:test";

import {
  expectNoErrors,
  onScreen,
  openGame,
  sharedSite,
  sheetRequests,
  waitUntil,
  windowPlace,
} from "./harness.mjs";

const site = sharedSite();

// `sheet`: the drawn scale next above the table's device pixels per table
// pixel (the scale times the ratio), or the largest.
for (const { viewport, touch, sheet } of [
  { viewport: { width: 2560, height: 1440, deviceScaleFactor: 1 }, touch: false, sheet: "cards@3x.webp" },
  { viewport: { width: 1024, height: 768, deviceScaleFactor: 1 }, touch: false, sheet: "cards@1.5x.webp" },
  { viewport: { width: 360, height: 740, deviceScaleFactor: 3 }, touch: true, sheet: "cards@3x.webp" },
  { viewport: { width: 740, height: 360, deviceScaleFactor: 3 }, touch: true, sheet: "cards@2x.webp" },
  { viewport: { width: 412, height: 915, deviceScaleFactor: 1 }, touch: true, sheet: "cards.webp" },
  { viewport: { width: 768, height: 1024, deviceScaleFactor: 1 }, touch: true, sheet: "cards@1.5x.webp" },
]) {
  const where = `${viewport.width} x ${viewport.height} at ratio ${viewport.deviceScaleFactor}`;
  test(`at ${where} the window fills the viewport and its cards come from ${sheet}`, async (t) => {
    const page = await openGame(site.browser, site.server.url, { seconds: 1765800000, viewport, touch });
    const place = await waitUntil(page, async () => {
      const shown = await windowPlace(page);
      return onScreen(shown) && shown;
    }, "the whole window on the screen, drawn one to one");
    // Filled: no room left along the side that limits the scale (the
    // window lies at whole pixels, one margin may lose a pixel to the other).
    const across = place.left + (place.width - place.right);
    const down = place.top + (place.height - place.bottom);
    assert.ok(Math.min(across, down) < 2, `margins of ${across} across and ${down} down`);
    if (touch) assert.ok(place.status >= 12, `status text of ${place.status} px`);
    assert.deepEqual(await sheetRequests(page), [`/${sheet}`]);
    t.diagnostic(
      `${where}: scale ${place.scale.toFixed(3)}, ${(place.scale * viewport.deviceScaleFactor).toFixed(3)} ` +
        `device px per table px, card ${place.card.toFixed(1)} CSS px wide, status text ${place.status.toFixed(1)} CSS px`,
    );
    expectNoErrors(page);
    await page.close();
  });
}
