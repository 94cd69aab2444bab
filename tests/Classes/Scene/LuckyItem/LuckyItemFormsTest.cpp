// The lucky-item face's private-set slot, the composite previews and result picture, the event
// fixed-mix lookup, and the lucky-item list filling its cells as they scroll into view, over
// tests/fixtures/luckyitem.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/Util/Account/AccountTablesFixture.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Card/cItemListLayer.h"
#include "screens/Card/cSlotItemLayer.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "screens/LuckyItem/cLuckyItemInfoSceneCover.h"
#include "model/Account/cLuckyItemManager.h"
#include "engine/Scene.h"
#include "support/ScopedRestore.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// The number after each id in SetUp's skillRow calls is the grade the previews build on: kA has 1
// and previews as class_2, kLow has 3 and previews as class_4, kHigh has 4 and previews as
// class_5.
constexpr int kA = 600, kB = 601, kC = 602, kHigh = 603, kLow = 604, kPrivate = 605;

// Gives an empty string for a null sprite or one that is not drawing a scene, so a failed control
// lookup shows up as a text mismatch instead of a crash. The type test comes first because the
// drawing number is used as a scene index.
std::string shownScene(CCZqSprite* sprite) {
    if (!sprite || sprite->aniGetDrawingType() != CCZqSprite::kDrawingTypeScene) return "";
    const char* name = sprite->getSceneName(sprite->aniGetDrawingNo());
    return name ? name : "";
}

// Tries the node as a layer first, then as a sprite. A null node fails both casts and gives an
// empty string, which lets callers pass the result of getChildByTag unchecked.
std::string multiOf(engine::Node* node) {
    if (auto* layer = dynamic_cast<CCZqUILayer*>(node)) return layer->getMultiSceneName().c_str();
    auto* sprite = dynamic_cast<CCZqSprite*>(node);
    const char* name = sprite ? sprite->getMultiSceneName(sprite->aniGetDrawingNo()) : nullptr;
    return name ? name : "";
}

// Gives each test the same six item rows; the tests add their own mix rows, private-set records
// and owned items on top.
class LuckyItemForms : public accounttest::AccountTables {
protected:
    void SetUp() override {
        AccountTables::SetUp();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/luckyitem"));
        ZqFileUtils::ClearSearchPath();
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        std::vector<_SKILL_UID_INFO> rows = {skillRow(kA, 1), skillRow(kB, 2), skillRow(kC, 1), skillRow(kHigh, 4),
                                             skillRow(kLow, 3), skillRow(kPrivate, 2, 9)};
        // All rows share one icon, so "icon_a" in a preview means that an item's own picture is
        // drawn and not the generic "enhance_combine2".
        for (_SKILL_UID_INFO& r : rows) std::strcpy(r.itemSceneName, "icon_a");
        putSkills(rows);
    }
    // Writes the rows as a data file and loads it through the skill manager, as (first item,
    // second item, picture, group); -1 stands for any item on that side. It returns void because
    // ASSERT_TRUE needs that, and a failed load ends only this helper, not the calling test.
    void putMixRows(const std::vector<std::tuple<int, int, const char*, int>>& rows) {
        std::vector<EVENT_SKILL_ENCHANT_ROW> records;
        for (const auto& [first, second, name, group] : rows) {
            EVENT_SKILL_ENCHANT_ROW r = datatest::zeroed<EVENT_SKILL_ENCHANT_ROW>();
            r.source.Activation = 1;
            r.source.Source_1 = first;
            r.source.Source_2 = second;
            // The copy is cut to the field's size and stays terminated, however long the name is.
            std::snprintf(r.source.ResultImgStr, sizeof(r.source.ResultImgStr), "%s", name);
            r.source.ResultGroup = group;
            r.result.ResultRate = 1;
            records.push_back(r);
        }
        root.putRecords("Data/SkillEnchantSP.dat", records);
        ASSERT_TRUE(skills->LoadSkillMixFixData("Data/SkillEnchantSP.dat"));
    }
    const _SKILL_UID_INFO* row(int id) { return skills->GetSkillUIDInfo(id); }
    // Adds the item to the inventory and ties it to its table row. The row must have been put by
    // SetUp, as row() looks it up by id.
    cSkillItem* owned(int64_t uid, int skill, int enchant = 0) {
        cSkillItem* item = addLucky(uid, skill, enchant);
        item->setSkillInfo(row(skill));
        return item;
    }

    // Built before SetUp runs, so it holds the font name from before the fixture replaces that
    // static, and puts it back when the test object is destroyed.
    testsupport::ScopedRestore<std::string> savedFont{CCZqUILayer::s_defaultFontName};
};

// A row naming both items matches in either order, while one-sided rows depend on which item is
// passed first. With kA and kC the answer is 3 from kA's row; with kC and kA it is 4, although kC
// stands in the second column of its row.
TEST_F(LuckyItemForms, TheEventMixLookupPrefersTheExactPairThenTheFirstThenTheSecondItem) {
    // Groups 1 and 2 name the same pair in opposite orders, so both queries for kA and kB must
    // give 2, the later row. kB has no one-sided row, which is why kLow with kB finds nothing and
    // gives -1.
    putMixRows({{kA, kB, "pic_ab", 1}, {kB, kA, "pic_ba", 2}, {kA, -1, "pic_a", 3}, {-1, kC, "pic_c", 4},
                {kHigh, -1, "", 5}});
    const struct {
        int a, b, group;
    } cases[] = {{kA, kB, 2},      // the exact pair in either order, the last such row
                 {kB, kA, 2},      {kA, kC, 3},     // the first item with any item beats the second's row
                 {kLow, kC, 4},    // only the second item's row
                 {kC, kA, 4},      // the first item's own row wins over the second's
                 {kLow, kB, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(cLuckyItemInfoScene::GetEventFixedMixGroupNum(row(c.a), row(c.b)), c.group) << c.a << " " << c.b;
    // The picture is looked up by group number, not by item; a group that no row carries gives an
    // empty name.
    EXPECT_EQ(cLuckyItemInfoScene::GetEventFixedMixSkillName(3), "pic_a");
    EXPECT_EQ(cLuckyItemInfoScene::GetEventFixedMixSkillName(8), "");
    // A null item counts as no match, even though the other item, kA, has a row of its own.
    EXPECT_EQ(cLuckyItemInfoScene::GetEventFixedMixGroupNum(nullptr, row(kA)), -1);
    // Evolution needs feature 20, off here.
    _SKILL_UID_INFO out{};
    EXPECT_FALSE(cLuckyItemInfoScene::CheckEvolutionSkill(row(kA), row(kB), out));
}

// The second item is kB throughout, so the frame, class and icon can differ only through the main
// item. The hologram is expected when the previewed grade is 4 or 5, not when it is 2.
TEST_F(LuckyItemForms, ThePreviewShowsTheNextGradeUnlessAnEventMixNamesAPicture) {
    putMixRows({{kC, -1, "event_pic", 7}});
    const struct {
        int main;
        const char* frame;
        const char* klass;
        bool hologram;
        const char* icon;
    } cases[] = {{kA, "Slot_2", "class_2", false, "enhance_combine2"},
                 {kLow, "Slot_4", "class_4", true, "enhance_combine2"},
                 {kHigh, "Slot_5", "class_5", true, "icon_a"}};
    // Each round takes two ids, first the main item and then kB. After both, uid - 1 is the main
    // item and uid the second: 101 and 102 in the first round.
    int64_t uid = 100;
    for (const auto& c : cases) {
        owned(++uid, c.main);
        owned(++uid, kB);
        cLuckyItemInfoScene* w = cLuckyItemInfoScene::node();
        ASSERT_TRUE(w->InitLuckyItemTempInfo(uid - 1, uid, engine::Size(100, 25)));
        EXPECT_EQ(shownScene(w->getSlot()->getControlAsCCZqSprite("<scene>slot")), c.frame) << c.main;
        EXPECT_EQ(shownScene(w->getSlot()->getControlAsCCZqSprite("<_scene>class")), c.klass);
        // The hologram layer itself is there for every grade; only the tagged child under it tells
        // whether the effect was added.
        engine::Node* holo = w->getSlot()->getControl("<_layer>hologram")->getChildByTag(cLuckyItemInfoScene::kTagHologram);
        EXPECT_EQ(holo != nullptr, c.hologram) << c.main;
        EXPECT_EQ(shownScene(w->getSlot()->getControlAsCCZqSprite("<_scene>item")), c.icon) << c.main;
        // The face is stretched to the requested size on each axis separately: 100 by 25 giving 2
        // and 0.5 fits a natural size of 50 by 50.
        EXPECT_FLOAT_EQ(w->getScaleX(), 2.0f);
        EXPECT_FLOAT_EQ(w->getScaleY(), 0.5f);
    }
    // An event mix with a picture: no preview; a missing item: none either.
    owned(200, kC);
    // The row for kC leaves the second item open, so pairing it with kB is enough to reach the
    // event mix and turn the preview down.
    owned(201, kB);
    EXPECT_FALSE(cLuckyItemInfoScene::node()->InitLuckyItemTempInfo(200, 201, engine::Size(50, 50)));
    EXPECT_FALSE(cLuckyItemInfoScene::node()->InitLuckyItemTempInfo(200, 999, engine::Size(50, 50)));
}

// kC has the same grade as kA and would get "compose_itemA" by grade alone; the event row
// overrides both its picture and the group number, which stays -1 for the others.
TEST_F(LuckyItemForms, TheResultPictureComesFromTheEventMixOrTheMainGrade) {
    putMixRows({{kC, -1, "event_pic", 7}});
    const struct {
        int main;
        const char* picture;
        int group;
    } cases[] = {{kA, "compose_itemA", -1}, {kB, "compose_itemA+", -1}, {kLow, "compose_itemS", -1},
                 {kHigh, "compose_itemS+", -1}, {kC, "event_pic", 7}};
    int64_t uid = 300;
    for (const auto& c : cases) {
        owned(++uid, c.main);
        owned(++uid, kB);
        cLuckyItemInfoScene* w = cLuckyItemInfoScene::node();
        ASSERT_TRUE(w->InitLuckyItemTempResultInfo(uid - 1, uid));
        EXPECT_EQ(w->getEventMixGroupNumber(), c.group);
        // The slot is only an empty frame here with its item hidden, because the result picture is
        // a separate sprite on the front layer.
        EXPECT_EQ(shownScene(w->getSlot()->getControlAsCCZqSprite("<scene>slot")), "Slot_empty");
        EXPECT_FALSE(w->getSlot()->getControl("<_scene>item")->isVisible());
        // The picture is found by type, not by tag. If the front layer holds several sprites, the
        // last one in child order is compared.
        std::string shown;
        for (engine::Node* child : w->GetFrontLayer()->getChildren())
            if (dynamic_cast<CCZqSprite*>(child)) shown = multiOf(child);
        EXPECT_EQ(shown, c.picture) << c.main;
    }
    // Item 301 is the kA from the first round and is still owned, so the refusal comes from the
    // unknown second id alone.
    EXPECT_FALSE(cLuckyItemInfoScene::node()->InitLuckyItemTempResultInfo(301, 9999));
}

TEST_F(LuckyItemForms, APrivateSetSlotShowsTheItemItsRecordNames) {
    PRIVATE_CLASS_FILE_INFO r = privateRow(9, 2, 2100, 3, kA);
    // The record is made with kA, but the face must report kPrivate, which shows that the item is
    // read from this field.
    r.iManangerSkillUID = kPrivate;
    putPrivateSkills({r});
    // A target whose handler does nothing: no press is sent, and the test only needs a callback to
    // be set so that the slot uses its button layout.
    struct Presses : engine::Ref {
        void on(engine::Node*, void*) {}
    } presses;
    for (bool info : {true, false}) {
        cLuckyItemInfoScene* w = cLuckyItemInfoScene::node();
        w->InitEmptyPrivateSetLuckyItemInfo(2100, 3, 0, info, CCZqUILayer::CommandCallback(&presses, &Presses::on));
        ASSERT_NE(w->getSlot(), nullptr);
        EXPECT_EQ(multiOf(w->getSlot()), "Slot_Btn_job");
        // The user data carries the item id itself, cast to a pointer. It is not an address and
        // must not be dereferenced.
        EXPECT_EQ(reinterpret_cast<intptr_t>(w->getSlot()->getControl("<btn>slot_job")->getUserData()), kPrivate);
        EXPECT_EQ(w->getSlot()->getControl("<_scene>info")->isVisible(), info);
        EXPECT_EQ(w->getSkillUID(), kPrivate);
    }
    cLuckyItemInfoScene* plain = cLuckyItemInfoScene::node();
    // With an empty callback the same slot is built from the plain "Slot_job" layout.
    plain->InitEmptyPrivateSetLuckyItemInfo(2100, 3, 0, false, {});
    EXPECT_EQ(multiOf(plain->getSlot()), "Slot_job");
    cLuckyItemInfoScene* none = cLuckyItemInfoScene::node();
    none->InitEmptyPrivateSetLuckyItemInfo(2100, 3, 1, false, {});  // no record for slot 1
    EXPECT_EQ(none->getSlot(), nullptr);
}

// Twelve cells are added but only the visible ones get a face. Items 500 to 511 match cells 0 to
// 11, so an id maps straight to its cell index.
TEST_F(LuckyItemForms, TheLuckyItemListFillsVisibleCellsOnceWithTheirKindsMarks) {
    engine::Scene* scene = engine::Scene::create();
    // Paired with the release at the end, so the scene and the list under it live through the
    // whole test.
    scene->retain();
    cLuckyItemListLayer* list = cLuckyItemListLayer::node();
    ASSERT_NE(list, nullptr);
    scene->addChild(list);
    CCZqScrollLayerEx* scroll = list->getScrollLayer();
    ASSERT_NE(scroll, nullptr);
    // The list has to be the scroll's delegate before cells are added, since it is the list that
    // fills them.
    scroll->setDelegate(list);
    inv->setStackCount(501, 4);
    // Cells are added with updates locked, and the filled ones are counted only after the unlock.
    scroll->lockUpdateItem();
    for (int i = 0; i < 12; ++i) {
        cSkillItem* item = owned(500 + i, kA, 2);
        item->setIsNew(i == 1);
        cSlotItemLayer* cell = cSlotItemLayer::simpleUI("spr/lobby_Luckyitem_UI.zqspr", "lucky_item_cell");
        ASSERT_NE(cell, nullptr);
        cell->setSlotType(i == 2 ? SLOT_ITEM_LUCKY_SELL : SLOT_ITEM_LUCKY_EQUIP);
        cell->setOwnedUID(500 + i);
        cell->setIsSelect(i == 2);
        scroll->addItem(cell);
    }
    scroll->unlockUpdateItem();
    int filled = 0;
    // getLuckyListItem gives null for a cell that has no face yet, so the sum counts filled cells.
    for (int i = 0; i < 12; ++i) filled += list->getLuckyListItem(i) ? 1 : 0;
    EXPECT_EQ(filled, 4);
    cLuckyItemInfoScene* stacked = list->getLuckyListItem(1);
    ASSERT_NE(stacked, nullptr);
    EXPECT_EQ(multiOf(stacked->GetFrontLayer()->getChildByTag(cLuckyItemInfoScene::kTagStackCount)), "ItemNum1");
    EXPECT_EQ(multiOf(stacked->getLuckyItemInfoSceneCover()->getChildByTag(7)), "NEW");
    // Filling the cell shows the NEW mark and also clears the flag on the owned item, so the mark
    // belongs to the first showing.
    EXPECT_FALSE(inv->GetSkillItem(501)->getIsNew());
    EXPECT_EQ(multiOf(stacked->getLuckyItemInfoSceneCover()->getChildByTag(2)), "Slot_level");
    // The sale cell is checked.
    cLuckyItemInfoSceneCover* sale = list->getLuckyListItem(2)->getLuckyItemInfoSceneCover();
    EXPECT_EQ(multiOf(sale->getChildByTag(cLuckyItemInfoSceneCover::kTagHighlightLayer)), "equip_slot3");
    // The search sees only cells with a face. Item 510 is owned and has a cell, yet gives null, so
    // null does not mean that the item is missing.
    EXPECT_EQ(cLuckyItemListLayer::GetScrollItemInfoByUID(list, 503), list->getLuckyListItem(3));
    EXPECT_EQ(cLuckyItemListLayer::GetScrollItemInfoByUID(list, 510), nullptr);  // never filled
    EXPECT_EQ(cLuckyItemListLayer::GetScrollItemInfoByUID(list, 0), nullptr);
    scroll->scrollTo(0.0f, 0.0f);
    // The same pointer as before shows that updating the scroll again keeps an existing face
    // instead of building a new one.
    EXPECT_EQ(list->getLuckyListItem(1), stacked);
    scene->release();
}

}  // namespace

namespace {

// Each cell covers one mix of kind and selection, and the marks are read from two places: the
// highlight, options and deck cover from the cover, the cannot-be-used mark from the front layer.
TEST_F(LuckyItemForms, EnchantAndCompositeCellsMarkSelectionAndItemsThatCannotBeUsedUp) {
    engine::Scene* scene = engine::Scene::create();
    scene->retain();
    cLuckyItemListLayer* list = cLuckyItemListLayer::node();
    scene->addChild(list);
    CCZqScrollLayerEx* scroll = list->getScrollLayer();
    ASSERT_NE(scroll, nullptr);
    scroll->setDelegate(list);
    // Item 701 sits in the main single deck 10: it shows the deck and cannot be used up.
    stDECK_INFO deck{};
    deck.DeckType = 0;
    deck.DeckNum = 10;
    deck.MainDeck = 1;
    deck.OwnedSkillUID[0] = 701;
    // The deck is registered before the cells exist, so its use of item 701 is already known when
    // the faces are built.
    inv->addDeckInfo(deck);
    const struct {
        int kind;
        bool select;
        int selectedType;
        bool options;      // the option marks (cover child 3)
        const char* highlight;
    } cases[] = {{SLOT_ITEM_LUCKY_ENCHANT, true, 1, true, "equip_slot2"},
                 {SLOT_ITEM_LUCKY_ENCHANT, false, 2, false, "equip_slot3"},
                 {SLOT_ITEM_LUCKY_COMPOSITE, false, 4, false, "equip_slot3"},
                 {SLOT_ITEM_LUCKY_COMPOSITE, false, 3, false, ""}};
    scroll->lockUpdateItem();
    for (int i = 0; i < 4; ++i) {
        owned(700 + i, kA, 2);
        cSlotItemLayer* cell = cSlotItemLayer::simpleUI("spr/lobby_Luckyitem_UI.zqspr", "lucky_item_cell");
        cell->setSlotType(cases[i].kind);
        cell->setOwnedUID(700 + i);
        cell->setIsSelect(cases[i].select);
        // Both selection types get the case's number, so one table column serves the enchant cells
        // and the composite cells alike.
        cell->setEnhanceSelectedType(cases[i].selectedType);
        cell->setCompositeSelectedType(cases[i].selectedType);
        scroll->addItem(cell);
    }
    scroll->unlockUpdateItem();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        cLuckyItemInfoScene* face = list->getLuckyListItem(i);
        ASSERT_NE(face, nullptr);
        cLuckyItemInfoSceneCover* cover = face->getLuckyItemInfoSceneCover();
        EXPECT_EQ(cover->getChildByTag(3) != nullptr, cases[i].options);
        engine::Node* highlight = cover->getChildByTag(cLuckyItemInfoSceneCover::kTagHighlightLayer);
        // A cell without a highlight is compared as an empty string, which the last case expects
        // for composite type 3.
        EXPECT_EQ(highlight ? multiOf(highlight) : "", cases[i].highlight);
        const bool deemed = face->GetFrontLayer()->getChildByTag(cLuckyItemInfoScene::kTagDeemed) != nullptr;
        // Only cell 1 holds item 701; cell 2 has the same highlight without this mark, so the two
        // are independent.
        EXPECT_EQ(deemed, i == 1);
        EXPECT_EQ(cover->getChildByTag(4) != nullptr, i == 1);  // the deck cover
        if (i == 1) { EXPECT_EQ(multiOf(cover->getChildByTag(4)), "equip_slot1_deck"); }
    }
    scene->release();
}

}  // namespace
