// The exported web page on a phone, 390 x 844 in headless chromium: every
// column on the screen, upright and turned, the grid above the clues, letters
// typed through the page's input as a phone's keyboard sends them, and
// definitions that look like markup shown as the text they are.
// usage: node web_page_phone_check.cjs NPM_DIR SHOTS_DIR PUZZLE.PLX PAGE.html [PUZZLE.PLX PAGE.html ...]
"use strict";
const path = require("path");
const assert = require("assert/strict");
const { readRecord } = require("./plxrecord.cjs");
const { launch, watch } = require("./chromium.cjs");

const [npmDir, shots, ...pairs] = process.argv.slice(2);
const upright = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const turned = { ...upright, width: 844, height: 390 };

// The quotation's letters in reading order, as the page numbers its cells.
function lettersOf(rec) {
  const letters = [];
  for (let r = 1; r <= rec.rows; r++)
    for (let c = 1; c <= rec.columns; c++)
      if (!rec.black(c, r)) letters.push(String.fromCharCode(rec.solution(c, r)));
  return letters;
}

// Where the grid's cells, the clues and the page end, in the page's pixels.
const layout = (page) => page.evaluate(() => {
  const cells = [...document.querySelectorAll("#grid .cell")].map((e) => e.getBoundingClientRect());
  const clues = [...document.querySelectorAll("#clues .clue")].map((e) => e.getBoundingClientRect());
  return {
    width: document.documentElement.clientWidth,
    scrollWidth: document.documentElement.scrollWidth,
    left: Math.min(...cells.map((r) => r.left)),
    right: Math.max(...cells.map((r) => r.right)),
    cell: cells[0].width,
    gridBottom: Math.max(...cells.map((r) => r.bottom)),
    cluesTop: Math.min(...clues.map((r) => r.top)),
    clueLefts: [...new Set(clues.map((r) => Math.round(r.left)))].length,
  };
});

// The typing input lies over the given element and has the focus.
async function expectInputOver(page, selector, what) {
  const at = await page.evaluate((sel) => {
    const input = document.getElementById("typing").getBoundingClientRect();
    const cell = document.querySelector(sel).getBoundingClientRect();
    return { focused: document.activeElement.id, dx: Math.abs(input.left - cell.left), dy: Math.abs(input.top - cell.top),
      dw: Math.abs(input.width - cell.width) };
  }, selector);
  assert.equal(at.focused, "typing", `${what}: the input has the focus, so a phone shows its keyboard`);
  assert.ok(at.dx < 1 && at.dy < 1 && at.dw < 1, `${what}: the input lies over the cursor's cell ${JSON.stringify(at)}`);
}

async function checkFit(page, name, viewport, shot) {
  await page.setViewport(viewport);
  // Turning a phone resizes the page; the cells follow in the same frame.
  await page.waitForFunction((w) => document.documentElement.clientWidth === w, {}, viewport.width);
  const fit = await layout(page);
  const where = `${name} at ${viewport.width} x ${viewport.height}`;
  assert.ok(fit.left >= 0 && fit.right <= fit.width, `${where}: every column on the screen ${JSON.stringify(fit)}`);
  assert.ok(fit.scrollWidth <= fit.width, `${where}: nothing runs off the right edge ${JSON.stringify(fit)}`);
  assert.ok(fit.gridBottom <= fit.cluesTop, `${where}: the grid above the clues`);
  await page.screenshot({ path: path.join(shots, shot) });
  return fit;
}

// Waits until the grid shows `want` from letter `from` on, and says what it
// showed when it never does.
async function gridShows(page, from, want, what) {
  const shown = (f, n) => [...document.querySelectorAll("#grid .cell .let")].slice(f, f + n)
    .map((e) => e.textContent || ".").join("");
  try {
    await page.waitForFunction(`(${shown})(${from}, ${want.length}) === ${JSON.stringify(want)}`, { timeout: 5000 });
  } catch (e) {
    assert.equal(await page.evaluate(`(${shown})(${from}, ${want.length})`), want, what);
    throw e;
  }
}

async function typeThroughTheInput(page, rec) {
  const letters = lettersOf(rec);
  const boxLetter = (n) => page.$eval(`#clues .box[data-n="${n}"] .let`, (e) => e.textContent);

  // A tap on the thirteenth letter; the letters come as a phone's keyboard
  // sends them, text into the input with no key events.
  const first = 12;
  const cellSel = (n) => `#grid .cell[data-n="${n}"]`;
  await page.tap(cellSel(first));
  await expectInputOver(page, cellSel(first), "a tapped grid cell");
  const word = letters.slice(first, first + 4);
  for (const ch of word) await page.keyboard.sendCharacter(ch.toLowerCase());
  await gridShows(page, first, word.join(""), "letters typed into the input land in the grid");
  for (let n = first; n < first + 4; n++) assert.equal(await boxLetter(n), letters[n], `clue box of cell ${n + 1}`);
  await expectInputOver(page, cellSel(first + 4), "the input follows the cursor");

  // Backspace as a key, then as a phone's keyboard deletes: the input's
  // text loses its character, with no key event at all.
  await page.keyboard.press("Backspace");
  await page.evaluate(() => document.execCommand("delete"));
  await gridShows(page, first, word.slice(0, 2).join("") + "..", "two Backspaces erase two letters");
  await expectInputOver(page, cellSel(first + 2), "the input follows Backspace");

  // A tap on a clue's answer box: its answer typed through the input.
  const clue = rec.clues[1];
  const boxSel = "#clues .clue:nth-child(2) .box:first-child";
  await page.tap(boxSel);
  await expectInputOver(page, boxSel, "a tapped answer box");
  const numbers = await page.$$eval("#clues .clue:nth-child(2) .box", (els) => els.map((e) => Number(e.dataset.n)));
  assert.equal(numbers.length, clue.cells.length);
  for (const n of numbers) await page.keyboard.sendCharacter(letters[n]);
  for (const n of numbers) await gridShows(page, n, letters[n], `clue B's letter in grid cell ${n + 1}`);
}

async function checkDefinitions(page, rec, name) {
  const shown = await page.$$eval("#clues .clue .def", (els) => els.map((e) => e.textContent));
  assert.deepEqual(shown, rec.clues.map((c) => c.definition), `${name}: every definition shown as its text`);
  const made = await page.evaluate(() => ({
    hostile: typeof window.__hostile,
    elements: document.querySelectorAll("#clues .def *").length,
    extra: document.querySelectorAll("img, svg, iframe, a, b, i, body style").length,
  }));
  assert.deepEqual(made, { hostile: "undefined", elements: 0, extra: 0 }, `${name}: no definition became markup`);
}

async function main() {
  const { browser, close } = await launch(npmDir, upright);
  try {
    for (let i = 0; i < pairs.length; i += 2) {
      const rec = readRecord(pairs[i]);
      const name = path.basename(pairs[i], ".PLX");
      const page = await browser.newPage();
      const seen = watch(page);
      await page.setViewport(upright);
      await page.goto("file://" + path.resolve(pairs[i + 1]));

      const up = await checkFit(page, name, upright, `phone_${name}_upright.png`);
      assert.equal(up.clueLefts, 1, `${name}: one column of clues on a phone`);
      if (i === 0) await typeThroughTheInput(page, rec);
      const side = await checkFit(page, name, turned, `phone_${name}_turned.png`);
      assert.ok(side.cell >= up.cell, `${name}: turned, the cells grow or stay (${up.cell} -> ${side.cell})`);
      const back = await checkFit(page, name, upright, `phone_${name}_again.png`);
      assert.ok(Math.abs(back.cell - up.cell) < 0.5, `${name}: upright again, the cells as they were`);
      if (i === 0) await expectInputOver(page, "#clues .clue:nth-child(2) .box:last-child", "after turning twice");
      await checkDefinitions(page, rec, name);

      assert.deepEqual(seen.requests, [], `${name}: the page asks for nothing beyond itself`);
      assert.deepEqual(seen.errors, [], `${name}: no script errors`);
      console.log(`${name} on a phone: ${rec.columns} columns of ${up.cell.toFixed(1)} px upright, ${side.cell.toFixed(1)} px turned`);
      await page.close();
    }
  } finally {
    await close();
  }
}

main().catch((e) => { console.error(e); process.exit(1); });
