#include "Platform/KaroQuillstarSManager.h"

#include <strings.h>

#include "Net/Client/cNet.h"
#include "Scene/cSceneManager.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace {
KaroQuillstarSManager* s_instance = nullptr;
}

KaroQuillstarSManager* KaroQuillstarSManager::sharedClass() {
    if (!s_instance) s_instance = new KaroQuillstarSManager;
    return s_instance;
}

void KaroQuillstarSManager::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}

void KaroQuillstarSManager::SendDisconnectLog(const std::string& where) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    cNet* net = cNet::sharedClass();
    DisconnectLog entry{scenes->getCurSceneID(), scenes->getPrevSceneID(), net->getLastSendPacketID(),
                        net->getLastRecvPacketID(), where};
    engine::log("Disconnect: scene %d prev %d sent %d recv %d %s", entry.scene, entry.prevScene, entry.lastSentId,
                entry.lastRecvId, where.c_str());
    if (m_logs.size() >= kKeptLogs) m_logs.erase(m_logs.begin());
    m_logs.push_back(std::move(entry));
}

void KaroQuillstarSManager::resetSession() { ++m_nSessionResets; }

void KaroQuillstarSManager::setLanguage(const char* code) {
    const char* c = code ? code : "";
    if (strcasecmp(c, "tr") == 0) m_language = "tr_TR";
    else if (strcasecmp(c, "ar") == 0) m_language = "ar_EG";
    else m_language = c;
}

void KaroQuillstarSManager::facebookPostPhoto(const std::string& text, engine::Node* node) {
    if (!node) return;
    m_photoPosts.push_back({text, static_cast<int>(node->getChildrenCount())});
}
