// Reads a puzzle file as the record lays it out, without any of the
// program's code: the checks compare what other programs read against it.
"use strict";
const fs = require("fs");

function readRecord(path) {
  const b = fs.readFileSync(path);
  const columns = b.readInt16LE(0), rows = b.readInt16LE(2);
  const q = (c, r) => (c - 1) * 12 + (r - 1);
  const solution = (c, r) => b[4 + q(c, r)];
  const use = (c, r) => b.readInt16LE(748 + 2 * q(c, r));
  const answer = (n) => b.readInt16LE(1492 + 2 * (n - 1));
  const definition = (i) => {
    const at = 7892 + 61 * (i - 1);
    return b.toString("latin1", at + 1, at + 1 + b[at]);
  };
  const black = (c, r) => solution(c, r) === 0xdb || use(c, r) === 1;
  let clueCount = 0;
  for (let i = 31; i >= 1; i--) if (answer(100 + i) !== 0) { clueCount = i; break; }
  const clues = [];
  for (let i = 1; i <= clueCount; i++) {
    if (answer(100 + i) === 0) continue;
    const cells = [];
    for (let k = 1; k <= 31; k++) {
      const ref = answer(i + 100 * k);
      if (ref === 0) break;
      cells.push([Math.trunc(ref / 100), ref % 100]);
    }
    clues.push({ index: i, label: i <= 26 ? String.fromCharCode(64 + i) : String.fromCharCode(96 + i - 26), definition: definition(i), cells });
  }
  return { columns, rows, solution, black, clues };
}

module.exports = { readRecord };
