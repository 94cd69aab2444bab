// The low-grade card sale and the boxes around it: which owned cards it offers, one sale per
// answer through the loopback game peer, the move-to-inventory box's keep button, the jewel and
// album moves into the card scene and the dual-deck box.
#include "PopupFixture.h"

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "Classes/Util/Data/DataTestSupport.h"
#include "wire/NetProtocol.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "PeerLink.h"
#include "ui/CCZqFont.h"
#include "model/Card/cAlbumManager.h"
#include "screens/Card/cCharacterCardScene.h"
#include "screens/Deck/MainDeckSelectPopup.h"
#include "model/Account/AccountRecords.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Account/cTreasureExternInfo.h"
#include "model/Data/CardTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RewardTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/GlobalTags.h"
#include "model/PopupOrders.h"
#include "screens/Common/cLowGradeRemovePopup.h"
#include "screens/Common/cMessageBox.h"
#include "model/cUtil.h"
#include "engine/MenuItem.h"

using namespace popuptest;

namespace {

// The main-deck selection layout.
std::string deckFile() {
    // The offset of -100, -50 centres the 200 by 100 picture on its origin, and placing the scene
    // at 100, 50 moves it back, so the panel covers 0, 0 to 200, 100.
    return R"({"format": "zqspr", "version": 1, "images": [{"fill": [9, 9, 9, 255], "width": 200, "height": 100}],)"
           R"("sheets": [{"image": 0, "rect": [0, 0, 200, 100], "offset": [-100, -50]}],)"
           R"("scenes": [{"name": "panel", "playTime": 500, "layers": [{"name": "f", "keys": [{"time": 0, "sheet": 0}]}]}],)"
           R"("multiScenes": [{"name": "back_list_pop", "tracks": [)"
           R"({"name": "<scene>resize", "scene": {"scene": "panel", "x": 100, "y": 50}}]}]})";
}

// Character types: 1 plain, 2 with a card property, 3 with an extended mix socket.
constexpr int kPlainCard = 20100, kPropertyCard = 20200, kSocketCard = 20300, kAlbumCard = 20400;  // item ids start above 10000
constexpr int kResell = 5001;  // the card sale request

// Runs the sale against small tables that the test writes as raw records and loads through the
// usual loaders. The inventory, the album manager and the treasure info are shared objects, so
// SetUp clears or refills them and TearDown takes back the pointer the inventory borrowed. A test
// that expects a request to be sent or counted must connect the link first.
class LowGradeSaleTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(m_dir.path().c_str());
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/utilnotice"));
        ZqFileUtils::ClearSearchPath();
        // Albums and treasure defences hold cards back from the sale, so leftovers of an earlier
        // test would change which cards are offered.
        cAlbumManager::purgeSharedClass();
        cTreasureExternInfo::purgeSharedClass();
        gGlobal = cGlobal::sharedClass();
        // The inventory only borrows the fixture's item manager, so TearDown has to take the
        // pointer away before the fixture is destroyed.
        gGlobal->getInventory()->setRondelItemManager(&items);
        std::vector<_ITEM_INFO> rows = {card(kPlainCard, 1), card(kPropertyCard, 2), card(kSocketCard, 3),
                                        card(kAlbumCard, 1)};
        write("Data/ItemList.dat", rows);
        ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
        // One row for each character type: type 1 has neither mark, type 2 only the property, type
        // 3 only the socket. A held-back card of type 2 or 3 therefore has a single reason.
        std::vector<CARD_ABILITY_INFO> abilities = {ability(1, 0, 0), ability(2, 1, 0), ability(3, 0, 1)};
        // The loader gets only the start of the file name and the number follows it, so there is
        // one file for each of the grades 0 to 5, all with the same rows.
        for (int g = 0; g < 6; ++g) write("Data/GetCardAbility_" + std::to_string(g) + ".dat", abilities);
        // Level 2 starts at 100 experience and level 3 at 250. The 1 in the name is the
        // expTableIndex that ability() sets.
        write("Data/CardLevelExpTable_1.dat", std::vector<int32_t>{0, 100, 250});
        ASSERT_TRUE(items.LoadCreateCardAbility("Data/GetCardAbility_", "Data/CardLevelExpTable_"));
        RESELLING_PRICE price{};
        // Prices grow by grade: 10 for grade 0, 20 for grade 1, up to 60 for grade 5. The totals
        // in the tests build on these.
        for (int g = 0; g < 6; ++g) price.basePrice[g] = 10 * (g + 1);
        write("Data/ReSelling.dat", std::vector<RESELLING_PRICE>{price});
        ASSERT_TRUE(items.LoadReSelling("Data/ReSelling.dat"));
        // The texts keep their placeholders, so a label shows both which text was chosen and which
        // number was filled in.
        cStringTable::sharedClass()->setEntries({{"v61_1158", "x##COUNT##"},
                                                 {"v61_1129", "sell ##sellTotalPrice##"},
                                                 {"v61_1126", "Nothing to sell"},
                                                 {"s3914", "Sold for %s"}});
    }
    void TearDown() override {
        link.stop();
        // Must come before the fixture's members go, as the item manager is one of them. It goes
        // through gGlobal, which is therefore set to null only at the end.
        gGlobal->getInventory()->setRondelItemManager(nullptr);
        PopupTest::TearDown();
        gGlobal = nullptr;
    }
    template <class T>
    void write(const std::string& name, const std::vector<T>& rows) {
        // A failed ASSERT leaves only this helper. The test is marked as failed but its caller
        // goes on.
        ASSERT_TRUE(m_dir.write(name, datatest::ContentRoot::bytesOf(rows)));
        ZqFileUtils::ClearSearchPath();
    }
    static _ITEM_INFO card(int id, int character) {
        // Starts from zeroed bytes because the record is written to the file as it lies in memory,
        // so fields not set here are zero there too.
        _ITEM_INFO r = datatest::zeroed<_ITEM_INFO>();
        r.itemInfoUID = id;
        r.itemType = 2;
        r.characterType = character;
        return r;
    }
    static CARD_ABILITY_INFO ability(int type, int property, int socket) {
        CARD_ABILITY_INFO r = datatest::zeroed<CARD_ABILITY_INFO>();
        r.characterType = type;
        // Three levels match the three entries of the experience table written in SetUp.
        r.maxEnchantLevel = 3;
        r.expTableIndex = 1;
        r.cardProperty = property;
        r.mixExtendSocket = socket;
        std::snprintf(r.cardCaption, sizeof(r.cardCaption), "0");
        return r;
    }
    // Returns the inventory's own item, so a caller can change it after adding, as ownMixedCards
    // does to lock one.
    cRondelItem* addCard(int64_t uid, int itemId, int grade, int exp = 0) {
        stRONDEL_ITEM r = datatest::zeroed<stRONDEL_ITEM>();
        r.OwnedItemUID = uid;
        r.ItemInfoUID = itemId;
        r.gradeType = grade;
        r.shUseDay = -1;
        r.shUseNum = -1;
        r.EnchantExp = exp;
        return gGlobal->getInventory()->AddItem(&r, false);
    }
    void addDeck(int type, int64_t card) {
        stDECK_INFO d = datatest::zeroed<stDECK_INFO>();
        d.DeckType = type;
        // Type 0 is a single deck and type 1 a dual deck; each gets a deck number of its own, so
        // the two don't meet in one slot.
        d.DeckNum = type == 0 ? 1 : 11;
        d.OwnedCardUID = card;
        gGlobal->getInventory()->addDeckInfo(d);
    }
    // Every way a card can be held back, beside two of each grade that may go.
    void ownMixedCards() {
        // Uids 1 to 4 are the cards that may go, two of grade 0 and two of grade 1. Those from 10
        // on are of these grades as well, except the first, and each has one reason to stay.
        addCard(1, kPlainCard, 0);
        addCard(2, kPlainCard, 0);
        addCard(3, kPlainCard, 1);
        addCard(4, kPlainCard, 1);
        addCard(10, kPlainCard, 2);                   // grade 2
        addCard(11, kPlainCard, 0)->setIsLock(true);  // locked
        addCard(12, kPlainCard, 0);                   // in a single deck
        addDeck(0, 12);
        addCard(13, kPlainCard, 1);  // in a dual deck
        addDeck(1, 13);
        addCard(14, kPlainCard, 0);  // the equipped card
        USERINFO user{};
        // The equipped card is known from the player's record and not from the item, so the record
        // has to be set as well.
        user.stCharInfo.ownedItemUID = 14;
        gGlobal->SetMyPlayerInfo(&user);
        addCard(15, kPlainCard, 0);  // in the treasure defence
        TreasureDefItem_Game defence{};
        // A slot other than the first is used, so a check that looks only at slot 0 would offer
        // this card for sale.
        defence.defOwnedItemUID[2] = 15;
        cTreasureExternInfo::sharedClass()->setTreasureDefItemInfo(defence);
        addCard(16, kAlbumCard, 0);  // a member of an album not finished
        ALBUM_REWARD_INFO album = datatest::zeroed<ALBUM_REWARD_INFO>();
        album.albumNum = 1;
        album.card[0] = kAlbumCard;
        album.card[4] = 0;
        album.onoffFlag = 1;
        write("Data/AlbumReward.dat", std::vector<ALBUM_REWARD_INFO>{album});
        // The album rows are loaded before Init, so that the manager starts with the album that
        // holds this card.
        ASSERT_TRUE(items.LoadAlbumRewardInfo("Data/AlbumReward.dat"));
        cAlbumManager::sharedClass()->Init();
        // 150 lies between 100 and 250, so the card is at level 2, while the cards with no
        // experience stay at level 1.
        addCard(17, kPlainCard, 0, 150);  // level 2
        addCard(18, kPropertyCard, 0);
        addCard(19, kSocketCard, 1);
    }
    // A sale popup as the move-to-inventory box opens it.
    cLowGradeRemovePopup* openSale() {
        cLowGradeRemovePopup* sale = cLowGradeRemovePopup::node();
        if (!sale) return nullptr;
        // The cards, and the sale limit if a test sets one, must be in place before this, since
        // the labels are read as soon as the popup is open.
        sale->InitLowGradeRemove();
        popups->instantPopupCurSceneAddChild(sale, tagPOPMGR_instant_CCZqPopupEx_C_B_Remove_Pop, true);
        return sale;
    }
    static std::string label(CCZqUILayer* layer, const char* name) {
        CCZqFont* font = layer ? layer->getControlAsCCZqFont(name) : nullptr;
        // A missing layer or control gives "(none)", which can't be mistaken for a label that is
        // there but empty.
        return font ? font->getText().c_str() : "(none)";
    }
    // Presses sell and reads the owned uids of the sale request that reached the server.
    std::vector<int64_t> soldIds(cLowGradeRemovePopup* sale) {
        if (!sale->sendCommand("<btn>sellBtn")) return {};
        const std::vector<char> body = link.waitFor(kResell);
        // The body is a two-byte count followed by eight-byte uids. They start at offset 2, where
        // an int64_t is not aligned, so they are copied out and not read through a pointer.
        uint16_t count = 0;
        if (body.size() >= 2) std::memcpy(&count, body.data(), 2);
        std::vector<int64_t> ids;
        // The second condition guards against a body shorter than its count: a count of 3 in 18
        // bytes gives two uids, as the third would need 26.
        for (size_t i = 0; i < count && 2 + 8 * (i + 1) <= body.size(); ++i) {
            int64_t id = 0;
            std::memcpy(&id, body.data() + 2 + 8 * i, 8);
            ids.push_back(id);
        }
        return ids;
    }
    std::string guideText() {
        // The cast gives null when no notice is open, and label() turns that into "(none)".
        auto* guide = dynamic_cast<CCZqUILayer*>(popups->getInstantPopupByTag(cUtil::kGuideNoticeTag));
        return label(guide, "<text>body");
    }

    RondelItemManagerClient items;
    PeerLink link;
};

TEST_F(LowGradeSaleTest, OnlyLowGradeCardsThatNothingHoldsAreOfferedGradeByGrade) {
    ownMixedCards();
    const cLowGradeRemovePopup::Sellable found = cLowGradeRemovePopup::CollectSellableCards(-1);
    EXPECT_EQ(found.ids, (std::vector<int64_t>{1, 2, 3, 4}));
    EXPECT_EQ(found.grade0, 2);
    EXPECT_EQ(found.grade1, 2);
    // Two cards at 10 and two at 20 make 60. The ten held-back cards add nothing to the total or
    // to the counts.
    EXPECT_EQ(found.total, 10 + 10 + 20 + 20);
}

TEST_F(LowGradeSaleTest, TheSaleStopsAtTheMostCardsSoldAtOnceAndShowsItsCounts) {
    ASSERT_TRUE(link.connect());
    ownMixedCards();
    // Four cards could go but only three may at once, so uid 4 is left out: 10 + 10 + 20 makes the
    // 40 on the button, and the grade 1 label drops to one.
    gGlobal->setMaxResellCard(3);
    cLowGradeRemovePopup* sale = openSale();
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(label(sale, "<text>info_1_1"), "x1");  // grade 1
    EXPECT_EQ(label(sale, "<text>info_2_1"), "x2");  // grade 0
    EXPECT_EQ(label(sale, "<_text>sellBtnText"), "sell 40");
    EXPECT_EQ(soldIds(sale), (std::vector<int64_t>{1, 2, 3}));
}

TEST_F(LowGradeSaleTest, TwoPressesOfSellSendOneSaleAndThePopupWaitsForTheAnswer) {
    ASSERT_TRUE(link.connect());
    addCard(1, kPlainCard, 0);
    addCard(3, kPlainCard, 1);
    cLowGradeRemovePopup* sale = openSale();
    ASSERT_NE(sale, nullptr);
    ASSERT_TRUE(sale->sendCommand("<btn>sellBtn"));
    // The second press is still accepted as a command but must not send, so the checks look at the
    // disabled button and at the number of requests.
    ASSERT_TRUE(sale->sendCommand("<btn>sellBtn"));
    EXPECT_FALSE(dynamic_cast<engine::MenuItem*>(sale->getControl("<btn>sellBtn"))->isEnabled());
    // The popup waits for the answer.
    EXPECT_FALSE(sale->getIsClosingPopup());
    const std::vector<char> body = link.waitFor(kResell);
    // Two bytes for the count and eight for each of the two uids.
    ASSERT_EQ(body.size(), 2u + 16u);
    uint16_t count = 0;
    int64_t first = 0, second = 0;
    std::memcpy(&count, body.data(), 2);
    std::memcpy(&first, body.data() + 2, 8);
    std::memcpy(&second, body.data() + 10, 8);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 3);
    // The requests are counted only after the link is flushed. Otherwise a second one still under
    // way could be missed.
    ASSERT_TRUE(link.flushed());
    EXPECT_EQ(link.count(kResell), 1);
}

TEST_F(LowGradeSaleTest, WithoutSellableCardsSellSendsNothingAndNoClosesTheSale) {
    ASSERT_TRUE(link.connect());
    // A grade 3 card is above the grades on sale, so the popup opens with an empty list.
    addCard(10, kPlainCard, 3);
    cLowGradeRemovePopup* sale = openSale();
    ASSERT_NE(sale, nullptr);
    ASSERT_TRUE(sale->sendCommand("<btn>sellBtn"));
    ASSERT_TRUE(link.flushed());
    EXPECT_EQ(link.count(kResell), 0);
    ASSERT_TRUE(sale->sendCommand("<btn>noBtn"));
    EXPECT_FALSE(popups->getIsInstantPopupByTag(tagPOPMGR_instant_CCZqPopupEx_C_B_Remove_Pop));
}

TEST_F(LowGradeSaleTest, TheSuccessNoticeFormatsTheMoneyOnlyThroughACheckedFormat) {
    cLowGradeRemovePopup::ShowSuccessCardSelllNotice(1234567);
    // The expected amount comes from the same NumToMoney, so the test does not depend on how the
    // digits are grouped.
    EXPECT_EQ(guideText(), std::string("Sold for ") + cUtil::NumToMoney(1234567, -1, "_").c_str());
    // The first notice has to be gone, or the last check would find it and not the result of the
    // second call.
    cUtil::EndGuideNotice();
    // A text that asks for more than the one amount shows nothing.
    cStringTable::sharedClass()->setEntries({{"s3914", "%s and %d"}});
    cLowGradeRemovePopup::ShowSuccessCardSelllNotice(5);
    EXPECT_FALSE(popups->getIsInstantPopupByTag(cUtil::kGuideNoticeTag));
}

TEST_F(LowGradeSaleTest, TheKeepButtonWithoutSellableCardsExplainsAndTheBoxStays) {
    addCard(10, kPlainCard, 2);
    cMessageBox* box = cMessageBox::ShowMoveInventory();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getType(), 0);
    EXPECT_STREQ(box->getMultiSceneName().c_str(), "pop_sell");
    ASSERT_TRUE(box->sendCommand("<btn>keepBtn"));
    // The box itself finds out that nothing can be sold. It shows the notice and stays, so the
    // player can still choose another button.
    EXPECT_EQ(guideText(), "Nothing to sell");
    EXPECT_FALSE(box->getIsClosingPopup());
    EXPECT_FALSE(popups->getIsInstantPopupByTag(tagPOPMGR_instant_CCZqPopupEx_C_B_Remove_Pop));
}

TEST_F(LowGradeSaleTest, TheKeepButtonOpensTheSaleAndClosesTheBox) {
    ASSERT_TRUE(link.connect());
    addCard(1, kPlainCard, 0);
    cMessageBox* box = cMessageBox::ShowMoveInventory();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->sendCommand("<btn>keepBtn"));
    EXPECT_TRUE(box->getIsClosingPopup());
    auto* sale = dynamic_cast<cLowGradeRemovePopup*>(
        popups->getInstantPopupByTag(tagPOPMGR_instant_CCZqPopupEx_C_B_Remove_Pop));
    ASSERT_NE(sale, nullptr);
    // Pressing sell in the popup that was found shows that it was set up with the owned card and
    // not merely opened.
    EXPECT_EQ(soldIds(sale), (std::vector<int64_t>{1}));
}

TEST_F(LowGradeSaleTest, YesOfTheMoveBoxGoesToTheCardInventory) {
    cMessageBox* box = cMessageBox::ShowMoveInventory();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->sendCommand("<btn>yesBtn"));
    // The scene id is read only when the transition has run to its end.
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_INVENTORY);
}

// Adds a real card scene beside the plain scenes of the fixture. A test picks by enterCards()
// whether the boxes find it as the current scene.
class CardSceneMoves : public LowGradeSaleTest {
protected:
    void SetUp() override {
        LowGradeSaleTest::SetUp();
        cards = cCharacterCardScene::create();
        // create() hands over an autoreleased scene, so the fixture holds a reference until
        // TearDown. onEnter is called by hand because no director runs this scene.
        cards->retain();
        cards->onEnter();
    }
    void TearDown() override {
        // The current scene goes back to the lobby first, so the scene manager is not left with
        // the card scene when it is released.
        scenes->setCurScene(scene(SCENE_LOBBY));
        cards->onExit();
        cards->release();
        LowGradeSaleTest::TearDown();
    }
    // The card scene as the current inventory scene (the fixture's own scene 12 is a plain one).
    void enterCards() {
        // Scene and id are set separately and must agree, because one test checks the id
        // afterwards.
        scenes->setCurScene(cards);
        scenes->setCurSceneID(SCENE_INVENTORY);
    }
    cCharacterCardScene* cards = nullptr;
};

TEST_F(CardSceneMoves, InTheCardSceneTheJewelBoxSwitchesItsStateInsteadOfChangingScene) {
    enterCards();
    cMessageBox* box = cMessageBox::ShowMoveInventoryJewel();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getType(), 1);
    ASSERT_TRUE(box->sendCommand("<btn>yesBtn"));
    EXPECT_EQ(cards->getCurrentTab(), 4);
    // The scene is already the right one, so the tab changes directly and no goto state is left
    // behind to act on a later start.
    EXPECT_EQ(gGlobal->getGotoState(), 0);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_INVENTORY);
}

TEST_F(CardSceneMoves, ElsewhereTheJewelBoxMarksTheStateAndGoesToTheCardScene) {
    cMessageBox* box = cMessageBox::ShowMoveInventoryJewel();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->sendCommand("<btn>yesBtn"));
    // Here the state travels through the scene change: the inventory scene records 4 as it starts,
    // while the fixture's card scene, which is not the current one, keeps its tab.
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_INVENTORY);
    // The inventory scene started with the jewel state marked.
    EXPECT_EQ(scene(SCENE_INVENTORY)->startGotoStates, std::vector<int>{4});
    EXPECT_NE(cards->getCurrentTab(), 4);
}

TEST_F(CardSceneMoves, TheAlbumBoxOpensTheAlbumStateOrForgetsTheChosenAlbum) {
    enterCards();
    cMessageBox* yes = cMessageBox::ShowMessageBox(1, "a", nullptr);
    ASSERT_NE(yes, nullptr);
    // The box is its own target, so the album handler runs for a box that was opened as a common
    // one.
    yes->setCommandTarget(yes, &cMessageBox::OnCommandMoveInventoryAlbum);
    ASSERT_TRUE(yes->sendCommand("<btn>yesBtn"));
    EXPECT_EQ(cards->getCurrentTab(), 5);

    // An album is chosen only now, so the -1 below can come from nothing but the no button.
    cAlbumManager::sharedClass()->setSelectAlbum(7);
    cMessageBox* no = cMessageBox::ShowMessageBox(1, "a", nullptr);
    ASSERT_NE(no, nullptr);
    no->setCommandTarget(no, &cMessageBox::OnCommandMoveInventoryAlbum);
    ASSERT_TRUE(no->sendCommand("<btn>noBtn"));
    EXPECT_EQ(cAlbumManager::sharedClass()->getSelectAlbum(), -1);
    EXPECT_TRUE(no->getIsClosingPopup());
}

TEST_F(LowGradeSaleTest, TheDualDeckBoxQueuesTheDualDeckSelectionAndClosesItself) {
    // The run without the layout must come first, since the file stays in the test's folder once
    // it is written.
    for (bool withLayout : {false, true}) {
        SCOPED_TRACE(withLayout ? "deck layout" : "no deck layout");
        if (withLayout) {
            ASSERT_TRUE(m_dir.write("spr/lobby_dual_control.zqspr", deckFile()));
            ZqFileUtils::ClearSearchPath();
        }
        cMessageBox* box = cMessageBox::ShowMessageBoxNotAddChild(0, "dual", nullptr);
        ASSERT_NE(box, nullptr);
        // -1 means that the popup was not added, in which case the check that it closed would pass
        // for the wrong reason.
        ASSERT_NE(popups->instantPopupCurSceneAddChild(box, tagROOM_DUAL_NOT_SETTING, true), -1);
        // The handler takes a char pointer while the text is a literal, so it may read the command
        // but must not write to it.
        box->OnCommandDualSetting(nullptr, const_cast<char*>("<btn>ok"));
        EXPECT_FALSE(popups->getIsInstantPopupByTag(tagROOM_DUAL_NOT_SETTING));
        auto* decks = dynamic_cast<MainDeckSelectPopup*>(popups->getChildByOrder(popup_order_main_deck_select_popup));
        if (!withLayout) {
            // Without its layout the deck selection is not queued, yet the box has closed in both
            // runs.
            EXPECT_EQ(decks, nullptr);
        } else {
            ASSERT_NE(decks, nullptr);
            EXPECT_EQ(decks->getDeckType(), 1);
        }
    }
}

TEST_F(LowGradeSaleTest, TheDualDeckNoticeIsInstantPopup178) {
    cMessageBox* box = cUtil::showNotSettingDualDeckMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getType(), 23);
    EXPECT_EQ(popups->getInstantPopupByTag(tagROOM_DUAL_NOT_SETTING), box);
    // The string table of this fixture has no such entry, so the key itself appears as the text.
    EXPECT_EQ(box->getBodyText(), "v66_1039");
}

TEST_F(LowGradeSaleTest, TheSdkErrorBoxGoesThroughTheErrorHandlerAndLeavesOtherScenesAlone) {
    KaroQuillstarSManager::sharedClass()->showErrorPopup(false, "");
    // This box hangs on the current scene under its own tag, so it is looked up there and not
    // among the instant popups.
    auto* box = dynamic_cast<cMessageBox*>(current()->getChildByTag(tagSCENE_QUILLSTAR_ERROR));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->sendCommand("<btn>okBtn"));
    EXPECT_EQ(current()->getChildByTag(tagSCENE_QUILLSTAR_ERROR), nullptr);
    // Outside the login scene nothing restarts.
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
    EXPECT_FALSE(engine::Director::getInstance()->isEndRequested());
}

}  // namespace
