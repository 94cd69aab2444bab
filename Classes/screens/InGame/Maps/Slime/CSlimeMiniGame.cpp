/*
 * Picks the scene names and runs the stage-to-stage animations of a left-or-right mini game. The
 * constructor fills a table of names by stage, outcome and variant, and getStrResultMultiScene
 * draws one at random. EndPlayResultWithReady clears the play layer, then shows the first ready
 * scene or a move scene whose end callback, moveAniEnd, swaps in the next ready scene. Both read
 * m_result.cBettingCount, so it must not change while the move plays.
 */
#include "CSlimeMiniGame.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "screens/InGame/Bonus/BettingControls.h"
#include "ui/CCZqSpriteACT.h"
#include "ui/CCZqNode.h"

using bettingui::kFile;

namespace {
// Variants per kind: left success, right success, left fail, right fail.
constexpr int kVariants[4] = {5, 5, 4, 3};
constexpr const char* kKindNames[4] = {"Left_Success", "Right_Success", "Left_Fail", "Right_Fail"};
// Lets table() return a reference even for a stage out of range.
const CSlimeMiniGame::Table kEmpty;
}  // namespace

CSlimeMiniGame::CSlimeMiniGame() {
    for (int stage = 1; stage <= kStages; ++stage)
        for (int kind = 0; kind < 4; ++kind)
            for (int variant = 1; variant <= kVariants[kind]; ++variant) {
                char name[40];
                std::snprintf(name, sizeof name, "%s_%02d_S%d", kKindNames[kind], variant, stage);
                // Variant keys run from 1 without gaps, which the random draw relies on; stage 1,
                // kind 0, variant 1 gives "Left_Success_01_S1".
                m_tables[stage - 1][kind][variant] = name;
            }
}

CSlimeMiniGame* CSlimeMiniGame::node() { return mapfactory::initialised(new (std::nothrow) CSlimeMiniGame()); }

CSlimeMiniGame::~CSlimeMiniGame() = default;

const CSlimeMiniGame::Table& CSlimeMiniGame::table(int stage, ResultKind kind) const {
    if (stage < 1 || stage > kStages) return kEmpty;
    return m_tables[stage - 1][kind];
}

std::string CSlimeMiniGame::getStrResultMapData(const Table& table) {
    if (table.empty()) return std::string();
    // With 5 entries the remainder is 0 to 4, so adding 1 reaches keys 1 to 5.
    const long r = lrand48() % static_cast<long>(table.size());
    const auto found = table.find(static_cast<int>(r) + 1);
    return found == table.end() ? std::string() : found->second;
}

ZqString CSlimeMiniGame::getStrResultMultiScene(int result, bool win, int stage) {
    // A loss flips the side: result 1 gives RIGHT_SUCCESS when won but LEFT_FAIL when lost.
    const ResultKind kind = result == 1 ? (win ? RIGHT_SUCCESS : LEFT_FAIL) : (win ? LEFT_SUCCESS : RIGHT_FAIL);
    return ZqString(getStrResultMapData(table(stage, kind)).c_str());
}

void CSlimeMiniGame::UpdateSmallCard() {
    engine::Node* layer = getControl("<_layer>beforeCard");
    if (!layer) return;
    const float height = layer->getContentSize().height;
    for (int i = 0; i < MAX_MACAU_OPEN_CARD_NUM; ++i) {
        if (m_pHistoryIcon[i]) m_pHistoryIcon[i]->removeFromParentAndCleanup(true);
        // Cleared before the sprite is made, so a failed load leaves null and the next refresh
        // doesn't remove a stale icon.
        m_pHistoryIcon[i] = nullptr;
        CCZqSpriteACT* icon =
            CCZqSpriteACT::spriteMultiSceneWithFile(kFile, m_iHistory[i] == 2 ? "HistoryIcon_left" : "HistoryIcon_right");
        if (!icon) continue;
        icon->setPosition(engine::Vec2(0, height * static_cast<float>(i) / 6.0f));
        layer->addChild(icon);
        m_pHistoryIcon[i] = icon;
    }
}

void CSlimeMiniGame::addReady(int stage) {
    CCZqLayer* layer = getAniPlayLayer();
    char name[16];
    std::snprintf(name, sizeof name, "ready_%02d", stage);
    CCZqSpriteACT* ready = layer ? CCZqSpriteACT::spriteMultiSceneWithFile(kFile, name) : nullptr;
    if (!ready) return;
    ready->aniSetPlayLoop(true);
    ready->playAnimation();
    layer->addChild(ready, 0, kTagReady);
}

void CSlimeMiniGame::EndPlayResultWithReady(engine::Node*) {
    CCZqLayer* layer = getAniPlayLayer();
    if (layer) layer->removeAllChildrenWithCleanup(true);
    // A count of 2 plays "Move_2-3" and then "ready_03"; if the move scene can't be made, the
    // ready scene is added at once.
    const int stage = m_result.cBettingCount;
    if (stage == 0) {
        addReady(1);
    } else if (layer) {
        char name[16];
        std::snprintf(name, sizeof name, "Move_%d-%d", stage, stage + 1);
        if (CCZqSpriteACT* move = CCZqSpriteACT::spriteMultiSceneWithFile(kFile, name)) {
            move->playEndTarget(this, &CSlimeMiniGame::moveAniEnd);
            move->playAnimation();
            layer->addChild(move, 0, kTagReady);
        } else {
            addReady(stage + 1);
        }
    }
    // Runs without waiting for the move animation to end.
    startTimer(0);
}

void CSlimeMiniGame::moveAniEnd(engine::Node* node) {
    // The removal below takes away the sprite whose end callback is still running, so the hold
    // comes first.
    holdForCallback(node);
    if (CCZqLayer* layer = getAniPlayLayer()) layer->removeChildByTag(kTagReady, true);
    addReady(m_result.cBettingCount + 1);
}
