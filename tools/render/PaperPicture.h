#pragma once
// A picture of a search result on pages of paper: the drawing's rows go from page to page,
// whole rows on each page with the notes below their boards, so that no board is cut and no
// note is parted from its board; the caption, when there is one, heads the first page, and
// every page has its number at the foot.

#include "tools/render/Picture.h"

#include <optional>
#include <string>
#include <vector>

struct CaptionBlock;
struct ResultPictureContent;

// The drawing's rows (one per depth) that one page shows, from first up to, but not
// including, end.
struct PageRows {
    int first;
    int end;
};

// Splits the rows into pages: the first page holds up to firstPage rows (maybe none), every
// other up to perPage, and at least one.
std::vector<PageRows> SplitRows(int rows, int firstPage, int perPage);

// The PDF; on failure nothing, with the reason in *error.
std::optional<std::string> RenderPaperPdf(const ResultPictureContent& content,
                                          const CaptionBlock& caption, Paper paper,
                                          std::string* error);
