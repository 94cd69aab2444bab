// The buff manager over a hand-made buff table: the display states from end times and option
// 231, the order the list shows, the seen-buff file, the buff messages as the network client
// hands them on, the direct-info queue and the expiry report to the loopback game peer.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../Data/DataTestSupport.h"
#include "../PeerLink.h"
#include "ClientRoad.h"
#include "wire/NetProtocol.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Mission/cMissionScreenLinks.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/GlobalTags.h"
#include "model/Mission/cBuffSystemManager.h"
#include "model/Mission/cMissionScreens.h"
#include "model/PopupOrders.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "support/LayerLinks.h"
#include "support/ScopedRestore.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// Feeds owned buffs to the shared buff manager, by direct calls or as message bodies, and checks
// the states, order, texts, seen list and server report that come out. The clock is fixed, so end
// times can be set to the exact second around it. Table rows say what a buff is, meaning its
// effect, level and whether it can be bought, while owned entries say what the player has.
// CheckBuffState joins the two with option 231 to work out the display state, so the tables and
// options must be loaded before it runs.
constexpr int64_t kNow = 1700000000;
constexpr int64_t kDay = 86400;
constexpr int kBuyable = 101;   // isBuy 1
constexpr int kFixed = 205;     // isBuy 0
constexpr int kLevelTwo = 300;  // effect 7, level 2 (with kBuyable: effect 7, level 1)

// Value 15 and count 4 are the same in each row; the placeholder test expects to read them back in
// its text.
_BUFF_SYSTEM_DATA_INFO buffRow(int id, int effect, int level, int isBuy) {
    _BUFF_SYSTEM_DATA_INFO r = datatest::zeroed<_BUFF_SYSTEM_DATA_INFO>();
    r.BuffCD = id;
    r.BuffEffectType = effect;
    r.BuffLevel = level;
    r.isBuy = isBuy;
    r.BuffValue = 15;
    r.BuffCount = 4;
    return r;
}

// RemainCount and FurniturePassive keep their defaults, and a test that needs them sets them
// afterwards. The test of oversized counts relies on RemainCount starting at 0.
BUFF_SYSTEM_INFO owned(int id, int state, int64_t expire, int64_t start = 0) {
    BUFF_SYSTEM_INFO b;
    b.BuffCD = id;
    b.BuffState = state;
    b.ExpireDate = expire;
    b.StartDate = start;
    return b;
}

// Appends the raw bytes of the value, so T must be trivially copyable and its size decides how
// many bytes go in. That is why counts are written with an explicit type: put<uint32_t> adds four
// bytes whatever the type of the literal.
template <class T>
void put(std::vector<char>& body, const T& value) {
    const char* bytes = reinterpret_cast<const char*>(&value);
    body.insert(body.end(), bytes, bytes + sizeof value);
}

// uid differs from the buff id on purpose, 9101 for buff 101, so a reader that took the wrong
// field as the id would not find its buff.
MY_BUFF_INFO wire(int id, int64_t expire, int remain = 0, int64_t start = 1) {
    MY_BUFF_INFO r{};
    r.uid = 9000 + id;
    r.BuffCD = id;
    r.StartDate = start;
    r.ExpireDate = expire;
    r.RemainCount = remain;
    r.FurniturePassive = 0;
    return r;
}

// Sets up the manager with three table rows, two warning days and a temporary directory for the
// seen file. The shared inventory points at the fixture's own tables, so they are attached in
// SetUp and detached in TearDown.
class BuffSystemManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance();
        g = cGlobal::sharedClass();
        // Replaces the device clock, so a buff ending at kNow ends exactly now on each run.
        g->setDeviceClock([] { return kNow; });
        root.putRecords("Data/BuffTable.dat",
                        std::vector<_BUFF_SYSTEM_DATA_INFO>{buffRow(kBuyable, 7, 1, 1), buffRow(kFixed, 9, 1, 0),
                                                            buffRow(kLevelTwo, 7, 2, 1)});
        ASSERT_TRUE(tables.LoadBuffTable("Data/BuffTable.dat"));
        g->getInventory()->setRondelItemManager(&tables);
        g->getInventory()->setGlobalDataManager(&data);
        setReBuyDays(2);
        ZqFileUtils::SetAppSupportPath(writable.path().c_str());
        buffs = cBuffSystemManager::sharedClass();
    }
    void TearDown() override {
        // Both pointers lead to fixture members and are dropped before those members are
        // destroyed.
        g->getInventory()->setGlobalDataManager(nullptr);
        g->getInventory()->setRondelItemManager(nullptr);
    }
    // Writes a whole option file of zeros with only entry 231 set and loads it again. It can be
    // called repeatedly within a test, and each call replaces the earlier number of days.
    void setReBuyDays(int days) {
        std::vector<int64_t> options(GlobalDataManager::kOptionCount, 0);
        options[231] = days;
        root.putRecords("Data/Option.dat", options);
        ASSERT_TRUE(data.LoadOptionData("Data/Option.dat"));
        data.RestoreOptionData();
    }
    // Clears the list first, so that the result depends on this one buff, and reads the state from
    // the manager's entry, not from the argument. The look-up cannot miss, because the id has just
    // been added.
    int stateAfterCheck(const BUFF_SYSTEM_INFO& b) {
        buffs->ClearBuffSystemInfo();
        buffs->AddBuffSystemInfo(&b);
        buffs->CheckBuffState();
        return buffs->GetBuffSystemInfo(b.BuffCD)->BuffState;
    }
    void deliver(int id, const std::vector<char>& body) {
        // The result is dropped: the call is there so that the scene manager exists before a
        // message is handed to the scenes.
        cSceneManager::sharedClass();
        gamepeer::WireOptions options;
        options.sendSeq = 1;
        options.compress = false;
        ASSERT_TRUE(gamepeer::DeliverToScenes(id, body, options));
    }
    // Reads the seen file byte for byte. A file that cannot be opened gives empty text as well.
    std::string fileText() const {
        std::ifstream in(writable.file("buffsystem.ini"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    datatest::ContentRoot root;
    testsupport::TempDir writable;
    RondelItemManager tables;
    GlobalDataManager data;
    cGlobal* g = nullptr;
    cBuffSystemManager* buffs = nullptr;
    engine::ScopedLogCapture quiet;
};

TEST_F(BuffSystemManagerTest, StatesFollowTheEndTimeTheWarningDaysAndTheLockedGroup) {
    // With option 2 the warning time reaches to kNow + 172800. An end at kNow + 1 or one day ahead
    // is therefore ending, and three days ahead, kNow + 259200, is not. An end at or before kNow
    // is expired. The buyable forms follow isBuy in the table row: 101 gets them and 205 does not.
    const struct {
        int option;
        int id;
        // The earlier state matters as well as the time. A locked buff stays in the locked group
        // while it runs, an expired one leaves it, and a reserved one is not touched even when its
        // end has passed.
        int before;
        int64_t expire;
        int after;
    } cases[] = {
        {2, kBuyable, BUFF_STATE_ACTIVE, kNow, BUFF_STATE_EXPIRED_BUYABLE},  // ends exactly now
        {2, kFixed, BUFF_STATE_ACTIVE, kNow - 5, BUFF_STATE_EXPIRED},
        {2, kBuyable, BUFF_STATE_ACTIVE, kNow + 1, BUFF_STATE_ACTIVE_ENDING_BUYABLE},
        {2, kBuyable, BUFF_STATE_LOCKED, kNow + 1, BUFF_STATE_LOCKED_ENDING_BUYABLE},  // stays locked
        {2, kFixed, BUFF_STATE_LOCKED_ENDING, kNow + kDay, BUFF_STATE_LOCKED_ENDING},
        {2, kFixed, BUFF_STATE_ACTIVE, kNow + kDay, BUFF_STATE_ACTIVE_ENDING},
        {2, kBuyable, BUFF_STATE_ACTIVE, kNow + 3 * kDay, BUFF_STATE_ACTIVE},
        {2, kBuyable, BUFF_STATE_LOCKED_ENDING_BUYABLE, kNow + 3 * kDay, BUFF_STATE_LOCKED},
        {2, kBuyable, BUFF_STATE_LOCKED_ENDING_BUYABLE, kNow - 1, BUFF_STATE_EXPIRED_BUYABLE},  // loses the lock
        {2, kBuyable, BUFF_STATE_RESERVED, kNow - 1, BUFF_STATE_RESERVED},
        {0, kBuyable, BUFF_STATE_ACTIVE, kNow + 1, BUFF_STATE_ACTIVE},  // option 0: never ending
        {0, kBuyable, BUFF_STATE_LOCKED, kNow + 1, BUFF_STATE_LOCKED},
        {0, kFixed, BUFF_STATE_ACTIVE, kNow, BUFF_STATE_EXPIRED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "option " << c.option << " buff " << c.id << " from " << c.before
                                        << " ending at now+" << c.expire - kNow);
        // The days are loaded before the check, since the state is worked out from the option in
        // force at that moment. Option 0 switches off the ending states but not expiry.
        setReBuyDays(c.option);
        EXPECT_EQ(stateAfterCheck(owned(c.id, c.before, c.expire)), c.after);
    }
}

TEST_F(BuffSystemManagerTest, ABuffBecomingEndingRaisesTheAlarmAndAnUnseenOneTheNewMark) {
    // One day left against two warning days, so the first check moves the buff from active to
    // ending. Start 7 is what the seen list is compared with later.
    BUFF_SYSTEM_INFO b = owned(kBuyable, BUFF_STATE_ACTIVE, kNow + kDay, 7);
    buffs->AddBuffSystemInfo(&b);
    buffs->CheckBuffState();
    EXPECT_EQ(buffs->getEndAlarmState(), 2);
    EXPECT_TRUE(buffs->getIsNewBuff());

    // Seen with the same start: not new; bought again (a later start): new again.
    buffs->setEndAlarmState(1);
    // Records buff 101 as seen with start 7. The alarm was set to 1 by hand just before, so a
    // check that raised it again would show as 2.
    buffs->AddNewBuffInfo(&b);
    buffs->CheckBuffState();
    EXPECT_EQ(buffs->getEndAlarmState(), 1);  // already ending: no new alarm
    EXPECT_FALSE(buffs->getIsNewBuff());
    // Start 8 is later than the 7 in the seen list, so the same id counts as new once more.
    buffs->GetBuffSystemInfo(kBuyable)->StartDate = 8;
    buffs->CheckBuffState();
    EXPECT_TRUE(buffs->getIsNewBuff());
}

TEST_F(BuffSystemManagerTest, TheListShowsEndedThenEndingThenTheRestEachInItsOrder) {
    const BUFF_SYSTEM_INFO list[] = {
        owned(1, BUFF_STATE_ACTIVE, 0, 30),          owned(2, BUFF_STATE_EXPIRED, 0),
        owned(3, BUFF_STATE_LOCKED_ENDING, 500),     owned(4, BUFF_STATE_LOCKED, 0, 10),
        owned(5, BUFF_STATE_EXPIRED_BUYABLE, 0),     owned(6, BUFF_STATE_ACTIVE_ENDING_BUYABLE, 100),
        owned(7, BUFF_STATE_RESERVED, 0, 20),
    };
    // No CheckBuffState follows, so the states stand as given, although end times such as 0 or 500
    // lie far before kNow.
    for (const BUFF_SYSTEM_INFO& b : list) buffs->AddBuffSystemInfo(&b);
    std::vector<BUFF_SYSTEM_INFO> shown;
    buffs->GetSortBuffInfo(&shown);
    std::vector<int> ids;
    ids.reserve(shown.size());
    for (const BUFF_SYSTEM_INFO& b : shown) ids.push_back(b.BuffCD);
    // The ended ones lead, with buyable 5 before 2. Then come the ending ones, 6 with end 100
    // before 3 with end 500. The rest follow by start: 4 at 10, 7 at 20 and 1 at 30. None of this
    // is the order of adding.
    EXPECT_EQ(ids, (std::vector<int>{5, 2, 6, 3, 4, 7, 1}));
    // Buffs 5 and 6 are the two in a buyable state.
    EXPECT_EQ(buffs->GetBuyBuffCount(), 2);
    EXPECT_TRUE(buffs->isCheckBuffWarningPopup(shown));
}

// A furniture buff shows only while its furniture stands in the family home: held but not placed
// leaves it out; placed, or not held at all, keeps it.
TEST_F(BuffSystemManagerTest, AFurnitureBuffIsLeftOutWhileItsFurnitureIsHeldButNotPlaced) {
    BUFF_SYSTEM_INFO chair = owned(1, BUFF_STATE_ACTIVE, 0, 10), lamp = owned(2, BUFF_STATE_ACTIVE, 0, 20),
                     plain = owned(3, BUFF_STATE_ACTIVE, 0, 30);
    // The chair and lamp buffs each name a piece of furniture; the third names none and has to
    // stay in the list throughout.
    chair.FurniturePassive = 501;
    lamp.FurniturePassive = 502;
    for (const BUFF_SYSTEM_INFO* b : {&chair, &lamp, &plain}) buffs->AddBuffSystemInfo(b);
    cSceneMissionScreens screens;  // the family manager answers through the screens
    cMissionScreens::set(&screens);
    // Declared after screens, so it is destroyed first and the shared pointer is cleared while the
    // object still exists.
    testsupport::AtScopeEnd unset([] { cMissionScreens::set(nullptr); });
    // Builds the sorted list anew on each call, so a change in the family manager shows at once
    // without adding the buffs again.
    auto ids = [this] {
        std::vector<BUFF_SYSTEM_INFO> shown;
        buffs->GetSortBuffInfo(&shown);
        std::vector<int> out;
        for (const BUFF_SYSTEM_INFO& b : shown) out.push_back(b.BuffCD);
        return out;
    };
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3}));  // no furniture held
    stFurniture stored{};
    stored.iFurnitureID = 501;
    // Held but not placed, so the chair buff drops out. The lamp's furniture 502 is still not
    // held, which keeps buff 2 in the list.
    stored.bInstallHome = 0;
    cFamilyManager::sharedClass()->updateFurniture(&stored);
    EXPECT_EQ(ids(), (std::vector<int>{2, 3}));
    // The same id is sent again with the flag set, and this updates the held piece, so buff 1
    // comes back in its old place.
    stored.bInstallHome = 1;
    cFamilyManager::sharedClass()->updateFurniture(&stored);
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3}));
}

TEST_F(BuffSystemManagerTest, LookUpsCountOnlyAppliedBuffsButTheLevelRowTakesEveryState) {
    BUFF_SYSTEM_INFO low = owned(kBuyable, BUFF_STATE_ACTIVE_ENDING_BUYABLE, kNow + kDay);
    low.RemainCount = 3;
    BUFF_SYSTEM_INFO high = owned(kLevelTwo, BUFF_STATE_LOCKED, kNow + 9 * kDay);
    BUFF_SYSTEM_INFO unknown = owned(999, BUFF_STATE_ACTIVE, kNow + kDay);  // no table row
    // The buff without a table row goes in first, so the look-ups have to get past it before they
    // reach a match.
    for (const BUFF_SYSTEM_INFO* b : {&unknown, &high, &low}) buffs->AddBuffSystemInfo(b);
    ASSERT_NE(buffs->GetBuffInfoByEffectType(7), nullptr);
    // Buffs 300 and 101 both have effect 7, but 300 is locked and so not applied. That leaves 101,
    // whose count of 3 is also the one returned below.
    EXPECT_EQ(buffs->GetBuffInfoByEffectType(7)->BuffCD, kBuyable);
    EXPECT_EQ(buffs->GetBiffRemainCount(0, 7), 3);
    // This look-up does not ask for the state, so the locked level 2 row wins over the applied
    // level 1 row.
    EXPECT_EQ(buffs->GetBuffDataOwnedInfoByEffectType(7)->BuffCD, kLevelTwo);
    EXPECT_TRUE(buffs->isHaveHighLevel(kBuyable));
    EXPECT_FALSE(buffs->isHaveHighLevel(kLevelTwo));
    // Effect 9 has a row in the table, but nobody owns buff 205, and a row alone does not make an
    // effect active.
    EXPECT_FALSE(buffs->isBuffActiveByEffect(9));
    // With 101 expired and 300 locked, no applied buff of effect 7 is left.
    buffs->GetBuffSystemInfo(kBuyable)->BuffState = BUFF_STATE_EXPIRED_BUYABLE;
    EXPECT_FALSE(buffs->isBuffActiveByEffect(7));
    // Without the inventory nothing is active.
    g->getInventory()->setRondelItemManager(nullptr);
    // The state is put back to active, so the false below comes from the missing table and not
    // from the expiry set before.
    buffs->GetBuffSystemInfo(kBuyable)->BuffState = BUFF_STATE_ACTIVE;
    EXPECT_FALSE(buffs->isBuffActiveByEffect(7));
}

TEST_F(BuffSystemManagerTest, TextsFillTheirPlaceholdersAndTimesShowWholeUnits) {
    cStringTable* t = cStringTable::sharedClass();
    t->setText("v61_1001", "##TIME##d");
    t->setText("v61_1002", "##TIME##h");
    t->setText("v61_1003", "##TIME##m");
    t->setText("buff_text", "L##LEVELVALUE## +##VALUE## ##CURRENT##/##MAX## (##COUNT##)");
    // 90000 seconds are 86400 + 3600, one day and one hour. Each unit brings its own leading
    // space, units that are zero are left out, and 59 seconds hold no whole minute, so the text is
    // empty.
    EXPECT_EQ(cBuffSystemManager::GetTimeUnit(90000).str(), " 1d 1h");
    EXPECT_EQ(cBuffSystemManager::GetTimeUnit(59).str(), "");
    EXPECT_EQ(cBuffSystemManager::GetTimeUnit(3660).str(), " 1h 1m");
    const _BUFF_SYSTEM_DATA_INFO* row = tables.GetBuffSystemData(kBuyable);
    // The buff is not owned yet, so the current count falls back to the 4 of the table row.
    EXPECT_EQ(buffs->getBuffInfoText(row, "buff_text").str(), "L1 +15 4/4 (4)");
    BUFF_SYSTEM_INFO b = owned(kBuyable, BUFF_STATE_ACTIVE, kNow + kDay);
    b.RemainCount = 2;
    buffs->AddBuffSystemInfo(&b);
    // Once owned, the current count is the remaining 2. The maximum and the plain count still come
    // from the row and stay at 4.
    EXPECT_EQ(buffs->getBuffInfoText(row, "buff_text").str(), "L1 +15 2/4 (4)");
    EXPECT_EQ(buffs->getBuffInfoText(nullptr, "buff_text").str(), "");
}

TEST_F(BuffSystemManagerTest, TheSeenFileWritesIdsThenStartsAndReadsOnlyMatchingLists) {
    BUFF_SYSTEM_INFO a = owned(101, 0, 0, 7);
    BUFF_SYSTEM_INFO b = owned(205, 0, 0, 9);
    buffs->AddNewBuffInfo(&a);
    buffs->AddNewBuffInfo(&b);
    buffs->SaveBuffInfo();
    // Each number is followed by a dot, and a comma parts the ids from the starts. The n-th start
    // belongs to the n-th id: 101 with 7 and 205 with 9.
    EXPECT_EQ(fileText(), "101.205.,7.9.");

    // Each case starts with two seen buffs and loads the text over them. A saved empty text
    // therefore means that malformed input emptied the list, while the empty file leaves both in
    // place. The first case also shows that a good file replaces the list and does not add to it.
    const struct {
        const char* text;
        const char* saved;  // the seen list written back
    } cases[] = {
        {"101.,7.", "101.,7."},
        {"101.205.,7.", ""},               // lists of different lengths
        {"", "101.205.,7.9."},             // empty file: unchanged
        {"101.205.", ""},                  // no comma
        {"1x.,7.", ""},                    // not a number
        {"99999999999.,7.", ""},           // beyond an int
        {"101.,7.,55.", "101.,7."},        // further parts ignored
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Clears the seen list along with the owned buffs, so nothing loaded by one case reaches
        // the next.
        buffs->ClearBuffSystemInfo();
        buffs->AddNewBuffInfo(&a);
        buffs->AddNewBuffInfo(&b);
        writable.write("buffsystem.ini", c.text);
        buffs->LoadBuffInfo();
        buffs->SaveBuffInfo();
        EXPECT_EQ(fileText(), c.saved);
    }
    writable.write("buffsystem.ini", "101.,7.");
    buffs->LoadBuffInfo();
    // The buff list marks a buff new unless it was seen with the same or a later start.
    const BUFF_SYSTEM_INFO later = owned(101, 0, 0, 8);
    // The list now holds only 101 with start 7. The same start is not new, start 8 is, and 205 is
    // new because it is missing from the list.
    EXPECT_FALSE(buffs->isNewBuffInfo(&a));
    EXPECT_TRUE(buffs->isNewBuffInfo(&later));
    EXPECT_TRUE(buffs->isNewBuffInfo(&b));

    buffs->ClearBuffSystemInfo();
    buffs->SaveBuffInfo();
    EXPECT_EQ(fileText(), "");
}

TEST_F(BuffSystemManagerTest, TheOwnedListMessageReplacesTheListAndMarksTheAppliedOnes) {
    std::vector<char> body;
    // The body starts with two counts, first the records and then the applied ids. The records
    // follow, and the ids come last.
    put<uint32_t>(body, 2);
    put<uint32_t>(body, 1);
    put(body, wire(kBuyable, kNow + 5 * kDay, 3));
    put(body, wire(kFixed, kNow + 5 * kDay));
    // Only 205 is named as applied. Buff 101 has a record but no id here, so it ends up locked.
    put<int32_t>(body, kFixed);
    // An owned buff that the message does not mention, to show that the list is replaced and not
    // merged.
    BUFF_SYSTEM_INFO stale = owned(kLevelTwo, BUFF_STATE_ACTIVE, kNow + kDay);
    buffs->AddBuffSystemInfo(&stale);
    deliver(netid::CSC_BUFF_LIST, body);
    ASSERT_EQ(buffs->getOwnedBuffs().size(), 2u);
    EXPECT_EQ(buffs->GetBuffSystemInfo(kLevelTwo), nullptr);
    // The end lies five days ahead, beyond the two warning days, so the state is plain locked and
    // not one of the ending forms.
    EXPECT_EQ(buffs->GetBuffSystemInfo(kBuyable)->BuffState, BUFF_STATE_LOCKED);
    EXPECT_EQ(buffs->GetBuffSystemInfo(kBuyable)->RemainCount, 3);
    EXPECT_EQ(buffs->GetBuffSystemInfo(kFixed)->BuffState, BUFF_STATE_ACTIVE);
    EXPECT_TRUE(buffs->isBuffActiveByEffect(9));

    // An update changes counts and times of an owned buff only; the state is recomputed.
    std::vector<char> update;
    // An update has a single count, followed by records that wrap the buff data together with a
    // reason.
    put<uint32_t>(update, 2);
    BUFF_UPDATE_INFO u{};
    u.UpdateReson = 1;
    // An end one second ago turns the active buff into a plain expired one, since 205 cannot be
    // bought. The 9 and the 5 show that count and start are taken over too.
    u.BuffInfo = wire(kFixed, kNow - 1, 9, 5);
    put(update, u);
    u.BuffInfo = wire(kLevelTwo, kNow + kDay);  // not owned: dropped
    put(update, u);
    deliver(netid::CSC_BUFF_UPDATE, update);
    EXPECT_EQ(buffs->getOwnedBuffs().size(), 2u);
    EXPECT_EQ(buffs->GetBuffSystemInfo(kFixed)->RemainCount, 9);
    EXPECT_EQ(buffs->GetBuffSystemInfo(kFixed)->StartDate, 5);
    EXPECT_EQ(buffs->GetBuffSystemInfo(kFixed)->BuffState, BUFF_STATE_EXPIRED);
}

TEST_F(BuffSystemManagerTest, CountsBeyondTheBodyIgnoreTheWholeMessage) {
    BUFF_SYSTEM_INFO kept = owned(kBuyable, BUFF_STATE_ACTIVE, kNow + 5 * kDay);
    const struct {
        int id;
        // The counts claimed in the message, against the records really put into the body. An id
        // takes four bytes, so 0x40000000 ids make 0x100000000 bytes, which is 0 in 32 bits; a
        // size check done in that width would let the message through.
        uint32_t count, count2;
        int records;
    } cases[] = {
        {netid::CSC_BUFF_LIST, 2, 0, 1},
        {netid::CSC_BUFF_LIST, 1, 1, 1},             // the applied id is missing
        {netid::CSC_BUFF_LIST, 0xFFFFFFFFu, 0, 1},   // a count that wraps in 32 bits
        {netid::CSC_BUFF_LIST, 1, 0x40000000u, 1},
        {netid::CSC_BUFF_UPDATE, 2, 0, 1},
        {netid::CSC_BUFF_UPDATE, 0x05D1745Du, 0, 1},  // 48 x count wraps to a small 32-bit value
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " counts " << c.count << ", " << c.count2);
        buffs->ClearBuffSystemInfo();
        buffs->AddBuffSystemInfo(&kept);
        std::vector<char> body;
        put<uint32_t>(body, c.count);
        // Only the list message has a second count, so count2 is not used for updates.
        if (c.id == netid::CSC_BUFF_LIST) put<uint32_t>(body, c.count2);
        for (int i = 0; i < c.records; ++i) {
            if (c.id == netid::CSC_BUFF_LIST) {
                // A record that would show if the message were partly applied: the list would then
                // hold 205 in place of 101.
                put(body, wire(kFixed, kNow - 1, 7));
            } else {
                BUFF_UPDATE_INFO u{};
                // The update names the owned buff, so a partial update would leave its RemainCount
                // at 7 and not at the 0 checked below.
                u.BuffInfo = wire(kBuyable, kNow - 1, 7);
                put(body, u);
            }
        }
        deliver(c.id, body);
        ASSERT_EQ(buffs->getOwnedBuffs().size(), 1u);
        EXPECT_EQ(buffs->getOwnedBuffs()[0].BuffCD, kBuyable);
        EXPECT_EQ(buffs->getOwnedBuffs()[0].RemainCount, 0);
    }
}

// Screens that count the direct-info popups asked for.
class DirectInfoScreens : public cMissionScreens {
public:
    engine::Node* MissionPopup() override { return nullptr; }
    void MissionPopupUpdateTab(engine::Node*, int, int64_t) override {}
    void MissionPopupRewardCompleted(engine::Node*, int) override {}
    bool IsSceneTransition() const override { return false; }
    void CheckClosePopup() override {}
    // Counts the request and returns no node, so the test needs no real popup.
    engine::Node* BuffDirectInfoPopup() override {
        ++made;
        return nullptr;
    }
    int made = 0;
};

TEST_F(BuffSystemManagerTest, DirectInfoIdsAboveNineThousandAreNeverQueued) {
    // 9000 is the highest id that gets into the queue; 9001 is dropped without a trace.
    buffs->AddBuffDirectInfo(9001);
    EXPECT_FALSE(buffs->GetIsExistBuffDirectInfo());
    buffs->AddBuffDirectInfo(9000);
    // Adding an id that is already waiting changes nothing, so the queue size stays at 1.
    buffs->AddBuffDirectInfo(9000);
    EXPECT_EQ(buffs->getDirectInfoQueue().size(), 1u);
    EXPECT_EQ(buffs->GetBuffDirectInfo(9000), 9000);
    // An id that is not queued gives -1.
    EXPECT_EQ(buffs->GetBuffDirectInfo(12), -1);
    // One delete empties the queue, although 9000 was added twice.
    buffs->DeleteBuffDirectInfo(9000);
    EXPECT_FALSE(buffs->GetIsExistBuffDirectInfo());

    // With nothing queued no popup is asked for.
    DirectInfoScreens screens;
    cMissionScreens::set(&screens);
    buffs->CheckBuffDirectInfo();
    EXPECT_EQ(screens.made, 0);
    cMissionScreens::set(nullptr);
}

TEST_F(BuffSystemManagerTest, TheExpiryReportSendsTheEndedBuffsToTheServer) {
    testsupport::LayerLinks links;
    popuptest::PeerLink link;
    ASSERT_TRUE(link.connect());
    const std::vector<BUFF_SYSTEM_INFO> list = {owned(11, BUFF_STATE_EXPIRED, 0), owned(12, BUFF_STATE_ACTIVE, 0),
                                                owned(13, BUFF_STATE_EXPIRED_BUYABLE, 0)};
    // The only buff here is still running, so no message goes out. The count of 1 at the end would
    // be 2 otherwise.
    buffs->SendExpireBuffList({owned(12, BUFF_STATE_LOCKED_ENDING, 0)});  // nothing ended: nothing sent
    buffs->setReserveExpireList(list);
    // Sends the list kept by setReserveExpireList and empties it, so a second flush would find
    // nothing to report.
    buffs->flushReserveSendExpireBuffList();
    EXPECT_TRUE(buffs->getReserveExpireList().empty());
    const std::vector<char> body = link.waitFor(netid::CS_BUFF_EXPIRED);
    ASSERT_FALSE(body.empty());
    EXPECT_TRUE(link.flushed());
    EXPECT_EQ(link.count(netid::CS_BUFF_EXPIRED), 1);
    // The ids travel as the list request lays them out: both ended ids, in order.
    std::vector<int32_t> ids;
    // Two ids of four bytes each fill the last eight bytes of the body, so reading starts there
    // and passes over what comes before. In a body of 16 bytes the ids would be at 8 and 12.
    for (size_t at = body.size() - 8; at + 4 <= body.size(); at += 4) {
        int32_t id;
        std::memcpy(&id, &body[at], 4);
        ids.push_back(id);
    }
    // Buff 12 is active and is filtered out; the two ended ones keep the order of the list.
    EXPECT_EQ(ids, (std::vector<int32_t>{11, 13}));
    link.stop();
}

}  // namespace
