// The browser build's figures, in the same headless chromium as the tests, frame rate unlimited:
// what is downloaded before the first frame, the time to the first frame of a scene, frames a
// second with the bot playing against a bare WebGL 2 page drawing one full-canvas triangle, and
// the peak memory of the page's processes. Usage: node figures.mjs [SECONDS]   (10 by default)
import fs from "node:fs";
import { chromium } from "playwright-core";
import { serve, script } from "./harness.mjs";

const seconds = Number(process.argv[2]) || 10;
const served = await serve();

async function launchUncapped() {
  return chromium.launch({
    executablePath: process.env.LANERUNNER_CHROMIUM || "/usr/bin/chromium",
    args: ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-background-networking",
           "--disable-component-update", "--disable-sync", "--no-first-run", "--disable-gpu-vsync",
           "--disable-frame-rate-limit"],
  });
}

// The largest resident size any of the browser's processes (this program's descendants) reached
// (VmHWM), in MB, and their sum.
function peakMemory() {
  const children = (pid) => {
    try {
      return fs.readFileSync(`/proc/${pid}/task/${pid}/children`, "utf8").trim().split(/\s+/).filter(Boolean).map(Number);
    } catch { return []; }
  };
  const all = [];
  const walk = (pid) => { all.push(pid); for (const c of children(pid)) walk(c); };
  walk(process.pid);
  all.shift(); // this program
  const peaks = all.map((pid) => {
    try {
      const status = fs.readFileSync(`/proc/${pid}/status`, "utf8");
      return { pid, name: (/^Name:\s*(.*)$/m.exec(status) || [])[1], kb: Number((/^VmHWM:\s*(\d+)/m.exec(status) || [0, 0])[1]) };
    } catch { return { pid, kb: 0 }; }
  });
  return { largest: Math.max(...peaks.map((p) => p.kb)) / 1024, sum: peaks.reduce((a, p) => a + p.kb, 0) / 1024 };
}

async function page(browser) {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 }, hasTouch: true, isMobile: true, deviceScaleFactor: 1 });
  await context.route((url) => url.hostname !== "127.0.0.1", (route) => route.abort());
  return context.newPage();
}

async function game() {
  const browser = await launchUncapped();
  const p = await page(browser);
  const cdp = await p.context().newCDPSession(p);
  await cdp.send("Network.enable");
  let bytes = 0;
  let counting = true;
  cdp.on("Network.loadingFinished", (e) => { if (counting) bytes += e.encodedDataLength; });
  await p.goto(`${served.origin}/index.html?seed=1`);
  await p.waitForFunction(() => window.LaneRunner && LaneRunner.firstFrame, null, { timeout: 120000 });
  counting = false;
  await p.waitForFunction(() => LaneRunner.firstSceneFrame, null, { timeout: 120000 });
  const start = await p.evaluate(() => ({ firstFrame: LaneRunner.firstFrame, firstSceneFrame: LaneRunner.firstSceneFrame }));
  // Play: a later start's menu, the run, the bot steering.
  await script(p, "prefs set Coins int 0\nscene main\nframes 3\nbot on");
  await p.waitForTimeout(3000); // the scene built and warmed up
  const before = JSON.parse((await script(p, "dump")).trim());
  const t0 = Date.now();
  await p.waitForTimeout(seconds * 1000);
  const after = JSON.parse((await script(p, "dump")).trim());
  const fps = ((after.frame - before.frame) * 1000) / (Date.now() - t0);
  const wasm = await p.evaluate(() => LaneRunner.module.HEAP8.length / 1048576);
  const memory = peakMemory();
  await browser.close();
  return { bytes, ...start, fps, scene: after.scene, wasm, memory };
}

async function bare() {
  const browser = await launchUncapped();
  const p = await page(browser);
  await p.goto(`${served.origin}/bare-triangle.html?w=540&h=960`);
  await p.waitForTimeout(3000);
  const f0 = await p.evaluate(() => window.frames);
  const t0 = Date.now();
  await p.waitForTimeout(seconds * 1000);
  const fps = ((await p.evaluate(() => window.frames)) - f0) * 1000 / (Date.now() - t0);
  const memory = peakMemory();
  await browser.close();
  return { fps, memory };
}

const g = await game();
const b = await bare();
served.server.close();
const mb = (n) => (n / 1048576).toFixed(1) + " MB";
console.log(`downloaded before the first frame: ${mb(g.bytes)}`);
console.log(`first frame: ${g.firstFrame.toFixed(0)} ms, first scene frame: ${g.firstSceneFrame.toFixed(0)} ms (from navigation)`);
console.log(`frames a second, bot playing (${g.scene}): ${g.fps.toFixed(1)}; bare triangle: ${b.fps.toFixed(1)}; ratio ${(g.fps / b.fps).toFixed(2)}x`);
console.log(`peak memory: largest process ${g.memory.largest.toFixed(0)} MB, all ${g.memory.sum.toFixed(0)} MB, ` +
            `wasm memory ${g.wasm.toFixed(0)} MB; bare page: largest ${b.memory.largest.toFixed(0)} MB, all ${b.memory.sum.toFixed(0)} MB`);
