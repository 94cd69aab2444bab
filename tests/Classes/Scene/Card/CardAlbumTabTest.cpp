// The album tab over small layouts: the rows of the album list with their titles, member cards,
// marks and claim button, the sort bar's filters, and the claim from its question to the reward
// popup through the loopback peer.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/Scene/Card/CardFaceFixture.h"
#include "Classes/Scene/Card/CardSceneFixture.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqScrollLayerEx.h"
#include "model/Card/cAlbumManager.h"
#include "screens/Card/cInventoryAlbum.h"
#include "model/Data/RewardTableRecords.h"
#include "screens/Common/cMessageBox.h"

namespace {

using cardscenetest::Body;
using cardtest::Spr;

// The fixture puts a small lobby background, an album layout and a two-album table under the card
// scene's fixture, then starts the album manager on them. A test gives itself cards with own,
// calls UpdateAlbumManager so that the album states follow, and opens the tab through showCards
// and UpdateState. The rows are then read back from the scroll list, and commands are sent
// straight to the row or the tab.
class CardAlbumTab : public cardscenetest::CardSceneTest {
protected:
    void SetUp() override {
        // The base goes first, as the code below already uses the content root and the item
        // manager.
        CardSceneTest::SetUp();
        cStringTable::sharedClass()->setEntries({{"s4214", "##NAME## ##CUR##/##MAX##"}, {"a1", "First"}, {"a2", "Second"},
                                                 {"s4212", "get %s"}, {"s6624", "all"}, {"s6625", "normal"},
                                                 {"s6626", "event"}});
        Spr bg;
        bg.scene("mark");
        const std::string list = R"({"name":"<scroll>list","kind":"script","script":{"text":"v","rect":[0,400,300,0]},)"
                                 R"("text":"LineItemCount=1"})";
        bg.multi("lobbyBg_8", {Spr::bound(300, 400), list});
        root.put("spr/lobby_bg.zqspr", bg.doc());
        Spr album;
        album.scene("mark");
        album.multi("top", {Spr::bound(300, 40), Spr::sc("<btn>range1"), Spr::sc("<btn>range2"), Spr::sc("<scene>range2_bg"),
                            Spr::sc("<scene>range3_bg"), Spr::text("<_text>eventKind"), Spr::sc("<_btn>album0"),
                            Spr::text("<_text>album0"), Spr::sc("<_btn>album1"), Spr::text("<_text>album1"),
                            Spr::sc("<scene>select_ef1")});
        std::vector<std::string> row = {Spr::bound(300, 100), Spr::text("<text>name1"), Spr::layer("<layer>gift", 40, 40),
                                        Spr::sc("<btn>reward"),   Spr::layer("<layer>end", 20, 20), Spr::layer("<layer>event", 20, 20)};
        // Each row gets four card slots with a new and a close mark, numbered 1 to 4, to match the
        // four card entries of an album record. The longest name, "<layer>close4", takes 13
        // characters and fits the buffer.
        for (int n = 1; n <= 4; ++n)
            for (const char* f : {"<layer>card%d", "<layer>new%d", "<layer>close%d"}) {
                char name[24];
                std::snprintf(name, sizeof name, f, n);
                row.push_back(Spr::layer(name, 40, 60));
            }
        album.multi("collection", row);
        album.multi("gift1", {Spr::bound(40, 40), Spr::layer("<layer>gift", 40, 40), Spr::text("<text>item1")});
        for (const char* mark : {"card_new", "card_close", "end", "Event"}) album.multi(mark, {Spr::bound(10, 10)});
        root.put(cInventoryAlbum::kFile, album.doc());
        // Album 1 (cards 2100 at grades 1 and 2, 100 coins) and the event album 2 (2100 at grade 3).
        std::vector<ALBUM_REWARD_INFO> rows;
        for (int num : {1, 2}) {
            ALBUM_REWARD_INFO r{};
            r.albumNum = num;
            r.card[0] = kCardItem;
            // Entry 4 is the grade belonging to entry 0, and entry 5 the one belonging to entry 1.
            // Both members of album 1 are the same item, told apart by grade alone.
            r.card[4] = num == 1 ? 1 : 3;
            if (num == 1) {
                r.card[1] = kCardItem;
                r.card[5] = 2;
            }
            r.rewardCoin = 100;
            r.onoffFlag = 1;
            r.eventflag = num == 2 ? 1 : 0;
            std::snprintf(r.albumName, sizeof r.albumName, "a%d", num);
            rows.push_back(r);
        }
        root.putRecords("Data/AlbumReward.dat", rows);
        ASSERT_TRUE(items->LoadAlbumRewardInfo("Data/AlbumReward.dat"));
        cAlbumManager::sharedClass()->Init();
        // The first update after Init only records what is owned. Doing it here makes the cards a
        // test adds afterwards count as newly collected.
        cAlbumManager::sharedClass()->UpdateAlbumManager();
    }
    cInventoryAlbum* tab() { return cards->getCardAlbumLayer(); }
    // A missing layer or control reads as empty text, so a test fails on the comparison and does
    // not crash.
    static std::string text(CCZqUILayer* layer, const char* name) {
        CCZqFont* f = layer ? layer->getControlAsCCZqFont(name) : nullptr;
        return f ? f->getText().c_str() : "";
    }
    void own(int64_t uid, int grade) {
        stRONDEL_ITEM r = card(uid, kCardItem, grade);
        inv->AddItem(&r, false);
    }
    // Collects the album numbers in list order. Counting starts at 1, as it does for getAlbumRow,
    // and items that are not album rows are passed over. The tab must already exist.
    std::vector<int> rows() {
        std::vector<int> out;
        CCZqScrollLayerEx* list = tab()->getScrollLayer();
        for (int i = 1; list && i < list->getItemCount(); ++i)
            if (auto* row = dynamic_cast<cAlbumScene*>(list->getItemByIndex(i))) out.push_back(row->getAlbumNum());
        return out;
    }
};

TEST_F(CardAlbumTab, TheTabListsItsAlbumsWithTheirMembersAndTheFiltersNarrowIt) {
    // Grade 1 fills the first of album 1's two slots. That gives the title "First 1/2", a new mark
    // on slot 1 and a close mark on slot 2.
    own(10, 1);
    cAlbumManager::sharedClass()->UpdateAlbumManager();  // one of album 1's two members: newly collected
    showCards();
    cards->UpdateState(cCharacterCardScene::kTabAlbum, false);
    ASSERT_NE(tab(), nullptr);
    EXPECT_TRUE(tab()->isVisible());
    EXPECT_EQ(rows(), (std::vector<int>{2, 1})) << "the unfinished event album first";
    cAlbumScene* first = tab()->getAlbumRow(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(text(first, "<text>name1"), "First 1/2");
    // The claim button stays hidden while a member is missing.
    EXPECT_FALSE(first->getControl("<btn>reward")->isVisible());
    EXPECT_FALSE(first->getControl("<layer>card1")->getChildren().empty());
    EXPECT_FALSE(first->getControl("<layer>new1")->getChildren().empty()) << "the newly collected member";
    EXPECT_FALSE(first->getControl("<layer>close2")->getChildren().empty()) << "the member not owned";
    EXPECT_FALSE(tab()->getAlbumRow(2)->getControl("<layer>event")->getChildren().empty());
    // The row still shows its new mark at this point, although the manager's flag is already
    // cleared.
    EXPECT_FALSE(cAlbumManager::sharedClass()->GetNew()) << "opening the tab hides the new marks";
    // The event-kind buttons offer the two other kinds; picking "normal" leaves album 1 only.
    CCZqUILayerEx* bar = tab()->getpSortBtnLayer();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(text(bar, "<_text>eventKind"), "all");
    EXPECT_EQ(text(bar, "<_text>album0"), "normal");
    // The handler takes a writable char pointer, hence the cast. The first button is used because
    // it offers "normal" while "all" is the current kind.
    tab()->OnCommandSort(bar->getControl("<_btn>album0"), const_cast<char*>("<_btn>album0"));
    EXPECT_EQ(rows(), (std::vector<int>{1}));
    EXPECT_EQ(text(bar, "<_text>eventKind"), "normal");
}

// Follows one claim through: the row's button stores the album and opens the question, "yes" on
// the tab closes it and sends the request, and the answer changes state and row.
TEST_F(CardAlbumTab, AClaimAsksFirstSendsTheRequestAndTheAnswerFinishesTheAlbum) {
    // Grades 1 and 2 together complete album 1, which brings up the claim button.
    own(10, 1);
    own(11, 2);
    cAlbumManager::sharedClass()->UpdateAlbumManager();
    showCards();
    cards->UpdateState(cCharacterCardScene::kTabAlbum, false);
    cAlbumScene* first = tab()->getAlbumRow(1);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->getControl("<btn>reward")->isVisible());
    EXPECT_EQ(text(first, "<text>name1"), "First 2/2");
    first->OnCommand(nullptr, const_cast<char*>("<btn>reward"));
    EXPECT_EQ(cAlbumManager::sharedClass()->getSelectAlbum(), 1);
    ASSERT_NE(dynamic_cast<cMessageBox*>(cPopUpManager::sharedClass()->getInstantPopupByTag(cInventoryAlbum::kPopupTag)), nullptr);
    tab()->OnCommand(nullptr, const_cast<char*>("<btn>yesBtn"));
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(cInventoryAlbum::kPopupTag), nullptr);
    EXPECT_TRUE(link.flushed());
    std::vector<char> sent;
    // Keeps the body of the last claim request. If none was sent the vector stays empty and the
    // size check below stops the test before the copy reads four bytes.
    for (const gamepeer::PeerMessage& m : link.peer.Received())
        if (m.id == 6031) sent = m.body;
    ASSERT_EQ(sent.size(), 4u);
    int32_t album = 0;
    std::memcpy(&album, sent.data(), 4);
    EXPECT_EQ(album, 1);
    // The answer carries the 100 coins and four zeros but no album number, so the client has to
    // know from the claim which album to finish.
    deliver(8031, Body().put<int32_t>(100).put<int32_t>(0).put<int32_t>(0).put<int32_t>(0).put<int32_t>(0));
    EXPECT_EQ(cAlbumManager::sharedClass()->GetAlbumInfo(1)->state, cAlbumManager::kStateFinished);
    // The row is looked up again, since the list may have been rebuilt by the answer and the old
    // pointer may no longer be valid.
    first = tab()->getAlbumRow(1);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->getControl("<btn>reward")->isVisible());
    EXPECT_FALSE(first->getControl("<layer>end")->getChildren().empty());
    EXPECT_EQ(rows(), (std::vector<int>{2, 1})) << "the finished album last";
}

}  // namespace
