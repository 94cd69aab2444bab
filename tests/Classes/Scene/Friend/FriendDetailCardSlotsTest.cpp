// The friend detail's card face and its four lucky-item slots: what each slot shows, which are
// locked for the card's grade, and that the face stays empty without the card's item record.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/Scene/Lobby/LobbyPanelFixture.h"
#include "Classes/Scene/LuckyItem/LuckyItemDrawnLevel.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/Friend/cFriendDetail.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "screens/LuckyItem/cLuckyItemInfoSceneCover.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/GlobalTags.h"
#include "support/TempDir.h"

namespace {

using lobbypanel::LobbyPanelTest;
using luckyitemtest::drawnLevel;

// Opens the friend detail popup for a grade-3 card and inspects the nodes it builds in its card
// layer and its four item layers. SetUp writes small item and slot tables to a temporary
// directory, loads the slot table into the fixture's own SkillManager and lends that to the
// inventory. The item table is left to useItemTable(), which a test calls before open() when the
// card's record should be found. TearDown gives the inventory its own managers back, since the
// lent ones end with the test.
constexpr int kCard = 2100;
constexpr int kGrade = 3;

// Copies the rows' memory as it stands, so T must be a plain record whose layout in memory is also
// the layout the loader reads.
template <class T>
std::string bytesOf(const std::vector<T>& rows) {
    return std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(T));
}

class FriendDetailCardSlots : public LobbyPanelTest {
protected:
    void SetUp() override {
        LobbyPanelTest::SetUp();
        std::vector<_ITEM_INFO> rows(1);
        // Zeroes the whole record so that fields not set below, and any padding, reach the file as
        // zeros.
        std::memset(rows.data(), 0, sizeof(_ITEM_INFO));
        rows[0].itemInfoUID = kCard;
        rows[0].characterType = 4;
        extra.write("Data/ItemList.dat", bytesOf(rows));
        // Slots open from grades 0, 1, 3 and 5: the fourth stays shut for a grade-3 card.
        extra.write("Data/SkillSlotInfo.dat",
                    bytesOf(std::vector<_SKILL_SLOT_INFO>{{0, 1}, {1, 1}, {3, 1}, {5, 1}}));
        ZqFileUtils::AddSearchPath(extra.path().c_str());
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/luckyitem"));
        ZqFileUtils::ClearSearchPath();
        ASSERT_TRUE(skills.LoadSkillSlotLoad("Data/SkillSlotInfo.dat"));
        inventory = g->getInventory();
        ASSERT_NE(inventory, nullptr);
        // Kept for TearDown: the inventory must not go on pointing at items and skills, which are
        // members of this fixture.
        savedItems = inventory->getRondelItemManager();
        savedSkills = inventory->getSkillManager();
        inventory->setSkillManager(&skills);
    }
    void TearDown() override {
        // TearDown also runs after a failed assertion in SetUp, when inventory may still be null.
        if (inventory) {
            inventory->setRondelItemManager(savedItems);
            inventory->setSkillManager(savedSkills);
        }
        LobbyPanelTest::TearDown();
    }
    // The manager is swapped only after the table has loaded; a failed load returns from here with
    // the old manager in place.
    void useItemTable() {
        ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
        inventory->setRondelItemManager(&items);
    }
    cFriendDetail* open(const _FRIEND_DETAIL_INFO& detail) {
        cFriendDetail* popup = cFriendDetail::node();
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        EXPECT_TRUE(popup->InitFriendDetail(const_cast<_FRIEND_DETAIL_INFO*>(&detail), nullptr, FRIEND_DETAIL_FRIEND));
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cFriendDetail, true);
        return popup;
    }
    // Index i holds slot i + 1. Index 1 stays zero, which makes slot 2 the empty one, and index 3
    // has an item without enchant.
    static _FRIEND_DETAIL_INFO detailWithItems() {
        _FRIEND_DETAIL_INFO detail{};
        detail.userUID = 3000;
        std::snprintf(detail.NickName, sizeof detail.NickName, "%s", "pal");
        detail.charInfo.ownedItemUID = 77;
        detail.charInfo.itemInfoUID = kCard;
        detail.charInfo.gradeType = kGrade;
        detail.skillSlotinfo[0].SkillUID = 500;
        detail.skillSlotinfo[0].enchantNum = 4;
        detail.skillSlotinfo[2].SkillUID = 504;
        detail.skillSlotinfo[2].enchantNum = 1;
        detail.skillSlotinfo[3].SkillUID = 505;
        return detail;
    }
    // Returns null for a missing layer, an empty layer or a first child of another type, so a
    // caller's null check covers all three.
    static cLuckyItemInfoScene* slotIn(cFriendDetail* popup, int n) {
        const std::string name = "<layer>Luckyitem" + std::to_string(n);
        engine::Node* layer = popup->getControl(name.c_str());
        if (!layer || layer->getChildren().empty()) return nullptr;
        return dynamic_cast<cLuckyItemInfoScene*>(layer->getChildren().front());
    }

    testsupport::TempDir extra;
    RondelItemManager items;
    SkillManager skills;
    cInventory* inventory = nullptr;
    RondelItemManager* savedItems = nullptr;
    SkillManager* savedSkills = nullptr;
};

TEST_F(FriendDetailCardSlots, EachSlotShowsItsItemEnchantAndLockForTheCardsGrade) {
    enterLobby();
    useItemTable();
    cFriendDetail* popup = open(detailWithItems());
    ASSERT_NE(popup, nullptr);
    struct Case {
        int slot;
        int skill;
        int level;  // drawn on the face's level cover
        int lock;
    };
    // The card has grade 3. Slot 3 opens at grade 3, so an equal grade is enough and its lock is
    // -1. Slot 4 needs grade 5, so it reports lock 4 but still keeps its item 505. Slot 2 has no
    // item: skill -1, level 0, and not locked, as it opens at grade 1.
    const Case cases[] = {{1, 500, 4, -1}, {2, -1, 0, -1}, {3, 504, 1, -1}, {4, 505, 0, 4}};
    for (const Case& c : cases) {
        cLuckyItemInfoScene* slot = slotIn(popup, c.slot);
        ASSERT_NE(slot, nullptr) << c.slot;
        EXPECT_NE(slot->getSlot(), nullptr) << c.slot;
        EXPECT_TRUE(slot->getIsButton()) << c.slot;
        EXPECT_EQ(slot->getSkillUID(), c.skill) << c.slot;
        EXPECT_EQ(drawnLevel(slot), c.level) << c.slot;
        EXPECT_EQ(slot->getLock(), c.lock) << c.slot;
        // Slot 2 is passed over here because its skill is -1.
        if (c.skill > 0) {
            engine::Node* button = slot->getSlotButton();
            ASSERT_NE(button, nullptr) << c.slot;
            EXPECT_EQ(button->getTag(), c.slot);  // the press handler reads the slot from it
        }
    }
}

TEST_F(FriendDetailCardSlots, TheCardFaceIsTheDetailsCardAndAButton) {
    enterLobby();
    useItemTable();
    cFriendDetail* popup = open(detailWithItems());
    ASSERT_NE(popup, nullptr);
    engine::Node* layer = popup->getControl("<layer>card");
    ASSERT_NE(layer, nullptr);
    // Exactly one child, so the face is not added twice.
    ASSERT_EQ(layer->getChildren().size(), 1u);
    auto* card = dynamic_cast<cCardInfoScene*>(layer->getChildren().front());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getCardItemInfoUID(), kCard);
    EXPECT_EQ(card->getCardGradeType(), kGrade);
    EXPECT_EQ(card->getOwnItemUID(), 77);
    EXPECT_TRUE(card->getIsButton());
}

// useItemTable() is left out on purpose: the inventory keeps the item manager it had, while the
// slot table from SetUp is still lent to it.
TEST_F(FriendDetailCardSlots, WithoutTheCardsItemRecordTheFaceStaysEmptyButTheSlotsAreShown) {
    enterLobby();
    cFriendDetail* popup = open(detailWithItems());
    ASSERT_NE(popup, nullptr);
    engine::Node* layer = popup->getControl("<layer>card");
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->getChildren().empty());
    for (int n = 1; n <= 4; ++n) EXPECT_NE(slotIn(popup, n), nullptr) << n;
}

}  // namespace
