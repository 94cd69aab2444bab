#pragma once
// A 32-square match on the loopback peer (MoneyMatchFixture.h: this device's player in slot 0 as
// server 2, opponents in slots 1..3 as servers 0, 1, 3) with a match scene node the map process
// adds its bonus game to, the betting layouts of tests/fixtures/bonus, HUDs whose turn time a
// test sets, pieces that note their return from a bonus game, and a clock stepped in frames of
// 1/60 s on which telegrams fall due.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Classes/InGame/MapProcess/MoneyMatchFixture.h"
#include "screens/InGame/Bonus/BettingRecords.h"
#include "screens/InGame/Bonus/cMiniGame.h"
#include "screens/InGame/Bonus/cMiniGameBase.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CUIHud.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqUILayer.h"
#include "ui/cImgNumber.h"
#include "model/Account/cInventory.h"
#include "model/CLocalizeManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/EventDispatcher.h"
#include "zqrender/ZqFileUtils.h"
#include "support/ShownScene.h"

namespace bonustest {

using netclient::Bytes;

constexpr int kMine = 2;     // this device's server number (slot 0)
constexpr int kOther = 0;    // an opponent's (slot 1)
constexpr int kMiniGame = 0x100000;

class Stage : public CStateMachine, public CInGameSceneLink {
public:
    bool getInVisibleProcess() const override { return invisible; }
    cMapBase* getMapProcess() const override { return map; }
    bool invisible = false;
    cMapBase* map = nullptr;
};

// A HUD whose seconds left a test sets; kept off the scene so nothing counts them down.
class TimedHud : public CUIHud {
public:
    static TimedHud* make() {
        auto* hud = new TimedHud();
        hud->init();
        return hud;  // the fixture holds the reference
    }
    void setLeft(float seconds) { m_TurnTimeLeft = seconds; }
};

// A piece that notes its return from a bonus game and can be shown an alarm.
class ReturningPiece : public moneytest::RecordingPiece {
public:
    static ReturningPiece* make(int slot, const int64_t* clock) {
        auto* piece = new ReturningPiece();
        piece->clock = clock;
        piece->init();
        piece->setPnum(slot);
        piece->autorelease();
        return piece;
    }
    void PLAYER_EFFECT_MINIGAME_OUT(int delayMs, CStateMachine*, int kind) override { note("minigame_out", delayMs, kind); }
    void showAlarm(int kind) { m_currentAlarm = kind; }
};

struct Guess {
    int server = kMine;
    bool won = true;
    int outcome = BETTING_KIND_HIGH;
    int count = 1;
    bool stop = false;
    long long gain = 0;
    int stake = 23;
    int skillUid = 0;
    int skillActive = 0;
    bool ability = false;
};

inline std::vector<char> startBody(int server, std::vector<int> history = {0, 0, 0, 0, 0, 0}) {
    SScBettingMacau record{};
    record.iSvrPNum = server;
    for (int i = 0; i < 6; ++i) record.iOpenCard[i] = history[static_cast<size_t>(i)];
    const char* p = reinterpret_cast<const char*>(&record);
    return {p, p + sizeof record};
}

inline SScBettingMacauResult resultOf(const Guess& g) {
    SScBettingMacauResult r{};
    r.iSvrPNum = g.server;
    r.bSucceedFlag = g.won ? 1 : 0;
    r.applyAbilityMacauWin = g.ability ? 1 : 0;
    r.iOpenedCardNum = g.outcome;
    r.cBettingCount = static_cast<uint8_t>(g.count);
    r.iBettingMoneyType = g.stake;
    r.bStopFlag = g.stop ? 1 : 0;
    r.tGainMoney = g.gain;
    r.stSkill.iSkillUID = g.skillUid;
    r.stSkill.iActiveType = g.skillActive;
    return r;
}

inline std::vector<char> resultBody(const Guess& g) {
    const SScBettingMacauResult r = resultOf(g);
    const char* p = reinterpret_cast<const char*>(&r);
    return {p, p + sizeof r};
}

// The multi-scene or scene a sprite shows ("" for none).
inline std::string shownName(engine::Node* node) { return testsupport::shownScene(node); }

// The names shown by a node's children, in order.
inline std::vector<std::string> childScenes(engine::Node* node) {
    std::vector<std::string> names;
    if (!node) return names;
    for (engine::Node* child : node->getChildren()) names.push_back(shownName(child));
    return names;
}

inline bool hasChildScene(engine::Node* node, const std::string& name) {
    for (const std::string& shown : childScenes(node))
        if (shown == name) return true;
    return false;
}

inline std::string textOf(engine::Node* node) {
    if (auto* number = dynamic_cast<cImgNumber*>(node)) return number->getText().c_str();
    if (auto* font = dynamic_cast<CCZqFont*>(node)) return font->getText().c_str();
    return "<none>";
}

inline std::string money(long long amount) { return cUtil::NumToKorAccountMoney(amount, 4, true).c_str(); }

class Betting : public moneytest::Match {
protected:
    static constexpr long long kStake[3] = {1000, 2000, 3000};  // options 22, 23, 24

    Betting() {
        regions.kinds = {0, 1, 2, 4};
        regions.editOptions = [](std::vector<int64_t>& options) {
            options[0] = 1000000;
            for (int i = 0; i < 3; ++i) options[static_cast<size_t>(22 + i)] = kStake[i];
        };
    }
    void SetUp() override {
        moneytest::Match::SetUp();
        if (HasFatalFailure()) return;
        gGlobal = cGlobal::sharedClass();
        gGlobal->getInventory()->setGlobalDataManager(&regions.globalData());  // the stakes' options
        stageNode = new Stage();
        stageNode->init();
        stage->addChild(stageNode);
        stageNode->release();
        stageNode->map = map;
        CInGameData::sharedClass()->setSceneGame(stageNode);
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/bonus"));
        ZqFileUtils::ClearSearchPath();
        CLocalizeManager::sharedClass();  // made first: it names a default font of its own
        CCZqUILayer::s_defaultFontName = ::testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        cStringTable::sharedClass()->setText("v62_1087", "##NickName## plays the bonus game");
        const char* nicks[4] = {"me", "rival", "third", "fourth"};
        for (int slot = 0; slot < 4; ++slot) {
            cPlayer* player = helper->GetPlayerInfo(slot);
            std::strncpy(player->GetUserInfo()->NickName, nicks[slot], sizeof player->GetUserInfo()->NickName - 1);
            setMoney(slot, 1000000);
            huds[slot] = TimedHud::make();
            board->putHud(slot, huds[slot]);
            auto* piece = ReturningPiece::make(slot, &nowMs);
            stage->removeChild(pieces[slot], true);
            pieces[slot] = piece;
            returning[slot] = piece;
            stage->addChild(piece);
            CInGameData::sharedClass()->setObjectPlayer(slot, piece);
        }
    }
    void TearDown() override {
        for (int slot = 0; slot < 4; ++slot) {
            if (board) board->putHud(slot, nullptr);
            if (huds[slot]) huds[slot]->release();
            huds[slot] = nullptr;
        }
        cGlobal::sharedClass()->setWatchingObserveGame(false);
        cGlobal::sharedClass()->getInventory()->setGlobalDataManager(nullptr);
        moneytest::Match::TearDown();
        gGlobal = nullptr;
    }
    // The map process under test replaces the fixture's base process.
    template <class T>
    T* use(int mapKind) {
        cGlobal::sharedClass()->getRoomInfo()->mapKind = mapKind;
        T* made = T::node();
        EXPECT_NE(made, nullptr);
        if (!made) return nullptr;
        made->retain();
        map->release();
        map = made;
        stageNode->map = made;
        return made;
    }
    void setMoney(int slot, int64_t value) {
        std::memcpy(helper->GetPlayerInfo(slot)->GetMatchState() + cPlayer::kPlayStateMoney, &value, sizeof value);
    }
    template <class T = cMiniGame>
    T* game() const {
        return dynamic_cast<T*>(stageNode->getChildByFrontBitTag(kMiniGame));
    }
    // A control of the running layer-kind game's background popup.
    engine::Node* control(const char* name) const {
        cMiniGame* g = game();
        CCZqPopupX* popup = g ? g->getMiniGameBg() : nullptr;
        return popup ? popup->getControlX(name) : nullptr;
    }
    CCZqMenuItemSprite* button(const char* name) const { return dynamic_cast<CCZqMenuItemSprite*>(control(name)); }
    // The stake the layer shows chosen: the option of the stake whose digits are lit ("num");
    // BtnBet1 to BtnBet3 are options sum - 1 to sum - 3. -1: none lit.
    int shownStake(int sum = 25) const {
        for (int i = 1; i <= 3; ++i) {
            auto* amount = dynamic_cast<cImgNumber*>(control(("<_imgNum>bet" + std::to_string(i)).c_str()));
            if (amount && amount->getMultiSceneName() == ZqString("num")) return sum - i;
        }
        return -1;
    }
    // A touch down and up on the middle of a node, through the window's event dispatcher.
    static void tap(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Size size = node->getContentSize();
        const engine::Vec2 at = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        engine::Director* director = engine::Director::getInstance();
        const float y = director->getWinSize().height - at.y;
        director->getEventDispatcher()->touchBegan(1, at.x, y);
        director->getEventDispatcher()->touchEnded(1, at.x, y);
    }
    static void command(cMiniGame* g, const char* name) {
        g->OnCommand(nullptr, static_cast<void*>(const_cast<char*>(name)));
    }
    void start(int server, std::vector<int> history = {0, 0, 0, 0, 0, 0}) { receive(4712, startBody(server, history)); }
    void guess(const Guess& g) { receive(4713, resultBody(g)); }

    int frames(float seconds) const { return static_cast<int>(std::lround(seconds * 60)); }
    // Frames of 1/60 s; telegrams fall due on the same clock.
    void frame() {
        nowMs += 17;
        engine::Director::getInstance()->mainLoop(1.0f / 60);
        CMessenger::sharedClass()->dispatchDelayedMessage(0);
    }
    void run(float seconds) {
        for (int i = frames(seconds); i > 0; --i) frame();
    }
    // Seconds of frames until the condition holds (checked before each frame); -1 when it does
    // not within the limit.
    float until(const std::function<bool()>& holds, float limit) {
        for (int n = 0; n <= frames(limit); ++n) {
            if (holds()) return static_cast<float>(n) / 60.0f;
            frame();
        }
        return -1;
    }

    Stage* stageNode = nullptr;
    TimedHud* huds[4] = {};
    ReturningPiece* returning[4] = {};
};

}  // namespace bonustest
