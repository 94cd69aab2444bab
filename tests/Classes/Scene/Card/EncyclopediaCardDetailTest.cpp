// The encyclopedia's card detail: its page per grade, the entry its buttons carry, the special
// abilities, the recommended lucky items sliding in over the picture, the comparison choice grid
// and the comparison detail, the history that "<btn>back" walks through them, and the
// illustration fetched from a loopback HTTPS picture server.
#include <gtest/gtest.h>

#include <utility>
#include <string>
#include <vector>

#include "CardFaceFixture.h"
#include "EncyclopediaScreenFixture.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CUrlImageCache.h"
#include "ui/CUrlImageLayer.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/Card/cCharacterCardLuckyItemPopup.h"
#include "screens/Card/cSlotItemLayer.h"
#include "screens/Encyclopedia/CardDictionaryFields.h"
#include "model/Data/SkillRecords.h"
#include "model/cUtil.h"
#include "contentpeer/TestCertificates.h"
#include "picturepeer/PicturePeer.h"
#include "zqrender/XSprAniData.h"
#include "model/Account/cGlobal.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

using Popup = cCharacterCardLuckyItemPopup;

// The lookup helpers search the popup's present tree at every call. Commands replace pages and
// rebuild the grid, so a test asks again after each command instead of keeping an old pointer.
class EncyclopediaCardDetail : public encyclopediatest::Screen {
protected:
    void SetUp() override {
        Screen::SetUp();
        putKinds({{7, 2, {4, 1}}, {7, 5, {3, 1}}, {8, 2, {0, 2}}, {8, 3, {0, 2}}});
        // Skills 501 and 502 exist and 999 does not; the test of the recommended items relies on
        // that difference.
        putSkills({skillRow(501, 1), skillRow(502, 2)});
        // These texts are reached by key: entry() puts info_7 in each record, and the detail test
        // names sa_3 as its special ability.
        cStringTable::sharedClass()->setEntries({{"nm_card", "Hero"}, {"info_7", "A brave hero"}, {"sa_3", "Lucky start"}});
    }
    // All entries share one info text, so a test varies just the id, character type, grade and
    // mark. A mark of 0 shows no tag.
    static _CardDictionary entry(int id, int type, int grade, int mark = 0) {
        _CardDictionary r = shownEntry(id, type, grade);
        r.mark = mark;
        std::strncpy(r.infoKey, "info_7", sizeof r.infoKey - 1);
        return r;
    }
    // Presses the face of the list's index-th cell.
    static void pressCell(Popup* book, int index) {
        auto* cell = dynamic_cast<cSlotItemLayer*>(book->getScrollLayer()->getItemByIndex(index));
        // A failed ASSERT leaves this helper only; the calling test runs on.
        ASSERT_NE(cell, nullptr);
        // The handler is called directly with the cell as its sender, so no touch has to be
        // simulated.
        book->OnCommandList(cell, const_cast<char*>("<btn>bg"));
    }
    static std::string buttonScene(CCZqUILayer* layer, const char* name) {
        CCZqMenuItemSprite* item = layer ? layer->getControlAsCCZqMenuItemSprite(name) : nullptr;
        return item ? cardtest::shownScene(item->getNormalSprite()) : "<none>";
    }
    // The choice page is a tagged child of the comparison layer; the result is null while that
    // step is not built.
    static CCZqUILayer* choice(Popup* book) {
        return dynamic_cast<CCZqUILayer*>(
            book->getControl("<layer>list_compare")->getChildByTag(Popup::kTagCompareChoice));
    }
    // Null when there is no choice page, so callers check it before counting rows.
    static CCZqScrollLayerEx* grid(Popup* book) {
        CCZqUILayer* c = choice(book);
        return c ? dynamic_cast<CCZqScrollLayerEx*>(c->getControl("<scroll>item")) : nullptr;
    }
    // The character type and grade of each card face of the grid, row by row.
    static std::vector<std::pair<int, int>> gridCards(Popup* book) {
        std::vector<std::pair<int, int>> cards;
        CCZqScrollLayerEx* scroll = grid(book);
        // The null test sits in the loop condition, so a missing grid yields an empty list.
        // Children that are not card slots, and slots without a face, are passed over in the same
        // way.
        for (int i = 0; scroll && i < scroll->getItemCount(); ++i)
            for (engine::Node* child : scroll->getItemByIndex(i)->getChildren()) {
                auto* slot = dynamic_cast<CCZqUILayer*>(child);
                engine::Node* layer = slot ? slot->getControl("<layer>card") : nullptr;
                auto* face = layer && !layer->getChildren().empty()
                                 ? dynamic_cast<cCardInfoScene*>(layer->getChildren().front())
                                 : nullptr;
                if (face) cards.emplace_back(face->getCardCharacterType(), face->getCardGradeType());
            }
        return cards;
    }
    // Presses the card face inside a layer.
    static void pressFace(engine::Node* layer, Popup* book, bool compareChoice) {
        ASSERT_NE(layer, nullptr);
        ASSERT_FALSE(layer->getChildren().empty());
        auto* face = dynamic_cast<cCardInfoScene*>(layer->getChildren().front());
        ASSERT_NE(face, nullptr);
        // The button belongs to the card's back layer, and it is this button, not the face, that
        // the handlers receive as sender.
        engine::Node* bg = face->getCardBack()->getControl("<btn>bg");
        ASSERT_NE(bg, nullptr);
        // The same face button leads to two handlers: true is for a face in the choice grid, where
        // the press picks the second card, and false sends it to the detail comparison handler.
        if (compareChoice)
            book->OnCommandCompareSecondCard(bg, const_cast<char*>("<btn>bg"));
        else
            book->OnCommandDetailCardInfoCompare(bg, const_cast<char*>("<btn>bg"));
    }
};

TEST_F(EncyclopediaCardDetail, TheDetailPageFollowsTheGradeAndCarriesItsEntry) {
    struct Case {
        int grade;
        const char* page;
    };
    // Grade 2 and grade 5 fall on different detail pages; everything else checked in the loop must
    // be the same on both.
    for (const Case c : {Case{2, "chacard_info_1"}, Case{5, "chacard_info_2"}}) {
        SCOPED_TRACE(c.page);
        // Id 4 differs from the cell index 0 and from character type 7, so the user values below
        // can only match if the buttons carry the id.
        _CardDictionary r = entry(4, 7, c.grade);
        r.ability1Icon = 3;
        std::strncpy(r.ability1Key, "sa_3", sizeof r.ability1Key - 1);
        putDictionary({r});
        Popup* book = open();
        ASSERT_NE(book, nullptr);
        pressCell(book, 0);
        CCZqUILayer* detail = view(book, Popup::kTagDetail);
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(cardtest::multiOf(detail), c.page);
        // The states seen in these tests are 0 for the list, 1 for the detail, 2 for the
        // comparison grid, 3 for the comparison detail and 4 for the illustration.
        EXPECT_EQ(book->getCurCardListState(), 1);
        for (const char* b : {"<btn>btn_chat_link", "<btn>btn_compare", "<btn>btn_luckyitem", "<btn>btn_character"})
            EXPECT_EQ(detail->getControl(b)->getUserValue(), 4) << b;
        EXPECT_FALSE(detail->getControl("<btn>btn_user_card")->isVisible());
        EXPECT_FALSE(detail->getControl("<text>InfoTitle_job")->isVisible()) << "not a set character";
        EXPECT_TRUE(book->getControl("<scene>infor_bg")->isVisible());
        EXPECT_FALSE(book->getControl("<layer>list_compare")->isVisible());
        EXPECT_EQ(cardtest::textOf(detail, "<text>InfoText"), "A brave hero");
        EXPECT_FALSE(detail->getControl("<layer>card")->getChildren().empty()) << "the card face";
        // Special ability 1 shown with its icon and text, ability 2 absent.
        CCZqUILayer* special = nullptr;
        // The special layer may hold other nodes, so the loop picks out the UI page among its
        // children.
        for (engine::Node* child : detail->getControl("<layer>special")->getChildren())
            if (auto* page = dynamic_cast<CCZqUILayer*>(child)) special = page;
        ASSERT_NE(special, nullptr);
        EXPECT_EQ(cardtest::multiOf(special), "chacard_info_3");
        // Each ability has a lit background and an "_off" one, and just one of the pair is
        // visible: the lit one for ability 1, the other for ability 2, whose icon layer is hidden
        // as well.
        EXPECT_FALSE(special->getControl("<scene>s+_bg_01_off")->isVisible());
        EXPECT_TRUE(special->getControl("<scene>s+_bg_01")->isVisible());
        // The page name is built from the record's icon number: ability1Icon 3 gives
        // SpecialIcon_3_80.
        EXPECT_EQ(cardtest::multiOf(special->getControl("<_layer>icon1")->getChildren().front()), "SpecialIcon_3_80");
        EXPECT_EQ(cardtest::textOf(special, "<_text>icon1"), "Lucky start");
        EXPECT_FALSE(special->getControl("<scene>s+_bg_02")->isVisible());
        EXPECT_FALSE(special->getControl("<_layer>icon2")->isVisible());
        EXPECT_TRUE(special->getControl("<scene>s+_bg_02_off")->isVisible());
        // The popup is taken down so the next grade opens a new one on the dictionary written in
        // its own pass.
        book->removeFromParent();
    }
}

TEST_F(EncyclopediaCardDetail, TheLuckyItemButtonSlidesInTheRecommendedItemsAndBack) {
    _CardDictionary r = entry(1, 7, 2);
    // 501 shown, 0 skipped, 999 unknown: the filling ends there and 502 stays out.
    const int recommended[4] = {501, 0, 999, 502};
    for (int i = 0; i < 4; ++i) r.recommend[i] = recommended[i];
    putDictionary({r});
    owned(100, 2);
    Popup* book = open();
    ASSERT_NE(book, nullptr);
    pressCell(book, 0);
    CCZqUILayer* detail = view(book, Popup::kTagDetail);
    ASSERT_NE(detail, nullptr);
    // Seen before the press, so that both its hiding and its return at the end can be told.
    EXPECT_TRUE(detail->getControl("<scene>get")->isVisible());
    EXPECT_EQ(buttonScene(detail, "<btn>btn_luckyitem"), "btn_pop2a");

    // One command works as a toggle: the first press brings the items in, the second below puts
    // the card face back, and the flag and the button picture change with it.
    detail->sendCommand("<btn>btn_luckyitem");
    EXPECT_TRUE(book->getShowRecommendLuckyItem());
    EXPECT_EQ(buttonScene(detail, "<btn>btn_luckyitem"), "btn_pop2b");
    EXPECT_FALSE(detail->getControl("<scene>get")->isVisible());
    EXPECT_FALSE(detail->getControl("<scene>icon_illust_1")->isVisible());
    engine::Node* card = detail->getControl("<layer>card");
    auto* items = dynamic_cast<CCZqUILayer*>(card->getChildByTag(Popup::kTagDetailLuckyItems));
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(card->getChildren().size(), 1u) << "the picture is replaced";
    EXPECT_EQ(cardtest::multiOf(items), "luckyitem_recommend1");
    // The items start 200 points to the left and must rest at 0 after 0.125 + 0.15 = 0.275 of
    // stepped time. The check in between proves that they move gradually instead of jumping.
    EXPECT_FLOAT_EQ(items->getPosition().x, -200.0f);
    step(0.125f);
    EXPECT_GT(items->getPosition().x, -200.0f);
    EXPECT_LT(items->getPosition().x, 0.0f) << "still sliding half way";
    step(0.15f);
    EXPECT_FLOAT_EQ(items->getPosition().x, 0.0f);
    // Skill 502 exists, so its absence shows that the unknown 999 ends the filling, where the 0
    // before it was merely passed over.
    const size_t filled[4] = {1, 0, 0, 0};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(items->getControl(cardtest::numbered("<layer>Luckitem%d", i + 1).c_str())->getChildren().size(), filled[i])
            << i;

    detail->sendCommand("<btn>btn_luckyitem");
    EXPECT_FALSE(book->getShowRecommendLuckyItem());
    EXPECT_EQ(buttonScene(detail, "<btn>btn_luckyitem"), "btn_pop2a");
    EXPECT_EQ(card->getChildByTag(Popup::kTagDetailLuckyItems), nullptr);
    // The face is the layer's first child again, as the other helpers expect when they look for a
    // card.
    EXPECT_NE(dynamic_cast<cCardInfoScene*>(card->getChildren().front()), nullptr);
    EXPECT_TRUE(detail->getControl("<scene>get")->isVisible());
    book->removeFromParent();
}

TEST_F(EncyclopediaCardDetail, TheComparisonGridLeavesOutTheFirstCardAndSpacesFourARow) {
    // Entry 1 is the card compared from; entries 2 to 4 carry marks 1 to 3 and entry 5 carries
    // none, which gives the four tag cases of the first row.
    putDictionary({entry(1, 7, 2), entry(2, 8, 2, 1), entry(3, 8, 3, 2), entry(4, 7, 5, 3), entry(5, 7, 3),
                   entry(6, 8, 4)});
    Popup* book = open();
    ASSERT_NE(book, nullptr);
    book->setCardSortType(1);  // left from the list: the comparison starts from the defaults
    pressCell(book, 0);
    ASSERT_NE(view(book, Popup::kTagDetail), nullptr);
    view(book, Popup::kTagDetail)->sendCommand("<btn>btn_compare");
    EXPECT_EQ(book->getCurCardListState(), 2);
    // This is the entry's id, not its place in the list, which was 0.
    EXPECT_EQ(book->getFirstSelectCard(), 1);
    EXPECT_EQ(book->getCardSortType(), 9);
    EXPECT_TRUE(book->getControl("<layer>list_compare")->isVisible());
    EXPECT_FALSE(book->getControl("<layer>character")->isVisible());
    EXPECT_FALSE(book->getControl("<scroll>item")->isVisible());
    CCZqScrollLayerEx* scroll = grid(book);
    ASSERT_NE(scroll, nullptr);
    // Entries 2 to 6.
    EXPECT_EQ(gridCards(book), (std::vector<std::pair<int, int>>{{8, 2}, {8, 3}, {7, 5}, {7, 3}, {8, 4}}));
    // 613 points, 50-point cells: gap (613 - 200) / 5 = 82.6, kept as 82 whole points.
    ASSERT_EQ(scroll->getItemCount(), 2);
    engine::Node* row = scroll->getItemByIndex(0);
    // One cell takes 50 + 82 = 132 points, so four make a row of 528, and the 85 points left of
    // the 613 cannot hold a fifth.
    EXPECT_FLOAT_EQ(row->getContentSize().width, 4 * 132.0f);
    EXPECT_FLOAT_EQ(row->getContentSize().height, 132.0f);
    ASSERT_EQ(row->getChildren().size(), 4u);
    const char* tags[4] = {"tag_new", "tag_hot", "tag_event", nullptr};
    for (int n = 0; n < 4; ++n) {
        // Cells are tagged with their column, so tag n is also the factor of the x position.
        auto* cell = dynamic_cast<CCZqUILayer*>(row->getChildByTag(n));
        ASSERT_NE(cell, nullptr);
        EXPECT_FLOAT_EQ(cell->getPosition().x, 132.0f * n);
        if (tags[n])
            EXPECT_EQ(cardtest::shownScene(cell->getControl("<scene>tag")), tags[n]);
        else
            EXPECT_FALSE(cell->getControl("<scene>tag")->isVisible());
    }
    // Five cards fill one row of four and leave a single cell in the second.
    EXPECT_EQ(scroll->getItemByIndex(1)->getChildren().size(), 1u);
    // The sort bar stands over the grid and filters it.
    ASSERT_TRUE(book->getControl("<layer>top")->isVisible());
    auto* bar = dynamic_cast<CCZqUILayer*>(book->getControl("<layer>top")->getChildByTag(Popup::kTagCardSortBar));
    ASSERT_NE(bar, nullptr);
    bool chosen = false;
    // A filter button carries its grade as its tag, so the loop looks for tag 3 instead of
    // assuming which button number stands for that grade. It ends once the command has been taken.
    for (int i = 1; i <= 4 && !chosen; ++i) {
        const std::string name = cardtest::numbered("<_btn>class%d", i);
        if (bar->getControl(name.c_str()) && bar->getControl(name.c_str())->getTag() == 3) chosen = bar->sendCommand(name.c_str());
    }
    ASSERT_TRUE(chosen);
    EXPECT_EQ(gridCards(book), (std::vector<std::pair<int, int>>{{8, 3}, {7, 3}})) << "entries 3 and 5";
    // The filter is stored in the front history record, the one of the current step, which is how
    // coming back to the grid later finds it filtered still.
    EXPECT_EQ(book->getCardListStates().front().showGrade, 3);
    ASSERT_EQ(grid(book)->getItemCount(), 1);
    // The filter rebuilt the grid, so the row must be fetched again; the earlier pointer belongs
    // to the old content.
    row = grid(book)->getItemByIndex(0);
    ASSERT_EQ(row->getChildren().size(), 2u);

    // A card of the grid opens the comparison detail; back walks to the grid, the detail, the list.
    auto* second = dynamic_cast<CCZqUILayer*>(row->getChildByTag(1));
    pressFace(second->getControl("<layer>card"), book, true);
    EXPECT_EQ(book->getSecondSelectCard(), 5);
    EXPECT_EQ(book->getCurCardListState(), 3);
    CCZqUILayer* both = view(book, Popup::kTagCompareDetail);
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(cardtest::multiOf(both), "chacard_info_5");
    EXPECT_FALSE(book->getControl("<layer>top")->isVisible());
    EXPECT_FALSE(both->getControl("<layer>card_1")->getChildren().empty());
    EXPECT_FALSE(both->getControl("<layer>card_2")->getChildren().empty());
    // One button switches both cards here: each side gets its items under its own tag, and the
    // button turns to another picture than on the single detail page.
    both->sendCommand("<btn>btn_luckyitem");
    EXPECT_EQ(buttonScene(both, "<btn>btn_luckyitem"), "btn_charactercardbig");
    EXPECT_NE(both->getControl("<layer>card_1")->getChildByTag(Popup::kTagFirstLuckyItems), nullptr);
    EXPECT_NE(both->getControl("<layer>card_2")->getChildByTag(Popup::kTagSecondLuckyItems), nullptr);
    // The second card's items come in from the right, at +200, where those of the single detail
    // start at -200.
    EXPECT_FLOAT_EQ(both->getControl("<layer>card_2")->getChildByTag(Popup::kTagSecondLuckyItems)->getPosition().x, 200.0f);

    // Each back leaves exactly one step, so the states run 3, 2, 1, 0.
    book->sendCommand("<btn>back");
    EXPECT_EQ(book->getCurCardListState(), 2);
    ASSERT_NE(grid(book), nullptr);
    EXPECT_EQ(grid(book)->getItemCount(), 1) << "the grade filter of that step";
    book->sendCommand("<btn>back");
    EXPECT_EQ(book->getCurCardListState(), 1);
    EXPECT_NE(view(book, Popup::kTagDetail), nullptr);
    book->sendCommand("<btn>back");
    EXPECT_EQ(book->getCurCardListState(), 0);
    // The last back only reached the list; the popup itself stays open.
    EXPECT_FALSE(book->getIsClosingPopup());
    book->removeFromParent();
}

TEST_F(EncyclopediaCardDetail, AComparisonWithNoOtherCardShowsTheEmptyCell) {
    putDictionary({entry(1, 7, 2), entry(2, 9, 2)});  // character 9 has no item: never listed
    Popup* book = open();
    ASSERT_NE(book, nullptr);
    pressCell(book, 0);
    view(book, Popup::kTagDetail)->sendCommand("<btn>btn_compare");
    ASSERT_NE(grid(book), nullptr);
    // The scroll is not left empty: a single item with its own page stands where the rows would
    // be.
    ASSERT_EQ(grid(book)->getItemCount(), 1);
    EXPECT_EQ(cardtest::multiOf(grid(book)->getItemByIndex(0)), "character_i_nothing");
    book->removeFromParent();
}

// The illustration page and the in-game character of a card whose item names "game7.zqspr".
class EncyclopediaCardIllust : public EncyclopediaCardDetail {
protected:
    // The base SetUp comes first, and the item row and the sprite document are then added to what
    // it prepared.
    void SetUp() override {
        EncyclopediaCardDetail::SetUp();
        _ITEM_INFO card = itemRow(kCard, 2, 7);
        std::strcpy(card.itemNameIndex, "nm_card");
        std::strcpy(card.lobbySpr, "char7.zqspr");
        std::strcpy(card.inGameSpr, "game7.zqspr");
        std::strcpy(card.EventDescIndex, "0");
        putItems({card});
        // The in-game sprite needs both an Idle and a Dice action, since the test switches between
        // them, and each holds "<scene>tcv", the track whose colour is looked up by name.
        cardtest::Spr game;
        game.scene("body");
        game.multi("Idle", {cardtest::Spr::sc("<scene>tcv", "body")});
        game.multi("Dice", {cardtest::Spr::sc("<scene>tcv", "body")});
        // Stored under spr/ with the very name the item row gives in inGameSpr; with another name
        // the figure would not be found.
        root.put("spr/game7.zqspr", game.doc());
    }
    // The base address lives in the global object and outlasts the fixture, so it is put back
    // before the base class cleans up.
    void TearDown() override {
        cGlobal::sharedClass()->setIllustWebView_URL(savedBase);
        EncyclopediaCardDetail::TearDown();
    }
    // Character 7 and grade 2 are fixed to fit the card of SetUp; tests choose only the id, the
    // page number and the file.
    static _CardDictionary illustrated(int id, int number, const char* file) {
        _CardDictionary r = entry(id, 7, 2);
        r.illustNumber = number;
        std::strncpy(r.illustFile, file, sizeof r.illustFile - 1);
        return r;
    }
    // Finds the first sprite among the button's children, or null when the character is not shown.
    static CCZqSprite* figure(CCZqUILayer* page) {
        engine::Node* button = page->getControl("<btn>ingame_character");
        for (engine::Node* child : button->getChildren())
            if (auto* sprite = dynamic_cast<CCZqSprite*>(child)) return sprite;
        return nullptr;
    }
    // The illustration page of a one-card book whose card names the file; null when not shown.
    CCZqUILayer* illustPage(const char* file) {
        putDictionary({illustrated(1, 3, file)});
        m_book = open();
        // Without a popup there is no page either; otherwise m_book stays open after the return,
        // and the test that called has to remove it.
        if (!m_book) return nullptr;
        pressCell(m_book, 0);
        CCZqUILayer* detail = view(m_book, Popup::kTagDetail);
        if (detail) detail->sendCommand("<btn>btn_character");
        return view(m_book, Popup::kTagIllust);
    }
    Popup* m_book = nullptr;
    // Read when the fixture is constructed, before SetUp or a test can change the address.
    std::string savedBase = cGlobal::sharedClass()->getIllustWebView_URL();
};

TEST_F(EncyclopediaCardIllust, TheIllustrationShowsItsPageAndAlternatesTheInGameAction) {
    putDictionary({illustrated(1, 3, "a b.png")});
    Popup* book = open();
    ASSERT_NE(book, nullptr);
    pressCell(book, 0);
    view(book, Popup::kTagDetail)->sendCommand("<btn>btn_character");
    EXPECT_EQ(book->getCurCardListState(), 4);
    CCZqUILayer* page = view(book, Popup::kTagIllust);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(cardtest::multiOf(page), "illust3");
    // The popup remembers the entry's id, 1, while illustNumber 3 served to choose the page
    // "illust3". The download button carries the same id.
    EXPECT_EQ(book->getCardIllustNumber(), 1);
    EXPECT_EQ(page->getControl("<btn>down")->getUserValue(), 1);
    EXPECT_EQ(cardtest::textOf(page, "<text>info"), "A brave hero");
    struct Step {
        const char* action;
        const char* caption;
    };
    // Three steps are needed to see the actions alternate: the third shows that Dice leads back to
    // Idle and not on to something else.
    for (const Step st : {Step{"Idle", "s14312"}, Step{"Dice", "s14313"}, Step{"Idle", "s14312"}}) {
        SCOPED_TRACE(st.action);
        // Looked up anew in every step, because a press may put another sprite in the button.
        CCZqSprite* body = figure(page);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(cardtest::multiOf(body), st.action);
        EXPECT_FLOAT_EQ(body->getScaleX(), -1.0f) << "mirrored";
        // The colour is an override on the named track, so it has to be there again after each
        // change of action, not just on the first figure.
        XOVERRIDETRACKINFO* tcv = cUtil::getPlayerColorTrack(body, "<scene>tcv", 1);
        ASSERT_NE(tcv, nullptr);
        EXPECT_EQ(tcv->color.r, 255);
        EXPECT_EQ(tcv->color.g, 36);
        EXPECT_EQ(tcv->color.b, 30);
        engine::Node* action = page->getControl("<layer>action");
        // Exactly one child means that the caption of the previous action was removed and not
        // covered by the new one.
        ASSERT_EQ(action->getChildren().size(), 1u);
        EXPECT_EQ(cardtest::textOf(action->getChildren().front(), "<text>action"), st.caption);
        EXPECT_EQ(page->getControl("<btn>ingame_character")->getUserValue(), 1);
        // The press comes at the end of a step, so its effect is checked by the next pass.
        page->sendCommand("<btn>ingame_character");
    }
    book->sendCommand("<btn>back");
    EXPECT_EQ(book->getCurCardListState(), 1);
    EXPECT_NE(view(book, Popup::kTagDetail), nullptr);
    book->removeFromParent();
}

TEST_F(EncyclopediaCardIllust, AMissingIllustrationPageStepsBack) {
    // Page names are built from the number, as with illust3 above, and number 8 has no page to
    // load.
    putDictionary({illustrated(1, 8, "a.png"), entry(2, 7, 5)});  // two cards: the list stays first
    Popup* book = open();
    ASSERT_NE(book, nullptr);
    pressCell(book, 0);
    view(book, Popup::kTagDetail)->sendCommand("<btn>btn_character");
    EXPECT_EQ(book->getCurCardListState(), 1);
    // The two records are the list and the detail. The step that failed left none behind, so a
    // later back does not land on an empty page.
    EXPECT_EQ(book->getCardListStates().size(), 2u);
    EXPECT_NE(view(book, Popup::kTagDetail), nullptr);
    book->removeFromParent();
}

TEST_F(EncyclopediaCardIllust, TheDownloadAsksTheSecureServerForTheEncodedName) {
    testpki::TestCertificates pki;
    ASSERT_TRUE(pki.ok());
    // Declared after the certificates whose address it takes, so it is destroyed before them.
    picturepeer::PicturePeer secure(&pki);
    ASSERT_TRUE(secure.start());
    // The content does not decode as an image, and need not: this test follows the request and the
    // layout, not the drawing.
    secure.setPicture("/illust/a b.png", "not a picture", "image/png");
    // The server's certificate comes from the test's own authority, so the cache must be given
    // that authority before the button is pressed, or the secure connection would be refused.
    CUrlImageCache::sharedManager()->setTrustedCertificates(pki.caPem());
    cGlobal::sharedClass()->setIllustWebView_URL(secure.url("/illust/"));
    CCZqUILayer* page = illustPage("a b.png");
    ASSERT_NE(page, nullptr);
    page->sendCommand("<btn>down");
    engine::Node* area = page->getControl("<layer>illust");
    // The picture layer is in place right after the press, without waiting for the network, and
    // covers the whole area.
    auto* picture = dynamic_cast<CCustomUrlImageLayer*>(area->getChildByTag(Popup::kTagIllustPicture));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getTargetSize().width, area->getContentSize().width);
    EXPECT_EQ(picture->getTargetSize().height, area->getContentSize().height);
    EXPECT_FLOAT_EQ(picture->getPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(picture->getPosition().y, 0.0f);
    for (const char* n : {"<btn>down", "<text>downloadinfo", "<scene>bg2"}) EXPECT_FALSE(page->getControl(n)->isVisible()) << n;
    // The request is looked up by its decoded path, with the blank back in place of %20.
    EXPECT_TRUE(secure.waitRequests("/illust/a b.png", 1, 60)) << "base + \"a%20b.png\", peer checked";
    // Waiting for idle first makes the count meaningful: a second request still on its way would
    // otherwise be missed.
    EXPECT_TRUE(CUrlImageCache::sharedManager()->waitUntilIdle(60));
    EXPECT_EQ(secure.totalRequests(), 1);
    m_book->removeFromParent();
    // The shared cache outlives the test, so it is purged together with the certificate set above,
    // before the server stops.
    CUrlImageCache::purgeSharedManager();
    secure.stop();
}

TEST_F(EncyclopediaCardIllust, ThePictureAddressTakesOnlyWebBasesAndEncodesTheName) {
    struct Case {
        const char* base;
        const char* file;
        const char* address;
    };
    // The name is encoded as one path segment: in "../etc?x=1" the slash becomes %2F, the question
    // mark %3F and the equals sign %3D, so it can neither climb a folder nor start a query. Bases
    // other than http and https, and an empty name, give an empty address.
    for (const Case c : {Case{"https://pics.test/illust/", "a b.png", "https://pics.test/illust/a%20b.png"},
                         Case{"http://pics.test/", "x.png", "http://pics.test/x.png"},
                         Case{"https://pics.test/", "../etc?x=1", "https://pics.test/..%2Fetc%3Fx%3D1"},
                         Case{"file:///tmp/", "a.png", ""}, Case{"javascript:", "a.png", ""},
                         Case{"https://pics.test/", "", ""}})
        EXPECT_EQ(Popup::illustAddress(c.base, c.file), c.address) << c.base << c.file;

    // A "file:" base fetches nothing and keeps the download button.
    cGlobal::sharedClass()->setIllustWebView_URL("file:///tmp/");
    CCZqUILayer* page = illustPage("a.png");
    ASSERT_NE(page, nullptr);
    page->sendCommand("<btn>down");
    // With an empty address no picture layer is added and the button stays visible, the reverse of
    // the successful download, where both change at once.
    EXPECT_EQ(page->getControl("<layer>illust")->getChildByTag(Popup::kTagIllustPicture), nullptr);
    EXPECT_TRUE(page->getControl("<btn>down")->isVisible());
    m_book->removeFromParent();
}

}  // namespace
