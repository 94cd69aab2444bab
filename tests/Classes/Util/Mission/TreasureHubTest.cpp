// The treasure hub: the select scene's tabs and maps, the dice and lucky-item choice and what its
// start sends in each screen, the PvE attack-ready answer and the stage map that opens the duel.
#include <algorithm>
#include <cstring>

#include "TreasureHubFixture.h"
#include "support/GuideLua.h"

namespace {
using namespace treasurehub;

// Each case writes the three counters first and enters the scene afterwards. No string entries are
// set in this test, so labels are compared by their string ids.
TEST_F(TreasureHubTest, MapsOpenByTheDaysChoiceAndTheClearedDifficulty) {
    // With no difficulty chosen today, maps open up to the cleared number, and map 1 is open even
    // at 0. Cleared 2 therefore opens maps 1 and 2 and locks 3. Once difficulty 2 is chosen, only
    // map 2 stays open although 3 is cleared, and after five plays all three close and the notice
    // changes.
    const struct {
        int today, cleared, plays;
        bool open[3];
        const char* lock[3];  // "" while open
        const char* notice;
    } cases[] = {
        {0, 2, 0, {true, true, false}, {"", "", "s9241"}, "t"},
        {0, 0, 0, {true, false, false}, {"", "s9240", "s9241"}, "t"},
        {2, 3, 1, {false, true, false}, {"s9237", "", "s9237"}, "t"},
        {2, 3, 5, {false, false, false}, {"s9239", "s9239", "s9239"}, "s9234"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "today " << c.today << " cleared " << c.cleared << " plays " << c.plays);
        info->treasureAttUser.pveTodayDifficulty = c.today;
        info->treasureAttUser.pveClearDifficulty = c.cleared;
        info->treasureAttUser.pveDayCount = c.plays;
        enter(SCENE_TREASURE_SELECT);
        CCZqUILayer* map = mapLayer();
        ASSERT_NE(map, nullptr);
        for (int i = 1; i <= 3; ++i) {
            SCOPED_TRACE(i);
            const std::string n = std::to_string(i);
            EXPECT_EQ(enabled(map, ("<btn>map" + n).c_str()), c.open[i - 1]);
            // The lock picture and its text are the exact opposite of the button: both show on a
            // closed map and neither on an open one.
            EXPECT_EQ(shown(map, ("<_scene>open" + n).c_str()), !c.open[i - 1]);
            EXPECT_EQ(shown(map, ("<_text>open" + n).c_str()), !c.open[i - 1]);
            if (!c.open[i - 1]) { EXPECT_EQ(textOf(map, ("<_text>open" + n).c_str()), c.lock[i - 1]); }
            EXPECT_EQ(shown(map, ("<_scene>today" + n).c_str()), i == c.today);
            // The label ids run on from s7408. Map 1 gives 8, which needs a leading zero, while
            // map 3 gives 10 and becomes s7410.
            EXPECT_EQ(textOf(map, ("<_text>info" + n).c_str()), "s74" + std::string(i + 7 < 10 ? "0" : "") + std::to_string(i + 7));
            // The map's effect is the child with tag 1 and exists only on open maps. A missing
            // holder layer counts as no effect.
            CCZqLayer* effect = map->getControlAsCCZqLayer(("<_layer>eft_map_" + n).c_str());
            EXPECT_EQ(effect && effect->getChildByTag(1), c.open[i - 1]);
        }
        EXPECT_EQ(textOf(map, "<text>notice"), c.notice);
        // Going back to the lobby makes the next case a new visit, which picks up the changed
        // counters.
        enter(SCENE_LOBBY);
    }
}

// The button of the open tab is disabled, so the enabled state of the two buttons shows which tab
// is current.
TEST_F(TreasureHubTest, TheStoredTabOpensAndTheTabButtonsSwitchIt) {
    // The tab is stored before the scene is entered, and the visit opens on it.
    select->setTab(cTreasureSelectScene::TAB_PVP);
    enter(SCENE_TREASURE_SELECT);
    CCZqUILayer* tabs = select->getTabLayer();
    ASSERT_NE(tabs, nullptr);
    CCZqUILayer* bg = select->getBG();
    EXPECT_FALSE(bg->getControl("<layer>stage")->isVisible());
    EXPECT_TRUE(bg->getControl("<layer>pvp")->isVisible());
    EXPECT_TRUE(enabled(tabs, "<btn>TreasureSubTab1"));
    EXPECT_FALSE(enabled(tabs, "<btn>TreasureSubTab2"));
    ASSERT_NE(select->getPvpMenu(), nullptr);
    ASSERT_TRUE(tabs->sendCommand("<btn>TreasureSubTab1"));
    EXPECT_TRUE(bg->getControl("<layer>stage")->isVisible());
    EXPECT_FALSE(bg->getControl("<layer>pvp")->isVisible());
    EXPECT_FALSE(enabled(tabs, "<btn>TreasureSubTab1"));
    select->updateTab(5);  // not a tab: stored, nothing shown changes
    EXPECT_TRUE(bg->getControl("<layer>stage")->isVisible());
    // Leaving forgets the tab: the next visit opens on the stages.
    ASSERT_TRUE(tabs->sendCommand("<btn>TreasureSubTab2"));
    EXPECT_TRUE(bg->getControl("<layer>pvp")->isVisible());
    enter(SCENE_LOBBY);
    enter(SCENE_TREASURE_SELECT);
    // The background is fetched again for the new visit instead of using the pointer from the last
    // one.
    bg = select->getBG();
    ASSERT_NE(bg, nullptr);
    EXPECT_TRUE(bg->getControl("<layer>stage")->isVisible());
    EXPECT_FALSE(bg->getControl("<layer>pvp")->isVisible());
}

// The guide counts tabs from 0, while the button names count from 1: step 0 is the stages, step 1
// is the PvP tab, and step 2 matches no tab, so it must leave both the tab and the open choice
// alone.
TEST_F(TreasureHubTest, TheGuidesTabStepSwitchesTabsAndClosesTheItemChoiceOnThePvpTab) {
    enter(SCENE_TREASURE_SELECT);
    CCZqUILayer* bg = select->getBG();
    testsupport::GuideLua lua;
    // This local hides the fixture's choice() helper, so the popup is looked up through the
    // manager below.
    cTreasureItemSelectPopup* choice = cTreasureItemSelectPopup::node();
    ASSERT_NE(choice, nullptr);
    // The result is 0 or more when the popup was added.
    ASSERT_GE(cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(choice, cTreasureItemSelectPopup::kTag, true), 0);
    ASSERT_TRUE(lua.run("Vk.TRASURE_SELECT_TAB(2)"));  // not a tab
    EXPECT_NE(cPopUpManager::sharedClass()->getInstantPopupByTag(cTreasureItemSelectPopup::kTag), nullptr);
    EXPECT_TRUE(bg->getControl("<layer>stage")->isVisible());
    ASSERT_TRUE(lua.run("Vk.TRASURE_SELECT_TAB(1)"));
    EXPECT_TRUE(bg->getControl("<layer>pvp")->isVisible());
    // The switch to the PvP tab has to take the popup away, because the choice was opened over the
    // stages.
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(cTreasureItemSelectPopup::kTag), nullptr);
    ASSERT_TRUE(lua.run("Vk.TRASURE_SELECT_TAB(0)"));
    EXPECT_TRUE(bg->getControl("<layer>stage")->isVisible());
}

// The dice are owned in the order 10, 11, 12, 13 and are expected as 12, 11, 10, so the order
// comes from sorting and not from when they were added. Level 9 counts as fully enchanted; dice 13
// has it too and is still left out because of its item id.
TEST_F(TreasureHubTest, TheDiceListPutsReadyFullDiceFirstAndLeavesOutTheExcludedOne) {
    ownThreeCards();
    own(10, 60001, 0, 5);              // not fully enchanted
    own(11, 60002, 0, 9, kNow + 60);   // fully enchanted, resting from an attack
    own(12, 60003, 0, 9);              // ready
    own(13, kExcludedDice, 0, 9);
    enter(SCENE_TREASURE_SELECT);
    // The three cards and the ready dice 12 satisfy the entry check, so the press opens the choice
    // for difficulty 1.
    ASSERT_TRUE(mapLayer()->sendCommand("<btn>map1"));
    cTreasureItemSelectPopup* popup = choice();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getSelectDiff(), 1);
    std::vector<int64_t> order;
    for (cTreasureDiceListItem* row : rows(popup)) order.push_back(row->getSelectItemInfo()->GetHaveItem()->OwnedItemUID);
    EXPECT_EQ(order, (std::vector<int64_t>{12, 11, 10}));
    const std::vector<cTreasureDiceListItem*> r = rows(popup);
    ASSERT_EQ(r.size(), 3u);
    // The three rows show the three states. The ready one can be pressed, the resting one carries
    // the lose mark, and the level-5 one carries the fullgang mark; the last two are disabled.
    EXPECT_TRUE(enabled(r[0], "<_btn>item"));
    EXPECT_FALSE(shown(r[0], "<_scene>fullgang"));
    EXPECT_FALSE(enabled(r[1], "<_btn>item"));  // resting
    EXPECT_TRUE(shown(r[1], "<_scene>lose"));
    EXPECT_FALSE(enabled(r[2], "<_btn>item"));  // not fully enchanted
    EXPECT_TRUE(shown(r[2], "<_scene>fullgang"));
    for (cTreasureDiceListItem* row : r) EXPECT_FALSE(shown(row, "<_text>time"));

    // Pressing a row selects its dice.
    ASSERT_TRUE(r[0]->sendCommand("<_btn>item"));
    // Compared by pointer: the popup keeps the very item info the row holds.
    EXPECT_EQ(popup->getSelectDiceInfo(), r[0]->getSelectItemInfo());
    EXPECT_TRUE(shown(r[0], "<_scene>select"));
    // Choosing a dice also puts an effect, the child with tag 1, on the lucky-item slot.
    EXPECT_NE(popup->getControlAsCCZqLayer("<layer>luckyitemEft")->getChildByTag(1), nullptr);
}

// Runs the same choice in three scenes. The select scene sends kind 1 with the next stage, the
// attack lobby sends kind 2 with stage 0, and the defence lobby keeps the dice without sending.
TEST_F(TreasureHubTest, StartingSendsTheAttackReadyOfTheScreen) {
    popuptest::PeerLink link;
    ASSERT_TRUE(link.connect());
    ownThreeCards();
    own(12, 60003, 2, 9);
    // This 4 should come back as the stage in the select scene's message and must not appear in
    // the attack lobby's.
    info->treasureAttUser.pveNextPveStage = 4;
    struct Expect {
        SCENE scene;
        int kind, stage;
    };
    for (const Expect& e : {Expect{SCENE_TREASURE_SELECT, 1, 4}, Expect{SCENE_TREASUREPVPATTACK, 2, 0}}) {
        SCOPED_TRACE(e.scene);
        enter(e.scene);
        // Opening the popup directly skips the map buttons. Difficulty 3 would be locked there,
        // since the cleared difficulty is still 0.
        cTreasureItemSelectPopup* popup = cTreasureItemSelectPopup::Show(3);
        ASSERT_NE(popup, nullptr);
        if (e.scene == SCENE_TREASURE_SELECT) {
            // The stage menu keeps the choice for the duel.
            ASSERT_NE(select->getPveMenu(), nullptr);
        }
        // at() throws when the list is empty, so a missing row fails the test instead of reading
        // past the end.
        ASSERT_TRUE(rows(popup).at(0)->sendCommand("<_btn>item"));
        // The count is taken before the press because the link already holds one such message in
        // the second round.
        const int before = link.count(netid::CS_TREASURE_ATTACK_READY);
        ASSERT_TRUE(popup->sendCommand("<btn>attack"));
        const std::vector<char> body = link.waitFor(netid::CS_TREASURE_ATTACK_READY, before + 1);
        // The body is 44 bytes. Kind and difficulty fill bytes 0 to 7, the dice's item, grade and
        // owned id fill 8 to 23, the lucky item's owned id starts at 24, the stage at 36 and the
        // last value at 40. Bytes 32 to 35 are not checked.
        ASSERT_EQ(body.size(), 4u + 4 + 16 + 12 + 4 + 4);
        int32_t kind, difficulty, item, grade, stage, last;
        int64_t owned, lucky;
        std::memcpy(&kind, &body[0], 4);
        std::memcpy(&difficulty, &body[4], 4);
        std::memcpy(&item, &body[8], 4);
        std::memcpy(&grade, &body[12], 4);
        std::memcpy(&owned, &body[16], 8);
        std::memcpy(&lucky, &body[24], 8);
        std::memcpy(&stage, &body[36], 4);
        std::memcpy(&last, &body[40], 4);
        EXPECT_EQ(kind, e.kind);
        EXPECT_EQ(difficulty, 3);
        EXPECT_EQ(item, 60003);
        EXPECT_EQ(grade, 2);
        EXPECT_EQ(owned, 12);
        // No lucky item was chosen, so its owned id goes out as 0.
        EXPECT_EQ(lucky, 0);
        EXPECT_EQ(stage, e.stage);
        EXPECT_EQ(last, 0);
        step(1.0f);  // the closing animation
        EXPECT_EQ(choice(), nullptr);
        // The chosen dice ends up in a different place in each scene: the stage menu keeps it and
        // is marked ready, while in the attack lobby the scene itself keeps it.
        if (e.scene == SCENE_TREASURE_SELECT) {
            EXPECT_EQ(select->getPveMenu()->getIsReady(), 1);
            EXPECT_EQ(int64_t{select->getPveMenu()->getDiceItem().OwnedItemUID}, 12);
        } else {
            EXPECT_EQ(int64_t{attack->getDiceItem().OwnedItemUID}, 12);
        }
    }
    // The defence lobby takes the choice and nothing is sent.
    enter(SCENE_TREASUREPVPDEFEND);
    cTreasureItemSelectPopup* popup = cTreasureItemSelectPopup::Show(3);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(rows(popup).at(0)->sendCommand("<_btn>item"));
    const int before = link.count(netid::CS_TREASURE_ATTACK_READY);
    ASSERT_TRUE(popup->sendCommand("<btn>attack"));
    // The link is flushed before counting, so a message sent by mistake would already be in the
    // count.
    EXPECT_TRUE(link.flushed());
    EXPECT_EQ(link.count(netid::CS_TREASURE_ATTACK_READY), before);
    // The defence lobby gives the chosen list item, and the owned dice is reached through it.
    ASSERT_NE(defend->getSelectDiceItem(), nullptr);
    EXPECT_EQ(defend->getSelectDiceItem()->GetHaveItem()->OwnedItemUID, 12);
    link.stop();
}

// A dice one level short is still listed but disabled, so the start button is pressed with nothing
// chosen. The guide then appears as a child of the choice and goes away by itself.
TEST_F(TreasureHubTest, StartingWithoutADiceShowsTheGuideForThreeSeconds) {
    own(10, 60001, 0, 8);  // only level-8 dice: nothing can be chosen
    enter(SCENE_TREASURE_SELECT);
    cTreasureItemSelectPopup* popup = cTreasureItemSelectPopup::Show(1);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(rows(popup).size(), 1u);
    EXPECT_FALSE(enabled(rows(popup)[0], "<_btn>item"));
    ASSERT_TRUE(popup->sendCommand("<btn>attack"));
    auto* guide = dynamic_cast<CCZqResizablePopupEx*>(popup->getChildByTag(cTreasureItemSelectPopup::kNoDiceGuideTag));
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(choice(), popup);  // the choice stays open
    // The checks sit 0.2 s on either side of the three seconds: the guide is still there after 2.8
    // s and gone after 3.2 s.
    step(2.8f);
    EXPECT_NE(popup->getChildByTag(cTreasureItemSelectPopup::kNoDiceGuideTag), nullptr);
    step(0.4f);
    EXPECT_EQ(popup->getChildByTag(cTreasureItemSelectPopup::kNoDiceGuideTag), nullptr);
}

// The row is built while the dice rests and is followed through the end of the rest, so the same
// row has to switch from one display to the other in place.
TEST_F(TreasureHubTest, ARestingDiceInTheDefenceLobbyShowsItsDefenceTimeOnceItsRestEnds) {
    // Both strings use the same placeholders. Hours are filled in without padding, minutes and
    // seconds with two digits.
    cStringTable::sharedClass()->setEntries({{"s7520", "rest ##remaintime##:##remainminute##:##remainsecond##"},
                                             {"s7438", "defend ##remaintime##:##remainminute##:##remainsecond##"}});
    // 7322 seconds is 2 hours, 2 minutes and 2 seconds, which gives the "defend 2:02:02" expected
    // at the end.
    write("Data/Time.dat", std::vector<TREASURE_DICE_TIME_RANGE>{{60002, 7322, 0}});
    ASSERT_TRUE(tables.LoadTreasureDiceTimeRange("Data/Time.dat"));
    // Only the defence rest is set, ending in two seconds. The row therefore shows the ing mark
    // with 0:00:02 and not the lose mark of an attack rest.
    own(11, 60002, 0, 9, 0, kNow + 2);
    enter(SCENE_TREASUREPVPDEFEND);
    cTreasureItemSelectPopup* popup = cTreasureItemSelectPopup::Show(3);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(rows(popup).size(), 1u);
    cTreasureDiceListItem* row = rows(popup)[0];
    EXPECT_TRUE(shown(row, "<_scene>ing"));
    EXPECT_FALSE(shown(row, "<_scene>lose"));
    EXPECT_TRUE(shown(row, "<_text>time_ing"));
    EXPECT_EQ(textOf(row, "<_text>time_ing"), "rest 0:00:02");
    // The clock moves exactly to the end of the rest, so this also checks the boundary: a dice
    // whose limit equals the current time is no longer resting.
    int64_t now = kNow + 2;
    cGlobal::sharedClass()->setDeviceClock([&now] { return now; });
    // Moving the clock alone changes nothing on the row; the display switches during the ticks
    // that follow.
    EXPECT_FALSE(shown(row, "<_text>time"));
    step(1.0f);
    EXPECT_FALSE(shown(row, "<_scene>ing"));
    EXPECT_FALSE(shown(row, "<_text>time_ing"));
    EXPECT_TRUE(shown(row, "<_text>time"));
    EXPECT_EQ(textOf(row, "<_text>time"), "defend 2:02:02");
}

// Kind 0 is listed in both attacking screens, kind 1 only in the select scene, kind 2 only in the
// attack lobby and kind 3 only in the defence lobby. Kind -1, owned as 49, appears in none of
// them.
TEST_F(TreasureHubTest, LuckyItemsAreListedOnlyInTheScreensTheyPlayIn) {
    ownLuckyItems();
    const struct {
        SCENE scene;
        std::vector<int64_t> listed;  // owned ids 49..53 are kinds -1..3
    } cases[] = {
        {SCENE_TREASURE_SELECT, {50, 51}},
        {SCENE_TREASUREPVPATTACK, {50, 52}},
        {SCENE_TREASUREPVPDEFEND, {53}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        enter(c.scene);
        cTreasureItemSelectPopup* popup = cTreasureItemSelectPopup::Show(1);
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->sendCommand("<btn>select_luckyitem"));
        EXPECT_EQ(popup->getListState(), cTreasureItemSelectPopup::LIST_LUCKY_ITEM);
        std::vector<int64_t> listed = luckyRows(popup);
        // Sorted because this test checks which items are listed, not their order.
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, c.listed);
        EXPECT_FALSE(shown(popup, "<text>no_item"));
        // Choosing one shows it with its description; the x clears it.
        CCZqScrollLayerEx* list = popup->getControlAsCCZqScrollLayerEx("<scroll>list");
        auto* first = dynamic_cast<CCZqUILayer*>(list->getItemByIndex(0));
        ASSERT_NE(first, nullptr);
        ASSERT_TRUE(first->sendCommand("<btn>item"));
        ASSERT_NE(popup->getSelectLuckyItem(), nullptr);
        // The id is read before the x is pressed, since that clears the selection.
        const int64_t chosen = popup->getSelectLuckyItem()->GetSkillItem()->ownedSkillUID;
        EXPECT_EQ(chosen, first->getControl("<btn>item")->getUserValue());
        EXPECT_TRUE(shown(first, "<_scene>select"));
        // The description is the child with tag 3 of the info layer, so its presence follows the
        // selection.
        EXPECT_NE(popup->getControlAsCCZqLayer("<layer>item_info")->getChildByTag(3), nullptr);
        ASSERT_TRUE(popup->sendCommand("<_btn>x"));
        EXPECT_EQ(popup->getSelectLuckyItem(), nullptr);
        EXPECT_EQ(popup->getControlAsCCZqLayer("<layer>item_info")->getChildByTag(3), nullptr);
        EXPECT_TRUE(shown(popup, "<_text>luckyitem"));
        // The popup is removed before the next case enters another scene and opens its own.
        popups->removeAllInstantPopup();
    }
}

// The first half owns a dice but no cards, and the second adds the cards and locks the day to
// difficulty 2. One shows the popup that explains what is missing, the other a message over the
// open choice.
TEST_F(TreasureHubTest, AMapWithoutUsableCardsExplainsAndADayOfOtherDifficultyIsRefused) {
    own(12, 60003, 0, 9);
    enter(SCENE_TREASURE_SELECT);
    ASSERT_TRUE(mapLayer()->sendCommand("<btn>map1"));
    EXPECT_EQ(choice(), nullptr);
    EXPECT_NE(popups->getInstantPopupByTag(cTreasureCanNotEnterPopupEx::kTag), nullptr);

    // A refusal after the check leaves the choice open under its message.
    ownThreeCards();
    info->treasureAttUser.pveTodayDifficulty = 2;
    info->treasureAttUser.pveClearDifficulty = 3;
    // The scene is left and entered again so that it shows the changed difficulties.
    enter(SCENE_LOBBY);
    enter(SCENE_TREASURE_SELECT);
    cTreasurePveStageMenuItem* menu = select->getPveMenu();
    ASSERT_NE(menu, nullptr);
    // Called directly because the button of map 1 is disabled once the day belongs to difficulty
    // 2. The menu keeps the asked difficulty 1 even though the start is refused.
    menu->CheckDifficult(1);
    EXPECT_EQ(menu->getDifficult(), 1);
    EXPECT_NE(choice(), nullptr);
    bool refused = false;
    // The refusal is a child of the current scene and is not looked up by a popup tag, so the
    // children are searched by type and text.
    for (engine::Node* child : scenes->getCurScene()->getChildren())
        if (auto* box = dynamic_cast<cMessageBox*>(child)) refused = refused || box->getBodyText() == "s7639";
    EXPECT_TRUE(refused);
}

// Builds the answer as the ready record followed directly by one active skill, both copied as raw
// bytes. Fields not set are zero.
std::vector<char> readyBody(int difficulty) {
    TreasureAttackReadyInfo ready{};
    ready.isPve = 1;
    ready.difficulty = difficulty;
    ready.diceID = 60003;
    ACTIVE_SKILL_INFO skill{};
    skill.iSkillUID = 77;
    std::vector<char> body(sizeof ready + sizeof skill);
    std::memcpy(body.data(), &ready, sizeof ready);
    std::memcpy(body.data() + sizeof ready, &skill, sizeof skill);
    return body;
}

// The duel scene is filled from two sources: the ready record and the skill come out of the
// answer, while the dice comes from what the stage menu kept.
TEST_F(TreasureHubTest, TheAttackReadyAnswerPlaysTheStageMapAndOpensTheDuel) {
    popuptest::PeerLink link;
    ASSERT_TRUE(link.connect());
    info->treasureAttUser.pveNextPveStage = 1;
    enter(SCENE_TREASURE_SELECT);
    cTreasurePveStageMenuItem* menu = select->getPveMenu();
    ASSERT_NE(menu, nullptr);
    // Set by hand in place of a choice made in the popup, which would leave the difficulty and the
    // dice in the menu.
    menu->setDifficult(2);
    TreasureItem dice{60003, 2, 12};
    menu->setDiceItem(dice);
    const std::vector<char> body = readyBody(2);
    ASSERT_TRUE(link.deliver(netid::SC_TREASURE_ATTACK_READY, body.data(), static_cast<int>(body.size())));
    // The day's difficulty, cleared in SetUp, is taken from the answer.
    EXPECT_EQ(int64_t{info->treasureAttUser.pveTodayDifficulty}, 2);
    EXPECT_EQ(int64_t{duel->getReadyInfo().diceID}, 60003);
    EXPECT_EQ(int64_t{duel->getActiveSkillInfo().iSkillUID}, 77);
    EXPECT_EQ(int64_t{duel->getSelectDice().OwnedItemUID}, 12);
    auto* map = dynamic_cast<cTreasureStageAnimationLayer*>(popups->getInstantPopupByTag(cTreasureStageAnimationLayer::kTag));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getCurrentStage(), 1);
    EXPECT_EQ(map->getSelectDiff(), 2);
    // Stage 1: no move; the current gift lights at once and the duel opens 2.0 s later.
    auto gift = [&](int n) {
        // The gift of stage n is the child with tag n inside that stage's layer. A missing holder
        // gives null, which shown reads as hidden.
        CCZqLayer* holder = map->getControlAsCCZqLayer(("<_layer>stage" + std::to_string(n)).c_str());
        return holder ? dynamic_cast<CCZqUILayer*>(holder->getChildByTag(n)) : nullptr;
    };
    for (int n = 1; n <= 5; ++n) EXPECT_NE(gift(n), nullptr) << n;
    EXPECT_TRUE(shown(gift(1), "<scene>light"));
    EXPECT_FALSE(shown(gift(2), "<scene>light"));
    // The first stage has no stage before it to move from, so there is no move layer with index 0.
    EXPECT_EQ(map->getControlAsCCZqLayer("<layer>move_ani_0"), nullptr);
    // 1.9 s is just short of the delay and the next 0.2 s pass it, so the two checks enclose the
    // 2.0 s.
    step(1.9f);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_TREASURE_SELECT);
    step(0.2f);
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_TREASURE_INGAME);
    EXPECT_EQ(duel->getDifficult(), 2);
    EXPECT_EQ(duel->getStage(), 1);

    // Outside the select scene the answer changes nothing.
    info->treasureAttUser.pveTodayDifficulty = 0;
    // The day's difficulty was put back to 0 and this answer carries 3, so a handler that acted on
    // it in the duel scene would show up as a 3.
    const std::vector<char> other = readyBody(3);
    ASSERT_TRUE(link.deliver(netid::SC_TREASURE_ATTACK_READY, other.data(), static_cast<int>(other.size())));
    EXPECT_EQ(int64_t{info->treasureAttUser.pveTodayDifficulty}, 0);
    link.stop();
}

// The login info reaches the scene's PvP menu, which takes it in: the record is stored once and the
// defence check is asked once.
TEST_F(TreasureHubTest, TheLoginInfoGoesThroughThePvpMenuAndIsTakenInOnce) {
    popuptest::PeerLink link;
    ASSERT_TRUE(link.connect());
    enter(SCENE_TREASURE_SELECT);
    // The PvP menu exists although the visit opened on the stages tab, so it can take the record
    // without being shown.
    ASSERT_NE(select->getPvpMenu(), nullptr);
    TREASURE_LOGIN_INFO login{};
    login.treasureAttUser.pvpSearchCount = 9;
    // The message is four bytes longer than the record, and those bytes stay zero.
    std::vector<char> body(sizeof login + 4, '\0');
    std::memcpy(body.data(), &login, sizeof login);
    // The flag is cleared first, so that finding it set afterwards proves this message was taken
    // in.
    cTreasureExternInfo::sharedClass()->setReceiveTreasureLoginInfo(false);
    ASSERT_TRUE(link.deliver(netid::SC_TREASURE_LOGIN_INFO, body.data(), static_cast<int>(body.size())));
    EXPECT_TRUE(cTreasureExternInfo::sharedClass()->getReceiveTreasureLoginInfo());
    EXPECT_EQ(cTreasureExternInfo::sharedClass()->getTreasureUserSearchGold(), 9);
    // Waiting makes sure the first request has arrived, and the flush lets a second one show up as
    // well, so the count of exactly 1 rules out a repeat.
    link.waitFor(netid::CS_TREASURE_DEF_CHECK);
    EXPECT_TRUE(link.flushed());
    EXPECT_EQ(link.count(netid::CS_TREASURE_DEF_CHECK), 1);
    link.stop();
}

// Follows the map at stage 3 through three phases: a delay, the move from stage 2, and the light
// on the gift.
TEST_F(TreasureHubTest, ALaterStageMovesAfterItsDelayBeforeTheGiftLights) {
    enter(SCENE_TREASURE_SELECT);
    cTreasureStageAnimationLayer* map = cTreasureStageAnimationLayer::node();
    ASSERT_NE(map, nullptr);
    // Stage and difficulty are set before SetStageMoveAnimation, which builds the move for the
    // current stage.
    map->setCurrentStage(3);
    map->setSelectDiff(1);
    map->SetStageMoveAnimation();
    ASSERT_GE(popups->instantPopupCurSceneAddChild(map, cTreasureStageAnimationLayer::kTag, false), 0);
    // The two stages behind the current one are drawn as done, while the icon of stage 3 itself is
    // still off.
    for (int n : {1, 2}) {
        auto* done = map->getControlAsCCZqSprite(("<scene>stage_" + std::to_string(n)).c_str());
        ASSERT_NE(done, nullptr);
        EXPECT_STREQ(done->getSceneName(done->aniGetDrawingNo()), "stage_success");
    }
    auto* off = map->getControlAsCCZqSprite("<scene>stage_icon3");
    EXPECT_STREQ(off->getSceneName(off->aniGetDrawingNo()), "stage_off");
    // The move layer's index is one below the stage, so stage 3 uses move_ani_2.
    auto* move = dynamic_cast<CCZqSprite*>(map->getControlAsCCZqLayer("<layer>move_ani_2")->getChildByTag(0));
    ASSERT_NE(move, nullptr);
    // The move must start between 0.7 s and 0.9 s after the popup was added.
    step(0.7f);
    EXPECT_FALSE(move->aniIsPlaying());
    step(0.2f);
    EXPECT_TRUE(move->aniIsPlaying());
    CCZqUILayer* current = dynamic_cast<CCZqUILayer*>(map->getControlAsCCZqLayer("<_layer>stage3")->getChildByTag(3));
    ASSERT_NE(current, nullptr);
    EXPECT_FALSE(shown(current, "<scene>light"));
    // By now 1.6 s have passed. Even a move that began at 0.9 s would have ended at 1.5 s, so the
    // gift has to be lit.
    step(0.7f);  // the 0.6 s move has ended
    EXPECT_TRUE(shown(current, "<scene>light"));
}

// Follows one revive from the card's button through the confirmation to the request. The only
// owned card is resting, so it is the single row in the list.
TEST_F(TreasureHubTest, ARestingCardIsRevivedForDiaAfterItsConfirmation) {
    popuptest::PeerLink link;
    ASSERT_TRUE(link.connect());
    USERINFO me{};
    cGlobal::sharedClass()->SetMyPlayerInfo(&me);
    own(1, kCard, 3, 0, kNow + 600);  // resting from an attack
    enter(SCENE_TREASURE_SELECT);
    cTreasureCanNotEnterPopupEx* popup = cTreasureCanNotEnterPopupEx::ShowPopup(2, false, 2);
    ASSERT_NE(popup, nullptr);
    CCZqScrollLayerEx* cards = popup->getControlAsCCZqScrollLayerEx("<scroll>card");
    ASSERT_EQ(cards->getItemCount(), 1);
    auto* row = dynamic_cast<cTreasureBaseItem*>(cards->getItemByIndex(0));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(shown(row, "<btn>resurrection"));
    ASSERT_TRUE(row->sendCommand("<btn>resurrection"));
    auto* box = dynamic_cast<cMessageBox*>(popups->getInstantPopupByTag(cTreasureBaseItem::kConfirmTag));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getBodyText(), "s9328");
    ASSERT_TRUE(box->sendCommand("<btn>yesBtn"));
    // The request is awaited only after the yes button, the step that confirms the payment.
    const std::vector<char> body = link.waitFor(netid::CS_TREASURE_CARD_DICE_REVIVE);
    ASSERT_FALSE(body.empty());
    const int64_t owned = 1;
    // Searches the body for the eight bytes of the owned id, so the check does not depend on where
    // the id stands in the message.
    EXPECT_NE(std::search(body.begin(), body.end(), reinterpret_cast<const char*>(&owned),
                          reinterpret_cast<const char*>(&owned) + 8),
              body.end());
    EXPECT_EQ(popups->getInstantPopupByTag(cTreasureBaseItem::kConfirmTag), nullptr);
    link.stop();
}

// The format comes from the string table, so its conversions have to fit the single number passed.
// A text with %s or with two numbers is shown unchanged instead of being filled in.
TEST_F(TreasureHubTest, ThePieceEventRateIsShownOnlyThroughAOneNumberFormat) {
    _EVENT_INFO_CL event = datatest::zeroed<_EVENT_INFO_CL>();
    event.KIND = cTreasureSelectScene::kPuzzleEventKind;
    event.STATE = 1;
    // The end lies 100 seconds after the fixed clock, so the event is still running.
    event.END_DATETIME = kNow + 100;
    // The option is a percentage on top of the normal rate: 50 gives 1 + 50 / 100 = 1.5.
    event.CONDITION_OPTION[0] = 50;
    ASSERT_NE(cGlobal::sharedClass()->getInventory()->AddEventInfo(&event), nullptr);
    const struct {
        const char* format;
        const char* shown;
    } cases[] = {{"Pieces x%.1f", "Pieces x1.5"}, {"Pieces %s", "Pieces %s"}, {"%f %f", "%f %f"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        // The text is replaced before the scene is entered, since the label is filled on entry.
        cStringTable::sharedClass()->setEntries({{"s9657", c.format}});
        enter(SCENE_TREASURE_SELECT);
        EXPECT_TRUE(shown(select->getBG(), "<scene>event_puzzle"));
        EXPECT_EQ(textOf(select->getBG(), "<_text>info"), c.shown);
        enter(SCENE_LOBBY);
    }
}

// The dice and the three cards satisfy the entry check, so in the first part only the number of
// plays decides whether a door opens.
TEST_F(TreasureHubTest, ThePvpDoorsOpenTheLobbiesOrExplainWhyNot) {
    cStringTable::sharedClass()->setEntries({{"s7645", "Only ##playable## a day"}});
    own(12, 60003, 0, 9);
    for (int64_t uid = 1; uid <= 3; ++uid) own(uid, kCard, 3);
    info->treasureAttUser.pvpTodayDifficulty = 2;
    // Three plays use up the day for the attack door: the scene stays where it is and the message
    // names the limit in place of ##playable##.
    const struct {
        int played;
        const char* door;
        SCENE reached;
        const char* refusal;  // "" for none
    } cases[] = {
        {0, "<btn>Btn_attack", SCENE_TREASUREPVPATTACK, ""},
        {3, "<btn>Btn_attack", SCENE_TREASURE_SELECT, "Only 3 a day"},
        {0, "<btn>Btn_defend", SCENE_TREASUREPVPDEFEND, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.door);
        info->treasureAttUser.pvpDayCount = c.played;
        // Set in each round because leaving the scene forgets the tab.
        select->setTab(cTreasureSelectScene::TAB_PVP);
        enter(SCENE_TREASURE_SELECT);
        ASSERT_NE(select->getPvpMenu(), nullptr);
        ASSERT_TRUE(select->getPvpMenu()->getBgLayer()->sendCommand(c.door));
        testsupport::finishSceneTransition();
        EXPECT_EQ(scenes->getCurSceneID(), c.reached);
        // Stays empty when no message box is found, which matches the empty refusal of the doors
        // that open.
        std::string box;
        for (engine::Node* child : scenes->getCurScene()->getChildren())
            if (auto* b = dynamic_cast<cMessageBox*>(child)) box = b->getBodyText();
        EXPECT_EQ(box, c.refusal);
        // The attack lobby takes over the difficulty already chosen for the day in PvP.
        if (c.reached == SCENE_TREASUREPVPATTACK) { EXPECT_EQ(attack->getDifficult(), 2); }
        popups->removeAllInstantPopup();
        enter(SCENE_LOBBY);
    }
    // Without a usable dice the door explains what is missing.
    cGlobal::sharedClass()->getInventory()->DelItem(12);
    // This visit opens on the stages tab, yet the door still answers, because the command goes
    // straight to the PvP menu's layer. The cards are still owned, so the deleted dice is the only
    // thing missing.
    enter(SCENE_TREASURE_SELECT);
    ASSERT_TRUE(select->getPvpMenu()->getBgLayer()->sendCommand("<btn>Btn_defend"));
    EXPECT_NE(popups->getInstantPopupByTag(cTreasureCanNotEnterPopupEx::kTag), nullptr);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_TREASURE_SELECT);
}

}  // namespace
