// The README's screenshots of the page, taken in headless Chromium from the
// built folder (build-web/lumiquot-web): the window after "Zeichne", and with
// the lesson view "Zwillingsparadoxon" open beside the diagram.
//   node web/tools/screenshots.mjs [docs-folder]
import path from "node:path";
import { launch, open } from "../test/browser.mjs";
import { fileUrl } from "../test/pages.mjs";

const docs = path.resolve(process.argv[2] || path.join(path.dirname(new URL(import.meta.url).pathname), "../../docs"));
const shots = [
  { file: "im-browser1.png", query: "?v=0.50&T=2.0&show=zeichne", ready: () => true },
  {
    file: "im-browser-zwillinge.png",
    query: "?v=0.60&T=3.0&show=zwillinge",
    ready: () => {
      const box = document.getElementById("ZwillingeBox");
      return !!box && !box.hidden && document.getElementById("ZwillingeZweisteinEdit")?.value.trim() !== "0.0000";
    },
  },
];

const browser = await launch();
try {
  for (const s of shots) {
    const page = await open(browser, fileUrl(s.query), { width: 1024, height: 768 });
    await page.waitForFunction(s.ready, { timeout: 30000 });
    await page.screenshot({ path: path.join(docs, s.file) });
    console.log(`screenshots: ${path.join(docs, s.file)}`);
    await page.close();
  }
} finally {
  await browser.close();
}
