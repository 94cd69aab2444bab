// The treasure mode's state and entry rules: the login info of message 8105 and what it starts,
// the entry verdicts and their refusal texts, and which grades, cards and dice may play.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "../Data/DataTestSupport.h"
#include "../PeerLink.h"
#include "../PopupFixture.h"
#include "ClientRoad.h"
#include "ui/CCZqFont.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqScrollLayerEx.h"
#include "screens/League/cTreasureInGameScene.h"
#include "screens/League/cTreasureSelectScene.h"
#include "screens/Treasure/cTreasureBaseItem.h"
#include "screens/Treasure/cTreasureCanNotEnterPopupEx.h"
#include "screens/Treasure/cTreasureEnterCheck.h"
#include "screens/Treasure/cTreasureGuide.h"
#include "screens/Treasure/cTreasureTutorialPopup.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "model/Account/OwnedItems.h"
#include "screens/Treasure/cTreasureLoginInfo.h"
#include "model/Account/cInventory.h"
#include "model/Account/cTreasureExternInfo.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/Data/cDataFileManager.h"
#include "screens/Common/cMessageBox.h"
#include "host/JavaSide.h"

namespace {

// The device clock is fixed at this value, so rests, use-day limits and defence ends are written
// as offsets from it and the results do not depend on the day of the run.
constexpr int64_t kNow = 1700000000;

// A missing layer or control counts as not shown, so a false result does not tell a hidden control
// from one the layout does not have.
bool shown(CCZqUILayer* layer, const char* name) {
    engine::Node* n = layer ? layer->getControl(name) : nullptr;
    return n && n->isVisible();
}
constexpr int kCard = 3001;
constexpr int kDice = 60001;
constexpr int kExcludedDice = 60009;

// Gives each test an item table with one card and two dice, an option table with the two daily
// limits, and the shared inventory connected to both. Tests then set the treasure state through
// info and add items with own.
class TreasureEntryTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function only, so the failure has to
        // be checked here before going on with a half-built fixture.
        if (HasFatalFailure()) return;
        host::JavaSide::reset();
        cGlobal* g = cGlobal::sharedClass();
        g->setDeviceClock([] { return kNow; });
        _ITEM_INFO card = datatest::zeroed<_ITEM_INFO>();
        card.itemInfoUID = kCard;
        card.itemType = 2;
        card.characterType = 1;
        _ITEM_INFO dice = datatest::zeroed<_ITEM_INFO>();
        dice.itemInfoUID = kDice;
        dice.itemType = 3;
        // A copy of the playable dice that differs in its uid alone, so a refusal of it can only
        // come from that uid.
        _ITEM_INFO excluded = dice;
        excluded.itemInfoUID = kExcludedDice;
        write("Data/ItemList.dat", std::vector<_ITEM_INFO>{card, dice, excluded});
        ASSERT_TRUE(tables.LoadItemInfoList("Data/ItemList.dat"));
        g->getInventory()->setRondelItemManager(&tables);
        // Every other option stays 0. The verdicts for a used-up day below depend on these two: 3
        // PvP attacks give 9 and 5 PvE plays give 8.
        std::vector<int64_t> options(GlobalDataManager::kOptionCount, 0);
        options[166] = 3;  // PvP attacks a day
        options[167] = 5;  // PvE plays a day
        write("Data/Option.dat", options);
        ASSERT_TRUE(data.LoadOptionData("Data/Option.dat"));
        data.RestoreOptionData();
        g->getInventory()->setGlobalDataManager(&data);
        // Points at the login info inside the shared object, so what a test writes through it is
        // what the entry checks read.
        info = cTreasureExternInfo::sharedClass()->getTreasureLoginInfo();
    }
    void TearDown() override {
        // The two managers are members of this fixture while the inventory is shared and outlives
        // it, so it must let go of them before they are destroyed.
        cGlobal::sharedClass()->getInventory()->setGlobalDataManager(nullptr);
        cGlobal::sharedClass()->getInventory()->setRondelItemManager(nullptr);
        host::JavaSide::reset();
        PopupTest::TearDown();
    }
    // Writes the rows as raw bytes into the test's own content folder. It returns void because
    // ASSERT_TRUE needs that, and a failure here leaves only this function, not the caller.
    template <class T>
    void write(const std::string& name, const std::vector<T>& rows) {
        ASSERT_TRUE(m_dir.write(name, datatest::ContentRoot::bytesOf(rows)));
        ZqFileUtils::ClearSearchPath();
    }
    // Adds one owned item. The -1 in the use day and use number stands for no limit; the attack
    // rest and the defence rest are separate times, and 0 means not resting.
    void own(int64_t uid, int item, int grade, int enchant = 0, int64_t attackRest = 0, int64_t defenceRest = 0,
             int64_t useDay = -1) {
        stRONDEL_ITEM r = datatest::zeroed<stRONDEL_ITEM>();
        r.OwnedItemUID = uid;
        r.ItemInfoUID = item;
        r.gradeType = grade;
        r.shUseDay = useDay;
        r.shUseNum = -1;
        r.EnchantNum = enchant;
        r.treasureDieItemLimitTime = attackRest;
        r.treasureDefLimitTime = defenceRest;
        ASSERT_NE(cGlobal::sharedClass()->getInventory()->AddItem(&r, false), nullptr);
    }
    // The body of the message box on the current scene, "" without one.
    std::string shownBox() {
        // Looks at the direct children of the current scene only and returns the first box it
        // finds.
        for (engine::Node* child : current()->getChildren())
            if (auto* box = dynamic_cast<cMessageBox*>(child)) return box->getBodyText();
        return "";
    }
    RondelItemManager tables;
    GlobalDataManager data;
    TREASURE_LOGIN_INFO* info = nullptr;
};

// A today value of 0 means nothing was played yet. The first row passes although no difficulty is
// cleared, and the second gives 4 and not 7 although only difficulty 1 is cleared: the day's own
// difficulty is looked at before the opened ones.
TEST_F(TreasureEntryTest, ADaysFirstPlayTakesAnyDifficultyAndLaterOnlyThatDaysOne) {
    const struct {
        int pveToday, pveCount, pveCleared, pvpToday, pvpCount, defence;
        int difficulty;
        bool pve, pvp;
        int verdict;
    } cases[] = {
        {0, 0, 0, 0, 0, 0, 2, true, false, 0},
        {1, 0, 1, 0, 0, 0, 2, true, false, 4},
        {2, 5, 2, 0, 0, 0, 2, true, false, 8},  // the day's plays used up
        {2, 4, 1, 0, 0, 0, 2, true, false, 7},  // the difficulty not opened yet
        {2, 4, 2, 0, 0, 0, 2, true, false, 0},
        {0, 0, 0, 0, 0, 0, 3, false, true, 0},
        {0, 0, 0, 1, 0, 0, 3, false, true, 5},
        {0, 0, 0, 3, 3, 0, 3, false, true, 9},
        {0, 0, 0, 3, 2, 0, 3, false, true, 0},
        {0, 0, 0, 0, 0, 0, 1, false, false, 0},
        {0, 0, 0, 0, 0, 2, 1, false, false, 6},
        {0, 0, 0, 0, 0, 1, 1, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << (c.pve ? " pve" : c.pvp ? " pvp" : " defence")
                                        << " expecting " << c.verdict);
        *info = TREASURE_LOGIN_INFO{};
        info->treasureAttUser.pveTodayDifficulty = c.pveToday;
        info->treasureAttUser.pveDayCount = c.pveCount;
        info->treasureAttUser.pveClearDifficulty = c.pveCleared;
        info->treasureAttUser.pvpTodayDifficulty = c.pvpToday;
        info->treasureAttUser.pvpDayCount = c.pvpCount;
        info->treasureDefUser.difficulty = c.defence;
        EXPECT_EQ(cTreasureEnterCheck::GetCheckDifficultToEnterType(c.difficulty, c.pve, c.pvp), c.verdict);
    }
    // The limit is option 166, which is 3: after two attacks one is left, after three none is.
    info->treasureAttUser.pvpDayCount = 2;
    EXPECT_TRUE(cTreasureExternInfo::sharedClass()->IsAttackAvailable());
    info->treasureAttUser.pvpDayCount = 3;
    EXPECT_FALSE(cTreasureExternInfo::sharedClass()->IsAttackAvailable());
}

TEST_F(TreasureEntryTest, RefusalsShowTheirTextAndTheCountLimitInPlaceOfItsMark) {
    // Only this text is set. The other refusals show their bare key, which is enough to tell which
    // text was asked for.
    cStringTable::sharedClass()->setText("s7645", "Only ##playable## attacks a day");
    const struct {
        int verdict;
        const char* text;  // "" when no box shows
    } cases[] = {{4, "s7639"}, {5, "s7639"}, {6, "s7640"}, {8, "s7644"}, {9, "Only 3 attacks a day"}, {7, ""}, {0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verdict);
        // The box of the previous case has to go first, or the verdicts that show nothing would
        // find it still there.
        popups->removeAllInstantPopup();
        ASSERT_EQ(shownBox(), "");
        cTreasureEnterCheck::ShowTreasureErrorMessage(c.verdict);
        EXPECT_EQ(shownBox(), c.text);
    }
}

// Grade 1 plays nowhere. From grade 2 up, type 4 takes cards to grade 3, type 5 to grade 4, and
// types 1, 2, 3 and 6 to grade 5.
TEST_F(TreasureEntryTest, GradesPlayUpToTheTypesMaximum) {
    const struct {
        int grade;
        bool byType[7];  // types 1..6 at [1..6]
    } cases[] = {
        {1, {false, false, false, false, false, false, false}},
        {2, {false, true, true, true, true, true, true}},
        {3, {false, true, true, true, true, true, true}},
        {4, {false, true, true, true, false, true, true}},
        {5, {false, true, true, true, false, false, true}},
    };
    for (const auto& c : cases)
        for (int type = 1; type <= 6; ++type) {
            SCOPED_TRACE(testing::Message() << "grade " << c.grade << " type " << type);
            EXPECT_EQ(cTreasureEnterCheck::isGradeUseDifficulty(type, c.grade), c.byType[type]);
        }
    // The PvP difficulties are numbered on their own and sit behind the PvE ones in the types:
    // difficulty 3 is type 6.
    EXPECT_EQ(cTreasureEnterCheck::GetPVPDifficultToDataType(3), 6);
}

TEST_F(TreasureEntryTest, ThreeUsableCardsAreNeededAndRestingOrLimitedOnesDoNotCount) {
    own(1, kCard, 5);
    own(2, kCard, 3);
    EXPECT_FALSE(cTreasureEnterCheck::isTreasurePossibleUseCard(1, false));  // two are not enough
    own(3, kCard, 1);                                  // grade 1 never plays
    own(4, kCard, 4, 0, 0, 0, kNow + 100);             // a use-day limit
    EXPECT_FALSE(cTreasureEnterCheck::isTreasurePossibleUseCard(1, false));
    own(5, kCard, 2, 0, 0, kNow + 50);                 // resting from a defence only
    // Cards 1, 2 and 5 make the three for an attack. For a defence card 5 is still resting, which
    // leaves two.
    EXPECT_TRUE(cTreasureEnterCheck::isTreasurePossibleUseCard(1, false));
    EXPECT_FALSE(cTreasureEnterCheck::isTreasurePossibleUseCard(1, true));
    // Type 4 stops at grade 3, so card 1 drops out and only cards 2 and 5 remain.
    EXPECT_FALSE(cTreasureEnterCheck::isTreasurePossibleUseCard(4, false));  // grade 5 is above PvP easy
}

TEST_F(TreasureEntryTest, OnlyAFullyEnchantedDiceOtherThanTheExcludedOnePlays) {
    // Its enchant of 9 would be enough, so what refuses this dice is its uid and not its level.
    own(20, kExcludedDice, 0, 9);
    EXPECT_FALSE(cTreasureEnterCheck::isTreasurePossibleUseDice(false));
    own(21, kDice, 0, 8);
    EXPECT_FALSE(cTreasureEnterCheck::isTreasurePossibleUseDice(false));
    // GetHaveItem leads to the record the inventory itself holds, so dice 21 is changed in place.
    // It now has the full enchant, and its attack rest is the one thing left to refuse it.
    cGlobal::sharedClass()->getInventory()->GetItem(21)->GetHaveItem()->EnchantNum = 9;
    cGlobal::sharedClass()->getInventory()->GetItem(21)->GetHaveItem()->treasureDieItemLimitTime = kNow + 1;
    EXPECT_FALSE(cTreasureEnterCheck::isTreasurePossibleUseDice(false));  // resting from an attack
    // With true the check is for a defence, and there the attack rest does not matter.
    EXPECT_TRUE(cTreasureEnterCheck::isTreasurePossibleUseDice(true));
}

TEST_F(TreasureEntryTest, TheRegisteredDefenceHoldsItsItemsWhileTheyAreOwned) {
    own(1, kCard, 3);
    own(2, kCard, 3);
    own(3, kCard, 3);
    own(4, kDice, 0, 9);
    TreasureDefUser& defence = info->treasureDefUser;
    for (int i = 0; i < 4; ++i) {
        const int64_t uid = i + 1;
        // The registered items are 16-byte records with the owned uid in the last 8 bytes, so the
        // uids go to bytes 8, 24, 40 and 56. Three cards and the dice are filled in; the lucky
        // item behind them stays 0.
        std::memcpy(defence.pvpSelectTreasureDefInfo.bytes + 8 + 16 * i, &uid, sizeof uid);
    }
    cTreasureExternInfo* treasure = cTreasureExternInfo::sharedClass();
    EXPECT_FALSE(treasure->IsDefending());  // no defence running
    defence.defRewardFlag = 1;
    defence.defRewardTime = kNow + 10;
    EXPECT_TRUE(treasure->IsDefending());
    EXPECT_FALSE(treasure->IsDefendRewardAvailable());
    // Only the end time moves, from 10 seconds ahead to 1 second behind; with the flag still set,
    // that turns a running defence into one whose reward can be taken.
    defence.defRewardTime = kNow - 1;
    EXPECT_TRUE(treasure->IsDefendRewardAvailable());
    EXPECT_TRUE(treasure->GetIsTreasureRegistedItem(4));
    EXPECT_FALSE(treasure->GetIsTreasureRegistedItem(0));  // the empty lucky-item slot
    // Flag and end time stay as they were, so both answers below turn false only because one
    // registered card is no longer owned.
    cGlobal::sharedClass()->getInventory()->DelItem(2);  // a registered card sold
    EXPECT_FALSE(treasure->IsDefending());
    EXPECT_FALSE(treasure->IsDefendRewardAvailable());
}

class TreasureLoginTest : public TreasureEntryTest {
protected:
    // The login info comes first, then a 4-byte count, then records of 20 bytes. The count and the
    // number of records are separate arguments so that a test can send a count that does not match
    // the body.
    std::vector<char> loginBody(uint32_t count, int records, int difficulty, int64_t end) {
        TREASURE_LOGIN_INFO login{};
        login.treasureAttUser.pvpSearchCount = 12;
        login.treasureDefUser.difficulty = difficulty;
        login.treasureDefUser.defRewardTime = end;
        std::vector<char> body(sizeof login + 4 + 20 * records, '\0');
        std::memcpy(body.data(), &login, sizeof login);
        std::memcpy(body.data() + sizeof login, &count, sizeof count);
        return body;
    }
    // Through the scene manager's fan-out, which hands it to the built select scene.
    void receive(const std::vector<char>& body) {
        // The select scene is built on the first message and used again for later ones, so a test
        // may call this in a loop.
        if (!scenes->GetSceneBase(SCENE_TREASURE_SELECT)) {
            cTreasureSelectScene* select = cTreasureSelectScene::node();
            ASSERT_NE(select, nullptr);
            scenes->AddScene(select);
        }
        gamepeer::WireOptions options;
        options.sendSeq = 1;
        options.compress = false;
        ASSERT_TRUE(gamepeer::DeliverToScenes(netid::SC_TREASURE_LOGIN_INFO, body, options));
    }
    // Writes one 40-byte row: the id at 0, the key of the title at 4, the key of the text at 20
    // and the switch at 36. The zeros the row is filled with end both keys.
    void enablePush(int id) {
        std::string row(40, '\0');
        std::memcpy(&row[0], &id, 4);
        std::memcpy(&row[4], "push_title", 10);
        std::memcpy(&row[20], "push_body", 9);
        const int32_t on = 1;
        std::memcpy(&row[36], &on, 4);
        m_dir.write("Data/Clientpush.dat", row);
        ZqFileUtils::ClearSearchPath();
        ASSERT_TRUE(cDataFileManager::sharedClass()->LoadClientPushData("Data/Clientpush.dat"));
    }
    popuptest::PeerLink link;
};

TEST_F(TreasureLoginTest, TheLoginInfoIsKeptAndARunningDefenceSchedulesItsEndAndTheCheck) {
    // The login info makes the client send a defence check, so the peer has to be connected before
    // the message is delivered.
    ASSERT_TRUE(link.connect());
    enablePush(107);
    cStringTable::sharedClass()->setText("push_title", "Defence");
    cStringTable::sharedClass()->setText("push_body", "Your defence ended");
    receive(loginBody(2, 2, 2, kNow + 600));
    cTreasureExternInfo* treasure = cTreasureExternInfo::sharedClass();
    EXPECT_TRUE(treasure->getReceiveTreasureLoginInfo());
    EXPECT_EQ(treasure->getTreasureUserSearchGold(), 12);
    EXPECT_EQ(int64_t{treasure->getTreasureLoginInfo()->treasureDefUser.defRewardTime}, kNow + 600);
    const auto& pushes = host::JavaSide::instance()->getNotifications();
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0].id, 107);
    EXPECT_EQ(pushes[0].delaySeconds, 600);
    EXPECT_EQ(pushes[0].title, "Defence");
    link.waitFor(netid::CS_TREASURE_DEF_CHECK);
    // The wait above ends at the first check. Draining the link before counting lets a second one
    // show up, so the count of 1 means it was sent once.
    EXPECT_TRUE(link.flushed());
    EXPECT_EQ(link.count(netid::CS_TREASURE_DEF_CHECK), 1);

    // An ended defence schedules nothing.
    host::JavaSide::reset();
    // The end equals the current time exactly, and that already counts as ended.
    receive(loginBody(0, 0, 2, kNow));
    EXPECT_TRUE(host::JavaSide::instance()->getNotifications().empty());
    link.stop();
}

TEST_F(TreasureLoginTest, ACountBeyondTheBodyIgnoresTheWholeMessage) {
    cTreasureExternInfo* treasure = cTreasureExternInfo::sharedClass();
    for (uint32_t count : {3u, 0xFFFFFFFFu, 0x0CCCCCCDu}) {  // the last wraps to 4 in 32 bits of 20 x count
        SCOPED_TRACE(count);
        // Two records make 40 bytes, and a count of 3 would need 60.
        receive(loginBody(count, 2, 1, kNow + 5));
        EXPECT_FALSE(treasure->getReceiveTreasureLoginInfo());
        // The 12 lies in the login info before the count and arrived whole, yet it is not kept:
        // the count is checked before anything is stored.
        EXPECT_EQ(treasure->getTreasureUserSearchGold(), 0);
    }
    std::vector<char> shortBody = loginBody(0, 0, 1, 0);
    // With a count of 0 no records are expected, so here the message is refused for its own
    // length.
    shortBody.resize(543);
    receive(shortBody);
    EXPECT_FALSE(treasure->getReceiveTreasureLoginInfo());
}

// Adds the mission layouts and simple scenes under three treasure scene ids, so that the popup can
// be opened in them and its OK button has scenes to move to.
class CanNotEnterPopupTest : public TreasureEntryTest {
protected:
    void SetUp() override {
        TreasureEntryTest::SetUp();
        if (HasFatalFailure()) return;
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/mission"));
        ZqFileUtils::ClearSearchPath();
        for (SCENE id : {SCENE_TREASURE_SELECT, SCENE_TREASUREPVPATTACK, SCENE_TREASUREPVPDEFEND}) {
            popuptest::TestScene* scene = popuptest::TestScene::make(id);
            scene->onEnter();
            scenes->AddScene(scene);
            built.push_back(scene);
        }
    }
    void enter(SCENE id) {
        scenes->ChangeScene(id);
        // The change runs as a transition; finishing it here lets the caller work with the new
        // scene as the current one.
        testsupport::finishSceneTransition();
    }
    // Returns the owned uids in the order shown. Rows of another type are skipped, so the result
    // can be shorter than the list.
    static std::vector<int64_t> rowItems(CCZqScrollLayerEx* list) {
        std::vector<int64_t> uids;
        for (int i = 0; i < list->getItemCount(); ++i)
            if (auto* row = dynamic_cast<cTreasureBaseItem*>(list->getItemByIndex(i)))
                uids.push_back(row->getItem()->GetHaveItem()->OwnedItemUID);
        return uids;
    }
};

TEST_F(CanNotEnterPopupTest, OnlyTheTreasureScenesShowItUnderItsTag) {
    EXPECT_EQ(cTreasureCanNotEnterPopupEx::ShowPopup(1, false, 2), nullptr);  // the lobby
    enter(SCENE_TREASURE_SELECT);
    cTreasureCanNotEnterPopupEx* first = cTreasureCanNotEnterPopupEx::ShowPopup(1, false, 2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(popups->getInstantPopupByTag(546), first);
    cTreasureCanNotEnterPopupEx* second = cTreasureCanNotEnterPopupEx::ShowPopup(1, false, 2);
    ASSERT_NE(second, nullptr);
    // The second popup takes over the tag, so showing it again does not leave the first to be
    // found in its place.
    EXPECT_EQ(popups->getInstantPopupByTag(546), second);
}

TEST_F(CanNotEnterPopupTest, TheStateShowsWhatIsMissingAndOnlyBothUsableOffersOk) {
    enter(SCENE_TREASURE_SELECT);
    cStringTable::sharedClass()->setEntries({{"s9224", "no cards"}, {"s9226", "no dice"}, {"s9228", "nothing"},
                                             {"s9230", "ready"}});
    // State 0 is ready, 1 lacks the dice, 2 the cards and 3 both. Two cards count as lacking,
    // since a game needs three, and the marks for cards and dice follow each part on its own.
    const struct {
        int cards;
        bool dice;
        int state;
        const char* title;
        bool ok, info, cardOff, diceOff;
    } cases[] = {
        {0, false, 3, "nothing", false, true, true, true},
        {3, false, 1, "no dice", false, true, false, true},
        {2, true, 2, "no cards", false, true, true, false},
        {3, true, 0, "ready", true, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // Removes what the previous case added, so that each row starts with an empty inventory.
        for (int64_t uid = 1; uid <= 10; ++uid) cGlobal::sharedClass()->getInventory()->DelItem(uid);
        for (int i = 0; i < c.cards; ++i) own(1 + i, kCard, 3);
        if (c.dice) own(10, kDice, 0, 9);
        cTreasureCanNotEnterPopupEx* popup = cTreasureCanNotEnterPopupEx::ShowPopup(1, false, 0);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->CheckUsableState(), c.state);
        EXPECT_STREQ(popup->getControlAsCCZqFont("<text>1")->getText().c_str(), c.title);
        EXPECT_EQ(shown(popup, "<btn>okBtn"), c.ok);
        EXPECT_EQ(shown(popup, "<text>info"), c.info);
        EXPECT_EQ(shown(popup, "<scene>card_off"), c.cardOff);
        EXPECT_EQ(shown(popup, "<scene>dice_off"), c.diceOff);
    }
}

TEST_F(CanNotEnterPopupTest, ListsPutUsableItemsFirstAndLeaveOutWhatNeverPlays) {
    enter(SCENE_TREASURE_SELECT);
    own(1, kCard, 3, 0, kNow + 60);  // resting from an attack
    own(2, kCard, 1);                // grade 1: never listed
    own(3, kCard, 4);
    own(4, kCard, 2, 0, 0, 0, kNow + 99);  // a use-day limit: never listed
    own(10, kDice, 0, 9, kNow + 60);
    own(11, kExcludedDice, 0, 9);
    cTreasureCanNotEnterPopupEx* popup = cTreasureCanNotEnterPopupEx::ShowPopup(1, false, 0);
    ASSERT_NE(popup, nullptr);
    // Card 3 comes before card 1 because it can be used now; the resting card stays listed behind
    // it, so that it can be revived from its row.
    EXPECT_EQ(rowItems(popup->getControlAsCCZqScrollLayerEx("<scroll>card")), (std::vector<int64_t>{3, 1}));
    EXPECT_EQ(rowItems(popup->getControlAsCCZqScrollLayerEx("<scroll>dice")), (std::vector<int64_t>{10}));
    EXPECT_FALSE(shown(popup, "<text>nocard"));
    auto* resting = dynamic_cast<cTreasureBaseItem*>(popup->getControlAsCCZqScrollLayerEx("<scroll>card")->getItemByIndex(1));
    ASSERT_NE(resting, nullptr);
    EXPECT_TRUE(shown(resting, "<scene>cover"));
    EXPECT_TRUE(shown(resting, "<btn>resurrection"));
    // Its revive, once confirmed, asks for the list's mode (1): request 6084 carries 0, then the mode.
    popuptest::PeerLink link;
    ASSERT_TRUE(link.connect());
    USERINFO me{};
    cGlobal::sharedClass()->SetMyPlayerInfo(&me);
    // The button only opens a question. The request goes out once the yes button is pressed, so
    // the box has to be found and answered first.
    ASSERT_TRUE(resting->sendCommand("<btn>resurrection"));
    auto* box = dynamic_cast<cMessageBox*>(popups->getInstantPopupByTag(cTreasureBaseItem::kConfirmTag));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->sendCommand("<btn>yesBtn"));
    const std::vector<char> body = link.waitFor(netid::CS_TREASURE_CARD_DICE_REVIVE);
    ASSERT_GE(body.size(), 8u);
    uint32_t mode = 0;
    std::memcpy(&mode, body.data() + 4, 4);
    EXPECT_EQ(mode, 1u);
    link.stop();
}

TEST_F(CanNotEnterPopupTest, OkMovesToTheLobbyOfItsActionAndRecordsWhereItCameFrom) {
    own(1, kCard, 3);
    own(2, kCard, 3);
    own(3, kCard, 3);
    own(10, kDice, 0, 9);
    const struct {
        int action;
        SCENE target;
    } cases[] = {{0, SCENE_TREASUREPVPATTACK}, {1, SCENE_TREASUREPVPDEFEND}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        // The previous round ended in a lobby, so the select scene is entered again; it is also
        // the scene that the last check expects as the origin.
        enter(SCENE_TREASURE_SELECT);
        // Type 6 takes grades 2 to 5, so the three grade 3 cards and the dice are enough for both
        // actions and the OK button is offered.
        cTreasureCanNotEnterPopupEx* popup = cTreasureCanNotEnterPopupEx::ShowPopup(6, c.action == 1, c.action);
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->sendCommand("<btn>okBtn"));
        testsupport::finishSceneTransition();
        EXPECT_EQ(scenes->getCurSceneID(), c.target);
        ASSERT_FALSE(cGlobal::sharedClass()->getPrevSceneList()->empty());
        EXPECT_EQ(cGlobal::sharedClass()->getPrevSceneList()->back()->getScene(), SCENE_TREASURE_SELECT);
    }
}

TEST_F(CanNotEnterPopupTest, GuidePagesStepWithinTheirThreeAndTheNeverViewBoxIsKept) {
    // The settings object keeps its values in memory, so it is destroyed before the path changes.
    // The next use then reads from this test's own folder and finds nothing stored by others.
    engine::UserDefault::destroyInstance();
    engine::FileUtils::getInstance()->setWritablePath(m_dir.path() + "settings");
    cTreasureTutorialPopup* guide = cTreasureTutorialPopup::ShowForSelectScene();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(popups->getChildByOrderAndScene(cTreasureTutorialPopup::kOrder, SCENE_TREASURE_SELECT), guide);
    cTreasureTutorialPopup* again = cTreasureTutorialPopup::ShowForSelectScene();  // replaces the queued one
    EXPECT_EQ(popups->getChildByOrderAndScene(cTreasureTutorialPopup::kOrder, SCENE_TREASURE_SELECT), again);
    auto page = [&](int i) { return dynamic_cast<CCZqPopupEx*>(again->getChildByTag(i)); };
    auto visiblePages = [&] {
        std::vector<int> on;
        for (int i = 0; i < 3; ++i)
            if (page(i) && page(i)->isVisible()) on.push_back(i);
        return on;
    };
    EXPECT_EQ(visiblePages(), std::vector<int>{0});
    // The third step presses the button of page 1 while page 2 is shown and lands on 1, not 0: a
    // step counts from the page shown, not from the page that holds the button.
    const struct {
        int pageWithButton;
        const char* command;
        int after;
    } steps[] = {{0, "<btn>next", 1}, {1, "<btn>next", 2}, {1, "<btn>previous", 1}, {1, "<btn>previous", 0}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.command);
        ASSERT_TRUE(page(s.pageWithButton)->sendCommand(s.command));
        EXPECT_EQ(visiblePages(), std::vector<int>{s.after});
    }
    again->SetTutorialPage(7);  // beyond the pages: the last one
    EXPECT_EQ(again->getPage(), 2);
    again->SetTutorialPage(-1);
    EXPECT_EQ(again->getPage(), 0);

    // The check box's picture: "checkbox_btn_s" once ticked.
    auto checkbox = [](cTreasureTutorialPopup* popup) -> std::string {
        auto* first = dynamic_cast<CCZqUILayer*>(popup->getChildByTag(0));
        CCZqMenuItemSprite* box = first ? first->getControlAsCCZqMenuItemSprite("<btn>checkbox") : nullptr;
        auto* picture = box ? dynamic_cast<CCZqSprite*>(box->getNormalImage()) : nullptr;
        const char* name = picture ? picture->getSceneName(picture->aniGetDrawingNo()) : nullptr;
        return name ? name : "";
    };
    EXPECT_NE(checkbox(again), "checkbox_btn_s");
    ASSERT_TRUE(page(0)->sendCommand("<btn>checkbox"));
    EXPECT_EQ(checkbox(again), "checkbox_btn_s");
    ASSERT_TRUE(page(0)->sendCommand("<btn>close"));
    // Dropping the settings object forces the next read to come from the stored file, so the tick
    // must have been written and not only kept in memory.
    engine::UserDefault::destroyInstance();
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("TreasureTutorialNeverView", false));
    cTreasureTutorialPopup* next = cTreasureTutorialPopup::node();
    ASSERT_TRUE(next->InitPop());
    EXPECT_EQ(checkbox(next), "checkbox_btn_s") << "read back from the settings";
}

TEST_F(CanNotEnterPopupTest, LuckyItemKindsPlayOnlyInTheScreensTheyAreMeantFor) {
    std::vector<_SKILL_UID_INFO> rows;
    // One skill for each kind from -1 to 3: skill uids 699 to 703, owned below under the uids 49
    // to 53.
    for (int kind = -1; kind <= 3; ++kind) {
        _SKILL_UID_INFO r = datatest::zeroed<_SKILL_UID_INFO>();
        r.skillUID = 700 + kind;
        r.treasureType = kind;
        rows.push_back(r);
    }
    write("Data/SkillUIDList.dat", rows);
    write("Data/SkillTypeList.dat", std::vector<_SKILL_TYPE_INFO>{{0, {0, 0, 0, 0}, 0}});  // the rows' effect type
    SkillManager skills;
    ASSERT_TRUE(skills.LoadSkillTypeList("Data/SkillTypeList.dat"));
    ASSERT_TRUE(skills.LoadSkillUIDList("Data/SkillUIDList.dat"));
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    inventory->setSkillManager(&skills);
    for (int kind = -1; kind <= 3; ++kind) {
        OWNED_SKILL_INFO owned{};
        owned.ownedSkillUID = 50 + kind;
        owned.SkillUID = 700 + kind;
        ASSERT_NE(inventory->AddSkillItem(&owned), nullptr);
    }
    // Kind -1 plays nowhere and kind 0 everywhere here but in the defence and the lobby. Kind 1
    // belongs to PvE, kind 2 to the PvP attack and kind 3 to the defence.
    const struct {
        SCENE scene;
        int duelPve;  // the duel's ready record: 1 PvE, 0 PvP
        bool byKind[5];  // kinds -1..3
    } cases[] = {
        {SCENE_TREASURE_SELECT, 0, {false, true, true, false, false}},
        {SCENE_TREASUREPVPATTACK, 0, {false, true, false, true, false}},
        {SCENE_TREASUREPVPDEFEND, 0, {false, false, false, false, true}},
        {SCENE_TREASURE_INGAME, 1, {false, true, true, false, false}},
        {SCENE_TREASURE_INGAME, 0, {false, true, false, true, false}},
        {SCENE_LOBBY, 0, {false, false, false, false, false}},
    };
    cTreasureInGameScene* duel = cTreasureInGameScene::node();
    ASSERT_NE(duel, nullptr);
    scenes->AddScene(duel);
    for (const auto& c : cases) {
        enter(c.scene);
        // Both duels share one scene id, so the ready record decides between them: isPve 1 lets
        // kind 1 play, 0 lets kind 2.
        if (c.scene == SCENE_TREASURE_INGAME) {
            TreasureAttackReadyInfo ready{};
            ready.isPve = c.duelPve;
            duel->setReadyInfo(ready);
        }
        for (int kind = -1; kind <= 3; ++kind) {
            SCOPED_TRACE(testing::Message() << "scene " << c.scene << " kind " << kind);
            EXPECT_EQ(cTreasureEnterCheck::isTreasureUseLuckyItem(50 + kind), c.byKind[kind + 1]);
        }
    }
    EXPECT_FALSE(cTreasureEnterCheck::isTreasureUseLuckyItem(99));  // not owned
    // The skill manager is local to this test and the inventory is shared, so the link has to be
    // cut before the test returns.
    inventory->setSkillManager(nullptr);
}

// The asking screen's side of the guide question.
class Answers : public engine::Ref {
public:
    // The command arrives as an untyped pointer to its text, and a copy of that text is kept for
    // the test to compare.
    void onAnswer(engine::Node*, void* command) { got = static_cast<const char*>(command); }
    std::string got;
};

TEST_F(CanNotEnterPopupTest, TheGuideQuestionHandsItsAnswersOnAndNotNowStoresTheTime) {
    engine::UserDefault::destroyInstance();
    engine::FileUtils::getInstance()->setWritablePath(m_dir.path() + "settings");
    enter(SCENE_TREASURE_SELECT);
    Answers answers;
    cMessageBox* first = cTreasureGuide::ShowQuestion(cTreasureGuide::kQuestionTag,
                                                      CCZqUILayer::CommandCallback(&answers, &Answers::onAnswer));
    ASSERT_NE(first, nullptr);
    cMessageBox* box = cTreasureGuide::ShowQuestion(cTreasureGuide::kQuestionTag,
                                                    CCZqUILayer::CommandCallback(&answers, &Answers::onAnswer));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(popups->getInstantPopupByTag(548), box);
    EXPECT_EQ(box->getBodyText(), "s9371");
    ASSERT_TRUE(box->sendCommand("<btn>noBtn"));
    EXPECT_EQ(answers.got, "<btn>noBtn");
    // The box only passes the answer on. Storing the time and closing the question are left to the
    // asking screen, whose part the test plays here.
    cTreasureGuide::AnswerNo();
    cTreasureGuide::CloseQuestion(cTreasureGuide::kQuestionTag);
    EXPECT_EQ(popups->getInstantPopupByTag(548), nullptr);
    engine::UserDefault::destroyInstance();
    // Read from the stored file after the settings object was dropped. The time is kept as an
    // integer, and 1700000000 still fits in 32 signed bits.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("lastTimeShowTreasureTutoPopup", 0), kNow);
}

TEST_F(CanNotEnterPopupTest, AGuideScriptThatDoesNotLoadPutsEverythingBack) {
    enter(SCENE_TREASURE_SELECT);
    // A failed start has to leave no trace: the tutorial flag, the use of the script outside a
    // game and the script layer on the scene are each checked below.
    EXPECT_FALSE(cTreasureGuide::StartGuideScript(current(), cTreasureGuide::kScriptLayerZOrder, 1));
    EXPECT_FALSE(cGlobal::sharedClass()->getTreasureTutorial());
    EXPECT_FALSE(CScriptMgr::sharedClass()->GetUseOutGameScript());
    EXPECT_EQ(current()->getChildByTag(cTreasureGuide::kScriptLayerTag), nullptr);
}

// Refreshed in place (after a card became usable or was lost) the popup follows: the state, the
// OK button, the info text and the card list.
TEST_F(CanNotEnterPopupTest, ARefreshFollowsTheCardsNowUsable) {
    enter(SCENE_TREASURE_SELECT);
    cStringTable::sharedClass()->setEntries({{"s9224", "no cards"}, {"s9230", "ready"}});
    own(1, kCard, 3);
    own(2, kCard, 3);
    own(10, kDice, 0, 9);
    cTreasureCanNotEnterPopupEx* popup = cTreasureCanNotEnterPopupEx::ShowPopup(1, false, 2);
    ASSERT_NE(popup, nullptr);
    // Two grade 3 cards and a full dice: the cards are one short, so the popup starts without its
    // OK button.
    ASSERT_EQ(popup->CheckUsableState(), 2);
    EXPECT_FALSE(shown(popup, "<btn>okBtn"));
    EXPECT_TRUE(shown(popup, "<text>info"));
    // After a refresh: the state, its title, whether OK, info and the card mark show, the cards.
    const auto expect = [&](int state, const char* title, bool usable, const std::vector<int64_t>& cards) {
        popup->Refresh();
        EXPECT_EQ(popup->CheckUsableState(), state);
        EXPECT_STREQ(popup->getControlAsCCZqFont("<text>1")->getText().c_str(), title);
        EXPECT_EQ(shown(popup, "<btn>okBtn"), usable);
        EXPECT_EQ(shown(popup, "<text>info"), !usable);
        EXPECT_EQ(shown(popup, "<scene>card_off"), !usable);
        EXPECT_EQ(rowItems(popup->getControlAsCCZqScrollLayerEx("<scroll>card")), cards);
    };
    // The third card makes the popup ready, and losing it again takes that back, so the refresh is
    // tested in both directions on the same popup.
    own(3, kCard, 3);
    expect(0, "ready", true, {1, 2, 3});
    cGlobal::sharedClass()->getInventory()->DelItem(3);
    expect(2, "no cards", false, {1, 2});
}

}  // namespace
