// The card photo loaded in the background. The worker thread reaches the widget only through a
// token: the job's completion target is the token (retained by the job manager), and the
// thread's argument is the token's id, looked up in a table of live tokens under the job
// manager's critical section. The widget's destructor removes its token from the table and
// clears the token's widget pointer under the same section, so neither the thread nor the
// completion ever touches a freed widget; sprites and textures are made on the main thread.
#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "ui/CCZqSprite.h"
#include "cCardInfoScene.h"
#include "model/Account/cGlobal.h"
#include "model/Data/ItemRecords.h"
#include "model/cAsyncThreadManager.h"
#include "ui/cPreLoadManager.h"
#include "engine/Ref.h"

struct cCardPhotoToken : engine::Ref {
    cCardInfoScene* widget = nullptr;  // cleared by the widget's destructor
    uintptr_t id = 0;
    void complete() {
        if (widget) widget->callBackPreLoadCharacter();
    }
};

namespace {

// Live tokens by id with the file each job loads; guarded by the job manager's lock.
struct LiveJob {
    std::string file;
};
std::map<uintptr_t, LiveJob>& liveJobs() {
    static std::map<uintptr_t, LiveJob> jobs;
    return jobs;
}
uintptr_t g_nextId = 0;

std::string characterFile(const _ITEM_INFO* item) {
    if (!item) return "";
    const std::string own(item->lobbySpr, strnlen(item->lobbySpr, sizeof(item->lobbySpr)));
    return own.empty() ? "" : "spr/" + own;
}

}  // namespace

cCardInfoScene::~cCardInfoScene() {
    if (!m_photoToken) return;
    cAsyncThreadManager* jobs = cAsyncThreadManager::sharedClass();
    {
        ZqAutoUnlock hold(&jobs->getLock());
        liveJobs().erase(m_photoToken->id);
        m_photoToken->widget = nullptr;
    }
    m_photoToken->release();
    m_photoToken = nullptr;
}

void cCardInfoScene::PreLoadCardSprite() {
    engine::Node* bg = getCardBackNode();
    const std::string file = characterFile(getCardItemInfo());
    if (!bg || file.empty() || m_photoToken) return;
    cAsyncThreadManager* jobs = cAsyncThreadManager::sharedClass();
    ZqAutoUnlock hold(&jobs->getLock());
    if (cPreLoadManager::sharedClass()->GetPreLoad(file)) return;
    auto* token = new cCardPhotoToken();
    token->widget = this;
    token->id = ++g_nextId;
    liveJobs()[token->id] = LiveJob{file};
    m_photoToken = token;  // the widget's reference
    jobs->RunThread(&cCardInfoScene::PreLoadCharacterThread, reinterpret_cast<void*>(token->id), token,
                    &cCardPhotoToken::complete, kPhotoJobType);
    if (CCZqSprite* placeholder = CCZqSprite::spriteMultiSceneWithFile("spr/indicate_character.zqspr", "photo")) {
        placeholder->aniSetPlayLoop(true);
        placeholder->playAnimation();
        bg->addChild(placeholder, kPhotoZ, kPlaceholderTag);
    }
}

void* cCardInfoScene::PreLoadCharacterThread(void* argument) {
    const auto id = reinterpret_cast<uintptr_t>(argument);
    cAsyncThreadManager* jobs = cAsyncThreadManager::sharedClass();
    ZqAutoUnlock hold(&jobs->getLock());
    auto it = liveJobs().find(id);
    if (it == liveJobs().end()) return nullptr;  // the widget is gone
    const std::string file = it->second.file;
    cPreLoadManager::sharedClass()->AddPreLoad(file, true, static_cast<SCENE>(0));
    jobs->getAddedPreLoadList().push_back(file);
    return nullptr;
}

void cCardInfoScene::callBackPreLoadCharacter() {
    if (m_photoToken) {
        cAsyncThreadManager* jobs = cAsyncThreadManager::sharedClass();
        ZqAutoUnlock hold(&jobs->getLock());
        liveJobs().erase(m_photoToken->id);
        m_photoToken->widget = nullptr;
        m_photoToken->release();
        m_photoToken = nullptr;
    }
    const _ITEM_INFO* item = getCardItemInfo();
    if (drawPhoto(item) && m_ownedItemUID > 0)
        InitJewelSocket(m_ownedItemUID, nullptr, Handler(this, &cCardInfoScene::OnCommandJewelInfo), m_socketTouchOff);
}
