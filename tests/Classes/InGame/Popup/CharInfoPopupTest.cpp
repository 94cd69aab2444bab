// The player information popup: the greeting written into the record, the buttons by whose
// popup it is, the card grade's line, the auto-play switch and the local-only answers for a
// second dual-control seat.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "InGame/Hud/CUIHudLinks.h"
#include "InGame/Popup/CCharInfoPopUp.h"
#include "RenderBridge/CCZqMenuItemSprite.h"
#include "RenderBridge/CCZqResizablePopupEx.h"
#include "Scene/Family/cFamilyManager.h"
#include "Util/CLocalizeManager.h"
#include "Util/Data/ItemRecords.h"
#include "Util/Data/RondelItemManager.h"
#include "WatchFixture.h"

namespace ingamepopup {
namespace {

using netclient::Bytes;

constexpr int kCardItem = 50001;  // the client tables know no item below 10,001
constexpr int kBookmark = 3223;
constexpr int kInvite = 6162;
constexpr int kAutoPlay = 3211;

class CharInfo : public Watch {
protected:
    void SetUp() override {
        Watch::SetUp();
        if (HasFatalFailure()) return;
        // The feature switches' manager sets its own default font when it starts: start it
        // first, then put the test font back.
        CLocalizeManager::sharedClass();
        CCZqUILayer::s_defaultFontName = kDejaVu;
        texts({{"s2370", "hello there"}, {"s1531", "ability"}, {"s2388", "S-class ability"}, {"s2918", "not here"},
               {"v64_1401", "invited here only"}});
        _ITEM_INFO card;
        std::memset(static_cast<void*>(&card), 0, sizeof(card));
        card.itemInfoUID = kCardItem;
        data.write("Data/ItemList.dat", std::string(reinterpret_cast<const char*>(&card), sizeof(card)));
        ZqFileUtils::ClearSearchPath();
        ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
        cGlobal::sharedClass()->getInventory()->setRondelItemManager(&items);
        me->GetUserInfo()->stCharInfo.itemInfoUID = kCardItem;
        std::strcpy(me->GetUserInfo()->NickName, "Mina");
        std::strcpy(me->GetUserInfo()->Greeting, "my own words");
        cPlayer* other = helper->GetPlayerInfo(1);
        other->GetUserInfo()->userUID = 888;
        other->GetUserInfo()->DBConnectID = 12;
        other->GetUserInfo()->stCharInfo.itemInfoUID = kCardItem;
        std::strcpy(other->GetUserInfo()->NickName, "Ola");
        other->SetPlayerNum(0);
    }
    void TearDown() override {
        cGlobal::sharedClass()->getInventory()->setRondelItemManager(nullptr);
        cFamilyManager::purgeSharedClass();
        Watch::TearDown();
    }
    CCharInfoPopUp* open(int slot) {
        CCharInfoPopUp* popup = CCharInfoPopUp::node();
        if (!popup || !popup->initCharInfoPopUp(slot)) return nullptr;
        game->addChildWithZorderTag(popup, CCharInfoPopUp::kLayer, CCharInfoPopUp::kKind);
        return popup;
    }
    static bool enabled(CUIPopUp* popup, const char* name) {
        CCZqMenuItemSprite* button = popup->getControlAsCCZqMenuItemSprite(name);
        return button && button->isEnabled();
    }
    void secondSeat(int slot) { helper->GetPlayerInfo(slot)->GetMatchState()[hudlink::kDualControlOffset] = 2; }
    // The body text of the guide notice on the match scene, "" without one.
    std::string guideText() {
        for (engine::Node* child : game->getChildren())
            if (auto* notice = dynamic_cast<CCZqResizablePopupEx*>(child))
                if (CCZqFont* body = notice->getBodyTextControl()) return body->getText().c_str();
        return "";
    }

    RondelItemManagerClient items;
};

TEST_F(CharInfo, AnEmptyGreetingOrASecondSeatShowsTheDefaultAndKeepsIt) {
    struct Case {
        const char* what;
        const char* greeting;
        bool second;
        const char* shownText;
    } cases[] = {{"own words", "see you", false, "see you"},
                 {"empty", "", false, "hello there"},
                 {"second dual seat", "its own words", true, "hello there"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        USERINFO* user = helper->GetPlayerInfo(1)->GetUserInfo();
        std::strcpy(user->Greeting, c.greeting);
        helper->GetPlayerInfo(1)->GetMatchState()[hudlink::kDualControlOffset] = c.second ? 2 : 0;
        CCharInfoPopUp* popup = open(1);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(textOf(popup, "<text>greeting_text"), c.shownText);
        EXPECT_STREQ(user->Greeting, c.shownText);
        EXPECT_EQ(textOf(popup, "<text>popName"), "Ola");
        popup->removeFromParent();
    }
}

TEST_F(CharInfo, NoPlayerOrNoCardRecordOpensNothing) {
    EXPECT_EQ(open(3), nullptr);
    helper->GetPlayerInfo(1)->GetUserInfo()->stCharInfo.itemInfoUID = 4242;
    EXPECT_EQ(open(1), nullptr);
}

TEST_F(CharInfo, TheBookmarkButtonByWhosePopupItIs) {
    CCharInfoPopUp* own = open(0);
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(shown(own, "<btn>friend+"));
    EXPECT_FALSE(shown(own, "<btn>family"));  // the family button is hidden for me
    EXPECT_TRUE(shown(own, "<btn>autoPlayer"));
    own->removeFromParent();
    CCharInfoPopUp* other = open(1);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(shown(other, "<btn>friend+"));
    EXPECT_FALSE(shown(other, "<btn>autoPlayer"));  // not controlled here
    command(other, "<btn>friend+");
    const std::vector<char> body = sent(kBookmark);
    ASSERT_EQ(body.size(), 8u);
    EXPECT_EQ(netclient::readI64(body, 0), 888);
    // The bookmark takes the popup off the scene.
    EXPECT_EQ(game->getChildWithZorderTag(CCharInfoPopUp::kLayer, CCharInfoPopUp::kKind), nullptr);
}

TEST_F(CharInfo, TheCardGradeLine) {
    struct Case {
        int grade;
        bool sClass;
        const char* line;
    } cases[] = {{3, false, "ability"}, {4, true, "S-class ability"}, {5, true, "S-class ability"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        helper->GetPlayerInfo(1)->GetUserInfo()->stCharInfo.gradeType = c.grade;
        CCharInfoPopUp* popup = open(1);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(shown(popup, "<scene>SclassBG"), c.sClass);
        EXPECT_EQ(textOf(popup, "<text>gageInfoText_1"), c.line);
        popup->removeFromParent();
    }
}

TEST_F(CharInfo, SwitchingAutoPlayOffHoldsTheNextPopupsButton) {
    me->SetAutoPlay(2);
    CCharInfoPopUp* popup = open(0);
    ASSERT_NE(popup, nullptr);
    popup->retain();
    CCZqMenuItemSprite* button = popup->getControlAsCCZqMenuItemSprite("<btn>autoPlayer");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    popup->onCommand(static_cast<engine::Node*>(button), static_cast<void*>(const_cast<char*>("<btn>autoPlayer")));
    const std::vector<char> body = sent(kAutoPlay);
    EXPECT_EQ(body, std::vector<char>(Bytes().i32(kUNum).u8(0).i32(kServer)));
    EXPECT_TRUE(hudBoard->getPreventAutoPlayTurn());
    EXPECT_FALSE(button->isEnabled());
    step(0.5f);
    EXPECT_EQ(popup->getParent(), nullptr);
    popup->release();
    CCharInfoPopUp* next = open(0);
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(enabled(next, "<btn>autoPlayer"));
    // Switching on needs no button and sends mode 2.
    me->SetAutoPlay(0);
    command(next, "<btn>autoPlayer");
    EXPECT_EQ(sent(kAutoPlay), std::vector<char>(Bytes().i32(kUNum).u8(2).i32(kServer)));
}

TEST_F(CharInfo, ASecondSeatGetsLocalAnswersOnly) {
    secondSeat(1);
    struct Case {
        int64_t family;
        std::string notice;
    } cases[] = {{0, "invited here only"}, {9, cUtil::GetStringForResultCode(1237).c_str()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        helper->GetPlayerInfo(1)->SetFamilyID(c.family);
        cFamilyManager::purgeSharedClass();
        CCharInfoPopUp* popup = open(1);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(enabled(popup, "<btn>family"));
        command(popup, "<btn>FAMILY");  // exact case only
        EXPECT_TRUE(enabled(popup, "<btn>family"));
        command(popup, "<btn>family");
        EXPECT_FALSE(enabled(popup, "<btn>family"));
        EXPECT_FALSE(cFamilyManager::sharedClass()->IsSendableFakeFamilyInvite(888));
        EXPECT_EQ(guideText(), c.notice);
        popup->removeFromParent();
        // Shown once: the next popup offers no invitation; its bookmark takes it off the scene.
        CCharInfoPopUp* again = open(1);
        ASSERT_NE(again, nullptr);
        EXPECT_FALSE(enabled(again, "<btn>family"));
        command(again, "<btn>friend+");
        EXPECT_EQ(game->getChildWithZorderTag(CCharInfoPopUp::kLayer, CCharInfoPopUp::kKind), nullptr);
    }
    EXPECT_TRUE(nothingSent(kInvite));
    EXPECT_EQ(count(kBookmark), 0);
}

TEST_F(CharInfo, TheBackKeyCloses) {
    CCharInfoPopUp* popup = open(1);
    ASSERT_NE(popup, nullptr);
    popup->retain();
    engine::EventKeyboard back(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    popup->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, &back);
    EXPECT_TRUE(back.isStopped());
    step(0.5f);
    EXPECT_EQ(popup->getParent(), nullptr);
    popup->release();
}

}  // namespace
}  // namespace ingamepopup
