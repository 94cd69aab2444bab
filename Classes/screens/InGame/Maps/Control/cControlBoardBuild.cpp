// The control board's magic build: the gauge press, the line of the chooser lit up, the
// slow/normal/fast start effect and the build effect whose end the map process reports (6097).
#include "engine/ActionInstant.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "ControlBoardArgs.h"
#include "cControlBlock.h"
#include "cControlBoard.h"
#include "cControlMap.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/cDataFileManager.h"
#include "zqrender/XSprAniData.h"

using namespace skillmsg;

namespace {

constexpr int kClientOptionBuildVariants = 66;
// Added to the effect's own length before the map process reports, so a 2000 ms effect is reported
// after 3000 ms and a missing one after 1000 ms.
constexpr int kBuildReportAfterMs = 1000;
// Position types a magic build never lights: start, deserted island, space travel, bomb factory.
constexpr int kUnbuildableTypes[] = {4, 5, 6, 18};
constexpr const char* kDelayScene = "delay";

// The format must take exactly one int. Text beyond 63 characters is cut off, not overrun.
std::string named(const char* format, int value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A looping effect of the build file on the board, replacing the one of the same tag.
void loopEffect(engine::Node* board, const std::string& scene, int tag) {
    // The old effect goes before the new one is loaded, so a scene that fails to load leaves the
    // tag empty instead of showing the previous line.
    board->removeChildByTag(tag);
    CCZqSpriteACT* effect = CCZqSpriteACT::spriteMultiSceneWithFile(cControlBoard::kBuildEffectFile, scene.c_str());
    if (!effect) return;
    effect->aniSetPlayLoop(true);
    effect->playAnimation();
    board->addChild(effect, cControlBoard::ZORDER_BUILD_EFFECT, tag);
}

// The speed word of the effect file's "delay" scene: "fast" when the file or the scene is missing.
std::string speedWordOfFile(const cControlBoard* board, int gauge) {
    CCZqSpriteACT* effect = CCZqSpriteACT::spriteWithFile(cControlBoard::kBuildEffectFile);
    if (!effect || effect->getMultiSceneNo(kDelayScene) < 0) return "fast";
    // h turns a script delay into gauge points: a gauge of 2 s gives 100 / 2 = 50 points for each
    // unit of delay.
    float h = 3.0f;
    if (CCZqSpriteACT* gaugeFile = CCZqSpriteACT::spriteWithFile(CObjectBoard::kGaugeSprFile))
        if (gaugeFile->getMultiSceneNo("Roll_in") >= 0) h = 100.0f / board->randBuildGaugeSeconds();
    return cControlBoard::speedWord(gauge, effect->getScriptDelay(kDelayScene, "slow"),
                                    effect->getScriptDelay(kDelayScene, "normal"), h);
}

}  // namespace

// The server player number is turned into the local one before the piece is looked up. Callers
// treat a negative result as "no line" and light nothing.
int cControlBoard::lineOfPlayer(int svrPNum) const {
    CObjectPlayer* piece = pieceOf(helper()->GetPNum_ByServPN(svrPNum));
    return piece ? CRgnInfo::GetLineNum(piece->getCurBlockNum()) : -1;
}

// The length is read from the scene the gauge is showing at that moment, so the result can change
// with changeDiceGage. The entry is in milliseconds (2500 gives 2.5 s), and an entry of 0 counts
// as missing.
float cControlBoard::randBuildGaugeSeconds() const {
    if (m_pDiceGauge && m_pDiceGauge->aniGetDrawingType() == CCZqSprite::kDrawingTypeMultiScene)
        if (const XSCRIPTINFO* info = m_pDiceGauge->getScriptInfo(m_pDiceGauge->aniGetDrawingNo(), "max_gauge_time"))
            if (info->dwDelay > 0) return static_cast<float>(info->dwDelay) / 1000.0f;
    return kDefaultGaugeSeconds;
}

// The fraction is cut, not rounded: 2 s of a 3 s gauge gives 66. A press past the end stays at
// 100, and a total of 0 or less takes the default length so that the division holds.
int cControlBoard::randBuildGauge(float t, float total) {
    if (t <= 0) return 0;
    if (total <= 0) total = kDefaultGaugeSeconds;
    return std::min(100, static_cast<int>(t / total * 100.0f));
}

// Each limit belongs to the slower word. With slow 1, normal 2 and h 50 the limits are 50 and 100:
// gauge 50 is "slow", 51 to 100 is "normal", and "fast" needs smaller delays. Slow must be tested
// first, since a gauge under its limit normally passes the second test too.
std::string cControlBoard::speedWord(int gauge, float slow, float normal, float h) {
    if (static_cast<int>(slow * h) >= gauge) return "slow";
    if (static_cast<int>(normal * h) >= gauge) return "normal";
    return "fast";
}

int cControlBoard::buildVariant(long random, int option) {
    // An option of 0 or less would divide by zero: the first variant stands for it.
    if (option <= 0) return 1;
    // The result runs from 1 to option, as the scene names count from 1: random 7 with option 3
    // gives 7 % 3 + 1 = 2.
    return static_cast<int>(std::labs(random) % option) + 1;
}

void cControlBoard::showEffectRandBuildBtnPress(bool on) {
    // Removal comes before every early return, so a call with false, or one without a player or
    // line, still clears the old ready effect.
    removeChildByTag(tagBUILD_READY);
    if (!on) return;
    cPlayer* player = helper()->GetMyControlPlayerInfoByNowTurn();
    if (!player) return;
    const int line = lineOfPlayer(player->GetPlayerNum());
    if (line < 0) return;
    CCZqSpriteACT* ready = CCZqSpriteACT::spriteMultiSceneWithFile(kBuildEffectFile, named("ready_line%d", line).c_str());
    if (!ready) return;
    ready->playAnimation();
    addChild(ready, ZORDER_BUILD_EFFECT, tagBUILD_READY);
}

void cControlBoard::pressRandBuildButton(engine::Ref*) {
    // t stays 0 when there is no gauge or it is hidden, and the press then counts as gauge 0.
    float t = 0;
    if (m_pDiceGauge) {
        m_pDiceGauge->stopAnimation();
        if (m_pDiceGauge->isVisible() && m_pDiceGauge->aniGetCurrentTime() > 0) t = m_pDiceGauge->aniGetCurrentTime();
    }
    // The gauge is worked out before the button area is hidden, because both the time and the
    // length come from the gauge sprite's present state.
    const int gauge = randBuildGauge(t, randBuildGaugeSeconds());
    BOARD_CONTROL_INVISIBLE_RAND_BUILD_BTN(0, this);
    if (cControlMap* map = cControlMap::getMapProcess()) map->SEND_NET_RAND_BUILD_GAUGE_SELECT_DONE(0, nullptr, gauge);
}

// Replaces the ready effect with the start effect for the line of the given player and returns its
// length in seconds. 0 means nothing was shown, so a caller can use the result directly as a
// waiting time.
float cControlBoard::showEffectRandBuildBtnPressEnd(int gauge, int svrPNum) {
    removeChildByTag(tagBUILD_READY);
    removeChildByTag(tagBUILD_START);
    const int line = lineOfPlayer(svrPNum);
    if (line < 0) return 0;
    char scene[64];
    std::snprintf(scene, sizeof scene, "start_%s_line%d", speedWordOfFile(this, gauge).c_str(), line);
    CCZqSpriteACT* start = CCZqSpriteACT::spriteMultiSceneWithFile(kBuildEffectFile, scene);
    if (!start) return 0;
    const float length = start->aniGetLength();
    start->aniSetPlayLoop(false);
    start->playAnimation();
    // The effect plays once and takes itself off the board after its own length, so nobody has to
    // clear it later.
    start->runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(length), engine::RemoveSelf::create()));
    addChild(start, ZORDER_BUILD_EFFECT, tagBUILD_START);
    return length;
}

// Every square gets a state, not just those on the line, so squares lit for an earlier player are
// switched off in the same pass. A player without a piece gives line -1, which turns all squares
// off and removes both line effects.
void cControlBoard::BOARD_CONTROL_BUILD_BLOCK_LINE_EFFECT(int, CStateMachine*, int svrPNum) {
    const int line = lineOfPlayer(svrPNum);
    for (int i = 0; i < squareCount(); ++i) {
        CObjectBlock* square = squareOf(i);
        if (!square) continue;
        const int type = square->getRgnType();
        const bool spared = std::find(std::begin(kUnbuildableTypes), std::end(kUnbuildableTypes), type) != std::end(kUnbuildableTypes);
        square->changeState(line >= 0 && CRgnInfo::GetLineNum(i) == line && !spared ? cControlBlock::kStateBuildLine
                                                                                       : cControlBlock::kStateOffBuildLine);
    }
    removeChildByTag(tagLINE_BACK);
    removeChildByTag(tagLINE_FRONT);
    if (line < 0) return;
    loopEffect(this, named("line%d_back", line), tagLINE_BACK);
    loopEffect(this, named("line%d_front", line), tagLINE_FRONT);
}

void cControlBoard::BOARD_CONTROL_BUILD_BLOCK_EFFECT_START(int delayMs, CStateMachine* sender, int square, int isFail,
                                                           int gauge) {
    if (delayMs >= 1)
        return post(delayMs, sender, TEL_CONTROL_BUILD_BLOCK_EFFECT_START, controlboard::ArgsBuildStart{square, isFail, gauge});
    cControlMap* map = cControlMap::getMapProcess();
    if (!map) return;
    // Kept for getRandBuildFail, so it has to be set before the report to the map process is
    // queued below.
    bRandBuildFail = isFail != 0;
    const int option = gDataFileMan ? static_cast<int>(gDataFileMan->getClientOption(kClientOptionBuildVariants)) : 0;
    const int variant = buildVariant(lrand48(), option);
    std::string suffix;
    if (CCZqSpriteACT::spriteWithFile(kBuildEffectFile)) {
        const std::string word = speedWordOfFile(this, gauge);
        // The fast scenes carry no suffix, so "fast" leaves the plain name.
        if (word != "fast") suffix = "_" + word;
    }
    char name[64];
    std::snprintf(name, sizeof name, "magicbuild_%d-%d%s", square, variant, suffix.c_str());
    CCZqSpriteACT* effect = CCZqSpriteACT::spriteMultiSceneWithFile(kBuildEffectFile, name);
    // A speed variant may be missing from the file: "magicbuild_5-2_slow" falls back to
    // "magicbuild_5-2".
    if (!effect) {
        std::snprintf(name, sizeof name, "magicbuild_%d-%d", square, variant);
        effect = CCZqSpriteACT::spriteMultiSceneWithFile(kBuildEffectFile, name);
    }
    int lengthMs = 0;
    if (effect) {
        lengthMs = static_cast<int>(effect->aniGetLength() * 1000);
        effect->playAnimationVisible(true, false);
        addChild(effect, ZORDER_BUILD_EFFECT);
    }
    // The report is sent even when no scene was found; lengthMs is then 0 and only the fixed wait
    // remains.
    map->SEND_NET_CONTROL_RANDOM_BUILD_EFFECT(lengthMs + kBuildReportAfterMs, this);
}
