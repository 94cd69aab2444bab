/*
 * Builds and drives the tooltip of one owned piece of furniture. A caller takes an object from
 * node() and then calls initPop(), which picks the layout, copies the record, fills the labels and
 * decides whether the install button shows. For pieces with a timed buff a one-second schedule
 * keeps the remaining time current until onExit() removes it. Pressing install closes this tooltip
 * and the furniture list before the change request goes to the server, and closing the tooltip
 * clears the list's selection.
 */
#include "ui/Text/UiText.h"
#include "cHaveFunitureToolTipPopup.h"

#include <algorithm>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "screens/Family/FamilyUi.h"
#include "FurnitureTables.h"
#include "cHaveFuniturePopup.h"
#include "screens/Family/cFamilyHomeScene.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/Log.h"

namespace {
using familyui::named;
using uitext::text;
namespace ft = furnituretables;

// The cast gives null when the manager has no family home scene, so callers must test the result.
cFamilyHomeScene* homeScene() {
    return dynamic_cast<cFamilyHomeScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_FAMILY_HOME));
}

// Without a home scene this is false, so the tooltip then offers no install button.
bool ownHome() {
    const cFamilyHomeScene* home = homeScene();
    return home && cFamilyManager::sharedClass()->isMyFamily(home->getShowFamilyID());
}

// The list is looked up by tag at each use and no pointer is kept, so a list that has already
// closed comes back as null and is not touched.
cHaveFuniturePopup* listPopup() {
    return dynamic_cast<cHaveFuniturePopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(cHaveFuniturePopup::kTag));
}

}  // namespace

cHaveFunitureToolTipPopup* cHaveFunitureToolTipPopup::node() {
    auto* tip = new cHaveFunitureToolTipPopup();
    if (!tip->init()) {
        delete tip;
        return nullptr;
    }
    tip->autorelease();
    return tip;
}

bool cHaveFunitureToolTipPopup::init() {
    if (!CCZqPopupEx::init()) return false;
    setCommandTarget(this, &cHaveFunitureToolTipPopup::OnCommand);
    return true;
}

// Fills a tooltip made by node(). The null and negative-index checks come before any loading, so
// false there leaves the object as it was. An id without a table row still succeeds: the name,
// effect and time labels are simply not set here.
bool cHaveFunitureToolTipPopup::initPop(const stFurniture* record, int cellIndex) {
    if (!record || cellIndex < 0) return false;
    const char* scene = cellIndex <= 2 ? "holding_list_info_R" : "holding_list_info_L";
    if (!initWithMultiSceneOfFile(kFile, scene, false, kPopupOpenActionType_Default)) {
        engine::logError("owned furniture tooltip: no scene %s in %s", scene, kFile);
        return false;
    }
    setCommandTarget(this, &cHaveFunitureToolTipPopup::OnCommand);
    // The record is copied because the timer and the install button read it long after this call,
    // when the caller's pointer may no longer be valid.
    m_furniture = *record;
    const int id = m_furniture.iFurnitureID;
    if (const FAMILY_FURNITURE_INFO* row = ft::row(id)) {
        familyui::setLabel(this, "<text>name", ft::keyText(row->cFurnitureName));
        familyui::setLabel(this, "<text>effect", cFamilyManager::sharedClass()->getFurnitureBuffDesc(id, false));
        // Only type 2 has a running time. The direct call fills the label at once, as the
        // schedule's first tick comes a second later. Other types get one fixed text and no timer.
        if (row->iFurnitureType == 2) {
            updateBuffTime(0);
            schedule(&cHaveFunitureToolTipPopup::updateBuffTime, 1.0f);
        } else {
            familyui::setLabel(this, "<text>time_buff", text("v64_1325"));
        }
    }
    // The button needs all three: the user's own home, the permission, and a piece that is not
    // installed already.
    const bool install = ownHome() && cFamilyManager::sharedClass()->CheckNonPermission(ePermission_FurnitureSilent) &&
                         m_furniture.bInstallHome == 0;
    familyui::show(this, "<btn>furniture_list", install);
    enableAutoCloseByTouch(false, true);
    return true;
}

// One key selects both the wording and the colour, so the two always agree. Running out wins over
// the other states. With an end time of 5000 and a server time of 4940, 60 seconds are left: an
// installed piece with its buff taken uses v64_1215, a stored one not taken v64_1212. From 5000
// on, each of them uses v64_1216.
void cHaveFunitureToolTipPopup::updateBuffTime(float) {
    if (!ft::row(m_furniture.iFurnitureID)) return;
    const int64_t end = m_furniture.iBuffEndTime;
    const int64_t left = end - cGlobal::sharedClass()->getServerTime();
    const bool installed = m_furniture.bInstallHome != 0;
    const bool taken = m_furniture.iBuffActiveType == FM_FBT_ACTIVE;
    const char* key = left <= 0 ? "v64_1216"
                      : installed ? (taken ? "v64_1215" : "v64_1214")
                                  : (taken ? "v64_1213" : "v64_1212");
    const std::string text = ft::timeText(key, left, true);
    if (CCZqFont* label = getControlAsCCZqFont("<text>time_buff")) {
        label->setText(text.c_str());
        const engine::Color4B colour = cStringTable::sharedClass()->getFontColor(key);
        label->setTextColor(colour);
    }
}

void cHaveFunitureToolTipPopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (named(command, "<btn>close")) {
        closePopup(nullptr);
    } else if (named(command, "<btn>furniture_list")) {
        // The permission is tested again at the press because it may have changed since the
        // tooltip was built. A refusal leaves both popups open.
        if (!cFamilyManager::sharedClass()->CheckNonPermission(ePermission_FurnitureSilent)) return;
        const int id = m_furniture.iFurnitureID;
        // Closing may drop the last reference to this object while its own method is still
        // running, so it holds one until the end. The retain must stay paired with the release
        // below.
        retain();
        closePopup(nullptr);
        if (cHaveFuniturePopup* list = listPopup()) list->closePopup(nullptr);
        if (const cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby())
            cNet::sharedClass()->SendCS_FAMILY_CHANGE_FURNITURE(me->GetUserInfo()->userUID, id);
        release();
    }
}

void cHaveFunitureToolTipPopup::onClosePopup() {
    if (cHaveFuniturePopup* list = listPopup()) list->ResetSelectItem();
}

void cHaveFunitureToolTipPopup::onExit() {
    unschedule(&cHaveFunitureToolTipPopup::updateBuffTime);
    CCZqPopupEx::onExit();
}
