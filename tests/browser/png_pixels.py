"""Reads the pixels of an 8-bit RGB or RGBA PNG without interlacing, as Chromium's
screenshots are, with the standard library alone."""

import struct
import zlib


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def _unfilter(kind, line, previous, stride):
    out = bytearray(line)
    for i in range(len(out)):
        left = out[i - stride] if i >= stride else 0
        up = previous[i]
        corner = previous[i - stride] if i >= stride else 0
        if kind == 1:
            out[i] = (out[i] + left) & 0xFF
        elif kind == 2:
            out[i] = (out[i] + up) & 0xFF
        elif kind == 3:
            out[i] = (out[i] + (left + up) // 2) & 0xFF
        elif kind == 4:
            out[i] = (out[i] + _paeth(left, up, corner)) & 0xFF
    return out


class Pixels:
    def __init__(self, data):
        if data[:8] != b"\x89PNG\r\n\x1a\n":
            raise ValueError("not a PNG")
        pos, idat = 8, b""
        while pos < len(data):
            length, kind = struct.unpack(">I4s", data[pos:pos + 8])
            body = data[pos + 8:pos + 8 + length]
            if kind == b"IHDR":
                self.width, self.height, depth, color, _, _, interlace = struct.unpack(
                    ">IIBBBBB", body)
                if depth != 8 or color not in (2, 6) or interlace:
                    raise ValueError("only 8-bit RGB or RGBA without interlacing")
                self._channels = 3 if color == 2 else 4
            elif kind == b"IDAT":
                idat += body
            pos += 12 + length
        raw = zlib.decompress(idat)
        stride = self._channels
        row_bytes = self.width * stride
        self._rows, previous = [], bytearray(row_bytes)
        for y in range(self.height):
            start = y * (row_bytes + 1)
            previous = _unfilter(raw[start], raw[start + 1:start + 1 + row_bytes], previous,
                                 stride)
            self._rows.append(previous)

    def rgb(self, x, y):
        i = x * self._channels
        row = self._rows[y]
        return row[i], row[i + 1], row[i + 2]

    def count(self, left, top, right, bottom, wanted):
        """How many pixels in the rectangle satisfy wanted((r, g, b))."""
        return sum(1 for y in range(max(0, top), min(self.height, bottom))
                   for x in range(max(0, left), min(self.width, right))
                   if wanted(self.rgb(x, y)))
