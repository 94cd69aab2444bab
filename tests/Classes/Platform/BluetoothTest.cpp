/*
 * Checks the search for nearby players from the platform bridge up to the popups: payload parsing,
 * advertising, the timed run, its restart offer and the invitations. The tests play the bridge by
 * calling host::JavaSide, then look at the recorded Java calls, the state of the shared
 * BluetoothInterface and the controls on screen. Most of them call bluetooth() first, because the
 * interface does nothing until it is initialised. Found players are accepted while the room's
 * nearby tab is open, so list tests go through roomPopupOnNearbyTab() before they scan.
 */
#include <cstring>
#include <string>
#include <vector>

#include "NearbyFixture.h"
#include "screens/Platform/BluetoothFriendInfo.h"
#include "screens/Platform/BluetoothPopups.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqScrollLayer.h"
#include "screens/Room/cRoomFriendListPopup.h"
#include "model/Social/cSNSManager.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cPlayer.h"
#include "screens/Common/cNoticeBox.h"
#include "ui/Text/cStringTable.h"

namespace {

// Builds the JSON a nearby device would send. The sns_uuid is the uuid with an s in front, so "42"
// gives "s42". An empty nickname leaves the key out altogether. Values are inserted without
// escaping, so they must not contain quotes or backslashes.
std::string payload(const std::string& uuid, const std::string& nickname = "Nick", const std::string& picture = "https://p/x.png") {
    std::string p = "{\"uuid\":\"" + uuid + "\",\"sns_uuid\":\"s" + uuid + "\",\"sns_nickname\":\"Sn\",\"sns_picture\":\"" +
                    picture + "\"";
    if (!nickname.empty()) p += ",\"nickname\":\"" + nickname + "\"";
    return p + "}";
}

void scan(const std::string& p) { host::JavaSide::shortRangeScannedPayload(p); }

// A control that does not exist counts as not visible.
bool visible(CCZqUILayer* layer, const char* control) {
    engine::Node* n = layer->getControl(control);
    return n && n->isVisible();
}
// A missing label reads as empty text, the same as a label that has been cleared.
std::string label(CCZqUILayer* layer, const char* control) {
    CCZqFont* f = layer->getControlAsCCZqFont(control);
    return f ? f->getText().c_str() : "";
}

class BluetoothTest : public nearbytest::NearbyTest {
protected:
    void SetUp() override {
        NearbyTest::SetUp();
        // Drops the friends an earlier test may have added, since they would change what a found
        // player's row shows.
        cSNSManager::destroyInstance();
        USERINFO me{};
        // The id does not fit in 32 bits, so a narrowing on the way to the payload would show. The
        // text fields are filled as well because advertising refuses an incomplete player.
        me.userUID = 1234567890123LL;
        std::strcpy(me.snsUID, "sns-me");
        std::strcpy(me.snsNickName, "Sn Me");
        std::strcpy(me.snsPicURL, "https://pic/me.png");
        std::strcpy(me.NickName, "Me");
        gGlobal = cGlobal::sharedClass();
        gGlobal->SetMyPlayerInfo(&me);
    }
    void TearDown() override {
        gGlobal = nullptr;
        NearbyTest::TearDown();
    }
    // Enters the room, opens the friend popup on its nearby tab and presses the search button. The
    // result can be null, so callers check it before use.
    cRoomFriendListPopup* roomPopupOnNearbyTab() {
        scenes->ChangeScene(SCENE_ROOM);
        // The room has to be the current scene before the popup opens, as payloads are dropped
        // elsewhere.
        testsupport::finishSceneTransition();
        cRoomFriendListPopup* popup = cRoomFriendListPopup::open(cRoomFriendListPopup::kTabNearby);
        // The search starts from the nearby tab's own button.
        if (popup && popup->getBluetoothLayer()) popup->getBluetoothLayer()->sendCommand("<btn>Bluetooth_search");
        return popup;
    }
    // Registers a friend under the key "f" plus the id. For id 42 that key, "f42", matches neither
    // the uuid "42" nor the sns_uuid "s42" of a payload, so a found player can be linked to the
    // friend only through the numeric user id.
    cFriendInfo* addFriend(int64_t uid, const char* picture) {
        auto* f = new cFriendInfo();
        f->setUID("f" + std::to_string(uid));
        f->setUserUID(uid);
        f->setFriendType(FRIEND_TYPE_SNS);
        f->setIsFriend(true);
        f->setPicture(picture);
        (*cSNSManager::getInstance()->getFriendMap())[f->getUID()] = f;
        return f;
    }
};

TEST_F(BluetoothTest, NothingHappensBeforeInitialisationAndInitialisationIsOnce) {
    // Taken directly and not through bluetooth(), so it is still uninitialised here.
    BluetoothInterface* bt = BluetoothInterface::sharedClass();
    EXPECT_FALSE(bt->startAdvertising());
    EXPECT_FALSE(bt->startScan());
    bt->setInvite(5, "hi", "https://p");
    EXPECT_EQ(bt->getInvite(5), nullptr);
    EXPECT_TRUE(java->getCalls().empty());
    bluetooth();
    // A second initialisation on top of the one in bluetooth(); the counts of one below show that
    // it asks Java nothing again.
    bt->initBluetooth();
    EXPECT_EQ(callCount("JniIsSupportedBluetooth"), 1u);
    auto names = java->callsOf("JniSetServiceName");
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].args, std::vector<std::string>{"karo_vestan"});
    EXPECT_EQ(java->callsOf("JniSetActionDuration")[0].args, std::vector<std::string>{"120"});
    bt->setIgnoreGuest(true);
    // The setter writes the stored preference, while the value in use still reads false.
    EXPECT_FALSE(bt->getIgnoreGuest());
    EXPECT_TRUE(bt->getStoredIgnoreGuest());
}

TEST_F(BluetoothTest, AdvertisingSendsTheOwnPlayerAsCompactJsonInMemberOrder) {
    BluetoothInterface* bt = bluetooth();
    EXPECT_TRUE(bt->isSupportAdvertising());
    ASSERT_TRUE(bt->startAdvertising());
    EXPECT_EQ(java->callsOf("JniSelectMode")[0].args, std::vector<std::string>{"4"});
    auto sent = java->callsOf("JniStartAdvertising");
    ASSERT_EQ(sent.size(), 1u);
    // The raw text is compared, since parsing it first would hide the member order and the
    // spacing. The uuid is a quoted string because the parser refuses a bare number.
    EXPECT_EQ(sent[0].args[0],
              "{\"uuid\":\"1234567890123\",\"sns_uuid\":\"sns-me\",\"sns_nickname\":\"Sn Me\","
              "\"sns_picture\":\"https://pic/me.png\",\"nickname\":\"Me\"}");
    // Read back, the payload gives the same player.
    BluetoothFriendInfo back;
    ASSERT_TRUE(back.parsePayload(sent[0].args[0]));
    EXPECT_EQ(back.userId, 1234567890123LL);
    EXPECT_EQ(back.nickname, "Me");
    // An incomplete player record advertises nothing.
    USERINFO blank{};
    blank.userUID = 7;
    // Replaces the complete player from SetUp with one that has an id but empty texts. The count
    // of one below is the earlier, successful start.
    cGlobal::sharedClass()->SetMyPlayerInfo(&blank);
    EXPECT_FALSE(bt->startAdvertising());
    EXPECT_EQ(callCount("JniStartAdvertising"), 1u);
}

TEST_F(BluetoothTest, ADeviceWithoutTheModeCannotAdvertiseOrScan) {
    // The list holds neither 4, the mode selected for advertising, nor 101, the one selected for a
    // scan.
    BluetoothInterface* bt = bluetooth("1,3");
    EXPECT_FALSE(bt->isSupportAdvertising());
    EXPECT_FALSE(bt->startAdvertising());
    EXPECT_FALSE(bt->startScan());
    // The refusal comes before a mode is even selected.
    EXPECT_EQ(callCount("JniStartScan") + callCount("JniStartAdvertising") + callCount("JniSelectMode"), 0u);
}

TEST_F(BluetoothTest, ScannedPayloadsAreUntrusted) {
    // For refused payloads the userId and picture columns are mere fillers; the loop does not
    // compare them.
    struct Case {
        std::string text;
        bool accepted;
        int64_t userId;
        std::string picture;
    } cases[] = {
        {payload("42"), true, 42, "https://p/x.png"},
        {payload("-9223372036854775808"), true, INT64_MIN, "https://p/x.png"},
        {payload("9223372036854775807"), true, INT64_MAX, "https://p/x.png"},
        {payload("9223372036854775808"), false, -1, ""},    // one past the largest
        {payload("99999999999999999999999"), false, -1, ""},
        {payload("12x"), false, -1, ""},
        {payload("+12"), false, -1, ""},
        {payload(" 12"), false, -1, ""},
        {payload(""), false, -1, ""},
        {payload("42", ""), false, -1, ""},                  // no nickname
        {"{\"uuid\":\"42\",\"nickname\":\"n\"}", false, -1, ""},  // no sns_uuid
        {payload("42", "Nick", "http://p/x.png"), true, 42, ""},  // picture only over https
        {payload("42", "Nick", "javascript:x"), true, 42, ""},
        {payload("42", std::string(513, 'n')), false, -1, ""},
        {payload("42", std::string(512, 'n')), true, 42, "https://p/x.png"},
        {"[1,2]", false, -1, ""},
        {"{\"uuid\":", false, -1, ""},
        {"{\"uuid\":42,\"sns_uuid\":\"s\",\"nickname\":\"n\"}", false, -1, ""},  // not a string
    };
    for (const Case& c : cases) {
        // A fresh object for each case, so no field can be left over from the case before.
        BluetoothFriendInfo info;
        EXPECT_EQ(info.parsePayload(c.text), c.accepted) << c.text.substr(0, 80);
        if (!c.accepted) continue;
        EXPECT_EQ(info.userId, c.userId);
        EXPECT_EQ(info.snsPicture, c.picture);
    }
    // Over 4 KiB is refused before parsing, even when well formed.
    std::string big = "{\"uuid\":\"1\",\"sns_uuid\":\"s\",\"nickname\":\"n\",\"pad\":\"" + std::string(4096, 'x') + "\"}";
    BluetoothFriendInfo info;
    // The required keys are all there and the nickname is short, so size is the one reason to
    // refuse: the pad alone is 4096 bytes and the rest comes on top.
    EXPECT_FALSE(info.parsePayload(big));
}

TEST_F(BluetoothTest, TheNearbyTabListsEachPlayerOnce) {
    bluetooth();
    cRoomFriendListPopup* popup = roomPopupOnNearbyTab();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(callCount("JniStartScan"), 1u);
    // The last selected mode is read, as this is the one the scan runs with.
    EXPECT_EQ(java->callsOf("JniSelectMode").back().args, std::vector<std::string>{"101"});
    scan(payload("42"));
    scan(payload("42"));           // the same player again
    scan(payload("43", ""));       // no nickname
    scan(payload("x43"));          // not a number
    scan("");
    scan(payload("44", "Otto"));
    BluetoothInterface* bt = BluetoothInterface::sharedClass();
    // Six payloads leave two rows: the repeat of 42, the one without a nickname, the bad number
    // and the empty text add none. Rows keep the order of arrival.
    ASSERT_EQ(rows(popup).size(), 2u);
    EXPECT_EQ(label(rows(popup)[0], "<text>userName").substr(0, 2), "Ni");
    EXPECT_EQ(label(rows(popup)[1], "<text>userName").substr(0, 2), "Ot");
    EXPECT_NE(bt->findBluetoothFriendInfo(42), nullptr);
    EXPECT_NE(bt->findBluetoothFriendInfo(44), nullptr);
    // A refused payload leaves no record behind either, not just no row.
    EXPECT_EQ(bt->findBluetoothFriendInfo(43), nullptr);
    // Dropping the nearby tab stops the scan as the player's own stop and forgets the players.
    popup->sendCommand("<btn>flist_tab1");
    EXPECT_EQ(callCount("JniStop"), 1u);
    EXPECT_EQ(bt->findBluetoothFriendInfo(42), nullptr);
    EXPECT_EQ(bt->findBluetoothFriendInfo(44), nullptr);
    EXPECT_EQ(popup->getBluetoothLayer(), nullptr);
    // On the friends tab payloads are ignored.
    scan(payload("45"));
    EXPECT_EQ(bt->findBluetoothFriendInfo(45), nullptr);
    // Being the player's own stop, the bridge's end of that run offers no restart, even away
    // from the room; the next run's end does.
    scenes->ChangeScene(SCENE_LOBBY);
    testsupport::finishSceneTransition();
    // This end uses up the mark left by the player's stop, which is why the second one, with no
    // new run started in between, brings the offer.
    host::JavaSide::shortRangeOnStop();
    EXPECT_EQ(popups->getChildByOrder(BluetoothInterface::ORDER_STOP_POPUP), nullptr);
    host::JavaSide::shortRangeOnStop();
    EXPECT_NE(popups->getChildByOrder(BluetoothInterface::ORDER_STOP_POPUP), nullptr);
}

TEST_F(BluetoothTest, PayloadsOutsideTheRoomAreIgnored) {
    BluetoothInterface* bt = bluetooth();
    // The same payload is accepted in the room, so the scene is what makes the difference.
    scan(payload("42"));  // the lobby
    EXPECT_EQ(bt->findBluetoothFriendInfo(42), nullptr);
}

TEST_F(BluetoothTest, TheRunCountsDownEverySecondAndTheBackgroundTimeCounts) {
    // Gives the time label a known format of minutes and two-digit seconds, so 117 seconds read
    // "1:57".
    cStringTable::sharedClass()->setText("gs3045", "%d:%02d");
    BluetoothInterface* bt = bluetooth();
    cRoomFriendListPopup* popup = roomPopupOnNearbyTab();
    ASSERT_NE(popup, nullptr);
    // The countdown begins when the bridge reports the start, not when the button is pressed, and
    // takes the 120 seconds set at initialisation.
    host::JavaSide::shortRangeOnStart();
    EXPECT_FLOAT_EQ(bt->getRemain(), 120.0f);
    CCZqUILayer* area = popup->getBluetoothLayer();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(visible(area, "<btn>Bluetooth_btn_reset"));  // the running search's controls
    EXPECT_FALSE(visible(area, "<btn>Bluetooth_search"));
    EXPECT_EQ(label(area, "<text>Bluetooth_time"), "2:00");
    seconds(3);
    EXPECT_FLOAT_EQ(bt->getRemain(), 117.0f);
    EXPECT_EQ(label(area, "<text>Bluetooth_time"), "1:57");
    // The 30 seconds spent in the background are taken off at once: 117 - 30 = 87. The label is
    // read after the next tick, when 86 seconds are left, hence "1:26".
    bt->applicationWillEnterForeground(30.0f);
    EXPECT_FLOAT_EQ(bt->getRemain(), 87.0f);
    seconds(1);
    EXPECT_EQ(label(area, "<text>Bluetooth_time"), "1:26");
    // The bridge's stop in a room only stops the popup's area: no offer to restart.
    host::JavaSide::shortRangeOnStop();
    // A remaining time of -1 means that no run is active.
    EXPECT_FLOAT_EQ(bt->getRemain(), -1.0f);
    EXPECT_TRUE(visible(area, "<btn>Bluetooth_search"));  // nothing found: the search can start again
    EXPECT_EQ(label(area, "<text>Bluetooth_time"), "");
    EXPECT_EQ(popups->getChildByOrder(BluetoothInterface::ORDER_STOP_POPUP), nullptr);
    seconds(2);
    // Still -1 after two more seconds, so the countdown has really stopped and does not run
    // further below zero.
    EXPECT_FLOAT_EQ(bt->getRemain(), -1.0f);
}

TEST_F(BluetoothTest, ARunStartedElsewhereSchedulesNoCountdown) {
    BluetoothInterface* bt = bluetooth();
    host::JavaSide::shortRangeOnStart();  // the lobby shows no run
    seconds(3);
    // The remaining time is set by the start, but nothing ticks it down without the popup's area:
    // it stays at 120 after three seconds.
    EXPECT_FLOAT_EQ(bt->getRemain(), 120.0f);
}

TEST_F(BluetoothTest, ARunEndingByItselfOffersARestartButThePlayersOwnStopDoesNot) {
    BluetoothInterface* bt = bluetooth();
    host::JavaSide::shortRangeOnStop();
    engine::Node* offer = popups->getChildByOrder(BluetoothInterface::ORDER_STOP_POPUP);
    ASSERT_NE(offer, nullptr);
    // A second end replaces the offer rather than stacking it.
    host::JavaSide::shortRangeOnStop();
    // Adds the offers still waiting to the one on screen. A replaced offer gives 1 in total, a
    // stacked one would give 2.
    EXPECT_EQ(popups->getNotShowPopupCountByOrder(BluetoothInterface::ORDER_STOP_POPUP) +
                  (popups->isShowOrderPopup(BluetoothInterface::ORDER_STOP_POPUP) ? 1 : 0),
              1);
    bt->closePopups();
    EXPECT_EQ(popups->getChildByOrder(BluetoothInterface::ORDER_STOP_POPUP), nullptr);
    bt->closePopups();  // the offer is forgotten once closed: nothing left to close

    BluetoothStopAdPop* stopPop = BluetoothStopAdPop::open();
    ASSERT_NE(stopPop, nullptr);
    // No text is set for this key here, and the label shows the key itself.
    EXPECT_EQ(label(stopPop, "<text>title"), "gs3057");
    // Confirming stops the run through Java and marks the next end as the player's own.
    stopPop->sendCommand("<btn>okBtn");
    EXPECT_EQ(callCount("JniStop"), 1u);
    // The player's own stop: its end offers nothing, and only that one end.
    host::JavaSide::shortRangeOnStop();
    EXPECT_EQ(popups->getChildByOrder(BluetoothInterface::ORDER_STOP_POPUP), nullptr);
    host::JavaSide::shortRangeOnStop();
    EXPECT_NE(popups->getChildByOrder(BluetoothInterface::ORDER_STOP_POPUP), nullptr);
}

TEST_F(BluetoothTest, TheRestartOfferAdvertisesAgain) {
    bluetooth();
    host::JavaSide::shortRangeOnStop();
    // The lookup by order returns a plain node, so the cast also checks that the offer is the
    // restart popup.
    auto* offer = dynamic_cast<BluetoothRestartPop*>(popups->getChildByOrder(BluetoothInterface::ORDER_STOP_POPUP));
    ASSERT_NE(offer, nullptr);
    offer->sendCommand("<btn>okBtn");
    EXPECT_EQ(callCount("JniStartAdvertising"), 1u);
}

TEST_F(BluetoothTest, TheAdvertisingPopupShowsANoticeWhenItCannotStart) {
    // The list lacks mode 4, so the start fails while the popup itself still opens.
    bluetooth("1");
    BluetoothPop01* pop = BluetoothPop01::open();
    ASSERT_NE(pop, nullptr);
    ASSERT_NE(pop->getControl("<layer>Bluetooth_area"), nullptr);
    EXPECT_EQ(pop->getControl("<layer>Bluetooth_area")->getChildrenCount(), 1);
    pop->sendCommand("<btn>okBtn");
    EXPECT_EQ(callCount("JniStartAdvertising"), 0u);
    // The failure is reported by a notice, and Java was never asked to start.
    EXPECT_NE(popups->getInstantPopupByTag(cNoticeBox::kInstantTag), nullptr);
}

TEST_F(BluetoothTest, AnInvitedRowWaitsTenSeconds) {
    BluetoothInterface* bt = bluetooth();
    cRoomFriendListPopup* popup = roomPopupOnNearbyTab();
    ASSERT_NE(popup, nullptr);
    // The friend is added before the scan, so that it already exists when the row is built.
    cFriendInfo* f = addFriend(42, "https://p/f.png");
    scan(payload("42"));
    ASSERT_EQ(rows(popup).size(), 1u);
    BluetoothScrollItem* row = rows(popup)[0];
    EXPECT_TRUE(visible(row, "<btn>invite"));
    EXPECT_FALSE(visible(row, "<text>inviting"));
    row->sendCommand("<btn>invite");
    EXPECT_FALSE(visible(row, "<btn>invite"));
    EXPECT_FALSE(visible(row, "<text>btn"));
    EXPECT_TRUE(visible(row, "<text>inviting"));
    EXPECT_EQ(label(row, "<text>inviting"), "s1969 10");
    // The waiting time is kept twice, on the friend and on the nearby record. Inviting sets both,
    // so the two must be changed together.
    EXPECT_FLOAT_EQ(f->getUpdateInvitingTime(), 10.0f);
    EXPECT_FLOAT_EQ(bt->findBluetoothFriendInfo(42)->invitingTime, 10.0f);
    // After nine seconds one is left and the button stays hidden; the tenth brings the count to
    // zero and the button back.
    seconds(9);
    EXPECT_EQ(label(row, "<text>inviting"), "s1969 1");
    EXPECT_FALSE(visible(row, "<btn>invite"));
    seconds(1);
    EXPECT_TRUE(visible(row, "<btn>invite"));
    EXPECT_TRUE(visible(row, "<text>btn"));
    EXPECT_FALSE(visible(row, "<text>inviting"));
}

TEST_F(BluetoothTest, AFriendFoundAgainShowsTheInvitationTimeLeft) {
    bluetooth();
    cRoomFriendListPopup* popup = roomPopupOnNearbyTab();
    ASSERT_NE(popup, nullptr);
    cFriendInfo* f = addFriend(42, "");
    // Stands for an invitation sent four seconds earlier. The new row takes over the 6 seconds
    // left, and does not start again at 10 or offer the button.
    f->setUpdateInvitingTime(6.0f);
    scan(payload("42"));
    ASSERT_EQ(rows(popup).size(), 1u);
    EXPECT_EQ(label(rows(popup)[0], "<text>inviting"), "s1969 6");
    EXPECT_FALSE(visible(rows(popup)[0], "<btn>invite"));
}

TEST_F(BluetoothTest, TheInvitingTimersLoseTheFrameTime) {
    BluetoothInterface* bt = bluetooth();
    BluetoothFriendInfo a, b;
    a.uuid = "1";
    a.userId = 1;
    a.invitingTime = 5.0f;
    b.uuid = "2";
    b.userId = 2;
    ASSERT_TRUE(bt->addBluetoothFriendInfo(a));
    ASSERT_TRUE(bt->addBluetoothFriendInfo(b));
    // The same player is refused a second time, so the running timer of the first record is kept.
    EXPECT_FALSE(bt->addBluetoothFriendInfo(a));
    bt->updateInvitingTime(0.5f);
    bt->updateInvitingTime(1.0f);
    // Both frame times are taken off: 5.0 - 0.5 - 1.0 = 3.5.
    EXPECT_FLOAT_EQ(bt->findBluetoothFriendInfo(1)->invitingTime, 3.5f);
    // The default of -1 means no invitation is waiting and is not counted down; otherwise it would
    // now be -2.5.
    EXPECT_FLOAT_EQ(bt->findBluetoothFriendInfo(2)->invitingTime, -1.0f);
    bt->clearBluetoothFriendInfoList();
    EXPECT_EQ(bt->findBluetoothFriendInfo(1), nullptr);
}

TEST_F(BluetoothTest, InvitesAreCutAtACharacterBoundary) {
    BluetoothInterface* bt = bluetooth();
    addFriend(9, "https://p/friend.png");
    // 21 three-byte characters: 63 bytes fit a 64-byte field with its terminator...
    std::string korean;
    for (int i = 0; i < 21; ++i) korean += "\xEA\xB0\x80";
    // With an empty picture the invitation falls back to the one of the friend with this id.
    bt->setInvite(9, korean, "");
    const BluetoothInterface::Invite* invite = bt->getInvite(9);
    ASSERT_NE(invite, nullptr);
    EXPECT_EQ(std::string(invite->message), korean);
    EXPECT_STREQ(invite->picture, "https://p/friend.png");
    // ...one more character does not fit and is dropped whole, not split.
    bt->setInvite(9, "a" + korean, "https://p/own.png");
    // Fetched again, as the second call replaces the invitation stored for this player.
    invite = bt->getInvite(9);
    // The text is now 64 bytes. One byte for the letter and 20 whole characters make 61; a plain
    // cut at 63 would leave two bytes of the 21st character.
    EXPECT_EQ(std::string(invite->message), "a" + korean.substr(0, 60));
    EXPECT_STREQ(invite->picture, "https://p/own.png");
    std::string longPicture = "https://p/" + std::string(600, 'x');
    bt->setInvite(10, "m", longPicture);
    // The picture is 610 bytes long and is cut to 511, which leaves room for the terminator in
    // 512. Player 10 is not a friend, and the invitation is stored all the same.
    EXPECT_EQ(std::strlen(bt->getInvite(10)->picture), 511u);
    EXPECT_EQ(bt->getInvite(11), nullptr);
}

// Uses no fixture, as both functions work on their arguments alone.
TEST(BluetoothText, Utf8CutsAndUserIds) {
    char field[4];
    // Cutting at 3 bytes would split the last character, so it is dropped whole and the result is
    // one byte shorter than the field allows.
    copyCutUtf8(field, sizeof field, "ab\xC3\xA9");  // "abé" is 4 bytes, 3 fit
    EXPECT_STREQ(field, "ab");
    copyCutUtf8(field, sizeof field, "abc");
    EXPECT_STREQ(field, "abc");
    copyCutUtf8(field, sizeof field, "\xF0\x9F\x98\x80");  // one 4-byte character
    // When not even the first character fits, the field is an empty, terminated string and does
    // not keep the old "abc".
    EXPECT_STREQ(field, "");
    int64_t id = 0;
    // Leading zeros are accepted and the number is read as decimal.
    EXPECT_TRUE(parseUserId("007", id));
    EXPECT_EQ(id, 7);
    // A sign without digits is no number, and in the next case the point makes the whole text
    // invalid, not just its tail.
    EXPECT_FALSE(parseUserId("-", id));
    EXPECT_FALSE(parseUserId("1.5", id));
}

}  // namespace
