// Starts the game. The page loads this module first and at once: it sets
// the program compiling and the card sheet for this screen decoding (both
// preloaded by the page), off the main thread, then loads the program's
// JavaScript and the page's modules, and starts the program once the page,
// its style sheet, the program and the sheet are all there. The program
// builds its window in <main id="orlena">.
//
// The page says "Загрузка…" until the first deal is on the screen. When the
// start fails (a file of the site missing or served with the wrong type, a
// policy of the site that forbids a step, a browser without what the game
// needs, the program stopping), the page says so and why, in place of the
// game.
//
// Written to be read by old browsers too, so that they can say what they
// lack: no syntax newer than the dynamic import.

// The one thing the page shows the world: window.orlena.ready is
// fulfilled, with the time of it (performance.now()), once the frame with
// the first deal is painted (for start-up timing and tests).
let reportFirstPaint;
const ready = new Promise(function(resolve) {
  reportFirstPaint = resolve;
});
window.orlena = Object.freeze({ready: ready});

// A page the player opened with "Начать снова" after Exit (index.html)
// has the keyboard in the new game's table; its address loses the mark.
const startedAgain = new URLSearchParams(location.search).has('again');
if (startedAgain) history.replaceState(history.state, '', location.pathname + location.hash);

// The page's own modules, which the program drives (orlena_page.js).
const kPageModules = ['page_window.js', 'menu_bar.js', 'placement.js', 'table_grid.js',
  'box_queue.js', 'page_elements.js'];

// ---- What the page says ----

// Settles once the page's elements are in.
const pageParsed = document.readyState !== 'loading' ? Promise.resolve() :
  new Promise(function(resolve) {
    document.addEventListener('DOMContentLoaded', resolve, {once: true});
  });

// The page's word for a start script that never ran goes: this one runs.
pageParsed.then(function() {
  const stalled = document.getElementById('stalled');
  if (stalled) stalled.remove();
});

let failed = false;

// Ends the start with `reason` said in the page, once.
function fail(reason) {
  if (failed) return;
  failed = true;
  pageParsed.then(function() {
    document.getElementById('loading').hidden = true;
    const alert = document.createElement('div');
    alert.id = 'failure';
    alert.setAttribute('role', 'alert');
    const heading = document.createElement('p');
    heading.textContent = 'Игра не запустилась.';
    const why = document.createElement('p');
    why.textContent = reason;
    alert.append(heading, why);
    document.body.append(alert);
  });
}

function reasonOf(error) {
  return (error && error.message) || String(error);
}

// ---- What the browser needs ----

// A WebAssembly module of one function that fills memory with the bulk
// memory instruction, which the program is built with.
const kBulkMemoryProbe = new Uint8Array([
  0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00, 0x01, 0x04, 0x01, 0x60, 0x00, 0x00, 0x03, 0x02,
  0x01, 0x00, 0x05, 0x03, 0x01, 0x00, 0x00, 0x0a, 0x0d, 0x01, 0x0b, 0x00, 0x41, 0x00, 0x41, 0x00,
  0x41, 0x00, 0xfc, 0x0b, 0x00, 0x0b,
]);

// What the game needs that this browser lacks, in words, or ''.
function missingFeatures() {
  const missing = [];
  if (typeof WebAssembly !== 'object' || !WebAssembly.validate(kBulkMemoryProbe)) {
    missing.push('WebAssembly с массовыми операциями памяти');
  }
  if (typeof HTMLDialogElement !== 'function' ||
      typeof HTMLDialogElement.prototype.showModal !== 'function') {
    missing.push('модальных окон <dialog>');
  }
  if (typeof fetch !== 'function' || typeof ImageData !== 'function' ||
      typeof matchMedia !== 'function') {
    missing.push('fetch, ImageData и matchMedia');
  }
  return missing.join(', ');
}

// ---- The card sheets ----

// The drawn scales of the card sheets, in device pixels per table pixel,
// and the one that serves a screen: as SheetScaleFor (card_sheet.cpp) picks
// it, so that the page fetches at once the sheet that the program will ask
// for.
const kSheetScales = [1, 1.25, 1.5, 1.75, 2, 3];

function sameCardSize(first, second) {
  return Math.round(71 * first) === Math.round(71 * second) &&
      Math.round(96 * first) === Math.round(96 * second);
}

function sheetScaleFor(ratio) {
  const same = kSheetScales.filter(function(scale) { return sameCardSize(scale, ratio); });
  if (same.length) return same[0];
  const larger = kSheetScales.filter(function(scale) { return scale > ratio; });
  return larger.length ? larger[0] : kSheetScales[kSheetScales.length - 1];
}

// The sheet drawn at a scale in hundredths: cards.webp, cards@1.25x.webp,
// ..., lossless WebP of the program's PNG sheets.
function sheetFile(hundredths) {
  return hundredths === 100 ? 'cards.webp' : 'cards@' + hundredths / 100 + 'x.webp';
}

// The sheet's own pixels as RGBA rows, exactly as stored: no colour
// management, no premultiplied alpha. Settles with undefined when the
// browser cannot decode it.
async function decode(file) {
  const decoded = await decodeToRgba(file).catch(function() { return undefined; });
  return decoded || decodeOnCanvas(file).catch(function() { return undefined; });
}

// An image decoder hands the frame over as RGBA directly, with no canvas
// and no second copy. Settles with undefined where there is none, or where
// its frames cannot be copied out as RGBA: copyTo's `format` is newer than
// the decoder, and a browser that does not know it never reads it.
async function decodeToRgba(file) {
  if (typeof ImageDecoder !== 'function') return undefined;
  const decoder = new ImageDecoder({data: file, type: 'image/webp',
    premultiplyAlpha: 'none', colorSpaceConversion: 'none'});
  try {
    const image = (await decoder.decode()).image;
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
      return converted ? {width: width, height: height, data: data} : undefined;
    } finally {
      image.close();
    }
  } finally {
    decoder.close();
  }
}

async function decodeOnCanvas(file) {
  const bitmap = await createImageBitmap(new Blob([file]),
      {premultiplyAlpha: 'none', colorSpaceConversion: 'none'});
  const width = bitmap.width;
  const height = bitmap.height;
  const canvas = typeof OffscreenCanvas === 'function' ?
      new OffscreenCanvas(width, height) :
      Object.assign(document.createElement('canvas'), {width: width, height: height});
  const context = canvas.getContext('2d', {willReadFrequently: true});
  context.drawImage(bitmap, 0, 0);
  bitmap.close();
  return {width: width, height: height, data: context.getImageData(0, 0, width, height).data};
}

// The sheets the page has fetched, by scale in hundredths, as the browser
// decoded them; and why a sheet could not be had: not fetched (tried again
// when it is asked for again) or not decodable (reported, never tried
// again). The program takes each sheet once and keeps it; the page then
// lets go of its copy.
const sheets = {
  pixels: {},
  problems: {},
  broken: {},
  fetching: {},
  taken: {},

  // Settles with whether the sheet's file came, once that is known; a file
  // that came is either decoded or broken.
  fetch: function(hundredths) {
    if (this.taken[hundredths] || this.pixels[hundredths] || this.broken[hundredths]) {
      return Promise.resolve(true);
    }
    if (this.fetching[hundredths]) return this.fetching[hundredths];
    const self = this;
    const fetching = fetch(sheetFile(hundredths))
        .then(function(response) {
          if (!response.ok) throw new Error(('HTTP ' + response.status + ' ' + response.statusText).trim());
          return response.arrayBuffer();
        })
        .then(async function(file) {
          const pixels = await decode(file);
          if (pixels) {
            self.pixels[hundredths] = pixels;
            delete self.problems[hundredths];
          } else {
            self.broken[hundredths] = true;
            self.problems[hundredths] = 'браузер не смог прочитать картинку';
          }
          return true;
        }, function(error) {
          self.problems[hundredths] = error.message;
          return false;
        })
        .then(function(fetched) {
          delete self.fetching[hundredths];
          return fetched;
        });
    this.fetching[hundredths] = fetching;
    return fetching;
  },

  // Sheets the program asked for that could not be fetched, by scale in
  // hundredths: asked for again when the network comes back, or the page
  // into view.
  wanted: {},

  // For the program (orlena_page.js): a sheet it asks for, and calls
  // `arrived` once it is there.
  request: function(hundredths, arrived) {
    const self = this;
    this.fetch(hundredths).then(function(fetched) {
      if (self.broken[hundredths]) return;
      if (fetched) {
        delete self.wanted[hundredths];
        arrived();
      } else {
        self.wanted[hundredths] = arrived;
      }
    });
  },
  retryWanted: function() {
    for (const hundredths of Object.keys(this.wanted)) {
      const arrived = this.wanted[hundredths];
      delete this.wanted[hundredths];
      this.request(Number(hundredths), arrived);
    }
  },

  // The sheet for a screen of this ratio, else, where it cannot be had
  // (offline, a sheet the worker has not kept), the nearest one that can:
  // the program fits it and asks for the right one again. Settles with
  // whether there is one.
  fetchFor: async function(ratio) {
    const wanted = Math.round(sheetScaleFor(ratio) * 100);
    if (await this.fetch(wanted)) return true;
    const others = kSheetScales.map(function(scale) { return Math.round(scale * 100); })
        .filter(function(hundredths) { return hundredths !== wanted; })
        .sort(function(first, second) {
          return Math.abs(first / 100 - ratio) - Math.abs(second / 100 - ratio) || second - first;
        });
    for (const hundredths of others) {
      if (await this.fetch(hundredths)) return true;
    }
    return false;
  },
  decoded: function(hundredths) {
    return this.pixels[hundredths] || null;
  },
  takePixels: function(hundredths) {
    const data = this.pixels[hundredths].data;
    this.forget(hundredths);
    return data;
  },
  problem: function(hundredths) {
    return this.problems[hundredths] || '';
  },
  forget: function(hundredths) {
    delete this.pixels[hundredths];
    this.taken[hundredths] = true;
  },
};

// The sheet of the first deal: the one for the device pixels per table
// pixel of the game's window, the pixel ratio times the scale at which the
// page will show its table in this viewport (placement.js, which lays the
// window out), so that the program finds it here when it first draws.
function fetchFirstSheet() {
  const ratio = window.devicePixelRatio || 1;
  const place = document.documentElement;
  return import('./placement.js').then(function(placement) {
    return ratio * placement.gameWindowScale({
      viewport: {width: place.clientWidth, height: place.clientHeight},
      coarsePointer: matchMedia('(pointer: coarse)').matches,
    });
  }, function() {
    // The start fails over the module, and says why, in importModules.
    return ratio;
  }).then(function(tableRatio) { return sheets.fetchFor(tableRatio); });
}

// ---- The program ----

// The program compiled while it streams in; a server that does not call it
// application/wasm has it compiled from its bytes, from the same fetch.
async function compileProgram() {
  let response;
  try {
    response = await fetch('orlena.wasm', {credentials: 'same-origin'});
  } catch (error) {
    throw new Error('orlena.wasm: ' + reasonOf(error));
  }
  if (!response.ok) {
    throw new Error(('orlena.wasm: сервер ответил HTTP ' + response.status + ' ' +
        response.statusText).trim());
  }
  const type = response.headers.get('Content-Type') || '';
  try {
    if (/^application\/wasm\b/i.test(type) && typeof WebAssembly.compileStreaming === 'function') {
      return await WebAssembly.compileStreaming(response);
    }
    return await WebAssembly.compile(await response.arrayBuffer());
  } catch (error) {
    throw new Error('orlena.wasm: ' + reasonOf(error));
  }
}

// Why a file of the site could not be loaded as a module (or, given the
// pattern and name of its type, as that), as far as a look at it tells:
// its answer, or its type; '' when it looks right.
async function problemOf(file, typePattern, typeName) {
  try {
    const response = await fetch(file);
    if (response.body) response.body.cancel();
    if (!response.ok) {
      return (file + ': сервер ответил HTTP ' + response.status + ' ' + response.statusText).trim();
    }
    const type = response.headers.get('Content-Type') || 'без типа';
    if (!(typePattern || /^(text|application)\/(x-)?javascript\b/i).test(type)) {
      return file + ': сервер отдаёт его как ' + type + ', а не как ' + (typeName || 'JavaScript');
    }
    return '';
  } catch (error) {
    return file + ': ' + reasonOf(error);
  }
}

// The program's JavaScript and the page's modules; a failure names the
// file at fault where it can.
async function importModules() {
  const files = ['orlena.js'].concat(kPageModules);
  try {
    return await Promise.all([
      import('./orlena.js'), import('./page_window.js'), import('./box_queue.js'),
    ]);
  } catch (error) {
    const problems = (await Promise.all(files.map(function(file) {
      return problemOf(file);
    }))).filter(Boolean);
    throw new Error(problems.length ? problems[0] : reasonOf(error));
  }
}

// Settles once the page's elements and its style sheet are in, so that
// the window goes into the page with its looks; fails when the style sheet
// cannot be had, as the page without it is no game to play.
async function whenPageRead() {
  await pageParsed;
  const style = document.querySelector('link[rel="stylesheet"]');
  if (!style) return;
  if (!style.sheet) {
    await new Promise(function(resolve) {
      style.addEventListener('load', resolve, {once: true});
      style.addEventListener('error', resolve, {once: true});
    });
  }
  // A sheet that could not be had is there too, empty.
  if (style.sheet && style.sheet.cssRules.length > 0) return;
  const file = style.getAttribute('href');
  throw new Error((await problemOf(file, /^text\/css\b/i, 'CSS')) ||
      file + ': браузер не принял таблицу стилей');
}

function startProgram(modules, program, firstSheet, pageRead) {
  const createOrlena = modules[0].default;
  const pageWindow = modules[1];
  const page = {
    host: document.getElementById('orlena'),
    PageWindow: pageWindow.PageWindow,
    viewport: pageWindow.viewportSize,
    BoxQueue: modules[2].BoxQueue,
    sheets: sheets,
    // Whether the window takes the keyboard with its first deal.
    firstPaint: function() {
      document.getElementById('loading').hidden = true;
      reportFirstPaint(performance.now());
      return startedAgain;
    },
    ended: function() {
      document.getElementById('loading').hidden = true;
      const ended = document.getElementById('ended');
      ended.hidden = false;
      // The keyboard goes where the game went: to the new start.
      ended.querySelector('a').focus();
    },
  };
  return createOrlena({
    orlenaPage: page,
    instantiateWasm: function(imports, receiveInstance) {
      program.then(function(module) { return WebAssembly.instantiate(module, imports); })
          .then(function(instance) { receiveInstance(instance); }, function(error) {
            fail('orlena.wasm: ' + reasonOf(error));
          });
      return {};
    },
    preRun: [function(module) {
      // The window goes into the page, and the first deal needs its cards.
      module.addRunDependency('page and card sheet');
      Promise.all([pageRead, firstSheet])
          .then(function() { module.removeRunDependency('page and card sheet'); },
              function() {});
    }],
    onAbort: function(what) {
      fail('программа остановилась: ' + what);
    },
  });
}

function start() {
  const missing = missingFeatures();
  if (missing) {
    fail('В этом браузере нет ' + missing + '. Нужен браузер новее.');
    return;
  }
  const program = compileProgram();
  program.catch(function(error) { fail(reasonOf(error)); });
  const firstSheet = fetchFirstSheet();
  window.addEventListener('online', function() { sheets.retryWanted(); });
  document.addEventListener('visibilitychange', function() {
    if (!document.hidden) sheets.retryWanted();
  });
  const pageRead = whenPageRead();
  pageRead.catch(function(error) { fail(reasonOf(error)); });
  importModules()
      .then(function(modules) { return startProgram(modules, program, firstSheet, pageRead); })
      .catch(function(error) { fail(reasonOf(error)); });

  // What makes the site an app that plays offline waits for the first
  // deal to be on the screen.
  ready.then(function() { return import('./app.js'); })
      .then(function(app) { app.becomeApp(); })
      .catch(function(error) { console.error('app.js: ' + reasonOf(error)); });
}

start();
