// The equip tab's main panel over small sprite files: the equipped card's face and cover, the
// level line, the grade marks, the buff panel and the empty state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Scene/Card/CardSceneFixture.h"
#include "Classes/Util/Account/AccountTablesFixture.h"
#include "ui/CCZqFont.h"
#include "model/Account/AccountRecords.h"
#include "model/cPopUpManager.h"
#include "model/Account/cJewelManager.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqUILayer.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/Card/cCharacterCardEquipLayer.h"
#include "screens/Card/cCharacterCardScene.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqSprite.h"
#include "screens/Card/cItemListLayer.h"
#include "screens/Card/cSlotItemLayer.h"
#include "screens/Event/cLimitedTimeItemRewardPopup.h"
#include "model/Account/cItemBuffManager.h"
#include "model/cOption.h"
#include "model/GlobalTags.h"
#include "ui/Text/cStringTable.h"
#include "engine/Director.h"
#include "support/LayerLinks.h"
#include "support/ScopedRestore.h"
#include "support/SceneTransition.h"
#include "screens/Scene/cSceneManager.h"
#include "../Chat/ChatLayouts.h"
#include "screens/Chat/cChatUiPopup.h"
#include "screens/Card/cCharacterCardInfoPopup.h"
#include "screens/Card/cDiceInfoPopup.h"
#include "support/TempDir.h"
#include "screens/Card/cSpecialToolTipPopup.h"
#include "screens/Encyclopedia/CardDictionaryFields.h"
#include "screens/Family/cFamilyManager.h"
#include "model/Data/cDataFileManager.h"

namespace {

// Builds the equip tab from sprite files generated as text and checks what its panels and popups
// show after a change of card, selection or book row. The string helpers assemble the layouts, and
// CardEquipTab writes them, fills the tables and creates the tab. Tests change the shared player,
// inventory and option data first and then call an update method or send a button command, since
// the data alone redraws nothing. Panels are recognised by the child tags of their layers and by
// their multi-scene names. CardBookPopups adds a current scene and book rows for the popups that
// open from the tab.
const char* const kFont = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
constexpr int kCardItem = 2100;
constexpr int kSpecialItem = 2101;  // character 8, whose type property is 1

// The layouts are JSON put together by plain joining. Nothing is escaped, so names and texts must
// contain no quotes or backslashes.
std::string track(const std::string& name, const std::string& body) { return R"({"name": ")" + name + R"(", )" + body + "}"; }
std::string textTrack(const std::string& name) {
    return track(name, R"("kind": "text", "label": "-", "textData": {"rect": [0, 20, 200, 0], "size": 12})");
}
std::string layerTrack(const std::string& name) {
    return track(name, R"("kind": "script", "script": {"text": "", "rect": [0, 140, 100, 0]})");
}
// The rows of a list go into this control. The text property sets six items per line.
std::string scrollTrack(const std::string& name) {
    return track(name, R"("kind": "script", "script": {"text": "v", "rect": [0, 140, 600, 0]}, "text": "LineItemCount=6")");
}
// Refers to the scene "panel", which file() defines in its output, so a track made here works in
// any layout that goes through file().
std::string sceneTrack(const std::string& name) { return track(name, R"("scene": {"scene": "panel", "x": 10, "y": 10})"); }
// The comma goes before an entry once something is already in the string, so an empty list gives
// "tracks": [] and stays valid JSON.
std::string multi(const std::string& name, const std::vector<std::string>& tracks) {
    std::string all;
    for (const std::string& t : tracks) all += (all.empty() ? "" : ",") + t;
    return R"({"name": ")" + name + R"(", "playTime": 500, "tracks": [)" + all + "]}";
}
// Wraps the multi-scenes with one plain filled image of 100 x 140, one sheet and the scene
// "panel". The layouts therefore need no picture files.
std::string file(const std::vector<std::string>& multis) {
    std::string all;
    for (const std::string& m : multis) all += (all.empty() ? "" : ",") + m;
    return R"({"format": "zqspr", "version": 1, "images": [{"fill": [9, 9, 9, 255], "width": 100, "height": 140}],)"
           R"("sheets": [{"image": 0, "rect": [0, 0, 100, 140], "offset": [0, 0]}],)"
           R"("scenes": [{"name": "panel", "playTime": 500, "layers": [{"name": "f", "keys": [{"time": 0, "sheet": 0}]}]}],)"
           R"("multiScenes": [)" + all + "]}";
}

// Keeps the tab and the layouts it is built from. SetUp has to write the files and fill the tables
// before node(), because the tab's panels come from them. Tests that need more, such as a current
// scene or book rows, add it themselves or use CardBookPopups.
class CardEquipTab : public accounttest::AccountTables {
protected:
    void SetUp() override {
        AccountTables::SetUp();
        // Drops the director left by an earlier test and has a new one made, so that scenes and
        // timers do not carry over.
        engine::Director::destroyInstance();
        engine::Director::getInstance();
        // This is a static of the class and would outlast the test; savedFont puts the earlier
        // value back.
        CCZqUILayer::s_defaultFontName = kFont;
        // The names have to match those the tab and the tests look up. Entries without tracks,
        // such as btn_maxback, special_skill_empty and special_buff_empty, matter for their names,
        // which the tests read back.
        root.put("spr/lobby_card_character.zqspr",
                 file({multi("main_equipCard",
                             {layerTrack("<layer>card"), layerTrack("<layer>subcard"), layerTrack("<layer>event"),
                              textTrack("<text>level"), textTrack("<text>change_text01"), textTrack("<text>change_text02"),
                              textTrack("<text>status_1"), sceneTrack("<scene>SclassBG"), sceneTrack("<scene>max"),
                              layerTrack("<layer>specialcard"), sceneTrack("<btn>max_example"),
                              sceneTrack("<_scene>max_example_eff")}),
                       multi("btn_max", {}), multi("btn_maxback", {}),
                       multi("special_skill1", {layerTrack("<_layer>icon1")}),
                       multi("special_skill2", {layerTrack("<_layer>icon1"), layerTrack("<_layer>icon2")}),
                       multi("special_skill_empty", {}),
                       multi("swap_equipCard", {layerTrack("<layer>card"), textTrack("<text>level"), textTrack("<text>status_1")}),
                       multi("swap_selectCard", {layerTrack("<layer>card"), textTrack("<text>level"), textTrack("<text>status_1"),
                                                 sceneTrack("<btn>equipCard"), sceneTrack("<btn>end")}),
                       multi("Special_Cardinfo", {}), multi("Special_Cardinfo2", {}),
                       multi("Special_Cardinfo3", {textTrack("<_text>info")}), multi("special_buff_empty", {}),
                       multi("cardList", {scrollTrack("<scroll>card"), textTrack("<text>cardea"), sceneTrack("<btn>add"),
                                          sceneTrack("<btn>shop")}),
                       multi("cardList_Item", {layerTrack("<layer>item")}), multi("alert1", {textTrack("<text>body")}),
                       multi("alert2", {textTrack("<text>body")}),
                       multi("special_event_card", {}), multi("special_buff_card", {sceneTrack("<btn>buffcard")}),
                       multi("character_pop", {textTrack("<text>title"), textTrack("<text>body"), sceneTrack("<btn>btn_user"),
                                               sceneTrack("<btn>btn_chat_link"), sceneTrack("<btn>card_btn"),
                                               sceneTrack("<btn>close_btn")}),
                       multi("popup_special_1", {textTrack("<text>specialname"), textTrack("<text>noti"), layerTrack("<layer>icon1"),
                                                 textTrack("<text>icon1"), sceneTrack("<btn>close")}),
                       multi("popup_special_2", {textTrack("<text>specialname"), textTrack("<text>noti"), layerTrack("<layer>icon1"),
                                                 textTrack("<text>icon1"), layerTrack("<layer>icon2"), textTrack("<text>icon2"),
                                                 sceneTrack("<btn>close")})}));
        // The two covers differ by the info button. The tab takes card_cover_info_lock when the
        // card has a book row and card_cover_lock when it has none.
        root.put("spr/cover.zqspr", file({multi("card_cover_lock", {sceneTrack("<btn>lock")}),
                                          multi("card_cover_info_lock", {sceneTrack("<btn>lock"), sceneTrack("<btn>info")}),
                                          multi("btn_lockoff", {}), multi("btn_lockon", {})}));
        root.put("spr/lobby_pop.zqspr", file({multi("specialicon_1", {}), multi("specialicon_2", {}), multi("specialicon_3", {}),
                                              multi("specialicon_4", {})}));
        root.put("spr/largeCardBg.zqspr", file({multi("cardBg", {sceneTrack("<scene>bg")}),
                                                multi("special_tooltip_icon_3", {sceneTrack("<scene>icon")}),
                                                multi("special_tooltip_icon_5", {sceneTrack("<scene>icon")})}));
        root.put("spr/lobby_gift.zqspr", file({multi("limited_pop", {layerTrack("<layer>icon"), textTrack("<text>itemname"),
                                                                     sceneTrack("<btn>ok_btn"), sceneTrack("<btn>cancel")})}));
        // The level line joins s2101 with s1983 after its marks are filled in: level 2 of 3 reads
        // "Lv 2/3".
        cStringTable::sharedClass()->setEntries({{"s2101", "Lv"}, {"s1623", "normal"}, {"s2387", "S class"},
                                                 {"s1983", "##CUR##/##MAX##"}, {"s3535", "Enhance it"}});
        putItems({itemRow(kCardItem, 2, 7), itemRow(kSpecialItem, 2, 8)});
        // The numbers are character, grade and type property. Character 7 exists at grades 2 and 4
        // with property 0, and character 8 at grade 2 with property 1, which makes its card unfit
        // for equipping.
        putCardKinds({{7, 2, 0}, {7, 4, 0}, {8, 2, 1}});
        root.put("spr/lobby_card_jewel.zqspr",
                 file({multi("pop_jewel_info", {sceneTrack("<scene>arrow1"), sceneTrack("<scene>arrow2"), sceneTrack("<scene>arrow3"),
                                                textTrack("<_text>jewel_name"), textTrack("<_text>body"),
                                                textTrack("<_text>no_jewel_info"), layerTrack("<_layer>jewel")})}));
        tab = cCharacterCardEquipLayer::node();
        ASSERT_NE(tab, nullptr);
        // The fixture holds its own reference, so the tab stays valid while tests step the main
        // loop. TearDown gives it back.
        tab->retain();
    }
    void TearDown() override {
        // TearDown also runs after a failed ASSERT in SetUp, when no tab may have been created.
        if (tab) tab->release();
        AccountTables::TearDown();
    }
    CCZqUILayer* main() const { return tab->getEquipCardLayer(); }
    std::string textOf(const char* name) const {
        CCZqFont* font = main()->getControlAsCCZqFont(name);
        return font ? std::string(font->getText().c_str()) : std::string("<none>");
    }
    // The name must belong to a control of the main panel, because the result of the lookup is
    // used directly.
    bool shown(const char* name) const { return main()->getControl(name)->isVisible(); }
    // Changes the player's record and nothing on screen. UpdateEquipCard has to follow before the
    // panel shows the card, and the id need not be owned, which the empty-state test uses.
    void equip(int64_t uid) { me()->stCharInfo.ownedItemUID = uid; }

    cCharacterCardEquipLayer* tab = nullptr;
    // Takes the font name when the fixture is constructed, before SetUp replaces it, and restores
    // it when the fixture is destroyed.
    testsupport::ScopedRestore<std::string> savedFont{CCZqUILayer::s_defaultFontName};
};

// Draws two cards one after the other on the same panel, so the second pass also checks that the
// marks of the first are replaced. With 100 experience the card is at level 2 of 3; with 250 it is
// at the top, where the line drops the maximum and reads "Lv 3".
TEST_F(CardEquipTab, TheMainPanelShowsTheEquippedCardWithItsLevelAndGrade) {
    ASSERT_NE(main(), nullptr);
    EXPECT_FALSE(main()->isVisible());  // the panels start hidden
    const struct {
        int grade, exp;
        const char* level;
        const char* status;
        bool sClass, atMax;
    } cases[] = {{2, 100, "Lv 2/3", "normal", false, false}, {4, 250, "Lv 3", "S class", true, true}};
    for (const auto& c : cases) {
        // Gives the ids 12 and 14, so both cards stay in the inventory side by side.
        const int64_t uid = 10 + c.grade;
        addCard(uid, kCardItem, c.grade, c.exp)->setIsLock(true);
        equip(uid);
        tab->UpdateEquipCard();
        ASSERT_NE(tab->getMainEquipCardInfoScene(), nullptr) << c.grade;
        EXPECT_EQ(tab->getMainEquipCardInfoScene()->getOwnItemUID(), uid);
        // The cover lies on the card's layer under tag 8, next to the face.
        auto* cover = dynamic_cast<CCZqUILayer*>(main()->getControl("<layer>card")->getChildByTag(8));
        ASSERT_NE(cover, nullptr);
        EXPECT_EQ(std::string(cover->getMultiSceneName().c_str()), "card_cover_lock");  // no card-book row
        EXPECT_EQ(textOf("<text>level"), c.level);
        EXPECT_EQ(textOf("<text>status_1"), c.status);
        EXPECT_EQ(shown("<scene>SclassBG"), c.sClass);
        EXPECT_EQ(shown("<scene>max"), c.atMax);
        EXPECT_FALSE(shown("<text>change_text01"));
        EXPECT_FALSE(shown("<text>change_text02"));
        EXPECT_NE(main()->getControl("<layer>subcard")->getChildByTag(0), nullptr);
        // No valid buff on the card: the empty buff panel, carrying the card's id.
        auto* buff = dynamic_cast<CCZqUILayer*>(main()->getControl("<layer>event")->getChildByTag(19));
        ASSERT_NE(buff, nullptr);
        EXPECT_EQ(std::string(buff->getMultiSceneName().c_str()), "special_buff_empty");
        // The user data holds the card's id itself, cast to a pointer. It is a number to compare
        // and must not be dereferenced.
        EXPECT_EQ(reinterpret_cast<intptr_t>(buff->getUserData()), uid);
    }
}

// Card 11 is drawn first so that there is a face to clear. An equipped id that the inventory
// cannot find is then treated like no card at all: the layer is emptied and both hint texts
// appear.
TEST_F(CardEquipTab, WithoutAnEquippedCardThePanelSaysSoAndASelectionKeepsTheBuffPanelAway) {
    addCard(11, kCardItem, 2);
    equip(11);
    tab->UpdateEquipCard();
    equip(404);  // a card the inventory does not hold
    tab->UpdateEquipCard();
    EXPECT_TRUE(main()->getControl("<layer>card")->getChildren().empty());
    EXPECT_TRUE(shown("<text>change_text01"));
    EXPECT_TRUE(shown("<text>change_text02"));
    EXPECT_EQ(main()->getControl("<layer>subcard")->getChildByTag(0), nullptr);

    equip(11);
    // The selection is set before the redraw, because UpdateEquipCard leaves out the buff panel
    // under tag 19 while a card is selected.
    tab->setSelection(11);
    tab->UpdateEquipCard();
    EXPECT_EQ(main()->getControl("<layer>event")->getChildByTag(19), nullptr);
    // Hiding the comparison ends the selection as well: the flag goes off and the id returns to 0.
    tab->HideSelectEquip(0);
    EXPECT_FALSE(tab->getSelectFlag());
    EXPECT_EQ(tab->getSelectedCardUID(), 0);
}

TEST_F(CardEquipTab, TheSceneKeepsTheTabAsItsChild) {
    cCharacterCardScene* scene = cCharacterCardScene::create();
    ASSERT_NE(scene, nullptr);
    scene->retain();
    cCharacterCardEquipLayer* first = scene->getCardEquipLayer();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(scene->getChildByTag(tagCHARACTERCARD_EQUIP_LAYER_cCharacterCardScene), first);
    // A second call returns the same object, so callers can fetch the tab repeatedly without
    // building another one or losing its state.
    EXPECT_EQ(scene->getCardEquipLayer(), first);
    scene->release();
}

}  // namespace

namespace {

// The first argument picks the order, where 3 gives the ids rising and 2 gives them falling. The
// second moves new cards to the front: with 1, 2 and 3 new, the rising list becomes 3, 2, 1 and
// then 4, 5. Without it the new flags have no effect.
TEST_F(CardEquipTab, NewCardsComeFirstInReverseAndTheRestKeepTheirOrder) {
    for (int64_t uid : {1, 2, 3, 4, 5}) addCard(uid, kCardItem, 2);
    for (int64_t uid : {1, 2, 3}) inv->GetItem(uid)->setIsNew(true);
    EXPECT_EQ(tab->CreateShowList(3, true), (std::vector<int64_t>{3, 2, 1, 4, 5}));
    EXPECT_EQ(tab->CreateShowList(3, false), (std::vector<int64_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(tab->CreateShowList(2, false), (std::vector<int64_t>{5, 4, 3, 2, 1}));
}

TEST_F(CardEquipTab, TheListHasARowPerCardAndCountsThemAgainstTheMaximum) {
    // This is the right-hand number of the count text; three cards of 40 read "3/40".
    me()->MaxCardInventory = 40;
    for (int64_t uid : {1, 2, 3}) addCard(uid, kCardItem, 2);
    inv->GetItem(2)->setIsNew(true);
    tab->UpdateInventoryCharacter(true, true);
    cCharacterCardListLayer* list = tab->getEquipListLayer();
    ASSERT_NE(list, nullptr);
    CCZqScrollLayerEx* scroll = list->getScrollLayer();
    ASSERT_NE(scroll, nullptr);
    // A wrong count ends the test here, before the loop below asks for slots that do not exist.
    ASSERT_EQ(scroll->getItemCount(), 3);
    std::vector<int64_t> rows;
    for (int i = 0; i < 3; ++i) rows.push_back(list->getSlot(i)->getOwnedUID());
    EXPECT_EQ(rows, (std::vector<int64_t>{2, 1, 3})) << "the new card first, then grade order";
    EXPECT_TRUE(list->getSlot(0)->getIsNew());
    EXPECT_EQ(list->getSlot(0)->getSlotType(), 1);
    CCZqFont* count = list->getControlAsCCZqFont("<text>cardea");
    ASSERT_NE(count, nullptr);
    EXPECT_STREQ(count->getText().c_str(), "3/40");
}

// Plays six runs of the app against one option object. The permission flag limits the alert to one
// per run, and the stored count ends it for good after five, so runs 0 to 4 show one alert each
// and run 5 shows none.
TEST_F(CardEquipTab, TheEnhanceAlertShowsOncePerRunAndFiveTimesInAll) {
    _SKILL_UID_INFO row = skillRow(500, 1);
    // The maximum of 8 is also the second level tried at the end of the test, where the alert
    // stays away.
    row.MaxEnchantNum = 8;
    putSkills({row});
    addLucky(30, 500, 5);
    // The item has to sit in a slot of the player, since the alert belongs to the slot on the main
    // panel.
    me()->skillSlotinfo[1].ownedSkillUID = 30;
    addCard(11, kCardItem, 2);
    equip(11);
    tab->onEnter();  // running, so the alerts' timers advance
    cOption* option = g->getOption();
    option->setInvenLuckyItemMaxEnhanceAlertCount(0);
    // Counts the alert2 layers among the direct children of the main panel. It is evaluated anew
    // at each call, so it sees alerts that have removed themselves.
    auto alerts = [&] {
        int n = 0;
        for (engine::Node* child : main()->getChildren())
            if (auto* layer = dynamic_cast<CCZqUILayer*>(child); layer && std::string(layer->getMultiSceneName().c_str()) == "alert2")
                ++n;
        return n;
    };
    int shown = 0;
    for (int run = 0; run < 6; ++run) {
        // Each run of the app allows the alert while fewer than five were shown.
        option->setInvenLuckyItemMaxEnhanceAlert(option->getInvenLuckyItemMaxEnhanceAlertCount() < 5);
        // Several redraws within one run must not stack alerts: the first uses up the run's
        // permission.
        for (int redraw = 0; redraw < 6; ++redraw) tab->UpdateEquipCard();
        shown += alerts();
        EXPECT_LE(alerts(), 1) << "one alert per run, on the slot of the item (run " << run << ")";
        // 52 frames of 0.1 s make 5.2 s, just past the alert's 5 s, so the next run starts with a
        // clear panel.
        for (int frame = 0; frame < 52; ++frame) engine::Director::getInstance()->mainLoop(0.1f);
        EXPECT_EQ(alerts(), 0) << "each alert goes after 5 s";
    }
    EXPECT_EQ(shown, 5);
    EXPECT_EQ(option->getInvenLuckyItemMaxEnhanceAlertCount(), 5);
    // At level 4 or at the maximum level there is nothing to say.
    for (int level : {4, 8}) {
        // Count and permission are reset for both levels, so the silence can only come from the
        // level and not from a used-up limit.
        option->setInvenLuckyItemMaxEnhanceAlertCount(0);
        option->setInvenLuckyItemMaxEnhanceAlert(true);
        inv->GetSkillItem(30)->GetSkillItem()->enchantNum = level;
        tab->UpdateEquipCard();
        EXPECT_EQ(alerts(), 0) << level;
    }
    // Pairs with the onEnter above and has to come before TearDown releases the tab.
    tab->onExit();
}

}  // namespace

namespace {

// The cases fix the icon of each value: 8 gives specialicon_3, 9 gives specialicon_1, 10 gives
// specialicon_2 and 11 gives specialicon_4. The panel has two places, so for 8, 9 and 11 the last
// is dropped. The values 1, 7 and 12 lie outside the range and lead to the empty panel.
TEST_F(CardEquipTab, SpecialAbilitiesWalkValuesEightToElevenAndShowTheFirstTwo) {
    const struct {
        std::vector<int> values;  // counted from 1
        const char* panel;
        std::vector<std::string> icons;
    } cases[] = {{{8, 9, 11}, "special_skill2", {"specialicon_3", "specialicon_1"}},
                 {{11}, "special_skill1", {"specialicon_4"}},
                 {{10, 11}, "special_skill2", {"specialicon_2", "specialicon_4"}},
                 {{1, 7, 12}, "special_skill_empty", {}}};
    int type = 40;
    for (const auto& c : cases) {
        // A character type of its own for each case, from 41 on, keeps the rows of one case apart
        // from the next.
        ++type;
        std::vector<CARD_ABILITY_INFO> rows(1, datatest::zeroed<CARD_ABILITY_INFO>());
        rows[0].characterType = type;
        rows[0].maxEnchantLevel = 3;
        rows[0].expTableIndex = 1;
        // The values count from 1 and the arrays from 0, so value 8 is written to index 7, in both
        // the base and the top abilities.
        for (int v : c.values) rows[0].baseAbility[v - 1] = rows[0].topAbility[v - 1] = 1;
        // The loader gets name prefixes, and a file is written for each of the six grades. The row
        // goes into the file of grade 3, the grade asked for below; the others are empty.
        for (int gr = 0; gr < 6; ++gr)
            root.putRecords("Data/GetCardAbility_" + std::to_string(gr) + ".dat",
                            gr == 3 ? rows : std::vector<CARD_ABILITY_INFO>{});
        root.putRecords("Data/CardLevelExpTable_1.dat", std::vector<int32_t>{0, 100, 250});
        // The tables are loaded again in each pass, after the files were rewritten; otherwise the
        // new character type would be unknown.
        ASSERT_TRUE(items->LoadCreateCardAbility("Data/GetCardAbility_", "Data/CardLevelExpTable_"));
        tab->AddSpecialAbility(type, 3);
        auto* panel = dynamic_cast<CCZqUILayer*>(main()->getControl("<layer>specialcard")->getChildByTag(12));
        ASSERT_NE(panel, nullptr) << c.panel;
        EXPECT_EQ(std::string(panel->getMultiSceneName().c_str()), c.panel);
        for (size_t i = 0; i < c.icons.size(); ++i) {
            engine::Node* slot = panel->getControl(("<_layer>icon" + std::to_string(i + 1)).c_str());
            ASSERT_NE(slot, nullptr);
            ASSERT_EQ(slot->getChildren().size(), 1u) << c.panel << " " << i;
            auto* icon = dynamic_cast<CCZqSprite*>(slot->getChildren().front());
            ASSERT_NE(icon, nullptr);
            // The sprite is asked for the name of the picture it draws at present, which tells the
            // icons apart although none of them has any content.
            EXPECT_STREQ(icon->getMultiSceneName(icon->aniGetDrawingNo()), c.icons[i].c_str());
        }
    }
}

}  // namespace

namespace {

// Card 11 is at level 2 of 3, so presses switch the view on, off and on again. Card 12 is already
// at the top and has nothing to compare, so its view stays off at both presses.
TEST_F(CardEquipTab, TheMaxLevelViewTogglesOnlyForACardBelowItsMaximum) {
    addCard(11, kCardItem, 2, 100);
    addCard(12, kCardItem, 4, 250);
    const struct {
        int64_t equipped;
        std::vector<bool> views;  // after each press of the main panel's max button
    } cases[] = {{11, {true, false, true}}, {12, {false, false}}};
    // The max-level view shows as the "back" picture on the main panel's max button.
    const auto maxViewShown = [&] {
        // Any missing link in this chain reads as "not shown". The cases that expect true prove
        // that the panel, button and picture are there.
        CCZqUILayer* main = tab->getEquipCardLayer();
        CCZqMenuItemSprite* button = main ? main->getControlAsCCZqMenuItemSprite("<btn>max_example") : nullptr;
        CCZqSprite* normal = button ? button->getNormalSprite() : nullptr;
        const char* name = normal ? normal->getMultiSceneName(normal->aniGetDrawingNo()) : nullptr;
        return name != nullptr && std::string(name) == "btn_maxback";
    };
    for (const auto& c : cases) {
        equip(c.equipped);
        // With true as the second argument the call starts from the normal view and does not count
        // as a press. This is needed between the cards, because the third press for card 11 leaves
        // the view on.
        tab->SetMaxCardAbilityCompare(0, true);
        for (size_t i = 0; i < c.views.size(); ++i) {
            tab->SetMaxCardAbilityCompare(0, false);
            EXPECT_EQ(maxViewShown(), c.views[i]) << c.equipped << " press " << i;
        }
    }
    equip(11);
    tab->SetMaxCardAbilityCompare(0, false);
    ASSERT_TRUE(maxViewShown());
    // The view must be on before this call, hence the ASSERT above. Updating the inventory list
    // brings the button back to its normal picture.
    tab->UpdateInventoryCharacter(true, false);
    EXPECT_FALSE(maxViewShown()) << "clearing the list leaves the view";
}

// Selects two cards in turn against the equipped card 11. Card 12 fills both sides and can be
// equipped; card 13 is of character 8, so the equip button goes off and a note appears. The second
// selection reuses the same panels, which is why equipButton is still valid after it.
TEST_F(CardEquipTab, ASelectionFillsBothComparisonPanelsAndATypeOneCardCannotBeEquipped) {
    addCard(11, kCardItem, 2, 100);
    addCard(12, kCardItem, 4, 250);
    addCard(13, kSpecialItem, 2);
    equip(11);
    tab->UpdateEquipCard();
    tab->ShowSelectEquip(inv->GetItem(12));
    EXPECT_TRUE(tab->getSelectFlag());
    EXPECT_EQ(tab->getSelectedCardUID(), 12);
    CCZqUILayer* equipSide = tab->getSwapEquipCardLayer();
    CCZqUILayer* selectSide = tab->getSwapSelectCardLayer();
    // The equipped card's face has tag 6 and the selected one's tag 7, with their covers under 9
    // and 10. The tag has to fit the panel, or the result is null.
    auto faceIn = [](CCZqUILayer* panel, int tag) {
        return dynamic_cast<cCardInfoScene*>(panel->getControl("<layer>card")->getChildByTag(tag));
    };
    ASSERT_NE(faceIn(equipSide, 6), nullptr);
    EXPECT_EQ(faceIn(equipSide, 6)->getOwnItemUID(), 11);
    EXPECT_NE(equipSide->getControl("<layer>card")->getChildByTag(9), nullptr);
    ASSERT_NE(faceIn(selectSide, 7), nullptr);
    EXPECT_EQ(faceIn(selectSide, 7)->getOwnItemUID(), 12);
    EXPECT_NE(selectSide->getControl("<layer>card")->getChildByTag(10), nullptr);
    auto text = [](CCZqUILayer* panel, const char* name) { return std::string(panel->getControlAsCCZqFont(name)->getText().c_str()); };
    EXPECT_EQ(text(equipSide, "<text>level"), "Lv 2/3");
    EXPECT_EQ(text(selectSide, "<text>level"), "Lv 3");
    EXPECT_EQ(text(selectSide, "<text>status_1"), "S class");
    auto* equipButton = dynamic_cast<CCZqMenuItemSprite*>(selectSide->getControl("<btn>equipCard"));
    ASSERT_NE(equipButton, nullptr);
    EXPECT_TRUE(equipButton->isEnabled());
    EXPECT_FALSE(selectSide->getControl("<btn>end")->isVisible());  // not a spent period card
    // Tag 18 is the special-card note. It must be absent for an ordinary card, so that finding it
    // later is due to card 13.
    EXPECT_EQ(selectSide->getChildByTag(18), nullptr);

    // A card whose type property is 1: not equipable, with the special-card note.
    tab->ShowSelectEquip(inv->GetItem(13));
    EXPECT_EQ(tab->getSelectedCardUID(), 13);
    EXPECT_FALSE(equipButton->isEnabled());
    auto* note = dynamic_cast<CCZqUILayer*>(selectSide->getChildByTag(18));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(std::string(note->getMultiSceneName().c_str()), "Special_Cardinfo");
    tab->HideSelectEquip(0);
    EXPECT_FALSE(tab->getSelectFlag());
}

// The end button turns the selected card in: the reward popup opens for that card; with no
// owned card selected nothing opens.
TEST_F(CardEquipTab, TheEndButtonOpensTheRewardOfTheSelectedCard) {
    addCard(11, kCardItem, 2, 100);
    addCard(12, kCardItem, 4, 250);
    equip(11);
    tab->UpdateEquipCard();
    // The reward opens over the current scene.
    testsupport::LayerLinks links;
    cSceneManager* scenes = cSceneManager::sharedClass();
    scenes->setUseDelayChangeScene(false);
    cardscenetest::PlainScene* lobby = cardscenetest::PlainScene::make(SCENE_LOBBY);
    // The scene is entered and registered before ChangeScene makes it current by its id.
    lobby->onEnter();
    // Declared after links, so on leaving the test the scene is exited first and links is
    // destroyed afterwards, even when an ASSERT ends the test early.
    testsupport::AtScopeEnd leave([lobby] { lobby->onExit(); });
    scenes->AddScene(lobby);
    scenes->ChangeScene(SCENE_LOBBY);
    testsupport::finishSceneTransition();
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // Nothing is selected at this point. Being equipped is not enough, so the button does nothing
    // for card 11.
    tab->OnCommand(nullptr, const_cast<char*>("<btn>end"));
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_instant_Perioditem_Reward_Popup), nullptr);
    tab->ShowSelectEquip(inv->GetItem(12));
    ASSERT_EQ(tab->getSelectedCardUID(), 12);
    tab->OnCommand(nullptr, const_cast<char*>("<btn>end"));
    auto* reward = dynamic_cast<cLimitedTimeItemRewardPopup*>(popups->getInstantPopupByTag(tagPOPMGR_instant_Perioditem_Reward_Popup));
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->getItemId(), kCardItem);
    // The popup manager is shared, so the popup is removed before the scene beneath it is left.
    popups->removeInstantPopupByTag(tagPOPMGR_instant_Perioditem_Reward_Popup);
}

TEST_F(CardEquipTab, TheSocketTooltipPointsAtItsSocketAndAClosedSocketShowsNothing) {
    addCard(11, kCardItem, 2);
    equip(11);
    stRONDEL_ITEM_SOCKET sockets{};
    sockets.OwnedItemUID = 11;
    // The first number opens the socket and the second is its jewel, 0 meaning none. Sockets 0 and
    // 1 are open and empty, while socket 2 keeps its zeros and is closed.
    sockets.Socket[0] = {2, 0};
    sockets.Socket[1] = {1, 0};
    cJewelManager::sharedClass()->AddJewelBindItem(&sockets);
    // The binding lives in a shared manager and would otherwise still be there for card 11 in
    // later tests.
    testsupport::AtScopeEnd forget([] { cJewelManager::purgeSharedClass(); });
    // The tooltip opens over the current scene.
    testsupport::LayerLinks links;
    cSceneManager* scenes = cSceneManager::sharedClass();
    scenes->setUseDelayChangeScene(false);
    cardscenetest::PlainScene* lobby = cardscenetest::PlainScene::make(SCENE_LOBBY);
    lobby->onEnter();
    testsupport::AtScopeEnd leave([lobby] { lobby->onExit(); });
    scenes->AddScene(lobby);
    scenes->ChangeScene(SCENE_LOBBY);
    testsupport::finishSceneTransition();
    tab->UpdateEquipCard();
    ASSERT_NE(tab->getMainEquipCardInfoScene(), nullptr);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // The number in the button name counts from 1, so card_jewel_3 asks for Socket[2].
    tab->OnCommand(nullptr, const_cast<char*>("<btn>card_jewel_3"));  // socket 2 is not open
    EXPECT_EQ(popups->getInstantPopupByTag(425), nullptr);
    tab->OnCommand(nullptr, const_cast<char*>("<btn>card_jewel_2"));
    auto* tip = dynamic_cast<CCZqUILayer*>(popups->getInstantPopupByTag(425));
    ASSERT_NE(tip, nullptr);
    // One arrow is shown, the one with the number of the pressed button; the other two are hidden.
    EXPECT_FALSE(tip->getControl("<scene>arrow1")->isVisible());
    EXPECT_TRUE(tip->getControl("<scene>arrow2")->isVisible());
    EXPECT_FALSE(tip->getControl("<scene>arrow3")->isVisible());
    EXPECT_TRUE(tip->getControl("<_text>no_jewel_info")->isVisible());  // an empty socket
    EXPECT_FALSE(tip->getControl("<_text>body")->isVisible());
    // The command goes to the tab, not to the tooltip, and the tab takes the tooltip down.
    tab->OnCommand(nullptr, const_cast<char*>("<btn>close_btn"));
    EXPECT_EQ(popups->getInstantPopupByTag(425), nullptr);
}

}  // namespace

namespace {

// The equip tab's book popups: the card description and the special-ability tooltip, opened over
// a current scene from the tab's controls.
class CardBookPopups : public CardEquipTab {
protected:
    void SetUp() override {
        // The base set-up comes first, because it creates the tab and the tables that the card
        // added below relies on.
        CardEquipTab::SetUp();
        cStringTable::sharedClass()->setEntries({{"book_body", "A brave hero of the seas"}, {"book_title", "Captain"},
                                                 {"sa_first", "Lucky start"}, {"sa_second", "Double toll"},
                                                 {"v58_1114", "Special"}, {"v58_1113", "Shown in matches"}});
        cSceneManager* scenes = cSceneManager::sharedClass();
        scenes->setUseDelayChangeScene(false);
        // A plain scene under the card scene's id.
        current = cardscenetest::PlainScene::make(SCENE_INVENTORY);
        current->onEnter();
        scenes->AddScene(current);
        scenes->ChangeScene(SCENE_INVENTORY);
        testsupport::finishSceneTransition();
        addCard(11, kCardItem, 2);
        equip(11);
    }
    void TearDown() override {
        // Popups go before the scene they stand on is exited. The book rows and the family status
        // are reset too, since they sit in shared managers that outlast the test. The base fixture
        // comes last, as it releases the tab.
        cPopUpManager::sharedClass()->removeAllInstantPopup();
        gDataFileMan->setNormalCardDictionary({});
        cFamilyManager::sharedClass()->getUserInfoRef().FamStatus = FM_STATUS_NONE;
        current->onExit();
        CardEquipTab::TearDown();
    }
    // A book row of character 7 at a grade with the two ability icons (0: none).
    static _CardDictionary bookRow(int grade, int firstIcon, int secondIcon) {
        // The row starts zeroed and each copy stops one short of its field, so the texts stay
        // terminated whatever their length.
        _CardDictionary r{};
        r.kind = 1;
        // Gives each grade a key of its own, 42 for grade 2 and 44 for grade 4.
        r.bookKey = 40 + grade;
        r.characterType = 7;
        r.grade = grade;
        std::strncpy(r.infoKey, "book_body", sizeof r.infoKey - 1);
        std::strncpy(r.titleKey, "book_title", sizeof r.titleKey - 1);
        r.ability1Icon = firstIcon;
        std::strncpy(r.ability1Key, "sa_first", sizeof r.ability1Key - 1);
        r.ability2Icon = secondIcon;
        std::strncpy(r.ability2Key, "sa_second", sizeof r.ability2Key - 1);
        return r;
    }
    static void putBook(const std::vector<_CardDictionary>& rows) {
        std::multimap<int, _CardDictionary> map;
        for (const _CardDictionary& r : rows) map.emplace(r.bookKey, r);
        gDataFileMan->setNormalCardDictionary(map);
    }
    template <class T>
    static T* popupAt(int tag) {
        // Null means that no popup has this tag or that it is of another type; both fail an
        // ASSERT_NE in the same way.
        return dynamic_cast<T*>(cPopUpManager::sharedClass()->getInstantPopupByTag(tag));
    }
    static std::string textIn(CCZqUILayer* layer, const char* name) {
        CCZqFont* font = layer->getControlAsCCZqFont(name);
        return font ? std::string(font->getText().c_str()) : std::string("<none>");
    }
    // Steps the virtual clock past a popup's closing action.
    static void settle() {
        // Ten frames of 0.1 s add up to one second. A popup that was told to close is still
        // registered until its action has run.
        for (int frame = 0; frame < 10; ++frame) engine::Director::getInstance()->mainLoop(0.1f);
    }
    // The equipped card's cover on the main panel (the book row decides its layout).
    CCZqUILayer* cover() const { return dynamic_cast<CCZqUILayer*>(main()->getControl("<layer>card")->getChildByTag(8)); }

    testsupport::LayerLinks links;
    cardscenetest::PlainScene* current = nullptr;
};

// Counts calls of the description's card button.
class GotoProbe : public engine::Ref {
public:
    // The popup calls back through an object and a member function, so the counter needs a class
    // derived from engine::Ref.
    void hit() { ++calls; }
    int calls = 0;
};

TEST_F(CardBookPopups, TheDescriptionNeedsTheCardsBookRowAndShowsItsTexts) {
    tab->UpdateEquipCard();
    tab->OnCommandSwapEquipCard(nullptr, const_cast<char*>("<btn>info"));
    EXPECT_EQ(popupAt<cCharacterCardInfoPopup>(cCharacterCardInfoPopup::kInstantTag), nullptr) << "no book row";
    // This popup is filled directly, without the tab, to see the two refusals of updateInfo
    // itself: card 11 has no book row yet, and 404 is not in the inventory.
    cCharacterCardInfoPopup* lone = cCharacterCardInfoPopup::node();
    ASSERT_NE(lone, nullptr);
    EXPECT_FALSE(lone->updateInfo(11));
    EXPECT_FALSE(lone->updateInfo(404)) << "a card not owned";

    // The rows share the character and differ by grade. The card is of grade 2, so the second row
    // belongs to it.
    putBook({bookRow(4, 0, 0), bookRow(2, 0, 0)});
    // The cover chooses its layout while it is drawn, so the info button appears only after this
    // redraw.
    tab->UpdateEquipCard();
    ASSERT_NE(cover(), nullptr);
    EXPECT_EQ(std::string(cover()->getMultiSceneName().c_str()), "card_cover_info_lock");
    ASSERT_TRUE(cover()->sendCommand("<btn>info"));
    auto* popup = popupAt<cCharacterCardInfoPopup>(cCharacterCardInfoPopup::kInstantTag);
    ASSERT_NE(popup, nullptr);
    // The description of the equipped card.
    EXPECT_EQ(textIn(popup, "<text>body"), "A brave hero of the seas");
    EXPECT_EQ(textIn(popup, "<text>title"), "Captain");
    EXPECT_FALSE(popup->getControl("<btn>btn_user")->isVisible());
    EXPECT_FALSE(popup->getControl("<btn>btn_chat_link")->isVisible()) << "the player has no family";
    cFamilyManager::sharedClass()->getUserInfoRef().FamStatus = FM_STATUS_MEMBER;
    // Joining a family does not change an open popup by itself; the button is worked out again
    // here.
    popup->updateLinkButton();
    EXPECT_TRUE(popup->getControl("<btn>btn_chat_link")->isVisible());

    // The card button runs the callback it was given (a half-given one is not kept), then closes.
    GotoProbe probe;
    popup->setGotoCardFunc(&probe, &GotoProbe::hit);
    // The null needs its type, as the callback's class is deduced from it. Had this call replaced
    // the callback, the probe would count 0 calls below.
    popup->setGotoCardFunc(static_cast<GotoProbe*>(nullptr), &GotoProbe::hit);
    ASSERT_TRUE(popup->sendCommand("<btn>card_btn"));
    EXPECT_EQ(probe.calls, 1);
    settle();
    EXPECT_EQ(popupAt<cCharacterCardInfoPopup>(cCharacterCardInfoPopup::kInstantTag), nullptr);
}

// Follows a card from its description into the chat input and on to the peer, then reads the link
// that arrives. Item, grade and sockets in the link must match the equipped card 11.
TEST_F(CardBookPopups, TheChatLinkSharesTheCardWithItsJewelsIntoTheFamilyChat) {
    testsupport::TempDir layouts;
    chattest::writeChatLayouts(layouts, kFont);
    ZqFileUtils::AddSearchPath(layouts.path().c_str());
    stRONDEL_ITEM_SOCKET sockets{};
    sockets.OwnedItemUID = 11;
    // Socket 0 is open with jewel 31, socket 2 is open without one, and socket 1 stays closed. The
    // link carries them at the same positions, first the opening and then the jewel.
    sockets.Socket[0] = {1, 31};
    sockets.Socket[2] = {2, 0};
    cJewelManager::sharedClass()->AddJewelBindItem(&sockets);
    testsupport::AtScopeEnd forget([] { cJewelManager::purgeSharedClass(); });
    putBook({bookRow(2, 0, 0)});
    cFamilyManager::sharedClass()->getUserInfoRef().FamStatus = FM_STATUS_MEMBER;
    tab->UpdateEquipCard();
    ASSERT_TRUE(cover()->sendCommand("<btn>info"));
    auto* popup = popupAt<cCharacterCardInfoPopup>(cCharacterCardInfoPopup::kInstantTag);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->getControl("<btn>btn_chat_link")->isVisible());
    ASSERT_TRUE(popup->sendCommand("<btn>btn_chat_link"));
    cChatUiPopup* chat = cChatUiPopup::get();
    ASSERT_NE(chat, nullptr);
    // The guards run in reverse order of their declaration: the peer is stopped first, then the
    // chat window is removed, and the jewel manager is purged after that.
    testsupport::AtScopeEnd closeChat([chat] { chat->removeFromParent(); });
    // The link waits in the chat input; sent, the family line carries the card and its jewels.
    popuptest::PeerLink peer;
    ASSERT_TRUE(peer.connect());
    testsupport::AtScopeEnd disconnect([&peer] { peer.stop(); });
    stChatLinkCharacterCard link{};
    ASSERT_TRUE(chattest::sentCardLink(peer, chat, &link));
    const int item = link.itemInfoUID, grade = link.gradeType, owned = link.owned;
    EXPECT_EQ(item, kCardItem);
    EXPECT_EQ(grade, 2);
    EXPECT_EQ(owned, 1);
    const int firstOpen = link.sockets[0][0], firstJewel = link.sockets[0][1], thirdOpen = link.sockets[2][0];
    EXPECT_EQ(firstOpen, 1);
    EXPECT_EQ(firstJewel, 31);
    EXPECT_EQ(thirdOpen, 2);
    // With the chat window open a new description offers no link.
    ASSERT_TRUE(cover()->sendCommand("<btn>info"));
    // The popup is looked up again, because the earlier pointer belongs to the description that
    // was opened before the chat.
    popup = popupAt<cCharacterCardInfoPopup>(cCharacterCardInfoPopup::kInstantTag);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->getControl("<btn>btn_chat_link")->isVisible());
}

// Entries are filled from the first place on, whichever icon is set. With icons 0 and 5 the popup
// takes the one-entry layout and puts the second ability's text under icon1, not under icon2.
TEST_F(CardBookPopups, TheSpecialTooltipShowsOneEntryPerAbilityIconOfTheBookRow) {
    const struct {
        int first, second;
        const char* scene;  // nullptr: no popup
        std::vector<std::string> texts;
    } cases[] = {{0, 5, "popup_special_1", {"Double toll"}},
                 {3, 5, "popup_special_2", {"Lucky start", "Double toll"}},
                 {3, 0, "popup_special_1", {"Lucky start"}},
                 {0, 0, nullptr, {}}};
    for (const auto& c : cases) {
        // Replaces the book before the button is pressed, so the popup opens from this case's
        // icons.
        putBook({bookRow(2, c.first, c.second)});
        tab->OnCommand(nullptr, const_cast<char*>("<btn>special"));
        auto* tip = popupAt<cSpecialToolTipPopup>(cSpecialToolTipPopup::kInstantTag);
        if (!c.scene) {
            EXPECT_EQ(tip, nullptr) << "no icons";
            continue;
        }
        ASSERT_NE(tip, nullptr) << c.scene;
        // The layout of one or of two entries.
        EXPECT_EQ(std::string(tip->getMultiSceneName().c_str()), c.scene);
        EXPECT_EQ(textIn(tip, "<text>specialname"), "Special");
        EXPECT_EQ(textIn(tip, "<text>noti"), "Shown in matches");
        for (size_t i = 0; i < c.texts.size(); ++i) {
            const std::string n = std::to_string(i + 1);
            EXPECT_EQ(textIn(tip, ("<text>icon" + n).c_str()), c.texts[i]) << c.scene << " " << n;
            engine::Node* slot = tip->getControl(("<layer>icon" + n).c_str());
            // Checked with ASSERT because the next step takes the first child, which an empty
            // layer would not have.
            ASSERT_EQ(slot->getChildrenCount(), 1u) << c.scene << " " << n;
            // The icon sits in the middle of its place.
            const engine::Vec2 at = slot->getChildren().front()->getPosition();
            EXPECT_FLOAT_EQ(at.x, slot->getContentSize().width / 2);
            EXPECT_FLOAT_EQ(at.y, slot->getContentSize().height / 2);
        }
        ASSERT_TRUE(tip->sendCommand("<btn>close"));
        // The popup must be gone before the next pass. Otherwise the last case, which expects
        // none, would find the one of the case before.
        settle();
        EXPECT_EQ(popupAt<cSpecialToolTipPopup>(cSpecialToolTipPopup::kInstantTag), nullptr);
    }
    cSpecialToolTipPopup* other = cSpecialToolTipPopup::node();
    ASSERT_NE(other, nullptr);
    // The book now holds a single row, for character 7 at grade 2, so asking for 9 finds nothing
    // and the popup refuses.
    EXPECT_FALSE(other->InitSpecialToolTipPopup(9, 2)) << "no book row for the card";
}

}  // namespace

namespace {

// The equip tab's dice button opens the dice information popup once, in place of an earlier one.
TEST_F(CardBookPopups, TheDiceButtonOpensOneDiceInformationPopup) {
    // Overwrites the lobby_pop file of the base fixture. The special icons it held are not needed
    // in this test.
    root.put("spr/lobby_pop.zqspr", file({multi("dice_pop", {sceneTrack("<btn>dice_btn"), sceneTrack("<btn>close_btn")})}));
    tab->OnCommand(nullptr, const_cast<char*>("<btn>diceinfo"));
    auto* first = popupAt<cDiceInfoPopup>(395);
    ASSERT_NE(first, nullptr);
    // Pressed while the first popup is still open. From here on the popup is looked up by tag
    // again, as first may no longer be the one shown.
    tab->OnCommand(nullptr, const_cast<char*>("<btn>diceinfo"));
    EXPECT_NE(popupAt<cDiceInfoPopup>(395), nullptr);
    // Time for the earlier popup's closing to finish. It must not take the new one, registered
    // under the same tag, along with it.
    settle();
    EXPECT_NE(popupAt<cDiceInfoPopup>(395), nullptr);
    ASSERT_TRUE(popupAt<cDiceInfoPopup>(395)->sendCommand("<btn>close_btn"));
    settle();
    // One press on close leaves nothing under the tag, so the two presses of the dice button did
    // not leave two popups behind.
    EXPECT_EQ(popupAt<cDiceInfoPopup>(395), nullptr);
}

}  // namespace
