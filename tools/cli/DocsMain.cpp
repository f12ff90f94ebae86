// ravo-solve-docs TEMPLATE OUTPUT: writes the template with ravo-solve's option table filled
// in (OptionDocs.h); run by the build for the manual page and the bash completion.

#include "tools/cli/OptionDocs.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: ravo-solve-docs TEMPLATE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in.is_open()) {
        std::cerr << "ravo-solve-docs: cannot read " << argv[1] << '\n';
        return 2;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << FillOptionDocument(text.str());
    out.close();
    if (!out) {
        std::cerr << "ravo-solve-docs: cannot write " << argv[2] << '\n';
        return 2;
    }
    return 0;
}
