// The share popups after a match: level-up, record, rank-up and monopoly wins, with the
// time-line share controls, the feed post, WhatsApp and the share reports.
#include <string>
#include <vector>

#include "screens/InGame/Result/CWinTimeLinePopup.h"
#include "screens/InGame/Result/cLevelUp.h"
#include "screens/InGame/Result/cRankUp.h"
#include "screens/InGame/Result/cRecordBreaking.h"
#include "ui/CCZqFont.h"
#include "ui/cImgNumber.h"
#include "ResultFixture.h"
#include "model/cUtil.h"
#include "model/Social/cSNSManager.h"
#include "model/Account/SocialRecords.h"
#include "model/Account/cInventory.h"
#include "model/CLocalizeManager.h"
#include "model/Data/GlobalDataManager.h"
#include "host/JavaSide.h"
#include "sdk/QuillstarSDK.h"

namespace resulttest {
namespace {

using netclient::readI32;
using netclient::readI64;

// Drives the share popups directly, without opening a result screen. They report through
// process-wide objects (the Java side, the SDK recorder, the event list and the social manager),
// so SetUp puts these into a known state and TearDown clears the connection, the events and the
// borrowed option data.
class SharePopups : public ResultScreen {
protected:
    void SetUp() override {
        ResultScreen::SetUp();
        if (HasFatalFailure()) return;
        host::JavaSide::reset();
        sdk::QuillstarSDK::instance().reset();
        cGlobal::sharedClass()->getInventory()->setGlobalDataManager(&options);
        cGlobal::sharedClass()->ClearTimeLineEventList();
        // Connected is the default for these tests because the share controls are hidden without
        // it.
        cSNSManager::getInstance()->setIsFacebookConnected(true);
        // The first text frames the level bonus and the second a buff multiplier. The others are
        // the WhatsApp messages, each different so that a test can tell which popup sent it.
        addText("s2125", "bonus %s");
        addText("s2240", "x%.1f");
        addText("v61_gs6003", "levelled up");
        addText("v61_gs6001", "new record");
        addText("v61_gs6002", "passed a friend");
        addText("v61_gs6005", "triple monopoly");
    }
    void TearDown() override {
        cSNSManager::getInstance()->setIsFacebookConnected(false);
        cGlobal::sharedClass()->ClearTimeLineEventList();
        // The inventory may be missing if SetUp failed. Otherwise it must let go of the option
        // data before this fixture's member is destroyed.
        if (cGlobal::sharedClass()->getInventory()) cGlobal::sharedClass()->getInventory()->setGlobalDataManager(nullptr);
        ResultScreen::TearDown();
    }
    // Builds an event that can still be joined: no joins so far against a limit of 2 a day.
    // Passing joined = 2 uses up the limit. The kind must match the popup: 1 level-up, 2 record, 3
    // triple, 4 line, 5 tour, 6 rank-up.
    static OWNED_TIMELINE_EVENT event(int kind, int64_t seq, int buff = 0, int joined = 0) {
        OWNED_TIMELINE_EVENT e{};
        e.eventSeq = seq;
        e.timelineKind = kind;
        e.showEventDialog = 1;
        e.rewardPaid = 1;
        e.rewardLimitPerDay = 2;
        e.joinCount = joined;
        e.buffValue = buff;
        return e;
    }
    // A control that does not exist counts as not visible, so a false result does not tell a
    // hidden control from a missing one.
    static bool visible(CCZqUILayer* layer, const char* control) {
        engine::Node* node = layer->getControl(control);
        return node && node->isVisible();
    }
    // A missing control gives a marker text, so comparing with an empty string also proves that
    // the label exists.
    static std::string label(CCZqUILayer* layer, const char* control) {
        CCZqFont* font = layer->getControlAsCCZqFont(control);
        return font ? font->getText().c_str() : "<none>";
    }
    // Builds the popup in the order it needs: create, initialise for the new level, fill in the
    // new and old level, then add it to the stage. The old level is taken as one below the new.
    // Returns null if creation or initialising fails, and then nothing is added.
    cLevelUp* levelUp(int newLevel) {
        cLevelUp* popup = cLevelUp::node();
        if (!popup || !popup->InitLevelUp(newLevel)) return nullptr;
        popup->SetLevelUpInfo(newLevel, newLevel - 1);
        stage->addChild(popup);
        return popup;
    }
    // The latest feed post recorded since the SDK was reset, or null if there was none. Earlier
    // posts are passed over, so a loop sees the post of its current pass.
    const sdk::QuillstarSDK::Call* feed() { return sdk::QuillstarSDK::instance().last("facebookPostUIFeed"); }

    GlobalDataManager options;
};

TEST_F(SharePopups, LevelBonusOfThisAndTheNextLevel) {
    // The value 150 is a percentage per level, so the bonus is 1.5 times the level: level 3 gives
    // 4.5 and level 4 gives 6, written without a trailing zero.
    options.SetForceOptionData({_OPTION_DATA{36, 150}});
    // The limit is put well above the tested levels so that the ordinary layout is used.
    CLocalizeManager::sharedClass()->recvFuncEnableInfoJSON("{\"MaxLevel\":99}");
    struct Case {
        int level;
        const char* bonus;
        const char* next;
    };
    for (const Case& c : {Case{3, "bonus 4.5", "bonus 6"}, Case{2, "bonus 3", "bonus 4.5"}}) {
        SCOPED_TRACE(c.level);
        cLevelUp* popup = levelUp(c.level);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(std::string(popup->getMultiSceneName().c_str()), "popGameReward");
        EXPECT_EQ(popup->getCurLevel(), c.level);
        EXPECT_EQ(popup->getOldLevel(), c.level - 1);
        // The text is checked twice, from the static helper and from the label, so an error in the
        // sum can be told from one in the drawing.
        EXPECT_EQ("bonus " + cLevelUp::levelBonusText(c.level), c.bonus);
        EXPECT_EQ("bonus " + cLevelUp::levelBonusText(c.level + 1), c.next);
        EXPECT_EQ(label(popup, "<text>levelBonus"), c.bonus);
        EXPECT_EQ(label(popup, "<text>levelBonus2"), c.next);
        popup->removeFromParent();
    }
    EXPECT_EQ(cLevelUp::levelBonusText(1), "1.5");
}

TEST_F(SharePopups, AtTheLevelLimitTheMaximumLayoutHidesTheBonus) {
    options.SetForceOptionData({_OPTION_DATA{36, 150}});
    CLocalizeManager::sharedClass()->recvFuncEnableInfoJSON("{\"MaxLevel\":99}");
    // Reaching the limit is enough: level 99 with MaxLevel 99 already takes the maximum layout, as
    // there is no next level to show a bonus for.
    cLevelUp* popup = levelUp(99);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(std::string(popup->getMultiSceneName().c_str()), "popGameReward_Max");
    for (const char* control : {"<scene>icon_ranking", "<text>levelBonus", "<scene>icon_ranking2", "<text>levelBonus2"})
        EXPECT_FALSE(visible(popup, control)) << control;
}

TEST_F(SharePopups, LevelUpFeedPostsReportsAndCloses) {
    // The id needs more than 32 bits, so a report that cut it to an int would be noticed. The
    // event is added before the popup is built, which reads it while being set up.
    cGlobal::sharedClass()->AddTimeLineEvent(event(1, 0x123456789LL));
    cLevelUp* popup = levelUp(5);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getTimeLineEventActive());
    EXPECT_TRUE(visible(popup, "<btn>timelineBonusOn"));
    EXPECT_FALSE(visible(popup, "<btn>timelineBonusOff"));
    popup->sendCommand("<_btn>facebookBtn");
    const sdk::QuillstarSDK::Call* post = feed();
    ASSERT_NE(post, nullptr);
    // Guards the index accesses below, which reach up to the third argument.
    ASSERT_GE(post->args.size(), 3u);
    EXPECT_EQ(post->args[0], "gs1063");
    EXPECT_EQ(post->args[2], "tr1065");
    EXPECT_TRUE(cGlobal::sharedClass()->getReqTimeLine());
    const std::vector<char> wend = sent(6013);
    EXPECT_EQ(readI64(wend, 0), 0x123456789LL);
    // The event id takes 8 bytes and is followed by 257 and 1025 bytes, 1290 in all.
    EXPECT_EQ(wend.size(), 8u + 257u + 1025u);
    EXPECT_TRUE(popup->getIsClosingPopup());
}

TEST_F(SharePopups, WithoutTheEventOfItsKindNoTimeLineReport) {
    // An event of kind 2 belongs to the record popup, so the level-up popup must treat it as no
    // event at all.
    cGlobal::sharedClass()->AddTimeLineEvent(event(2, 77));
    cLevelUp* popup = levelUp(5);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->getTimeLineEventActive());
    EXPECT_TRUE(visible(popup, "<btn>timelineBonusOff"));
    popup->sendCommand("<_btn>facebookBtn");
    // Without a matching event the share is still reported, through 6082 instead of 6013. Its
    // first number names the sort of share: 5 for a level-up, 6 for a record and 7 for a monopoly
    // win.
    const std::vector<char> sns = sent(6082);
    EXPECT_EQ(sns.size(), 330u);
    EXPECT_EQ(readI32(sns, 0), 5);
    EXPECT_TRUE(nothingSent(6013));
}

TEST_F(SharePopups, LevelUpWhatsAppTearsDownTheUiAndThePopupStays) {
    cLevelUp* popup = levelUp(5);
    ASSERT_NE(popup, nullptr);
    // Remembered so that the test can show the popup keeps its place in the tree after sharing;
    // just its UI node is hidden.
    engine::Node* parent = popup->getParent();
    ASSERT_NE(parent, nullptr);
    popup->sendCommand("<_btn>whatsappBtn");
    EXPECT_EQ(host::JavaSide::instance()->getWhatsAppTexts(), (std::vector<std::string>{"levelled up"}));
    EXPECT_FALSE(popup->getIsClosingPopup());
    EXPECT_EQ(popup->getParent(), parent);
    ASSERT_NE(popup->getUINode(), nullptr);
    EXPECT_FALSE(popup->getUINode()->isVisible());
    // The UI is off: another press shares nothing more.
    popup->sendCommand("<_btn>whatsappBtn");
    EXPECT_EQ(host::JavaSide::instance()->getWhatsAppTexts(), (std::vector<std::string>{"levelled up"}));
}

TEST_F(SharePopups, RecordRollsTheScoreAndHoldsOkForItsLength) {
    cRecordBreaking* popup = cRecordBreaking::createRecordBreaking();
    ASSERT_NE(popup, nullptr);
    stage->addChild(popup);
    // The new score comes first and the old one second.
    popup->SetRecordBreakingInfo(1234567, 900);
    EXPECT_EQ(label(popup, "<text>popOldScore"), "900");
    // The button is held for 0.25 + 0.9 = 1.15 s, so it is still disabled at 1.1 s and enabled at
    // 1.2 s below.
    EXPECT_FLOAT_EQ(cRecordBreaking::okDelayFor(1234567), 0.25f + 0.9f);
    auto* ok = dynamic_cast<CCZqMenuItemSprite*>(popup->getControl("<btn>ok"));
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->isEnabled());
    tick(1.1);
    EXPECT_FALSE(ok->isEnabled());
    tick(0.1);
    EXPECT_TRUE(ok->isEnabled());
    auto* score = dynamic_cast<cImgNumber*>(popup->getControl("<_imgNum>score"));
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(std::string(score->getText().c_str()), std::string(cUtil::NumToMoney(1234567, 8, "_").c_str()));
    EXPECT_FALSE(visible(popup, "<scene>buff_bubble_01"));
}

TEST_F(SharePopups, EveryRecordPressBoastsAndTheBonusButtonKeepsItOpen) {
    cGlobal::sharedClass()->AddTimeLineEvent(event(2, 4242));
    cRecordBreaking* popup = cRecordBreaking::createRecordBreaking();
    ASSERT_NE(popup, nullptr);
    // The popup goes onto the match scene under its result tag so that its removal can be followed
    // by that tag.
    game->addChild(popup, 0, RESULT_POP_RECORD_BREAKING);
    // Pressing the off button still sends 3225 and brings up the share controls, but leaves the
    // event flag unset; the on button sets the flag and stores the event's id.
    popup->sendCommand("<btn>timelineBonusOff");
    EXPECT_EQ(readI32(sent(3225), 0), 120);
    EXPECT_FALSE(cGlobal::sharedClass()->getisTimeLineEvent());
    EXPECT_TRUE(visible(popup, "<scene>sharePopup"));
    EXPECT_TRUE(visible(popup, "<scene>shareDim"));
    popup->sendCommand("<btn>timelineBonusOn");
    EXPECT_EQ(readI32(sent(3225), 0), 120);
    EXPECT_TRUE(cGlobal::sharedClass()->getisTimeLineEvent());
    EXPECT_EQ(cGlobal::sharedClass()->getEventReq(), 4242);
    EXPECT_EQ(game->getChildByTag(RESULT_POP_RECORD_BREAKING), popup);
    popup->sendCommand("<btn>ok");
    EXPECT_EQ(readI32(sent(3225), 0), 120);
    // One boast for each of the three presses: off, on and ok.
    EXPECT_EQ(count(3225), 3);
    // Hiding takes 0.3 s, so the popup is still there after 0.2 s and gone after 0.4 s.
    tick(0.2);
    EXPECT_NE(game->getChildByTag(RESULT_POP_RECORD_BREAKING), nullptr);
    tick(0.2);
    EXPECT_EQ(game->getChildByTag(RESULT_POP_RECORD_BREAKING), nullptr);
}

TEST_F(SharePopups, RecordFeedAndWhatsApp) {
    cRecordBreaking* popup = cRecordBreaking::createRecordBreaking();
    ASSERT_NE(popup, nullptr);
    game->addChild(popup, 0, RESULT_POP_RECORD_BREAKING);
    popup->sendCommand("<_btn>whatsappBtn");
    // WhatsApp removes this popup at once, with no tick, so the feed part below needs a second
    // one.
    EXPECT_EQ(game->getChildByTag(RESULT_POP_RECORD_BREAKING), nullptr);
    EXPECT_EQ(host::JavaSide::instance()->getWhatsAppTexts(), (std::vector<std::string>{"new record"}));
    cRecordBreaking* second = cRecordBreaking::createRecordBreaking();
    ASSERT_NE(second, nullptr);
    game->addChild(second, 0, RESULT_POP_RECORD_BREAKING);
    second->sendCommand("<_btn>facebookBtn");
    ASSERT_NE(feed(), nullptr);
    EXPECT_EQ(feed()->args[0], "gs1061");
    EXPECT_EQ(feed()->args[2], "tr1066");
    EXPECT_EQ(readI32(sent(6082), 0), 6);
}

TEST_F(SharePopups, MonopolyWinsPostTheirOwnTexts) {
    struct Case {
        int type;
        const char* scene;
        int eventKind;
        const char* title;
        const char* body;
    };
    for (const Case& c : {Case{1, "TourismMonopoly", 5, "gs1069", "tr1064"}, Case{2, "LineMonopoly", 4, "gs1067", "tr1063"},
                          Case{3, "TripleMonopoly", 3, "gs1064", "tr1055"}}) {
        SCOPED_TRACE(c.type);
        CWinTimeLinePopup* popup = CWinTimeLinePopup::createWinTimeLinePopup();
        ASSERT_NE(popup, nullptr);
        // Initialising picks the layout and the event kind from the type, so it comes before the
        // inner popup is used.
        ASSERT_TRUE(popup->InitWinTimeLinePopup(c.type));
        EXPECT_EQ(std::string(popup->getPopup()->getMultiSceneName().c_str()), c.scene);
        EXPECT_EQ(popup->getTimeLineEventType(), c.eventKind);
        // Relies on the tour, line and triple tags being consecutive: type 3 gives the tour tag +
        // 2, the triple tag.
        game->addChild(popup, 0, RESULT_POP_ALL_TOUR + c.type - 1);
        popup->getPopup()->sendCommand("<_btn>facebookBtn");
        ASSERT_NE(feed(), nullptr);
        EXPECT_EQ(feed()->args[0], c.title);
        EXPECT_EQ(feed()->args[2], c.body);
        EXPECT_EQ(readI32(sent(6082), 0), 7);
        tick(0.4);
        EXPECT_NE(game->getChildByTag(RESULT_POP_ALL_TOUR + c.type - 1), nullptr) << "removed only at 0.5 s";
        tick(0.2);
        EXPECT_EQ(game->getChildByTag(RESULT_POP_ALL_TOUR + c.type - 1), nullptr);
    }
    CWinTimeLinePopup* other = CWinTimeLinePopup::createWinTimeLinePopup();
    ASSERT_NE(other, nullptr);
    // Types run from 1 to 3; anything above is refused and the popup must not be used.
    EXPECT_FALSE(other->InitWinTimeLinePopup(4));
    // No event was held during the loop, so none of the three posts may have reported one.
    EXPECT_TRUE(nothingSent(6013));
    // With the line-monopoly event held its id is reported.
    cGlobal::sharedClass()->AddTimeLineEvent(event(4, 502));
    CWinTimeLinePopup* line = CWinTimeLinePopup::createWinTimeLinePopup();
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->InitWinTimeLinePopup(2));
    EXPECT_TRUE(line->getTimeLineEventActive());
    game->addChild(line, 0, RESULT_POP_ALL_LINE);
    line->getPopup()->sendCommand("<_btn>facebookBtn");
    EXPECT_EQ(readI64(sent(6013), 0), 502);
}

TEST_F(SharePopups, TripleMonopolyWhatsAppHides) {
    CWinTimeLinePopup* popup = CWinTimeLinePopup::createWinTimeLinePopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->InitWinTimeLinePopup(3));
    game->addChild(popup, 0, RESULT_POP_ALL_TRIPLE);
    popup->getPopup()->sendCommand("<_btn>whatsappBtn");
    EXPECT_EQ(host::JavaSide::instance()->getWhatsAppTexts(), (std::vector<std::string>{"triple monopoly"}));
    // The inner popup hides first and the whole popup is removed at 0.5 s, so 0.6 s is enough.
    tick(0.6);
    EXPECT_EQ(game->getChildByTag(RESULT_POP_ALL_TRIPLE), nullptr);
}

TEST_F(SharePopups, RankUpWithoutAJuniorFriendFillsOnlyMyLine) {
    me->GetUserInfo()->weekRankScore = 4321;
    cSNSManager::getInstance()->setMyNickName("");
    cSNSManager::getInstance()->setMyName("second name");
    cRankUp* popup = cRankUp::createRankUp(4321);
    ASSERT_NE(popup, nullptr);
    popup->SetRankUpInfo(3, 5);
    // The doubled closing bracket is part of this control's name and must match the layout; the
    // other labels are written with a single one.
    EXPECT_EQ(label(popup->getPopup(), "<_text>>Info_2_rank"), "3");
    EXPECT_EQ(label(popup->getPopup(), "<_text>Info_2_text_2"), "4,321");
    // Without a friend to compare with, the other line exists but stays blank.
    EXPECT_EQ(label(popup->getPopup(), "<_text>Info_1_rank"), "");
    EXPECT_EQ(popup->getHighScore(), 4321);
    EXPECT_EQ(popup->getTimeLineEventType(), 6);
    game->addChild(popup, 0, RESULT_POP_RANKUP);
    popup->getPopup()->sendCommand("<_btn>whatsappBtn");
    EXPECT_EQ(host::JavaSide::instance()->getWhatsAppTexts(), (std::vector<std::string>{"passed a friend"}));
    tick(0.6);
    EXPECT_EQ(game->getChildByTag(RESULT_POP_RANKUP), nullptr);
}

TEST_F(SharePopups, ShareControlsFollowTheConnectionAndTheEvent) {
    struct Case {
        const char* name;
        bool connected;
        OWNED_TIMELINE_EVENT ev;
        bool on, off, info, ok;
        const char* facebook;
    };
    // Being connected comes first: without it the share controls stay hidden even though an event
    // is held. Once connected, 2 joins of 2 switch the bonus button to off, and a buff of 50 per
    // cent is written as 1 + 50 / 100, x1.5. A buff of 0 leaves that label blank.
    const Case cases[] = {
        {"not connected", false, event(2, 1), false, false, false, true, ""},
        {"limit reached", true, event(2, 1, 0, 2), false, true, true, true, ""},
        {"buff 50", true, event(2, 1, 50), true, false, true, true, "x1.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Connection and event are set before the popup is created, because its controls are read
        // straight after creation with no tick.
        cSNSManager::getInstance()->setIsFacebookConnected(c.connected);
        cGlobal::sharedClass()->ClearTimeLineEventList();
        cGlobal::sharedClass()->AddTimeLineEvent(c.ev);
        cRecordBreaking* popup = cRecordBreaking::createRecordBreaking();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(visible(popup, "<btn>timelineBonusOn"), c.on);
        EXPECT_EQ(visible(popup, "<btn>timelineBonusOff"), c.off);
        EXPECT_EQ(visible(popup, "<scene>info"), c.info);
        EXPECT_EQ(visible(popup, "<btn>ok"), c.ok);
        EXPECT_FALSE(visible(popup, "<scene>sharePopup"));
        EXPECT_EQ(label(popup, "<_text>facebook"), c.facebook);
    }
}

}  // namespace
}  // namespace resulttest
