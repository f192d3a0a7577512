// The start of every test program that drives the control. With --printer there is a default printer.

#include <gtest/gtest.h>
#include <ole2.h>

#include "host/printer.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (FAILED(OleInitialize(nullptr))) return EXIT_FAILURE;
    if (argc > 1 && std::string_view(argv[1]) == "--printer") glyphor::test::InstallPrinter();
    return RUN_ALL_TESTS();
}
