/*
 * Offers a way back to the furniture popup while that one is hidden. show() creates the object,
 * loads its layout and registers it under its tag, giving null if one of these steps fails. The
 * button handler then makes the furniture popup visible and closes this one.
 */
#include "cShowFurnitureInfoPopup.h"

#include "screens/Family/FamilyUi.h"
#include "FurnitureTables.h"
#include "screens/Family/cFurnitureInfoPopup.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "engine/Log.h"

// A failed init is deleted directly because the object is not yet in the autorelease pool. After
// autorelease it must not be deleted by hand, which is why show() can just return null on failure.
cShowFurnitureInfoPopup* cShowFurnitureInfoPopup::node() {
    auto* popup = new cShowFurnitureInfoPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

cShowFurnitureInfoPopup* cShowFurnitureInfoPopup::show() {
    cShowFurnitureInfoPopup* popup = node();
    if (!popup || !popup->initShowFurnitureInfoPopup()) return nullptr;
    if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kTag, true) == -1) return nullptr;
    return popup;
}

bool cShowFurnitureInfoPopup::initShowFurnitureInfoPopup() {
    if (!initWithMultiSceneOfFile(furnituretables::kFile, "pop_furniture_text", false, kPopupOpenActionType_Default)) {
        engine::logError("furniture show popup: no scene pop_furniture_text in %s", furnituretables::kFile);
        return false;
    }
    setCommandTarget(this, &cShowFurnitureInfoPopup::OnCommand);
    preventTouchOutside(false);
    return true;
}

void cShowFurnitureInfoPopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (!familyui::named(command, "<btn>show")) return;
    // The furniture popup may be gone by now. The lookup then gives null and only this popup
    // closes.
    if (engine::Node* furniture = cPopUpManager::sharedClass()->getInstantPopupByTag(cFurnitureInfoPopup::kTag))
        furniture->setVisible(true);
    closePopup(nullptr);
}
