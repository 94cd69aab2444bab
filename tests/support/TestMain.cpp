#include <gtest/gtest.h>

#include "support/TestRoot.h"

int main(int argc, char** argv) {
    testsupport::installTestRoot();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
