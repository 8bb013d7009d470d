#!/usr/bin/env python3
"""Draws the program's icon, a small puzzle grid with a letter in its first
cell, as PNG files in the sizes of the desktop's icon theme:
plxwdemo-16.png ... plxwdemo-256.png beside this script (or in the folder
given). Standard library only."""
import os
import struct
import sys
import zlib

SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
SURROUND = (0, 192, 192)
NAVY = (0, 0, 128)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)


def png(width, height, rgba_rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\0" + bytes(row) for row in rgba_rows)
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return ((px - ax - t * dx) ** 2 + (py - ay - t * dy) ** 2) ** 0.5


def shape(size):
    """The colour at a point (x, y in 0..1), or None outside the icon."""
    cells = 2 if size < 32 else 3
    margin = 0.06
    side = (1 - 2 * margin) / cells
    line = max(1.0 / size, 0.025)
    black_cells = {(cells - 1, cells - 1)} if cells == 2 else {(2, 0), (1, 2)}
    # The letter A in the first cell: two legs and a bar, as strokes.
    pad = side * 0.17
    left, top = margin + pad, margin + pad
    right, bottom = margin + side - pad, margin + side - pad
    mid = (left + right) / 2
    stroke = max(1.4 / size, side * 0.15)
    strokes = [(left, bottom, mid, top), (mid, top, right, bottom),
               (left + (mid - left) * 0.45, top + (bottom - top) * 0.62,
                right - (right - mid) * 0.45, top + (bottom - top) * 0.62)]

    def at(x, y):
        if not (0 <= x <= 1 and 0 <= y <= 1):
            return None
        # A rounded square of the grid's surround colour.
        r = 0.12
        cx, cy = min(max(x, r), 1 - r), min(max(y, r), 1 - r)
        if (x - cx) ** 2 + (y - cy) ** 2 > r * r:
            return None
        gx, gy = (x - margin) / side, (y - margin) / side
        if not (0 <= gx <= cells and 0 <= gy <= cells):
            return SURROUND
        # Grid lines, the outline included.
        near_x = abs(gx - round(gx)) * side < line / 2
        near_y = abs(gy - round(gy)) * side < line / 2
        if near_x or near_y:
            return BLACK
        cell = (min(int(gx), cells - 1), min(int(gy), cells - 1))
        if cell in black_cells:
            return BLACK
        if cell == (0, 0) and any(segment_distance(x, y, *s) < stroke / 2 for s in strokes):
            return NAVY
        return WHITE

    return at


def draw(size, samples=4):
    at = shape(size)
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            r = g = b = a = 0
            for sy in range(samples):
                for sx in range(samples):
                    c = at((px + (sx + 0.5) / samples) / size, (py + (sy + 0.5) / samples) / size)
                    if c is not None:
                        r, g, b, a = r + c[0], g + c[1], b + c[2], a + 1
            n = samples * samples
            row += [r // a, g // a, b // a, 255 * a // n] if a else [0, 0, 0, 0]
        rows.append(row)
    return png(size, size, rows)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for size in SIZES:
        with open(os.path.join(folder, "plxwdemo-%d.png" % size), "wb") as f:
            f.write(draw(size))


if __name__ == "__main__":
    main()
