/*
 * Explains the buff of a furniture sold in the shop. show() takes a shop item id, and Initialize
 * follows it to the furniture row and on to the buff row, choosing the layout by the buff kind
 * before filling in the texts and icon. Pressing a kind icon toggles a second, smaller popup
 * inside the first that describes the kind. Both classes are created through node(), which returns
 * an autoreleased object or null.
 */
#include "ui/Text/UiText.h"
#include "cFamilyFurnitureInfoPopup.h"

#include "screens/Family/FamilyUi.h"
#include "FurnitureTables.h"
#include "screens/Family/cFamilyManager.h"
#include "model/Account/cGlobal.h"
#include "model/Data/RondelItemManager.h"
#include "model/Mission/cBuffSystemManager.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "engine/Log.h"

namespace {
using familyui::named;
using familyui::setLabel;
using uitext::text;
namespace ft = furnituretables;

const _BUFF_SYSTEM_DATA_INFO* buffRow(int buffId) {
    // Gives null both without tables and for an absent row, so callers test just the result.
    const RondelItemManager* t = cGlobal::sharedClass()->getRondelItemManager();
    return t ? t->GetBuffSystemData(buffId) : nullptr;
}

}  // namespace

cFamilyFurnitureInfoPopup* cFamilyFurnitureInfoPopup::node() {
    auto* popup = new cFamilyFurnitureInfoPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

cFamilyFurnitureInfoPopup* cFamilyFurnitureInfoPopup::show(int itemId) {
    cFamilyFurnitureInfoPopup* popup = node();
    if (!popup) return nullptr;
    // A popup that cannot be filled is left to the autorelease pool.
    if (!popup->Initialize(itemId)) return nullptr;
    if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kTag, true) == -1) return nullptr;
    return popup;
}

bool cFamilyFurnitureInfoPopup::Initialize(int itemId) {
    const _ITEM_INFO* item = cGlobal::sharedClass()->getItemInfo(itemId);
    // The rows are read before the layout is built, because the buff kind picks the scene. An
    // unknown item or furniture stops here with nothing built.
    const FAMILY_FURNITURE_INFO* row = item ? ft::row(item->iFurnitureID) : nullptr;
    if (!row) return false;
    m_item = item;
    const int kind = row->iBuffActiveType;
    const char* scene = kind == FM_FBT_ACTIVE ? "pop_buffinfo2" : "pop_buffinfo1";
    if (!initWithMultiSceneOfFile(ft::kFile, scene, true, kPopupOpenActionType_Default)) {
        engine::logError("furniture buff information: no scene %s in %s", scene, ft::kFile);
        return false;
    }
    setCommandTarget(this, &cFamilyFurnitureInfoPopup::onCommand);
    preventTouchOutside(true);
    setLabel(this, "<text>title", ft::keyText(item->itemNameIndex));
    SetBuffType(kind);
    const _BUFF_SYSTEM_DATA_INFO* buff = buffRow(row->iBuffID);
    // A buff that members take shows the time from the furniture row; the other kinds show the
    // buff row's duration, or 0 when that row is missing. A duration of 90000 seconds appears as
    // day "1" and hour "01", since timeText is asked for no leading zero on the day.
    const int duration = kind == FM_FBT_ACTIVE ? row->iBuffGetTime : buff ? buff->BuffDurationTime : 0;
    setLabel(this, "<text>time1", ft::timeText("v66_1054", duration, false));
    setLabel(this, "<text>effect1", cFamilyManager::sharedClass()->getFurnitureBuffDesc(row->iFurnitureID, false));
    SetBuffIcon(row->iBuffID);
    // Without an extension item the price label keeps the layout's content.
    if (const _ITEM_INFO* extension = ft::stockItem(ft::kExtensionItems, row->iFurnitureID))
        setLabel(this, "<text>money1", familyui::money(static_cast<long long>(extension->sellPrice)));
    return true;
}

void cFamilyFurnitureInfoPopup::SetBuffType(int kind) {
    // The icon numbers do not follow the kind numbers: kind 2 (active) shows icon3 and kind 3
    // (active passive) shows icon2. For a value outside 1 to 3 all three are hidden.
    familyui::show(this, "<btn>icon1_big", kind == FM_FBT_PASSIVE);
    familyui::show(this, "<btn>icon2_big", kind == FM_FBT_ACTIVE_PASSIVE);
    familyui::show(this, "<btn>icon3_big", kind == FM_FBT_ACTIVE);
}

void cFamilyFurnitureInfoPopup::SetBuffIcon(int buffId) {
    // The layer is not cleared first, so a second call on the same popup would add another icon on
    // top.
    if (engine::Node* layer = getControl("<layer>buff")) ft::addBuffIcon(layer, buffId);
    const _BUFF_SYSTEM_DATA_INFO* buff = buffRow(buffId);
    if (buff) setLabel(this, "<text>info3", text("v59_1297") + cBuffSystemManager::GetTimeUnit(buff->BuffDurationTime).c_str());
}

void cFamilyFurnitureInfoPopup::onCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (named(command, "<btn>ok") || named(command, "<btn>close")) {
        closePopup(nullptr);
    } else if (named(command, "<btn>icon1_big") || named(command, "<btn>icon2_big") || named(command, "<btn>icon3_big")) {
        toggleTooltip();
    }
}

void cFamilyFurnitureInfoPopup::toggleTooltip() {
    engine::Node* holder = getControl("<layer>buffinfo_tooltip1");
    if (!holder || !m_item) return;
    // The tag doubles as the open state: a tooltip found under it is removed and the press ends
    // there, so at most one is added.
    if (dynamic_cast<cFamilyFurnitureInfoTooltipPopup*>(holder->getChildByTag(kTagTooltip))) {
        holder->removeChildByTag(kTagTooltip);
        return;
    }
    cFamilyFurnitureInfoTooltipPopup* tip = cFamilyFurnitureInfoTooltipPopup::node();
    if (!tip) return;
    // The text can be set right away because node() has already built the tooltip's layout in
    // init.
    tip->Initialize(m_item->iFurnitureID);
    tip->adjustUINodeToPivot(true);
    tip->enableAutoCloseByTouch(true, true);
    holder->addChild(tip, 1, kTagTooltip);
}

// ---- the buff kind tooltip ----

cFamilyFurnitureInfoTooltipPopup* cFamilyFurnitureInfoTooltipPopup::node() {
    auto* tip = new cFamilyFurnitureInfoTooltipPopup();
    if (!tip->init()) {
        delete tip;
        return nullptr;
    }
    tip->autorelease();
    return tip;
}

bool cFamilyFurnitureInfoTooltipPopup::init() {
    // initWithMultiSceneOfFile calls init again on this object. The flag sends that inner call
    // straight to the base class; without it the layout would start building itself again and
    // never finish.
    if (m_building) return CCZqPopupEx::init();
    if (!CCZqPopupEx::init()) return false;
    m_building = true;
    const bool built = initWithMultiSceneOfFile(ft::kFile, "buffinfo_tooltip1", false, kPopupOpenActionType_Default);
    // Reset before the result is looked at, so a failed build does not leave the flag set.
    m_building = false;
    if (!built) engine::logError("furniture buff kind tooltip: no scene buffinfo_tooltip1 in %s", ft::kFile);
    return built;
}

void cFamilyFurnitureInfoTooltipPopup::Initialize(int furnitureId) {
    setLabel(this, "<text>effectinfo1", cFamilyManager::sharedClass()->getFurnitureBuffTypeDesc(furnitureId));
}
