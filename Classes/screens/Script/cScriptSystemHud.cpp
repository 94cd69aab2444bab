// The scripted match's HUD steps: player 0's HUD grows to the middle of the screen and goes
// back, its touch switch, and the board's popup window closing.
#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CCZqPopupX.h"
#include "screens/InGame/CUIHud.h"
#include "cScriptSystem.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"

namespace {

constexpr float kHudSeconds = 0.25f;
constexpr float kHudScale = 2.0f;
constexpr float kHudTargetX = 1090.0f;
constexpr float kHudTargetY = 400.0f;
constexpr float kHudRankingOffX = 125.0f;
constexpr int kWindowTag = 9;
constexpr const char* kFace2 = "<layer>face2";

CUIHud* playerZeroHud() {
    return g_pObjBoard ? g_pObjBoard->getUIHud(0) : nullptr;
}

void showFace2(CUIHud* hud, bool shown) {
    CCZqPopupX* popup = hud->getHudPopup();
    if (engine::Node* face2 = popup ? popup->getControl(kFace2) : nullptr) face2->setVisible(shown);
}

}  // namespace

void cScriptSystem::HudScale(bool up) {
    if (!IsScriptLayer()) return;
    CUIHud* hud = playerZeroHud();
    if (!hud) return;
    const bool rankingShown = hud->getRankingOn();
    if (up) {
        // A second scale-up while a pose is kept is ignored, so going back ends at the first pose.
        if (m_hudInfo.kept) return;
        m_hudInfo.position = hud->getPosition();
        m_hudInfo.scale = engine::Size(hud->getScaleX(), hud->getScaleY());
        m_hudInfo.kept = true;
        engine::Vec2 target(kHudTargetX, kHudTargetY);
        if (!rankingShown) {
            target.x = kHudRankingOffX + engine::Director::getInstance()->getWinSize().width / 2;
            showFace2(hud, false);
        }
        hud->runAction(engine::Spawn::create(engine::ScaleTo::create(kHudSeconds, kHudScale, kHudScale),
                                             engine::MoveTo::create(kHudSeconds, target), nullptr));
        return;
    }
    // Without a kept pose there is nothing to go back to (the HUD would shrink to nothing).
    if (!m_hudInfo.kept) return;
    if (!rankingShown) showFace2(hud, true);
    hud->runAction(engine::Spawn::create(
        engine::ScaleTo::create(kHudSeconds, m_hudInfo.scale.width, m_hudInfo.scale.height),
        engine::MoveTo::create(kHudSeconds, m_hudInfo.position), nullptr));
    m_hudInfo.clear();
}

void cScriptSystem::HudClick(bool on) {
    if (CUIHud* hud = playerZeroHud()) hud->SetIsHudTouchEnable(on);
}

void cScriptSystem::WindowClose() {
    if (g_pObjBoard) g_pObjBoard->removeChildWithZorderTag(CObjectBoard::LAYER_DECISION, kWindowTag);
}
