// The dice scene beside the deck scene: resale prices and requests, enchant answers through the
// network road (tests/Classes/Scene/Deck/DeckSceneFixture.h).
#include "Classes/Scene/Deck/DeckSceneFixture.h"

#include "Scene/LuckyItem/cDiceScene.h"
#include "Util/Data/DiceJewelRecords.h"
#include "Util/cMessageBox.h"

namespace {

using namespace decktest;

constexpr int kDice = 300, kDefault = cDiceScene::kDefaultDice;

class DiceScene : public DeckScene {
protected:
    void SetUp() override {
        DeckScene::SetUp();
        _ITEM_INFO dice = itemRow(kDice, 3);
        dice.sellPrice = 1000;
        std::snprintf(dice.itemNameIndex, sizeof(dice.itemNameIndex), "dice_name");
        putItems({dice, itemRow(kDefault, 3)});
        DICE_ENCHANT_INFO rates = datatest::zeroed<DICE_ENCHANT_INFO>();
        rates.itemInfoUID = kDice;
        rates.abilityFileIndex = 7;
        rates.resellPriceRate = 30;
        rates.resellPriceRateUpgrade = 50;
        for (int level = 0; level < kDiceEnchantLevels; ++level) rates.enchantResellPrice[level] = 100 * (level + 1);
        rates.enchantResellPrice[5] = -1;
        putDiceTables({rates});
        cStringTable::sharedClass()->setEntries({{"dice_name", "Comet"}, {"s3612", "sell %s for %d?"}, {"s3611", "resale"},
                                                 {"s2103", "now level %d"}, {"s1973", "%d of %d"}, {"s1734", "%s reached %d"},
                                                 {"s1749", "%s is complete"}});
        dice_ = cDiceScene::node();
        ASSERT_NE(dice_, nullptr);
        dice_->onEnter();
        scenes->AddScene(dice_);
        scenes->ChangeScene(SCENE_INVENTORYDICE);
        testsupport::finishSceneTransition();
        ASSERT_EQ(scenes->getCurSceneID(), SCENE_INVENTORYDICE);
        me()->UNum = 77;
    }
    void TearDown() override {
        dice_->onExit();
        DeckScene::TearDown();
    }
    void putDiceTables(const std::vector<DICE_ENCHANT_INFO>& rows) {
        std::vector<DICE_ABILITY_ALL> levels;
        for (int level = 1; level <= 10; ++level) {
            DICE_ABILITY_ALL r = datatest::zeroed<DICE_ABILITY_ALL>();
            r.ablity_Group = 7;
            r.ablity_level = level;
            levels.push_back(r);
        }
        root.putRecords("Data/DiceEnchantInfo.dat", rows);
        root.putRecords("Data/DiceAbility_all.dat", levels);
        ASSERT_TRUE(items->LoadDiceEnchantInfo("Data/DiceEnchantInfo.dat", "Data/DiceAbility_all.dat"));
    }
    stRONDEL_ITEM addDice(int64_t uid, int itemId, int enchant) {
        stRONDEL_ITEM r = datatest::zeroed<stRONDEL_ITEM>();
        r.OwnedItemUID = uid;
        r.ItemInfoUID = itemId;
        r.EnchantNum = enchant;
        r.MaxEnchantNum = 9;
        r.shUseDay = r.shUseNum = -1;
        inv->AddItem(&r, false);
        return r;
    }
    void equip(int itemId, int64_t uid) {
        me()->stCharInfo.EquipDiceItemInfoUID = itemId;
        me()->stCharInfo.EquipDiceOwnedItemUID = uid;
    }
    cMessageBox* resaleBox() const { return dynamic_cast<cMessageBox*>(popups()->getInstantPopupByTag(cDiceScene::kResaleBoxTag)); }

    cDiceScene* dice_ = nullptr;
};

TEST_F(DiceScene, TheResalePriceAddsTheEnchantValuesAtTheirRateToTheSellPriceAtItsRate) {
    addDice(9001, kDice, 3);
    addDice(9002, kDice, 6);
    equip(kDefault, 0);
    dice_->DiceResell(kDice);
    cMessageBox* box = resaleBox();
    ASSERT_NE(box, nullptr);
    // (100 + 200 + 300) x 0.5 + 1000 x 0.3.
    EXPECT_EQ(box->getBodyText(), "sell Comet for 600?");
    EXPECT_EQ(box->getTitleText(), "resale");
    popups()->removeInstantPopupByTag(cDiceScene::kResaleBoxTag);
    EXPECT_FLOAT_EQ(cDiceScene::DiceResellPrice(kDice, 6), -1.0f) << "level 5 has no resale value";
    EXPECT_FALSE(dice_->DiceResellCheckPrice(9002, 0));
    EXPECT_EQ(resaleBox(), nullptr);
}

TEST_F(DiceScene, SellingTheEquippedDiceFirstEquipsTheDefaultDiceAndNeedsOne) {
    addDice(9001, kDice, 1);
    equip(kDice, 9001);
    for (bool ownsDefault : {false, true}) {
        if (ownsDefault) addDice(9100, kDefault, 0);
        ASSERT_TRUE(dice_->DiceResellCheckPrice(9001, 0));
        ASSERT_NE(resaleBox(), nullptr);
        resaleBox()->sendCommand("<btn>yesBtn");
        EXPECT_EQ(resaleBox(), nullptr);
        const std::vector<Sent> out = sent({2815, 6027});
        if (!ownsDefault) {
            EXPECT_TRUE(out.empty()) << "no default dice to change to";
            continue;
        }
        ASSERT_EQ(out.size(), 2u);
        EXPECT_EQ(out[0].id, 2815);
        ASSERT_EQ(out[0].body.size(), 16u);
        EXPECT_EQ(ints(out[0].body, 2), (std::vector<int32_t>{77, 3}));
        int64_t uid = 0;
        std::memcpy(&uid, out[0].body.data() + 8, 8);
        EXPECT_EQ(uid, 9100);
        EXPECT_EQ(out[1].id, 6027);
        ASSERT_EQ(out[1].body.size(), 8u);
        std::memcpy(&uid, out[1].body.data(), 8);
        EXPECT_EQ(uid, 9001);
    }
}

TEST_F(DiceScene, ADiceHeldByADeckOpensOnlyTheUnequipBox) {
    addDice(9001, kDice, 1);
    addDecks({deck(0, 10, 0, 9001)});
    dice_->DiceResell(kDice);
    EXPECT_NE(popups()->getInstantPopupByTag(cDiceScene::kUnequipBoxTag), nullptr);
    EXPECT_EQ(resaleBox(), nullptr);
}

TEST_F(DiceScene, AnEnchantAnswerRefreshesTheDiceAndAnnouncesTheNewLevel) {
    stRONDEL_ITEM record = addDice(9001, kDice, 0);
    equip(kDice, 9001);
    struct Case {
        int level;
        const char* popup;
        const char* notice;
    };
    for (const Case& c : {Case{1, "5 of 10", ""}, Case{4, "Comet reached 10", ""}, Case{9, "Comet is complete", ""},
                          Case{2, nullptr, "now level 3"}}) {
        popups()->removeInstantPopupByTag(cDiceScene::kUpgradePopupTag);
        popups()->removeInstantPopupByTag(cUtil::kGuideNoticeTag);
        record.EnchantNum = c.level;
        Body body;
        body.put(record);
        deliver(4110, body);
        EXPECT_EQ(inv->GetItem(9001)->GetHaveItem()->EnchantNum, c.level);
        auto* popup = dynamic_cast<cDiceUpgradePopup*>(popups()->getInstantPopupByTag(cDiceScene::kUpgradePopupTag));
        if (c.popup) {
            ASSERT_NE(popup, nullptr) << c.level;
            EXPECT_EQ(popup->getInfoText(), c.popup);
        } else {
            EXPECT_EQ(popup, nullptr);
            EXPECT_EQ(noticeText(), c.notice);
        }
    }
    Body sold;
    sold.put<int64_t>(9001);
    deliver(8025, sold);
    EXPECT_EQ(inv->GetItem(9001), nullptr);
}

}  // namespace
