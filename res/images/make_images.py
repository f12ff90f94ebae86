#!/usr/bin/env python3
"""Writes the toolbar strip and the application icons of the program as PNG files.

The toolbar strip (toolbar128.png, 64 x 15) holds four 16 x 15 button images side by side, in
the order of the toolbar's buttons, drawn in the 16 colours of the classic palette on the grey
of the button face (C0C0C0, which the toolbar turns transparent when it loads the strip).
toolbar128.svg draws the same four pictures from shapes on a 64 x 15 view box, with nothing
behind them; the toolbar takes it wherever a button image is drawn larger than 16 x 15 pixels
(a scaled screen), and the hand-set pixels of the PNG at their own size.
The icon (ravo-16.png to ravo-256.png, and ravo.svg drawn from the 48-pixel layout) shows
three stacked letter blocks.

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


# The toolbar's pictures as shapes, in the pixel units of the strip: a pixel (x, y) covers
# x..x+1 and y..y+1, so a line of width 1 along x + 0.5 fills the pixel column x.
SHEET = """\
  <path d="M3.5,1.5 H9.5 L12.5,4.5 V13.5 H3.5 Z" fill="#ffffff" stroke="#000000"/>
  <path d="M9.5,1.5 V4.5 H12.5" fill="none" stroke="#000000"/>"""

STEPS = """\
  <rect x="1.5" y="1.5" width="4" height="4" fill="#ff0000" stroke="#000000"/>
  <rect x="5.5" y="5.5" width="4" height="4" fill="#ff0000" stroke="#000000"/>
  <rect x="9.5" y="9.5" width="4" height="4" fill="#ff0000" stroke="#000000"/>"""

BRANCHES = """\
  <path d="M8.5,2.5 V4.5 M2.5,4.5 H12.5 M2.5,4.5 V6.5 M8.5,4.5 V6.5 M12.5,4.5 V6.5
           M8.5,8.5 V10.5 M6.5,10.5 H10.5 M6.5,10.5 V12.5 M10.5,10.5 V12.5"
        fill="none" stroke="#000000" stroke-linecap="square"/>
  <rect x="6.5" y="0.5" width="3" height="2" fill="#ff0000" stroke="#000000"/>
  <rect x="1.5" y="6.5" width="2" height="2" fill="#ffffff" stroke="#000000"/>
  <rect x="7.5" y="6.5" width="2" height="2" fill="#ff0000" stroke="#000000"/>
  <rect x="11.5" y="6.5" width="2" height="2" fill="#ffffff" stroke="#000000"/>
  <rect x="5.5" y="12.5" width="2" height="2" fill="#ff0000" stroke="#000000"/>
  <rect x="9.5" y="12.5" width="2" height="2" fill="#ffffff" stroke="#000000"/>"""

# The question mark: a hook and a dot in yellow over the same shapes in olive, moved down and
# right, for the shadow.
HOOK = "M4.5,4.75 A3.5,2.25 0 0 1 11.5,4.75 C11.5,6.5 7.5,6.8 7.5,8.5 L7.5,10"
QUESTION = f"""\
  <g transform="translate(0.9 0.9)" fill="#808000" stroke="#808000">
    <path d="{HOOK}" fill="none" stroke-width="3" stroke-linejoin="round"/>
    <rect x="6" y="12" width="3" height="2" rx="0.8" stroke="none"/>
  </g>
  <path d="{HOOK}" fill="none" stroke="#ffff00" stroke-width="3" stroke-linejoin="round"/>
  <rect x="6" y="12" width="3" height="2" rx="0.8" fill="#ffff00"/>"""


def toolbar_svg():
    parts = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<svg xmlns="http://www.w3.org/2000/svg" width="64" height="15" viewBox="0 0 64 15">',
    ]
    for index, shapes in enumerate((SHEET, STEPS, BRANCHES, QUESTION)):
        parts.append(f'<g transform="translate({16 * index} 0)">')
        parts.append(shapes)
        parts.append("</g>")
    parts.append("</svg>")
    with open(os.path.join(HERE, "toolbar128.svg"), "w", encoding="utf-8") as f:
        f.write("\n".join(parts) + "\n")


GLYPHS = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
}


def shade(colour, factor):
    return tuple(min(255, int(c * factor)) for c in colour[:3]) + (255,)


BLACK = (0, 0, 0, 255)
WHITE = (255, 255, 255, 255)


def block_rects(x0, y0, size, colour, letter):
    """One letter block as filled rectangles (x, y, width, height, colour), later ones on top:
    a black edge, a dark bottom and right band, a light top and left band, the letter in white."""
    rects = [
        (x0, y0, size, size, BLACK),
        (x0 + 1, y0 + 1, size - 2, size - 2, shade(colour, 0.6)),
        (x0 + 2, y0 + 2, size - 4, size - 4, colour),
        (x0 + 1, y0 + 1, size - 2, 1, shade(colour, 1.5)),
        (x0 + 1, y0 + 1, 1, size - 2, shade(colour, 1.5)),
    ]
    inner = size - 4
    scale = min(inner // 5, inner // 7)
    if scale < 1:
        return rects
    gx = x0 + (size - 5 * scale) // 2
    gy = y0 + (size - 7 * scale) // 2
    for row, bits in enumerate(GLYPHS[letter]):
        for col, bit in enumerate(bits):
            if bit == "1":
                rects.append((gx + col * scale, gy + row * scale, scale, scale, WHITE))
    return rects


def icon_rects(size):
    """The icon of the given pixel size: three stacked letter blocks."""
    block = size // 2 - 1 if size > 16 else 8
    gap = 0 if size <= 16 else 1
    bottom = size - block
    left = (size - 2 * block - gap) // 2
    return (block_rects(left, bottom, block, (0x20, 0x60, 0xD0, 255), "B")
            + block_rects(left + block + gap, bottom, block, (0x20, 0xA0, 0x40, 255), "C")
            + block_rects((size - block) // 2, bottom - block, block, (0xD0, 0x30, 0x30, 255), "A"))


def icon(size):
    canvas = [[(0, 0, 0, 0)] * size for _ in range(size)]
    for x0, y0, width, height, colour in icon_rects(size):
        for y in range(y0, y0 + height):
            canvas[y][x0:x0 + width] = [colour] * width
    write_png(os.path.join(HERE, f"ravo-{size}.png"), size, size, canvas)


def scalable_icon(size):
    """The icon as SVG: the rectangles of the size-pixel icon on a size x size view box."""
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
        f'viewBox="0 0 {size} {size}" shape-rendering="crispEdges">',
    ]
    for x, y, width, height, colour in icon_rects(size):
        fill = "#%02x%02x%02x" % colour[:3]
        lines.append(f'  <rect x="{x}" y="{y}" width="{width}" height="{height}" fill="{fill}"/>')
    lines.append("</svg>")
    with open(os.path.join(HERE, "ravo.svg"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


# The sizes of the hicolor icon theme that the package installs; 16, 32 and 48 are also
# embedded in the program.
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


if __name__ == "__main__":
    toolbar_strip()
    toolbar_svg()
    for s in ICON_SIZES:
        icon(s)
    scalable_icon(48)
