// The in-game notices, the black hole information, the quit question, the auto-play banner and
// the odd-even purchase offer: their layouts, closing rules and what reaches the game peer.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "screens/InGame/Popup/CAutoPlayPopUp.h"
#include "screens/InGame/Popup/CBlackHoleInfoPopUp.h"
#include "screens/InGame/Popup/CChanceNoticePopUp.h"
#include "screens/InGame/Popup/CNoticePopUp.h"
#include "screens/InGame/Popup/CNoticePopUpMultiLine.h"
#include "screens/InGame/Popup/COddEvenBuyPopUp.h"
#include "screens/InGame/Popup/CQuitPopUp.h"
#include "screens/InGame/Popup/cInGameNoticePopup.h"
#include "TurnPopupFixture.h"
#include "model/Account/cInventory.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/RondelItemManager.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "support/ScopedRestore.h"
#include "ui/CCZqSprite.h"
#include "engine/Event.h"

namespace ingamepopup {
namespace {

// Shared ground for the notice tests. Popups are hung on the match scene with one extra reference
// each, so a test can still ask a closed popup for its parent.
class MatchNotices : public TurnPopups {
protected:
    // Hangs a popup and keeps it alive so that a test can look at it after it closed.
    template <class P>
    P* hang(P* popup, int layer, int tag) {
        // Null is passed through, so a failed build shows up in the caller's own assertion.
        if (!popup) return nullptr;
        // Balanced by the release in TearDown. A test must not release the popup itself.
        popup->retain();
        kept.push_back(popup);
        match->addChildWithZorderTag(popup, layer, tag);
        return popup;
    }
    void TearDown() override {
        // The extra references are given back before the base TearDown runs.
        for (engine::Node* popup : kept) popup->release();
        kept.clear();
        TurnPopups::TearDown();
    }
    // Each call also moves the clock on by half a second, which counts towards any self-closing
    // delay. It answers whether the popup still hangs in the scene once a close had time to
    // finish.
    bool open(engine::Node* popup) {
        frames(0.5f);  // a closing popup has played its close
        return popup->getParent() != nullptr;
    }
    // Raw pointers, each standing for one reference taken in hang().
    std::vector<engine::Node*> kept;
};

// Whether the popup takes a touch that lands in the middle of its UI rect, so that nothing
// under it gets the touch.
bool takesTouchInside(CCZqPopup* popup) {
    const engine::Rect& rect = popup->getUIRect();
    engine::Touch touch;
    // The rect is in the UI node's own coordinates while a touch carries a screen position, so its
    // centre is converted first.
    touch.setTouchInfo(0, popup->getUINode()->convertToWorldSpace(engine::Vec2(rect.getMidX(), rect.getMidY())));
    return popup->onTouchBegan(&touch, nullptr);
}

// One notice of each self-closing kind, built fresh for every step of a case.
struct NoticeKind {
    const char* name;
    int kind;
    std::function<CUIPopUp*()> make;
    std::vector<const char*> closers, ignored;
    // Holds the concrete type's command call, because the popup is passed around as the base class
    // and command() needs the type whose onCommand it should reach.
    std::function<void(CUIPopUp*, const char*)> send;
};

template <class P>
std::function<void(CUIPopUp*, const char*)> sender() {
    // The cast is unchecked, so a table entry has to pair sender() with the same type that its
    // make function builds.
    return [](CUIPopUp* popup, const char* name) { command(static_cast<P*>(popup), name); };
}

// Each make function returns null when its popup cannot be initialised. The names in mixed case
// show that buttons are matched without regard to case, and the ignored lists show that a button
// closing one notice means nothing to another: closeBtn ends the three-line notice but not the
// one-line one.
std::vector<NoticeKind> noticeKinds() {
    return {
        {"one-line", 30,
         [] {
             CNoticePopUp* p = CNoticePopUp::node();
             return p->initNoticePopUp("notice_a") ? p : nullptr;
         },
         {"<btn>close", "<BTN>CANCEL"}, {"<btn>closeBtn", "<btn>ok"}, sender<CNoticePopUp>()},
        {"chance", 28,
         [] {
             CChanceNoticePopUp* p = CChanceNoticePopUp::node();
             return p->initChanceNoticePopUp("notice_b") ? p : nullptr;
         },
         {"<btn>Close", "<btn>cancel"}, {"<btn>closeBtn"}, sender<CChanceNoticePopUp>()},
        {"three lines", 32,
         [] {
             CNoticePopUpMultiLine* p = CNoticePopUpMultiLine::node();
             return p->initNoticePopUpMultiLine("Title", "first line", "second line") ? p : nullptr;
         },
         {"<btn>closeBtn", "<btn>CLOSEBTN"}, {"<btn>close", "<btn>Cancel"}, sender<CNoticePopUpMultiLine>()},
        {"rule change", 30,
         [] {
             cInGameNoticePopup* p = cInGameNoticePopup::node();
             return p->initNoticePopUp("rule_change") ? p : nullptr;
         },
         {"<btn>close", "<btn>Cancel"}, {"<btn>closeBtn"}, sender<cInGameNoticePopup>()},
    };
}

TEST_F(MatchNotices, EachNoticeClosesOnItsOwnButtonsOnly) {
    for (const NoticeKind& k : noticeKinds()) {
        SCOPED_TRACE(k.name);
        for (const char* name : k.ignored) {
            // A new popup for each name, so no command meets one that an earlier name has already
            // affected.
            CUIPopUp* popup = hang(k.make(), INGAME_POPUP_LAYER_TURN, k.kind);
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup->getPopupKind(), k.kind);
            k.send(popup, name);
            EXPECT_TRUE(open(popup)) << name;
            // Taken off at once, without a close, so that the next popup can hang under the same
            // layer and tag.
            popup->removeFromParent();
        }
        for (const char* name : k.closers) {
            CUIPopUp* popup = hang(k.make(), INGAME_POPUP_LAYER_TURN, k.kind);
            ASSERT_NE(popup, nullptr);
            // The recorder accumulates calls. Clearing it here makes the list below hold just the
            // sounds of this one command.
            audio->clear();
            k.send(popup, name);
            EXPECT_FALSE(open(popup)) << name;
            // Exactly one sound per command: 9 for the three closing names in any case, 7 for
            // others. The closers in the table all match one of the three, so 7 needs the separate
            // check after the loop.
            EXPECT_EQ(soundsPlayed(), std::vector<int>{strcasecmp(name, "<btn>closeBtn") == 0 ||
                                                               strcasecmp(name, "<btn>close") == 0 ||
                                                               strcasecmp(name, "<btn>cancel") == 0
                                                           ? 9
                                                           : 7});
        }
    }
    // Sound 7 for anything else; the notice asks nothing and sends nothing.
    CUIPopUp* popup = hang(noticeKinds()[0].make(), INGAME_POPUP_LAYER_TURN, 30);
    audio->clear();
    // The table is built anew by each call, but the senders keep no state, so one from a second
    // table works on a popup made by the first.
    noticeKinds()[0].send(popup, "<btn>ok");
    EXPECT_EQ(soundsPlayed(), std::vector<int>{7});
}

TEST_F(MatchNotices, NoticesCloseThemselvesAfterTheirDelay) {
    for (const NoticeKind& k : noticeKinds()) {
        SCOPED_TRACE(k.name);
        CUIPopUp* popup = hang(k.make(), INGAME_POPUP_LAYER_TURN, k.kind);
        ASSERT_NE(popup, nullptr);
        // Still up after 2.9 s. The next 0.2 s pass the three-second mark, and open() adds the
        // half second in which the close plays out, so the notice has to be gone by 3.6 s.
        frames(2.9f);
        EXPECT_NE(popup->getParent(), nullptr);
        frames(0.2f);
        EXPECT_FALSE(open(popup));
    }
    // The planet map's shorter delay, set before opening.
    cInGameNoticePopup* quick = cInGameNoticePopup::node();
    quick->setAutoCloseDelay(1.4f);
    ASSERT_TRUE(quick->initNoticePopUp("pt_pop_func_merong"));
    hang(quick, INGAME_POPUP_LAYER_TURN, 75);
    frames(1.3f);
    EXPECT_NE(quick->getParent(), nullptr);
    frames(0.2f);
    // Checked at 2.0 s in all, when a notice with the usual delay of the loop above would still be
    // up. Being gone by then shows that the shorter delay was used.
    EXPECT_FALSE(open(quick));
}

TEST_F(MatchNotices, AMissingSceneBuildsNoNotice) {
    EXPECT_FALSE(CNoticePopUp::node()->initNoticePopUp("no_such_notice"));
    // A null name is refused in the same way as an unknown one, so callers have to look at the
    // result of the init call.
    EXPECT_FALSE(CNoticePopUp::node()->initNoticePopUp(nullptr));
    EXPECT_FALSE(CChanceNoticePopUp::node()->initChanceNoticePopUp("no_such_notice"));
    EXPECT_FALSE(cInGameNoticePopup::node()->initNoticePopUp("no_such_notice"));
}

TEST_F(MatchNotices, TheThreeLineNoticeSetsItsTextsAsStyledText) {
    auto* popup = hang(CNoticePopUpMultiLine::node(), INGAME_POPUP_LAYER_TURN, 32);
    // The popup is hung before it is initialised, so it already has an owner and the kept
    // reference if this assertion fails.
    ASSERT_TRUE(popup->initNoticePopUpMultiLine("Title", "first line", "second line"));
    EXPECT_STREQ(popup->getMultiSceneName().c_str(), "popNotice_1");
    for (const char* control : {"<_text>popName", "<_text>popText_1", "<_text>popText_2"}) {
        engine::Node* node = popup->getControl(control);
        ASSERT_NE(node, nullptr) << control;
        EXPECT_EQ(node->getChildrenCount(), 1u) << control;  // the styled text node
        // The words are in the child node, not in the font control itself, so textOf() reads an
        // empty string from these controls. A check of the wording would have to look at the
        // child.
        EXPECT_EQ(textOf(popup, control), "") << control;
    }
}

TEST_F(MatchNotices, TheBlackHoleInformationIsUndimmedOnlyOnItsOwnMap) {
    struct Case {
        int mapKind;
        const char* scene;
        bool dimmed;
    } cases[] = {{1, "mapinfo_1_BlackHole", false}, {2, "mapinfo_2", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mapKind);
        // The scene and the dimming follow the room's map kind at the time of the init call, so it
        // has to be set first.
        cGlobal::sharedClass()->getRoomInfo()->mapKind = c.mapKind;
        auto* popup = hang(CBlackHoleInfoPopUp::node(), INGAME_POPUP_LAYER_INFO, CBlackHoleInfoPopUp::kTag);
        ASSERT_TRUE(popup->initBlackHoleInfoPopUp());
        EXPECT_EQ(popup->getPopupKind(), 46);
        EXPECT_STREQ(popup->getMultiSceneName().c_str(), c.scene);
        // A popup without dimming has no back colour layer at all; the getter returns null.
        EXPECT_EQ(popup->getBackColorLayer() != nullptr, c.dimmed);
        EXPECT_FALSE(shown(popup, "<btn>tuto"));
        // Unlike most of the notices above, this popup does not take Cancel as an answer.
        command(popup, "<btn>Cancel");
        EXPECT_TRUE(open(popup));
        // Well past the three seconds after which the notices close themselves.
        frames(5);
        EXPECT_TRUE(open(popup));  // it never closes by itself
        command(popup, "<btn>close");
        EXPECT_FALSE(open(popup));
    }
    cGlobal::sharedClass()->getRoomInfo()->mapKind = 3;
    // Map kind 3 gets no information popup, and the init call reports that instead of showing
    // another map's page.
    EXPECT_FALSE(CBlackHoleInfoPopUp::node()->initBlackHoleInfoPopUp());
}

TEST_F(MatchNotices, TheQuitConfirmGivesUpAgainstTheComputerOncePerTapAndStays) {
    auto* popup = hang(CQuitPopUp::node(), INGAME_POPUP_LAYER_HUD, CQuitPopUp::kKind);
    ASSERT_TRUE(popup->initQuitPopUp());
    EXPECT_EQ(popup->getPopupKind(), 41);
    EXPECT_STREQ(popup->getMultiSceneName().c_str(), "popIngmaeQuit");
    // The question swallows touches on its area, unlike the auto-play banner tested below.
    EXPECT_TRUE(takesTouchInside(popup));
    command(popup, "<btn>btnOk");
    EXPECT_TRUE(nothingSent(2906));  // an online match cannot be given up here
    // The same button now sends its message, so the flag alone decides whether giving up is
    // possible.
    cGlobal::sharedClass()->setAiPlayFlag(true);
    command(popup, "<btn>btnOk");
    // The second tap differs only in case and must count as well: two taps, two messages, with no
    // limit on repeats and no body in either.
    command(popup, "<BTN>BTNOK");
    ASSERT_TRUE(flushed());
    EXPECT_EQ(count(2906), 2);
    for (const gamepeer::PeerMessage& m : peer.Received())
        if (m.id == 2906) { EXPECT_TRUE(m.body.empty()); }
    // Confirming leaves the popup hanging; it takes the other button to close it.
    EXPECT_TRUE(open(popup));
    command(popup, "<btn>cancle");
    EXPECT_FALSE(open(popup));
    // The flag is global and would otherwise still be set for the next test.
    cGlobal::sharedClass()->setAiPlayFlag(false);
}

TEST_F(MatchNotices, TheBackKeyClosesTheQuitQuestionAndStopsThere) {
    auto* popup = hang(CQuitPopUp::node(), INGAME_POPUP_LAYER_HUD, CQuitPopUp::kKind);
    ASSERT_TRUE(popup->initQuitPopUp());
    engine::EventKeyboard other(engine::EventKeyboard::KeyCode::KEY_ENTER, false);
    popup->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_ENTER, &other);
    // A key the popup has no use for stays unstopped and closes nothing.
    EXPECT_FALSE(other.isStopped());
    EXPECT_TRUE(open(popup));
    // Hidden: the key is not its to take.
    popup->setVisible(false);
    engine::EventKeyboard hidden(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    popup->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, &hidden);
    // Being attached to the scene is not enough: a hidden popup must neither consume the back key
    // nor close on it.
    EXPECT_FALSE(hidden.isStopped());
    EXPECT_TRUE(open(popup));
    popup->setVisible(true);
    engine::EventKeyboard back(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    popup->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, &back);
    EXPECT_TRUE(back.isStopped());
    EXPECT_FALSE(open(popup));
}

TEST_F(MatchNotices, AnyTapOnTheAutoPlayBannerTakesControlBack) {
    auto* popup = hang(CAutoPlayPopUp::node(), INGAME_POPUP_LAYER_AUTO_PLAY, 0);
    ASSERT_TRUE(popup->initAutoPlayPopUp());
    EXPECT_EQ(popup->getPopupKind(), 47);
    EXPECT_STREQ(popup->getMultiSceneName().c_str(), "Auto_me");
    // The banner sits at the middle of the screen's lower edge.
    EXPECT_FLOAT_EQ(popup->getPosition().x, engine::Director::getInstance()->getWinSize().width / 2);
    EXPECT_FLOAT_EQ(popup->getPosition().y, 0);
    // Touches on the banner's area pass through to what lies under it, so the board stays usable
    // while it shows.
    EXPECT_FALSE(takesTouchInside(popup));
    command(popup, "<btn>auto");
    netclient::Bytes body;
    // The expected body is 4 + 1 + 4 = 9 bytes. Order and widths both matter, because the whole
    // body is compared.
    body.i32(kUNum).u8(0).i32(kServer);
    EXPECT_EQ(sent(3211), body.get());
    EXPECT_FALSE(open(popup));
}

// Adds the offer's texts and a list with one item that can be bought. A test that skips sellItem()
// runs with no item behind the offer.
class OddEvenOffer : public MatchNotices {
protected:
    void SetUp() override {
        MatchNotices::SetUp();
        if (HasFatalFailure()) return;
        cStringTable::sharedClass()->setEntries({{"s5580", "Buy ##ODDCOUNT## odd-even throws?"},
                                                 {"s5581", "Buy for ##ODDPRICE##"}});
    }
    // The offer is fixed at 3 throws for 1500. It is hung before the init call, so even one that
    // fails to initialise is released in TearDown.
    COddEvenBuyPopUp* offer(int currency, int buttonSet = 0) {
        auto* popup = hang(COddEvenBuyPopUp::node(), INGAME_POPUP_LAYER_TURN, COddEvenBuyPopUp::kKind);
        return popup->initOddEvenBuyPopUp(3, 1500, currency, buttonSet, kItem) ? popup : nullptr;
    }
    void TearDown() override {
        // The inventory keeps a plain pointer to this fixture's item manager, which dies with the
        // fixture, so the pointer has to be cleared first.
        cGlobal::sharedClass()->getInventory()->setRondelItemManager(nullptr);
        MatchNotices::TearDown();
    }
    // The item list holding the offer's item at its price.
    void sellItem(int currency, double price) {
        _ITEM_INFO item;
        // The record is written to the file byte for byte, so zeroing it gives the fields not set
        // below a known value.
        std::memset(static_cast<void*>(&item), 0, sizeof(item));
        item.itemInfoUID = kItem;
        item.currencyType = currency;
        item.sellPrice = price;
        data.write("Data/ItemList.dat", bytesOf(std::vector<_ITEM_INFO>{item}));
        ZqFileUtils::ClearSearchPath();
        // A failure here leaves only this helper, before the inventory is pointed at the list; the
        // calling test goes on.
        ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
        cGlobal::sharedClass()->getInventory()->setRondelItemManager(&items);
    }
    static constexpr int kItem = 70027;
    RondelItemManager items;
};

TEST_F(OddEvenOffer, ShowsTheCountThePriceAndTheCurrency) {
    struct Case {
        int currency;
        const char* icon;
    } cases[] = {{2, "icon_zam"}, {5, "icon_Money"}, {1, "icon_none"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.currency);
        COddEvenBuyPopUp* popup = offer(c.currency);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getPopupKind(), 48);
        EXPECT_EQ(textOf(popup, "<text>body"), "Buy 3 odd-even throws?");
        // The price goes through money(), the formatting helper, so the expected text follows its
        // format and not the bare digits.
        EXPECT_EQ(textOf(popup, "<_text>buy"), "Buy for " + money(1500));
        CCZqSprite* icon = popup->getControlAsCCZqSprite("<_scene>icon_");
        ASSERT_NE(icon, nullptr);
        // Reads the scene the icon is drawing at the moment. Currency 1 has no picture of its own
        // and shows the empty icon.
        EXPECT_STREQ(icon->getSceneName(icon->aniGetDrawingNo()), c.icon);
        EXPECT_EQ(popup->getCurrencyType(), c.currency);
        EXPECT_EQ(popup->getItemId(), kItem);
        popup->removeFromParent();
    }
}

TEST_F(OddEvenOffer, APurchaseShortOfMoneyKeepsTheOfferUnderTheShortageNotice) {
    sellItem(2, 1500);
    // One coin short of the price of 1500, the closest case that must still be refused.
    me->GetUserInfo()->Coin = 1499;
    COddEvenBuyPopUp* popup = offer(2);
    ASSERT_NE(popup, nullptr);
    command(popup, "<btn>buy");
    // The offer stays so that the player can return to it after the shortage notice.
    EXPECT_TRUE(open(popup));
    EXPECT_TRUE(nothingSent(6046));
}

TEST_F(OddEvenOffer, APurchaseSendsTheItemOnceASecond) {
    sellItem(2, 1500);
    // Exactly the price, which has to be enough.
    me->GetUserInfo()->Coin = 1500;
    COddEvenBuyPopUp* popup = offer(2);
    ASSERT_NE(popup, nullptr);
    command(popup, "<btn>buy");
    EXPECT_EQ(sent(6046), ints({kUNum, kServer, kItem}));
    EXPECT_FALSE(open(popup));
    advanceSeconds(0.5);
    // A new popup, so the limit on repeated requests cannot live in the popup object: it has to
    // outlast the one that sent the first request.
    COddEvenBuyPopUp* again = offer(2);
    ASSERT_NE(again, nullptr);
    command(again, "<btn>buy");
    ASSERT_TRUE(flushed());
    EXPECT_EQ(count(6046), 1);
}

TEST_F(OddEvenOffer, WithoutTheItemAnyAnswerButBuyingClosesItWithoutARequest) {
    // With no item behind the offer even the buy button just closes it, unlike a shortage of
    // money, which keeps it open.
    for (const char* name : {"<btn>buy", "<btn>ok", "<btn>close"}) {
        SCOPED_TRACE(name);
        COddEvenBuyPopUp* popup = offer(2);
        ASSERT_NE(popup, nullptr);
        command(popup, name);
        EXPECT_FALSE(open(popup));
    }
    EXPECT_TRUE(nothingSent(6046));
}

TEST_F(OddEvenOffer, DecliningGreysTheBoardsButtonsAndClosesWhateverTheMap) {
    // The board's dice buttons out of uses, with an offer of the first purchase the player can
    // pay: the plain buy skin until the offer is declined, the greyed one after.
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/oddeven"));
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/dice"));
    ZqFileUtils::ClearSearchPath();
    // Puts the global limit back when the test ends, also when an assertion leaves it early.
    testsupport::ScopedRestore<decltype(MAX_AVAILABLE_DICE_COUNT)> savedMax{MAX_AVAILABLE_DICE_COUNT};
    MAX_AVAILABLE_DICE_COUNT = 2;
    _ITEM_INFO item;
    std::memset(static_cast<void*>(&item), 0, sizeof(item));
    item.itemInfoUID = kItem;
    item.itemType = CObjectBoard::kOddEvenItemType;
    // With the item type above, this marks the record as the first purchase, the one the board
    // looks for when the uses have run out.
    item.displayOrder = 1;
    item.currencyType = 2;
    item.sellPrice = 1500;
    item.duration = 3;
    data.write("Data/ItemList.dat", bytesOf(std::vector<_ITEM_INFO>{item}));
    ZqFileUtils::ClearSearchPath();
    ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
    cGlobal::sharedClass()->getInventory()->setRondelItemManager(&items);
    // Just enough for the item, so the board shows the skin for an offer the player can pay.
    me->GetUserInfo()->Coin = 1500;
    cPlayer* seatRecord = helper->GetMyControlPlayerInfoByNowTurn();
    ASSERT_NE(seatRecord, nullptr);
    seatRecord->SetOddEvenRemain(0);
    seatRecord->SetOddEvenTotal(5);
    match->addChild(board);
    board->initDiceButtons();
    // Names the scene the odd button's normal sprite is drawing, or gives an empty string when the
    // button or its name is missing, so a missing button fails the comparison instead of crashing.
    auto oddFace = [this] {
        CCZqSprite* normal = board->getOddButton() ? board->getOddButton()->getNormalSprite() : nullptr;
        const char* name = normal ? normal->getMultiSceneName(normal->aniGetDrawingNo()) : nullptr;
        return std::string(name ? name : "");
    };
    for (int set : {0, 1, 2}) {
        SCOPED_TRACE(set);
        // The round before ended with a declined offer. Without this reset the buttons would start
        // out greyed and the first check would fail.
        board->setOddEvenDeclined(false);
        board->BOARD_VISIBLE_DICE_BTN(0, nullptr, kServer);
        ASSERT_EQ(oddFace(), "Odd_empty");
        COddEvenBuyPopUp* popup = offer(2, set);
        ASSERT_NE(popup, nullptr);
        command(popup, "<btn>noBtn");
        EXPECT_FALSE(open(popup));
        // The button's face is chosen when the buttons are shown, so they are shown again to make
        // the refusal visible.
        board->BOARD_VISIBLE_DICE_BTN(0, nullptr, kServer);
        EXPECT_EQ(oddFace(), "Odd_empty2");
    }
    board->removeFromParent();
}

}  // namespace
}  // namespace ingamepopup
