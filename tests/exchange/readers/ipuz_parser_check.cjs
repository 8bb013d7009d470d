// An exported ipuz file read by an independent parser from npm gives the
// grid, the blocks and the clues of the puzzle file it came from.
// usage: node ipuz_parser_check.cjs NPM_DIR PUZZLE.PLX EXPORTED.ipuz ...
"use strict";
const fs = require("fs");
const path = require("path");
const assert = require("assert/strict");
const { readRecord } = require("./plxrecord.cjs");

const { pathToFileURL } = require("url");

const [npmDir, ...pairs] = process.argv.slice(2);

async function main() {
  // The package is an ES module; its entry for "import" is dist/index.mjs.
  const entry = path.join(npmDir, "node_modules", "@xwordly", "xword-parser", "dist", "index.mjs");
  const { parseIpuz } = await import(pathToFileURL(entry).href);
  for (let p = 0; p < pairs.length; p += 2) {
  const rec = readRecord(pairs[p]);
  const parsed = parseIpuz(fs.readFileSync(pairs[p + 1], "utf8"));
  const name = path.basename(pairs[p]);
  assert.equal(parsed.dimensions.width, rec.columns, name + " width");
  assert.equal(parsed.dimensions.height, rec.rows, name + " height");
  let number = 0;
  for (let r = 1; r <= rec.rows; r++)
    for (let c = 1; c <= rec.columns; c++) {
      const cell = parsed.puzzle[r - 1][c - 1];
      const where = `${name} cell ${c},${r}`;
      if (rec.black(c, r)) {
        assert.equal(cell.type, "block", where);
        continue;
      }
      assert.equal(cell.type, "normal", where);
      assert.equal(Number(cell.number), ++number, where + " number");
      assert.equal(cell.solution, String.fromCharCode(rec.solution(c, r)), where + " letter");
    }
  const clues = parsed.clues.Clues;
  assert.equal(clues.length, rec.clues.length, name + " clue count");
  rec.clues.forEach((clue, i) => {
    assert.equal(clues[i].text, clue.definition, `${name} clue ${clue.label}`);
    assert.deepEqual(clues[i].cells, clue.cells.map(([c, r]) => [c - 1, r - 1]), `${name} clue ${clue.label} cells`);
  });
  console.log(`${name}: ${rec.columns} x ${rec.rows}, ${number} letters, ${clues.length} clues read back alike`);
  }
}

main().catch((e) => { console.error(e); process.exit(1); });
