// Serves the site to this machine only.
// usage: node serve.mjs SITE [QUERY]
import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import { basename, extname, join } from "node:path";
import { fileURLToPath } from "node:url";

const TYPES = {
  ".css": "text/css",
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".wasm": "application/wasm",
  ".webmanifest": "application/manifest+json",
  ".woff": "font/woff",
};

/**
 * The file of the site that an address names. The site is flat, so only the address's last name counts and nothing
 * outside the folder can be named.
 */
export function fileOf(address) {
  const path = address.split("?")[0];
  return path.endsWith("/") ? "index.html" : basename(path);
}

export async function answer(site, request, response) {
  const name = fileOf(request.url);
  try {
    const contents = await readFile(join(site, name));
    response.writeHead(200, { "Content-Type": TYPES[extname(name)] ?? "application/octet-stream" }).end(contents);
  } catch {
    response.writeHead(404).end();
  }
}

/** Port 0 takes any free one. `answerWith` is for tests. */
export function serve(site, port, answerWith = answer) {
  const server = createServer((request, response) => answerWith(site, request, response));
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", () => resolve({ server, address: `http://127.0.0.1:${server.address().port}/` }));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  // A browser keeps its saves by address, so the port stays the same whenever it can.
  const USUAL_PORT = 8137;
  const [site, query = ""] = process.argv.slice(2);
  const { address } = await serve(site, USUAL_PORT).catch(() => serve(site, 0));
  console.log(`==> The game is at ${address}${query} (Ctrl+C stops serving it)`);
}
