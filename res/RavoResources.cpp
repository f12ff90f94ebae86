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
    };
    return kSet;
}
