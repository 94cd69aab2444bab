/*
 * Shows the buff a user has gained from a furniture piece. show() creates the popup, has it load
 * its layout and fill itself, and only then adds it to the current scene, so one that cannot be
 * filled never appears. The data runs from the owned furniture record to its buff id, and from
 * there to the buff row that supplies icon, description and duration. The ok and close buttons
 * both remove the popup by its tag.
 */
#include "cFamilyAcquisitionBuffPopup.h"

#include <algorithm>
#include <string>

#include "ui/CCZqSprite.h"
#include "screens/Family/FamilyUi.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Family/cFamilyMessageBox.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Mission/cBuffSystemManager.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/Director.h"
#include "engine/Log.h"

namespace {
constexpr int kButtonSound = 7;
constexpr const char* kBuffIconFile = "spr/buff_item_UI.zqspr";
}  // namespace

cFamilyAcquisitionBuffPopup* cFamilyAcquisitionBuffPopup::node() { return familyui::finish(new cFamilyAcquisitionBuffPopup()); }

// The result covers every step: a failed build, a failed fill and a refused add, which the popup
// manager reports as -1, all give false.
bool cFamilyAcquisitionBuffPopup::show(int furnitureID) {
    cFamilyAcquisitionBuffPopup* popup = node();
    if (!popup || !popup->initFamilyAcquisitionBuffPopup(furnitureID)) return false;
    return cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kTag, true) != -1;
}

bool cFamilyAcquisitionBuffPopup::initFamilyAcquisitionBuffPopup(int furnitureID) {
    if (furnitureID <= 0) return false;
    if (!initWithMultiSceneOfFile(cFamilyMessageBox::kFile, kScene, true, kPopupOpenActionType_Default)) {
        engine::logError("family buff popup: no scene %s in %s", kScene, cFamilyMessageBox::kFile);
        return false;
    }
    // This must follow the loading of the layout, because UpdateBuff looks up its controls there.
    if (!UpdateBuff(furnitureID)) return false;
    setCommandTarget(this, &cFamilyAcquisitionBuffPopup::OnCommand);
    const engine::Size win = engine::Director::getInstance()->getLogicalWindowSize();
    setPosition(engine::Vec2(win.width / 2, win.height / 2));
    return true;
}

// The lookups are all done before a control is changed, so a false return leaves the popup's
// contents untouched. The buff id comes from the user's own record of the piece, so a piece the
// user does not own gives false.
bool cFamilyAcquisitionBuffPopup::UpdateBuff(int furnitureID) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    RondelItemManager* items = inventory ? inventory->getRondelItemManager() : nullptr;
    const stFurniture* owned = cFamilyManager::sharedClass()->getInventoryFurniture(furnitureID);
    if (!items || !owned) return false;
    const _BUFF_SYSTEM_DATA_INFO* row = items->GetBuffSystemData(owned->iBuffID);
    if (!row) return false;
    cBuffSystemManager* buffs = cBuffSystemManager::sharedClass();
    if (engine::Node* holder = getControl("<layer>buff")) {
        // Emptying the holder first lets a repeated call replace the icon instead of stacking a
        // second one on it.
        holder->removeAllChildren();
        const std::string icon = familyui::field(row->BuffIcon, sizeof row->BuffIcon);
        // A row without an icon name, or one whose sprite cannot be loaded, leaves the holder
        // empty while the texts are still filled.
        if (CCZqSprite* sprite = icon.empty() ? nullptr : CCZqSprite::spriteMultiSceneWithFile(kBuffIconFile, icon.c_str())) {
            engine::Rect bound;
            const engine::Size size = holder->getContentSize();
            // The smaller ratio fits the whole icon into the holder without distorting it. A
            // holder of 80 by 60 and an icon of 160 by 100 give 0.5 and 0.6, so the icon is drawn
            // at 0.5, as 80 by 50. The size checks prevent a division by zero; an icon without
            // bounds keeps its own scale.
            if (sprite->aniGetBoundingRect(&bound, false) && bound.size.width > 0 && bound.size.height > 0)
                sprite->setScale(std::min(size.width / bound.size.width, size.height / bound.size.height));
            sprite->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            sprite->aniSetPlayLoop(true);
            sprite->playAnimation();
            holder->addChild(sprite);
        }
    }
    const ZqString content(familyui::field(row->BuffContent, sizeof row->BuffContent).c_str());
    familyui::setLabel(this, "<text>info2", buffs->getBuffInfoText(row, content).c_str());
    const std::string duration = std::string(cStringTable::sharedClass()->getText("v59_1297").c_str()) +
                                 cBuffSystemManager::GetTimeUnit(row->BuffDurationTime).c_str();
    familyui::setLabel(this, "<text>info3", duration);
    return true;
}

void cFamilyAcquisitionBuffPopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kButtonSound), false);
    if (familyui::named(command, "<btn>ok") || familyui::named(command, "<btn>close"))
        cPopUpManager::sharedClass()->instantPopupCloseByTag(kTag, true);
}
