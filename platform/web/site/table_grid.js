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
// The program states the items, the focused one and what to say, which one
// polite status region, there from the start, says. The grid hands on
// `events`: key(key) for the table's keys, numbered as the program's TKey
// (platform/key.h) and pressed without Shift, Ctrl, Alt or Meta;
// keyboardFocus() when the keyboard comes into the grid from elsewhere after
// a key (Tab; Enter on a box's OK), not after a press of a pointer; and, from
// assistive technology, focusRequested(index) when it focuses a cell and
// activated(index) when it presses one.

import {element} from './page_elements.js';

const kKeys = ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'Home', 'End', 'Enter', ' '];

export class TableGrid {
  #grid;
  #status;
  // The items' cells in order, each {id, cell, target, name}: `target` takes
  // the focus (the pile's button, a card's cell).
  #items = [];
  #rows = new Map();
  #focused = -1;
  // Whether the page's last input was a key rather than a pointer.
  #byKeyboard = false;
  #onInput = (event) => {
    this.#byKeyboard = event.type === 'keydown';
  };

  // Lays the grid over `canvas`, in the order of the page after it.
  constructor(canvas, events) {
    const grid = this.#grid = element('div', 'table-grid');
    grid.setAttribute('role', 'grid');
    this.#status = element('div', 'visually-hidden');
    this.#status.setAttribute('role', 'status');
    canvas.after(grid, this.#status);
    for (const type of ['keydown', 'pointerdown']) {
      document.addEventListener(type, this.#onInput, {capture: true});
    }
    grid.addEventListener('keydown', (event) => {
      const key = kKeys.indexOf(event.key);
      if (key < 0 || event.shiftKey || event.ctrlKey || event.altKey || event.metaKey) return;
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
  // row, column, name}), item `focused` focused. An item that keeps its id
  // keeps its cell, and the keyboard stays in the grid.
  setItems(name, items, focused) {
    const hadFocus = this.#hasFocus();
    this.#grid.setAttribute('aria-label', name);
    const kept = new Map(this.#items.map((shown) => [shown.id, shown]));
    this.#items = items.map((item) => {
      const shown = kept.get(item.id) ?? this.#newItem(item);
      kept.delete(item.id);
      this.#show(shown, item);
      return shown;
    });
    for (const gone of kept.values()) gone.cell.remove();
    this.#arrange(items);
    this.#focus(focused, hadFocus);
  }

  // Item `index` with a new name or place.
  setItem(index, item) {
    const shown = this.#items[index];
    if (shown) this.#show(shown, item);
  }

  setFocused(index) {
    this.#focus(index, this.#hasFocus());
  }

  // Says `text` politely; the same text again is said again.
  announce(text) {
    const status = this.#status;
    status.textContent = status.textContent === text ? `${text}\u00A0` : text;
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
    this.#grid.remove();
    this.#status.remove();
  }

  #hasFocus() {
    return this.#grid.contains(document.activeElement);
  }

  #indexOf(target) {
    return this.#items.findIndex((shown) => shown.cell.contains(target));
  }

  #newItem(item) {
    const cell = element('div', 'cell');
    cell.setAttribute('role', 'gridcell');
    let target = cell;
    if (item.button) {
      target = element('div', 'button', cell);
      target.setAttribute('role', 'button');
    }
    target.tabIndex = -1;
    return {id: item.id, cell, target, name: element('span', 'visually-hidden', target)};
  }

  #show({cell, name}, item) {
    if (name.textContent !== item.name) name.textContent = item.name;
    Object.assign(cell.style, {
      left: `${item.left}px`,
      top: `${item.top}px`,
      width: `${item.right - item.left}px`,
      height: `${item.bottom - item.top}px`,
    });
    cell.setAttribute('aria-colindex', item.column + 1);
  }

  // The cells in their grid rows, the rows in order; a cell is moved only
  // where it is out of place, which takes the focus from it.
  #arrange(items) {
    const rows = new Map();
    items.forEach((item, index) => {
      if (!rows.has(item.row)) rows.set(item.row, []);
      rows.get(item.row).push(this.#items[index].cell);
    });
    const order = [...rows.keys()].sort((a, b) => a - b);
    order.forEach((number, place) => {
      let row = this.#rows.get(number);
      if (!row) {
        row = element('div', '');
        row.setAttribute('role', 'row');
        row.setAttribute('aria-rowindex', number + 1);
        this.#rows.set(number, row);
      }
      const there = this.#grid.children[place] ?? null;
      if (there !== row) this.#grid.insertBefore(row, there);
      rows.get(number).forEach((cell, at) => {
        const there = row.children[at] ?? null;
        if (there !== cell) row.insertBefore(cell, there);
      });
    });
    for (const [number, row] of this.#rows) {
      if (rows.has(number)) continue;
      row.remove();
      this.#rows.delete(number);
    }
    const last = (key) => Math.max(0, ...items.map((item) => item[key] + 1));
    this.#grid.setAttribute('aria-rowcount', last('row'));
    this.#grid.setAttribute('aria-colcount', last('column'));
  }

  // Item `index` becomes the grid's stop in the tab order, and takes the
  // keyboard if the grid had it.
  #focus(index, keyboard) {
    this.#focused = index;
    this.#items.forEach((shown, at) => {
      shown.target.tabIndex = at === index ? 0 : -1;
    });
    if (keyboard) this.focus();
  }
}
