#!/usr/bin/env python3
"""Checks the quotation collection the program ships.

Usage: check_quotations.py QUOTATIONS_FILE

One record a line, AUTHOR|WORK|YEAR|QUOTATION; lines starting with # are
notes and blank lines are ignored. Every record needs all four fields filled,
a whole-number year no later than the last year whose authors are a century
dead, and a quotation of a size a puzzle can hold; no two quotations may have
the same letters, so a copy with other punctuation is caught too. Prints every
offending line as FILE:LINE: what is wrong, and fails if there is any, or if
the collection has fewer records than the dialog promises.
"""
import os
import re
import sys

LATEST_YEAR = 1926
MIN_LETTERS = 100
MAX_LETTERS = 341
MIN_RECORDS = 300
YEAR = re.compile(r'-?[0-9]+')
# The puzzle counts A to Z alone; an accented letter or a curly quote would be
# dropped or shown wrongly, so a quotation keeps to printable ASCII.
PRINTABLE_ASCII = re.compile(r'[ -~]*')


def letters(text):
    return ''.join(c for c in text.upper() if 'A' <= c <= 'Z')


def record_problems(fields):
    if len(fields) != 4:
        return [f'expected AUTHOR|WORK|YEAR|QUOTATION, found {len(fields)} field(s)']
    problems = []
    for name, value in zip(('author', 'work', 'year', 'quotation'), fields):
        if not value.strip():
            problems.append(f'{name} is empty')
        elif value != value.strip():
            problems.append(f'{name} has spaces at its ends')
    author, work, year, quotation = fields
    if year.strip():
        if not YEAR.fullmatch(year.strip()):
            problems.append(f'year "{year}" is not a whole number')
        elif int(year) > LATEST_YEAR:
            problems.append(f'year {year} is later than {LATEST_YEAR}')
    if quotation.strip():
        if not PRINTABLE_ASCII.fullmatch(quotation):
            odd = sorted({c for c in quotation if not PRINTABLE_ASCII.fullmatch(c)})
            problems.append('quotation holds characters other than printable ASCII: ' + ' '.join(map(repr, odd)))
        count = len(letters(quotation))
        if not MIN_LETTERS <= count <= MAX_LETTERS:
            problems.append(f'quotation has {count} letters, not {MIN_LETTERS} to {MAX_LETTERS}')
    return problems


def check(path):
    problems = []
    seen = {}
    records = 0
    sizes = []
    name = os.path.basename(path)
    try:
        with open(path, encoding='utf-8') as f:
            lines = f.read().splitlines()
    except UnicodeDecodeError as e:
        return [f'{name}: not UTF-8 ({e})'], 0, []
    for number, line in enumerate(lines, 1):
        if not line.strip() or line.startswith('#'):
            continue
        records += 1
        fields = line.split('|')
        for p in record_problems(fields):
            problems.append(f'{name}:{number}: {p}')
        if len(fields) == 4 and fields[3].strip():
            key = letters(fields[3])
            sizes.append(len(key))
            if key in seen:
                problems.append(f'{name}:{number}: the same quotation as line {seen[key]}')
            else:
                seen[key] = number
    if records < MIN_RECORDS:
        problems.append(f'{name}: {records} records, fewer than {MIN_RECORDS}')
    return problems, records, sizes


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    problems, records, sizes = check(sys.argv[1])
    for p in problems:
        print(p)
    if problems:
        print(f'{len(problems)} problem(s) in the collection')
        return 1
    best = sum(1 for n in sizes if 150 <= n <= 300)
    print(f'{records} records, {best} of them of 150 to 300 letters')
    return 0


if __name__ == '__main__':
    sys.exit(main())
