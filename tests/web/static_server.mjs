// A small static file server for the web build: files of one folder on
// 127.0.0.1, with the content types a browser insists on (application/wasm
// for streaming compilation, text/javascript for the service worker).
// Usage as a program: node static_server.mjs FOLDER [PORT]; port 0 or none
// takes a free one. The address is printed on the first line.
import { createReadStream } from "node:fs";
import { readFile, stat } from "node:fs/promises";
import { createServer } from "node:http";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";

const contentTypes = {
  ".html": "text/html; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".wasm": "application/wasm",
  ".png": "image/png",
  ".webp": "image/webp",
  ".svg": "image/svg+xml",
  ".ico": "image/x-icon",
  ".txt": "text/plain; charset=utf-8",
};

export function contentTypeOf(file) {
  return contentTypes[path.extname(file).toLowerCase()] ?? "application/octet-stream";
}

// The file a request path names inside root, or null when the path leaves
// root or cannot be decoded. A path ending in "/" names its index.html.
export function fileFor(root, requestPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(requestPath.split("?")[0]);
  } catch {
    return null;
  }
  if (decoded.includes("\0")) return null;
  const file = path.resolve(root, "." + path.posix.normalize("/" + decoded));
  if (file !== root && !file.startsWith(root + path.sep)) return null;
  return decoded.endsWith("/") ? path.join(file, "index.html") : file;
}

function send(response, status, text) {
  response.writeHead(status, { "Content-Type": "text/plain; charset=utf-8" });
  response.end(text);
}

// Starts serving root; resolves to { url, port, close() } once it listens.
// `requests`, when given, receives { url, status } of every answered
// request, so a caller can tell what the browser fetched from the network.
// `headers` go with every answer (a host's policy, say). A folder asked
// for without its final slash is sent to its slash, as most hosts do, or
// with `slashlessFolders` answered with its index page there, as some do.
// `validators: false` sends no ETag, as some hosts do not. `compress: true`
// sends every file but the pictures gzipped to a browser that takes it, as
// most hosts do.
export async function startServer(
  root,
  { port = 0, requests, headers = {}, slashlessFolders = false, validators = true, compress = false } = {},
) {
  const base = path.resolve(root);
  const server = createServer(async (request, response) => {
    for (const [name, value] of Object.entries(headers)) response.setHeader(name, value);
    if (requests) {
      response.on("finish", () => requests.push({ url: request.url, status: response.statusCode }));
    }
    if (request.method !== "GET" && request.method !== "HEAD") {
      send(response, 405, "method not allowed\n");
      return;
    }
    let file = fileFor(base, new URL(request.url, "http://host").pathname);
    if (!file) {
      send(response, 400, "bad path\n");
      return;
    }
    let info;
    try {
      info = await stat(file);
      if (info.isDirectory() && slashlessFolders) {
        file = path.join(file, "index.html");
        info = await stat(file);
      }
    } catch {
      send(response, 404, "not found\n");
      return;
    }
    if (info.isDirectory()) {
      // A folder without its slash: send the browser to the slash, so that
      // the page's relative URLs resolve inside the folder.
      const location = new URL(request.url, "http://host");
      response.writeHead(301, { Location: location.pathname + "/" + location.search });
      response.end();
      return;
    }
    // Browsers revalidate with the tag, as with any static host, and get
    // an empty answer when the file has not changed.
    const tag = `"${info.size.toString(16)}-${Math.floor(info.mtimeMs).toString(16)}"`;
    const caching = validators ? { ETag: tag, "Cache-Control": "no-cache" } : { "Cache-Control": "no-cache" };
    if (validators && request.headers["if-none-match"] === tag) {
      response.writeHead(304, caching);
      response.end();
      return;
    }
    const type = contentTypeOf(file);
    const gzipped =
      compress && !type.startsWith("image/") && /\bgzip\b/.test(request.headers["accept-encoding"] ?? "");
    const body = gzipped ? gzipSync(await readFile(file), { level: 9 }) : undefined;
    response.writeHead(200, {
      ...caching,
      "Content-Type": type,
      "Content-Length": body ? body.length : info.size,
      ...(compress ? { Vary: "Accept-Encoding" } : {}),
      ...(body ? { "Content-Encoding": "gzip" } : {}),
    });
    if (request.method === "HEAD") {
      response.end();
      return;
    }
    if (body) response.end(body);
    else createReadStream(file).pipe(response);
  });
  await new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", resolve);
  });
  const { port: actualPort } = server.address();
  return {
    url: `http://127.0.0.1:${actualPort}/`,
    port: actualPort,
    close: () =>
      new Promise((resolve) => {
        server.closeAllConnections?.();
        server.close(() => resolve());
      }),
  };
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error("usage: node static_server.mjs FOLDER [PORT]");
    process.exit(2);
  }
  const info = await stat(folder).catch(() => null);
  if (!info?.isDirectory()) {
    console.error(`error: ${folder} is not a folder`);
    process.exit(1);
  }
  const server = await startServer(folder, { port: Number(port ?? 0) });
  console.log(server.url);
}
