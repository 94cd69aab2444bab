// The lucky-item composite tab: which items it offers for a main and a sub, the mix request at
// the loopback peer, the composite effect's scene and reveal time, and the recompose event
// counter with its wait for the server's count.
#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "Classes/Scene/LuckyItem/LuckyItemSceneFixture.h"
#include "ui/CCZqMenuItemSprite.h"
#include "screens/Scene/cSceneBase.h"
#include "engine/Event.h"
#include "screens/LuckyItem/cLuckyItemCompositeEffectPop.h"
#include "screens/LuckyItem/cLuckyItemCompositeLayer.h"
#include "screens/Shop/PopupItemList.h"
#include "Classes/Scene/ClassSelect/ItemListRows.h"
#include "screens/LuckyItem/cLuckyItemCompositeRecomposeRewardPop.h"
#include "ui/CCZqWebViewLayer.h"
#include "screens/LuckyItem/cSubAbilityInfoPopup.h"
#include "ui/CCZqScrollLayer.h"
#include "model/Data/GlobalGameConstants.h"
#include "ui/CCZqScrollLayerEx.h"
#include "screens/Card/cItemListLayer.h"
#include "screens/Card/cSlotItemLayer.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/Library/LuaScriptLib.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

namespace {

using namespace luckyscenetest;

// The table in SetUp() gives these ids their grades: 2 for kA, 3 for kAPlus, 4 for the three S
// items and 5 for the two S+ items.
constexpr int kS = 820, kSMaterial = 821, kSOther = 822, kSPlus = 823, kSPlus2 = 824, kA = 825, kAPlus = 826;
// The mix result that marks an item as S+ material. kSMaterial and kSPlus carry it, kSOther does
// not, and savedMaterial puts the same number into the game's global for the length of a test.
constexpr int kSPlusMaterialId = 900;

// Opens the lucky-item scene on its composite tab with a small item table. Items are added after
// that, so a test either selects the tab again or names a main item to have the list built from
// them.
class LuckyItemComposite : public LuckyItemScene {
protected:
    std::vector<std::string> extraUi() const override {
        std::vector<std::string> panel = {layerTrack("<layer>Epuipitem3"), sceneTrack("<btn>compose"), sceneTrack("<btn>evolution"),
                                          sceneTrack("<btn>list_view"),   textTrack("<_text>price"),   textTrack("<_text>max_event"),
                                          textTrack("<_text>reward_type"), sceneTrack("<btn>max_event"), textTrack("<text>s+")};
        // Both panel backgrounds get the same controls, so label() and the button lookups work
        // whichever of the two is current.
        std::vector<std::string> ui = {multi("compose_BG", panel), multi("compose_BG2", panel),
                                       multi("lucky_item_slot", {boundTrack(), layerTrack("<layer>item")})};
        for (const char* scene : {"compose_eft", "compose2_eft", "evolution2_eft", "compose3_eft"})
            ui.push_back(multi(scene, {sceneTrack("<scene>inven_bg")}));
        // Among the effect scenes only this one has the icon_show_delay track. Its start of 900 is
        // the source of the 0.9 s reveal time checked further down.
        ui.push_back(multi("evolution_eft", {sceneTrack("<scene>inven_bg"),
                                             track("icon_show_delay", R"("start": 900, "kind": "script", "script": {"text": ""})")}));
        ui.push_back(multi("Banner_lucky_webview",
                           {boundTrack(), sceneTrack("<btn>close"),
                            track("<webview>webview_luckyitem", R"("kind": "script", "script": {"text": "w", "rect": [0, 100, 100, 0]})")}));
        for (const char* pop : {"mix_success", "mix_success_ss"})
            ui.push_back(multi(pop, {layerTrack("<layer>Luckitem"), textTrack("<text>itemname"), sceneTrack("<btn>ok")}));
        return ui;
    }
    void SetUp() override {
        LuckyItemScene::SetUp();
        // The widget layouts come from a fixture file on disk and are copied as bytes into the
        // content root, before showLucky() needs them.
        std::ifstream widgets(testsupport::fixturePath("/luckyitem/spr/LuckyItem.zqspr"), std::ios::binary);
        root.put("spr/LuckyItem.zqspr", std::string(std::istreambuf_iterator<char>(widgets), {}));
        const struct {
            // The level limit matters for the list of mains: S items need level 5 and kA level 3,
            // while the S+ items have a limit of 0 and qualify without any levels.
            int id, grade, maxLevel, mixResult;
        } items[] = {{kS, 4, 5, 0},        {kSMaterial, 4, 5, kSPlusMaterialId}, {kSOther, 4, 5, 0}, {kSPlus, 5, 0, kSPlusMaterialId},
                     {kSPlus2, 5, 0, 0},   {kA, 2, 3, 0},                        {kAPlus, 3, 5, 0}};
        std::vector<_SKILL_UID_INFO> rows;
        for (const auto& i : items) {
            _SKILL_UID_INFO row = skillRow(i.id, i.grade, 0, 11);
            row.MaxEnchantNum = i.maxLevel;
            row.mixResultUID = i.mixResult;
            std::strcpy(row.alertNum, "-1");
            rows.push_back(row);
        }
        putSkills(rows);
        // The rows cover main grades 2, 4 and 5. Grade 3 has none, which keeps kAPlus out of the
        // mains even at its full level. The 3 in the first row is the level a grade 2 sub must
        // have.
        std::vector<SKILL_MIX_PRICE_INFO> prices = {{2, -1, 2, 3, 5, 100, 3}, {4, -1, -1, -1, 5, 100, 5}, {5, -1, 5, -1, 2, 7, 5}};
        root.putRecords("Data/MixPrice.dat", prices);
        ASSERT_TRUE(skills->LoadMixPrice("Data/MixPrice.dat"));
        cStringTable::sharedClass()->setEntries({{"v61_1015", "##Fcount##/##FcountMax##"}, {"v61_1016", "more rewards"}});
        me()->Gold = 1000;
        me()->Coin = 100;
        showLucky();
        lucky->SelectTab(LUCKYITEM_TAB_COMPOSE);
        // The layer is fetched after the tab is selected, and the pointer is good only while that
        // layer stands; a test that goes through another tab has to fetch it again.
        composite = lucky->getLuckyItemCompositeLayer();
        ASSERT_NE(composite, nullptr);
    }
    // The list's cells, each the slot of one item.
    std::vector<cSlotItemLayer*> cells() const {
        std::vector<cSlotItemLayer*> out;
        CCZqScrollLayerEx* scroll = composite->getLuckyItemListLayer()
                                        ? composite->getLuckyItemListLayer()->getScrollLayer()
                                        : nullptr;
        // Without a list the loop does not run and the result is empty. Cells that are not item
        // slots are passed over.
        for (int i = 0; scroll && i < scroll->getItemCount(); ++i)
            if (auto* slot = dynamic_cast<cSlotItemLayer*>(scroll->getItemByIndex(i))) out.push_back(slot);
        return out;
    }
    // The listed items in uid order.
    std::vector<int64_t> listed() const {
        std::vector<int64_t> uids;
        for (cSlotItemLayer* slot : cells()) uids.push_back(slot->getOwnedUID());
        // Sorted so that the checks state which items are offered without depending on the order
        // of the cells.
        std::sort(uids.begin(), uids.end());
        return uids;
    }
    // The item whose cell the list marks as the main (selected type 4), or -1.
    int64_t markedMain() const {
        for (cSlotItemLayer* slot : cells())
            if (slot->getCompositeSelectedType() == 4) return slot->getOwnedUID();
        return -1;
    }
    std::string label(const char* name) {
        // The text is read from the panel that is current at the time of the call, so it follows a
        // change of mode. The "(none)" tells an absent control from an empty label.
        CCZqFont* font = composite->getCurrentPanel()->getControlAsCCZqFont(name);
        return font ? font->getText().c_str() : "(none)";
    }
    // Puts the event and the player's part in it into the inventory. Both records carry sequence
    // number 7 and the same kind, which is what ties them together; a perReward of 10 and a count
    // of 3 read as "3/10".
    void addRecomposeEvent(int perReward, int count, int taken, int limit) {
        _EVENT_INFO_CL event{};
        event.EVENT_SEQ = 7;
        event.KIND = cLuckyItemCompositeLayer::kEventRecompose;
        event.STATE = 1;
        event.CONDITION[0] = perReward;
        inv->AddEventInfo(&event);
        _EVENT_USER_INFO_CL mine{};
        mine.EVENT_SEQ = 7;
        mine.KIND = cLuckyItemCompositeLayer::kEventRecompose;
        mine.ACCOMPLISH[0] = count;
        mine.CURRENT_REWARD_COUNT = taken;
        mine.MAX_REWARD_COUNT = limit;
        // This points at the inventory's own entry, not at the local record. A test plays the
        // server's count by writing through it.
        progress = inv->AddEventUserInfo(&mine);
    }

    // Set while the fixture is constructed, so the value is in place before SetUp() loads the
    // tables, and put back when the fixture is destroyed, after TearDown().
    testsupport::ScopedRestore<int> savedMaterial{S_PLUS_MIX_MATERIAL_SKILLUID, kSPlusMaterialId};
    cLuckyItemCompositeLayer* composite = nullptr;
    cEventUserInfo* progress = nullptr;
};

TEST_F(LuckyItemComposite, TheMainDecidesWhichSubsAreListed) {
    for (auto [uid, id, level] : std::initializer_list<std::tuple<int64_t, int, int>>{
             {1, kS, 5}, {2, kSMaterial, 0}, {3, kSOther, 0}, {4, kSPlus, 0}, {5, kA, 3}, {6, kA, 2}, {7, kAPlus, 5}, {8, kS, 2}})
        addLucky(uid, id, level);
    // The tab was opened in SetUp(), before these items existed. Selecting it again rebuilds the
    // list.
    lucky->SelectTab(LUCKYITEM_TAB_COMPOSE);
    // Items 2, 3, 6 and 8 are below their maximum level, and item 7 is at its maximum but has no
    // price row for grade 3. That leaves 1, 4 and 5.
    EXPECT_EQ(listed(), (std::vector<int64_t>{1, 4, 5})) << "mains: at their maximum level or S+, with a price row";

    composite->ChangeComposeMode(LUCKYITEM_COMPOSE_MODE_RECOMPOSE);
    EXPECT_EQ(listed(), (std::vector<int64_t>{4})) << "recompose offers only S+ mains";

    // The argument is the uid of the item to become the main. The main itself stays in the list
    // beside the subs it accepts, here items 2 and 4, which carry the material id; items 3 and 8
    // are grade S too but do not.
    lucky->ChangeLuckyitemCompositeMode(1);
    EXPECT_EQ(markedMain(), 1);
    EXPECT_EQ(listed(), (std::vector<int64_t>{1, 2, 4})) << "an S main takes the S+ material id of grade S and up";

    lucky->ChangeLuckyitemCompositeMode(5);
    EXPECT_EQ(markedMain(), 5);
    EXPECT_EQ(listed(), (std::vector<int64_t>{5})) << "grade A subs need level 3; item 6 is below, item 7 another grade";
}

TEST_F(LuckyItemComposite, TheGuidesSlotClickTakesOnlyTheRowOfThePressedItem) {
    addLucky(1, kS, 5);
    addLucky(5, kA, 3);
    lucky->SelectTab(LUCKYITEM_TAB_COMPOSE);
    CCZqScrollLayerEx* scroll = composite->getLuckyItemListLayer()->getScrollLayer();
    ASSERT_NE(scroll, nullptr);
    // The order of the cells is not assumed: the row of each item is looked up by its uid.
    int rowOfOne = -1, rowOfFive = -1;
    for (int i = 0; i < 2; ++i)
        if (auto* slot = dynamic_cast<cSlotItemLayer*>(scroll->getItemByIndex(i)))
            (slot->getOwnedUID() == 1 ? rowOfOne : rowOfFive) = i;
    ASSERT_GE(rowOfOne, 0);
    ASSERT_GE(rowOfFive, 0);
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    LuaOpenScriptLib(L);
    engine::Node* pressed = engine::Node::create();
    lucky->addChild(pressed);
    // The uid itself is stored in the pointer value, the way a slot button names its item. Nothing
    // is pointed at, so it must not be dereferenced.
    pressed->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(1)));
    // Makes the press known to the script manager, which is what the script function compares the
    // row with.
    CScriptMgr::sharedClass()->OnCommand(pressed, "<btn>slot", nullptr);
    auto click = [&](int index) {
        const std::string code = "return Vk.LUCKY_ITEM_COMPOSE_SLOT_CLICK(" + std::to_string(index) + ")";
        EXPECT_EQ(luaL_dostring(L, code.c_str()), 0);
        const double v = lua_tonumber(L, -1);
        // Clears the stack, so that in the next call index -1 is again that call's own result.
        lua_settop(L, 0);
        return v;
    };
    // The press was on item 1, so the row of item 5 is refused: the function returns 0 and no main
    // is marked. The row of item 1 then returns 1 and sets it.
    EXPECT_EQ(click(rowOfFive), 0);
    EXPECT_EQ(markedMain(), -1);
    EXPECT_EQ(click(rowOfOne), 1);
    EXPECT_EQ(markedMain(), 1);
    pressed->removeFromParentAndCleanup(true);
    lua_close(L);
}

TEST_F(LuckyItemComposite, ComposeSendsBothUidsOnceThePairIsChosen) {
    addLucky(1, kS, 5);
    addLucky(2, kSMaterial, 0);
    lucky->ChangeLuckyitemCompositeMode(1);
    CCZqMenuItemSprite* button = composite->getCurrentPanel()->getControlAsCCZqMenuItemSprite("<btn>compose");
    ASSERT_NE(button, nullptr);
    // A main alone is not enough; the button becomes usable when the sub is set as well.
    EXPECT_FALSE(button->isEnabled());
    composite->setCompositeItem(2);
    EXPECT_TRUE(button->isEnabled());
    // The main is grade 4, and 100 is the amount in the price row for that grade.
    EXPECT_EQ(label("<_text>price"), "100");
    composite->OnCommand(button, const_cast<char*>("<btn>compose"));
    const std::vector<char> body = link.waitFor(6035);
    // Two int64 uids without anything else: the main first, then the sub.
    ASSERT_EQ(body.size(), 16u);
    int64_t uids[2];
    std::memcpy(uids, body.data(), 16);
    EXPECT_EQ(uids[0], 1);
    EXPECT_EQ(uids[1], 2);
}

TEST_F(LuckyItemComposite, TheMixAnswerPlaysTheEffectThenTheSuccessPopup) {
    addLucky(1, kS, 5);
    addLucky(2, kSMaterial, 0);
    lucky->ChangeLuckyitemCompositeMode(1);
    composite->setCompositeItem(2);
    // The answer is delivered without a request before it. Its body holds the two consumed uids
    // and then the record of the new item, which gets uid 30.
    deliver(8040, Body().put<int64_t>(1).put<int64_t>(2).put(record(30, kSPlus)));
    EXPECT_EQ(inv->GetSkillItem(1), nullptr) << "the scene removed both consumed items";
    ASSERT_NE(inv->GetSkillItem(30), nullptr);
    auto* effect = dynamic_cast<cLuckyItemCompositeEffectPop*>(popups()->getInstantPopupByTag(cLuckyItemCompositeLayer::kEffectPopupTag));
    ASSERT_NE(effect, nullptr);
    EXPECT_STREQ(effect->getSceneName(), "compose2_eft");
    // Twelve steps of 0.05 s make 0.6 s, enough for the bare effect layout of this fixture to
    // reach its end.
    for (int i = 0; i < 12; ++i) engine::Director::getInstance()->mainLoop(0.05f);
    EXPECT_EQ(markedMain(), -1) << "no main marked once the consumed one is gone";
    EXPECT_EQ(popups()->getInstantPopupByTag(cLuckyItemCompositeLayer::kEffectPopupTag), nullptr) << "gone at the effect's end";
    auto* success = dynamic_cast<CCZqUILayer*>(popups()->getInstantPopupByTag(cLuckyItemCompositeLayer::kSuccessPopupTag));
    ASSERT_NE(success, nullptr);
    // An S+ result has its own success layout; the plain mix_success is in the fixture too, so a
    // wrong choice would show here and not as a failed load.
    EXPECT_EQ(std::string(success->getMultiSceneName().c_str()), "mix_success_ss");
    composite->OnCommandSuccessPop(nullptr, const_cast<char*>("<btn>ok"));
    EXPECT_EQ(popups()->getInstantPopupByTag(cLuckyItemCompositeLayer::kSuccessPopupTag), nullptr);
}

// A currency display frozen while the effect plays is let go by the back key; a display in
// another mode is left as it is.
TEST_F(LuckyItemComposite, TheBackKeyOverTheEffectUnfreezesTheCurrencyDisplay) {
    addLucky(1, kS, 5);
    addLucky(2, kSMaterial, 0);
    lucky->ChangeLuckyitemCompositeMode(1);
    composite->setCompositeItem(2);
    deliver(8040, Body().put<int64_t>(1).put<int64_t>(2).put(record(30, kSPlus)));
    auto* effect = dynamic_cast<cLuckyItemCompositeEffectPop*>(popups()->getInstantPopupByTag(cLuckyItemCompositeLayer::kEffectPopupTag));
    ASSERT_NE(effect, nullptr);
    // The freeze is set by hand, so the test does not depend on when the effect itself would do
    // it.
    cSceneBase::setCurrencyUIMode(CURRENCY_UI_MODE_FREEZE, false);
    effect->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    EXPECT_EQ(cSceneBase::getCurrencyUIMode(), CURRENCY_UI_MODE_NORMAL);
    cSceneBase::setCurrencyUIMode(CURRENCY_UI_MODE_UP, false);
    effect->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    EXPECT_EQ(cSceneBase::getCurrencyUIMode(), CURRENCY_UI_MODE_UP) << "only a frozen display is let go";
    // The mode is static and would carry over into later tests.
    cSceneBase::setCurrencyUIMode(CURRENCY_UI_MODE_NORMAL, false);
}

TEST_F(LuckyItemComposite, TheEffectSceneAndRevealTimeFollowTheGrades) {
    addLucky(1, kS, 5);
    addLucky(2, kSPlus, 0);
    // Item 1 is grade S and item 2 is S+. The S+ result plays compose2_eft from an S main and
    // compose3_eft from an S+ main, and the evolution flag changes the scene for the same pair. A
    // reveal time of 0 comes with compose3_eft.
    const struct {
        int resultId;
        int64_t main;
        bool evolution;
        const char* scene;
        float reveal;
    } cases[] = {{kA, 1, false, "compose_eft", 1.5f},      {kSPlus, 1, false, "compose2_eft", 3.75f},
                 {kSPlus, 1, true, "evolution2_eft", 3.75f}, {kSPlus2, 2, false, "compose3_eft", 0.0f},
                 {kA, 1, true, "evolution_eft", 0.9f}};
    for (const auto& c : cases) {
        cLuckyItemCompositeEffectPop* effect = cLuckyItemCompositeEffectPop::node();
        ASSERT_NE(effect, nullptr);
        ASSERT_TRUE(effect->initEx(record(30, c.resultId), c.main, c.evolution)) << c.scene;
        EXPECT_STREQ(effect->getSceneName(), c.scene);
        EXPECT_FLOAT_EQ(effect->getRevealTime(), c.reveal) << c.scene;
    }
}

// After a recompose the counter is not trusted until the server's count has caught up. The test
// runs the wait once for each way it can end and checks that it is over every time.
TEST_F(LuckyItemComposite, TheRecomposeCounterWaitsForTheExpectedCount) {
    addRecomposeEvent(10, 3, 1, 2);
    // Recomposing takes two S+ items, so one serves as the main and the other as the sub.
    addLucky(4, kSPlus, 0);
    addLucky(9, kSPlus2, 0);
    lucky->ChangeLuckyitemCompositeMode(4);
    EXPECT_EQ(label("<_text>max_event"), "3/10");
    EXPECT_EQ(label("<_text>reward_type"), "more rewards");

    // Ways the wait ends: the count arrives (4 recompositions: the 3 done and this one) or passes,
    // a refused answer, the time-out.
    const struct {
        const char* how;
        int count;
    } ends[] = {{"count", 4}, {"count", 5}, {"refused", 0}, {"timeout", 0}};
    for (const auto& e : ends) {
        // The first two rounds raise the count, so each round starts again from 3, which makes the
        // awaited value 3 + 1 = 4.
        progress->GetEventUserInfo()->ACCOMPLISH[0] = 3;
        composite->setCompositeItem(9);
        composite->OnCommand(nullptr, const_cast<char*>("<btn>compose"));
        // Called after the compose command, this starts the wait: the count still reads 3, one
        // short of what is expected.
        composite->UpdateReCompositeEventCount();
        ASSERT_TRUE(composite->isWaitingForCount()) << e.how;
        // One second without any news must not end the wait.
        engine::Director::getInstance()->mainLoop(1.0f);
        EXPECT_TRUE(composite->isWaitingForCount()) << e.how;
        if (std::strcmp(e.how, "count") == 0) {
            // Both 4 and 5 end it. Accepting a higher count keeps the screen from waiting on when
            // the server has moved past the expected number.
            progress->GetEventUserInfo()->ACCOMPLISH[0] = e.count;
            engine::Director::getInstance()->mainLoop(0.1f);
        } else if (std::strcmp(e.how, "refused") == 0) {
            // The answer with a refusal code ends the wait although the count has not moved.
            deliver(4100, Body().put<int32_t>(1019));
        } else {
            // With the second already passed, 26 seconds go by in all; the time-out has to fall
            // within them. The steps are single seconds, so the timer sees them one after another.
            for (int i = 0; i < 25; ++i) engine::Director::getInstance()->mainLoop(1.0f);
        }
        EXPECT_FALSE(composite->isWaitingForCount()) << e.how;
    }
    // The last rounds left the count at 3, and the label shows that real count and not the one
    // that was awaited.
    EXPECT_EQ(label("<_text>max_event"), "3/10");
}

TEST_F(LuckyItemComposite, TheResultListShowsOwnedResultsHighestGradeFirstUnlessOneIsBlocked) {
    putDictionary({kA, kSPlus, kAPlus});
    addLucky(1, kAPlus, 0);
    auto result = [](int id, const char* block) {
        EVENT_SKILL_ENCHANT_RESULT_INFO r{};
        r.Result = id;
        // The record starts zeroed and one byte is left out of the copy, so the text stays
        // terminated even if the source is longer. The text "0" stands for a result that is not
        // blocked.
        std::strncpy(r.szBlockMsg, block, sizeof r.szBlockMsg - 1);
        return r;
    };
    // The frame's title is a text control, which needs a font file (earlier screens may have named
    // the game's own).
    testsupport::ScopedRestore<std::string> font{CCZqUILayer::s_defaultFontName,
                                                 testsupport::fixturePath("/fonts/DejaVuSans.ttf")};
    PopupItemList* list = PopupItemList::create({result(kA, "0"), result(kSPlus, "0"), result(kAPlus, "0"), result(9999, "0")});
    ASSERT_NE(list, nullptr);
    const std::vector<itemlistrows::DrawnRow> rows = itemlistrows::drawnRows(list);
    // Four results go in and 9999 has no row in the item table, which leaves three. They were
    // given as grades 2, 5 and 3 and are drawn from the highest grade down.
    ASSERT_EQ(rows.size(), 3u) << "an id without its rows is left out";
    EXPECT_EQ(rows[0].lucky, kSPlus);
    EXPECT_EQ(rows[1].lucky, kAPlus);
    // Only item id kAPlus is in the inventory, so its row alone is marked as owned.
    EXPECT_TRUE(rows[1].owned);
    EXPECT_FALSE(rows[0].owned);
    cStringTable::sharedClass()->setEntries({{"blocked_key", "not now"}});
    EXPECT_EQ(PopupItemList::create({result(kA, "0"), result(kSPlus, "0"), result(kAPlus, "blocked_key")}), nullptr)
        << "a blocked third result opens nothing";
}

TEST_F(LuckyItemComposite, TheNormalSubAbilityTabListsOneAbilityPerSortKeyEventOnesFirst) {
    std::vector<std::string> layouts = {
        multi("EventSub_bg", {boundTrack(), layerTrack("<layer>tab"), sceneTrack("<btn>close")}),
        multi("EventSub_tab", {sceneTrack("<btn>eventdic"), sceneTrack("<btn>normaldic"), textTrack("<text>guide"),
                               textTrack("<text>no_event"),
                               track("<scroll>info", R"("kind": "script", "script": {"text": "v", "rect": [0, 140, 600, 0]})")}),
        multi("EventSub_normal", {textTrack("<text>info"), sceneTrack("<scene>event1"), layerTrack("<layer>tag")})};
    root.put("spr/dictionary_pop.zqspr", file(layouts));
    // The fourth number is the sort key. The rows 12 and 22 share key 1 and give one entry, and
    // row 24 with key 0 gives none. Row 21 is the event one: its last number is 0 where the others
    // have -1.
    const std::vector<_SKILL_SUB_ABILITY_INFO> abilities = {
        {11, 5, 1, 2, -1}, {12, 3, 1, 1, -1}, {21, 7, 1, 3, 0}, {22, 1, 1, 1, -1}, {24, 1, 1, 0, -1}};
    root.putRecords("Data/SubAbility.dat", abilities);
    ASSERT_TRUE(skills->LoadSubAbility("Data/SubAbility.dat"));
    addLucky(4, kSPlus, 0);
    addLucky(9, kSPlus2, 0);
    lucky->ChangeLuckyitemCompositeMode(4);
    composite->setCompositeItem(9);
    composite->OnCommand(nullptr, const_cast<char*>("<btn>normal_sub"));
    auto* popup = dynamic_cast<cSubAbilityInfoPopup*>(popups()->getInstantPopupByTag(cSubAbilityInfoPopup::kTag));
    ASSERT_NE(popup, nullptr);
    auto* list = dynamic_cast<CCZqScrollLayer*>(popup->getTabBar()->getControl("<scroll>info"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItemCount(), 3) << "sort keys 3, 1 and 2 once each; key 0 left out";
    std::vector<bool> event;
    for (int i = 0; i < 3; ++i)
        event.push_back(dynamic_cast<CCZqUILayer*>(list->getItemByIndex(i))->getControl("<scene>event1")->isVisible());
    // The event ability comes first although its sort key, 3, is the highest. The entries with
    // keys 1 and 2 follow without the event mark.
    EXPECT_EQ(event, (std::vector<bool>{true, false, false}));
}

// An address is taken over only if it begins with http or https. Others leave the web view with an
// empty address, and the page itself still opens.
TEST_F(LuckyItemComposite, TheEventPageOpensOnlyWebAddresses) {
    const struct {
        const char* address;
        const char* shown;
    } cases[] = {{"https://events.example/recompose", "https://events.example/recompose"},
                 {"http://events.example/r", "http://events.example/r"},
                 {"file:///data/app/secret", ""},
                 {"javascript:alert(1)", ""}};
    for (const auto& c : cases) {
        // The events of the cases share one sequence number and kind, so the previous one is
        // cleared before the next address is added.
        inv->ClearEventInfo();
        _EVENT_INFO_CL event{};
        event.EVENT_SEQ = 7;
        event.KIND = cLuckyItemCompositeLayer::kEventRecompose;
        std::strncpy(event.CONTENT, c.address, sizeof event.CONTENT - 1);
        inv->AddEventInfo(&event);
        // No address is passed in: the page takes it from the recompose event in the inventory, so
        // the event has to be added first.
        cLuckyItemCompositeRecomposeWebViewPop* page = cLuckyItemCompositeRecomposeWebViewPop::node();
        ASSERT_NE(page, nullptr);
        CCZqWebViewLayer* web = page->getControlAsCCZqWebViewLayer("<webview>webview_luckyitem");
        ASSERT_NE(web, nullptr);
        EXPECT_EQ(web->getStoredURL(), c.shown) << c.address;
    }
}

TEST_F(LuckyItemComposite, TheSubAbilityGuideOpensOnlyWebAddressesInItsEventPage) {
    root.put("spr/dictionary_pop.zqspr",
             file({multi("EventSub_bg", {boundTrack(), layerTrack("<layer>tab"), sceneTrack("<btn>close")}),
                   multi("EventSub_tab", {sceneTrack("<btn>eventdic"), sceneTrack("<btn>normaldic"),
                                          track("<scroll>info", R"("kind": "script", "script": {"text": "v", "rect": [0, 140, 600, 0]})")})}));
    cSubAbilityInfoPopup* guide = cSubAbilityInfoPopup::node();
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(guide->initSubAbilityInfoPopup(-1));
    for (const auto& [address, shown] : std::vector<std::pair<std::string, std::string>>{
             {"https://events.example/sub", "https://events.example/sub"}, {"file:///data/app/secret", ""}}) {
        // Here the address is an argument, unlike the recompose page, and the same rule for web
        // addresses applies.
        CCZqPopupEx* page = guide->showEventWebViewPopup(address);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(popups()->getInstantPopupByTag(cSubAbilityInfoPopup::kWebViewTag), page);
        CCZqWebViewLayer* web = page->getControlAsCCZqWebViewLayer("<webview>webview_luckyitem");
        ASSERT_NE(web, nullptr);
        EXPECT_EQ(web->getStoredURL(), shown) << address;
        // Both rounds open their page under the same tag, so this one is closed before the next,
        // and the check after it shows that the tag is free again.
        ASSERT_TRUE(page->sendCommand("<btn>close"));
        EXPECT_EQ(popups()->getInstantPopupByTag(cSubAbilityInfoPopup::kWebViewTag), nullptr);
    }
}

// An item's information popup on the equip tab takes it to the composite tab as the main item.
TEST_F(LuckyItemComposite, TheInformationPopupsMixPutsItsItemInTheMainSlot) {
    putDictionary({kS});
    addLucky(1, kS, 5);
    cLuckyItemEquipInfoPopup* popup = infoFromEquipList(1);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->sendCommand("<btn>mix2"));
    // The mix button leads to the composite tab by way of a transition, which has to be finished
    // before the tab is looked at.
    testsupport::finishSceneTransition();
    // The player stays in the same lucky-item scene; only its tab changes.
    ASSERT_EQ(cLuckyItemInvenScene::getCurrent(), lucky);
    EXPECT_EQ(lucky->getCurrentTab(), LUCKYITEM_TAB_COMPOSE);
    // The test went through the equip tab in between, so the layer pointer from SetUp() is
    // replaced by the present one before markedMain() uses it.
    composite = lucky->getLuckyItemCompositeLayer();
    ASSERT_NE(composite, nullptr);
    EXPECT_EQ(markedMain(), 1);
}

}  // namespace

// After the success popup the panel's compose-again button takes the result as the next main at
// once and forgets the result, so a second press has nothing to take.
TEST_F(LuckyItemComposite, ComposeAgainAfterASuccessMakesTheResultTheMain) {
    addLucky(1, kS, 5);
    addLucky(2, kSMaterial, 0);
    lucky->ChangeLuckyitemCompositeMode(1);
    composite->setCompositeItem(2);
    deliver(8040, Body().put<int64_t>(1).put<int64_t>(2).put(record(30, kSPlus)));
    // Runs the effect to its end, 12 * 0.05 = 0.6 s, since the success popup opens only after it.
    for (int i = 0; i < 12; ++i) engine::Director::getInstance()->mainLoop(0.05f);
    ASSERT_NE(popups()->getInstantPopupByTag(cLuckyItemCompositeLayer::kSuccessPopupTag), nullptr);
    composite->OnCommandSuccessPop(nullptr, const_cast<char*>("<btn>ok"));
    // The former main was consumed by the mix. Starting from no main shows that the one found
    // below was set by the button.
    ASSERT_EQ(markedMain(), -1);
    composite->OnCommand(nullptr, const_cast<char*>("<btn>compose2"));
    EXPECT_EQ(markedMain(), 30);
    // A uid of 0 or less means that no result is held any more.
    EXPECT_LE(composite->getResultSkillItem().SkillUID, 0);
    // With the result forgotten this press changes nothing, and item 30 stays the main.
    composite->OnCommand(nullptr, const_cast<char*>("<btn>compose2"));
    EXPECT_EQ(markedMain(), 30);
}
