// The collection screen entered through the scene manager over small layouts: the tab bars and
// their content test, the notice page, the rows of a tab in their order, the event tabs with
// their lists and rows, the announcement popup and the notice after a claim answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "Classes/Scene/Card/CardFaceFixture.h"
#include "Classes/Scene/Card/CardSceneFixture.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayer.h"
#include "screens/Card/cCollectionEventInfoList.h"
#include "screens/Card/cCollectionInfoList.h"
#include "screens/Card/cCollectionScene.h"
#include "screens/Shop/cItemShopTabPopup.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Account/cGlobal.h"
#include "model/CNewSignManager.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/Data/EventTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/GlobalTags.h"
#include "model/PopupOrders.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/Node.h"
#include "support/HeldRef.h"
#include "support/ShopFrame.h"

namespace {

using cardscenetest::Body;
using cardtest::Spr;

// Builds one mission record by writing at fixed byte offsets: kind at 0, category at 4, three sub
// conditions at 8 to 19, value at 20, then three 16-byte text keys at 24, 40 and 56. A change in
// the record's layout has to be followed here by hand, since no field names are involved.
_EventDailyMission missionRow(int32_t kind, int32_t category, std::vector<int32_t> sub, const char* title, const char* name,
                              const char* condition = "cond", int32_t value = 0) {
    _EventDailyMission r{};
    std::memcpy(r.raw, &kind, 4);
    std::memcpy(r.raw + 4, &category, 4);
    // Pads a short list with zeros, or cuts a long one, so that the 12-byte copy below reads
    // exactly three valid integers even when the caller passes {}.
    sub.resize(3);
    std::memcpy(r.raw + 8, sub.data(), 12);
    std::memcpy(r.raw + 20, &value, 4);
    // Each key field holds at most 15 characters plus the terminator; snprintf cuts a longer key,
    // which would then no longer match its entry in the string table.
    std::snprintf(reinterpret_cast<char*>(r.raw + 24), 16, "%s", title);
    std::snprintf(reinterpret_cast<char*>(r.raw + 40), 16, "%s", name);
    std::snprintf(reinterpret_cast<char*>(r.raw + 56), 16, "%s", condition);
    return r;
}

class CollectionScreen : public cardscenetest::CardSceneTest {
protected:
    // Strings and layouts are registered first and the screen is created and entered last, so they
    // are in place whichever of those steps looks them up.
    void SetUp() override {
        CardSceneTest::SetUp();
        // The ##NAME## parts are placeholders that the screen fills in, and the tests compare the
        // filled text. The short keys pt, pn, gt, gn and cond are the ones the tests hand to
        // missionRow.
        cStringTable::sharedClass()->setEntries(
            {{"s9378", "Nothing here yet"}, {"s9472", "Collect ##CollectReward##"}, {"pt", "##CURRENTCOUNT## of ##GOALCOUNT##"},
             {"pn", "Play name"}, {"gt", "Get a ##Grade## card"}, {"gn", "Get name"}, {"cond", "a ##Grade## card"},
             {"tr3856", "any"}, {"tr3720", "C"}, {"tr3721", "B"}, {"tr3860", " / "}, {"tr3858", "all of [##Itemlist##]"},
             {"tr3859", "one of [##Itemlist##]"}, {"v59_1384", "Reward sent, told to all"}, {"v59_1294", "Reward sent"},
             {"gs3168", "##STARTYEAR##-##STARTMON##-##STARTDAY## ##STARTHOUR##:##STARTMIN## to ##ENDYEAR##-##ENDMON##"}});
        Spr bg;
        bg.scene("mark");
        bg.multi("card_bg2", {Spr::bound(800, 480), Spr::sc("<btn>lobbyBack"), Spr::sc("<btn>lobbyExit"), Spr::sc("<btn>card_guide"),
                              Spr::sc("<btn>guide"), Spr::sc("<btn>luckyitem_guide")});
        // All five tab bars get the same buttons and marks, so a test can ask any bar for any
        // button and the answer depends on the screen's state, not on the layout.
        for (const char* bar : {"tab_eventnotice", "tab_eventcharacter2", "tab_eventitem", "tab_eventplay", "tab_eventgetmax"})
            bg.multi(bar, {Spr::bound(400, 40), Spr::sc("<btn>notice"), Spr::sc("<btn>character"), Spr::sc("<btn>item"),
                           Spr::sc("<btn>playevent"), Spr::sc("<btn>getmax"), Spr::sc("<_scene>character"), Spr::sc("<_scene>item"),
                           Spr::sc("<_scene>playevent")});
        bg.multi("guide_1", {Spr::bound(200, 60), Spr::text("<text>body")});
        root.put("spr/lobby_bg.zqspr", bg.doc(50, 50));

        Spr book;
        book.scene("mark");
        // The list control that list() looks up by name comes from this layer; its script
        // rectangle gives it the full 600 by 400 area.
        book.multi("event_layer",
                   {Spr::bound(600, 400), R"({"name":"<scroll>list","kind":"script","script":{"text":"v","rect":[0,0,600,400]},"text":""})"});
        book.multi("event_webview", {Spr::bound(600, 400)});
        book.multi("play_info", {Spr::bound(600, 30), Spr::text("<text>card_info"), Spr::text("<text>item_info"),
                                 Spr::text("<text>play_info"), Spr::text("<text>get_info")});
        const std::vector<std::string> row = {Spr::bound(600, 100), Spr::text("<text>name1"), Spr::layer("<layer>gift", 40, 40),
                                              Spr::sc("<btn>reward"), Spr::layer("<layer>card1", 40, 60)};
        book.multi("collection_card", row);
        book.multi("play_event", {Spr::bound(600, 100), Spr::text("<_text>title"), Spr::text("<_text>day"), Spr::text("<text>name1"),
                                  Spr::layer("<layer>gift1", 40, 40)});
        book.multi("get_event", {Spr::bound(600, 100), Spr::text("<_text>title"), Spr::text("<_text>day"), Spr::text("<text>name1"),
                                 Spr::layer("<layer>gift", 40, 40)});
        book.multi("get_event_condition_text", {Spr::bound(300, 40), Spr::text("<text>condition")});
        // Two gift layouts exist because the number of rewards decides which one is filled: an
        // event with a single reward uses gift1-1, whose controls carry the _1 ending.
        book.multi("gift1", {Spr::bound(40, 40), Spr::layer("<_layer>gift", 40, 40), Spr::layer("<layer>gift", 40, 40),
                             Spr::text("<text>iteminfo"), Spr::sc("<btn>gift")});
        book.multi("gift1-1", {Spr::bound(40, 40), Spr::layer("<layer>gift_1", 40, 40), Spr::text("<text>iteminfo_1")});
        book.multi("eventpop", {Spr::bound(300, 200), Spr::text("<text>info2"), Spr::layer("<layer>item", 40, 40), Spr::sc("<btn>okBtn"),
                                Spr::sc("<btn>closeBtn")});
        for (const char* mark : {"end_card", "end_play", "end_get"}) book.multi(mark, {Spr::bound(10, 10)});
        root.put(cCollectionInfoList::kFile, book.doc());
        Spr pop;
        pop.scene("mark");
        // Both message box layouts have the same controls, so boxText can read the body whichever
        // of the two a notice uses.
        for (const char* box : {"system_pop_ok", "system_pop2_ok"})
            pop.multi(box, {Spr::bound(200, 100), Spr::text("<text>body"), Spr::text("<text>title"), Spr::sc("<btn>okBtn")});
        root.put("spr/lobby_pop.zqspr", pop.doc(50, 50));

        collection = cCollectionScene::create();
        ASSERT_NE(collection, nullptr);
        // The screen is entered by hand before the scene manager receives it; TearDown makes the
        // matching onExit call.
        collection->onEnter();
        scenes->AddScene(collection);
    }
    void TearDown() override {
        // The mission list lives in a shared object that outlasts the test, so it is emptied here
        // to keep one test's missions from giving the next one events to show.
        cDataFileManager::sharedClass()->setEventDailyMissionList({});
        collection->onExit();
        CardSceneTest::TearDown();
    }
    // Changes to the collection and completes the transition at once, so callers can inspect the
    // screen right away. A failed assertion leaves only this helper, and the calling test carries
    // on.
    void enter() {
        scenes->ChangeScene(SCENE_COLLECTION);
        testsupport::finishSceneTransition();
        ASSERT_EQ(scenes->getCurSceneID(), SCENE_COLLECTION);
    }
    // A row that is switched on, pays 500 of currency 2 and asks for one kCardItem card, so a
    // single addCard call makes it claimable. Type 1 belongs to the character tab and type 2 to
    // the item tab. Tests change single fields afterwards to get other cases.
    static NEW_COLLECTION_INFO collect(int id, int order, int collectType = 1) {
        NEW_COLLECTION_INFO r = datatest::zeroed<NEW_COLLECTION_INFO>();
        r.collectID = id;
        r.collectType = collectType;
        r.collectOrder = order;
        r.onoff = 1;
        r.achieveType = 1;
        std::snprintf(r.collectInfo, 16, "row%d", id);  // the row's name: its key, as no text has it
        // The size of 3 is exactly the two characters of "-1" plus the terminator.
        for (char* f : {r.rewardExplainMsg, r.url_List, r.url_Pop}) std::snprintf(f, 3, "-1");
        r.rewardCurrencyType = 2;
        r.rewardCurrencyCount = 500;
        r.collectItem[0] = {kCardItem, 1, 1, 0};
        return r;
    }
    // Sends the rows through the record file and the real loader, so the tests see them as the
    // game would read them.
    void useRows(const std::vector<NEW_COLLECTION_INFO>& rows) {
        root.putRecords("Data/NewCollection.dat", rows);
        ASSERT_TRUE(items->LoadNewCollection("Data/NewCollection.dat"));
    }
    // Adds one kCardItem card under the given uid, which is what a default collect() row needs.
    // The uid matters later, as a claim answer names the card it uses up.
    void addCard(int64_t uid) {
        stRONDEL_ITEM c = card(uid, kCardItem, 1);
        inv->AddItem(&c, false);
    }
    // Start and end are offsets in seconds from the server time, which is read once so both rest
    // on the same moment. By default the event began 10 seconds ago and ends in 100; a start of 50
    // gives one that has not begun. STATE 1 means running, and a test sets 0 to stop it.
    _EVENT_INFO_CL event(int64_t seq, int32_t kind, int64_t start = -10, int64_t end = 100) {
        const int64_t now = cGlobal::sharedClass()->getServerTime();
        _EVENT_INFO_CL e{};
        e.EVENT_SEQ = seq;
        e.KIND = kind;
        e.STATE = 1;
        e.START_DATETIME = now + start;
        e.END_DATETIME = now + end;
        return e;
    }
    // Records the player's counts for one event, one per condition.
    void progress(int64_t seq, std::vector<int32_t> done) {
        _EVENT_USER_INFO_CL u{};
        u.EVENT_SEQ = seq;
        // Fills the list up to eight entries with zeros, so {3} becomes 3 followed by seven zeros
        // and the conditions left out read as no progress.
        done.resize(8);
        std::memcpy(u.ACCOMPLISH, done.data(), sizeof u.ACCOMPLISH);
        inv->AddEventUserInfo(&u);
    }
    // The bars are children tagged 86 to 90 for tabs 1 to 5. Any other number finds no child here
    // and gives null.
    CCZqUILayer* bar(int tab) const { return dynamic_cast<CCZqUILayer*>(collection->getChildByTag(85 + tab)); }
    // The content layer hangs under the background, not directly under the screen, and is null as
    // long as there is no background.
    CCZqUILayer* content() const {
        CCZqUILayer* bg = collection->getBG();
        return bg ? dynamic_cast<CCZqUILayer*>(bg->getChildByTag(tagCOLLECTION_CCZqUILayerEx_UI_Content_Layer)) : nullptr;
    }
    // Looks the list up afresh on every call, so a test that switches tabs does not keep an
    // outdated pointer.
    CCZqScrollLayer* list() const { return content() ? content()->getControlAsCCZqScrollLayer("<scroll>list") : nullptr; }
    // A missing layer or button counts as disabled, so only a true result proves that the control
    // exists.
    static bool enabled(CCZqUILayer* layer, const char* name) {
        auto* b = layer ? layer->getControlAsCCZqMenuItemSprite(name) : nullptr;
        return b && b->isEnabled();
    }
    // As with enabled(), a missing control reads as not visible. This looks at the node's own flag
    // and not at whether a parent is hidden.
    static bool visible(CCZqUILayer* layer, const char* name) {
        engine::Node* n = layer ? layer->getControl(name) : nullptr;
        return n && n->isVisible();
    }
    // Gives an empty string when the layer or the text control is missing, so callers can compare
    // without a null check.
    static std::string text(CCZqUILayer* layer, const char* name) {
        CCZqFont* f = layer ? layer->getControlAsCCZqFont(name) : nullptr;
        return f ? f->getText().c_str() : "";
    }
    // The collection ids of the listed rows (from the names drawn, "row<id>"), after the explanation line.
    std::vector<int> listedIds() const {
        std::vector<int> ids;
        // Starts at 1 because item 0 is the explanation line.
        for (int i = 1; list() && i < list()->getItemCount(); ++i)
            if (auto* r = dynamic_cast<cCollectionInfoList*>(list()->getItemByIndex(i))) {
                const std::string name = text(r, "<text>name1");
                // rfind with position 0 is a prefix test: "row12" gives 12, and a name without the
                // prefix gives -1, so an unexpected row shows up in the comparison instead of
                // vanishing.
                ids.push_back(name.rfind("row", 0) == 0 ? std::atoi(name.c_str() + 3) : -1);
            }
        return ids;
    }
    template <class T>
    std::vector<T*> listed() const {
        // Collects the items of one row type in list order. It may start at 0 because the cast
        // drops the explanation line, so index 0 of the result is the first real row.
        std::vector<T*> out;
        for (int i = 0; list() && i < list()->getItemCount(); ++i)
            if (auto* r = dynamic_cast<T*>(list()->getItemByIndex(i))) out.push_back(r);
        return out;
    }
    // Gives the body text if the node is a message box, and an empty string for any other node or
    // null, so it can be run over all children of the screen.
    static std::string boxText(engine::Node* node) {
        auto* box = dynamic_cast<cMessageBox*>(node);
        return box ? text(box, "<text>body") : "";
    }
    cCollectionScene* collection = nullptr;
};

TEST_F(CollectionScreen, EnteringShowsTheNoticePageAndTabsWithoutContentRefuseWithANotice) {
    enter();
    EXPECT_EQ(collection->getCurrentTab(), 1);
    // All five bars exist at the same time and switching tabs only changes which one is visible.
    for (int tab = 1; tab <= 5; ++tab) {
        ASSERT_NE(bar(tab), nullptr) << tab;
        EXPECT_EQ(bar(tab)->isVisible(), tab == 1) << tab;
    }
    ASSERT_NE(content(), nullptr);
    EXPECT_NE(content()->getChildByTag(tagCOLLECTION_WebView_Notice), nullptr);
    EXPECT_FALSE(list()->isVisible());
    EXPECT_FALSE(visible(collection->getBG(), "<btn>card_guide"));
    for (const char* button : {"<btn>character", "<btn>item", "<btn>playevent", "<btn>getmax"})
        EXPECT_FALSE(enabled(bar(1), button)) << button;

    // The command goes to the bar directly, so it arrives although the button is disabled. It is
    // accepted, yet the tab stays at 1 and the notice popup appears: the content test is made in
    // the command too.
    ASSERT_TRUE(bar(1)->sendCommand("<btn>character"));
    EXPECT_EQ(collection->getCurrentTab(), 1);
    EXPECT_NE(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_Collection_NOTICE), nullptr);

    collection->OnEndScene();  // leaving takes the page away
    EXPECT_EQ(content()->getChildByTag(tagCOLLECTION_WebView_Notice), nullptr);
}

TEST_F(CollectionScreen, TheEventEntryOpensTheNoticeTabAndTheBackKeyReturns) {
    // One row is enough to give the character tab content. No card is added, so the row is listed
    // without being claimable.
    useRows({collect(4, 1)});
    cGlobal::sharedClass()->setGotoState(3);  // left by another screen: not this entry's tab
    cCollectionScene::ChangeCollectEventScene();
    testsupport::finishSceneTransition();
    ASSERT_EQ(scenes->getCurSceneID(), SCENE_COLLECTION);
    EXPECT_EQ(collection->getCurrentTab(), 1);
    EXPECT_TRUE(bar(1)->isVisible());

    cCollectionScene::show(2);  // already shown: switches tabs in place
    EXPECT_EQ(collection->getCurrentTab(), 2);
    EXPECT_TRUE(bar(2)->isVisible());
    EXPECT_EQ(listedIds(), (std::vector<int>{4}));

    collection->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
    // Tab 0 stands for no tab, the state after the screen has been left.
    EXPECT_EQ(collection->getCurrentTab(), 0);
}

TEST_F(CollectionScreen, TheCharacterTabListsItsRowsInOrderAndClearsItsNewMark) {
    // 3 open, 4 claimable, 2 claimable and the focus, 9 a lucky-item row, 5 switched off.
    NEW_COLLECTION_INFO open = collect(3, 1);
    // Five cards are asked for and the test owns one, so this row stays open and cannot be
    // claimed.
    open.collectItem[0].count = 5;
    NEW_COLLECTION_INFO off = collect(5, 0);
    off.onoff = 0;
    // The order values are 3 for row 2, 1 for row 3 and 2 for row 4, so sorting by order alone
    // would give 3, 4, 2. The expected list differs from that, which shows that focus and
    // claimability weigh more.
    useRows({collect(2, 3), open, collect(4, 2), collect(9, 0, 2), off});
    addCard(1);
    // Set before entering, so the bars draw the mark that opening the tab must then clear.
    CNewSignManager::sharedClass()->setNewCharacterEvent(true);
    enter();
    EXPECT_TRUE(visible(bar(1), "<_scene>character"));
    EXPECT_TRUE(enabled(bar(1), "<btn>character"));
    // Row 9, of type 2, is what gives the item tab its content.
    EXPECT_TRUE(enabled(bar(1), "<btn>item"));
    EXPECT_FALSE(enabled(bar(1), "<btn>playevent"));

    // The focus has to be set before the tab is opened, because the rows are put in order when the
    // list is built.
    collection->setFocusCollection(2);
    ASSERT_TRUE(bar(1)->sendCommand("<btn>character"));
    EXPECT_EQ(collection->getCurrentTab(), 2);
    EXPECT_TRUE(bar(2)->isVisible());
    EXPECT_FALSE(bar(1)->isVisible());
    EXPECT_EQ(content()->getChildByTag(tagCOLLECTION_WebView_Notice), nullptr);
    ASSERT_TRUE(list()->isVisible());
    auto* info = dynamic_cast<CCZqUILayer*>(list()->getItemByIndex(0));
    EXPECT_TRUE(visible(info, "<text>card_info"));
    EXPECT_FALSE(visible(info, "<text>item_info"));
    // Row 2 leads as the focus, then comes 4 as claimable, then 3 although its order is lowest.
    // Row 9 belongs to the other tab and row 5 is switched off.
    EXPECT_EQ(listedIds(), (std::vector<int>{2, 4, 3}));
    // No new character event: no tab bar marks the character tab.
    for (int tab = 1; tab <= 5; ++tab) EXPECT_FALSE(visible(bar(tab), "<_scene>character")) << tab;
}

TEST_F(CollectionScreen, EventTabsListUnfinishedEventsFirstAndDrawTheirRows) {
    // Category 0 puts a mission on the play tab and category 1 on the get tab. The kind 75 mission
    // also names sub conditions 2, 4 and 6, which an event has to match.
    cDataFileManager::sharedClass()->setEventDailyMissionList({missionRow(30, 0, {}, "pt", "pn"), missionRow(75, 0, {2, 4, 6}, "pt", "pn"),
                                                               missionRow(40, 1, {}, "gt", "gn")});
    _EVENT_INFO_CL done = event(8, 30), open = event(12, 30), later = event(5, 30, 50, 100);
    _EVENT_INFO_CL sub = event(20, 75), wrongSub = event(21, 75), stopped = event(22, 30);
    // Each event has a goal of 3 in its first condition, so the progress below leaves event 8
    // finished at 3 and event 12 open at 1.
    for (_EVENT_INFO_CL* e : {&done, &open, &later, &sub, &wrongSub, &stopped}) e->CONDITION_OPTION[0] = 3;
    done.REWARD_ITEM[0] = kCardItem;
    progress(8, {3});
    progress(12, {1});
    sub.CONDITION[0] = 2, sub.CONDITION[1] = 4, sub.CONDITION[2] = 6;
    // The middle value is 5 where the mission has 4, so no mission fits event 21 and it drops out
    // of both the count and the list.
    wrongSub.CONDITION[0] = 2, wrongSub.CONDITION[1] = 5, wrongSub.CONDITION[2] = 6;
    stopped.STATE = 0;
    for (const _EVENT_INFO_CL* e : {&done, &open, &later, &sub, &wrongSub, &stopped}) inv->AddEventInfo(e);

    // Events 8, 12 and 20 count, the finished one included. Event 5 has not begun, 21 matches no
    // mission and 22 is stopped.
    EXPECT_EQ(cCollectionScene::getEventDailyMissionCount(0), 3) << "one has not started yet";
    // The kind 40 mission exists, but no event of that kind has been added, and a mission alone
    // does not count.
    EXPECT_EQ(cCollectionScene::getEventDailyMissionCount(1), 0);
    std::vector<int64_t> order;
    for (const auto& e : cCollectionScene::GetEventList(0)) {
        const int64_t seq = e.info.EVENT_SEQ;
        order.push_back(seq);
    }
    // Unlike the count, the list includes event 5, which starts later. Event 8 comes last because
    // it is finished, and 12 follows 5 although it was added first.
    EXPECT_EQ(order, (std::vector<int64_t>{5, 12, 20, 8}));

    enter();
    EXPECT_TRUE(enabled(bar(1), "<btn>playevent"));
    EXPECT_FALSE(enabled(bar(1), "<btn>getmax"));
    ASSERT_TRUE(bar(1)->sendCommand("<btn>playevent"));
    EXPECT_EQ(collection->getCurrentTab(), 4);
    const auto rows = listed<cCollectPlayEventInfoList>();
    ASSERT_EQ(rows.size(), 4u);
    // Row 1 is event 12, as the rows follow the order checked above: progress 1 and goal 3 fill
    // the two placeholders of the title.
    EXPECT_EQ(text(rows[1], "<_text>title"), "1 of 3");
    EXPECT_EQ(text(rows[1], "<text>name1"), "Play name");
    // The period is told in local time with the year in full and the month from 1.
    auto local = [](int64_t when) {
        const std::time_t t = static_cast<std::time_t>(when);
        std::tm out{};
        localtime_r(&t, &out);
        return out;
    };
    const std::tm from = local(open.START_DATETIME), to = local(open.END_DATETIME);
    char period[64];
    // Mirrors the gs3168 string, which gives the start down to the minute but the end only as year
    // and month. A change to that string needs the same change here.
    std::snprintf(period, sizeof period, "%04d-%02d-%02d %02d:%02d to %04d-%02d", from.tm_year + 1900, from.tm_mon + 1,
                  from.tm_mday, from.tm_hour, from.tm_min, to.tm_year + 1900, to.tm_mon + 1);
    EXPECT_EQ(text(rows[1], "<_text>day"), period);
    EXPECT_EQ(text(rows[3], "<_text>title"), "3 of 3");
    CCZqUILayer* gift = nullptr;
    // Keeps the result for the last child of the gift layer, which is enough as a single reward
    // adds one layout.
    for (engine::Node* child : rows[3]->getControl("<layer>gift1")->getChildren()) gift = dynamic_cast<CCZqUILayer*>(child);
    ASSERT_NE(gift, nullptr) << "one reward fills gift1-1";
    EXPECT_NE(text(gift, "<text>iteminfo_1"), "-");
    EXPECT_FALSE(CNewSignManager::sharedClass()->getNewPlayEvent());

    // A get event: three conditions of which any one will do, joined and wrapped.
    _EVENT_INFO_CL get = event(30, 40);
    get.CONDITION_KIND = 1;
    const int grades[] = {7, 1, 2};
    // Every condition gets a goal of 1. Grades 7, 1 and 2 are drawn as "any", "C" and "B" through
    // the string table.
    for (int i = 0; i < 3; ++i) get.CONDITION2[i] = grades[i], get.CONDITION_OPTION[i] = 1;
    // The row is built directly from the event, so the event need not be in the inventory or on a
    // tab.
    cCollectionGetEventInfoList* getRow = cCollectionGetEventInfoList::node();
    ASSERT_TRUE(getRow->InitEventInfo(&get, false));
    EXPECT_EQ(text(getRow, "<_text>title"), "Get a any card") << "the first condition's grade";
    CCZqUILayer* condition = nullptr;
    // The condition text sits in a layer of its own among the row's children, so it is found by
    // the control it contains.
    for (engine::Node* child : getRow->getChildren())
        if (auto* ui = dynamic_cast<CCZqUILayer*>(child); ui && ui->getControl("<text>condition")) condition = ui;
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(text(condition, "<text>condition"), "one of [a any card / a C card / a B card]");
    // Only the second condition reaches its goal. With CONDITION_KIND 1 that finishes the event;
    // with 0 the first and third, still at zero, keep it unfinished.
    progress(30, {0, 1, 0});
    EXPECT_TRUE(cCollectionScene::IsEventFinished(get, 1));
    get.CONDITION_KIND = 0;
    EXPECT_FALSE(cCollectionScene::IsEventFinished(get, 1)) << "all goals needed";
}

TEST_F(CollectionScreen, TheAnnouncementOpensTheCollectionWithItsRowFirst) {
    useRows({collect(4, 1), collect(6, 2)});
    // Both rows ask for the same kind of card, so this one card makes 4 and 6 claimable together.
    addCard(1);
    cCollectionScene::CheckCollectAndShowMovePopup();
    cPopUpManager* popups = cPopUpManager::sharedClass();
    auto* popup = dynamic_cast<CCZqUILayer*>(popups->getChildByOrder(popup_order_lobby_new_collection_notice));
    ASSERT_NE(popup, nullptr);
    // Adds the popups still waiting to the one being shown. With two claimable rows a sum of 1
    // proves that they were not both queued.
    EXPECT_EQ(popups->getNotShowPopupCountByOrder(popup_order_lobby_new_collection_notice) +
                  (popups->isShowOrderPopup(popup_order_lobby_new_collection_notice) ? 1 : 0),
              1)
        << "only the last one added is announced";
    // The button's tag carries the collection id, which is how the press knows which row to focus.
    EXPECT_EQ(popup->getControl("<btn>okBtn")->getTag(), 6);
    EXPECT_NE(text(popup, "<text>info2").find("Collect "), std::string::npos);

    ASSERT_TRUE(popup->sendCommand("<btn>okBtn"));
    testsupport::finishSceneTransition();
    EXPECT_EQ(popups->getChildByOrder(popup_order_lobby_new_collection_notice), nullptr);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_COLLECTION);
    EXPECT_EQ(collection->getCurrentTab(), 2);
    // Row 6 comes before row 4 despite its higher order value, since the popup made it the focus.
    EXPECT_EQ(listedIds(), (std::vector<int>{6, 4}));
}

TEST_F(CollectionScreen, ClosingTheShopOverTheBookShowsItsTabAgain) {
    useRows({collect(4, 1)});
    addCard(1);
    // Before the book's background loads the same file.
    testsupport::ShopFrame frame;
    ASSERT_TRUE(frame.install());
    enter();
    ASSERT_TRUE(bar(1)->sendCommand("<btn>character"));
    // Item 1 is the first row after the explanation line; its address is kept to tell a redrawn
    // row from the old one.
    engine::Node* before = list()->getItemByIndex(1);
    ASSERT_NE(before, nullptr);
    cItemShopTabPopup* shop = cItemShopTabPopup::node();
    // A popup that fails to initialise is turned into null, so the one assertion below covers both
    // failures.
    if (shop && !shop->initItemShopTabPopup(1, 6)) shop = nullptr;
    ASSERT_NE(shop, nullptr);
    collection->addChild(shop);
    // Nothing but the removal tells the screen that the shop has closed, so the redraw checked
    // below has to follow from it.
    shop->removeFromParentAndCleanup(true);
    EXPECT_EQ(collection->getCurrentTab(), 2);
    ASSERT_NE(list()->getItemByIndex(1), nullptr);
    EXPECT_NE(list()->getItemByIndex(1), before) << "the rows were drawn again";
}

TEST_F(CollectionScreen, AClaimAnswerTellsTheRewardAndRedrawsTheTab) {
    useRows({collect(4, 1)});
    addCard(1);
    enter();
    ASSERT_TRUE(bar(1)->sendCommand("<btn>character"));
    auto* row = dynamic_cast<cCollectionInfoList*>(list()->getItemByIndex(1));
    testsupport::HeldRef held(row);  // no replacement can take its address
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(enabled(row, "<btn>reward"));

    // Writes the fields in the order the answer is read: result, the record of collection 4, the
    // notice flag, then one used card with uid 1. The order and the integer types must match the
    // reader.
    auto answer = [](uint32_t result, uint8_t notice) {
        return Body().put(result).put(stNewCollection{4, 0, 1}).put(notice).put(uint32_t{1}).put(int64_t{1}).put(uint16_t{0});
    };
    deliver(netid::CSC_NEW_COLLECTION_RESULT, answer(1, 1));
    // The answer itself takes the card with uid 1 out of the inventory, which is why the redrawn
    // row can no longer be claimed.
    EXPECT_EQ(inv->GetItem(1), nullptr);
    auto* redrawn = dynamic_cast<cCollectionInfoList*>(list()->getItemByIndex(1));
    ASSERT_NE(redrawn, nullptr);
    EXPECT_NE(redrawn, row);
    EXPECT_FALSE(enabled(redrawn, "<btn>reward")) << "the card is gone";
    bool told = false;
    // The screen has other children besides the notice, so all are searched and one match is
    // enough.
    for (engine::Node* child : collection->getChildren()) told = told || boxText(child) == "Reward sent, told to all";
    EXPECT_TRUE(told);
}

}  // namespace

namespace {

// Which notice a successful claim with notice shows, by the reward's kind and the notice flag.
TEST_F(CollectionScreen, TheRewardNoticeDependsOnTheRewardAndTheNoticeFlag) {
    // The two skills differ in their second value, 5 against 2, and that decides below whether a
    // claim without the notice flag shows a box.
    putSkills({skillRow(61, 5), skillRow(62, 2)});
    auto store = [](int index, int skill) {
        _SKILL_STORE_INFO s = datatest::zeroed<_SKILL_STORE_INFO>();
        s.storeIndex = index;
        s.skillUID = skill;
        return s;
    };
    // Store entry 803 points to skill 0, for which no skill row was added: the case of a reward
    // whose skill cannot be found.
    root.putRecords("Data/SkillStore.dat", std::vector<_SKILL_STORE_INFO>{store(801, 61), store(802, 62), store(803, 0)});
    ASSERT_TRUE(skills->LoadSkillStoreList("Data/SkillStore.dat"));
    NEW_COLLECTION_INFO currency = collect(1, 0), cardReward = collect(2, 0), top = collect(3, 0), low = collect(4, 0),
                        none = collect(5, 0);
    // The currency row keeps a zero item uid and so pays its currency. The other four name an
    // item: a card directly, or store entries 801 to 803.
    cardReward.rewardItemUID = kCardItem;
    top.rewardItemUID = 801;
    low.rewardItemUID = 802;
    none.rewardItemUID = 803;
    useRows({currency, cardReward, top, low, none});
    enter();
    struct Case {
        int collectId;
        bool notice;
        const char* shown;  // "" for none
    } cases[] = {{1, false, "Reward sent"}, {1, true, "Reward sent, told to all"}, {2, false, ""},
                 {2, true, "Reward sent, told to all"}, {3, false, ""}, {3, true, "Reward sent, told to all"},
                 {4, false, "Reward sent"}, {5, false, ""}};
    for (const Case& c : cases) {
        // Packs both inputs into one number for failure messages: 31 means collection 3 with the
        // notice flag, 30 the same without it.
        SCOPED_TRACE(c.collectId * 10 + c.notice);
        // Remembers the children before the call, so only a box added by this case is read and an
        // unchanged screen gives an empty text.
        std::vector<engine::Node*> before(collection->getChildren().begin(), collection->getChildren().end());
        cCollectionScene::checkShowRewardItemPopup(c.collectId, c.notice);
        std::string told;
        for (engine::Node* child : collection->getChildren())
            if (std::find(before.begin(), before.end(), child) == before.end()) told = boxText(child);
        EXPECT_EQ(told, c.shown);
        // Walks over a copy, because removing a box changes the screen's own child list during the
        // loop. The boxes are removed so they do not pile up over the cases.
        for (engine::Node* child : std::vector<engine::Node*>(collection->getChildren().begin(), collection->getChildren().end()))
            if (dynamic_cast<cMessageBox*>(child)) child->removeFromParent();
    }
}

}  // namespace

namespace {

TEST_F(CollectionScreen, ResizeScalesByTheSmallerRatioAndTheSwitchAsksRowsThenEvents) {
    engine::Node* layer = engine::Node::create();
    layer->setContentSize(engine::Size(100, 50));
    // The ratios are 50/100 = 0.5 and 50/50 = 1, and the smaller is used. The scaled layer is 50
    // by 25, which leaves 25 of height, split evenly to put it at y = 12.5 and x = 0.
    cCollectionScene::resize(layer, engine::Size(50, 50));
    EXPECT_FLOAT_EQ(layer->getScale(), 0.5f);
    EXPECT_FLOAT_EQ(layer->getPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(layer->getPosition().y, 12.5f);
    engine::Node* same = engine::Node::create();
    same->setContentSize(engine::Size(50, 50));
    // A position that centring would not produce, so a move made at ratio 1 would be noticed.
    same->setPosition(engine::Vec2(3, 4));
    cCollectionScene::resize(same, engine::Size(50, 50));
    EXPECT_FLOAT_EQ(same->getPosition().x, 3.0f) << "a ratio of 1 changes nothing";

    // Neither rows nor events have been loaded yet, so the switch is off.
    EXPECT_FALSE(cCollectionScene::isCollectOn());
    cDataFileManager::sharedClass()->setEventDailyMissionList({missionRow(40, 1, {}, "gt", "gn")});
    const _EVENT_INFO_CL running = event(9, 40);
    inv->AddEventInfo(&running);
    // A running event with a matching mission turns the switch on without any collection row.
    EXPECT_TRUE(cCollectionScene::isCollectOn());
    NEW_COLLECTION_INFO off = collect(1, 0);
    off.onoff = 0;
    // One row is switched off and the other is a lucky-item row that is on, while event 9 is still
    // running.
    useRows({off, collect(2, 0, 2)});
    EXPECT_TRUE(cCollectionScene::isCollectOn());
}

}  // namespace
