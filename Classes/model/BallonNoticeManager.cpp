/*
 * Keeps one notice per kind and hangs that kind's balloon on a node while the notice runs. Add
 * fills the map, and CheckBallon looks the kind up there, compares its period with the server time
 * and builds the layer. Nothing here runs on a timer, so a balloon appears or goes only when a
 * check is called.
 */
#include "BallonNoticeManager.h"

#include <string>

#include "ui/CCZqUILayer.h"
#include "model/Account/cGlobal.h"
#include "ui/Text/StringUtil.h"

namespace {
BallonNoticeManager* s_instance = nullptr;
}

BallonNoticeManager* BallonNoticeManager::sharedClass() {
    if (!s_instance) s_instance = new BallonNoticeManager;
    return s_instance;
}

void BallonNoticeManager::purgeSharedClass() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

void BallonNoticeManager::Add(const _NOTICE_INFO& info) {
    m_notices.emplace(static_cast<int>(info.KIND), info);
}

const _NOTICE_INFO* BallonNoticeManager::GetNoticeInfo(int kind) const {
    auto it = m_notices.find(kind);
    return it == m_notices.end() ? nullptr : &it->second;
}

void BallonNoticeManager::CheckBallon(const char* sprFile, const char* sceneBase, engine::Node* node,
                                      int kind, int zOrder) {
    if (!node) return;
    const int tag = kind + kBalloonTagBase;
    // Removed before the notice is tested, so a notice that has ended or been switched off loses
    // its balloon at the next check, and repeated checks never stack two.
    if (engine::Node* old = node->getChildByTag(tag)) node->removeChild(old, true);
    const _NOTICE_INFO* info = GetNoticeInfo(kind);
    if (!info || info->STATE != 1) return;
    const int64_t now = cGlobal::sharedClass()->getServerTime();
    const int64_t start = info->START_DATETIME;
    const int64_t end = info->END_DATETIME;
    // Both bounds are exclusive: with START 100 and END 200 the balloon shows from 101 to 199.
    if (!(start < now && now < end)) return;
    std::string scene;
    // For example, base "lobby" and kind 2 give "lobby_event2".
    STRINGUTIL::stringToPrintf(scene, "%s_event%d", sceneBase ? sceneBase : "", kind);
    CCZqUILayer* balloon = CCZqUILayer::simpleUI(sprFile, scene.c_str());
    if (balloon) node->addChild(balloon, zOrder, tag);
}

void BallonNoticeManager::CheckAllBallon(const char* sprFile, const char* sceneBase, engine::Node* node,
                                         int zOrder) {
    CheckBallon(sprFile, sceneBase, node, 1, zOrder);
    CheckBallon(sprFile, sceneBase, node, 2, zOrder);
}
