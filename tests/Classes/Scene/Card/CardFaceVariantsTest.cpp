// The drawing variants of the card face and what each leaves out, holograms and their play
// switch, the treasure mark, the explanation, the exclusive-set mark, socket taps opening the
// jewel tooltip, and the encyclopedia's card cells.
#include <gtest/gtest.h>

#include <cstring>

#include "CardFaceFixture.h"
#include "screens/Encyclopedia/CardDictionaryFields.h"
#include "ui/CCZqFontEx.h"
#include "ui/CCZqMenuItemSprite.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/Card/cCharacterCardLuckyItemPopup.h"
#include "screens/Card/cSlotItemLayer.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Account/cPlayer.h"
#include "model/Account/cTreasureExternInfo.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "screens/Scene/cSceneBase.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/DiceJewelRecords.h"
#include "model/Data/RewardTableRecords.h"
#include "model/cOption.h"

namespace {

using cardtest::multiOf;
using cardtest::textOf;

// Fixture for the face variants. The tests ask a face for its background and look up the drawn
// pieces there by tag: 9 treasure mark, 10 paid mark, 12 and 13 period card, 14 explanation, 17
// exclusive-set mark, 20 and 25 holograms, 24 name. A changed tag in the face therefore shows up
// here as a missing piece.
class CardVariants : public cardtest::CardFace {
protected:
    void SetUp() override {
        CardFace::SetUp();
        // Character 7 exists at grades 2 and 4 and character 8 at grade 2. The first number of a
        // row is the character, the second the grade.
        putKinds({{7, 2, {}}, {7, 4, {}}, {8, 2, {}}});
    }
    // Null means either that the face has no background or that nothing carries the tag. A check
    // for a missing piece therefore proves something only after the drawing call has been asserted
    // to succeed.
    static engine::Node* bgChild(cCardInfoScene* face, int tag) {
        engine::Node* bg = face->getCardBackNode();
        return bg ? bg->getChildByTag(tag) : nullptr;
    }
    // The callback points at the fixture's own presses object. An empty callback is a separate
    // case: the button variant without a level refuses it, see the end of the first test.
    CCZqUILayer::CommandCallback handler() { return CCZqUILayer::CommandCallback(&presses, &cardtest::Presses::on); }
};

// Runs the drawing calls through one table and compares four outcomes: whether the face is a
// button, has a level line, shows the level on it and has a card back to turn to. What a single
// variant does beyond that is checked after the loop.
TEST_F(CardVariants, EachVariantDrawsItsOwnSteps) {
    const _ITEM_INFO* item = g->getItemInfo(kCard);
    // The drawing lambdas below capture item and first by reference, so both are set up before the
    // table and outlive the loop.
    _FIRST_CREATE_CARD_INFO first{};
    first.itemInfoUID = kCard;
    first.gradeType = 2;
    // levelShown is read for rows with a line, except treasure. In the "empty" and "treasure" rows
    // its false is a filler, not an expectation.
    struct Case {
        const char* name;
        std::function<bool(cCardInfoScene*)> draw;
        bool button;
        bool line;
        bool levelShown;
        bool back;
    };
    const Case cases[] = {
        {"enchant", [&](cCardInfoScene* f) { return f->InitCardInfo_ItemInfo_Enchant(item, 2, true); }, false, true, true,
         false},
        {"dictionary",
         [&](cCardInfoScene* f) {
             // The 44 is the value the face's button has to carry; it is checked after the loop on
             // a face of its own.
             return f->InitCardInfo_ItemInfo_Dictionary(item, 7, 2, false, false, 44, nullptr, handler(), false, false);
         },
         true, true, false, false},
        {"hide level", [&](cCardInfoScene* f) { return f->InitCardInfo_ItemInfo_HideLevel(item, 2, nullptr, true); },
         false, true, false, false},
        {"hide level button",
         [&](cCardInfoScene* f) { return f->InitCardInfo_ItemInfo_HideLevel_Button(item, 2, handler(), true); }, true,
         true, false, false},
        {"treasure", [&](cCardInfoScene* f) { return f->InitCardInfo_Treasure(item, 4, 321, handler()); }, true, true,
         false, true},
        {"empty", [&](cCardInfoScene* f) { return f->InitCardInfo_Empty(item, "ignored", 2, {}); }, false, false, false,
         false},
        {"first create", [&](cCardInfoScene* f) { return f->InitCardInfo_FirstCreateCardInfo(&first); }, false, true,
         false, false},
        {"random", [&](cCardInfoScene* f) { return f->InitCardInfo_RandomCard(0, 2); }, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new face for each row, so that no piece of one variant can satisfy the checks of the
        // next.
        cCardInfoScene* face = cCardInfoScene::create();
        ASSERT_TRUE(c.draw(face));
        EXPECT_EQ(face->getIsButton(), c.button);
        EXPECT_EQ(face->getLingBG() != nullptr, c.line);
        // The treasure variant puts another scene in the line's place, so its "<scene>num" control
        // is not looked up. For the other rows the control exists in the line and its visibility
        // tells whether the level is shown.
        if (c.line && std::strcmp(c.name, "treasure") != 0) {
            EXPECT_EQ(cardtest::control(face->getLingBG(), "<scene>num")->isVisible(), c.levelShown);
        }
        EXPECT_EQ(face->getCardTurn() != nullptr, c.back);
        // The name comes from the card and not from the caller: even the "empty" variant, which is
        // given the text "ignored", shows "Hero".
        EXPECT_EQ(textOf(bgChild(face, 24), "<text>name"), "Hero");
    }
    // The treasure face shows the grade's treasure scene in the line's place and carries the uid.
    cCardInfoScene* treasure = cCardInfoScene::create();
    ASSERT_TRUE(treasure->InitCardInfo_Treasure(item, 4, 321, handler()));
    EXPECT_EQ(multiOf(treasure->getLingBG()), "treasurehunt_S");
    EXPECT_EQ(treasure->getCardBack()->getControl("<btn>bg")->getUserValue(), 321);
    // The user data of the button is the face itself, so a press handler that gets the button can
    // reach the face it belongs to, while the user value gives it the uid.
    EXPECT_EQ(treasure->getCardBack()->getControl("<btn>bg")->getUserData(), treasure);
    // The dictionary face carries the given value; the refused and out-of-range forms draw nothing.
    cCardInfoScene* dictionary = cCardInfoScene::create();
    // Differs from the table's call in its fourth argument, true here. The button's value stays
    // 44, independent of that flag.
    ASSERT_TRUE(dictionary->InitCardInfo_ItemInfo_Dictionary(item, 7, 2, true, false, 44, nullptr, handler(), false,
                                                             false));
    EXPECT_EQ(dictionary->getCardBack()->getControl("<btn>bg")->getUserValue(), 44);
    cCardInfoScene* refused = cCardInfoScene::create();
    // An empty callback makes the call return false, and the card back is still null afterwards:
    // the refusal comes before anything is built.
    EXPECT_FALSE(refused->InitCardInfo_ItemInfo_HideLevel_Button(item, 2, {}, true));
    EXPECT_EQ(refused->getCardBack(), nullptr);
    // Index 0 is accepted in the table above. 5 and -1 check both ends of the range, so a negative
    // index must be caught as well as one that is too large.
    EXPECT_FALSE(cCardInfoScene::create()->InitCardInfo_RandomCard(5, 2));
    EXPECT_FALSE(cCardInfoScene::create()->InitCardInfo_RandomCard(-1, 2));
}

// Follows one face through pause and resume, then draws a second one in sleep mode. Pausing keeps
// the hologram sprites and stops their animation; sleep mode leaves the layers out.
TEST_F(CardVariants, HologramsPlayOnlyWhileTheEffectFlagIsSetAndNeverInSleepMode) {
    cCardInfoScene* face = cCardInfoScene::create();
    ASSERT_TRUE(face->InitCardInfo_RondelItem(owned(6000), false));
    // Walks from the tagged layer to its "<layer>hologram" control and on to the first child
    // there. Null at any step gives null, so the assertion on back and front covers the whole
    // path.
    auto spriteIn = [&](int tag) -> CCZqSprite* {
        auto* layer = dynamic_cast<CCZqUILayer*>(bgChild(face, tag));
        engine::Node* holder = layer ? layer->getControl("<layer>hologram") : nullptr;
        return holder && !holder->getChildren().empty() ? dynamic_cast<CCZqSprite*>(holder->getChildren()[0]) : nullptr;
    };
    // Tag 20 is the hologram behind the character name layer's tag 24 and tag 25 the one after it;
    // the scene names checked below tell back from front.
    CCZqSprite* back = spriteIn(20);
    CCZqSprite* front = spriteIn(25);
    ASSERT_TRUE(back && front);
    EXPECT_EQ(multiOf(back), "holo_back");
    EXPECT_EQ(multiOf(front), "holo_front");
    EXPECT_EQ(front->getChildren().size(), 1u);  // the grade effect rides on the front
    // A modal popup pauses the effects of every view below the scene, the card faces among them.
    engine::Node* holder = engine::Node::create();
    // The pause is called on a parent node, as a scene would do it, so it has to go down through
    // the face to sprites several levels below. Calling it on the sprites would not test that
    // path.
    holder->addChild(face);
    cSceneBase::SetAllChildPlayEffect(holder, false, false);
    EXPECT_FALSE(back->aniIsPlaying());
    EXPECT_FALSE(front->aniIsPlaying());
    // The same two sprite pointers are checked again, so resuming has to restart the existing
    // animations and must not depend on drawing the face anew.
    cSceneBase::SetAllChildPlayEffect(holder, true, false);
    EXPECT_TRUE(back->aniIsPlaying());
    EXPECT_TRUE(front->aniIsPlaying());
    // Sleep mode is on just while the second face is drawn and is off again before the checks. The
    // layers are still missing then, because the decision is taken at drawing time.
    g->getOption()->setSleepMode(true);
    cCardInfoScene* sleeping = cCardInfoScene::create();
    ASSERT_TRUE(sleeping->InitCardInfo_RondelItem(owned(6001), false));
    g->getOption()->setSleepMode(false);
    EXPECT_EQ(bgChild(sleeping, 20), nullptr);
    EXPECT_EQ(bgChild(sleeping, 25), nullptr);
}

// Covers the three icons and the two cases without a mark. Two inputs decide: whether the card's
// uid stands in the player's defence record, and whether its limit time is still ahead.
TEST_F(CardVariants, TheTreasureMarkFollowsTheLoginRecordAndTheLimit) {
    // Makes 6109 the player's current character card, which gets no mark even with a limit that is
    // still running.
    me()->stCharInfo.ownedItemUID = 6109;
    TreasureDefItem_Game defence{};
    // 6100 and 6101 are the defending cards; the other slots stay 0 from the initialisation and
    // match none of the uids used here.
    defence.defOwnedItemUID[0] = 6100;
    defence.defOwnedItemUID[1] = 6101;
    cTreasureExternInfo::sharedClass()->setTreasureDefItemInfo(defence);
    // 6100 defends and its limit passed one second ago: icon2. 6101 defends with 50 left: icon3.
    // 6102 does not defend but has 50 left: icon1. 6103 has a limit equal to now, which already
    // counts as over, so it has no mark. 6109 has 50 left too but is the player's current card.
    const struct {
        int64_t uid;
        int64_t limit;  // relative to now
        const char* icon;
    } cases[] = {{6100, -1, "treasurehunt_icon2"}, {6101, 50, "treasurehunt_icon3"}, {6102, 50, "treasurehunt_icon1"},
                 {6103, 0, nullptr},               {6109, 50, nullptr}};
    for (const auto& c : cases) {
        cRondelItem* card = owned(c.uid);
        // The table holds offsets and the record holds a point in time, so the offset is added to
        // the fixture's now. It is set before the face is drawn and its state updated, since both
        // work from this record.
        card->GetHaveItem()->treasureDieItemLimitTime = now + c.limit;
        cCardInfoScene* face = cCardInfoScene::create();
        ASSERT_TRUE(face->InitCardInfo_RondelItem(card, false));
        face->UpdateTreasureState();
        engine::Node* mark = bgChild(face, 9);
        // The empty string stands for no mark on both sides, so that one comparison covers present
        // and absent marks and neither a null node nor a null name is read.
        EXPECT_EQ(mark ? multiOf(mark) : "", c.icon ? c.icon : "") << c.uid;
        if (mark) { EXPECT_EQ(mark->getLocalZOrder(), 11); }
    }
    // The info object is shared by the whole process. Emptying the record keeps 6100 and 6101 from
    // counting as defenders in tests that run later.
    cTreasureExternInfo::sharedClass()->setTreasureDefItemInfo(TreasureDefItem_Game{});
}

// Both keys have an entry in the string table, yet they are drawn differently. "ex_own" is drawn
// as the scene of that name, while "ex_text" falls back to the text layout "limited_3", filled
// with the string.
TEST_F(CardVariants, TheExplanationComesFromTheCardsFileOrTheTextLayout) {
    cStringTable::sharedClass()->setEntries({{"ex_text", "Event card"}, {"ex_own", "Own scene"}});
    for (const auto& [key, multi] : {std::pair{"ex_text", "limited_3"}, std::pair{"ex_own", "ex_own"}}) {
        _ITEM_INFO row = itemRow(2200, 2, 7);
        // The card's file is named on the row because the choice between own scene and text layout
        // depends on what that file contains.
        std::strcpy(row.lobbySpr, "char7.zqspr");
        std::strcpy(row.EventDescIndex, key);
        // The plain kCard row goes in beside the changed one because the last part of the test
        // looks it up again.
        putItems({row, itemRow(kCard, 2, 7)});
        cCardInfoScene* face = cCardInfoScene::create();
        ASSERT_TRUE(face->InitCardInfo_ItemInfo_Enchant(g->getItemInfo(2200), 2));
        engine::Node* explain = bgChild(face, 14);
        ASSERT_NE(explain, nullptr) << key;
        EXPECT_EQ(explain->getLocalZOrder(), 13);
        EXPECT_EQ(multiOf(explain), multi);
        // The text control is read for the text layout alone; the card's own scene brings its
        // picture itself.
        if (std::strcmp(multi, "limited_3") == 0) { EXPECT_EQ(textOf(explain, "<_text>info"), "Event card"); }
    }
    // The key "0" explains nothing.
    cCardInfoScene* plain = cCardInfoScene::create();
    ASSERT_TRUE(plain->InitCardInfo_ItemInfo_Enchant(g->getItemInfo(kCard), 2));
    EXPECT_EQ(bgChild(plain, 14), nullptr);
}

TEST_F(CardVariants, TheExclusiveSetMarkByGradeAndThePaidMark) {
    cCardInfoScene* face = cCardInfoScene::create();
    ASSERT_TRUE(face->InitCardInfo_RondelItem(owned(6200), false));
    // Grade 3 takes the frame for C to A+ and grade 4 the one for S and S+. The same face is
    // marked twice, so the second call has to replace the first mark under tag 17 and not add
    // another beside it.
    for (const auto& [grade, multi] : {std::pair{3, "back_C_A+_active_job"}, std::pair{4, "back_S_S+_active_job"}}) {
        face->setVisiblePrivateSetCharacter(true, grade);
        engine::Node* mark = bgChild(face, 17);
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->getLocalZOrder(), 5);
        EXPECT_EQ(multiOf(mark), multi);
    }
    // Switching off takes the node out of the background instead of hiding it, so the lookup by
    // tag comes back empty.
    face->setVisiblePrivateSetCharacter(false, 4);
    EXPECT_EQ(bgChild(face, 17), nullptr);
    // The paid mark's order 23 puts it above the set mark at 5, the treasure mark at 11 and the
    // explanation at 13, should they share a card.
    face->updatePaidCurrency();
    EXPECT_EQ(multiOf(bgChild(face, 10)), "gold_bg");
    EXPECT_EQ(bgChild(face, 10)->getLocalZOrder(), 23);
    EXPECT_EQ(face->getCardInfoSceneCover(), nullptr);  // the paid mark is no cover
}

// Calls the tap handler directly with a control name and a node. The name's last digit gives the
// socket, the node's user value the jewel, and the jewel's number of abilities helps to choose the
// tooltip scene.
TEST_F(CardVariants, ASocketTapOpensTheJewelTooltipOfItsSocket) {
    cStringTable::sharedClass()->setEntries({{"nm_jewel", "Ruby"}});
    _ITEM_INFO jewel = itemRow(kJewel, 39);
    std::strcpy(jewel.itemNameIndex, "nm_jewel");
    _ITEM_INFO card = itemRow(kCard, 2, 7);
    std::strcpy(card.lobbySpr, "char7.zqspr");
    // The second jewel is a copy with the next uid, so both share the name key and all three
    // tooltips are titled "Ruby".
    _ITEM_INFO multi = jewel;
    multi.itemInfoUID = kJewel + 1;
    putItems({card, jewel, multi});
    // One single-ability jewel and one with two abilities.
    JEWEL_INFO single = datatest::zeroed<JEWEL_INFO>();
    single.GroupID = 1;
    single.JewelID = kJewel;
    single.ability[0] = 3;
    // Copied after the first ability is set, so this jewel has abilities 3 and 2 while the single
    // one has 3 alone.
    JEWEL_INFO twofold = single;
    twofold.JewelID = kJewel + 1;
    twofold.ability[1] = 2;
    // The records go through a data file and the loader, so the tooltip reads them from the same
    // table as in the running program.
    root.putRecords("Data/JewelInfo.dat", std::vector<JEWEL_INFO>{single, twofold});
    ASSERT_TRUE(items->LoadJewelInfo("Data/JewelInfo.dat"));
    cCardInfoScene* face = cCardInfoScene::create();
    ASSERT_TRUE(face->InitCardInfo_RondelItem(owned(6300), false));
    // The scene name joins the socket number and the kind of jewel. Socket 3 with one ability
    // gives "jewel_info_3_single" and socket 2 with two gives "jewel_info_2_multi", but socket 1
    // with one ability has no suffix: "jewel_info_1".
    const struct {
        const char* control;
        int jewel;
        const char* tooltip;
    } cases[] = {{"<btn>card_jewel_1", kJewel, "jewel_info_1"},
                 {"<btn>card_jewel_3", kJewel, "jewel_info_3_single"},
                 {"<btn>card_jewel_2", kJewel + 1, "jewel_info_2_multi"}};
    for (const auto& c : cases) {
        // A bare node is enough as the button, because the jewel id travels in its user value.
        engine::Node* button = engine::Node::create();
        button->setUserValue(c.jewel);
        // Counted anew in each pass, since a tooltip opened earlier in the loop is still a child
        // of the face. The new one is the last child.
        const size_t before = face->getChildren().size();
        face->OnCommandJewelInfo(button, const_cast<char*>(c.control));
        ASSERT_EQ(face->getChildren().size(), before + 1) << c.control;
        engine::Node* tip = face->getChildren().back();
        EXPECT_EQ(multiOf(tip), c.tooltip);
        EXPECT_EQ(textOf(tip, "<text>jewel_title"), "Ruby");
        if (c.jewel == kJewel + 1) {  // one line per ability
            EXPECT_NE(textOf(tip, "<text>body").find('\n'), std::string::npos);
        }
    }
    // A jewel id or socket below 1 opens nothing.
    const size_t count = face->getChildren().size();
    // The arguments are socket, then jewel. Each call has one valid number and one 0, so either of
    // them alone must stop the tooltip.
    face->ShowJewelInfoToolTip(0, kJewel);
    face->ShowJewelInfoToolTip(1, 0);
    EXPECT_EQ(face->getChildren().size(), count);
}

// Fills cells through the popup's scroll callback, the path a cell takes when it comes into view,
// for an owned and a missing card.
TEST_F(CardVariants, EncyclopediaCardCellsDrawTheRecordsGradeAndTheOwnedCheck) {
    cCharacterCardLuckyItemPopup* book = cCharacterCardLuckyItemPopup::node();
    ASSERT_NE(book, nullptr);
    // The list takes pointers to records, so the record is declared outside the loop and lives
    // until the test ends.
    _CardDictionary record{};
    record.characterType = 7;
    record.grade = 4;
    book->setCardList({&record});
    for (bool have : {true, false}) {
        cSlotItemLayer* cell = cSlotItemLayer::simpleUI("spr/lobby_card_character.zqspr", "dict_cell");
        ASSERT_NE(cell, nullptr);
        // All that the fill reads, from slot type to ownership, is set before the cell is reported
        // visible, because the cell is filled once.
        cell->setSlotType(SLOT_ITEM_DICTIONARY_CARD);
        cell->setItemInfo(g->getItemInfo(kCard));
        cell->setCardDictionary(0);
        cell->setIsHaveItem(have);
        book->scrollOnChangeVisible(cell, true);
        auto* face = dynamic_cast<cCardInfoScene*>(cell->getControl("<layer>card")->getChildByTag(0));
        ASSERT_NE(face, nullptr);
        // The grade is the record's 4; the cell itself was given just the item, the list index and
        // the ownership.
        EXPECT_EQ(face->getCardGradeType(), 4);
        EXPECT_TRUE(face->getIsButton());
        // The top level (3) drawn on the level line.
        EXPECT_EQ(cardtest::shownScene(cardtest::control(face->getLingBG(), "<scene>num")), "num_3");
        EXPECT_EQ(cell->getControl("<scene>card_check")->isVisible(), have);
        // Scrolling reports the same cell again and again. Without the load mark each report would
        // put one more face into the layer.
        book->scrollOnChangeVisible(cell, true);  // filled once
        EXPECT_EQ(cell->getControl("<layer>card")->getChildren().size(), 1u);
    }
    // An index beyond the list draws nothing, but the cell counts as loaded.
    cSlotItemLayer* stray = cSlotItemLayer::simpleUI("spr/lobby_card_character.zqspr", "dict_cell");
    stray->setSlotType(SLOT_ITEM_DICTIONARY_CARD);
    stray->setItemInfo(g->getItemInfo(kCard));
    // The list holds one record, so 3 lies past its end. Marking the cell as loaded all the same
    // keeps later scroll reports from trying again.
    stray->setCardDictionary(3);
    book->scrollOnChangeVisible(stray, true);
    EXPECT_TRUE(stray->getIsLoadComplete());
    EXPECT_TRUE(stray->getControl("<layer>card")->getChildren().empty());
}

// Builds a small layout with two text controls, of which just "<text>title" has script data, and
// reads a font from it. The second half checks how a name is fitted into a box.
TEST_F(CardVariants, ANameFontComesFromItsTextTracksScriptInTheControlsColour) {
    cardtest::Spr f;
    f.scene("mark");
    // The track's own text is "-" and its script names the string key "nm_card". The font has to
    // show "Hero", the string behind the key, which proves the script is the source.
    f.multi("names", {R"({"name":"<text>title","kind":"text","label":"-","text":"-",)"
                      R"("textData":{"rect":[0,40,120,0],"size":12,"color":[10,200,30,255]},)"
                      R"("script":{"text":"nm_card","rect":[0,40,120,0]}})",
                      cardtest::Spr::text("<text>plain")});
    root.put("spr/names.zqspr", f.doc());
    CCZqUILayer* layer = CCZqUILayer::simpleUI("spr/names.zqspr", "names");
    ASSERT_NE(layer, nullptr);
    CCZqFontEx* font = cCardInfoScene::CreateFontFromTextTrack(layer, "<text>title");
    ASSERT_NE(font, nullptr);
    EXPECT_STREQ(font->getText().c_str(), "Hero");
    const engine::Color4B colour = font->getTextColor();
    EXPECT_EQ(colour.r, 10);
    EXPECT_EQ(colour.g, 200);
    EXPECT_EQ(colour.b, 30);
    // No script data, no control, no layer: none.
    EXPECT_EQ(cCardInfoScene::CreateFontFromTextTrack(layer, "<text>plain"), nullptr);
    EXPECT_EQ(cCardInfoScene::CreateFontFromTextTrack(layer, "<text>missing"), nullptr);
    EXPECT_EQ(cCardInfoScene::CreateFontFromTextTrack(nullptr, "<text>title"), nullptr);

    // A name is laid out centred both ways, its box no taller than two lines of the font.
    cCardInfoScene::SetNameFontStyle(font, "Long Name", engine::Size(80.0f, 100.0f));
    EXPECT_STREQ(font->getText().c_str(), "Long Name");
    EXPECT_TRUE(font->isLayoutEnabled());
    EXPECT_EQ(font->getLayoutAlignment(), CCZqFont::kTextAlignment_Center);
    EXPECT_EQ(font->getVertAlignment(), CCZqFont::kVertAlignment_Center);
    EXPECT_FLOAT_EQ(font->getLayoutWidth(), 80.0f);
    EXPECT_FLOAT_EQ(font->getContentSize().height, 100.0f);  // a font of size 0 leaves the box
    // Two lines of size 20 make 40, less than the box's 100, so the height becomes 40. The style
    // is applied again because the limit is worked out from the font size during the call.
    font->setFontSize(20.0f);
    cCardInfoScene::SetNameFontStyle(font, "Long Name", engine::Size(80.0f, 100.0f));
    EXPECT_FLOAT_EQ(font->getContentSize().height, 40.0f);
}

// The marks 1 to 3 each pick a scene of the tag control. 0 means no mark, and 4, past the known
// ones, hides the control in the same way.
TEST_F(CardVariants, EncyclopediaCardCellsTagTheEntrysMark) {
    cCharacterCardLuckyItemPopup* book = cCharacterCardLuckyItemPopup::node();
    ASSERT_NE(book, nullptr);
    const struct {
        int mark;
        const char* tag;  // null: hidden
    } cases[] = {{0, nullptr}, {1, "tag_new"}, {2, "tag_hot"}, {3, "tag_event"}, {4, nullptr}};
    for (const auto& c : cases) {
        _CardDictionary record{};
        record.characterType = 7;
        record.grade = 2;
        record.mark = c.mark;
        // The list is set anew with this pass's record, so index 0 of the new cell refers to the
        // mark under test.
        book->setCardList({&record});
        cSlotItemLayer* cell = cSlotItemLayer::simpleUI("spr/lobby_card_character.zqspr", "dict_cell");
        ASSERT_NE(cell, nullptr);
        cell->setSlotType(SLOT_ITEM_DICTIONARY_CARD);
        cell->setItemInfo(g->getItemInfo(kCard));
        cell->setCardDictionary(0);
        book->scrollOnChangeVisible(cell, true);
        engine::Node* tag = cell->getControl("<scene>tag");
        // The control is part of the cell's layout whatever the mark is, so its visibility is
        // checked and not its presence.
        EXPECT_EQ(tag->isVisible(), c.tag != nullptr) << c.mark;
        if (c.tag) { EXPECT_EQ(cardtest::shownScene(tag), c.tag) << c.mark; }
    }
}

}  // namespace

namespace {

// Compares two ways to draw the same period row: a table card shows a picture for its kind, a
// player's record shows the time and the number of uses.
TEST_F(CardVariants, APeriodCardOfTheTableShowsItsKindOrItsDuration) {
    // Writes a table with one row for kCard and loads it again, so a face drawn afterwards sees
    // the new kind and duration. It has to be called before the face is created.
    auto putPeriod = [&](int kind, int useDay) {
        stPERIOD_ITEM r = datatest::zeroed<stPERIOD_ITEM>();
        r.stockID = kCard;
        r.PeriodType = static_cast<uint8_t>(kind);
        r.UseDay = useDay;
        r.UseCount = 3;
        root.putRecords("Data/PeriodItem.dat", std::vector<stPERIOD_ITEM>{r});
        ASSERT_TRUE(items->LoadPeriodItemTables("Data/PeriodItem.dat"));
    };
    // Kinds 2 and 4 share one picture, so the mapping is not one to one.
    const std::pair<int, const char*> kinds[] = {{2, "limited_7"}, {4, "limited_7"}, {3, "limited_6"}, {1, "limited_5"}};
    for (const auto& [kind, multi] : kinds) {
        putPeriod(kind, 0);
        cCardInfoScene* face = cCardInfoScene::create();
        ASSERT_TRUE(face->InitCardInfo_ItemInfo_Enchant(g->getItemInfo(kCard), 2));
        EXPECT_EQ(multiOf(bgChild(face, 12)), multi) << kind;
        // Tag 13 is the count of uses. The row has 3 of them, but a table card leaves the count
        // out.
        EXPECT_EQ(bgChild(face, 13), nullptr);
        // Without the period flag nothing is drawn.
        cCardInfoScene* quiet = cCardInfoScene::create();
        // Spells out the arguments that the shorter call above leaves to their defaults, because
        // the flags to be turned off come last.
        ASSERT_TRUE(quiet->InitCardInfo_ItemInfo_Enchant(g->getItemInfo(kCard), 2, false, false, nullptr, {}, false, false));
        EXPECT_EQ(bgChild(quiet, 12), nullptr);
    }
    // Shown in full (a player's record with the period flag): the duration in days, then hours, and the uses.
    for (const auto& [useDay, text] : {std::pair{2 * 86400 + 5, "2 days"}, std::pair{5 * 3600, "5 hours"}}) {
        // UseDay holds seconds here. 2 * 86400 + 5 is 172805, which holds two whole days, and the
        // 5 left over are dropped. 5 * 3600 is 18000, less than a day, so it is shown as 5 hours.
        putPeriod(1, useDay);
        stCHARINFO record{};
        record.itemInfoUID = kCard;
        record.gradeType = 2;
        cCardInfoScene* face = cCardInfoScene::create();
        ASSERT_TRUE(face->InitCardInfo_DefaultChar(&record, false, nullptr, {}, true));
        // The kind is 1 as in the table above, but the full form uses "limited_1" with a text
        // instead of "limited_5". The count under tag 13 comes from UseCount 3.
        EXPECT_EQ(multiOf(bgChild(face, 12)), "limited_1");
        EXPECT_EQ(textOf(bgChild(face, 12), "<_text>limited"), text);
        EXPECT_EQ(cardtest::numberOf(bgChild(face, 13), "<imgNum>num"), "3h");
    }
}

}  // namespace

namespace {

// The lucky item half of the encyclopedia. It goes through the same scroll callback as the cards,
// but the slot type sends it to other controls of the cell.
TEST_F(CardVariants, EncyclopediaLuckyItemCellsShowTheRecordsItemAndName) {
    // The dictionary record refers to a skill by id, so skill 650 has to be in the table for the
    // icon to be drawn.
    putSkills({skillRow(650, 2)});
    cStringTable::sharedClass()->setEntries({{"nm_lucky", "Clover"}});
    _LuckyItemDictionary record{};
    record.id = 650;
    // Copies the eight letters without a terminator; bytes of the field after them are zero from
    // the initialisation.
    std::memcpy(record.nameKey, "nm_lucky", 8);
    // The map key 77 and the record's id 650 differ on purpose of the check: the cell is given 77,
    // and the icon must end up with 650.
    gDataFileMan->setLuckItemDictionary({{77, record}});
    cCharacterCardLuckyItemPopup* book = cCharacterCardLuckyItemPopup::node();
    for (bool have : {false, true}) {
        cSlotItemLayer* cell = cSlotItemLayer::simpleUI("spr/lobby_card_character.zqspr", "dict_cell");
        ASSERT_NE(cell, nullptr);
        cell->setSlotType(SLOT_ITEM_DICTIONARY_LUCKY);
        cell->setLuckyItemDictionary(77);
        cell->setIsHaveItem(have);
        book->scrollOnChangeVisible(cell, true);
        auto* icon = dynamic_cast<cLuckyItemInfoScene*>(cell->getControl("<layer>Luckitem")->getChildByTag(0));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getSkillUID(), 650);
        EXPECT_EQ(textOf(cell, "<text>itemname"), "Clover");
        EXPECT_EQ(cell->getControl("<scene>check")->isVisible(), have);
    }
}

}  // namespace

namespace {

// Here the face decides for itself from an owner's data whether the mark is due, whereas
// setVisiblePrivateSetCharacter is told.
TEST_F(CardVariants, TheExclusiveSetMarkFollowsTheOwnersCardAndItsSet) {
    // Character 8 is of an exclusive group at grade 4 only; it needs no private items here.
    putKinds({{8, 4, {}, cLuckyItemManager::kPrivateProperty}});
    const struct {
        int grade;
        bool shown;
    } cases[] = {{4, true}, {2, false}};
    for (const auto& c : cases) {
        // A copy of the player, so giving it another card and grade leaves the fixture's own
        // player as it was.
        USERINFO owner = *me();
        owner.stCharInfo.itemInfoUID = kHighCard;
        owner.stCharInfo.gradeType = c.grade;
        cCardInfoScene* face = cCardInfoScene::create();
        // The card gets the owner's item and grade and a uid of its own, 6404 and 6402. The grade
        // is thus the one thing that decides: 4 is exclusive and marked, 2 is not.
        ASSERT_TRUE(face->InitCardInfo_RondelItem(owned(6400 + c.grade, c.grade, -1, -1, kHighCard), false));
        face->SetActivePrivateSetCharacter(&owner);
        engine::Node* mark = bgChild(face, 17);
        EXPECT_EQ(mark != nullptr, c.shown) << c.grade;
        if (mark) { EXPECT_EQ(multiOf(mark), "back_S_S+_active_job"); }
    }
}

}  // namespace
