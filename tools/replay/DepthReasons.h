#pragma once
// Why the figures of the page of the searches by depth differ from the published ones: a
// list of reasons, each a title and its sentences, with the numbers they quote taken from the
// table and the published figures the page shows.

#include "tools/replay/DepthPageContent.h"

#include <string>
#include <string_view>
#include <vector>

class CHtmlWriter;

// One reason: its title and its sentences, filled in.
struct FilledReason {
    std::string_view title;
    std::string text;
};

// The reasons in their order.
std::vector<FilledReason> DepthReasons(const DepthPageContent& content);

void WriteDepthReasons(CHtmlWriter& html, const DepthPageContent& content);
