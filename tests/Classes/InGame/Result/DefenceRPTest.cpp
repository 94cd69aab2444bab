// The rank-score defence offer: which popup the loss gets, the paid request and the server's
// answers coming back through the map process.
#include <string>
#include <vector>

#include "screens/InGame/Result/cDefenceRP.h"
#include "ui/CCZqFont.h"
#include "ui/cImgNumber.h"
#include "ui/Text/cStringTable.h"
#include "ResultFixture.h"
#include "model/cUtil.h"
#include "model/Social/cSNSManager.h"
#include "model/Account/cFriendInfo.h"
#include "model/Data/GlobalGameConstants.h"

namespace resulttest {
namespace {

using netclient::Bytes;
using netclient::readI32;

// InitDefenceRP() picks the layout from the review flag, the newbie level, the shields left and
// the friend map, so a test must set these first. A button then sends request 3001, and answer()
// hands the reply to the map process, which updates the result screen and removes the popup.
class DefenceRP : public ResultScreen {
protected:
    void SetUp() override {
        ResultScreen::SetUp();
        if (HasFatalFailure()) return;
        // A fixed seed makes draws from the drand48 family repeat from run to run.
        srand48(3);
        // The defence layouts of the result fixtures come before the shared popups' own.
        ZqFileUtils::RemoveAllSearchPaths();
        for (const char* folder : {"/result", "/ingame", "/popups"}) ZqFileUtils::AddSearchPath((std::string(GAME_FIXTURE_DIR) + folder).c_str());
        addText("s5334", "no shields");
        addText("s5335", "newbie");
        addText("s5344", "no friends");
        // A price above zero makes the paid button the normal case; the free-defence test sets it
        // to 0.
        value.currencyValue = 100;
        value.rankScoreShield = 60;
        // The part of the loss no shield covers; it appears on the result screen as "-25".
        value.notDefenceScore = 25;
        shields(1);
    }
    void TearDown() override {
        // The flag sits in the shared server info, and a test that fails during its review case
        // would otherwise leave it on for the next one.
        cGlobal::sharedClass()->getGameServerInfo()->bTest = 0;
        ResultScreen::TearDown();
    }
    // Sets the friend shields left in the result the map process holds. It has to run before
    // InitDefenceRP(), and before lostScreen(), which copies the count.
    void shields(int left) {
        GAMEOVERUSERINFO& mine = map->getGameOverResult()->Gui[0];
        mine.ServPNum = kServer;
        mine.iFriendRankShield = left;
    }
    // Files the record under its own uid and returns the same pointer the map holds, so a test can
    // read later changes from it.
    cFriendInfo* addFriend(const std::string& key) {
        auto* f = new cFriendInfo();
        f->setUID(key);
        f->setName("Ann");
        f->setFriendType(FRIEND_TYPE_SNS);
        (*cSNSManager::getInstance()->getFriendMap())[key] = f;
        return f;
    }
    static std::string label(CCZqUILayer* layer, const char* control) {
        CCZqFont* font = layer ? layer->getControlAsCCZqFont(control) : nullptr;
        return font ? font->getText().c_str() : "<none>";
    }
    // A control the layout does not have counts as not visible, so a false result does not prove
    // that it exists. Only the node's own flag is read, not those of its parents.
    static bool visible(CCZqUILayer* layer, const char* control) {
        engine::Node* node = layer->getControl(control);
        return node && node->isVisible();
    }
    // The reason the friend list is empty, as the popup shows it ("" when it shows none).
    static std::string reasonShown(CCZqUILayer* layer) {
        return visible(layer, "<text>flist_nothing") ? label(layer, "<text>flist_nothing") : "";
    }
    // These texts differ from the ones SetUp adds, and they are the ones the reasons are compared
    // with.
    static void nameReasons() {
        cStringTable::sharedClass()->setEntries(
            {{"s5334", "No shields left"}, {"s5335", "A new player"}, {"s5344", "No friends"}});
    }
    // A lost match's screen with the popup open under tag 503.
    cDefenceRP* openOn(cResult* screen) {
        // Gives null when the popup cannot be created or initialised; otherwise the popup is a
        // child of the screen, and the tests use getDefenceRpPopup() to see whether it is still
        // there.
        cDefenceRP* popup = cDefenceRP::node();
        if (!popup || !popup->InitDefenceRP(value)) return nullptr;
        screen->addChild(popup, 0, RESULT_POP_DEFENCE_RP);
        return popup;
    }
    cResult* lostScreen() {
        row(record, 0, 777, kServer, 1);
        row(record, 1, 900, 0, 0);
        // Carries over the count set with shields(), so that the record the screen is opened with
        // agrees with the result in the map process.
        record.Gui[0].iFriendRankShield = map->getGameOverResult()->Gui[0].iFriendRankShield;
        return open(&record);
    }
    // Calls the receive handler directly with a 12-byte body, an int32 code followed by an int64
    // score. In these tests 31 is success, 1016 the refusal of a friend shield and 7 some other
    // refusal.
    void answer(int32_t code, int64_t score) {
        const std::vector<char> body = Bytes().i32(code).i64(score);
        map->RECV_SC_RANK_DEFENCE_RESULT(body.data(), static_cast<int>(body.size()));
    }

    _stRPDefenceValue value;
};

// Each refusing case leaves the other conditions favourable, so that one condition alone decides:
// the new player has a shield and a friend, and the player without shields has a friend. Only the
// last case gets the friend layout; the review server gets the plain one without giving a reason.
TEST_F(DefenceRP, TheLossChoosesItsPopup) {
    nameReasons();
    struct Case {
        const char* name;
        bool review;
        int newbieMax;
        int shieldsLeft;
        bool withFriend;
        bool friendPopup;
        const char* reason;
    };
    const Case cases[] = {
        {"review server", true, -1, 1, true, false, ""},
        {"new player", false, 0, 1, true, false, "A new player"},
        {"no shields left", false, -1, 0, true, false, "No shields left"},
        {"no friends", false, -1, 1, false, false, "No friends"},
        {"a friend", false, -1, 1, true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the friend added in the round before; otherwise the "no friends" case would still
        // find "k1".
        cSNSManager::destroyInstance();
        cGlobal::sharedClass()->getGameServerInfo()->bTest = c.review ? 1 : 0;
        // With -1 the player does not count as new, with 0 they do.
        NEWBIE_MAX_LEVEL = c.newbieMax;
        shields(c.shieldsLeft);
        if (c.withFriend) addFriend("k1");
        cDefenceRP* popup = cDefenceRP::node();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->InitDefenceRP(value));
        EXPECT_EQ(reasonShown(popup), c.reason);
        EXPECT_EQ(std::string(popup->getMultiSceneName().c_str()), c.friendPopup ? "popRpDefence2" : "popRpDefence");
    }
}

TEST_F(DefenceRP, NewPlayersDefenceOfPriceZeroIsFree) {
    nameReasons();
    NEWBIE_MAX_LEVEL = 0;
    // At price 0 the free button replaces the paid one, while the reason shown stays that of a new
    // player.
    value.currencyValue = 0;
    cDefenceRP* popup = cDefenceRP::node();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->InitDefenceRP(value));
    EXPECT_EQ(reasonShown(popup), "A new player");
    EXPECT_TRUE(visible(popup, "<scene>newuserbuf"));
    EXPECT_TRUE(visible(popup, "<btn>freeBtn"));
    EXPECT_FALSE(visible(popup, "<btn>ok"));
}

// The switch changes both the layout and the kind number in the request: on gives popRpDefence4
// and 2, off gives popRpDefence and 1.
TEST_F(DefenceRP, TheFeatureSwitchDecidesWhichNumbersShow) {
    struct Case {
        bool on;
        const char* scene;
        int kind;
    };
    for (const Case& c : {Case{true, "popRpDefence4", 2}, Case{false, "popRpDefence", 1}}) {
        SCOPED_TRACE(c.on);
        featureRPDefence(c.on);
        // Without shields the friend layout is ruled out, so only the switch is left to choose
        // between the scenes.
        shields(0);
        cDefenceRP* popup = cDefenceRP::node();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->InitDefenceRP(value));
        EXPECT_EQ(std::string(popup->getMultiSceneName().c_str()), c.scene);
        stage->addChild(popup);
        popup->sendCommand("<btn>ok");
        EXPECT_TRUE(fullScreenIndicator());
        const std::vector<char> body = sent(3001);
        // 65 bytes of text field and an int32 kind make 69; the kind therefore starts at offset
        // 65.
        ASSERT_EQ(body.size(), 69u);
        EXPECT_EQ(std::vector<char>(body.begin(), body.begin() + 65), std::vector<char>(65, '\0'));
        EXPECT_EQ(readI32(body, 65), c.kind);
        EXPECT_FALSE(popup->UseFriendRankShield());
        popup->removeFromParent();
        // No answer arrives in this test, so the indicator is switched off by hand. Left on, it
        // would satisfy the check of the next round even if no request had raised it.
        cSceneManager::sharedClass()->BuildIndicator(false);
    }
}

// The friend flag follows the last choice: the victory button sets it, the gold button clears it
// again and sends kind 1. The meaning of a later 1016 answer depends on this flag.
TEST_F(DefenceRP, FriendPopupShowsTheFriendAndItsShieldCount) {
    MAX_FRIEND_RANK_SHIELD = 3;
    shields(2);
    addFriend("k9");
    cDefenceRP* popup = cDefenceRP::node();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->InitDefenceRP(value));
    ASSERT_EQ(std::string(popup->getMultiSceneName().c_str()), "popRpDefence2");  // the friend to send to
    stage->addChild(popup);
    popup->sendCommand("<btn>victory");
    EXPECT_TRUE(popup->UseFriendRankShield());
    popup->sendCommand("<btn>gold");
    EXPECT_FALSE(popup->UseFriendRankShield());
    EXPECT_EQ(readI32(sent(3001), 65), 1);
}

// The answer's score replaces the week score in the user record, in the result data and on the
// label: 5000 is shown as "week 5,000". The loss line shows the uncovered 25, not the whole loss.
TEST_F(DefenceRP, SuccessRestoresTheWeekScoreAndTheUncoveredLoss) {
    shields(0);
    cResult* screen = lostScreen();
    ASSERT_NE(screen, nullptr);
    cDefenceRP* popup = openOn(screen);
    ASSERT_NE(popup, nullptr);
    answer(31, 5000);
    const int64_t week = me->GetUserInfo()->weekRankScore;  // packed fields: read by value
    EXPECT_EQ(week, 5000);
    EXPECT_EQ(map->getResultPlayerData().newRankScore, 5000);
    EXPECT_EQ(label(screen->getResultMyInfoUI(), "<_text>weekScore"), "week 5,000");
    EXPECT_EQ(label(screen->getResultMyInfoUI(), "<_text>record"), "-25");
    EXPECT_EQ(screen->getDefenceRpPopup(), nullptr);
}

TEST_F(DefenceRP, AFriendShieldRefusalDisablesTheFriendChoice) {
    struct Case {
        int64_t score;
    };
    // The score sent along with the refusal must make no difference, so both zero and a positive
    // one are tried.
    for (const Case& c : {Case{0}, Case{5}}) {
        SCOPED_TRACE(c.score);
        cSNSManager::destroyInstance();
        addFriend("k1");
        shields(1);
        GAMEOVERRESULT copy{};
        row(copy, 0, 777, kServer, 1);
        copy.Gui[0].iFriendRankShield = 1;
        cResult* screen = open(&copy);
        ASSERT_NE(screen, nullptr);
        cDefenceRP* popup = openOn(screen);
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(std::string(popup->getMultiSceneName().c_str()), "popRpDefence2");  // the friend to send to
        // The answer takes the popup off the screen, yet its controls are read afterwards, so a
        // reference of its own is needed.
        popup->retain();
        // Sets the friend flag; without it the same code would only close the popup.
        popup->sendCommand("<btn>victory");
        answer(1016, c.score);
        EXPECT_FALSE(visible(popup, "<scene>flist"));
        auto* victory = dynamic_cast<CCZqMenuItemSprite*>(popup->getControl("<btn>victory"));
        ASSERT_NE(victory, nullptr);
        EXPECT_FALSE(victory->isEnabled());
        EXPECT_EQ(screen->getDefenceRpPopup(), nullptr);
        popup->release();
        // The next round opens a new screen, so this one is taken down first.
        screen->removeFromParent();
    }
}

TEST_F(DefenceRP, OtherRefusalsStillWriteTheUncoveredLoss) {
    shields(0);
    cResult* screen = lostScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(openOn(screen), nullptr);
    // Delivers the week score of the result before the refusal. The label then shows this 1,200
    // and not the 0 in the answer.
    resultArrived(1200);
    answer(7, 0);
    EXPECT_EQ(label(screen->getResultMyInfoUI(), "<_text>weekScore"), "week 1,200");
    EXPECT_EQ(label(screen->getResultMyInfoUI(), "<_text>record"), "-25");
    EXPECT_EQ(screen->getDefenceRpPopup(), nullptr);
}

// The friend button was not pressed, so code 1016 closes the popup and writes nothing: the loss
// line keeps its earlier text and the week score of 1,200 is not shown, unlike with other
// refusals.
TEST_F(DefenceRP, AFriendShieldRefusalAfterAPaidShieldOnlyCloses) {
    shields(0);
    cResult* screen = lostScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(openOn(screen), nullptr);
    const std::string before = label(screen->getResultMyInfoUI(), "<_text>record");
    resultArrived(1200);
    answer(1016, 0);
    EXPECT_EQ(screen->getDefenceRpPopup(), nullptr);
    EXPECT_EQ(label(screen->getResultMyInfoUI(), "<_text>record"), before);
    EXPECT_NE(label(screen->getResultMyInfoUI(), "<_text>weekScore"), "week 1,200");
}

TEST_F(DefenceRP, ASuccessfulFriendShieldRecordsTheMessage) {
    cFriendInfo* mate = addFriend("k1");
    shields(1);
    cResult* screen = lostScreen();
    ASSERT_NE(screen, nullptr);
    cDefenceRP* popup = openOn(screen);
    ASSERT_NE(popup, nullptr);
    popup->sendCommand("<btn>victory");
    // Read after the button press and before the answer, so the increase by one can only come from
    // the server's success.
    const int invites = me->GetUserInfo()->inviteCount;
    answer(31, 10);
    const int invitesAfter = me->GetUserInfo()->inviteCount;
    EXPECT_EQ(invitesAfter, invites + 1);
    // The same record that went into the friend map is changed, which is why the pointer from
    // addFriend() can be asked.
    EXPECT_FLOAT_EQ(mate->getUpdateAppInvitingTime(), 86400.0f);
    EXPECT_EQ(screen->getDefenceRpPopup(), nullptr);
}

}  // namespace
}  // namespace resulttest
