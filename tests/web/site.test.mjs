import assert from "node:assert/strict";
import { readdirSync, readFileSync } from "node:fs";
import { test } from "node:test";
import { gzipSync } from "node:zlib";
import { findButton, middleOf, onAPhone, PIXELS_PER_POINT, shows, SIDEWAYS, SITE, UPRIGHT } from "./phone.mjs";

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

test("a touch that the browser cancels presses nothing", onAPhone(async (phone) => {
  const newGame = findButton(await phone.start(), "Main Baru");
  await phone.touch(1, "down", middleOf(newGame.rect));
  await phone.touch(1, "cancel");
  await phone.frames(60);
  assert.equal((await phone.look()).scene, "MainMenu");

  await phone.tap(middleOf(newGame.rect));
  await phone.until("a new game", (seen) => seen.scene !== "MainMenu");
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

/** Taps on through stories, conversations and questions until `isThere`. */
function tapOnUntil(phone, what, isThere, labels = ["LEWATI >>", "Lewati", "Ya", "Lanjut"]) {
  return phone.until(what, async (seen) => {
    if (isThere(seen)) return true;
    const onwards = labels.map((label) => findButton(seen, label)).find((button) => button?.enabled);
    if (onwards) await phone.tap(middleOf(onwards.rect));
  });
}

const placeOf = async (phone, name) => (await phone.look()).things.find((thing) => thing.name === name).at;
const arriveIn = (phone, area) =>
  tapOnUntil(phone, area, (seen) => seen.area === area && seen.screen === "world" && findButton(seen, "Atas"));

async function passTheTutorial(phone) {
  await tapOnUntil(phone, "the first lesson", (seen) => shows(seen, "Tutorial dimulai"));
  await phone.shot("tutorial");
  const [signX] = await placeOf(phone, "Papan arah");
  await phone.steer(0, 0.5);
  await phone.steer(0, signX + 1.1);
  await phone.until("the sign in reach", (seen) => shows(seen, "E • Papan arah"));
  await phone.press("E");
  for (const [lesson, opens, closes] of [["HP", "HP", "Tutup"], ["Tas", "Tas", "Kembali"], ["Jurnal", "Jurnal", "Kembali"]]) {
    await tapOnUntil(phone, `the lesson on ${lesson}`, (seen) => shows(seen, `Coba buka ${lesson}`) && seen.screen === "world");
    await tapOnUntil(phone, opens, (seen) => seen.screen !== "world", [opens]);
    await phone.shot(opens);
    await tapOnUntil(phone, "the world", (seen) => seen.screen === "world", [closes]);
  }
}

async function walkToTheMenuBoard(phone) {
  await phone.press("E");
  await tapOnUntil(phone, "the second task", (seen) => shows(seen, "TUGAS 2/") && seen.screen === "world");
  for (const area of ["Depan stasiun", "Depan warung", "Dalam Warung Bu Siti"]) {
    const [x, y] = await placeOf(phone, area);
    await phone.steer(0, x);
    if ((await phone.look()).screen === "world") await phone.steer(1, y);
    await arriveIn(phone, area);
    await phone.shot(area);
  }
  await phone.steer(1, (await placeOf(phone, "Papan menu"))[1] - 0.5);
  await phone.until("the menu in reach", (seen) => shows(seen, "E • Papan menu"));
}

test("the tutorial and a board are passed by touch alone, and a reload continues from there", onAPhone(async (phone) => {
  await phone.start();
  await phone.press("Main Baru");
  await passTheTutorial(phone);
  await walkToTheMenuBoard(phone);

  await phone.press("E");
  await tapOnUntil(phone, "the board", (seen) => seen.screen === "puzzle");
  await phone.shot("board");
  await tapOnUntil(phone, "the third task", (seen) => shows(seen, "TUGAS 3/") && seen.screen === "world",
    ["Selesaikan aktivitas", "LEWATI >>", "Lanjut", "Nasi telur\nRp12.000", "Es teh\nRp6.000"]);
  const { player } = await phone.look();

  await phone.start();
  await phone.press("Lanjutkan");
  await phone.press("Cempaka, Minggu Pertama");
  const continued = await reachTheWorld(phone);
  assert.ok(shows(continued, "TUGAS 3/"));
  assert.ok(Math.hypot(continued.player[0] - player[0], continued.player[1] - player[1]) < 0.1);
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
