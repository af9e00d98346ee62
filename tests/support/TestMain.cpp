#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests check log lines through listeners; the console echo only adds noise.
    if (!std::getenv("GK_TEST_LOG")) eng::Log::SetConsole(false);
    return RUN_ALL_TESTS();
}
