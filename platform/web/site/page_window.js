// A window of the program on the page: a frame with a caption bar, a menu
// bar and the client area, where the table's picture lies on a canvas with
// the status bar and the labels over it. The window is placed in the
// viewport by placement.js; its picture is composed by the program in
// device pixels of the ratio the window reports, and put on the canvas at
// animation frames only, one at most a frame, none while the page is
// hidden.
//
// The program drives it through orlena_page.js; the window answers through
// `events`: pointerPressed(button, x, y) and pointerReleased(button, x, y)
// in client pixels, keyPressed(key) for a key of its table (table_grid.js),
// keyboardFocus() when a key of the page's focus order (Tab) brings the
// keyboard to the table,
// frame() at an animation frame it asked for, screenChanged() when its
// pixel ratio has changed, visibilityChanged(visible) when the page goes
// out of view or comes back, and menuItemChosen(id).

import {MenuBar} from './menu_bar.js';
import {layoutWindow} from './placement.js';
import {TableGrid} from './table_grid.js';
import {element} from './page_elements.js';

function cssColor(color) {
  return `rgb(${color & 0xFF},${(color >> 8) & 0xFF},${(color >> 16) & 0xFF})`;
}

// What the page knows of its screen: the viewport's size in CSS pixels,
// read once the page is still empty and again after each change, whether
// the pointer is a finger, and the device pixel ratio. The windows hear of
// every change, after it has been read.
//
// The size is that of the page's place for windows (<main id="orlena">, or
// else the layout viewport): the viewport without what the page shows
// beside the game (the offer of a new version), and which a pinch's zoom
// leaves alone. A turn of a phone resizes it in steps: the window's resize
// may come while the view is still zoomed out to the old width, and the
// last step is only heard as a resize or scroll of the visual viewport or a
// change of the orientation; the page reads the size again at each of them
// and whenever the place itself is resized.
const pageScreen = {
  viewport: null,
  coarse: false,
  windows: new Set(),
  // Kept: a query nobody holds may be collected with its listener.
  ratioQuery: null,
  place: null,
  placeObserver: null,

  read() {
    const place = this.place ?? document.documentElement;
    this.viewport = {width: place.clientWidth, height: place.clientHeight};
  },

  changed() {
    this.read();
    for (const each of this.windows) each.screenChanged();
  },

  // A step that may or may not have changed the size.
  sizeMayHaveChanged() {
    const before = this.viewport;
    this.read();
    if (before.width === this.viewport.width && before.height === this.viewport.height) return;
    for (const each of this.windows) each.screenChanged();
  },

  // A zoom or a move to another screen changes the ratio: browsers tell
  // through a media query on it (a zoom also resizes the viewport).
  watchRatio() {
    this.ratioQuery = matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
    this.ratioQuery.addEventListener('change', () => {
      this.changed();
      // A query made while its predecessor's event is dispatched may never
      // fire; the next one is made once the event is over.
      setTimeout(() => this.watchRatio(), 0);
    }, {once: true});
  },

  start() {
    if (this.viewport) return;
    this.place = document.getElementById('orlena');
    this.read();
    if (this.place && typeof ResizeObserver === 'function') {
      this.placeObserver = new ResizeObserver(() => this.sizeMayHaveChanged());
      this.placeObserver.observe(this.place);
    }
    window.addEventListener('resize', () => this.changed());
    const step = () => this.sizeMayHaveChanged();
    window.visualViewport?.addEventListener('resize', step);
    window.visualViewport?.addEventListener('scroll', step);
    screen.orientation?.addEventListener('change', step);
    const coarse = matchMedia('(pointer: coarse)');
    this.coarse = coarse.matches;
    coarse.addEventListener('change', () => {
      this.coarse = coarse.matches;
      this.changed();
    });
    this.watchRatio();
  },
};

// The viewport's size in CSS pixels: the program's screen.
export function viewportSize() {
  pageScreen.start();
  return pageScreen.viewport;
}

export class PageWindow {
  #shell;
  #events;
  #root;
  #caption;
  #tableArea;
  #client;
  #canvas;
  #context;
  #table = null;
  // The status bar's element and its height in client pixels.
  #statusBar = null;
  #clientSize = {width: 0, height: 0};
  #hasMenu = false;
  // The pixel ratio the program last read, and whether it has been told
  // of a new one.
  #ratioRead = 0;
  #ratioNews = false;
  #screenNews = false;
  #frameAsked = false;
  #frameScheduled = false;
  #onVisibility;

  // `shell`: {border, captionHeight, menuBarHeight} in CSS pixels, and
  // largestScale, as layoutWindow (placement.js) takes them.
  constructor(host, shell, events) {
    this.#shell = shell;
    this.#events = events;
    pageScreen.start();
    const root = this.#root = element('div', 'window', host);
    root.hidden = true;
    root.style.setProperty('--border', `${shell.border}px`);
    root.style.setProperty('--caption-height', `${shell.captionHeight}px`);
    this.#caption = element('div', 'caption', root);
    this.#caption.setAttribute('role', 'heading');
    this.#caption.setAttribute('aria-level', '1');
    const bar = element('div', 'menu-bar', root);
    bar.hidden = true;
    this.menuBar = new MenuBar(bar, {onChoose: (id) => events.menuItemChosen(id)});
    this.#tableArea = element('div', 'table-area', root);
    this.#client = element('div', 'client', this.#tableArea);
    this.#canvas = element('canvas', '', this.#client);
    if (!document.getElementById('table')) this.#canvas.id = 'table';
    this.#context = this.#canvas.getContext('2d', {alpha: false});
    this.#listenToCanvas();
    this.#onVisibility = () => {
      this.#events.visibilityChanged(!document.hidden);
      if (!document.hidden && this.#frameAsked) this.#scheduleFrame();
    };
    document.addEventListener('visibilitychange', this.#onVisibility);
    pageScreen.windows.add(this);
  }

  // The client area's element, where the controls over the table go.
  get client() {
    return this.#client;
  }

  destroy() {
    pageScreen.windows.delete(this);
    document.removeEventListener('visibilitychange', this.#onVisibility);
    this.menuBar.destroy();
    this.#root.remove();
  }

  setCaption(text) {
    this.#caption.textContent = text;
    // The page is named so already, unless the program says otherwise.
    if (document.title !== text) document.title = text;
  }

  setClientSize(width, height) {
    this.#clientSize = {width, height};
    this.#client.style.width = `${width}px`;
    this.#client.style.height = `${height}px`;
    this.#place();
  }

  setVisible(visible) {
    this.#root.hidden = !visible;
    this.#place();
  }

  // Device pixels per client pixel where the window shows its table.
  pixelRatio() {
    this.#ratioRead = this.#ratio();
    this.#ratioNews = false;
    return this.#ratioRead;
  }

  // Puts the keyboard where a window's focus goes when it has nowhere
  // else to be: its table, or else its menu bar.
  focusHome() {
    if (!this.#table?.focus()) this.menuBar.focus();
  }

  // The program asks for a frame; it comes at the next animation frame
  // in which the page is visible.
  requestFrame() {
    this.#frameAsked = true;
    if (!document.hidden) this.#scheduleFrame();
  }

  // RGBA device pixels of the whole client area onto the canvas.
  present(pixels, width, height) {
    if (this.#canvas.width !== width || this.#canvas.height !== height) {
      this.#canvas.width = width;
      this.#canvas.height = height;
      this.#fitCanvas(this.#layout());
    }
    this.#context.putImageData(new ImageData(pixels, width, height), 0, 0);
  }

  // The menu bar is shown once it has an item.
  menuItemAdded() {
    if (this.#hasMenu) return;
    this.#hasMenu = true;
    this.menuBar.element.hidden = false;
    this.#place();
  }

  // A status bar docked at the bottom of the client area, `height` high: a
  // group of panels that screen readers read in order, as a desktop's
  // status bar (what changes is announced by the table).
  addStatusBar(height) {
    // The panels are what screen readers find as the window's status bar,
    // which they read on their command only: what a move changes the table
    // announces.
    const bar = element('div', 'status-bar', this.#client);
    bar.setAttribute('role', 'status');
    bar.setAttribute('aria-live', 'off');
    bar.setAttribute('aria-label', 'Строка состояния');
    bar.style.height = `${height}px`;
    this.#statusBar = {element: bar, height};
    this.#place();
    const panels = [];
    return {
      // A panel from `left`, `width` wide (-1: to the right edge), showing
      // `text`, which screen readers read as `spoken` (a word spaced out for
      // looks read as the word).
      setPanel(index, left, width, text, spoken) {
        const panel = panels[index] ?? (panels[index] = element('div', 'panel', bar));
        panel.style.left = `${left}px`;
        panel.style.width = width < 0 ? '' : `${width}px`;
        panel.style.right = width < 0 ? '0' : '';
        if (spoken === text.trim()) {
          panel.textContent = text;
          return;
        }
        const shown = element('span', '');
        shown.setAttribute('aria-hidden', 'true');
        shown.textContent = text;
        const read = element('span', 'visually-hidden');
        read.textContent = spoken;
        panel.replaceChildren(shown, read);
      },
      remove: () => {
        bar.remove();
        this.#statusBar = null;
        this.#place();
      },
    };
  }

  // The table's grid for the keyboard and screen readers, over the canvas,
  // which it stands for to them; `events` as TableGrid takes them, but for
  // the keys, which go to the window.
  addTable(events) {
    this.#canvas.setAttribute('aria-hidden', 'true');
    this.#table = new TableGrid(this.#canvas, {
      ...events, key: this.#events.keyPressed, keyboardFocus: this.#events.keyboardFocus,
    });
    return this.#table;
  }

  // A label over the client area; while shown it keeps the clicks made
  // on it from the table.
  addLabel() {
    const label = element('div', 'client-label', this.#client);
    return {
      update({left, top, width, height, caption, fontName, pixelSize, bold, color, transparent,
        formColor, visible}) {
        Object.assign(label.style, {
          left: `${left}px`,
          top: `${top}px`,
          width: `${width}px`,
          height: `${height}px`,
          fontFamily: `"${fontName}", ${fontName === 'Arial' ? '"Liberation Sans", Helvetica, ' : ''}sans-serif`,
          fontSize: `${pixelSize}px`,
          fontWeight: bold ? 'bold' : 'normal',
          color: cssColor(color),
          background: transparent ? 'transparent' : cssColor(formColor),
        });
        label.textContent = caption;
        label.hidden = !visible;
      },
      remove() {
        label.remove();
      },
    };
  }

  // The screen has changed: the window is placed again, and the program
  // hears of it at the next frame (its window may take another shape there,
  // whether or not the ratio is new).
  screenChanged() {
    this.#place();
    if (this.#screenNews) return;
    this.#screenNews = true;
    requestAnimationFrame(() => {
      this.#screenNews = false;
      this.#events.screenChanged();
    });
  }

  // A hidden window has no place on the page yet, and is not grown: it
  // answers at most the ratio of its table at its own size (which names
  // the card sheet that a start without any would miss); shown, it is
  // placed and tells the program of its ratio there.
  #ratio() {
    const scale = this.#layout().scale;
    return (window.devicePixelRatio || 1) * (this.#root.hidden ? Math.min(1, scale) : scale);
  }

  #layout() {
    return layoutWindow({viewport: viewportSize(), client: this.#clientSize, shell: this.#shell,
      hasMenu: this.#hasMenu, statusBarHeight: this.#statusBar?.height ?? 0,
      coarsePointer: pageScreen.coarse});
  }

  // Places a shown window; a hidden one is placed when it is shown. The
  // window's outer size follows from its parts and the viewport's is
  // known: the window is built without laying the page out in between,
  // which would cost the first deal its time.
  #place() {
    if (this.#root.hidden) return;
    const layout = this.#layout();
    const root = this.#root;
    root.classList.toggle('compact', layout.compact);
    root.style.left = `${layout.left}px`;
    root.style.top = `${layout.top}px`;
    // As wide as the table, whatever the caption holds.
    root.style.width = `${this.#clientSize.width * layout.scale}px`;
    root.style.setProperty('--menu-bar-height', `${layout.menuBarHeight}px`);
    this.#caption.hidden = !layout.caption;
    this.#tableArea.style.width = `${this.#clientSize.width * layout.scale}px`;
    this.#tableArea.style.height = `${this.#clientSize.height * layout.scale}px`;
    this.#placeStatusBar(layout);
    this.#client.style.transform = layout.scale !== 1 ? `scale(${layout.scale})` : '';
    this.#fitCanvas(layout);
    if (this.#ratioRead && !this.#ratioNews && this.#ratio() !== this.#ratioRead) {
      this.#ratioNews = true;
      requestAnimationFrame(() => {
        if (this.#ratioNews) this.#events.screenChanged();
      });
    }
  }

  // The status bar lies over the bottom of the client area, scaled with
  // the table, or in a compact shell below the table at a size to read,
  // over the client area's bottom, which the table area cuts off.
  #placeStatusBar(layout) {
    if (!this.#statusBar) return;
    const {element: bar, height} = this.#statusBar;
    if (!layout.statusBar) {
      if (bar.parentElement !== this.#client) this.#client.append(bar);
      bar.style.top = '';
      bar.style.height = `${height}px`;
      return;
    }
    if (bar.parentElement !== this.#tableArea) this.#tableArea.append(bar);
    const tableHeight = (this.#clientSize.height - height) * layout.scale;
    bar.style.top = `${tableHeight}px`;
    bar.style.height = `${layout.statusBar.readableHeight}px`;
    this.#tableArea.style.height = `${tableHeight + layout.statusBar.readableHeight}px`;
  }

  // Lays the canvas's device pixels one to one on the screen's: its
  // picture is composed at the window's ratio, which the browser's layout
  // only comes near (the client area starts between device pixels, and
  // its size in them is a fraction at most ratios).
  #fitCanvas(layout) {
    const {width, height} = this.#clientSize;
    const canvas = this.#canvas;
    const ratio = (window.devicePixelRatio || 1) * layout.scale;
    if (!canvas.width || !width || !height) return;
    const {border, captionHeight} = this.#shell;
    const dpr = window.devicePixelRatio || 1;
    const left = (layout.left + border) * dpr;
    const top = (layout.top + border + (layout.caption ? captionHeight : 0) +
        layout.menuBarHeight) * dpr;
    const shiftX = (Math.round(left) - left) / ratio;
    const shiftY = (Math.round(top) - top) / ratio;
    const scaleX = canvas.width / (width * ratio);
    const scaleY = canvas.height / (height * ratio);
    canvas.style.transform = `translate(${shiftX}px, ${shiftY}px) scale(${scaleX}, ${scaleY})`;
  }

  #scheduleFrame() {
    if (this.#frameScheduled) return;
    this.#frameScheduled = true;
    requestAnimationFrame(() => {
      this.#frameScheduled = false;
      // A frame held while the page was hidden comes when it is back.
      if (document.hidden || !this.#frameAsked) return;
      this.#frameAsked = false;
      this.#events.frame();
    });
  }

  #listenToCanvas() {
    const canvas = this.#canvas;
    canvas.addEventListener('pointerdown', (event) => {
      if (event.button < 0 || event.button > 2) return;
      // As a desktop window grabs the mouse: the release comes here
      // wherever it happens.
      canvas.setPointerCapture(event.pointerId);
      const {x, y} = this.#clientPoint(event);
      this.#events.pointerPressed(event.button, x, y);
    });
    canvas.addEventListener('mousedown', (event) => {
      // No autoscroll on the middle button, no text selection.
      event.preventDefault();
    });
    canvas.addEventListener('pointerup', (event) => {
      if (event.button < 0 || event.button > 2) return;
      // The keyboard stays where it was (a press on the canvas takes it
      // nowhere); where it was nowhere, or in a menu that the press closed,
      // it goes to the table.
      if (document.activeElement === document.body) this.#table?.focus();
      const {x, y} = this.#clientPoint(event);
      this.#events.pointerReleased(event.button, x, y);
    });
    // No browser menu over the table, its label or its status bar.
    this.#client.addEventListener('contextmenu', (event) => event.preventDefault());
  }

  // Where a pointer event happened, in whole client pixels.
  #clientPoint(event) {
    const box = this.#client.getBoundingClientRect();
    const x = (event.clientX - box.left) * this.#clientSize.width / (box.width || 1);
    const y = (event.clientY - box.top) * this.#clientSize.height / (box.height || 1);
    return {x: Math.floor(x), y: Math.floor(y)};
  }
}
