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

// The sheets the page has fetched, by scale: decoded by the browser, off the
// main thread and while the program compiles, or else as the PNG's bytes,
// which the program decodes itself; and why a sheet could not be fetched.
const sheets = {};
const sheetPixels = {};
const sheetProblems = {};

// The PNG's own pixels as RGBA rows, exactly as stored: no colour management,
// no premultiplied alpha.
async function decode(bytes) {
  const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/png'}),
      {premultiplyAlpha: 'none', colorSpaceConversion: 'none'});
  const {width, height} = bitmap;
  const canvas = typeof OffscreenCanvas === 'function' ?
      new OffscreenCanvas(width, height) :
      Object.assign(document.createElement('canvas'), {width, height});
  const context = canvas.getContext('2d', {willReadFrequently: true});
  context.drawImage(bitmap, 0, 0);
  bitmap.close();
  return {width, height, data: context.getImageData(0, 0, width, height).data};
}

// The sheet for a pixel ratio, fetched once; the program checks that it is
// the one its own rule picks (PictureScaleFor): above a ratio of 1, the sheet
// drawn at twice the size. Settles when the sheet or its problem is known.
const fetching = {};
function fetchSheet(ratio) {
  const scale = ratio > 1 ? 2 : 1;
  fetching[scale] ??= fetch(scale === 2 ? 'cards@2x.png' : 'cards.png')
      .then((response) => {
        if (!response.ok) throw new Error(`HTTP ${response.status} ${response.statusText}`.trim());
        return response.arrayBuffer();
      })
      .then(async (bytes) => {
        sheets[scale] = bytes;
        try {
          sheetPixels[scale] = await decode(bytes);
        } catch {
          // The program decodes the bytes and says what is wrong with them.
        }
      }, (error) => {
        sheetProblems[scale] = error.message;
      });
  return fetching[scale];
}

const firstSheet = fetchSheet(window.devicePixelRatio || 1);
createOrlena({
  orlenaFirstPaint: () => reportFirstPaint(performance.now()),
  orlenaSheets: sheets,
  orlenaSheetPixels: sheetPixels,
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
