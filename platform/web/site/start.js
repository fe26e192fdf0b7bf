// Starts the game: fetches the card sheet for this screen while the program
// loads, then runs the program, which builds the window in <main id="orlena">.
import createOrlena from './orlena.js';

// The one thing the page shows the world: window.orlena.ready is fulfilled
// once the first deal has been painted (for start-up timing and tests).
let reportFirstPaint;
const ready = new Promise((resolve) => {
  reportFirstPaint = resolve;
});
window.orlena = Object.freeze({ready});

// The program checks that the sheet is the one its own rule picks
// (SheetScaleFor): above a ratio of 1, the sheet drawn at twice the size.
const scale = (window.devicePixelRatio || 1) > 1 ? 2 : 1;
const sheetName = scale === 2 ? 'cards@2x.png' : 'cards.png';
// Settles to {bytes} or to {problem}, which the program reports.
const sheet = fetch(sheetName)
    .then((response) => {
      if (!response.ok) throw new Error(`HTTP ${response.status} ${response.statusText}`.trim());
      return response.arrayBuffer();
    })
    .then((bytes) => ({bytes}), (error) => ({problem: error.message}));

createOrlena({
  orlenaFirstPaint: () => reportFirstPaint(),
  orlenaSheets: {},
  orlenaSheetProblems: {},
  preRun: [(module) => {
    module.addRunDependency('card sheet');
    sheet.then(({bytes, problem}) => {
      if (bytes) module.orlenaSheets[scale] = bytes;
      else module.orlenaSheetProblems[scale] = problem;
      module.removeRunDependency('card sheet');
    });
  }],
});

// The service worker keeps the site for playing offline.
if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(() => {});
}
