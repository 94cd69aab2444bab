// The collection book's rows over small layouts: markers by achieve type, materials with their
// owned and needed counts and closed overlays, the count-repeat progress, the reward cells and
// the claim button; and the grade and condition texts of the event rows.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/Scene/Card/CardFaceFixture.h"
#include "Classes/Scene/Card/CardSceneFixture.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "screens/Card/cCollectionInfoList.h"
#include "screens/Card/cCollectionScene.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Data/EventTableRecords.h"
#include "screens/Card/cCardInfoScene.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/GlobalTags.h"
#include "screens/Common/cMessageBox.h"
#include "ui/Text/cStringTable.h"
#include "support/ScopedRestore.h"
#include "support/SceneTransition.h"
#include "model/cPopUpManager.h"

namespace {

using cardscenetest::Body;
using cardtest::Spr;

// Builds single rows over layouts that hold just the controls the rows look for, and then reads
// texts, visibility and child layers. Server progress arrives as a message through progress(), and
// owned cards through the inventory. Both must be in place before build() for a row to show them.
class CollectionRows : public cardscenetest::CardSceneTest {
protected:
    static constexpr int kPlainItem = 5100;  // an item record that is not a card

    void SetUp() override {
        CardSceneTest::SetUp();
        // The texts are kept short and carry the placeholders the rows fill in: with a needed
        // count of 2, "need ##CollectCount##" becomes "need 2".
        cStringTable::sharedClass()->setEntries({{"s9465", "need ##CollectCount##"}, {"s9475", "no card"}, {"s9476", "no item"},
                                                 {"nm", "Row name"}, {"tt", "get ##CollectCount## times"},
                                                 {"tr3856", "any"}, {"tr3720", "C"}, {"tr3725", "S"}, {"tr3860", " / "},
                                                 {"tr3858", "all of [##Itemlist##]"}, {"tr3859", "one of [##Itemlist##]"},
                                                 {"cond", "a ##Grade## card"}, {"tr3861", "##CharacterName## at ##Grade##"}});
        _ITEM_INFO plain = itemRow(kPlainItem, 26, -1);
        _ITEM_INFO currency = itemRow(kCurrencyItem, 49);
        // Matches the currency type that collect() gives as its reward, so the reward has an item
        // record to take its name from.
        currency.currencyType = 2;
        putItems({itemRow(kCardItem, 2, 7), currency, plain});
        Spr spr;
        spr.scene("mark");
        // The controls shared by both row layouts. The repeat layout below copies them and adds
        // three texts.
        std::vector<std::string> row = {Spr::bound(300, 100), Spr::sc("<scene>repeat_info"), Spr::sc("<scene>once_info"),
                                        Spr::text("<text>nameinfo1"), Spr::text("<text>nameinfo2"), Spr::text("<text>info"),
                                        Spr::text("<text>name1"), Spr::layer("<layer>gift", 40, 40), Spr::sc("<btn>reward"),
                                        Spr::sc("<btn>webview")};
        // There are six material slots, though the rows in these tests fill just the first. The
        // longest name takes 12 characters and fits the buffer.
        for (int n = 1; n <= 6; ++n) {
            char name[20];
            std::snprintf(name, sizeof name, "<layer>card%d", n);
            row.push_back(Spr::layer(name, 40, 60));
        }
        spr.multi("collection_card", row);
        std::vector<std::string> repeat = row;
        for (const char* t : {"<text>title", "<text>num1", "<text>num2"}) repeat.push_back(Spr::text(t));
        spr.multi("collection_card_repeat", repeat);
        // gift1 is the reward cell for items and currency, gift2 the one for cards. Only gift1 has
        // a gift button, and the tests tell the two cells apart by it.
        spr.multi("gift1", {Spr::bound(40, 40), Spr::layer("<_layer>gift", 40, 40), Spr::text("<text>iteminfo"), Spr::sc("<btn>gift"),
                            Spr::layer("<layer>img_num", 20, 10)});
        spr.multi("gift2", {Spr::bound(40, 60), Spr::layer("<layer>gift", 40, 60)});
        // name2 is the needed count. The owned count goes into name1 while there are too few cards
        // and into name3 once there are enough.
        spr.multi("card_num", {Spr::bound(20, 10), Spr::text("<_text>name1"), Spr::text("<_text>name2"), Spr::text("<_text>name3")});
        // This overlay has a text of the same name as the row itself, so the tests search for it
        // below a slot and not from the row.
        spr.multi("card_close", {Spr::bound(20, 10), Spr::text("<text>info")});
        for (const char* mark : {"end_card", "end_item", "gift1_help"}) spr.multi(mark, {Spr::bound(10, 10)});
        // The detail popup has two button sets, OK alone or get and exit, and the row decides
        // which one is visible.
        spr.multi("card_infopop", {Spr::bound(200, 200), Spr::layer("<layer>card", 40, 60), Spr::text("<text>card_name"),
                                   Spr::text("<text>card_info"), Spr::sc("<btn>webview"), Spr::sc("<btn>okBtn"),
                                   Spr::sc("<btn>exitBtn"), Spr::sc("<btn>pickBtn")});
        spr.multi("rewardtpop", {Spr::bound(200, 200), Spr::text("<text>title"), Spr::text("<text>info"), Spr::text("<text>itemname"),
                                  Spr::text("<text>info1"), Spr::text("<text>info2"), Spr::layer("<layer>item", 40, 40),
                                  Spr::sc("<btn>okBtn"), Spr::sc("<btn>closeBtn")});
        spr.multi("webview", {Spr::bound(200, 200), Spr::sc("<btn>close")});
        spr.scene("img_num");
        root.put(cCollectionInfoList::kFile, spr.doc());
        // The card face's frame, with the "search" mark the rows put on it.
        Spr face;
        face.scene("face", 0);
        face.scene("mark");
        // Eleven numbers times five names give 55 plain scenes, so whatever grade, line or level
        // number a face asks for has a drawing.
        for (int n = 0; n <= 10; ++n)
            for (const char* f : {"bg%d", "line%d", "reinforce_bg%d", "class_%d", "num_%d"}) {
                char name[24];
                std::snprintf(name, sizeof name, f, n);
                face.scene(name);
            }
        face.multi("cardBg", {Spr::bound(240, 400), Spr::sc("<scene>bg", "face", 0, 0), Spr::layer("<layer>bg")});
        face.multi("btnCardBg", {Spr::bound(240, 400), Spr::sc("<btn>bg", "face", 0, 0), Spr::layer("<layer>bg")});
        face.multi("lineBg", {Spr::sc("<scene>lingBg"), Spr::sc("<scene>num"), Spr::sc("<scene>reinforce_num"), Spr::sc("<scene>class")});
        face.multi("nameClass", {Spr::text("<text>name")});
        face.multi("search", {Spr::bound(10, 10)});
        root.put(cCollectionInfoList::kCardBgFile, face.doc());
        // Created after the layouts are written. Registering it lets the rows and progress() reach
        // the scene that holds the server's states.
        collection = cCollectionScene::create();
        ASSERT_NE(collection, nullptr);
        scenes->AddScene(collection);
    }
    // Makes a row that needs two grade-1 cards and gives 500 of currency type 2. Tests change
    // single fields of the copy they get.
    static NEW_COLLECTION_INFO collect(int id, int achieve, const char* nameKey = "nm") {
        NEW_COLLECTION_INFO r = datatest::zeroed<NEW_COLLECTION_INFO>();
        r.collectID = id;
        r.collectType = 1;
        r.onoff = 1;
        r.achieveType = achieve;
        // collectInfo holds two keys of 16 bytes each: the name at the start and the title at
        // offset 16. A key may have 15 characters before its end mark.
        std::snprintf(r.collectInfo, 16, "%s", nameKey);
        std::snprintf(r.collectInfo + 16, 16, "%s", "tt");
        std::snprintf(r.rewardExplainMsg, sizeof r.rewardExplainMsg, "-1");
        // "-1" in an address means there is none; the row then hides its page button.
        std::snprintf(r.url_List, sizeof r.url_List, "-1");
        std::snprintf(r.url_Pop, sizeof r.url_Pop, "-1");
        r.rewardCurrencyType = 2;
        r.rewardCurrencyCount = 500;
        r.collectItem[0] = {kCardItem, 1, 2, 0};
        return r;
    }
    // A missing layer or control gives an empty text, so a test fails on the comparison and not on
    // a null pointer.
    static std::string text(CCZqUILayer* layer, const char* name) {
        CCZqFont* f = layer ? layer->getControlAsCCZqFont(name) : nullptr;
        return f ? f->getText().c_str() : "";
    }
    // A missing control counts as not visible. Tests that expect false therefore accept both a
    // hidden and an absent control.
    static bool visible(CCZqUILayer* layer, const char* name) {
        engine::Node* n = layer ? layer->getControl(name) : nullptr;
        return n && n->isVisible();
    }
    // The first layer below the node that was built with that control.
    static CCZqUILayer* findWith(engine::Node* node, const char* control) {
        if (!node) return nullptr;
        // The node itself is tried before its children, and each child's whole branch before the
        // next child, so the first hit in drawing-tree order is returned.
        if (auto* ui = dynamic_cast<CCZqUILayer*>(node); ui && ui->getControl(control)) return ui;
        for (engine::Node* child : node->getChildren())
            if (CCZqUILayer* found = findWith(child, control)) return found;
        return nullptr;
    }
    // A list message with a single state: how far the collection has come, and how often it was
    // completed.
    void progress(int id, int accomplish, int complete) {
        deliver(netid::CSC_NEW_COLLECTION_LIST, Body().put(uint16_t{1}).put(stNewCollection{id, accomplish, complete}));
    }
    cCollectCardInfoList* build(const NEW_COLLECTION_INFO& info) {
        // The row gets the address of the stored record, not of the caller's copy. A vector that
        // grows past its capacity moves its records, so the tests reserve room before their first
        // build.
        rows.push_back(info);
        cCollectCardInfoList* row = cCollectCardInfoList::node();
        // Null stands for both failures, a row that could not be made and one whose layout did not
        // load.
        if (!row || !row->InitEventInfo(&rows.back())) return nullptr;
        return row;
    }
    // The message box shown over the node, or null.
    static cMessageBox* boxOn(engine::Node* node) {
        // Searches the whole tree, because the boxes looked for here are found by type and not by
        // a popup tag.
        if (!node) return nullptr;
        if (auto* box = dynamic_cast<cMessageBox*>(node)) return box;
        for (engine::Node* child : node->getChildren())
            if (cMessageBox* found = boxOn(child)) return found;
        return nullptr;
    }
    std::vector<NEW_COLLECTION_INFO> rows = std::vector<NEW_COLLECTION_INFO>();
    cCollectionScene* collection = nullptr;
};

TEST_F(CollectionRows, AMaterialNotOwnedShowsTheClosedOverlayAndTheCountsWhenShort) {
    rows.reserve(4);
    // A name key of "-1" makes the row fall back on the name of its reward.
    NEW_COLLECTION_INFO info = collect(7, 1, "-1");
    cCollectCardInfoList* row = build(info);
    ASSERT_NE(row, nullptr);
    // Achieve type 1 shows the repeat marker together with the first name line; the other marker
    // and line are hidden.
    EXPECT_TRUE(visible(row, "<scene>repeat_info"));
    EXPECT_FALSE(visible(row, "<scene>once_info"));
    EXPECT_TRUE(visible(row, "<text>nameinfo1"));
    EXPECT_FALSE(visible(row, "<text>nameinfo2"));
    EXPECT_EQ(text(row, "<text>info"), "need 2");
    EXPECT_NE(text(row, "<text>name1"), "-") << "a name key of -1 shows the reward's name";
    EXPECT_FALSE(visible(row, "<btn>webview"));

    // The searches start at the slot, so that a text found belongs to the material and not to the
    // row around it.
    engine::Node* slot = row->getControl("<layer>card1");
    CCZqUILayer* count = findWith(slot, "<_text>name2");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(text(count, "<_text>name2"), "/ 2");
    // None of the two cards is owned, so the short count " 0" shows before "/ 2" and the enough
    // text stays hidden.
    EXPECT_EQ(text(count, "<_text>name1"), " 0");
    EXPECT_TRUE(visible(count, "<_text>name1"));
    EXPECT_FALSE(visible(count, "<_text>name3"));
    CCZqUILayer* closed = findWith(slot, "<text>info");
    ASSERT_NE(closed, nullptr);
    EXPECT_EQ(text(closed, "<text>info"), "no card");

    // Owning both cards: the count moves to the enough text and the overlay is gone.
    stRONDEL_ITEM a = card(11, kCardItem, 1), b = card(12, kCardItem, 1);
    inv->AddItem(&a, false);
    inv->AddItem(&b, false);
    // A second row is built now that both cards are in the inventory, and the checks that follow
    // read that one.
    cCollectCardInfoList* owned = build(info);
    ASSERT_NE(owned, nullptr);
    count = findWith(owned->getControl("<layer>card1"), "<_text>name2");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(text(count, "<_text>name3"), " 2");
    EXPECT_TRUE(visible(count, "<_text>name3"));
    EXPECT_FALSE(visible(count, "<_text>name1"));
    EXPECT_EQ(findWith(owned->getControl("<layer>card1"), "<text>info"), nullptr);
}

TEST_F(CollectionRows, ACountRepeatRowShowsProgressOnlyWithAServerStateAndClaimsWhenReached) {
    rows.reserve(4);
    NEW_COLLECTION_INFO info = collect(9, 4);
    // Ten repeats are needed, which the title takes over as "get 10 times".
    info.collectItem[0].count = 10;
    cCollectCardInfoList* fresh = build(info);
    ASSERT_NE(fresh, nullptr) << "achieve type 4 loads the _repeat scene";
    EXPECT_EQ(text(fresh, "<text>title"), "get 10 times");
    EXPECT_EQ(text(fresh, "<text>name1"), "Row name");
    // Without a state from the server there is no progress to print, so both numbers are hidden
    // and the claim button is off.
    EXPECT_FALSE(visible(fresh, "<text>num1"));
    EXPECT_FALSE(visible(fresh, "<text>num2"));
    EXPECT_FALSE(findWith(fresh->getControl("<layer>card1"), "<_text>name2")) << "the repeat layout has no counts";
    auto* reward = fresh->getControlAsCCZqMenuItemSprite("<btn>reward");
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(reward->isEnabled());

    // A progress of 25 is past the needed 10. One earlier completion does not close a repeating
    // row: the numbers show 25 and 1, and the claim is open.
    progress(9, 25, 1);
    cCollectCardInfoList* reached = build(info);
    ASSERT_NE(reached, nullptr);
    EXPECT_EQ(text(reached, "<text>num1"), "25");
    EXPECT_EQ(text(reached, "<text>num2"), "1");
    EXPECT_TRUE(reached->getControlAsCCZqMenuItemSprite("<btn>reward")->isEnabled());
}

TEST_F(CollectionRows, TheRewardCellFollowsTheRewardKind) {
    rows.reserve(8);
    // The four kinds in turn: no reward item means currency (3), an id without an item record is
    // 1, a known item that is not a card is 2, and a card is 0.
    struct Case {
        int item;
        int kind;
    } cases[] = {{0, 3}, {4242, 1}, {kPlainItem, 2}, {kCardItem, 0}};
    for (const Case& c : cases) {
        // Each case gets its own collection id, from 20 to 23, so the tag on the cell's button can
        // be traced back to its row.
        NEW_COLLECTION_INFO info = collect(20 + c.kind, 2);
        info.rewardItemUID = c.item;
        info.rewardItemCount = 3;
        info.rewardCurrencyGrade = 2;
        EXPECT_EQ(cCollectionInfoList::GetRewardType(&info), c.kind) << c.item;
        cCollectCardInfoList* row = build(info);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(visible(row, "<scene>once_info"));
        EXPECT_TRUE(visible(row, "<text>nameinfo1"));
        engine::Node* gift = row->getControl("<layer>gift");
        ASSERT_NE(gift, nullptr);
        CCZqUILayer* itemCell = findWith(gift, "<btn>gift");
        // The card cell has no gift button, so the checks on the button are skipped for it.
        if (c.kind == 0) {
            EXPECT_EQ(itemCell, nullptr) << "a card reward gets the card cell";
            EXPECT_NE(findWith(gift, "<layer>gift"), nullptr);
            continue;
        }
        ASSERT_NE(itemCell, nullptr) << c.item;
        auto* button = itemCell->getControlAsCCZqMenuItemSprite("<btn>gift");
        EXPECT_TRUE(button->isEnabled());
        EXPECT_EQ(button->getTag(), 20 + c.kind);
        // The count of 3 is set in all cases, but the currency case has no item to count, so its
        // number layer must stay empty.
        EXPECT_EQ(itemCell->getControl("<layer>img_num")->getChildren().empty(), c.kind == 3)
            << "a count shows only with a reward item";
    }
    // Without a target the cell's button stays disabled; a layout without its button gives no cell.
    NEW_COLLECTION_INFO info = collect(30, 2);
    // With no target there is nobody to receive a press, so the cell is built but cannot be
    // pressed.
    CCZqUILayer* bare = cCollectionInfoList::GetRewardItem(&info, nullptr);
    ASSERT_NE(bare, nullptr);
    EXPECT_FALSE(bare->getControlAsCCZqMenuItemSprite("<btn>gift")->isEnabled());
}

TEST_F(CollectionRows, ADoneRowGetsItsOverlayAndNoMarksAndAMissingSceneIsNotBuilt) {
    rows.reserve(4);
    NEW_COLLECTION_INFO info = collect(40, 2);  // exchange once
    // One completion closes an exchange-once row. The state has to arrive before the row is built,
    // which decides then between the counts and the done overlay.
    progress(40, 0, 1);
    cCollectCardInfoList* row = build(info);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(findWith(row->getControl("<layer>card1"), "<_text>name2"), nullptr);
    EXPECT_FALSE(row->getControlAsCCZqMenuItemSprite("<btn>reward")->isEnabled());
    EXPECT_GT(row->getChildrenCount(), 0u);

    cCollectSkillInfoList* items = cCollectSkillInfoList::node();
    ASSERT_NE(items, nullptr);
    // A layout without the needed scene makes the set-up return false, so a caller can drop the
    // row.
    EXPECT_FALSE(items->InitEventInfo(&info)) << "the layout has no collection_item scene";
}

TEST_F(CollectionRows, AMaterialCardOpensItsDetailWithTheGetButtonOnlyWithAMoveKind) {
    rows.reserve(4);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // Runs once without a move kind and once with one. The collection id changes along with it, to
    // 50 and 53.
    for (int move : {0, 3}) {
        NEW_COLLECTION_INFO info = collect(50 + move, 1);
        info.collectItem[0].moveType = move;
        std::snprintf(info.url_Pop, sizeof info.url_Pop, "https://example.org/c");
        cCollectCardInfoList* row = build(info);
        ASSERT_NE(row, nullptr);
        // The card face is the slot's first child, ahead of its counts and marks. It is handed
        // over as the sender, just as a press on it would do.
        auto* face = dynamic_cast<cCardInfoScene*>(row->getControl("<layer>card1")->getChildren().front());
        ASSERT_NE(face, nullptr);
        row->onCommandMaterialCard(face, const_cast<char*>("<btn>bg"));
        auto* popup = dynamic_cast<CCZqUILayer*>(popups->getInstantPopupByTag(tagPOPMGR_instant_GUIDE_CARD_INFO_POPUP));
        ASSERT_NE(popup, nullptr) << move;
        // A move kind shows the get and exit buttons in place of OK.
        EXPECT_EQ(visible(popup, "<btn>okBtn"), move == 0);
        EXPECT_EQ(visible(popup, "<btn>pickBtn"), move != 0);
        EXPECT_EQ(visible(popup, "<btn>exitBtn"), move != 0);
        EXPECT_TRUE(visible(popup, "<btn>webview"));
        EXPECT_FALSE(popup->getControl("<layer>card")->getChildren().empty());
        // The page button opens the popup address; any other button closes the detail.
        row->onCommandMaterialInfoPop(nullptr, const_cast<char*>("<btn>webview"));
        EXPECT_NE(popups->getInstantPopupByTag(tagPOPMGR_instant_Collection_WebView_Popup), nullptr);
        popups->removeInstantPopupByTag(tagPOPMGR_instant_Collection_WebView_Popup);
        row->onCommandMaterialInfoPop(nullptr, const_cast<char*>("<btn>okBtn"));
        EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_instant_GUIDE_CARD_INFO_POPUP), nullptr);
    }
}

// The detail's get button closes it and goes where the material is obtained; a trip that cannot
// be made tells why.
TEST_F(CollectionRows, TheGetButtonGoesWhereTheMaterialIsObtainedOrTellsWhyNot) {
    cStringTable::sharedClass()->setEntries({{"v61_1006", "no missions"}, {"v57_1268", "no tour"},
                                             {"v61_1008", "from level ##joinlevel##"}, {"s1829", "Notice"}});
    // Remembers the global level limit and puts it back when the test ends, also when an ASSERT
    // leaves early.
    testsupport::ScopedRestore<int> joinLevel{TREASURE_LIMIT_JOIN_LEVEL};
    // Five above the player's own level, so he is too low for the kinds that need it, whatever
    // level the fixture gave him.
    TREASURE_LIMIT_JOIN_LEVEL = cGlobal::sharedClass()->GetMyLevel() + 5;
    const std::string level = std::to_string(TREASURE_LIMIT_JOIN_LEVEL);
    rows.reserve(8);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // Each move kind is paired with the message it should bring. An empty text marks the trip that
    // succeeds: kind 7 leads to the lobby.
    const std::pair<int, std::string> cases[] = {
        {9, "no missions"}, {10, "no tour"}, {12, "from level " + level}, {13, "from level " + level}, {7, ""}};
    for (const auto& [kind, told] : cases) {
        SCOPED_TRACE(kind);
        // Brings the card scene back for every case, so that a refused trip can be seen by the
        // scene not having changed.
        showCards();
        NEW_COLLECTION_INFO info = collect(70 + kind, 1);
        info.collectItem[0].moveType = kind;
        cCollectCardInfoList* row = build(info);
        ASSERT_NE(row, nullptr);
        // The row has no parent, so the test holds it while its own commands close the popup and
        // may change the scene.
        row->retain();
        auto* face = dynamic_cast<cCardInfoScene*>(row->getControl("<layer>card1")->getChildren().front());
        ASSERT_NE(face, nullptr);
        row->onCommandMaterialCard(face, const_cast<char*>("<btn>bg"));
        ASSERT_NE(popups->getInstantPopupByTag(tagPOPMGR_instant_GUIDE_CARD_INFO_POPUP), nullptr);
        row->onCommandMaterialInfoPop(nullptr, const_cast<char*>("<btn>pickBtn"));
        row->release();
        EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_instant_GUIDE_CARD_INFO_POPUP), nullptr);
        // The box is searched for in the scene that is current after the press, and must be absent
        // when the trip was made.
        cMessageBox* box = boxOn(scenes->getCurScene());
        if (told.empty()) {
            testsupport::finishSceneTransition();
            EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
            EXPECT_EQ(box, nullptr);
        } else {
            EXPECT_EQ(scenes->getCurSceneID(), SCENE_INVENTORY);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->getBodyText(), told);
            // Taken away so that the next case cannot find this box in place of its own.
            box->removeFromParent();
        }
    }
}

TEST_F(CollectionRows, OnlyWebAddressesOpenThePagePopup) {
    rows.reserve(4);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    const std::pair<const char*, bool> cases[] = {{"http://example.org/a", true}, {"https://example.org/b", true},
                                                  {"-1", false}, {"file:///etc/passwd", false}, {"javascript:alert(1)", false}};
    for (const auto& [url, opens] : cases) {
        NEW_COLLECTION_INFO info = collect(60, 1);
        std::snprintf(info.url_List, sizeof info.url_List, "%s", url);
        cCollectCardInfoList* row = build(info);
        ASSERT_NE(row, nullptr);
        // The button shows for any address other than "-1", even one that will not open. The kind
        // of address is checked when the button is pressed.
        EXPECT_EQ(visible(row, "<btn>webview"), std::strcmp(url, "-1") != 0) << url;
        // The command counts as handled even if the address is refused, so the popup lookup below
        // is what tells the cases apart.
        EXPECT_TRUE(row->sendCommand("<btn>webview"));
        EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_instant_Collection_WebView_Popup) != nullptr, opens) << url;
        popups->removeInstantPopupByTag(tagPOPMGR_instant_Collection_WebView_Popup);
    }
}

TEST_F(CollectionRows, TheRewardButtonAsksFirstAndItsOkSendsTheClaimWithTheMaterials) {
    rows.reserve(4);
    cStringTable::sharedClass()->setEntries({{"s9469", "Claim"}, {"nm", "Row name"}, {"s9465", "need ##CollectCount##"}});
    NEW_COLLECTION_INFO info = collect(70, 2);
    info.collectItem[0].count = 1;
    // The row is built from a record in memory, but the claim goes by the collection's id, so the
    // same record must also be in the loaded table.
    root.putRecords("Data/NewCollection.dat", std::vector<NEW_COLLECTION_INFO>{info});
    ASSERT_TRUE(items->LoadNewCollection("Data/NewCollection.dat"));
    // One card is needed and one is owned, which enables the claim button and fixes the uid the
    // message must carry.
    stRONDEL_ITEM owned = card(81, kCardItem, 1);
    inv->AddItem(&owned, false);
    cCollectCardInfoList* row = build(info);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->getControlAsCCZqMenuItemSprite("<btn>reward")->isEnabled());

    cPopUpManager* popups = cPopUpManager::sharedClass();
    // The press opens a question and sends nothing yet; the claim leaves with the OK below.
    ASSERT_TRUE(row->sendCommand("<btn>reward"));
    auto* ask = dynamic_cast<CCZqUILayer*>(popups->getInstantPopupByTag(tagPOPMGR_instant_REWARD_POPUP));
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(text(ask, "<text>title"), "Claim");
    EXPECT_EQ(text(ask, "<text>itemname"), "Row name");
    EXPECT_TRUE(visible(ask, "<text>info1"));
    EXPECT_FALSE(visible(ask, "<text>info2"));
    EXPECT_NE(findWith(ask->getControl("<layer>item"), "<btn>gift"), nullptr) << "the reward cell";
    EXPECT_TRUE(link.bodies(netid::CS_ASK_NEW_COLLECTION).empty()) << "nothing is sent before the ok";

    // Passes the popup's own OK button as the sender, and not null, so that the scene receives
    // what a real press would bring.
    collection->onCommandGetRewardPopup(ask->getControl("<btn>okBtn"), const_cast<char*>("<btn>okBtn"));
    Body want;
    // Collection 70, one card, uid 81: the whole body is compared, so the materials must have been
    // gathered by the scene itself.
    want.put(int32_t{70}).put(uint16_t{1}).put(int64_t{81});
    EXPECT_EQ(link.waitFor(netid::CS_ASK_NEW_COLLECTION), want.bytes);
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_instant_REWARD_POPUP), nullptr);
}

// Needs neither scene nor layout, since both functions only turn numbers into texts from the
// string table.
TEST(CollectionEventTexts, GradesAndJoinedConditions) {
    cStringTable::sharedClass()->setEntries({{"tr3856", "any"}, {"tr3720", "C"}, {"tr3721", "B"}, {"tr3725", "S"},
                                             {"tr3860", " / "}, {"tr3858", "all of [##Itemlist##]"},
                                             {"tr3859", "one of [##Itemlist##]"}, {"cond", "a ##Grade## card"}});
    // Grades 1 to 6 run through consecutive keys: 1 reads tr3720, 2 reads tr3721 and 6 reads
    // tr3725. Both 0 and 7 mean any grade, and numbers outside 0 to 7 give an empty text.
    const std::pair<int, std::string> grades[] = {{0, "any"}, {7, "any"}, {1, "C"}, {6, "S"}, {8, ""}, {-1, ""}};
    for (const auto& [grade, want] : grades) EXPECT_EQ(cCollectionInfoList::getEventGradeString(grade), want) << grade;

    _EVENT_INFO_CL event = datatest::zeroed<_EVENT_INFO_CL>();
    // The other conditions stay 0 and are left out, although 0 as a grade alone would read "any".
    // A single condition gets no brackets around it.
    event.CONDITION2[0] = 1;
    EXPECT_EQ(cCollectionInfoList::GetEventConditionText(&event, "cond"), "a C card") << "one condition stands alone";
    event.CONDITION2[1] = 2;
    event.CONDITION2[2] = 6;
    // The kind chooses the frame and not the parts: 1 gives "one of" and 0 gives "all of", around
    // the same three texts joined by " / ".
    event.CONDITION_KIND = 1;
    EXPECT_EQ(cCollectionInfoList::GetEventConditionText(&event, "cond"), "one of [a C card / a B card / a S card]");
    event.CONDITION_KIND = 0;
    EXPECT_EQ(cCollectionInfoList::GetEventConditionText(&event, "cond"), "all of [a C card / a B card / a S card]");
}

}  // namespace
