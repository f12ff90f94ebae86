#pragma once
// ravo-solve --sweep --by-depth --render FILE.html: the page of the table by depth
// (DepthPage.h), written to the file as a whole (OutputFile.h). The page has no place on
// standard output, where the table itself goes.

#include "tools/replay/DepthPageContent.h"

#include <string>

// False with the reason, as one line, in *error when the page or the file cannot be written.
bool WriteDepthPageFile(const std::string& path, const DepthPageContent& content,
                        std::string* error);
