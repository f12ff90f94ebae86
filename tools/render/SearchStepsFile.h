#pragma once
// ravo-solve --render FILE.html for the searches students compare: their replay page
// (ReplayPage.h), written to the file as a whole (OutputFile.h), or to out when the
// path names standard output.

#include "search/searches/SearchRecord.h"
#include "search/searches/SearchRow.h"

#include <iosfwd>
#include <string>

// False with the reason, as one line, in *error when the page or the file cannot be written.
bool WriteSearchStepsFile(const std::string& path, const SearchRequest& request,
                          SearchEnd outcome, std::ostream& out, std::string* error);

// Whether the replay page tells the search's steps (StepsSession.h's ReplaysSteps).
bool HasStepsPage(const SearchRow& search);

// ravo-solve --page FILE.html: the page with its input panel alone, written likewise.
bool WriteSearchInputFile(const std::string& path, std::ostream& out, std::string* error);
