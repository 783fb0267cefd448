import assert from "node:assert/strict";
import { readdirSync, readFileSync } from "node:fs";
import { test } from "node:test";
import { gzipSync } from "node:zlib";
import { findButton, middleOf, onAPhone, PIXELS_PER_POINT, SIDEWAYS, SITE, UPRIGHT } from "./phone.mjs";

const canvasSize = (phone) => phone.page.evaluate(() => [canvas.width, canvas.height]);
const savedGame = async (phone) => JSON.parse((await phone.stored()).Dovi_Adventure_v3);

/** Skips the opening scenes and the tutorial. */
async function startNewGame(phone) {
  await phone.press("Main Baru");
  await reachTheWorld(phone);
  return standStill(phone);
}

function standStill(phone) {
  return phone.until("the player stand still", async ({ player }) => {
    await phone.frames(10);
    return String((await phone.look()).player) === String(player);
  });
}

function reachTheWorld(phone) {
  return phone.until("the world", async (seen) => {
    if (seen.screen === "world" && findButton(seen, "HP")) return true;
    const onwards = seen.buttons.findLast(({ label }) => /^(lewati|lanjut$)/i.test(label)) ?? seen.buttons.at(-1);
    if (onwards && seen.scene !== "MainMenu") await phone.tap(middleOf(onwards.rect));
  });
}

test("the whole download is at most 3.5 MB gzipped", (t) => {
  const bytes = readdirSync(SITE).reduce((sum, name) => sum + gzipSync(readFileSync(SITE + name)).length, 0);
  t.diagnostic(`${bytes} bytes`);
  assert.ok(bytes <= 3_500_000);
});

test("the game fills the screen, sounds from the first touch and follows the phone", onAPhone(async (phone) => {
  await phone.page.addInitScript(() => {
    window.AudioContext = class extends AudioContext {
      constructor(...options) {
        super(...options);
        window.sound = this;
      }
    };
  });
  await phone.start();
  assert.deepEqual(await canvasSize(phone), [SIDEWAYS.width * PIXELS_PER_POINT, SIDEWAYS.height * PIXELS_PER_POINT]);
  await phone.tap([2300, 50]);
  await phone.page.waitForFunction(() => window.sound?.state === "running");
  await phone.shot("menu");

  await phone.page.setViewportSize(UPRIGHT);
  await phone.page.getByText("Putar HP-mu").waitFor();
  await phone.shot("upright");

  const notch = 90;
  await phone.devtools.send("Emulation.setSafeAreaInsetsOverride", { insets: { left: notch } });
  await phone.page.setViewportSize({ width: 780, height: 340 });
  const middleOfWhatIsLeft = ((780 + notch) / 2) * PIXELS_PER_POINT;
  await phone.until("the menu centred beside the notch", (seen) =>
    Math.abs(middleOf(findButton(seen, "Main Baru").rect)[0] - middleOfWhatIsLeft) < 3);
  assert.deepEqual(await canvasSize(phone), [2340, 1020]);
}));

test("a lost graphics context is recovered from", onAPhone(async (phone) => {
  await phone.start();
  await phone.page.evaluate(() => {
    window.graphics = canvas.getContext("webgl").getExtension("WEBGL_lose_context");
    graphics.loseContext();
  });
  await phone.waitForNotice("restoring");
  await phone.page.evaluate(() => graphics.restoreContext());
  await phone.waitForNotice("");
  await phone.frames(10);
  const blankPictureBytes = 30_000;
  assert.ok((await phone.shot("restored")).length > blankPictureBytes);
}));

test("Keluar leaves a page that says so", onAPhone(async (phone) => {
  await phone.start();
  await phone.press("Keluar");
  await phone.press("Ya, keluar");
  await phone.page.getByText("Permainan sudah ditutup").waitFor();
  await phone.shot("closed");
}));

test("a browser without WebAssembly, or without a connection, gets a sentence", onAPhone(async (phone) => {
  await phone.page.route("**/dovi.data*", (route) => route.abort());
  await phone.visit();
  await phone.page.getByText("gagal diunduh").waitFor();
  phone.problems.length = 0;

  await phone.page.addInitScript(() => delete window.WebAssembly);
  await phone.visit();
  await phone.page.getByText("belum bisa menjalankan").waitFor();
}));

test("storage: hiding saves, a reload continues there, and an older tab gives way", onAPhone(async (phone) => {
  await phone.start();
  const arrived = await startNewGame(phone);
  await phone.shot("world");

  // One finger rests on the screen while another steers.
  await phone.touch(1, "down", [1500, 700]);
  await phone.touch(2, "down", middleOf(findButton(arrived, "Kanan").rect));
  await phone.until("the player walk", ({ player }) => player[0] > arrived.player[0] + 0.5);
  await phone.touch(2, "up");
  await phone.touch(1, "up");
  const { player } = await standStill(phone);
  await phone.setHidden(true);
  assert.ok(Math.abs((await savedGame(phone)).X - player[0]) < 0.1);
  await phone.setHidden(false);

  await phone.start();
  await phone.press("Lanjutkan");
  await phone.press("Cempaka, Minggu Pertama");
  const continued = await reachTheWorld(phone);
  assert.ok(Math.hypot(continued.player[0] - player[0], continued.player[1] - player[1]) < 0.1);

  await phone.setHidden(true);
  const newer = await phone.newTab();
  await newer.start();
  await newer.page.evaluate(() => localStorage.setItem("dovi.preferences", "{}"));
  await phone.waitForNotice("elsewhere");
  assert.deepEqual(await phone.stored(), {});
}));

test("storage: when it is full the player is told", onAPhone(async (phone) => {
  await phone.start();
  await startNewGame(phone);
  await phone.page.evaluate(() => {
    Storage.prototype.setItem = () => {
      throw new DOMException("Full", "QuotaExceededError");
    };
  });
  await phone.setHidden(true);
  await phone.setHidden(false);
  await phone.until("a failed save", (seen) => seen.texts.some(({ text }) => text.includes("belum tersimpan")));
  await phone.shot("storage full");
  phone.problems = phone.problems.filter((problem) => !problem.includes("QuotaExceededError"));
}));
