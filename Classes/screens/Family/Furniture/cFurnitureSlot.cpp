/*
 * Fills one row of the furniture catalogue and handles its selection. InitSlot loads the layout as
 * a tagged child, which getSlotUI later finds again, and UpdateUI writes the table and inventory
 * data into it. The selected furniture id is kept in cGlobal and shared by the rows, so a pressed
 * row looks up the previously selected one through the open furniture popup, removes its highlight
 * and then takes over the selection.
 */
#include "cFurnitureSlot.h"

#include <cstring>
#include <string>

#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "screens/Family/FamilyUi.h"
#include "FurnitureTables.h"
#include "cFamilyFurnitureInfoPopup.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Family/cFurnitureInfoPopup.h"
#include "model/Account/cGlobal.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "engine/Log.h"

namespace {
using familyui::named;
using familyui::show;
namespace ft = furnituretables;
}  // namespace

cFurnitureSlot* cFurnitureSlot::node() {
    auto* slot = new cFurnitureSlot();
    if (!slot->init()) {
        delete slot;
        return nullptr;
    }
    slot->autorelease();
    return slot;
}

bool cFurnitureSlot::InitSlot(int furnitureId) {
    // Stored before UpdateUI runs, since that reads the rows by this id.
    m_furnitureId = furnitureId;
    CCZqUILayerEx* ui = CCZqUILayerEx::simpleUI(ft::kFile, "furniture_down_list");
    if (!ui) {
        engine::logError("furniture row: no scene furniture_down_list in %s", ft::kFile);
        return false;
    }
    ui->setCommandTarget(this, &cFurnitureSlot::OnCommand);
    ui->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChild(ui, 0, kTagUI);
    UpdateUI(ui);
    return true;
}

CCZqUILayerEx* cFurnitureSlot::getSlotUI() const { return dynamic_cast<CCZqUILayerEx*>(getChildByTag(kTagUI)); }

engine::Size cFurnitureSlot::getSlotSize() const {
    // The size comes from the loaded layout, so before a successful InitSlot it is a default Size.
    const CCZqUILayerEx* ui = getSlotUI();
    return ui ? ui->getUIRect().size : engine::Size();
}

void cFurnitureSlot::UpdateUI(CCZqUILayerEx* layer) {
    const FAMILY_FURNITURE_INFO* row = ft::row(m_furnitureId);
    const _ITEM_INFO* item = ft::stockItem(ft::kSellingItems, m_furnitureId);
    // A furniture that no shop item sells leaves the row as the layout has it.
    if (!layer || !row || !item) return;
    show(layer, "<_scene>list_select", false);
    familyui::setLabel(layer, "<_text>name", ft::keyText(item->itemNameIndex));
    if (engine::Node* picture = layer->getControl("<_layer>furniture")) {
        // Picture and icon are added as children, so the layers are emptied first; otherwise
        // another update would stack them.
        picture->removeAllChildren();
        // The names are fixed-width fields; strnlen stops at the field's end even when no NUL fits
        // in it.
        const std::string file = "spr/" + std::string(item->lobbySpr, strnlen(item->lobbySpr, sizeof item->lobbySpr));
        const std::string scene(item->lobbySprMName, strnlen(item->lobbySprMName, sizeof item->lobbySprMName));
        ft::fitInLayer(picture, CCZqSprite::spriteMultiSceneWithFile(file.c_str(), scene.c_str()));
    }
    if (engine::Node* buff = layer->getControl("<_layer>buff")) {
        buff->removeAllChildren();
        ft::addBuffIcon(buff, row->iBuffID);
    }
    const int kind = row->iBuffActiveType;
    // A kind outside 1 to 3 leaves the icons untouched. As in the information popup, icon2 stands
    // for kind 3 and icon3 for kind 2.
    if (kind >= FM_FBT_PASSIVE && kind <= FM_FBT_ACTIVE_PASSIVE) {
        show(layer, "<_scene>icon1", kind == FM_FBT_PASSIVE);
        show(layer, "<_scene>icon2", kind == FM_FBT_ACTIVE_PASSIVE);
        show(layer, "<_scene>icon3", kind == FM_FBT_ACTIVE);
    }
    // Both marks are hidden first and at most one comes back: installed wins over owned, and a
    // record with furniture id 0 shows neither.
    show(layer, "<_scene>own", false);
    show(layer, "<_scene>apply", false);
    if (const stFurniture* owned = cFamilyManager::sharedClass()->getInventoryFurniture(m_furnitureId)) {
        if (owned->bInstallHome != 0) show(layer, "<_scene>apply", true);
        else if (owned->iFurnitureID > 0) show(layer, "<_scene>own", true);
    }
    const int band = row->cFurnitureBand;
    show(layer, "<_scene>tag_new", band == 1);
    show(layer, "<_scene>tag_hot", band == 2);
    show(layer, "<_scene>tag_event", band == 3);
}

cFurnitureSlot* cFurnitureSlot::getFurnitureSlot() const {
    const int selected = cGlobal::sharedClass()->getSelectItemInfoUID();
    // Null when nothing is selected or this row is the selected one, so pressing the same row
    // twice does not clear its own highlight.
    if (selected <= 0 || selected == m_furnitureId) return nullptr;
    auto* popup = dynamic_cast<cFurnitureInfoPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(cFurnitureInfoPopup::kTag));
    CCZqUILayerEx* listUI = popup ? popup->getListUILayer() : nullptr;
    CCZqScrollLayer* list = listUI ? listUI->getControlAsCCZqScrollLayer("<scroll>list") : nullptr;
    // The list item and the slot inside it are both looked up by the furniture id, so whoever
    // fills the list must tag both with it.
    engine::Node* cell = list ? list->getItemByTag(selected) : nullptr;
    return cell ? dynamic_cast<cFurnitureSlot*>(cell->getChildByTag(selected)) : nullptr;
}

void cFurnitureSlot::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (named(command, "<btn>list")) {
        // The previous row has to be found before the next statement overwrites the selected id it
        // is found by.
        if (cFurnitureSlot* previous = getFurnitureSlot())
            if (CCZqUILayerEx* ui = previous->getSlotUI()) show(ui, "<_scene>list_select", false);
        cGlobal::sharedClass()->setSelectItemInfoUID(m_furnitureId);
        if (CCZqUILayerEx* ui = getSlotUI()) show(ui, "<_scene>list_select", true);
        // Told last, when the new selection is already stored.
        if (auto* popup = dynamic_cast<cFurnitureInfoPopup*>(
                cPopUpManager::sharedClass()->getInstantPopupByTag(cFurnitureInfoPopup::kTag)))
            popup->updateSelectedChangeList();
    } else if (named(command, "<_btn>help")) {
        // Help opens the buff information by the shop item's id, not the furniture's, and leaves
        // the selection alone.
        if (ft::row(m_furnitureId)) cFamilyFurnitureInfoPopup::show(ft::stockId(ft::kSellingItems, m_furnitureId));
    }
}
