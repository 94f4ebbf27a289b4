import { launch, open } from "./browser.mjs";
import { fileUrl } from "./pages.mjs";
const b = await launch();
const p = await open(b, fileUrl(process.argv[2] || ""));
await new Promise((r) => setTimeout(r, 500));
console.log(p.lumiquotErrors, await p.evaluate(() => [document.querySelector("#MainMenu1").innerText, document.body.dataset.drawings, document.getElementById("Ansage").textContent, location.search, [...document.querySelectorAll(".toolpanel input")].map(e=>e.id+"="+e.value), document.querySelector("#JuengerLabel")?.textContent, window.lumiquot.errors]));
await p.screenshot({ path: "/tmp/lq/shot.png" });
await b.close();
