// Where the page puts a window in its viewport, and at what scale it shows
// the table. The caption and the menu bar keep their size, so that they stay
// readable; only the client area (the table and the status bar over it)
// is scaled, at the largest scale at which the whole window fits, down on a
// small viewport and up on a large one, keeping its proportions and never
// cut off. The
// caption only imitates a desktop window's: where the viewport's height is
// what limits the table, it goes and the table takes its place.
//
// placeWindow({viewport, client, border, captionHeight, menuBarHeight,
// statusBar, largestScale}) takes sizes in CSS pixels (menuBarHeight 0 without a menu
// bar) and answers {scale, caption, left, top, width, height}: the table's
// scale (at most 1), whether the caption is shown, and the window's outer
// box, placed at whole pixels in the middle of the viewport. `statusBar`,
// if given, is {height, readableHeight}: the status bar docked at the
// bottom of the client area, `height` client pixels high, goes below the
// scaled table at a size of its own, `readableHeight` CSS pixels high.
// `largestScale`, if given, is a scale the table never grows past.
export function placeWindow({viewport, client, border, captionHeight, menuBarHeight, statusBar,
  largestScale = Infinity}) {
  const scaled = client.height - (statusBar ? statusBar.height : 0);
  const fixed = (caption) => 2 * border + (caption ? captionHeight : 0) + menuBarHeight +
      (statusBar ? statusBar.readableHeight : 0);
  const byWidth = (viewport.width - 2 * border) / client.width;
  const byHeight = (caption) => (viewport.height - fixed(caption)) / scaled;
  const scaleFor = (caption) => Math.max(0.05, Math.min(largestScale, byWidth, byHeight(caption)));
  const caption = !(byHeight(true) < Math.min(1, byWidth));
  const scale = scaleFor(caption);
  const width = client.width * scale + 2 * border;
  const height = scaled * scale + fixed(caption);
  return {
    scale,
    caption,
    left: Math.max(0, Math.floor((viewport.width - width) / 2)),
    top: Math.max(0, Math.floor((viewport.height - height) / 2)),
    width,
    height,
  };
}

// Whether the window's shell should be made for fingers and for reading
// at a distance: on a touch screen's coarse pointer, wherever the table is
// drawn smaller than its own size (`scale`, as placeWindow answers it for
// the desktop's shell), and for a client area taller than wide (an upright
// table, too narrow for the status bar's four panels in a line).
export function wantsCompactShell({coarsePointer, scale, client}) {
  return coarsePointer || scale < 1 || client.height > client.width;
}

// The menu bar's height where the shell is made for fingers (a touch
// target of 44 CSS pixels).
const kTouchMenuBarHeight = 44;
// The status bar's height in a compact shell, below the table: its four
// panels two to a line, their text at a size to read.
const kReadableStatusBarHeight = 42;

// The whole layout of a window: placeWindow for the desktop's shell, or,
// where wantsCompactShell asks for it, for the shell made for fingers.
// `shell` is {border, captionHeight, menuBarHeight, largestScale} of the
// desktop's shell (largestScale as placeWindow takes it, if at all),
// `hasMenu` whether the window shows its menu bar, `statusBarHeight` the
// status bar's height in client pixels (0 without one). Answers
// placeWindow's fields with {compact, menuBarHeight, statusBar}.
export function layoutWindow({viewport, client, shell, hasMenu, statusBarHeight, coarsePointer}) {
  const {border, captionHeight, largestScale} = shell;
  const desktopMenuBar = hasMenu ? shell.menuBarHeight : 0;
  const desktop = placeWindow({viewport, client, border, captionHeight,
    menuBarHeight: desktopMenuBar, largestScale});
  const compact = wantsCompactShell({coarsePointer, scale: desktop.scale, client});
  if (!compact) return {...desktop, compact, menuBarHeight: desktopMenuBar};
  const menuBarHeight = hasMenu ? kTouchMenuBarHeight : 0;
  const statusBar = statusBarHeight > 0 &&
      {height: statusBarHeight, readableHeight: kReadableStatusBarHeight};
  const place = placeWindow({viewport, client, border, captionHeight, menuBarHeight,
    statusBar: statusBar || undefined, largestScale});
  return {...place, compact, menuBarHeight, statusBar: statusBar || undefined};
}

// The game's window as the program builds it: its shell (TForm::Native),
// its client area, landscape or upright as the viewport is (the table's
// geometry in ui/), with its menu bar and status bar (TStatusBar::kHeight).
const kGameShell = {border: 1, captionHeight: 24, menuBarHeight: 21};
const kGameClient = {landscape: {width: 704, height: 444}, upright: {width: 476, height: 646}};
const kGameStatusBarHeight = 19;

// The scale at which the game's window will show its table in `viewport`:
// what the page needs before the program has built the window, to fetch
// the card sheet for the product of this scale and the pixel ratio.
export function gameWindowScale({viewport, coarsePointer}) {
  const client = viewport.height > viewport.width ? kGameClient.upright : kGameClient.landscape;
  return layoutWindow({viewport, client, shell: kGameShell, hasMenu: true,
    statusBarHeight: kGameStatusBarHeight, coarsePointer}).scale;
}
