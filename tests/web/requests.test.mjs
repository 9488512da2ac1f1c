// The browser build's web requests (the page's fetch, as the game makes them) against a local https
// server on 127.0.0.1 that this test starts with a certificate of its own: an answer comes through,
// a request that is not answered ends at its time limit, a redirect is refused and not followed, and
// an endless body ends at the answer cap with the server seeing the connection dropped.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import https from "node:https";
import os from "node:os";
import path from "node:path";
import { serve, launch, open, started } from "./harness.mjs";

let served, browser, secure, origin, folder;
const seen = { target: 0, floodSent: 0, floodClosed: false };

function certificate() {
  folder = fs.mkdtempSync(path.join(os.tmpdir(), "lanerunner-requests-"));
  const key = path.join(folder, "key.pem"), cert = path.join(folder, "cert.pem");
  execFileSync("openssl", ["req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert, "-days", "1",
                           "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"], { stdio: "ignore" });
  return { key: fs.readFileSync(key), cert: fs.readFileSync(cert) };
}

function answer(request, response) {
  const headers = { "Access-Control-Allow-Origin": "*", "Cache-Control": "no-store" };
  const route = new URL(request.url, "https://127.0.0.1").pathname;
  if (route === "/small") return response.writeHead(200, { ...headers, "Content-Type": "text/plain" }).end("ok");
  if (route === "/target") {
    seen.target++;
    return response.writeHead(200, { ...headers, "Content-Type": "text/plain" }).end("followed");
  }
  if (route === "/redirect") return response.writeHead(302, { ...headers, Location: "/target" }).end();
  if (route === "/hang") return undefined; // never answered
  if (route === "/flood") {
    response.writeHead(200, { ...headers, "Content-Type": "application/octet-stream" });
    const piece = Buffer.alloc(64 * 1024, 97);
    const more = () => {
      while (!response.destroyed) {
        seen.floodSent += piece.length;
        if (!response.write(piece)) return;
      }
    };
    response.on("drain", more);
    response.on("close", () => { seen.floodClosed = true; });
    return more();
  }
  return response.writeHead(404, headers).end();
}

before(async () => {
  served = await serve();
  browser = await launch();
  secure = https.createServer(certificate(), answer);
  await new Promise((resolve) => secure.listen(0, "127.0.0.1", resolve));
  origin = `https://127.0.0.1:${secure.address().port}`;
});
after(async () => {
  await browser?.close();
  served?.server.close();
  secure?.closeAllConnections();
  secure?.close();
  if (folder) fs.rmSync(folder, { recursive: true, force: true });
});

// One request through the game's own fetch, waited for; its entry and how long it took.
const request = (page, address, milliseconds, limit) => page.evaluate(([a, ms, cap]) => new Promise((resolve) => {
  const began = performance.now();
  const entry = LaneRunner.module.laneRunnerFetch(a, ms, cap);
  const wait = () => (entry.done ? resolve({ ...entry, took: performance.now() - began }) : setTimeout(wait, 20));
  wait();
}), [address, milliseconds, limit]);

test("the browser's fetch keeps its time limit, refuses a redirect and ends at the answer cap", async () => {
  // The page's own certificate only: the context trusts it as a phone would trust a real one.
  const context = await browser.newContext({ viewport: { width: 540, height: 960 }, hasTouch: true, ignoreHTTPSErrors: true });
  try {
    await context.route((url) => url.hostname !== "127.0.0.1", (route) => route.abort());
    const page = await open(context, served.origin);
    await started(page);

    const small = await request(page, `${origin}/small`, 5000, 1000);
    assert.deepEqual([small.status, small.text, small.error, small.tooLarge], [200, "ok", "", false]);

    const hang = await request(page, `${origin}/hang`, 400, 1000);
    assert.equal(hang.error, "timed out");
    assert.ok(hang.took >= 390 && hang.took < 4000, `ended after ${hang.took} ms`);

    const redirected = await request(page, `${origin}/redirect`, 5000, 1000);
    assert.match(redirected.error, /^the request failed/);
    assert.equal(redirected.text, "");
    assert.equal(seen.target, 0, "the redirect was not followed");

    const cap = 1024 * 1024;
    const flood = await request(page, `${origin}/flood`, 20000, cap);
    assert.equal(flood.tooLarge, true);
    assert.equal(flood.text, "");
    assert.ok(flood.took < 10000, `ended by the cap, not the time limit: ${flood.took} ms`);
    await new Promise((resolve) => setTimeout(resolve, 300));
    assert.equal(seen.floodClosed, true, "the server saw the connection dropped");
    assert.ok(seen.floodSent < 64 * cap, `the server wrote ${seen.floodSent} bytes`);
    console.log(`flood: the server wrote ${seen.floodSent} bytes; the request ended after ${Math.round(flood.took)} ms`);
    // The refused redirect is the only request the browser reports as failed.
    assert.deepEqual(page.problems.filter((p) => !/^Failed to load resource: net::ERR_FAILED$/.test(p)), []);
  } finally {
    await context.close();
  }
});
