#include <gtest/gtest.h>

#include "engine/FontFreeType.h"
#include "support/SharedReset.h"
#include "support/TestRoot.h"

namespace {

// The engine keeps every font face it opens in a static cache, whose map is destroyed before the
// exit-time leak scan; emptied once the last test has run, no face is reported as lost.
class ReleaseFontFacesAtEnd : public testing::EmptyTestEventListener {
    void OnTestProgramEnd(const testing::UnitTest&) override { engine::FontFreeType::releaseAll(); }
};

}  // namespace

int main(int argc, char** argv) {
    testsupport::installTestRoot();
    testsupport::installSharedReset();
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ReleaseFontFacesAtEnd);
    return RUN_ALL_TESTS();
}
