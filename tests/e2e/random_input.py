#!/usr/bin/env python3
"""Random input against the real program: clicks, keys, pastes and menu commands
sent with xdotool to plxwdemo on the current X display (run it under xvfb-run).
A run ends after --seconds or --actions; the program is started again whenever it
exits. Any exit with a failure status or a sanitizer report counts as a fault and
its log is printed. Exit status 1 when a fault was found.

The program works in a fresh temporary folder (its copy, its settings, the puzzles,
HOME and the XDG folders, an empty PATH), and the file dialogs are answered with
names inside that folder only, so nothing outside it is written.

Usage: random_input.py PROGRAM_DIR RESOURCES_DIR [--seconds N] [--actions N]
                       [--runs N] [--seed N]
"""
import argparse
import glob
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

FILE_DIALOGS = ("Solve puzzle", "Construct open puzzle", "Construct new puzzle")
# Answered by Escape or Enter only: what they hold may name folders elsewhere.
CLOSE_ONLY = ("Printer Setup", "Folder for PDF files")
MAIN = re.compile(r"^Palimphrase( Demo$| - )")
SANITIZER = re.compile(r"ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: UndefinedBehaviorSanitizer")

MENU_COMMANDS = [
    ["alt+p", "s"], ["alt+p", "c", "n"], ["alt+p", "c", "o"], ["ctrl+s"], ["ctrl+p"],
    ["alt+p", "r"], ["ctrl+d"], ["alt+o", "s"], ["alt+o", "r"], ["alt+o", "a"],
    ["alt+o", "p"], ["alt+h", "c"], ["alt+h", "a"], ["alt+p", "x"],
]
KEYS = ["Return", "Escape", "Tab", "shift+Tab", "Left", "Right", "Up", "Down", "BackSpace",
        "Delete", "Home", "End", "space", "Next", "Prior", "ctrl+z", "ctrl+a", "F1", "alt+c",
        "alt+d", "alt+o"]
PASTES = [["ctrl+v"], ["shift+Insert"], ["ctrl+a", "ctrl+c"], ["ctrl+a", "ctrl+x"], ["ctrl+c"]]


def xdo(*args, timeout=5):
    try:
        r = subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=timeout)
        return r.stdout.strip()
    except subprocess.TimeoutExpired:
        return ""


class Run:
    def __init__(self, args, index, rng, counts):
        self.args, self.index, self.rng, self.counts = args, index, rng, counts
        self.work = tempfile.mkdtemp(prefix="plx-random-")
        self.proc = None
        self.log = None
        self.starts = 0
        self.prepare()

    def prepare(self):
        w = self.work
        for sub in ("puzzles", "home", "runtime", "bin", "logs"):
            os.makedirs(os.path.join(w, sub), mode=0o700)
        for pattern in ("plxwdemo", "*.so", "*.wav", "*.hlp", "*.ini", "*.INI"):
            for f in glob.glob(os.path.join(self.args.program_dir, pattern)):
                shutil.copy(f, w)
        for f in glob.glob(os.path.join(self.args.resources_dir, "*.PLX")) + \
                glob.glob(os.path.join(self.args.resources_dir, "palimpx.bys")):
            shutil.copy(f, os.path.join(w, "puzzles"))

    def env(self):
        e = dict(os.environ)
        w = self.work
        e.update(HOME=w + "/home", XDG_CONFIG_HOME=w + "/home/.config", XDG_DATA_HOME=w + "/home/.local",
                 XDG_CACHE_HOME=w + "/home/.cache", XDG_RUNTIME_DIR=w + "/runtime", PATH=w + "/bin",
                 TMPDIR=w)
        e.pop("QT_QPA_PLATFORM", None)
        symbolizer = shutil.which("llvm-symbolizer")
        if symbolizer:
            e.setdefault("ASAN_SYMBOLIZER_PATH", symbolizer)
        return e

    def puzzles(self):
        return sorted(glob.glob(os.path.join(self.work, "puzzles", "*.[Pp][Ll][Xx]")))

    def start(self):
        self.starts += 1
        self.counts["starts"] += 1
        self.log = os.path.join(self.work, "logs", "run%d.log" % self.starts)
        argv = [os.path.join(self.work, "plxwdemo")]
        if self.rng.random() < 0.3 and self.puzzles():
            argv.append(self.rng.choice(self.puzzles()))
        with open(self.log, "w") as out:
            self.proc = subprocess.Popen(argv, cwd=os.path.join(self.work, "puzzles"), env=self.env(),
                                         stdout=out, stderr=subprocess.STDOUT)
        for _ in range(200):
            if self.windows() or self.proc.poll() is not None:
                break
            time.sleep(0.1)

    def windows(self):
        """The program's visible windows as (id, name)."""
        ids = xdo("search", "--onlyvisible", "--pid", str(self.proc.pid), "--name", ".").split()
        found = []
        for wid in ids:
            name = xdo("getwindowname", wid)
            if name:
                found.append((wid, name))
        return found

    def check_exit(self):
        """True when the program has ended; a fault is counted and shown."""
        rc = self.proc.poll()
        if rc is None:
            return False
        with open(self.log, errors="replace") as f:
            text = f.read()
        if rc != 0 and not SANITIZER.search(text) and "could not connect to display" in text:
            # The X server was busy or gone for a moment: no fault of the program's.
            self.counts["no display"] += 1
            time.sleep(1)
        elif rc != 0 or SANITIZER.search(text):
            self.counts["faults"] += 1
            print("FAULT in run %d (exit status %s); last actions: %s\n%s" %
                  (self.index, rc, " | ".join(self.recent), text[-6000:]), flush=True)
        else:
            self.counts["exits"] += 1
        return True

    def target(self, wins):
        # The newest dialog first: an older one under it takes no input.
        for wid, name in reversed(wins):
            if name in FILE_DIALOGS or name in CLOSE_ONLY:
                return wid, name
        others = [(w, n) for w, n in wins if not MAIN.match(n)]
        modal = [(w, n) for w, n in others if n not in ("Construction Assistant",) and "Help" not in n]
        if modal:
            return modal[-1]
        return self.rng.choice(wins)

    def focus(self, wid):
        """Gives the window the keyboard; without a window manager a click inside
        it may be needed (at its top left corner, away from its controls)."""
        xdo("windowfocus", "--sync", wid)
        if xdo("getwindowfocus") == wid:
            return True
        g = dict(line.split("=", 1) for line in xdo("getwindowgeometry", "--shell", wid).splitlines() if "=" in line)
        xdo("mousemove", "--sync", str(int(g.get("X", 0)) + 3), str(int(g.get("Y", 0)) + 3), "click", "1")
        xdo("windowfocus", "--sync", wid)
        return xdo("getwindowfocus") == wid

    def file_dialog(self, wid):
        # A click in the name field (just above the file-type row at the bottom)
        # gives the dialog the keyboard where focusing it alone does not.
        g = dict(line.split("=", 1) for line in xdo("getwindowgeometry", "--shell", wid).splitlines() if "=" in line)
        x, y, w, h = (int(g.get(k, 0)) for k in ("X", "Y", "WIDTH", "HEIGHT"))
        xdo("mousemove", "--sync", str(x + w // 2), str(y + h - 54), "click", "1")
        self.focus(wid)
        if self.rng.random() < 0.3:
            self.keys(["Escape"])
            return
        names = self.puzzles()
        if names and self.rng.random() < 0.6:
            path = self.rng.choice(names)
        else:
            path = os.path.join(self.work, "puzzles", "r%d.plx" % self.rng.randint(1, 20))
        self.keys(["ctrl+a"])
        xdo("type", "--clearmodifiers", "--delay", "5", path, timeout=20)
        self.keys(["Return"])
        # The name field's completion list may take the first Enter; a dialog
        # that stays after the second is cancelled.
        for key in ("Return", "Escape"):
            time.sleep(0.3)
            if wid not in xdo("search", "--onlyvisible", "--pid", str(self.proc.pid), "--name", ".").split():
                return
            self.focus(wid)
            self.keys([key])

    def keys(self, seq):
        xdo("key", "--clearmodifiers", "--delay", "30", *seq)

    def random_text(self):
        letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz   "
        return "".join(self.rng.choice(letters) for _ in range(self.rng.randint(1, 12)))

    def act(self, wid, name):
        xdo("windowfocus", "--sync", wid)
        geometry = xdo("getwindowgeometry", "--shell", wid)
        g = dict(line.split("=", 1) for line in geometry.splitlines() if "=" in line)
        x, y = int(g.get("X", 0)), int(g.get("Y", 0))
        w, h = max(1, int(g.get("WIDTH", 1))), max(1, int(g.get("HEIGHT", 1)))
        r = self.rng.random()
        px, py = x + self.rng.randrange(w), y + self.rng.randrange(h)
        if r < 0.30:
            button = self.rng.choice(["1", "1", "1", "2", "3"])
            repeat = "2" if self.rng.random() < 0.15 else "1"
            xdo("mousemove", "--sync", str(px), str(py), "click", "--repeat", repeat, button)
            what = "click %s at %d,%d" % (button, px - x, py - y)
        elif r < 0.50:
            k = self.rng.choice(KEYS)
            self.keys([k])
            what = "key " + k
        elif r < 0.65:
            text = self.random_text()
            xdo("type", "--clearmodifiers", "--delay", "10", text, timeout=20)
            what = "type " + text
        elif r < 0.80:
            seq = self.rng.choice(PASTES)
            self.keys(seq)
            what = "keys " + " ".join(seq)
        elif MAIN.match(name):
            seq = self.rng.choice(MENU_COMMANDS)
            if seq == ["alt+p", "x"] and self.rng.random() < 0.7:
                seq = ["ctrl+s"]
            self.keys(seq)
            what = "menu " + " ".join(seq)
        else:
            self.keys(["Escape"])
            what = "key Escape"
        self.recent = (self.recent + ["%s: %s" % (name, what)])[-12:]

    def go(self):
        self.recent = []
        self.start()
        deadline = time.time() + self.args.seconds if self.args.seconds else None
        actions = 0
        while (deadline is None or time.time() < deadline) and (not self.args.actions or actions < self.args.actions):
            if self.check_exit():
                self.start()
                continue
            wins = self.windows()
            if not wins:
                time.sleep(0.2)
                continue
            wid, name = self.target(wins)
            seen = self.counts["windows"]
            seen[name] = seen.get(name, 0) + 1
            if name in FILE_DIALOGS:
                self.file_dialog(wid)
                self.recent = (self.recent + ["%s: a name in the work folder" % name])[-12:]
            elif name in CLOSE_ONLY:
                self.focus(wid)
                self.keys([self.rng.choice(["Escape", "Escape", "Return"])])
                self.recent = (self.recent + ["%s: closed" % name])[-12:]
            else:
                self.act(wid, name)
            actions += 1
            self.counts["actions"] += 1
            if os.environ.get("PLX_RANDOM_TRACE"):
                print(self.recent[-1] if self.recent else "", flush=True)
            time.sleep(self.rng.uniform(0.02, 0.15))
        if not self.check_exit():
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
            # Ended by us: only a sanitizer report counts.
            with open(self.log, errors="replace") as f:
                text = f.read()
            if SANITIZER.search(text):
                self.counts["faults"] += 1
                print("FAULT in run %d at its end:\n%s" % (self.index, text[-6000:]), flush=True)
        shutil.rmtree(self.work, ignore_errors=True)


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("program_dir")
    p.add_argument("resources_dir")
    p.add_argument("--seconds", type=float, default=0)
    p.add_argument("--actions", type=int, default=0)
    p.add_argument("--runs", type=int, default=1)
    p.add_argument("--seed", type=int, default=None)
    args = p.parse_args()
    if not args.seconds and not args.actions:
        args.actions = 300
    if not shutil.which("xdotool") or not os.environ.get("DISPLAY"):
        print("SKIP: needs xdotool and an X display (run under xvfb-run)")
        return 77
    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    counts = {"runs": 0, "actions": 0, "starts": 0, "exits": 0, "faults": 0, "no display": 0, "windows": {}}
    for i in range(args.runs):
        rng = random.Random(seed + i)
        Run(args, i + 1, rng, counts).go()
        counts["runs"] += 1
    print("random input: seed %d, %d runs, %d actions, %d program starts, %d exits by the program's own "
          "commands, %d starts without a display, %d faults" % (seed, counts["runs"], counts["actions"],
                                                                counts["starts"], counts["exits"],
                                                                counts["no display"], counts["faults"]), flush=True)
    print("actions by window: " + ", ".join("%s %d" % (re.sub(r" - .*", " - (puzzle)", n), c)
                                            for n, c in sorted(counts["windows"].items())), flush=True)
    return 1 if counts["faults"] else 0


if __name__ == "__main__":
    sys.exit(main())
