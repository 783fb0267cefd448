// The built site in Chromium, as a phone that a test holds. Positions are the game's own pixels, as `look` gives them.
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { readFile } from "node:fs/promises";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { after, before } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";
import { fileURLToPath } from "node:url";
import { answer, fileOf, serve } from "../../tools/web/serve.mjs";

// Unlike `import`, `require` searches NODE_PATH, where the scripts install it.
const { chromium } = createRequire(import.meta.url)("playwright-core");

export const SITE = fileURLToPath(new URL("../../build/web/site/", import.meta.url));
const SCREENSHOTS = fileURLToPath(new URL("../../build/web/screenshots/", import.meta.url));
export const SIDEWAYS = { width: 800, height: 360 };
export const UPRIGHT = { width: 360, height: 800 };
export const PIXELS_PER_POINT = 3;
const PATIENCE_MS = Number(process.env.DOVI_PATIENCE_MS ?? 60_000);

const BROWSER = {
  executablePath: "/usr/bin/chromium",
  args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--autoplay-policy=document-user-activation-required"],
};
const PHONE = { viewport: SIDEWAYS, deviceScaleFactor: PIXELS_PER_POINT, isMobile: true, hasTouch: true };

/**
 * The site's host. A test may put another build in `site`, or have `cutShort` name files whose answers break off
 * halfway. `requests` lists every address asked for. `elsewhere` is a page of some other site on the same host.
 */
export const host = { site: SITE, cutShort: () => false, requests: [] };

async function answerAsTheHost(_, request, response) {
  host.requests.push(request.url);
  if (request.url === "/elsewhere") return response.writeHead(200, { "Content-Type": "text/html" }).end('<link rel="icon" href="data:,"><p>Sebelumnya</p>');
  if (!host.cutShort(request.url)) return answer(host.site, request, response);
  const contents = await readFile(host.site + fileOf(request.url));
  response.writeHead(200, { "Content-Length": contents.length });
  response.write(contents.subarray(0, contents.length / 2), () => response.destroy());
}

let browser;

before(async () => {
  Object.assign(host, await serve(SITE, 0, answerAsTheHost));
  host.elsewhere = `${host.address}elsewhere`;
  browser = await chromium.launch(BROWSER);
});

after(async () => {
  await browser?.close();
  host.server?.close();
});

export const middleOf = ([x, y, width, height]) => [x + width / 2, y + height / 2];
export const findButton = (seen, label) => seen.buttons.findLast((button) => button.label === label);
export const shows = (seen, words) => seen.texts.some(({ text }) => text.includes(words));

class Phone {
  #fingers = new Map();

  /** Console errors, the game's warnings and requests to other hosts. A test fails on any that it leaves here. */
  problems = [];

  constructor(page, devtools) {
    this.page = page;
    this.devtools = devtools;
    page.setDefaultTimeout(PATIENCE_MS);
    page.on("console", (message) => message.type() === "error" && this.problems.push(message.text()));
    page.on("pageerror", (error) => this.problems.push(String(error)));
    page.on("request", (request) => request.url().startsWith(host.address) || this.problems.push(request.url()));
  }

  /** Goes to the page, or loads it again, without waiting for the game. The site may stand in a folder of the host. */
  visit(flags = "", folder = "") {
    return this.page.goto(`${host.address}${folder}?inspect&${flags}`, { waitUntil: "commit" });
  }

  async start(flags, folder) {
    await this.visit(flags, folder);
    await this.waitForNotice("");
    return this.until("the menu", (seen) => seen.buttons.length > 0);
  }

  /** The page's own notices go by their ids in index.html; "" is none. */
  waitForNotice(name) {
    return this.page.waitForFunction((wanted) => document.body?.dataset.notice === wanted, name);
  }

  /** What dovi-drive's `look` answers. */
  look() {
    return this.page.evaluate(() => window.look());
  }

  /** Looks until `isSo` gives something true, and returns what was seen then. `look` may look at something else. */
  async until(what, isSo, look = () => this.look()) {
    const deadline = Date.now() + PATIENCE_MS;
    for (;;) {
      const seen = await look();
      if (await isSo(seen)) return seen;
      assert.ok(Date.now() < deadline, `Never saw ${what}; last saw ${JSON.stringify(seen)}`);
      await sleep(30);
    }
  }

  frames(count) {
    return this.page.evaluate(async (left) => {
      while (left--) await new Promise(requestAnimationFrame);
    }, count);
  }

  /**
   * One of several fingers; `phase` is "down", "move" or "up", or "cancel", which takes every finger away as the
   * browser does when a gesture of its own begins.
   */
  async touch(id, phase, [x, y] = []) {
    const lifts = phase === "up" || phase === "cancel";
    if (!lifts) this.#fingers.set(id, { id, x: x / PIXELS_PER_POINT, y: y / PIXELS_PER_POINT });
    const type = { down: "touchStart", move: "touchMove", up: "touchEnd", cancel: "touchCancel" }[phase];
    const touchPoints = { up: [this.#fingers.get(id)], cancel: [] }[phase] ?? [...this.#fingers.values()];
    await this.devtools.send("Input.dispatchTouchEvent", { type, touchPoints });
    if (phase === "up") this.#fingers.delete(id);
    if (phase === "cancel") this.#fingers.clear();
    await this.frames(2);
  }

  async tap(position) {
    const id = this.#fingers.size + 10;
    await this.touch(id, "down", position);
    await this.touch(id, "up");
  }

  /** Waits for an enabled button with that label, and taps it. */
  async press(label) {
    const seen = await this.until(`the button "${label}"`, (now) => findButton(now, label)?.enabled);
    await this.tap(middleOf(findButton(seen, label).rect));
  }

  /**
   * Holds an arrow of the pad until the player is at `goal` on that axis (0 is x), or a screen opens. The game's time
   * is handed out frame by frame meanwhile, so that the walk is the same however slowly the machine draws.
   */
  async steer(axis, goal) {
    const SPEED = 4, NEAR = 0.15, LONGEST_FRAME = 0.1;
    const pass = (seconds) => this.page.evaluate((value) => window.passTime(value), seconds);
    let seen = await this.until("the pad", (now) => findButton(now, "Atas"));
    const sign = Math.sign(goal - seen.player[axis]);
    const arrow = [["Kiri", "Kanan"], ["Bawah", "Atas"]][axis][sign > 0 ? 1 : 0];
    await pass(0);
    await this.touch(1, "down", middleOf(findButton(seen, arrow).rect));
    await this.until(`the player walk ${arrow} to ${goal}`, async (now) => {
      const left = (goal - now.player[axis]) * sign - NEAR;
      if (left <= 0 || now.screen !== "world") return true;
      await pass(Math.min(LONGEST_FRAME, left / SPEED + 0.02));
    });
    await this.touch(1, "up");
    await pass(null);
  }

  /** The system's back. A mouse's back button is the browser's own back, as a phone's gesture is. */
  async back() {
    for (const type of ["mousePressed", "mouseReleased"])
      await this.devtools.send("Input.dispatchMouseEvent", { type, x: 1, y: 1, button: "back", clickCount: 1 });
  }

  /** A headless browser has no other tab to turn to, so the page is told what one would tell it. */
  setHidden(hidden) {
    return this.page.evaluate((value) => {
      Object.defineProperty(document, "hidden", { value, configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
  }

  stored() {
    return this.page.evaluate(() => JSON.parse(localStorage.getItem("dovi.preferences")) ?? {});
  }

  shot(name) {
    return this.page.screenshot({ path: `${SCREENSHOTS}${name}.png` });
  }

  /** Another tab of the same browser, with the same storage. */
  async newTab() {
    const tab = await openTab(this.page.context());
    tab.problems = this.problems;
    return tab;
  }
}

/** Runs in the page. `passTime` stops its clock and moves it on by hand; null lets it run again. */
function takeOverTheClock() {
  const realNow = performance.now.bind(performance);
  let ahead = 0, stoppedAt = null;
  performance.now = () => stoppedAt ?? realNow() + ahead;
  window.passTime = async (seconds) => {
    ahead = performance.now() - realNow();
    stoppedAt = seconds === null ? null : performance.now() + seconds * 1000;
    await new Promise(requestAnimationFrame);
  };
}

async function openTab(context) {
  const page = await context.newPage();
  await page.addInitScript(takeOverTheClock);
  return new Phone(page, await context.newCDPSession(page));
}

/**
 * Makes a test's body out of `play`, which is handed a new phone with nothing stored. Chromium counts every other
 * context as private, where a site cannot be installed, so `{ profile: true }` gives the phone a profile of its own.
 */
export const onAPhone = (play, { profile = false } = {}) => async (test) => {
  const folder = profile && mkdtempSync(`${tmpdir()}/dovi-profile-`);
  const context = folder
    ? await chromium.launchPersistentContext(folder, { ...BROWSER, ...PHONE })
    : await browser.newContext(PHONE);
  host.site = SITE;
  host.cutShort = () => false;
  host.requests.length = 0;
  const phone = await openTab(context);
  try {
    await play(phone);
    assert.deepEqual(phone.problems, []);
  } catch (error) {
    await phone.shot(`failed ${test.name}`).catch(() => {});
    test.diagnostic(phone.problems.join("\n"));
    throw error;
  } finally {
    await context.close();
    if (folder) rmSync(folder, { recursive: true, force: true });
  }
};
