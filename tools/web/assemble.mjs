// Gathers the page and the compiled game into a folder that any web host can serve.
// usage: node assemble.mjs SITE FILE...
import { createHash } from "node:crypto";
import { mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { basename, join } from "node:path";

const [site, ...paths] = process.argv.slice(2);
const files = new Map(paths.map((path) => [basename(path), readFileSync(path)]));

// A file's address changes with its contents, so that a browser never pairs yesterday's script with today's game.
const addressOf = (name) => `${name}?${createHash("sha256").update(files.get(name)).digest("hex").slice(0, 10)}`;

// The loading bar needs the true sizes, which a host that compresses does not tell.
const download = (name) => ({ address: addressOf(name), bytes: files.get(name).length });
const downloads = JSON.stringify({ code: download("dovi.wasm"), assets: download("dovi.data") });

const fill = (_, name) => (name === "downloads" ? downloads : addressOf(name));
files.set("index.html", files.get("index.html").toString().replace(/{{(.+?)}}/g, fill));

rmSync(site, { recursive: true, force: true });
mkdirSync(site, { recursive: true });
for (const [name, contents] of files) writeFileSync(join(site, name), contents);
