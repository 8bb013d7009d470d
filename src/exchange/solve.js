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

  // Progress is kept twice under a key of this puzzle's own: in the page's
  // address after "#" and in the browser's storage. The address comes first:
  // it is written at once, so a reload or a bookmark has every letter, while
  // a page opened from a file may reload before its storage is written.
  const storeKey = "palimphrase:" + data.key;
  const kept = (text) => typeof text === "string" && text.length === count && /^[A-Z.]*$/.test(text);
  function fromAddress() {
    const hash = window.location.hash.slice(1);
    return hash.startsWith(data.key + ":") ? hash.slice(data.key.length + 1) : null;
  }
  function fromStorage() {
    try { return window.localStorage.getItem(storeKey); } catch (e) { return null; }
  }
  function load() {
    const from = [fromAddress(), fromStorage()].find(kept) || data.entries;
    for (let n = 0; n < count; n++) entries[n] = from[n] >= "A" && from[n] <= "Z" ? from[n] : "";
  }
  function save() {
    const text = entries.map((e) => e || ".").join("");
    const address = "#" + data.key + ":" + text;
    // Replaced, not pushed: Back leaves the page rather than undoing letters.
    try { window.history.replaceState(window.history.state, "", address); } catch (e) {
      try { window.location.replace(address); } catch (e2) { /* an address that cannot change */ }
    }
    try { window.localStorage.setItem(storeKey, text); } catch (e) { /* private window: the address keeps it */ }
  }

  function element(tag, cls, text) {
    const el = document.createElement(tag);
    if (cls) el.className = cls;
    if (text !== undefined) el.textContent = text;
    return el;
  }

  // The cells take their size from the style sheet, which divides the
  // board's width by the columns: the grid fits any screen and follows it
  // when a phone turns.
  const grid = document.getElementById("grid");
  function buildGrid() {
    grid.style.setProperty("--columns", String(Math.max(1, data.columns)));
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
      if (cell && cell.dataset.n !== undefined) { ev.preventDefault(); select(Number(cell.dataset.n), -1); takeKeys(); }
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
        takeKeys();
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
    follow();
  }

  // Letters arrive through a hidden input that lies over the cursor's cell:
  // a tap focuses it, which opens a phone's keyboard, and the phone scrolls
  // to the cell as the keyboard opens. The input holds one invisible mark,
  // so that Backspace always has something to delete and is seen.
  const typing = document.getElementById("typing");
  const mark = "\u200b";
  function resetTyping() {
    if (typing.value !== mark) typing.value = mark;
    typing.setSelectionRange(mark.length, mark.length);
  }
  function follow() {
    if (current < 0) return;
    const at = walking >= 0 && answerBox[current] ? answerBox[current] : gridCell[current];
    const r = at.getBoundingClientRect();
    typing.style.left = r.left + window.scrollX + "px";
    typing.style.top = r.top + window.scrollY + "px";
    typing.style.width = r.width + "px";
    typing.style.height = r.height + "px";
  }
  function takeKeys() {
    if (document.activeElement !== typing) typing.focus({ preventScroll: true });
    resetTyping();
  }
  // Tiny cells drop their numbers and labels and show a larger letter.
  function fit() {
    if (count) grid.classList.toggle("small", gridCell[0].getBoundingClientRect().width < 20);
    follow();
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
  function advance() {
    const next = step(1);
    if (next >= 0) select(next, walking);
  }
  function typeLetter(letter) {
    put(letter);
    advance();
  }
  function erase() {
    if (!entries[current]) { const back = step(-1); if (back >= 0) select(back, walking); }
    put("");
  }

  // What the input received: letters typed, a space, or the mark deleted.
  typing.addEventListener("input", (ev) => {
    const value = typing.value;
    resetTyping();
    if (current < 0) return;
    if (!value.includes(mark) || (ev.inputType || "").startsWith("delete")) { erase(); return; }
    for (const ch of value.split(mark).join("")) {
      if (/[a-z]/i.test(ch)) typeLetter(ch.toUpperCase());
      else if (ch === " ") { put(""); advance(); }
    }
  });
  typing.addEventListener("focus", resetTyping);

  document.addEventListener("keydown", (ev) => {
    if (ev.ctrlKey || ev.metaKey || ev.altKey || current < 0) return;
    // A phone's keyboard, or a letter being composed: it ends in the input.
    if (ev.isComposing || ev.keyCode === 229) return;
    const key = ev.key;
    const letter = key.length === 1 && /[a-z]/i.test(key);
    // In the input, letters and Backspace edit it and come as its input.
    if (ev.target === typing && (letter || key === "Backspace")) return;
    let handled = true;
    if (letter) {
      typeLetter(key.toUpperCase());
    } else if (key === "Backspace") {
      erase();
    } else if (key === "Delete" || key === " ") {
      put("");
      if (key === " ") advance();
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
  // A turned phone resizes the window; a verdict or a wrapped line moves the
  // clues under the input: either way it goes back over the cursor.
  window.addEventListener("resize", fit);
  window.addEventListener("orientationchange", fit);
  if (window.ResizeObserver) new ResizeObserver(fit).observe(document.body);
  if (count) select(0, -1);
  fit();
})();
