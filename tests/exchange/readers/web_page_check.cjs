// The exported web page solved in a real browser: an answer typed in a clue
// and a word typed in the grid show in both views, the letters outlive a
// reload, and a solved grid is checked as solved.
// usage: node web_page_check.cjs NPM_DIR PUZZLE.PLX PAGE.html SHOTS_DIR
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const { execFileSync } = require("child_process");
const assert = require("assert/strict");
const { readRecord } = require("./plxrecord.cjs");

const [npmDir, puzzlePath, pagePath, shots] = process.argv.slice(2);
const puppeteer = require(path.join(npmDir, "node_modules", "puppeteer-core"));

function chromiumOnPath() {
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch (e) { /* try the next name */ }
  }
  throw new Error("no chromium on PATH");
}

async function main() {
  const rec = readRecord(puzzlePath);
  // The quotation's letters in reading order, numbered from 0 as the page numbers them.
  const letters = [];
  const numberOf = {};
  for (let r = 1; r <= rec.rows; r++)
    for (let c = 1; c <= rec.columns; c++)
      if (!rec.black(c, r)) { numberOf[c * 100 + r] = letters.length; letters.push(String.fromCharCode(rec.solution(c, r))); }
  const answer = (clue) => clue.cells.map(([c, r]) => letters[numberOf[c * 100 + r]]).join("");

  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "plx-chromium-"));
  const args = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", `--user-data-dir=${profile}`];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: chromiumOnPath(), headless: true, args,
    defaultViewport: { width: 1200, height: 1300 } });
  try {
    const page = await browser.newPage();
    const requests = [];
    page.on("request", (req) => { if (!req.url().startsWith("file:")) requests.push(req.url()); });
    const errors = [];
    page.on("pageerror", (e) => errors.push(String(e)));
    await page.goto("file://" + path.resolve(pagePath));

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

    // The letters are kept over a reload.
    await page.reload();
    for (const n of firstWord) assert.equal(await gridLetter(n), letters[n], "kept over the reload");
    const [ac, ar] = clueA.cells[0];
    assert.equal(await boxLetter(numberOf[ac * 100 + ar]), answer(clueA)[0], "clue A kept over the reload");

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

    assert.deepEqual(requests, [], "the page asks for nothing beyond itself");
    assert.deepEqual(errors, [], "no script errors");
    console.log(`web page solved in the browser; screenshots in ${shots}`);
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((e) => { console.error(e); process.exit(1); });
