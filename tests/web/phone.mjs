// The built site in Chromium, as a phone that a test holds. Positions are the game's own pixels, as `look` gives them.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { after, before } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";
import { fileURLToPath } from "node:url";
import { serve } from "../../tools/web/serve.mjs";

// Unlike `import`, `require` searches NODE_PATH, where the scripts install it.
const { chromium } = createRequire(import.meta.url)("playwright-core");

export const SITE = fileURLToPath(new URL("../../build/web/site/", import.meta.url));
const SCREENSHOTS = fileURLToPath(new URL("../../build/web/screenshots/", import.meta.url));
export const SIDEWAYS = { width: 800, height: 360 };
export const UPRIGHT = { width: 360, height: 800 };
export const PIXELS_PER_POINT = 3;
const PATIENCE_MS = Number(process.env.DOVI_PATIENCE_MS ?? 60_000);

let browser, host;

before(async () => {
  host = await serve(SITE, 0);
  browser = await chromium.launch({
    executablePath: "/usr/bin/chromium",
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--autoplay-policy=document-user-activation-required"],
  });
});

after(async () => {
  await browser?.close();
  host?.server.close();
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

  /** Goes to the page, or loads it again, without waiting for the game. */
  visit(flags = "") {
    return this.page.goto(`${host.address}?inspect&${flags}`, { waitUntil: "commit" });
  }

  async start(flags) {
    await this.visit(flags);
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

  /** Looks until `isSo` gives something true, and returns what was seen then. */
  async until(what, isSo) {
    const deadline = Date.now() + PATIENCE_MS;
    for (;;) {
      const seen = await this.look();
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

/** Makes a test's body out of `play`, which is handed a new phone with nothing stored. */
export const onAPhone = (play) => async (test) => {
  const context = await browser.newContext({
    viewport: SIDEWAYS,
    deviceScaleFactor: PIXELS_PER_POINT,
    isMobile: true,
    hasTouch: true,
  });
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
  }
};
