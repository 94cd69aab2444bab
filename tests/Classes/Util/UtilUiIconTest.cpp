// UI operations and reward icons of the utility class: the card flip on the virtual clock,
// children by tag, store-goods fallbacks, random draws, currency piles and reward names.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "model/Account/cGlobal.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/InterfaceTableRecords.h"
#include "model/Data/ItemTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/MissionTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "support/ScopedRestore.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"
#include "support/TestRoot.h"

namespace {

// A sprite file whose scenes and multi-scenes carry the given names, each a 20 x 10 picture.
std::string spriteFile(const std::vector<std::string>& names) {
    // Scene and multi-scene get the same name, so a sprite can be found by either lookup. Names go
    // into the JSON unescaped and must not contain quotes or backslashes.
    std::string scenes, multi;
    for (const std::string& n : names) {
        // Both lists grow together, so one test for the first entry is enough to place the commas.
        if (!scenes.empty()) {
            scenes += ",";
            multi += ",";
        }
        scenes.append(R"({"name": ")").append(n).append(
            R"(", "playTime": 500, "layers": [{"name": "f", "keys": [{"time": 0, "sheet": 0}]}]})");
        multi.append(R"({"name": ")").append(n).append(R"(", "tracks": [{"name": "", "scene": {"scene": ")").append(n).append(
            R"(", "x": 0, "y": 0}}]})");
    }
    // The offset of (-10, -5) puts the middle of the 20 x 10 picture on the sprite's origin.
    return R"({"format": "zqspr", "version": 1, "images": [{"fill": [255, 0, 0, 255], "width": 20, "height": 10}],)"
           R"("sheets": [{"image": 0, "rect": [0, 0, 20, 10], "offset": [-10, -5]}], "scenes": [)" +
           scenes + R"(], "multiScenes": [)" + multi + "]}";
}

_IconInfo icon(int kind, int id, const char* picture, const char* name = "", const char* amount = "") {
    _IconInfo r;
    // Zeroed first and then filled to one byte short of each field, so the texts stay terminated
    // even when they are cut.
    std::memset(&r, 0, sizeof(r));
    r.kind = kind;
    r.id = id;
    std::strncpy(r.picture, picture, sizeof(r.picture) - 1);
    std::strncpy(r.nameKey, name, sizeof(r.nameKey) - 1);
    std::strncpy(r.amountKey, amount, sizeof(r.amountKey) - 1);
    return r;
}

// Gives each test its own content folder, client state, data tables and texts. Item data sits in
// the fixture's own manager, which the inventory only points to, so tests load tables into it
// directly and cUtil finds them through the client state.
class UtilUiIconTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance();
        testsupport::resetFileUtils();
        ZqFileUtils::SetIsPopupNotify(false);
        ZqFileUtils::SetResourcePath(dir.path().c_str());
        // The fallback tests depend on what these lists leave out: the goods file has no dice and
        // no "Default_item_gift", and the dice file has no "Default_item".
        dir.write("spr/Store_Goods.zqspr", spriteFile({"Default_item", "CardPack_Default", "CardPack_Default_gift",
                                                       "Box_A", "Ruby_3", "Coin_1", "Coin_2"}));
        dir.write("spr/Store_Dice.zqspr", spriteFile({"Dice_Basic", "Dice_Red"}));
        ZqFileUtils::ClearSearchPath();
        cGlobal::purgeSharedClass();
        // The global pointers are set again after each purge, since they would otherwise still
        // name the destroyed objects.
        gGlobal = cGlobal::sharedClass();
        gGlobal->getInventory()->setRondelItemManager(&items);
        cDataFileManager::purgeSharedClass();
        gDataFileMan = cDataFileManager::sharedClass();
        cStringTable::purgeSharedClass();
        cStringTable::sharedClass()->setEntries({{"n_ruby", "Rubies"},
                                                 {"a_ruby", "##AMOUNT## rubies"},
                                                 {"a_sp", "##COMMA_AMOUNT## points"},
                                                 {"item_a", "Sword"},
                                                 {"item_b", "Shield"},
                                                 {"gs3025", "Basic"}});
    }
    void TearDown() override {
        gDataFileMan = nullptr;
        // The inventory must let go of the item manager before the fixture destroys it, and this
        // has to happen while gGlobal is still set.
        gGlobal->getInventory()->setRondelItemManager(nullptr);
        gGlobal = nullptr;
        testsupport::resetFileUtils();
    }
    void putIcons(const std::vector<_IconInfo>& rows) {
        // The table is the raw memory of the rows, so its layout is that of the struct itself.
        dir.write("Data/IconInfo.dat", std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(_IconInfo)));
        ZqFileUtils::ClearSearchPath();
        ASSERT_TRUE(gDataFileMan->LoadIconInfo("Data/IconInfo.dat"));
    }
    void putItems(const std::vector<std::pair<int, const char*>>& named) {
        std::vector<_ITEM_INFO> rows;
        for (const auto& n : named) {
            _ITEM_INFO r;
            std::memset(&r, 0, sizeof(r));
            // Only the id, the type and the name key are filled; an empty name key makes an item
            // without a name.
            r.itemInfoUID = n.first;
            r.itemType = 9;
            std::strncpy(r.itemNameIndex, n.second, sizeof(r.itemNameIndex) - 1);
            rows.push_back(r);
        }
        dir.write("Data/ItemList.dat", std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(_ITEM_INFO)));
        ZqFileUtils::ClearSearchPath();
        ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
    }
    static void step(float seconds) {
        // Runs the main loop in frames of 0.05 s. The small margin absorbs rounding in the float
        // sum, so 0.3 s is six frames and not seven.
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Director::getInstance()->mainLoop(0.05f);
    }
    // Turns a sprite into the name of the scene it shows, looking it up as scene or multi-scene by
    // its drawing type. A null sprite becomes "(none)", so a missing picture is an ordinary value
    // to compare with.
    static std::string sceneOf(CCZqSprite* sprite) {
        if (!sprite) return "(none)";
        const char* name = sprite->aniGetDrawingType() == CCZqSprite::kDrawingTypeMultiScene
                               ? sprite->getMultiSceneName(sprite->aniGetDrawingNo())
                               : sprite->getSceneName(sprite->aniGetDrawingNo());
        return name ? name : "(unnamed)";
    }

    testsupport::TempDir dir;
    RondelItemManager items;
    // One test overwrites this global; it gets its old value back when the fixture goes.
    testsupport::ScopedRestore<decltype(MAX_SEND_SPOINT_EXP)> savedMaxSend{MAX_SEND_SPOINT_EXP};
    engine::ScopedLogCapture quiet;
};

TEST_F(UtilUiIconTest, TheFlipFoldsTheFrontAwayAndHoldsItHoldPlusHalfASecond) {
    engine::Node* front = engine::Node::create();
    engine::Node* back = engine::Node::create();
    front->retain();  // the frames drain the autorelease pool
    back->retain();
    // The nodes belong to no running scene, so they are entered by hand; their actions would stay
    // paused otherwise.
    front->onEnter();
    back->onEnter();
    // The back starts folded to zero width, the state the front ends in.
    back->setScale(0, 1);
    cUtil::makeFlipAction(front, back, 2, 1.0f, false);
    step(1.6f);  // front: open 0.25 s, hold 1 s, fold to (0, 1) in 0.25 s
    EXPECT_NEAR(front->getScaleX(), 0.0f, 1e-3);
    EXPECT_NEAR(front->getScaleY(), 1.0f, 1e-3);
    EXPECT_LT(back->getScaleX(), 0.05f);  // the back waited hold + 0.5 and only now opens
    step(0.3f);
    EXPECT_GT(back->getScaleX(), 0.9f);
    EXPECT_NEAR(front->getScaleX(), 0.0f, 1e-3);
    step(1.0f);  // 2.9 s: the front still waits its hold + 0.5 after the fold
    EXPECT_EQ(front->getNumberOfRunningActions(), 1u);
    step(0.2f);
    // The front takes 0.25 + 1 + 0.25 s to open, hold and fold, then waits 1 + 0.5 s: 3 s in
    // total, which the 3.1 s run so far has passed.
    EXPECT_EQ(front->getNumberOfRunningActions(), 0u);
    // Side 1 folds over the horizontal axis; with one node missing nothing runs.
    engine::Node* lone = engine::Node::create();
    lone->onEnter();
    cUtil::makeFlipAction(lone, nullptr, 1, 0.0f, true);
    EXPECT_EQ(lone->getNumberOfRunningActions(), 0u);
    front->onExit();
    back->onExit();
    lone->onExit();
    // Balances the retain calls from the start of the test.
    front->release();
    back->release();
}

TEST_F(UtilUiIconTest, EveryChildWithTheTagIsRemoved) {
    engine::Node* parent = engine::Node::create();
    // Children 0, 2 and 4 get tag 7, children 1 and 3 tag 8, so three go and two stay. Tagged and
    // untagged ones alternate, which would expose a loop that skips a child after a removal.
    for (int i = 0; i < 5; ++i) parent->addChild(engine::Node::create(), 0, i % 2 == 0 ? 7 : 8);
    cUtil::removeChildByTagEX(parent, 7, true);
    EXPECT_EQ(parent->getChildrenCount(), 2u);
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
    EXPECT_NE(parent->getChildByTag(8), nullptr);
    cUtil::removeChildByTagEX(nullptr, 7, true);  // nothing to do
}

TEST_F(UtilUiIconTest, StoreGoodsFallBackByTheNamesKind) {
    // Each case gives the wanted scene, the file to look in and the scene finally shown. A scene
    // that exists is used as it is. Otherwise the start of the name chooses the default, and a
    // "_gift" ending is carried over to it: "CardPack_x_gift" becomes "CardPack_Default_gift".
    struct Case {
        const char* scene;
        const char* file;
        const char* shown;
    } cases[] = {
        {"Box_A", "spr/Store_Goods.zqspr", "Box_A"},
        {"Dice_x", "spr/Store_Goods.zqspr", "(none)"},       // dice fall back only in the dice file
        {"Dice_x", "spr/Store_Dice.zqspr", "Dice_Basic"},
        {"CardPack_x", "spr/Store_Goods.zqspr", "CardPack_Default"},
        {"CardPack_x_gift", "spr/Store_Goods.zqspr", "CardPack_Default_gift"},
        {"Anything", "spr/Store_Goods.zqspr", "Default_item"},
        {"Other_gift", "spr/Store_Goods.zqspr", "(none)"},   // "Default_item_gift" is missing
        {"Default_item", "spr/Store_Dice.zqspr", "(none)"},  // the fallback is the name itself
    };
    for (const Case& c : cases) EXPECT_EQ(sceneOf(cUtil::getStoreGoodsSprite(c.scene, c.file)), c.shown) << c.scene;
    EXPECT_EQ(sceneOf(cUtil::getStoreGoodsSprite("Box_A")), "Box_A");  // the goods file by default
}

TEST_F(UtilUiIconTest, TheFreshDrawCoversTheWholeRange) {
    bool above100 = false;
    // With even draws from 1 to 1000, 200 values that all stay at 100 or below are practically
    // impossible, so the check fails only if the range is cut short.
    for (int i = 0; i < 200; ++i) {
        const int v = cUtil::getNewRandNum(1, 1000);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 1000);
        above100 = above100 || v > 100;
    }
    EXPECT_TRUE(above100);
    // A range of one value returns that value.
    EXPECT_EQ(cUtil::getNewRandNum(5, 5), 5);
    // The last argument decides whether the bounds belong to the range.
    EXPECT_TRUE(cUtil::Between(1, 1, 3, true));
    EXPECT_FALSE(cUtil::Between(1, 1, 3, false));
}

TEST_F(UtilUiIconTest, TheLoadingPictureTakesTheFirstQualifyingEntry) {
    auto entry = [](const char* file, const char* scene, int rate) {
        LoadingImageInfo e;
        std::memset(&e, 0, sizeof(e));
        std::strncpy(e.sprFile, file, sizeof(e.sprFile) - 1);
        std::strncpy(e.sceneName, scene, sizeof(e.sceneName) - 1);
        e.weight = rate;
        return e;
    };
    // Rates of 100 qualify whatever the draw; a rate of 0 or an empty name never does.
    gDataFileMan->setLoadingImageInfoList({entry("Store_Dice.zqspr", "Dice_Red", 0), entry("Store_Goods.zqspr", "Box_A", 100),
                                           entry("", "Coin_1", 100), entry("Store_Dice.zqspr", "Dice_Basic", 100)});
    // The first entry has rate 0 and is passed over, the second is taken although the fourth would
    // qualify as well. Entries name their file without the "spr/" folder, while the fallback is
    // given with it.
    EXPECT_EQ(sceneOf(cUtil::getLoadingImage("spr/Store_Goods.zqspr", "Coin_2")), "Box_A");
    gDataFileMan->setLoadingImageInfoList({});
    // With no entries the caller's own file and scene are used.
    EXPECT_EQ(sceneOf(cUtil::getLoadingImage("spr/Store_Goods.zqspr", "Coin_2")), "Coin_2");
}

TEST_F(UtilUiIconTest, CurrencyPilesFollowTheAmountTables) {
    struct Case {
        const char* name;
        int64_t amount;
        int pile;
    } cases[] = {
        {"Coin_%d", 3000, 1},  {"Coin_%d", 3001, 2},   {"Coin_%d", 500000, 6}, {"Ruby_%d", 500, 5},
        {"Ruby_%d", 501, 6},   {"Ruby_%d", 30, 1},     {"Clover_%d", 74, 5},   {"Clover_%d", 75, 6},
        {"Clover_%d", -4, 1},  {"Gold_%d", 10, 0},
    };
    // A name of no known currency gives 0, which keeps it apart from pile 1, the result for small
    // and negative amounts.
    for (const Case& c : cases) EXPECT_EQ(cUtil::getCurrencyPileSize(c.name, c.amount), c.pile) << c.name << c.amount;
}

TEST_F(UtilUiIconTest, ACurrencyIconShowsItsPileAndABoxTypeSceneWins) {
    putIcons({icon(2, 1, "Ruby_%d"), icon(2, 3, "Coin_%d"), icon(2, 5, "Coin_%d%s")});
    CCZqLayer* layer = CCZqLayer::create();
    layer->setContentSize(engine::Size(40, 40));
    // The pile is found first and then put into the picture name: 75 rubies lie between 51 and
    // 100, so "Ruby_%d" becomes "Ruby_3".
    auto* sprite = dynamic_cast<CCZqSprite*>(cUtil::AddIconImage(layer, -1, -1, -1, 1, 75, false, false));
    EXPECT_EQ(sceneOf(sprite), "Ruby_3");
    // The smaller of 40 / 20 and 40 / 10 is used, so the whole picture fits with its proportions
    // kept.
    EXPECT_NEAR(sprite->getScale(), 2.0f, 1e-3);  // 20 x 10 fitted into 40 x 40
    // 3001 is the first amount of the second coin pile.
    EXPECT_EQ(sceneOf(dynamic_cast<CCZqSprite*>(cUtil::AddIconImage(layer, -1, -1, -1, 3, 3001, false, false))), "Coin_2");
    // A table text that takes more than the pile size is refused as a format.
    EXPECT_EQ(cUtil::AddIconImage(layer, -1, -1, -1, 5, 10, false, false), nullptr);
    EXPECT_EQ(cUtil::AddIconImage(nullptr, -1, -1, -1, 1, 75, false, false), nullptr);
    // A box type naming a scene wins over the currency.
    BOX_TYPE_INFO box;
    std::memset(&box, 0, sizeof(box));
    box.boxType = 4;
    std::strcpy(box.multiSceneName, "Box_A");
    dir.write("Data/BoxType.dat", std::string(reinterpret_cast<const char*>(&box), sizeof(box)));
    ZqFileUtils::ClearSearchPath();
    ASSERT_TRUE(items.LoadBoxTypeInfo("Data/BoxType.dat"));
    // The currency arguments are the same as in the first call, so only the box type 4 can have
    // changed the picture.
    EXPECT_EQ(sceneOf(dynamic_cast<CCZqSprite*>(cUtil::AddIconImage(layer, 4, -1, -1, 1, 75, false, false))), "Box_A");
}

TEST_F(UtilUiIconTest, RewardNamesComeFromItemsOrTheCurrencyTemplate) {
    putIcons({icon(2, 4, "Clove_%d", "n_ruby", "a_ruby"), icon(2, 17, "SP_%d", "n_ruby", "a_sp")});
    // Item 13 has a row but an empty name key, which the list checks below rely on.
    putItems({{11, "item_a"}, {12, "item_b"}, {13, ""}});
    // The text is returned as well, so a null label is accepted and the result can be compared
    // directly.
    EXPECT_EQ(cUtil::SetIconName(nullptr, 11, -1, 0, 0), "Sword");
    // The name puts the amount into the currency's amount text, while SetIconType below returns
    // its plain name and ignores the amount.
    EXPECT_EQ(cUtil::SetIconName(nullptr, -1, -1, 4, 1500), "1500 rubies");
    EXPECT_EQ(cUtil::SetIconType(nullptr, -1, -1, 4, 1500), "Rubies");
    // Support-point experience: divided by the send amount once it reaches it.
    MAX_SEND_SPOINT_EXP = 1000;
    // 25000 / 1000 gives 25. The 999 below is still under the send amount and stays undivided.
    EXPECT_EQ(cUtil::SetIconName(nullptr, -1, -1, 17, 25000), "25 points");
    EXPECT_EQ(cUtil::SetIconName(nullptr, -1, -1, 17, 999), "999 points");
    // The list ends at the first id without a name; the currency follows.
    const int ids[] = {11, 12, 13, 11};
    // Item 13 stops the list, so the second 11 is not reached, and 5 of currency 4 are added at
    // the end.
    EXPECT_EQ(cUtil::SetIconNames(nullptr, ids, 4, 4, 5, ", "), "Sword, Shield, 5 rubies");
    const int unnamed[] = {13, 11};
    // With no item named before it, the currency comes without a separator.
    EXPECT_EQ(cUtil::SetIconNames(nullptr, unnamed, 2, 4, 5, ", "), "5 rubies");
    // A default item with no reward kind is "gs3025".
    gDataFileMan->setClientOption(12, 54);
    EXPECT_EQ(cUtil::SetIconName(nullptr, 12, -1, 0, 0), "Basic");
}

TEST_F(UtilUiIconTest, ATreasureRewardNamesItsItemAndCurrenciesOneALine) {
    putIcons({icon(2, 4, "Clove_%d", "n_ruby", "a_ruby")});
    putItems({{11, "item_a"}});
    auto reward = [](int level, int stage, int32_t itemId, int type1, int max1, int type2, int max2) {
        TREASURE_ATTACK_REWARD r;
        std::memset(&r, 0, sizeof(r));
        r.treasureLevel = level;
        r.stageWin = stage;
        // The item id is kept in the first four bytes of the reserved area and is copied in
        // bytewise.
        std::memcpy(r.reserved, &itemId, sizeof(itemId));
        r.currencyType1 = type1;
        r.currencyMaxValue1 = max1;
        r.currencyType2 = type2;
        r.currencyMaxValue2 = max2;
        return r;
    };
    // Stage 2 gives an item and one currency, stage 3 no item and two currencies, so the line
    // breaks can be compared for both mixtures.
    const std::vector<TREASURE_ATTACK_REWARD> rows = {reward(1, 2, 11, 4, 300, 0, 0), reward(1, 3, 0, 4, 5, 4, 7)};
    dir.write("Data/TreasureReward.dat",
              std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(TREASURE_ATTACK_REWARD)));
    ZqFileUtils::ClearSearchPath();
    // The rewards come from the data-file manager's own item manager, but the item names from the
    // one set in the inventory. That is why the two tables are loaded into different objects.
    gDataFileMan->setRondelItem(new RondelItemManager());  // the data-file manager owns it
    ASSERT_TRUE(gDataFileMan->getRondelItem()->LoadTreasureAttackReward("Data/TreasureReward.dat"));
    // Only the item and the first currency: two names and the break after the second.
    EXPECT_EQ(cUtil::GetTreasureRewardNameText(1, 2), "Sword\n300 rubies\n");
    // Without an item the break stands only between the two currencies and none follows the last.
    EXPECT_EQ(cUtil::GetTreasureRewardNameText(1, 3), "5 rubies\n7 rubies");
    // A level and stage without a row give an empty text.
    EXPECT_EQ(cUtil::GetTreasureRewardNameText(9, 9), "");
    CCZqFont* label = CCZqFont::fontWithFile(testsupport::fixturePath("/fonts/DejaVuSans.ttf"), 12);
    ASSERT_NE(label, nullptr);
    // Writes into the label the same text that GetTreasureRewardNameText returned above.
    cUtil::AddTreasureRewardName(label, 1, 2);
    EXPECT_EQ(label->getText().str(), "Sword\n300 rubies\n");
}

TEST_F(UtilUiIconTest, AFlagReplacesTheLayersChildrenFittedButNotCentred) {
    dir.write("spr/nation.zqspr", spriteFile({"flag_kr", "flag_us"}));
    std::vector<_NATIONAL_FLAG> rows(2);
    // The rows are cleared before they are filled, so their unused fields are zero in the table
    // file.
    std::memset(rows.data(), 0, rows.size() * sizeof(_NATIONAL_FLAG));
    rows[0].flagIdx = 1;
    std::strcpy(rows[0].flagName, "flag_kr");
    rows[1].flagIdx = 2;
    std::strcpy(rows[1].flagName, "flag_us");
    dir.write("Data/NationalFlag.dat", std::string(reinterpret_cast<const char*>(rows.data()), 2 * sizeof(_NATIONAL_FLAG)));
    ZqFileUtils::ClearSearchPath();
    CCZqLayer* layer = CCZqLayer::create();
    layer->setContentSize(engine::Size(40, 40));
    cUtil::AddNationFlagIcon(layer, 1);  // an empty table adds nothing
    EXPECT_EQ(layer->getChildrenCount(), 0);
    ASSERT_TRUE(items.LoadNationalFlagData("Data/NationalFlag.dat"));
    // A plain node stands in the layer beforehand; a count of 1 afterwards shows that it was
    // replaced, not joined, by the flag.
    layer->addChild(engine::Node::create());
    cUtil::AddNationFlagIcon(layer, 2);
    ASSERT_EQ(layer->getChildrenCount(), 1);
    auto* flag = dynamic_cast<CCZqSprite*>(layer->getChildren()[0]);
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(sceneOf(flag), "flag_us");
    EXPECT_FLOAT_EQ(flag->getScale(), 2.0f);  // 20 x 10 into 40 x 40
    // A centred flag would be at 20, half the layer's width.
    EXPECT_FLOAT_EQ(flag->getPositionX(), 0.0f);
    for (int id : {3, 0}) {  // beyond the row count; no row
        // The table has two rows, so neither 3 nor 0 names a flag. The old flag is removed all the
        // same and the layer stays empty.
        cUtil::AddNationFlagIcon(layer, id);
        EXPECT_EQ(layer->getChildrenCount(), 0) << id;
    }
}

TEST_F(UtilUiIconTest, ThePlayersSmallCardIsFittedByItsClipBox) {
    // The picture track draws the card, and the clip track of the same name as the multi-scene
    // gives the 40 x 20 box that the fitting measures.
    dir.write("spr/card_a.zqspr",
              R"({"format": "zqspr", "version": 1, "images": [{"fill": [0, 0, 255, 255], "width": 40, "height": 20}],)"
              R"("sheets": [{"image": 0, "rect": [0, 0, 40, 20], "offset": [0, 0]}],)"
              R"("scenes": [{"name": "face", "playTime": 500, "layers": [{"name": "f", "keys": [{"time": 0, "sheet": 0}]}]}],)"
              R"("multiScenes": [{"name": "small_card", "tracks": [{"name": "", "scene": {"scene": "face", "x": 0, "y": 0}},)"
              R"({"name": "small_card", "clip": {"rect": [0, 20, 40, 0]}}]}]})");
    _ITEM_INFO card;
    std::memset(&card, 0, sizeof(card));
    card.itemInfoUID = 77;
    card.itemType = 2;
    // The item row names the sprite file without its folder; the file itself was written under
    // "spr/".
    std::strcpy(card.lobbySpr, "card_a.zqspr");
    dir.write("Data/ItemList.dat", std::string(reinterpret_cast<const char*>(&card), sizeof(card)));
    ZqFileUtils::ClearSearchPath();
    ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
    cPlayer* me = gGlobal->GetMyPlayerInfoInLobby();
    CCZqLayer* layer = CCZqLayer::create();
    layer->setContentSize(engine::Size(20, 20));
    EXPECT_EQ(cUtil::AddPlayerSmallCard(layer, me), nullptr);  // no equipped card
    // The equipped card is found by this id in the item table, so it must match the row loaded
    // above.
    me->GetUserInfo()->stCharInfo.itemInfoUID = 77;
    CCZqSprite* sprite = cUtil::AddPlayerSmallCard(layer, me);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getParent(), layer);
    // The height would allow full size, but the width only half, and the smaller factor counts.
    EXPECT_FLOAT_EQ(sprite->getScale(), 0.5f);  // min(20 / 20, 20 / 40)
}

}  // namespace
