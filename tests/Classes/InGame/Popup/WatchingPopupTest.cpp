// The popups of a watched match: the cheer-up (free or paid, its request, the gauge run on the
// server's answer), the diamond shortage, the leave question and the watcher bubble.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Popup/CSendCheerUpPointInGamePopup.h"
#include "screens/InGame/Popup/WatchingPopups.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "model/Social/cSNSManager.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/SocialRecords.h"
#include "model/Account/cFriendInfo.h"
#include "WatchFixture.h"
#include "engine/Event.h"

namespace ingamepopup {
namespace {

using netclient::readI32;
using netclient::readI64;

// Message numbers of the two requests these tests look for among what was sent.
constexpr int kCheerUp = 6126;
constexpr int kLeave = 6129;
// Serves as the price row in the option table and as the player's starting Coin, so a default test
// can pay for exactly one cheer-up.
constexpr int kPrice = 30;
constexpr int kFreeLimit = 5;

// Each test opens a popup through a watchpopup launcher, finds it again on the match scene by its
// kind tag, presses controls by name, and then checks the bytes sent or steps the clock in 0.1 s
// frames. The friend map and the watcher list live in singletons, so they are filled per test and
// emptied in TearDown.
class Watching : public Watch {
protected:
    void SetUp() override {
        Watch::SetUp();
        // A fatal assertion inside a called function ends only that function, so SetUp has to ask
        // for itself whether to go on; the same holds after options().
        if (HasFatalFailure()) return;
        // Group 2 holds the price under code 5 and the free limit under code 8. The last argument,
        // 100, is the value at which the gauge counts as full.
        options({{2, 5, kPrice}, {2, 8, kFreeLimit}}, 100);
        if (HasFatalFailure()) return;
        texts({{"v64_1076", "pay to cheer ##NickName##"}, {"v64_1077", "only ##number## free a day"},
               {"v64_1078", "diamonds"}, {"v62_1034", "cheer ##NickName## for free"}, {"v64_1081", "free"},
               {"v62_1059", "+##SPPOINT## points"}, {"v62_1060", "gift"}, {"s3088", "%d points"}});
        // Expected back as "+7 points" once ##SPPOINT## in v62_1059 is replaced.
        SEND_SPOINT_EXP[CSendCheerUpPointInGamePopup::kSocialPointEntry] = 7;
        cGlobal::sharedClass()->setWatchingObserveGame(true);
        cPlayer* other = helper->GetPlayerInfo(1);
        USERINFO* user = other->GetUserInfo();
        // The user id, the connection id and the sns id below all return in the request body, at
        // offsets 8, 4 and 16.
        user->userUID = 888;
        user->DBConnectID = 12;
        std::strcpy(user->snsUID, "sns-888");
        std::strcpy(user->NickName, "Ola");
        other->SetPlayerNum(0);
        mine()->GiftCheerUpPoint = 3;
        mine()->Coin = kPrice;
        // With a full value of 100 this starts the gauge at nine tenths.
        mine()->sendSPointExp = 90;
        mine()->characterTicketCount = 4;
    }
    void TearDown() override {
        // Done before the base teardown; a friend record or watcher left in the shared objects
        // would change what the next test's popup shows.
        cSNSManager::ClearMap(cSNSManager::getInstance()->getFriendMap());
        cGlobal::sharedClass()->clearObserveUserList();
        Watch::TearDown();
    }
    USERINFO* mine() { return cGlobal::sharedClass()->GetMyPlayerInfoInLobby()->GetUserInfo(); }
    template <class P>
    P* onScene() {
        // The lookup goes by layer and kind tag, and the cast turns a node of another type into
        // null. A null result is therefore how the tests see that a popup has closed.
        return dynamic_cast<P*>(game->getChildWithZorderTag(INGAME_POPUP_LAYER_HUD, P::kKind));
    }
    // Opens for slot 1, the seat SetUp filled with Ola, and returns null when no such popup
    // reached the scene.
    CSendCheerUpPointInGamePopup* openCheerUp() {
        watchpopup::openSendCheerUp(1);
        return onScene<CSendCheerUpPointInGamePopup>();
    }
    // The map key must equal the snsUID that SetUp gave the seat, otherwise the record would not
    // belong to the cheered player. The time is in seconds on the same scale as clockSeconds.
    void friendSentAt(int64_t when) {
        auto* f = new cFriendInfo();
        f->setUserUID(888);
        f->setCheerupPointSendTime(when);
        (*cSNSManager::getInstance()->getFriendMap())["sns-888"] = f;
    }
    // The bar is the child with tag 0 inside the gauge layer; null when either is missing or the
    // child is no sprite.
    CCZqSprite* gauge(CUIPopUp* popup) {
        CCZqLayer* layer = popup->getControlAsCCZqLayer("<layer>gauge");
        return layer ? dynamic_cast<CCZqSprite*>(layer->getChildByTag(0)) : nullptr;
    }
};

// A cheer-up is free only when free ones are left and the friend's time is not in the future. With
// the clock at 1700000000, an offset of 100 gives 1700000100 and the paid button despite three
// free ones left; an offset of -100 gives 1699999900 and the free button.
TEST_F(Watching, FreeOrPaidByWhatIsLeftAndWhenTheFriendLastGot) {
    struct Case {
        const char* what;
        int freeLeft;
        int64_t friendSent;  // seconds from now; 0: no friend record
        bool free;
        const char* question;
        const char* second;
    } cases[] = {
        {"free cheer-ups left", 3, 0, true, "cheer Ola for free", "free"},
        {"none left", 0, 0, false, "only 5 free a day", "diamonds"},
        {"friend cheered until later", 3, 100, false, "pay to cheer Ola", "diamonds"},
        {"friend's time passed", 3, -100, true, "cheer Ola for free", "free"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mine()->GiftCheerUpPoint = c.freeLeft;
        // All rounds use the same friend key, so the record of the round before has to go or it
        // would decide this one.
        cSNSManager::ClearMap(cSNSManager::getInstance()->getFriendMap());
        // Zero means no record at all, which differs from a record stamped with the current
        // second.
        if (c.friendSent != 0) friendSentAt(clockSeconds + c.friendSent);
        CSendCheerUpPointInGamePopup* popup = openCheerUp();
        ASSERT_NE(popup, nullptr);
        // The two buttons exclude each other: exactly one is visible in each case.
        EXPECT_EQ(shown(popup, "<btn>likeBtn"), c.free);
        EXPECT_EQ(shown(popup, "<btn>likeBtn_buy"), !c.free);
        if (!c.free) {
            EXPECT_EQ(textOf(popup, "<_text>likeBtnText_buy"), "30");
        }
        EXPECT_EQ(textOf(popup, "<text>Q_like_01"), c.question);
        EXPECT_EQ(textOf(popup, "<text>Q_like_02"), c.second);
        EXPECT_EQ(textOf(popup, "<text>point"), "+7 points");
        EXPECT_EQ(textOf(popup, "<_text>like_num"), "+7 points");
        EXPECT_EQ(textOf(popup, "<text>gift"), "4");
        EXPECT_FALSE(shown(popup, "<text>giftpoint"));
    }
    // Each opening replaced the one before.
    int open = 0;
    // No round closes its popup, so four were opened in a row. Counting the children finds
    // leftovers that a lookup by tag, which returns a single node, would hide.
    for (engine::Node* child : game->getChildren()) open += dynamic_cast<CSendCheerUpPointInGamePopup*>(child) ? 1 : 0;
    EXPECT_EQ(open, 1);
}

// Coin equals the price of 30, the lowest amount that still pays. The body has 82 bytes: two int32
// fields, an int64, 65 bytes of text and one closing byte, 4 + 4 + 8 + 65 + 1.
TEST_F(Watching, APaidCheerUpWithJustEnoughDiamonds) {
    struct Case {
        const char* sns;
        std::string wire;
    } cases[] = {{"sns-888", std::string("sns-888") + std::string(58, '\0')},
                 {nullptr, std::string(65, '\0')}};  // 65 characters do not fit: sent empty
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sns ? c.sns : "65 characters");
        USERINFO* user = helper->GetPlayerInfo(1)->GetUserInfo();
        // Fills the whole array and leaves no terminating zero, so the id takes up every byte of
        // the field.
        if (c.sns) std::strcpy(user->snsUID, c.sns);
        else std::memset(user->snsUID, 'x', sizeof(user->snsUID));
        // Without free cheer-ups the popup offers the paid button, which is the one pressed below.
        mine()->GiftCheerUpPoint = 0;
        CSendCheerUpPointInGamePopup* popup = openCheerUp();
        ASSERT_NE(popup, nullptr);
        command(popup, "<btn>likeBtn_buy");
        const std::vector<char> body = sent(kCheerUp);
        ASSERT_EQ(body.size(), 82u);
        EXPECT_EQ(readI32(body, 0), 1);
        EXPECT_EQ(readI32(body, 4), 12);
        EXPECT_EQ(readI64(body, 8), 888);
        // Built from a byte range, the string keeps embedded zeros, so the padding is compared
        // too: 7 characters of "sns-888" plus 58 zeros make 65.
        EXPECT_EQ(std::string(body.begin() + 16, body.begin() + 81), c.wire);
        // The closing byte tells paid (1) from free (0).
        EXPECT_EQ(body[81], 1);
        // The button stays disabled while the answer is outstanding, so it cannot be pressed for a
        // second request.
        EXPECT_FALSE(popup->getControlAsCCZqMenuItemSprite("<btn>likeBtn_buy")->isEnabled());
        // The back key no longer closes it: it waits for the answer.
        engine::EventKeyboard back(engine::EventKeyboard::KeyCode::KEY_BACK, false);
        popup->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, &back);
        // An event that is not stopped was not taken by the popup.
        EXPECT_FALSE(back.isStopped());
        step(0.5f);
        // Half a second is enough for the closing popups in the other tests to leave the scene, so
        // still being there shows that no close was started.
        EXPECT_EQ(onScene<CSendCheerUpPointInGamePopup>(), popup);
    }
}

TEST_F(Watching, TooFewDiamondsOpenTheShortageInstead) {
    mine()->GiftCheerUpPoint = 0;
    // One below the price, the highest amount that must be refused.
    mine()->Coin = kPrice - 1;
    CSendCheerUpPointInGamePopup* popup = openCheerUp();
    ASSERT_NE(popup, nullptr);
    // The popup is expected to leave the scene; the extra reference keeps the pointer valid for
    // the getParent() check, and the release at the end gives it back.
    popup->retain();
    command(popup, "<btn>likeBtn_buy");
    CDiaShortagePopup* shortage = onScene<CDiaShortagePopup>();
    ASSERT_NE(shortage, nullptr);
    step(0.5f);
    // A null parent means it was taken off the scene: the shortage popup takes its place and does
    // not lie on top of it.
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_TRUE(nothingSent(kCheerUp));
    command(shortage, "<btn>OK");  // exact case only
    step(0.5f);
    EXPECT_EQ(onScene<CDiaShortagePopup>(), shortage);
    command(shortage, "<btn>ok");
    step(0.5f);
    EXPECT_EQ(onScene<CDiaShortagePopup>(), nullptr);
    popup->release();
}

// Covers three ways out in one run: a free request that waits for its answer, a popup closed by
// the back key before any request, and a seat that cannot be cheered. The single request counted
// at the end belongs to the first.
TEST_F(Watching, AFreeCheerUpAndAPlayerWithoutUserId) {
    CSendCheerUpPointInGamePopup* popup = openCheerUp();
    ASSERT_NE(popup, nullptr);
    command(popup, "<btn>likeBtn");
    const std::vector<char> body = sent(kCheerUp);
    ASSERT_EQ(body.size(), 82u);
    EXPECT_EQ(body[81], 0);
    // Once the request is sent the back key waits for the answer.
    engine::EventKeyboard waiting(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    popup->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, &waiting);
    EXPECT_FALSE(waiting.isStopped());
    // Before a request the back key closes it.
    CSendCheerUpPointInGamePopup* again = openCheerUp();
    ASSERT_NE(again, nullptr);
    again->retain();
    engine::EventKeyboard back(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    again->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, &back);
    // Here the popup takes the key, in contrast to the waiting one above, whose event passes
    // through.
    EXPECT_TRUE(back.isStopped());
    step(0.5f);
    EXPECT_EQ(again->getParent(), nullptr);
    again->release();
    // A seat whose user id is 0 cannot be cheered: nothing goes and the popup closes.
    helper->GetPlayerInfo(1)->GetUserInfo()->userUID = 0;
    // Built by hand and added with the same layer and tag the launcher's popups are found under.
    // Initialising succeeds even with user id 0; the refusal comes only when the button is
    // pressed.
    CSendCheerUpPointInGamePopup* nobody = CSendCheerUpPointInGamePopup::node();
    ASSERT_TRUE(nobody->initSendCheerUpPointInGamePopup(1));
    game->addChildWithZorderTag(nobody, INGAME_POPUP_LAYER_HUD, CSendCheerUpPointInGamePopup::kKind);
    nobody->retain();
    command(nobody, "<btn>likeBtn");
    step(0.5f);
    EXPECT_EQ(nobody->getParent(), nullptr);
    EXPECT_TRUE(flushed());
    // Still the one free cheer-up from the start of the test; neither the back key nor the seat
    // without an id added another.
    EXPECT_EQ(count(kCheerUp), 1);
    nobody->release();
}

TEST_F(Watching, TheGaugeRunsFullRestartsThenCloses) {
    CSendCheerUpPointInGamePopup* popup = openCheerUp();
    ASSERT_NE(popup, nullptr);
    popup->retain();
    CCZqSprite* bar = gauge(popup);
    ASSERT_NE(bar, nullptr);
    step(0.5f);
    // 90 of 100 on a bar whose full width is half its play.
    EXPECT_NEAR(bar->aniGetProgressRatio(), 0.45f, 0.01f);
    // The record must hold the new values before UpdateGauge() is called. The bar ends at this 20,
    // not at a sum of the old 90 and the argument 15.
    mine()->sendSPointExp = 20;
    mine()->characterTicketCount = 5;  // the gift the full gauge gave
    popup->UpdateGauge(15);
    // Were this press obeyed, the popup would be gone before the second run of the bar.
    command(popup, "<btn>noBtn");  // ignored while the gauge plays
    step(0.5f);
    EXPECT_NEAR(bar->aniGetProgressRatio(), 0.5f, 0.01f);
    // The label keeps the old count until the bar has been full, although the record already says
    // 5.
    EXPECT_EQ(textOf(popup, "<text>gift"), "4");
    step(0.1f);  // the "+1" follows the full gauge
    int effects = 0;
    for (engine::Node* child : popup->getChildren()) effects += dynamic_cast<CCZqSpriteACT*>(child) ? 1 : 0;
    // One frame later the effect sprite, the new gift count and the restarted bar all appear
    // together.
    EXPECT_EQ(effects, 1);
    EXPECT_EQ(textOf(popup, "<text>gift"), "5");
    EXPECT_LT(bar->aniGetProgressRatio(), 0.05f);
    step(0.5f);
    EXPECT_NEAR(bar->aniGetProgressRatio(), 0.1f, 0.01f);
    EXPECT_EQ(popup->getParent(), game);
    step(0.8f);
    // At this point 1.9 s have passed since UpdateGauge(); the popup has to be gone at 2.5 s.
    EXPECT_EQ(popup->getParent(), game);
    step(0.6f);
    EXPECT_EQ(popup->getParent(), nullptr);
    popup->release();
}

TEST_F(Watching, AGaugeWithoutAFullValueStaysEmpty) {
    // A second load replaces the tables from SetUp. A full value of 0 leaves no ratio to compute,
    // so the bar must stay at 0 both on opening and after an update.
    options({{2, 5, kPrice}}, 0);
    CSendCheerUpPointInGamePopup* popup = openCheerUp();
    ASSERT_NE(popup, nullptr);
    popup->retain();
    step(0.3f);
    CCZqSprite* bar = gauge(popup);
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->aniGetProgressRatio(), 0.0f);
    popup->UpdateGauge(3);
    step(1.0f);
    EXPECT_FLOAT_EQ(bar->aniGetProgressRatio(), 0.0f);
    step(1.5f);
    // The popup still closes by itself within 2.5 s of the update, even though the bar never
    // moved.
    EXPECT_EQ(popup->getParent(), nullptr);
    popup->release();
}

TEST_F(Watching, LeavingSendsTheRoomAndTheOwnUserId) {
    // As a 16-bit signed number this is -1.
    cGlobal::sharedClass()->getRoomInfo()->RoomNum = static_cast<int16_t>(0xFFFF);
    ASSERT_TRUE(watchpopup::openObserveLeave());
    CObserveGameLeaveRoomPopup* popup = onScene<CObserveGameLeaveRoomPopup>();
    ASSERT_NE(popup, nullptr);
    command(popup, "<btn>YESBTN");
    const std::vector<char> body = sent(kLeave);
    ASSERT_EQ(body.size(), 12u);
    // The room number is widened with its sign: -1 becomes four 0xFF bytes, where an unsigned
    // widening would leave two of them zero. The own user id follows, making 4 + 8 = 12 bytes.
    EXPECT_EQ(std::vector<char>(body.begin(), body.begin() + 4), std::vector<char>(4, static_cast<char>(0xFF)));
    EXPECT_EQ(readI64(body, 4), 777);
    step(0.5f);
    EXPECT_EQ(onScene<CObserveGameLeaveRoomPopup>(), nullptr);
    ASSERT_TRUE(watchpopup::openObserveLeave());
    command(onScene<CObserveGameLeaveRoomPopup>(), "<btn>noBtn");
    step(0.5f);
    EXPECT_EQ(onScene<CObserveGameLeaveRoomPopup>(), nullptr);
    EXPECT_TRUE(flushed());
    // The count stays at the one request from the yes button, so declining sends nothing.
    EXPECT_EQ(count(kLeave), 1);
}

// The layout goes by the number of records, while only records with a user id are named. {0, 11}
// is two records, giving the two-seat bubble with w11 alone; the seven records of the last case
// give the scrolling layout with six names.
TEST_F(Watching, TheBubbleByWatcherCount) {
    struct Case {
        std::vector<int64_t> uids;  // 0: a record without a user id
        const char* scene;
        std::vector<std::string> names;  // in "<_text>people_NN" order, or the scroll's
        bool nobody;
    } cases[] = {
        {{}, "watching_bubble_02", {}, true},
        {{0, 11}, "watching_bubble_02", {"w11"}, false},
        {{11, 12, 13, 14, 15}, "watching_bubble_05", {"w11", "w12", "w13", "w14", "w15"}, true},
        {{0, 11, 12, 13, 14, 15, 16}, "watching_bubble_06", {"w11", "w12", "w13", "w14", "w15", "w16"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // Records are added one by one to a shared list, so without this the watchers of earlier
        // cases would add up.
        cGlobal::sharedClass()->clearObserveUserList();
        for (int64_t uid : c.uids) {
            JOIN_OBSERVE_GAME_PLAYER_INFO record{};
            record.userUID = uid;
            std::snprintf(record.NickName, sizeof(record.NickName), "w%lld", static_cast<long long>(uid));
            cGlobal::sharedClass()->addObserveUserInfo(record);
        }
        ASSERT_TRUE(watchpopup::openObserverList());
        CObserverListPopup* popup = onScene<CObserverListPopup>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getMultiSceneName(), c.scene);
        // Counts records including those without a user id, as the layout choice does. This branch
        // ends the round early, so the "nobody" label is not compared for the scrolling layout.
        if (c.uids.size() >= 6) {
            CCZqScrollLayer* scroll = popup->getControlAsCCZqScrollLayer("<scroll>people_01");
            ASSERT_NE(scroll, nullptr);
            std::vector<std::string> listed;
            for (int i = 0; i < scroll->getItemCount(); ++i) {
                // Every row is a layer of its own, which is why the same control name is asked for
                // in each.
                auto* row = dynamic_cast<CCZqUILayer*>(scroll->getItemByIndex(i));
                auto* font = row ? row->getControlAsCCZqFont("<text>people_01") : nullptr;
                listed.push_back(font ? font->getText().c_str() : "<none>");
            }
            EXPECT_EQ(listed, c.names);
            continue;
        }
        for (size_t k = 0; k < c.names.size(); ++k) {
            char control[32];
            // Labels are numbered from 1 with two digits: k = 0 asks for "<_text>people_01".
            std::snprintf(control, sizeof(control), "<_text>people_%02d", static_cast<int>(k + 1));
            EXPECT_EQ(textOf(popup, control), c.names[k]);
        }
        EXPECT_EQ(shown(popup, "<_text>nobody"), c.nobody);
        if (c.uids.empty()) {
            EXPECT_FALSE(shown(popup, "<_text>people_01"));
        }
    }
}

// Touches at 1.5 s and 3.0 s each restart the two seconds. At 4.5 s only 1.5 s have passed since
// the last one and the bubble is open; at 5.5 s it is 2.5 s and the bubble is gone. Had either
// touch not counted, it would have closed before the check at 4.5 s.
TEST_F(Watching, TheBubbleClosesTwoSecondsAfterTheLastTouch) {
    ASSERT_TRUE(watchpopup::openObserverList());
    CObserverListPopup* popup = onScene<CObserverListPopup>();
    ASSERT_NE(popup, nullptr);
    popup->retain();
    engine::Touch touch;
    touch.setTouchInfo(0, engine::Vec2(160, 120));
    step(1.5f);
    popup->onTouchEnded(&touch, nullptr);
    step(1.5f);
    popup->onTouchCancelled(&touch, nullptr);
    step(1.5f);
    EXPECT_EQ(popup->getParent(), game);
    step(1.0f);
    EXPECT_EQ(popup->getParent(), nullptr);
    popup->release();
}

}  // namespace
}  // namespace ingamepopup
