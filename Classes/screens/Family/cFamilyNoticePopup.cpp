/*
 * Shows a family status notice and carries out what the status means once the player has confirmed
 * it. show() builds the popup from a notice row and decides from kind, status and current scene
 * how it is queued. onEnter reports the notice as read, and onCommand closes it and, except for
 * kind 1, hands over to afterClose, which drops the family state or enters the family home. The
 * button and the back key share onCommand, so the closing steps run once.
 */
#include "cFamilyNoticePopup.h"

#include <cstring>

#include "cFamilyManager.h"
#include "cFamilyMessageBox.h"
#include "screens/Mission/cMissionPopup.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Data/cDataFileManager.h"
#include "model/GlobalTags.h"
#include "model/Mission/cMissionManager.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"

namespace {
constexpr size_t kKeyBytes = 16;  // the row's title key, then its body key

// Reads one 16-byte key at the given offset. strnlen stops at the terminator or after 16 bytes, so
// a key that fills its field needs no terminator.
std::string keyAt(const stFamilyNotice& row, size_t at) {
    const char* bytes = reinterpret_cast<const char*>(row.rest) + at;
    return std::string(bytes, strnlen(bytes, kKeyBytes));
}
}  // namespace

cFamilyNoticePopup* cFamilyNoticePopup::node() {
    auto* popup = new cFamilyNoticePopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cFamilyNoticePopup::initNotice(int kind, int id) {
    const stFamilyNotice* row = cDataFileManager::sharedClass()->getFamilyNotice(kind, id);
    if (!row) return false;
    if (!initWithMultiSceneOfFile(cFamilyMessageBox::kFile, "pop_ok", true, kPopupOpenActionType_VerticalScaleIn))
        return false;
    m_kind = kind;
    m_id = id;
    // Both keys are copied before updateFamName runs, since it looks the texts up from these
    // members and not from the row.
    m_titleKey = keyAt(*row, 0);
    m_bodyKey = keyAt(*row, kKeyBytes);
    setCommandTarget(this, &cFamilyNoticePopup::onCommand);
    const stFAMILY_INFO& family = cFamilyManager::sharedClass()->getFamilyInfo();
    updateFamName(std::string(family.FamName, strnlen(family.FamName, sizeof family.FamName)));
    return true;
}

void cFamilyNoticePopup::updateFamName(const std::string& name) {
    std::string body = cStringTable::sharedClass()->getText(m_bodyKey.c_str()).c_str();
    if (cFamilyManager::sharedClass()->isFamilyMember()) STRINGUTIL::replace(body, "##FamilyName##", name.c_str());
    const std::string title = cStringTable::sharedClass()->getText(m_titleKey.c_str()).c_str();
    resizeWithText(body.c_str(), title.c_str());
}

cFamilyNoticePopup* cFamilyNoticePopup::show(int kind, int id) {
    cFamilyNoticePopup* popup = node();
    if (!popup || !popup->initNotice(kind, id)) return nullptr;
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // An earlier notice under this order is removed first, so a newer status replaces it.
    popups->removeByOrder(kOrder);
    const SCENE current = cSceneManager::sharedClass()->getCurSceneID();
    // A join notice raised outside the family screens and the lobby is queued with SCENE_LOBBY,
    // and so is a notice from REJECT to DESTROY raised outside the family home. A join notice
    // raised in the family home takes the path below instead: the general family popup is closed
    // and the notice is queued with -1.
    const bool joinedAway = kind == 2 && id == FM_STATUS_MEMBER && current != SCENE_FAMILY_ENTER &&
                            current != SCENE_FAMILY_HOME && current != SCENE_LOBBY;
    const bool endedAway = kind == 2 && id >= FM_STATUS_REJECT && id <= FM_STATUS_DESTROY && current != SCENE_FAMILY_HOME;
    if (joinedAway || endedAway) {
        popups->insertOrderPopup(popup, kOrder, SCENE_LOBBY, false, true);
        return popup;
    }
    popups->instantPopupCloseByTag(cFamilyManager::kTagGeneral, true);
    popups->insertOrderPopup(popup, kOrder, -1, false, true);
    return popup;
}

void cFamilyNoticePopup::onEnter() {
    CCZqResizablePopupEx::onEnter();
    // onEnter can run again if the node re-enters a scene; the flag keeps the read report to one.
    if (m_read) return;
    m_read = true;
    cFamilyManager::sharedClass()->readFamilyNoticePopup(m_kind);
}

void cFamilyNoticePopup::onCommand(engine::Node*, void*) {
    if (m_closed) return;
    m_closed = true;
    cSoundManager::sharedClass()->PlaySE(7, false);
    retain();  // the close actions may change the scene under this popup
    closePopup(nullptr);
    if (m_kind != 1) afterClose();
    release();
}

void cFamilyNoticePopup::afterClose() {
    cFamilyManager* family = cFamilyManager::sharedClass();
    cSceneManager* scenes = cSceneManager::sharedClass();
    const SCENE current = scenes->getCurSceneID();
    // The range test relies on the numeric order of the FM_STATUS values. The family state is
    // cleared before the missions are updated, so that they are worked out without the family.
    if (m_id >= FM_STATUS_LEAVE && m_id <= FM_STATUS_DESTROY) {
        family->clearFamilyManager();
        cMissionManager::sharedClass()->updateMissionSystem(false);
        // The family tab is gone: an open mission popup starts again from its first tab.
        if (auto* missions = dynamic_cast<cMissionPopup*>(
                cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cMissionPopup)))
            missions->updateTab(0, 0);
        if (current == SCENE_FAMILY_HOME) scenes->ChangeScene(SCENE_LOBBY);
        return;
    }
    if (m_id != FM_STATUS_MEMBER) return;
    family->updateFamilyChatViewTime();
    const bool atFamilyOrLobby = current == SCENE_FAMILY_ENTER || current == SCENE_FAMILY_HOME || current == SCENE_LOBBY;
    // The status is checked again because it may have changed while the notice was waiting;
    // entering the home also needs one of the three scenes.
    if (!atFamilyOrLobby || family->getUserInfo().FamStatus != FM_STATUS_MEMBER) return;
    cGlobal::sharedClass()->DeleteAllPrevScene();
    family->changeFamilyHomeScene(&family->getFamilyInfo(), 0, true, 0);
}

void cFamilyNoticePopup::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    if (static_cast<int>(key) != 6 || !isVisible() || m_closed) return;
    if (event) event->stopPropagation();
    // The casts give the exact argument types of this overload, as the base's onCommand is in
    // scope too.
    onCommand(static_cast<engine::Node*>(nullptr), static_cast<void*>(const_cast<char*>("<btn>ok")));
}
