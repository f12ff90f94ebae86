"""Checks in a screenshot that a window's frame is the program's own and holds only a close box.

    own_caption.py SHOT REFERENCE W H BAR_H CLOSE_X CLOSE_Y CLOSE_W CLOSE_H

SHOT shows the window, REFERENCE the same screen without it; the numbers are what
`ravo_atspi.py caption` prints: the window's size, the caption bar's height and the close box
in the window. The window is found in SHOT by its caption bar: a band one pixel inside the
window's border, W - 2 pixels wide, whose top row and left column are one colour. Then:
  - around the window (40 pixels on every side) SHOT and REFERENCE agree, so nothing else
    draws a frame, a title bar or buttons around it;
  - at the right end of the caption bar, where a title bar's buttons stand, only the close
    box draws anything.
Prints what it found; exits 0 when every check holds, 1 otherwise.
"""

import subprocess
import sys

BAND = 40


class Shot:
    def __init__(self, path):
        size = subprocess.run(["identify", "-format", "%w %h", path], check=True,
                              capture_output=True, text=True).stdout.split()
        self.width, self.height = int(size[0]), int(size[1])
        self.data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                                   capture_output=True).stdout

    def at(self, x, y):
        i = 3 * (y * self.width + x)
        return self.data[i:i + 3]


def bar_candidates(shot, bar_width, bar_height):
    """Top left corners of one-coloured runs of exactly bar_width pixels whose left column is
    of the same colour for bar_height rows, with the border's colour left of them and above."""
    found = []
    for y in range(1, shot.height - bar_height):
        x = 1
        while x < shot.width - 1:
            colour = shot.at(x, y)
            end = x
            while end < shot.width and shot.at(end, y) == colour:
                end += 1
            border = shot.at(x - 1, y)
            if end - x == bar_width and border != colour and shot.at(x, y - 1) == border and \
                    all(shot.at(x, y + dy) == colour for dy in range(bar_height)):
                found.append((x, y))
            x = max(end, x + 1)
    return found


def differences_around(shot, reference, left, top, width, height):
    count = 0
    for y in range(max(0, top - BAND), min(shot.height, top + height + BAND)):
        for x in range(max(0, left - BAND), min(shot.width, left + width + BAND)):
            inside = left <= x < left + width and top <= y < top + height
            if not inside and shot.at(x, y) != reference.at(x, y):
                count += 1
    return count


def drawn_pixels(shot, left, top, right, bar_height, face):
    """The pixels of the bar between left and right (screen coordinates) of another colour than
    the bar's face."""
    return [(x, y) for x in range(left, right) for y in range(top, top + bar_height)
            if shot.at(x, y) != face]


def main(argv):
    if len(argv) != 10:
        print(__doc__, file=sys.stderr)
        return 2
    shot, reference = Shot(argv[1]), Shot(argv[2])
    width, height, bar_height, cx, cy, cw, ch = (int(a) for a in argv[3:])
    found = bar_candidates(shot, width - 2, bar_height)
    if len(found) != 1:
        print("caption bars of width %d found at %r" % (width - 2, found), file=sys.stderr)
        return 1
    bar_x, bar_y = found[0]
    left, top = bar_x - 1, bar_y - 1
    print("window at %d %d, %d x %d" % (left, top, width, height))
    problems = []
    around = differences_around(shot, reference, left, top, width, height)
    if around:
        problems.append("%d pixels around the window differ from the screen without it" % around)
    face = shot.at(bar_x, bar_y)
    drawn = drawn_pixels(shot, left + width - 1 - 3 * bar_height, bar_y, left + width - 1,
                         bar_height, face)
    strays = [(x - left, y - top) for x, y in drawn
              if not (cx <= x - left < cx + cw and cy <= y - top < cy + ch)]
    if not drawn:
        problems.append("no close box drawn")
    if strays:
        problems.append("drawn beside the close box, in the window at %r" % strays[:10])
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
