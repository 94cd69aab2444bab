// The dice scene beside the deck scene: resale prices and requests, enchant answers through the
// network road (tests/Classes/Scene/Deck/DeckSceneFixture.h).
#include "Classes/Scene/Deck/DeckSceneFixture.h"

#include "screens/InGame/Board/cDiceObject.h"
#include "ui/CCZqMenuItemSprite.h"
#include "screens/Card/cDiceInfoPopup.h"
#include "screens/Card/cDiceThrowPopup.h"
#include "screens/Card/cSlotItemLayer.h"
#include "screens/Encyclopedia/cDiceDictionaryInfo.h"
#include "ui/CCZqSprite.h"
#include "screens/Script/cLuaManager.h"
#include "model/cTutorialManager.h"
#include <lua.h>
#include "ui/CCZqScrollLayerEx.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "support/HeldRef.h"
#include "support/GuideLua.h"
#include "screens/LuckyItem/cDiceItemLayer.h"
#include "screens/LuckyItem/cDiceScene.h"
#include "screens/LuckyItem/cDiceSceneList.h"
#include "zqrender/ZqFileUtils.h"
#include "model/Data/DiceJewelRecords.h"
#include "model/Account/cPrevSceneInfo.h"
#include "screens/Common/cMessageBox.h"
#include "support/DrawingSurface.h"
#include "engine/Image.h"
#include "model/Account/cTreasureExternInfo.h"

namespace {

using namespace decktest;

// Dice 300 is the one most tests own, equip or sell. The default dice is the one the scene falls
// back to when the equipped dice is sold.
constexpr int kDice = 300, kDefault = cDiceScene::kDefaultDice;

// Fixture that puts the dice scene in front with one enchantable dice in the tables. Tests drive
// the dice layer directly, push server answers in with deliver, and read requests back with sent.
// Item tables, inventory, popups and the scene manager come from the deck fixture, so its SetUp
// runs first and its TearDown last.
class DiceScene : public DeckScene {
protected:
    void SetUp() override {
        DeckScene::SetUp();
        // A sell price of 1000 keeps the resale sums easy to follow: at the 30 percent rate set
        // below it contributes 300.
        _ITEM_INFO dice = itemRow(kDice, 3);
        dice.sellPrice = 1000;
        std::snprintf(dice.itemNameIndex, sizeof(dice.itemNameIndex), "dice_name");
        putItems({dice, itemRow(kDefault, 3)});
        DICE_ENCHANT_INFO rates = datatest::zeroed<DICE_ENCHANT_INFO>();
        rates.itemInfoUID = kDice;
        rates.abilityFileIndex = 7;
        rates.resellPriceRate = 30;
        rates.resellPriceRateUpgrade = 50;
        // Entry 0 is worth 100, entry 1 is worth 200 and so on. A dice enchanted n times adds up
        // entries 0 to n - 1, so three enchants give 100 + 200 + 300 = 600 before the upgrade rate
        // is applied.
        for (int level = 0; level < kDiceEnchantLevels; ++level) rates.enchantResellPrice[level] = 100 * (level + 1);
        // A negative entry marks a step without resale value. It is reached from six enchants on,
        // because entry 5 then joins the sum.
        rates.enchantResellPrice[5] = -1;
        putDiceTables({rates});
        // Only the texts that the tests compare are defined. A key left out appears as itself in
        // the expected texts, which is why the level labels further down read "s2101 3/10".
        cStringTable::sharedClass()->setEntries({{"dice_name", "Comet"}, {"s3612", "sell %s for %d?"}, {"s3611", "resale"},
                                                 {"s2103", "now level %d"}, {"s1973", "%d of %d"}, {"s1734", "%s reached %d"},
                                                 {"s1749", "%s is complete"}});
        // The tables and texts above are loaded before the scene is built, so the scene finds its
        // data from the start.
        dice_ = cDiceScene::node();
        ASSERT_NE(dice_, nullptr);
        // The scene is entered by hand here, and TearDown makes the matching onExit call.
        dice_->onEnter();
        scenes->AddScene(dice_);
        scenes->ChangeScene(SCENE_INVENTORYDICE);
        // A scene change completes over a transition. It is run to its end here so that each test
        // starts with the dice scene as the current one.
        testsupport::finishSceneTransition();
        ASSERT_EQ(scenes->getCurSceneID(), SCENE_INVENTORYDICE);
        // The user number is the first field of the equip request, so the packet checks look for
        // 77.
        me()->UNum = 77;
    }
    void TearDown() override {
        dice_->onExit();
        DeckScene::TearDown();
    }
    // Writes the enchant rows and a ten-level ability table as data files, then loads both. A row
    // has to use ability group 7 to find these levels. A test may call this again to work with
    // other prices. The assertion inside ends only this helper, so the calling test carries on
    // after a failed load.
    void putDiceTables(const std::vector<DICE_ENCHANT_INFO>& rows) {
        std::vector<DICE_ABILITY_ALL> levels;
        // Ability levels run from 1 to 10 while the stored enchant number starts at 0. A stored 2
        // is therefore shown as level 3 of 10, and a stored 9 is the maximum.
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
    // Writes the equipped dice straight into the player's record, without sending a request. A uid
    // of 0 serves for an equipped dice that has no owned record behind it.
    void equip(int itemId, int64_t uid) {
        me()->stCharInfo.EquipDiceItemInfoUID = itemId;
        me()->stCharInfo.EquipDiceOwnedItemUID = uid;
    }
    cDiceLayer* layer() const { return dice_->getDiceLayer(); }
    // The dice of the list's cells (each cell is tagged with its dice), in list order.
    std::vector<int> listedDice() const {
        std::vector<int> ids;
        cDiceSceneList* list = dice_->getDiceListLayer();
        // Without a list layer the result is empty, and cells without a slot are skipped.
        // Positions in the result match cell indexes only while each cell has its slot.
        for (int i = 0; list && i < list->getCellCount(); ++i)
            if (cSlotItemLayer* slot = list->getSlot(i)) ids.push_back(slot->getTag());
        return ids;
    }
    // Gives null when no resale box is open, so tests use it both to reach the box and to prove
    // that none was opened.
    cMessageBox* resaleBox() const { return dynamic_cast<cMessageBox*>(popups()->getInstantPopupByTag(cDiceLayer::kResaleBoxTag)); }

    cDiceScene* dice_ = nullptr;
};

// Resale adds two parts, each at its own percentage: the summed enchant values at 50 and the sell
// price at 30.
TEST_F(DiceScene, TheResalePriceAddsTheEnchantValuesAtTheirRateToTheSellPriceAtItsRate) {
    addDice(9001, kDice, 3);
    // The second copy has six enchants and so no valid price. Selling by item id must quote the
    // copy with three.
    addDice(9002, kDice, 6);
    // The default dice is equipped, which keeps the change of equipment that comes with selling
    // the equipped dice out of this test.
    equip(kDefault, 0);
    layer()->DiceResell(kDice);
    cMessageBox* box = resaleBox();
    ASSERT_NE(box, nullptr);
    // (100 + 200 + 300) x 0.5 + 1000 x 0.3.
    EXPECT_EQ(box->getBodyText(), "sell Comet for 600?");
    EXPECT_EQ(box->getTitleText(), "resale");
    // The first box is removed so that the null check at the end can only speak about the second
    // request.
    popups()->removeInstantPopupByTag(cDiceLayer::kResaleBoxTag);
    // Six enchants take in entry 5, which is -1. That turns the whole price into -1 instead of
    // lowering the sum by one.
    EXPECT_FLOAT_EQ(cDiceLayer::DiceResellPrice(kDice, 6), -1.0f) << "level 5 has no resale value";
    // A copy without a valid price is refused before any box opens.
    EXPECT_FALSE(layer()->DiceResellCheckPrice(9002, 0));
    EXPECT_EQ(resaleBox(), nullptr);
}

// The player must be left with a dice in hand, so a sale of the equipped one sends two requests in
// a fixed order: equip the default dice, then sell. Without an owned default dice neither is sent.
TEST_F(DiceScene, SellingTheEquippedDiceFirstEquipsTheDefaultDiceAndNeedsOne) {
    addDice(9001, kDice, 1);
    equip(kDice, 9001);
    // The pass without the default dice has to come first, because the dice added in the second
    // pass stays in the inventory.
    for (bool ownsDefault : {false, true}) {
        if (ownsDefault) addDice(9100, kDefault, 0);
        ASSERT_TRUE(layer()->DiceResellCheckPrice(9001, 0));
        ASSERT_NE(resaleBox(), nullptr);
        resaleBox()->sendCommand("<btn>yesBtn");
        // The box closes on yes in both passes, even when no request goes out.
        EXPECT_EQ(resaleBox(), nullptr);
        // Only the equip request 2815 and the sale request 6027 are collected, in the order they
        // were sent. The first pass sends neither, so the two found in the second pass both belong
        // to it.
        const std::vector<Sent> out = sent({2815, 6027});
        if (!ownsDefault) {
            EXPECT_TRUE(out.empty()) << "no default dice to change to";
            continue;
        }
        ASSERT_EQ(out.size(), 2u);
        EXPECT_EQ(out[0].id, 2815);
        // The equip body is 16 bytes: two 32-bit numbers followed by the 64-bit owned uid at
        // offset 8.
        ASSERT_EQ(out[0].body.size(), 16u);
        EXPECT_EQ(ints(out[0].body, 2), (std::vector<int32_t>{77, 3}));
        int64_t uid = 0;
        // The uid is copied out of the byte buffer with memcpy, since the buffer gives no promise
        // of 64-bit alignment.
        std::memcpy(&uid, out[0].body.data() + 8, 8);
        EXPECT_EQ(uid, 9100);
        EXPECT_EQ(out[1].id, 6027);
        // The sale body is nothing but the 64-bit owned uid of the dice sold.
        ASSERT_EQ(out[1].body.size(), 8u);
        std::memcpy(&uid, out[1].body.data(), 8);
        EXPECT_EQ(uid, 9001);
    }
}

// The question text depends on two independent flags, and the four cases cover each combination.
// The price stays at 300 throughout, so only the wording can differ.
TEST_F(DiceScene, TheResaleTextTellsATreasureDiceAndAnEventSaleDice) {
    cStringTable::sharedClass()->setEntries({{"dice_name", "Comet"}, {"s3611", "resale"}, {"s3612", "sell %s for %d?"},
                                             {"s10474", "treasure event %s %d"}, {"s10427", "treasure %s %d"},
                                             {"s10473", "event %s %d"}});
    // With no enchants the price is the sell price part alone: 1000 x 0.3 = 300.
    addDice(9001, kDice, 0);
    equip(kDefault, 0);
    // The treasure registration lives in a shared object that outlasts the test, so it is dropped
    // at the end, also when an assertion leaves early.
    testsupport::AtScopeEnd forget([] { cTreasureExternInfo::purgeSharedClass(); });
    const struct {
        bool treasure, eventSale;
        const char* body;
    } cases[] = {{false, false, "sell Comet for 300?"}, {true, false, "treasure Comet 300"},
                 {false, true, "event Comet 300"}, {true, true, "treasure event Comet 300"}};
    for (const auto& c : cases) {
        TreasureDefItem_Game registered{};
        // In the cases without a treasure another uid is registered, not none. This shows that the
        // text follows a match with the dice being sold and not the mere presence of a
        // registration.
        registered.defDiceOwnedItemUID = c.treasure ? 9001 : 9555;
        cTreasureExternInfo::sharedClass()->setTreasureDefItemInfo(registered);
        // The row is copied by value before the table is filled again, which keeps its price and
        // name while only the event flag changes.
        _ITEM_INFO row = *inv->GetItemInfo(kDice);
        row.isEventSale = c.eventSale ? 1 : 0;
        _ITEM_INFO fallback = itemRow(kDefault, 3);
        putItems({row, fallback});
        layer()->DiceResell(kDice);
        ASSERT_NE(resaleBox(), nullptr) << c.body;
        EXPECT_EQ(resaleBox()->getBodyText(), c.body);
        // Each pass removes its box, so the next one cannot read the text of the last.
        popups()->removeInstantPopupByTag(cDiceLayer::kResaleBoxTag);
    }
}

// A dice cell can carry two treasure marks: one while its period still runs, one while it is the
// registered dice. The marks fill the cover's sprites from the first on, and with neither there is
// no cover at all.
TEST_F(DiceScene, AnOwnedCellShowsItsTreasurePeriodAndItsRegistrationInTheTreasureCover) {
    addDice(9001, kDice, 0);
    // The clock is fixed at 5000, which makes a limit of 6000 still open and a limit of 4000
    // expired.
    g->setDeviceClock([] { return int64_t{5000}; });
    testsupport::AtScopeEnd clock([this] { g->setDeviceClock(nullptr); });
    testsupport::AtScopeEnd forget([] { cTreasureExternInfo::purgeSharedClass(); });
    const struct {
        int64_t limit;
        bool registered;
        std::vector<std::string> icons;  // the scenes of the cover's first and second sprite
    } cases[] = {{6000, false, {"treasurehunt_icon1"}}, {6000, true, {"treasurehunt_icon1", "treasurehunt_icon2"}},
                 {4000, true, {"treasurehunt_icon2"}}, {4000, false, {}}};
    for (const auto& c : cases) {
        inv->GetItem(9001)->GetHaveItem()->treasureDieItemLimitTime = c.limit;
        TreasureDefItem_Game registered{};
        registered.defDiceOwnedItemUID = c.registered ? 9001 : 0;
        cTreasureExternInfo::sharedClass()->setTreasureDefItemInfo(registered);
        // Each case builds a new cell, so a cover left by the case before cannot be mistaken for
        // its own.
        cDiceItemLayer* cell = cDiceItemLayer::node();
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(cell->InitDiceItem(kDice, CCZqUILayer::CommandCallback()));
        cell->UpdateTreasure();
        CCZqUILayer* cover = cell->getCover(cDiceItemLayer::kTreasureTag);
        // The cover must exist exactly when at least one mark is expected. The last case has none,
        // and its missing cover ends the pass below.
        ASSERT_EQ(cover != nullptr, !c.icons.empty()) << c.limit << "/" << c.registered;
        if (!cover) continue;
        const char* sprites[2] = {"<scene>treasurehunt_icon1", "<scene>treasurehunt_icon2"};
        for (size_t i = 0; i < 2; ++i) {
            auto* sprite = cover->getControlAsCCZqSprite(sprites[i]);
            ASSERT_NE(sprite, nullptr);
            // Sprite number i shows only when there are more than i marks. With one mark the
            // second sprite stays hidden.
            EXPECT_EQ(sprite->isVisible(), i < c.icons.size()) << c.limit << "/" << c.registered << " " << i;
            if (i < c.icons.size()) {
                // The picture being drawn is compared, not the control's name. In the expired but
                // registered case the control named treasurehunt_icon1 draws treasurehunt_icon2,
                // because the single mark moves to the front.
                EXPECT_STREQ(sprite->getSceneName(sprite->aniGetDrawingNo()), c.icons[i].c_str()) << c.limit << " " << i;
            }
        }
    }
    // A dice not owned has no treasure cover.
    cDiceItemLayer* other = cDiceItemLayer::node();
    ASSERT_TRUE(other->InitDiceItem(kDefault, CCZqUILayer::CommandCallback()));
    other->UpdateTreasure();
    EXPECT_EQ(other->getCover(cDiceItemLayer::kTreasureTag), nullptr);
}

// A dice that a deck still uses cannot go on to the price question. The deck here refers to it by
// its owned uid 9001.
TEST_F(DiceScene, ADiceHeldByADeckOpensOnlyTheUnequipBox) {
    addDice(9001, kDice, 1);
    addDecks({deck(0, 10, 0, 9001)});
    layer()->DiceResell(kDice);
    EXPECT_NE(popups()->getInstantPopupByTag(cDiceLayer::kUnequipBoxTag), nullptr);
    EXPECT_EQ(resaleBox(), nullptr);
}

// Each server answer carries the full owned record. The inventory takes over its enchant number,
// and the scene then either opens the upgrade popup or shows a short notice, depending on the
// level reached.
TEST_F(DiceScene, AnEnchantAnswerRefreshesTheDiceAndAnnouncesTheNewLevel) {
    // The returned record is kept as a template for the answers, so only the enchant number
    // changes between them.
    stRONDEL_ITEM record = addDice(9001, kDice, 0);
    equip(kDice, 9001);
    struct Case {
        int level;
        const char* popup;
        const char* notice;
    };
    // Stored numbers 1, 4 and 9 open the popup, each with a different text. Stored number 2 opens
    // none and gives the notice with the shown level, 2 + 1 = 3.
    for (const Case& c : {Case{1, "5 of 10", ""}, Case{4, "Comet reached 10", ""}, Case{9, "Comet is complete", ""},
                          Case{2, nullptr, "now level 3"}}) {
        // The popup and notice of the previous case are cleared first, otherwise they could
        // satisfy the checks of this one.
        popups()->removeInstantPopupByTag(cDiceScene::kUpgradePopupTag);
        popups()->removeInstantPopupByTag(cUtil::kGuideNoticeTag);
        record.EnchantNum = c.level;
        Body body;
        body.put(record);
        deliver(4110, body);
        EXPECT_EQ(inv->GetItem(9001)->GetHaveItem()->EnchantNum, c.level);
        auto* popup = dynamic_cast<cDiceUpgradePopup*>(popups()->getInstantPopupByTag(cDiceScene::kUpgradePopupTag));
        // A null popup text marks the case that expects a notice. In the other cases the notice is
        // not looked at.
        if (c.popup) {
            ASSERT_NE(popup, nullptr) << c.level;
            EXPECT_EQ(popup->getInfoText(), c.popup);
        } else {
            EXPECT_EQ(popup, nullptr);
            EXPECT_EQ(noticeText(), c.notice);
        }
    }
    Body sold;
    // The sale answer names the dice by owned uid, and the item must then be gone from the
    // inventory.
    sold.put<int64_t>(9001);
    deliver(8025, sold);
    EXPECT_EQ(inv->GetItem(9001), nullptr);
}

}  // namespace

namespace {

// Follows the preview's loop by time: both dice roll, stay for 1.2 seconds, are hidden, and a
// second later new dice replace them. The checks sit a little before and after these moments,
// because time advances in whole frames.
TEST_F(DiceScene, TheThrowPreviewRollsTwoDiceHidesThemAndRollsAgainUntilClosed) {
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/dice"));
    testsupport::AtScopeEnd paths([] { ZqFileUtils::RemoveAllSearchPaths(); });
    // A fixed seed makes the roll repeatable, and -1 is set again at the end so that later tests
    // do not inherit it.
    cDiceThrowPopup::SetRandomSeed(11);
    testsupport::AtScopeEnd seed([] { cDiceThrowPopup::SetRandomSeed(-1); });
    addDice(9001, kDice, 0);
    equip(kDice, 9001);
    layer()->OpenThrowPreview();
    auto* popup = dynamic_cast<cDiceThrowPopup*>(popups()->getInstantPopupByTag(cDiceThrowPopup::kInstantTag));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getItemInfoUID(), kDice) << "no selection: the equipped dice";
    EXPECT_EQ(popup->getControlAsCCZqFont("<text>name")->getText(), "Comet");
    engine::Node* stage = popup->getDiceLayer();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->getContentSize(), engine::Size(450, 300));
    // The stage is laid out at 450 x 300 and scaled by 1 / 1.5, so it covers 300 x 200 in its
    // parent.
    EXPECT_FLOAT_EQ(stage->getScale(), 1.0f / 1.5f);
    auto* first = dynamic_cast<cDiceObject*>(stage->getChildByTag(cDiceThrowPopup::kFirstDieTag));
    auto* second = dynamic_cast<cDiceObject*>(stage->getChildByTag(cDiceThrowPopup::kSecondDieTag));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    testsupport::HeldRef held(first);  // no replacement can take its address
    // The second die's jump duration is the length of the roll, and the later time points are
    // counted from it.
    const float roll = second->getJumpDuration();
    // Advances the director in frames of 0.05 seconds. The last frame can run past the requested
    // time, so the checks keep about 0.1 seconds of distance from each change.
    const auto run = [](float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) engine::Director::getInstance()->mainLoop(0.05f);
    };
    // Stops 0.1 seconds before the dice are due to be hidden. The next 0.2 seconds carry the loop
    // past that point.
    run(roll + 1.2f - 0.1f);
    EXPECT_TRUE(first->isVisible());
    run(0.2f);
    EXPECT_FALSE(first->isVisible()) << "hidden after the roll and 1.2 s";
    EXPECT_FALSE(second->isVisible());
    // Hiding leaves the die on the stage. It is taken off only when the next roll starts.
    EXPECT_EQ(stage->getChildByTag(cDiceThrowPopup::kFirstDieTag), first);
    // The clock now stands about 2.3 seconds after the roll, just past the 1.2 + 1.0 seconds at
    // which the next roll begins.
    run(1.0f);
    cDiceObject* again = dynamic_cast<cDiceObject*>(stage->getChildByTag(cDiceThrowPopup::kFirstDieTag));
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, first) << "a new roll a second later";
    // The reference held above keeps the removed die alive, so its parent can still be read here.
    EXPECT_EQ(first->getParent(), nullptr) << "the old die left the stage";
    EXPECT_TRUE(again->isVisible());

    popup->onClosePopup();
    // This is longer than a full cycle of roll + 2.2 seconds, so a loop still running would have
    // replaced the die by now.
    run(roll + 3.5f);
    EXPECT_EQ(stage->getChildByTag(cDiceThrowPopup::kFirstDieTag), again) << "closing ends the loop";
}

}  // namespace

namespace {

// The shortcut is pressed from the deck scene, yet the way back it records leads to the inventory
// scene with data 1.
TEST_F(DiceScene, TheDiceShortcutLeavesForTheDiceSceneWithTheWayBackToTheEquipTab) {
    scenes->ChangeScene(SCENE_DECK);
    testsupport::finishSceneTransition();
    // A leftover state is planted here to show that the shortcut resets it to 0.
    g->setGotoState(3);
    cDiceInfoPopup* popup = cDiceInfoPopup::node();
    ASSERT_NE(popup, nullptr);
    popups()->instantPopupCurSceneAddChild(popup, cDiceInfoPopup::kInstantTag, true);
    ASSERT_TRUE(popup->sendCommand("<btn>dice_btn"));
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_INVENTORYDICE);
    EXPECT_EQ(g->getGotoState(), 0);
    ASSERT_FALSE(g->getPrevSceneList()->empty());
    EXPECT_EQ(g->getPrevSceneList()->back()->getScene(), SCENE_INVENTORY);
    EXPECT_EQ(g->getPrevSceneList()->back()->getData(), 1);
}

}  // namespace

namespace {

// A dice bought while the dice scene shows: the list is drawn again with the new dice owned, and
// the new dice is equipped at once.
TEST_F(DiceScene, ABoughtDiceRefreshesTheSceneAndIsEquipped) {
    _ITEM_INFO row = itemRow(401, 3);
    // On sale, the dice is offered in the list before it is bought. The count can then rise only
    // because it becomes owned.
    row.isOnSale = 1;
    putItems({row});
    layer()->UpdateInventoryDice(0, false);
    cDiceSceneList* list = dice_->getDiceListLayer();
    ASSERT_NE(list, nullptr);
    // Reads the count from the label as drawn, so a list that was not redrawn would still give the
    // old number.
    auto drawnCount = [&] { return std::string(list->getControlAsCCZqFont("<text>cardea")->getText().c_str()); };
    const std::string before = drawnCount();
    stRONDEL_ITEM bought = datatest::zeroed<stRONDEL_ITEM>();
    bought.OwnedItemUID = 9401;
    bought.ItemInfoUID = 401;
    bought.shUseDay = bought.shUseNum = -1;
    stRONDEL_ITEM_SOCKET socket{};
    // The socket row belongs to the bought dice through the same owned uid.
    socket.OwnedItemUID = bought.OwnedItemUID;
    // Equip requests sent earlier are counted first, so that exactly one more can be tied to the
    // purchase.
    const size_t equipsBefore = sent({2815}).size();
    // The answer holds three numbers, with the item id 401 in the middle, followed by the owned
    // record and its socket row. The order of the puts is the byte layout.
    deliver(netid::SC_BUY_RONDEL_ITEM, Body().put<int32_t>(0).put<int32_t>(401).put<int32_t>(1).put(bought).put(socket));
    EXPECT_EQ(drawnCount(), std::to_string(std::stoi(before) + 1)) << "the list was drawn again";
    const auto equips = sent({2815});
    ASSERT_EQ(equips.size(), equipsBefore + 1);
    EXPECT_EQ(ints(equips.back().body, 2), (std::vector<int32_t>{77, 3}));
}

// A dice is listed when it is owned or on sale, sorted by display order. The test then switches to
// the view of owned dice and empties it.
TEST_F(DiceScene, TheListKeepsOwnedDiceAndThoseOnSaleInDisplayOrder) {
    std::vector<_ITEM_INFO> rows;
    const struct {
        int id, order, onSale, eventSale;
    } records[] = {{401, 3, 1, 0}, {402, 1, 1, 0}, {403, 2, 0, 0}, {404, 0, 0, 0}, {405, -1, 1, 1}};
    for (const auto& r : records) {
        _ITEM_INFO row = itemRow(r.id, 3);
        row.displayOrder = r.order;
        row.isOnSale = r.onSale;
        row.isEventSale = r.eventSale;
        rows.push_back(row);
    }
    putItems(rows);
    addDice(9404, 404, 0);
    // A selection is made first so that the reset to -1 by the list update can be seen.
    layer()->SelectDiceItem(402);
    layer()->UpdateInventoryDice(0, false);
    EXPECT_EQ(layer()->getSelectDiceItem(), -1);
    EXPECT_EQ(listedDice(), (std::vector<int>{404, 402, 401}))
        << "not on sale and not owned, or an event sale without its store: left out";
    cDiceSceneList* list = dice_->getDiceListLayer();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getCellCount(), 3);
    frame();
    // Index 1 is dice 402, as the order is 404, 402, 401. Its face is asked for after a frame has
    // run.
    cDiceItemLayer* cell = list->getCellFace(1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getDiceItemID(), 402);
    ASSERT_TRUE(cell->sendCommand("<btn>dice_back"));
    EXPECT_EQ(layer()->getSelectDiceItem(), 402) << "a cell selects its dice";
    EXPECT_FALSE(list->getControlAsCCZqMenuItemSprite("<btn>sell")->isEnabled()) << "not owned";
    // The button of the view in use is disabled. The other one, sort2, leaves only owned dice.
    EXPECT_FALSE(list->getControlAsCCZqMenuItemSprite("<btn>sort1")->isEnabled());
    ASSERT_TRUE(list->sendCommand("<btn>sort2"));
    EXPECT_EQ(listedDice(), (std::vector<int>{404}));
    EXPECT_EQ(list->getCellCount(), 1);
    EXPECT_EQ(std::string(list->getControlAsCCZqFont("<text>cardea")->getText().c_str()), "1");
    EXPECT_EQ(layer()->getOwnedDiceCount(), 1);
    inv->DelItem(9404);
    // The update keeps the owned view chosen before, so with the last owned dice deleted the list
    // has nothing to show, although 401 and 402 are still on sale.
    layer()->UpdateInventoryDice(0, false);
    EXPECT_TRUE(listedDice().empty());
    EXPECT_EQ(layer()->getOwnedDiceCount(), 0);
    // The owned-only view without an owned dice: no cell and a drawn count of 0.
    EXPECT_EQ(list->getCellCount(), 0);
    EXPECT_EQ(std::string(list->getControlAsCCZqFont("<text>cardea")->getText().c_str()), "0");
}

}  // namespace

namespace {

// Covers the selection rules and the one state in which the maximum comparison is refused. A
// refusal changes nothing on the panel and only shows a notice.
TEST_F(DiceScene, SelectionIgnoresTheEquippedDiceAndMaxComparisonIsRefusedAtTheMaximum) {
    addDice(9001, kDice, 9);  // at its maximum of 9
    equip(kDice, 9001);
    layer()->SelectDiceItem(kDice);
    EXPECT_EQ(layer()->getSelectDiceItem(), -1) << "the equipped dice";
    layer()->ToggleMaxComparison();
    // Refused: the equip panel keeps the plain max button and no comparison effect.
    CCZqUILayer* panel = layer()->getPanel(cDiceLayer::kEquipPanel);
    ASSERT_NE(panel, nullptr);
    CCZqSprite* maxButton = panel->getControlAsCCZqMenuItemSprite("<btn>max_comparison")->getNormalSprite();
    ASSERT_NE(maxButton, nullptr);
    EXPECT_STREQ(maxButton->getSceneName(maxButton->aniGetDrawingNo()), "btn_max");
    EXPECT_FALSE(panel->getControl("<_scene>max_comparison_eff")->isVisible());
    EXPECT_NE(popups()->getInstantPopupByTag(cUtil::kGuideNoticeTag), nullptr);

    layer()->SelectDiceItem(kDefault);
    EXPECT_EQ(layer()->getSelectDiceItem(), kDefault);
    // The check answers true when the comparison has to be refused. A dice not owned has no
    // enchants yet, so it can be compared and the answer is false.
    EXPECT_FALSE(layer()->CheckDiceMaxCondition()) << "a selected dice not owned can be compared at its maximum";
    layer()->SelectDiceItem(kDefault);
    EXPECT_EQ(layer()->getSelectDiceItem(), -1) << "the same dice again clears the selection";
    // No item row exists for 999. The selection is taken, and the check then refuses the
    // comparison.
    layer()->SelectDiceItem(999);
    EXPECT_TRUE(layer()->CheckDiceMaxCondition()) << "a selection without a record";
}

}  // namespace

namespace {

// The effect panel and the selected panel take turns: the first shows while nothing is selected,
// the second while a dice is. The equip panel describes the equipped dice.
TEST_F(DiceScene, ThePanelsFollowTheSelectionAndTheEquippedDicesEnchant) {
    addDice(9001, kDice, 2);
    equip(kDice, 9001);
    DICE_ENCHANT_INFO prices = datatest::zeroed<DICE_ENCHANT_INFO>();
    prices.itemInfoUID = kDice;
    prices.abilityFileIndex = 7;
    // The upgrade price is looked up by the stored enchant number. A dice with two enchants pays
    // entry 2, drawn as 1,234.
    prices.enchantPrice[2] = 1234;
    putDiceTables({prices});
    layer()->UpdateInventoryDice(0, false);
    CCZqUILayer* equipped = layer()->getPanel(cDiceLayer::kEquipPanel);
    CCZqUILayer* selected = layer()->getPanel(cDiceLayer::kSelectPanel);
    CCZqUILayer* effect = layer()->getPanel(cDiceLayer::kEffectPanel);
    ASSERT_NE(equipped, nullptr);
    ASSERT_NE(selected, nullptr);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(std::string(equipped->getControlAsCCZqFont("<text>dicename")->getText().c_str()), "Comet");
    // The stored number 2 is drawn as 3, out of the ten ability levels loaded.
    EXPECT_EQ(std::string(equipped->getControlAsCCZqFont("<text>level")->getText().c_str()), "s2101 3/10");
    EXPECT_FALSE(selected->isVisible());
    EXPECT_TRUE(effect->isVisible());
    EXPECT_TRUE(effect->getControlAsCCZqMenuItemSprite("<btn>upgrade")->isEnabled());
    EXPECT_EQ(std::string(effect->getControlAsCCZqFont("<_text>coin")->getText().c_str()), "1,234");

    // A dice not owned: the buy buttons and level 1 of 10.
    engine::Node* cell = engine::Node::create();
    // The node has no parent to hold it, so it is retained for the test and released when the
    // scope ends.
    cell->retain();
    testsupport::AtScopeEnd release([cell] { cell->release(); });
    // The panel handler reads the tapped dice from the node's user value, so a bare node can stand
    // for a list cell.
    cell->setUserValue(kDefault);
    layer()->OnCommandPanel(cell, const_cast<char*>("<btn>dice_back"));
    EXPECT_TRUE(selected->isVisible());
    EXPECT_FALSE(effect->isVisible());
    EXPECT_TRUE(selected->getControl("<btn>buy_dice")->isVisible());
    EXPECT_FALSE(selected->getControl("<btn>equip")->isVisible());
    EXPECT_EQ(std::string(selected->getControlAsCCZqFont("<text>level")->getText().c_str()), "s2101 1/10");
    // Cancel needs no dice, so it is sent without a node. It clears the selection and hides the
    // panel.
    layer()->OnCommandPanel(nullptr, const_cast<char*>("<btn>buy_cancel"));
    EXPECT_FALSE(selected->isVisible());
}

}  // namespace

namespace {

// The request is sent in both cases. For a dice without an owned record the uid field holds -1,
// and once the dice is owned it holds that record's uid.
TEST_F(DiceScene, EquippingSendsTheOwnedUidOrMinusOneForADiceNotOwned) {
    layer()->DiceEquipLogic(kDice);
    addDice(9001, kDice, 0);
    layer()->DiceEquipLogic(kDice);
    const std::vector<Sent> out = sent({2815});
    ASSERT_EQ(out.size(), 2u);
    // The requests come back in sending order: index 0 was made before the dice was owned, index 1
    // after.
    for (size_t i = 0; i < out.size(); ++i) {
        ASSERT_EQ(out[i].body.size(), 16u);
        EXPECT_EQ(ints(out[i].body, 2), (std::vector<int32_t>{77, 3}));
        int64_t uid = 0;
        std::memcpy(&uid, out[i].body.data() + 8, 8);
        EXPECT_EQ(uid, i == 0 ? -1 : 9001);
    }
}

}  // namespace

namespace {

TEST_F(DiceScene, TheEffectPanelThrowsTheEquippedDiceInItsClippedArea) {
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/dice"));
    testsupport::AtScopeEnd paths([] { ZqFileUtils::RemoveAllSearchPaths(); });
    addDice(9001, kDice, 0);
    equip(kDice, 9001);
    layer()->UpdateInventoryDice(0, false);
    CCZqUILayer* effect = layer()->getPanel(cDiceLayer::kEffectPanel);
    ASSERT_NE(effect, nullptr);
    // Walks from the panel's area to its first child, the clip, then to the stage and to the die
    // with the given tag. It gives null when a step is missing, and it looks everything up anew
    // because a throw replaces these nodes.
    const auto die = [&](int tag) -> engine::Node* {
        engine::Node* area = effect->getControl("<layer>diceef");
        if (!area || area->getChildren().empty()) return nullptr;
        engine::Node* stage = area->getChildren().front()->getChildByTag(cDiceThrowPopup::kDiceLayerTag);
        return stage ? stage->getChildByTag(tag) : nullptr;
    };
    engine::Node* first = die(cDiceThrowPopup::kFirstDieTag);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(die(cDiceThrowPopup::kSecondDieTag), nullptr);
    EXPECT_EQ(dynamic_cast<cDiceObject*>(first)->getItemId(), kDice);
    // The old die is retained so that its address cannot be reused. Otherwise a new die at the
    // same address would look like the old one.
    first->retain();
    testsupport::AtScopeEnd release([first] { first->release(); });
    ASSERT_TRUE(effect->sendCommand("<btn>dice_eft"));
    EXPECT_NE(die(cDiceThrowPopup::kFirstDieTag), first) << "a new throw";
    // A throw must replace the previous clip, not stack another on top of it, so the area keeps
    // one child.
    EXPECT_EQ(effect->getControl("<layer>diceef")->getChildrenCount(), 1u) << "the old clip goes";
}

}  // namespace

namespace {

// Each frame is 0.05 seconds, so the ten frames used below make 0.5 seconds and outlast the
// 0.3-second slide.
void stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(0.05f);
}

// A slide is an effect node added to the dice layer under its own tag. It contains a start and an
// end layer, and the panel moves from the x of one to the x of the other. Which tags are present
// tells which slide was played last.
TEST_F(DiceScene, ThePanelsSlideInOverTheEffectsMoveTime) {
    addDice(9001, kDice, 0);
    equip(kDice, 9001);
    engine::Node* diceLayer = dice_->getChildByTag(cDiceScene::kDiceLayerTag);
    ASSERT_EQ(diceLayer, layer());
    CCZqUILayer* equipped = layer()->getPanel(cDiceLayer::kEquipPanel);
    CCZqUILayer* selected = layer()->getPanel(cDiceLayer::kSelectPanel);
    const auto slide = [&](int tag) { return diceLayer->getChildByTag(tag); };

    // Reads the x of a named control inside an effect, or -1 when that effect is not on the layer.
    const auto at = [&](int tag, const char* name) {
        auto* effect = dynamic_cast<CCZqUILayer*>(slide(tag));
        return effect ? effect->getControl(name)->getPosition().x : -1.0f;
    };
    layer()->UpdateInventoryDice(0, false);
    ASSERT_NE(slide(cDiceLayer::kEquipSlideTag), nullptr);
    EXPECT_EQ(slide(cDiceLayer::kEquipSlideTag)->getLocalZOrder(), cDiceLayer::kSlideZ);
    // Both positions are stored now because the effect node is removed by the next slide, while
    // the later checks still need them.
    const float start = at(cDiceLayer::kEquipSlideTag, "<layer>startlayer"), end = at(cDiceLayer::kEquipSlideTag, "<layer>endlayer");
    EXPECT_FLOAT_EQ(end - start, 100.0f);
    // The panel is put at the start at once, before any frame has run.
    EXPECT_FLOAT_EQ(equipped->getPosition().x, start);
    stepFrames(10);
    EXPECT_FLOAT_EQ(equipped->getPosition().x, end) << "at the end layer after 0.3 s";

    // A first selection slides the selected panel in where the effect panel stood; another
    // selection replays it with the re-click effect; each removes the others.
    layer()->SelectDiceItem(kDefault);
    EXPECT_EQ(slide(cDiceLayer::kEquipSlideTag), nullptr);
    ASSERT_NE(slide(cDiceLayer::kSelectSlideTag), nullptr);
    EXPECT_FLOAT_EQ(selected->getPosition().x, start);
    stepFrames(10);
    EXPECT_FLOAT_EQ(selected->getPosition().x, end);
    layer()->SelectDiceItem(999);
    EXPECT_EQ(slide(cDiceLayer::kSelectSlideTag), nullptr);
    EXPECT_NE(slide(cDiceLayer::kReclickSlideTag), nullptr);

    // The equip answer plays the equip effect but leaves the panel in place.
    dice_->UpdateEquipDice(true, true);
    EXPECT_NE(slide(cDiceLayer::kEquipSlideTag), nullptr);
    EXPECT_EQ(slide(cDiceLayer::kReclickSlideTag), nullptr);
    // Had the answer restarted the slide, the panel would stand at the start here, 100 to the
    // left. It is checked again after the frames to rule out a late move.
    EXPECT_FLOAT_EQ(equipped->getPosition().x, end);
    stepFrames(10);
    EXPECT_FLOAT_EQ(equipped->getPosition().x, end);
}

// With a stored enchant number of 2 the dice is below its maximum, so the press is accepted. Each
// press flips both the picture and the effect.
TEST_F(DiceScene, TheMaxComparisonButtonShowsTheBackPictureInMaxMode) {
    addDice(9001, kDice, 2);
    equip(kDice, 9001);
    layer()->UpdateInventoryDice(0, false);
    CCZqUILayer* equipped = layer()->getPanel(cDiceLayer::kEquipPanel);
    ASSERT_NE(equipped, nullptr);
    const auto picture = [&] {
        CCZqSprite* normal = equipped->getControlAsCCZqMenuItemSprite("<btn>max_comparison")->getNormalSprite();
        return std::string(normal->getSceneName(normal->aniGetDrawingNo()));
    };
    engine::Node* effect = equipped->getControl("<_scene>max_comparison_eff");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(picture(), "btn_max");
    EXPECT_FALSE(effect->isVisible());
    ASSERT_TRUE(equipped->sendCommand("<btn>max_comparison"));
    EXPECT_EQ(picture(), "btn_maxback");
    EXPECT_TRUE(effect->isVisible());
    ASSERT_TRUE(equipped->sendCommand("<btn>max_comparison"));
    EXPECT_EQ(picture(), "btn_max");
    EXPECT_FALSE(effect->isVisible());
}

// Checks the scene as SetUp left it, then starts it again with a requested tab.
TEST_F(DiceScene, TheSceneStartSetsTheTopBarAndTabsAndTakesTheGoToTab) {
    CCZqUILayer* bg = dice_->getBG();
    auto* tabs = dynamic_cast<CCZqUILayer*>(dice_->getChildByTag(cDiceScene::kTabBarTag));
    ASSERT_NE(bg, nullptr);
    ASSERT_NE(tabs, nullptr);
    EXPECT_TRUE(bg->getControl("<btn>lobbyBack")->isVisible());
    EXPECT_TRUE(bg->getControl("<btn>guide")->isVisible());
    EXPECT_FALSE(bg->getControl("<btn>card_guide")->isVisible());
    EXPECT_FALSE(bg->getControl("<btn>luckyitem_guide")->isVisible());
    EXPECT_TRUE(tabs->isVisible());
    EXPECT_TRUE(tabs->getControl("<btn>Dice")->isVisible());
    EXPECT_TRUE(tabs->getControlAsCCZqMenuItemSprite("<btn>Dice")->isEnabled());
    EXPECT_FALSE(tabs->getControl("<btn>vipDice")->isVisible());
    EXPECT_FALSE(tabs->getControl("<_scene>vipdice")->isVisible()) << "no new VIP dice";

    // The requested tab is handed over through shared state. The scene takes it when it starts and
    // sets it back to 0, so a later start does not jump again.
    cGlobal::sharedClass()->setDiceInvenGotoState(1);
    dice_->OnStartScene();
    EXPECT_EQ(dice_->getCurrentTab(), 1);
    EXPECT_EQ(cGlobal::sharedClass()->getDiceInvenGotoState(), 0);
    EXPECT_FALSE(tabs->isVisible()) << "the VIP tab has no bar";
    // The bar is hidden on the VIP tab but still takes commands. This one returns to the dice tab,
    // whose button is then disabled because its tab is open.
    ASSERT_TRUE(tabs->sendCommand("<btn>Dice"));
    EXPECT_EQ(dice_->getCurrentTab(), 0);
    EXPECT_TRUE(tabs->isVisible());
    EXPECT_FALSE(tabs->getControlAsCCZqMenuItemSprite("<btn>Dice")->isEnabled());
}

// The same key is tried twice. During a transition it must not disturb the scene being opened, and
// with the dice scene settled it leads to the lobby.
TEST_F(DiceScene, TheBackKeyLeavesForThePreviousSceneOnlyWhenTheSceneManagerAllowsIt) {
    scenes->setUseDelayChangeScene(false);
    scenes->ChangeScene(SCENE_DECK);  // mid-transition: the key waits
    dice_->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_DECK);
    scenes->ChangeScene(SCENE_INVENTORYDICE);
    testsupport::finishSceneTransition();
    dice_->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY) << "no previous scene: the lobby";
}

TEST_F(DiceScene, TheGuideButtonOpensTheDiceDictionary) {
    ASSERT_TRUE(dice_->getBG()->sendCommand("<btn>guide"));
    auto* book = dynamic_cast<cDiceDictionaryInfo*>(popups()->getInstantPopupByTag(cDiceScene::kDictionaryTag));
    ASSERT_NE(book, nullptr);
    EXPECT_NE(book->getPage(), nullptr);
    EXPECT_FALSE(book->getControl("<text>popTitle_card")->isVisible());
}

// While the dice tutorial is current, a pressed button is passed to the script's OnCommand instead
// of being carried out by the scene.
TEST_F(DiceScene, DuringTheDiceGuideSceneCommandsGoToTheScript) {
    root.put("script/dice_guide.lua",
             "calls = ''\n"
             "function OnCommand(text) calls = calls .. text .. ';' return 0 end\n"
             "function Update(ms) return 0 end\n");
    CScriptMgr* scripts = CScriptMgr::sharedClass();
    ASSERT_TRUE(scripts->LoadScript("script/dice_guide.lua"));
    cTutorialManager::sharedClass()->setCurrentTutorial(TUTORIAL_DICE);
    // The tutorial state and the loaded script belong to shared managers, so both are reset even
    // when an assertion ends the test early.
    testsupport::AtScopeEnd reset([scripts] {
        cTutorialManager::sharedClass()->setCurrentTutorial(TUTORIAL_NONE);
        scripts->CloseScript(true);
    });
    auto* tabs = dynamic_cast<CCZqUILayer*>(dice_->getChildByTag(cDiceScene::kTabBarTag));
    ASSERT_NE(tabs, nullptr);
    ASSERT_TRUE(tabs->sendCommand("<btn>vipDice"));
    // The VIP tab was pressed, but the tab stays at 0 since the command went to the script.
    EXPECT_EQ(dice_->getCurrentTab(), 0) << "the script decides";
    lua_State* L = scripts->getLuaManager()->getLuaState();
    lua_getglobal(L, "calls");
    // The text is copied before the pop, because Lua may free the string once it has left the
    // stack. A value that is no string gives null and is read as empty.
    const std::string calls = lua_tostring(L, -1) ? lua_tostring(L, -1) : "";
    lua_pop(L, 1);
    EXPECT_EQ(calls, "<btn>vipDice;");
}

TEST_F(DiceScene, CellsShowTheVipFrameOfAGrade) {
    putItems({itemRow(kDice, 3)});
    addDice(9001, kDice, 0);
    cDiceItemLayer* cell = cDiceItemLayer::node();
    ASSERT_NE(cell, nullptr);
    // The cell is never added to a parent, so the test itself keeps it alive.
    cell->retain();
    testsupport::AtScopeEnd gone([cell] { cell->release(); });
    ASSERT_TRUE(cell->InitDiceItem(kDice, CCZqUILayer::CommandCallback()));
    const char* frames[] = {"frame_vip", "frame_svip", "frame_rvip"};
    for (int grade = 1; grade <= 3; ++grade) {
        // Grades 1 to 3 map to the frames in array order, so grade 2 must draw frame_svip. The
        // same cell is reused, which shows that a new grade replaces the old picture.
        cell->SetCoverVipGrade(grade);
        CCZqUILayer* cover = cell->getCover(cDiceItemLayer::kVipTag);
        ASSERT_NE(cover, nullptr);
        CCZqSprite* frame = cover->getControlAsCCZqSprite("<scene>vip");
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(std::string(frame->getSceneName(frame->aniGetDrawingNo())), frames[grade - 1]);
    }
    // Grade 0 takes the cover away instead of showing an empty frame.
    cell->SetCoverVipGrade(0);
    EXPECT_EQ(cell->getCover(cDiceItemLayer::kVipTag), nullptr);
}

}  // namespace

namespace {

// The guide script's dice functions called from Lua; the pressed control reaches them the way a
// press reaches the script manager.
class DiceGuide : public DiceScene {
protected:
    void TearDown() override {
        // The script manager remembers the last pressed node. It is told to forget it before the
        // scene that owns the node is torn down.
        CScriptMgr::sharedClass()->onNodeExit(CScriptMgr::sharedClass()->getEventNode());
        DiceScene::TearDown();
    }
    static void press(engine::Node* node) { CScriptMgr::sharedClass()->OnCommand(node, "<btn>dice_back", 15); }
    // Gives the position of a dice in the current list, or -1 when it is not listed. The list is
    // read anew on each call, so the result follows an update.
    int indexOf(int itemId) const {
        const std::vector<int>& listed = listedDice();
        for (size_t i = 0; i < listed.size(); ++i)
            if (listed[i] == itemId) return static_cast<int>(i);
        return -1;
    }

    testsupport::GuideLua lua;
};

// Runs the script functions in the order of a guide: read the tapped cell, select its dice, lock
// the scrolling, then narrow and widen the list.
TEST_F(DiceGuide, TheTappedDiceIsFoundAndSelectedTheListLocksAndNarrowsToOwnedDice) {
    constexpr int kOnSale = 401;
    _ITEM_INFO sale = itemRow(kOnSale, 3);
    sale.isOnSale = 1;
    putItems({itemRow(kDice, 3), itemRow(kDefault, 3), sale});
    addDice(9001, kDice, 0);
    addDice(9002, kDefault, 0);
    // The default dice is equipped because selecting the equipped dice is ignored, and this test
    // has to select the other one.
    equip(kDefault, 9002);
    layer()->UpdateInventoryDice(0, false);
    // The dice on sale is listed at first, so its absence after the narrowing below means
    // something.
    ASSERT_GE(indexOf(kOnSale), 0);
    const int index = indexOf(kDice);
    ASSERT_GE(index, 0);
    frame();
    cDiceItemLayer* face = dice_->getDiceListLayer()->getCellFace(index);
    ASSERT_NE(face, nullptr);
    press(face->getControl("<btn>dice_back"));
    // The call gives the number of returned values together with the value, here one result
    // holding the cell index.
    EXPECT_EQ(lua.call("return Vk.DICE_TUTORIAL_GET_CLICK_DICE_INDEX()"), std::make_pair(1, double(index)));
    lua.run("Vk.DICE_TUTORIAL_SELECT_DICE()");
    EXPECT_EQ(layer()->getSelectDiceItem(), kDice);

    engine::Node* other = engine::Node::create();
    other->retain();
    testsupport::AtScopeEnd release([other] { other->release(); });
    // A user value of -1 belongs to no cell, so the lookup gives -1 and the earlier selection
    // stays untouched.
    other->setUserValue(-1);
    press(other);
    EXPECT_EQ(lua.call("return Vk.DICE_TUTORIAL_GET_CLICK_DICE_INDEX()"), std::make_pair(1, -1.0)) << "no cell is tagged with it";
    lua.run("Vk.DICE_TUTORIAL_SELECT_DICE()");
    EXPECT_EQ(layer()->getSelectDiceItem(), kDice) << "-1 selects nothing";
    // The manager must let go of this node before the scope ends and releases it.
    CScriptMgr::sharedClass()->onNodeExit(other);

    CCZqScrollLayerEx* scroll = dice_->getDiceListLayer()->getScrollLayer();
    ASSERT_NE(scroll, nullptr);
    // Both 1 and 2 lock the scrolling and 0 frees it. With 0 last, the list is left scrollable.
    for (int lock : {1, 2, 0}) {
        lua.run("Vk.DICE_TUTORIAL_SCROLL_LOCK(" + std::to_string(lock) + ")");
        EXPECT_EQ(scroll->isTouchEnabled(), lock == 0) << lock;
    }
    lua.run("Vk.DICE_TUTORIAL_UPDATE_DICE_LIST(0)");
    EXPECT_EQ(indexOf(kOnSale), -1) << "owned dice only";
    lua.run("Vk.DICE_TUTORIAL_UPDATE_DICE_LIST(1)");
    EXPECT_GE(indexOf(kOnSale), 0);
}

// While the out-game guide runs, its dice leads the list whatever its display order.
TEST_F(DiceGuide, TheGuideListsTheTutorialDiceFirstThenByDisplayOrder) {
    // By display order the tutorial dice would come last with 5 and dice 403 first with -1, so the
    // two modes give clearly different lists.
    const std::pair<int, int> records[] = {{401, 2}, {cDiceScene::kTutorialDice, 5}, {402, 1}, {403, -1}};
    std::vector<_ITEM_INFO> rows;
    int64_t owned = 9100;
    for (const auto& [id, order] : records) {
        _ITEM_INFO row = itemRow(id, 3);
        row.displayOrder = order;
        rows.push_back(row);
    }
    putItems(rows);
    // Each dice gets its own uid, starting at 9101. Owning them all puts them all in the list
    // without a sale flag.
    for (const auto& [id, order] : records) addDice(++owned, id, 0);
    CScriptMgr::sharedClass();  // the manager brings the script system
    ASSERT_NE(g_pScriptSystem, nullptr);
    g_pScriptSystem->setOutGameLayer(true);
    // The flag is shared, so it is also cleared here in case an assertion ends the test before the
    // call further down.
    testsupport::AtScopeEnd off([] { g_pScriptSystem->setOutGameLayer(false); });
    layer()->UpdateInventoryDice(0, false);
    EXPECT_EQ(listedDice(), (std::vector<int>{cDiceScene::kTutorialDice, 403, 402, 401}));
    g_pScriptSystem->setOutGameLayer(false);
    layer()->UpdateInventoryDice(0, false);
    EXPECT_EQ(listedDice().front(), 403) << "outside the guide the display order leads";
}

TEST_F(DiceGuide, TheEquippedDiceGainsALevelAndTheTutorialDiceIsEquippedByItsId) {
    putItems({itemRow(kDice, 3), itemRow(cDiceScene::kTutorialDice, 3)});
    addDice(9001, kDice, 2);
    equip(kDice, 9001);
    // The function raises the stored enchant number and returns the new value: 2 becomes 3, then
    // 4. No server answer is involved, and the inventory record itself is changed.
    EXPECT_EQ(lua.call("return Vk.DICE_TUTORIAL_ENCHANT_DICE()"), std::make_pair(1, 3.0));
    EXPECT_EQ(lua.call("return Vk.DICE_TUTORIAL_ENCHANT_DICE()"), std::make_pair(1, 4.0));
    EXPECT_EQ(inv->GetItem(9001)->GetHaveItem()->EnchantNum, 4);
    // The equipped dice now has no owned record, so there is nothing to raise and the function
    // returns no value.
    equip(cDiceScene::kTutorialDice, 0);
    EXPECT_EQ(lua.call("return Vk.DICE_TUTORIAL_ENCHANT_DICE()").first, 0) << "the equipped dice is not owned";

    // Called once before and once after the tutorial dice is owned. The uid sent is therefore -1
    // first and 9650 second.
    lua.run("Vk.DICE_TUTORIAL_SEND_DICE_EQUIP()");
    addDice(9650, cDiceScene::kTutorialDice, 0);
    lua.run("Vk.DICE_TUTORIAL_SEND_DICE_EQUIP()");
    const std::vector<Sent> out = sent({2815});
    ASSERT_EQ(out.size(), 2u);
    for (size_t i = 0; i < out.size(); ++i) {
        ASSERT_EQ(out[i].body.size(), 16u);
        int64_t uid = 0;
        std::memcpy(&uid, out[i].body.data() + 8, 8);
        EXPECT_EQ(uid, i == 0 ? -1 : 9650);
    }
}

}  // namespace

namespace {

// The throw preview drawn on the headless surface: the dice stay inside the clipped area.
class DiceThrowPicture : public DiceScene {
protected:
    static constexpr int kWidth = 320, kHeight = 240;
    // The drawing surface is set up after the scene. If that fails, the view stays null and the
    // test skips itself.
    void SetUp() override {
        DiceScene::SetUp();
        if (!m_surface.setUp()) return;
        // The design size equals the surface size, so one layout unit is one pixel and the clip
        // area can be checked by pixel coordinates.
        m_surface.view()->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::EXACT_FIT);
        engine::Director::getInstance()->setLogicalWorldSize(engine::Size(kWidth, kHeight));
    }
    void TearDown() override {
        // The surface goes first, in the reverse order of SetUp.
        m_surface.tearDown();
        DiceScene::TearDown();
    }
    testsupport::DrawingSurface m_surface{kWidth, kHeight, testsupport::DrawingSurface::Director::Bound};
};

// Finds what the dice drew by comparing a frame with one taken before the throw. A pixel that
// differs was touched by the dice, and all such pixels must lie inside the area.
TEST_F(DiceThrowPicture, TheThrownDiceDrawOnlyInsideTheClippedArea) {
    if (!m_surface.view()) GTEST_SKIP();
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/dice"));
    testsupport::AtScopeEnd paths([] { ZqFileUtils::RemoveAllSearchPaths(); });
    cDiceThrowPopup::SetRandomSeed(5);
    testsupport::AtScopeEnd seed([] { cDiceThrowPopup::SetRandomSeed(-1); });
    engine::Scene* scene = engine::Scene::create();
    scene->retain();
    testsupport::AtScopeEnd release([scene] { scene->release(); });
    // An area of 60 x 40 at (100, 80), smaller than the rolling dice; the stage's first point lies
    // at its (30, 11).
    engine::Node* area = engine::Node::create();
    area->setContentSize(engine::Size(60, 40));
    area->setPosition(engine::Vec2(100, 80));
    scene->addChild(area);
    engine::Node* stage = cDiceThrowPopup::MakeStage(area, nullptr);
    ASSERT_NE(stage, nullptr);
    engine::Image empty, frame;
    // The reference frame is taken with the stage in place but no dice on it, so the stage itself
    // does not count as a difference.
    ASSERT_TRUE(m_surface.drawFrame(scene, &empty));
    // The throw returns how long the roll lasts, and the loop below runs for that time.
    const float roll = cDiceThrowPopup::ThrowInto(stage, kDice);
    ASSERT_GT(roll, 0.0f);
    int inside = 0, outside = 0;
    for (float t = 0; t < roll; t += 0.1f) {
        ASSERT_TRUE(m_surface.drawFrame(scene, &frame));
        engine::Director::getInstance()->mainLoop(0.1f);
    }
    // The comparison uses this last frame, drawn after the roll has run its time.
    ASSERT_TRUE(m_surface.drawFrame(scene, &frame));
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            uint8_t now[4], before[4];
            testsupport::DrawingSurface::pixelAt(frame, x, y, now);
            testsupport::DrawingSurface::pixelAt(empty, x, y, before);
            if (std::memcmp(now, before, 4) == 0) continue;
            // The area starts at (100, 80) and measures 60 x 40, so its pixels are x 100 to 159
            // and y 80 to 119. The upper bounds are exclusive.
            const bool in = x >= 100 && x < 160 && y >= 80 && y < 120;
            (in ? inside : outside) += 1;
        }
    // Without this check an empty picture would pass, as it has no pixels outside either.
    EXPECT_GT(inside, 0) << "the dice are drawn";
    EXPECT_EQ(outside, 0) << "nothing outside the clip rectangle";
}

}  // namespace
