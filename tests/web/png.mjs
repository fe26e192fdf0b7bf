// Reads the PNG pictures the tests meet (the card sheets and Chromium's
// screenshots: 8 bits a channel, grey, RGB or RGBA, not interlaced) into
// RGBA pixels, with node's zlib.
import { readFileSync } from "node:fs";
import { inflateSync } from "node:zlib";

const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const channelsOf = { 0: 1, 2: 3, 4: 2, 6: 4 };

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a);
  const pb = Math.abs(p - b);
  const pc = Math.abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// { width, height, data } with data as RGBA bytes, row by row.
export function decodePng(bytes, name = "picture") {
  if (!bytes.subarray(0, 8).equals(signature)) throw new Error(`${name} is not a PNG file`);
  let offset = 8;
  let header;
  const compressed = [];
  while (offset < bytes.length) {
    const length = bytes.readUInt32BE(offset);
    const type = bytes.toString("latin1", offset + 4, offset + 8);
    const body = bytes.subarray(offset + 8, offset + 8 + length);
    if (type === "IHDR") {
      header = {
        width: body.readUInt32BE(0),
        height: body.readUInt32BE(4),
        depth: body[8],
        colour: body[9],
        interlace: body[12],
      };
    } else if (type === "IDAT") {
      compressed.push(body);
    } else if (type === "IEND") {
      break;
    }
    offset += 12 + length;
  }
  if (!header) throw new Error(`${name} has no header`);
  const channels = channelsOf[header.colour];
  if (header.depth !== 8 || !channels || header.interlace !== 0) {
    throw new Error(
      `${name}: only 8-bit grey, RGB and RGBA pictures without interlace are read ` +
        `(depth ${header.depth}, colour type ${header.colour}, interlace ${header.interlace})`,
    );
  }
  const { width, height } = header;
  const raw = inflateSync(Buffer.concat(compressed));
  const stride = width * channels;
  if (raw.length !== height * (stride + 1)) throw new Error(`${name}: picture data is cut short`);
  const rows = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const left = x >= channels ? rows[y * stride + x - channels] : 0;
      const up = y > 0 ? rows[(y - 1) * stride + x] : 0;
      const upLeft = y > 0 && x >= channels ? rows[(y - 1) * stride + x - channels] : 0;
      const predictors = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)];
      if (filter > 4) throw new Error(`${name}: unknown row filter ${filter}`);
      rows[y * stride + x] = (line[x] + predictors[filter]) & 0xff;
    }
  }
  const data = Buffer.alloc(width * height * 4);
  for (let i = 0; i < width * height; ++i) {
    const source = rows.subarray(i * channels, (i + 1) * channels);
    const grey = channels <= 2;
    data[i * 4] = source[0];
    data[i * 4 + 1] = grey ? source[0] : source[1];
    data[i * 4 + 2] = grey ? source[0] : source[2];
    data[i * 4 + 3] = channels === 2 ? source[1] : channels === 4 ? source[3] : 255;
  }
  return { width, height, data };
}

export function readPng(file) {
  return decodePng(readFileSync(file), file);
}

// The pixel at (x, y) as [r, g, b, a].
export function pixelAt(picture, x, y) {
  const i = (y * picture.width + x) * 4;
  return Array.from(picture.data.subarray(i, i + 4));
}

// Compares a width x height block of `actual` at (ax, ay) with the block of
// `expected` at (ex, ey); returns null when they agree in every colour
// channel, else the first differing pixel and how many differ.
export function compareBlocks(actual, ax, ay, expected, ex, ey, width, height) {
  let first = null;
  let count = 0;
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const a = pixelAt(actual, ax + x, ay + y);
      const e = pixelAt(expected, ex + x, ey + y);
      if (a[0] !== e[0] || a[1] !== e[1] || a[2] !== e[2]) {
        count += 1;
        first ??= { x, y, actual: a.slice(0, 3), expected: e.slice(0, 3) };
      }
    }
  }
  return first && { ...first, count };
}
