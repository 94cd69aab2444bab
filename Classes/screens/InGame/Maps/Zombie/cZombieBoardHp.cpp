// The zombie board's HP gauge of the king: its panel, bars, numbers, grade background and heal.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/HpGaugeBars.h"
#include "cZombieBoard.h"
#include "ui/cImgNumber.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {

using zombie::HpArgs;

#pragma pack(push, 1)
// This is the payload of a delayed HP update. Packing keeps it at 4 + 3 = 7 bytes; with normal
// alignment it would be padded to 8 and the assert below would fail.
struct HpUpdateArgs {
    int32_t hp;
    uint8_t heal, unused, trailing;
};
#pragma pack(pop)
static_assert(sizeof(HpUpdateArgs) == 7, "an int and three flags");

// Gives null when the control is of another type, so callers test the result before use.
cImgNumber* numberOf(CCZqPopupX* panel, const char* name) { return dynamic_cast<cImgNumber*>(panel->getControlX(name)); }

}  // namespace

void cZombieBoard::createZombieKingHp(int hp, int maxHp) {
    // A new gauge replaces the one shown.
    if (m_hpPanel) m_hpPanel->removeFromParentAndCleanup(true);
    // The bars are children of the panel just removed, so their pointers must go with it. If no
    // new panel can be made they stay null, and updateHpGauge then only records the HP.
    m_hpPanel = nullptr;
    m_gaugeHp = m_gaugeHp2 = m_gaugeHp3 = nullptr;
    if (CCZqPopupX* panel = CCZqPopupX::simplePopup(kHpGaugeFile, "gauge_bg", false)) {
        panel->setTouchEnabled(false);  // the gauge only shows
        const engine::Rect bound = CCZqSpriteACT::getTrigerRectFromScriptTrack("spr/GameBoardBlock.zqspr", "game_bg", "<bound>gauge");
        panel->adjustUINodeToPivot(true);
        // An origin of exactly (0, 0) counts as no position from the script track. The fallback
        // anchors the panel by its bottom centre at x = 640 - 130 = 510, y = 200 + 412.5 = 612.5.
        if (bound.origin.x == 0 && bound.origin.y == 0) {
            panel->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
            panel->setPosition(engine::Vec2(1280 * 0.5f - 130, 200 + 825 * 0.5f));
        } else {
            panel->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
            panel->setPosition(bound.origin);
        }
        if (engine::Node* bars = panel->getControlX("<layer>gauge_hp")) {
            // The child order decides the stacking, not the row order: gauge_hp2 (2) lies at the
            // bottom, gauge_hp3 (3) over it and gauge_hp (4) on top. A bar that cannot be made
            // leaves its slot null, and updateHpGauge needs all three.
            const struct {
                const char* scene;
                int order;
                CCZqSprite** slot;
            } rows[] = {{"gauge_hp3", 3, &m_gaugeHp3}, {"gauge_hp2", 2, &m_gaugeHp2}, {"gauge_hp", 4, &m_gaugeHp}};
            for (const auto& row : rows) {
                CCZqSpriteACT* bar = CCZqSpriteACT::spriteMultiSceneWithFile(kHpGaugeFile, row.scene);
                if (!bar) continue;
                bar->playAnimation();
                bars->addChild(bar, row.order);
                *row.slot = bar;
            }
        }
        // Added first: the layer hands its opacity to its controls when it joins its parent.
        addChild(panel, kHpPanelOrder);
        m_hpPanel = panel;
        hpgauge::initNumbers(panel, hp, maxHp);
    }
    // Runs even when no panel could be made, so the HP does not depend on the gauge being visible.
    setKingHp(hp, maxHp);
}

void cZombieBoard::BOARD_CREATE_ZOMBIEKING_HP(int delayMs, CStateMachine* sender, int hp, int maxHp) {
    if (delayMs > 0) return post(delayMs, sender, TEL_CREATE_ZOMBIEKING_HP, HpArgs{hp, maxHp});
    createZombieKingHp(hp, maxHp);
}

// Grade 2, for example, selects the scene "gauge_grade_2". Without a panel or a background sprite
// the call does nothing.
void cZombieBoard::changeHpGradeBg(int grade) {
    if (!m_hpPanel) return;
    auto* background = dynamic_cast<CCZqSprite*>(m_hpPanel->getControlX("<scene>grade_bg"));
    if (!background) return;
    char scene[32];
    std::snprintf(scene, sizeof scene, "gauge_grade_%d", grade);
    background->setMultiSceneWithName(scene, true);
}

int cZombieBoard::updateHpGauge(int hp, bool heal, bool, bool trailing) {
    if (m_gaugeHp && m_gaugeHp2 && m_gaugeHp3) {
        // The drawing below compares the new HP with the stored one, so m_kingHp may be
        // overwritten only at the end.
        const int old = m_kingHp;
        // Widened before subtracting, because the difference of two ints can overflow an int.
        const long long change = std::llabs(static_cast<long long>(old) - hp);
        // The digits stop at 0 even if the HP goes below it. A change of up to 10 passes 1, a
        // larger one 10: 1000 to 995 gives 1, 1000 to 900 gives 10.
        if (m_hpPanel)
            if (cImgNumber* number = numberOf(m_hpPanel, "<_imgNum>hp"))
                number->SetAnimateNumber(std::max(old, 0), std::max(hp, 0), 0.05f, change <= 10 ? 1 : 10, true);
        if (heal && hp > old) BOARD_UPDATE_ZOMBIEKING_HP_EFFECT_HEAL();
        // A gauge without a maximum reads empty.
        float ratio = m_kingMaxHp > 0 ? static_cast<float>(hp) / static_cast<float>(m_kingMaxHp) : 0.0f;
        ratio = std::max(ratio, 0.0f);
        // An unchanged HP takes this branch too. With a maximum of 1000, going from 500 to 300
        // puts both bars at 0.3 at once, while a rise moves them there.
        if (hp <= old) {
            hpgauge::jumpRatio(m_gaugeHp3, ratio);
            hpgauge::jumpRatio(m_gaugeHp, ratio);
        } else {
            hpgauge::moveRatio(m_gaugeHp3, ratio, 0.4f, 0);
            hpgauge::moveRatio(m_gaugeHp, ratio, 0.1f, 0.4f);
        }
        // Without this flag the trailing bar keeps its old level; BOARD_DISPLAY_TOTAL_DAMAGE can
        // bring it down later.
        if (trailing) hpgauge::moveRatio(m_gaugeHp2, ratio, 0.4f, 0);
        // The limit is inclusive: 100 of 1000 blinks, 101 does not. A gauge without a maximum has
        // ratio 0 and so blinks as well.
        const bool low = ratio <= 0.1f;
        hpgauge::blink(m_gaugeHp, kTagBlinkFront, low);
        hpgauge::blink(m_gaugeHp2, kTagBlinkTrailing, low);
        hpgauge::blink(m_gaugeHp3, kTagBlinkMiddle, low);
    }
    // Stored outside the bar check, so the HP stays current even while no gauge is shown.
    m_kingHp = hp;
    return 400;
}

void cZombieBoard::BOARD_UPDATE_ZOMBIEKING_HP(int delayMs, CStateMachine* sender, int hp, bool heal, bool unused, bool trailing) {
    if (delayMs > 0)
        return post(delayMs, sender, TEL_UPDATE_ZOMBIEKING_HP,
                    HpUpdateArgs{hp, static_cast<uint8_t>(heal), static_cast<uint8_t>(unused), static_cast<uint8_t>(trailing)});
    updateHpGauge(hp, heal, unused, trailing);
}

void cZombieBoard::BOARD_UPDATE_ZOMBIEKING_HP_EFFECT_HEAL() {
    if (!m_hpPanel) return;
    engine::Node* place = m_hpPanel->getControlX("<layer>hpheal_effect");
    if (!place) return;
    CCZqSpriteACT* sparkle = CCZqSpriteACT::spriteMultiSceneWithFile(kHpGaugeFile, "gauge_BG_HPhealeffect");
    if (!sparkle) return;
    sparkle->playAnimation();
    // The sparkle removes itself after one animation length, so nobody has to keep a pointer to
    // it.
    sparkle->runAction(engine::Sequence::create(engine::DelayTime::create(sparkle->aniGetLength()), engine::RemoveSelf::create(true), nullptr));
    place->addChild(sparkle, 5);
}

void cZombieBoard::onHpMessage(defaulTel* tel) {
    // Every id other than the create message is read as an update, so the caller must route only
    // these two messages here.
    if (tel->msgId == TEL_CREATE_ZOMBIEKING_HP) {
        HpArgs a{};
        if (tel->get(0, &a)) createZombieKingHp(a.hp, a.maxHp);
    } else {
        HpUpdateArgs a{};
        if (tel->get(0, &a)) updateHpGauge(a.hp, a.heal != 0, a.unused != 0, a.trailing != 0);
    }
}
