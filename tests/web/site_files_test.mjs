// The built site as files: the service worker lists exactly the files of
// the site with their hashes, the pages link only inside the site with
// relative URLs, the manifest's icons are there at their sizes, and a first
// visit stays within its byte budget.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { readdirSync, readFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { gzipSync } from "node:zlib";

import { siteDir, sourceDir } from "./harness.mjs";
import { readPng } from "./png.mjs";

function siteFiles(folder = siteDir) {
  return readdirSync(folder, { withFileTypes: true, recursive: true })
    .filter((entry) => entry.isFile())
    .map((entry) => path.relative(siteDir, path.join(entry.parentPath ?? entry.path, entry.name)))
    .map((file) => file.split(path.sep).join("/"))
    .sort();
}

function read(file) {
  return readFileSync(path.join(siteDir, file));
}

// The FILES table stamped into sw.js.
function workerListing() {
  const source = read("sw.js").toString("utf8");
  const match = source.match(/const FILES = (\{[^}]*\});/);
  assert.ok(match, "sw.js has no stamped FILES table");
  return JSON.parse(match[1].replace(/,\s*}$/, "}"));
}

test("the service worker lists every file of the site with its current hash", () => {
  const listing = workerListing();
  const files = siteFiles().filter((file) => file !== "sw.js");
  assert.deepEqual(Object.keys(listing).sort(), files);
  for (const file of files) {
    const hash = createHash("sha256").update(read(file)).digest("hex");
    assert.equal(listing[file], hash, `${file} changed after sw.js was stamped`);
  }
  assert.match(read("sw.js").toString("utf8"), /const VERSION = "[0-9a-f]{16}";/);
});

test("pages and the manifest use relative URLs that name files of the site", () => {
  const files = new Set(siteFiles());
  const pages = [...files].filter((file) => /\.html$/.test(file));
  assert.ok(pages.includes("index.html") && pages.includes("rules/index.html"), pages.join(", "));
  const references = [];
  for (const page of pages) {
    const text = read(page).toString("utf8");
    for (const [, url] of text.matchAll(/\b(?:href|src)="([^"]*)"/g)) references.push([page, url]);
  }
  const manifest = JSON.parse(read("manifest.webmanifest").toString("utf8"));
  for (const icon of manifest.icons) references.push(["manifest.webmanifest", icon.src]);
  for (const [from, url] of references) {
    assert.doesNotMatch(url, /^([a-z]+:|\/)/i, `${from} uses a URL that is not relative: ${url}`);
    const file = path.posix.normalize(
      path.posix.join(path.posix.dirname(from), url.split("#")[0].split("?")[0]),
    );
    const resolved = file.endsWith("/") || file === "." ? path.posix.join(file, "index.html") : file;
    assert.ok(files.has(resolved), `${from} refers to ${url}, which the site does not have`);
  }
});

test("the app manifest names the game, the table's green and icons of their stated size", () => {
  const manifest = JSON.parse(read("manifest.webmanifest").toString("utf8"));
  assert.equal(manifest.name, 'Пасьянс "Орлены Вей"');
  assert.equal(manifest.theme_color, "#008000");
  assert.equal(manifest.display, "standalone");
  const sizes = manifest.icons.map((icon) => icon.sizes).sort();
  assert.deepEqual(sizes, ["192x192", "512x512"]);
  for (const icon of manifest.icons) {
    const picture = readPng(path.join(siteDir, icon.src));
    assert.equal(`${picture.width}x${picture.height}`, icon.sizes, icon.src);
  }
});

// Under a strict policy the page may run no inline script but the line
// that its own policy allows by its hash, and no inline style at all.
test("the page's one inline script is the one its policy allows by hash, and no style is inline", () => {
  const page = read("index.html").toString("utf8");
  const inline = [...page.matchAll(/<script(?![^>]*\ssrc=)[^>]*>([\s\S]*?)<\/script>/g)].map((m) => m[1]);
  assert.equal(inline.length, 1, "inline scripts");
  const hash = createHash("sha256").update(inline[0], "utf8").digest("base64");
  const policy = page.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/);
  assert.ok(policy, "the page states its policy");
  assert.match(policy[1], new RegExp(`script-src 'self' 'wasm-unsafe-eval' 'sha256-${hash.replace(/[+/]/g, "\\$&")}'`));
  assert.doesNotMatch(page, /<style|\sstyle=|\son[a-z]+=/i);
});

// The card sheets of the site.
const kSheets = ["cards.webp", "cards@1.25x.webp", "cards@1.5x.webp", "cards@1.75x.webp", "cards@2x.webp", "cards@3x.webp"];

// The site's card sheets hold exactly the pixels of the program's PNG
// sheets, as webp's own decoder reads them (RGBA rows of a PAM file).
function decodeWebp(file) {
  const pam = execFileSync("dwebp", ["-quiet", "-pam", path.join(siteDir, file), "-o", "-"], {
    maxBuffer: 64 * 1024 * 1024,
  });
  const end = pam.indexOf("ENDHDR\n");
  const header = pam.toString("latin1", 0, end);
  const field = (name) => Number(header.match(new RegExp(`^${name} (\\S+)$`, "m"))[1]);
  assert.equal(field("DEPTH"), 4, `${file} decodes to RGBA`);
  return { width: field("WIDTH"), height: field("HEIGHT"), data: pam.subarray(end + 7) };
}

test("the site's card sheets are the PNG sheets' pixels", () => {
  for (const sheet of kSheets) {
    const webp = decodeWebp(sheet);
    const png = readPng(path.join(sourceDir, "resources", sheet.replace(/\.webp$/, ".png")));
    assert.deepEqual([webp.width, webp.height], [png.width, png.height], sheet);
    assert.ok(webp.data.equals(png.data), `${sheet} differs from its PNG`);
  }
});

// A first visit fetches every file but the card sheets of the other pixel
// ratios (the service worker keeps the rest for offline play).
const budgets = [
  { ratio: 1, sheet: "cards.webp", limit: 250 * 1024 },
  { ratio: 2, sheet: "cards@2x.webp", limit: 450 * 1024 },
];
for (const { ratio, sheet, limit } of budgets) {
  test(`a first visit at pixel ratio ${ratio} sends at most ${limit / 1024} KB gzipped`, () => {
    const sizes = siteFiles()
      .filter((file) => file === sheet || !kSheets.includes(file))
      .map((file) => [file, gzipSync(read(file), { level: 9 }).length]);
    const total = sizes.reduce((sum, [, size]) => sum + size, 0);
    assert.ok(
      total <= limit,
      `${total} bytes: ${sizes.map(([file, size]) => `${file} ${size}`).join(", ")}`,
    );
  });
}
