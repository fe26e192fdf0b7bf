// Where the page puts a window in its viewport, and at what scale it shows
// the table. The caption and the menu bar keep their size, so that they stay
// readable; only the client area (the table and the status bar over it)
// is scaled down to fit, keeping its proportions and never cut off. The
// caption only imitates a desktop window's: where the viewport's height is
// what limits the table, it goes and the table takes its place.
//
// placeWindow({viewport, client, border, captionHeight, menuBarHeight,
// statusBar}) takes sizes in CSS pixels (menuBarHeight 0 without a menu
// bar) and answers {scale, caption, left, top, width, height}: the table's
// scale (at most 1), whether the caption is shown, and the window's outer
// box, placed at whole pixels in the middle of the viewport. `statusBar`,
// if given, is {height, readableHeight}: the status bar docked at the
// bottom of the client area, `height` client pixels high, goes below the
// scaled table at a size of its own, `readableHeight` CSS pixels high.
export function placeWindow({viewport, client, border, captionHeight, menuBarHeight, statusBar}) {
  const scaled = client.height - (statusBar ? statusBar.height : 0);
  const fixed = (caption) => 2 * border + (caption ? captionHeight : 0) + menuBarHeight +
      (statusBar ? statusBar.readableHeight : 0);
  const byWidth = (viewport.width - 2 * border) / client.width;
  const byHeight = (caption) => (viewport.height - fixed(caption)) / scaled;
  const scaleFor = (caption) => Math.max(0.05, Math.min(1, byWidth, byHeight(caption)));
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
