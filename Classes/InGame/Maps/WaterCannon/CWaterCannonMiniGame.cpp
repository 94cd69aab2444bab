/*
 * Runs a betting game on three lines. initMiniGame loads the button layer and routes its commands
 * and the popup's own to OnLineCommand, which turns a line button into a bet of 1 to 3 and passes
 * other commands to the base. A bet locks the buttons and stops the timer before it is sent;
 * EndPlayResultWithReady starts the timer again. The scene names are built from m_result, so it
 * must hold the latest result by then.
 */
#include "InGame/Maps/WaterCannon/CWaterCannonMiniGame.h"

#include <cstring>
#include <new>

#include "InGame/CCZqSpriteACT.h"
#include "RenderBridge/CCZqAnimationUILayerEx.h"
#include "RenderBridge/CCZqNode.h"
#include "RenderBridge/CCZqMenuItemSprite.h"

namespace {
constexpr const char* kLineButtons[] = {"<btn>choice1", "<btn>choice2", "<btn>choice3"};
}

CWaterCannonMiniGame* CWaterCannonMiniGame::node() {
    auto* game = new (std::nothrow) CWaterCannonMiniGame();
    if (!game) return nullptr;
    if (!game->init()) {
        delete game;
        return nullptr;
    }
    game->autorelease();
    return game;
}

CWaterCannonMiniGame::~CWaterCannonMiniGame() = default;

bool CWaterCannonMiniGame::initMiniGame() {
    if (!cMiniGameBase::initMiniGame()) return false;
    CCZqAnimationUILayerEx* buttons = CCZqAnimationUILayerEx::createGameUI(bettingui::kFile, "Btn_Command");
    if (!buttons) return false;
    buttons->setCommandTarget(this, &CWaterCannonMiniGame::OnLineCommand);
    addChild(buttons, 0, kTagButtons);
    for (const char* name : kLineButtons) SetCCNodeVisible(buttons->getControl(name), true);
    setCommandTarget(this, &CWaterCannonMiniGame::OnLineCommand);
    return true;
}

CCZqLayer* CWaterCannonMiniGame::getAniPlayLayer() { return getControlAsCCZqLayer("<layer>PlayAnimation"); }

int CWaterCannonMiniGame::lineOf(const SScBettingMacauResult& result) {
    return result.iBettingKind >= 1 && result.iBettingKind <= 3 ? result.iBettingKind : 1;
}

ZqString CWaterCannonMiniGame::getStrResultMultiScene(int, bool success, int count) {
    ZqString scene;
    scene.Format(success ? "Line%d_success_%02d" : "Line%d_fail_%02d", lineOf(m_result), count);
    return scene;
}

void CWaterCannonMiniGame::EndPlayResultWithReady(engine::Node*) {
    if (CCZqLayer* layer = getAniPlayLayer()) {
        // Clears the finished result scene first, or the looping Ready scene would be drawn
        // together with it.
        layer->removeAllChildrenWithCleanup(true);
        ZqString scene;
        // The scene number is one ahead of the betting count: a count of 1 shows "Ready_02".
        scene.Format("Ready_%02d", m_result.cBettingCount + 1);
        if (CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(bettingui::kFile, scene.c_str())) {
            sprite->aniSetPlayLoop(true);
            sprite->playAnimation();
            layer->addChild(sprite, 0, kTagReady);
        }
    }
    // Outside the layer check, so the countdown starts even when the layer or the scene is
    // missing.
    startTimer(0);
}

void CWaterCannonMiniGame::EnableSelectBtn(engine::Node*, bool on) {
    // Only enabling depends on getMayPlay; disabling goes through at any time.
    if (on && !getMayPlay()) return;
    auto* buttons = dynamic_cast<CCZqAnimationUILayerEx*>(getChildByTag(kTagButtons));
    if (!buttons) return;
    for (const char* name : kLineButtons)
        if (auto* button = dynamic_cast<CCZqMenuItemSprite*>(buttons->getControl(name))) button->setEnabled(on);
}

void CWaterCannonMiniGame::OnLineCommand(engine::Node* node, void* name) {
    const char* command = name ? static_cast<const char*>(name) : "";
    for (int line = 1; line <= 3; ++line)
        if (!std::strcmp(command, kLineButtons[line - 1])) {
            EnableBetBtn(this, false);
            EnableStopBtn(this, false);
            EnableSelectBtn(this, false);
            removeTimer();
            return sendBettingInfo(line, true, false);
        }
    OnCommand(node, name);
}
