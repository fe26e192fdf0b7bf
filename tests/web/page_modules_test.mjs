// The page's own modules in Chromium, without the program: the menu bar
// from the keyboard (letters that items share, Alt and no Alt, keyboard
// layouts, where the keyboard goes after a command) and the box queue
// (one box after another, never stuck on one that cannot be shown, the
// keyboard given back when a box closes).
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";

import { launchBrowser, siteDir } from "./harness.mjs";
import { startServer } from "./static_server.mjs";

// The page's modules and style sheet, with an empty page to load them in.
const root = mkdtempSync(path.join(tmpdir(), "orlena-modules-"));
for (const file of readdirSync(siteDir).filter((name) => /\.(js|css)$/.test(name))) {
  cpSync(path.join(siteDir, file), path.join(root, file));
}
writeFileSync(
  path.join(root, "modules.html"),
  '<!DOCTYPE html>\n<html lang="ru"><head><meta charset="utf-8"><title>modules</title>' +
    '<link rel="stylesheet" href="orlena.css"></head><body></body></html>\n',
);

let server;
let browser;
before(async () => {
  server = await startServer(root);
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await server?.close();
  rmSync(root, { recursive: true, force: true });
});

async function modulePage(viewport) {
  const page = await browser.newPage();
  if (viewport) await page.setViewport(viewport);
  await page.goto(new URL("modules.html", server.url).href, { waitUntil: "load" });
  return page;
}

// The game's menus, as the program builds them, on a bar of their own;
// "before" is a control that had the keyboard before the menu bar took it,
// as the table will.
async function menuPage() {
  const page = await modulePage();
  await page.evaluate(async () => {
    const { MenuBar } = await import("./menu_bar.js");
    document.body.innerHTML =
      '<button id="before">before</button><div class="window"><div class="menu-bar"></div></div>';
    window.chosen = [];
    const bar = new MenuBar(document.querySelector(".menu-bar"), {
      onChoose: (id) => window.chosen.push(id),
    });
    const items = [
      ["game", null, "&Игра"],
      ["new", "game", "&Новая игра"],
      ["exit", "game", "&Выход"],
      ["settings", null, "На&стройки"],
      ["backs", "settings", "Смена рубашки"],
      ["help", null, "&Справка"],
      ["rules", "help", "&Правила игры"],
      ["about", "help", "О &программе"],
    ];
    for (let n = 1; n <= 7; ++n) items.push([`back${n}`, "backs", `Рубашка № ${n}`, true]);
    for (const [id, parent, caption, checkable] of items) {
      bar.add(id, parent);
      bar.update(id, caption, !!checkable, id === "back6");
    }
    document.getElementById("before").focus();
  });
  return page;
}

// Where the keyboard is, which menus are open and which commands ran.
function menuState(page) {
  return page.evaluate(() => {
    const focused = document.activeElement;
    return {
      focused: focused.closest(".entry")?.textContent ?? focused.id,
      open: [...document.querySelectorAll('[aria-expanded="true"]')].map((item) => item.textContent),
      chosen: window.chosen,
    };
  });
}

// Keys that modify others, as the keyboard sends them pressed alone.
const kModifierKeys = {
  Alt: { key: "Alt", code: "AltLeft", windowsVirtualKeyCode: 18, modifiers: 1 },
  Shift: { key: "Shift", code: "ShiftLeft", windowsVirtualKeyCode: 16, modifiers: 8 },
  AltGraph: { key: "AltGraph", code: "AltRight", windowsVirtualKeyCode: 225, modifiers: 0 },
};

// Keys as the keyboard sends them: the key it typed on its layout and its
// place (code); "Alt+" in front holds Alt down. A modifier's name alone is
// that key pressed and let go; "Alt+Away" holds Alt down while another tab
// has the keyboard for a moment, as Alt+Tab to another window and back does.
async function pressKeys(page, keys) {
  const session = await page.createCDPSession();
  const down = (held, modifiers = held.modifiers) =>
    session.send("Input.dispatchKeyEvent", { type: "rawKeyDown", ...held, modifiers });
  const up = (held, modifiers = 0) =>
    session.send("Input.dispatchKeyEvent", { type: "keyUp", ...held, modifiers });
  for (const press of keys) {
    const [first, second] = press.split("+");
    if (first in kModifierKeys && (!second || second in kModifierKeys || second === "Away")) {
      const [held, other] = [kModifierKeys[first], kModifierKeys[second]];
      await down(held);
      if (other) {
        await down(other, held.modifiers | other.modifiers);
        await up(other, held.modifiers);
      } else if (second === "Away") {
        const away = await page.browser().newPage();
        await away.bringToFront();
        await page.bringToFront();
        await away.close();
      }
      await up(held);
      continue;
    }
    const alt = press.startsWith("Alt+");
    const [code, typed] = (alt ? press.slice(4) : press).split("=");
    const named = { Enter: "\r", Escape: "", F10: "", ArrowLeft: "", ArrowRight: "", ArrowDown: "" };
    const key = typed ?? (code in named ? code : code.replace(/^Key/, "").toLowerCase());
    const text = alt ? "" : typed ?? (code in named ? named[code] : key);
    const event = { key, code, modifiers: alt ? 1 : 0, windowsVirtualKeyCode: 0 };
    if (code === "Enter") event.windowsVirtualKeyCode = 13;
    const altKey = { key: "Alt", code: "AltLeft", windowsVirtualKeyCode: 18 };
    if (alt) await session.send("Input.dispatchKeyEvent", { type: "rawKeyDown", modifiers: 1, ...altKey });
    await session.send("Input.dispatchKeyEvent", { type: text ? "keyDown" : "rawKeyDown", text, ...event });
    await session.send("Input.dispatchKeyEvent", { type: "keyUp", ...event });
    if (alt) await session.send("Input.dispatchKeyEvent", { type: "keyUp", ...altKey });
  }
  await session.detach();
}

// Keys are "Code" on a US layout, or "Code=letter" for the letter another
// layout types at that place.
const kMenuKeys = [
  {
    what: "Alt with И opens Игра, whose letter the US layout has at that place",
    keys: ["Alt+KeyB"],
    focused: "Новая игра",
    open: ["Игра"],
  },
  {
    what: "Alt with the Russian layout's И opens Игра",
    keys: ["Alt+KeyB=и"],
    focused: "Новая игра",
    open: ["Игра"],
  },
  {
    what: "Alt on a layout with another letter at И's place still opens Игра",
    keys: ["Alt+KeyB=x"],
    focused: "Новая игра",
    open: ["Игра"],
  },
  {
    what: "Alt with С, which Настройки and Справка share, goes to the first and opens nothing",
    keys: ["Alt+KeyC"],
    focused: "Настройки",
    open: [],
  },
  {
    what: "Alt with С again goes on to Справка, and once more back round",
    keys: ["Alt+KeyC", "Alt+KeyC", "Alt+KeyC=с"],
    focused: "Настройки",
    open: [],
  },
  {
    what: "Enter opens the menu the shared letter reached",
    keys: ["Alt+KeyC", "Alt+KeyC", "Enter"],
    focused: "Правила игры",
    open: ["Справка"],
  },
  {
    what: "П, which Правила игры and О программе share, moves the focus and chooses nothing",
    keys: ["Alt+KeyC", "Alt+KeyC", "Enter", "KeyG"],
    focused: "О программе",
    open: ["Справка"],
  },
  {
    what: "a letter one item owns chooses it, and the keyboard goes back where it was",
    keys: ["Alt+KeyB", "KeyY=н"],
    focused: "before",
    open: [],
    chosen: ["new"],
  },
  {
    what: "a letter without Alt outside the menu bar does nothing",
    keys: ["KeyB"],
    focused: "before",
    open: [],
  },
  {
    what: "F10 goes to the bar, where a letter without Alt works",
    keys: ["F10", "KeyC"],
    focused: "Настройки",
    open: [],
  },
  {
    what: "Alt pressed and let go alone goes to the bar, as F10 does",
    keys: ["Alt"],
    focused: "Игра",
    open: [],
  },
  {
    what: "Alt alone on the bar gives the keyboard back",
    keys: ["Alt", "Alt"],
    focused: "before",
    open: [],
  },
  {
    what: "Alt alone in an open menu closes it and gives the keyboard back",
    keys: ["Alt+KeyB", "Alt"],
    focused: "before",
    open: [],
  },
  {
    what: "a chord with Alt is not Alt alone: AltGr, Alt with Shift, Alt+Tab away and back",
    keys: ["Alt+KeyB", "AltGraph", "Alt+Shift", "Shift+Alt", "Alt+Away"],
    focused: "Новая игра",
    open: ["Игра"],
  },
  {
    what: "the arrows open the submenu and go round the bar",
    keys: ["Alt+KeyB", "ArrowRight", "ArrowRight", "ArrowDown"],
    focused: "Рубашка № 2",
    open: ["Настройки", "Смена рубашки"],
  },
  {
    what: "Escape closes a menu, and on the bar gives the keyboard back",
    keys: ["Alt+KeyB", "Escape", "Escape"],
    focused: "before",
    open: [],
  },
  {
    what: "Enter on a card back chooses it",
    keys: ["Alt+KeyC", "Enter", "Enter", "ArrowDown", "Enter"],
    focused: "before",
    open: [],
    chosen: ["back2"],
  },
];

for (const { what, keys, focused, open, chosen = [] } of kMenuKeys) {
  test(`menu keys: ${what}`, async () => {
    const page = await menuPage();
    await pressKeys(page, keys);
    assert.deepEqual(await menuState(page), { focused, open, chosen });
    await page.close();
  });
}

test("menu keys: with nowhere to go back to, the keyboard stays on the bar after a command", async () => {
  const page = await menuPage();
  await page.evaluate(() => document.getElementById("before").remove());
  await pressKeys(page, ["F10", "Enter", "Enter"]);
  assert.deepEqual(await menuState(page), { focused: "Игра", open: [], chosen: ["new"] });
  await page.close();
});

// The focus shows as an outline of at least 3:1 against the item, and in
// forced colours as well; the bar has no name of its own (see menu_bar.js).
test("a focused menu item shows an outline that stands out, in forced colours too", async () => {
  const page = await menuPage();
  await pressKeys(page, ["F10"]);
  const look = () =>
    page.evaluate(() => {
      const style = getComputedStyle(document.activeElement);
      return {
        outline: style.outlineStyle,
        width: parseFloat(style.outlineWidth),
        color: style.outlineColor,
        background: style.backgroundColor,
      };
    });
  const luminance = (color) => {
    const [r, g, b] = color.match(/\d+/g).slice(0, 3).map((value) => {
      const c = Number(value) / 255;
      return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const normal = await look();
  assert.equal(normal.outline, "solid");
  assert.ok(normal.width >= 2, `outline ${normal.width} px`);
  const [light, dark] = [luminance(normal.background), luminance(normal.color)].sort((a, b) => b - a);
  assert.ok((light + 0.05) / (dark + 0.05) >= 3, `outline ${normal.color} on ${normal.background}`);
  assert.deepEqual(
    await page.$eval('[role="menubar"]', (bar) =>
      [bar.getAttribute("aria-label"), bar.getAttribute("aria-labelledby")]),
    [null, null],
  );
  const session = await page.createCDPSession();
  await session.send("Emulation.setEmulatedMedia", {
    features: [{ name: "forced-colors", value: "active" }],
  });
  const forced = await look();
  assert.equal(forced.outline, "solid");
  assert.ok(forced.width >= 2);
  const canvas = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
  assert.notEqual(forced.background, canvas, "the focused item in the system's highlight");
  await page.close();
});

// A box queue on the page; `returnFocus` puts the keyboard on #home.
async function boxPage(viewport) {
  const page = await modulePage(viewport);
  await page.evaluate(async () => {
    const { BoxQueue } = await import("./box_queue.js");
    document.body.innerHTML = '<button id="home">home</button><button id="before">before</button>';
    window.boxes = new BoxQueue({ returnFocus: () => document.getElementById("home").focus() });
    window.boxesClosed = [];
    window.showBox = (caption) =>
      window.boxes.show(caption, "text", false).then(() => window.boxesClosed.push(caption));
  });
  return page;
}

async function openBoxCaption(page) {
  await page.waitForSelector("dialog[open]", { visible: true });
  return page.$eval("dialog[open] .box-caption", (caption) => caption.textContent);
}

test("a box that cannot be shown lets its caller go on, and the boxes after it still come", async () => {
  const page = await boxPage();
  const errors = [];
  page.on("console", (message) => message.type() === "error" && errors.push(message.text()));
  await page.evaluate(() => {
    const showModal = HTMLDialogElement.prototype.showModal;
    HTMLDialogElement.prototype.showModal = function () {
      HTMLDialogElement.prototype.showModal = showModal;
      throw new DOMException("refused", "InvalidStateError");
    };
    window.showBox("first");
    window.showBox("second");
  });
  assert.equal(await openBoxCaption(page), "second");
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => window.boxesClosed.length === 2);
  assert.deepEqual(await page.evaluate(() => window.boxesClosed), ["first", "second"]);
  assert.match(errors.join("\n"), /The box "first: text" could not be shown: refused/);
  await page.close();
});

test("a closed box gives the keyboard back where it was, or home when that is gone", async () => {
  const page = await boxPage();
  for (const [gone, expected] of [[false, "before"], [true, "home"]]) {
    await page.evaluate((remove) => {
      const before = document.getElementById("before") ??
          document.body.appendChild(Object.assign(document.createElement("button"), { id: "before" }));
      before.focus();
      window.showBox("box");
      if (remove) before.remove();
    }, gone);
    await openBoxCaption(page);
    await page.keyboard.press("Escape");
    await page.waitForFunction(() => !document.querySelector("dialog[open]"));
    assert.equal(await page.evaluate(() => document.activeElement.id), expected);
  }
  await page.close();
});

// A tap whose release opens a box, as the tap that ends a game does: the
// mouse events and the click that follow the touch land on the box's OK,
// right under the finger, and must not press it. A tap on OK afterwards
// does.
test("a box that opens under a finger gets none of that tap's events", async () => {
  const page = await boxPage({ width: 360, height: 740, hasTouch: true, isMobile: true });
  await page.evaluate(() => {
    window.showBox("measure");
  });
  await openBoxCaption(page);
  const ok = await page.$eval("dialog[open] button", (button) => {
    const { left, top, width, height } = button.getBoundingClientRect();
    return { x: left + width / 2, y: top + height / 2 };
  });
  await page.keyboard.press("Escape");
  await page.waitForFunction(() => window.boxesClosed.length === 1);
  await page.evaluate(() => {
    const pad = document.body.appendChild(document.createElement("div"));
    Object.assign(pad.style, { position: "fixed", inset: "0", touchAction: "none" });
    pad.addEventListener("pointerup", () => {
      window.showBox("under the finger");
    }, { once: true });
    window.clicks = [];
    document.addEventListener("click", (event) => window.clicks.push(event.target.tagName), true);
  });
  await page.touchscreen.tap(ok.x, ok.y);
  await page.waitForFunction(() => window.clicks.length === 1);
  assert.deepEqual(await page.evaluate(() => window.clicks), ["BUTTON"], "the tap's click reached OK");
  assert.equal(await openBoxCaption(page), "under the finger", "the box after the tap's click");
  await page.touchscreen.tap(ok.x, ok.y);
  await page.waitForFunction(() => window.boxesClosed.length === 2);
  await page.close();
});
