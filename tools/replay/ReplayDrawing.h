#pragma once
// The frame of the replay page's drawing: an inline SVG holding the box every cell is drawn
// with, the line across a dropped board and the marks the script moves onto boards. The
// script (ReplayDrawing.js) puts the boards in, as the view places them.

class CHtmlWriter;

void WriteDrawingFrame(CHtmlWriter& html);
