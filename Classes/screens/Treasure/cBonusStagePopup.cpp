/*
 * Offers the bonus stage after a cleared PvE stage and carries out the choice. The caller sets the
 * duel scene and the next-stage flag before a button is pressed, since OnCommand works from those
 * two. Depending on the answer and on GetChangeSceneName, it readies another duel in the running
 * scene, opens the stage tab or changes to another scene.
 */
#include "cBonusStagePopup.h"

#include "client/cNet.h"
#include "ui/CCZqSprite.h"
#include "screens/League/cTreasureInGameScene.h"
#include "screens/League/cTreasureSelectScene.h"
#include "TreasureUi.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cTreasureExternInfo.h"
#include "model/cSoundManager.h"

namespace {
constexpr const char* kFile = "spr/treasurehunt.zqspr";
constexpr int kButtonSound = 7;

}  // namespace

cBonusStagePopup* cBonusStagePopup::node() {
    auto* popup = new cBonusStagePopup();
    if (!popup->InitPopup()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cBonusStagePopup::InitPopup() {
    if (!initWithMultiSceneOfFile(kFile, "pop_2", true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cBonusStagePopup::OnCommand);
    return true;
}

void cBonusStagePopup::SetBonusStagePopup() {
    CCZqLayer* holder = getControlAsCCZqLayer("<layer>box_eft");
    CCZqSprite* box = holder ? CCZqSprite::spriteMultiSceneWithFile(kFile, "pop2_box_eft") : nullptr;
    // The effect is decoration, so a missing layer or sprite only leaves it out.
    if (!box) return;
    box->aniSetPlayLoop(true);
    box->playAnimation();
    holder->addChild(box);
}

void cBonusStagePopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    const bool play = treasureui::isCommand(command, "<btn>ok");
    // Other commands end here, after the sound but before the popup closes.
    if (!play && !treasureui::isCommand(command, "<btn>no")) return;
    // Both members are copied before closePopup, so the steps after it do not depend on the popup
    // still being alive.
    cTreasureInGameScene* duel = m_scene;
    const bool next = m_goingNextStage;
    closePopup(nullptr);
    if (!duel) return;
    const int to = cTreasureInGameScene::GetChangeSceneName(1, duel->getDifficult(), true);
    const TreasureAttUser& att = cTreasureExternInfo::sharedClass()->getTreasureLoginInfo()->treasureAttUser;
    if (play) {
        // kStay means that the bonus duel can run in the present scene; any other result sends the
        // player to the stage tab.
        if (to == cTreasureInGameScene::kStay)
            duel->ReadyNextDuel(cTreasureInGameScene::kBonusStage, att.pveBonusStage);
        else
            cTreasureInGameScene::ChangeToSelectScene(cTreasureSelectScene::TAB_STAGE);
        return;
    }
    if (!next) {
        cTreasureInGameScene::ChangeToSelectScene(cTreasureSelectScene::TAB_STAGE);
    } else if (to == cTreasureInGameScene::kStay) {
        duel->ReadyNextDuel(att.pveNextPveStage, att.pveNextPveStage);
    } else if (to > 0) {
        cSceneManager::sharedClass()->ChangeScene(static_cast<SCENE>(to));
    }
}
