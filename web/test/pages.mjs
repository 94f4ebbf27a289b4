// Where the built page lies, and a static web server for it on 127.0.0.1
// (Python's http.server on a free port), for the tests that need http.
import { spawn } from "node:child_process";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
export const kFolder = process.env.LUMIQUOT_WEB_FOLDER || path.resolve(here, "../../build-web/lumiquot-web");
export const kSingle = process.env.LUMIQUOT_WEB_SINGLE || path.resolve(kFolder, "../lumiquot.html");

export function fileUrl(query = "") {
  return pathToFileURL(path.join(kFolder, "index.html")).href + query;
}

// Serves the page's folder; resolves to { url, stop } once the server listens.
export function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn("python3", ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", kFolder], {
      stdio: ["ignore", "pipe", "pipe"],
    });
    let out = "";
    server.on("error", reject);
    server.stdout.on("data", (d) => {
      out += d;
      const m = /port (\d+)/.exec(out);
      if (m) {
        server.stdout.removeAllListeners("data");
        resolve({
          url: `http://127.0.0.1:${m[1]}/`,
          stop: () =>
            new Promise((done) => {
              if (server.exitCode !== null || server.signalCode !== null) return done();
              server.on("exit", () => done());
              server.kill();
            }),
        });
      }
    });
    server.stderr.resume();
  });
}

// The diagram's pixels as a string of their RGBA bytes' hash, to compare pictures.
export async function canvasDigest(page) {
  return page.evaluate(() => {
    const c = document.getElementById("MinKS");
    const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
    let h = 2166136261 >>> 0;
    for (let i = 0; i < d.length; ++i) h = Math.imul(h ^ d[i], 16777619) >>> 0;
    return `${c.width}x${c.height}:${h.toString(16)}`;
  });
}

// Runs a menu command as a user does: opens "Datei", then the command.
export async function menuCommand(page, id) {
  await page.click("#Datei1");
  await page.waitForSelector(`#${id}`, { visible: true });
  await page.click(`#${id}`);
}

// Shows the tab page that holds control `id`, as a click on its tab does.
export async function showTab(page, id) {
  await page.evaluate((id) => {
    const panel = document.getElementById(id).closest("[role=tabpanel]");
    if (panel?.hidden) document.getElementById(panel.getAttribute("aria-labelledby")).click();
  }, id);
}

// The id of the element that has the keyboard focus ("" none).
export const active = (page) => page.evaluate(() => document.activeElement?.id ?? "");

// The accessibility tree's [role, name] of the elements with the given ids.
export async function axNames(page, ids) {
  const cdp = await page.createCDPSession();
  await cdp.send("Accessibility.enable");
  const { nodes } = await cdp.send("Accessibility.getFullAXTree");
  const { root } = await cdp.send("DOM.getDocument", { depth: -1, pierce: true });
  const byId = new Map();
  const walk = (n) => {
    const i = n.attributes?.indexOf("id");
    if (i !== undefined && i >= 0) byId.set(n.attributes[i + 1], n.backendNodeId);
    for (const c of n.children ?? []) walk(c);
  };
  walk(root);
  const out = {};
  for (const id of ids) {
    const node = nodes.find((n) => n.backendDOMNodeId === byId.get(id));
    out[id] = node ? [node.role?.value, node.name?.value] : null;
  }
  await cdp.detach();
  return out;
}
