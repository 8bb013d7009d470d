#!/usr/bin/env python3
"""Reads every #include of src/ and fails on any edge the layer table does not allow.

Usage: check_layers.py LAYERS_FILE SRC_DIR

An include is placed by where it resolves: a path that starts with a folder of
src/ names that folder; any other quoted path is looked up beside the including
file, as the compiler would first look, so "../grid/X.h" is caught too. Angle
includes and names that resolve to nothing in src/ (system and generated
headers) are not edges. Prints every offending file and line, and also fails
when the table itself has a cycle or names a folder that does not exist.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc', '.in')


def read_table(path):
    allowed = {}
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.split('#', 1)[0].strip()
            if not line:
                continue
            if ':' not in line:
                sys.exit(f'{path}:{number}: expected "folder: folders it may use"')
            folder, uses = line.split(':', 1)
            folder = folder.strip()
            if folder in allowed:
                sys.exit(f'{path}:{number}: {folder} is named twice')
            allowed[folder] = set(uses.split())
    return allowed


def table_problems(allowed, src):
    problems = []
    for folder, uses in allowed.items():
        for used in uses | {folder}:
            if used not in allowed:
                problems.append(f'layer table: {folder} uses {used}, which has no line of its own')
        if not os.path.isdir(os.path.join(src, folder)):
            problems.append(f'layer table: {folder} is not a folder of src/')
    # Depth-first search for a cycle among the allowed edges.
    state = {}

    def visit(folder, trail):
        state[folder] = 'open'
        for used in sorted(allowed.get(folder, ())):
            if state.get(used) == 'open':
                problems.append('layer table: cycle ' + ' -> '.join(trail + [folder, used]))
            elif used not in state:
                visit(used, trail + [folder])
        state[folder] = 'done'

    for folder in sorted(allowed):
        if folder not in state:
            visit(folder, [])
    return problems


def folder_of(path, src):
    rel = os.path.relpath(path, src)
    return None if rel.startswith('..') else rel.split(os.sep, 1)[0]


def include_problems(allowed, src):
    problems = []
    folders = {d for d in os.listdir(src) if os.path.isdir(os.path.join(src, d))}
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(root, name)
            own = folder_of(path, src)
            if own not in allowed:
                problems.append(f'{os.path.relpath(path, src)}: folder {own} has no line in the layer table')
                continue
            with open(path, encoding='utf-8', errors='replace') as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = m.group(1)
                    first = target.split('/', 1)[0]
                    if '/' in target and first in folders:
                        used = first
                    else:
                        beside = os.path.normpath(os.path.join(root, target))
                        if not os.path.exists(beside):
                            continue
                        used = folder_of(beside, src)
                    if used is None or used == own or used in allowed[own]:
                        continue
                    problems.append(f'src/{os.path.relpath(path, src)}:{number}: {own} may not include '
                                    f'{used} ("{target}")')
    return problems


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    table, src = sys.argv[1], sys.argv[2]
    allowed = read_table(table)
    problems = table_problems(allowed, src) + include_problems(allowed, src)
    for p in problems:
        print(p)
    if problems:
        print(f'{len(problems)} include edge(s) against {os.path.basename(table)}')
        return 1
    print(f'every include of src/ follows {os.path.basename(table)}')
    return 0


if __name__ == '__main__':
    sys.exit(main())
