/*
 * Opens the treasure mode's entry on a chosen tab and takes in its login info. OnReceive looks the
 * message up in a route table and hands an admitted body to cTreasureLoginInfo, so this scene
 * keeps none of it. The tab is stored before the scene change and lasts for one visit.
 */
#include "Scene/League/cTreasureSelectScene.h"

#include "Net/MessageRoutes.h"
#include "Scene/Treasure/cTreasureLoginInfo.h"
#include "Util/Account/TreasureLoginRecords.h"
#include "engine/Scene.h"

engine::Scene* cTreasureSelectScene::scene() { return createScene<cTreasureSelectScene>(SCENE_TREASURE_SELECT); }

cTreasureSelectScene* cTreasureSelectScene::node() {
    auto* layer = new cTreasureSelectScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Back to the stage tab, so a later entry that sets no tab does not reopen the PvP one.
void cTreasureSelectScene::OnEndScene() { m_tab = TAB_STAGE; }

void cTreasureSelectScene::OnReceive(int id, char* body, int length) {
    using Handler = void (cTreasureSelectScene::*)(char*, int);
    static constexpr netroute::Route<Handler> kRoutes[] = {
        {netid::SC_TREASURE_LOGIN_INFO, static_cast<int>(sizeof(TREASURE_LOGIN_INFO)) + 4,
         &cTreasureSelectScene::RecvTreasureLoginInfo},
    };
    if (auto* route = netroute::Admit(kRoutes, "cTreasureSelectScene", id, body, length))
        (this->*route->handler)(body, length);
}

void cTreasureSelectScene::RecvTreasureLoginInfo(char* body, int length) { cTreasureLoginInfo::Receive(body, length); }
