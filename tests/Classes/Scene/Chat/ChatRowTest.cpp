// Chat rows: the layout of each line by type, owner and tab, calendar days between dates, the
// time shown, invitation buttons (fresh, stale, own, untrusted records, room scene), text from
// other players drawn as written, and a link to an item without a record.
#include <cstring>
#include <string>

#include "ChatFixture.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "screens/MapRes/MapResDownloadUI.h"
#include "screens/Watch/cEnterRoomPopups.h"
#include "screens/Watch/cObserveGamePopups.h"
#include "model/cPopUpManager.h"
#include "model/Data/cDataFileManager.h"
#include "screens/Common/cMessageBox.h"
#include "engine/Event.h"

namespace chattest {
namespace {

// Map packs that are all present or all missing.
class FixedPacks : public MapResPackSource {
public:
    // A test flips this between cases while the object stays installed as the pack source.
    bool missing = false;
    // The map number is ignored, so a case controls the answer through the flag alone.
    bool isNeedMapDownload(int) override { return missing; }
    uint64_t getNeedMapResourceCapacity(int, uint64_t*, bool) override { return 0; }
};

// Takes the year and month as people write them and converts to tm's own counting, years from 1900
// and months from 0. For example, March 2024 becomes tm_year 124 and tm_mon 2. The fields not set
// here are zero, so the time of day is midnight.
tm date(int year, int month, int day) {
    tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    return t;
}

// For a text line the owner is looked at before the tab: an own line is chat_my, and another
// player's line takes its layout from the tab. Type 9 keeps its layout even with tab 5, whereas a
// text line with tab 3 has none. An empty name stands for a line that cannot be drawn, as with
// types 0 and 10.
TEST(ChatRowRules, EachLineTypeHasItsLayoutByOwnerAndTab) {
    struct Case {
        int type;
        bool own;
        int tab;
        const char* scene;
    } const cases[] = {
        {1, true, 0, "chat_my"},           {1, false, 1, "chat_watch"},        {3, false, 2, "chat_family"},
        {2, false, 0, "chat_other"},       {4, false, 2, "chat_family_enter"}, {5, true, 1, "chat_my_enter"},
        {6, true, 2, "chat_family_imoticon_my"}, {7, false, 0, "chat_family_imoticon"},
        {8, true, 1, "enterword_layer"},   {9, false, 5, "chat_fam_noti_layer"}, {0, false, 0, ""},
        {10, false, 0, ""},                {1, false, 3, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cChatField::layoutName(c.type, c.own, c.tab), c.scene) << c.type << " " << c.own << " " << c.tab;
}

// Leap years are the point of these dates. From 28 February to 1 March is two days in 2024 and one
// in 2023. The year 2000 is divisible by 400 and has a 29 day February, while 1900 is divisible by
// 100 only and has 28.
TEST(ChatRowRules, DaysPassedCountCalendarDaysAcrossMonthsAndYears) {
    struct Case {
        tm from, to;
        int days;
    } const cases[] = {
        {date(2024, 2, 28), date(2024, 3, 1), 2},   {date(2023, 2, 28), date(2023, 3, 1), 1},
        {date(2023, 12, 31), date(2024, 1, 1), 1},  {date(2024, 5, 7), date(2024, 5, 7), 0},
        {date(2000, 2, 1), date(2000, 3, 1), 29},   {date(1900, 2, 1), date(1900, 3, 1), 28},
    };
    for (const Case& c : cases) EXPECT_EQ(cChatField::getPassDDay(c.from, c.to), c.days) << c.from.tm_year;
    // Months run from 1 to 12 here, not from 0 as in tm; a number on either side of that range
    // yields 0 days.
    EXPECT_EQ(cChatField::getDaysInMonth(13, 2024), 0);
    EXPECT_EQ(cChatField::getDaysInMonth(0, 2024), 0);
}

// Builds single rows without a window and reads their labels and buttons. The tests share the list
// of rows to release and a default sender named Ann.
class ChatRowTest : public ChatTest {
protected:
    // The sender is always "Ann", which the question texts below rely on. A row that cannot be
    // built comes back as null and is not kept; a built one is retained and put into held, so it
    // stays valid until TearDown. The time is in seconds for most tabs and in milliseconds for tab
    // 2.
    cChatField* build(int type, bool own, const std::string& textValue, long long time, int tab = 0) {
        cChatField* r = cChatField::node();
        if (!r || !r->InitChatField(type, own, "Ann", textValue, time, 0, tab, 1)) return nullptr;
        r->retain();
        held.push_back(r);
        return r;
    }
    void TearDown() override {
        // The pack source may be a local object of the test body, which is already destroyed by
        // now, so the pointer to it has to be dropped before anything else runs.
        mapres::setPackSource(nullptr);
        // Balances the retain made in build, and happens before the base fixture takes its own
        // state down.
        for (cChatField* r : held) r->release();
        ChatTest::TearDown();
    }
    static std::string timeText(cChatField* r) {
        auto* user = r && r->getUINode() ? dynamic_cast<CCZqUILayer*>(r->getUINode()->getChildren().back()) : nullptr;
        CCZqFont* label = user ? user->getControlAsCCZqFont("<text>time") : nullptr;
        return label ? std::string(label->getText().c_str()) : "<none>";
    }
    // Demands that the button can be seen as well as pressed. A missing control or one of another
    // type counts as not enabled.
    static bool buttonEnabled(cChatField* r, const char* name) {
        auto* b = dynamic_cast<CCZqMenuItemSprite*>(r->getControl(name));
        return b && b->isVisible() && b->isEnabled();
    }
    // Looks at visibility alone, which lets a test tell a greyed button from a hidden one.
    static bool buttonShown(cChatField* r, const char* name) {
        engine::Node* b = r->getControl(name);
        return b && b->isVisible();
    }
    // A room record: players, map kind and key at their offsets.
    static std::string roomRecord(int32_t players, int32_t map, int64_t key) {
        // Bytes that are not set stay zero. The offsets agree with the invitation checked in
        // ChatWindowTest: there the player count, map kind and key stand at 13, 25 and 29 of the
        // body, one more than here because of the leading kind byte.
        std::string record(40, '\0');
        std::memcpy(&record[12], &players, 4);
        std::memcpy(&record[24], &map, 4);
        std::memcpy(&record[28], &key, 8);
        return record;
    }
    // A watch record: map kind and key at their offsets.
    static std::string watchRecord(int32_t map, int64_t key) {
        // The watch record is laid out differently from the room record: its map kind is at 16 and
        // its key at 20, so the two cannot be exchanged between rows of type 4 and type 5.
        std::string record(40, '\0');
        const int32_t group = 1, channel = 2;
        std::memcpy(&record[4], &group, 4);
        std::memcpy(&record[8], &channel, 4);
        std::memcpy(&record[16], &map, 4);
        std::memcpy(&record[20], &key, 8);
        return record;
    }
    // Holds one reference to each row that build returned, released in TearDown.
    std::vector<cChatField*> held;
};

// Shows the two forms of the time label: hours and minutes for a line of the same day, a count of
// days for an older one.
TEST_F(ChatRowTest, ALineOfTypeZeroIsNotBuiltAndTheTimeShowsClockOrDays) {
    EXPECT_EQ(build(0, false, "x", clock), nullptr);
    cChatField* today = build(1, false, "hi", clock);
    ASSERT_NE(today, nullptr);
    tm now{};
    const time_t t = static_cast<time_t>(clock);
    // The expected text is worked out in UTC, not in the time zone of the machine running the
    // test.
    gmtime_r(&t, &now);
    char expected[8];
    // Five characters and the NUL fit into the eight bytes.
    std::snprintf(expected, sizeof expected, "%02d:%02d", now.tm_hour, now.tm_min);
    EXPECT_EQ(timeText(today), expected);
    // 86400 is the number of seconds in a day, so this line is exactly three days old.
    EXPECT_EQ(timeText(build(1, false, "old", clock - 3 * 86400)), "3 days");
    EXPECT_EQ(today->getTime(), clock);
    // Family rows keep milliseconds and show seconds.
    cChatField* family = build(1, false, "fam", (clock - 86400) * 1000, 2);
    ASSERT_NE(family, nullptr);
    // The stored value keeps its milliseconds; only the label is computed from seconds. Here that
    // is one day back, shown as "1 days".
    EXPECT_EQ(family->getTime(), (clock - 86400) * 1000);
    EXPECT_EQ(timeText(family), "1 days");
}

// Each refused case differs from the first one in a single point, so a failure names the rule that
// was lost. A refused button has to stay on screen and merely stop reacting.
TEST_F(ChatRowTest, InvitationButtonsActOnlyOnAFreshTrustedRecordOfAnotherMember) {
    setGroups({{1, 18, 48}, {1, 19, 100}});
    scenes->setCurSceneID(SCENE_CUBE);
    struct Case {
        const char* what;
        bool own;
        long long age;
        bool member;
        std::string record;
        bool enabled;
    };
    const std::vector<Case> cases = {
        {"a fresh invitation of a member", false, 10, true, roomRecord(4, 3, 77), true},
        {"the player's own", true, 10, true, roomRecord(4, 3, 77), false},
        {"older than the option's seconds", false, 4000, true, roomRecord(4, 3, 77), false},
        {"from someone not in the family", false, 10, false, roomRecord(4, 3, 77), false},
        {"a map kind out of range", false, 10, true, roomRecord(4, 25, 77), false},
        {"five players", false, 10, true, roomRecord(5, 3, 77), false},
        {"no room key", false, 10, true, roomRecord(4, 3, 0), false},
    };
    // Option 88 is the age limit in seconds. With 3600, an invitation 10 seconds old passes and
    // one of 4000 seconds is stale.
    cDataFileManager::sharedClass()->setClientOption(3600, 88);
    for (const Case& c : cases) {
        // The age is taken off in seconds and the result multiplied by 1000, because rows of tab 2
        // expect milliseconds.
        cChatField* r = build(4, c.own, "join", (clock - c.age) * 1000, 2);
        ASSERT_NE(r, nullptr) << c.what;
        r->setSenderIsMember(c.member);
        r->setData(c.record.data());
        EXPECT_TRUE(buttonShown(r, "<btn>enter_game")) << c.what << ": a stale or refused button stays visible";
        EXPECT_FALSE(buttonShown(r, "<btn>enter_watch")) << c.what;
        EXPECT_EQ(buttonEnabled(r, "<btn>enter_game"), c.enabled) << c.what;
    }
    // The row below repeats the one case that was accepted, so nothing but the current scene can
    // disable its button.
    scenes->setCurSceneID(SCENE_ROOM);
    cChatField* inRoom = build(4, false, "join", (clock - 10) * 1000, 2);
    inRoom->setSenderIsMember(true);
    inRoom->setData(roomRecord(4, 3, 77).data());
    EXPECT_FALSE(buttonEnabled(inRoom, "<btn>enter_game")) << "never in the room scene";
}

// Runs both invitation types with the map present and with it missing. Each case checks that the
// expected question opens and that its counterpart does not.
TEST_F(ChatRowTest, AnInvitationAsksToJoinOrToWatchOrFirstOffersTheMissingMap) {
    setGroups({{1, 18, 48}});
    scenes->setCurSceneID(SCENE_CUBE);
    cDataFileManager::sharedClass()->setClientOption(3600, 88);
    // The texts are set with their placeholders, so the check on the shown label also proves that
    // the sender's name was filled in: "join ##RoomMasterName##?" becomes "join Ann?".
    cStringTable::sharedClass()->setText("v64_1096", "join ##RoomMasterName##?");
    cStringTable::sharedClass()->setText("v62_1034", "watch ##NickName##?");
    FixedPacks packs;
    // The source is installed by address and read again for each case, so changing packs.missing
    // is enough to switch the answer. TearDown removes it.
    mapres::setPackSource(&packs);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    struct Case {
        int type;
        const char* button;
        std::string record;
        bool missing;
        int shownTag;
        int otherTag;
        // Null for the download questions, where only the presence of the popup is checked.
        const char* question;
        const char* text;
    };
    const std::vector<Case> cases = {
        {4, "<btn>enter_game", roomRecord(4, 3, 77), false, cEnterRoomPopup::kTag, cEnterRoomMapDownloadPopup::kTag,
         "<text>enter_01", "join Ann?"},
        {4, "<btn>enter_game", roomRecord(4, 3, 77), true, cEnterRoomMapDownloadPopup::kTag, cEnterRoomPopup::kTag, nullptr,
         nullptr},
        {5, "<btn>enter_watch", watchRecord(3, 77), false, cObserveGameEnterRoomPopup::kTag,
         cObserveGameMapDownloadPopup::kTag, "<text>Q_watch", "watch Ann?"},
        {5, "<btn>enter_watch", watchRecord(3, 77), true, cObserveGameMapDownloadPopup::kTag,
         cObserveGameEnterRoomPopup::kTag, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        packs.missing = c.missing;
        cChatField* r = build(c.type, false, "come", (clock - 10) * 1000, 2);
        ASSERT_NE(r, nullptr);
        r->setSenderIsMember(true);
        r->setData(c.record.data());
        ASSERT_TRUE(buttonEnabled(r, c.button)) << c.button;
        ASSERT_TRUE(r->sendCommand(c.button));
        auto* shown = dynamic_cast<CCZqUILayer*>(popups->getInstantPopupByTag(c.shownTag));
        EXPECT_NE(shown, nullptr) << c.button << " " << c.missing;
        EXPECT_EQ(popups->getInstantPopupByTag(c.otherTag), nullptr) << c.button << " " << c.missing;
        // The test for shown keeps a popup that failed to open from being dereferenced, as the
        // expectation above does not stop the loop.
        if (shown && c.question) {
            CCZqFont* label = shown->getControlAsCCZqFont(c.question);
            EXPECT_EQ(label ? std::string(label->getText().c_str()) : "<none>", c.text);
        }
        // The popup has to go before the next case: the tag shown in the first case is the one
        // that must be absent in the second.
        popups->removeInstantPopupByTag(c.shownTag);
    }
    // A record that is not usable opens nothing.
    cChatField* stale = build(5, false, "come", (clock - 10) * 1000, 2);
    stale->setSenderIsMember(false);
    stale->setData(watchRecord(3, 77).data());
    // Called directly, without the button, so the refusal has to come from the row's own check of
    // the sender. The record itself is the good one used above.
    stale->enterObserveRoom();
    EXPECT_EQ(popups->getInstantPopupByTag(cObserveGameEnterRoomPopup::kTag), nullptr);
}

// Text that other players typed must not be able to restyle a row. The single exception is the
// link tag at the very start of a line of type 2.
TEST_F(ChatRowTest, OtherPlayersTextIsDrawnAsWrittenAndOnlyALeadingLinkTagIsMarkup) {
    cChatField* plain = build(1, false, "<style=x>hi", clock);
    ASSERT_NE(plain, nullptr);
    const std::string shown = plain->getBodyTextControl()->getText().c_str();
    // With a start position of 0, rfind can match only at the beginning of the string, so this
    // asks whether the drawn text starts with the tag.
    EXPECT_NE(shown.rfind("<style=", 0), 0u) << "a style tag of the sender is no markup";
    // The search leaves out the opening bracket, so the test does not fix how that bracket is kept
    // from starting a tag.
    EXPECT_NE(shown.find("style=x>hi"), std::string::npos) << "its characters are all drawn";
    cChatField* link = build(2, false, "<style=v64_1186>[Card]</style> look <style=x>", clock);
    ASSERT_NE(link, nullptr);
    const std::string linked = link->getBodyTextControl()->getText().c_str();
    EXPECT_EQ(linked.rfind("<style=v64_1186>[Card]</style>", 0), 0u) << "the leading link tag stays markup";
    EXPECT_EQ(linked.find("<style=x>"), std::string::npos);
}

// No record is loaded for item 9999, so the tap has to end in a message box and not in an item
// window.
TEST_F(ChatRowTest, ATapOnALinkToAnItemWithoutARecordOpensTheEmptyItemBox) {
    cChatField* link = build(2, false, "<style=v64_1186>[Card]</style> mine", clock, 2);
    ASSERT_NE(link, nullptr);
    // The row needs a place in the running scene, because the touches are given in world
    // coordinates and converted through its parents.
    scenes->getCurScene()->addChild(link);
    const stChatLinkCharacterCard card{9999, 1, {}, 0};
    // The card is followed by seven zero bytes, so that more than the bare card can be read at the
    // pointer. The string is a temporary and lives only until the end of this statement.
    link->setData(std::string(reinterpret_cast<const char*>(&card), sizeof card).append(7, '\0').data());
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // The link is the start of the drawn body's first line; a touch that begins past its end,
    // on the rest of the text, is not the row's.
    CCZqFont* body = link->getBodyTextControl();
    ASSERT_NE(body, nullptr);
    const engine::Rect area = body->getBoundingBox();
    engine::Node* space = body->getParent();
    engine::Touch outside;
    // The y axis points upwards, so three units below the top edge lies in the first line. Two
    // units inside the right edge is past the end of the link "[Card]".
    outside.setTouchInfo(1, space->convertToWorldSpace(engine::Vec2(area.getMaxX() - 2, area.getMaxY() - 3)));
    link->onTouchBegan(&outside, nullptr);
    link->onTouchEnded(&outside, nullptr);
    EXPECT_EQ(popups->getInstantPopupByTag(cChatField::kTagLinkPopup), nullptr);
    engine::Touch on;
    // The same height but close to the left edge, where the link text begins.
    on.setTouchInfo(2, space->convertToWorldSpace(engine::Vec2(area.getMinX() + 3, area.getMaxY() - 3)));
    EXPECT_TRUE(link->onTouchBegan(&on, nullptr));
    link->onTouchEnded(&on, nullptr);
    auto* box = dynamic_cast<cMessageBox*>(cPopUpManager::sharedClass()->getInstantPopupByTag(cChatField::kTagLinkPopup));
    ASSERT_NE(box, nullptr);
    // No text is set for these two ids in this test, and the box is expected to show the ids
    // themselves.
    EXPECT_EQ(box->getTitleText(), "v64_1196");
    EXPECT_EQ(box->getBodyText(), "v64_1195");
}

}  // namespace
}  // namespace chattest
