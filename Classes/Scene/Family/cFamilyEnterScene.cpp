/*
 * Creates the family entry scene with its layer and handles the family info answer that a row of
 * the invite list asked for. OnReceive checks the message step by step, closes the list and then
 * hands the family to cFamilyManager, which visits or joins it.
 */
#include "Scene/Family/cFamilyEnterScene.h"

#include <cstdint>
#include <cstring>

#include "Net/FamilyRecords.h"
#include "Net/NetProtocol.h"
#include "Scene/Family/cFamilyInviteListPopup.h"
#include "Scene/Family/cFamilyManager.h"
#include "Scene/cSceneManager.h"
#include "Shell/cPopupHost.h"
#include "Util/cPopUpManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"

engine::Scene* cFamilyEnterScene::scene() { return createScene<cFamilyEnterScene>(SCENE_FAMILY_ENTER); }

cFamilyEnterScene* cFamilyEnterScene::node() {
    auto* layer = new cFamilyEnterScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void cFamilyEnterScene::OnReceive(int id, char* body, int length) {
    if (id != netid::SC_FAM_INFO) return;
    constexpr int kKindInfo = 3;  // eFAM_INFO_REQUEST_TYPE_INFO
    constexpr int kSuccess = 31;  // RC_SUCCESS
    // The body is a 4-byte result, a 4-byte kind and then the family record; a longer body is
    // accepted and its tail ignored.
    constexpr int kBytes = 8 + static_cast<int>(sizeof(stFAMILY_INFO));
    if (!body || length < kBytes) {
        engine::logError("family info: body of %d bytes, %d needed", length, kBytes);
        return;
    }
    int32_t result = 0;
    int32_t kind = 0;
    std::memcpy(&result, body, 4);
    std::memcpy(&kind, body + 4, 4);
    if (kind != kKindInfo || result != kSuccess) return;
    // An answer that arrives after the player has moved to another scene is dropped, so it cannot
    // start a visit or a join from there.
    if (cSceneManager::sharedClass()->getCurSceneID() != SCENE_FAMILY_ENTER) return;
    stFAMILY_INFO info{};
    std::memcpy(&info, body + 8, sizeof info);
    cPopupHost::get().BuildIndicator(false);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    auto* list = dynamic_cast<cFamilyInviteListPopup*>(popups->getInstantPopupByTag(cFamilyInviteListPopup::kTag));
    // The state is read before the list is closed, because the list pointer may no longer be valid
    // afterwards. With no list open the state is NONE and neither branch below runs.
    const int state = list ? list->getListState() : LIST_POPUP_STATE_NONE;
    if (list) popups->instantPopupCloseByTag(cFamilyInviteListPopup::kTag, true);
    cFamilyManager* family = cFamilyManager::sharedClass();
    if (state == LIST_POPUP_STATE_VISIT) family->changeFamilyHomeScene(&info, FAMILY_HOME_ENTER_VISIT, false, 0);
    else if (state == LIST_POPUP_STATE_ACCEPT) family->sendFamilyJoin(FM_JOIN_REQUEST_TYPE_INVITE, &info);
}
