// The page's side of the web backend, an emscripten JS library: one
// function per operation of the layer's C++ side (platform/web/page.h).
// Objects of the layer are known here by their address in wasm memory; the
// page's events go back to them through the exports of page_exports.cpp.
//
// Outside a browser (the tests under node) there is no document: the
// functions keep what the C++ side asks for and show nothing.

var LibraryOrlenaPage = {
  $OrlenaPage__deps: ['$Asyncify'],
  $OrlenaPage: {
    forms: {},
    panels: {},
    labels: {},
    items: {},
    timers: {},
    nextTimer: 1,
    // While the C++ code waits (for a box, an answer of the site, or any
    // other of emscripten's waits), another wait cannot begin: WebAssembly
    // here suspends one call chain at a time.
    // (A call chain being resumed reaches its wait again to end it.)
    suspended: function() {
      return Asyncify.state === Asyncify.State.Normal && !!Asyncify.currData;
    },
    // The boxes, shown one after the other.
    boxes: null,
    boxCount: 0,
    openMenu: null,

    hasDocument: function() {
      return typeof document !== 'undefined';
    },

    // Calls an export of the C++ side for an event of the page.
    send: function(name) {
      var args = Array.prototype.slice.call(arguments, 1);
      Module['_' + name].apply(null, args);
    },

    cssColor: function(color) {
      var r = color & 0xFF, g = (color >> 8) & 0xFF, b = (color >> 16) & 0xFF;
      return 'rgb(' + r + ',' + g + ',' + b + ')';
    },

    element: function(tag, className, parent) {
      var e = document.createElement(tag);
      if (className) e.className = className;
      if (parent) parent.appendChild(e);
      return e;
    },

    // A caption's text and its accelerator: the letter after a single
    // ampersand; a doubled ampersand is the character itself.
    parseCaption: function(caption) {
      var text = '', key = '', keyAt = -1;
      for (var i = 0; i < caption.length; ++i) {
        var c = caption[i];
        if (c === '&' && i + 1 < caption.length) {
          ++i;
          if (caption[i] !== '&' && keyAt < 0) {
            keyAt = text.length;
            key = caption[i].toLowerCase();
          }
          text += caption[i];
          continue;
        }
        text += c;
      }
      return {text: text, key: key, keyAt: keyAt};
    },

    // The letter a key stands for on the Russian layout, so that Alt+И
    // reaches &Игра whichever layout the keyboard has.
    russianLetters: {
      KeyQ: 'й', KeyW: 'ц', KeyE: 'у', KeyR: 'к', KeyT: 'е', KeyY: 'н', KeyU: 'г', KeyI: 'ш',
      KeyO: 'щ', KeyP: 'з', BracketLeft: 'х', BracketRight: 'ъ', KeyA: 'ф', KeyS: 'ы',
      KeyD: 'в', KeyF: 'а', KeyG: 'п', KeyH: 'р', KeyJ: 'о', KeyK: 'л', KeyL: 'д',
      Semicolon: 'ж', Quote: 'э', KeyZ: 'я', KeyX: 'ч', KeyC: 'с', KeyV: 'м', KeyB: 'и',
      KeyN: 'т', KeyM: 'ь', Comma: 'б', Period: 'ю', Backquote: 'ё'
    },

    keyLetters: function(event) {
      var letters = [];
      if (event.key && event.key.length === 1) letters.push(event.key.toLowerCase());
      var russian = OrlenaPage.russianLetters[event.code];
      if (russian) letters.push(russian);
      return letters;
    },

    // ---- The window ----

    // Keeps the whole window in the viewport: a narrower (or lower) viewport
    // scales it down, keeping its proportions; it is never cut off. Placed
    // at whole pixels, so that at scale 1 the canvas is not resampled.
    // The window's outer size follows from its parts and the viewport's is
    // known: the window is built without laying the page out in between,
    // which would cost the first deal its time.
    placeWindow: function(f) {
      // A hidden window is placed when it is shown.
      if (!f.root || f.root.hidden) return;
      var width = f.clientWidth + 2 * f.border;
      var height = f.clientHeight + 2 * f.border + f.captionHeight +
          (f.menuBar.hidden ? 0 : f.menuBarHeight);
      if (!width || !height) return;
      var room = OrlenaPage.viewport();
      var scale = Math.min(1, room.width / width, room.height / height);
      f.root.style.transform = scale < 1 ? 'scale(' + scale + ')' : '';
      f.root.style.left = Math.max(0, Math.floor((room.width - width * scale) / 2)) + 'px';
      f.root.style.top = Math.max(0, Math.floor((room.height - height * scale) / 2)) + 'px';
    },

    // The viewport's size in CSS pixels, read when the page is still empty
    // and again whenever the viewport changes.
    viewportSize: null,
    viewport: function() {
      if (!OrlenaPage.viewportSize) {
        var read = function() {
          OrlenaPage.viewportSize = {
            width: document.documentElement.clientWidth,
            height: window.innerHeight
          };
        };
        read();
        window.addEventListener('resize', read);
      }
      return OrlenaPage.viewportSize;
    },

    // The table coordinates under a pointer event, in client pixels.
    tablePoint: function(f, event) {
      var box = f.canvas.getBoundingClientRect();
      var x = (event.clientX - box.left) * f.clientWidth / (box.width || 1);
      var y = (event.clientY - box.top) * f.clientHeight / (box.height || 1);
      return [Math.floor(x), Math.floor(y)];
    },

    listenToCanvas: function(form, f) {
      var canvas = f.canvas;
      canvas.addEventListener('pointerdown', function(event) {
        if (event.button < 0 || event.button > 2) return;
        // As a desktop window grabs the mouse: the release comes here
        // wherever it happens.
        canvas.setPointerCapture(event.pointerId);
        OrlenaPage.closeMenus(false);
      });
      canvas.addEventListener('mousedown', function(event) {
        // No autoscroll on the middle button, no text selection.
        event.preventDefault();
      });
      canvas.addEventListener('pointerup', function(event) {
        if (event.button < 0 || event.button > 2) return;
        if (!OrlenaPage.forms[form]) return;
        var point = OrlenaPage.tablePoint(f, event);
        OrlenaPage.send('orlena_pointer_released', form, event.button, point[0], point[1]);
      });
      // No browser menu over the table, its label or its status bar.
      f.client.addEventListener('contextmenu', function(event) {
        event.preventDefault();
      });
    },

    // A zoom or a move to another screen changes the pixel ratio: the page
    // fetches the sheet for it (start.js knows the site's names) and the
    // picture is composed again at that scale. Browsers tell through a media
    // query on the ratio, and a zoom also resizes the viewport.
    watchPixelRatio: function(form, f) {
      f.ratio = window.devicePixelRatio || 1;
      if (typeof matchMedia !== 'function') return;
      // Kept with the form: a query nobody holds may be collected with its listener.
      var query = f.ratioQuery = matchMedia('(resolution: ' + f.ratio + 'dppx)');
      query.addEventListener('change', function() {
        OrlenaPage.checkPixelRatio(form, f);
      }, {once: true});
    },

    checkPixelRatio: function(form, f) {
      var ratio = window.devicePixelRatio || 1;
      if (!OrlenaPage.forms[form] || ratio === f.ratio) return;
      var fetchSheet = Module['orlenaFetchSheet'];
      var ready = typeof fetchSheet === 'function' ? fetchSheet(ratio) : Promise.resolve();
      ready.then(function() {
        if (OrlenaPage.forms[form]) OrlenaPage.send('orlena_form_pixel_ratio_changed', form);
      });
      // A query made while its predecessor's event is dispatched may never
      // fire; the next one is made once the event is over.
      setTimeout(function() { OrlenaPage.watchPixelRatio(form, f); }, 0);
      f.ratio = ratio;
    },

    firstPresented: function(f) {
      if (f.presented) return;
      f.presented = true;
      var report = Module['orlenaFirstPaint'];
      if (typeof report !== 'function') return;
      if (typeof requestAnimationFrame === 'function') {
        requestAnimationFrame(function() { report(); });
      } else {
        report();
      }
    },

    // ---- The menu bar: the WAI-ARIA menu bar pattern ----

    menuOfItem: function(entry) {
      if (!entry.submenu) {
        entry.submenu = OrlenaPage.element('div', 'menu', entry.holder);
        entry.submenu.setAttribute('role', 'menu');
        entry.submenu.hidden = true;
        entry.element.setAttribute('aria-haspopup', 'menu');
        entry.element.setAttribute('aria-expanded', 'false');
        entry.element.classList.add('has-menu');
        if (entry.text) entry.submenu.setAttribute('aria-label', entry.text);
      }
      return entry.submenu;
    },

    // The items of the menu bar or of a menu, in order.
    siblings: function(entry) {
      var container = entry.element.parentNode.parentNode;
      var found = [];
      for (var i = 0; i < container.children.length; ++i) {
        var holder = container.children[i];
        var element = holder.firstChild;
        if (element && element.orlenaItem !== undefined) found.push(OrlenaPage.items[element.orlenaItem]);
      }
      return found.filter(function(e) { return e; });
    },

    children: function(entry) {
      if (!entry.submenu) return [];
      var found = [];
      for (var i = 0; i < entry.submenu.children.length; ++i) {
        var element = entry.submenu.children[i].firstChild;
        if (element && OrlenaPage.items[element.orlenaItem]) found.push(OrlenaPage.items[element.orlenaItem]);
      }
      return found;
    },

    isOpen: function(entry) {
      return entry.submenu && !entry.submenu.hidden;
    },

    openItem: function(entry, focus) {
      var menu = OrlenaPage.menuOfItem(entry);
      // Another open menu of the same level closes first.
      OrlenaPage.siblings(entry).forEach(function(other) {
        if (other !== entry) OrlenaPage.closeItem(other);
      });
      menu.hidden = false;
      entry.element.setAttribute('aria-expanded', 'true');
      if (!entry.parent) OrlenaPage.openMenu = entry;
      var items = OrlenaPage.children(entry);
      if (focus === 'first' && items.length) items[0].element.focus();
      if (focus === 'last' && items.length) items[items.length - 1].element.focus();
    },

    closeItem: function(entry) {
      if (!entry.submenu || entry.submenu.hidden) return;
      OrlenaPage.children(entry).forEach(OrlenaPage.closeItem);
      entry.submenu.hidden = true;
      entry.element.setAttribute('aria-expanded', 'false');
      if (OrlenaPage.openMenu === entry) OrlenaPage.openMenu = null;
    },

    // Closes every menu; `keepFocus` leaves the keyboard on the menu bar.
    closeMenus: function(keepFocus) {
      var open = OrlenaPage.openMenu;
      if (!open) return;
      OrlenaPage.closeItem(open);
      if (keepFocus) open.element.focus();
      else if (document.activeElement && document.activeElement.orlenaItem !== undefined) document.activeElement.blur();
    },

    choose: function(entry) {
      if (entry.submenu) {
        OrlenaPage.openItem(entry, 'first');
        return;
      }
      OrlenaPage.closeMenus(false);
      OrlenaPage.send('orlena_menu_item_chosen', entry.item);
    },

    topOf: function(entry) {
      while (entry.parent) entry = OrlenaPage.items[entry.parent];
      return entry;
    },

    moveAmong: function(list, entry, step) {
      var at = list.indexOf(entry);
      return list[(at + step + list.length) % list.length];
    },

    // Moves to the previous or next menu of the menu bar and opens it.
    moveToNextMenu: function(entry, step) {
      var top = OrlenaPage.topOf(entry);
      var next = OrlenaPage.moveAmong(OrlenaPage.siblings(top), top, step);
      OrlenaPage.closeItem(top);
      next.element.focus();
      if (next.submenu) OrlenaPage.openItem(next, 'first');
    },

    byAccelerator: function(list, event) {
      var letters = OrlenaPage.keyLetters(event);
      for (var i = 0; i < list.length; ++i) {
        if (list[i].key && letters.indexOf(list[i].key) >= 0) return list[i];
      }
      return null;
    },

    onItemKey: function(entry, event) {
      var list = OrlenaPage.siblings(entry);
      var onBar = !entry.parent;
      var handled = true;
      switch (event.key) {
        case 'ArrowRight':
          if (onBar) {
            var next = OrlenaPage.moveAmong(list, entry, 1);
            var wasOpen = !!OrlenaPage.openMenu;
            OrlenaPage.closeItem(entry);
            next.element.focus();
            if (wasOpen && next.submenu) OrlenaPage.openItem(next, 'first');
          } else if (entry.submenu) {
            OrlenaPage.openItem(entry, 'first');
          } else {
            OrlenaPage.moveToNextMenu(entry, 1);
          }
          break;
        case 'ArrowLeft':
          if (onBar) {
            var previous = OrlenaPage.moveAmong(list, entry, -1);
            var open = !!OrlenaPage.openMenu;
            OrlenaPage.closeItem(entry);
            previous.element.focus();
            if (open && previous.submenu) OrlenaPage.openItem(previous, 'first');
          } else if (OrlenaPage.items[entry.parent].parent) {
            var parent = OrlenaPage.items[entry.parent];
            OrlenaPage.closeItem(parent);
            parent.element.focus();
          } else {
            OrlenaPage.moveToNextMenu(entry, -1);
          }
          break;
        case 'ArrowDown':
          if (onBar) OrlenaPage.openItem(entry, 'first');
          else OrlenaPage.moveAmong(list, entry, 1).element.focus();
          break;
        case 'ArrowUp':
          if (onBar) OrlenaPage.openItem(entry, 'last');
          else OrlenaPage.moveAmong(list, entry, -1).element.focus();
          break;
        case 'Home':
          list[0].element.focus();
          break;
        case 'End':
          list[list.length - 1].element.focus();
          break;
        case 'Enter':
        case ' ':
          OrlenaPage.choose(entry);
          break;
        case 'Escape':
          if (onBar) {
            OrlenaPage.closeMenus(false);
          } else {
            var owner = OrlenaPage.items[entry.parent];
            OrlenaPage.closeItem(owner);
            owner.element.focus();
          }
          break;
        case 'Tab':
          OrlenaPage.closeMenus(false);
          handled = false;
          break;
        default:
          handled = false;
          if (event.ctrlKey || event.metaKey) break;
          var match = OrlenaPage.byAccelerator(list, event);
          if (match) {
            handled = true;
            match.element.focus();
            OrlenaPage.choose(match);
          }
      }
      if (handled) {
        event.preventDefault();
        event.stopPropagation();
      }
    },

    listenToItem: function(entry) {
      var element = entry.element;
      element.addEventListener('click', function(event) {
        event.stopPropagation();
        if (!entry.parent && OrlenaPage.isOpen(entry)) {
          OrlenaPage.closeMenus(true);
          return;
        }
        if (entry.submenu) OrlenaPage.openItem(entry, event.detail === 0 ? 'first' : null);
        else OrlenaPage.choose(entry);
      });
      element.addEventListener('pointerenter', function(event) {
        if (event.pointerType !== 'mouse') return;
        // With a menu open, pointing at another item opens its menu.
        if (!entry.parent) {
          if (OrlenaPage.openMenu && OrlenaPage.openMenu !== entry && entry.submenu) {
            OrlenaPage.openItem(entry, null);
            element.focus();
          }
          return;
        }
        element.focus();
        OrlenaPage.siblings(entry).forEach(function(other) {
          if (other !== entry) OrlenaPage.closeItem(other);
        });
        if (entry.submenu) OrlenaPage.openItem(entry, null);
      });
      element.addEventListener('keydown', function(event) {
        OrlenaPage.onItemKey(entry, event);
      });
      // The menu bar's one stop in the tab order is the item last focused.
      if (!entry.parent) {
        element.addEventListener('focus', function() {
          OrlenaPage.siblings(entry).forEach(function(other) {
            other.element.tabIndex = other === entry ? 0 : -1;
          });
        });
      }
    },

    showItem: function(entry) {
      var element = entry.element;
      var parsed = OrlenaPage.parseCaption(entry.caption);
      entry.text = parsed.text;
      entry.key = parsed.key;
      element.textContent = '';
      var label = OrlenaPage.element('span', 'text', element);
      if (parsed.keyAt >= 0) {
        label.appendChild(document.createTextNode(parsed.text.slice(0, parsed.keyAt)));
        OrlenaPage.element('u', '', label).textContent = parsed.text[parsed.keyAt];
        label.appendChild(document.createTextNode(parsed.text.slice(parsed.keyAt + 1)));
        element.setAttribute('aria-keyshortcuts', (entry.parent ? '' : 'Alt+') + parsed.text[parsed.keyAt]);
      } else {
        label.textContent = parsed.text;
        element.removeAttribute('aria-keyshortcuts');
      }
      element.setAttribute('role', entry.checkable ? 'menuitemradio' : 'menuitem');
      if (entry.checkable) element.setAttribute('aria-checked', entry.checked ? 'true' : 'false');
      else element.removeAttribute('aria-checked');
      if (entry.submenu) entry.submenu.setAttribute('aria-label', parsed.text);
    },

    // Alt+letter opens a menu of the bar, F10 goes to the bar, a press
    // elsewhere closes the menus.
    listenToDocument: function() {
      if (OrlenaPage.documentListened) return;
      OrlenaPage.documentListened = true;
      document.addEventListener('keydown', function(event) {
        if (document.querySelector('dialog[open]')) return;
        var bar = document.querySelector('[role=menubar]');
        if (!bar) return;
        var tops = [];
        for (var i = 0; i < bar.children.length; ++i) {
          var entry = OrlenaPage.items[bar.children[i].firstChild.orlenaItem];
          if (entry) tops.push(entry);
        }
        if (!tops.length) return;
        if (event.key === 'F10' && !event.altKey && !event.ctrlKey) {
          event.preventDefault();
          tops[0].element.focus();
          return;
        }
        if (!event.altKey || event.ctrlKey || event.metaKey) return;
        var match = OrlenaPage.byAccelerator(tops, event);
        if (!match) return;
        event.preventDefault();
        match.element.focus();
        OrlenaPage.openItem(match, 'first');
      });
      document.addEventListener('pointerdown', function(event) {
        if (event.target.closest && event.target.closest('[role=menubar]')) return;
        OrlenaPage.closeMenus(false);
      });
    },

    // ---- Boxes ----

    // Opens a box once the boxes before it have closed; the promise is
    // fulfilled when OK (or Escape) closes it.
    showBox: function(caption, text, error) {
      var previous = OrlenaPage.boxes || Promise.resolve();
      var shown = previous.then(function() {
        return OrlenaPage.openBox(caption, text, error);
      });
      OrlenaPage.boxes = shown;
      return shown;
    },

    openBox: function(caption, text, error) {
      if (!OrlenaPage.hasDocument() || typeof HTMLDialogElement === 'undefined') {
        (error ? err : out)(caption + ': ' + text);
        return Promise.resolve();
      }
      return new Promise(function(resolve) {
        OrlenaPage.closeMenus(false);
        var number = ++OrlenaPage.boxCount;
        var dialog = OrlenaPage.element('dialog', error ? 'box error' : 'box', document.body);
        if (error) dialog.setAttribute('role', 'alertdialog');
        dialog.setAttribute('aria-labelledby', 'box-caption-' + number);
        dialog.setAttribute('aria-describedby', 'box-text-' + number);
        var title = OrlenaPage.element('div', 'box-caption', dialog);
        title.id = 'box-caption-' + number;
        title.textContent = caption;
        var body = OrlenaPage.element('div', 'box-body', dialog);
        if (error) OrlenaPage.element('span', 'box-icon', body).setAttribute('aria-hidden', 'true');
        var message = OrlenaPage.element('p', 'box-text', body);
        message.id = 'box-text-' + number;
        message.textContent = text;
        var buttons = OrlenaPage.element('div', 'box-buttons', dialog);
        var ok = OrlenaPage.element('button', '', buttons);
        ok.type = 'button';
        ok.textContent = 'OK';
        var focused = document.activeElement;
        var closed = false;
        var close = function() {
          if (closed) return;
          closed = true;
          dialog.close();
          dialog.remove();
          if (focused && focused.focus && document.contains(focused)) focused.focus();
          resolve();
        };
        ok.addEventListener('click', close);
        dialog.addEventListener('cancel', function(event) {
          event.preventDefault();
          close();
        });
        dialog.addEventListener('keydown', function(event) {
          if (event.key === 'Enter' || event.key === 'Escape') {
            event.preventDefault();
            close();
          }
        });
        dialog.showModal();
        ok.focus();
      });
    },

    // Suspends the calling C++ code until `start`'s promise is fulfilled,
    // answering with its value; without a wait at hand, answers `otherwise`
    // at once.
    wait: function(start, otherwise) {
      if (OrlenaPage.suspended()) {
        start();
        return otherwise;
      }
      return Asyncify.handleSleep(function(wakeUp) {
        start().then(wakeUp);
      });
    }
  },

  // ---- The window ----

  orlena_form_create: function(form, border, captionHeight, menuBarHeight) {
    var f = {clientWidth: 0, clientHeight: 0, presented: false, border: border,
             captionHeight: captionHeight, menuBarHeight: menuBarHeight};
    OrlenaPage.forms[form] = f;
    if (!OrlenaPage.hasDocument()) return;
    var host = document.getElementById('orlena') || document.body;
    OrlenaPage.viewport();
    f.root = OrlenaPage.element('div', 'window', host);
    f.root.hidden = true;
    f.root.style.setProperty('--border', border + 'px');
    f.root.style.setProperty('--caption-height', captionHeight + 'px');
    f.root.style.setProperty('--menu-bar-height', menuBarHeight + 'px');
    f.caption = OrlenaPage.element('div', 'caption', f.root);
    f.caption.setAttribute('role', 'heading');
    f.caption.setAttribute('aria-level', '1');
    f.menuBar = OrlenaPage.element('div', 'menu-bar', f.root);
    f.menuBar.setAttribute('role', 'menubar');
    f.menuBar.hidden = true;
    f.client = OrlenaPage.element('div', 'client', f.root);
    f.canvas = OrlenaPage.element('canvas', '', f.client);
    if (!document.getElementById('table')) f.canvas.id = 'table';
    f.context = f.canvas.getContext('2d', {alpha: false});
    OrlenaPage.listenToCanvas(form, f);
    OrlenaPage.listenToDocument();
    f.onResize = function() {
      OrlenaPage.checkPixelRatio(form, f);
      OrlenaPage.placeWindow(f);
    };
    window.addEventListener('resize', f.onResize);
    OrlenaPage.watchPixelRatio(form, f);
  },

  orlena_form_destroy: function(form) {
    var f = OrlenaPage.forms[form];
    delete OrlenaPage.forms[form];
    if (!f || !f.root) return;
    window.removeEventListener('resize', f.onResize);
    f.root.remove();
  },

  orlena_form_set_caption: function(form, caption) {
    var f = OrlenaPage.forms[form];
    var text = UTF8ToString(caption);
    if (!f || !f.root) return;
    f.caption.textContent = text;
    // The page is named so already, unless the program says otherwise.
    if (document.title !== text) document.title = text;
  },

  orlena_form_set_client_size: function(form, width, height, scale) {
    var f = OrlenaPage.forms[form];
    if (!f) return;
    f.clientWidth = width;
    f.clientHeight = height;
    if (!f.root) return;
    f.client.style.width = width + 'px';
    f.client.style.height = height + 'px';
    f.canvas.width = width * scale;
    f.canvas.height = height * scale;
    f.canvas.style.width = width + 'px';
    f.canvas.style.height = height + 'px';
    OrlenaPage.placeWindow(f);
  },

  orlena_form_set_visible: function(form, visible) {
    var f = OrlenaPage.forms[form];
    if (!f || !f.root) return;
    f.root.hidden = !visible;
    if (visible) OrlenaPage.placeWindow(f);
  },

  orlena_form_present: function(form, pixels, width, height) {
    var f = OrlenaPage.forms[form];
    if (!f || !f.context || !width || !height) return;
    var data = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    f.context.putImageData(new ImageData(data, width, height), 0, 0);
    OrlenaPage.firstPresented(f);
  },

  orlena_form_schedule_flush: function(form) {
    Promise.resolve().then(function() {
      if (OrlenaPage.forms[form]) OrlenaPage.send('orlena_form_flushed', form);
    });
  },

  orlena_device_pixel_ratio: function() {
    return (typeof window !== 'undefined' && window.devicePixelRatio) || 1;
  },

  // The page's screen is its viewport: the window and the boxes are
  // centred there.
  orlena_screen_width: function() {
    return OrlenaPage.hasDocument() ? OrlenaPage.viewport().width : 1024;
  },

  orlena_screen_height: function() {
    return OrlenaPage.hasDocument() ? OrlenaPage.viewport().height : 768;
  },

  // ---- Controls on the client area ----

  orlena_status_bar_update: function(bar, form, top, height) {
    var f = OrlenaPage.forms[form];
    var entry = OrlenaPage.panels[bar] || (OrlenaPage.panels[bar] = {panels: []});
    if (!f || !f.root || entry.element) return;
    entry.element = OrlenaPage.element('div', 'status-bar', f.client);
    entry.element.setAttribute('role', 'status');
    entry.element.style.height = height + 'px';
  },

  orlena_status_panel_update: function(bar, panel, left, width, text) {
    var entry = OrlenaPage.panels[bar];
    if (!entry || !entry.element) return;
    var element = entry.panels[panel];
    if (!element) element = entry.panels[panel] = OrlenaPage.element('div', 'panel', entry.element);
    element.style.left = left + 'px';
    if (width < 0) {
      element.style.width = '';
      element.style.right = '0';
    } else {
      element.style.width = width + 'px';
      element.style.right = '';
    }
    element.textContent = UTF8ToString(text);
  },

  orlena_status_bar_destroy: function(bar) {
    var entry = OrlenaPage.panels[bar];
    delete OrlenaPage.panels[bar];
    if (entry && entry.element) entry.element.remove();
  },

  orlena_label_update: function(label, form, left, top, width, height, caption, fontName,
                                pixelSize, bold, color, transparent, formColor, visible) {
    var f = OrlenaPage.forms[form];
    if (!f || !f.root) return;
    var element = OrlenaPage.labels[label];
    if (!element) element = OrlenaPage.labels[label] = OrlenaPage.element('div', 'client-label', f.client);
    element.style.left = left + 'px';
    element.style.top = top + 'px';
    element.style.width = width + 'px';
    element.style.height = height + 'px';
    element.textContent = UTF8ToString(caption);
    var name = UTF8ToString(fontName);
    element.style.fontFamily = '"' + name + '", ' +
        (name === 'Arial' ? '"Liberation Sans", Helvetica, ' : '') + 'sans-serif';
    element.style.fontSize = pixelSize + 'px';
    element.style.fontWeight = bold ? 'bold' : 'normal';
    element.style.color = OrlenaPage.cssColor(color);
    element.style.background = transparent ? 'transparent' : OrlenaPage.cssColor(formColor);
    element.hidden = !visible;
  },

  orlena_label_destroy: function(label) {
    var element = OrlenaPage.labels[label];
    delete OrlenaPage.labels[label];
    if (element) element.remove();
  },

  // ---- The menu bar ----

  orlena_menu_item_create: function(item, parent, form) {
    var entry = {item: item, parent: parent, caption: '', checkable: false, checked: false};
    OrlenaPage.items[item] = entry;
    var f = OrlenaPage.forms[form];
    if (!f || !f.root) return;
    var container;
    if (parent) {
      container = OrlenaPage.menuOfItem(OrlenaPage.items[parent]);
    } else {
      container = f.menuBar;
      f.menuBar.hidden = false;
    }
    entry.holder = OrlenaPage.element('div', 'item', container);
    entry.holder.setAttribute('role', 'none');
    entry.element = OrlenaPage.element('div', 'entry', entry.holder);
    entry.element.orlenaItem = item;
    // The menu bar keeps one stop in the tab order: its first item.
    entry.element.tabIndex = !parent && f.menuBar.children.length === 1 ? 0 : -1;
    OrlenaPage.showItem(entry);
    OrlenaPage.listenToItem(entry);
  },

  orlena_menu_item_update: function(item, caption, checkable, checked) {
    var entry = OrlenaPage.items[item];
    if (!entry) return;
    entry.caption = UTF8ToString(caption);
    entry.checkable = !!checkable;
    entry.checked = !!checked;
    if (entry.element) OrlenaPage.showItem(entry);
  },

  orlena_menu_item_destroy: function(item) {
    var entry = OrlenaPage.items[item];
    delete OrlenaPage.items[item];
    if (!entry || !entry.holder) return;
    if (OrlenaPage.openMenu === entry) OrlenaPage.openMenu = null;
    entry.holder.remove();
  },

  // ---- Timers ----

  orlena_timer_start: function(timer, interval) {
    var id = OrlenaPage.nextTimer++;
    OrlenaPage.timers[id] = setInterval(function() {
      if (OrlenaPage.timers[id] !== undefined) OrlenaPage.send('orlena_timer_fired', timer);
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
      return OrlenaPage.showBox(captionText, message, error).then(function() { return 0; });
    }, 0);
  },

  orlena_page_folder: function(out, size) {
    var folder = '.';
    stringToUTF8(folder, out, size);
    return lengthBytesUTF8(folder);
  },

  orlena_address_exists__deps: ['$Asyncify'],
  orlena_address_exists: function(address) {
    var url = UTF8ToString(address);
    if (typeof fetch !== 'function') return 0;
    return OrlenaPage.wait(function() {
      return fetch(url, {cache: 'no-cache'}).then(function(response) {
        if (response.body) response.body.cancel();
        return response.ok ? 1 : 0;
      }, function() { return 0; });
    }, 1);
  },

  orlena_open_address: function(address) {
    var url = UTF8ToString(address);
    if (typeof window !== 'undefined') window.open(url, '_blank', 'noopener');
  },

  orlena_application_terminate: function() {
    setTimeout(function() {
      OrlenaPage.send('orlena_application_end');
    }, 0);
  },

  orlena_application_ended: function() {
    var ended = OrlenaPage.hasDocument() && document.getElementById('ended');
    if (ended) ended.hidden = false;
  },

  // ---- The card sheet the page fetched ----

  orlena_sheet_size: function(scale) {
    var sheets = Module['orlenaSheets'] || {};
    return sheets[scale] ? sheets[scale].byteLength : 0;
  },

  orlena_sheet_copy: function(scale, out) {
    HEAPU8.set(new Uint8Array(Module['orlenaSheets'][scale]), out);
  },

  orlena_sheet_decoded: function(scale, width, height) {
    var decoded = (Module['orlenaSheetPixels'] || {})[scale];
    if (!decoded) return 0;
    HEAP32[width >> 2] = decoded.width;
    HEAP32[height >> 2] = decoded.height;
    return 1;
  },

  orlena_sheet_copy_pixels: function(scale, out) {
    HEAPU8.set(Module['orlenaSheetPixels'][scale].data, out);
  },

  orlena_sheet_problem: function(scale, out, size) {
    var problems = Module['orlenaSheetProblems'] || {};
    var problem = problems[scale] || '';
    stringToUTF8(problem, out, size);
    return lengthBytesUTF8(problem);
  }
};

autoAddDeps(LibraryOrlenaPage, '$OrlenaPage');
mergeInto(LibraryManager.library, LibraryOrlenaPage);
