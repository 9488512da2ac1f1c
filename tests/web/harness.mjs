// Drives the browser build (build-web/) in Debian's headless chromium: a static server of the build
// folder on 127.0.0.1, a phone-shaped page with touch, touches as taps and drags, the page's script
// call, and what the console said. Nothing leaves 127.0.0.1: every other address is refused.
import http from "node:http";
import fs from "node:fs";
import path from "node:path";
import { chromium } from "playwright-core";

export const buildFolder = process.env.LANERUNNER_WEB_BUILD || path.resolve(import.meta.dirname, "../../build-web");
export const shotsFolder = path.join(buildFolder, "screenshots");

const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream", ".txt": "text/plain" };

export async function serve(folder = buildFolder) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
    const file = path.join(folder, path.normalize(name === "/" ? "/index.html" : name));
    if (!file.startsWith(folder + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream", "Cache-Control": "no-store" });
    fs.createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return { server, origin: `http://127.0.0.1:${server.address().port}` };
}

export async function launch() {
  return chromium.launch({
    executablePath: process.env.LANERUNNER_CHROMIUM || "/usr/bin/chromium",
    args: ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-background-networking",
           "--disable-component-update", "--disable-sync", "--no-first-run"],
  });
}

// A phone in portrait: 540x960 with touch.
export async function phone(browser) {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 }, hasTouch: true, isMobile: true, deviceScaleFactor: 1 });
  await context.route((url) => url.hostname !== "127.0.0.1", (route) => route.abort());
  return context;
}

// A page of the game with its console kept: `problems` collects errors and uncaught exceptions.
export async function open(context, origin, query = "step=0.0166667&seed=1") {
  const page = await context.newPage();
  page.problems = [];
  page.on("console", (message) => { if (message.type() === "error") page.problems.push(message.text()); });
  page.on("pageerror", (error) => page.problems.push(String(error)));
  await page.goto(`${origin}/index.html?${query}`);
  return page;
}

export async function started(page, timeout = 60000) {
  await page.waitForFunction(() => window.LaneRunner && LaneRunner.firstSceneFrame, null, { timeout });
}

export async function script(page, text) {
  const result = await page.evaluate((t) => LaneRunner.script(t), text);
  if (result.code !== 0) throw new Error(`script failed (${result.code}): ${result.errors}`);
  return result.out;
}

export async function dump(page) {
  const lines = (await script(page, "dump")).trim().split("\n");
  return JSON.parse(lines[lines.length - 1]);
}

// Polls the dump until `wanted` holds for it; the last dump, or a failure naming `what`.
export async function until(page, what, wanted, timeout = 30000) {
  const end = Date.now() + timeout;
  let state;
  while (Date.now() < end) {
    state = await dump(page);
    if (wanted(state)) return state;
    await page.waitForTimeout(50);
  }
  throw new Error(`timed out waiting for ${what}; last state: scene ${state && state.scene}, ` +
                  `flow ${JSON.stringify(state && state.flow)}`);
}

export async function tap(page, x, y) {
  await page.touchscreen.tap(x, y);
  await page.waitForTimeout(150);
}

// A finger put down, moved in steps a frame apart, and lifted; each touch a finger of its own, as a
// phone numbers them.
let nextFinger = 1;
export async function drag(page, [x1, y1], [x2, y2], steps = 6) {
  const cdp = await page.context().newCDPSession(page);
  const id = nextFinger++;
  const point = (x, y) => ({ touchPoints: [{ x, y, id, radiusX: 4, radiusY: 4, force: 1 }] });
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", ...point(x1, y1) });
  await page.waitForTimeout(150); // the finger is down for a few frames before it moves
  for (let i = 1; i <= steps; i++) {
    await page.waitForTimeout(60);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", ...point(x1 + ((x2 - x1) * i) / steps, y1 + ((y2 - y1) * i) / steps) });
  }
  await page.waitForTimeout(100);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await cdp.detach();
  await page.waitForTimeout(100);
}

export async function shot(page, name) {
  fs.mkdirSync(shotsFolder, { recursive: true });
  await page.screenshot({ path: path.join(shotsFolder, name + ".png") });
}
