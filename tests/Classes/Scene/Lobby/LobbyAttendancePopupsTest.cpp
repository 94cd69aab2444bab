// The login bonus and the weekly attendance as the lobby opens them from their messages: the
// day grid with its goods pictures and names, the stamps at rest and today's falling stamp, the
// tooltip's side and slots, the info popup, and the weekly stamps with the dates.
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "LobbyPanelFixture.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqSprite.h"
#include "screens/Attendance/cAttendanceEvent.h"
#include "screens/Attendance/cWeekAttendanceEvent.h"
#include "model/Account/cInventory.h"
#include "model/Data/EventTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/PopupOrders.h"
#include "model/Data/InterfaceTableRecords.h"
#include "engine/Event.h"

namespace {

using lobbypanel::LobbyPanelTest;
using lobbypanel::layer;
using lobbypanel::multi;
using lobbypanel::put;
using lobbypanel::scene;
using lobbypanel::text;

// The format must hold exactly one %d. Longer results are cut at 63 characters by snprintf, so a
// very long control name would no longer match. "<layer>item%d" with 3 gives "<layer>item3".
std::string numbered(const char* format, int n) {
    char b[64];
    std::snprintf(b, sizeof b, format, n);
    return b;
}

// The layouts of "spr/pop_daily_bonus.zqspr": day cells in four rows of seven, 60 points apart.
std::string dailyBonusFile() {
    std::vector<std::string> grid = {scene("<scene>Login_title_01", "Login_title01"), scene("<btn>close"),
                                     scene("<btn>info")};
    for (int day = 1; day <= 28; ++day) {
        // The column repeats every seven days and the row grows every seven: day 17 gives 16 % 7 =
        // 2 and 16 / 7 = 2, so x and y are both 120. The tooltip test relies on these columns and
        // rows.
        const int x = ((day - 1) % 7) * 60, y = ((day - 1) / 7) * 60;
        // The rect lists the larger y first. Cells are 40 wide and 60 apart, which leaves gaps of
        // 20, so a touch on the centre of one cell cannot also lie in its neighbour.
        grid.push_back(R"({"name": ")" + numbered("<layer>item%d", day) +
                       R"(", "kind": "script", "script": {"text": "l", "rect": [)" + std::to_string(x) + ", " +
                       std::to_string(y + 40) + ", " + std::to_string(x + 40) + ", " + std::to_string(y) + "]}}");
        grid.push_back(text(numbered("<text>item%d", day), 2000 + day * 30));
    }
    std::vector<std::string> all = {multi("LoginBonus", grid), multi("LoginBonusEffect1", {}),
                                    multi("DailyEvent_i", {scene("<btn>closeBtn")})};
    // tooltip0 to tooltip3 are built alike, with four arrows and three slots each. The tests can
    // therefore ask for arrow4 or the text of slot 2 without caring which layout the popup chose.
    for (int kinds = 0; kinds <= 3; ++kinds) {
        std::vector<std::string> tip = {R"({"name": "<layer>size", "kind": "script", "script": {"text": "l", "rect": [0, 90, 120, 0]}})"};
        for (int i = 1; i <= 4; ++i) tip.push_back(scene(numbered("<scene>arrow%d", i)));
        for (int i = 1; i <= 3; ++i) {
            tip.push_back(layer(numbered("<layer>item%d", i), i * 100));
            tip.push_back(text(numbered("<text>item%d", i), i * 100 + 40));
        }
        all.push_back(multi(numbered("tooltip%d", kinds), tip));
    }
    std::vector<std::string> week = {text("<text>date2"), text("<text>date3", 40), scene("<btn>ok")};
    for (int i = 1; i <= 7; ++i) {
        week.push_back(layer(numbered("<layer>reward%d", i), 100 + i * 100));
        week.push_back(text(numbered("<text>reward%d", i), 120 + i * 100));
        week.push_back(layer(numbered("<layer>stamp%d", i), 140 + i * 100));
    }
    all.push_back(multi("LoginBonus2", week));
    // The three title scenes are listed beside the layouts so that the title can change from the
    // Login_title01 it is laid out with; the group 2 test expects Login_title03.
    return lobbypanel::file(all, {"Login_title01", "Login_title02", "Login_title03"});
}

// Feeds the popups with small binary tables and server messages, then looks at the nodes they
// build. The attendance rows live in the fixture's own item manager, which takes the place of the
// inventory's for the length of a test; the strings and the icon record turn currency 1 into texts
// such as "100 gold".
class LobbyAttendancePopupsTest : public LobbyPanelTest {
protected:
    void SetUp() override {
        LobbyPanelTest::SetUp();
        dir.write("spr/pop_daily_bonus.zqspr", dailyBonusFile());
        dir.write("spr/Store_Goods.zqspr", lobbypanel::file({multi("gold_pile", {})}));
        cStringTable* t = cStringTable::sharedClass();
        t->setText("s3951", "%d days left");
        t->setText("s3952", "resets %d/%d");
        t->setText("gold_key", "a pile of gold");
        t->setText("gold_amount", "##AMOUNT## gold");
        // The id 1 is the currency type that the reward rows use, and amountKey leads to
        // "##AMOUNT## gold". A row with currency 1 and value 100 is therefore shown as "100 gold".
        _IconInfo gold{};
        gold.kind = 2;
        gold.id = 1;
        std::snprintf(gold.amountKey, sizeof gold.amountKey, "gold_amount");
        // The file is the raw bytes of the struct, so it follows any change to _IconInfo in this
        // build without a separate edit here.
        dir.write("Data/IconInfo.dat", std::string(reinterpret_cast<const char*>(&gold), sizeof gold));
        gDataFileMan = cDataFileManager::sharedClass();
        ASSERT_TRUE(gDataFileMan->LoadIconInfo("Data/IconInfo.dat"));
        // The tooltip's side depends on the language, so each test starts from "en". TearDown sets
        // it again because one test ends on "ar".
        CLocalizeManager::sharedClass()->SetLocaleUserWant("en");
        enterLobby();
        saved = g->getInventory()->getRondelItemManager();
        // The inventory now points at a member of this fixture. TearDown must put the saved
        // manager back before the fixture is destroyed, or the inventory would keep a dangling
        // pointer.
        g->getInventory()->setRondelItemManager(&items);
    }
    void TearDown() override {
        g->getInventory()->setRondelItemManager(saved);
        gDataFileMan = nullptr;
        CLocalizeManager::sharedClass()->SetLocaleUserWant("en");
        LobbyPanelTest::TearDown();
    }
    RondelItemManager items;
    RondelItemManager* saved = nullptr;

    // Writes the rows as one block of raw structs and loads them into the fixture's manager. A
    // failed ASSERT_TRUE leaves only this helper, so the calling test still goes on after it.
    void loadDays(const std::vector<MULTI_ATTEND_REWARD_INFO>& rows) {
        dir.write("Data/Multi.dat", std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof rows[0]));
        ASSERT_TRUE(items.LoadMultiAttendDataInfo("Data/Multi.dat"));
    }
    // Builds one reward row: the group goes to attendIndex and the day to attendKind. The value is
    // 100 only when there is a currency, so day(1, 3, 1) is 100 of currency 1, while day(2, 3, 0,
    // 0, 0) carries no currency, stock or skill store. Fields not set here stay zero.
    static MULTI_ATTEND_REWARD_INFO day(int group, int d, int currencyType, int stockId = 0, int skillStoreId = 0) {
        MULTI_ATTEND_REWARD_INFO r{};
        r.attendIndex = group;
        r.attendKind = d;
        r.currencyType = currencyType;
        r.currencyValue = currencyType > 0 ? 100 : 0;
        r.stockID = stockId;
        r.skillStoreID = skillStoreId;
        std::snprintf(r.resource, sizeof r.resource, "-1");
        return r;
    }
    // The body is three 32-bit values at offsets 0, 4 and 8: the group, the days counted and the
    // first-showing flag. The popup is asked for separately afterwards, and the result is null if
    // it does not come up, so callers check it before use.
    cAttendanceEvent* openLoginBonus(int group, int count, bool firstShow) {
        std::vector<char> body;
        put<int32_t>(body, 0, group);
        put<int32_t>(body, 4, count);
        put<int32_t>(body, 8, firstShow ? 1 : 0);
        receive(netid::CSCL45_MULTI_ATTEND_LIST, body);
        lobby->ShowAttendaceEventPopup();
        return shown<cAttendanceEvent>(popup_order_lobby_attendance_event);
    }
    // The order popup once the queue has put it up.
    template <class T>
    T* shown(int order) {
        // Waits at most 60 steps of 0.01, and returns as soon as the popup is running. Returning
        // early matters: the tests count a popup's delays from this point, so spare frames here
        // would eat into their margins.
        for (int i = 0; i < 60; ++i) {
            auto* popup = dynamic_cast<T*>(cPopUpManager::sharedClass()->getChildByOrderAndScene(order, SCENE_LOBBY));
            if (popup && popup->isRunning()) return popup;
            frames(1, 0.01f);
        }
        return nullptr;
    }
    // Names the scene the sprite is drawing now. A null sprite or a missing name becomes "(none)",
    // so a comparison fails with a readable value and does not crash.
    static std::string sceneOf(CCZqSprite* sprite) {
        const char* name = sprite ? sprite->getSceneName(sprite->aniGetDrawingNo()) : nullptr;
        return name ? name : "(none)";
    }
};

// With a count of 3, days 1 and 2 must be stamped and still at once, while day 3 has no stamp node
// at all until its delay has run.
TEST_F(LobbyAttendancePopupsTest, TheFirstShowingStampsTheDaysBeforeAtRestAndTodaysOneSecondLater) {
    loadDays({day(1, 1, 1), day(1, 2, 1), day(1, 3, 1)});
    cAttendanceEvent* popup = openLoginBonus(1, 3, true);
    ASSERT_NE(popup, nullptr);
    // Showing the popup uses up the first-showing flag. That is why the second opening below, with
    // no new message, has nothing left to animate.
    EXPECT_FALSE(g->getIsAttendanceEventFirstShow());
    for (int d : {1, 2}) {
        ASSERT_NE(popup->getStamp(d), nullptr) << d;
        EXPECT_FALSE(popup->getStamp(d)->aniIsPlaying());
    }
    EXPECT_EQ(popup->getStamp(3), nullptr);
    // The delay is caught between two checks: after 0.9 s there is no stamp yet, and after 1.1 s
    // there is one and it is playing.
    frames(9, 0.1f);
    EXPECT_EQ(popup->getStamp(3), nullptr);
    frames(2, 0.1f);
    ASSERT_NE(popup->getStamp(3), nullptr);
    EXPECT_TRUE(popup->getStamp(3)->aniIsPlaying());

    // Shown again from the button: every day at rest and nothing falls.
    popup->closePopup(nullptr);
    // Three seconds let the closed popup leave. The lookup goes by popup order, so without the
    // wait it could find the old popup again.
    frames(30, 0.1f);
    lobby->ShowAttendaceEventPopup();
    auto* again = shown<cAttendanceEvent>(popup_order_lobby_attendance_event);
    // Two seconds is well past the one-second delay, so a stamp that wrongly fell on this showing
    // would be seen here.
    frames(20, 0.1f);
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again->getStamp(3), nullptr);
    EXPECT_FALSE(again->getStamp(3)->aniIsPlaying());
    EXPECT_EQ(again->getStamp(4), nullptr);
}

TEST_F(LobbyAttendancePopupsTest, DayOneOfTheFirstShowingHasNoStampAtRestAndTheTitleFollowsTheGroup) {
    // Only days 1 and 3 have rows, and day 3 carries no reward, so the popup also has to open over
    // gaps in the table.
    loadDays({day(2, 1, 1), day(2, 3, 0, 0, 0)});
    cAttendanceEvent* popup = openLoginBonus(2, 1, true);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getStamp(1), nullptr);
    EXPECT_EQ(sceneOf(popup->getControlAsCCZqSprite("<scene>Login_title_01")), "Login_title03");
    frames(11, 0.1f);
    ASSERT_NE(popup->getStamp(1), nullptr);
    EXPECT_TRUE(popup->getStamp(1)->aniIsPlaying());
}

TEST_F(LobbyAttendancePopupsTest, ANameKeyNamesTheDayAndAMissingRowLeavesItsCellEmpty) {
    MULTI_ATTEND_REWARD_INFO named = day(2, 3, 1);
    std::snprintf(named.rewardName, sizeof named.rewardName, "gold_key");
    std::snprintf(named.resource, sizeof named.resource, "gold_pile");
    loadDays({named});
    // A later showing with one day counted, so no falling stamp gets in the way of looking at the
    // cells.
    cAttendanceEvent* popup = openLoginBonus(2, 1, false);
    ASSERT_NE(popup, nullptr);
    // Day 3 of group 2 is the row keyed 20003.
    ASSERT_NE(items.GetMultiAttendReward(3, 2), nullptr);
    EXPECT_EQ(std::string(popup->getControlAsCCZqFont("<text>item3")->getText().c_str()), "a pile of gold");
    EXPECT_EQ(popup->getControlAsCCZqLayer("<layer>item4")->getChildrenCount(), 0u);
    // Requiring exactly one child first is what makes front() valid below; on an empty list it
    // would be undefined.
    ASSERT_EQ(popup->getControlAsCCZqLayer("<layer>item3")->getChildrenCount(), 1u);
    auto* goods = dynamic_cast<CCZqSprite*>(popup->getControlAsCCZqLayer("<layer>item3")->getChildren().front());
    ASSERT_NE(goods, nullptr);
    EXPECT_STREQ(goods->getMultiSceneName(goods->aniGetDrawingNo()), "gold_pile");
    EXPECT_TRUE(goods->aniGetPlayLoop());
}

TEST_F(LobbyAttendancePopupsTest, ATouchedDayOpensItsTooltipOnTheSideOfItsWeekdayAndTheLanguage) {
    loadDays({day(1, 3, 1), day(1, 5, 1), day(1, 17, 1)});
    const std::string currencyName = "100 gold";
    cAttendanceEvent* popup = openLoginBonus(1, 1, false);
    ASSERT_NE(popup, nullptr);
    // Days 3 and 5 share the first row but open to opposite sides. Day 17 is in the column of day
    // 3 (17 - 14 = 3) but in the third row, so only its arrow and height differ. Arabic swaps the
    // sides, and "AR" and "ar" must act alike.
    struct Case {
        int day;
        const char* locale;
        bool right;
        const char* arrow;
    } cases[] = {{3, "en", true, "<scene>arrow1"},  {5, "en", false, "<scene>arrow3"}, {17, "en", true, "<scene>arrow2"},
                 {3, "AR", false, "<scene>arrow3"}, {5, "ar", true, "<scene>arrow1"}};
    for (const Case& c : cases) {
        // The same popup stays open through all the cases, so the language has to be read when a
        // day is touched and not when the popup is built.
        CLocalizeManager::sharedClass()->SetLocaleUserWant(c.locale);
        engine::Node* cell = popup->getControl(numbered("<layer>item%d", c.day).c_str());
        ASSERT_NE(cell, nullptr);
        // Position minus anchor is the cell's corner in its parent's space, and half the size
        // leads to the centre. A touch carries a world position, hence the conversion through the
        // parent.
        const engine::Vec2 centre = cell->getParent()->convertToWorldSpace(
            cell->getPosition() + engine::Vec2(cell->getContentSize().width / 2, cell->getContentSize().height / 2) -
            cell->getAnchorPointInPoints());
        // The tooltip is added as the last child of the UI node. The count taken here shows that
        // exactly one node was added, so back() below is that tooltip.
        const size_t before = popup->getUINode()->getChildrenCount();
        engine::Touch touch;
        touch.setTouchInfo(0, centre);
        EXPECT_TRUE(popup->onTouchBegan(&touch, nullptr));
        ASSERT_EQ(popup->getUINode()->getChildrenCount(), before + 1) << c.day << c.locale;
        auto* tip = dynamic_cast<CCZqPopupEx*>(popup->getUINode()->getChildren().back());
        ASSERT_NE(tip, nullptr);
        const engine::Vec2 base = cell->getPosition() + cell->getAnchorPointInPoints();
        EXPECT_EQ(tip->getPosition().x > base.x, c.right) << c.day << c.locale;
        // Days 1 to 14, the first two rows, have the tooltip at or below the cell's base in y;
        // later days have it at a greater y.
        EXPECT_EQ(tip->getPosition().y > base.y, c.day > 14) << c.day;
        for (int i = 1; i <= 4; ++i) {
            const std::string arrow = numbered("<scene>arrow%d", i);
            EXPECT_EQ(tip->getControl(arrow.c_str())->isVisible(), arrow == c.arrow) << c.day << c.locale << arrow;
        }
        // A single currency fills the first slot.
        EXPECT_EQ(std::string(tip->getControlAsCCZqFont("<text>item1")->getText().c_str()), currencyName);
        EXPECT_EQ(std::string(tip->getControlAsCCZqFont("<text>item2")->getText().c_str()), "");
        // Each case must start without a tooltip, so that the next touch reaches a day cell and
        // adds one child again.
        tip->removeFromParentAndCleanup(true);
    }
}

TEST_F(LobbyAttendancePopupsTest, TheTooltipGoesAfterFiveSecondsAndInfoOpensTheExplanation) {
    loadDays({day(1, 1, 1)});
    cAttendanceEvent* popup = openLoginBonus(1, 1, false);
    ASSERT_NE(popup, nullptr);
    CCZqPopupEx* tip = popup->showRewardTip(popup->getControl("<layer>item1"), engine::Vec2(), 1);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(std::string(tip->getMultiSceneName()), "tooltip1");
    // Holding a reference keeps the tooltip alive after the popup drops it, so its parent can
    // still be read as null. The release below balances it.
    tip->retain();
    // At 4.9 s the tooltip is still attached; two more steps reach 5.1 s and it must be gone.
    frames(49, 0.1f);
    EXPECT_EQ(tip->getParent(), popup->getUINode());
    frames(2, 0.1f);
    EXPECT_EQ(tip->getParent(), nullptr);
    tip->release();

    // OnCommand takes a char*, so the literal needs a const_cast. That only holds while the
    // handler does not write to the name.
    popup->OnCommand(nullptr, const_cast<char*>("<btn>info"));
    cAttendanceEventInfoPopup* info = nullptr;
    // The explanation is looked for among the popup's own children, not under the UI node where
    // the tooltips go.
    for (engine::Node* child : popup->getChildren())
        if (auto* i = dynamic_cast<cAttendanceEventInfoPopup*>(child)) info = i;
    ASSERT_NE(info, nullptr);
    EXPECT_NE(info->getControl("<btn>closeBtn"), nullptr);
}

TEST_F(LobbyAttendancePopupsTest, TheWeeklyAttendanceStampsTheCountsReachedAndTheNewestFallsLater) {
    std::vector<ATTEND_REWARD_INFO> rows;
    for (int i = 1; i <= 7; ++i) {
        ATTEND_REWARD_INFO r{};
        r.attendIndex = i;
        r.groupId = 4;
        r.joinCount = 8 - i;  // stored in reverse: placed by the count
        r.currencyType = 1;
        // The value follows the count, not the row's place. Row 1 has count 7 and value 70, so
        // filling the slots in table order would show "70 gold" in slot 1, where the test expects
        // "10 gold".
        r.currencyValue = 10 * r.joinCount;
        rows.push_back(r);
    }
    dir.write("Data/Attend.dat", std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof rows[0]));
    ASSERT_TRUE(items.LoadAttendDataInfo("Data/Attend.dat"));
    const int64_t reset = 1700600000;
    std::vector<char> body;
    // The body holds the group, the count reached and the days left as 32-bit values, then the
    // reset time as 64 bits at offset 12, directly after them with no padding. This message alone
    // brings up the weekly popup.
    put<int32_t>(body, 0, 4);
    put<int32_t>(body, 4, 3);
    put<int32_t>(body, 8, 5);
    put<int64_t>(body, 12, reset);
    receive(netid::CSC_ATTEND_LIST, body);
    auto* week = shown<cWeekAttendanceEvent>(popup_order_lobby_attendance_event_pop);
    ASSERT_NE(week, nullptr);
    EXPECT_EQ(std::string(week->getControlAsCCZqFont("<text>date2")->getText().c_str()), "5 days left");
    // The expected date goes through localtime_r just as a player's local date would, so the test
    // does not depend on the machine's time zone. tm_mon counts from 0, hence the + 1 below.
    const std::time_t t = static_cast<std::time_t>(reset);
    std::tm local{};
    ASSERT_NE(localtime_r(&t, &local), nullptr);
    EXPECT_EQ(std::string(week->getControlAsCCZqFont("<text>date3")->getText().c_str()),
              "resets " + std::to_string(local.tm_mon + 1) + "/" + std::to_string(local.tm_mday));
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(week->getControlAsCCZqLayer(numbered("<layer>stamp%d", i).c_str())->getChildrenCount(), i <= 3 ? 1u : 0u)
            << i;
        EXPECT_EQ(std::string(week->getControlAsCCZqFont(numbered("<text>reward%d", i).c_str())->getText().c_str()),
                  std::to_string(10 * i) + " gold")
            << i;
    }
    // Unlike today's stamp in the login bonus, the newest weekly stamp exists from the start,
    // which is why slot 3 already counts one child. It is only hidden until its delay of about a
    // second has passed.
    CCZqSprite* newest = week->getSprLastStamp();
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->getParent(), week->getControl("<layer>stamp3"));
    EXPECT_FALSE(newest->isVisible());
    frames(11, 0.1f);
    EXPECT_TRUE(newest->isVisible());
    EXPECT_TRUE(newest->aniIsPlaying());
    // The closing flag is read right after the press, with no frame run in between, so it must be
    // set by the command itself.
    week->OnCommand(nullptr, const_cast<char*>("<btn>ok"));
    EXPECT_TRUE(week->getIsClosingPopup());
}

}  // namespace
