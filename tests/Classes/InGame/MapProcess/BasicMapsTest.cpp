// The five basic map processes on the loopback peer: their sounds, the betting mini-games, the
// theme park's and the adventure map's messages and requests, and the space-travel choice.
#include <gtest/gtest.h>

#include "screens/InGame/Board/BoardTelegrams.h"
#include "screens/InGame/Board/CParadeCar.h"
#include "screens/InGame/Bonus/CBossMonster.h"
#include "screens/InGame/Bonus/cAlien.h"
#include "screens/InGame/Bonus/cCoin.h"
#include "screens/InGame/Bonus/cDart.h"
#include "screens/InGame/Bonus/cFootBall.h"
#include "screens/InGame/Bonus/cPinball.h"
#include "screens/InGame/Maps/Adventure/cAdventureMap.h"
#include "screens/InGame/Maps/Korea/cKoreaMap.h"
#include "screens/InGame/Maps/Space/cSpaceMap.h"
#include "screens/InGame/Maps/ThemePark/cThemeParkMap.h"
#include "screens/InGame/Maps/World/cWorldMap.h"
#include "screens/InGame/MapProcess/VariantRecords.h"
#include "screens/InGame/cInGameHelper.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "screens/InGame/Bonus/BettingRecords.h"
#include "MoneyMatchFixture.h"
#include "model/cSoundManager.h"
#include "zqrender/ZqFileUtils.h"

namespace {

using netclient::Bytes;

// A match scene that can run its invisible process.
class Stage : public CStateMachine, public CInGameSceneLink {
public:
    // Tests flip the public flag to put the scene into its hidden replay, which the map process
    // sees through the scene link.
    bool getInVisibleProcess() const override { return invisible; }
    bool invisible = false;
};

// Runs one map process at a time on the match fixture, with a real scene node, board art paths and
// four gate squares added. Tests feed it server messages with receive(), move the clock with at(),
// and read the results from sent(), pending() and the recorded calls of the board and pieces.
class BasicMaps : public moneytest::Match {
protected:
    void SetUp() override {
        moneytest::Match::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // check the lines below would go on with a half-built match.
        if (HasFatalFailure()) return;
        gGlobal = cGlobal::sharedClass();  // the board and the squares read the room through it
        stageNode = new Stage();
        stageNode->init();
        stage->addChild(stageNode);
        // The parent holds the node after addChild, so the reference from new is given up and
        // stageNode is a borrowed pointer.
        stageNode->release();
        CInGameData::sharedClass()->setSceneGame(stageNode);
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/boardwide"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/bonus"));  // the boss's own art
        ZqFileUtils::ClearSearchPath();
    }
    void TearDown() override {
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
        moneytest::Match::TearDown();
        // Cleared last, so anything the base class takes down can still read the room through it.
        gGlobal = nullptr;
    }
    // The map process under test replaces the fixture's base process.
    template <class T>
    T* use(int mapKind) {
        // The kind is set before node(), so the new process is created in a room of its own kind.
        cGlobal::sharedClass()->getRoomInfo()->mapKind = mapKind;
        T* made = T::node();
        EXPECT_NE(made, nullptr);
        if (!made) return nullptr;
        // The fixture owns one reference to its map. The new process is retained before the old
        // one is released, and the pointer then moves over, so later messages reach the process
        // under test.
        made->retain();
        map->release();
        map = made;
        return made;
    }
    void editSquares(std::vector<stRgnInfo>& squares) override {
        // The gates lie eight squares apart; the arrival gate test expects exactly these four to
        // be offered.
        for (int gate : {4, 12, 20, 28}) squares[gate].iPosType = PosType_Gate;
    }
    // Null means either that no child carries the tag bit or that the child is not a mini-game.
    cMiniGame* miniGame() const { return dynamic_cast<cMiniGame*>(stageNode->getChildByFrontBitTag(0x100000)); }
    // The start message is 40 bytes: the server number and 36 zero bytes.
    static std::vector<char> betting(int server) { return Bytes().i32(server).zeros(36); }
    static std::vector<char> bettingResult(int server, uint8_t win, uint8_t result, uint8_t end) {
        return Bytes().i32(server).u8(win).zeros(5).u8(result).zeros(8).u8(end).zeros(44);
    }

    Stage* stageNode = nullptr;
};

TEST_F(BasicMaps, EachMapChoosesItsMusicAndVoices) {
    struct Case {
        int kind;
        const char* music1;
        const char* music2;
        const char* effect37;
        const char* effect39;
    };
    const Case cases[] = {
        {0, "Music/GamePlay3.mp3", "Music/GamePlay2.mp3", "Sound/voice/TakeOver2_A01.mp3", "Sound/voice/WorldTour_A01.mp3"},
        {1, "Music/GamePlay5.mp3", "Music/GamePlay4.mp3", "Sound/voice/space_TakeOver1_A03.mp3",
         "Sound/voice/space_port_A01.mp3"},
        {2, "Music/GamePlay6.mp3", "Music/GamePlayKorAfter.mp3", "Sound/voice/TakeOver2_A01.mp3",
         "Sound/voice/WorldTour_A01.mp3"},
        {4, "Music/GamePlay7.mp3", "Music/GamePlayThAfter.mp3", "Sound/voice/Park_TakeOver2_A01.mp3",
         "Sound/voice/Park_ChanceCardWantCity_A01.mp3"},
        {5, "Music/GamePlay8.mp3", "Music/GamePlayAdAfter.mp3", "Sound/voice/ad_TakeOver2_A01.mp3",
         "Sound/voice/ad_ChanceCardWantCity_A01.mp3"},
    };
    cSoundManager* sound = cSoundManager::sharedClass();
    // The maps rename the slots the sound tables hold.
    for (int slot : {1, 2}) (*sound->getBGMTable())[slot] = "none";
    // The slots are overwritten with a marker once, before the loop, so a path left by another
    // test cannot pass for one the map has set. After that each map has to replace the values of
    // the map before it: kind 2 expects the same two voices as kind 0, although kind 1 has put its
    // own in between.
    for (int effect : {17, 21, 35, 36, 37, 39}) (*sound->getSETable())[effect] = "none";
    for (const Case& c : cases) {
        switch (c.kind) {
        case 0: use<cWorldMap>(0); break;
        case 1: use<cSpaceMap>(1); break;
        case 2: use<cKoreaMap>(2); break;
        case 4: use<cThemeParkMap>(4); break;
        default: use<cAdventureMap>(5); break;
        }
        EXPECT_EQ((*sound->getBGMTable())[1], c.music1) << c.kind;
        EXPECT_EQ((*sound->getBGMTable())[2], c.music2) << c.kind;
        EXPECT_EQ((*sound->getSETable())[37], c.effect37) << c.kind;
        EXPECT_EQ((*sound->getSETable())[39], c.effect39) << c.kind;
    }
}

TEST_F(BasicMaps, BettingGameStartsTakesResultsAndStaysAwayDuringTheReplay) {
    use<cWorldMap>(0);
    receive(4712, betting(0));
    cMiniGame* game = miniGame();
    ASSERT_NE(dynamic_cast<cCoin*>(game), nullptr);
    // Server 0 sits in slot 1, another client's player: this client watches the game.
    ASSERT_NE(game->getUserNameLayer(), nullptr);
    EXPECT_TRUE(game->getUserNameLayer()->isVisible());
    // The guess reaches the game: the watchers see the high button pressed.
    receive(4713, Bytes().i32(0).u8(1).zeros(5).u8(1).zeros(4).i32(BETTING_KIND_HIGH).u8(0).zeros(44));
    auto* high = dynamic_cast<CCZqMenuItemSprite*>(game->getMiniGameBg()->getControlX("<btn>BtnHigh"));
    ASSERT_NE(high, nullptr);
    // For a watcher the pressed look is carried by the button's disabled sprite, so the scene name
    // is read from there.
    auto* pressed = dynamic_cast<CCZqSprite*>(high->getDisabledSprite());
    ASSERT_NE(pressed, nullptr);
    EXPECT_STREQ(pressed->getSceneName(pressed->aniGetDrawingNo()), "BtnHigh_s");

    stageNode->invisible = true;
    // A game was open until now, so finding none afterwards shows both that no new one starts in
    // the hidden replay and that the earlier one is gone.
    receive(4712, betting(0));
    EXPECT_EQ(miniGame(), nullptr);
}

TEST_F(BasicMaps, EveryMapHasItsOwnBettingGame) {
    struct Case {
        int kind;
        // The lambdas capture nothing, so they convert to plain function pointers and fit in the
        // table.
        bool (*isItsGame)(cMiniGame*);
    };
    const Case cases[] = {
        {1, [](cMiniGame* g) { return dynamic_cast<cAlien*>(g) != nullptr; }},
        {2, [](cMiniGame* g) { return dynamic_cast<cFootBall*>(g) != nullptr; }},
        {4, [](cMiniGame* g) { return dynamic_cast<cDart*>(g) != nullptr; }},
        {5, [](cMiniGame* g) { return dynamic_cast<cPinball*>(g) != nullptr; }},
    };
    for (const Case& c : cases) {
        if (c.kind == 1) use<cSpaceMap>(1);
        else if (c.kind == 2) use<cKoreaMap>(2);
        else if (c.kind == 4) use<cThemeParkMap>(4);
        else use<cAdventureMap>(5);
        receive(4712, betting(1));
        ASSERT_NE(miniGame(), nullptr) << c.kind;
        // The lookup goes by tag, so a game left over from the previous map would be found here
        // and fail the cast.
        EXPECT_TRUE(c.isItsGame(miniGame())) << c.kind;
    }
}

TEST_F(BasicMaps, ShortBettingMessagesAreDropped) {
    use<cWorldMap>(0);
    // 14 bytes instead of the 40 a start message has.
    receive(4712, Bytes().i32(0).zeros(10));
    EXPECT_EQ(miniGame(), nullptr);
}

TEST_F(BasicMaps, TravelChoiceOfAnotherClientShowsItsAlarmOnly) {
    SScSpaceTravelChoose record{};
    record.iSvrPNum = 0;  // slot 1
    const int32_t kinds[] = {0};
    std::vector<int> before;
    before.reserve(32);
    // The square states are recorded before the call, because the test is about what must not
    // change: another client's choice may not light up squares here.
    for (int i = 0; i < 32; ++i) before.push_back(CInGameData::sharedClass()->getObjectBlock(i)->getState());
    map->RECV_SC_SPACE_TRAVEL_CHOOSE(0, &record, 1, kinds);
    // pieces is indexed by slot, so server 0's alarm shows on piece 1, and it shows once.
    ASSERT_EQ(pieces[1]->named("alarm").size(), 1u);
    EXPECT_EQ(pieces[1]->named("alarm")[0].a, 6);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(CInGameData::sharedClass()->getObjectBlock(i)->getState(), before[static_cast<size_t>(i)]) << i;
}

TEST_F(BasicMaps, ControlledTravelChoiceLeavesOutTheTravelSquare) {
    SScSpaceTravelChoose record{};
    record.iSvrPNum = kServer;
    // An empty list is valid input and stands for the single kind 0, so the null pointer is not
    // read.
    map->RECV_SC_SPACE_TRAVEL_CHOOSE(0, &record, 0, nullptr);  // no kinds: kind 0
    EXPECT_EQ(map->getTravelKinds(), std::vector<int>{0});
    // State 3 marks the squares on offer. Square 16, the travel square itself, gets 20 instead.
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(CInGameData::sharedClass()->getObjectBlock(i)->getState(), i == 16 ? 20 : 3) << i;
    EXPECT_TRUE(pieces[0]->named("alarm").empty());
}

TEST_F(BasicMaps, TravelValuesSetTheirFlags) {
    // Left uninitialised on purpose of the check: all six flags are compared, so GetTravelValue
    // has to write the false ones too.
    bool f[6];
    const int32_t values[] = {1, 5, 7};
    map->GetTravelValue(3, values, f);
    EXPECT_EQ(map->getTravelKinds(), (std::vector<int>{1, 5, 7}));
    // Values 1 and 5 set the flags of the same index. 7 stays in the list of kinds but has no
    // flag, since the array ends at index 5.
    const bool expected[6] = {false, true, false, false, false, true};
    for (int n = 0; n < 6; ++n) EXPECT_EQ(f[n], expected[n]) << n;
}

// ---- adventure ----

TEST_F(BasicMaps, AttackOnTheBossSendsPowerAsAFraction) {
    cAdventureMap* adventure = use<cAdventureMap>(5);
    adventure->NET_ATTACK_BOSS(0, nullptr, 73, 2);
    // Power goes in as a whole percentage and out as a float fraction: 73 becomes 0.73. The last
    // argument, 2, is sent unchanged.
    EXPECT_EQ(sent(6037), Bytes().i32(kServer).f32(0.73f).i32(2).get());
    adventure->NET_BOSS_REGEN_EFFECT(500, nullptr);
    EXPECT_TRUE(pending(cAdventureMap::TEL_MAP_BOSS_REGEN_EFFECT));
    // The clock starts at 1000 ms, so a delay of 500 is due at 1500 and is delivered on the first
    // tick past it, 1501. Only then does the request go out, unlike the attack effect below, which
    // is sent at once.
    at(1501);
    EXPECT_EQ(sent(6041), Bytes().i32(kServer).get());
    adventure->NET_ATTACK_BOSS_EFFECT(0, nullptr);
    EXPECT_EQ(sent(6038), Bytes().i32(kServer).get());
}

TEST_F(BasicMaps, WeakPointDelaysTheBossDice) {
    // The first and third results are the waits seen further down: 2000 ms when the player acts by
    // hand and 900 ms under autoplay, which the second argument stands for.
    EXPECT_EQ(cAdventureMap::weakPointDiceDelay(1500, false), 2000);
    EXPECT_EQ(cAdventureMap::weakPointDiceDelay(500, false), 400);
    EXPECT_EQ(cAdventureMap::weakPointDiceDelay(1500, true), 900);

    use<cAdventureMap>(5);
    // The boss has to exist before the message arrives, since the message marks it.
    board->createBoss(9, 0, 0);
    ASSERT_NE(CInGameData::sharedClass()->getBossMonster(), nullptr);
    receive(8048, Bytes().i32(kServer).i32(4).i32(3));
    EXPECT_EQ(map->getDiceButtonMode(), 1);
    EXPECT_TRUE(CInGameData::sharedClass()->getObjectBlock(3)->isSrvPNumProperty(kServer));
    EXPECT_TRUE(CInGameData::sharedClass()->getBossMonster()->getMarked());
    at(1000 + 2000);  // due at 2000 ms: delivered on the first tick past it
    EXPECT_TRUE(pending(BOARD_TEL_BOSS_VISIBLE_DICE_BTN));
    at(1000 + 2001);
    EXPECT_FALSE(pending(BOARD_TEL_BOSS_VISIBLE_DICE_BTN));

    me->SetAutoPlay(2);
    receive(8048, Bytes().i32(kServer).i32(4).i32(3));
    // The second message arrives at 3001 ms, so with autoplay's 900 ms it is due at 3901: still
    // pending then, gone at 3902. at() moves nowMs, which is why the next call adds only 1.
    at(nowMs + 900);
    EXPECT_TRUE(pending(BOARD_TEL_BOSS_VISIBLE_DICE_BTN));
    at(nowMs + 1);
    EXPECT_FALSE(pending(BOARD_TEL_BOSS_VISIBLE_DICE_BTN));
}

TEST_F(BasicMaps, BossStateMessagesAreKept) {
    use<cAdventureMap>(5);
    board->createBoss(9, 0, 0);
    CBossMonster* boss = CInGameData::sharedClass()->getBossMonster();
    ASSERT_NE(boss, nullptr);
    // The three numbers land in state values 0, 1 and 2 in that order; the 7 is used again at the
    // end of the test.
    receive(8053, Bytes().i32(7).i32(8).i32(9));
    EXPECT_EQ(boss->getStateValue(2), 9);
    // The HP is the second number of this message, not the first.
    receive(8061, Bytes().i32(0).i32(4321).u8(0));
    EXPECT_EQ(boss->getHp(), 4321);
    receive(8052, Bytes().i32(55).zeros(72));
    int32_t first = 0;
    // The record is handled as raw bytes, so its first number is copied out and not read through a
    // cast pointer.
    std::memcpy(&first, boss->getStateRecord(), 4);
    EXPECT_EQ(first, 55);
    receive(8055, Bytes().i16(1));  // short: dropped
    // Two bytes cannot hold a state number, so value 0 keeps the 7 from the first message.
    EXPECT_EQ(boss->getStateValue(0), 7);
}

TEST_F(BasicMaps, BossAppearanceStoresSquareAndHpInTheRoomRecord) {
    use<cAdventureMap>(5);
    stROOM_INFO_ADVENTURE* room = cInGameHelper::sharedClass()->getRoomInfoAdventure();
    ASSERT_NE(room, nullptr);
    room->iValue[0] = 1;  // the regeneration flag is the room message's, not the appearance's
    // Set beforehand to show that the appearance message fills in the boss's fields without wiping
    // the attack values next to them.
    room->setAttackValue(2, 70);
    // After the server number come the boss id or square, 9, the maximum HP, 5000, and the current
    // HP, 4200. The two HP values differ so that a swap would show.
    receive(8046, Bytes().i32(kServer).i32(9).i32(5000).i32(4200).zeros(76).get());
    EXPECT_EQ(room->isBossRegen(), 1);
    EXPECT_EQ(room->bossId(), 9);
    EXPECT_EQ(room->bossMaxHp(), 5000);
    EXPECT_EQ(room->bossHp(), 4200);
    EXPECT_EQ(room->attackValue(2), 70);
    EXPECT_EQ(room->attackValue(4), 0);  // outside the four server numbers
}

// An attack result for the player of server kServer: dice 3 and 4 on the weak point, the boss
// left with 640 HP, one lucky-item skill, and the reward money record at +72.
std::vector<char> attackResult(int server, int32_t skillUid) {
    // The parts add up to 181 bytes: 40 for the result itself, 32 for the first skill, 76 for the
    // reward, one single byte and 32 for the second skill. A change to any part moves everything
    // behind it and must keep the reward at 72.
    return Bytes()
        .i32(server).i32(3).i32(4).i32(1).i32(640).i32(-1).i32(-1).zeros(12)
        .i32(skillUid).i32(5).zeros(24)                        // first skill record
        .i32(server).zeros(72)                                  // the 76-byte reward record
        .u8(0)
        .zeros(32)                                              // no second skill
        .get();
}

TEST_F(BasicMaps, AttackResultHidesTheDiceAndPlaysDamageCastAndWeakPointEnd) {
    use<cAdventureMap>(5);
    board->createBoss(9, 1000, 1000);
    CBossMonster* boss = CInGameData::sharedClass()->getBossMonster();
    ASSERT_NE(boss, nullptr);
    // The weak point and the dice button are both switched on first; otherwise their removal below
    // would prove nothing.
    boss->showWeakPoint(3);
    map->setDiceButtonMode(1);
    // Guards the builder itself: a message of another length could be dropped, and the checks
    // after it would then fail for a misleading reason.
    ASSERT_EQ(attackResult(kServer, 7).size(), 181u);

    receive(8049, attackResult(kServer, 7));
    // Step times count from the arrival of the message, so the clock is noted before at() moves
    // it.
    const int start = nowMs;
    EXPECT_EQ(map->getDiceButtonMode(), 0);
    // The two dice are added: 3 + 4 = 7.
    EXPECT_EQ(boss->getDiceNum(), 7);
    EXPECT_EQ(boss->getPendingHp(), 640);
    // One skill: its banner at 1000 ms moves the dice on by 500 ms, the damage panel follows
    // 1000 ms later, the towers' cast and the weak point's end 1000 and 1500 ms after that.
    const std::vector<moneytest::Call> lucky = board->named("lucky");
    ASSERT_EQ(lucky.size(), 1u);
    EXPECT_EQ(lucky[0].delayMs, 1000);
    EXPECT_EQ(lucky[0].a, 0);
    // The 5 is the second number of the skill record, passed on to the banner.
    EXPECT_EQ(lucky[0].b, 5);
    const struct {
        int ms;
        int tel;
    } steps[] = {{500, BOARD_TEL_BOSS_DICE_THROW},
                 {1500, BOARD_TEL_HUD_DEMAGE_EFFECT},
                 {2500, BOARD_TEL_BOSS_ATTACK_CAST_EFFECT},
                 {3000, BOARD_TEL_BOSS_WEAKPOINT_DELETE}};
    for (const auto& step : steps) {
        at(start + step.ms);  // due at that time: delivered on the first tick past it
        EXPECT_TRUE(pending(step.tel)) << step.tel;
        // The weak point has to last through every step, the final one included: at 3000 ms it is
        // still there, and the tick at 3001 removes it.
        EXPECT_NE(boss->getChildByTag(CBossMonster::tagWEAK_POINT), nullptr) << step.tel;
        at(start + step.ms + 1);
        EXPECT_FALSE(pending(step.tel)) << step.tel;
    }
    EXPECT_EQ(boss->getChildByTag(CBossMonster::tagWEAK_POINT), nullptr);
}

TEST_F(BasicMaps, ShortAttackResultIsDropped) {
    use<cAdventureMap>(5);
    board->createBoss(9, 1000, 1000);
    map->setDiceButtonMode(1);
    std::vector<char> cut = attackResult(kServer, 7);
    // One byte less than the full 181. The message is refused as a whole, so not even the dice
    // button, the first thing a full one changes here, is touched.
    cut.resize(180);
    receive(8049, cut);
    EXPECT_EQ(map->getDiceButtonMode(), 1);
    EXPECT_FALSE(pending(BOARD_TEL_BOSS_ATTACK_CAST_EFFECT));
}

// ---- theme park ----

TEST_F(BasicMaps, ParkMessagesDriveTheParadeAndTheGates) {
    cThemeParkMap* park = use<cThemeParkMap>(4);
    // 7004 brings the parade car onto the board at the given square; 7005 then moves that same
    // car, so the pointer stays good for the checks below.
    receive(7004, Bytes().i32(5));
    CParadeCar* car = CInGameData::sharedClass()->getParadeCar();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->getRgnNum(), 5);
    receive(7005, Bytes().i32(6));
    EXPECT_EQ(car->getRgnNum(), 6);
    receive(7005, Bytes().i16(6));  // short: dropped
    EXPECT_EQ(car->getRgnNum(), 6);
    // The board here has no background to darken; the end of a hidden play shows the night by
    // the tint it keeps (by day the board turns white again).
    const engine::Color3B grey(120, 120, 120);
    receive(7003, Bytes().u8(0));
    // Grey is neither the day colour nor a default, so it shows whether the end of the hidden play
    // repaints the board.
    board->setColor(grey);
    receive(4724, Bytes());
    EXPECT_EQ(board->getColor(), engine::Color3B(255, 255, 255));
    // 1 switches to night. The same end message now leaves the grey alone, where by day it reset
    // it to white.
    receive(7003, Bytes().u8(1));
    board->setColor(grey);
    receive(4724, Bytes());
    EXPECT_EQ(board->getColor(), grey);
    park->NET_THEMEPARK_GATE_SELECT(0, nullptr, 12);
    // The chosen gate, 12, travels between the player's own number and the server number.
    EXPECT_EQ(sent(5000), Bytes().i32(kUNum).i32(12).i32(kServer).get());
}

TEST_F(BasicMaps, ArrivalGateChoiceOffersTheOtherGatesToItsPlayerOnly) {
    use<cThemeParkMap>(4);
    cGlobal::sharedClass()->getRoomInfo()->mapKind = 0;  // the fixture's square table is kind 0's
    std::vector<int> before;
    before.reserve(32);
    for (int i = 0; i < 32; ++i) before.push_back(CInGameData::sharedClass()->getObjectBlock(i)->getState());
    receive(7007, Bytes().i32(0));  // another client's player
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(CInGameData::sharedClass()->getObjectBlock(i)->getState(), before[static_cast<size_t>(i)]) << i;
    receive(7007, Bytes().i32(kServer));
    for (int i = 0; i < 32; ++i) {
        const bool gate = i == 4 || i == 12 || i == 20 || i == 28;
        // The squares editSquares turned into gates get state 11. All others get 20, the state the
        // travel square had when it was left out of the travel choice.
        EXPECT_EQ(CInGameData::sharedClass()->getObjectBlock(i)->getState(), gate ? 11 : 20) << i;
    }
}

}  // namespace
