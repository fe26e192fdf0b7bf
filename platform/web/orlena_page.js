// The page's side of the web backend, an emscripten JS library: one
// function per operation of the layer's C++ side (platform/web/page.h),
// each handing it on to the page's own modules, which the page gives the
// program as Module.orlenaPage (platform/web/site/start.js says what they
// are). Objects of the layer are known here by their address in wasm
// memory; the page's events go back to them through the exports of
// page_exports.cpp.
//
// Without the page (the tests under node) there is no document: the
// functions answer as an empty page would and show nothing.

var LibraryOrlenaPage = {
  $OrlenaPage__deps: ['$Asyncify'],
  $OrlenaPage: {
    // The forms alive, and the windows the page made for them; the page's
    // events reach only those.
    forms: {},
    windows: {},
    items: {},
    bars: {},
    labels: {},
    tables: {},
    timers: {},
    nextTimer: 1,
    presented: false,
    boxes: null,

    page: function() {
      return Module['orlenaPage'] || null;
    },

    // Whether the C++ code is suspended in a wait (for a box, an answer of
    // the site, or any other of emscripten's waits), which another wait
    // cannot join: WebAssembly here suspends one call chain at a time.
    // This is the one place that reads emscripten's Asyncify internals
    // (a call chain being resumed reaches its wait again to end it, which
    // they tell apart from a first arrival).
    suspended: function() {
      return Asyncify.state === Asyncify.State.Normal && !!Asyncify.currData;
    },

    // Suspends the calling C++ code until `start`'s promise settles,
    // answering with its value, or with `otherwise` if it fails or if a
    // wait is already under way (then `start` runs on its own).
    wait: function(start, otherwise) {
      if (OrlenaPage.suspended()) {
        start().catch(function() {});
        return otherwise;
      }
      return Asyncify.handleSleep(function(wakeUp) {
        start().then(wakeUp, function() { wakeUp(otherwise); });
      });
    },

    // The window the page made for a form, if it made one.
    window: function(form) {
      return OrlenaPage.windows[form] || null;
    },

    // The boxes go one after the other, over closed menus; when the place
    // the keyboard was in has gone, it goes to the main window.
    showBox: function(caption, text, error) {
      var page = OrlenaPage.page();
      if (!page) {
        (error ? err : out)(caption + ': ' + text);
        return Promise.resolve();
      }
      if (!OrlenaPage.boxes) {
        OrlenaPage.boxes = new page.BoxQueue({
          returnFocus: function() {
            for (var form in OrlenaPage.windows) {
              OrlenaPage.windows[form].focusHome();
              return;
            }
          },
          beforeOpen: function() {
            for (var form in OrlenaPage.windows) OrlenaPage.windows[form].menuBar.closeMenus();
            for (var table in OrlenaPage.tables) OrlenaPage.tables[table].hush();
          }
        });
      }
      return OrlenaPage.boxes.show(caption, text, error);
    },

    // Item `index` of a table's items as the page takes it, from its eight
    // numbers (platform/web/page.h) in wasm memory at `numbers`.
    tableItem: function(numbers, index, name) {
      var n = HEAP32.subarray((numbers >> 2) + 8 * index, (numbers >> 2) + 8 * index + 8);
      return {id: n[0], button: n[1] === 1, left: n[2], top: n[3], right: n[4], bottom: n[5],
              row: n[6], column: n[7], name: name};
    },

    // A sheet the page was asked for has arrived: every window composes
    // its picture again, with the cards of the new sheet.
    sheetArrived: function() {
      _orlena_sheets_changed();
      for (var form in OrlenaPage.windows) _orlena_form_screen_changed(Number(form));
    }
  },

  // ---- The window ----

  orlena_form_create: function(form, border, captionHeight, menuBarHeight) {
    OrlenaPage.forms[form] = true;
    var page = OrlenaPage.page();
    if (!page) return;
    var alive = function() { return !!OrlenaPage.forms[form]; };
    OrlenaPage.windows[form] = new page.PageWindow(page.host, {
      border: border, captionHeight: captionHeight, menuBarHeight: menuBarHeight
    }, {
      pointerPressed: function(button, x, y) {
        if (alive()) _orlena_pointer_pressed(form, button, x, y);
      },
      pointerReleased: function(button, x, y) {
        if (alive()) _orlena_pointer_released(form, button, x, y);
      },
      keyPressed: function(key) { if (alive()) _orlena_key_pressed(form, key); },
      keyboardFocus: function() { if (alive()) _orlena_keyboard_focus(form); },
      frame: function() { if (alive()) _orlena_form_frame(form); },
      screenChanged: function() { if (alive()) _orlena_form_screen_changed(form); },
      visibilityChanged: function(visible) {
        if (alive()) _orlena_form_page_visibility_changed(form, visible ? 1 : 0);
      },
      menuItemChosen: function(item) { if (OrlenaPage.items[item]) _orlena_menu_item_chosen(item); }
    });
  },

  orlena_form_destroy: function(form) {
    var pageWindow = OrlenaPage.window(form);
    delete OrlenaPage.forms[form];
    delete OrlenaPage.windows[form];
    if (pageWindow) pageWindow.destroy();
  },

  orlena_form_set_caption: function(form, caption) {
    var pageWindow = OrlenaPage.window(form);
    if (pageWindow) pageWindow.setCaption(UTF8ToString(caption));
  },

  orlena_form_set_client_size: function(form, width, height) {
    var pageWindow = OrlenaPage.window(form);
    if (pageWindow) pageWindow.setClientSize(width, height);
  },

  orlena_form_set_visible: function(form, visible) {
    var pageWindow = OrlenaPage.window(form);
    if (pageWindow) pageWindow.setVisible(!!visible);
  },

  orlena_form_pixel_ratio: function(form) {
    var pageWindow = OrlenaPage.window(form);
    return pageWindow ? pageWindow.pixelRatio() : 1;
  },

  orlena_page_visible: function() {
    return typeof document === 'undefined' || !document.hidden ? 1 : 0;
  },

  orlena_form_request_frame: function(form) {
    var pageWindow = OrlenaPage.window(form);
    if (pageWindow) {
      pageWindow.requestFrame();
      return;
    }
    Promise.resolve().then(function() {
      if (OrlenaPage.forms[form]) _orlena_form_frame(form);
    });
  },

  orlena_form_present: function(form, pixels, width, height) {
    var pageWindow = OrlenaPage.window(form);
    if (!pageWindow || !width || !height) return;
    pageWindow.present(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4),
                       width, height);
    if (OrlenaPage.presented) return;
    OrlenaPage.presented = true;
    if (OrlenaPage.page().firstPaint()) pageWindow.focusHome();
  },

  // The page's screen is its viewport: the window and the boxes are
  // centred there.
  orlena_screen_width: function() {
    var page = OrlenaPage.page();
    return page ? page.viewport().width : 1024;
  },

  orlena_screen_height: function() {
    var page = OrlenaPage.page();
    return page ? page.viewport().height : 768;
  },

  orlena_prefers_reduced_motion: function() {
    return typeof matchMedia === 'function' &&
        matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0;
  },

  // ---- Controls on the client area ----

  orlena_status_bar_create: function(bar, form, height) {
    var pageWindow = OrlenaPage.window(form);
    if (pageWindow) OrlenaPage.bars[bar] = pageWindow.addStatusBar(height);
  },

  orlena_status_panel_update: function(bar, panel, left, width, text, spoken) {
    var shown = OrlenaPage.bars[bar];
    if (shown) shown.setPanel(panel, left, width, UTF8ToString(text), UTF8ToString(spoken));
  },

  orlena_status_bar_destroy: function(bar) {
    var shown = OrlenaPage.bars[bar];
    delete OrlenaPage.bars[bar];
    if (shown) shown.remove();
  },

  orlena_label_update: function(label, form, left, top, width, height, caption, fontName,
                                pixelSize, bold, color, transparent, formColor, visible) {
    var pageWindow = OrlenaPage.window(form);
    if (!pageWindow) return;
    var shown = OrlenaPage.labels[label] || (OrlenaPage.labels[label] = pageWindow.addLabel());
    shown.update({
      left: left, top: top, width: width, height: height, caption: UTF8ToString(caption),
      fontName: UTF8ToString(fontName), pixelSize: pixelSize, bold: !!bold, color: color,
      transparent: !!transparent, formColor: formColor, visible: !!visible
    });
  },

  orlena_label_destroy: function(label) {
    var shown = OrlenaPage.labels[label];
    delete OrlenaPage.labels[label];
    if (shown) shown.remove();
  },

  // ---- The table for the keyboard and screen readers ----

  orlena_table_create: function(table, form) {
    var pageWindow = OrlenaPage.window(form);
    if (!pageWindow) return;
    var alive = function() { return !!OrlenaPage.tables[table]; };
    OrlenaPage.tables[table] = pageWindow.addTable({
      focusRequested: function(index) { if (alive()) _orlena_table_focus_requested(table, index); },
      activated: function(index) { if (alive()) _orlena_table_activated(table, index); }
    });
  },

  orlena_table_destroy: function(table) {
    var shown = OrlenaPage.tables[table];
    delete OrlenaPage.tables[table];
    if (shown) shown.remove();
  },

  orlena_table_set_items: function(table, name, count, numbers, names, focused, rows, columns) {
    var shown = OrlenaPage.tables[table];
    if (!shown) return;
    var itemNames = UTF8ToString(names).split('\n');
    var items = [];
    for (var i = 0; i < count; ++i) items.push(OrlenaPage.tableItem(numbers, i, itemNames[i]));
    shown.setItems(UTF8ToString(name), items, focused, rows, columns);
  },

  orlena_table_set_item: function(table, index, numbers, name) {
    var shown = OrlenaPage.tables[table];
    if (shown) shown.setItem(index, OrlenaPage.tableItem(numbers, 0, UTF8ToString(name)));
  },

  orlena_table_focus: function(table, index) {
    var shown = OrlenaPage.tables[table];
    if (shown) shown.setFocused(index);
  },

  orlena_table_announce: function(table, text) {
    var shown = OrlenaPage.tables[table];
    if (shown) shown.announce(UTF8ToString(text));
  },

  // ---- The menu bar ----

  orlena_menu_item_create: function(item, parent, form) {
    var pageWindow = OrlenaPage.window(form);
    if (!pageWindow) return;
    OrlenaPage.items[item] = pageWindow;
    pageWindow.menuBar.add(item, parent || null);
    pageWindow.menuItemAdded();
  },

  orlena_menu_item_update: function(item, caption, checkable, checked, shortCut) {
    var pageWindow = OrlenaPage.items[item];
    if (pageWindow) {
      pageWindow.menuBar.update(item, UTF8ToString(caption), !!checkable, !!checked,
                                UTF8ToString(shortCut));
    }
  },

  orlena_menu_item_destroy: function(item) {
    var pageWindow = OrlenaPage.items[item];
    delete OrlenaPage.items[item];
    if (pageWindow) pageWindow.menuBar.remove(item);
  },

  // ---- Timers ----

  orlena_timer_start: function(timer, interval) {
    var id = OrlenaPage.nextTimer++;
    OrlenaPage.timers[id] = setInterval(function() {
      if (OrlenaPage.timers[id] !== undefined) _orlena_timer_fired(timer);
    }, interval);
    return id;
  },

  orlena_timer_stop: function(id) {
    var handle = OrlenaPage.timers[id];
    delete OrlenaPage.timers[id];
    if (handle !== undefined) clearInterval(handle);
  },

  // ---- Boxes, the site and the end of the run ----

  orlena_show_box__deps: ['$Asyncify'],
  orlena_show_box: function(caption, text, error) {
    var captionText = UTF8ToString(caption);
    var message = UTF8ToString(text);
    return OrlenaPage.wait(function() {
      return OrlenaPage.showBox(captionText, message, error);
    }, 0);
  },

  orlena_address_exists__deps: ['$Asyncify'],
  orlena_address_exists: function(address) {
    var url = UTF8ToString(address);
    if (typeof fetch !== 'function') return 0;
    return OrlenaPage.wait(function() {
      return fetch(url, {cache: 'no-cache'}).then(function(response) {
        if (response.body) response.body.cancel();
        return response.ok ? 1 : 0;
      });
    }, 0);
  },

  orlena_open_address: function(address) {
    var url = UTF8ToString(address);
    if (typeof window !== 'undefined') window.open(url, '_blank', 'noopener');
  },

  orlena_application_terminate: function() {
    setTimeout(function() { _orlena_application_end(); }, 0);
  },

  orlena_application_ended: function() {
    var page = OrlenaPage.page();
    if (page) page.ended();
  },

  // ---- The card sheets the page fetched ----

  orlena_sheet_decoded: function(hundredths, width, height) {
    var page = OrlenaPage.page();
    var decoded = page && page.sheets.decoded(hundredths);
    if (!decoded) return 0;
    HEAP32[width >> 2] = decoded.width;
    HEAP32[height >> 2] = decoded.height;
    return 1;
  },

  orlena_sheet_take_pixels: function(hundredths, out) {
    HEAPU8.set(OrlenaPage.page().sheets.takePixels(hundredths), out);
  },

  orlena_sheet_problem: function(hundredths, out, size) {
    var page = OrlenaPage.page();
    var problem = (page && page.sheets.problem(hundredths)) || '';
    stringToUTF8(problem, out, size);
    return lengthBytesUTF8(problem);
  },

  orlena_sheet_request: function(hundredths) {
    var page = OrlenaPage.page();
    if (page) page.sheets.request(hundredths, OrlenaPage.sheetArrived);
  }
};

autoAddDeps(LibraryOrlenaPage, '$OrlenaPage');
mergeInto(LibraryManager.library, LibraryOrlenaPage);
