import { launch, open } from "./browser.mjs";
import { fileUrl } from "./pages.mjs";
const b = await launch();
const p = await open(b, fileUrl(process.argv[2] || ""));
p.on("console", (m) => console.log("console:", m.text()));
const r = await Promise.race([p.evaluate(() => { const t = performance.now(); document.getElementById("ReiseBtn")?.click(); return performance.now() - t; }), new Promise((r) => setTimeout(() => r("timeout"), 10000))]);
console.log(r);
await b.close();
