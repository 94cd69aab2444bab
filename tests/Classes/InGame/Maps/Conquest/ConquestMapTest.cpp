// The conquest map process on the loopback peer: when the camps appear, the handler convention
// under a script layer, the requests' bodies and the watcher's clean-up, the fortress marks,
// the attack-or-upgrade turn, the bombs' timing and the tour and beach defence.
#include <gtest/gtest.h>

#include "screens/Script/MapHooks/cScriptDominianMap.h"

#include <string>
#include <vector>

#include "ConquestFixture.h"
#include "screens/InGame/Maps/Conquest/CDominianBaseAttackChoosePopUp.h"
#include "screens/InGame/Maps/Conquest/CDominianBaseAttackORUpgradeChoosePopUp.h"
#include "screens/InGame/Maps/Conquest/CDominianBombInfoPopUp.h"
#include "screens/InGame/Maps/Conquest/CDominianDeffenceInfoPopUp.h"
#include "screens/InGame/Maps/Conquest/CDominianStartBuildOrRepairChoosePopUp.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "model/cUtil.h"
#include "engine/Director.h"

namespace {

using namespace conquesttest;

// Adds to the shared conquest fixture the helpers that these tests use to run frames, read what is
// drawn and press popup buttons. Telegram timing is tested with at(), while anything that depends
// on actions needs runFor.
class ConquestMapTest : public Conquest {
protected:
    // Frames of the director (actions) and the messenger, on the virtual clock.
    void runFor(int ms) {
        // The step is fixed at 20 ms and must match the 0.02 s given to the director, or actions
        // and telegrams drift apart. A length that is no multiple of 20 is rounded up: runFor(30)
        // runs two frames and moves the clock by 40 ms.
        for (int t = 0; t < ms; t += 20) {
            engine::Director::getInstance()->mainLoop(0.02f);
            // The messenger moves after the director, so a telegram that falls due within a frame
            // is delivered once that frame's actions have run.
            at(nowMs + 20);
        }
    }
    // Returns the scene each matching effect is drawing now, in the order of the board's children,
    // so callers can compare both the names and their order. Effects nested deeper than the
    // board's direct children are not found.
    std::vector<std::string> boardEffects(const char* file) const {
        std::vector<std::string> names;
        for (engine::Node* child : board->getChildren()) {
            auto* sprite = dynamic_cast<CCZqSpriteACT*>(child);
            // The file is matched by a part of its resolved name, which lets callers leave out the
            // folder and the extension. The cast result is tested first because children of other
            // types give null.
            if (!sprite || sprite->getResolvedFileName().find(file) == std::string::npos) continue;
            names.push_back(sprite->getMultiSceneName(sprite->aniGetDrawingNo()));
        }
        return names;
    }
    // A button's command as the popup's layout sends it.
    template <class P>
    static void press(P* popup, const char* name) {
        // The command is passed as an untyped pointer, hence the two casts. The call goes straight
        // to the popup and does not look at whether the button is enabled.
        popup->onCommand(nullptr, static_cast<void*>(const_cast<char*>(name)));
    }
    // Finds the first direct child of the stage that has the wanted type. Null means there is
    // none, which the tests also use to prove that a popup has closed.
    template <class T>
    T* stageChild() const {
        for (engine::Node* child : stageNode->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
};

// State 4 schedules the camps and state 5 does not. The delay grows with the number of players:
// 2800 ms for two and 3800 ms for four.
TEST_F(ConquestMapTest, CampsAreBuiltAfterThePlayOrderEffectByThePlayersPresent) {
    struct Case {
        int present;
        int state;
        int builtAfter;  // -1: nothing is built
    } cases[] = {{4, 4, 3800}, {2, 4, 2800}, {4, 5, -1}};
    // The case that expects nothing comes last. By then the two earlier telegrams have been
    // delivered, so a pending one could only come from its own message.
    for (const Case& c : cases) {
        // Slot 0 is left alone and counts as present. With present = 2, slot 1 gets user 501 and
        // slots 2 and 3 get 0, which marks them as empty.
        for (int slot = 1; slot < 4; ++slot)
            helper->GetPlayerInfo(slot)->GetUserInfo()->userUID = slot < c.present ? 500 + slot : 0;
        // Taken before the message goes in, so that the delay is measured from its arrival.
        const int64_t start = nowMs;
        Bytes turn;
        turn.i32(kMine).i32(c.state).i32(30).u8(0).i32(0);
        receive(netid::SC_TURN_STATE, turn);
        if (c.builtAfter < 0) {
            EXPECT_FALSE(pending(cDominianMap::TEL_BOARD_BUILD_BASECAMP)) << c.state;
            continue;
        }
        // Due at the delay: delivered once that time has passed.
        at(start + c.builtAfter);
        // At exactly the due time the telegram is still waiting, and one millisecond later it is
        // gone. For four players that is 3800 and 3801.
        EXPECT_TRUE(pending(cDominianMap::TEL_BOARD_BUILD_BASECAMP)) << c.present;
        at(start + c.builtAfter + 1);
        EXPECT_FALSE(pending(cDominianMap::TEL_BOARD_BUILD_BASECAMP)) << c.present;
    }
}

// Follows one message down three roads: handled directly, posted as a telegram under a script
// layer, and handed to an in-game script. Each step uses a different square, so an earlier level
// cannot pass for a later one.
TEST_F(ConquestMapTest, UnderAScriptLayerAHandlerPostsItsTelegramAndAnInGameScriptTakesIt) {
    // Without a layer the landmark level is stored at once, and the same 500 ms later when delayed.
    receive(netid::SC_UPGRADE_LANDMARK, body({kMine, 12, 3}));
    EXPECT_EQ(record(12).cLandMarkLevel, 3);
    // Calls the handler itself with a delay, since the network message has no field for one. The
    // level stays 0 at 500 ms and becomes 2 at 501 ms.
    conquest->RECV_NET_UPGRADE_LANDMARK(500, nullptr, kMine, 4, 2);
    at(nowMs + 500);
    EXPECT_EQ(record(4).cLandMarkLevel, 0);
    at(nowMs + 1);
    EXPECT_EQ(record(4).cLandMarkLevel, 2);
    // A layer up: the message only posts; delivered, the telegram does the work.
    raiseScriptLayer();
    receive(netid::SC_UPGRADE_LANDMARK, body({kMine, 20, 1}));
    EXPECT_TRUE(pending(cDominianMap::TEL_RECV_NET_UPGRADE_LANDMARK));
    // Still 0 here: under the layer even a message without delay waits for the next move of the
    // clock.
    EXPECT_EQ(record(20).cLandMarkLevel, 0);
    at(nowMs + 1);
    EXPECT_EQ(record(20).cLandMarkLevel, 1);
    // With an in-game script the telegram reaches only the script system, which leaves the
    // landmark as it was.
    receive(netid::SC_UPGRADE_LANDMARK, body({kMine, 28, 2}));
    // The flag is raised after the message has posted its telegram. This shows that the receiver
    // is chosen at delivery and not when the telegram is made.
    CScriptMgr::sharedClass()->SetUseInGameScript(true);
    EXPECT_TRUE(pending(cDominianMap::TEL_RECV_NET_UPGRADE_LANDMARK));
    at(nowMs + 1);
    // Without this check the unchanged level below could just mean that the telegram was still
    // waiting.
    EXPECT_FALSE(pending(cDominianMap::TEL_RECV_NET_UPGRADE_LANDMARK)) << "delivered";
    EXPECT_EQ(record(28).cLandMarkLevel, 0);
}

// Compares whole bodies, so a missing, extra or reordered field fails. The three effect requests,
// 6055, 6057 and 6061, carry the server number alone although their senders are also given a camp.
TEST_F(ConquestMapTest, RequestsCarryTheirExactBodies) {
    Bytes power;
    // The sender takes a whole percentage and the body holds a fraction: 42 becomes 0.42f. With
    // the server number and the last argument this makes 12 bytes.
    power.i32(kMine).f32(0.42f).i32(2);
    Bytes bomber;
    // The flag travels as a single byte, so this body has 9 bytes and not 12.
    bomber.i32(kMine).i32(12).u8(1);
    struct Case {
        int id;
        std::function<void()> send;
        std::vector<char> expected;
    } cases[] = {
        {6052, [&] { conquest->SEND_ATTACK_BASECAMP_CHOOSE(0, nullptr, kMine, 12); }, body({kMine, 12})},
        {6053, [&] { conquest->SEND_UPGRADE_BASECAMP_CHOOSE(0, nullptr, kMine); }, body({kMine})},
        {6054, [&] { conquest->SEND_ATTACT_BASECAMP(0, nullptr, kMine, 42, 2); }, power},
        {6055, [&] { conquest->SEND_ATTACT_BASECAMP_EFFECT(0, nullptr, kMine, 12, kMine); }, body({kMine})},
        {6056, [&] { conquest->SEND_ATTACT_BASECAMP_BOMBER_CHOOSE(0, nullptr, kMine, 12, true); }, bomber},
        {6057, [&] { conquest->SEND_LINE_ATTACT_BASECAMP_EFFECT(0, nullptr, kMine, 12); }, body({kMine})},
        {6058, [&] { conquest->SEND_NET_BASECAMP_REPAIR(0, nullptr, kMine, 4); }, body({kMine, 4})},
        {6059, [&] { conquest->SEND_START_POS_CHOOSE(0, nullptr, kMine, 1); }, body({kMine, 1})},
        {6060, [&] { conquest->SEND_TEMP_BACECAMP_CHOOSE(0, nullptr, kMine, 20); }, body({kMine, 20})},
        {6061, [&] { conquest->SEND_TEMP_BACECAMP_EFFECT(0, nullptr, kMine, 20); }, body({kMine})},
    };
    for (const Case& c : cases) {
        c.send();
        EXPECT_EQ(sent(c.id), c.expected) << c.id;
    }
    // Delayed, a request is its telegram first and goes when it falls due.
    const int before = count(6052);
    // Camp 28 differs from the 12 sent in the table above, so the body checked at the end must
    // belong to this delayed request.
    conquest->SEND_ATTACK_BASECAMP_CHOOSE(300, nullptr, kMine, 28);
    EXPECT_TRUE(flushed());
    EXPECT_EQ(count(6052), before);
    // One millisecond past the delay of 300, because a telegram is still held at its exact due
    // time.
    at(nowMs + 301);
    EXPECT_EQ(sent(6052), body({kMine, 28}));
}

// The state of a square decides which request its tap sends: 15 the attack choice, 17 the
// temporary camp, 18 the repair and 16 the bomber. The tap takes the state from the square, so it
// has to be set again before each one.
TEST_F(ConquestMapTest, SquareTapsInTheConquestStatesSendTheChoices) {
    struct Case {
        int state;
        int id;
        std::vector<char> expected;
    } cases[] = {{15, 6052, body({kMine, 20})}, {17, 6060, body({kMine, 20})}, {18, 6058, body({kMine, 20})}};
    for (const Case& c : cases) {
        square(20)->changeState(c.state);
        square(20)->clickBlock();
        EXPECT_EQ(sent(c.id), c.expected) << c.state;
        // Back in state 1 the square no longer offers the choice, so a second tap cannot send the
        // same request again.
        EXPECT_EQ(square(20)->getState(), 1) << c.state;
    }
    square(12)->changeState(16);
    square(12)->clickBlock();
    const std::vector<char> bomb = sent(6056);
    // This must stop the test on a wrong size, because the reads below index up to byte 8. Two
    // 4-byte numbers and one flag byte give the 9.
    ASSERT_EQ(bomb.size(), 9u);
    EXPECT_EQ(readI32(bomb, 0), kMine);
    EXPECT_EQ(readI32(bomb, 4), 12);
    EXPECT_EQ(bomb[8], 1);
}

// A watching client must not speak for a player, yet its board has to end up the same as theirs.
// So the senders skip the request but still clear the bombs, the camp buff and the attacker's
// energy.
TEST_F(ConquestMapTest, AWatcherSendsNoEffectRequestsYetClearsTheTarget) {
    camp(4, kRival, 2, 500, 900);
    camp(12, kThird, 1, 300, 300);
    stSTRUCT_INFO attacker = record(4);
    // A value other than 0, so that the 0 expected at the end proves a reset.
    attacker.iBaseCampEnergy = 77;
    square(4)->setStructInfo(attacker);
    // Loads the target with two bombs and the buff. It runs before each sender because the one
    // before has already cleared both, and a sender that cleared nothing would otherwise pass.
    auto arm = [] {
        stSTRUCT_INFO target = record(12);
        target.cBomb = 2;
        square(12)->setStructInfo(target);
        square(12)->setCampBuff(true);
    };
    cGlobal::sharedClass()->setWatchingObserveGame(true);
    const std::vector<std::function<void()>> senders = {
        [&] { conquest->SEND_ATTACT_BASECAMP_EFFECT(0, nullptr, -1, 12, kRival); },
        [&] { conquest->SEND_LINE_ATTACT_BASECAMP_EFFECT(0, nullptr, -1, 12); },
        [&] { conquest->SEND_TEMP_BACECAMP_EFFECT(0, nullptr, -1, 12); },
    };
    for (const auto& send : senders) {
        arm();
        send();
        EXPECT_EQ(record(12).cBomb, 0);
        EXPECT_FALSE(square(12)->getCampBuff());
    }
    // Copied into a plain int first, since the record is packed and the check takes its arguments
    // by reference. The attacker's energy is not loaded again by arm(), so it is checked once
    // after all three senders.
    const int energy = record(4).iBaseCampEnergy;
    EXPECT_EQ(energy, 0);
    conquest->SEND_NET_BASECAMP_REPAIR(0, nullptr, -1, 12);
    // Repair, 6058, is covered as well as the three effect requests, although it has no clean-up
    // to check.
    for (int id : {6055, 6057, 6058, 6061}) EXPECT_TRUE(nothingSent(id)) << id;
}

// Each row decides one camp, waits for the marks and then hides them again. An own camp shows mark
// 0 with or without a script layer. An opponent's camp shows marks 1 to 3 under the layer and none
// without it.
TEST_F(ConquestMapTest, DecidedCampsCarryTheirRecordAndShowTheFortressMarks) {
    // The body is six numbers and 32 further bytes, 56 in all. The numbers are server, camp,
    // maximum HP, current HP, energy and attack.
    auto decided = [&](int server, int camp) {
        Bytes b;
        b.i32(server).i32(camp).i32(1000).i32(800).i32(40).i32(25).zeros(32);
        receive(netid::SC_DECIDED_BASECAMP, b);
        at(nowMs + 1);  // under a script layer the record is stored when its telegram is delivered
    };
    // A mark is found by its number added to a base tag, and null means that it is not on the
    // board.
    auto mark = [&](int m) { return board->getChildByTag(cDominianMap::kTagFortressMark + m); };
    struct Case {
        bool script;
        int server;
        int camp;
        std::vector<std::pair<int, int>> marks;  // mark, square
    } cases[] = {{true, kMine, 4, {{0, 4}}},
                 {true, kRival, 20, {{1, 20}, {2, 12}, {3, 28}}},
                 {false, kMine, 12, {{0, 12}}},
                 {false, kRival, 28, {}}};
    for (const Case& c : cases) {
        // Set before the message arrives, because the handler looks at the layer when it decides
        // between storing at once and posting.
        script.setIsScriptLayer(c.script);
        g_pScriptSystem = &script;
        // Taken before decided(), which itself moves the clock by 1 ms.
        const int64_t start = nowMs;
        decided(c.server, c.camp);
        const stSTRUCT_INFO info = record(c.camp);
        // Copies: the record is packed.
        const int fields[] = {info.bOwnerFlag,     info.OwnerServPNum,   info.cBaseCampLevel, info.iBaseCampMaxHp,
                              info.iBaseCampCurHp, info.iBaseCampEnergy, info.iBaseCampAttack};
        // The owner flag and the level are not among the six numbers sent. Deciding a camp sets
        // both to 1.
        EXPECT_EQ(std::vector<int>(std::begin(fields), std::end(fields)),
                  (std::vector<int>{1, c.server, 1, 1000, 800, 40, 25}));
        at(start + 5000);
        for (int m = 0; m < cDominianMap::kFortressMarks; ++m) EXPECT_EQ(mark(m), nullptr) << m;
        // The marks take 5000 ms. The check comes at 5002 because a telegram goes out just after
        // its due time and the script layer's own telegram costs one more millisecond.
        at(start + 5002);
        int shown = 0;
        for (int m = 0; m < cDominianMap::kFortressMarks; ++m) shown += mark(m) ? 1 : 0;
        // Counting all marks also catches one that is shown but not listed in the row.
        EXPECT_EQ(shown, static_cast<int>(c.marks.size())) << c.camp;
        // Inside this loop the name at is the square of the mark and hides the fixture's clock
        // function of the same name.
        for (const auto& [m, at] : c.marks) {
            ASSERT_NE(mark(m), nullptr) << m;
            EXPECT_EQ(mark(m)->getPosition(), square(at)->getBlockCenterByBoard()) << m;
        }
        // The next dice throw hides all six.
        script.setIsScriptLayer(false);
        // The layer is lowered first so that the dice message acts at once instead of posting.
        // Hiding the marks here also gives the next row an empty board.
        receive(netid::SC_DONE_THROW_DICE, std::vector<char>(220, 0));
        for (int m = 0; m < cDominianMap::kFortressMarks; ++m) EXPECT_EQ(mark(m), nullptr) << m;
    }
}

// The camp under the player decides what is offered: repair when HP is missing, upgrade when it is
// whole and below level 3, and the attack choice when it is whole at level 3.
TEST_F(ConquestMapTest, TheTurnsNoticeOffersUpgradeRepairOrTheAttackChoice) {
    // The one opponent camp on the board, which makes the outcome of the attack row certain.
    camp(12, kRival, 3, 900, 900);
    struct Case {
        int level;
        int hp;
        bool rich;
        int kind;  // -1: the attack choice follows
    } cases[] = {{3, 1000, true, -1}, {3, 600, false, 1}, {3, 600, true, 1}, {2, 1000, true, 0}, {2, 1000, false, 0}};
    for (const Case& c : cases) {
        // Maximum HP is 1000 in all rows, so 600 is a damaged camp and 1000 a whole one.
        camp(4, kMine, c.level, c.hp, 1000);
        const int64_t cost = c.kind == 0 ? square(4)->UpgradeMoney(2) : square(4)->RepairMoney(1);
        // Tests the exact border: cash equal to the cost is enough, and one less is not.
        setCash(0, c.rich ? cost : cost - 1);
        receive(netid::SC_BASE_ATTACK_OR_UPGRADE_CHOOSE, body({kMine}));
        auto* popup = dynamic_cast<CDominianBaseAttackORUpgradeChoosePopUp*>(onStage(0x4000, 16));
        if (c.kind < 0) {
            // The attack row has no popup to inspect or remove, so it leaves the loop early.
            EXPECT_EQ(popup, nullptr);
            // The only opponent camp is chosen at once.
            EXPECT_EQ(sent(6052), body({kMine, 12}));
            continue;
        }
        ASSERT_NE(popup, nullptr) << c.level << " " << c.hp;
        // One popup class serves both offers and tells them apart by its scene and by the button
        // that carries the action: btn2 for the upgrade, btn3 for the repair.
        EXPECT_EQ(popup->getMultiSceneName(), c.kind == 0 ? "attackpop1" : "attackpop2");
        auto* action = popup->getControlAsCCZqMenuItemSprite(c.kind == 0 ? "<btn>btn2" : "<btn>btn3");
        ASSERT_NE(action, nullptr);
        // A player who cannot pay still gets the popup, but with the action disabled and the price
        // hidden.
        EXPECT_EQ(action->isEnabled(), c.rich);
        auto* price = dynamic_cast<CCZqFont*>(popup->getControl("<_text>rondel"));
        ASSERT_NE(price, nullptr);
        if (c.rich) EXPECT_EQ(std::string(price->getText().c_str()), cUtil::NumToKorAccountMoney(cost, 4, false).c_str());
        else EXPECT_FALSE(price->isVisible());
        // Upgrade and repair send the same choice.
        if (c.rich) {
            press(popup, c.kind == 0 ? "<btn>btn2" : "<btn>btn3");
            EXPECT_EQ(sent(6053), body({kMine}));
        }
        // The lookup goes by z-order and tag, so a popup left here could be found in place of the
        // next row's.
        stageNode->removeChildWithZorderTag(0x4000, 16);
    }
}

// Under the script layer the popup, the report of the press and the request all have to work
// together. Both the notice and the request become telegrams, so the clock is moved after each.
TEST_F(ConquestMapTest, UnderTheTutorialsLayerTheCampPopupShowsItsHintAndReportsThePress) {
    camp(4, kMine, 1, 1000, 1000);
    // Exactly the price of the upgrade, so that its button can be used.
    setCash(0, square(4)->UpgradeMoney(1));
    raiseScriptLayer();
    conquest->BOARD_POP_SELECT_BASE_ATTACK_OR_UPGRADE_NOTICE(0, nullptr, kMine);
    at(nowMs + 1);
    auto* popup = dynamic_cast<CDominianBaseAttackORUpgradeChoosePopUp*>(onStage(0x4000, 16));
    ASSERT_NE(popup, nullptr);
    CCZqMenuItemSprite* attack = popup->getControlAsCCZqMenuItemSprite("<btn>btn1");
    ASSERT_NE(attack, nullptr);
    EXPECT_FALSE(attack->isEnabled());  // the hint waits on the upgrade
    // The tutorial's upgrade effect that the conquest hook keeps on the scene goes with the press.
    engine::Node* effectParent = engine::Node::create();
    stage->addChild(effectParent);
    CCZqSpriteACT* effect = CCZqSpriteACT::spriteSceneWithFile("spr/m6/pop_notice.zqspr", "tuto_btn1");
    ASSERT_NE(effect, nullptr);
    effectParent->addChild(effect);
    ASSERT_NE(script.getScriptDominian(), nullptr);
    script.getScriptDominian()->setUpgradeEffect(effect);
    press(popup, "<btn>btn2");
    // The press is reported to the script at once, before the request goes out.
    EXPECT_EQ(script.getButtonClick(false), 101);
    EXPECT_TRUE(effectParent->getChildren().empty());
    EXPECT_EQ(script.getScriptDominian()->getUpgradeEffect(), nullptr);
    // Under the layer the request was only posted by the press and needs this step of the clock to
    // be sent.
    at(nowMs + 1);
    EXPECT_EQ(sent(6053), body({kMine}));
}

// With more than one possible target the client must not choose by itself. It opens the targets
// for a tap and sends nothing until then, unlike the case of a single opponent camp.
TEST_F(ConquestMapTest, SeveralTargetsAreOfferedOnTheBoardAndOthersSeeTheAlarm) {
    camp(12, kRival, 1, 900, 900);
    camp(20, kThird, 1, 900, 900);
    camp(28, 3, 1, 900, 900);
    camp(4, kThird, 1, 900, 900, true);  // a temporary camp is no target
    conquest->BOARD_POP_SELECT_BASE_ATTACK_CHOOSE(0, nullptr, kMine);
    // State 15 marks a square that can be chosen, and state 20 one that cannot, be it the
    // temporary camp on 4 or the plain square 5.
    EXPECT_EQ(square(12)->getState(), 15);
    EXPECT_EQ(square(20)->getState(), 15);
    EXPECT_EQ(square(28)->getState(), 15);
    EXPECT_EQ(square(4)->getState(), 20);
    EXPECT_EQ(square(5)->getState(), 20);
    EXPECT_NE(dynamic_cast<CDominianBaseAttackChoosePopUp*>(onBoard(0x4000, 0)), nullptr);
    EXPECT_TRUE(nothingSent(6052));
    // The same call for a player of another client offers no choice here and puts the alarm with
    // text 49 on his piece.
    conquest->BOARD_POP_SELECT_BASE_ATTACK_CHOOSE(0, nullptr, kRival);
    // Must stop the test when empty, because back() on an empty list is undefined.
    ASSERT_FALSE(pieces[1]->named("alarm").empty());
    EXPECT_EQ(pieces[1]->named("alarm").back().a, 49);
}

// The first bomb is stored at once and starts an effect. A second one that arrives meanwhile is
// held back 700 ms, so the count does not run ahead of what is drawn.
TEST_F(ConquestMapTest, TheFirstBombShowsItsInformationAndTheNextWaitsForTheFirstEffect) {
    camp(12, kRival, 1, 900, 900);
    // The third number is the bomb count on square 12. It is a total and not an addition: sending
    // 2 after 1 leaves 2.
    auto bomb = [&](int count) {
        Bytes b;
        b.i32(kMine).i32(12).i32(count).i32(7).i32(8).u8(0);
        receive(netid::SC_SET_BOMBER_UPDATE, b);
    };
    bomb(1);
    EXPECT_EQ(record(12).cBomb, 1);  // at once
    EXPECT_EQ(conquest->getBombAnchor(12), square(12)->getBlockCenterByBoard());
    ASSERT_NE(stageChild<CDominianBombInfoPopUp>(), nullptr);
    // Both bombs are sent without moving the clock, so the second finds the first effect at its
    // very beginning.
    const int64_t start = nowMs;
    bomb(2);
    EXPECT_EQ(record(12).cBomb, 1);
    at(start + 700);
    EXPECT_EQ(record(12).cBomb, 1);
    at(start + 701);
    EXPECT_EQ(record(12).cBomb, 2);
    // The information popup closes itself after 2.5 s.
    runFor(2300);
    // The popup counts director frames, which at() does not run. The clock has moved 701 + 2300 =
    // 3001 ms here, but the popup has seen 2300 ms and is still open. The next 1200 ms take it
    // past 2500.
    EXPECT_NE(stageChild<CDominianBombInfoPopUp>(), nullptr);
    runFor(1200);
    EXPECT_EQ(stageChild<CDominianBombInfoPopUp>(), nullptr);
}

// With a delay there is no popup yet when the call returns, so the caller gets null and has
// nothing to keep or remove. With delay 0 it gets the popup, already placed beside the square.
TEST_F(ConquestMapTest, TheRepairOfferIsHandedBackOnlyWhenDrawnAtOnce) {
    camp(4, kMine, 2, 500, 900);
    EXPECT_EQ(square(4)->BLOCK_EFFECT_REPAIR_RECOM(300, conquest), nullptr);
    CCZqPopupX* offer = square(4)->BLOCK_EFFECT_REPAIR_RECOM(0, conquest);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getParent(), square(4)->getParent());
}

// Landing on the owner's tour square defends his camps on 4 and 20. The temporary camp on 28 and
// the other player's on 12 must not appear in the effects.
TEST_F(ConquestMapTest, ATollOnATourSquareDefendsEveryPermanentCampOfItsOwner) {
    camp(4, kRival, 1, 900, 900);
    camp(20, kRival, 2, 900, 900);
    camp(28, kRival, 1, 900, 900, true);  // temporary: no defence
    camp(12, kThird, 1, 900, 900);
    // Within this lambda the parameter named square hides the fixture's function of that name.
    auto toll = [&](int square, int count, uint8_t flag) {
        Bytes b;
        b.i32(kRival).i32(square);
        // The record is 108 bytes long: 1 + 4 + 5 + 4 + 1 + 1 = 16 bytes are written one by one
        // and 92 zeros fill the rest. It starts at offset 8, so the flag, its sixteenth byte, lies
        // at 23.
        b.u8(1).i32(kRival).zeros(5).i32(count).zeros(1).u8(flag).zeros(108 - 16);
        b.i32(0);
        receive(netid::SC_UPDATE_STRUCT_INFO, b);
    };
    // The count picks the effect, buff1 or buff2, and the information popup comes with count 1
    // alone. A set flag, or a square that is not the tour square, leaves out effects and popup
    // alike.
    struct Case {
        int square;
        int count;
        uint8_t flag;  // the byte at body offset 23
        std::vector<std::string> effects;
        bool popup;
    } cases[] = {{kTour, 1, 0, {"buff1_1_4", "buff1_1_20"}, true},
                 {kTour, 2, 0, {"buff2_1_4", "buff2_1_20"}, false},
                 {kTour, 1, 1, {}, false},
                 {5, 1, 0, {}, false}};
    for (const Case& c : cases) {
        own(c.square, kRival);
        toll(c.square, c.count, c.flag);
        EXPECT_EQ(boardEffects("GameEffectBuff"), c.effects) << c.count;
        // The popups are counted instead of just looked up, so that a second one would fail the
        // row.
        const int popups = [&] {
            int n = 0;
            for (engine::Node* child : stageNode->getChildren()) n += dynamic_cast<CDominianDeffenceInfoPopUp*>(child) ? 1 : 0;
            return n;
        }();
        EXPECT_EQ(popups, c.popup ? 1 : 0) << c.count;
        // Lets this row's effects and popup run out. The next row reads the same board and stage
        // and would otherwise find them there.
        runFor(3000);
    }
}

// The choice puts every square tested here into a state: 18 for a repair, 4 for a free build and
// 20 for no choice. The confirmation button is the way to finish without taking any of them.
TEST_F(ConquestMapTest, TheStartSquareChoiceOffersBuildsRepairsAndItsConfirmation) {
    camp(4, kMine, 2, 500, 900);
    camp(12, kMine, 2, 900, 900);
    camp(20, kRival, 1, 100, 900);
    own(5, kMine);
    own(6, kRival);
    receive(netid::SC_START_POS_CHOOSE, body({kMine, 1, 1}));
    // Damaged means current HP below the maximum, here 500 of 900. The whole camp on 12 has
    // nothing to repair.
    EXPECT_EQ(square(4)->getState(), 18);   // damaged own camp: repair
    EXPECT_EQ(square(12)->getState(), 20);  // full HP
    EXPECT_EQ(square(20)->getState(), 20);  // an opponent's
    EXPECT_EQ(square(5)->getState(), 4);    // own square: free build
    EXPECT_EQ(square(6)->getState(), 20);
    auto* popup = dynamic_cast<CDominianStartBuildOrRepairChoosePopUp*>(onBoard(0x4000, 18));
    ASSERT_NE(popup, nullptr);
    press(popup, "<btn>taxOk");
    EXPECT_EQ(sent(6059), body({kMine, 1}));
    // The confirmation also takes back the offers on the board, so that no square can still be
    // tapped afterwards.
    EXPECT_EQ(square(4)->getState(), 1);
    // Another player's choice: only the alarm on his piece.
    receive(netid::SC_START_POS_CHOOSE, body({kRival, 1, 0}));
    ASSERT_FALSE(pieces[1]->named("alarm").empty());
    // The text is 51 here and 49 for the attack choice, so the alarm tells the others which
    // decision is being made.
    EXPECT_EQ(pieces[1]->named("alarm").back().a, 51);
}

// The popup refuses the press by the player it was made for. A refusal must leave everything as it
// was: no request, the square still on offer and the popup still open.
TEST_F(ConquestMapTest, TheStartSquareConfirmationOfAPlayerThisClientDoesNotControlSendsNothing) {
    camp(4, kRival, 2, 500, 900);
    square(4)->changeState(18);
    // Built by hand, because the message for another player shows only the alarm and never this
    // popup.
    auto* popup = CDominianStartBuildOrRepairChoosePopUp::node();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->initDominianStartBuildOrRepairChoosePopUp(kRival));
    // Placed at the z-order and tag the game itself uses, so that a removal by tag would hit it
    // and be noticed.
    board->addChildWithZorderTag(popup, 0x4000, 18);
    press(popup, "<btn>taxOk");
    EXPECT_TRUE(nothingSent(6059));
    EXPECT_EQ(square(4)->getState(), 18);
    EXPECT_NE(onBoard(0x4000, 18), nullptr);
}

// Kinds 21 to 25 each have their text. Kind 26 has none, and kind 21 for another player shows
// nothing on this client.
TEST_F(ConquestMapTest, GameNoticesOfTheConquestKindsShowOnTheControllingClient) {
    struct Case {
        int server;
        int kind;
        const char* key;
    } cases[] = {{kMine, 21, "popNoBomberSet"},       {kMine, 22, "popNoStartAction"},
                 {kMine, 23, "popNoBaseCampAction"}, {kMine, 24, "popMaxEnergy"},
                 {kMine, 25, "popNotHaveBombMoney"}, {kMine, 26, nullptr},
                 {kRival, 21, nullptr}};
    for (const Case& c : cases) {
        // The board keeps a list of calls. Clearing it makes the single notice below belong to
        // this row.
        board->calls.clear();
        receive(netid::SC_GAME_NOTIFY, body({c.server, c.kind, 0}));
        const std::vector<moneytest::Call> notices = board->named("notice");
        if (!c.key) {
            EXPECT_TRUE(notices.empty()) << c.kind;
            continue;
        }
        ASSERT_EQ(notices.size(), 1u) << c.kind;
        EXPECT_EQ(notices[0].text, c.key);
    }
}

TEST_F(ConquestMapTest, OnlyTheAttackResultAndTheDiceHidingAreDeliveredInAnInvisibleReplay) {
    // An entry from outside the conquest range. Its absence at the end shows that the map replaces
    // the list instead of adding to it.
    CMessenger::sharedClass()->addMustProcessMsg(999);
    conquest->initMustVisibleMsg();
    // Covers all 45 telegram numbers from 350 to 394, so a telegram wrongly let through fails by
    // its number.
    for (int id = 350; id <= 394; ++id)
        EXPECT_EQ(CMessenger::sharedClass()->isMustProcessMsg(id), id == 393 || id == 394) << id;
    EXPECT_FALSE(CMessenger::sharedClass()->isMustProcessMsg(999));
}

// Bad input must leave the record untouched: a body one byte short, a square that holds no camp,
// and a server number without a player.
TEST_F(ConquestMapTest, ShortBodiesAndCampsOffTheirSquaresChangeNothing) {
    Bytes full;
    full.i32(kMine).i32(4).i32(1000).i32(800).i32(40).i32(25).zeros(32);
    std::vector<char> cut = full;
    // Leaves 55 of the 56 bytes. The missing one belongs to the trailing zeros, so the length
    // itself must be checked and not just the fields in use.
    cut.pop_back();
    receive(netid::SC_DECIDED_BASECAMP, cut);
    EXPECT_EQ(record(4).bOwnerFlag, 0);
    Bytes offSquare;
    offSquare.i32(kMine).i32(5).i32(1000).i32(800).i32(40).i32(25).zeros(32);
    receive(netid::SC_DECIDED_BASECAMP, offSquare);  // square 5 is a city
    EXPECT_EQ(record(5).bOwnerFlag, 0);
    receive(netid::SC_TEMP_BASECAMP_UPDATE, body({9, 4, 2, 30}));  // server 9: no slot
    EXPECT_EQ(record(4).bOwnerFlag, 0);
    // The same body with a valid server is accepted, which pins the refusal above on the server
    // number. Its last number, 30, becomes the attack.
    receive(netid::SC_TEMP_BASECAMP_UPDATE, body({kRival, 4, 2, 30}));
    EXPECT_EQ(record(4).bTempBaseCamp, 1);
    // A copy for the same reason as elsewhere: the field lies in a packed record.
    const int attack = record(4).iBaseCampAttack;
    EXPECT_EQ(attack, 30);
}

}  // namespace
