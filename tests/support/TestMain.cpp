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

// The leak scan at exit must not walk the dynamic thread-local blocks that the GL driver's modules
// (opened at run time) hold: this sanitizer runtime misreads their table under the system's C
// library and its scanning thread crashes ("Tracer caught signal 11"), failing a suite whose tests
// all passed. The game's own thread-locals are static and are still scanned. ASAN_OPTIONS given
// at run time still take precedence.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

int main(int argc, char** argv) {
    testsupport::installTestRoot();
    testsupport::installSharedReset();
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ReleaseFontFacesAtEnd);
    return RUN_ALL_TESTS();
}
