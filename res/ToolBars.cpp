#include "res/ResourceIds.h"
#include "res/ResourceTables.h"

namespace {

constexpr UINT kMainButtons[] = {
    ID_FILE_NEW, ID_SEPARATOR, ID_VIEW_RESULT, ID_VIEW_TREE, ID_SEPARATOR, ID_APP_ABOUT,
};
constexpr ToolBarDef kMainToolBar{kMainButtons, 16, 15, ":/ravo/images/toolbar128.png",
                                  ":/ravo/images/toolbar128.svg"};

// The document-type icon 129 shows the same pictures as the application icon. Every size is
// drawn for its own grid, so a scaled screen (1.5 or 2 device pixels to a pixel) gets an image
// made for its size instead of a smaller one blown up.
constexpr std::string_view kMainIcon[] = {
    ":/ravo/images/ravo-256.png",
    ":/ravo/images/ravo-128.png",
    ":/ravo/images/ravo-64.png",
    ":/ravo/images/ravo-48.png",
    ":/icons/128.png",  // the 32-pixel image, also shown by dialogs that name icon 128
    ":/ravo/images/ravo-24.png",
    ":/ravo/images/ravo-22.png",
    ":/ravo/images/ravo-16.png",
};

}  // namespace

const ToolBarDef* RavoLoadToolBar(UINT id) {
    return id == IDR_MAINFRAME ? &kMainToolBar : nullptr;
}

std::span<const std::string_view> RavoLoadIcon(UINT id) {
    if (id == IDR_MAINFRAME || id == IDR_RAVOTYPE) return kMainIcon;
    return {};
}
