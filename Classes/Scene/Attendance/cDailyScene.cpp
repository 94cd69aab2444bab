/*
 * Creates the daily popup and passes the gold amount on to setAddMoney. The card and lucky item
 * given to SetDaily are ignored, and the other handlers have empty bodies, so calling them changes
 * nothing.
 */
#include "Scene/Attendance/cDailyScene.h"

cDailyScene* cDailyScene::node() {
    auto* popup = new cDailyScene();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cDailyScene::init() { return CCZqPopupEx::init(); }

void cDailyScene::SetDaily(long long gold, cRondelItem*, cSkillItem*) { setAddMoney(gold); }
void cDailyScene::EndStart() {}
void cDailyScene::EndResult(engine::Node*) {}
void cDailyScene::showBonusGold() {}
void cDailyScene::OnCommand(engine::Node*, void*) {}
void cDailyScene::showUi(float) {}
void cDailyScene::showGoldLater(float) {}
