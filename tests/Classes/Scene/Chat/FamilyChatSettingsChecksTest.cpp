// The family chat settings: each of the three marks governs its own kinds of family lines, and
// closing the settings rebuilds the open log with what they now let through.
#include <string>
#include <vector>

#include "ChatFixture.h"
#include "ui/CCZqFont.h"
#include "screens/Chat/cFamilyChatSettingPopup.h"
#include "screens/Family/cFamilyManagerChatRecords.h"
#include "engine/UserDefault.h"

namespace chattest {
namespace {

using FamilyChatSettingsChecksTest = ChatTest;

TEST_F(FamilyChatSettingsChecksTest, EachMarkGovernsItsOwnKindsOfFamilyLines) {
    family->addMember(member(11, FM_STATUS_MEMBER, 3, "Ann"));
    const int64_t now = g->getServerTime() * 1000;
    familyLine(now - 4000, "talk");
    familyLine(now - 3000, "start", 9, FAM_CHAT_NOTICE_START);
    familyLine(now - 2000, "login", 9, FAM_CHAT_NOTICE_LOGIN0);
    familyLine(now - 1000, "joined", 9, FAM_CHAT_NOTICE_JOIN);
    joinFamily(3);
    scenes->setCurSceneID(SCENE_CUBE);
    const struct {
        const char* mark;
        std::vector<std::string> shown;
    } cases[] = {
        {"<btn>setting_heck_1", {"start", "joined"}},            // players' lines off
        {"<btn>setting_heck_2_1", {"talk"}},                     // system notices off
        {"<btn>setting_heck_3", {"talk", "start", "login", "joined"}},  // login notices on
    };
    engine::UserDefault* store = engine::UserDefault::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mark);
        for (const char* key : {"FamilyChatNormalSetting", "FamilyChatSystemSetting", "FamilyChatConnectSetting"})
            store->deleteValueForKey(key);
        cChatUiPopup* window = cChatUiPopup::show(cChatUiPopup::E_CHAT_TAB_FAMILY);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(rows(window), 3) << "login notices are off by default";
        cFamilyChatSettingPopup* settings = cFamilyChatSettingPopup::node();
        ASSERT_NE(settings, nullptr);
        settings->onCommand(static_cast<engine::Node*>(settings), static_cast<void*>(const_cast<char*>(c.mark)));
        settings->onClosePopup();
        std::vector<std::string> shown;
        for (int i = 0; i < rows(window); ++i) shown.push_back(row(window, i)->getBodyTextControl()->getText().c_str());
        EXPECT_EQ(shown, c.shown);
        window->closePopup(nullptr);
        frames(20, 0.05f);
    }
}

}  // namespace
}  // namespace chattest
