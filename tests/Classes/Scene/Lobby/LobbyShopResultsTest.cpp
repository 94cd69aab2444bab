// The lobby's shop results and the popups they reach: the free box choice, the card-mix safety
// queue, subscriptions, the card toss, the piece shop's offers and wish, the returned friends,
// card gifts and the daily card, and the wished-piece notice.
#include <algorithm>
#include <array>
#include <iterator>
#include <cstdio>
#include <cstring>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "LobbyNoticeFixture.h"
#include "ui/CCZqFont.h"
#include "screens/Card/cCardBuyScene.h"
#include "screens/Card/cCharacterCardJewelLayer.h"
#include "screens/Card/cCharacterCardScene.h"
#include "screens/Friend/cReviveGiftPopup.h"
#include "screens/Lobby/CRPSRewardDirectionPopup.h"
#include "screens/Lobby/CRockPaperScissorsPopup.h"
#include "model/Data/EventTableRecords.h"
#include "screens/LuckyItem/cLuckyMileageSystem.h"
#include "ui/CCZqMenuItemSpriteEx.h"
#include "ui/CCZqUILayerEx.h"
#include "model/Shop/cEventStoreData.h"
#include "screens/Shop/cGotoShopPopUp.h"
#include "screens/Shop/cGotchaPopup.h"
#include "wire/NetProtocol.h"
#include "model/ResultCodes.h"
#include "screens/Shop/cGotchaRandomItemPopup.h"
#include "screens/Shop/cGotchaToolTip.h"
#include "ui/CCZqScrollLayerEx.h"
#include "screens/Shop/cFreeRondomBoxChoicePopup.h"
#include "screens/Shop/cHiddenShopPopup.h"
#include "screens/Shop/cItemShopTabPopup.h"
#include "screens/Shop/cShopItemScene.h"
#include "screens/Shop/cJewelBoxOpenEffect.h"
#include "model/cPopUpManager.h"
#include "ui/CCZqPopup.h"
#include "model/Shop/cNewPieceShop.h"
#include "model/Shop/cPackageShop.h"
#include "screens/Shop/cPieceZzimItemNoticePopup.h"
#include "screens/Shop/cVipManager.h"
#include "model/CLocalizeManager.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/SkillManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/MathUtil.h"
#include "model/Data/GlobalDataManager.h"
#include "model/PopupOrders.h"
#include "screens/Common/cMessageBox.h"
#include "support/HeldRef.h"
#include "support/SceneTransition.h"
#include "support/ScopedRestore.h"
#include "support/StandInPopup.h"

namespace {

// Whether the gacha's three draw buttons, as its layout built them, take presses.
inline bool drawButtonsEnabled(cGotchaPopup* gacha) {
    // A button the layout lacks is skipped, so the answer is also true when none of the three
    // exists. A caller that wants proof has to supply a layout with all three names.
    for (const char* name : {"<btn>gacha_Nomal", "<btn>gacha_Premium1", "<btn>gacha_Premium2"})
        if (auto* button = gacha->getControlAsCCZqMenuItemSpriteEx(name))
            if (!button->isEnabled()) return false;
    return true;
}

using lobbynotice::LobbyNoticeTest;
using lobbypanel::file;
using lobbypanel::multi;
using lobbypanel::put;
using lobbypanel::scene;
using lobbypanel::text;

constexpr int kBoxItem = 20001;
// Kept at 1 rather than 0 because a zeroed item row also reads as 0. The contents table is then
// expected to have 1 + 1 = 2 places.
constexpr int kBoxIndex = 1;
constexpr int kPieceRow = 50001;

class ShopResultsTest : public LobbyNoticeTest {
protected:
    void SetUp() override {
        LobbyNoticeTest::SetUp();
        std::vector<std::string> boxes = {scene("<scene>bot_bg"), lobbypanel::layer("<layer>btn_layer"), scene("<btn>close")};
        std::vector<std::string> reward = {multi("gift_2_btn", {scene("<btn>ok"), scene("<btn>dia"), text("<_text>Btn_dia")})};
        // One pass per box. The button, place and label go into the shared gift_2 layout, while
        // the closed and open pictures become layouts of their own, named by box number. The _Me
        // variants exist for the open pictures only.
        for (int n = 1; n <= 3; ++n) {
            const std::string number = std::to_string(n);
            boxes.push_back(scene("<btn>?_" + number));
            boxes.push_back(lobbypanel::layer("<layer>gift_" + number));
            boxes.push_back(text("<text>gift_" + number));
            for (const char* picture : {"Close_Normal_", "Open_Normal_", "Close_Daebak_", "Open_Daebak_"})
                reward.push_back(multi(picture + number, {scene("<scene>p")}));
            reward.push_back(multi("Open_Normal_" + number + "_Me", {scene("<scene>p")}));
            reward.push_back(multi("Open_Daebak_" + number + "_Me", {scene("<scene>p")}));
        }
        // Has to follow the loop, because gift_2 takes the tracks the loop collected in boxes.
        reward.push_back(multi("gift_2", boxes));
        reward.push_back(multi("gift_1", giftOneTracks()));
        reward.push_back(multi("gift_1_scrolltext", {text("<text>way")}));
        extra.write("spr/gauge.zqspr", file({multi("gauge_14", {scene("<scene>p")})}));
        reward.push_back(multi("Mileage_Tip", {text("<text>mileage_tip"), scene("<btn>close")}));
        extra.write("spr/lobby_sp_reward.zqspr", file(reward));
        extra.write("spr/lobby_card_resell.zqspr", file({multi("sellcard_toss", {scene("<btn>sellcard"), scene("<btn>Exit")})}));
        extra.write("spr/lobby_cardbuy.zqspr", file({multi("BaseBound", {})}));
        extra.write("spr/lobby_pop.zqspr",
                    file({multi("SendGiftFriend", {scene("<btn>okBtn"), text("<text>userName")}),
                          multi("result_piece", {text("<text>item_name"), scene("<btn>piece_buy")}),
                          multi("result_piece_buy", {text("<text>item_name"), scene("<btn>piece_buy")})}));
        extra.write(cHiddenShopPopup::kFile, file({multi("hiddenshop_bg_scroll", {text("<_text>time")})}));
        extra.write("spr/Store_Goods.zqspr", file({multi("ItemOpen_Bound", {}), multi("ruby_box", {})}));
        extra.write("spr/lobby_mileage.zqspr",
                    file({multi("mark", {scene("<_scene>mileage"), text("<_text>mileage")})}));
        ZqFileUtils::ClearSearchPath();
        // Slot 0 is the box item of the normal kind, which openBoxes uses. The array is global,
        // and savedBoxItems puts the old ids back.
        FREE_RANDOMBOX_ITEMINFO_UID[0] = kBoxItem;
        cStringTable::sharedClass()->setText("name_a", "Golden Dice");
        cStringTable::sharedClass()->setText("piece_name", "Wished Pack");
    }
    // An owned rock card (grade 2) with its duel row and rewards, and the duel's stage layouts,
    // each 0.3 s long.
    void useDuelOf(int64_t uid) {
        RPS_WIN_LOSE_DATA row{};
        row.itemStockID = 400;
        row.grade = 2;
        row.rpsType = 1;  // rock
        // A win or a draw hands out item 400 again, and the loss below has -1 in that place. The
        // three reward ids 11, 12 and 13 match the rows built as 11 + i further down.
        row.resWinItemStockID = row.resDrawItemStockID = 400;
        row.resWinRewardID = 11;
        row.resDrawRewardID = 12;
        row.resLoseItemStockID = -1;
        row.resLoseRewardID = 13;
        extra.write("Data/RPSWinLose.dat", std::string(reinterpret_cast<const char*>(&row), sizeof row));
        std::vector<RPS_REWARD> rewards(3);
        std::memset(rewards.data(), 0, rewards.size() * sizeof(RPS_REWARD));
        for (int i = 0; i < 3; ++i) {
            rewards[i].rewardID = 11 + i;
            // The rows were zeroed first, and these three fields are then set to -1 because 0
            // could be read as a real id or kind.
            rewards[i].currencytype = rewards[i].shopStockID = rewards[i].skillID = -1;
        }
        extra.write("Data/RPSReward.dat", std::string(reinterpret_cast<const char*>(rewards.data()),
                                                      rewards.size() * sizeof(RPS_REWARD)));
        const std::string playEnd =
            R"({"name": "playEnd", "kind": "script", "script": {"text": "", "rect": [0, 1, 1, 0], "delay": 300}})";
        std::vector<std::string> stages;
        for (const char* n : {"toss_fight00", "toss_fight01", "toss_fight02", "toss_fight_win",
                              "toss_fight_draw", "toss_fight_lose"})
            stages.push_back(multi(n, {playEnd}));
        // Three signs times three endings give nine layouts, such as Pop_goo_lose, the one a
        // losing rock card ends on.
        for (const char* sign : {"Pop_sci", "Pop_goo", "Pop_par"})
            for (const char* end : {"_win", "_draw", "_lose"})
                stages.push_back(multi(std::string(sign) + end, {lobbypanel::layer("<layer>receiveitem")}));
        extra.write("spr/toss.zqspr", file(stages));
        ZqFileUtils::ClearSearchPath();
        // An ASSERT inside a helper leaves the helper only and the calling test goes on, so a
        // failed load here means the card below was not added either.
        ASSERT_TRUE(items.LoadRPSWinLoseData("Data/RPSWinLose.dat"));
        ASSERT_TRUE(items.LoadRPSReward("Data/RPSReward.dat"));
        inventory = g->getInventory();
        // The old table has to be read before the next line replaces it, or there would be nothing
        // to go back to.
        savedItems = inventory->getRondelItemManager();
        inventory->setRondelItemManager(&items);
        stRONDEL_ITEM card{};
        card.OwnedItemUID = uid;
        card.ItemInfoUID = 400;
        card.gradeType = 2;
        inventory->AddItem(&card, false);
    }
    void TearDown() override {
        CLocalizeManager::sharedClass()->setServerFuncEnable(LOCALIZE_WEND_FUNC_NONVIP_SUBSCRIPTION, false);
        // savedSkills and savedDataFiles hold real values only after nameBoxContents has run.
        // Without this check, a test that did not call it would overwrite the inventory's skill
        // manager and gDataFileMan with null.
        if (namedStores) {
            g->getInventory()->setSkillManager(savedSkills);
            cDataFileManager::sharedClass()->setLuckItemDictionary({});
            gDataFileMan = savedDataFiles;
        }
        LobbyNoticeTest::TearDown();
    }
    // Lucky-item store entries 7, 8 and 9 of skills 70, 80 and 90, named "Lucky 7" to "Lucky 9"
    // through the lucky-item dictionary; prizes 301 and 302 named too: each box's reward reads by
    // the name its label shows.
    struct StoreTable : SkillManager {
        // The pointer refers to a map element and stays good while further entries are added,
        // since std::map does not move its nodes. An unknown store number gives null.
        const _SKILL_STORE_INFO* GetSkillStoreInfo(int store) override {
            auto found = stores.find(store);
            return found == stores.end() ? nullptr : &found->second;
        }
        std::map<int, _SKILL_STORE_INFO> stores;
    };
    // A name is found in steps: store entry 7 gives skill 70, dictionary row 70 gives the key
    // lk_7, and that key reads "Lucky 7". Call it at most once in a test, because a second call
    // would save storeTable itself as the previous skill manager and TearDown would put that back.
    void nameBoxContents() {
        std::multimap<int, _LuckyItemDictionary> dictionary;
        for (int store : {7, 8, 9}) {
            _SKILL_STORE_INFO entry{};
            entry.storeIndex = store;
            entry.skillUID = store * 10;
            storeTable.stores[store] = entry;
            _LuckyItemDictionary row;
            std::memset(&row, 0, sizeof row);
            row.id = store * 10;
            std::snprintf(row.nameKey, sizeof row.nameKey, "lk_%d", store);
            dictionary.emplace(row.id, row);
            cStringTable::sharedClass()->setText(row.nameKey, ("Lucky " + std::to_string(store)).c_str());
        }
        cDataFileManager::sharedClass()->setLuckItemDictionary(dictionary);
        savedDataFiles = gDataFileMan;
        gDataFileMan = cDataFileManager::sharedClass();
        cStringTable::sharedClass()->setText("name_b", "Silver Dice");
        cStringTable::sharedClass()->setText("name_c", "Ruby Box");
        savedSkills = g->getInventory()->getSkillManager();
        g->getInventory()->setSkillManager(&storeTable);
        // Set last, once both old pointers are stored, because TearDown takes it as leave to
        // restore them.
        namedStores = true;
    }
    // The name a box's label shows once the three have opened (0 s, 0.4 s and 0.8 s).
    std::string shownName(cFreeRondomBoxChoicePopup* popup, int box) {
        // Before the answer arrives this returns whatever the label holds from the start, which
        // some tests record to show that a label did not change.
        return textOf(popup, ("<text>gift_" + std::to_string(box)).c_str());
    }
    // A member rather than a local of nameBoxContents, because the inventory keeps a plain pointer
    // to it until TearDown.
    StoreTable storeTable;
    SkillManager* savedSkills = nullptr;
    cDataFileManager* savedDataFiles = nullptr;
    bool namedStores = false;
    // The item table (the box item and two prizes), the box's contents and a piece-store row,
    // on the inventory.
    void useItems(const std::vector<RANDOM_BOX_INFO>& contents) {
        // Row 0 is the box, and rows 1 to 3 are items 300, 301 and 302. Their names resolve to
        // Golden Dice, Silver Dice and Ruby Box, but the last two texts exist only after
        // nameBoxContents has run.
        std::vector<_ITEM_INFO> rows(4);
        std::memset(rows.data(), 0, rows.size() * sizeof(_ITEM_INFO));
        rows[0].itemInfoUID = kBoxItem;
        rows[0].itemType = 1;  // a box: its random-box number sizes the contents table
        rows[0].randomBoxIndex = kBoxIndex;
        rows[0].sellPrice = 50;
        rows[1].itemInfoUID = 300;
        // Copying at most size - 1 bytes into a zeroed row leaves the last byte zero, so the name
        // stays terminated even if it fills the field.
        std::strncpy(rows[1].itemNameIndex, "name_a", sizeof rows[1].itemNameIndex - 1);
        rows[2].itemInfoUID = 301;
        std::strncpy(rows[2].itemNameIndex, "name_b", sizeof rows[2].itemNameIndex - 1);
        rows[3].itemInfoUID = 302;
        std::strncpy(rows[3].itemNameIndex, "name_c", sizeof rows[3].itemNameIndex - 1);
        rows[3].category = 13;  // a jewel box
        std::strncpy(rows[3].lobbySprMName, "ruby", sizeof rows[3].lobbySprMName - 1);
        extra.write("Data/ItemList.dat",
                    std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(_ITEM_INFO)));
        _NEW_PIECE_STORE store{};
        store.iStore_Index = kPieceRow;
        store.iStore_Type = 1;
        // The price of 100 is the line that the wished-piece test crosses when it goes from 60 to
        // 120 pieces.
        store.iStore_Price = 100;
        std::strncpy(store.cStore_Name, "piece_name", sizeof store.cStore_Name - 1);
        extra.write("Data/StoreList.dat", std::string(reinterpret_cast<const char*>(&store), sizeof store));
        ZqFileUtils::ClearSearchPath();
        ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
        ASSERT_TRUE(items.LoadPieceStoreList("Data/StoreList.dat"));
        ASSERT_EQ(items.GetMaxRandomBoxProbabilityIndex(), kBoxIndex + 1);  // sizes the contents table
        // With an empty list the box keeps its number but gets no contents. Tests that need just
        // the item rows or the piece-store row pass {}.
        if (!contents.empty()) {
            ASSERT_TRUE(items.SetRandomBoxProbabilityFromDB(kBoxIndex, std::list<RANDOM_BOX_INFO>(contents.begin(), contents.end())));
        }
        inventory = g->getInventory();
        savedItems = inventory->getRondelItemManager();
        inventory->setRondelItemManager(&items);
    }
    // Goes as far as the pick: it creates the popup, sets the normal kind, shows it and presses
    // box 1, 2 or 3. The open request 2923 is therefore already sent on return, and the popup
    // waits for answer 4219. Returns null if the popup could not be created.
    cFreeRondomBoxChoicePopup* openBoxes(int chosen) {
        cFreeRondomBoxChoicePopup* popup = cFreeRondomBoxChoicePopup::node();
        if (!popup) return nullptr;
        popup->initPopup(eFreeRandomBox_normal, 0);
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cFreeRondomBoxChoicePopup, true);
        char name[16];
        std::snprintf(name, sizeof name, "<btn>?_%d", chosen);
        popup->OnCommand(nullptr, name);
        return popup;
    }
    // The answer is 28 bytes, with the item at offset 0 and the lucky-item entry at offset 4, the
    // rest zero. The tests pass (300, -1) for a plain item and (0, 8) for lucky entry 8.
    std::vector<char> boxAnswer(int32_t item, int32_t lucky) {
        std::vector<char> body(28, 0);
        put<int32_t>(body, 0, item);
        put<int32_t>(body, 4, lucky);
        return body;
    }
    // A piece-store offer on sale, sold by event-store entry seq.
    _EVENT_STORE_INFO pieceEntry(int64_t seq, int64_t start, int buyLimit = 1) {
        _EVENT_STORE_INFO e{};
        e.eventStoreSeq = seq;
        e.iteminfoUID = kPieceRow;
        e.start_DateTime = start;
        e.end_DateTime = kNow + 1000;
        e.buyLimit = buyLimit;
        return e;
    }
    void receiveStore(const std::vector<_EVENT_STORE_INFO>& entries) {
        std::vector<char> body;
        put<int32_t>(body, 0, static_cast<int32_t>(entries.size()));
        // Records lie back to back after the 4-byte count, so entry i starts at 4 + i times the
        // record size.
        for (size_t i = 0; i < entries.size(); ++i) put(body, 4 + i * sizeof(_EVENT_STORE_INFO), entries[i]);
        receive(4234, body);
    }
    void receiveBuyCount(int64_t seq, int32_t bought) {
        EVENT_STORE_BUY_COUNT count{};
        count.eventStoreSeq = seq;
        count.BuyCount = bought;
        std::vector<char> body;
        put<uint16_t>(body, 0, 1);
        put(body, 2, count);
        receive(8137, body);
    }
    // Counts the direct children of the current scene and gives 0 without a scene. Other boxes may
    // be up already, so tests compare the number before and after a step instead of expecting a
    // fixed one.
    int messageBoxes() {
        int n = 0;
        if (cSceneBase* scene = scenes->getCurScene())
            for (engine::Node* child : scene->getChildren())
                if (dynamic_cast<cMessageBox*>(child)) ++n;
        return n;
    }

    static std::vector<std::string> giftOneTracks() {
        std::vector<std::string> tracks = {lobbypanel::layer("<layer>gauge"), text("<text>giftpoint"), text("<text>gift", 40),
                                           text("<text>way", 70), text("<text>way_2", 100), lobbypanel::scroll("<scroll>way")};
        for (const char* b : {"<btn>normal", "<btn>special", "<btn>speial_dia", "<btn>mega_dia", "<btn>mileages", "<btn>close"})
            tracks.push_back(scene(b));
        return tracks;
    }
    // Every kind's box item is the one box item, priced 50 coins.
    void sameBoxForEveryKind() {
        for (int& uid : FREE_RANDOMBOX_ITEMINFO_UID) uid = kBoxItem;
    }
    // Null means that nothing is open under the tag or that the popup there is of another type, so
    // a null result is how the tests see that the choice has closed.
    cFreeRondomBoxChoicePopup* openChoice() {
        return dynamic_cast<cFreeRondomBoxChoicePopup*>(
            cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cFreeRondomBoxChoicePopup));
    }
    // The sprite hangs below the box's place under a tag, kClosedTag or kOpenTag, and is null when
    // the place or the child is missing.
    static CCZqSprite* boxSprite(cFreeRondomBoxChoicePopup* popup, int box, int tag) {
        engine::Node* place = popup->getControl(("<layer>gift_" + std::to_string(box)).c_str());
        return place ? dynamic_cast<CCZqSprite*>(place->getChildByTag(tag)) : nullptr;
    }
    // Opened: the closed box is gone and the open animation shows.
    static bool opened(cFreeRondomBoxChoicePopup* popup, int box) {
        // Both halves matter. The open sprite may exist while still hidden, and the closed one has
        // to be gone, so a box halfway through the change does not count as opened.
        CCZqSprite* open = boxSprite(popup, box, cFreeRondomBoxChoicePopup::kOpenTag);
        return !boxSprite(popup, box, cFreeRondomBoxChoicePopup::kClosedTag) && open && open->isVisible();
    }
    static std::string textOf(CCZqPopupEx* popup, const char* name) {
        CCZqFont* font = popup->getControlAsCCZqFont(name);
        // The marker keeps a missing label apart from an empty one, which would otherwise both
        // read as an empty string.
        return font ? font->getText().c_str() : "<none>";
    }
    static CCZqMenuItemSpriteEx* bottomButton(cFreeRondomBoxChoicePopup* popup, const char* name) {
        // The buttons are not controls of the popup itself. They belong to a panel hung under
        // btn_layer with kBottomTag, so the search goes through that panel and yields null if it
        // is not there.
        engine::Node* layer = popup->getControl("<layer>btn_layer");
        auto* bottom = dynamic_cast<CCZqUILayerEx*>(layer ? layer->getChildByTag(cFreeRondomBoxChoicePopup::kBottomTag) : nullptr);
        return bottom ? bottom->getControlAsCCZqMenuItemSpriteEx(name) : nullptr;
    }

    // The box items of every kind, put back after each test.
    testsupport::AtScopeEnd savedBoxItems{[saved = std::vector<int>(std::begin(FREE_RANDOMBOX_ITEMINFO_UID),
                                                                   std::end(FREE_RANDOMBOX_ITEMINFO_UID))] {
        // The copy was taken when the fixture was constructed, before SetUp wrote kBoxItem. This
        // runs at destruction, after TearDown, and so also covers tests that change further slots.
        std::copy(saved.begin(), saved.end(), std::begin(FREE_RANDOMBOX_ITEMINFO_UID));
    }};
    // The wished-piece test turns this static flag off, so its value is put back for whichever
    // test runs next.
    testsupport::ScopedRestore<bool> savedZzimShow{cPieceZzimItemNoticePopup::s_isShow};
};

// ---------------------------------------------------------------------------------------------
// Free box choice

TEST_F(ShopResultsTest, TheBoxAnswerGivesThePickedBoxTheRewardAndTheOthersDistinctDecoys) {
    enterLobby();
    // The second number of a triple names a lucky-item entry and the third an item, with 0 in the
    // place that does not apply. {10, 7, 0} therefore reads "Lucky 7" and {10, 0, 300} reads
    // "Golden Dice".
    useItems({{10, 7, 0}, {10, 0, 300}, {10, 8, 0}, {10, 0, 301}, {10, 9, 0}});
    nameBoxContents();
    const std::vector<std::string> contents = {"Lucky 7", "Golden Dice", "Lucky 8", "Silver Dice", "Lucky 9"};
    // The order lists the picked box and then the others ascending: a pick of 2 gives 2, 1, 3 and
    // a pick of 3 gives 3, 1, 2. One case rewards an item and the other a lucky entry, so both
    // ways of naming a reward are covered.
    const struct {
        int chosen;
        int32_t item, lucky;
        const char* reward;
        std::array<int, 3> order;
    } cases[] = {{2, 300, -1, "Golden Dice", {2, 1, 3}}, {3, 0, 8, "Lucky 8", {3, 1, 2}}};
    for (const auto& c : cases) {
        cFreeRondomBoxChoicePopup* popup = openBoxes(c.chosen);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getRandomBoxIndex(), kBoxIndex);
        receive(4219, boxAnswer(c.item, c.lucky));
        EXPECT_EQ(popup->getOpeningOrder(), c.order) << "the picked box opens first";
        // Ten frames of 0.1 s make 1 s, which is past the last opening at 0.8 s, so the three
        // labels are final when they are read.
        frames(10, 0.1f);
        EXPECT_EQ(shownName(popup, c.chosen), c.reward);
        std::vector<std::string> decoys;
        for (int box = 1; box <= 3; ++box) {
            if (box == c.chosen) continue;
            const std::string name = shownName(popup, box);
            // Decoys are drawn at random here, so the check asks for membership in the box's
            // contents, for a difference from the reward and for a difference between the two, not
            // for fixed names.
            EXPECT_NE(std::find(contents.begin(), contents.end(), name), contents.end())
                << box << ": " << name;
            EXPECT_NE(name, c.reward) << "a decoy repeats the reward";
            decoys.push_back(name);
        }
        EXPECT_NE(decoys[0], decoys[1]);
        // The next case opens a popup under the same tag, so this one has to go first.
        cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cFreeRondomBoxChoicePopup);
    }
    EXPECT_EQ(sent(2923).size(), 2u) << "one open request per pick";
}

TEST_F(ShopResultsTest, ABoxWithOneOtherEntryGetsOneDecoyAndAnUnknownBoxCloses) {
    enterLobby();
    useItems({{10, 0, 300}, {10, 0, 301}});
    nameBoxContents();
    cFreeRondomBoxChoicePopup* popup = openBoxes(1);
    ASSERT_NE(popup, nullptr);
    // Read before the answer, as the value box 3 must still have at the end. The contents hold 300
    // and 301, so after the reward 300 a single decoy remains, and it goes to box 2.
    const std::string unnamed = shownName(popup, 3);
    receive(4219, boxAnswer(300, -1));  // one entry besides the reward: one decoy, and the draw ends
    frames(10, 0.1f);
    EXPECT_EQ(shownName(popup, 1), "Golden Dice");
    EXPECT_EQ(shownName(popup, 2), "Silver Dice");
    EXPECT_EQ(shownName(popup, 3), unnamed);

    // Row 301 was zeroed and has no box number, hence the index 0 expected below. The id has to
    // change before the popup opens, since the kind's box item is looked up there.
    FREE_RANDOMBOX_ITEMINFO_UID[0] = 301;  // an item without contents
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cFreeRondomBoxChoicePopup);
    cFreeRondomBoxChoicePopup* other = openBoxes(1);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getRandomBoxIndex(), 0);
    const std::string closedName = shownName(other, 1);
    receive(4219, boxAnswer(300, -1));
    // Checked straight after the answer, before a frame runs: the label is untouched even though
    // the answer itself is well formed.
    EXPECT_EQ(shownName(other, 1), closedName);
    frames(5, 0.1f);
    EXPECT_EQ(openChoice(), nullptr) << "a box without contents closes at the answer";
    // One byte less than the 28 an answer needs, sent while no choice is open. There is nothing to
    // compare afterwards; the message simply has to be survived.
    std::vector<char> shortBody(27, 0);
    receive(4219, shortBody);
}

TEST_F(ShopResultsTest, DecoysAreDrawnWithoutReplacementFromTheEntriesBesidesTheReward) {
    enterLobby();
    // Entries 300 (the reward), 301, 302 and 303: a source always answering its lowest value
    // takes the first remaining entry each time; entries without a lucky item show their item.
    useItems({{10, 0, 300}, {10, 0, 301}, {10, 0, 302}, {10, 0, 303}});
    // With the reward out, 301, 302 and 303 remain. The first draw takes 301 for box 1 and the
    // second takes 302 for box 3, because 301 has left the pool. A draw with replacement would
    // show Silver Dice twice.
    SetRandomValueSource([](int lo, int) { return lo; });
    // Set up as a scope guard because a failed ASSERT returns early, and the fixed source would
    // otherwise carry over into later tests.
    testsupport::AtScopeEnd random([] { SetRandomValueSource(nullptr); });
    nameBoxContents();
    cFreeRondomBoxChoicePopup* popup = openBoxes(2);
    ASSERT_NE(popup, nullptr);
    receive(4219, boxAnswer(300, -1));
    frames(10, 0.1f);
    EXPECT_EQ(shownName(popup, 2), "Golden Dice");
    EXPECT_EQ(shownName(popup, 1), "Silver Dice");
    EXPECT_EQ(shownName(popup, 3), "Ruby Box");
}

TEST_F(ShopResultsTest, TheBoxesOpenPickedFirstThenAscendingAndOnlyThePickedOneLoops) {
    enterLobby();
    useItems({{10, 7, 0}, {10, 0, 300}, {10, 8, 0}, {10, 0, 301}});
    cFreeRondomBoxChoicePopup* popup = openBoxes(3);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(boxSprite(popup, 1, cFreeRondomBoxChoicePopup::kClosedTag), nullptr) << "closed boxes from the start";
    receive(4219, boxAnswer(300, -1));
    // The clock after the answer: at 0.05 s just the picked box is open, at 0.45 s box 1 has
    // followed (due at 0.4 s), and at 0.85 s box 2 (due at 0.8 s). The odd 0.05 s keeps the checks
    // away from the exact moments of opening.
    frames(1, 0.05f);
    EXPECT_TRUE(opened(popup, 3));
    EXPECT_FALSE(opened(popup, 1));
    EXPECT_FALSE(opened(popup, 2));
    ASSERT_NE(bottomButton(popup, "<btn>ok"), nullptr);
    EXPECT_FALSE(bottomButton(popup, "<btn>ok")->isEnabled()) << "the bottom buttons wait 0.4 s";
    frames(4, 0.1f);
    EXPECT_TRUE(opened(popup, 1));
    EXPECT_FALSE(opened(popup, 2));
    EXPECT_TRUE(bottomButton(popup, "<btn>ok")->isEnabled());
    EXPECT_TRUE(bottomButton(popup, "<btn>dia")->isEnabled());
    frames(4, 0.1f);
    EXPECT_TRUE(opened(popup, 2));
    // The loop flag is read once all three are open, so the two decoys are compared in their final
    // state.
    EXPECT_TRUE(boxSprite(popup, 3, cFreeRondomBoxChoicePopup::kOpenTag)->aniGetPlayLoop());
    EXPECT_FALSE(boxSprite(popup, 1, cFreeRondomBoxChoicePopup::kOpenTag)->aniGetPlayLoop());
    EXPECT_FALSE(boxSprite(popup, 2, cFreeRondomBoxChoicePopup::kOpenTag)->aniGetPlayLoop());
    EXPECT_EQ(textOf(popup, "<text>gift_3"), "Golden Dice");
    // OnCommand takes a char pointer that is not const, hence the cast on the literal. Closing
    // takes some frames, so the popup is looked up again after half a second.
    popup->OnCommand(nullptr, const_cast<char*>("<btn>ok"));
    frames(5, 0.1f);
    EXPECT_EQ(openChoice(), nullptr);
}

TEST_F(ShopResultsTest, OnlyABoxButtonChoosesAndOnePickSendsTheKindsBoxItem) {
    enterLobby();
    useItems({{10, 7, 0}, {10, 0, 300}});
    // The kind opened below reads slot 1 rather than slot 0, so the + 7 shows which slot the
    // request was filled from.
    FREE_RANDOMBOX_ITEMINFO_UID[1] = kBoxItem + 7;
    cFreeRondomBoxChoicePopup* popup = cFreeRondomBoxChoicePopup::node();
    ASSERT_NE(popup, nullptr);
    popup->initPopup(eFreeRandomBox_expensive, EBoxType_Daebak);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cFreeRondomBoxChoicePopup, true);
    popup->OnCommand(nullptr, const_cast<char*>("<btn>ok"));
    EXPECT_TRUE(sent(2923).empty()) << "a button other than a box does not choose";
    popup->OnCommand(nullptr, const_cast<char*>("<btn>?_2"));
    // The first pick has already been sent, so this press on another box must add no second
    // request.
    popup->OnCommand(nullptr, const_cast<char*>("<btn>?_1"));
    const auto requests = sent(2923);
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_EQ(requests[0].size(), 4u);
    int32_t item = 0;
    // Copied out byte by byte because a char buffer gives no promise of alignment for an int.
    std::memcpy(&item, requests[0].data(), 4);
    EXPECT_EQ(item, kBoxItem + 7);
}

TEST_F(ShopResultsTest, BackAsksToQuitUntilTheAnswerIsOverdueThenThePickedBoxCloses) {
    enterLobby();
    useItems({{10, 7, 0}, {10, 0, 300}});
    testsupport::ScopedRestore<bool> keys{CCZqPopup::s_bKeypad_allPopupEnabled};
    CCZqPopup::s_bKeypad_allPopupEnabled = true;
    cFreeRondomBoxChoicePopup* popup = openBoxes(1);
    ASSERT_NE(popup, nullptr);
    // Taken after the pick, so the one extra box counted below belongs to the back key.
    const int boxesBefore = messageBoxes();
    popup->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    EXPECT_EQ(openChoice(), popup);
    EXPECT_EQ(messageBoxes(), boxesBefore + 1) << "the quit confirmation";
    // The close button behaves unlike the back key during the wait: it neither closes the choice
    // nor is it expected to ask.
    popup->OnCommand(nullptr, const_cast<char*>("<btn>close"));
    EXPECT_EQ(openChoice(), popup) << "waiting for the answer";
    // 26 frames of 1 s without an answer. The same back key that asked for confirmation before now
    // closes the popup, so nobody is stuck behind a lost reply.
    frames(26, 1.0f);  // past the reply time-out without an answer: now it may close
    popup->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    frames(5, 0.1f);
    EXPECT_EQ(openChoice(), nullptr);
}

TEST_F(ShopResultsTest, ReOpeningBuysTheFollowUpKindAfterTheRiseOrPromptsTheShop) {
    enterLobby();
    useItems({{10, 7, 0}, {10, 0, 300}, {10, 0, 301}});
    // The follow-up kinds read slots of their own. With the same item in each slot, every purchase
    // costs 50 coins.
    sameBoxForEveryKind();
    const struct {
        int kind, type, followUp;
    } cases[] = {{eFreeRandomBox_normal, 0, eFreeRandomBox_normal_re},
                 {eFreeRandomBox_expensive, 1, eFreeRandomBox_expensive_re},
                 {eFreeRandomBox_expensive_dia, 2, eFreeRandomBox_expensive_re},
                 {eFreeRandombox_mega_jackpot, 3, eFreeRandombox_mega_jackpot_re}};
    // 60 coins cover the price of 50. The balance is set once for all four cases, so it must still
    // be at least 50 when the last one buys: the purchase must not lower it on the client.
    me()->Coin = 60;
    for (const auto& c : cases) {
        cFreeRondomBoxChoicePopup* popup = cFreeRondomBoxChoicePopup::node();
        // Without the extra reference the closed popup could be freed and the follow-up placed at
        // the same address, and the later check that the two pointers differ would fail by chance.
        testsupport::HeldRef held(popup);  // no replacement can take its address
        ASSERT_NE(popup, nullptr);
        popup->initPopup(c.kind, c.type);
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cFreeRondomBoxChoicePopup, true);
        popup->OnCommand(nullptr, const_cast<char*>("<btn>?_1"));
        receive(4219, boxAnswer(300, -1));
        frames(10, 0.1f);
        EXPECT_EQ(textOf(popup, "<text>gift_1"), "Golden Dice");
        ASSERT_NE(bottomButton(popup, "<btn>dia"), nullptr);
        popup->OnCommand(nullptr, const_cast<char*>("<btn>dia"));
        EXPECT_FALSE(bottomButton(popup, "<btn>dia")->isEnabled());
        // After 0.5 s the old popup is still the open one, and after another 0.5 s the follow-up
        // has replaced it. Checking just the end would miss a popup that was swapped before the
        // buttons had risen.
        frames(5, 0.1f);
        EXPECT_EQ(openChoice(), popup) << "the buttons rise first";
        frames(5, 0.1f);
        cFreeRondomBoxChoicePopup* next = openChoice();
        ASSERT_NE(next, nullptr);
        ASSERT_NE(next, popup);
        // The two expensive kinds lead to the same follow-up kind, while the box type is carried
        // over unchanged, 1 staying 1 and 2 staying 2.
        EXPECT_EQ(next->getBoxKind(), c.followUp) << c.kind;
        EXPECT_EQ(next->getBoxType(), c.type);
        cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cFreeRondomBoxChoicePopup);
    }
    // Now 10 coins stand against a price of 50. The choice still closes after the press, but the
    // shop prompt takes the place of a follow-up.
    me()->Coin = 10;
    cFreeRondomBoxChoicePopup* poor = openBoxes(1);
    ASSERT_NE(poor, nullptr);
    receive(4219, boxAnswer(300, -1));
    frames(10, 0.1f);
    poor->OnCommand(nullptr, const_cast<char*>("<btn>dia"));
    frames(15, 0.1f);
    EXPECT_EQ(openChoice(), nullptr);
    auto* shop = dynamic_cast<cGotoShopPopUp*>(cPopUpManager::sharedClass()->getInstantPopupByTag(cSceneManager::kGotoShopTag));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getCurrencyType(), 2);
}

TEST_F(ShopResultsTest, AFailedLuckyItemDrawFreesTheDrawButtons) {
    enterLobby();
    extra.write(cGotchaPopup::kFile, file({multi("Gacha_pop_UI", {scene("<btn>gacha_Nomal"), scene("<btn>gacha_Premium1"),
                                                                  scene("<btn>gacha_Premium2")})}));
    ZqFileUtils::ClearSearchPath();
    cGotchaPopup* gacha = cGotchaPopup::node();
    ASSERT_NE(gacha, nullptr);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(gacha, cGotchaPopup::kTag, true);
    // Disabled by hand first, as a draw in progress would leave them. Otherwise the buttons would
    // already be enabled and the check at the end would prove nothing.
    gacha->setGotchaButtonState(false);
    std::vector<char> body;
    put<int32_t>(body, 0, RC_ERROR_BUY_SKILL);
    receive(netid::SC_RESULT, body);
    EXPECT_TRUE(drawButtonsEnabled(gacha));
}

// ---------------------------------------------------------------------------------------------
// Random-item box

class RandomBoxTest : public ShopResultsTest {
protected:
    void SetUp() override {
        ShopResultsTest::SetUp();
        // The points per way are a global table. They are saved and then zeroed, so a test starts
        // with no way open and switches on just the ways it names.
        std::copy(std::begin(SEND_SPOINT_EXP), std::end(SEND_SPOINT_EXP), savedExp.begin());
        std::fill(std::begin(SEND_SPOINT_EXP), std::end(SEND_SPOINT_EXP), 0);
        cStringTable* t = cStringTable::sharedClass();
        // These lines carry named markers that the list replaces with the row number and the
        // points. The share line has the point marker too, which makes it visible whether way 6
        // gets its points filled in.
        t->setText("s3515", "##NUMBER##. invite +##SPPOINT##");
        t->setText("s3520", "##NUMBER##. share ##SPPOINT##");
        t->setText("s3521", "##NUMBER##. rate +##SPPOINT##");
        t->setText("s3522", "##NUMBER##. buy +##SPPOINT##");
        t->setText("v62_1432", "##NUMBER##. league +##SPPOINT##");
        t->setText("s3514", "no way open");
    }
    void TearDown() override {
        // The class's own changes are undone before the base TearDown, in the reverse order of
        // SetUp.
        std::copy(savedExp.begin(), savedExp.end(), std::begin(SEND_SPOINT_EXP));
        CLocalizeManager::sharedClass()->setServerFuncEnable(static_cast<eLOCALIZE_FUNCID>(22), false);
        ShopResultsTest::TearDown();
    }
    cGotchaRandomItemPopup* openBoxPopup(int tickets) {
        // The count is set before the popup is created, because the tests expect buttons and
        // number to be right from the moment it opens.
        me()->characterTicketCount = tickets;
        cGotchaRandomItemPopup* popup = cGotchaRandomItemPopup::node();
        if (popup) cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cGotchaRandomItemPopup, false);
        return popup;
    }
    static bool enabled(CCZqPopupEx* popup, const char* name) {
        // A missing button also gives false. The cases that expect true are what prove that the
        // layout really has the button.
        CCZqMenuItemSpriteEx* button = popup->getControlAsCCZqMenuItemSpriteEx(name);
        return button && button->isEnabled();
    }
    static std::vector<std::string> rows(cGotchaRandomItemPopup* popup) {
        // Rows that are not a layer or lack the label are left out, and a popup without the scroll
        // gives an empty list, so a comparison with the expected lines also catches a missing row.
        std::vector<std::string> out;
        CCZqScrollLayerEx* scroll = popup->getControlAsCCZqScrollLayerEx("<scroll>way");
        for (int i = 0; scroll && i < scroll->getItemCount(); ++i)
            if (auto* row = dynamic_cast<CCZqUILayer*>(scroll->getItemByIndex(i)))
                if (CCZqFont* font = row->getControlAsCCZqFont("<text>way")) out.push_back(font->getText().c_str());
        return out;
    }
    std::array<int, SEND_SPOINT_EXP_COUNT> savedExp{};
};

TEST_F(RandomBoxTest, TicketBoxesFollowTheCountAlsoWhenTicketsArriveWhileOpen) {
    enterLobby();
    // 4 and 5 tickets lie on either side of the special box's threshold, and 0 is below that of
    // the normal box.
    const struct {
        int tickets;
        bool normal, special;
    } cases[] = {{0, false, false}, {4, true, false}, {5, true, true}};
    for (const auto& c : cases) {
        cGotchaRandomItemPopup* popup = openBoxPopup(c.tickets);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(enabled(popup, "<btn>normal"), c.normal) << c.tickets;
        EXPECT_EQ(enabled(popup, "<btn>special"), c.special) << c.tickets;
        EXPECT_EQ(textOf(popup, "<text>gift"), std::to_string(c.tickets));
        cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cGotchaRandomItemPopup);
    }
    cGotchaRandomItemPopup* popup = openBoxPopup(0);
    ASSERT_NE(popup, nullptr);
    // Tickets that arrive while the popup is open take two steps: the account's count changes,
    // then setTiketNum tells the popup, which must update both buttons and the number without
    // being reopened.
    me()->characterTicketCount = 5;
    popup->setTiketNum(5);
    EXPECT_TRUE(enabled(popup, "<btn>normal"));
    EXPECT_TRUE(enabled(popup, "<btn>special"));
    EXPECT_EQ(textOf(popup, "<text>gift"), "5");

    popup->OnCommand(nullptr, const_cast<char*>("<btn>special"));
    cFreeRondomBoxChoicePopup* choice = openChoice();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->getBoxKind(), eFreeRandomBox_expensive);
    EXPECT_EQ(choice->getBoxType(), EBoxType_Daebak);
}

TEST_F(RandomBoxTest, CoinBoxesPromptTheShopWhenCoinsFallShort) {
    enterLobby();
    useItems({{10, 7, 0}});
    sameBoxForEveryKind();
    cGotchaRandomItemPopup* popup = openBoxPopup(0);
    ASSERT_NE(popup, nullptr);
    // One coin below the price of 50, and further down exactly 50. Together they pin the
    // comparison: a balance equal to the price is enough.
    me()->Coin = 49;
    popup->OnCommand(nullptr, const_cast<char*>("<btn>mega_dia"));
    EXPECT_EQ(openChoice(), nullptr);
    auto* shop = dynamic_cast<cGotoShopPopUp*>(cPopUpManager::sharedClass()->getInstantPopupByTag(cSceneManager::kGotoShopTag));
    // The prompt has to exist before its currency is read; the 2 is the same kind the re-opening
    // test expects when coins are short.
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getCurrencyType(), 2);
    me()->Coin = 50;
    popup->OnCommand(nullptr, const_cast<char*>("<btn>mega_dia"));
    ASSERT_NE(openChoice(), nullptr);
    EXPECT_EQ(openChoice()->getBoxKind(), eFreeRandombox_mega_jackpot);
    EXPECT_EQ(openChoice()->getBoxType(), EBoxType_Mega);
}

TEST_F(RandomBoxTest, TheWaysListNumbersOpenWaysAndTheTipLeavesSomeOut) {
    enterLobby();
    cGotchaRandomItemPopup* none = openBoxPopup(0);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(textOf(none, "<text>way"), "no way open");
    EXPECT_EQ(cGotchaToolTip::TipText(), "no way open");
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cGotchaRandomItemPopup);

    // Points are ten times the way number, so 10, 60, 70, 80 and 160, and a row that picked up
    // another way's value would show at once. The numbers in front of the rows count open ways, so
    // way 16 is row 5.
    for (int way : {1, 6, 7, 8, 16}) SEND_SPOINT_EXP[way] = 10 * way;
    cGotchaRandomItemPopup* popup = openBoxPopup(0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(rows(popup), (std::vector<std::string>{"1. invite +10", "2. share ##SPPOINT##", "3. rate +70", "4. buy +80",
                                                     "5. league +160"}))
        << "way 6 shows no points";
    cStringTable* t = cStringTable::sharedClass();
    // The tip formats its lines with printf conversions, unlike the list with its markers, so the
    // same keys get new texts here. The popup opened above has already built its rows.
    t->setText("s3515", "%d) invite %d");
    t->setText("s3520", "%d) share");
    t->setText("s3521", "%d) rate %d");
    t->setText("s3523", "%d) %s");  // a conversion the line does not pass
    CLocalizeManager::sharedClass()->setServerFuncEnable(static_cast<eLOCALIZE_FUNCID>(22), false);
    EXPECT_EQ(cGotchaToolTip::TipText(), "1) invite 10\n2) share") << "ways 7 (switch off), 8 and 16 stay out";
    CLocalizeManager::sharedClass()->setServerFuncEnable(static_cast<eLOCALIZE_FUNCID>(22), true);
    // Way 9 now has points, but its text asks for a string that is not supplied. The text must not
    // be formatted with that conversion: the expected tip shows no fourth line and ends in a line
    // break.
    SEND_SPOINT_EXP[9] = 5;
    EXPECT_EQ(cGotchaToolTip::TipText(), "1) invite 10\n2) share\n3) rate 70\n");

    popup->OnCommand(nullptr, const_cast<char*>("<btn>mileages"));
    // A second press while the tip is up must not stack another one, which is why the children are
    // counted instead of just looking one up by tag.
    popup->OnCommand(nullptr, const_cast<char*>("<btn>mileages"));
    int tips = 0;
    for (engine::Node* child : popup->getChildren())
        if (dynamic_cast<cGotchaToolTip*>(child)) ++tips;
    EXPECT_EQ(tips, 1);
    auto* tip = dynamic_cast<cGotchaToolTip*>(popup->getChildByTag(cGotchaRandomItemPopup::kToolTipTag));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(textOf(tip, "<text>mileage_tip"), "1) invite 10\n2) share\n3) rate 70\n");
}

TEST_F(RandomBoxTest, TheGiftPointsShowAgainstThePointsPerTicket) {
    enterLobby();
    me()->sendSPointExp = 30;
    GlobalDataManager options;
    // The option file is a plain array of 64-bit values, so its size has to be the full option
    // count. Index 49 is the one the popup reads as points per ticket, here 120.
    std::vector<int64_t> values(GlobalDataManager::kOptionCount, 0);
    values[49] = 120;
    extra.write("Data/Option.dat", std::string(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(int64_t)));
    ZqFileUtils::ClearSearchPath();
    ASSERT_TRUE(options.LoadOptionData("Data/Option.dat"));
    options.RestoreOptionData();
    cInventory* inv = g->getInventory();
    GlobalDataManager* before = inv->getGlobalDataManager();
    inv->setGlobalDataManager(&options);
    // options is a local object and the inventory keeps its address. This guard is declared after
    // it and so runs before options is destroyed, also when an ASSERT returns early.
    testsupport::AtScopeEnd unset([inv, before] { inv->setGlobalDataManager(before); });
    cGotchaRandomItemPopup* popup = openBoxPopup(2);
    ASSERT_NE(popup, nullptr);
    // The left number is the account's 30 points and the right one is the option's 120.
    EXPECT_EQ(textOf(popup, "<text>giftpoint"), "30/120");
    EXPECT_EQ(textOf(popup, "<text>gift"), "2");
    engine::Node* gauge = popup->getControl("<layer>gauge");
    ASSERT_NE(gauge, nullptr);
    EXPECT_NE(gauge->getChildByTag(cGotchaRandomItemPopup::kGaugeTag), nullptr);
}

TEST_F(RandomBoxTest, TheReviewServerHidesTheGaugeAndTheCounts) {
    enterLobby();
    for (const bool review : {false, true}) {
        // The normal server comes first in the loop and shows the controls, so their being hidden
        // in the second pass is due to the flag and not to the layout.
        g->getGameServerInfo()->bTest = review ? 1 : 0;
        cGotchaRandomItemPopup* popup = openBoxPopup(3);
        ASSERT_NE(popup, nullptr);
        for (const char* name : {"<layer>gauge", "<text>giftpoint", "<text>gift"}) {
            ASSERT_NE(popup->getControl(name), nullptr) << name;
            EXPECT_EQ(popup->getControl(name)->isVisible(), !review) << name;
        }
        cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cGotchaRandomItemPopup);
    }
    g->getGameServerInfo()->bTest = 0;
}

// ---------------------------------------------------------------------------------------------
// Card-mix safety, subscriptions

TEST_F(ShopResultsTest, SafetyRecordsQueueInOrderAndAnOverlongCountIsDropped) {
    enterLobby();
    std::vector<char> body;
    put<int32_t>(body, 0, 2);
    // The body holds exactly two fixed-size records after the count. Marking the first byte of
    // each, at 4 and at 4 plus the record size, is enough to tell their order in the queue.
    body.resize(4 + 2 * cGlobal::kCardMixSafetySize, 0);
    body[4] = 'a';
    body[4 + cGlobal::kCardMixSafetySize] = 'b';
    receive(8043, body);
    ASSERT_EQ(g->getCardMixSafetyQueue().size(), 2u);
    EXPECT_EQ(g->getCardMixSafetyQueue()[0][0], 'a');
    EXPECT_EQ(g->getCardMixSafetyQueue()[1][0], 'b');
    // The count now claims a third record that the body does not hold. The message is dropped as a
    // whole: a partial read would have raised the queue from 2 to 4.
    put<int32_t>(body, 0, 3);
    receive(8043, body);
    EXPECT_EQ(g->getCardMixSafetyQueue().size(), 2u);
}

TEST_F(ShopResultsTest, SubscriptionsNeedTheFeatureAndKeepOnlyLiveRecordsWithTheirTimeLeft) {
    enterLobby();
    auto row = [](int32_t id, int64_t expiry) {
        OWNED_SUBSCRIPTION_INFO r{};
        r.SubscriptionID = id;
        r.SubscriptionExpireTime = expiry;
        return r;
    };
    // Five rows, one worth keeping. The first expires 183,930 s from now, which is 2 days, 3
    // hours, 5 minutes and 30 seconds, and the spare seconds are not reported. The second repeats
    // id 4 with a shorter time and must not replace it; the others have a negative id, no expiry
    // and a past expiry.
    const std::vector<OWNED_SUBSCRIPTION_INFO> rows = {
        row(4, kNow + 2 * 86400 + 3 * 3600 + 5 * 60 + 30), row(4, kNow + 60), row(-1, kNow + 60), row(5, 0),
        row(6, kNow - 1)};
    std::vector<char> body;
    put<int32_t>(body, 0, static_cast<int32_t>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) put(body, 4 + i * sizeof(OWNED_SUBSCRIPTION_INFO), rows[i]);
    receive(8075, body);
    // The same body is received twice, first with the feature off and later with it on, so the
    // different outcome comes from the switch alone.
    stSubscriptionData off{};
    EXPECT_FALSE(cVipManager::sharedClass()->GetSubScriptionItemData(4, off)) << "the feature is off";

    CLocalizeManager::sharedClass()->setServerFuncEnable(LOCALIZE_WEND_FUNC_NONVIP_SUBSCRIPTION, true);
    // The dia list of the shop sells subscription 4, whose slot tells the days left of an owned one.
    _ITEM_INFO subscription;
    std::memset(&subscription, 0, sizeof subscription);
    subscription.itemInfoUID = 4;
    subscription.itemType = 35;
    subscription.isOnSale = 1;
    subscription.isDisplayShop = 1;
    std::strncpy(subscription.itemNameIndex, "sub_name", sizeof subscription.itemNameIndex - 1);
    std::strncpy(subscription.itemDescIndex, "sub_desc", sizeof subscription.itemDescIndex - 1);
    extra.write("Data/ItemList.dat", std::string(reinterpret_cast<const char*>(&subscription), sizeof subscription));
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/shop"));
    ZqFileUtils::ClearSearchPath();
    ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
    inventory = g->getInventory();
    savedItems = inventory->getRondelItemManager();
    inventory->setRondelItemManager(&items);
    cStringTable::sharedClass()->setText("sub_desc", "Daily dia");
    cStringTable::sharedClass()->setText("id1268", "##TICKETDAY## days left. ");
    ASSERT_TRUE(shopFrame.install());
    lobby->showItemShopPopup(1, 6);
    auto* shop = dynamic_cast<cItemShopTabPopup*>(lobby->getChildByTag(tagItemShopPopup));
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->getSlotMap().count(4), 1u);
    auto* slot = dynamic_cast<cShopItemScene*>(shop->getSlotMap().at(4));
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(slot->getUILayer(), nullptr);
    CCZqFont* desc = slot->getUILayer()->getControlAsCCZqFont("<_text>itemDesc");
    ASSERT_NE(desc, nullptr);
    // The subscription is not owned yet, so the slot shows the plain description. This is the
    // starting point for the check after the next message, where the days left go in front of it.
    EXPECT_EQ(desc->getText().str(), "Daily dia");
    receive(8075, body);
    cVipManager* vip = cVipManager::sharedClass();
    // Only subscription 4 is kept: a negative id, no expiry or a past one are not.
    stSubscriptionData data{};
    for (int64_t dropped : {int64_t{-1}, int64_t{5}, int64_t{6}})
        EXPECT_FALSE(vip->GetSubScriptionItemData(dropped, data)) << dropped;
    ASSERT_TRUE(vip->GetSubScriptionItemData(4, data));
    // The unary plus gives the macro a temporary value, so it does not bind a reference to the
    // record's own field.
    EXPECT_EQ(+data.info.SubscriptionExpireTime, kNow + 2 * 86400 + 3 * 3600 + 5 * 60 + 30) << "the first record stays";
    EXPECT_EQ(+data.remainDays, 2);
    EXPECT_EQ(+data.remainHours, 3);
    EXPECT_EQ(+data.remainMinutes, 5);
    EXPECT_EQ(desc->getText().str(), "2 days left. Daily dia") << "the dia list read the subscription again";
    // Blanked by hand so that a redraw caused by the next message would show. The count of 9
    // exceeds the five rows in the body, so the label has to stay empty.
    desc->setText("");
    put<int32_t>(body, 0, 9);
    receive(8075, body);
    EXPECT_EQ(desc->getText().str(), "") << "a count beyond the body is dropped";
}

// ---------------------------------------------------------------------------------------------
// Card toss

TEST_F(ShopResultsTest, TheCardTossOpensOnlyWithItsEventAndTakesTheServersResult) {
    enterLobby();
    useDuelOf(77);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    const int before = messageBoxes();
    // No event is running yet: the call must show a message box and leave the toss popup unopened.
    lobby->ShowRockPaperScissorsPopup();
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_instant_RPS_Popup), nullptr);
    EXPECT_EQ(messageBoxes(), before + 1) << "the event-off box";

    addEvent(CRockPaperScissorsBar::kEventKind, 90);
    lobby->ShowRockPaperScissorsPopup();
    auto* popup = dynamic_cast<CRockPaperScissorsPopup*>(popups->getInstantPopupByTag(tagPOPMGR_instant_RPS_Popup));
    ASSERT_NE(popup, nullptr);
    clearSent();
    popup->selectCard(77);
    // Selecting works as a toggle, so two presses on card 77 leave nothing staked, and the third
    // further down stakes it again.
    popup->selectCard(77);
    popup->OnCommand(nullptr, const_cast<char*>("<btn>sellcard"));
    EXPECT_TRUE(sent(6081).empty()) << "a second press clears the stake: nothing staked, nothing played";
    popup->selectCard(77);
    popup->OnCommand(nullptr, const_cast<char*>("<btn>sellcard"));
    EXPECT_TRUE(popup->isPlaying());
    ASSERT_EQ(sent(6081).size(), 1u);
    // The request starts with the staked card's 64-bit id, the same 77 that useDuelOf put in the
    // inventory.
    EXPECT_EQ(lobbypanel::read<int64_t>(sent(6081)[0], 0), 77);

    std::vector<char> result;
    // 7 is not one of the result kinds. The popup has to go on waiting, because clearing the play
    // here would lose the real result that follows.
    put<int32_t>(result, 0, 7);
    receive(8125, result);
    EXPECT_TRUE(popup->isPlaying()) << "no result kind";
    EXPECT_EQ(popup->getChildByTag(CRockPaperScissorsPopup::kDirectionTag), nullptr);
    put<int32_t>(result, 0, RPS_RESULT_TYPE_LOSE);
    receive(8125, result);
    EXPECT_FALSE(popup->isPlaying());
    // The duel plays its two fights, then the loss and the rock's losing reward.
    auto* duel =
        dynamic_cast<CRPSRewardDirectionPopup*>(popup->getChildByTag(CRockPaperScissorsPopup::kDirectionTag));
    ASSERT_NE(duel, nullptr);
    // Looks the stage up afresh each time, since the layer under the tag changes as the duel
    // advances. An empty string means that there is no stage at the moment.
    auto stageShown = [duel]() -> std::string {
        auto* stage = duel->getUINode() ? dynamic_cast<CCZqUILayer*>(duel->getUINode()->getChildByTag(
                                              CRPSRewardDirectionPopup::kStageTag))
                                        : nullptr;
        return stage ? stage->getMultiSceneName().str() : std::string();
    };
    const char* stages[] = {"toss_fight01", "toss_fight02", "toss_fight_lose", "Pop_goo_lose"};
    // The stage is checked first and time moves on afterwards. Two frames of 0.25 s carry a 0.3 s
    // stage past its end but not through the next one, so the list is walked one name at a time.
    for (const char* stage : stages) {
        EXPECT_EQ(stageShown(), stage);
        frames(2, 0.25f);
    }
    // The result has cleared the stake, so a further press sends nothing and the count stays at
    // the one request from before.
    popup->OnCommand(nullptr, const_cast<char*>("<btn>sellcard"));
    EXPECT_EQ(sent(6081).size(), 1u) << "the staked card leaves: nothing more to play";
}

TEST_F(ShopResultsTest, ACardTossPlayKeepsItsButtonDisabledUntilAnyResultAnswer) {
    enterLobby();
    addEvent(CRockPaperScissorsBar::kEventKind, 90);
    lobby->ShowRockPaperScissorsPopup();
    cPopUpManager* popups = cPopUpManager::sharedClass();
    auto* popup = dynamic_cast<CRockPaperScissorsPopup*>(popups->getInstantPopupByTag(tagPOPMGR_instant_RPS_Popup));
    ASSERT_NE(popup, nullptr);
    // No duel tables are loaded here. The test stops at the request and its answer and does not
    // reach the duel.
    popup->selectCard(77);
    CCZqMenuItemSpriteEx* play = popup->getControlAsCCZqMenuItemSpriteEx("<btn>sellcard");
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->isEnabled());
    popup->OnCommand(nullptr, const_cast<char*>("<btn>sellcard"));
    ASSERT_TRUE(popup->isPlaying());
    EXPECT_FALSE(play->isEnabled()) << "disabled while the play is out";
    std::vector<char> result;
    // The answer comes as the general result message and not as the toss result 8125. If it did
    // not end the play, a refused toss would leave the button disabled for good.
    put<int32_t>(result, 0, 1165);  // an answer that is not one of the card-toss codes
    receive(netid::SC_RESULT, result);
    EXPECT_FALSE(popup->isPlaying());
    EXPECT_TRUE(play->isEnabled());
}

// ---------------------------------------------------------------------------------------------
// Piece shop offers and the wish

TEST_F(ShopResultsTest, PieceOffersStayOutOfTheGeneralListWhetherOrNotOnSale) {
    enterLobby();
    useItems({});
    // The offer is running, so the piece shop must hold it and the general list must not. Checking
    // both sides shows that it was moved and not lost.
    receiveStore({pieceEntry(21, kNow - 10)});
    EXPECT_EQ(g->getInventory()->GetEventStoreInfoBySeq(21), nullptr);
    ASSERT_NE(cNewPieceShop::sharedClass()->getNewPieceEventStoreInfo(kPieceRow), nullptr);
    // Clears the piece shop, so the null expected for the offer that has not started cannot be
    // hidden by the entry kept before.
    cNewPieceShop::sharedClass()->Init();
    receiveStore({pieceEntry(22, kNow + 10)});  // not started: declined, still taken
    EXPECT_EQ(g->getInventory()->GetEventStoreInfoBySeq(22), nullptr);
    EXPECT_EQ(cNewPieceShop::sharedClass()->getNewPieceEventStoreInfo(kPieceRow), nullptr);
    _EVENT_STORE_INFO plain = pieceEntry(23, kNow - 10);
    // Item 300 has no row in the piece-store table. It is the contrast case: an entry that is not
    // a piece offer still has to reach the general list.
    plain.iteminfoUID = 300;  // no piece-store row
    receiveStore({plain});
    EXPECT_NE(g->getInventory()->GetEventStoreInfoBySeq(23), nullptr);
}

TEST_F(ShopResultsTest, RisingPiecesShowTheWishedNoticeOutsideTheMatchOnly) {
    enterLobby();
    useItems({});
    // The wish points at this row, and the offer has begun and allows five purchases, so it is
    // there to be wished for.
    receiveStore({pieceEntry(51, kNow - 10, 5)});
    cNewPieceShop::sharedClass()->setShopPieceZzimIndex(kPieceRow);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    auto currencies = [&](int64_t newPiece) {
        // The currency message is 136 bytes long and the new-piece total fills its last 8, from
        // offset 128. The other currencies stay zero.
        std::vector<char> body(136, 0);
        put<int64_t>(body, 128, newPiece);
        receive(4208, body);
    };
    // The steps are 40 to 40 (no rise, no notice), 40 to 60 (a notice, still under the price of
    // 100), and 60 to 120 (the same notice, now with 60 as its previous total). The account must
    // already hold 40, or the first message would count as a rise.
    me()->newPiece = 40;
    currencies(40);
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_instant_cPieceZzimItemPopup), nullptr) << "no rise";
    currencies(60);
    auto* notice = dynamic_cast<cPieceZzimItemNoticePopup*>(popups->getInstantPopupByTag(tagPOPMGR_instant_cPieceZzimItemPopup));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getPreviousPieces(), 40);
    EXPECT_EQ(notice->getMultiSceneName().str(), "result_piece") << "not enough pieces: no buy form";
    currencies(120);
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_instant_cPieceZzimItemPopup), notice) << "the open notice is updated";
    EXPECT_EQ(notice->getPreviousPieces(), 60);

    popups->removeInstantPopupByTag(tagPOPMGR_instant_cPieceZzimItemPopup);
    // Turned off, the flag swallows one notice and then turns itself on again, so 120 to 130 shows
    // nothing but the next gain would.
    cPieceZzimItemNoticePopup::s_isShow = false;
    currencies(130);
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_instant_cPieceZzimItemPopup), nullptr) << "one gain passes silently";
    EXPECT_TRUE(cPieceZzimItemNoticePopup::s_isShow);
}

// ---------------------------------------------------------------------------------------------
// Returned friends, card gifts, the daily card

TEST_F(ShopResultsTest, ReturnedFriendsQueueTheReviveGiftPopupWithTheirRows) {
    // The popup's own layouts: its list and the row.
    extra.write("spr/lobby_pop.zqspr",
                lobbypanel::file({lobbypanel::multi("SendGiftFriend", {lobbypanel::scene("<btn>okBtn"), lobbypanel::scene("<btn>closeBtn"),
                                                                       lobbypanel::text("<text>userName"),
                                                                       lobbypanel::scroll("<scroll>list")}),
                                  lobbypanel::multi("gift_slot", {lobbypanel::text("<text>plyer"), lobbypanel::scene("<btn>inviteBtn")})}));
    ZqFileUtils::ClearSearchPath();
    enterLobby();
    // The friend has to be known before the message arrives, because the rows are built from the
    // friends the ids match.
    addFriend(71)->setName("pal");
    std::vector<char> body;
    // A 16-bit count is followed by 64-bit ids at 2, 10 and 18. Of 71, 0 and 99 just the first
    // belongs to a friend.
    put<uint16_t>(body, 0, 3);
    put<int64_t>(body, 2, 71);
    put<int64_t>(body, 10, 0);
    put<int64_t>(body, 18, 99);  // not a friend
    receive(8029, body);
    auto* popup = dynamic_cast<cReviveGiftPopup*>(
        cPopUpManager::sharedClass()->getChildByOrderAndScene(popup_order_lobby_revive_gift_popup, SCENE_LOBBY));
    ASSERT_NE(popup, nullptr);
    // One row, the messenger friend's: neither the empty id nor the stranger gets one.
    CCZqScrollLayer* list = popup->getControlAsCCZqScrollLayer("<scroll>list");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItemCount(), 1);
    auto* row = dynamic_cast<CCZqUILayer*>(list->getItemByIndex(0));
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->getControlAsCCZqFont("<text>plyer"), nullptr);
    EXPECT_STREQ(row->getControlAsCCZqFont("<text>plyer")->getText().c_str(), "pal");
    // Selecting 71 and rebuilding with true takes that friend out: the rows and the selection are
    // empty afterwards, and of the three ids received 0 alone is left in the list.
    popup->setSelctInfo(71);
    popup->InitInviteMeFriendList(true);
    EXPECT_EQ(list->getItemCount(), 0);
    EXPECT_EQ(popup->getSelectUid(), 0);
    EXPECT_EQ(g->getReturnedFriendList(), (std::vector<int64_t>{0}));
}

TEST_F(ShopResultsTest, ACardGiftOpensTheCardPackOfOneCard) {
    enterLobby();
    stRONDEL_ITEM card{};
    card.OwnedItemUID = 9001;
    card.ItemInfoUID = 300;
    std::vector<char> body(sizeof card);
    // The message body is the card record itself, with no count or header before it.
    std::memcpy(body.data(), &card, sizeof card);
    receive(4218, body);
    auto* pack = dynamic_cast<cCardBuyScene*>(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cCardBuyScene_CARDBUY));
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->getBuyType(), 1);
    EXPECT_EQ(pack->getCardPackType(), 3);
    ASSERT_EQ(pack->getBuyItemList().size(), 1u);
    EXPECT_EQ(+pack->getBuyItemList()[0].OwnedItemUID, 9001);
    // Besides being shown in the pack, the card must have reached the inventory under its own id.
    EXPECT_NE(g->getInventory()->GetItem(9001), nullptr);
}

TEST_F(ShopResultsTest, AChangedSocialExperienceQueuesItsGiftNotice) {
    enterLobby();
    // The 32-byte body carries the new total at 0, the kind at 24 and the value at 28. The total
    // decides whether anything changed, the other two whether there is a notice.
    auto experience = [&](int32_t exp, int32_t type, int32_t value) {
        std::vector<char> body(32, 0);
        put<int32_t>(body, 0, exp);
        put<int32_t>(body, 24, type);
        put<int32_t>(body, 28, value);
        receive(4504, body);
    };
    // Empties notices left from entering the lobby. A type of -1 is the answer of an empty queue,
    // so the loop ends there.
    while (lobby->PopSpData().type != -1) {
    }
    me()->sendSPointExp = 5;
    // The total equals the 5 already held. Kind 3 and value 10 would be good for a notice, so it
    // is the unchanged total that stops it.
    experience(5, 3, 10);
    EXPECT_EQ(lobby->PopSpData().type, -1) << "nothing changed";
    // Three changes follow, and one notice results: kind 13 with 10 is queued, value 0 is not, and
    // kind 17 is not. The total still moves from 5 through 6 and 7 to 8.
    experience(6, 13, 10);
    experience(7, 3, 0);  // no value
    experience(8, 17, 4);  // no such kind
    const QueSpPopupData queued = lobby->PopSpData();
    EXPECT_EQ(queued.type, 7) << "kind 13 shows as 7";
    EXPECT_EQ(queued.value, 10);
    EXPECT_EQ(lobby->PopSpData().type, -1) << "one notice queued";
    EXPECT_EQ(+me()->sendSPointExp, 8) << "a change of no known kind still counts, without a notice";
}

TEST_F(ShopResultsTest, OnlyAJewelBoxItemPlaysTheBoxOpening) {
    enterLobby();
    useItems({});
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // Item 301 has category 0 and item 302 category 13, and the second argument is the same 5, so
    // the item's category alone makes the difference.
    cJewelBoxOpenEffect::showJewelBoxEffect(301, 5);
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_instant_cJewelBoxOpenEffect), nullptr) << "not a jewel box";
    cJewelBoxOpenEffect::showJewelBoxEffect(302, 5);
    auto* effect = dynamic_cast<cJewelBoxOpenEffect*>(popups->getInstantPopupByTag(tagPOPMGR_instant_cJewelBoxOpenEffect));
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getJewelID(), 5);
    // Ends the animation by hand instead of waiting for it. This is the moment when the jewel's
    // own popup would open, and jewel 5 is not known here.
    effect->EndEffect(nullptr);
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_instant_CCZqPopupEx_MAIL_BOX_JEWEL_ACCEPT_POPUP), nullptr)
        << "an unknown jewel has no popup";
}

// ---------------------------------------------------------------------------------------------
// The lucky-mileage bonus mark

TEST_F(ShopResultsTest, TheMileageMarkShowsOnlyForTheCurrentBonusKind) {
    enterLobby();
    CCZqUILayer* layer = CCZqUILayer::simpleUI("spr/lobby_mileage.zqspr", "mark");
    ASSERT_NE(layer, nullptr);
    lobby->addChild(layer);
    cLuckyMileageSystem* system = cLuckyMileageSystem::sharedClass();
    CCZqSprite* mark = layer->getControlAsCCZqSprite("<_scene>mileage");
    CCZqFont* label = layer->getControlAsCCZqFont("<_text>mileage");
    ASSERT_NE(mark, nullptr);
    ASSERT_NE(label, nullptr);
    cStringTable::sharedClass()->setText("mileage_x", "x%d");
    // The mark shows when the current bonus equals the kind asked for. The last case shows it
    // again after two hidden ones, so hiding must be reversible, and it also leaves the label text
    // for the check after the loop.
    const struct {
        int current, kind;
        bool shown;
    } cases[] = {{1, 1, true}, {2, 1, false}, {0, 2, false}, {2, 2, true}};
    for (const auto& c : cases) {
        system->setCurrentBonus(c.current);
        system->CheckBonus(layer, c.kind, "mileage_x", false);
        EXPECT_EQ(mark->isVisible(), c.shown) << c.current << " " << c.kind;
        EXPECT_EQ(label->isVisible(), c.shown);
        // A hidden mark must have no action left, so the pulse started by the first case has to be
        // stopped in the second.
        EXPECT_EQ(mark->getNumberOfRunningActions() > 0, c.shown) << "only a shown mark pulses";
    }
    EXPECT_STREQ(label->getText().c_str(), "x0") << "no item table: the option reads 0";
    system->Init();
    EXPECT_EQ(system->getCurrentBonus(), 0);
}

TEST_F(ShopResultsTest, BuffMessagesRedrawTheCardScenesEquipTabOnlyWhenItIsIdle) {
    enterLobby();
    useItems({});  // the equip panel draws from the item table
    std::vector<char> eventBuffs;
    put<int32_t>(eventBuffs, 0, 0);
    std::vector<char> itemBuff(sizeof(_ITEM_BUFF_INFO), 0);
    // The message can arrive in a scene without the card layers, so its handler has to cope with
    // finding none.
    receive(8122, eventBuffs);  // in the lobby: no card scene to redraw
    scenes->ChangeScene(SCENE_INVENTORY);
    // The card scene is current only when the transition has ended, so getCurrent has to wait for
    // it.
    testsupport::finishSceneTransition();
    cCharacterCardScene* cards = cCharacterCardScene::getCurrent();
    ASSERT_NE(cards, nullptr);
    cCharacterCardEquipLayer* tab = cards->getCardEquipLayer();
    ASSERT_NE(tab, nullptr);
    // A redraw needs both conditions: the equip tab showing and no card selected. The second case
    // breaks the one and the third breaks the other.
    const struct {
        int tab;
        int64_t selected;
        bool redraws;
    } cases[] = {{cCharacterCardScene::kTabEquip, 0, true},
                 {cCharacterCardScene::kTabEquip, 5, false},
                 {cCharacterCardScene::kTabEnchant, 0, false}};
    // Without an equipped card a redraw shows the panel's no-card line.
    ASSERT_NE(tab->getEquipCardLayer(), nullptr);
    engine::Node* noCard = tab->getEquipCardLayer()->getControl("<text>change_text01");
    ASSERT_NE(noCard, nullptr);
    for (const auto& c : cases) {
        cards->UpdateState(c.tab, false);
        tab->setSelection(c.selected);
        for (int id : {8122, 8123}) {
            // Hidden by hand before each message. Only a redraw brings the line back, so its
            // visibility tells whether the panel was drawn again.
            noCard->setVisible(false);
            receive(id, id == 8122 ? eventBuffs : itemBuff);
            EXPECT_EQ(noCard->isVisible(), c.redraws) << id << " tab " << c.tab;
        }
    }
}

using testsupport::StandInPopup;

TEST_F(ShopResultsTest, ReceivedJewelsRefreshTheCardScenesJewelListOnTheJewelTabOnly) {
    enterLobby();
    scenes->ChangeScene(SCENE_INVENTORY);
    testsupport::finishSceneTransition();
    cCharacterCardScene* cards = cCharacterCardScene::getCurrent();
    ASSERT_NE(cards, nullptr);
    std::vector<char> body;
    put<int32_t>(body, 0, 0);
    // One jewel record, all zero, follows at offset 8. Its content does not matter here, as the
    // test looks at whether the list was rebuilt.
    put<int32_t>(body, 4, 1);
    put(body, 8, stRONDEL_JEWEL{});
    // The jewel list is rebuilt as the normal list (the unique list pads itself with empty cells);
    // the tab's open popups, the trade box among them, stay.
    cPopUpManager* popups = cPopUpManager::sharedClass();
    for (int tabNo : {cCharacterCardScene::kTabEquip, cCharacterCardScene::kTabJewel}) {
        cards->UpdateState(tabNo, false);
        cCharacterCardJewelLayer* jewels = cards->getCardJewelLayer();
        ASSERT_NE(jewels, nullptr);
        // Puts the list into a recognisable state: the unique list is padded to kUniqueMinCells
        // cells. A rebuild as the normal list gives another number, so the size alone shows
        // whether one took place.
        jewels->UpdateOwnedJewelList(cCharacterCardJewelLayer::kListUnique);
        ASSERT_EQ(jewels->getJewelCells().size(), static_cast<size_t>(cCharacterCardJewelLayer::kUniqueMinCells));
        popups->instantPopupCurSceneAddChild(StandInPopup::make(), cCharacterCardJewelLayer::kTradeBoxPopupTag, false);
        receive(8119, body);
        // Two truth values are compared. On the equip tab the padded size must still be there, and
        // on the jewel tab it must be gone.
        EXPECT_EQ(jewels->getJewelCells().size() == static_cast<size_t>(cCharacterCardJewelLayer::kUniqueMinCells),
                  tabNo != cCharacterCardScene::kTabJewel)
            << tabNo;
        EXPECT_TRUE(popups->getIsInstantPopupByTag(cCharacterCardJewelLayer::kTradeBoxPopupTag)) << tabNo;
        popups->removeInstantPopupByTag(cCharacterCardJewelLayer::kTradeBoxPopupTag);
    }
}

}  // namespace
