// The exported web page solved in a real browser: an answer typed in a clue
// and a word typed in the grid show in both views, the letters outlive a
// reload and come back from a bookmark (the page's address) and from the
// browser's storage, and a solved grid is checked as solved.
// usage: node web_page_check.cjs NPM_DIR PUZZLE.PLX PAGE.html SHOTS_DIR
"use strict";
const path = require("path");
const assert = require("assert/strict");
const { readRecord } = require("./plxrecord.cjs");
const { launch, watch } = require("./chromium.cjs");

const [npmDir, puzzlePath, pagePath, shots] = process.argv.slice(2);

async function main() {
  const rec = readRecord(puzzlePath);
  // The quotation's letters in reading order, numbered from 0 as the page numbers them.
  const letters = [];
  const numberOf = {};
  for (let r = 1; r <= rec.rows; r++)
    for (let c = 1; c <= rec.columns; c++)
      if (!rec.black(c, r)) { numberOf[c * 100 + r] = letters.length; letters.push(String.fromCharCode(rec.solution(c, r))); }
  const answer = (clue) => clue.cells.map(([c, r]) => letters[numberOf[c * 100 + r]]).join("");

  const { browser, close } = await launch(npmDir, { width: 1200, height: 1300 });
  try {
    const page = await browser.newPage();
    const seen = watch(page);
    const address = "file://" + path.resolve(pagePath);
    await page.goto(address);

    const gridLetter = (n) => page.$eval(`#grid .cell[data-n="${n}"] .let`, (e) => e.textContent);
    const boxLetter = (n) => page.$eval(`#clues .box[data-n="${n}"] .let`, (e) => e.textContent);

    // An answer typed in clue A lands in the grid.
    const clueA = rec.clues[0];
    await page.click("#clues .clue:first-child .box:first-child");
    await page.keyboard.type(answer(clueA).toLowerCase());
    for (const [c, r] of clueA.cells) {
      const n = numberOf[c * 100 + r];
      assert.equal(await gridLetter(n), letters[n], `grid cell ${n + 1} after typing clue A`);
      assert.equal(await boxLetter(n), letters[n]);
    }

    // The quotation's first word typed in the grid lands in the clues.
    const firstWord = [];
    for (let c = 1, r = 1; ; ) {
      if (rec.black(c, r)) { if (firstWord.length) break; } else firstWord.push(numberOf[c * 100 + r]);
      if (++c > rec.columns) { c = 1; if (++r > rec.rows) break; }
    }
    await page.click(`#grid .cell[data-n="${firstWord[0]}"]`);
    await page.keyboard.type(firstWord.map((n) => letters[n]).join(""));
    for (const n of firstWord) {
      assert.equal(await gridLetter(n), letters[n]);
      assert.equal(await boxLetter(n), letters[n], `clue box of cell ${n + 1} after typing in the grid`);
    }
    await page.screenshot({ path: path.join(shots, "web_page_typed.png"), fullPage: true });

    // Not solved yet, and the check says so.
    await page.click("#check");
    assert.match(await page.$eval("#verdict", (e) => e.textContent), /^Not yet: .* missing\.$/);

    // The letters are kept over a reload, from the page's address: waited
    // for as the page writes it, then read back by the reloaded page.
    const shown = () => page.$$eval("#grid .cell .let", (els) => els.map((e) => e.textContent || ".").join(""));
    const typed = await shown();
    const key = await page.evaluate(() => JSON.parse(document.getElementById("puzzle-data").textContent).key);
    await page.waitForFunction((want) => window.location.hash === want, { timeout: 5000 }, `#${key}:${typed}`);
    await page.reload({ waitUntil: "load" });
    assert.equal(await shown(), typed, "kept over the reload");
    const [ac, ar] = clueA.cells[0];
    assert.equal(await boxLetter(numberOf[ac * 100 + ar]), answer(clueA)[0], "clue A kept over the reload");

    // A bookmark of the address brings them into a browser that never saw the page.
    const stranger = await browser.createBrowserContext();
    const bookmarked = await stranger.newPage();
    await bookmarked.goto(page.url());
    assert.equal(await bookmarked.$$eval("#grid .cell .let", (els) => els.map((e) => e.textContent || ".").join("")),
      typed, "restored from a bookmark");
    await stranger.close();

    // Without the address, the browser's storage keeps them. What the page
    // writes there reaches another page of the browser; a page that opens
    // without the address reads what its storage holds. (Whether the storage
    // of a page opened from a file outlives a reload is up to the browser,
    // which is why the address comes first.)
    const other = await browser.newPage();
    await other.goto(address);
    await other.waitForFunction((k, want) => window.localStorage.getItem("palimphrase:" + k) === want,
      { timeout: 10000 }, key, typed);
    await other.close();
    const stored = (typed[0] === "Q" ? "Z" : "Q") + typed.slice(1);
    const plain = await browser.newPage();
    await plain.evaluateOnNewDocument((k, text) => window.localStorage.setItem("palimphrase:" + k, text), key, stored);
    await plain.goto(address);
    assert.equal(await plain.$$eval("#grid .cell .let", (els) => els.map((e) => e.textContent || ".").join("")),
      stored, "read from the browser's storage");
    await plain.close();

    // A key press is handled well within a frame.
    const handling = await page.evaluate(() => {
      const times = [];
      for (let i = 0; i < 200; i++) {
        const t = performance.now();
        document.dispatchEvent(new KeyboardEvent("keydown", { key: i % 2 ? "ArrowLeft" : "ArrowRight", bubbles: true }));
        times.push(performance.now() - t);
      }
      return Math.max(...times);
    });
    console.log(`slowest of 200 key presses: ${handling.toFixed(2)} ms`);

    // Solve every clue through its answer boxes; the rest of the grid by hand.
    for (let i = 0; i < rec.clues.length; i++) {
      await page.click(`#clues .clue:nth-child(${i + 1}) .box:first-child`);
      await page.keyboard.type(answer(rec.clues[i]));
    }
    for (let n = 0; n < letters.length; n++)
      if ((await gridLetter(n)) !== letters[n]) {
        await page.click(`#grid .cell[data-n="${n}"]`);
        await page.keyboard.type(letters[n]);
      }
    await page.click("#check");
    assert.equal(await page.$eval("#verdict", (e) => e.textContent), "Solved! Every letter is right.");
    await page.screenshot({ path: path.join(shots, "web_page_solved.png"), fullPage: true });

    // Printed: no buttons, no highlight.
    await page.emulateMediaType("print");
    assert.equal(await page.$eval(".bar", (e) => getComputedStyle(e).display), "none");
    await page.screenshot({ path: path.join(shots, "web_page_print.png"), fullPage: true });
    await page.pdf({ path: path.join(shots, "web_page.pdf") });

    assert.deepEqual(seen.requests, [], "the page asks for nothing beyond itself");
    assert.deepEqual(seen.errors, [], "no script errors");
    console.log(`web page solved in the browser; screenshots in ${shots}`);
  } finally {
    await close();
  }
}

main().catch((e) => { console.error(e); process.exit(1); });
