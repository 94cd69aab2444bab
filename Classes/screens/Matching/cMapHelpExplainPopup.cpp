/*
 * Builds a paged help popup from sprite scenes whose names are put together from type, map kind
 * and page number. The pages are created together as hidden children of the info layer, tagged
 * with their zero-based index; turning a page stops and hides one, then shows and plays the other.
 * build finds m_lastPage, on which the buttons and the clamping in OnCommand rely.
 */
#include "cMapHelpExplainPopup.h"

#include <cstdio>
#include <string>

#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/cPreLoadManager.h"
#include "model/cSoundManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "ui/LayoutControls.h"

namespace {
constexpr int kClickSound = 7;

// Any type other than 2 uses the select scenes.
const char* prefixOf(int type) { return type == 2 ? "mapinfo_ingame" : "mapinfo_select"; }

}  // namespace

cMapHelpExplainPopup* cMapHelpExplainPopup::node() { return finishNode(new cMapHelpExplainPopup); }

bool cMapHelpExplainPopup::initMapHelpExplainPopup(int mapKind, int type, int startPage) {
    m_PopupKind = kKind;
    if (build(mapKind, type, startPage)) return true;
    // The first page can fail after the frame was built, so a UI node with running actions may
    // already exist.
    if (engine::Node* ui = getUINode()) ui->stopAllActions();
    return false;
}

bool cMapHelpExplainPopup::build(int mapKind, int type, int startPage) {
    m_mapKind = mapKind;
    m_type = type;
    if (mapKind == -1) {
        engine::log("cMapHelpExplainPopup: no help without a map kind");
        return false;
    }
    const std::string file = cPreLoadManager::getFileNameByMapKind("spr/mapinfo.zqspr", mapKind).c_str();
    char name[64];
    std::snprintf(name, sizeof name, "%s_%d_bg", prefixOf(type), mapKind);
    if (!initWithMultiSceneOfFileForIngame(file.c_str(), name, false, kPopupOpenActionType_Default)) {
        engine::log("cMapHelpExplainPopup: no frame %s in %s", name, file.c_str());
        return false;
    }
    m_lastPage = 0;
    for (int i = 0; i < kMaxPages; ++i) {
        engine::Node* info = getControl("<layer>info");
        if (!info) break;
        // Scene numbers start at 1 while tags and indexes start at 0: type 0, map kind 3 and i = 0
        // give mapinfo_select_3_1.
        std::snprintf(name, sizeof name, "%s_%d_%d", prefixOf(type), mapKind, i + 1);
        CCZqAnimationUILayerEx* pageLayer = CCZqAnimationUILayerEx::createGameUI(file.c_str(), name);
        if (!pageLayer) {
            // Only a missing first page is an error; a later gap ends the book. With three pages
            // present the loop stops at i = 3 and m_lastPage stays 2.
            if (i == 0) {
                engine::log("cMapHelpExplainPopup: no first page %s in %s", name, file.c_str());
                return false;
            }
            break;
        }
        pageLayer->stopAnimation();
        pageLayer->setVisible(false);
        pageLayer->aniSetPlayLoop(true);
        pageLayer->setTag(i);
        pageLayer->setPosition(getPosition());
        info->addChild(pageLayer);
        if (i == startPage) {
            pageLayer->setVisible(true);
            pageLayer->playAnimation();
        }
        m_lastPage = i;
    }
    m_currentPage = startPage;
    UpdatePopupBtn();
    adjustUINodeToCenter();
    setTouchEnabled(true);
    setCommandTarget(this, &cMapHelpExplainPopup::OnCommand);
    if (type == 0) preventTouchOutside(true);
    return true;
}

engine::Node* cMapHelpExplainPopup::page(int index) const {
    engine::Node* info = getControl("<layer>info");
    return info ? info->getChildByTag(index) : nullptr;
}

void cMapHelpExplainPopup::UpdatePopupBtn() {
    uilayout::showButton(this, "<btn>checkbox", false);
    uilayout::showButton(this, "<btn>next", false);
    uilayout::showButton(this, "<btn>previous", false);
    if (m_currentPage < m_lastPage) uilayout::showButton(this, "<btn>next", true);
    // The upper bound hides the button when the current index lies past the last page. With
    // m_lastPage 2, page 0 offers only next, page 1 both and page 2 only previous.
    if (m_currentPage >= 1 && m_currentPage <= m_lastPage) uilayout::showButton(this, "<btn>previous", true);
}

void cMapHelpExplainPopup::turnTo(int index) {
    if (!getControl("<layer>info")) return;
    if (auto* current = dynamic_cast<CCZqAnimationUILayerEx*>(page(m_currentPage))) {
        current->setVisible(false);
        current->stopAnimation();
    }
    // The index changes between the two halves because page() is asked for the old page above and
    // the new one below, and UpdatePopupBtn reads it too. If the clamped index is the current
    // page, that page is stopped and played again.
    m_currentPage = index;
    UpdatePopupBtn();
    if (auto* next = dynamic_cast<CCZqAnimationUILayerEx*>(page(m_currentPage))) {
        next->setVisible(true);
        next->playAnimation();
    }
}

void cMapHelpExplainPopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kClickSound, false);
    // A null command becomes an empty name, which matches no button.
    const std::string name = command ? static_cast<const char*>(command) : "";
    if (name == "<btn>next") {
        turnTo(m_currentPage + 1 > m_lastPage ? m_lastPage : m_currentPage + 1);
    } else if (name == "<btn>previous") {
        turnTo(m_currentPage - 1 < 0 ? 0 : m_currentPage - 1);
    } else if (name == "<btn>close") {
        closeUiPopUp();
    }
}

void cMapHelpExplainPopup::onClosePopup() {
    // Other pages were stopped when they were built or turned away from, so only the current one
    // can be playing.
    if (auto* current = dynamic_cast<CCZqAnimationUILayerEx*>(page(m_currentPage))) current->stopAnimation();
}
