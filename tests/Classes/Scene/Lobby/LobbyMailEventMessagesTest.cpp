// The lobby's mail, event, attendance and mission messages: the mail pages and their cursors,
// taken mails, the banner list's locale and address rules, time-line events, mission rewards and
// the daily bonus game's notification, record and switch-off.
#include <cstring>
#include <string>
#include <vector>

#include "host/JavaSide.h"
#include "LobbyPanelFixture.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqPopupEx.h"
#include "screens/DailyBonus/cDailyBonusGameManager.h"
#include "model/Account/SocialRecords.h"
#include "model/Account/cInventory.h"
#include "model/Account/cMailBoxInfo.h"
#include "screens/Family/cFamilyManager.h"
#include "model/CLocalizeManager.h"
#include "model/CNewSignManager.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/GlobalTags.h"
#include "screens/Mission/cMissionPopup.h"
#include "model/Mission/cMissionManager.h"
#include "screens/Mission/cMissionRewardResultPopup.h"
#include "model/NoticeRecords.h"
#include "model/PopupOrders.h"
#include "support/ScopedRestore.h"

namespace {

using lobbypanel::LobbyPanelTest;
using lobbypanel::put;
using lobbypanel::read;

// Builds the body of a mail page message: the total at offset 0, the byte size of the mail block
// at 4, the number of mails at 8 and the records from 12. The mails get consecutive uIDs from
// first, so mailPage(40, 100, 20) ends at 119, which is the value the cursor checks expect.
std::vector<char> mailPage(int total, int first, int count, int currencyMails = 0) {
    std::vector<char> body;
    put<int32_t>(body, 0, total);
    put<int32_t>(body, 4, count * static_cast<int>(sizeof(_MailBoxInfo)));
    put<int32_t>(body, 8, count);
    size_t at = 12;
    for (int i = 0; i < count; ++i) {
        _MailBoxInfo mail{};
        mail.uID = first + i;
        put(body, at, mail);
        at += sizeof mail;
    }
    // The currency count has no fixed offset: it follows the last record, at 12 + count *
    // sizeof(_MailBoxInfo), which is where the loop leaves at.
    put<int32_t>(body, at, currencyMails);
    return body;
}

// snprintf cuts an overlong title or picture to its field and still ends it with a zero. The
// fields not set here stay zero from the value initialisation.
NOTICE_INFO noticeOf(int64_t seq, int32_t type, const std::string& title, const char* picture) {
    NOTICE_INFO n{};
    n.NOTICE_SEQ = seq;
    n.NOTICE_TYPE = type;
    std::snprintf(n.TITLE, sizeof n.TITLE, "%s", title.c_str());
    std::snprintf(n.SCROLL_IMG_PAHT, sizeof n.SCROLL_IMG_PAHT, "%s", picture);
    return n;
}

// Each test starts with a reset Java side and purged mission and daily bonus managers, because
// these are shared objects that would otherwise carry notifications, missions or bonus data from
// one test into the next.
class MailEventMessagesTest : public LobbyPanelTest {
protected:
    void SetUp() override {
        LobbyPanelTest::SetUp();
        host::JavaSide::reset();
        cMissionManager::purgeSharedClass();
        cDailyBonusGameManager::purgeSharedClass();
    }
    void TearDown() override {
        host::JavaSide::reset();
        LobbyPanelTest::TearDown();
    }
    // The notification table with notification 111 switched on.
    void enableDailyBonusPush() {
        // One row of ten 32-bit slots: the id goes into the first slot and the switch into the
        // last, at offset 36. Everything between stays zero.
        std::string row(40, '\0');
        const int32_t id = 111;
        const int32_t on = 1;
        std::memcpy(&row[0], &id, 4);
        std::memcpy(&row[36], &on, 4);
        dir.write("Data/Clientpush.dat", row);
        // ASSERT_TRUE returns without a value when it fails, so this helper has to stay void.
        ASSERT_TRUE(cDataFileManager::sharedClass()->LoadClientPushData("Data/Clientpush.dat"));
    }
    std::vector<char> dailyBonusInfo(int32_t result, int64_t reset, bool autoPopup = false) {
        stSC_DAILY_BONUS_GAME_INFO record{};
        record.result = result;
        record.info.ResetTime = reset;
        std::vector<char> body;
        put(body, 0, record);
        // The flag is written by its byte offset into the body, so it has to come after put, which
        // lays the record down first.
        body[27] = autoPopup ? 1 : 0;
        return body;
    }
};

// Twenty mails count as a full page and cause no request, while nineteen mean the limited mails
// have run out. The request 3005 then carries the unlimited cursor 555, not the limited one, which
// has moved to the last uID of its own page: 119, then 218.
TEST_F(MailEventMessagesTest, ALimitedPageUnderTwentyMailsAsksForTheUnlimitedPageWithItsCursor) {
    g->setLastNoLimitMailUid(555);
    g->setLastLimitDateMailUid(1);  // a later page: nothing is cleared
    // Drops what was sent before this point, so that the 3005 checks see only the answers to the
    // two pages below.
    clearSent();
    receive(8023, mailPage(40, 100, 20));
    EXPECT_TRUE(sent(3005).empty());
    EXPECT_EQ(g->getLastLimitDateMailUid(), 119);
    EXPECT_EQ(g->getMailBoxList()->size(), 20u);

    receive(8023, mailPage(40, 200, 19, 4));
    const auto asks = sent(3005);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(read<int64_t>(asks[0], 0), 555);
    EXPECT_EQ(g->getLastLimitDateMailUid(), 218);
    EXPECT_EQ(g->getTotalMailBoxCount(), 40);
    EXPECT_EQ(g->getCurrencyMailBoxCount(), 4);
    // The second page is added to the first, 20 + 19 = 39, while the total of 40 is taken from the
    // message and not counted from the map.
    EXPECT_EQ(g->getMailBoxList()->size(), 39u);
}

// No cursor is set beforehand, so the page is taken as a first one and mail 7, placed in the map
// by hand, must go. Page 4416 moves the unlimited cursor to 300 + 3 - 1 = 302 and leaves the
// limited one at -1.
TEST_F(MailEventMessagesTest, AFirstPageStartsTheMailboxOverAndAnUnlimitedPageMovesItsOwnCursor) {
    (*g->getMailBoxList())[7] = new cMailBoxInfo();
    receive(4416, mailPage(3, 300, 3));
    EXPECT_EQ(g->getMailBoxList()->count(7), 0u);
    EXPECT_EQ(g->getMailBoxList()->size(), 3u);
    EXPECT_EQ(g->getLastNoLimitMailUid(), 302);
    EXPECT_EQ(g->getLastLimitDateMailUid(), -1);

    std::vector<char> bad = mailPage(3, 400, 1);
    // The size at offset 4 still covers a single record, so count and size disagree. The whole
    // page must be dropped: neither mail 400 nor the cursor may get through.
    put<int32_t>(bad, 8, 2);  // two mails claimed, one held
    receive(4416, bad);
    EXPECT_EQ(g->getMailBoxList()->size(), 3u);
    EXPECT_EQ(g->getLastNoLimitMailUid(), 302);
}

TEST_F(MailEventMessagesTest, ATakenMailLeavesTheMapAndLowersTheCounts) {
    auto* mail = new cMailBoxInfo();
    mail->GetInfo()->currencyType = 2;
    (*g->getMailBoxList())[9] = mail;
    g->setTotalMailBoxCount(5);
    // The taken mail has a currency type while the currency count is already zero, so lowering it
    // must stop at zero. That is what the last check of the test guards.
    g->setCurrencyMailBoxCount(0);
    std::vector<char> body;
    put<int64_t>(body, 0, 8);  // not in the map: ignored
    receive(4207, body);
    // An unknown uID must leave the total alone, otherwise a repeated or late answer would lower
    // it below the real number of mails.
    EXPECT_EQ(g->getTotalMailBoxCount(), 5);
    put<int64_t>(body, 0, 9);
    receive(4207, body);
    EXPECT_TRUE(g->getMailBoxList()->empty());
    EXPECT_EQ(g->getTotalMailBoxCount(), 4);
    EXPECT_GE(g->getCurrencyMailBoxCount(), 0);
}

// The title of a type 1 notice is compared with the current locale as a whole, so the locale with
// an added x is refused, and only the https picture passes. The type 0 notice gets in with neither
// a locale nor a picture, so these rules do not touch list 0.
TEST_F(MailEventMessagesTest, BannersNeedTheCurrentLocaleAndASecureAddress) {
    const std::string locale = CLocalizeManager::sharedClass()->GetLocale();
    const NOTICE_INFO notices[] = {
        noticeOf(1, 0, "any", ""),
        noticeOf(2, 1, locale, "https://pics.example/banner.png"),
        noticeOf(3, 1, locale + "x", "https://pics.example/other.png"),
        noticeOf(4, 1, locale, "http://pics.example/plain.png"),
        noticeOf(5, 1, locale, "ftp://pics.example/odd.png"),
    };
    // An entry left from an earlier message, which must be gone afterwards: the list is replaced,
    // not extended.
    g->getNoticeList(1)->push_back(noticeOf(99, 1, locale, "https://old"));
    std::vector<char> body;
    put<int32_t>(body, 0, static_cast<int32_t>(std::size(notices)));
    for (size_t i = 0; i < std::size(notices); ++i) put(body, 4 + i * sizeof(NOTICE_INFO), notices[i]);
    receive(4231, body);
    ASSERT_EQ(g->getNoticeList(0)->size(), 1u);
    // The braces copy the record's field into a temporary, so EXPECT_EQ, which takes its arguments
    // by reference, does not bind to the member itself.
    EXPECT_EQ(int64_t{g->getNoticeList(0)->at(0).NOTICE_SEQ}, 1);
    ASSERT_EQ(g->getNoticeList(1)->size(), 1u);
    EXPECT_EQ(int64_t{g->getNoticeList(1)->at(0).NOTICE_SEQ}, 2);
}

TEST_F(MailEventMessagesTest, EndedTimeLineEventsKeepNoCounts) {
    g->setServerTimeDiff(0);
    const int64_t now = g->getServerTime();
    OWNED_TIMELINE_EVENT running{};
    running.eventSeq = 1;
    // Both halves of the value are non-zero, so the check on the ended event shows that the whole
    // field is cleared and not just one half.
    running.joinCount = 0x00050003;
    running.resetTime = now + 100;
    OWNED_TIMELINE_EVENT ended = running;
    ended.eventSeq = 2;
    // A reset time equal to the server time already counts as ended. The event still stays in the
    // list with its reset time, and only its count is dropped.
    ended.resetTime = now;
    std::vector<char> body;
    put<uint16_t>(body, 0, 2);
    put(body, 2, running);
    put(body, 2 + sizeof running, ended);
    // Stored before the message arrives, so a final size of 2 instead of 3 shows that the message
    // replaces the old events.
    g->AddTimeLineEvent(OWNED_TIMELINE_EVENT{});
    receive(8010, body);
    const auto events = g->getTimeLineEventList();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(int32_t{events[0].joinCount}, 0x00050003);
    EXPECT_EQ(int32_t{events[1].joinCount}, 0);
    EXPECT_EQ(int64_t{events[1].resetTime}, now);
}

// Both records travel in one message, and each must end up in one store. The later message 4235
// carries nothing but the sequence and takes the mission out of the manager again.
TEST_F(MailEventMessagesTest, MissionEventsGoToTheMissionManagerAndOthersToTheEventStore) {
    _EVENT_INFO_CL mission{};
    mission.EVENT_SEQ = 100000005;
    mission.Mission = 3;
    _EVENT_INFO_CL plain{};
    plain.EVENT_SEQ = 42;
    std::vector<char> body;
    put<uint16_t>(body, 0, 2);
    put(body, 2, mission);
    put(body, 2 + sizeof mission, plain);
    receive(8183, body);
    EXPECT_NE(cMissionManager::sharedClass()->find(100000005), nullptr);
    EXPECT_EQ(cMissionManager::sharedClass()->find(42), nullptr);
    EXPECT_NE(g->getInventory()->GetEventInfo(42), nullptr);

    std::vector<char> stop;
    put<int64_t>(stop, 0, 100000005);
    receive(4235, stop);
    EXPECT_EQ(cMissionManager::sharedClass()->find(100000005), nullptr);
}

// The newest running, switched-on play event of the list goes to the new-mark check, and the
// family missions are rebuilt from scratch.
TEST_F(MailEventMessagesTest, EventListMarksTheNewestRunningPlayEventAndClearsFamilyMissions) {
    // Fills the raw row directly: the event kind in the first four bytes, its category in the next
    // four. With the two rows set below, kind 30 is a play event (category 0) and kind 31 is not.
    auto row = [](int32_t kind, int32_t category) {
        _EventDailyMission r{};
        std::memcpy(r.raw, &kind, 4);
        std::memcpy(r.raw + 4, &category, 4);
        return r;
    };
    cDataFileManager::sharedClass()->setEventDailyMissionList({row(30, 0), row(31, 1)});
    const int64_t now = g->getServerTime();
    // Start and end are given relative to now. Event 7 starts exactly now and is running, event 20
    // ends exactly now and is over, so the start belongs to the window and the end does not.
    auto event = [now](int64_t seq, int32_t kind, int64_t start, int64_t end, int32_t state) {
        _EVENT_INFO_CL e{};
        e.EVENT_SEQ = seq;
        e.KIND = kind;
        e.START_DATETIME = now + start;
        e.END_DATETIME = now + end;
        e.STATE = state;
        return e;
    };
    const std::vector<_EVENT_INFO_CL> events = {
        event(5, 30, -10, 100, 1),  event(7, 30, 0, 1, 1),       // running play events
        event(20, 30, -100, 0, 1),  event(21, 30, 1, 100, 1),    // ended, not started
        event(22, 30, -10, 100, 2), event(23, 31, -10, 100, 1),  // switched off, a get event
    };
    // These are indexes into events, not sequences: index 1 is event 7 and index 5 is event 23.
    const std::vector<size_t> all = {0, 1, 2, 3, 4, 5};
    const std::vector<size_t> notCounted = {2, 3, 4, 5};
    struct Case {
        int64_t seen;  // the sequence stored as already seen
        std::vector<size_t> sent;
        bool marked;
    };
    // With all events sent the newest running one is 7: no mark if 7 was seen, a mark if 5 was. In
    // the third case only event 5 arrives while 7 was seen, and the mark still appears, so the
    // check is for a different sequence and not for a higher one. The last case has no event that
    // counts.
    for (const Case& c :
         {Case{7, all, false}, Case{5, all, true}, Case{7, {0}, true}, Case{7, notCounted, false}}) {
        // Gives each case its own number in a failure message: 706, 506, 701 and 704.
        SCOPED_TRACE(c.seen * 100 + static_cast<int64_t>(c.sent.size()));
        CNewSignManager* signs = CNewSignManager::sharedClass();
        // Storing the seen sequence also has to leave the mark off, which the next line confirms.
        // Without that, a mark from the previous case would carry over.
        signs->SavePlayEvent(true, c.seen);
        ASSERT_FALSE(signs->getNewPlayEvent());
        std::vector<char> body;
        put<uint16_t>(body, 0, static_cast<uint16_t>(c.sent.size()));
        for (size_t i = 0; i < c.sent.size(); ++i)
            put(body, 2 + i * sizeof(_EVENT_INFO_CL), events[c.sent[i]]);
        FAMILY_MISSION_PLAY_INFO mission{};
        mission.MissionCD = 901;
        // Inserted anew in each round, so each message has to clear it, even one that holds no
        // running play event.
        cFamilyManager::sharedClass()->InsertFamilyMission(mission);
        receive(8183, body);
        EXPECT_EQ(signs->getNewPlayEvent(), c.marked);
        EXPECT_EQ(cFamilyManager::sharedClass()->getFamilyMissionInfo(901), nullptr);
        // An event that does not count for the mark is still stored, such as the switched-on get
        // event 23 that comes last in three of the cases.
        EXPECT_NE(g->getInventory()->GetEventInfo(events[c.sent.back()].EVENT_SEQ), nullptr);
    }
}

TEST_F(MailEventMessagesTest, SeveralMissionRewardsOpenTheResultListUpToTheFirstEmptyRow) {
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/mission"));
    ZqFileUtils::ClearSearchPath();
    enterLobby();
    _EVENT_INFO_CL mission{};
    mission.EVENT_SEQ = 200000001;
    // The manager must know the mission before its reward arrives. The end of this test shows that
    // a reward for an unknown mission opens no result list.
    ASSERT_TRUE(cMissionManager::sharedClass()->checkInsert(&mission));
    cMissionPopup* missionPopup = cMissionPopup::node();
    ASSERT_NE(missionPopup, nullptr);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    popups->instantPopupCurSceneAddChild(missionPopup, tagPOPMGR_instant_cMissionPopup, false);
    // All rows start empty and row 2 is never filled, so reading stops there and the list holds
    // rows 0 and 1 only.
    stREWARD_RESULT_TYPE rows[MAX_MISSION_REWARD_COUNT] = {};
    rows[0].stockID = 11;
    rows[1].CurrencyType = 5;
    rows[1].CurrencyValue = 500;  // a currency only: still a reward
    rows[3].stockID = 12;         // after the empty row: not read
    std::vector<char> body;
    put<int64_t>(body, 0, 200000001);
    for (int i = 0; i < MAX_MISSION_REWARD_COUNT; ++i) put(body, 8 + i * sizeof rows[i], rows[i]);
    // Gives the reward rows a fixed block of 201 bytes, which puts the closing 32-bit value at
    // offset 209.
    body.resize(8 + 201);
    put<int32_t>(body, 8 + 201, 0);
    receive(8262, body);
    auto* result =
        dynamic_cast<cMissionRewardResultPopup*>(popups->getInstantPopupByTag(tagPOPMGR_instant_Mission_Result_Reward_Popup));
    // A null here means either that no popup has the tag or that it is of another type, since
    // dynamic_cast gives null in both cases.
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->getRewardList().size(), 2u);
    EXPECT_EQ(int32_t{result->getRewardList()[0].stockID}, 11);
    EXPECT_EQ(int64_t{result->getRewardList()[1].CurrencyValue}, 500);
    EXPECT_EQ(result->getControl("<layer>item_list2_1")->getChildrenCount(), 1u);
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_instant_Event_NOTICE), nullptr)
        << "no notice beside the result";

    // A single reward is the mission popup's own notice, by where the reward went.
    popups->removeInstantPopupByTag(tagPOPMGR_instant_Mission_Result_Reward_Popup);
    // The check below looks only for the words after the %s, so it does not depend on what is
    // filled in for the reward.
    cStringTable::sharedClass()->setText("v68_1005", "%s went to the mailbox");
    stREWARD_RESULT_TYPE none{};
    rows[0].iResultType = 1;
    put(body, 8, rows[0]);
    // Emptying row 1 leaves a single reward. Row 3 is still in the body but lies behind the first
    // empty row.
    put(body, 8 + sizeof rows[0], none);
    receive(8262, body);
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_instant_Mission_Result_Reward_Popup), nullptr);
    auto* notice = dynamic_cast<CCZqPopup*>(popups->getInstantPopupByTag(tagPOPMGR_instant_Event_NOTICE));
    ASSERT_NE(notice, nullptr);
    EXPECT_NE(std::string(notice->getControlAsCCZqFont("<text>body")->getText().c_str())
                  .find("went to the mailbox"),
              std::string::npos);

    put<int64_t>(body, 0, 200000002);  // a mission the manager does not know
    // Row 1 is filled again so that the message holds two rewards, as in the first case. The
    // missing result list is then due to the unknown mission and not to the number of rewards.
    put(body, 8 + sizeof rows[0], rows[1]);
    receive(8262, body);
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_instant_Mission_Result_Reward_Popup), nullptr);
}

TEST_F(MailEventMessagesTest, ADailyBonusResetAheadSchedulesItsNotificationAndAPastOneNone) {
    enableDailyBonusPush();
    cStringTable* t = cStringTable::sharedClass();
    t->setText("v67_1214", "Bonus game");
    // Sets the five texts v67_1215 to v67_1219 to "body 5" to "body 9", so the last character of a
    // notification tells which text was used.
    for (int i = 5; i <= 9; ++i) t->setText(("v67_121" + std::to_string(i)).c_str(), ("body " + std::to_string(i)).c_str());
    host::JavaSide* java = host::JavaSide::instance();
    const int64_t now = g->getServerTime();

    receive(8271, dailyBonusInfo(31, now - 5));
    EXPECT_TRUE(java->getNotifications().empty());
    // The reset time would be good enough here, so only the result code 30 in place of 31 can keep
    // the notification away.
    receive(8271, dailyBonusInfo(30, now + 600));  // not a success: nothing
    EXPECT_TRUE(java->getNotifications().empty());

    // A fixed seed makes the drand48 family repeat its numbers from run to run. The check on the
    // body still accepts any of the five texts.
    srand48(7);
    receive(8271, dailyBonusInfo(31, now + 600));
    ASSERT_EQ(java->getNotifications().size(), 1u);
    const host::JavaSide::Notification& n = java->getNotifications()[0];
    EXPECT_EQ(n.id, 111);
    // The delay is the reset time less the server time: (now + 600) - now = 600.
    EXPECT_EQ(n.delaySeconds, 600);
    EXPECT_EQ(n.title, "Bonus game");
    EXPECT_TRUE(n.body.size() == 6 && n.body.compare(0, 5, "body ") == 0 && n.body[5] >= '5' && n.body[5] <= '9')
        << n.body;
    EXPECT_EQ(int64_t{cDailyBonusGameManager::sharedClass()->GetData().ResetTime}, now + 600);
}

TEST_F(MailEventMessagesTest, TheDailyBonusAutoPopupFollowsTheTutorialOption) {
    // The guide's and the start effect's layouts.
    dir.write("spr/pop_newdaily_bonus.zqspr",
              lobbypanel::file({lobbypanel::multi("pop_dailyGuide", {}), lobbypanel::multi("bg_bonus", {})}));
    enterLobby();
    // The option is a global, so it is changed through ScopedRestore to keep the change inside
    // this test.
    testsupport::ScopedRestore<decltype(DAILY_BONUS_GAME_RESET_TIME_AUTO_POPUP)> autoPopup(DAILY_BONUS_GAME_RESET_TIME_AUTO_POPUP, 1);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // Counts the waiting popups of both orders together, so the test holds whichever of the two,
    // start effect or tutorial, is queued.
    auto waiting = [&] {
        return popups->getNotShowPopupCountByOrder(popup_order_daily_bonus_start_effect) +
               popups->getNotShowPopupCountByOrder(popup_order_daily_bonus_tutorial);
    };
    const int before = waiting();
    receive(8271, dailyBonusInfo(31, 0, false));
    EXPECT_EQ(waiting(), before);
    receive(8271, dailyBonusInfo(31, 0, true));
    EXPECT_EQ(waiting(), before + 1);
}

TEST(DailyBonusGameInfoRules, ClearLeavesNoneMarksExactlyInTheIndexListAndTheSlotTails) {
    DailyBonusGameInfo info;
    // 0x5A is neither of the two expected values, so a byte that Clear leaves untouched shows up
    // as a failure.
    std::memset(&info, 0x5A, sizeof info);
    info.Clear();
    const auto* bytes = reinterpret_cast<const unsigned char*>(&info);
    std::vector<bool> expected(sizeof info, false);
    for (size_t i = offsetof(DailyBonusGameInfo, IndexList); i < offsetof(DailyBonusGameInfo, IndexList) + 4; ++i)
        expected[i] = true;
    for (int slot = 0; slot < 8; ++slot) {
        // The end offset of this slot's card, whose last two bytes must be 0xFF. For slot 0 that
        // is CardList + sizeof(BonusGameCard).
        const size_t end = offsetof(DailyBonusGameInfo, CardList) + (slot + 1) * sizeof(BonusGameCard);
        expected[end - 1] = expected[end - 2] = true;
    }
    // Compares the whole record byte by byte, so a field added to it has to be cleared to zero or
    // be entered in expected.
    for (size_t i = 0; i < sizeof info; ++i) EXPECT_EQ(bytes[i], expected[i] ? 0xFF : 0x00) << "byte " << i;
}

// Code 1269 turns the game's switch from 1 to 0 and its reset time 55 is not stored. Code 0 stores
// 77 and leaves the switch as it is.
TEST_F(MailEventMessagesTest, AnOffDailyBonusGameGoesThroughTheResultCodeTable) {
    testsupport::ScopedRestore<decltype(DAILY_BONUS_GAME_ON_OFF)> dailyBonus(DAILY_BONUS_GAME_ON_OFF, 1);
    stSC_DAILY_BONUS_GAME_RESULT result{};
    result.result = 1269;
    result.ResetTime = 55;
    std::vector<char> body;
    put(body, 0, result);
    receive(8274, body);
    EXPECT_EQ(DAILY_BONUS_GAME_ON_OFF, 0);
    EXPECT_NE(int64_t{cDailyBonusGameManager::sharedClass()->GetData().ResetTime}, 55) << "a refused result is not taken";

    // The first message has turned the switch off, so it is set again to show that an accepted
    // result does not touch it.
    DAILY_BONUS_GAME_ON_OFF = 1;
    result.result = 0;
    result.ResetTime = 77;
    put(body, 0, result);
    receive(8274, body);
    EXPECT_EQ(DAILY_BONUS_GAME_ON_OFF, 1);
    EXPECT_EQ(int64_t{cDailyBonusGameManager::sharedClass()->GetData().ResetTime}, 77);
}

TEST_F(MailEventMessagesTest, TheWeeklyAttendanceQueuesItsPopupOnlyWithAnAttendance) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    for (int32_t count : {0, 3}) {
        // Read again in each round, because a popup queued in one round would still be counted in
        // the next.
        const int before = popups->getNotShowPopupCountByOrder(popup_order_lobby_attendance_event_pop);
        std::vector<char> body;
        put<int32_t>(body, 0, 8);
        put<int32_t>(body, 4, count);
        put<int32_t>(body, 8, 2);
        // The reset date follows the three 32-bit values directly, at offset 12, with no padding
        // to an eight-byte boundary.
        put<int64_t>(body, 12, kNow);
        receive(8027, body);
        EXPECT_EQ(int32_t{g->getAttendanceEvent().attendGroupId}, 8);
        // The event data is taken over for a count of 0 as well; only the popup depends on the
        // count, with none queued for 0 and one for 3.
        EXPECT_EQ(int32_t{g->getAttendanceEvent().attendCount}, count);
        EXPECT_EQ(int64_t{g->getAttendanceEvent().attendResetDate}, kNow);
        EXPECT_EQ(popups->getNotShowPopupCountByOrder(popup_order_lobby_attendance_event_pop),
                  before + (count > 0 ? 1 : 0));
    }
}

}  // namespace
