#pragma once
// The drawing of the replay page: the view's drawing as inline SVG, one group per board with
// the board's accessible name, its h below it, and what the page's script needs to replay it.

#include "draw/ResultBoards.h"
#include "tools/replay/ReplayContent.h"

#include <vector>

class CHtmlWriter;

// Writes the <svg> element: the boards in drawing order, which is the order of the steps;
// `shown` is BoardsInDrawingOrder of the content's nodes and mode.
void WriteReplayDrawing(CHtmlWriter& html, const ReplayContent& content,
                        const std::vector<ShownBoard>& shown);
