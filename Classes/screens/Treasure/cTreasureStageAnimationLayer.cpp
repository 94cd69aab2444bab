/*
 * Plays the stage map as a timed chain and then starts the stage. SetStageMoveAnimation draws the
 * map and schedules PlayMovementAnimation, whose end calls ClearGiftForCurrent, which in turn
 * schedules ChangeStageScene. Each step reads m_currentStage again, and the gifts and the last
 * step read m_difficulty, so both must be set before the chain starts and stay unchanged until it
 * ends.
 */
#include "cTreasureStageAnimationLayer.h"

#include <cstdio>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqUILayer.h"
#include "screens/League/cTreasureInGameScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/StringUtil.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "ui/LayoutControls.h"

namespace {
constexpr const char* kFile = "spr/treasurehunt.zqspr";
constexpr int kStageCountOption = 61;

std::string numbered(const char* format, int n) {
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

using uilayout::show;

// Looks the duel scene up by its id, not as the current scene; the result is null when that scene
// is absent or of another type.
cTreasureInGameScene* duelScene() {
    return dynamic_cast<cTreasureInGameScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_TREASURE_INGAME));
}
}  // namespace

cTreasureStageAnimationLayer* cTreasureStageAnimationLayer::node() {
    auto* layer = new cTreasureStageAnimationLayer();
    if (!layer->InitLayer()) {
        // The layer is not yet in the autorelease pool here, so a failed load is deleted directly.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool cTreasureStageAnimationLayer::InitLayer() {
    if (!initWithMultiSceneOfFile(kFile, "map1", false, kPopupOpenActionType_None)) return false;
    // Stage and reward type are cleared here, so their setters have to be called after node().
    m_currentStage = 0;
    m_rewardType = 0;
    return true;
}

void cTreasureStageAnimationLayer::SetStageMoveAnimation() {
    const int stages = cDataFileManager::sharedClass()->getClientOption_int(kStageCountOption);
    for (int n = 1; n <= stages; ++n) {
        // Stages count from 1. With current stage 3, stages 1 and 2 get "stage_success", while 3
        // and later get "stage_off".
        if (n < m_currentStage) {
            if (CCZqSprite* done = getControlAsCCZqSprite(numbered("<scene>stage_%d", n).c_str()))
                done->setSceneWithName("stage_success", true);
        } else if (CCZqSprite* icon = getControlAsCCZqSprite(numbered("<scene>stage_icon%d", n).c_str())) {
            icon->setSceneWithName("stage_off", true);
        }
        PopupClearGift(n);
    }
    // Stage 1 has no earlier stage to move from, so the movement is skipped and the gift lights at
    // once.
    if (m_currentStage == 1) {
        ClearGiftForCurrent(nullptr);
        return;
    }
    if (CCZqLayer* holder = getControlAsCCZqLayer(numbered("<layer>move_ani_%d", m_currentStage - 1).c_str())) {
        // The marker of an earlier run is removed first, so a repeated call does not stack two
        // under one tag. The holder belongs to the stage being left: moving to stage 3 uses
        // "move_ani_2".
        holder->removeChildByTag(kMovementTag, true);
        if (CCZqSprite* move = CCZqSprite::spriteSceneWithFile(kFile, "map_movement")) holder->addChild(move, 0, kMovementTag);
    }
    scheduleOnce(&cTreasureStageAnimationLayer::PlayMovementAnimation, kMoveDelay);
}

void cTreasureStageAnimationLayer::PopupClearGift(int stage) {
    CCZqLayer* holder = getControlAsCCZqLayer(numbered("<_layer>stage%d", stage).c_str());
    if (!holder) return;
    // The same "ClearGift_1" layout serves each stage; the icon and name are what differ.
    CCZqUILayer* gift = CCZqUILayer::simpleUI(kFile, "ClearGift_1");
    if (!gift) return;
    gift->adjustUINodeToPivot(true);
    if (CCZqLayer* icon = gift->getControlAsCCZqLayer("<layer>item")) cUtil::AddTreasureRewardIcon(icon, m_difficulty, stage);
    if (CCZqFont* names = gift->getControlAsCCZqFont("<text>gift_text")) cUtil::AddTreasureRewardName(names, m_difficulty, stage);
    show(gift, "<scene>light", false);
    // One of two parts is hidden. With current stage 3, the gift of stage 2 loses "bb" and keeps
    // "clear", and that of stage 3 loses "clear".
    show(gift, stage < m_currentStage ? "<scene>bb" : "<scene>clear", false);
    holder->removeChildByTag(stage, true);
    // The stage number is the tag by which ClearGiftForCurrent finds this gift again.
    holder->addChild(gift, 0, stage);
}

CCZqUILayer* cTreasureStageAnimationLayer::getClearGiftLayer(int stage, int itemId) {
    CCZqUILayer* gift = CCZqUILayer::simpleUI(kFile, numbered("ClearGift_%d", stage).c_str());
    if (!gift) return nullptr;
    show(gift, "<scene>light", false);
    if (itemId != -1)
        if (CCZqFont* label = gift->getControlAsCCZqFont("<text>item")) {
            cInventory* inventory = cGlobal::sharedClass()->getInventory();
            // An id the inventory knows is named through the second argument, any other through
            // the third, with -1 in the place not used.
            std::string name = inventory && inventory->GetItemInfo(itemId) ? cUtil::SetIconName(nullptr, itemId, -1, 0, 0)
                                                                             : cUtil::SetIconName(nullptr, -1, itemId, 0, 0);
            std::string text = cStringTable::sharedClass()->getText("s7663").c_str();
            STRINGUTIL::replace(text, "##itemname##", name.c_str());
            label->setText(text.c_str());
        }
    return gift;
}

void cTreasureStageAnimationLayer::PlayMovementAnimation(float) {
    CCZqLayer* holder = getControlAsCCZqLayer(numbered("<layer>move_ani_%d", m_currentStage - 1).c_str());
    auto* move = holder ? dynamic_cast<CCZqSprite*>(holder->getChildByTag(kMovementTag)) : nullptr;
    // Without a marker there is no animation end to wait for, so the chain goes on directly.
    if (!move) {
        ClearGiftForCurrent(nullptr);
        return;
    }
    // Looping is turned off and the end callback set before playback starts, because the next step
    // hangs on the animation ending.
    move->aniSetPlayLoop(false);
    move->playEndTarget(this, &cTreasureStageAnimationLayer::ClearGiftForCurrent);
    move->playAnimation();
}

void cTreasureStageAnimationLayer::ClearGiftForCurrent(engine::Node*) {
    CCZqLayer* holder = getControlAsCCZqLayer(numbered("<_layer>stage%d", m_currentStage).c_str());
    auto* gift = holder ? dynamic_cast<CCZqUILayer*>(holder->getChildByTag(m_currentStage)) : nullptr;
    show(gift, "<scene>light", true);
    show(gift, "<scene>bb", false);
    scheduleOnce(&cTreasureStageAnimationLayer::ChangeStageScene, kChangeDelay);
}

void cTreasureStageAnimationLayer::ChangeStageScene(float) {
    unschedule(&cTreasureStageAnimationLayer::ChangeStageScene);
    cSceneManager* scenes = cSceneManager::sharedClass();
    // Copied to locals and captured by value, so the callback does not depend on this layer still
    // existing once the scene changes.
    const int difficulty = m_difficulty;
    const int stage = m_currentStage;
    if (scenes->getCurSceneID() == SCENE_TREASURE_SELECT) {
        scenes->ChangeScene(SCENE_TREASURE_INGAME, [difficulty, stage] {
            if (cTreasureInGameScene* duel = duelScene()) {
                duel->setDifficult(difficulty);
                duel->setStage(stage);
            }
        });
    } else if (scenes->getCurSceneID() == SCENE_TREASURE_INGAME) {
        if (cTreasureInGameScene* duel = duelScene()) {
            // Difficulty and stage go in before UpdateGameScene, so the refresh works with the new
            // values.
            duel->setDifficult(difficulty);
            duel->setStage(stage);
            // The next stage is played in place.
            duel->UpdateGameScene();
        }
    }
}
