/*
 * Builds a treasure duel that a test can play by hand. SetUp writes small grade, stage and dice
 * tables, loads them, gives the player gold and three cards and connects the peer, and startDuel
 * then fills in the ready info and enters the scene. From there a test delivers message bodies
 * built with put, ints or attackStart, lets time pass through until, and reads the board back as
 * scene names, texts and marks. The table values are round numbers, so expected scores and prices
 * can be worked out on paper.
 */
#pragma once
// The treasure duel scene over the loopback peer with its grade, stage and dice tables, three
// owned cards, a duel started at will and the outcome body of 8107.
#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "../../Util/Mission/TreasureHubFixture.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/cImgNumber.h"
#include "screens/Treasure/TreasureDuelRecords.h"
#include "screens/Treasure/cAttackCardSelectPopup.h"
#include "screens/Treasure/cTreasureResultPopups.h"
#include "screens/Treasure/cTreasureRetryPopup.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/MathUtil.h"
#include "screens/Script/CScriptMgr.h"
#include "engine/MenuItem.h"
#include "support/DrawingSurface.h"
#include "support/TempDir.h"
#include "support/GuideLua.h"
#include "support/ScopedRestore.h"
#include "support/ShownScene.h"

namespace treasureduel {
using namespace treasurehub;

// startDuel puts this id in the ready info and SetUp writes the one stage row under it, so both
// must keep using the same constant.
inline constexpr int kStageKey = 7;         // the stage row's id
// A dice key is the total times 1000 plus the row's id: 9001 splits into total 9 and id 1, and the
// faces 2 + 3 + 4 add up to that total.
inline constexpr int kDiceKey = 9001;       // total 9: dice 2, 3, 4
inline constexpr int kOtherDiceKey = 12002;  // total 12: dice 6, 5, 1

// Appends the object's raw bytes, padding included, so T has to be trivially copyable and laid out
// as the message expects. Fields follow one another with no gap between calls, which makes the
// order of the put calls the wire format.
template <class T>
void put(std::vector<char>& body, const T& value) {
    const char* at = reinterpret_cast<const char*>(&value);
    body.insert(body.end(), at, at + sizeof value);
}

class TreasureDuelTest : public TreasureHubTest {
protected:
    void SetUp() override {
        TreasureHubTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so it has to be
        // checked here before more is built on top.
        if (HasFatalFailure()) return;
        ZqFileUtils::RemoveAllSearchPaths();
        for (const char* dir : {"/duel", "/treasure", "/popups"}) ZqFileUtils::AddSearchPath(::testsupport::fixturePath(dir));
        ZqFileUtils::AddSearchPath(m_dir.path().c_str());
        ZqFileUtils::ClearSearchPath();
        // With these numbers the price of a dice change can rise to 100 + 50 x 4 = 300. The
        // ScopedRestore members below were constructed from the earlier values before SetUp ran.
        TREASURE_DICE_CHANGE_GOLD = 100;
        TREASURE_DICE_CHANGE_GOLD_PER = 50;
        TREASURE_DICE_CHANGE_MAX = 4;
        std::vector<TREASURE_CARD_GRADE> grades;
        // A card's score starts from its grade times ten: grade 2 gives 20, grade 3 gives 30 and
        // grade 5 gives 50. The expected fight scores in the tests are built on this.
        for (int grade = 2; grade <= 5; ++grade) grades.push_back(TREASURE_CARD_GRADE{grade, grade * 10, 0, 0, 0, 0});
        write("Data/Grade.dat", grades);
        ASSERT_TRUE(tables.LoadTreasureCardGrade("Data/Grade.dat"));
        TREASURE_PVE_STAGE stage{};
        stage.stageID = kStageKey;
        const int32_t ops[6] = {0, 1, 0, 1, 0, 2};  // add, add, multiply
        const int32_t enemyDice[3] = {1, 2, 3};
        std::memcpy(stage.body, ops, sizeof ops);
        // The opponent's dice follow directly after the six operator numbers in the row's body, so
        // the offset has to be the size of that array. Round 1 then scores 30 + 1 for a grade 3
        // opponent card and round 3 scores 30 x 3.
        std::memcpy(stage.body + sizeof ops, enemyDice, sizeof enemyDice);
        stage.limitTime = 60;
        write("Data/Stage.dat", std::vector<TREASURE_PVE_STAGE>{stage});
        ASSERT_TRUE(tables.LoadTreasurePveStage("Data/Stage.dat"));
        std::vector<TREASURE_DICE_PROBARBILITY> dice;
        for (auto [key, a, b, c] : {std::tuple<int, int, int, int>{kDiceKey, 2, 3, 4}, {kOtherDiceKey, 6, 5, 1}}) {
            TREASURE_DICE_PROBARBILITY row{};
            // The row stores the key in its two parts: 12002 becomes total 12 and id 2.
            row.totalDice = key / 1000;
            row.diceID = key % 1000;
            const int32_t faces[3] = {a, b, c};
            std::memcpy(row.body, faces, sizeof faces);
            row.percent = 100;
            dice.push_back(row);
        }
        write("Data/Dice.dat", dice);
        ASSERT_TRUE(tables.LoadTreasureDiceProbarbility("Data/Dice.dat"));
        me.Gold = 1000;
        cGlobal::sharedClass()->SetMyPlayerInfo(&me);
        ownThreeCards();
        ASSERT_TRUE(link.connect());
    }
    void TearDown() override {
        link.stop();
        TreasureHubTest::TearDown();
    }
    // A PvE duel (or PvP) of stage `stageNumber` against three grade-3 cards, with option 171
    // as the first change price.
    void startDuel(int isPve = 1, int stageNumber = 1) {
        // Everything the scene reads at set-up has to be in place before enter: the ready info,
        // the difficulty, the stage and the chosen dice. The dice's owned id 77 turns up again in
        // the attack and the revive messages.
        TreasureAttackReadyInfo ready{};
        ready.isPve = isPve;
        ready.difficulty = 1;
        for (int i = 0; i < 3; ++i) SetTreasureSetCard(ready.defTreasureInfo.bytes, i, TreasureItem{kCard, 3, 0});
        ready.diceID = kDiceKey;
        ready.treasureStageInfoID = kStageKey;
        std::memcpy(ready.text, "Rival", 5);
        duel->setReadyInfo(ready);
        duel->setDifficult(1);
        duel->setStage(stageNumber);
        duel->setSelectDice(TreasureItem{60001, 5, 77});
        enter(SCENE_TREASURE_INGAME);
    }
    CCZqUILayerEx* board() { return duel->getBgLayer(); }
    bool has(int tag) { return board() && board()->getChildByTag(tag) != nullptr; }
    // Ticks of 0.1 s until the condition holds; false after `most` seconds.
    template <class Cond>
    bool until(Cond cond, float most = 20.0f) {
        // The condition is tested before the first tick, so one that already holds costs no time,
        // and once more after the last tick. Conditions may therefore carry side effects such as
        // recording what the board shows, since they run once per tick.
        for (float t = 0; t < most; t += 0.1f) {
            if (cond()) return true;
            tick();
        }
        return cond();
    }
    bool rolled() {
        return until([&] { return duel->getIsStartAnimationView(); });
    }
    bool deliver(int id, const std::vector<char>& body) { return link.deliver(id, body.data(), static_cast<int>(body.size())); }
    static std::vector<char> ints(std::initializer_list<int32_t> values) {
        std::vector<char> body;
        for (int32_t v : values) put(body, v);
        return body;
    }
    // Message 8107 with these round results; the server's cards are owned cards 1-3.
    static std::vector<char> attackStart(std::initializer_list<int> wins, int rewardNum = 0, int32_t a = 4, int32_t b = 2,
                                         int32_t d = 1) {
        // Results are 1 for a win, 0 for a loss and 2 for a draw, and a round missing from the
        // list stays 0. The list must not be longer than the three rounds. The four trailing
        // numbers are a, b, 0 and d; by the values the tests expect they end up as the day count,
        // the win count, the selected user and the winning streak.
        TreasureAttackStartInfo info{};
        for (int i = 0; i < 3; ++i) SetTreasureSetCard(info.treasureAttackInfo.bytes, i, TreasureItem{kCard, 3, i + 1});
        int i = 0;
        for (int w : wins) info.win[i++] = w;
        info.nextStageID = 2;
        info.rewardNum = rewardNum;
        for (int r = 0; r < TreasureAttackStartInfo::kRewardCount; ++r) info.treasureReward[r] = TREASURE_REWARD{-1, 5, 10 * (r + 1), 0, 0};
        std::vector<char> body;
        put(body, int32_t{0});
        put(body, info);
        put(body, ACTIVE_SKILL_INFO{});
        for (int32_t v : {a, b, int32_t{0}, d}) put(body, v);
        return body;
    }
    static CCZqUILayer* layoutIn(engine::Node* holder) {
        // A null holder is treated as one without children, so callers can pass on a failed
        // control lookup and test just the result.
        for (engine::Node* child : holder ? holder->getChildren() : std::vector<engine::Node*>{})
            if (auto* layout = dynamic_cast<CCZqUILayer*>(child)) return layout;
        return nullptr;
    }
    engine::Node* popup(int tag) { return popups->getInstantPopupByTag(tag); }
    engine::MenuItemSprite* diceButton() { return duel->getDiceBtn(); }
    // The scene a sprite shows ("" without one).
    static std::string sceneOf(engine::Node* node) { return testsupport::shownScene(node); }
    // The dice total the board draws ("GameNumber_n").
    std::string shownTotal() {
        CCZqLayer* host = board()->getControlAsCCZqLayer("<layer>gamenumber");
        for (engine::Node* child : host ? host->getChildren() : std::vector<engine::Node*>{})
            if (!sceneOf(child).empty()) return sceneOf(child);
        return "";
    }
    // The face the board draws for the player's die of column n (1 to 3, "Dice_f").
    std::string shownDie(int n) {
        CCZqLayer* eye = board()->getControlAsCCZqLayer(("<layer>DiceEye" + std::to_string(n)).c_str());
        return eye ? sceneOf(eye->getChildByTag(0)) : "";
    }
    // The scores the fight of the current round draws (player's, opponent's), kept by round.
    void watchFight(std::map<int, std::pair<std::string, std::string>>* scores) {
        // Call this on every tick while waiting, because the popup exists only during a fight.
        // Each call overwrites the entry of its round, counted from 0, so the last text drawn is
        // the one kept.
        auto* fight = dynamic_cast<CCZqUILayerEx*>(duel->getFightPopup());
        const int state = duel->getGameState();
        if (!fight || state < cTreasureInGameScene::GAME_ROUND1 || state > cTreasureInGameScene::GAME_ROUND3) return;
        cImgNumber* mine = fight->getControlAsImgNumber("<_imgNum>bignum_L");
        cImgNumber* theirs = fight->getControlAsImgNumber("<_imgNum>bignum_R");
        if (mine && theirs)
            (*scores)[state - cTreasureInGameScene::GAME_ROUND1] = {mine->getText().c_str(), theirs->getText().c_str()};
    }
    // The change price on the dice button's gold badge.
    std::string priceBadge() {
        engine::Node* image = diceButton() ? diceButton()->getNormalImage() : nullptr;
        auto* badge = image ? dynamic_cast<CCZqUILayer*>(image->getChildByTag(1005)) : nullptr;
        // The marker for a missing badge differs from an empty text, so a failed comparison tells
        // which of the two happened.
        return badge ? textOf(badge, "<text>gold") : "<none>";
    }
    // Tags 12 to 14 hold the player's cards 1 to 3 and tags 15 to 17 the opponent's cards 4 to 6,
    // so tag and number have to be passed as a pair, such as 13 with 2 or 16 with 5. A missing
    // layout or holder gives null, but the board itself must exist.
    CCZqUILayer* frameOf(int tag, int number) {
        auto* layout = dynamic_cast<CCZqUILayer*>(board()->getChildByTag(tag));
        CCZqLayer* holder = layout ? layout->getControlAsCCZqLayer(("<_layer>card" + std::to_string(number)).c_str()) : nullptr;
        return holder ? dynamic_cast<CCZqUILayer*>(holder->getChildByTag(1003)) : nullptr;
    }
    // The mark a card's frame shows: "win", "lose", "draw" or "" (several or none).
    std::string markOf(CCZqUILayer* frame) {
        std::string out;
        for (const char* m : {"win", "lose", "draw"})
            if (shown(frame, (std::string("<scene>") + m).c_str())) out += out.empty() ? m : "+";
        return out;
    }

    // The player info is registered by address, so it lives as long as the fixture. Tests that
    // change Gold or Coin register it again afterwards.
    USERINFO me{};
    popuptest::PeerLink link;
    testsupport::ScopedRestore<int> m_gold{TREASURE_DICE_CHANGE_GOLD};
    testsupport::ScopedRestore<int> m_per{TREASURE_DICE_CHANGE_GOLD_PER};
    testsupport::ScopedRestore<int> m_max{TREASURE_DICE_CHANGE_MAX};
};

}  // namespace treasureduel
