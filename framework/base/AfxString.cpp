/*
 * Fills the string object with its own copy of a string-table entry.
 */
#include "framework/base/AfxString.h"

#include "framework/base/ResourceSet.h"


bool CString::LoadString(UINT id) {
    const auto text = LoadResString(id);
    if (!text) return false;
    m_text = std::string(*text);
    return true;
}
