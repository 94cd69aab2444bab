// The lobby's event notices: the losing-streak notice in its recommendation and gold forms and
// where its OK leads (a scene, the losing-streak match 2903, or only the reserve flag while a
// buff notice waits), and the limited-time item reward popup with its request 6121.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "FamilyFixture.h"
#include "ui/CCZqMenuItemSprite.h"
#include "screens/Event/cEventPopupEx.h"
#include "screens/Event/cLimitedTimeItemRewardPopup.h"
#include "model/Data/RecommendItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/Mission/cBuffSystemManager.h"
#include "model/GlobalTags.h"
#include "support/SceneTransition.h"
#include "wire/RoomMessages.h"

namespace {

using namespace familytest;

// Lays out small sprite files and a recommendation table, shows each popup and presses its buttons
// by control name, as a player would. SetUp has to finish before a popup is created, because the
// layouts, texts and table rows used here come from the files and shared managers it fills. The
// streak tests share losingStreak() and press(), then read the outcome from the current scene, the
// reserve flag of the buff manager or the captured messages. The reward test builds its own popup
// and decodes the request from its raw bytes.
class EventNoticePopupsTest : public FamilyTest {
protected:
    void SetUp() override {
        FamilyTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // code below would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        enterLobby();
        const std::vector<std::string> streak = {text("<text>title"), layer("<layer>goods"), text("<text>subtitle", 40),
                                                 text("<text>info", 70), text("<_text>ok", 100), button("<btn>ok"),
                                                 button("<btn>close")};
        dir.write("spr/lobby_notice.zqspr", file({multi("eventpop_3_2", streak),
                                                  multi("eventpop_3", {layer("<layer>buff"), button("<btn>ok")})}));
        dir.write("spr/lobby_gift.zqspr",
                  file({multi("limited_pop", {layer("<layer>icon"), text("<text>itemname"), button("<btn>ok_btn"),
                                              button("<btn>cancel")})}));
        ZqFileUtils::ClearSearchPath();
        std::vector<RECOMMEND_ITEM_INFO> rows;
        for (int id = 1; id <= 4; ++id) {
            RECOMMEND_ITEM_INFO r{};
            r.id = id;
            // The row id goes into both keys, so row 4 has "sub4" and "info4". Of these keys only
            // sub4 is given a text below, which lets a test tell that row 4 was chosen.
            std::snprintf(r.textKey1, sizeof r.textKey1, "sub%d", id);
            std::snprintf(r.textKey2, sizeof r.textKey2, "info%d", id);
            rows.push_back(r);
        }
        writeRecords("Data/Recommend1.dat", rows);
        auto* recommended = new RecommendItemManager();
        ASSERT_TRUE(recommended->LoadRecommendItem1("Data/Recommend1.dat"));
        // Handed over only after the load succeeded; a failed load leaves SetUp before this line.
        cDataFileManager::sharedClass()->setRecommendItemMgr(recommended);
        for (const auto& kv : std::vector<std::pair<const char*, const char*>>{
                 {"s3033", "to the dice"}, {"s3030", "to the shop"}, {"s2334", "won %lld gold"}, {"sub4", "dice help"}})
            cStringTable::sharedClass()->setText(kv.first, kv.second);
    }
    void TearDown() override {
        // The table and the buffs sit in shared managers, so both are reset here, before the base
        // fixture is taken down.
        cDataFileManager::sharedClass()->setRecommendItemMgr(nullptr);
        cBuffSystemManager::purgeSharedClass();
        FamilyTest::TearDown();
    }
    // A press as the player makes it: only an enabled, visible button reacts.
    static bool press(CCZqUILayer* layer, const char* name) {
        auto* b = layer ? layer->getControlAsCCZqMenuItemSprite(name) : nullptr;
        if (!b || !b->isEnabled() || !b->isVisible()) return false;
        return layer->sendCommand(name);
    }
    // The popup is set up as the losing-streak notice first and joins the current scene only if
    // that worked. Null means that nothing was added.
    cEventPopupEx* losingStreak() {
        cEventPopupEx* popup = cEventPopupEx::node();
        if (!popup || !popup->showPopup(cEventPopupEx::EVENT_LOSING_STREAK)) return nullptr;
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cEventPopupEx, false);
        return popup;
    }
};

// Kind 4 leads to row 4, whose first key supplies the subtitle. The show flag is raised beforehand
// and must be down once the notice is up.
TEST_F(EventNoticePopupsTest, ALosingStreakOfKind4RecommendsTheDiceAndOkOpensThem) {
    g->setCCMInfo(cGlobal::stCCMInfo{true, 4});
    g->setShowLosingStreakPopup(true);
    cEventPopupEx* popup = losingStreak();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(g->getShowLosingStreakPopup());
    EXPECT_EQ(textIn(popup, "<_text>ok"), "to the dice");
    EXPECT_EQ(textIn(popup, "<text>subtitle"), "dice help");
    ASSERT_TRUE(press(popup, "<btn>ok"));
    // The scene id is read only after the transition started by OK has been run to its end.
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_INVENTORYDICE);
}

TEST_F(EventNoticePopupsTest, TheGoldFormStartsTheLosingStreakMatchUnlessABuffNoticeWaits) {
    setGroups({{10, 8, 1}});
    g->setSelectSeedType(2);
    for (bool buffWaiting : {true, false}) {
        SCOPED_TRACE(buffWaiting);
        cBuffSystemManager* buffs = cBuffSystemManager::sharedClass();
        // The pass with a waiting buff raises this flag in the shared manager, so it is lowered
        // before each pass; otherwise the second pass would read the old value.
        buffs->setIsReserveLosingStreakMatch(false);
        if (buffWaiting) buffs->AddBuffDirectInfo(77);
        else buffs->DeleteBuffDirectInfo(77);
        clearSent();
        cEventPopupEx* popup = losingStreak();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(press(popup, "<btn>ok"));
        const auto asked = sent(netid::CS_ASK_AUTO_MATCH);
        EXPECT_EQ(buffs->getIsReserveLosingStreakMatch(), buffWaiting);
        if (buffWaiting) {
            EXPECT_TRUE(asked.empty());
            continue;
        }
        ASSERT_EQ(asked.size(), 1u);
        stCS_ASK_AUTO_MATCH ask{};
        ASSERT_TRUE(roommsg::ReadBody(asked[0].data(), static_cast<int>(asked[0].size()), ask));
        EXPECT_EQ(int{ask.mode}, 3);
        EXPECT_EQ(int{ask.seedType}, 2);
        // The test does not fix which map is picked, only that its kind is not negative. The seed
        // type above is the 2 selected before the loop.
        EXPECT_GE(int{ask.mapKind}, 0);
        EXPECT_EQ(int{ask.maxUser}, 2);
        EXPECT_EQ(int{ask.dual}, 0);
        EXPECT_TRUE(g->m_bIsAutoMatchFromLosingStreak);
    }
}

TEST_F(EventNoticePopupsTest, ALimitedItemOfAnotherKindLooksUpIdZeroAndOnlyOkAsks) {
    struct Case {
        int kind;
        const char* button;
        bool asks;
    };
    for (const Case& c : std::vector<Case>{{7, "<btn>cancel", false}, {2, "<btn>ok_btn", true}}) {
        SCOPED_TRACE(c.button);
        clearSent();
        cLimitedTimeItemRewardPopup* popup = cLimitedTimeItemRewardPopup::node();
        ASSERT_NE(popup, nullptr);
        // The uid is larger than 32 bits can hold, so a cut on the way to the request would show
        // in the comparison below. showPopup also registers the popup: the test finds it by tag
        // without adding it.
        popup->showPopup(c.kind, 123456789012LL, 1);
        EXPECT_EQ(popup->getItemId(), 0);  // no such owned item, or a kind that is neither card nor lucky item
        ASSERT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_Perioditem_Reward_Popup), popup);
        ASSERT_TRUE(press(popup, c.button));
        EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_Perioditem_Reward_Popup), nullptr);
        const auto asked = sent(netid::CS_PERIODITEM_REWARD);
        ASSERT_EQ(asked.size(), c.asks ? 1u : 0u);
        if (!c.asks) continue;
        int32_t kind = 0;
        int64_t uid = 0;
        // The kind takes bytes 0 to 3 and the uid bytes 4 to 11, with no padding between them.
        // Copying avoids reading a 64-bit value at an offset that may not be aligned for it.
        std::memcpy(&kind, asked[0].data(), 4);
        std::memcpy(&uid, asked[0].data() + 4, 8);
        EXPECT_EQ(kind, 2);
        EXPECT_EQ(uid, 123456789012LL);
    }
}

}  // namespace
