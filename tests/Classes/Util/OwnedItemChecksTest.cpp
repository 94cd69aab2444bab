// Whether an owned card may be sold, fed into an enchant or composed.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/Account/OwnedItemRecords.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/RondelItemManager.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// The device clock returns this constant for the whole run, so no result depends on the day the
// test is run.
constexpr int64_t kNow = 1'700'000'000;

// Puts one catalogue row, item 100, and a zeroed player record behind the shared cGlobal, then
// lets the test add owned cards and ask what each may be used for.
class OwnedItemChecks : public ::testing::Test {
protected:
    void SetUp() override {
        ZqFileUtils::SetIsPopupNotify(false);
        ZqFileUtils::SetResourcePath(dir.path().c_str());
        gGlobal = cGlobal::sharedClass();
        gGlobal->setDeviceClock([] { return kNow; });
        gGlobal->getInventory()->setRondelItemManager(&items);
        _ITEM_INFO row;
        std::memset(&row, 0, sizeof row);
        row.itemInfoUID = 100;
        row.itemType = 2;
        row.characterType = 7;
        std::vector<_ITEM_INFO> rows{row};
        // The data file is the raw memory image of the rows, which is why the row is zeroed first:
        // padding and unset fields would otherwise hold stray bytes.
        dir.write("Data/ItemList.dat", std::string(reinterpret_cast<const char*>(rows.data()), sizeof row));
        ZqFileUtils::ClearSearchPath();
        // A failure here leaves SetUp() early and skips the test body, but TearDown() still runs.
        ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
        std::memset(&user, 0, sizeof user);
        gGlobal->SetMyPlayerInfo(&user);
    }
    void TearDown() override {
        // The inventory is reached through the shared cGlobal, so cards, deck entries and the
        // pointer to this fixture's item manager must be taken out before the members are
        // destroyed. gGlobal is cleared last because the lines above go through it.
        gGlobal->getInventory()->clearDeckInfoList();
        gGlobal->getInventory()->ClearInven();
        gGlobal->getInventory()->setRondelItemManager(nullptr);
        gGlobal->GetMyPlayerInfoInLobby()->Clear();
        gGlobal = nullptr;
    }
    // Every card has catalogue id 100, the only row loaded, and is told apart by its owned uid
    // alone.
    cRondelItem* addCard(int64_t uid, int64_t useDay, int32_t useNum) {
        stRONDEL_ITEM r;
        std::memset(&r, 0, sizeof r);
        r.OwnedItemUID = uid;
        r.ItemInfoUID = 100;
        r.shUseDay = useDay;
        r.shUseNum = useNum;
        return gGlobal->getInventory()->AddItem(&r, false);
    }
    void expectKinds(const cRondelItem* card, bool sell, bool enchant, bool compose, const char* what) {
        EXPECT_EQ(card->getIsConsumableCard(CONSUMABLE_SELL), sell) << what;
        EXPECT_EQ(card->getIsConsumableCard(CONSUMABLE_ENCHANT), enchant) << what;
        EXPECT_EQ(card->getIsConsumableCard(CONSUMABLE_COMPOSE), compose) << what;
    }
    testsupport::TempDir dir;
    RondelItemManager items;
    USERINFO user;
    engine::ScopedLogCapture quiet;
};

TEST_F(OwnedItemChecks, EquippedLockedOrDeckedCardsAreNeverConsumed) {
    // The free card is the baseline: it passes all three checks, so each refusal below comes from
    // the one thing that differs.
    cRondelItem* free = addCard(11, -1, -1);
    ASSERT_NE(free, nullptr);
    expectKinds(free, true, true, true, "free");

    cRondelItem* locked = addCard(12, -1, -1);
    locked->setIsLock(true);
    expectKinds(locked, false, false, false, "locked");

    cRondelItem* equipped = addCard(13, -1, -1);
    user.stCharInfo.ownedItemUID = 13;
    // The record is handed over again after the edit, so the check does not rely on an earlier
    // call having seen the new uid.
    gGlobal->SetMyPlayerInfo(&user);
    expectKinds(equipped, false, false, false, "equipped");

    cRondelItem* decked = addCard(14, -1, -1);
    stDECK_INFO d;
    std::memset(&d, 0, sizeof d);
    d.DeckType = 0;
    d.DeckNum = 1;
    // The deck entry names the card by owned uid 14, not by catalogue id 100, which all four cards
    // share.
    d.OwnedCardUID = 14;
    gGlobal->getInventory()->addDeckInfo(d);
    expectKinds(decked, false, false, false, "in a deck");
}

}  // namespace
