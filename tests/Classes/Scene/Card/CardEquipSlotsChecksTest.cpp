// Answers of other screens that arrive while the card scene is shown: a lucky-item slot answer
// redraws the equip tab's four lucky-item slots, and a deck update re-sorts the card list.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Classes/Scene/Card/CardFaceFixture.h"
#include "Classes/Scene/Card/CardSceneFixture.h"
#include "screens/Card/cCharacterCardEquipLayer.h"
#include "screens/Card/cItemListLayer.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "screens/LuckyItem/cDeckScene.h"
#include "screens/LuckyItem/cLuckyItemInvenScene.h"
#include "ui/CCZqScrollLayerEx.h"

namespace {

using cardscenetest::CardSceneTest;
using cardtest::Spr;

// Shows the card scene over hand-written layouts, delivers a server answer by its packet number
// and checks that the visible widgets follow. SetUp puts the sprite files in place, runs the base
// set-up, equips card 9001 and then enters and registers a lucky-item scene and a deck scene next
// to the card scene. A test adds its items or decks, calls showCards() and then deliver().
// TearDown leaves the two extra scenes before the base fixture is taken down.
class CardEquipSlotsChecksTest : public CardSceneTest {
protected:
    void SetUp() override {
        // The equip tab's panels are built with the card scene.
        Spr l;
        l.scene("mark");
        std::vector<std::string> main = {Spr::bound(400, 300), Spr::layer("<layer>card", 100, 150),
                                         Spr::layer("<layer>Luckyitem", 60, 30), Spr::layer("<layer>specialcard", 40, 20),
                                         Spr::layer("<layer>event", 40, 20), Spr::layer("<layer>subcard", 40, 60),
                                         Spr::layer("<layer>effectnode", 40, 40), Spr::layer("<layer>iteminfo", 40, 40)};
        // The slot layers are numbered from 1, while the slot index in the answer and in
        // skillSlotinfo starts at 0.
        for (int i = 1; i <= 4; ++i) main.push_back(Spr::layer("<layer>Luckyitem" + std::to_string(i), 50, 50));
        for (const char* t : {"<text>level", "<text>change_text01", "<text>change_text02", "<text>status_1"})
            main.push_back(Spr::text(t));
        for (const char* s : {"<scene>max", "<_scene>max_example_eff", "<scene>SclassBG", "<btn>max_example"})
            main.push_back(Spr::sc(s));
        l.multi("main_equipCard", main);
        l.multi("swap_equipCard", {Spr::bound(200, 300), Spr::layer("<layer>card", 100, 150)});
        l.multi("swap_selectCard", {Spr::bound(200, 300), Spr::layer("<layer>card", 100, 150)});
        const std::string scroll = R"({"name":"<scroll>card","kind":"script","script":{"text":"v","rect":[0,40,300,0]},)"
                                   R"("text":"LineItemCount=6"})";
        l.multi("cardList", {Spr::bound(300, 100), scroll, Spr::text("<text>cardea"), Spr::sc("<btn>add"),
                             Spr::sc("<btn>sellcard"), Spr::sc("<btn>sell_cancel"), Spr::sc("<scene>gold_back"),
                             Spr::text("<text>no_card"), Spr::sc("<btn>sell"), Spr::sc("<btn>shop")});
        l.multi("cardList_Item", {Spr::bound(50, 50), Spr::layer("<layer>item", 50, 50)});
        root.put("spr/lobby_card_character.zqspr", l.doc(50, 50));
        // The scene's background and tab menus.
        Spr bg;
        bg.scene("mark");
        bg.multi("card_bg2", {Spr::bound(800, 480), Spr::sc("<btn>lobbyBack"), Spr::sc("<btn>card_guide"),
                              Spr::sc("<btn>guide"), Spr::sc("<btn>luckyitem_guide"), Spr::text("<text>card")});
        for (const char* tab : {"tab_character", "tab_cardenchant", "tab_compose", "tab_jewel"})
            bg.multi(tab, {Spr::bound(400, 40), Spr::sc("<btn>Character"), Spr::sc("<btn>skin")});
        root.put("spr/lobby_bg.zqspr", bg.doc());
        // This layout is copied from a fixture on disk, in binary mode so that its bytes arrive
        // unchanged.
        std::ifstream widgets(testsupport::fixturePath("/luckyitem/spr/LuckyItem.zqspr"), std::ios::binary);
        root.put("spr/LuckyItem.zqspr", std::string(std::istreambuf_iterator<char>(widgets), {}));
        // The layouts are written before this call; the skill row, the equipped card and the two
        // scenes come after it.
        CardSceneTest::SetUp();
        putSkills({skillRow(501, 1)});
        stRONDEL_ITEM equipped = card(9001);
        inv->AddItem(&equipped, false);
        // The id must match the card just added to the inventory, or the character would point at
        // a card it does not own.
        me()->stCharInfo.ownedItemUID = 9001;
        me()->stCharInfo.itemInfoUID = kCardItem;
        me()->stCharInfo.gradeType = 1;
        lucky = cLuckyItemInvenScene::create();
        ASSERT_NE(lucky, nullptr);
        // onEnter is called by hand here and for the deck scene, so TearDown has to call the
        // matching onExit.
        lucky->onEnter();
        scenes->AddScene(lucky);
        decks = cDeckScene::node();
        ASSERT_NE(decks, nullptr);
        decks->onEnter();
        scenes->AddScene(decks);
    }
    void TearDown() override {
        inv->clearDeckInfoList();
        decks->onExit();
        lucky->onExit();
        CardSceneTest::TearDown();
    }
    cLuckyItemInvenScene* lucky = nullptr;
    cDeckScene* decks = nullptr;
};

TEST_F(CardEquipSlotsChecksTest, SlotAnswerRedrawsTheCardEquipTabsLuckyItemSlots) {
    addLucky(7101, 501);
    showCards();
    cCharacterCardEquipLayer* equip = cards->getCardEquipLayer();
    ASSERT_NE(equip, nullptr);
    CCZqUILayer* main = equip->getEquipCardLayer();
    ASSERT_NE(main, nullptr);
    engine::Node* slot3 = main->getControl("<layer>Luckyitem3");
    ASSERT_NE(slot3, nullptr);
    // An empty slot may have no widget under tag 22 or a widget without an item. Both count as
    // empty before the answer arrives.
    auto* before = dynamic_cast<cLuckyItemInfoScene*>(slot3->getChildByTag(22));
    if (before) {
        EXPECT_EQ(before->getItem(), nullptr);
    }
    // The body is a 32-bit slot index followed by a 64-bit item id. Index 2 fills
    // skillSlotinfo[2], which the panel draws in <layer>Luckyitem3.
    deliver(4225, cardscenetest::Body().put(int32_t{2}).put(int64_t{7101}));
    EXPECT_EQ(testsupport::val(me()->skillSlotinfo[2].ownedSkillUID), 7101);
    auto* widget = dynamic_cast<cLuckyItemInfoScene*>(slot3->getChildByTag(22));
    ASSERT_NE(widget, nullptr);
    ASSERT_NE(widget->getItem(), nullptr);
    EXPECT_EQ(testsupport::val(widget->getItem()->GetSkillItem()->ownedSkillUID), 7101);
}

TEST_F(CardEquipSlotsChecksTest, DeckUpdateResortsTheCardListOfTheShownCardScene) {
    stDECK_INFO d{};
    d.DeckType = 0;
    d.DeckNum = 10;
    d.OwnedCardUID = 9001;
    // The deck is known before the scene is shown, so the later packet updates an existing deck.
    inv->addDeckInfo(d);
    showCards();
    ASSERT_EQ(cards->getCurrentTab(), cCharacterCardScene::kTabEquip);
    cCharacterCardListLayer* list = cards->getCardEquipLayer()->getEquipListLayer();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->getScrollLayer(), nullptr);
    const int before = list->getScrollLayer()->getItemCount();
    stRONDEL_ITEM more = card(9002, kCardItem, 3);  // another grade: a row of its own
    inv->AddItem(&more, false);
    // Adding a card to the inventory does not redraw the list by itself. The unchanged count shows
    // that the extra row further down comes from the deck packet.
    EXPECT_EQ(list->getScrollLayer()->getItemCount(), before);
    d.MainDeck = 1;
    // The packet carries the whole deck record, here the same deck with MainDeck now set to 1.
    deliver(8263, cardscenetest::Body().put(d));
    EXPECT_EQ(list->getScrollLayer()->getItemCount(), before + 1);
}

}  // namespace
