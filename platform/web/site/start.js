// Starts the game: fetches the card sheet for this screen while the program
// loads, then runs the program, which builds the window in <main id="orlena">.
import createOrlena from './orlena.js';

// The one thing the page shows the world: window.orlena.ready is fulfilled,
// with the time of it (performance.now()), once the frame with the first
// deal is painted (for start-up timing and tests).
let reportFirstPaint;
const ready = new Promise((resolve) => {
  reportFirstPaint = resolve;
});
window.orlena = Object.freeze({ready});

// The sheets the page has fetched, and why one could not be, by scale.
const sheets = {};
const sheetProblems = {};

// The sheet for a pixel ratio, fetched once; the program checks that it is
// the one its own rule picks (SheetScaleFor): above a ratio of 1, the sheet
// drawn at twice the size. Settles when the sheet or its problem is known.
const fetching = {};
function fetchSheet(ratio) {
  const scale = ratio > 1 ? 2 : 1;
  fetching[scale] ??= fetch(scale === 2 ? 'cards@2x.png' : 'cards.png')
      .then((response) => {
        if (!response.ok) throw new Error(`HTTP ${response.status} ${response.statusText}`.trim());
        return response.arrayBuffer();
      })
      .then((bytes) => {
        sheets[scale] = bytes;
      }, (error) => {
        sheetProblems[scale] = error.message;
      });
  return fetching[scale];
}

const firstSheet = fetchSheet(window.devicePixelRatio || 1);
createOrlena({
  orlenaFirstPaint: () => reportFirstPaint(performance.now()),
  orlenaSheets: sheets,
  orlenaSheetProblems: sheetProblems,
  orlenaFetchSheet: fetchSheet,
  preRun: [(module) => {
    module.addRunDependency('card sheet');
    firstSheet.then(() => module.removeRunDependency('card sheet'));
  }],
});

// The service worker keeps the site for playing offline.
if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(() => {});
}
