// The browser build played as a phone's player would: touches only, at 540x960, in headless chromium.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { serve, launch, phone, open, started, script, dump, until, tap, drag, shot, buildFolder } from "./harness.mjs";

let served, browser;
before(async () => {
  served = await serve();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  served?.server.close();
});

// Where the first start's controls are at 540x960.
const firstStart = {
  day: [105, 343], dayOne: [60, 451],
  month: [265, 343], january: [230, 451],
  year: [430, 343], yearList: [430, 650], yearListTop: [430, 400], year2008: [410, 651],
  accept: [270, 780],
  adsClose: [270, 790],
  termsAccept: [270, 792],
  english: [270, 330],
};
const menuPlay = [270, 690];

const showPage = (page, shown) => page.evaluate((visible) => {
  Object.defineProperty(document, "visibilityState", { value: visible ? "visible" : "hidden", configurable: true });
  Object.defineProperty(document, "hidden", { value: !visible, configurable: true });
  document.dispatchEvent(new Event("visibilitychange"));
}, shown);
// Tries again while it fails, for up to ten seconds: for a control still on its way onto the screen.
async function retrying(action) {
  const end = Date.now() + 10000;
  for (;;) {
    try {
      return await action();
    } catch (e) {
      if (Date.now() > end) throw e;
      await new Promise((resolve) => setTimeout(resolve, 200));
    }
  }
}
const setStep = (page, seconds) => page.evaluate((s) => { LaneRunner.module.laneRunnerFixedStep = s; }, seconds);

async function answerFirstStart(page) {
  let state = await until(page, "the age question", (s) => s.flow && s.flow.dialog === "AgeGate");
  await tap(page, ...firstStart.day);
  await tap(page, ...firstStart.dayOne);
  await tap(page, ...firstStart.month);
  await tap(page, ...firstStart.january);
  await tap(page, ...firstStart.year);
  // The years run from this one down: three drags up the list bring 2008 to its foot.
  for (let i = 0; i < 3; i++) await drag(page, firstStart.yearList, firstStart.yearListTop);
  await tap(page, ...firstStart.year2008);
  state = await dump(page);
  assert.equal(state.labels.Display, "Age: 19");
  await shot(page, "1-first-start-age");
  await tap(page, ...firstStart.accept);
  await until(page, "the ads question", (s) => s.flow && s.flow.dialog === "AdPersonalisation");
  await tap(page, ...firstStart.adsClose);
  await until(page, "the terms", (s) => s.flow && s.flow.dialog === "TermsAndConditionsFlow");
  await tap(page, ...firstStart.termsAccept);
  await until(page, "the language question", (s) => s.flow && s.flow.dialog === "Language");
  await tap(page, ...firstStart.english);
  return until(page, "the menu", (s) => s.scene === "menu" && s.ui.playButton);
}

test("a first start answered by taps, a run steered by swipes, paused by a hidden page, to its end, with a clean console", async () => {
  const context = await phone(browser);
  const page = await open(context, served.origin);
  await started(page);
  const menu = await answerFirstStart(page);
  assert.equal(menu.labels.playButtonCaption, "Play");
  await shot(page, "2-menu");

  await tap(page, ...menuPlay);
  let state = await until(page, "the run", (s) => s.scene === "main" && s.fields.Controller.speed > 0, 60000);
  // Up, down, then to the left: each seen in the dump as the runner's own state. The game runs a
  // tenth as fast meanwhile, so that a slow machine's touches still come before the first obstacle.
  await setStep(page, 1 / 600);
  await drag(page, [270, 700], [270, 450]);
  state = await until(page, "a jump", (s) => /Jump/.test(s.animation.Player), 10000);
  await until(page, "the landing", (s) => s.animation.Player === "Run", 30000);
  await drag(page, [270, 450], [270, 700]);
  await until(page, "a roll", (s) => s.fields.Controller.iRoll || s.animation.Player === "Roll", 10000);
  await until(page, "the roll's end", (s) => s.animation.Player === "Run", 30000);
  const lane = (await dump(page)).player[0];
  await drag(page, [270, 600], [90, 600]);
  state = await until(page, "a lane to the left", (s) => s.player[0] < lane - 1.5, 30000);
  assert.equal(state.fields.Controller.iDie, false);
  await shot(page, "3-run");

  // A hidden page pauses the run, as a lost focus does; the player goes on with the pause's button.
  await showPage(page, false);
  state = await until(page, "the pause", (s) => s.fields.GameControll.pause === true, 10000);
  await showPage(page, true);
  // Once the pause panel has come up; an app-open ad the page's return brought up over it is closed first.
  await retrying(async () => {
    await script(page, "tap HouseAdClose").catch(() => {});
    return script(page, "tap isContinue");
  });
  await until(page, "the run going on", (s) => s.fields.GameControll.pause === false, 20000);
  await setStep(page, 1 / 60);

  // Left alone, the runner meets an obstacle before long.
  state = await until(page, "the game over", (s) => s.ui.GameOverPanel === true, 120000);
  assert.equal(state.scene, "main");
  await shot(page, "4-game-over");
  await tap(page, 430, 254); // the house ad's close button, when one shows over the box
  await page.waitForTimeout(500);
  await shot(page, "4-game-over-box");
  assert.deepEqual(page.problems, []);
  await context.close();
});

// A slow frame: the finger goes down, moves and is lifted between two of the game's frames (its
// frames held meanwhile), so the next frame sees the whole swipe at once. It still changes the lane.
test("a swipe begun and ended within one slow frame still steers", async () => {
  const context = await phone(browser);
  try {
    const page = await open(context, served.origin);
    await started(page);
    await answerFirstStart(page);
    await tap(page, ...menuPlay);
    await until(page, "the run", (s) => s.scene === "main" && s.fields.Controller.speed > 0, 60000);
    await setStep(page, 1 / 600);
    await page.evaluate(() => LaneRunner.module.pauseMainLoop());
    const before = await dump(page);
    await drag(page, [270, 600], [90, 600], 3);
    const during = await dump(page);
    await page.evaluate(() => LaneRunner.module.resumeMainLoop());
    assert.equal(during.frame, before.frame, "no frame ran while the finger swiped");
    const state = await until(page, "a lane to the left", (s) => s.player[0] < before.player[0] - 1.5, 30000);
    assert.equal(state.fields.Controller.iDie, false);
    assert.deepEqual(page.problems, []);
  } finally {
    await context.close();
  }
});

// A desktop browser on a screen of two pixels a point: the canvas holds twice the page's pixels,
// and a click lands on what is under the mouse.
test("on a desktop screen of two pixels a point the mouse presses what it points at", async () => {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 }, deviceScaleFactor: 2 });
  try {
    await context.route((url) => url.hostname !== "127.0.0.1", (route) => route.abort());
    const page = await open(context, served.origin);
    await started(page);
    const state = await until(page, "the age question", (s) => s.flow && s.flow.dialog === "AgeGate");
    assert.deepEqual(state.screen, [1080, 1920]);
    await page.mouse.click(...firstStart.day);
    await until(page, "the list of days", (s) => s.flow.buttons.includes("Item 1: 1"), 10000);
    await page.mouse.click(...firstStart.dayOne);
    await until(page, "the first day chosen", (s) => s.labels.ddDayCaption === "1", 10000);
    await shot(page, "8-desktop-2x");
    assert.deepEqual(page.problems, []);
  } finally {
    await context.close();
  }
});

test("a purchase survives the tab's closing, and a second tab neither plays nor writes until the first has gone", async () => {
  const context = await phone(browser);
  const page = await open(context, served.origin);
  await started(page);
  await answerFirstStart(page);
  await script(page, "prefs set Coins int 1300\nscene menu\nframes 2");
  await script(page, "tap Shop\ntap MagnetUp\nframes 1");
  // The gold label counts down to the new balance over half a second.
  const bought = await until(page, "the gold counted to the balance after the price", (s) => s.labels.coins === "300");
  assert.equal(bought.images.magnetP.fill, 0.2, "one level of the magnet");
  const coins = bought.labels.coins;
  await page.waitForFunction(() => LaneRunner.saves.saved, null, { timeout: 10000 });

  const second = await open(context, served.origin);
  await second.waitForFunction(() => /another tab/.test(document.getElementById("status").textContent), null,
                               { timeout: 30000 });
  assert.equal(await second.evaluate(() => LaneRunner.saves.locked), false);
  assert.equal(await second.evaluate(() => LaneRunner.saves.changes), 0);
  await shot(second, "5-second-tab");

  // The first tab closed, the second takes the saves over and starts on what was bought.
  await page.close();
  const again = second;
  await started(again);
  const menu = await until(again, "the menu of a later start", (s) => s.scene === "menu" && s.ui.playButton);
  assert.equal(menu.flow, null, "no startup questions again");
  await script(again, "tap Shop\nframes 1");
  const kept = await dump(again);
  assert.equal(kept.images.magnetP.fill, 0.2);
  assert.equal(kept.labels.coins, coins);
  assert.deepEqual(again.problems, []);
  await context.close();
});

test("the CJK fonts are fetched only once Japanese or Chinese is shown", async () => {
  const context = await phone(browser);
  const fetched = [];
  context.on("requestfinished", (request) => fetched.push(new URL(request.url()).pathname));
  const page = await open(context, served.origin);
  await started(page);
  // Nothing Japanese or Chinese is shown before the language question, which writes each language's
  // name in its own font.
  await until(page, "the age question", (s) => s.flow && s.flow.dialog === "AgeGate");
  assert.ok(!fetched.some((p) => p.includes("CJK")), fetched.join(" "));
  await answerFirstStart(page);
  await script(page, "lang ja\nframes 2");
  await page.waitForFunction(() => LaneRunner.module.laneRunnerFonts.states["NotoSansCJK-Regular.ttc"] === "here",
                             null, { timeout: 30000 });
  await page.waitForTimeout(500);
  const state = await dump(page);
  assert.equal(state.labels.playButtonCaption, "プレイ");
  await shot(page, "6-menu-japanese");
  assert.deepEqual(page.problems, []);
  await context.close();
});

test("a script named in the address runs once the game has started, and one of another site does not", async () => {
  const folder = path.join(buildFolder, "test-scripts");
  fs.mkdirSync(folder, { recursive: true });
  fs.writeFileSync(path.join(folder, "startup.txt"), "frames 2\ndump\n");
  const context = await phone(browser);
  const page = await open(context, served.origin, "step=0.0166667&script=test-scripts/startup.txt");
  await page.waitForFunction(() => LaneRunner.scriptResult, null, { timeout: 60000 });
  const result = await page.evaluate(() => LaneRunner.scriptResult);
  assert.equal(result.code, 0, result.errors);
  const state = JSON.parse(result.out.trim().split("\n").pop());
  assert.equal(state.scene, "startup");
  assert.equal(state.flow.dialog, "AgeGate");
  assert.deepEqual(page.problems, []);
  await page.close(); // the saves' lock with it

  const elsewhere = await open(context, served.origin, "script=https://example.com/x.txt");
  await started(elsewhere);
  await elsewhere.waitForTimeout(500);
  assert.equal(await elsewhere.evaluate(() => LaneRunner.scriptResult), undefined);
  assert.ok(elsewhere.problems.some((p) => /only from this site/.test(p)), elsewhere.problems.join(" | "));
  await context.close();
});

test("on a phone of three pixels a point the game fills the screen in its pixels, and takes taps where they land", async () => {
  const context = await browser.newContext({ viewport: { width: 360, height: 740 }, hasTouch: true, isMobile: true, deviceScaleFactor: 3 });
  await context.route((url) => url.hostname !== "127.0.0.1", (route) => route.abort());
  const page = await open(context, served.origin);
  await started(page);
  const state = await until(page, "the age question", (s) => s.flow && s.flow.dialog === "AgeGate");
  assert.deepEqual(state.screen, [1080, 2220]);
  await tap(page, 65, 265); // the day's drop-down, at this screen's size
  await until(page, "the list of days", (s) => s.flow.buttons.includes("Item 1: 1"), 10000);
  await shot(page, "7-phone-3x");
  assert.deepEqual(page.problems, []);
  await context.close();
});
