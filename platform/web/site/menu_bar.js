// A window's menu bar, following the WAI-ARIA menu bar pattern: a
// `menubar` of `menuitem`s whose menus are `menu`s of `menuitem`s and
// `menuitemradio`s. The model (items, their captions and their children)
// lives here; the page's elements only show it.
//
// Keys as on a desktop: the arrows, Home and End move, Enter and Space
// choose, Escape goes back a level, F10 goes to the bar, and so does Alt
// pressed and let go alone (on the bar, it gives the keyboard back). A caption's
// underlined letter reaches its item: Alt with the letter from anywhere on
// the page for the bar's items, the letter alone among the items of the
// bar or the menu that has the focus. A letter that several items of one
// level share moves the focus among them in turn and chooses nothing; a
// letter that one item owns chooses it. The letters are also reached by a
// key's place on the Russian layout, whatever layout the keyboard has.
//
// An item's shortcut (a function key such as F2) chooses it from anywhere
// on the page while no box is open; the item shows it on its right.
//
// After a command the keyboard goes back where it was before the menu bar
// took it (or stays on the bar, where it came from nowhere), so that a box
// the command opens gives it back there too.

import {element} from './page_elements.js';

// The letter each key stands for on the Russian layout.
const kRussianLetters = {
  KeyQ: 'й', KeyW: 'ц', KeyE: 'у', KeyR: 'к', KeyT: 'е', KeyY: 'н', KeyU: 'г', KeyI: 'ш',
  KeyO: 'щ', KeyP: 'з', BracketLeft: 'х', BracketRight: 'ъ', KeyA: 'ф', KeyS: 'ы',
  KeyD: 'в', KeyF: 'а', KeyG: 'п', KeyH: 'р', KeyJ: 'о', KeyK: 'л', KeyL: 'д',
  Semicolon: 'ж', Quote: 'э', KeyZ: 'я', KeyX: 'ч', KeyC: 'с', KeyV: 'м', KeyB: 'и',
  KeyN: 'т', KeyM: 'ь', Comma: 'б', Period: 'ю', Backquote: 'ё',
};

// The letters a key press may mean, the one it typed first.
function keyLetters(event) {
  const letters = [];
  if (event.key && event.key.length === 1) letters.push(event.key.toLowerCase());
  const russian = kRussianLetters[event.code];
  if (russian && !letters.includes(russian)) letters.push(russian);
  return letters;
}

// A caption's text and its letter: the one after a single ampersand; a
// doubled ampersand is the character itself.
export function parseCaption(caption) {
  let text = '';
  let key = '';
  let keyAt = -1;
  for (let i = 0; i < caption.length; ++i) {
    if (caption[i] === '&' && i + 1 < caption.length) {
      ++i;
      if (caption[i] !== '&' && keyAt < 0) {
        keyAt = text.length;
        key = caption[i].toLowerCase();
      }
    }
    text += caption[i];
  }
  return {text, key, keyAt};
}

// The item `step` places from `item` in `list`, round the ends.
function cycle(list, item, step) {
  return list[(list.indexOf(item) + step + list.length) % list.length];
}

export class MenuBar {
  #bar;
  #onChoose;
  #items = new Map();
  #top = [];
  // The bar's item whose menu is open.
  #open = null;
  // Where the keyboard was before the menu bar took it.
  #returnTo = null;
  // Alt is down and nothing else has happened since it went down: let go
  // now, it is Alt alone.
  #altAlone = false;
  #listeners = [];

  // Builds the bar into `bar` (an element of the page); `onChoose(id)` runs
  // the command of a chosen item.
  constructor(bar, {onChoose}) {
    this.#bar = bar;
    this.#onChoose = onChoose;
    // The bar has no name: the window has one menu bar, its role says what
    // it is, and Orca in browse mode takes a named bar for one object whose
    // line holds its items and itself, so that Down from it goes into its
    // first item and reads the same line again, never past it.
    bar.setAttribute('role', 'menubar');
    bar.addEventListener('focusin', (event) => {
      if (!bar.contains(event.relatedTarget)) this.#returnTo = event.relatedTarget;
    });
    this.#listen(document, 'keydown', (event) => this.#onPageKey(event));
    // Alt alone is watched before anything else on the page handles the
    // keys: any other key, a press of the pointer or the window losing the
    // keyboard (Alt+Tab) makes Alt a chord's.
    this.#listen(window, 'keydown', (event) => this.#watchAlt(event), true);
    this.#listen(window, 'keyup', (event) => this.#onAltUp(event), true);
    for (const type of ['pointerdown', 'blur']) {
      this.#listen(window, type, () => (this.#altAlone = false), true);
    }
    // A press anywhere else closes the menus.
    this.#listen(document, 'pointerdown', (event) => {
      if (!bar.contains(event.target)) this.closeMenus();
    });
  }

  get element() {
    return this.#bar;
  }

  // Adds an item with no caption yet: to the bar, or to the menu of
  // `parentId`.
  add(id, parentId) {
    const parent = parentId ? this.#items.get(parentId) : null;
    const item = {id, parent, children: [], menu: null, text: '', key: '', shortCut: ''};
    let container = this.#bar;
    if (parent) {
      if (!parent.menu) this.#makeMenu(parent);
      container = parent.menu;
      parent.children.push(item);
    } else {
      this.#top.push(item);
    }
    item.holder = element('div', 'item', container);
    item.holder.setAttribute('role', 'none');
    item.element = element('div', 'entry', item.holder);
    item.element.setAttribute('role', 'menuitem');
    // The bar keeps one stop in the tab order: its first item, or the one
    // last focused.
    item.element.tabIndex = !parent && this.#top.length === 1 ? 0 : -1;
    this.#items.set(id, item);
    this.#listenToItem(item);
  }

  // Shows an item's caption ("&" before its letter), its shortcut (a key's
  // name, or empty) and, for an item of a group of which one is chosen,
  // whether it is.
  update(id, caption, checkable, checked, shortCut = '') {
    const item = this.#items.get(id);
    if (!item) return;
    const {text, key, keyAt} = parseCaption(caption);
    item.text = text;
    item.key = key;
    item.shortCut = shortCut;
    const label = element('span', 'text');
    const keys = [];
    if (shortCut) keys.push(shortCut);
    if (keyAt >= 0) {
      label.append(text.slice(0, keyAt));
      element('u', '', label).textContent = text[keyAt];
      label.append(text.slice(keyAt + 1));
      keys.push((item.parent ? '' : 'Alt+') + text[keyAt]);
    } else {
      label.textContent = text;
    }
    if (keys.length) item.element.setAttribute('aria-keyshortcuts', keys.join(' '));
    else item.element.removeAttribute('aria-keyshortcuts');
    item.element.replaceChildren(label);
    if (shortCut) {
      // Read as part of the caption would say it twice: aria-keyshortcuts
      // names it. It floats to the right; placed after the caption, which
      // does not wrap, it would float down into the next item's line.
      const shown = element('span', 'shortcut');
      shown.textContent = shortCut;
      shown.setAttribute('aria-hidden', 'true');
      item.element.prepend(shown);
    }
    item.element.setAttribute('role', checkable ? 'menuitemradio' : 'menuitem');
    if (checkable) item.element.setAttribute('aria-checked', checked ? 'true' : 'false');
    else item.element.removeAttribute('aria-checked');
    if (item.menu) item.menu.setAttribute('aria-label', text);
  }

  remove(id) {
    const item = this.#items.get(id);
    if (!item) return;
    for (const child of [...item.children]) this.remove(child.id);
    if (this.#open === item) this.#open = null;
    const level = this.#levelOf(item);
    level.splice(level.indexOf(item), 1);
    item.holder.remove();
    if (item.parent && !item.parent.children.length) {
      item.parent.menu.remove();
      item.parent.menu = null;
      item.parent.element.removeAttribute('aria-haspopup');
      item.parent.element.removeAttribute('aria-expanded');
      item.parent.element.classList.remove('has-menu');
    }
    this.#items.delete(id);
    // The bar's stop in the tab order stays on the bar.
    if (!item.parent && item.element.tabIndex === 0 && this.#top.length) {
      this.#top[0].element.tabIndex = 0;
    }
  }

  // The element of an item, for those that drive the page as a player.
  entry(id) {
    return this.#items.get(id)?.element ?? null;
  }

  // The id of an item's parent, or null for an item of the bar.
  parentOf(id) {
    return this.#items.get(id)?.parent?.id ?? null;
  }

  // Puts the keyboard on the bar's stop in the tab order.
  focus() {
    const stop = this.#top.find((item) => item.element.tabIndex === 0) ?? this.#top[0];
    stop?.element.focus();
  }

  // Closes every menu; the focus leaves a menu it was in.
  closeMenus() {
    if (!this.#open) return;
    this.#close(this.#open);
    const focused = document.activeElement;
    if (this.#bar.contains(focused) && focused.closest('[role="menu"]')) focused.blur();
  }

  destroy() {
    for (const [target, type, listener, capture] of this.#listeners) {
      target.removeEventListener(type, listener, capture);
    }
    this.#listeners = [];
  }

  #listen(target, type, listener, capture = false) {
    target.addEventListener(type, listener, capture);
    this.#listeners.push([target, type, listener, capture]);
  }

  #makeMenu(item) {
    item.menu = element('div', 'menu', item.holder);
    item.menu.setAttribute('role', 'menu');
    item.menu.hidden = true;
    if (item.text) item.menu.setAttribute('aria-label', item.text);
    item.element.setAttribute('aria-haspopup', 'menu');
    item.element.setAttribute('aria-expanded', 'false');
    item.element.classList.add('has-menu');
  }

  #levelOf(item) {
    return item.parent ? item.parent.children : this.#top;
  }

  #topOf(item) {
    while (item.parent) item = item.parent;
    return item;
  }

  // Opens an item's menu, closing the other open menus of its level, and
  // puts the focus on its `first` or `last` item if asked to.
  #openMenu(item, focus) {
    this.#closeOthers(item);
    if (!item.menu) return;
    item.menu.hidden = false;
    item.element.setAttribute('aria-expanded', 'true');
    if (!item.parent) this.#open = item;
    // A menu opened in place makes the ones around it taller.
    for (let shown = item; shown; shown = shown.parent) this.#keepInView(shown.menu);
    const children = item.children;
    if (focus === 'first') children[0]?.element.focus();
    if (focus === 'last') children[children.length - 1]?.element.focus();
  }

  // A menu that would reach past the viewport's right edge moves left; one
  // that would reach below its bottom scrolls. A menu laid out in place
  // inside another one goes where that one goes.
  #keepInView(menu) {
    Object.assign(menu.style, {transform: '', maxHeight: '', overflowY: '', boxSizing: ''});
    if (getComputedStyle(menu).position === 'static') return;
    const box = menu.getBoundingClientRect();
    const overflow = box.right - document.documentElement.clientWidth;
    if (overflow > 0) menu.style.transform = `translateX(${-Math.ceil(overflow)}px)`;
    const room = Math.floor(window.innerHeight - box.top);
    if (box.height > room) {
      Object.assign(menu.style, {maxHeight: `${room}px`, overflowY: 'auto', boxSizing: 'border-box'});
    }
  }

  // Closes the open menus of an item's level but its own.
  #closeOthers(item) {
    for (const other of this.#levelOf(item)) if (other !== item) this.#close(other);
  }

  #close(item) {
    if (!item.menu || item.menu.hidden) return;
    for (const child of item.children) this.#close(child);
    item.menu.hidden = true;
    item.element.setAttribute('aria-expanded', 'false');
    if (this.#open === item) this.#open = null;
  }

  // Opens the menu of an item that has one, else runs its command.
  #choose(item) {
    if (item.menu) {
      this.#openMenu(item, 'first');
      return;
    }
    const top = this.#topOf(item);
    if (this.#open) this.#close(this.#open);
    this.#leave(top);
    this.#onChoose(item.id);
  }

  // Gives the keyboard back where it was before the bar took it, or else
  // keeps it on the bar's item `top`.
  #leave(top) {
    const back = this.#returnTo;
    this.#returnTo = null;
    if (back && back !== document.body && back.isConnected && !this.#bar.contains(back)) {
      back.focus();
      if (document.activeElement === back) return;
    }
    top.element.focus();
  }

  // Moves `step` items along the bar from `top`, opening the menu there if
  // `open`.
  #moveOnBar(top, step, open) {
    const next = cycle(this.#top, top, step);
    if (this.#open) this.#close(this.#open);
    next.element.focus();
    if (open) this.#openMenu(next, 'first');
  }

  #sideways(item, step) {
    if (!item.parent) {
      this.#moveOnBar(item, step, this.#open !== null);
    } else if (step > 0 && item.menu) {
      this.#openMenu(item, 'first');
    } else if (step < 0 && item.parent.parent) {
      this.#close(item.parent);
      item.parent.element.focus();
    } else {
      this.#moveOnBar(this.#topOf(item), step, true);
    }
  }

  // The item of `level` that a letter key reaches from `current`: the one
  // that owns the letter is chosen, one of several that share it takes the
  // focus after `current`. False when no item has the letter.
  #byLetter(level, current, event) {
    for (const letter of keyLetters(event)) {
      const matches = level.filter((item) => item.key === letter);
      if (matches.length === 1) {
        matches[0].element.focus();
        this.#choose(matches[0]);
        return true;
      }
      if (matches.length > 1) {
        const next = cycle(matches, current, 1);
        if (level === this.#top && this.#open && this.#open !== next) this.#close(this.#open);
        next.element.focus();
        return true;
      }
    }
    return false;
  }

  // Chooses the command whose shortcut the key is, with the menus closed
  // first; the browser's own use of the key (F1: its help) is kept from it.
  // Pressed in the bar, it is as if the item were chosen there; elsewhere
  // the keyboard stays where it is.
  #byShortCut(event) {
    if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return false;
    if (!/^F[0-9]+$/.test(event.key)) return false;
    const item = [...this.#items.values()].find((candidate) => candidate.shortCut === event.key);
    if (!item || item.menu) return false;
    event.preventDefault();
    event.stopPropagation();
    if (this.#bar.contains(document.activeElement)) {
      this.#choose(item);
    } else {
      this.closeMenus();
      this.#onChoose(item.id);
    }
    return true;
  }

  #onItemKey(item, event) {
    const level = this.#levelOf(item);
    const onBar = !item.parent;
    let handled = true;
    switch (event.key) {
      case 'ArrowRight':
      case 'ArrowLeft':
        this.#sideways(item, event.key === 'ArrowRight' ? 1 : -1);
        break;
      case 'ArrowDown':
      case 'ArrowUp': {
        const down = event.key === 'ArrowDown';
        if (onBar) this.#openMenu(item, down ? 'first' : 'last');
        else cycle(level, item, down ? 1 : -1).element.focus();
        break;
      }
      case 'Home':
      case 'End':
        level[event.key === 'Home' ? 0 : level.length - 1].element.focus();
        break;
      case 'Enter':
      case ' ':
        this.#choose(item);
        break;
      case 'Escape':
        if (onBar) {
          if (this.#open) this.#close(this.#open);
          this.#leave(item);
        } else {
          this.#close(item.parent);
          item.parent.element.focus();
        }
        break;
      case 'Tab':
        if (this.#open) this.#close(this.#open);
        handled = false;
        break;
      default:
        handled = !event.ctrlKey && !event.metaKey && this.#byLetter(level, item, event);
    }
    if (handled) {
      event.preventDefault();
      event.stopPropagation();
    }
  }

  // Alt with a letter reaches the bar's items from anywhere on the page,
  // F10 the bar itself; a modal box keeps its keys.
  #onPageKey(event) {
    if (document.querySelector('dialog[open]') || !this.#top.length) return;
    if (this.#byShortCut(event)) return;
    if (event.key === 'F10' && !event.altKey && !event.ctrlKey && !event.metaKey) {
      event.preventDefault();
      if (this.#open) this.#close(this.#open);
      this.focus();
      return;
    }
    if (!event.altKey || event.ctrlKey || event.metaKey) return;
    const current = this.#top.find((item) => item.element === document.activeElement) ?? null;
    if (this.#byLetter(this.#top, current, event)) event.preventDefault();
  }

  // Alt goes down alone (AltGr, which some layouts call AltGraph and some
  // systems send as Control with Alt, and Alt with Shift, the usual switch
  // of layouts, are not); anything else pressed meanwhile is a chord.
  #watchAlt(event) {
    if (event.repeat && event.key === 'Alt') return;
    this.#altAlone = event.key === 'Alt' && !event.ctrlKey && !event.metaKey && !event.shiftKey;
  }

  // Alt let go alone goes to the bar, or from the bar gives the keyboard
  // back, as F10 and Escape do; a modal box keeps its keys.
  #onAltUp(event) {
    if (event.key !== 'Alt' || !this.#altAlone) return;
    this.#altAlone = false;
    if (document.querySelector('dialog[open]') || !this.#top.length) return;
    event.preventDefault();
    const top = this.#top.find((item) => item.holder.contains(document.activeElement));
    if (this.#open) this.#close(this.#open);
    if (top) this.#leave(top);
    else this.focus();
  }

  #listenToItem(item) {
    const entry = item.element;
    entry.addEventListener('click', (event) => {
      event.stopPropagation();
      if (!item.parent && item === this.#open) {
        this.#close(item);
        entry.focus();
      } else if (item.menu) {
        this.#openMenu(item, event.detail === 0 ? 'first' : null);
      } else {
        this.#choose(item);
      }
    });
    entry.addEventListener('pointerenter', (event) => {
      if (event.pointerType !== 'mouse') return;
      // With a menu open, pointing at another item of the bar opens its
      // menu; in a menu, pointing at an item focuses it and opens its own.
      if (!item.parent) {
        if (this.#open && this.#open !== item && item.menu) {
          this.#openMenu(item, null);
          entry.focus();
        }
        return;
      }
      entry.focus();
      this.#openMenu(item, null);
    });
    entry.addEventListener('keydown', (event) => this.#onItemKey(item, event));
    if (!item.parent) {
      entry.addEventListener('focus', () => {
        for (const other of this.#top) other.element.tabIndex = other === item ? 0 : -1;
      });
    }
  }
}
