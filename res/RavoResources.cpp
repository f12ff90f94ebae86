/*
 * Fills one resource set on the first call and returns that same object ever after. The command
 * table goes in as a ready span, while strings, menus and the other lookups go in as functions.
 */
#include "res/RavoResources.h"

#include "res/ResourceTables.h"
#include "res/Version.h"

const AfxResourceSet& RavoResources() {
    static const AfxResourceSet kSet{
        .loadString = &RavoLoadString,
        .commands = RavoCommands(),
        .loadMenu = &RavoLoadMenu,
        .loadToolBar = &RavoLoadToolBar,
        .loadIcon = &RavoLoadIcon,
        .loadDialogTemplate = &RavoLoadDialogTemplate,
        .productName = kProductName,
        .version = kVersionDotted,
        .description =
            "Solves the 8-puzzle with a greedy best-first search and draws the search tree.",
    };
    return kSet;
}
