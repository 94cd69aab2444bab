// The result of a match against computer players: the win or lose frame, the clear reward of
// the way the match was won, the count-up of the money won and a tip.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CCZqPopupX.h"
#include "screens/InGame/CSceneGame.h"
#include "ui/CCZqSpriteACT.h"
#include "cResult.h"
#include "cResultPopups.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "ui/CCZqSprite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Types.h"

namespace {
// The count-up and the title cross-fade both start 1.3 s after the popup opens, 0.3 s after the
// coin effect.
constexpr float kCountUpDelay = 1.3f;
constexpr float kCountUpInterval = 0.1f;
constexpr float kCoinDelay = 1.0f;
constexpr float kTitleDelay = 1.3f;
constexpr float kTitleFade = 0.5f;
constexpr int kMapAdventure = 5;
constexpr int kMapConquest = 6;
constexpr int kClearConquest = 5;
const char* const kLoseTips[] = {"s2409", "s2412", "s2413", "s2414", "s2415", "s2416", "s2417", "s2418", "s2419"};

std::string lld(long long value) { return std::to_string(value); }

// Without room info the result is -1, which matches neither map kind below, so the ordinary layout
// is kept.
int mapKind() {
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    return room ? room->mapKind : -1;
}

void setScene(CCZqUILayer* layer, const char* control, const char* scene) {
    if (auto* sprite = layer ? dynamic_cast<CCZqSprite*>(layer->getControl(control)) : nullptr)
        sprite->setMultiSceneWithName(scene, true);
}

struct ClearLine {
    int clearType;
    const char* scene;
    const char* rewardText;
    const char* coin;
    const char* title;
};
// One row per clear that has its own reward line. Types without a row, such as 1 and
// kClearConquest, light no line, play no coin effect and keep the basic title.
const ClearLine kClearLines[] = {
    {2, "<scene>Triple", "<_text>TripleReward", "SingleCoin_Triple", "<scene>tripleTitle"},
    {3, "<scene>Line", "<_text>LineReward", "SingleCoin_Line", "<scene>lineTitle"},
    {4, "<scene>Tour", "<text>TourReward", "SingleCoin_Tourism", "<scene>tourTitle"},
};
}  // namespace

void cResult::aiRewards(int difficulty, int32_t out[3]) {
    // Zeroed first so that each early return still leaves three printable numbers.
    out[0] = out[1] = out[2] = 0;
    if (difficulty < 1 || difficulty > 3 || !gDataFileMan) return;
    const std::vector<_AI_REWARD_INFO> rows = gDataFileMan->getAiReward();
    if (rows.size() < static_cast<size_t>(difficulty)) return;
    // A row is {difficulty, five rewards}; the last three (bytes 12, 16, 20) are the triple, line
    // and tourist clears.
    std::memcpy(out, rows[difficulty - 1].raw + 12, 3 * sizeof(int32_t));
}

void cResult::SetResultInfo(SINGLEGAMEOVERRESULT* result) {
    // The pointer is kept, not a copy, and the record is changed further down for conquest
    // finishes.
    m_SingleResult = result;
    // Both timers start before the null check, so a screen opened without a result still has them
    // running.
    schedule(&cResult::approachTimer, 15.0f);
    scheduleOnce(&cResult::closeTimer, kCloseAfter);
    tintBoard();
    if (!result) return;
    // Taken before the conquest branch rewrites nClearType, so the frame, the flags and the final
    // choice between win and lose follow the value as received.
    const bool win = result->nClearType != 0;
    setMyWinFlag(win);
    cGlobal* global = cGlobal::sharedClass();
    const int seed = global->getSelectSeedType();
    if (seed >= 4 && seed <= 6) global->setInGameWinFlag(win ? 1 : 2);
    setCurResult(CCZqPopupX::simplePopup(kFile, win ? "SinglePlay_WIN" : "SinglePlay_LOSE", false));
    CCZqPopupX* popup = getCurResult();
    if (popup) {
        // Hides come before the win or lose setup, which may show a reward line again if its
        // control is also on this list.
        for (const std::string& name : global->getResultHideControls()) resultpopups::show(popup, name.c_str(), false);
        const int finish = result->FinishType;
        // Adventure finishes 9 to 11 reuse the three reward controls with other pictures; the
        // amounts are still filled in by setSingleWin.
        if (mapKind() == kMapAdventure && finish >= 9 && finish <= 11) {
            setScene(popup, "<scene>Single_win_bg", "Single_reward_WIN_2(Hit)");
            setScene(popup, "<scene>Triple", "Single_Hit_Green");
            setScene(popup, "<scene>Line", "Single_Hit_Blue");
            setScene(popup, "<scene>Tour", "Single_Hit_Red");
        }
        if (mapKind() == kMapConquest && finish >= 12 && finish <= 14) {
            setScene(popup, "<scene>Single_conquer", "SinglePlay_conquer_bg");
            // Must happen before setSingleWin reads the type. The value 5 has no row in
            // kClearLines, so no reward line lights up, but it also differs from 1, so the
            // count-up still runs.
            result->nClearType = kClearConquest;
            resultpopups::setLabel(popup, "<text>Tip", resultpopups::text("s6013").c_str());
        }
        popup->setCommandTarget(this, &cResult::OnCommand);
        addChild(popup);
        popup->adjustUINodeToPivot(true);
    }
    if (win)
        setSingleWin(result);
    else
        setSingleLose(result);
}

void cResult::setSingleWin(SINGLEGAMEOVERRESULT* result) {
    addEffects(true);
    CCZqPopupX* popup = getCurResult();
    const int64_t basic = result->tBasicReward;
    const int64_t clear = result->tClearReward;
    const int clearType = result->nClearType;
    // Shows the basic reward alone at first; singleAniTimer later rewrites this label up to the
    // total.
    resultpopups::setLabel(popup, "<text>WIN_Gold", lld(basic).c_str());
    int32_t rewards[3];
    aiRewards(cGlobal::sharedClass()->getAiDifficulty(), rewards);
    resultpopups::setLabel(popup, "<text>Reward1", std::to_string(rewards[0]).c_str());
    resultpopups::setLabel(popup, "<text>Reward2", std::to_string(rewards[1]).c_str());
    resultpopups::setLabel(popup, "<text>Reward3", std::to_string(rewards[2]).c_str());
    // All three lines are hidden first, so at most the one matching the clear type is visible
    // afterwards.
    for (const ClearLine& line : kClearLines) {
        resultpopups::show(popup, line.scene, false);
        resultpopups::show(popup, line.rewardText, false);
    }
    // The titles are prepared only if all four exist. The loop below relies on this test, as it
    // uses each title without a null check of its own.
    const bool titles = popup && popup->getControl("<scene>basicTitle") && popup->getControl("<scene>tripleTitle") &&
                        popup->getControl("<scene>lineTitle") && popup->getControl("<scene>tourTitle");
    if (titles)
        for (const ClearLine& line : kClearLines) {
            engine::Node* title = popup->getControl(line.title);
            // Zero opacity lets the later FadeIn start from nothing once Show has made the title
            // visible.
            title->setOpacity(0);
            title->setVisible(false);
        }
    for (const ClearLine& line : kClearLines) {
        if (line.clearType != clearType || !popup) continue;
        resultpopups::show(popup, line.scene, true);
        resultpopups::show(popup, line.rewardText, true);
        resultpopups::setLabel(popup, line.rewardText, lld(clear).c_str());
        const char* coin = line.coin;
        // The action runs on this node, the same one the lambda captures, and `coin` points to a
        // string literal, so it is still valid when the delay ends.
        runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(kCoinDelay), engine::CallFunc::create([this, coin] {
            if (CCZqSpriteACT* coins = CCZqSpriteACT::spriteMultiSceneWithFile(kFile, coin)) {
                coins->setVolatilize(true);
                addChild(coins);
            }
        })));
        // The basic title fades out over the same half second in which the clear's title fades in,
        // so one replaces the other.
        if (engine::Node* basicTitle = popup->getControl("<scene>basicTitle"))
            basicTitle->runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(kTitleDelay),
                                                                         engine::FadeOut::create(kTitleFade)));
        if (engine::Node* title = popup->getControl(line.title))
            title->runAction(engine::Sequence::create(engine::DelayTime::create(kTitleDelay), engine::Show::create(),
                                                      engine::FadeIn::create(kTitleFade), nullptr));
    }
    // Type 1 has no extra reward to count, so its label stays at the basic amount. Otherwise the
    // clear reward is added in about ten ticks: basic 1000 and clear 250 give a step of 25 and
    // reach 1250 on the tenth tick.
    if (clearType != 1) {
        m_singleTotal = basic + clear;
        m_singleShown = basic;
        m_singleRemain = clear;
        m_singleStep = clear / 10;
        // A clear reward under 10 divides to a step of 0, which would never use up the remainder
        // and would keep the timer running for good.
        if (m_singleStep <= 0) m_singleStep = 10;
        schedule(&cResult::singleAniTimer, kCountUpInterval, engine::REPEAT_FOREVER, kCountUpDelay);
    }
    const int finish = result->FinishType;
    if (mapKind() == kMapAdventure && finish >= 9 && finish <= 11)
        resultpopups::setLabel(popup, "<text>Tip", resultpopups::text("s4207").c_str());
}

void cResult::setSingleLose(SINGLEGAMEOVERRESULT* result) {
    addEffects(false);
    CCZqPopupX* popup = getCurResult();
    resultpopups::setLabel(popup, "<text>Lose_Gold", lld(result->tBasicReward).c_str());
    // The divisor must equal the number of entries in kLoseTips; a larger one would read past the
    // array.
    const char* tip = kLoseTips[static_cast<unsigned long>(lrand48()) % 9];
    resultpopups::setLabel(popup, "<text>Tip", resultpopups::text(tip).c_str());
}

// Both counters are clamped because the step rarely divides evenly. With basic 1000 and clear 95
// the step is 9: ten ticks reach 1090 with 5 left, and the eleventh is cut to 1095 and 0, which
// stops the timer.
void cResult::singleAniTimer(float) {
    m_singleShown += m_singleStep;
    if (m_singleShown > m_singleTotal) m_singleShown = m_singleTotal;
    m_singleRemain -= m_singleStep;
    if (m_singleRemain < 0) m_singleRemain = 0;
    resultpopups::setLabel(getCurResult(), "<text>WIN_Gold", lld(m_singleShown).c_str());
    if (m_singleRemain == 0 && m_singleShown == m_singleTotal) unschedule(&cResult::singleAniTimer);
}
