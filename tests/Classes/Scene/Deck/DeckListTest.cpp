// The deck list's copy mode, the unequip box, the deck tutorials, the paged guide and the
// main-deck popup (tests/Classes/Scene/Deck/DeckSceneFixture.h).
#include "Classes/Scene/Deck/DeckSceneFixture.h"

#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "screens/Script/cLuaManager.h"
#include "screens/Script/cScriptSystem.h"
#include "model/PopupOrders.h"

extern "C" {
#include <lua.h>
}

namespace {

using namespace decktest;

// Exercises the deck screen from its list outward: copying a single deck into half of a dual deck,
// emptying positions, the scripted dual tutorial, the paged guide, and the main-deck popup with
// its jump to the editor. Tests send button commands or messages, let a frame or a scene
// transition pass where a view is rebuilt, and then compare what is visible with the requests
// logged so far. Decks are addressed by type, 0 for single and 1 for dual, and by number; the
// halves of a dual deck have neighbouring numbers such as 11 and 12.
class DeckListScene : public DeckScene {
protected:
    // Single deck 10 copied into the dual deck of slot 1, whose right half holds the source's dice.
    void enterCopyMode() {
        addDecks({deck(0, 10, 9001, 9002), deck(1, 11), deck(1, 12, 0, 9002)});
        showDecks();
        cDeckRowLayer* row = listLayer()->getRow(0);
        ASSERT_NE(row, nullptr);
        // The command swaps the single list for the dual one, so the row fetched above is not used
        // afterwards; row 0 is fetched again once a frame has passed.
        ASSERT_TRUE(row->sendCommand("<btn>dual_export"));
        frame();
        ASSERT_EQ(rowsDrawn(), "slot_dual");
        ASSERT_EQ(listLayer()->getRow(0)->getUIMode(), DECK_ROW_COPY_TARGET);
    }
};

TEST_F(DeckListScene, CopyingIntoAHalfWhoseOtherHalfSharesAnItemAsksFirst) {
    enterCopyMode();
    DeckListLayer* list = listLayer();
    cDeckRowLayer* dual = list->getRow(0);
    EXPECT_EQ(dual->getUIMode(), DECK_ROW_COPY_TARGET);
    EXPECT_TRUE(dual->getControl("<btn>dual_01")->isVisible());
    EXPECT_FALSE(list->getControl("<scene>textbg")->isVisible());

    // The button names the left half, deck 11. Copying deck 10 there would put dice 9002 into both
    // halves, since deck 12 already holds it, and so the box comes up.
    ASSERT_TRUE(dual->sendCommand("<btn>dual_01"));
    auto* box = dynamic_cast<cMessageBox*>(popups()->getInstantPopupByTag(cDeckScene::kMessageBoxTag));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getBodyText(), "the other half uses it");
    box->sendCommand("<btn>noBtn");
    EXPECT_TRUE(sent({6169}).empty());
    EXPECT_EQ(dual->getUIMode(), DECK_ROW_COPY_TARGET) << "copy mode stays";
    EXPECT_EQ(popups()->getInstantPopupByTag(cDeckScene::kMessageBoxTag), nullptr);

    ASSERT_TRUE(dual->sendCommand("<btn>dual_01"));
    // The first box is gone after its No button, so the pointer has to be fetched anew.
    box = dynamic_cast<cMessageBox*>(popups()->getInstantPopupByTag(cDeckScene::kMessageBoxTag));
    ASSERT_NE(box, nullptr);
    box->sendCommand("<btn>yesBtn");
    std::vector<Sent> copies = sent({6169});
    ASSERT_EQ(copies.size(), 1u);
    // Four 4-byte numbers give the source type and number and the target type and number; one more
    // byte follows, which is 1 here after the question was answered with yes.
    ASSERT_EQ(copies[0].body.size(), 17u);
    EXPECT_EQ(ints(copies[0].body, 4), (std::vector<int32_t>{0, 10, 1, 11}));
    EXPECT_EQ(copies[0].body[16], 1);

    // The right half itself: no item shared with the left half, sent at once.
    ASSERT_TRUE(dual->sendCommand("<btn>dual_02"));
    // The log keeps earlier requests, so the new copy is the second entry and the first is still
    // counted.
    copies = sent({6169});
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(ints(copies[1].body, 4), (std::vector<int32_t>{0, 10, 1, 12}));

    // Leaving copy mode goes back to the single list: the close button, or the Back key.
    list->sendCommand("<btn>deck_copy_close");
    frame();
    ASSERT_NE(listLayer(), nullptr);
    EXPECT_EQ(rowsDrawn(), "slot_single");
    ASSERT_TRUE(listLayer()->getRow(0)->sendCommand("<btn>dual_export"));
    frame();
    ASSERT_EQ(listLayer()->getRow(0)->getUIMode(), DECK_ROW_COPY_TARGET);
    engine::EventKeyboard back(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    decks->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, &back);
    // A stopped event shows that the deck scene used the key itself; the scene check below shows
    // that Back left copy mode and not the screen.
    EXPECT_TRUE(back.isStopped());
    frame();
    EXPECT_EQ(rowsDrawn(), "slot_single");
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_DECK);
}

TEST_F(DeckListScene, ACopyWithoutItsOtherHalfLeavesCopyModeSilently) {
    enterCopyMode();
    // The list holds a reference to its entry, so the entry is released before it is erased. Half
    // 12 is then missing from the inventory while the row on screen still offers the copy.
    inv->getDeckList(1, false)->at(12)->release();
    inv->getDeckList(1, false)->erase(12);
    DeckMessageParam half(EDECK_DUAL, 11);
    // The message goes straight to the list, and no frame passes before the checks, so copy mode
    // must end while the message is being handled.
    listLayer()->processDeckMessage(DECK_MESSAGE_COPY_SINGLE_TO_DUAL, &half);
    ASSERT_NE(listLayer()->getRow(0), nullptr);
    EXPECT_NE(listLayer()->getRow(0)->getUIMode(), DECK_ROW_COPY_TARGET);
    EXPECT_TRUE(listLayer()->getControl("<scene>textbg")->isVisible());
    EXPECT_TRUE(sent({6169}).empty());
}

TEST_F(DeckScene, UnequippingTheMainSingleDecksCardIsRefusedAndOtherDecksAreEmptied) {
    // Card 9001 is in main deck 10 and also in deck 20, so the same uid is refused for one deck
    // and accepted for the other.
    addDecks({deck(0, 10, 9001, 9002, true), deck(0, 20, 9001), deck(1, 11, 0, 9005)});
    stDECK_INFO lucky = deck(1, 12);
    lucky.OwnedSkillUID[1] = 600;
    addDecks({lucky});
    showDecks();
    struct Case {
        int type, number;
        int64_t uid;
        bool luckyItem;
        bool refused;
        std::vector<int32_t> request;  // type, number, position
    };
    // In a request, position 1 is the card, 2 the dice, and lucky-item slots follow from 3. An
    // empty request list means that nothing may be sent.
    const Case cases[] = {
        {0, 10, 9001, false, true, {}},          // the main single deck's card
        {0, 10, 9002, false, true, {}},          // its dice
        {0, 20, 9001, false, false, {0, 20, 1}}, // another single deck
        {1, 11, 9005, false, false, {1, 11, 2}}, // a dual half's dice
        {1, 12, 600, true, false, {1, 12, 4}},   // lucky-item slot 1 is position 4
        {1, 12, 601, true, false, {}},           // not held: nothing
    };
    // Counts the requests expected so far. The log is never emptied between cases, so a case that
    // sends nothing must leave its size as it was.
    size_t requests = 0;
    for (const Case& c : cases) {
        // Otherwise the notice of an earlier refusal would be read as the answer to this case.
        popups()->removeInstantPopupByTag(cUtil::kGuideNoticeTag);
        DeckUnEqiupItemPopup* box = DeckUnEqiupItemPopup::node();
        ASSERT_TRUE(box->initPopup(c.type, c.number, c.uid, c.luckyItem));
        popups()->instantPopupCurSceneAddChild(box, cDeckScene::kUnequipPopupTag, true);
        box->sendCommand("<btn>yesBtn");
        EXPECT_EQ(noticeText(), c.refused ? "stays in the main deck" : "") << c.uid;
        std::vector<Sent> out = sent({6166});
        if (!c.request.empty()) ++requests;
        ASSERT_EQ(out.size(), requests) << c.uid;
        if (c.request.empty()) continue;
        EXPECT_EQ(out.back().body.size(), 20u);
        EXPECT_EQ(ints(out.back().body, 3), c.request);
    }
    // Every deck: the card held by the main single deck sends nothing at all; a dice of two
    // other decks empties both.
    popups()->removeInstantPopupByTag(cUtil::kGuideNoticeTag);
    // This form of initPopup names an item but no deck; unEquipAllDeck then finds the decks that
    // hold it. One of them being the main single deck is enough to stop the whole run, so deck 20
    // keeps the card too.
    DeckUnEqiupItemPopup* all = DeckUnEqiupItemPopup::node();
    ASSERT_TRUE(all->initPopup(9001, false));
    all->unEquipAllDeck();
    EXPECT_EQ(noticeText(), "stays in the main deck");
    EXPECT_EQ(sent({6166}).size(), requests);
    addDecks({deck(0, 30, 0, 9005)});
    DeckUnEqiupItemPopup* dice = DeckUnEqiupItemPopup::node();
    ASSERT_TRUE(dice->initPopup(9005, false));
    dice->unEquipAllDeck();
    std::vector<Sent> out = sent({6166});
    ASSERT_EQ(out.size(), requests + 2);
    // Single deck 30 comes before dual half 11 although it was added later, so the expected order
    // goes by deck type and not by time.
    EXPECT_EQ(ints(out[requests].body, 3), (std::vector<int32_t>{0, 30, 2}));
    EXPECT_EQ(ints(out[requests + 1].body, 3), (std::vector<int32_t>{1, 11, 2}));
}

TEST_F(DeckScene, TheDualTutorialLoadsItsScriptAndPreparesTheFirstDualDeck) {
    // The tutorial must not count as cleared, or showing the dual decks below would not start it.
    cTutorialManager::sharedClass()->removeClearTutorial(TUTORIAL_DUAL_DECK);
    // The script notes its calls in one global string. Update notes nothing, so passing frames
    // leave the string as it is and the comparisons stay exact.
    root.put(cDeckScene::kDualTutorialScript,
             "calls = '' \n"
             "function Load(id) calls = calls .. 'Load' .. id .. ';' return 0 end\n"
             "function RecvUpdateDeck() calls = calls .. 'RecvUpdateDeck;' return 0 end\n"
             "function Skip(id) calls = calls .. 'Skip' .. id .. ';' return 0 end\n"
             "function OnCommand(text) calls = calls .. 'OnCommand:' .. text .. ';' return 0 end\n"
             "function Update(ms) return 0 end\n");
    stDECK_INFO left = deck(1, 11, 9001, 0);
    // Slots 0 and 3 become positions 3 and 6. Together with the card at position 1 they make the
    // three requests expected for the left half; it has no dice, so position 2 is absent.
    left.OwnedSkillUID[0] = 600;
    left.OwnedSkillUID[3] = 603;
    addDecks({left, deck(1, 12, 9000, 9700), deck(0, 10)});
    // Makes card 9000, held by the right half, the equipped one. Only that card is taken off there
    // later, and dice 9700 stays.
    me()->stCharInfo.ownedItemUID = 9000;
    showDecks(EDECK_DUAL);
    CScriptMgr* scripts = CScriptMgr::sharedClass();
    // lua_tostring returns a pointer into a value owned by Lua, so the text is copied before the
    // pop. The pop keeps the stack level across the many calls, and a missing global reads as an
    // empty string.
    auto calls = [&] {
        lua_State* L = scripts->getLuaManager()->getLuaState();
        lua_getglobal(L, "calls");
        std::string text = lua_tostring(L, -1) ? lua_tostring(L, -1) : "";
        lua_pop(L, 1);
        return text;
    };
    ASSERT_TRUE(scripts->IsHighScriptRun());
    EXPECT_EQ(calls(), "Load20;");
    engine::Node* layer = decks->getChildByTag(cDeckScene::kScriptLayerTag);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getLocalZOrder(), cDeckScene::kScriptLayerZ);
    EXPECT_NE(dynamic_cast<DeckListLayer*>(decks->getMainUILayer()), nullptr) << "the list";

    std::vector<Sent> out = sent({6170, 6166});
    ASSERT_EQ(out.size(), 1u) << "deck 11 is not main yet: only its selection";
    EXPECT_EQ(out[0].id, 6170);
    EXPECT_EQ(ints(out[0].body, 2), (std::vector<int32_t>{1, 11}));

    // With the dual deck main, the left half is emptied and the right half gives up the
    // equipped card.
    inv->getDeckInfo(1, 11)->GetDeckInfo()->MainDeck = 1;
    inv->getDeckInfo(1, 12)->GetDeckInfo()->MainDeck = 1;
    // Pressing the dual tab goes through the tutorial's preparation again, this time with both
    // halves marked as main.
    decks->getBG()->sendCommand("<btn>tab_deck_dual");
    frame();
    out = sent({6166});
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(ints(out[0].body, 3), (std::vector<int32_t>{1, 11, 1}));
    EXPECT_EQ(ints(out[1].body, 3), (std::vector<int32_t>{1, 11, 3}));
    EXPECT_EQ(ints(out[2].body, 3), (std::vector<int32_t>{1, 11, 6}));
    EXPECT_EQ(ints(out[3].body, 3), (std::vector<int32_t>{1, 12, 1}));

    // Commands of the tutorial: the main left half and deck-less ones reach the script, the right
    // half and other dual decks do not.
    engine::Node* node = decks;
    struct Case {
        int type, number;
        bool reaches;
    };
    for (const Case& c : {Case{1, 12, false}, Case{1, 21, false}, Case{1, 11, true}, Case{1, 0, true}, Case{0, 10, true}}) {
        const std::string before = calls();
        DeckMessageParam_TutorialCommand command(c.type, c.number, node, "<btn>x");
        decks->processDeckMessage(DECK_MESSAGE_TUTORIAL_ON_COMMMAND, &command);
        EXPECT_EQ(calls() != before, c.reaches) << c.type << "/" << c.number;
    }
    // A deck update reaches the script while its layer is up.
    const std::string before = calls();
    deliver(8263, Body().put(deck(1, 12, 9000, 9700, true)));
    EXPECT_EQ(calls(), before);
    ASSERT_NE(g_pScriptSystem, nullptr);
    // The same kind of update reached nothing a moment ago; with this flag set it reaches the
    // script. The flag is cleared right after, because the script system is a global object.
    g_pScriptSystem->setIsOutGameLayer(true);
    deliver(8263, Body().put(deck(1, 12, 9000, 9701, true)));
    g_pScriptSystem->setIsOutGameLayer(false);
    EXPECT_EQ(calls(), before + "RecvUpdateDeck;");

    // Skipping: the box, then ok copies the equipped items into the main dual deck and tells
    // the script.
    decks->OnCommandSkipDualDeckTutorial(nullptr, const_cast<char*>("<btn>skip"));
    ASSERT_NE(decks->getChildByTag(cDeckScene::kSkipBoxTag), nullptr);
    decks->OnCommandSkipDualDeckTutorial(nullptr, const_cast<char*>("<btn>ok"));
    EXPECT_EQ(decks->getChildByTag(cDeckScene::kSkipBoxTag), nullptr);
    out = sent({6168});
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(ints(out[0].body, 2), (std::vector<int32_t>{1, 11}));
    // "Skip20;" has seven characters, so this compares the end of the log. The number is the id
    // that Load received.
    EXPECT_EQ(calls().substr(calls().size() - 7), "Skip20;");
    // The script manager is shared, so a script left running would carry on beyond this test.
    scripts->CloseScript(true);
}

TEST_F(DeckScene, TheGuideWrapsItsPagesAndShowsOnlyTheButtonsThatLeadSomewhere) {
    cDeckGuidePopup* guide = cDeckGuidePopup::node();
    ASSERT_TRUE(guide->initGuide("spr/lobby_dual_control.zqspr", "guide_single_bg", "guide_single_"));
    EXPECT_EQ(guide->getPageCount(), 3);
    // The page scene shown in "<layer>info".
    auto shownPage = [guide]() -> std::string {
        engine::Node* info = guide->getControl("<layer>info");
        auto* page = info && !info->getChildren().empty()
                         ? dynamic_cast<CCZqSprite*>(info->getChildren().front())
                         : nullptr;
        const char* name = page ? page->getSceneName(page->aniGetDrawingNo()) : nullptr;
        return name ? name : "";
    };
    struct Case {
        int asked, shown;
        bool previous, next;
    };
    // With three pages, -1 wraps to 2 and 3 wraps to 0. The buttons do not follow the wrap: the
    // first page hides "previous" and the last hides "next".
    for (const Case& c : {Case{0, 0, false, true}, Case{2, 2, true, false}, Case{1, 1, true, true}, Case{-1, 2, true, false},
                          Case{3, 0, false, true}}) {
        guide->updatePage(c.asked);
        EXPECT_EQ(shownPage(), "guide_single_" + std::to_string(c.shown)) << c.asked;
        EXPECT_EQ(guide->getControl("<btn>previous")->isVisible(), c.previous) << c.asked;
        EXPECT_EQ(guide->getControl("<btn>next")->isVisible(), c.next) << c.asked;
        // A page left behind by an update would make two children, and shownPage would go on
        // reading the older one.
        EXPECT_EQ(guide->getControl("<layer>info")->getChildren().size(), 1u);
    }
    // The last case ended on page 0, so one step leads to page 1.
    guide->sendCommand("<btn>next");
    EXPECT_EQ(shownPage(), "guide_single_1");
    // Page 0 missing, or an empty argument: no popup.
    EXPECT_FALSE(cDeckGuidePopup::node()->initGuide("spr/lobby_dual_control.zqspr", "guide_dual_bg", "guide_dual_"));
    EXPECT_FALSE(cDeckGuidePopup::node()->initGuide("spr/lobby_dual_control.zqspr", "guide_single_bg", ""));

    // The scene's guide button opens it as instant popup 785.
    showDecks();
    decks->getBG()->sendCommand("<btn>guide_single");
    EXPECT_NE(dynamic_cast<cDeckGuidePopup*>(popups()->getInstantPopupByTag(cDeckScene::kGuidePopupTag)), nullptr);
}

TEST_F(DeckScene, TheMainDeckPopupListsRowsAndComesBackAtTheSameScrollAfterTheJump) {
    std::vector<stDECK_INFO> all;
    // Slots 1 to 6 give decks 10 to 60, each with its own card and dice, so every row is complete.
    // Slot 2 makes deck 20 the main one, shown in row 1.
    for (int slot = 1; slot <= 6; ++slot) all.push_back(deck(0, slot * 10, 9000 + slot, 9100 + slot, slot == 2));
    addDecks(all);
    MainDeckSelectPopup* popup = MainDeckSelectPopup::node();
    ASSERT_TRUE(popup->initPopup(EDECK_NORMAL, kPopupOpenActionType_None));
    popups()->instantPopupCurSceneAddChild(popup, 60, true);
    ASSERT_EQ(popup->getRowCount(), 6);
    EXPECT_TRUE(popup->getRow(1)->getControl("<scene>selecting")->isVisible()) << "deck 20 is main";
    // Selecting a complete deck sends the request.
    ASSERT_TRUE(popup->getRow(0)->sendCommand("<btn>selet"));
    std::vector<Sent> out = sent({6170});
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(ints(out[0].body, 2), (std::vector<int32_t>{0, 10}));

    // The position must be set before the jump, which is when the popup hands it on to the one
    // queued for later.
    popup->getScroll()->setScrollPos(0.5f);
    ASSERT_TRUE(popup->getRow(2)->sendCommand("<btn>deckedit"));
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_DECK);
    auto* edit = dynamic_cast<DeckEditLayer*>(decks->getMainUILayer());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->getDeckNum(), 30);
    // The current scene is now the deck screen, so the popup is looked up by its order and by the
    // lobby, the scene it waits for.
    auto* again = dynamic_cast<MainDeckSelectPopup*>(popups()->getChildByOrderAndScene(popup_order_main_deck_select_popup, SCENE_LOBBY));
    ASSERT_NE(again, nullptr) << "queued again for the lobby";
    // Its list, once filled, opens where it was left.
    again->fillList();
    ASSERT_NE(again->getScroll(), nullptr);
    EXPECT_NEAR(again->getScroll()->getScrollPos(), 0.5f, 0.01f);
    // The start position takes effect when the list is filled, so it is set first and the list
    // filled again.
    again->setStartListScrollPos(1.5f);
    again->fillList();
    EXPECT_FLOAT_EQ(again->getScroll()->getScrollPos(), 1.0f) << "the start is kept within the list";
    EXPECT_EQ(again->getDeckType(), EDECK_NORMAL);
}

TEST_F(DeckScene, TheMainDeckPopupOfTheRoomMarksTheRoomMoveUntilItIsClosed) {
    auto* room = luckyscenetest::PlainScene::make(SCENE_ROOM);
    room->onEnter();
    scenes->AddScene(room);
    g->setIsRoomMove(true);  // back to a room: no match loading on the way
    scenes->ChangeScene(SCENE_ROOM);
    testsupport::finishSceneTransition();
    ASSERT_EQ(scenes->getCurSceneID(), SCENE_ROOM);
    // The flag served only for the way into the room. It is cleared so that the true value after
    // initPopup can come from nowhere but the popup.
    g->setIsRoomMove(false);
    // Two pairs of halves make two rows, and a row goes by the number of its left half: row 1 is
    // 21.
    addDecks({deck(1, 11, 1, 2), deck(1, 12, 3, 4), deck(1, 21), deck(1, 22)});

    MainDeckSelectPopup* popup = MainDeckSelectPopup::node();
    ASSERT_TRUE(popup->initPopup(EDECK_DUAL, kPopupOpenActionType_None));
    EXPECT_TRUE(g->getIsRoomMove());
    room->addChild(popup);
    ASSERT_EQ(popup->getRowCount(), 2) << "one row per dual deck";
    EXPECT_EQ(popup->getRow(1)->getDeckNum(), 21);
    popup->sendCommand("<btn>close");
    EXPECT_FALSE(g->getIsRoomMove());

    // The first popup was closed, so the jump is tried from a fresh one, which sets the flag
    // again.
    MainDeckSelectPopup* again = MainDeckSelectPopup::node();
    ASSERT_TRUE(again->initPopup(EDECK_DUAL, kPopupOpenActionType_None));
    room->addChild(again);
    ASSERT_TRUE(again->getRow(0)->sendCommand("<btn>deckedit"));
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_DECK);
    EXPECT_TRUE(g->getIsRoomMove()) << "the jump keeps it";
    // The popup is queued for the room, the scene it was opened in, and not for the lobby.
    EXPECT_NE(popups()->getChildByOrderAndScene(popup_order_main_deck_select_popup, SCENE_ROOM), nullptr);
    // The jump leaves the flag set, so the test clears it itself before the room is left.
    g->setIsRoomMove(false);
    room->onExit();
}

}  // namespace
