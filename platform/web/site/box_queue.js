// The program's modal boxes, shown one after the other: a `dialog` named by
// its caption (an `alertdialog` for an error), its text and one OK button,
// which Enter and Escape press too, and which Tab never leaves. A box asked for while another is open
// waits for it to close.
//
// Each box's promise is fulfilled when it closes, and also when it cannot
// be shown at all (the reason goes to the console): the code waiting for it
// always goes on, and the boxes after it still come.

import {element} from './page_elements.js';

let boxCount = 0;

export class BoxQueue {
  #last = Promise.resolve();
  #returnFocus;
  #beforeOpen;

  // `returnFocus()` puts the keyboard somewhere sensible when the place it
  // was in when a box opened is gone, or was nowhere; `beforeOpen()` runs
  // as each box opens (the page closes its menus).
  constructor({returnFocus, beforeOpen = () => {}}) {
    this.#returnFocus = returnFocus;
    this.#beforeOpen = beforeOpen;
  }

  show(caption, text, error) {
    const shown = this.#last
        .then(() => this.#open(caption, text, error))
        .catch((failure) => {
          console.error(`The box "${caption}: ${text}" could not be shown: ${failure.message}`);
        });
    this.#last = shown;
    return shown;
  }

  #open(caption, text, error) {
    return new Promise((resolve) => {
      this.#beforeOpen();
      const number = ++boxCount;
      const dialog = element('dialog', error ? 'box error' : 'box', document.body);
      if (error) dialog.setAttribute('role', 'alertdialog');
      dialog.setAttribute('aria-labelledby', `box-caption-${number}`);
      dialog.setAttribute('aria-describedby', `box-text-${number}`);
      const title = element('div', 'box-caption', dialog);
      title.id = `box-caption-${number}`;
      title.textContent = caption;
      const body = element('div', 'box-body', dialog);
      if (error) element('span', 'box-icon', body).setAttribute('aria-hidden', 'true');
      const message = element('p', 'box-text', body);
      message.id = `box-text-${number}`;
      message.textContent = text;
      const ok = element('button', '', element('div', 'box-buttons', dialog));
      ok.type = 'button';
      ok.textContent = 'OK';
      const focused = document.activeElement;
      let closed = false;
      const close = () => {
        if (closed) return;
        closed = true;
        dialog.close();
        dialog.remove();
        this.#giveBackFocus(focused);
        resolve();
      };
      // A box that opens during a press (the tap that ended a game) gets
      // none of its events: the mouse events and the click that a touch
      // sends after it ends land where the finger was, which may be on OK.
      // A pointer's click presses OK only after a press on the box itself;
      // a click from the keyboard or assistive technology (no detail) always
      // does.
      let pressedHere = false;
      dialog.addEventListener('pointerdown', () => {
        pressedHere = true;
      });
      ok.addEventListener('click', (event) => {
        if (event.detail > 0 && !pressedHere) return;
        close();
      });
      dialog.addEventListener('cancel', (event) => {
        event.preventDefault();
        close();
      });
      dialog.addEventListener('keydown', (event) => {
        if (event.key === 'Enter' || event.key === 'Escape') {
          event.preventDefault();
          close();
        } else if (event.key === 'Tab') {
          // The box is modal: the keyboard stays on its one button, where a
          // modal dialog of the browser's would let Tab out to the
          // browser's own controls.
          event.preventDefault();
          ok.focus();
        }
      });
      try {
        dialog.showModal();
      } catch (failure) {
        dialog.remove();
        throw failure;
      }
      // The keyboard goes to the box itself, which Enter and Escape close and
      // from which Tab reaches OK: a screen reader always reads a box that
      // takes the focus, with its caption and text, where a button that
      // takes it from an item that has just left the page (the pile, as the
      // last card is dealt) can be taken for a mere change of its caret.
      dialog.tabIndex = -1;
      dialog.focus();
    });
  }

  #giveBackFocus(focused) {
    if (focused && focused !== document.body && focused.isConnected) {
      focused.focus();
      if (document.activeElement === focused) return;
    }
    this.#returnFocus();
  }
}
