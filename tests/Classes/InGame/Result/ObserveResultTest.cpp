// The watcher's result: the cards, the most-liked rule, the reward gauge, skipping and leaving.
#include <string>
#include <vector>

#include "screens/InGame/Result/cObserveResultPopup.h"
#include "screens/InGame/Result/cObserveResultUserInfo.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqFont.h"
#include "ui/cImgNumber.h"
#include "ResultFixture.h"
#include "model/cUtil.h"
#include "model/Account/cInventory.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Data/RondelItemManager.h"
#include "engine/Event.h"

namespace resulttest {
namespace {

using netclient::readI32;
using netclient::readI64;

// Opens the watcher's popup over a hand-filled game-over record and reads its cards, labels and
// gauge back through their control names. SetUp puts the starting points, tickets and cheer-up
// list into the shared cGlobal and seats two players; a test then calls twoRows, opens the popup
// and drives time with step or tick. The popup empties the cheer-up list when it opens, so a
// second popup in the same test needs the list set again. TearDown undoes the watching flag, the
// list and the inventory's pointers before the base class clears the scene.
class ObserveResult : public ResultScreen {
protected:
    void SetUp() override {
        ResultScreen::SetUp();
        if (HasFatalFailure()) return;
        srand48(5);
        cGlobal* g = cGlobal::sharedClass();
        g->getInventory()->setGlobalDataManager(&options);
        g->getInventory()->setRondelItemManager(&items);
        // Option 49 is the gauge size: with 100 the gauge reads 77 points as 0.77 and the label as
        // "77/100".
        options.SetForceOptionData({_OPTION_DATA{49, 100}});
        g->setWatchingObserveGame(true);
        // The starting values (80 points, 3 tickets) differ from the final ones below (77 and 4),
        // so a label shows which set it was filled from.
        g->setBeginObserveSPointExp(80);
        g->setBeginObserveTicketCount(3);
        g->setCheerUpValueList({30, 30, 30});
        me->GetUserInfo()->sendSPointExp = 77;
        me->GetUserInfo()->characterTicketCount = 4;
        seat(1, 900, 0, 0);
        seat(2, 901, 1, 5);
    }
    void TearDown() override {
        cGlobal* g = cGlobal::sharedClass();
        g->setWatchingObserveGame(false);
        g->setCheerUpValueList({});
        // TearDown also runs when SetUp stopped early, hence the null check. The two managers are
        // members of this fixture, so the shared inventory must let go of them before they are
        // destroyed.
        if (g->getInventory()) {
            g->getInventory()->setGlobalDataManager(nullptr);
            g->getInventory()->setRondelItemManager(nullptr);
        }
        ResultScreen::TearDown();
    }
    // The client slot and the server number are separate: slot 1 holds server 0 and slot 2 holds
    // server 1. The record's rows carry the server number, not the slot.
    void seat(int slot, int64_t uid, int server, int colour) {
        USERINFO user{};
        user.userUID = uid;
        helper->SetPlayerInfo(slot, &user);
        cPlayer* p = helper->GetPlayerInfo(slot);
        p->SetPlayerNum(server);
        p->SetPlayerColorIndex(colour);
        p->GetMatchState()[cPlayer::kMatchPlayState] = 1;
        p->GetMatchState()[cPlayer::kMatchPlaySet] = 1;
    }
    // Two players of servers 0 and 1 with their likes in this match.
    void twoRows(int likes0, int likes1) {
        row(record, 0, 900, 0, 0);
        row(record, 1, 901, 1, 1);
        record.Gui[0].iPopularPointInGame = likes0;
        record.Gui[1].iPopularPointInGame = likes1;
        // The weekly count includes this match's likes, so weekly minus in-game is always 10 for
        // row 0 and 20 for row 1. With 7 likes row 1 has 27 for the week and had 20 before.
        record.Gui[0].iWeeklyPopularPoint = likes0 + 10;
        record.Gui[1].iWeeklyPopularPoint = likes1 + 20;
    }
    cObserveResultPopup* openPopup() {
        cObserveResultPopup* popup = cObserveResultPopup::node();
        if (!popup) return nullptr;
        // The record is a fixture member, so the pointer handed over here outlasts the popup.
        popup->SetObserveResultInfo(&record);
        game->addChildWithZorderTag(popup, 0x400000, 0);
        return popup;
    }
    static cObserveResultUserInfo* card(cObserveResultPopup* popup, const char* slot) {
        engine::Node* holder = popup->getControl(slot);
        // The card is the first child of its holder; a missing slot, an empty holder or a child of
        // another type all give null.
        return holder && !holder->getChildren().empty() ? dynamic_cast<cObserveResultUserInfo*>(holder->getChildren().front())
                                                        : nullptr;
    }
    // Whether the card plays the best-liked mark ("nice_icon", or "win_nice_icon" on a winner).
    static bool bestMarked(cObserveResultUserInfo* card) {
        for (const char* mark : {"<scene>nice_icon", "<scene>win_nice_icon"})
            if (auto* sprite = dynamic_cast<CCZqSprite*>(card->getControl(mark)))
                if (sprite->aniIsPlaying()) return true;
        return false;
    }
    // Whether the popup shows the "touch to close" effect of a skipped popup.
    static bool closeTouchShown(cObserveResultPopup* popup) {
        for (engine::Node* child : popup->getChildren())
            if (auto* effect = dynamic_cast<CCZqSprite*>(child)) {
                const char* scene = effect->getMultiSceneName(effect->aniGetDrawingNo());
                // The scene name can be null, and a std::string must not be built from null.
                if (scene && std::string(scene) == "close_touch") return true;
            }
        return false;
    }
    static std::string label(CCZqUILayer* layer, const char* control) {
        CCZqFont* font = layer ? layer->getControlAsCCZqFont(control) : nullptr;
        return font ? font->getText().c_str() : "<none>";
    }
    static std::string number(CCZqUILayerEx* layer, const char* control) {
        cImgNumber* n = layer->getControlAsImgNumber(control);
        return n ? n->getText().c_str() : "<none>";
    }
    // One update with the whole dt, unlike tick, which splits the time into 0.1 s updates.
    static void step(float dt) { engine::Director::getInstance()->getScheduler()->update(dt); }
    void touch(cObserveResultPopup* popup) {
        engine::Touch t;
        t.setTouchInfo(0, engine::Vec2(5, 5));
        // Calls the handler directly at a fixed point, so no touch dispatch is involved and
        // repeated touches are identical.
        popup->onTouchBegan(&t, nullptr);
    }

    GlobalDataManager options;
    RondelItemManager items;
};

TEST_F(ObserveResult, OnlyAUniqueTopLikeCountIsMarkedBest) {
    struct Case {
        const char* name;
        int likes0, likes1;
        int best;
    };
    // best is the server number of the marked card; -1 matches neither card, so both must be
    // unmarked.
    for (const Case& c : {Case{"a tie", 5, 5, -1}, Case{"nobody liked", 0, 0, -1}, Case{"server 1 leads", 3, 7, 1}}) {
        SCOPED_TRACE(c.name);
        twoRows(c.likes0, c.likes1);
        cObserveResultPopup* popup = openPopup();
        ASSERT_NE(popup, nullptr);
        cObserveResultUserInfo* first = card(popup, "<layer>list2_0");
        cObserveResultUserInfo* second = card(popup, "<layer>list2_1");
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(bestMarked(first), c.best == 0);
        EXPECT_EQ(bestMarked(second), c.best == 1);
        EXPECT_EQ(std::string(first->getMultiSceneName().c_str()), "watch_result_0_win");
        EXPECT_EQ(std::string(second->getMultiSceneName().c_str()), "watch_result_1")
            << "colour 5 reads as 1";
        EXPECT_EQ(label(first, "<text>UserName"), "p900");
        // Likes before this match, then the weekly count once the effect's delay has passed.
        EXPECT_EQ(number(second, "<_imgNum>like"), "20");
        tick(0.3);
        EXPECT_EQ(number(second, "<_imgNum>like"), c.likes1 > 0 ? std::to_string(c.likes1 + 20) : "20");
        popup->removeFromParent();
        // Opening the popup took the list, so it is filled again for the next case.
        cGlobal::sharedClass()->setCheerUpValueList({30, 30, 30});
    }
}

TEST_F(ObserveResult, TheGaugeWalksTheLikesAndEndsOnTheSentPoints) {
    twoRows(1, 2);
    cObserveResultPopup* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    // The three entries of 30 add up to 90; the likes in the record (1 and 2) play no part in it.
    EXPECT_EQ(label(popup, "<_text>like_num"), "90");
    EXPECT_EQ(label(popup, "<text>gift"), "3");
    EXPECT_TRUE(cGlobal::sharedClass()->getCheerUpValueList().empty()) << "the gauge takes the list";
    CCZqSprite* gauge = popup->getGauge();
    ASSERT_NE(gauge, nullptr);
    engine::Node* plus = popup->getControl("<layer>key_eft_num");
    ASSERT_NE(plus, nullptr);
    // Three entries: a third of a second each, to 80 of 100, then full twice. The first
    // update only starts the sequence.
    step(0.0f);
    // 0.34 s is just over a third of a second, so each of the three steps ends exactly one entry.
    step(0.34f);
    EXPECT_NEAR(gauge->aniGetProgressRatio(), 0.8f, 0.02f);
    EXPECT_TRUE(plus->getChildren().empty());
    step(0.34f);
    EXPECT_NEAR(gauge->aniGetProgressRatio(), 1.0f, 1e-3f);
    // The first entry adds no node here; the second and the third add one each.
    EXPECT_EQ(plus->getChildren().size(), 1u);
    EXPECT_FALSE(closeTouchShown(popup));
    step(0.34f);
    EXPECT_EQ(plus->getChildren().size(), 2u);
    EXPECT_TRUE(closeTouchShown(popup));  // the gauge's end skips: the next touch leaves
    // At the end the gauge leaves the walked value of 1.0 for the player's own points, 77 of 100,
    // and the ticket label goes from the starting 3 to the player's 4.
    EXPECT_NEAR(gauge->aniGetProgressRatio(), 0.77f, 1e-3f);
    EXPECT_EQ(label(popup, "<text>giftpoint"), "77/100");
    EXPECT_EQ(label(popup, "<text>gift"), "4");
}

TEST_F(ObserveResult, AGaugeSizeBelowOneGivesRatioZero) {
    EXPECT_FLOAT_EQ(cObserveResultPopup::gaugeRatio(50, 0, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(cObserveResultPopup::gaugeRatio(50, -3, 1.0f), 0.0f);
    // A value above the size is capped: 150 of 100 gives 1, not 1.5.
    EXPECT_FLOAT_EQ(cObserveResultPopup::gaugeRatio(150, 100, 1.0f), 1.0f);
    options.SetForceOptionData({_OPTION_DATA{49, 0}});
    twoRows(1, 2);
    cObserveResultPopup* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    // Twelve updates pass the whole one-second walk, so the final ratio is checked with size 0 as
    // well, not only the steps on the way.
    tick(1.2);
    ASSERT_NE(popup->getGauge(), nullptr);
    EXPECT_FLOAT_EQ(popup->getGauge()->aniGetProgressRatio(), 0.0f);
    EXPECT_TRUE(popup->getControl("<layer>key_eft_num")->getChildren().empty());
}

TEST_F(ObserveResult, FirstTouchSkipsSecondLeaves) {
    twoRows(1, 2);
    cObserveResultPopup* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    touch(popup);
    EXPECT_TRUE(closeTouchShown(popup));
    // No scheduler update has run since opening, so the touch itself moves the gauge to its final
    // value.
    EXPECT_NEAR(popup->getGauge()->aniGetProgressRatio(), 0.77f, 1e-3f);
    EXPECT_TRUE(nothingSent(6129));
    touch(popup);
    const std::vector<char> leave = sent(6129);
    // Twelve bytes: the room number as 4 bytes at offset 0, then this player's id, 777, as 8 bytes
    // at offset 4.
    ASSERT_EQ(leave.size(), 12u);
    EXPECT_EQ(readI32(leave, 0), kRoom);
    EXPECT_EQ(readI64(leave, 4), 777);
}

TEST_F(ObserveResult, UntouchedItWarnsAtFifteenAndLeavesAtTwentyFive) {
    twoRows(1, 2);
    cObserveResultPopup* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    CCZqLayer* timer = popup->getControlAsCCZqLayer("<layer>dTimer");
    ASSERT_NE(timer, nullptr);
    // The checks fall at 14.9, 15.1, 24.9 and 25.1 s. The 0.1 s margin on each side keeps rounding
    // in the summed float steps from deciding the result.
    tick(14.9);
    EXPECT_TRUE(timer->getChildren().empty());
    tick(0.2);
    EXPECT_FALSE(timer->getChildren().empty());
    tick(9.8);
    // The gauge ended by itself after about one second; that skip alone must not send the leave
    // request.
    EXPECT_TRUE(nothingSent(6129));
    tick(0.2);
    EXPECT_EQ(sent(6129).size(), 12u);
}

TEST_F(ObserveResult, FrameColoursFollowTheTeamOrTheServerNumber) {
    struct Case {
        int team, teamColour, server, entry;
    };
    // Without a team the entry is the server number (0 and 1). With a team only the team colour
    // counts: 1 gives 4, 2 gives 1, 3 gives 5, and the unlisted 9 falls back to 0, whatever the
    // server number is.
    for (const Case& c : {Case{0, 0, 0, 0}, Case{0, 0, 1, 1}, Case{1, 1, 3, 4}, Case{1, 2, 0, 1}, Case{1, 3, 0, 5},
                          Case{1, 9, 2, 0}}) {
        GAMEOVERUSERINFO r{};
        r.stPs.Team = static_cast<uint8_t>(c.team);
        r.stPs.cTeamColor = static_cast<uint8_t>(c.teamColour);
        r.ServPNum = static_cast<uint8_t>(c.server);
        EXPECT_EQ(cObserveResultUserInfo::frameColourOf(r), c.entry) << c.team << "/" << c.teamColour << "/" << c.server;
    }
    // Left uninitialised on purpose of the check: the values below can only come from colourOf,
    // which has to fill all three bytes even for index 9.
    uint8_t rgb[3];
    cObserveResultUserInfo::colourOf(9, rgb);
    EXPECT_EQ(rgb[0], 255);
    EXPECT_EQ(rgb[1], 36);
    EXPECT_EQ(rgb[2], 30);
    cObserveResultUserInfo::colourOf(5, rgb);
    // The buffer still held green 36 from the call before, so 209 shows that it was written again.
    EXPECT_EQ(rgb[1], 209);
}

}  // namespace
}  // namespace resulttest
