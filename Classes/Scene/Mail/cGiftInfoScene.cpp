/*
 * Makes a mailbox row and handles the answer to the cube-limit box: yes sends a receive request
 * for one mail, and the box is then removed by its tag.
 */
#include "Scene/Mail/cGiftInfoScene.h"

#include <cstring>

#include "Net/Client/cNet.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/cMailBoxInfo.h"
#include "Util/cPopUpManager.h"
#include "Util/cSoundManager.h"

namespace {
constexpr int kButtonSound = 7;
}

cGiftInfoScene* cGiftInfoScene::node() {
    auto* row = new cGiftInfoScene();
    if (!row->init()) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    return row;
}

void cGiftInfoScene::OnCommandCubeLimitPopup(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    const char* name = static_cast<const char*>(command);
    if (name && std::strcmp(name, "<btn>yesBtn") == 0) {
        // The row's own mail, else the mail chosen for receiving.
        const int64_t uid = m_mail ? m_mail->GetInfo()->uID : cGlobal::sharedClass()->getSelectGiftOwnedMailUid();
        // A negative uid sends nothing, while 0 is still sent.
        if (uid >= 0) cNet::sharedClass()->SendCS_RECEIVED_MAILBOX(uid);
    }
    // Runs for any command, so the box also closes when no request went out.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(kCubeLimitBoxTag);
}
