// Starts the game. The site puts this script into index.html itself, ahead
// of the style sheet, so that it runs as soon as the page begins to arrive:
// it sets the program compiling and the card sheet for this screen decoding
// (both preloaded by the page), off the main thread and at once, then loads
// the program's JavaScript, which builds the window in <main id="orlena">
// once the page, its style sheet, the program and the sheet are all there.
'use strict';
(() => {
  // The one thing the page shows the world: window.orlena.ready is
  // fulfilled, with the time of it (performance.now()), once the frame with
  // the first deal is painted (for start-up timing and tests).
  let reportFirstPaint;
  const ready = new Promise((resolve) => {
    reportFirstPaint = resolve;
  });
  window.orlena = Object.freeze({ready});

  // The sheets the page has fetched, by scale: decoded by the browser, or
  // else as the PNG's bytes, which the program decodes itself; and why a
  // sheet could not be fetched.
  const sheets = {};
  const sheetPixels = {};
  const sheetProblems = {};

  // The PNG's own pixels as RGBA rows, exactly as stored: no colour
  // management, no premultiplied alpha. Settles with undefined when the
  // browser cannot decode it.
  async function decode(png) {
    const decoded = await decodeToRgba(png).catch(() => undefined);
    return decoded ?? decodeOnCanvas(png).catch(() => undefined);
  }

  // An image decoder hands the frame over as RGBA directly, with no canvas
  // and no second copy. Settles with undefined where there is none, or
  // where its frames cannot be copied out as RGBA: copyTo's `format` is
  // newer than the decoder, and a browser that does not know it never
  // reads it.
  async function decodeToRgba(png) {
    if (typeof ImageDecoder !== 'function') return undefined;
    const decoder = new ImageDecoder({data: png, type: 'image/png',
        premultiplyAlpha: 'none', colorSpaceConversion: 'none'});
    try {
      const {image} = await decoder.decode();
      try {
        const width = image.displayWidth;
        const height = image.displayHeight;
        const data = new Uint8ClampedArray(width * height * 4);
        let converted = false;
        await image.copyTo(data, {
          get format() {
            converted = true;
            return 'RGBA';
          },
        });
        return converted ? {width, height, data} : undefined;
      } finally {
        image.close();
      }
    } finally {
      decoder.close();
    }
  }

  async function decodeOnCanvas(png) {
    const bitmap = await createImageBitmap(new Blob([png]),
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

  // The sheet for a pixel ratio, fetched once; the program checks that it
  // is the one its own rule picks (PictureScaleFor): above a ratio of 1, the
  // sheet drawn at twice the size. Settles when the sheet or its problem is
  // known.
  const fetching = {};
  function fetchSheet(ratio) {
    const scale = ratio > 1 ? 2 : 1;
    fetching[scale] ??= fetch(scale === 2 ? 'cards@2x.png' : 'cards.png')
        .then((response) => {
          if (!response.ok) throw new Error(`HTTP ${response.status} ${response.statusText}`.trim());
          return response.arrayBuffer();
        })
        .then(async (png) => {
          // When the browser cannot decode it, the program decodes the
          // bytes and says what is wrong with them.
          const pixels = await decode(png);
          sheets[scale] = png;
          if (pixels) sheetPixels[scale] = pixels;
        }, (error) => {
          sheetProblems[scale] = error.message;
        });
    return fetching[scale];
  }

  // The program compiled while it streams in. A server that does not call
  // it application/wasm refuses streaming: then it is compiled from its
  // bytes.
  async function compileProgram() {
    const response = fetch('orlena.wasm', {credentials: 'same-origin'});
    try {
      return await WebAssembly.compileStreaming(response);
    } catch (error) {
      const fallback = await fetch('orlena.wasm', {credentials: 'same-origin'});
      if (!fallback.ok) throw error;
      return WebAssembly.compile(await fallback.arrayBuffer());
    }
  }

  // Settles once the page's elements and its style sheet are in, so that
  // the window goes into the page with its looks.
  async function whenPageRead() {
    if (document.readyState === 'loading') {
      await new Promise((resolve) => {
        document.addEventListener('DOMContentLoaded', resolve, {once: true});
      });
    }
    const style = document.querySelector('link[rel="stylesheet"]');
    if (style && !style.sheet) {
      await new Promise((resolve) => {
        style.addEventListener('load', resolve, {once: true});
        style.addEventListener('error', resolve, {once: true});
      });
    }
  }

  const program = compileProgram();
  const firstSheet = fetchSheet(window.devicePixelRatio || 1);
  const pageRead = whenPageRead();

  import('./orlena.js').then(({default: createOrlena}) => createOrlena({
    orlenaFirstPaint: () => reportFirstPaint(performance.now()),
    orlenaSheets: sheets,
    orlenaSheetPixels: sheetPixels,
    orlenaSheetProblems: sheetProblems,
    orlenaFetchSheet: fetchSheet,
    instantiateWasm(imports, receiveInstance) {
      program.then((module) => WebAssembly.instantiate(module, imports))
          .then((instance) => receiveInstance(instance), (error) => {
            console.error(`orlena.wasm: ${error.message}`);
            throw error;
          });
      return {};
    },
    preRun: [(module) => {
      // The window goes into the page, and the first deal needs its cards.
      module.addRunDependency('page and card sheet');
      Promise.all([pageRead, firstSheet])
          .then(() => module.removeRunDependency('page and card sheet'));
    }],
  }));

  // What makes the site an app that plays offline waits for the first
  // deal to be on the screen: the app manifest, whose icons the browser
  // fetches and decodes, and the service worker, which fetches the whole
  // site when it is first installed.
  ready.then(() => {
    const manifest = document.createElement('link');
    manifest.rel = 'manifest';
    manifest.href = 'manifest.webmanifest';
    document.head.append(manifest);
    if ('serviceWorker' in navigator) {
      navigator.serviceWorker.register('sw.js').catch(() => {});
    }
  });
})();
