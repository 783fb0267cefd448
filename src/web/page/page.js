"use strict";
// The page around the game: it downloads and starts it, and is what src/web/Page.h talks to.

const STORAGE_KEY = "dovi.preferences";
const canvas = document.getElementById("canvas");
const upright = matchMedia("(orientation: portrait) and (pointer: coarse)");
const flags = new URLSearchParams(location.search);
const notice = () => document.body.dataset.notice;

/** The compiled game, while it runs. */
let game = null;

function stop(reason) {
  game?.setInForeground(false);
  game = null;
  showNotice(reason);
}

// Storage

/** What this tab last read or wrote. Anything else in storage is another tab's, and newer. */
let knownStorage = null;

function readStorage() {
  try {
    return localStorage.getItem(STORAGE_KEY);
  } catch {
    return null;
  }
}

const playedElsewhere = () => ![null, knownStorage].includes(readStorage());

/** Gives the reason for a failure, or nothing. */
function tryToStore(key, text) {
  try {
    localStorage.setItem(key, text);
    return "";
  } catch (error) {
    return error.name;
  }
}

// What the game asks of the page

const services = {
  flags,

  loadPreferences: () => (knownStorage = readStorage()),

  savePreferences(text) {
    const failure = playedElsewhere() ? "played in another tab" : tryToStore(STORAGE_KEY, text);
    if (!failure) knownStorage = text;
    return failure;
  },

  keepUnreadablePreferences: (text) => tryToStore(`${STORAGE_KEY}.unreadable-${Date.now()}`, text),

  unsafeInset(side) {
    const points = parseFloat(getComputedStyle(document.getElementById("safe-area"))[`padding${side}`]) || 0;
    return (points * canvas.width) / canvas.clientWidth;
  },

  openTab(address) {
    const tab = window.open(address, "_blank");
    if (tab) {
      tab.opener = null;
      return;
    }
    // Some browsers open a tab only from a tap on a real link.
    document.getElementById("reference").href = address;
    showNotice("blocked");
  },

  showClosed() {
    game = null;
    showNotice("closed");
  },

  wantBack(wanted) {
    backIsWanted = wanted;
    fitBack();
  },
};

// The system's back

// On a phone, back is Escape. Where the browser hands back to the page as a close request, a close watcher takes it.
// Elsewhere, and for a browser's own back button, the page keeps an entry of its own in the history for it to take;
// a phone's browser may pass over an entry that was added again with no tap since the last back. At the main menu
// with nothing open, Escape has nothing to do, so neither is kept and back leaves the game, as in any app.
const BACK_ENTRY = "dovi";
let backIsWanted = false;
let ownBacks = 0;
let closeWatcher = null;

/** A browser skips, on back, an entry that a page added before the player did anything there. */
const hasBeenTouched = () => navigator.userActivation?.hasBeenActive ?? true;

function fitBack() {
  fitHistory();
  fitCloseWatcher();
}

function fitHistory() {
  const wanted = Boolean(backIsWanted && game && hasBeenTouched());
  const isThere = history.state === BACK_ENTRY;
  if (wanted && !isThere) {
    history.pushState(BACK_ENTRY, "");
  } else if (!wanted && isThere) {
    ownBacks++;
    history.back();
  }
}

/** A close watcher's requests need no tap, so it is armed again at once after each. */
function fitCloseWatcher() {
  if (!window.CloseWatcher) return;
  const wanted = Boolean(backIsWanted && game);
  if (wanted && !closeWatcher) {
    closeWatcher = new CloseWatcher();
    closeWatcher.addEventListener("close", () => {
      closeWatcher = null;
      takeBack();
      fitCloseWatcher();
    });
  } else if (!wanted && closeWatcher) {
    closeWatcher.destroy();
    closeWatcher = null;
  }
}

function takeBack() {
  if (notice() === "blocked") showNotice("");
  else if (!notice()) game?.goBack();
}

function goBack() {
  if (ownBacks) return ownBacks--;
  // Forward, onto the entry again.
  if (history.state === BACK_ENTRY) return fitHistory();
  takeBack();
  fitHistory();
}

// What the page tells the game

function updateForeground() {
  if (game && playedElsewhere()) stop("elsewhere");
  game?.setInForeground(!document.hidden && !upright.matches && !notice());
  fitBack();
}

function followThePage() {
  new MutationObserver(updateForeground).observe(document.body, { attributeFilter: ["data-notice"] });
  document.addEventListener("visibilitychange", updateForeground);
  upright.addListener(updateForeground);
  addEventListener("storage", updateForeground);
  addEventListener("pageshow", updateForeground);
  addEventListener("pagehide", () => game?.setInForeground(false));
  addEventListener("resize", () => game?.measureScreen());
  addEventListener("popstate", goBack);
  addEventListener("pointerup", fitHistory, true);
  document.querySelector("#blocked nav").addEventListener("click", () => showNotice(""));

  canvas.addEventListener("webglcontextlost", (event) => {
    // Without this the browser never gives the context back.
    event.preventDefault();
    if (game) showNotice("restoring");
  });
  canvas.addEventListener("webglcontextrestored", () => {
    game?.restoreGraphics();
    if (game) showNotice("");
  });

  // A browser lets sound start only from the end of a touch, and may stop it again for a call.
  for (const type of ["touchend", "mouseup", "keydown"]) addEventListener(type, () => game?.resumeSound(), true);
}

/** The game swallows every key that it hears. */
function leaveToTheBrowser(event) {
  const isShortcut = event.ctrlKey || event.metaKey || event.altKey || ["F5", "F11", "F12"].includes(event.key);
  if (isShortcut || notice() !== "") event.stopImmediatePropagation();
}

// Starting

function canRun() {
  const probe = document.createElement("canvas").getContext("webgl");
  probe?.getExtension("WEBGL_lose_context")?.loseContext();
  return Boolean(probe && window.WebAssembly);
}

function showProgress(fraction) {
  const bar = document.getElementById("progress");
  const percent = Math.round(fraction * 100);
  bar.setAttribute("aria-valuenow", percent);
  bar.firstElementChild.style.width = `${percent}%`;
}

async function download({ address, bytes }, onPiece) {
  const response = await fetch(address);
  if (!response.ok) throw new Error(`${address}: ${response.status}`);
  const contents = new Uint8Array(bytes);
  const reader = response.body.getReader();
  let received = 0;
  for (let piece; !(piece = await reader.read()).done; received += piece.value.length) {
    contents.set(piece.value, received);
    onPiece(piece.value.length);
  }
  if (received < bytes) throw new Error(`${address}: cut short`);
  return contents.buffer;
}

const downloads = JSON.parse(document.getElementById("downloads").textContent);

function downloadGame() {
  const { code, assets } = downloads;
  let received = 0;
  const onPiece = (bytes) => showProgress((received += bytes) / (code.bytes + assets.bytes));
  return Promise.all([download(code, onPiece), download(assets, onPiece)]);
}

/** A failure of `step` is logged, and leaves the player with the named notice. */
async function orNotice(name, step) {
  try {
    return await step();
  } catch (error) {
    showNotice(name);
    throw error;
  }
}

// Playing offline

/**
 * Hands the downloads to the service worker's store, so that it has them without downloading them again, and lets it
 * keep the rest of this build.
 */
async function keepForOffline(wasmBinary, assets) {
  if (!navigator.serviceWorker || !window.caches) return;
  try {
    if (!navigator.serviceWorker.controller) {
      const kept = await caches.open(`dovi-${downloads.build}`);
      await kept.put(downloads.code.address, new Response(wasmBinary, { headers: { "Content-Type": "application/wasm" } }));
      await kept.put(downloads.assets.address, new Response(assets));
    }
    const registration = await navigator.serviceWorker.register("offline.js", { updateViaCache: "none" });
    // Each start looks for a new build, which takes over at a later one.
    if (registration.active) await registration.update();
  } catch (error) {
    // With no connection there is nothing to look for, and with no room the game still plays.
    console.info(`Offline play: ${error}`);
  }
}

// A phone's page

/** Full screen and sideways, in a browser's tab on a phone. Asked at the first tap, and a refusal changes nothing. */
function takeTheScreen() {
  const inATab = matchMedia("(display-mode: browser)").matches;
  if (!inATab || !matchMedia("(pointer: coarse)").matches || document.fullscreenElement) return;
  const asked = document.documentElement.requestFullscreen?.({ navigationUI: "hide" });
  Promise.resolve(asked)
    .then(() => document.fullscreenElement && screen.orientation?.lock?.("landscape"))
    .catch(() => {});
}

/** So that a phone short of room clears neither the saves nor the kept game. */
async function keepTheStorage() {
  if (navigator.storage?.persist && !(await navigator.storage.persisted())) await navigator.storage.persist();
}

function onFirstTap() {
  takeTheScreen();
  keepTheStorage().catch(() => {});
}

async function start() {
  if (notice()) return;
  if (!canRun()) return showNotice("unsupported");

  const [wasmBinary, assets] = await orNotice("offline", downloadGame);
  const kept = keepForOffline(wasmBinary, assets);
  game = await orNotice("unsupported", async () => {
    const module = await createDovi({ canvas, services, wasmBinary, getPreloadedPackage: () => assets });
    if (!module.start()) throw new Error("The game could not start.");
    return module;
  });

  window.onerror = (message, source) => {
    // Extensions throw into the page too.
    if (!game || !source?.startsWith(location.origin)) return;
    // Its memory can no longer be trusted, so it must not save again.
    game = null;
    showNotice("crashed");
  };
  if (flags.has("inspect")) window.look = () => game && JSON.parse(game.look());
  followThePage();
  showNotice("");
  await kept;
}

for (const type of ["contextmenu", "gesturestart"]) addEventListener(type, (event) => event.preventDefault());
addEventListener("keydown", leaveToTheBrowser, true);
addEventListener("pointerup", onFirstTap, { capture: true, once: true });
// A reload keeps the history's entries but not what the page knew of them.
if (history.state === BACK_ENTRY) history.replaceState(null, "");
start();
