#!/usr/bin/env python3
"""Autofill against the exact optimum: an integer program solved by CBC.

For each chosen quotation the pool of free letters (the quotation's letters
less one of each acrostic letter) and the acrostic's first letters define an
integer program over the word list: one binary variable per word that fits,
as many words of each first letter as clues begin with it, every free letter
used exactly once, each word at most once, and the rarity of the words taken
together as small as can be (the same cost per level as autofill's).

Without autofill's stem and containment rules the program is a relaxation:
where CBC proves that no fill of level 50 or commoner exists, none exists for
autofill either. The rarity it is compared with is then found with a rough
stem rule of the program's own (no two words alike once -s, -es, -ed, -ing,
-er, -est or -ly is taken off), close to autofill's rules but not the same:
it leaves out containment and WordNet's base forms.

    bench/autofill/ilp_compare.py --bench=build/bench/autofill/bench_autofill
        [--quotations=FILE] [--words=/usr/share/dict/scowl] [--seconds=120]
        [ACROSTIC ...]

Needs coinor-cbc (the cbc program) and Python's standard library only.
"""
import argparse
import collections
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
LEVELS = [10, 20, 35, 40, 50, 55, 60, 70, 80]
DEFAULT = ["DICKENS TWO CITIES", "MARK TWAIN TOM SAWYER", "ALICE IN WONDERLAND"]


def rarity(level):
    """Autofill's cost of a word's level, without the extra for words WordNet lacks."""
    for bound, cost in ((35, 0), (40, 1), (50, 2), (55, 20), (60, 40), (70, 400), (80, 800)):
        if level <= bound:
            return cost
    return 1600


def read_words(folder, excluded):
    words = {}
    for level in LEVELS:
        for variant in ("english-words.", "american-words."):
            path = os.path.join(folder, variant + str(level))
            if not os.path.exists(path):
                continue
            with open(path, encoding="latin-1") as f:
                for line in f:
                    w = line.strip()
                    if 3 <= len(w) <= 31 and re.fullmatch(r"[a-z]+", w) and w not in excluded and w not in words:
                        words[w] = level
    return words


class Excluded:
    """The program's exclusion list: words, *roots* held anywhere and starts*."""

    def __init__(self):
        path = os.path.join(HERE, "..", "..", "resources", "excluded-words.txt")
        self.words, self.roots, self.starts = set(), [], []
        with open(path) as f:
            for line in f:
                w = line.split("#")[0].strip().lower()
                if len(w) > 2 and w.startswith("*") and w.endswith("*"):
                    self.roots.append(w[1:-1])
                elif len(w) > 1 and w.endswith("*"):
                    self.starts.append(w[:-1])
                elif w:
                    self.words.add(w)

    def __contains__(self, word):
        return (word in self.words or any(r in word for r in self.roots)
                or any(word.startswith(s) for s in self.starts))


def read_excluded():
    return Excluded()


def read_quotations(path):
    out = collections.OrderedDict()
    with open(path) as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("#") and "|" in line:
                acrostic, text = line.split("|", 2)[:2]
                out[acrostic] = text
    return out


def letters(text):
    return [c for c in text.upper() if "A" <= c <= "Z"]


def rough_stem(word):
    for end in ("ing", "est", "es", "ed", "er", "ly", "s"):
        if word.endswith(end) and len(word) - len(end) >= 3:
            return word[: -len(end)]
    return word


def rare(level):
    """1 for a word rarer than level 60: the objective that counts them."""
    return 1 if level > 60 else 0


def solve(acrostic, text, words, max_level, seconds, workdir, stems, cost_of=rarity):
    """The least cost of a fill using words up to max_level: (status, cost, words)."""
    pool = collections.Counter(letters(text))
    firsts = collections.Counter(letters(acrostic))
    pool.subtract(firsts)
    names, costs, rests = [], [], []
    for w, level in words.items():
        if level > max_level or w[0].upper() not in firsts:
            continue
        rest = collections.Counter(w[1:].upper())
        if all(pool[c] >= n for c, n in rest.items()):
            names.append(w)
            costs.append(cost_of(level))
            rests.append(rest)
    lp = os.path.join(workdir, "fill.lp")
    sol = os.path.join(workdir, "fill.sol")
    with open(lp, "w") as f:
        f.write("Minimize\n obj:")
        terms = [f" + {c} x{i}" for i, c in enumerate(costs) if c] or [" 0 x0"]
        for k in range(0, len(terms), 50):
            f.write("".join(terms[k:k + 50]) + "\n")
        f.write("Subject To\n")
        for letter, n in sorted(firsts.items()):
            vars_ = [f"x{i}" for i, w in enumerate(names) if w[0].upper() == letter]
            f.write(f" first_{letter}: " + (" + ".join(vars_) if vars_ else "0 x0") + f" = {n}\n")
        for letter in "ABCDEFGHIJKLMNOPQRSTUVWXYZ":
            terms = [f"{r[letter]} x{i}" for i, r in enumerate(rests) if r[letter]]
            if terms or pool[letter]:
                f.write(f" pool_{letter}: " + (" + ".join(terms) if terms else "0 x0") + f" = {max(pool[letter], 0)}\n")
        if stems:
            groups = collections.defaultdict(list)
            for i, w in enumerate(names):
                groups[rough_stem(w)].append(i)
            for k, (stem, members) in enumerate(sorted(groups.items())):
                if len(members) > 1:
                    f.write(f" stem_{k}: " + " + ".join(f"x{i}" for i in members) + " <= 1\n")
        f.write("Binary\n")
        for k in range(0, len(names), 20):
            f.write(" " + " ".join(f"x{i}" for i in range(k, min(k + 20, len(names)))) + "\n")
        f.write("End\n")
    if any(v < 0 for v in pool.values()):
        return "infeasible", None, []
    subprocess.run(["cbc", lp, "sec", str(seconds), "solve", "solution", sol],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    with open(sol) as f:
        head = f.readline()
        chosen = []
        for line in f:
            parts = line.split()
            if len(parts) >= 3 and parts[1].startswith("x") and float(parts[2]) > 0.5:
                chosen.append(names[int(parts[1][1:])].upper())
    status = head.split(" - ")[0].strip().lower()
    m = re.search(r"objective value\s+([-0-9.eE+]+)", head)
    cost = float(m.group(1)) if m else None
    if "infeasible" in status:
        return "infeasible", None, []
    if "no integer solution" in head.lower():
        return f"no fill found in {seconds} s", None, []
    return status, cost, chosen


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--bench", required=True, help="the bench_autofill program")
    ap.add_argument("--quotations", default=os.path.join(HERE, "quotations.txt"))
    ap.add_argument("--words", default="/usr/share/dict/scowl")
    ap.add_argument("--seconds", type=int, default=120, help="CBC's time per integer program")
    ap.add_argument("acrostics", nargs="*", default=DEFAULT)
    args = ap.parse_args()

    quotations = read_quotations(args.quotations)
    missing = [a for a in args.acrostics if a not in quotations]
    if missing:
        sys.exit("not in the quotations: " + ", ".join(missing))
    words = read_words(args.words, read_excluded())
    if not words:
        sys.exit("no word list in " + args.words + " (install scowl)")
    with tempfile.TemporaryDirectory() as workdir:
        subset = os.path.join(workdir, "quotations.txt")
        with open(subset, "w") as f:
            for a in args.acrostics:
                f.write(f"{a}|{quotations[a]}\n")
        out = subprocess.run([args.bench, f"--quotations={subset}", "--answers"], capture_output=True, text=True,
                             check=True).stdout
        ours = {}
        for line in out.splitlines():
            acrostic, ms, answers = line.split("|", 2)
            ours[acrostic] = (int(ms), [] if answers == "none" else answers.split())
        for a in args.acrostics:
            ms, answers = ours[a]
            levels = [words.get(w.lower(), 99) for w in answers]
            our_cost = sum(rarity(l) for l in levels) if answers else None
            print(f"== {a} ({len(letters(quotations[a]))} letters)")
            print(f"autofill: {ms} ms, rarity {our_cost}, widest level {max(levels) if levels else '-'}, "
                  f"{sum(l <= 50 for l in levels)} of {len(levels)} answers of level 50 or commoner")
            print("  " + " ".join(answers))
            status, cost, chosen = solve(a, quotations[a], words, 50, args.seconds, workdir, False)
            if status == "infeasible":
                print("CBC, words of level 50 or commoner only: proven infeasible, so no fill of level 50 or "
                      "commoner exists; the claim is about the fewest rare words")
                status, cost, chosen = solve(a, quotations[a], words, 80, args.seconds, workdir, True, rare)
                print(f"CBC, all levels, rough stems, fewest answers rarer than level 60: {status}"
                      + (f", {cost:g} of them" if cost is not None else "")
                      + f"; autofill has {sum(l > 60 for l in levels)}")
                if chosen:
                    print("  " + " ".join(sorted(w.upper() for w in chosen)))
                max_level, label = 80, "CBC, all levels, rough stems"
            else:
                print(f"CBC, words of level 50 or commoner only, no stem rule: {status}"
                      + (f", rarity {cost:g}" if cost is not None else ""))
                max_level, label = 50, "CBC, words of level 50 or commoner only, rough stems"
            status, cost, chosen = solve(a, quotations[a], words, max_level, args.seconds, workdir, True)
            levels = [words[w.lower()] for w in chosen]
            if cost is None:
                print(f"{label}: {status}")
                continue
            print(f"{label}: {status}, rarity {cost:g}, widest level {max(levels) if levels else '-'}, "
                  f"{sum(l > 60 for l in levels)} rarer than level 60"
                  + (f"; autofill is {our_cost - cost:g} above it" if our_cost is not None else ""))
            print("  " + " ".join(sorted(w.upper() for w in chosen)))

if __name__ == "__main__":
    main()
