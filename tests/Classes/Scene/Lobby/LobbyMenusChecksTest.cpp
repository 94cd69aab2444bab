// The lobby's world tour talk box over the button HUD's layouts: the days left, the last day and
// the closed event.
#include <gtest/gtest.h>

#include <string>

#include "LobbyNoticeFixture.h"
#include "screens/Lobby/LobbyInteractionHud.h"
#include "ui/CCZqFont.h"

namespace {

// Gives every test a lobby that has been entered and reconnected, with its popup queue emptied, so
// the first update of the talk box starts from a settled screen.
class LobbyMenusChecksTest : public lobbynotice::LobbyNoticeTest {
protected:
    void SetUp() override {
        LobbyNoticeTest::SetUp();
        // The base set-up has already added extra and dir. The paths are dropped and added again
        // so that the lobbyhud fixture comes first and its layouts win over files of the same name
        // in the other two.
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/lobbyhud/"));
        ZqFileUtils::AddSearchPath(extra.path().c_str());
        ZqFileUtils::AddSearchPath(dir.path().c_str());
        ZqFileUtils::ClearSearchPath();
        cStringTable* t = cStringTable::sharedClass();
        t->setText("v57_1350", "last day");
        t->setText("v57_1330", "##DayValue## days");
        t->setText("v58_1187", "closed");
        enterLobby();
        lobby->OnReconnectAfterProcess();
        cPopUpManager::sharedClass()->removeAllOrderPopup();
    }
    // The two bracketed answers keep a missing layer or font apart from a box that is there but
    // hidden, so a failed comparison shows which it was.
    std::string travelText() {
        LobbyInteractionHud* hud = lobby->getInteractionHud();
        CCZqUILayer* right = hud ? hud->GetMenuWithTag(TAG_LOBBY_MENU_RIGHT) : nullptr;
        CCZqFont* font = right ? right->getControlAsCCZqFont("<_text>travel") : nullptr;
        if (!font) return "<none>";
        return font->isVisible() ? font->getText().c_str() : "<hidden>";
    }
};

TEST_F(LobbyMenusChecksTest, TheWorldTourTalkBoxCountsTheDaysLeft) {
    LobbyInteractionHud* hud = lobby->getInteractionHud();
    ASSERT_NE(hud, nullptr);
    if (!hud->getButtonEnbale(BUTTON_LOBBY_TRAVEL)) hud->setButtonEnbale(BUTTON_LOBBY_TRAVEL);
    lobby->UpdateWorldTourBtnState();
    EXPECT_EQ(travelText(), "closed");
    addEvent(116, 900);
    _EVENT_INFO_CL* e = nullptr;
    if (cEventInfo* info = g->getInventory()->GetEventInfoByKind(116)) e = info->GetEventInfo();
    ASSERT_NE(e, nullptr);
    // Twelve hours hold no whole day, which gives the last-day text. The event is changed in
    // place, so the next update sees the new end.
    e->END_DATETIME = g->getServerTime() + 12 * 3600;
    lobby->UpdateWorldTourBtnState();
    EXPECT_EQ(travelText(), "last day");
    // The odd hour adds nothing to the count: 3 days and 3600 seconds show as 3.
    e->END_DATETIME = g->getServerTime() + 3 * 86400 + 3600;
    lobby->UpdateWorldTourBtnState();
    EXPECT_EQ(travelText(), "3 days");
}

}  // namespace
