// make_reference SOURCE-FOLDER SHIPPED-FOODS.txt OUT/reference.db
//
// Turns the USDA tables into the read-only reference file that ships with
// the program. Any bad line stops the build with "FILE:LINE: message".

#include "tools/reference_builder.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: make_reference SOURCE-FOLDER SHIPPED-FOODS.txt OUT/reference.db\n";
        return 2;
    }
    const auto errors = tools::BuildReferenceFile(argv[1], argv[2], argv[3]);
    for (const auto& error : errors) {
        std::cerr << error << '\n';
    }
    return errors.empty() ? 0 : 1;
}
