// The menu "Datei" and its dialogs by keyboard alone, and their names in the
// accessibility tree (DevTools Accessibility.getFullAXTree), all German.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { chromiumAvailable, launch, open } from "./browser.mjs";
import { active, axNames, fileUrl } from "./pages.mjs";

const skip = !chromiumAvailable() && "kein Chromium";

describe("Datei by keyboard and screen reader", { skip }, () => {
  let browser;
  before(async () => (browser = await launch()));
  after(async () => browser?.close());

  test("the menu: F10, arrows, Enter; its commands named", async () => {
    const page = await open(browser, fileUrl("?v=0.5&show=ks2"));
    await page.keyboard.press("F10");
    assert.equal(await active(page), "Datei1");
    assert.equal(await page.$eval("#Datei1", (e) => e.getAttribute("aria-expanded")), "false");
    await page.keyboard.press("ArrowDown");
    assert.equal(await active(page), "BildKopieren1");
    const order = ["BildKopieren1", "BildSpeichern1", "Drucken1", "Arbeitsblatt1", "Praesentation1", "LinkTeilen1", "QrCode1"];
    const names = await axNames(page, ["Datei1", ...order]);
    assert.deepEqual(names, {
      Datei1: ["menuitem", "Datei"],
      BildKopieren1: ["menuitem", "Bild kopieren"],
      BildSpeichern1: ["menuitem", "Bild speichern unter …"],
      Drucken1: ["menuitem", "Drucken …"],
      Arbeitsblatt1: ["menuitem", "Arbeitsblatt speichern …"],
      Praesentation1: ["menuitem", "Präsentationsfenster"],
      LinkTeilen1: ["menuitem", "Link teilen"],
      QrCode1: ["menuitem", "Als QR-Code zeigen"],
    });
    for (const id of order.slice(1)) {
      await page.keyboard.press("ArrowDown");
      assert.equal(await active(page), id);
    }
    // Around to the first, and Right to the next menu.
    await page.keyboard.press("ArrowDown");
    assert.equal(await active(page), "BildKopieren1");
    await page.keyboard.press("Escape");
    assert.equal(await active(page), "Datei1");
    // The next menu is "Ansicht", as on the desktop, then "Hilfe".
    await page.keyboard.press("ArrowRight");
    assert.equal(await active(page), "Ansicht1");
    await page.keyboard.press("ArrowRight");
    assert.equal(await active(page), "Hilfe1");
    await page.keyboard.press("ArrowLeft");
    await page.keyboard.press("ArrowLeft");
    assert.equal(await active(page), "Datei1");
    await page.close();
  });

  test("the QR code's and the save dialog's controls", async () => {
    const page = await open(browser, fileUrl("?v=0.5&show=ks2"));
    const choose = async (id) => {
      await page.keyboard.press("F10");
      await page.keyboard.press("ArrowDown");
      while ((await active(page)) !== id) await page.keyboard.press("ArrowDown");
      await page.keyboard.press("Enter");
    };
    await choose("QrCode1");
    await page.waitForFunction(() => document.getElementById("QrDialog")?.open && document.getElementById("QrBild").complete);
    assert.equal(await active(page), "QrSchliessen");
    const link = await page.evaluate(() => location.href);
    assert.deepEqual(await axNames(page, ["QrDialog", "QrBild", "QrSchliessen"]), {
      QrDialog: ["dialog", "Link als QR-Code"],
      QrBild: ["image", `QR-Code des Links ${link}`],
      QrSchliessen: ["button", "Schließen"],
    });
    await page.keyboard.press("Space");
    await page.waitForFunction(() => !document.getElementById("QrDialog").open);

    await choose("BildSpeichern1");
    await page.waitForSelector("#BildSpeichernDialog", { visible: true });
    assert.equal(await active(page), "TypPng2", "the standard type chosen and focused");
    // Arrows choose the type, the name follows it.
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("ArrowDown");
    assert.equal(await page.$eval("#DateinameEdit", (e) => e.value), "Diagramm.svg");
    assert.deepEqual(await axNames(page, ["BildSpeichernDialog", "TypPng1", "TypSvg", "BeschriftungCheck", "DateinameEdit", "SpeichernBtn", "AbbrechenBtn"]), {
      BildSpeichernDialog: ["dialog", "Bild speichern unter"],
      TypPng1: ["radio", "PNG-Bild, einfache Auflösung (*.png)"],
      TypSvg: ["radio", "SVG-Vektorgrafik (*.svg)"],
      BeschriftungCheck: ["checkbox", "Mit Beschriftung"],
      DateinameEdit: ["textbox", "Dateiname:"],
      SpeichernBtn: ["button", "Speichern"],
      AbbrechenBtn: ["button", "Abbrechen"],
    });
    // Escape cancels; the focus goes back to the page.
    await page.keyboard.press("Escape");
    await page.waitForFunction(() => !document.getElementById("BildSpeichernDialog"));
    await page.close();
  });
});
