#pragma once
// The frame of the replay page's drawing: an inline SVG holding the grid every board is drawn
// on, the line across a dropped board and the marks the script moves onto boards. The
// script (ReplayDrawing.js) puts the boards in, as the view places them.

class CHtmlWriter;

void WriteDrawingFrame(CHtmlWriter& html);
