// The lucky-item equip tab as the player presses it and as other answers redraw it: a bar's
// take-out button empties its slot, a grade filter lists only that grade while the count still
// names every owned item, a new inventory size and a deck update redraw the list.
#include <string>
#include <vector>

#include "Classes/Scene/LuckyItem/LuckyItemSceneFixture.h"
#include "BodyBytes.h"
#include "screens/Card/cItemListLayer.h"
#include "ui/CCZqScrollLayerEx.h"
#include "screens/LuckyItem/cDeckScene.h"
#include "support/HeldRef.h"
#include "model/CNewSignManager.h"

namespace {

using luckyscenetest::Body;
using luckyscenetest::LuckyItemScene;
using luckyscenetest::kOther;
using luckyscenetest::kPlain;
using luckyscenetest::kSameGroup;

class LuckyItemEquipChecksTest : public LuckyItemScene {
protected:
    // The list's cell.
    std::vector<std::string> extraUi() const override {
        return {luckyscenetest::multi("lucky_item_slot", {luckyscenetest::boundTrack(), luckyscenetest::layerTrack("<layer>item")})};
    }
};

TEST_F(LuckyItemEquipChecksTest, BarTakeOutEmptiesItsSlot) {
    addLucky(71, kPlain);
    me()->skillSlotinfo[1].ownedSkillUID = 71;
    me()->skillSlotinfo[1].SkillUID = kPlain;
    showLucky();
    cLuckyItemEquipLayer* equip = lucky->getLuckyItemEquipLayer();
    ASSERT_NE(equip, nullptr);
    CCZqUILayer* bar = equip->getSlotBar(1);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->sendCommand("<btn>unequip"));
    ASSERT_TRUE(link.flushed());
    std::vector<char> body;
    for (const gamepeer::PeerMessage& m : link.peer.Received())
        if (m.id == 2820) body = m.body;
    ASSERT_EQ(body.size(), 12u);
    int32_t slot = -9;
    int64_t uid = 0;
    ASSERT_TRUE(gamepeer::readBytesAt(body, 0, slot));
    ASSERT_TRUE(gamepeer::readBytesAt(body, 4, uid));
    EXPECT_EQ(slot, 1);
    EXPECT_EQ(uid, -1);
}

TEST_F(LuckyItemEquipChecksTest, GradeFilterListsOneGradeAndCountsEveryItem) {
    cStringTable::sharedClass()->setEntries({{"s1983", "##CUR##/##MAX##"}});
    addLucky(81, kPlain);
    addLucky(82, kOther);
    addLucky(83, kSameGroup);
    showLucky();
    lucky->ShowSortPopup(false);
    auto* sort = dynamic_cast<CCZqUILayer*>(popups()->getInstantPopupByTag(452));
    ASSERT_NE(sort, nullptr);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(sort->sendCommand("<btn>grade1"));  // 6 -> 5 -> 4 -> 3 -> 2
    ASSERT_EQ(lucky->getGradeFilter(), 2);
    cLuckyItemListLayer* list = lucky->getLuckyItemEquipLayer()->getLuckyItemEquipListLayer();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->getScrollLayer(), nullptr);
    EXPECT_EQ(list->getScrollLayer()->getItemCount(), 1);
    CCZqFont* count = list->getControlAsCCZqFont("<text>cardea");
    ASSERT_NE(count, nullptr);
    EXPECT_STREQ(count->getText().c_str(), "3/20");
}

// A new inventory size while the scene is shown redraws the list's count against it.
TEST_F(LuckyItemEquipChecksTest, NewInventorySizeRedrawsTheCount) {
    cStringTable::sharedClass()->setEntries({{"s1983", "##CUR##/##MAX##"}, {"s2912", "from %d to %d"}});
    addLucky(91, kPlain);
    addLucky(92, kOther);
    showLucky();
    cLuckyItemListLayer* list = lucky->getLuckyItemEquipLayer()->getLuckyItemEquipListLayer();
    ASSERT_NE(list, nullptr);
    CCZqFont* count = list->getControlAsCCZqFont("<text>cardea");
    ASSERT_NE(count, nullptr);
    EXPECT_STREQ(count->getText().c_str(), "2/20");
    deliver(4319, Body().put(int32_t{25}));
    EXPECT_STREQ(count->getText().c_str(), "2/25");
}

// A deck update that arrives while the lucky-item scene is shown redraws its item list.
TEST_F(LuckyItemEquipChecksTest, DeckUpdateRedrawsTheShownItemList) {
    cDeckScene* decks = cDeckScene::node();
    ASSERT_NE(decks, nullptr);
    testsupport::HeldRef held(decks);
    decks->onEnter();
    scenes->AddScene(decks);
    stDECK_INFO d{};
    d.DeckType = 0;
    d.DeckNum = 10;
    inv->addDeckInfo(d);
    addLucky(93, kPlain);
    showLucky();
    cLuckyItemListLayer* list = lucky->getLuckyItemEquipLayer()->getLuckyItemEquipListLayer();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->getScrollLayer(), nullptr);
    const int before = list->getScrollLayer()->getItemCount();
    addLucky(94, kOther);
    EXPECT_EQ(list->getScrollLayer()->getItemCount(), before);
    d.OwnedSkillUID[0] = 94;
    deliver(8263, Body().put(d));
    EXPECT_EQ(list->getScrollLayer()->getItemCount(), before + 1);
    decks->onExit();
    inv->clearDeckInfoList();
}

// Leaving the lucky-item scene clears the new-item mark that a box or a gift raised.
TEST_F(LuckyItemEquipChecksTest, LeavingClearsTheNewItemMark) {
    showLucky();
    CNewSignManager::sharedClass()->setNewLuckyItem(true);
    scenes->ChangeScene(SCENE_LOBBY);
    testsupport::finishSceneTransition();
    EXPECT_FALSE(CNewSignManager::sharedClass()->isNewLuckyItem());
}

}  // namespace
