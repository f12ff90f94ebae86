#pragma once
// Qt's own texts (the standard buttons of message boxes and the like) in Simplified Chinese,
// whatever the user's locale, so they match the program's own texts.

#include <string>

// Loads qtbase_zh_CN from the folder given, or from Qt's translations folder when it is
// empty, into the running application. False, with Qt's texts left as they are, when the file
// is missing or unreadable.
bool AfxLoadQtTranslation(const std::string& folder = {});
