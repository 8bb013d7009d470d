// Solving an acrostic in the browser. Every letter of the quotation is one
// cell, shown twice: in the grid and in its clue's answer. Both views share
// one array of letters, and a key press touches only the two elements that
// show the letter it changed.
"use strict";
(function () {
  const data = JSON.parse(document.getElementById("puzzle-data").textContent);
  const count = data.solution.length;          // letters of the quotation
  const rot13 = (ch) => String.fromCharCode((ch.charCodeAt(0) - 65 + 13) % 26 + 65);
  const solution = Array.from(data.solution, (ch) => (ch === "." ? "" : rot13(ch)));
  const entries = new Array(count).fill("");
  const clueOf = new Array(count).fill(-1);    // clue index of each letter, or -1
  const gridCell = new Array(count);           // the grid element of each letter
  const answerBox = new Array(count).fill(null);
  const clueItem = [];
  const below = new Array(count).fill(-1), above = new Array(count).fill(-1);

  data.clues.forEach((clue, c) => clue.cells.forEach((n) => { clueOf[n] = c; }));

  // Progress is kept in the browser under a key of this puzzle's own.
  const storeKey = "palimphrase:" + data.key;
  function load() {
    let saved = null;
    try { saved = window.localStorage.getItem(storeKey); } catch (e) { saved = null; }
    const from = saved !== null && saved.length === count ? saved : data.entries;
    for (let n = 0; n < count; n++) entries[n] = from[n] >= "A" && from[n] <= "Z" ? from[n] : "";
  }
  function save() {
    try { window.localStorage.setItem(storeKey, entries.map((e) => e || ".").join("")); } catch (e) { /* private window: nothing kept */ }
  }

  function element(tag, cls, text) {
    const el = document.createElement(tag);
    if (cls) el.className = cls;
    if (text !== undefined) el.textContent = text;
    return el;
  }

  function buildGrid() {
    const grid = document.getElementById("grid");
    grid.style.gridTemplateColumns = "repeat(" + data.columns + ", var(--cell))";
    const width = Math.min(2.4 * 16, (window.innerWidth - 40) / data.columns);
    document.documentElement.style.setProperty("--cell", Math.max(22, width) + "px");
    const numberAt = [];
    let n = 0;
    for (let i = 0; i < data.grid.length; i++) {
      if (data.grid[i] === "#") {
        grid.appendChild(element("div", "cell black"));
        numberAt.push(-1);
        continue;
      }
      const cell = element("div", "cell");
      cell.dataset.n = n;
      cell.appendChild(element("span", "num", String(n + 1)));
      cell.appendChild(element("span", "lab", clueOf[n] >= 0 ? data.clues[clueOf[n]].label : ""));
      cell.appendChild(element("span", "let"));
      grid.appendChild(cell);
      gridCell[n] = cell;
      numberAt.push(n++);
    }
    // Up and down keys move to the nearest letter cell in the same column.
    for (let i = 0; i < numberAt.length; i++) {
      if (numberAt[i] < 0) continue;
      for (let j = i + data.columns; j < numberAt.length; j += data.columns)
        if (numberAt[j] >= 0) { below[numberAt[i]] = numberAt[j]; above[numberAt[j]] = numberAt[i]; break; }
    }
    grid.addEventListener("mousedown", (ev) => {
      const cell = ev.target.closest(".cell");
      if (cell && cell.dataset.n !== undefined) { ev.preventDefault(); select(Number(cell.dataset.n), -1); }
    });
  }

  function buildClues() {
    const list = document.getElementById("clues");
    data.clues.forEach((clue, c) => {
      const item = element("li", "clue");
      item.appendChild(element("span", "label", clue.label));
      item.appendChild(element("span", "def", clue.definition));
      const answer = element("div", "answer");
      clue.cells.forEach((n) => {
        const box = element("span", "box");
        box.dataset.n = n;
        box.appendChild(element("span", "let"));
        box.appendChild(element("span", "num", String(n + 1)));
        answer.appendChild(box);
        answerBox[n] = box;
      });
      item.appendChild(answer);
      item.addEventListener("mousedown", (ev) => {
        const box = ev.target.closest(".box");
        ev.preventDefault();
        select(box ? Number(box.dataset.n) : clue.cells[firstEmpty(c)], c);
      });
      list.appendChild(item);
      clueItem.push(item);
    });
  }

  // The selection: one letter, and the clue whose answer the cursor walks
  // (-1: it walks the grid in reading order).
  let current = -1, walking = -1, lit = -1;

  function show(n) {
    const text = entries[n];
    gridCell[n].lastChild.textContent = text;
    gridCell[n].classList.remove("wrong");
    if (answerBox[n]) { answerBox[n].firstChild.textContent = text; answerBox[n].classList.remove("wrong"); }
  }

  function light(c, on) {
    if (c < 0) return;
    clueItem[c].classList.toggle("active", on);
    for (const n of data.clues[c].cells) {
      gridCell[n].classList.toggle("inrun", on);
      answerBox[n].classList.toggle("inrun", on);
    }
  }

  function select(n, clue) {
    if (current >= 0) {
      gridCell[current].classList.remove("cur");
      if (answerBox[current]) answerBox[current].classList.remove("cur");
    }
    current = n;
    walking = clue;
    const c = clueOf[n];
    if (c !== lit) { light(lit, false); light(c, true); lit = c; }
    gridCell[n].classList.add("cur");
    if (answerBox[n]) answerBox[n].classList.add("cur");
  }

  function firstEmpty(c) {
    const cells = data.clues[c].cells;
    const at = cells.findIndex((n) => !entries[n]);
    return at < 0 ? 0 : at;
  }

  // The next or previous letter along what the cursor walks; -1 at its end.
  function step(delta) {
    if (walking >= 0) {
      const cells = data.clues[walking].cells;
      const at = cells.indexOf(current) + delta;
      return at >= 0 && at < cells.length ? cells[at] : -1;
    }
    const next = current + delta;
    return next >= 0 && next < count ? next : -1;
  }

  function toClue(delta) {
    if (!data.clues.length) return;
    const from = walking >= 0 ? walking : clueOf[current] >= 0 ? clueOf[current] : (delta > 0 ? -1 : 0);
    const c = (from + delta + data.clues.length) % data.clues.length;
    select(data.clues[c].cells[firstEmpty(c)], c);
  }

  function put(letter) {
    entries[current] = letter;
    show(current);
    save();
  }

  document.addEventListener("keydown", (ev) => {
    if (ev.ctrlKey || ev.metaKey || ev.altKey || current < 0) return;
    const key = ev.key;
    let handled = true;
    if (key.length === 1 && /[a-z]/i.test(key)) {
      put(key.toUpperCase());
      const next = step(1);
      if (next >= 0) select(next, walking);
    } else if (key === "Backspace") {
      if (!entries[current]) { const back = step(-1); if (back >= 0) select(back, walking); }
      put("");
    } else if (key === "Delete" || key === " ") {
      put("");
      if (key === " ") { const next = step(1); if (next >= 0) select(next, walking); }
    } else if (key === "ArrowRight" || key === "ArrowLeft") {
      const next = step(key === "ArrowRight" ? 1 : -1);
      if (next >= 0) select(next, walking);
    } else if (key === "ArrowDown" || key === "ArrowUp") {
      if (walking >= 0) toClue(key === "ArrowDown" ? 1 : -1);
      else { const next = key === "ArrowDown" ? below[current] : above[current]; if (next >= 0) select(next, -1); }
    } else if (key === "Tab") {
      toClue(ev.shiftKey ? -1 : 1);
    } else if (key === "Escape") {
      select(current, -1);
    } else {
      handled = false;
    }
    if (handled) ev.preventDefault();
  });

  function check() {
    let missing = 0, wrong = 0;
    for (let n = 0; n < count; n++) {
      if (!entries[n]) { missing++; continue; }
      if (solution[n] && entries[n] !== solution[n]) {
        wrong++;
        gridCell[n].classList.add("wrong");
        if (answerBox[n]) answerBox[n].classList.add("wrong");
      }
    }
    const verdict = document.getElementById("verdict");
    if (!missing && !wrong) {
      verdict.textContent = "Solved! Every letter is right.";
      verdict.className = "solved";
    } else {
      const parts = [];
      if (wrong) parts.push(wrong + (wrong === 1 ? " letter is wrong" : " letters are wrong"));
      if (missing) parts.push(missing + (missing === 1 ? " letter is missing" : " letters are missing"));
      verdict.textContent = "Not yet: " + parts.join(" and ") + ".";
      verdict.className = "unsolved";
    }
  }

  function clearAll() {
    if (!window.confirm("Clear every letter of this puzzle?")) return;
    for (let n = 0; n < count; n++) { entries[n] = ""; show(n); }
    save();
    document.getElementById("verdict").textContent = "";
  }

  load();
  buildGrid();
  buildClues();
  for (let n = 0; n < count; n++) show(n);
  document.getElementById("check").addEventListener("click", check);
  document.getElementById("clear").addEventListener("click", clearAll);
  if (count) select(0, -1);
})();
