/*
 * Creates the lobby layer, keeps its ranking-week countdown text and takes over saved state from a
 * replaced lobby.
 */
#include "Scene/Lobby/cLobbyScene.h"

#include "RenderBridge/CCZqUILayer.h"

#include "Util/Account/cGlobal.h"
#include "Util/SafeFormat.h"
#include "Util/cStringTable.h"

cLobbyScene* cLobbyScene::node() {
    auto* scene = new cLobbyScene;
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

engine::Scene* cLobbyScene::scene() { return createScene<cLobbyScene>(SCENE_LOBBY); }

void cLobbyScene::UpdateWeekClearTimeCounter() {
    cGlobal* global = gGlobal;
    if (!global || !global->getIsLogin()) return;
    // The times are in seconds: 90061 s left give 1501 minutes, shown as 1 day, 1 hour and 1
    // minute.
    int64_t minutes = (global->getWeekData()->m_WeekEndTime - global->getServerTime()) / 60;
    std::string text;
    if (minutes >= 0) {
        ZqString format = cStringTable::sharedClass()->getText("s3579");
        SafeFormat::format(text, format.c_str(), "iii", static_cast<int>(minutes / 1440),
                           static_cast<int>(minutes / 60 % 24), static_cast<int>(minutes % 60));
    }
    // Assigned even when empty, so a negative remainder wipes the earlier countdown.
    m_weekClearTimeText = text;
}

// The request counters and the countdown text are not taken over. The popup queue is copied, so
// the old lobby keeps its own.
void cLobbyScene::RestoreScene(cLobbyScene* old) {
    if (!old || old == this) return;
    m_rankType = old->m_rankType;
    m_deepLink = old->m_deepLink;
    m_bFirstEnter = old->m_bFirstEnter;
    m_queuedSPPopups = old->m_queuedSPPopups;
}

// Null also when the child under the tag is of another class.
CCZqUILayer* cLobbyScene::getUI() const { return dynamic_cast<CCZqUILayer*>(getChildByTag(kMainUITag)); }
