// Item, card, lucky-item, deck and shop requests, decoded at the loopback peer byte for byte.
#include "RequestFixture.h"

#include "Classes/Util/Data/DataTestSupport.h"
#include "screens/Shop/cGotchaPopup.h"
#include "ui/CCZqMenuItemSpriteEx.h"
#include "model/Account/cInventory.h"
#include "model/Account/cJewelManager.h"
#include "model/Data/SkillManager.h"
#include "model/GlobalTags.h"

namespace netclient {
namespace {

// Whether the gacha's three draw buttons, as its layout built them, take presses.
inline bool drawButtonsEnabled(cGotchaPopup* gacha) {
    for (const char* name : {"<btn>gacha_Nomal", "<btn>gacha_Premium1", "<btn>gacha_Premium2"})
        if (auto* button = gacha->getControlAsCCZqMenuItemSpriteEx(name))
            if (!button->isEnabled()) return false;
    return true;
}

using ItemRequests = Requests;

stRONDEL_ITEM ownedCard(int64_t uid) {
    stRONDEL_ITEM r;
    std::memset(&r, 0, sizeof(r));
    r.OwnedItemUID = uid;
    r.ItemInfoUID = 1;
    return r;
}

TEST_F(ItemRequests, PurchaseRecordCarriesTheItemTwiceOnlyWhenRepeated) {
    net->SendCS_BUY_RONDEL_ITEM(3, 42, 5001, 1, false, false, 0, true);
    std::vector<char> body = sent(2811);
    ASSERT_EQ(body.size(), 26u);
    EXPECT_EQ(body, Bytes().i32(42).i32(5001).i32(1).u8(0).u8(0).i32(0).i32(5001).zeros(4).get());
    net->SendCS_BUY_RONDEL_ITEM(3, 42, 5001, 1, true, true, 2, false);
    body = sent(2811);
    EXPECT_EQ(body, Bytes().i32(42).i32(5001).i32(1).u8(1).u8(1).i32(2).i32(0).zeros(4).get());
    EXPECT_EQ(cGlobal::sharedClass()->getGameStoreType(), 2);
    net->SendCS_BUY_INSTANCE_ITEM(42, 7, 1);
    EXPECT_EQ(sent(2812), Bytes().i32(42).i32(7).i32(1).zeros(14).get());
    net->SendCS_BUY_RONDEL_ITEM_FRIEND_TICKET(42, 8, 1);
    EXPECT_EQ(sent(2813), Bytes().i32(42).i32(8).i32(1).zeros(14).get());
}

TEST_F(ItemRequests, EnchantKeysStandFirstAndMissingCardsLeaveZeros) {
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    stRONDEL_ITEM a = ownedCard(1001), c = ownedCard(1003);
    inv->AddItem(&a, false);
    inv->AddItem(&c, false);
    std::vector<long long> materials = {1001, 1002, 1003};
    net->SendCS_RONDEL_ITEM_CARD_ENCHANT(77, materials);
    EXPECT_EQ(sent(2901), Bytes().i64(77).i32(24).i32(3).i64(1001).i64(1003).zeros(8).get());
    net->SendCS_EXTEND_CARD_SOCKET(78, materials, 9);
    EXPECT_EQ(sent(6080), Bytes().i64(78).i32(24).i32(3).i64(1001).i64(1003).zeros(8).get());
    std::vector<long long> none;
    net->SendCS_RONDEL_ITEM_CARD_ENCHANT(77, none);
    net->SendCS_EXTEND_CARD_SOCKET(78, none, 0);
    ASSERT_TRUE(flushed());
    EXPECT_EQ(count(2901), 1);
    EXPECT_EQ(count(6080), 1);
}

TEST_F(ItemRequests, ListFiltersLeaveOutTheirUids) {
    net->SendCS_SELL_SKILL_ITEM({0, -5, 7});
    EXPECT_EQ(sent(2819), Bytes().i16(1).i64(7).get());
    net->SendCS_RESELLING({0, -5, 7});
    EXPECT_EQ(sent(5001), Bytes().i16(2).i64(-5).i64(7).get());
    net->SendCS_SKILL_ITEM_MULTI_ENHANCE(9, {0, -5, 7});
    EXPECT_EQ(sent(6088), Bytes().i64(9).i16(2).i64(0).i64(7).get());
    net->SendCS_SELL_SKILL_ITEM({0, -1});
    net->SendCS_RESELLING({0});
    net->SendCS_SKILL_ITEM_MULTI_ENHANCE(9, {-2});
    net->SendCS_BUFF_EXTEND({});
    net->SendCS_BUFF_EXPIRED({});
    ASSERT_TRUE(flushed());
    EXPECT_EQ(count(2819), 1);
    EXPECT_EQ(count(5001), 1);
    EXPECT_EQ(count(6088), 1);
    EXPECT_EQ(count(6123), 0);
    EXPECT_EQ(count(6124), 0);
    net->SendCS_BUFF_EXTEND({4, 5});
    EXPECT_EQ(sent(6123), Bytes().i16(2).i32(4).i32(5).get());
}

TEST_F(ItemRequests, DeckRequestsCutNamesAndSkipUnnumberedDecks) {
    net->SendCS_CHANGE_DECK_NAME(1, 2, 3, std::string(70, 'n').c_str());
    EXPECT_EQ(sent(6167), Bytes().i32(1).i32(2).i32(3).text(std::string(64, 'n'), 65).get());
    net->SendCS_CHANGE_DECK_NAME(1, 2, 3, nullptr);
    net->SendCS_COPY_SINGLE_TO_DUAL(1, 2, 3, 4);
    EXPECT_EQ(sent(6169), Bytes().i32(1).i32(2).i32(3).i32(4).u8(1).get());
    net->SendCS_DECK_EQUIP(1, 21, 4, 555);
    EXPECT_EQ(sent(6166), Bytes().i32(1).i32(21).i32(4).i64(555).get());
    stDECK_INFO unnumbered{};
    stDECK_INFO numbered{};
    numbered.DeckNum = 2;
    numbered.OwnedCardUID = 99;
    std::vector<stDECK_INFO> decks = {unnumbered};
    net->SendCS_EQUIP_RECOMMEND_ITEMS(decks);
    ASSERT_TRUE(flushed());
    EXPECT_EQ(count(6172), 0);
    EXPECT_EQ(count(6167), 1);  // the null name sent nothing
    decks.push_back(numbered);
    net->SendCS_EQUIP_RECOMMEND_ITEMS(decks);
    EXPECT_EQ(sent(6172), Bytes().i16(1).raw(&numbered, sizeof(numbered)).get());
}

TEST_F(ItemRequests, JewelListsGoInKeyOrder) {
    cJewelItem* a = new cJewelItem;
    cJewelItem* b = new cJewelItem;
    a->setHaveItem(stRONDEL_JEWEL{3, 30});
    b->setHaveItem(stRONDEL_JEWEL{9, 90});
    std::map<int, cJewelItem*> jewels = {{9, b}, {3, a}};
    net->SendCS_ASK_JEWEL_RESELL(&jewels);
    EXPECT_EQ(sent(6083), Bytes().i16(2).i32(3).i32(30).i32(9).i32(90).get());
    net->SendCS_ASK_JEWEL_TRADE(7, jewels);
    EXPECT_EQ(sent(6085), Bytes().i32(7).i16(2).i32(3).i32(30).i32(9).i32(90).get());
    std::map<int, cJewelItem*> empty;
    net->SendCS_ASK_JEWEL_RESELL(&empty);
    EXPECT_EQ(sent(6083), Bytes().i16(0).get());
    net->SendCS_ASK_JEWEL_RESELL(nullptr);
    ASSERT_TRUE(flushed());
    EXPECT_EQ(count(6083), 2);
    a->release();
    b->release();
}

TEST_F(ItemRequests, FixedBodies) {
    long long cards[5] = {1, 2, 3, 4, 5};
    net->SendCS_RONDEL_ITEM_CARD_MIX(42, 2, cards);
    EXPECT_EQ(sent(2816), Bytes().i32(42).i64(1).i64(2).i64(3).i64(4).i64(5).u8(2).get());
    net->SendCS_SELECT_ITEM_MIX_SAFETY(true, 6, 7, 8);
    std::vector<char> body = sent(6036);
    EXPECT_EQ(body.size(), 25u);
    EXPECT_EQ(body, Bytes().i32(6).i64(7).i64(8).u8(1).zeros(4).get());
    net->SendCS_RONDEL_ITEM_NICKNAME_RESET(1, "card", true, 2);
    EXPECT_EQ(sent(3016), Bytes().i32(1).text("card", 65).u8(1).i32(2).get());
    std::vector<long long> uids = {11, 12};
    net->SendCS_ASK_NEW_COLLECTION(5, &uids);
    EXPECT_EQ(sent(6086), Bytes().i32(5).i16(2).i64(11).i64(12).get());
    net->SendCS_ASK_NEW_COLLECTION(5, nullptr);
    EXPECT_EQ(sent(6086), Bytes().i32(5).i16(0).get());
    net->SendCS_EQUIP_SKILL_SLOT(2, -1);
    EXPECT_EQ(sent(2820), Bytes().i32(2).i64(-1).get());
    net->SendCS_ASK_CUBE_ASSEMBLY_BEGIN(5, 1, true);
    EXPECT_EQ(sent(6021), Bytes().i64(5).i32(1).u8(1).get());
    net->SendCS_FREE_CHARGE_MONEY(true);
    EXPECT_EQ(sent(3008), Bytes().u8(1).get());
}

TEST_F(ItemRequests, CubeRewardChoicesCarryAFourByteCount) {
    signIn();
    std::vector<SELECT_CUBE_REWARD_INFO> choices = {{1, 100}, {2, 200}};
    net->SendCS_ASK_CUBE_SELECT_REWARD(44, choices, true);
    EXPECT_EQ(sent(6115), Bytes().i64(44).i32(2).i32(1).i32(100).i32(2).i32(200).get());
}

TEST_F(ItemRequests, LuckyItemBoxNeedsRoomForEveryItem) {
    datatest::ContentRoot root;
    _SKILL_STORE_INFO row{};
    row.storeIndex = 12;
    row.itemCount = 3;
    root.putRecords("Data/SkillStore.dat", std::vector<_SKILL_STORE_INFO>{row});
    SkillManager skills;
    ASSERT_TRUE(skills.LoadSkillStoreList("Data/SkillStore.dat"));
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    inv->setSkillManager(&skills);
    cPlayer* me = signIn();
    me->GetUserInfo()->MaxSkillInventory = 4;
    OWNED_SKILL_INFO owned{};
    owned.ownedSkillUID = 1;
    inv->AddSkillItem(&owned);
    owned.ownedSkillUID = 2;
    inv->AddSkillItem(&owned);  // 2 free places
    root.put("spr/lobby_luckyitem.zqspr",
             R"({"format": "zqspr", "version": 1, "images": [{"fill": [9, 9, 9, 255], "width": 10, "height": 10}],)"
             R"("sheets": [{"image": 0, "rect": [0, 0, 10, 10], "offset": [0, 0]}],)"
             R"("scenes": [{"name": "panel", "playTime": 500, "layers": [{"name": "p", "keys": [{"time": 0, "sheet": 0}]}]}],)"
             R"("multiScenes": [{"name": "Gacha_pop_UI", "playTime": 500, "tracks": [)"
             R"({"name": "<btn>gacha_Nomal", "scene": {"scene": "panel", "x": 5, "y": 5}}]}]})");
    cGotchaPopup* gacha = cGotchaPopup::node();
    ASSERT_NE(gacha, nullptr);
    gacha->setGotchaButtonState(false);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(gacha, tagPOPMGR_instant_cGotchaPopup, 0);
    net->SendCS_BUY_SKILL_BOX(12, true);
    EXPECT_TRUE(nothingSent(2818));
    EXPECT_TRUE(drawButtonsEnabled(gacha));
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cGotchaPopup);
    inv->DelSkillItem(2);  // 3 free places
    net->SendCS_BUY_SKILL_BOX(12, true);
    EXPECT_EQ(sent(2818), Bytes().i32(12).i32(0).i32(1).get());
    net->SendCS_BUY_SKILL_BOX(13, false);  // no store row
    ASSERT_TRUE(flushed());
    EXPECT_EQ(count(2818), 1);
    inv->ClearSkillItemInven();
    inv->setSkillManager(nullptr);
}

}  // namespace
}  // namespace netclient
