// A small program that holds a data file as grws does and then ends as it
// is told, so that the release on the way out can be seen from outside:
//   end_program_child DATA_FILE end MARKER     ends through EndProgram(2), then
//                                              would write MARKER
//   end_program_child DATA_FILE return MARKER  ends by returning 0
//   end_program_child DATA_FILE exit MARKER    ends through std::exit(1), as
//                                              a library that gives up does
// While it holds the file, an exit from elsewhere than EndProgram writes
// "foreign" into MARKER.
// It prints "held" once it holds the file and waits for a line on its input
// before ending, so that the test can look at it while it runs.
#include "platform/window/program_exit.h"
#include "platform/window/single_instance.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>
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
    const platform::WorkOnForeignExit onExit([marker = QFile::decodeName(argv[3])] {
        QFile file(marker);
        if (file.open(QIODevice::WriteOnly)) {
            file.write("foreign");
        }
    });
    std::cout << "held" << std::endl;
    std::string line;
    std::getline(std::cin, line);

    if (std::strcmp(argv[2], "end") == 0) {
        platform::EndProgram(2);
    }
    if (std::strcmp(argv[2], "exit") == 0) {
        std::exit(1);
    }
    // Only reached when EndProgram did not end the program at once.
    QFile marker(QFile::decodeName(argv[3]));
    if (marker.open(QIODevice::WriteOnly)) {
        marker.write("after");
    }
    return 0;
}
