// A small program that holds a data file as grws does and then ends as it
// is told, so that the release on the way out can be seen from outside:
//   end_program_child DATA_FILE end MARKER     ends through EndProgram(2), then
//                                              would write MARKER
//   end_program_child DATA_FILE return MARKER  ends by returning 0
// It prints "held" once it holds the file and waits for a line on its input
// before ending, so that the test can look at it while it runs.
#include "platform/window/program_exit.h"
#include "platform/window/single_instance.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        return 64;
    }
    platform::SingleInstance instance(QFile::decodeName(argv[1]));
    if (!instance.IsFirst()) {
        return 3;
    }
    std::cout << "held" << std::endl;
    std::string line;
    std::getline(std::cin, line);

    if (std::strcmp(argv[2], "end") == 0) {
        platform::EndProgram(2);
    }
    // Only reached when EndProgram did not end the program at once.
    QFile marker(QFile::decodeName(argv[3]));
    if (marker.open(QIODevice::WriteOnly)) {
        marker.write("after");
    }
    return 0;
}
