// The deck scene's answers, views, history and tabs, driven through the production message road
// (tests/Classes/Scene/Deck/DeckSceneFixture.h).
#include "Classes/Scene/Deck/DeckSceneFixture.h"

#include "screens/CharCreate/cNameInputPopup.h"
#include "ui/CCZqTextFieldEx.h"
#include "screens/Deck/cDeckInfoLayer.h"
#include "screens/Shop/cShopPopUp.h"
#include "model/GlobalTags.h"
#include "support/TestRoot.h"
#include "zqrender/ZqFileUtils.h"

namespace {

using namespace decktest;

// The slot item's price that a locked row shows on its unlock button.
std::string lockPrice(cDeckRowLayer* row) {
    // A null row and a row without the price label both end as an empty string, so callers can
    // pass getRow's result unchecked and compare the text alone.
    CCZqFont* price = row ? row->getControlAsCCZqFont("<_text>unlock") : nullptr;
    return price ? price->getText().c_str() : "";
}

TEST_F(DeckScene, TheDeckListFillsBothMapsFromTheRecordLayoutAndAShortListChangesNothing) {
    stDECK_INFO single = deck(0, 10, 9001, 9002, true);
    single.OwnedSkillUID[2] = 777;
    std::snprintf(single.DeckName, sizeof(single.DeckName), "%s", "mine");
    stDECK_INFO left = deck(1, 11, 9003, 9004);
    // The second argument is the count announced ahead of the records. It is passed separately
    // from the records themselves, which lets a later step announce more decks than it sends.
    Body body = list({single, left}, 2);
    // The fields sit where the server puts them.
    int32_t number;
    int64_t card, item;
    // Each offset is the 2-byte count, then the field's place in the first record: the deck number
    // at 4, the card at 12, the skill array at 28 with 8 bytes an entry, the name at 60. Skill 2
    // is therefore read at 2 + 28 + 16 = 46. The bytes are copied out because such offsets are not
    // aligned for the integer types.
    std::memcpy(&number, body.bytes.data() + 2 + 4, 4);
    std::memcpy(&card, body.bytes.data() + 2 + 12, 8);
    std::memcpy(&item, body.bytes.data() + 2 + 28 + 2 * 8, 8);
    ASSERT_EQ(number, 10);
    ASSERT_EQ(card, 9001);
    ASSERT_EQ(item, 777);
    ASSERT_EQ(std::string(body.bytes.data() + 2 + 60), "mine");

    // Puts something into the editable copies first; without it the later check that they are
    // empty would pass even if the message never cleared them.
    inv->addDummyDeckInfo(deck(0, 30));
    deliver(8264, body);
    ASSERT_EQ(inv->getDeckList(0, false)->size(), 1u);
    ASSERT_EQ(inv->getDeckList(1, false)->size(), 1u);
    EXPECT_TRUE(inv->getDeckList(0, true)->empty()) << "the editable copies are emptied";
    const stDECK_INFO* stored = inv->getDeckInfo(0, 10)->GetDeckInfo();
    EXPECT_EQ(val(stored->OwnedCardUID), 9001);
    EXPECT_EQ(val(stored->OwnedDiceUID), 9002);
    EXPECT_EQ(val(stored->OwnedSkillUID[2]), 777);
    EXPECT_EQ(val(stored->MainDeck), 1);
    EXPECT_STREQ(stored->DeckName, "mine");
    EXPECT_EQ(val(inv->getDeckInfo(1, 11)->GetDeckInfo()->OwnedCardUID), 9003);

    // A count beyond the records that follow changes nothing.
    deliver(8264, list({deck(0, 20)}, 2));
    // Both checks are needed: had the short list replaced deck 10 with deck 20, the size would
    // still be 1.
    EXPECT_EQ(inv->getDeckList(0, false)->size(), 1u);
    EXPECT_NE(inv->getDeckInfo(0, 10), nullptr);
}

TEST_F(DeckScene, ANameOfSixtyFiveBytesWithoutEndIsCutAtItsFieldAndAnUnknownDeckIsIgnored) {
    addDecks({deck(0, 10)});
    showDecks();
    stDECK_INFO renamed = deck(0, 10);
    // Fills the whole field and leaves no terminating zero, so the reader has to supply the end
    // itself: 65 bytes of x go in, and 64 plus the terminator are kept.
    std::memset(renamed.DeckName, 'x', sizeof(renamed.DeckName));
    deliver(8266, Body().put(renamed));
    const std::string name(64, 'x');
    EXPECT_EQ(std::string(inv->getDeckInfo(0, 10)->GetDeckInfo()->DeckName), name);
    EXPECT_EQ(noticeText(), "renamed to " + name);

    // Rename and update of a deck the client does not store: nothing is added.
    stDECK_INFO unknown = deck(0, 40, 5);
    std::snprintf(unknown.DeckName, sizeof(unknown.DeckName), "%s", "ghost");
    deliver(8266, Body().put(unknown));
    deliver(8263, Body().put(unknown));
    EXPECT_EQ(inv->getDeckInfo(0, 40), nullptr);
    // The notice still carries the earlier name, so the rename to "ghost" was not announced
    // either.
    EXPECT_EQ(noticeText(), "renamed to " + name);

    // A known deck's update replaces the record and redraws its row.
    stDECK_INFO update = deck(0, 10, 9100);
    std::snprintf(update.DeckName, sizeof(update.DeckName), "%s", "new");
    deliver(8263, Body().put(update));
    EXPECT_EQ(val(inv->getDeckInfo(0, 10)->GetDeckInfo()->OwnedCardUID), 9100);
    cDeckRowLayer* row = listLayer()->getRow(0);
    ASSERT_NE(row, nullptr);
    // The row puts its own "deck " in front of the stored name, so "new" is drawn as "deck new".
    EXPECT_EQ(std::string(row->getControlAsCCZqFont("<text>deckname")->getText().c_str()), "deck new");
}

TEST_F(DeckScene, TheNewestViewChangeOfAFrameWinsAndBackWalksTheHistoryThenLeaves) {
    addDecks({deck(0, 10), deck(0, 20), deck(1, 11), deck(1, 12), deck(1, 21), deck(1, 22)});
    // Gives the last back step a scene to return to once the deck scene's own history is used up.
    g->AddPrevScene(SCENE_LOBBY, 0);
    showDecks();
    ASSERT_NE(listLayer(), nullptr);
    // The arguments are the view mode (0 list, 1 dual deck view, 2 editor), the deck kind (0
    // single, 1 dual), the deck number, the inventory kind, and whether an open editor keeps the
    // inventory kind it already has.
    DeckViewModeInfo dualView(1, 1, 11, 0, false);
    DeckViewModeInfo editor(2, 0, 10, DECK_INVEN_KIND_DICE, false);
    decks->processDeckMessage(DECK_MESSAGE_CHANGE_VIEW_MODE, &dualView);
    decks->processDeckMessage(DECK_MESSAGE_CHANGE_VIEW_MODE, &editor);
    EXPECT_NE(listLayer(), nullptr) << "nothing before the next frame";
    frame();
    auto* edit = dynamic_cast<DeckEditLayer*>(decks->getMainUILayer());
    ASSERT_NE(edit, nullptr) << "only the second change applies";
    EXPECT_EQ(edit->getInvenKind(), DECK_INVEN_KIND_DICE);

    // Back: the list again, then out of the scene to the pushed one.
    decks->getBG()->sendCommand("<btn>lobbyBack");
    // A step back inside the scene is also applied on the next frame. The dual view that was
    // overwritten never entered the history, so a single step leads from the editor to the list.
    frame();
    EXPECT_NE(listLayer(), nullptr);
    decks->getBG()->sendCommand("<btn>lobbyBack");
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
}

TEST_F(DeckScene, TheEditorIsReusedForTheSameSlotAndMadeAnewForAnother) {
    // Dual decks are numbered slot * 10 + position: 11 and 12 are the two decks of slot 1, 21 and
    // 22 those of slot 2.
    addDecks({deck(1, 11), deck(1, 12), deck(1, 21), deck(1, 22)});
    showDecks(EDECK_DUAL);
    struct Step {
        int number;
        bool reused;
    };
    DeckEditLayer* previous = nullptr;
    // Deck 11 opens the first editor, 12 shares slot 1 and keeps it, and 21 belongs to slot 2 and
    // gets a new one.
    for (const Step& s : {Step{11, false}, Step{12, true}, Step{21, false}}) {
        DeckViewModeInfo view(2, 1, s.number, DECK_INVEN_KIND_LUCKYITEM, false);
        decks->processDeckMessage(DECK_MESSAGE_CHANGE_VIEW_MODE, &view);
        frame();
        auto* edit = dynamic_cast<DeckEditLayer*>(decks->getMainUILayer());
        ASSERT_NE(edit, nullptr) << s.number;
        // The editors are compared by address only. The previous pointer starts as null, so the
        // first round counts as not reused.
        EXPECT_EQ(edit == previous, s.reused) << s.number;
        EXPECT_EQ(edit->getDeckNum(), s.number);
        cDeckInfoLayer* panel = edit->getDeckInfoLayer();
        ASSERT_NE(panel, nullptr);
        EXPECT_NE(panel->getControl("<layer>frame_effect")->getChildByTag(5), nullptr) << "the frame effect plays for a changed deck";
        previous = edit;
    }
    // Keeping the inventory kind: the editor's own kind wins over the requested one.
    DeckViewModeInfo keep(2, 1, 22, DECK_INVEN_KIND_CARD, true);
    decks->processDeckMessage(DECK_MESSAGE_CHANGE_VIEW_MODE, &keep);
    frame();
    EXPECT_EQ(dynamic_cast<DeckEditLayer*>(decks->getMainUILayer()), previous);
    // The request named the card inventory, but its last argument was true, so the lucky item kind
    // set when deck 21 was opened stays. The deck number does change, from 21 to 22.
    EXPECT_EQ(previous->getInvenKind(), DECK_INVEN_KIND_LUCKYITEM);
    EXPECT_EQ(previous->getDeckNum(), 22);
    // A view mode outside 0-2 is refused: the editor stays.
    DeckViewModeInfo bad(3, 1, 22, 0, false);
    decks->processDeckMessage(DECK_MESSAGE_CHANGE_VIEW_MODE, &bad);
    frame();
    EXPECT_EQ(dynamic_cast<DeckEditLayer*>(decks->getMainUILayer()), previous);
}

TEST_F(DeckScene, EachTabKeepsItsListScrollPositionAndAFirstVisitStartsAtTheTop) {
    std::vector<stDECK_INFO> all;
    // Every slot gets one single deck and two dual decks, such as 10, 11 and 12 for slot 1, so
    // both tabs have six slots to list.
    for (int slot = 1; slot <= 6; ++slot) {
        all.push_back(deck(0, slot * 10));
        all.push_back(deck(1, slot * 10 + 1));
        all.push_back(deck(1, slot * 10 + 2));
    }
    addDecks(all);
    me()->UsableDeckSlotCount = 5;
    showDecks();
    ASSERT_NE(listLayer(), nullptr);
    ASSERT_GE(listLayer()->getRowCount(), 6);
    listLayer()->setScrollPos(0.6f);
    // Reads the position back before any tab change. If the list were too short to scroll to 0.6,
    // the comparison after the return would prove nothing.
    ASSERT_NEAR(listLayer()->getScrollPos(), 0.6f, 0.01f);

    decks->getBG()->sendCommand("<btn>tab_deck_dual");
    frame();
    ASSERT_EQ(rowsDrawn(), "slot_dual");
    EXPECT_NEAR(listLayer()->getScrollPos(), 0.0f, 0.001f) << "the dual tab's first visit";
    engine::Node* buttons = decks->getBG()->getControl("<layer>button");
    // The button layer has one child for each tab, tag 0 for single and tag 1 for dual, and only
    // the current tab's child is visible.
    EXPECT_FALSE(buttons->getChildByTag(0)->isVisible());
    EXPECT_TRUE(buttons->getChildByTag(1)->isVisible());

    decks->getBG()->sendCommand("<btn>tab_deck_single");
    frame();
    ASSERT_EQ(rowsDrawn(), "slot_single");
    EXPECT_NEAR(listLayer()->getScrollPos(), 0.6f, 0.01f);
    EXPECT_TRUE(buttons->getChildByTag(0)->isVisible());
}

TEST_F(DeckScene, AnAddedSlotUnlocksTheLockedRowUnlessItsFirstDeckIsKnown) {
    addDecks({deck(0, 10), deck(0, 20), deck(0, 30)});
    me()->UsableDeckSlotCount = 3;
    showDecks();
    DeckListLayer* rows = listLayer();
    // Three stored decks fill rows 0 to 2, and the locked row follows them at index 3.
    ASSERT_EQ(rows->getRowCount(), 4);
    cDeckRowLayer* locked = rows->getRow(3);
    ASSERT_EQ(locked->getUIMode(), DECK_ROW_LOCKED);
    EXPECT_EQ(lockPrice(locked), "_1,500") << "3 usable, 3 at start: the item of duration 1";

    // The first record names a deck already stored: nothing is added and the row stays locked.
    deliver(8267, list({deck(0, 10), deck(0, 40)}, 2));
    // Deck 40 is new, yet it is dropped as well: the first record decides for the whole list.
    EXPECT_EQ(inv->getDeckInfo(0, 40), nullptr);
    EXPECT_EQ(locked->getUIMode(), DECK_ROW_LOCKED);
    // An empty list names slot 0, the locked row's own: nothing plays.
    deliver(8267, list({}, 0));
    EXPECT_EQ(locked->getUIMode(), DECK_ROW_LOCKED);
    EXPECT_EQ(rows->getRowCount(), 4);

    // A new deck: the row plays its opening, becomes that deck, and when the opening ends the
    // next slot's locked row follows.
    me()->UsableDeckSlotCount = 4;
    // The usable count has to be raised before this message, because the locked row that follows
    // the opening takes its price from it.
    deliver(8267, list({deck(0, 40)}, 1));
    ASSERT_NE(inv->getDeckInfo(0, 40), nullptr);
    // The row pointer was taken before the message, so this also shows that the locked row is
    // turned into the deck's row in place and not replaced by another.
    EXPECT_EQ(locked->getUIMode(), DECK_ROW_NORMAL);
    EXPECT_EQ(locked->getDeckNum(), 40);
    EXPECT_FALSE(locked->getControl("<btn>unlock")->isVisible());
    engine::Node* effect = locked->getControl("<layer>unlock_eff");
    ASSERT_EQ(effect->getChildren().size(), 1u);
    auto* opening = dynamic_cast<CCZqUILayer*>(effect->getChildren().front());
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(opening->getControlAsCCZqFont("<_text>unlock")->getText(), "_1,500") << "the slot item's price";
    EXPECT_EQ(rows->getRowCount(), 4) << "not before the opening ends";
    // Runs the opening to its end. The row count above must be checked before these frames, since
    // they are what adds the fifth row.
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_TRUE(effect->getChildren().empty());
    ASSERT_EQ(rows->getRowCount(), 5);
    EXPECT_EQ(lockPrice(rows->getRow(4)), "_2,500") << "the item of duration 2";
}

TEST_F(DeckScene, TheLockedRowFollowsTheUsableSlotCount) {
    addDecks({deck(0, 10), deck(0, 20), deck(0, 30)});
    struct Case {
        int usable;
        const char* price;  // the locked row's slot item price; empty: no locked row
    };
    // With 3 slots at the start, the item's duration is usable - 3 + 1: 3 gives 1 and "_1,500", 4
    // gives 2 and "_2,500". For 2, 5 and 6 there is no locked row. The counts go up and down, so a
    // row left over from the case before would show.
    for (const Case& c : {Case{5, ""}, Case{6, ""}, Case{3, "_1,500"}, Case{4, "_2,500"}, Case{2, ""}}) {
        me()->UsableDeckSlotCount = c.usable;
        showDecks();
        DeckListLayer* list = listLayer();
        ASSERT_NE(list, nullptr);
        cDeckRowLayer* last = list->getRow(list->getRowCount() - 1);
        const std::string found = last && last->getUIMode() == DECK_ROW_LOCKED ? lockPrice(last) : "";
        // The found text is a std::string, so this compares characters and not the addresses of
        // two literals.
        EXPECT_EQ(found, c.price) << c.usable << " usable";
        // Leaves the deck scene after each case, so the next showDecks enters it again with the
        // new usable count.
        scenes->ChangeScene(SCENE_LOBBY);
        testsupport::finishSceneTransition();
    }
}

TEST_F(DeckScene, BuyingASlotAsksWithTheNextNumberAndSendsTheRequestOrOpensTheShop) {
    addDecks({deck(0, 10), deck(0, 20), deck(0, 30)});
    me()->UsableDeckSlotCount = 3;
    showDecks();
    // Index 3 is the fourth row, which is why the popup asks about slot 4, one more than the 3
    // usable slots.
    cDeckRowLayer* locked = listLayer()->getRow(3);
    ASSERT_TRUE(locked->sendCommand("<btn>unlock"));
    auto* buy = dynamic_cast<DeckSlotBuyPopup*>(popups()->getInstantPopupByTag(cDeckScene::kInfoPopupTag));
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(std::string(buy->getControlAsCCZqFont("<text>body")->getText().c_str()), "buy slot 4?");
    EXPECT_EQ(std::string(buy->getControlAsCCZqFont("<_text>buyBtnText")->getText().c_str()), "_1,500");
    EXPECT_EQ(std::string(buy->getControlAsCCZqFont("<_text>noBtnText")->getText().c_str()), "later");
    // Exactly the price: 1500 coins are enough to send the request, while the 1499 further down
    // are not.
    me()->Coin = 1500;
    buy->sendCommand("<btn>buy");
    std::vector<Sent> requests = sent({6171});
    ASSERT_EQ(requests.size(), 1u);
    // The body is two 4-byte integers, the deck kind 0 and the slot item, with nothing after them.
    EXPECT_EQ(requests[0].body.size(), 8u);
    EXPECT_EQ(ints(requests[0].body, 2), (std::vector<int32_t>{0, kSingleSlotItem}));

    // Short of coins: the shop instead of a request. A non-slot item opens no popup.
    ASSERT_TRUE(locked->sendCommand("<btn>unlock"));
    buy = dynamic_cast<DeckSlotBuyPopup*>(popups()->getInstantPopupByTag(cDeckScene::kInfoPopupTag));
    ASSERT_NE(buy, nullptr);
    me()->Coin = 1499;
    buy->sendCommand("<btn>buy");
    // The sent requests add up over the test, so a count still at 1 means the second press on buy
    // sent none.
    EXPECT_EQ(sent({6171}).size(), 1u);
    DeckSlotBuyPopup* other = DeckSlotBuyPopup::node();
    EXPECT_FALSE(other->initPopup(0, 100));
}

TEST_F(DeckScene, KeptViewsComeBackWithTheirHistoryAndDelayedMessagesFollowTheNextViewChange) {
    addDecks({deck(0, 10), deck(1, 11), deck(1, 12)});
    showDecks();
    DeckViewModeInfo editor(2, 0, 10, DECK_INVEN_KIND_LUCKYITEM, false);
    decks->processDeckMessage(DECK_MESSAGE_CHANGE_VIEW_MODE, &editor);
    frame();
    // Kind 9 before leaving for another scene: back there, the editor opens with its history.
    decks->processDeckMessage(DECK_MESSAGE_KEEP_CURRENT_DECKVIEWMODE, nullptr);
    scenes->ChangeScene(SCENE_LOBBY);
    testsupport::finishSceneTransition();
    g->PrevScene(SCENE_LOBBY, 0);
    testsupport::finishSceneTransition();
    // The scene object itself is the same one as before the visit to the lobby, so the pointers to
    // it stay usable.
    ASSERT_EQ(cDeckScene::getCurrent(), decks);
    auto* edit = dynamic_cast<DeckEditLayer*>(decks->getMainUILayer());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->getInvenKind(), DECK_INVEN_KIND_LUCKYITEM);
    EXPECT_EQ(g->getGotoState(), 0) << "read and reset";
    // Goto state 1 keeps the history: back walks to the list; the editor again.
    decks->getBG()->sendCommand("<btn>lobbyBack");
    frame();
    ASSERT_NE(listLayer(), nullptr) << "goto state 1 keeps the history";
    decks->processDeckMessage(DECK_MESSAGE_CHANGE_VIEW_MODE, &editor);
    frame();
    edit = dynamic_cast<DeckEditLayer*>(decks->getMainUILayer());
    ASSERT_NE(edit, nullptr);

    // Kind 17 stores a message that the next view change delivers.
    auto* tab = new DeckViewModeInfo(0, 1, 0, 0, false);
    // The scene takes the tab pointer over and sets param to null. It therefore has to be
    // allocated with new, and must not be deleted or used here afterwards.
    DeckMessageParam_DelayProcessAfterChangeViewMode delayed(1, 11, DECK_MESSAGE_CHANGE_DECK_TAB, tab);
    decks->processDeckMessage(DECK_MESSAGE_DELAY_PROCESS_AFTER_CHANGE_VIEW_MODE, &delayed);
    EXPECT_EQ(delayed.param, nullptr) << "taken over";
    // A frame without a view change must not release the stored message.
    frame();
    EXPECT_EQ(decks->getMainUILayer(), edit) << "kept until the view changes";
    DeckViewModeInfo view(1, 1, 11, 0, false);
    decks->processDeckMessage(DECK_MESSAGE_CHANGE_VIEW_MODE, &view);
    frame();
    EXPECT_NE(dynamic_cast<DualDeckViewLayer*>(decks->getMainUILayer()), nullptr);
    // The frame before applied the dual view and released the stored message. That message is a
    // view change of its own, so it needs this further frame to take effect.
    frame();
    ASSERT_NE(listLayer(), nullptr) << "the delivered tab change";
    EXPECT_EQ(rowsDrawn(), "slot_dual");
    // A tab change clears the history: back leaves the deck scene.
    decks->getBG()->sendCommand("<btn>lobbyBack");
    testsupport::finishSceneTransition();
    EXPECT_NE(scenes->getCurSceneID(), SCENE_DECK);
}

TEST_F(DeckScene, RenamesOpenTheNameInputFreeOrPaidWithTheRenameItem) {
    addDecks({deck(1, 11), deck(1, 12)});
    showDecks(EDECK_DUAL);
    struct Case {
        int kind, number, inputKind, item;
    };
    size_t renamed = 0;
    // The first message opens the free input, kind 3 with item 0; the second opens the paid one,
    // kind 2 with rename item 77. Different deck numbers show that each request names the deck it
    // was opened for.
    for (const Case& c : {Case{DECK_MESSAGE_OPEN_CHANGE_DECKNAME, 11, 3, 0}, Case{DECK_MESSAGE_OPEN_CHANGE_DUALDECK_NAME, 12, 2, 77}}) {
        DeckMessageParam name(EDECK_DUAL, c.number);
        decks->processDeckMessage(c.kind, &name);
        auto* input = dynamic_cast<cNameInputPopup*>(popups()->getInstantPopupByTag(cDeckScene::kNamePopupTag));
        ASSERT_NE(input, nullptr) << c.kind;
        EXPECT_EQ(input->getKind(), c.inputKind);
        EXPECT_EQ(input->getItemInfoUID(), c.item);
        // The typed name goes out for this deck: at once when free, after the confirmation when paid.
        me()->Coin = 100000;
        input->getControlAsCCZqTextFieldEx("<input>idinput")->setString("newname");
        input->sendCommand("<btn>noBtn");
        engine::Node* shown = popups()->getInstantPopupByTag(cNameInputPopup::kConfirmTag);
        // For the free rename no confirmation is open. The cast then gives null and the step is
        // skipped, so one loop serves both cases.
        if (auto* confirm = dynamic_cast<cNameInputConfirmPopup*>(shown)) confirm->sendCommand("<btn>ok");
        std::vector<Sent> renames = sent({6167});
        ASSERT_EQ(renames.size(), renamed + 1) << c.kind;
        // The request starts with the item, the deck kind and the deck number: 0, EDECK_DUAL, 11
        // for the free rename and 77, EDECK_DUAL, 12 for the paid one.
        EXPECT_EQ(ints(renames.back().body, 3), (std::vector<int32_t>{c.item, EDECK_DUAL, c.number})) << c.kind;
        ++renamed;
        for (int i = 0; i < 10; ++i) frame();  // the popups' close actions
    }
}

TEST_F(DeckScene, TheExitGoesToTheLobbyOrBackToTheRoomItCameFrom) {
    showDecks();
    decks->getBG()->sendCommand("<btn>lobbyExit");
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);

    auto* room = luckyscenetest::PlainScene::make(SCENE_ROOM);
    // The room is entered by hand and not through a scene change, so the test also has to call the
    // matching onExit at its end.
    room->onEnter();
    scenes->AddScene(room);
    g->AddPrevScene(SCENE_ROOM, 0);
    // The exit leads to the room with this flag set and the room pushed as previous scene; the
    // first half had neither and ended in the lobby.
    g->setIsRoomMove(true);
    showDecks();
    decks->getBG()->sendCommand("<btn>lobbyExit");
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_ROOM);
    g->setIsRoomMove(false);
    room->onExit();
}

TEST_F(DeckScene, ATutorialClearIsRecordedOnlyWhileTheDeckSceneIsShown) {
    constexpr int kTutorial = 55;
    // The same message is sent before and after the deck scene is shown, so the current scene is
    // the only difference between the two results.
    deliver(4206, Body().put<int32_t>(kTutorial));
    EXPECT_FALSE(cTutorialManager::sharedClass()->isInClearList(kTutorial));
    showDecks();
    deliver(4206, Body().put<int32_t>(kTutorial));
    EXPECT_TRUE(cTutorialManager::sharedClass()->isInClearList(kTutorial));
    // The manager is shared by the whole process. An entry left behind would make the first check
    // fail if this test ran again.
    cTutorialManager::sharedClass()->removeClearTutorial(kTutorial);
}

// A purchase answered while the deck screen is current (its dice popup bought it) shows the
// success notice over the deck screen.
TEST_F(DeckScene, APurchaseAnsweredOverTheDeckScreenShowsItsSuccessNotice) {
    showDecks();
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/classselect"));
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
    ZqFileUtils::ClearSearchPath();
    stRONDEL_ITEM bought = datatest::zeroed<stRONDEL_ITEM>();
    bought.OwnedItemUID = 880001;
    bought.ItemInfoUID = kSecondSingleSlotItem;
    bought.shUseDay = bought.shUseNum = -1;
    stRONDEL_ITEM_SOCKET socket{};
    // The socket record carries the same owned UID as the item, 880001, which ties the two
    // together.
    socket.OwnedItemUID = bought.OwnedItemUID;
    deliver(netid::SC_BUY_RONDEL_ITEM,
            Body().put<int32_t>(0).put<int32_t>(kSecondSingleSlotItem).put<int32_t>(1).put(bought).put(socket));
    auto* notice = dynamic_cast<cShopPopUp*>(popups()->getInstantPopupByTag(tagPOPMGR_instant_cShopPopup_BUYRESULTPOPUP));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getPopupType(), cShopPopUp::kKindSuccess);
    // The notice has to belong to the deck scene that was current when the answer arrived.
    EXPECT_EQ(notice->getParentScene(), decks);
    EXPECT_EQ(notice->getItemId(), kSecondSingleSlotItem);
}

}  // namespace
