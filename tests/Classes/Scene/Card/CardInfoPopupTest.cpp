// The card info popup: its three variants with the large face under "<layer>card", the hidden
// background pieces, the owner line and the family chat link.
#include <gtest/gtest.h>

#include <cstring>

#include "CardFaceFixture.h"
#include "screens/Encyclopedia/CardDictionaryFields.h"
#include "model/Data/cDataFileManager.h"
#include "screens/Card/cCardInfoPopup.h"
#include "screens/Card/cCardInfoScene.h"
#include "../Chat/ChatLayouts.h"
#include "screens/Chat/cChatUiPopup.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "engine/Scene.h"
#include "support/LayerLinks.h"
#include "support/SceneTransition.h"
#include "support/ScopedRestore.h"
#include "support/TempDir.h"

namespace {

using cardtest::textOf;

// Fixture for the popup around the card face. Character 7 is known at grades 2 and 4, and the
// owner line's string has a place for the user name, without which the name could not appear in
// the text.
class CardInfoPopupTest : public cardtest::CardFace {
protected:
    void SetUp() override {
        CardFace::SetUp();
        putKinds({{7, 2, {}}, {7, 4, {}}});
        cStringTable::sharedClass()->setEntries({{"v64_1207", "Owner ##UserName##"}});
    }
    // The control is used without a null check, so the name must exist in the popup's layout.
    static bool shown(cCardInfoPopup* p, const char* name) { return p->getControl(name)->isVisible(); }
};

// Goes through the overloads of InitCardInfoPopup: an owned card, a table card and a player's
// record, and last a null card.
TEST_F(CardInfoPopupTest, EachVariantPutsItsFaceUnderTheCardLayer) {
    // This local hides the fixture's owned() function, which is why the calls below go through
    // this.
    cCardInfoPopup* owned = cCardInfoPopup::node();
    ASSERT_TRUE(owned->InitCardInfoPopup(this->owned(8000, 4), false));
    EXPECT_EQ(owned->getMultiSceneName().str(), "popCardinfo");
    cCardInfoScene* face = owned->getCardFace();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getOwnItemUID(), 8000);
    EXPECT_EQ(face->getLocalZOrder(), 0);
    EXPECT_FLOAT_EQ(face->getScaleX(), 0.5f);  // 120 / 240
    EXPECT_EQ(owned->getGrade(), 4);
    for (const char* piece : {"<scene>bg_piece", "<scene>lucky_bg_piece", "<text>popName_piece"})
        EXPECT_FALSE(shown(owned, piece)) << piece;
    EXPECT_TRUE(shown(owned, "<scene>bg"));

    cCardInfoPopup* again = cCardInfoPopup::node();
    // The second argument selects the scene: false opened "popCardinfo" above, true opens the
    // "_again" layout.
    ASSERT_TRUE(again->InitCardInfoPopup(this->owned(8001, 2), true));
    EXPECT_EQ(again->getMultiSceneName().str(), "popCardinfo_again");

    // A table card at a grade with the full background hidden instead.
    cCardInfoPopup* table = cCardInfoPopup::node();
    ASSERT_TRUE(table->InitCardInfoPopup(g->getItemInfo(kCard), 2, true, nullptr, true));
    for (const char* full : {"<scene>bg", "<scene>lucky_bg", "<text>popName"}) EXPECT_FALSE(shown(table, full)) << full;
    EXPECT_TRUE(shown(table, "<scene>bg_piece"));
    ASSERT_NE(table->getCardFace(), nullptr);
    // The maximum level shown.
    EXPECT_EQ(cardtest::shownScene(cardtest::control(table->getCardFace()->getLingBG(), "<scene>num")), "num_3");
    // The level is changed on the face already drawn: the same line goes from num_3 to num_2
    // without another init call.
    table->updateLevel(2);
    EXPECT_EQ(cardtest::shownScene(cardtest::control(table->getCardFace()->getLingBG(), "<scene>num")), "num_2");

    // A player's record (its chat link: see the chat link test).
    stCHARINFO record{};
    record.itemInfoUID = kCard;
    record.gradeType = 2;
    const stSOCKET_INFO sockets[3] = {{1, 31}, {1, 32}, {0, 0}};
    ASSERT_TRUE(cCardInfoPopup::node()->InitCardInfoPopup(&record, sockets));
    // The cast picks the overload for owned cards, since a bare nullptr would fit more than one. A
    // null card is refused with false.
    EXPECT_FALSE(cCardInfoPopup::node()->InitCardInfoPopup(static_cast<cRondelItem*>(nullptr), false));
}

// The panel is found by character and grade. It lists the abilities that have an icon, and its
// scene name ends in their number.
TEST_F(CardInfoPopupTest, TheSpecialPanelShowsTheDictionaryRowsAbilities) {
    cStringTable::sharedClass()->setEntries({{"sp_first", "Swift"}, {"sp_second", "Strong"}});
    // The record starts zeroed and the copy stops one byte short of the field, so a long key would
    // still be terminated.
    auto row = [](int grade, int icon1, const char* key1, int icon2, const char* key2) {
        _CardDictionary r{};
        r.characterType = 7;
        r.grade = grade;
        r.ability1Icon = icon1;
        std::strncpy(r.ability1Key, key1, sizeof r.ability1Key - 1);
        r.ability2Icon = icon2;
        std::strncpy(r.ability2Key, key2, sizeof r.ability2Key - 1);
        return r;
    };
    // The grade 4 row has two icons. The grade 2 row has icon 0 for its first ability, which means
    // no entry even though a key is given.
    gDataFileMan->setNormalCardDictionary(
        {{1, row(4, 4, "sp_first", 2, "sp_second")}, {2, row(2, 0, "sp_first", 6, "sp_second")}});

    // Two entries from the popup of an S card: icons fitted into 30 x 30 (60 x 20 bound: 0.5) and centred.
    cCardInfoPopup* popup = cCardInfoPopup::node();
    ASSERT_TRUE(popup->InitCardInfoPopup(this->owned(8100, 4), false));
    engine::Node* special = popup->getControl("<layer>special_info");
    ASSERT_EQ(special->getChildren().size(), 1u);
    auto* panel = dynamic_cast<CCZqUILayer*>(special->getChildren().front());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getMultiSceneName().str(), "popCardinfo_special_2");
    const char* icons[] = {"SpecialIcon_4", "SpecialIcon_2"};
    const char* texts[] = {"Swift", "Strong"};
    for (int i = 1; i <= 2; ++i) {
        engine::Node* box = panel->getControl(cardtest::numbered("<layer>icon_%d", i).c_str());
        ASSERT_EQ(box->getChildren().size(), 1u) << i;
        engine::Node* icon = box->getChildren().front();
        EXPECT_EQ(cardtest::multiOf(icon), icons[i - 1]);
        // The factor is the smaller of 30 / 60 and 30 / 20, so the wide icon fits and keeps its
        // shape. Half of 30 gives the centre, 15.
        EXPECT_FLOAT_EQ(icon->getScaleX(), 0.5f);
        EXPECT_FLOAT_EQ(icon->getPositionX(), 15.0f);
        EXPECT_FLOAT_EQ(icon->getPositionY(), 15.0f);
        EXPECT_EQ(textOf(panel, cardtest::numbered("<text>value_%d", i).c_str()), texts[i - 1]);
    }

    // Only the second ability has an icon: one entry, in the first place.
    CCZqLayer* holder = CCZqLayer::create();
    // The name passed is a prefix, and the number of entries is appended to it. Ability 2 moves up
    // to place 1 with both its icon and its text, leaving no gap where ability 1 was skipped.
    cCardInfoScene::UpdateSpecialInfoUI(holder, 2, 7, cCardInfoPopup::kFile, "popCardinfo_special");
    ASSERT_EQ(holder->getChildren().size(), 1u);
    auto* one = dynamic_cast<CCZqUILayer*>(holder->getChildren().front());
    EXPECT_EQ(one->getMultiSceneName().str(), "popCardinfo_special_1");
    EXPECT_EQ(cardtest::multiOf(one->getControl("<layer>icon_1")->getChildren().front()), "SpecialIcon_6");
    EXPECT_EQ(textOf(one, "<text>value_1"), "Strong");

    // No dictionary row, or no file: nothing is added.
    CCZqLayer* empty = CCZqLayer::create();
    // Grade 5 has no row. The next call has a row, for grade 4, but no file to build the panel
    // from; both leave the layer empty.
    cCardInfoScene::UpdateSpecialInfoUI(empty, 5, 7, cCardInfoPopup::kFile, "popCardinfo_special");
    cCardInfoScene::UpdateSpecialInfoUI(empty, 4, 7, nullptr, nullptr);
    EXPECT_TRUE(empty->getChildren().empty());
}

// The line starts hidden, appears with a name and goes again with an empty one. Its text is
// cleared too, so no earlier name stays behind in the control.
TEST_F(CardInfoPopupTest, TheOwnerLineShowsOnlyForAName) {
    cCardInfoPopup* popup = cCardInfoPopup::node();
    ASSERT_TRUE(popup->InitCardInfoPopup(owned(8100), false));
    EXPECT_FALSE(shown(popup, "<scene>link_box"));
    popup->setOwnUserName("Kim");
    EXPECT_TRUE(shown(popup, "<scene>link_box"));
    EXPECT_EQ(textOf(popup, "<_text>link_box"), "Owner Kim");
    popup->setOwnUserName("");
    EXPECT_FALSE(shown(popup, "<scene>link_box"));
    EXPECT_EQ(textOf(popup, "<_text>link_box"), "");
}

// Follows the link from the button to the message a peer receives. The order matters: layouts,
// scene and family status must stand before the chat window is opened.
TEST_F(CardInfoPopupTest, TheChatLinkIsForFamilyMembersAndCarriesTheCard) {
    // The window opens as the family chat over a scene of the scene manager, with its layouts.
    testsupport::LayerLinks links;
    testsupport::TempDir layouts;
    chattest::writeChatLayouts(layouts, testsupport::fixturePath("/fonts/DejaVuSans.ttf"));
    // The chat window loads its layouts by name, so their directory has to be on the search path
    // before the button is pressed.
    ZqFileUtils::AddSearchPath(layouts.path().c_str());
    cSceneManager* scenes = cSceneManager::sharedClass();
    auto* scene = new cSceneBase(SCENE_CUBE);
    scene->init();
    scenes->AddScene(scene);
    // Gives up the test's own reference once the manager has the scene; ChangeScene still finds it
    // there.
    scene->release();
    scenes->ChangeScene(SCENE_CUBE);
    testsupport::finishSceneTransition();
    cFamilyManager::sharedClass()->getUserInfoRef().FamStatus = FM_STATUS_NONE;
    cCardInfoPopup* popup = cCardInfoPopup::node();
    ASSERT_TRUE(popup->InitCardInfoPopup(owned(8200, 4), false));
    EXPECT_FALSE(shown(popup, "<btn>btn_chat_link"));
    cFamilyManager::sharedClass()->getUserInfoRef().FamStatus = FM_STATUS_MEMBER;
    // The status was changed after the popup was built, so the button has to be told to look
    // again.
    popup->updateLinkButton();
    EXPECT_TRUE(shown(popup, "<btn>btn_chat_link"));
    popup->OnCommand(nullptr, const_cast<char*>("<btn>btn_chat_link"));
    cChatUiPopup* chat = cChatUiPopup::get();
    ASSERT_NE(chat, nullptr);
    popup->updateLinkButton();  // a chat window is open
    EXPECT_FALSE(shown(popup, "<btn>btn_chat_link"));
    // The link waits in the chat input; sent, the family line carries the card.
    popuptest::PeerLink peer;
    ASSERT_TRUE(peer.connect());
    // Declared after the peer, so it runs before the peer is destroyed, and it runs as well when
    // an assertion leaves the test early.
    testsupport::AtScopeEnd disconnect([&peer] { peer.stop(); });
    stChatLinkCharacterCard sent{};
    ASSERT_TRUE(chattest::sentCardLink(peer, chat, &sent));
    // The checks take their arguments by reference, which a packed field does not allow, hence the
    // local copies.
    const int item = sent.itemInfoUID, grade = sent.gradeType, own = sent.owned;  // copied out of the packed record
    EXPECT_EQ(item, kCard);
    EXPECT_EQ(grade, 4);
    EXPECT_EQ(own, 1);
    // Closes the window so that the next press opens a new one and get() cannot return the old.
    chat->removeFromParent();

    // A player's record and a table card link as not owned; the record's sockets go along.
    stCHARINFO record{};
    record.itemInfoUID = kCard;
    record.gradeType = 2;
    const stSOCKET_INFO sockets[3] = {{1, 31}, {1, 32}, {0, 0}};
    cCardInfoPopup* other = cCardInfoPopup::node();
    ASSERT_TRUE(other->InitCardInfoPopup(&record, sockets));
    cCardInfoPopup* table = cCardInfoPopup::node();
    ASSERT_TRUE(table->InitCardInfoPopup(g->getItemInfo(kCard), 2, true, nullptr, true));
    // The command is sent straight to each popup, without a look at the button's visibility.
    for (cCardInfoPopup* p : {other, table}) {
        p->OnCommand(nullptr, const_cast<char*>("<btn>btn_chat_link"));
        chat = cChatUiPopup::get();
        ASSERT_NE(chat, nullptr);
        stChatLinkCharacterCard link{};
        ASSERT_TRUE(chattest::sentCardLink(peer, chat, &link));
        const int linkGrade = link.gradeType, linkOwned = link.owned;
        // The second socket is read because its jewel, 32, differs from the first one's 31, so a
        // mixed-up order would show. The table card has no sockets and sends zeros.
        const int group = link.sockets[1][0], jewel = link.sockets[1][1];
        EXPECT_EQ(linkGrade, 2);
        EXPECT_EQ(linkOwned, 0);
        EXPECT_EQ(group, p == other ? 1 : 0);
        EXPECT_EQ(jewel, p == other ? 32 : 0);
        chat->removeFromParent();
    }
    // The family manager is shared, so the membership is taken back for the tests that follow.
    cFamilyManager::sharedClass()->getUserInfoRef().FamStatus = FM_STATUS_NONE;
}

}  // namespace
