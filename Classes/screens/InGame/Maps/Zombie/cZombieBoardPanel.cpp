// The zombie board's remaining-turn panel, which takes the game-information panel's place while
// the end countdown runs.
#include "screens/InGame/CCZqPopupX.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "cZombieBlock.h"
#include "cZombieBoard.h"
#include "ui/CCZqFont.h"

namespace {

#pragma pack(push, 1)
// Packed to 4 + 4 + 1 = 9 bytes, which the assertion below keeps. onRemainTurnMessage reads the
// same struct back from offset 0, so the field order must match on both sides.
struct RemainTurnArgs {
    int32_t turns, noticeType;
    uint8_t clear;
};
#pragma pack(pop)
static_assert(sizeof(RemainTurnArgs) == 9, "two ints and a flag");

}  // namespace

void cZombieBoard::BOARD_CHANGE_PANNEL_GAMEEND_REMAIN_TURN(int delayMs, CStateMachine* sender, int turns, int noticeType,
                                                          bool clear) {
    // A delayed call is only posted. onRemainTurnMessage calls back with delay 0, so the panel and
    // m_remainTurns are judged as they stand on delivery, not on posting.
    if (delayMs > 0)
        return post(delayMs, sender, TEL_CHANGE_PANNEL_GAMEEND_REMAIN_TURN,
                    RemainTurnArgs{turns, noticeType, static_cast<uint8_t>(clear)});
    if (!m_gameInfoPanel) return;
    // Clearing rebuilds the ordinary panel, then refreshes its turn and time. Storing turns, -1
    // when setWarningZombiePanel clears, lets a later countdown swap the panel again.
    if (clear) {
        m_gameInfoPanel->removeFromParentAndCleanup(true);
        m_gameInfoPanel = nullptr;
        createGameInfoPanel();
        BOARD_CHANGE_PANNEL_TURN(0, this);
        BOARD_CHANGE_PANNEL_TIME(0, this);
        m_remainTurns = turns;
        return;
    }
    // The swap happens only on leaving -1: going from -1 to 5 replaces the panel, while 5 to 4
    // just rewrites the number below.
    if (m_remainTurns == -1 && turns >= 0) {
        // The position is read before the old panel is removed, as the pointer must not be used
        // afterwards.
        const engine::Vec2 at = m_gameInfoPanel->getPosition();
        m_gameInfoPanel->removeFromParentAndCleanup(true);
        m_gameInfoPanel = nullptr;
        if (CCZqPopupX* panel = CCZqPopupX::simplePopup(kRemainTurnPanelFile, "boardWinMoney_2", false)) {
            panel->adjustUINodeToPivot(true);
            panel->setPosition(at);
            panel->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
            addChild(panel, kRemainTurnPanelOrder);
            m_gameInfoPanel = panel;
        }
    }
    if (m_gameInfoPanel && turns >= 0)
        if (auto* text = dynamic_cast<CCZqFont*>(m_gameInfoPanel->getControlX("<text>turn_num")))
            text->setText(formatTurns("s7473", turns).c_str());
    if (noticeType == zombie::EENT_NORMAL || noticeType == zombie::EENT_LAST)
        for (int i = 0; g_pObjBlock && i < static_cast<int>(g_pObjBlock->size()); ++i)
            if (cZombieBlock* square = cZombieBlock::at(i)) square->BLOCK_ZOMBIE_BLOCK_LABORATORY_HEALING_EFFECT(0, this);
    m_remainTurns = turns;
}

// Here -1 means no countdown and restores the ordinary panel; 0 or more shows the count at once.
void cZombieBoard::setWarningZombiePanel(int turns) { BOARD_CHANGE_PANNEL_GAMEEND_REMAIN_TURN(0, this, turns, 0, turns == -1); }

void cZombieBoard::onRemainTurnMessage(defaulTel* tel) {
    RemainTurnArgs a{};
    if (tel->get(0, &a)) BOARD_CHANGE_PANNEL_GAMEEND_REMAIN_TURN(0, tel->sender, a.turns, a.noticeType, a.clear != 0);
}
