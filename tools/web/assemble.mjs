// Gathers the page and the compiled game into a folder that any web host can serve.
// usage: node assemble.mjs SITE FILE...
import { createHash } from "node:crypto";
import { mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { basename, join } from "node:path";
import { fileURLToPath } from "node:url";

const digestOf = (contents) => createHash("sha256").update(contents).digest("hex");

/**
 * Fills in the templates among `files` (names to contents) and writes them all to `site`. Answers the build's name,
 * which is the same for the same files.
 */
export function assemble(site, files) {
  files = new Map(files);
  // A file's address changes with its contents, so that a browser never pairs yesterday's script with today's game.
  const addressOf = (name) => `${name}?${digestOf(files.get(name)).slice(0, 10)}`;
  const fill = (name, values) => {
    const filled = files.get(name).toString().replace(/{{(.+?)}}/g, (_, key) => values[key] ?? addressOf(key));
    files.set(name, Buffer.from(filled));
  };

  // Each template names only files filled in before it: the style its font, the manifest its icons, the page all but
  // the service worker, and the service worker every file there is.
  fill("page.css", {});
  fill("manifest.webmanifest", {});
  // Installed from an address for the whole game, the app opens the whole game.
  const manifest = JSON.parse(files.get("manifest.webmanifest"));
  files.set("manifest-full.webmanifest", Buffer.from(JSON.stringify({ ...manifest, id: "./?full", start_url: "./?full" })));

  const others = [...files.keys()].filter((name) => !["index.html", "offline.js"].includes(name)).sort();
  const build = digestOf(others.map((name) => `${name} ${digestOf(files.get(name))}\n`).join("") + files.get("index.html"))
    .slice(0, 16);
  // The loading bar needs the true sizes, which a host that compresses does not tell.
  const download = (name) => ({ address: addressOf(name), bytes: files.get(name).length });
  const downloads = { build, code: download("dovi.wasm"), assets: download("dovi.data") };
  fill("index.html", { downloads: JSON.stringify(downloads) });

  // The page is asked for by the site's own address, and everything else by the address that the page gives it.
  const kept = [["index.html", digestOf(files.get("index.html"))], ...others.map((name) => [addressOf(name), digestOf(files.get(name))])];
  fill("offline.js", { build, files: JSON.stringify(kept) });

  rmSync(site, { recursive: true, force: true });
  mkdirSync(site, { recursive: true });
  for (const [name, contents] of files) writeFileSync(join(site, name), contents);
  return build;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [site, ...paths] = process.argv.slice(2);
  assemble(site, paths.map((path) => [basename(path), readFileSync(path)]));
}
