// The table as the keyboard and screen readers reach it: a grid of cells
// laid exactly over the cards and the pile that the canvas shows, in the
// grid rows the table draws them in (WAI-ARIA's layout grid pattern). The
// grid is one stop in the tab order, the cell of the item that the program
// has focused (a roving tabindex); a card is a focusable cell, the pile a
// button in its cell. The cells are transparent, show no focus outline (the
// program draws its focus cue on the canvas, in keyboard mode only) and let
// every pointer event through to the canvas: a mouse player sees and does
// exactly what the canvas alone gives.
//
// The grid's rows and cells are its places, as the table draws them: every
// grid row a row, every place of it a cell, an empty place an empty cell, so
// that a screen reader that counts rows and cells finds each item where the
// canvas shows it. The places stay the same elements across a move: an item
// that moves shows in another place, the names change in place, and the
// focused element is never taken out of the page under a screen reader.
//
// The program states the items, the focused one and what to say, which one
// polite live region, there from the start, says. It has no role: a
// `status` is a status bar to screen readers, and the window's status bar
// is the panels. The grid hands on
// `events`: key(key) for the table's keys, numbered as the program's TKey
// (platform/key.h) and pressed without Shift, Ctrl, Alt or Meta in the
// keyboard's main block (screenReaderKey below);
// keyboardFocus() when the keyboard comes into the grid from elsewhere after
// a key (Tab; Enter on a box's OK), not after a press of a pointer; and, from
// assistive technology, focusRequested(index) when it focuses a cell and
// activated(index) when it presses one.

import {element} from './page_elements.js';

const kKeys = ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'Home', 'End', 'Enter', ' '];

// Keys a screen reader takes for itself are none of the table's: the keypad's
// (Orca's commands, NVDA's) and any key pressed while a screen reader's
// modifier, Insert or Caps Lock, is held down. `held` is the set of those
// modifiers down now.
export function screenReaderKey(event, held) {
  return event.location === KeyboardEvent.DOM_KEY_LOCATION_NUMPAD || held.size > 0;
}
const kScreenReaderModifiers = ['Insert', 'CapsLock'];

export class TableGrid {
  #grid;
  #status;
  // The grid's places, row by row: rows[r] is {row, cells}, each cell
  // {cell, button, name}; `button` is there while the pile is shown there.
  #rows = [];
  // The items in order, each {place, target}: `target` takes the focus (the
  // pile's button, a card's cell).
  #items = [];
  #focused = -1;
  // Whether the page's last input was a key rather than a pointer.
  #byKeyboard = false;
  // The screen reader's modifiers held down now.
  #held = new Set();
  #onInput = (event) => {
    this.#byKeyboard = event.type === 'keydown';
    if (kScreenReaderModifiers.includes(event.key)) this.#held.add(event.key);
  };
  #onKeyUp = (event) => {
    this.#held.delete(event.key);
  };
  #onBlur = () => {
    this.#held.clear();
  };

  // Lays the grid over `canvas`, in the order of the page after it.
  constructor(canvas, events) {
    const grid = this.#grid = element('div', 'table-grid');
    grid.setAttribute('role', 'grid');
    this.#status = element('div', 'visually-hidden');
    this.#status.setAttribute('aria-live', 'polite');
    this.#status.setAttribute('aria-atomic', 'true');
    canvas.after(grid, this.#status);
    for (const type of ['keydown', 'pointerdown']) {
      document.addEventListener(type, this.#onInput, {capture: true});
    }
    document.addEventListener('keyup', this.#onKeyUp, {capture: true});
    window.addEventListener('blur', this.#onBlur);
    grid.addEventListener('keydown', (event) => {
      const key = kKeys.indexOf(event.key);
      if (key < 0 || event.shiftKey || event.ctrlKey || event.altKey || event.metaKey) return;
      if (screenReaderKey(event, this.#held)) return;
      event.preventDefault();
      events.key(key);
    });
    grid.addEventListener('focusin', (event) => {
      if (this.#byKeyboard && !grid.contains(event.relatedTarget)) events.keyboardFocus?.();
      const index = this.#indexOf(event.target);
      if (index >= 0 && index !== this.#focused) events.focusRequested(index);
    });
    // Pointers pass through the cells: a click on one comes from assistive
    // technology pressing it.
    grid.addEventListener('click', (event) => {
      const index = this.#indexOf(event.target);
      if (index >= 0) events.activated(index);
    });
  }

  // The table's name and its items ({id, button, left, top, right, bottom,
  // row, column, name}), item `focused` focused; the grid has `rows` rows
  // and `columns` columns, the table's whole layout (the pile's place lies
  // bottom right, with or without the pile), or more where the items' places
  // reach further: it keeps its cells as the cards come and go.
  setItems(name, items, focused, rows = 0, columns = 0) {
    const hadFocus = this.#hasFocus();
    this.#grid.setAttribute('aria-label', name);
    const last = (key) => Math.max(0, ...items.map((item) => item[key] + 1));
    this.#shape(Math.max(rows, last('row')), Math.max(columns, last('column')));
    const taken = new Set(items.map((item) => this.#place(item)));
    this.#items = items.map((item) => this.#show(item));
    for (const place of this.#places()) {
      if (!taken.has(place)) this.#clear(place);
    }
    this.#focus(focused, hadFocus);
  }

  // Item `index` with a new name or place.
  setItem(index, item) {
    if (!this.#items[index]) return;
    const before = this.#items[index].place;
    this.#items[index] = this.#show(item);
    const vacated = !this.#items.some((shown) => shown.place === before);
    if (vacated) this.#clear(before);
    this.#focus(this.#focused, this.#hasFocus());
  }

  setFocused(index) {
    this.#focus(index, this.#hasFocus());
  }

  // Says `text` politely; the same text again is said again.
  announce(text) {
    const status = this.#status;
    status.textContent = status.textContent === text ? `${text}\u00A0` : text;
  }

  // Takes back what was said last, unsaid or not: a box that opens over the
  // table says what matters now, and the old text would be read again when
  // the box closes.
  hush() {
    this.#status.textContent = '';
  }

  // Puts the keyboard on the focused item; false when the table has none
  // (or is gone).
  focus() {
    const shown = this.#items[this.#focused];
    if (!shown?.target.isConnected) return false;
    if (document.activeElement !== shown.target) shown.target.focus({preventScroll: true});
    return true;
  }

  remove() {
    for (const type of ['keydown', 'pointerdown']) {
      document.removeEventListener(type, this.#onInput, {capture: true});
    }
    document.removeEventListener('keyup', this.#onKeyUp, {capture: true});
    window.removeEventListener('blur', this.#onBlur);
    this.#grid.remove();
    this.#status.remove();
  }

  #hasFocus() {
    return this.#grid.contains(document.activeElement);
  }

  #indexOf(target) {
    return this.#items.findIndex((shown) => shown.place.cell.contains(target));
  }

  * #places() {
    for (const {cells} of this.#rows) yield* cells;
  }

  #place(item) {
    return this.#rows[item.row].cells[item.column];
  }

  // `rows` rows of `columns` places; places are added and taken at the
  // ends only, so every other one stays the element it was.
  #shape(rows, columns) {
    while (this.#rows.length > rows) this.#rows.pop().row.remove();
    for (const shown of this.#rows) {
      while (shown.cells.length > columns) shown.cells.pop().cell.remove();
    }
    while (this.#rows.length < rows) {
      const row = element('div', '', this.#grid);
      row.setAttribute('role', 'row');
      this.#rows.push({row, cells: []});
    }
    for (const shown of this.#rows) {
      while (shown.cells.length < columns) {
        const cell = element('div', 'cell', shown.row);
        cell.setAttribute('role', 'gridcell');
        shown.cells.push({cell, button: null, name: null});
      }
    }
  }

  // Shows `item` in its place: over the item, named by it, a button in the
  // cell for the pile.
  #show(item) {
    const place = this.#place(item);
    if (item.button && !place.button) {
      place.button = element('div', 'button', place.cell);
      place.button.setAttribute('role', 'button');
      place.name?.remove();
      place.name = null;
    } else if (!item.button && place.button) {
      place.button.remove();
      place.button = null;
      place.name = null;
    }
    const target = place.button ?? place.cell;
    if (!place.name) place.name = element('span', 'visually-hidden', target);
    if (place.name.textContent !== item.name) place.name.textContent = item.name;
    Object.assign(place.cell.style, {
      left: `${item.left}px`,
      top: `${item.top}px`,
      width: `${item.right - item.left}px`,
      height: `${item.bottom - item.top}px`,
    });
    return {place, target};
  }

  // A place that shows no item: an empty cell, with no size.
  #clear(place) {
    if (place.button) place.button.remove();
    else place.name?.remove();
    place.button = place.name = null;
    Object.assign(place.cell.style, {width: '0px', height: '0px'});
  }

  // Item `index` becomes the grid's stop in the tab order, and takes the
  // keyboard if the grid had it.
  #focus(index, keyboard) {
    this.#focused = index;
    // Every cell stays focusable, empty or not, and only the focused item
    // is in the tab order: Chromium's tree for Linux makes a cell anew when
    // it becomes focusable or stops being so, as it does a cell taken away,
    // and Orca takes such a cell for the focused one and loses the focus.
    for (const place of this.#places()) {
      place.cell.tabIndex = -1;
      if (place.button) place.button.tabIndex = -1;
    }
    const target = this.#items[index]?.target;
    if (target) target.tabIndex = 0;
    if (keyboard) this.focus();
  }
}
