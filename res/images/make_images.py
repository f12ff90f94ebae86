#!/usr/bin/env python3
"""Writes the toolbar strip and the application icons of the program as PNG files.

The toolbar strip (toolbar128.png, 64 x 15) holds four 16 x 15 button images side by side, in
the order of the toolbar's buttons, drawn in the 16 colours of the classic palette on the grey
of the button face (C0C0C0, which the toolbar turns transparent when it loads the strip).
The icon (ravo-16/32/48.png) shows three stacked letter blocks.

Run it from any folder: python3 res/images/make_images.py
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

PALETTE = {
    ".": (0xC0, 0xC0, 0xC0, 255),  # button face
    "k": (0x00, 0x00, 0x00, 255),
    "w": (0xFF, 0xFF, 0xFF, 255),
    "g": (0x80, 0x80, 0x80, 255),
    "y": (0xFF, 0xFF, 0x00, 255),
    "o": (0x80, 0x80, 0x00, 255),
    "r": (0xFF, 0x00, 0x00, 255),
    "b": (0x00, 0x00, 0xFF, 255),
}

NEW = [
    "................",
    "...kkkkkkk......",
    "...kwwwwwkk.....",
    "...kwwwwwkwk....",
    "...kwwwwwkkkk...",
    "...kwwwwwwwwk...",
    "...kwwwwwwwwk...",
    "...kwwwwwwwwk...",
    "...kwwwwwwwwk...",
    "...kwwwwwwwwk...",
    "...kwwwwwwwwk...",
    "...kwwwwwwwwk...",
    "...kwwwwwwwwk...",
    "...kkkkkkkkkk...",
    "................",
]

RESULT = [
    "................",
    ".kkkkk..........",
    ".krrrk..........",
    ".krrrk..........",
    ".krrrk..........",
    ".kkkkkkkkk......",
    ".....krrrk......",
    ".....krrrk......",
    ".....krrrk......",
    ".....kkkkkkkkk..",
    ".........krrrk..",
    ".........krrrk..",
    ".........krrrk..",
    ".........kkkkk..",
    "................",
]

TREE = [
    "......kkkk......",
    "......krrk......",
    "......kkkk......",
    "........k.......",
    "..kkkkkkkkkkk...",
    "..k.....k...k...",
    ".kkk...kkk.kkk..",
    ".kwk...krk.kwk..",
    ".kkk...kkk.kkk..",
    "........k.......",
    "......kkkkk.....",
    "......k...k.....",
    ".....kkk.kkk....",
    ".....krk.kwk....",
    ".....kkk.kkk....",
]

ABOUT = [
    "................",
    ".....yyyyyy.....",
    "....yyyyyyyyo...",
    "...yyyo...yyyo..",
    "...yyo....yyyo..",
    "....o....yyyo...",
    "........yyyo....",
    ".......yyyo.....",
    "......yyyo......",
    "......yyyo......",
    ".......oo.......",
    "................",
    "......yyyo......",
    "......yyyo......",
    ".......oo.......",
]


def write_png(path, width, height, pixels):
    """pixels: rows of (r, g, b, a) tuples."""
    raw = b"".join(b"\x00" + b"".join(struct.pack("BBBB", *p) for p in row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", header))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def toolbar_strip():
    images = [NEW, RESULT, TREE, ABOUT]
    for image in images:
        assert len(image) == 15 and all(len(row) == 16 for row in image), image
    rows = []
    for y in range(15):
        rows.append([PALETTE[c] for image in images for c in image[y]])
    write_png(os.path.join(HERE, "toolbar128.png"), 64, 15, rows)


GLYPHS = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
}


def shade(colour, factor):
    return tuple(min(255, int(c * factor)) for c in colour[:3]) + (255,)


def draw_block(canvas, x0, y0, size, colour, letter):
    for y in range(size):
        for x in range(size):
            edge = x in (0, size - 1) or y in (0, size - 1)
            if edge:
                pixel = (0, 0, 0, 255)
            elif x == 1 or y == 1:
                pixel = shade(colour, 1.5)
            elif x == size - 2 or y == size - 2:
                pixel = shade(colour, 0.6)
            else:
                pixel = colour
            canvas[y0 + y][x0 + x] = pixel
    inner = size - 4
    scale = min(inner // 5, inner // 7)
    if scale < 1:
        return
    glyph = GLYPHS[letter]
    gx = x0 + (size - 5 * scale) // 2
    gy = y0 + (size - 7 * scale) // 2
    for row, bits in enumerate(glyph):
        for col, bit in enumerate(bits):
            if bit == "1":
                for dy in range(scale):
                    for dx in range(scale):
                        canvas[gy + row * scale + dy][gx + col * scale + dx] = (255, 255, 255, 255)


def icon(size):
    canvas = [[(0, 0, 0, 0)] * size for _ in range(size)]
    block = size // 2 - 1 if size > 16 else 8
    gap = 0 if size <= 16 else 1
    bottom = size - block
    left = (size - 2 * block - gap) // 2
    draw_block(canvas, left, bottom, block, (0x20, 0x60, 0xD0, 255), "B")
    draw_block(canvas, left + block + gap, bottom, block, (0x20, 0xA0, 0x40, 255), "C")
    draw_block(canvas, (size - block) // 2, bottom - block, block, (0xD0, 0x30, 0x30, 255), "A")
    write_png(os.path.join(HERE, f"ravo-{size}.png"), size, size, canvas)


if __name__ == "__main__":
    toolbar_strip()
    for s in (16, 32, 48):
        icon(s)
