// The blocked-account popup names the reason of every blocking result code.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "PopupFixture.h"
#include "screens/Common/cNoticeBox.h"
#include "ui/CCZqFont.h"
#include "ui/Text/cStringTable.h"

namespace {

class NoticeBoxChecks : public popuptest::PopupTest {
protected:
    // An ASSERT that fails in the base SetUp leaves only that function, so HasFatalFailure is
    // asked here before m_dir is used.
    void SetUp() override {
        PopupTest::SetUp();
        if (HasFatalFailure()) return;
        // The fixture file is copied in binary mode, so its bytes reach the temporary directory
        // without newline conversion.
        std::ifstream in(std::string(::testsupport::fixturePath("/utilnotice/spr/lobby_notice.zqspr")),
                         std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        ASSERT_TRUE(m_dir.write("spr/lobby_notice.zqspr", bytes.str()));
        // The notice file with the blocked-account layout goes before the popups' own.
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(m_dir.path().c_str());
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        ZqFileUtils::ClearSearchPath();
    }
};

TEST_F(NoticeBoxChecks, EveryBlockingResultCodeShowsItsReason) {
    // The reasons lie in two separate runs of string ids: codes 59 to 62 use s2253 to s2256 and
    // codes 63 to 66 use s2365 to s2368. One fixed offset from code to id would therefore fail: 59
    // + 2194 gives 2253, but 63 needs 2302. Each text is different, so a mix-up of two codes
    // shows.
    cStringTable::sharedClass()->setEntries({{"s2253", "bug"}, {"s2254", "hack"}, {"s2255", "abuse"},
                                             {"s2256", "words"}, {"s2365", "ads"}, {"s2366", "impostor"},
                                             {"s2367", "untruth"}, {"s2368", "gold trade"}});
    const struct {
        int code;
        const char* text;
    } cases[] = {{59, "bug"}, {60, "hack"},     {61, "abuse"},   {62, "words"},
                 {63, "ads"}, {64, "impostor"}, {65, "untruth"}, {66, "gold trade"}};
    for (const auto& c : cases) {
        cBlockedUserPopup* pop = cBlockedUserPopup::ShowBlockedUserPopup(0, c.code);
        ASSERT_NE(pop, nullptr) << c.code;
        CCZqFont* index = pop->getControlAsCCZqFont("<text>index");
        ASSERT_NE(index, nullptr);
        EXPECT_STREQ(index->getText().c_str(), c.text) << c.code;
        // Each popup is removed before the next code is tried, so the boxes do not pile up in the
        // scene.
        pop->removeFromParent();
    }
}

}  // namespace
