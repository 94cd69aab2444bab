// The conquest camps' life as the squares draw it: the camps built at match start, camps lost to
// a square change or a bankruptcy drawn destroyed in their own kind, temporary camps taken over,
// upgrades and repairs, the bomb choice, the delays of the conquest messages and an attack's end.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ConquestFixture.h"
#include "screens/InGame/Board/BlockTelegrams.h"
#include "ui/CCZqSpriteACT.h"
#include "ui/CCZqMenuItemSprite.h"
#include "engine/Director.h"
#include "screens/InGame/Maps/Conquest/CDominianBaseBOMBChoosePopUp.h"
#include "screens/InGame/Maps/Conquest/cBomb.h"
#include "support/HeldRef.h"

namespace {

using namespace conquesttest;

class ConquestCampsTest : public Conquest {
protected:
    // The scene the square's camp drawing starts with, "" without one.
    static std::string campArt(int index) {
        CObjectBlock* block = square(index);
        auto* sprite = dynamic_cast<CCZqSpriteACT*>(block->getChildByTag(block->getBaseZorder() + CObjectBlock::kTagBaseCamp));
        if (!sprite) return "";
        const char* name = sprite->getSceneName(sprite->aniGetDrawingNo());
        return name ? name : "";
    }
    // The ruin the square shows ("1_c_<level>_<art>"), "" without one.
    static std::string ruinArt(int index) {
        for (engine::Node* child : square(index)->getChildren()) {
            auto* sprite = dynamic_cast<CCZqSpriteACT*>(child);
            const char* name = sprite ? sprite->getSceneName(sprite->aniGetDrawingNo()) : nullptr;
            if (name && std::string(name).rfind("1_c_", 0) == 0) return name;
        }
        return "";
    }
    static std::vector<char> squareRecords(int server, const std::vector<std::pair<int, stSTRUCT_INFO>>& changed) {
        std::vector<char> out(4 + 40 * sizeof(stSTRUCT_INFO), 0);
        std::memcpy(out.data(), &server, 4);
        for (int i = 0; i < 32; ++i) {
            const stSTRUCT_INFO info = record(i);
            std::memcpy(out.data() + 4 + i * sizeof(stSTRUCT_INFO), &info, sizeof info);
        }
        for (const auto& [index, info] : changed)
            std::memcpy(out.data() + 4 + index * sizeof(stSTRUCT_INFO), &info, sizeof info);
        return out;
    }
    // The bomb fire effects the squares have started (their shared parent holds them).
    static int fires() {
        int n = 0;
        for (engine::Node* child : square(0)->getParent()->getChildren()) {
            auto* sprite = dynamic_cast<CCZqSpriteACT*>(child);
            const char* name = sprite ? sprite->getMultiSceneName(sprite->aniGetDrawingNo()) : nullptr;
            n += name && std::string(name) == "Bomb_Block_d" ? 1 : 0;
        }
        return n;
    }
};

TEST_F(ConquestCampsTest, CampsLostToASquareChangeBlowUpAndOnlyThoseWithoutTheirOwner) {
    camp(4, kRival, 2, 600, 900);
    camp(kSideCamp, kRival, 1, 300, 300, true);
    conquest->BOARD_BUILD_BASECAMP(0, nullptr);
    EXPECT_EQ(campArt(4), "1_a_1_2_01");
    EXPECT_EQ(campArt(kSideCamp), "1_a_1_06");
    stSTRUCT_INFO lost = record(4);
    lost.bOwnerFlag = 0;
    receive(netid::SC_PLAYER_STRUCT_INFO_ALL, squareRecords(kRival, {{4, lost}}));
    EXPECT_EQ(record(4).bOwnerFlag, 0);
    EXPECT_EQ(fires(), 1);  // square 4's only
    EXPECT_EQ(ruinArt(4), "1_c_2_01");  // the remembered level, in the owner's colour
    // The kept camp keeps its drawing.
    EXPECT_EQ(record(kSideCamp).bOwnerFlag, 1);
    EXPECT_EQ(campArt(kSideCamp), "1_a_1_06");
    // Both marks are spent: the same change again blows nothing up.
    receive(netid::SC_PLAYER_STRUCT_INFO_ALL, squareRecords(kRival, {{4, lost}}));
    EXPECT_EQ(fires(), 1);
    EXPECT_EQ(campArt(kSideCamp), "1_a_1_06");
    // A body one record short changes nothing.
    std::vector<char> cut = squareRecords(kRival, {});
    cut.resize(cut.size() - 1);
    camp(4, kRival, 2, 600, 900);
    receive(netid::SC_PLAYER_STRUCT_INFO_ALL, cut);
    EXPECT_EQ(record(4).bOwnerFlag, 1);
}

TEST_F(ConquestCampsTest, ABankruptPlayersCampsAreDrawnDestroyedInTheirOwnKind) {
    camp(4, kRival, 2, 600, 900);
    camp(kSideCamp, kRival, 1, 300, 300, true);
    camp(12, kThird, 1, 900, 900);
    conquest->BOARD_BUILD_BASECAMP(0, nullptr);
    Bytes bankrupt;
    bankrupt.i32(kRival).zeros(89);
    receive(netid::SC_BANKRUPTCY, bankrupt);
    EXPECT_EQ(ruinArt(4), "1_c_2_01");
    EXPECT_EQ(ruinArt(kSideCamp), "1_c_1_06");
    EXPECT_EQ(fires(), 2);
    EXPECT_EQ(record(4).bOwnerFlag, 0);
    EXPECT_EQ(record(kSideCamp).bOwnerFlag, 0);
    EXPECT_EQ(record(12).bOwnerFlag, 1);
}

TEST_F(ConquestCampsTest, ATakenTemporaryCampIsRedrawnForItsNewOwnerAtEveryLevel) {
    for (int level : {1, 2, 3}) {
        camp(kSideCamp, kRival, level, 300, 300, true);
        square(kSideCamp)->removeChildByTag(square(kSideCamp)->getBaseZorder() + CObjectBlock::kTagBaseCamp, true);
        receive(netid::SC_BASECAMP_OWNER_CHANGE, body({kThird, kSideCamp}));
        const int owner = record(kSideCamp).OwnerServPNum;
        EXPECT_EQ(owner, kThird) << level;
        EXPECT_EQ(record(kSideCamp).bTempBaseCamp, 1);
        EXPECT_EQ(campArt(kSideCamp), level == 1 ? "1_a_1_06" : "1_a_" + std::to_string(level - 1) + "_" +
                                                                   std::to_string(level) + "_06")
            << level;
    }
    // Not a camp square, or a server number without a slot: nothing.
    receive(netid::SC_BASECAMP_OWNER_CHANGE, body({kThird, 5}));
    EXPECT_EQ(record(5).bOwnerFlag, 0);
    receive(netid::SC_BASECAMP_OWNER_CHANGE, body({7, kSideCamp}));
    const int owner = record(kSideCamp).OwnerServPNum;
    EXPECT_EQ(owner, kThird);
}

TEST_F(ConquestCampsTest, UpgradesAndRepairsStoreTheCampAndPlayTheRepairWhereTheyShould) {
    auto repairs = [&] {
        int n = 0;
        for (engine::Node* child : board->getChildren()) {
            auto* sprite = dynamic_cast<CCZqSpriteACT*>(child);
            const char* name = sprite ? sprite->getMultiSceneName(sprite->aniGetDrawingNo()) : nullptr;
            n += name && std::string(name) == "repair_ing" ? 1 : 0;
        }
        return n;
    };
    struct Case {
        int level, hp;     // before
        int newLevel, newHp, newMax;
        bool repair;
    } cases[] = {{1, 500, 1, 800, 900, true},    // the same level: a repair
                 {1, 500, 2, 700, 1200, true},   // up, with new HP short of the maximum
                 {1, 500, 2, 500, 1200, false},  // up, the HP unchanged
                 {1, 500, 2, 1200, 1200, false}};
    for (const Case& c : cases) {
        camp(4, kMine, c.level, c.hp, 900);
        conquest->BOARD_BUILD_BASECAMP(0, nullptr);
        const int before = repairs();
        Bytes b;
        b.i32(kMine).i32(4).i32(c.newLevel).i32(c.newMax).i32(c.newHp).i32(33).zeros(32);
        receive(netid::SC_UPGRADE_BASECAMP, b);
        const stSTRUCT_INFO info = record(4);
        const int fields[] = {info.cBaseCampLevel, info.iBaseCampMaxHp, info.iBaseCampCurHp, info.iBaseCampAttack};
        EXPECT_EQ(std::vector<int>(std::begin(fields), std::end(fields)),
                  (std::vector<int>{c.newLevel, c.newMax, c.newHp, 33}));
        EXPECT_EQ(repairs() - before, c.repair ? 1 : 0) << c.newLevel << " " << c.newHp;
        if (c.newLevel != c.level) { EXPECT_EQ(campArt(4), "1_a_1_2_00"); }
        // The HP bar follows a second later.
        EXPECT_TRUE(pending(BLOCK_TEL_BASECAMP_HP_CHANGE));
        at(nowMs + 1001);
        EXPECT_FALSE(pending(BLOCK_TEL_BASECAMP_HP_CHANGE));
    }
    // A repair of a camp stores its HP and plays the repair.
    const int before = repairs();
    Bytes repair;
    repair.i32(kMine).i32(4).i32(850).i32(0).zeros(32);
    receive(netid::SC_REPAIR_BASECAMP, repair);
    const int hp = record(4).iBaseCampCurHp;
    EXPECT_EQ(hp, 850);
    EXPECT_EQ(repairs() - before, 1);
}

TEST_F(ConquestCampsTest, TheBombChoiceOffersOpponentCampsBelowTheHighestBomberLevel) {
    camp(4, kMine, 1, 900, 900);
    camp(12, kRival, 1, 900, 900);
    camp(20, kThird, 1, 900, 900);
    camp(28, kThird, 1, 900, 900, true);
    stSTRUCT_INFO full = record(20);
    full.cBomb = 2;  // the highest level of the bomber table
    square(20)->setStructInfo(full);
    Bytes choose;
    choose.i32(kMine).u8(1);
    receive(netid::SC_SET_BOMBER_CHOOSE, choose);
    EXPECT_EQ(square(12)->getState(), 16);
    for (int other : {4, 20, 28, 5}) EXPECT_EQ(square(other)->getState(), 20) << other;
    EXPECT_NE(dynamic_cast<CDominianBaseBOMBChoosePopUp*>(onBoard(0x4000, 19)), nullptr);
    // Another client sees the alarm only.
    choose = Bytes();
    choose.i32(kRival).u8(1);
    receive(netid::SC_SET_BOMBER_CHOOSE, choose);
    ASSERT_FALSE(pieces[1]->named("alarm").empty());
    EXPECT_EQ(pieces[1]->named("alarm").back().a, 50);
}

TEST_F(ConquestCampsTest, ConquestMessagesWaitTheirDelaysBeforeTheirSteps) {
    camp(12, kRival, 1, 900, 900);
    struct Case {
        int id;
        std::vector<char> message;
        int tel;
        int delay;
    } cases[] = {
        {netid::SC_LINE_ATTACK_BASECAMP, Bytes().i32(kMine).i32(12).i32(0).i32(500).zeros(32),
         cDominianMap::TEL_RECV_NET_LINEATTACK_BASECAMP_UPDATE, 800},
        {netid::SC_TEMP_ATTACK_BASECAMP, Bytes().i32(kMine).i32(kSideCamp).i32(12).i32(0).i32(400).zeros(32),
         cDominianMap::TEL_RECV_NET_TEMP_BASECAMP_ATTACK_UPDATE, 800},
        {netid::SC_RECOVERY_BASECAMP_ENERGY, body({kMine, 4, 120, 20}), cDominianMap::TEL_RECV_NET_SET_RECOVERY_ENERGY,
         1900},
        {netid::SC_TEMP_BASECAMP_ATTACK_CHOOSE, body({kMine}), cDominianMap::TEL_RECV_NET_TEMP_ATTACK_CHOOSE, 2694},
        {netid::SC_ATTACK_BASECAMP_UPDATE, Bytes().i32(kMine).i32(3).i32(4).i32(0).i32(0).i32(0).i32(700).i32(12).u8(0).zeros(64),
         cDominianMap::TEL_RECV_NET_BASE_ATTACK_UPDATE, 3000},
    };
    for (const Case& c : cases) {
        const int64_t start = nowMs;
        receive(c.id, c.message);
        at(start + c.delay);
        EXPECT_TRUE(pending(c.tel)) << c.id;
        at(start + c.delay + 1);
        EXPECT_FALSE(pending(c.tel)) << c.id;
    }
    const int energy = record(4).iBaseCampEnergy;
    EXPECT_EQ(energy, 120);
}

TEST_F(ConquestCampsTest, AFallenTargetIsDestroyedAndTheEffectDoneGoesTwoSecondsLater) {
    // Without the attacker's squares and camps the show is the dice popup (1 s), its warning
    // (500 ms) and the target mark's 400 ms: T = 1900 ms after the result's own telegram; a fall
    // destroys at T and adds 2000 ms.
    struct Case {
        int newHp;
        int effectAfter;  // ms after the result's own telegram
    } cases[] = {{300, 1900}, {0, 3900}};
    for (const Case& c : cases) {
        camp(4, kRival, 2, 900, 900);
        conquest->BOARD_BUILD_BASECAMP(0, nullptr);
        square(4)->setCampBuff(true);
        const int before = count(6055);
        const int64_t start = nowMs;
        Bytes result;
        result.i32(kMine).i32(3).i32(4).i32(0).i32(0).i32(0).i32(c.newHp).i32(4).u8(0).zeros(64);
        receive(netid::SC_ATTACK_BASECAMP_UPDATE, result);
        at(start + 3001);
        const int hp = record(4).iBaseCampCurHp;
        EXPECT_EQ(hp, c.newHp);
        EXPECT_EQ(square(4)->getShownBaseCampHp(), 900);
        EXPECT_EQ(ruinArt(4), "");
        at(start + 3001 + c.effectAfter);
        EXPECT_TRUE(flushed());
        EXPECT_EQ(count(6055), before) << c.newHp;
        at(start + 3002 + c.effectAfter);
        EXPECT_EQ(sent(6055), body({kMine})) << c.newHp;
        EXPECT_EQ(ruinArt(4), c.newHp <= 0 ? "1_c_2_01" : "");
        EXPECT_FALSE(square(4)->getCampBuff());
        EXPECT_EQ(conquest->getDiceButtonMode(), 0);
    }
}

}  // namespace

namespace {

using namespace conquesttest;

class ConquestAttackDiceTest : public Conquest {
protected:
    // The weak-point sprite on the scene: its multi-scene and the scene its number track shows.
    std::pair<std::string, int> weakPointShown() const {
        auto* sprite = dynamic_cast<CCZqSpriteACT*>(onStage(16405, 21));
        if (!sprite) return {"", -1};
        const char* name = sprite->getMultiSceneName(sprite->aniGetDrawingNo());
        const int track = sprite->aniGetTrackNo("<scene>weak_num");
        // The scene the drawing callback puts on the number track (-1: it keeps the track's own).
        XDRAWINGSCENEDESC desc;
        desc.nTrack = track;
        desc.nScene = -1;
        sprite->drawingSceneTrackCallback(sprite, &desc);
        return {name ? name : "", desc.nScene};
    }
};

TEST_F(ConquestAttackDiceTest, TheAttackQuestionArmsTheDiceOnTheAttackersClientUntilTheResult) {
    camp(12, kRival, 1, 900, 900);
    receive(netid::SC_BASE_ATTACK_ASK, body({kRival, 2, 40, 12}));
    EXPECT_EQ(conquest->getDiceButtonMode(), 0);  // another player's question
    EXPECT_EQ(weakPointShown(), (std::pair<std::string, int>{"conquer_WeakPoint2", 1}));
    receive(netid::SC_BASE_ATTACK_ASK, body({kMine, 3, 40, 12}));
    EXPECT_EQ(conquest->getDiceButtonMode(), 5);
    EXPECT_EQ(weakPointShown(), (std::pair<std::string, int>{"conquer_WeakPoint2", 2}));
    const int64_t start = nowMs;
    Bytes result;
    result.i32(kMine).i32(2).i32(5).i32(0).i32(0).i32(0).i32(500).i32(12).u8(0).zeros(64);
    receive(netid::SC_ATTACK_BASECAMP_UPDATE, result);
    // The result's small weak point shows the question's kept weak point.
    EXPECT_EQ(weakPointShown(), (std::pair<std::string, int>{"WeakPoint_small", 2}));
    EXPECT_EQ(conquest->getDiceButtonMode(), 5);
    at(start + 3001);
    EXPECT_EQ(conquest->getDiceButtonMode(), 0);
}

}  // namespace

namespace {

using namespace conquesttest;

class ConquestBonusTest : public Conquest {
protected:
    void SetUp() override {
        Conquest::SetUp();
        if (HasFatalFailure()) return;
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/bonus"));
        ZqFileUtils::ClearSearchPath();
    }
    static std::vector<char> start(int server) {
        Bytes b;
        b.i32(server).zeros(36);
        return b;
    }
    cBomb* bomb() const { return dynamic_cast<cBomb*>(stageNode->getChildWithZorderTag(0x100000, 0)); }
};

TEST_F(ConquestBonusTest, TheBonusRoundIsTheBombGameUnlessTheSceneReplaysInvisibly) {
    receive(netid::SC_BETTING_MACAU, start(kRival));
    ASSERT_NE(bomb(), nullptr);
    // A second round replaces the first.
    cBomb* first = bomb();
    testsupport::HeldRef held(first);  // no replacement can take its address
    receive(netid::SC_BETTING_MACAU, start(kRival));
    ASSERT_NE(bomb(), nullptr);
    EXPECT_NE(bomb(), first);
    int games = 0;
    for (engine::Node* child : stageNode->getChildren()) games += dynamic_cast<cBomb*>(child) ? 1 : 0;
    EXPECT_EQ(games, 1);
    stageNode->invisible = true;
    receive(netid::SC_BETTING_MACAU, start(kRival));
    EXPECT_EQ(bomb(), nullptr);
}

}  // namespace

namespace {

using namespace conquesttest;

// A board of the conquest map with its attack dice buttons.
class AttackDiceBoard : public CObjectBoard {
public:
    static AttackDiceBoard* make() {
        auto* board = new AttackDiceBoard();
        board->init();
        board->m_mapKind = cDominianMap::kMapKind;
        board->autorelease();
        return board;
    }
};

class ConquestDiceButtonsTest : public Conquest {
protected:
    void SetUp() override {
        Conquest::SetUp();
        if (HasFatalFailure()) return;
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/dice"));
        ZqFileUtils::ClearSearchPath();
        dice = AttackDiceBoard::make();
        stage->addChild(dice);
        g_pObjBoard = dice;
        dice->initDiceButtons();
    }
    void runFor(int ms) {
        for (int t = 0; t < ms; t += 20) {
            engine::Director::getInstance()->mainLoop(0.02f);
            at(nowMs + 20);
        }
    }
    AttackDiceBoard* dice = nullptr;
};

TEST_F(ConquestDiceButtonsTest, TheAttackDiceShowsForTheQuestionAndHidesWithTheResult) {
    ASSERT_NE(dice->getBaseDiceButton(), nullptr);
    ASSERT_NE(dice->getBaseDiceMenu(), nullptr);
    camp(12, kRival, 1, 900, 900);
    EXPECT_FALSE(dice->getBaseDiceButton()->isEnabled());
    receive(netid::SC_BASE_ATTACK_ASK, body({kMine, 1, 40, 12}));
    EXPECT_TRUE(dice->getBaseDiceButton()->isEnabled());
    runFor(500);
    EXPECT_EQ(dice->getBaseDiceMenu()->getOpacity(), 255);
    // A play-state update while the dice waits takes the attack popup away.
    auto* offer = engine::Node::create();
    stageNode->addChildWithZorderTag(offer, 0x4000, 48);
    Bytes state;
    state.i32(0).i32(kMine).zeros(89);
    receive(netid::SC_UPDATE_PLAYSTATE, state);
    EXPECT_EQ(onStage(0x4000, 48), nullptr);
    const int64_t start = nowMs;
    Bytes result;
    result.i32(kMine).i32(2).i32(5).i32(0).i32(0).i32(0).i32(500).i32(12).u8(0).zeros(64);
    receive(netid::SC_ATTACK_BASECAMP_UPDATE, result);
    at(start + 3001);
    EXPECT_FALSE(dice->getBaseDiceButton()->isEnabled());
    EXPECT_FALSE(dice->getBaseOddButton()->isEnabled());
    runFor(400);
    EXPECT_EQ(dice->getBaseDiceMenu()->getOpacity(), 0);
    // With the dice put away a play-state update leaves the scene alone.
    stageNode->addChildWithZorderTag(engine::Node::create(), 0x4000, 48);
    receive(netid::SC_UPDATE_PLAYSTATE, state);
    EXPECT_NE(onStage(0x4000, 48), nullptr);
}

}  // namespace
