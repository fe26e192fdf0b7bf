// Runs the window test program in headless Chromium and ends with its exit
// code. It serves the program and the page's files on 127.0.0.1, drives
// Chromium over its DevTools pipe, prints the program's output, and answers
// the program's requests for what only the browser can do: a screenshot of
// the client area and a player's mouse input.
//
//   node run_in_chromium.mjs <gtest filter> <folder>...
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';

const [filter, ...given] = process.argv.slice(2);
const folders = given.map((folder) => path.resolve(folder));
const kTimeoutMs = Number(process.env.ORLENA_TEST_TIMEOUT_MS || 300000);
const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.css': 'text/css', '.png': 'image/png'};

// The first of the folders that has the file serves it.
const server = http.createServer((request, response) => {
  const name = decodeURIComponent(new URL(request.url, 'http://x').pathname).replace(/^\/+/, '');
  for (const folder of folders) {
    const file = path.join(folder, name);
    if (!file.startsWith(folder) || !fs.existsSync(file) || !fs.statSync(file).isFile()) continue;
    response.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream'});
    fs.createReadStream(file).pipe(response);
    return;
  }
  response.writeHead(404).end();
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));

// A profile of its own, removed at the end: the user's default one would be
// shared with every other Chromium the user or another test run starts.
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'orlena-chromium-'));
const chromium = spawn(process.env.ORLENA_CHROMIUM || 'chromium', ['--headless', '--no-sandbox',
  '--disable-gpu', '--no-first-run', '--no-default-browser-check',
  '--disable-background-networking', '--disable-component-update', `--user-data-dir=${profile}`,
  '--force-device-scale-factor=1', '--remote-debugging-pipe', '--window-size=1000,800',
  'about:blank'], {stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe']});
const chromiumEnded = new Promise((resolve) => chromium.on('exit', resolve));
const toChromium = chromium.stdio[3];
let nextId = 0;
const pending = new Map();
const listeners = [];
let buffer = '';
chromium.stdio[4].on('data', (data) => {
  buffer += data;
  for (let end; (end = buffer.indexOf('\0')) >= 0; buffer = buffer.slice(end + 1)) {
    const message = JSON.parse(buffer.slice(0, end));
    if (pending.has(message.id)) {
      pending.get(message.id)(message);
      pending.delete(message.id);
    } else {
      listeners.forEach((listener) => listener(message));
    }
  }
});
const send = (method, params = {}, sessionId = undefined) => new Promise((resolve, reject) => {
  const id = ++nextId;
  pending.set(id, (answer) => answer.error ?
      reject(new Error(`${method}: ${answer.error.message}`)) : resolve(answer.result));
  toChromium.write(JSON.stringify({id, method, params, sessionId}) + '\0');
});

let finish;
const finished = new Promise((resolve) => {
  finish = resolve;
});
const timer = setTimeout(() => {
  console.log(`window tests: no result within ${kTimeoutMs / 1000} s`);
  finish(1);
}, kTimeoutMs);

const {targetId} = await send('Target.createTarget', {url: 'about:blank'});
const {sessionId} = await send('Target.attachToTarget', {targetId, flatten: true});
const page = (method, params) => send(method, params, sessionId);
const answer = (id, payload) =>
  page('Runtime.evaluate', {expression: `orlenaTestAnswer(${id}, ${JSON.stringify(payload)})`});

let held = 0;
async function handle(request) {
  if (request.kind === 'grab') {
    const {data} = await page('Page.captureScreenshot', {format: 'png',
      clip: {x: request.x, y: request.y, width: request.width, height: request.height, scale: 1}});
    await answer(request.id, data);
  } else if (request.kind === 'mouse') {
    // The buttons held down go with every event, the move to the point too.
    const bit = {left: 1, right: 2, middle: 4}[request.button];
    await page('Input.dispatchMouseEvent',
        {type: 'mouseMoved', x: request.x, y: request.y, buttons: held});
    held = request.type === 'mousePressed' ? held | bit : held & ~bit;
    await page('Input.dispatchMouseEvent', {type: request.type, x: request.x, y: request.y,
      button: request.button, buttons: held, clickCount: 1});
    await answer(request.id, '');
  }
}

listeners.push((message) => {
  if (message.sessionId !== sessionId) return;
  if (message.method === 'Runtime.consoleAPICalled') {
    const text = message.params.args.map((arg) => arg.value ?? arg.description).join(' ');
    if (text.startsWith('ORLENA_TEST_REQUEST ')) {
      handle(JSON.parse(text.slice('ORLENA_TEST_REQUEST '.length))).catch((error) => {
        console.log(`window tests: ${error.message}`);
        finish(1);
      });
    } else if (text.startsWith('ORLENA_TEST_EXIT ')) {
      finish(Number(text.slice('ORLENA_TEST_EXIT '.length)));
    } else {
      console.log(text);
    }
  } else if (message.method === 'Runtime.exceptionThrown') {
    const details = message.params.exceptionDetails;
    console.log(`window tests: uncaught ${details.exception?.description ?? details.text}`);
    finish(1);
  }
});
await page('Runtime.enable');
await page('Page.enable');
const address = `http://127.0.0.1:${server.address().port}/contract.html` +
    (filter ? `?filter=${encodeURIComponent(filter)}` : '');
await page('Page.navigate', {url: address});

const code = await finished;
clearTimeout(timer);
// Closed as a browser closes, its processes done with the profile before it
// ends; killed, they could still write there while it is removed.
send('Browser.close').catch(() => chromium.kill());
await chromiumEnded;
fs.rmSync(profile, {recursive: true, force: true});
server.close();
process.exit(code);
