// by_depth_page_fixture FILE.html: writes the page of the searches by depth for the made-up
// table of every length a real table has (DepthFixture.h), so that the browser tests can open
// the page without the minute the whole sweep takes.

#include "tests/tools/DepthFixture.h"
#include "tools/cli/ByDepthWriter.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: by_depth_page_fixture FILE.html\n";
        return 2;
    }
    constexpr Board kGoal{{1, 2, 3, 4, 5, 6, 7, 8, 0}};
    constexpr std::size_t kDepths = 32;  // 0 to 31, as for the default goal
    std::string error;
    if (!WriteDepthPageFile(argv[1], DepthPageOf(kGoal, MadeUpTable(kDepths)), &error)) {
        std::cerr << "by_depth_page_fixture: " << error << '\n';
        return 1;
    }
    return 0;
}
