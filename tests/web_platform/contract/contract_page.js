// The page side of the shared window tests in headless Chromium: what the
// tests ask of "the window system" that only the browser around the page can
// do (a screen grab, a player's mouse) goes to the runner, which reads the
// requests from the console and answers through window.orlenaTestAnswer.

var LibraryContractPage = {
  $ContractPage__deps: ['$OrlenaPage'],
  $ContractPage: {
    next: 1,
    answers: {},

    clientBox: function(form) {
      var box = OrlenaPage.windows[form].client.getBoundingClientRect();
      return {x: box.left, y: box.top, width: box.width, height: box.height};
    },

    request: function(request) {
      if (!window.orlenaTestAnswer) {
        window.orlenaTestAnswer = function(id, payload) {
          ContractPage.answers[id] = payload;
        };
      }
      var id = ContractPage.next++;
      request.id = id;
      console.debug('ORLENA_TEST_REQUEST ' + JSON.stringify(request));
      return id;
    },

    openBox: function() {
      return document.querySelector('dialog[open]');
    }
  },

  contract_request_grab: function(form) {
    var box = ContractPage.clientBox(form);
    return ContractPage.request({kind: 'grab', x: box.x, y: box.y, width: box.width, height: box.height});
  },

  contract_request_mouse: function(form, type, button, x, y) {
    var box = ContractPage.clientBox(form);
    return ContractPage.request({
      kind: 'mouse', type: UTF8ToString(type), button: ['left', 'right', 'middle'][button],
      x: box.x + x, y: box.y + y
    });
  },

  contract_answered: function(id) {
    return ContractPage.answers[id] !== undefined ? 1 : 0;
  },

  // The answer's bytes (base64 in the page) into wasm memory; the caller
  // frees them.
  contract_take_answer: function(id, size) {
    var text = atob(ContractPage.answers[id]);
    delete ContractPage.answers[id];
    var pointer = _malloc(text.length || 1);
    for (var i = 0; i < text.length; ++i) HEAPU8[pointer + i] = text.charCodeAt(i);
    HEAP32[size >> 2] = text.length;
    return pointer;
  },

  contract_choose: function(item) {
    // The path from the menu bar down to the item, each opened in turn.
    var menuBar = OrlenaPage.items[item].menuBar;
    var path = [];
    for (var id = item; id; id = menuBar.parentOf(id)) path.unshift(menuBar.entry(id));
    path.forEach(function(entry) { entry.click(); });
  },

  contract_press_key: function(key) {
    var name = UTF8ToString(key);
    var target = document.activeElement || document.body;
    ['keydown', 'keyup'].forEach(function(type) {
      target.dispatchEvent(new KeyboardEvent(type, {key: name, code: name, bubbles: true,
                                                    cancelable: true}));
    });
  },

  contract_shown_shortcut: function(item, out, size) {
    var entry = OrlenaPage.items[item].menuBar.entry(item);
    var shown = entry && entry.querySelector('.shortcut');
    stringToUTF8(shown ? shown.textContent : '', out, size);
  },

  contract_box_open: function() {
    return ContractPage.openBox() ? 1 : 0;
  },

  // What the open box shows, as "caption\ntext\nicon\nbuttons\nleft top right bottom".
  contract_box_seen: function(out, size) {
    var box = ContractPage.openBox();
    var bounds = box.getBoundingClientRect();
    var seen = [box.querySelector('.box-caption').textContent,
                box.querySelector('.box-text').textContent,
                box.querySelector('.box-icon') ? 'error' : 'none',
                box.querySelectorAll('button').length + ' ' +
                    (box.querySelector('button').textContent === 'OK' ? 'ok' : ''),
                [bounds.left, bounds.top, bounds.right, bounds.bottom].map(Math.round).join(' ')]
                   .join('\u0001');
    stringToUTF8(seen, out, size);
    return lengthBytesUTF8(seen);
  },

  contract_close_box: function() {
    var box = ContractPage.openBox();
    if (box) box.querySelector('button').click();
  }
};

autoAddDeps(LibraryContractPage, '$ContractPage');
mergeInto(LibraryManager.library, LibraryContractPage);
