/*
 * Builds the treasure match layer, counts its game clock down and fills in the two gold texts on
 * its board. UpdateGoldInfo takes the player's gold from the account data and the roll price from
 * m_diceChangePrice, so it has to be called again after setDiceChangePrice for a new price to
 * show. UpdateRemainTime works on the time that setLimitTime restarts.
 */
#include "Scene/League/cTreasureInGameScene.h"

#include <algorithm>

#include "RenderBridge/CCZqFont.h"
#include "RenderBridge/CCZqUILayer.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/cPlayer.h"
#include "Util/cUtil.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"

namespace {
// The dice button is button 2 of menu 1 in "<layer>Roll"; its picture carries the gold badge.
constexpr int kRollMenuTag = 1;
constexpr int kRollButtonTag = 2;
constexpr int kRollGoldTag = 1005;
}  // namespace

engine::Scene* cTreasureInGameScene::scene() { return createScene<cTreasureInGameScene>(SCENE_TREASURE_INGAME); }

cTreasureInGameScene* cTreasureInGameScene::node() {
    auto* layer = new cTreasureInGameScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// With 1.5 seconds left, a step of 2 gives max(0, -0.5), so the clock stops at 0.
void cTreasureInGameScene::UpdateRemainTime(float seconds) { m_remainTime = std::max(0.0F, m_remainTime - seconds); }

void cTreasureInGameScene::UpdateGoldInfo() {
    auto* board = dynamic_cast<CCZqUILayer*>(getChildByTag(kBoardTag));
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (!board || !me) return;
    if (CCZqFont* gold = board->getControlAsCCZqFont("<_text>AllGold"))
        gold->setText(cUtil::NumToMoney(me->GetHaveCurrency(CURRENCY_GOLD)).c_str());
    // Each step down to the badge may find nothing and passes null on, so a missing part ends at
    // the badge check, with the gold text already updated.
    engine::Node* host = board->getControl("<layer>Roll");
    engine::Node* menu = host ? host->getChildByTag(kRollMenuTag) : nullptr;
    auto* button = menu ? dynamic_cast<engine::MenuItemSprite*>(menu->getChildByTag(kRollButtonTag)) : nullptr;
    engine::Node* image = button ? button->getNormalImage() : nullptr;
    auto* badge = image ? dynamic_cast<CCZqUILayer*>(image->getChildByTag(kRollGoldTag)) : nullptr;
    if (!badge) return;
    badge->setVisible(true);
    if (CCZqFont* price = badge->getControlAsCCZqFont("<text>gold")) price->setText(cUtil::NumToMoney(m_diceChangePrice).c_str());
}
