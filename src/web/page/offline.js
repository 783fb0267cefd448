"use strict";
// The service worker: it keeps the build that was played, so that the next start needs no connection. A new build on
// the host is taken only whole, and only once every file of it has arrived as that build has it.

const BUILD = "{{build}}";
/** Each file's address, relative to the site, and the SHA-256 of its contents. */
const FILES = {{files}};
const KEPT = `dovi-${BUILD}`;

const PAGE = new URL("index.html", registration.scope).href;
const SCOPE_PATH = new URL(registration.scope).pathname;
const PAGE_PATH = new URL(PAGE).pathname;

async function digestOf(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
  return Array.from(digest, (byte) => byte.toString(16).padStart(2, "0")).join("");
}

/** The contents if they are the ones wanted, else nothing. */
async function checked(response, digest) {
  if (!response?.ok) return null;
  const bytes = await response.arrayBuffer();
  if ((await digestOf(bytes)) !== digest) return null;
  return new Response(bytes, { headers: { "Content-Type": response.headers.get("Content-Type") ?? "" } });
}

/**
 * A file of this build: kept already, by the page or an earlier build, or downloaded. A host halfway through taking a
 * new build may answer with an older file, or with one cut short, and that fails the whole.
 */
async function fetchWhole(address, digest) {
  const kept = await checked(await caches.match(address), digest);
  if (kept) return kept;
  // The page's own download is often still in the browser's cache.
  for (const cache of ["force-cache", "reload"]) {
    const fetched = await checked(await fetch(address, { cache }), digest);
    if (fetched) return fetched;
  }
  throw new Error(`${address} is not the file of build ${BUILD}`);
}

async function keepBuild() {
  const files = await Promise.all(
    FILES.map(async ([name, digest]) => {
      const address = new URL(name, registration.scope).href;
      return [address, await fetchWhole(address, digest)];
    }),
  );
  const kept = await caches.open(KEPT);
  await Promise.all(files.map(([address, response]) => kept.put(address, response)));
}

async function forgetOtherBuilds() {
  for (const name of await caches.keys()) if (name.startsWith("dovi-") && name !== KEPT) await caches.delete(name);
}

// The page running now has all it needs in memory, so the new build may serve the next start at once.
addEventListener("install", (event) => event.waitUntil(keepBuild().then(() => skipWaiting())));
addEventListener("activate", (event) => event.waitUntil(forgetOtherBuilds()));

async function answer(request) {
  const isPage = request.mode === "navigate";
  const kept = await (await caches.open(KEPT)).match(isPage ? PAGE : request);
  return kept ?? fetch(request);
}

addEventListener("fetch", (event) => {
  const { request } = event;
  const { origin, pathname } = new URL(request.url);
  if (request.method !== "GET" || origin !== location.origin || !pathname.startsWith(SCOPE_PATH)) return;
  // The page is the site's only one, whatever it is asked with, as `?full`.
  if (request.mode === "navigate" && ![SCOPE_PATH, PAGE_PATH].includes(pathname)) return;
  event.respondWith(answer(request));
});
