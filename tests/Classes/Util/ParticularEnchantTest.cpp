// The special-enchant material list of a card grade or an owned lucky item, and the tooltip its
// rows open: which rows, in which order and with which tags, and what the tooltip says.
#include "PopupFixture.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/Util/Data/DataTestSupport.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqUILayerEx.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Account/cInventory.h"
#include "model/Data/CardTableRecords.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "screens/Card/cCardInfoScene.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/GlobalTags.h"
#include "screens/Common/cParticularEnchantPopup.h"
#include "engine/Event.h"

using namespace popuptest;

namespace {

// Cards 20011 (type 1) and 20012 (type 2) are the materials of card 20010 at grade 3.
constexpr int kTarget = 20010, kFirst = 20011, kSecond = 20012;
// kMatA has the lower id, while putLuckyItems() writes kMatB first, so key order and file order
// give different lists.
constexpr int kLucky = 400, kMatA = 401, kMatB = 402;
// The uid of the owned record. A lucky-item popup is opened with this uid, whereas a card popup is
// opened with the catalogue id, as with kTarget.
constexpr int64_t kOwnedLucky = 9001;

// Writes small binary tables into the temporary directory, loads them through the real managers
// and opens the popup on them. A test calls putCards() or putLuckyItems() first, depending on the
// kind of popup it opens.
class ParticularEnchantTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        gGlobal = cGlobal::sharedClass();
        gGlobal->getInventory()->setRondelItemManager(&items);
        gGlobal->getInventory()->setSkillManager(&skills);
        // The purge comes before the pointer is fetched: it drops tables loaded by an earlier
        // test, and a pointer taken before it would refer to the old instance.
        cDataFileManager::purgeSharedClass();
        gDataFileMan = cDataFileManager::sharedClass();
        std::vector<int64_t> options(100, 0);
        // The file is a flat array of 64-bit values, so slot 56 starts at byte 448 of 800.
        options[56] = 999;  // the default store is one this suite does not use
        write("Data/ClientOption.dat", options);
        ASSERT_TRUE(gDataFileMan->LoadClientOptionData("Data/ClientOption.dat"));
        cStringTable::sharedClass()->setEntries({{"n_first", "Archer"}, {"n_second", "Mage"},
                                                 {"prop_1", "Archers pierce"}, {"prop_2", "Mages burn"},
                                                 {"name_a", "Charm A"}, {"name_b", "Charm B"},
                                                 {"info_b", "B doubles the dice"}});
    }
    void TearDown() override {
        // Both managers are members of this fixture, so the inventory has to let go of them before
        // they are destroyed.
        gGlobal->getInventory()->setRondelItemManager(nullptr);
        gGlobal->getInventory()->setSkillManager(nullptr);
        gDataFileMan = nullptr;
        PopupTest::TearDown();
        gGlobal = nullptr;
    }
    // Writes the rows as their raw bytes, so T must be a plain record laid out as the loader
    // expects. A failed assertion returns only from this helper, and the caller carries on to its
    // own check of the load.
    template <class T>
    void write(const std::string& name, const std::vector<T>& rows) {
        ASSERT_TRUE(m_dir.write(name, datatest::ContentRoot::bytesOf(rows)));
        ZqFileUtils::ClearSearchPath();
    }
    static _ITEM_INFO card(int id, int type, const char* name) {
        _ITEM_INFO r = datatest::zeroed<_ITEM_INFO>();
        r.itemInfoUID = id;
        r.itemType = 2;
        r.characterType = type;
        std::strcpy(r.itemNameIndex, name);
        return r;
    }
    // Loads three cards, their abilities and one enchant recipe. The recipe refers to the cards by
    // id and the abilities refer to them by character type, so the numbers in the three tables
    // must agree.
    void putCards() {
        write("Data/ItemList.dat", std::vector<_ITEM_INFO>{card(kTarget, 3, "n_target"), card(kFirst, 1, "n_first"),
                                                           card(kSecond, 2, "n_second")});
        ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
        std::vector<CARD_ABILITY_INFO> abilities;
        // One ability row for each character type used by the cards. The caption key carries the
        // type: card 20012 has type 2, which leads to prop_2 and the text "Mages burn".
        for (int type : {1, 2, 3}) {
            CARD_ABILITY_INFO r = datatest::zeroed<CARD_ABILITY_INFO>();
            r.characterType = type;
            r.maxEnchantLevel = 1;
            r.expTableIndex = 1;
            std::snprintf(r.cardCaption, sizeof(r.cardCaption), "prop_%d", type);
            abilities.push_back(r);
        }
        // Grades 0 to 5 share the same rows, which covers the target at grade 3 and its materials
        // at grades 2 and 1. The loader below gets only the common start of the file names.
        for (int g = 0; g < 6; ++g) write("Data/GetCardAbility_" + std::to_string(g) + ".dat", abilities);
        write("Data/CardLevelExpTable_1.dat", std::vector<int32_t>{0});
        ASSERT_TRUE(items.LoadCreateCardAbility("Data/GetCardAbility_", "Data/CardLevelExpTable_"));
        // The two materials have different grades, and neither has the target's grade 3, so a row
        // that showed the wrong grade would be noticed.
        CLASS_ENCHANT_INFO row = datatest::zeroed<CLASS_ENCHANT_INFO>();
        row.iItemInfoUID = kTarget;
        row.iItemGradeType = 3;
        row.iMat1_ItemUID = kFirst;
        row.iMat1_GradeType = 2;
        row.iMat2_ItemUID = kSecond;
        row.iMat2_GradeType = 1;
        row.iUse = 1;
        write("Data/ClassEnchant.dat", std::vector<CLASS_ENCHANT_INFO>{row});
        ASSERT_TRUE(items.LoadClassEnchant("Data/ClassEnchant.dat"));
    }
    // Loads the lucky item, its two materials and one recipe, then puts the item into the
    // inventory. The same id links an item's uid row, store row and dictionary row.
    void putLuckyItems() {
        std::vector<_SKILL_TYPE_INFO> types;
        for (int t = 0; t <= 40; ++t) types.push_back({t, {0, 0, 0, 0}, t});
        write("Data/SkillTypeList.dat", types);
        ASSERT_TRUE(skills.LoadSkillTypeList("Data/SkillTypeList.dat"));
        std::vector<_SKILL_UID_INFO> uids;
        std::vector<_SKILL_STORE_INFO> stores;
        std::vector<_LuckyItemDictionary> names;
        // kMatB stands before kMatA here and in the recipe below, so a popup that kept the order
        // of the files would list it first.
        for (const auto& [uid, name, info] : {std::tuple<int, const char*, const char*>{kLucky, "name_x", ""},
                                              {kMatB, "name_b", "info_b"},
                                              {kMatA, "name_a", ""}}) {
            _SKILL_UID_INFO r = datatest::zeroed<_SKILL_UID_INFO>();
            r.skillUID = uid;
            uids.push_back(r);
            _SKILL_STORE_INFO s = datatest::zeroed<_SKILL_STORE_INFO>();
            // Store index and item uid are the same number, so the indexes are 400 to 402 and none
            // of them is the default store 999 set in SetUp().
            s.storeIndex = uid;
            s.skillUID = uid;
            stores.push_back(s);
            _LuckyItemDictionary d = datatest::zeroed<_LuckyItemDictionary>();
            d.id = uid;
            std::snprintf(d.nameKey, sizeof d.nameKey, "%s", name);
            std::snprintf(d.infoKey, sizeof d.infoKey, "%s", info);
            names.push_back(d);
        }
        write("Data/SkillUIDList.dat", uids);
        ASSERT_TRUE(skills.LoadSkillUIDList("Data/SkillUIDList.dat"));
        write("Data/SkillStoreList.dat", stores);
        ASSERT_TRUE(skills.LoadSkillStoreList("Data/SkillStoreList.dat"));
        write("Data/LuckyItemDictionary.dat", names);
        ASSERT_TRUE(gDataFileMan->LoadLuckyItemDictionary("Data/LuckyItemDictionary.dat"));
        // The only recipe is for item 400 at grade 2, with materials 402 and 401 and three unused
        // slots holding 0. Asking for grade 3 therefore finds the item but no materials.
        SKILL_ENCHANT_MATERIALE_INFO m{kLucky, 2, {kMatB, kMatA, 0, 0, 0}, 1};
        write("Data/SkillEnchantMaterial.dat", std::vector<SKILL_ENCHANT_MATERIALE_INFO>{m});
        ASSERT_TRUE(skills.LoadEnchantMaterialInfo("Data/SkillEnchantMaterial.dat"));
        OWNED_SKILL_INFO owned{};
        owned.ownedSkillUID = kOwnedLucky;
        owned.SkillUID = kLucky;
        owned.ExpireDate = -1;
        owned.RemainCount = -1;
        // The popup is given only the owned uid 9001, so the inventory must hold this record for
        // it to get from there to item 400 and its recipe.
        gGlobal->getInventory()->AddSkillItem(&owned);
    }
    // Gives null when the control is missing or of another type, so a test that goes on to use the
    // rows checks the result first.
    static CCZqScrollLayer* list(cParticularEnchantPopup* popup) {
        return dynamic_cast<CCZqScrollLayer*>(popup->getControl("<scroll>item"));
    }
    // A missing row or font gives "(none)", so a wrong tag shows up as a text mismatch and not as
    // a crash.
    static std::string name(CCZqScrollLayer* rows, int tag) {
        auto* row = dynamic_cast<CCZqUILayerEx*>(rows->getItemByTag(tag));
        CCZqFont* font = row ? row->getControlAsCCZqFont("<text>name") : nullptr;
        return font ? font->getText().c_str() : "(none)";
    }
    // Presses a row's item button and answers the tooltip it opened.
    static cParticularEnchantToolTipPopup* press(cParticularEnchantPopup* popup, int tag) {
        auto* row = dynamic_cast<CCZqUILayerEx*>(list(popup)->getItemByTag(tag));
        // The tooltip is searched for right after the command with no frame run in between, so the
        // button has to open it within this call.
        if (!row || !row->sendCommand("<btn>item")) return nullptr;
        // The tooltip is found by type among the popup's children and the first match wins, so a
        // second press while one is still open could return the earlier tooltip.
        for (engine::Node* child : popup->getUINode()->getChildren())
            if (auto* tip = dynamic_cast<cParticularEnchantToolTipPopup*>(child)) return tip;
        return nullptr;
    }
    // Accepts null, so the result of press() can be passed straight in.
    static std::string info(cParticularEnchantToolTipPopup* tip) {
        CCZqFont* font = tip ? tip->getControlAsCCZqFont("<text>info") : nullptr;
        return font ? font->getText().c_str() : "(none)";
    }

    RondelItemManagerClient items;
    SkillManagerClient skills;
};

TEST_F(ParticularEnchantTest, ACardGradeListsItsMaterialCardsTaggedByCardAndGrade) {
    putCards();
    cParticularEnchantPopup* popup = cParticularEnchantPopup::node();
    // On success the popup registers itself and returns its tag. The other tests check against -1,
    // the value for failure.
    ASSERT_EQ(popup->initPop(cParticularEnchantPopup::KIND_CARD, kTarget, 3), tagPOPMGR_instant_cParticularEnchantPopup);
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_instant_cParticularEnchantPopup), popup);
    CCZqScrollLayer* rows = list(popup);
    ASSERT_NE(rows, nullptr);
    // A card row's tag is card id times 1000 plus material grade: 20011 at grade 2 gives 20011002,
    // and 20012 at grade 1 gives 20012001.
    EXPECT_EQ(name(rows, kFirst * 1000 + 2), "Archer");
    EXPECT_EQ(name(rows, kSecond * 1000 + 1), "Mage");
    // Each row shows its card at the material grade, without a level.
    for (const auto& [id, grade] : {std::pair<int, int>{kFirst, 2}, {kSecond, 1}}) {
        auto* row = dynamic_cast<CCZqUILayerEx*>(rows->getItemByTag(id * 1000 + grade));
        engine::Node* slot = row ? row->getControl("<layer>card") : nullptr;
        ASSERT_NE(slot, nullptr);
        // With exactly one child in the slot, taking the first one below is certain to give the
        // card face.
        ASSERT_EQ(slot->getChildrenCount(), 1u);
        auto* face = dynamic_cast<cCardInfoScene*>(slot->getChildren()[0]);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->getCardItemInfoUID(), id);
        EXPECT_EQ(face->getCardGradeType(), grade);
        EXPECT_TRUE(face->getLevelHidden());
    }
}

TEST_F(ParticularEnchantTest, TheSecondRowsTooltipShowsItsCardsPropertyAndATouchClosesIt) {
    putCards();
    cParticularEnchantPopup* popup = cParticularEnchantPopup::node();
    ASSERT_NE(popup->initPop(cParticularEnchantPopup::KIND_CARD, kTarget, 3), -1);
    // Row 20012001 belongs to the type 2 card. The first row would lead to "Archers pierce", so a
    // tooltip that ignored which row was pressed would fail the next check.
    cParticularEnchantToolTipPopup* tip = press(popup, kSecond * 1000 + 1);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(info(tip), "Mages burn");
    engine::Touch touch;
    touch.setTouchInfo(0, engine::Vec2(1.0f, 1.0f));
    // The start of the touch is enough to close the tooltip; no end of touch is sent. The closing
    // flag is checked, not whether the node has left its parent.
    EXPECT_TRUE(tip->onTouchBegan(&touch, nullptr));
    EXPECT_TRUE(tip->getIsClosingPopup());
}

TEST_F(ParticularEnchantTest, ALuckyItemListsItsEnchantMaterialsInKeyOrder) {
    putLuckyItems();
    cParticularEnchantPopup* popup = cParticularEnchantPopup::node();
    ASSERT_NE(popup->initPop(cParticularEnchantPopup::KIND_LUCKY_ITEM, kOwnedLucky, 2), -1);
    CCZqScrollLayer* rows = list(popup);
    ASSERT_NE(rows, nullptr);
    // Lucky-item rows are tagged with the plain item id, without the factor of 1000 and the grade
    // that card rows use.
    EXPECT_EQ(name(rows, kMatA), "Charm A");
    EXPECT_EQ(name(rows, kMatB), "Charm B");
    ASSERT_GE(rows->getItemCount(), 2);
    // 401 comes first although the recipe names 402 first, which shows that the list is sorted by
    // key. The count check above keeps the index valid.
    EXPECT_EQ(rows->getItemByIndex(0)->getTag(), kMatA);
    // kMatB is the second row and the one whose info key has an entry in the string table, so its
    // text can be recognised.
    cParticularEnchantToolTipPopup* tip = press(popup, kMatB);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(info(tip), "B doubles the dice");
}

TEST_F(ParticularEnchantTest, AGradeWithoutMaterialsShowsAnEmptyListAndOkCloses) {
    putLuckyItems();
    cParticularEnchantPopup* popup = cParticularEnchantPopup::node();
    // A grade without a recipe is not an error: the popup still opens and returns a tag, and only
    // its list is empty.
    ASSERT_NE(popup->initPop(cParticularEnchantPopup::KIND_LUCKY_ITEM, kOwnedLucky, 3), -1);
    EXPECT_EQ(list(popup)->getItemCount(), 0);
    ASSERT_TRUE(popup->sendCommand("<btn>ok"));
    EXPECT_TRUE(popup->getIsClosingPopup());
}

}  // namespace
