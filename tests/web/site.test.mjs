import assert from "node:assert/strict";
import { mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { test } from "node:test";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";
import { assemble } from "../../tools/web/assemble.mjs";
import { findButton, host, middleOf, onAPhone, PIXELS_PER_POINT, shows, SIDEWAYS, SITE, UPRIGHT } from "./phone.mjs";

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
    if (onwards?.enabled && seen.scene !== "MainMenu") await phone.tap(middleOf(onwards.rect));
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

// As a phone's app

const buildOf = (site) =>
  JSON.parse(readFileSync(`${site}index.html`, "utf8").match(/id="downloads">(.+?)<\/script>/)[1]).build;
const shownBuild = (phone) =>
  phone.page.evaluate(() => JSON.parse(document.getElementById("downloads").textContent).build);
const keptBuilds = (phone) => phone.page.evaluate(async () => (await caches.keys()).sort());

/** Until the service worker has kept that build whole, and nothing else. */
function keeps(phone, build) {
  const kept = () => phone.page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return registration?.active?.state === "activated" && !registration.installing && (await caches.keys());
  });
  return phone.until(`build ${build} kept alone`, (builds) => String(builds) === `dovi-${build}`, kept);
}

/** Which files of the site were asked of the host, by name. */
const askedFor = (requests) => requests.map((address) => address.slice(1).split("?")[0] || "index.html");

test("the site installs as a phone's app, from a folder of its host", onAPhone(async (phone) => {
  const folder = `${host.address}permainan/dovi/`;
  await phone.start("", "permainan/dovi/");
  assert.deepEqual((await phone.devtools.send("Page.getInstallabilityErrors")).installabilityErrors, []);

  const { url, data } = await phone.devtools.send("Page.getAppManifest");
  const manifest = JSON.parse(data);
  const addressOf = (relative) => new URL(relative, url).href;
  assert.deepEqual([manifest.name, manifest.short_name, manifest.lang], ["Dovi", "Dovi", "id"]);
  assert.match(manifest.description, /Cempaka/);
  assert.deepEqual([addressOf(manifest.start_url), addressOf(manifest.scope), addressOf(manifest.id)], [folder, folder, folder]);
  assert.deepEqual([manifest.display, manifest.orientation], ["fullscreen", "landscape"]);
  const pageColours = await phone.page.evaluate(() => [
    getComputedStyle(document.body).backgroundColor,
    document.querySelector("meta[name=theme-color]").content,
  ]);
  assert.deepEqual([manifest.background_color, manifest.theme_color], ["#2a1a24", pageColours[1]]);
  assert.equal(pageColours[0], "rgb(42, 26, 36)");

  const icons = [];
  for (const { src, sizes, type, purpose } of manifest.icons) {
    const bytes = await phone.page.evaluate(async (address) => [...new Uint8Array(await (await fetch(address)).arrayBuffer())],
      addressOf(src));
    const pixels = Buffer.from(bytes);
    assert.equal(pixels.toString("latin1", 1, 4), "PNG");
    icons.push(`${purpose} ${sizes} ${type} ${pixels.readUInt32BE(16)}x${pixels.readUInt32BE(20)}`);
  }
  assert.deepEqual(icons.sort(), ["any 192x192 image/png 192x192", "any 512x512 image/png 512x512",
    "maskable 192x192 image/png 192x192", "maskable 512x512 image/png 512x512"]);

  // Installed from the whole game's address, the app opens the whole game.
  await phone.start("full", "permainan/dovi/");
  const full = await phone.devtools.send("Page.getAppManifest");
  assert.equal(new URL(JSON.parse(full.data).start_url, full.url).href, `${folder}?full`);
}, { profile: true }));

test("after one visit the game starts and continues with no connection, and nothing is downloaded twice", onAPhone(async (phone) => {
  await phone.start();
  await startNewGame(phone);
  await keeps(phone, buildOf(SITE));
  const { player } = await standStill(phone);
  await phone.setHidden(true);
  await phone.setHidden(false);
  for (const name of ["dovi.js", "dovi.wasm", "dovi.data", "page.js"])
    assert.equal(askedFor(host.requests).filter((asked) => asked === name).length, 1, name);

  await phone.page.context().setOffline(true);
  await phone.start();
  await phone.shot("offline");
  await phone.press("Lanjutkan");
  await phone.press("Cempaka, Minggu Pertama");
  const continued = await reachTheWorld(phone);
  assert.ok(Math.hypot(continued.player[0] - player[0], continued.player[1] - player[1]) < 0.1);

  await phone.page.context().setOffline(false);
  host.requests.length = 0;
  await phone.start();
  assert.deepEqual(askedFor(host.requests).filter((asked) => asked !== "offline.js"), [], "only whether there is a new build");
}));

const PAGE_SOURCES = fileURLToPath(new URL("../../src/web/page/", import.meta.url));

/** The same game with the page's style or script changed, as the host would have it after the next release. */
function anotherBuild(name, file) {
  const files = new Map(readdirSync(PAGE_SOURCES).map((source) => [source, readFileSync(PAGE_SOURCES + source)]));
  for (const built of ["dovi.js", "dovi.wasm", "dovi.data", "PixelifySans-SemiBold.woff"])
    files.set(built, readFileSync(SITE + built));
  files.set(file, Buffer.concat([files.get(file), Buffer.from(`\n/* ${name} */\n`)]));
  const folder = `${mkdtempSync(`${tmpdir()}/dovi-${name}-`)}/`;
  return { folder, build: assemble(folder, files) };
}

async function lookForANewBuild(phone) {
  await phone.page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update().catch(() => {});
    while (registration.installing) await new Promise((resolve) => setTimeout(resolve, 50));
  });
}

test("a new build takes over whole at a later start, and one cut short leaves the old one playing", onAPhone(async (phone) => {
  const first = buildOf(SITE);
  await phone.start();
  await keeps(phone, first);

  const second = anotherBuild("second", "page.css");
  host.site = second.folder;
  host.requests.length = 0;
  await phone.start();
  assert.equal(await shownBuild(phone), first, "the build that was kept starts");
  await keeps(phone, second.build);
  assert.deepEqual(askedFor(host.requests).sort(), ["index.html", "offline.js", "page.css"], "only what changed");
  await phone.start();
  assert.equal(await shownBuild(phone), second.build);
  const keptFiles = await phone.page.evaluate(async (name) => (await (await caches.open(name)).keys()).map(({ url }) => url),
    `dovi-${second.build}`);
  const secondFiles = JSON.parse(readFileSync(`${second.folder}offline.js`, "utf8").match(/const FILES = (.+);/)[1]);
  assert.deepEqual(keptFiles.sort(), secondFiles.map(([address]) => host.address + address).sort());

  const third = anotherBuild("third", "page.js");
  host.site = third.folder;
  host.cutShort = (address) => address.startsWith("/page.js?");
  host.requests.length = 0;
  await phone.start();
  await lookForANewBuild(phone);
  assert.ok(askedFor(host.requests).includes("page.js"), "the new build was tried");
  assert.deepEqual(await keptBuilds(phone), [`dovi-${second.build}`]);
  await phone.start();
  assert.equal(await shownBuild(phone), second.build);

  host.cutShort = () => false;
  await lookForANewBuild(phone);
  await keeps(phone, third.build);
  await phone.start();
  assert.equal(await shownBuild(phone), third.build);
  for (const build of [second, third]) rmSync(build.folder, { recursive: true });
}));

test("back is Escape while the game runs, and leaves from the main menu", onAPhone(async (phone) => {
  await phone.page.goto(host.elsewhere);
  await phone.start();
  const address = phone.page.url();
  await phone.press("Main Baru");
  await phone.until("the train", (seen) => seen.scene === "Chapter1Cutscene");
  await phone.back();
  await phone.until("the cutscene skipped", (seen) => seen.scene.startsWith("AdventureChapter") && findButton(seen, "LEWATI >>"));
  await phone.back();
  await phone.until("the story skipped", (seen) => !findButton(seen, "LEWATI >>"));

  await reachTheWorld(phone);
  await phone.back();
  await phone.until("the pause card", (seen) => seen.screen === "pause");
  assert.equal(phone.page.url(), address);
  await phone.shot("paused by back");
  await phone.back();
  await phone.until("the world again", (seen) => seen.screen === "world");
  await phone.back();
  await phone.press("Simpan & menu utama");
  await phone.until("the main menu", (seen) => seen.scene === "MainMenu" && findButton(seen, "Main Baru"));
  await phone.back();
  await phone.page.waitForURL(host.elsewhere);
}));

/**
 * Runs in the page: counts close watchers, and makes an Escape that `asCloseRequest` allows reach the browser but not
 * the game, which the browser then turns into a close request.
 */
function watchCloseRequests() {
  window.closeWatchers = { armed: 0, closed: 0 };
  window.CloseWatcher = class extends CloseWatcher {
    constructor(...options) {
      super(...options);
      closeWatchers.armed++;
      this.addEventListener("close", () => {
        closeWatchers.armed--;
        closeWatchers.closed++;
      });
    }

    destroy() {
      closeWatchers.armed--;
      super.destroy();
    }
  };
  window.asCloseRequest = false;
  addEventListener("keydown", (event) => asCloseRequest && event.key === "Escape" && event.stopImmediatePropagation(), true);
}

/** A tap as quick as a finger's, which lifts in the next frame. */
async function tapAtOnce(phone, position) {
  const [x, y] = position.map((pixels) => pixels / PIXELS_PER_POINT);
  const finger = { id: 50, x, y };
  await phone.devtools.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [finger] });
  await phone.frames(1);
  await phone.devtools.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [finger] });
}

const closeWatchers = (phone) => phone.page.evaluate(() => ({ ...closeWatchers }));
const historyNow = (phone) => phone.page.evaluate(() => [location.href, history.length]);

test("a close request is Escape however many come with no tap between, and leaves at the main menu", onAPhone(async (phone) => {
  await phone.page.addInitScript(watchCloseRequests);
  await phone.start();
  await startNewGame(phone);
  const before = await historyNow(phone);
  await phone.page.evaluate(() => (asCloseRequest = true));
  for (const screen of ["pause", "world", "pause"]) {
    await phone.page.keyboard.press("Escape");
    await phone.until(`the ${screen}`, (seen) => seen.screen === screen);
  }
  assert.deepEqual(await closeWatchers(phone), { armed: 1, closed: 3 });
  assert.deepEqual(await historyNow(phone), before);

  await phone.press("Simpan & menu utama");
  await phone.until("the main menu", (seen) => seen.scene === "MainMenu" && findButton(seen, "Main Baru"));
  await phone.page.waitForFunction(() => closeWatchers.armed === 0);
  const menu = await phone.look();
  await phone.page.keyboard.press("Escape");
  await phone.frames(30);
  const after = await phone.look();
  assert.deepEqual([after.scene, after.buttons], [menu.scene, menu.buttons]);
  assert.equal((await closeWatchers(phone)).closed, 3);
}));

test("the keyboard's Escape is one Escape, and a button is taken the moment the look shows it usable", onAPhone(async (phone) => {
  await phone.page.addInitScript(watchCloseRequests);
  await phone.start();
  await startNewGame(phone);
  await phone.page.keyboard.press("Escape");
  await phone.until("the pause card", (seen) => seen.screen === "pause");
  await phone.frames(30);
  assert.equal((await phone.look()).screen, "pause");
  await phone.page.keyboard.press("Escape");
  await phone.until("the world again", (seen) => seen.screen === "world");
  assert.deepEqual(await closeWatchers(phone), { armed: 1, closed: 0 });

  for (let round = 1; round <= 5; round++) {
    await phone.page.keyboard.press("Escape");
    const resume = await phone.page.evaluate(async () => {
      for (;;) {
        const seen = look();
        const button = seen?.buttons.findLast(({ label }) => label === "Lanjutkan");
        if (seen?.screen === "pause" && button?.enabled) return button.rect;
        await new Promise(requestAnimationFrame);
      }
    });
    await tapAtOnce(phone, middleOf(resume));
    await phone.until(`the world after round ${round}`, (seen) => seen.screen === "world");
  }
}));

test("a phone's first tap asks for full screen, sideways, and storage that is kept; a refusal changes nothing", onAPhone(async (phone) => {
  await phone.page.addInitScript(() => {
    window.asked = [];
    const ask = Element.prototype.requestFullscreen;
    Element.prototype.requestFullscreen = function (options) {
      asked.push(`full screen, ${options.navigationUI}`);
      return sessionStorage.agree ? ask.call(this, options) : Promise.reject(new TypeError("Permissions check failed"));
    };
    navigator.storage.persist = async () => asked.push("kept storage") && false;
    screen.orientation.lock = async (orientation) => asked.push(`locked ${orientation}`);
  });
  await phone.start();
  await phone.press("Main Baru");
  await phone.until("a new game", (seen) => seen.scene !== "MainMenu");
  await phone.tap([1200, 540]);
  assert.deepEqual(await phone.page.evaluate(() => asked), ["full screen, hide", "kept storage"]);
  assert.deepEqual(await canvasSize(phone), [SIDEWAYS.width * PIXELS_PER_POINT, SIDEWAYS.height * PIXELS_PER_POINT]);

  // Where the browser agrees, the screen is locked sideways too, and the game fills what it then has.
  await phone.page.evaluate(() => (sessionStorage.agree = "yes"));
  await phone.start();
  await phone.tap([1200, 540]);
  await phone.page.waitForFunction(() => document.fullscreenElement && asked.includes("locked landscape"));
  await phone.frames(10);
  await phone.shot("full screen");
  assert.deepEqual(await canvasSize(phone),
    await phone.page.evaluate(() => [innerWidth * devicePixelRatio, innerHeight * devicePixelRatio]));
}));
