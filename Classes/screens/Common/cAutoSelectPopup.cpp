/*
 * Turns presses on the popup's check buttons into flags in the inventory, and has the sell popup
 * or enchant layer that owns the selection act on them. SetPopupType has to run first, because the
 * kind it stores decides the scene, the button art and the owner. A single tick goes through
 * SelectCheckClass and tellOwner, while SelectAll sets all eight flags itself and informs a sell
 * popup once. Both finish by reading the owner's counts back into the labels. Owners are looked up
 * at each use and not kept, so an absent one simply gives counts of 0.
 */
#include "cAutoSelectPopup.h"

#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "AutoSelectTargets.h"
#include "screens/Card/cCharacterCardScene.h"
#include "screens/Card/cCharacterCardSellPopup.h"
#include "screens/LuckyItem/cLuckyItemEnchantLayer.h"
#include "screens/LuckyItem/cLuckyItemInvenScene.h"
#include "screens/LuckyItem/cLuckyItemSellPopup.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/GlobalTags.h"
#include "model/cPopUpManager.h"
#include "engine/Sprite.h"
#include "engine/Log.h"

namespace {

// This table and the two below are indexed by the check flag's value, so their order must follow
// _enCheck_SelectType.
const char* const kClassScenes[4] = {"btn_class_b", "btn_class_a", "btn_class_a+", "btn_class_s"};
const char* const kButtons[cAutoSelectPopup::Check_Max] = {
    "<btn>class_B",     "<btn>class_A",         "<btn>class_A+",   "<btn>class_S",
    "<btn>check_Event", "<btn>check_Enchanted", "<btn>check_Exp*2", "<btn>check_Socket"};
const char* const kCountLabels[4] = {"<_text>class_B_count", "<_text>class_A_count", "<_text>class_A+_count",
                                     "<_text>class_S_count"};
// Indexed by the popup kind, so the order must follow enAutoSelect_PopupType.
const char* const kScenes[4] = {"card_auto_pop", "card_enchant_pop", "luckyItem_auto_pop", "luckyItem_enchant_pop"};

cInventory* inventory() { return cGlobal::sharedClass()->getInventory(); }

using autoselect::cardEnchantLayer;
using autoselect::instant;
using autoselect::luckyItemEnchantLayer;

}  // namespace

cAutoSelectPopup* cAutoSelectPopup::node() {
    auto* popup = new cAutoSelectPopup();
    popup->autorelease();
    return popup;
}

// Without an inventory each flag reads as unticked, and SetCheck stores nothing.
bool cAutoSelectPopup::GetCheck(_enCheck_SelectType type) {
    cInventory* inv = inventory();
    return inv && inv->getSelectOptionFlag(type) != 0;
}

void cAutoSelectPopup::SetCheck(_enCheck_SelectType type, bool on) {
    if (cInventory* inv = inventory()) inv->setSelectOptionFlag(type, on ? 1 : 0);
}

// A type out of range gives an empty string, not null, so the result can be used as text without a
// test.
const char* cAutoSelectPopup::ButtonName(_enCheck_SelectType type) {
    return type >= 0 && type < Check_Max ? kButtons[type] : "";
}

// The kind is checked before anything is stored because it indexes kScenes; a bad one leaves the
// popup as it was.
void cAutoSelectPopup::SetPopupType(int kind, const CommandCallback& command) {
    if (kind < AutoSelect_CardSell || kind > AutoSelect_LuckyItemEnchant) {
        engine::log("cAutoSelectPopup: no popup of kind %d", kind);
        return;
    }
    // Stored before the setup below, since isEnchantKind, ButtonSceneName and ownerCount all read
    // it.
    m_popupType = kind;
    if (!initWithMultiSceneOfFile(kFile, kScenes[kind], false, kPopupOpenActionType_Default)) {
        engine::log("cAutoSelectPopup: no <%s> in %s", kScenes[kind], kFile);
    }
    if (isEnchantKind()) {
        // The enchant screens stay behind a dark backdrop while the popup is open.
        if (CCZqSprite* black = CCZqSprite::spriteMultiSceneWithFile("spr/lobby_bg.zqspr", "black_bg")) {
            addChild(black, -1);
        }
        setKeepOpen(true);
        adjustUINodeToCenter();
    } else {
        adjustUINodeToPivot(true);
    }
    m_commandTarget = command;
    // Only the enchant kinds switch this button on again in this class, from tellOwner and
    // SelectAll.
    setOkEnabled(false);
    // The flags live in the inventory and may still be set from an earlier popup; this clears
    // them, so each opening starts with nothing ticked.
    resetAllButtonUI();
    SetSelectedCountPerClass();
}

// The lucky item suffix comes before the ticked one. A ticked A+ gives "btn_class_a+2_select" in a
// lucky item kind and "btn_class_a+_select" in a card kind. The four property flags share one
// checkbox scene in every kind.
std::string cAutoSelectPopup::ButtonSceneName(_enCheck_SelectType type, bool ticked) const {
    std::string name;
    if (type >= Check_Class_B && type <= Check_Class_S) {
        name = kClassScenes[type];
        if (m_popupType == AutoSelect_LuckyItemSell || m_popupType == AutoSelect_LuckyItemEnchant) name += "2";
        if (ticked) name += "_select";
        return name;
    }
    return ticked ? "checkbox_btn_select" : "checkbox_btn";
}

void cAutoSelectPopup::showButtonScene(const char* button, const std::string& scene) {
    if (CCZqMenuItemSprite* item = getControlAsCCZqMenuItemSprite(button))
        item->setMultiSceneOfFile(kFile, scene.c_str(), nullptr, nullptr);
}

// Two passes, so that all flags are clear before the first button is redrawn. The owner is not
// told, so a selection it already holds stays as it is.
void cAutoSelectPopup::resetAllButtonUI() {
    m_allSelected = false;
    for (int t = 0; t < Check_Max; ++t) SetCheck(static_cast<_enCheck_SelectType>(t), false);
    for (int t = 0; t < Check_Max; ++t) UpdateButtonUI(static_cast<_enCheck_SelectType>(t));
    showButtonScene("<btn>check_ALL", "checkbox_btn");
}

// Redraws the "all" box as well, so m_allSelected must be up to date before this is called.
void cAutoSelectPopup::UpdateButtonUI(_enCheck_SelectType type) {
    if (type < 0 || type >= Check_Max) return;
    showButtonScene(kButtons[type], ButtonSceneName(type, GetCheck(type)));
    showButtonScene("<btn>check_ALL", m_allSelected ? "checkbox_btn_select" : "checkbox_btn");
    if (isEnchantKind()) SetSelectedCountPerClass();
}

// Looks at the four classes only: with just the event property ticked it returns false, and
// tellOwner then keeps OK disabled in the enchant kinds.
bool cAutoSelectPopup::anyClassChecked() const {
    for (int t = Check_Class_B; t <= Check_Class_S; ++t)
        if (GetCheck(static_cast<_enCheck_SelectType>(t))) return true;
    return false;
}

void cAutoSelectPopup::setOkEnabled(bool enabled) {
    if (CCZqMenuItemSprite* ok = getControlAsCCZqMenuItemSprite("<btn>okBtn")) ok->setEnabled(enabled);
}

// Sell popups are given the flag that changed. The enchant layers get no argument and are just
// asked to select again, after which OK follows the class ticks.
void cAutoSelectPopup::tellOwner(_enCheck_SelectType type) {
    switch (m_popupType) {
        case AutoSelect_CardSell:
            if (auto* sell = instant<cCharacterCardSellPopup>(tagPOPMGR_instant_cResellCardPopup))
                sell->AutoSelect(type, cCharacterCardSellPopup::AutoSelect_Type);
            break;
        case AutoSelect_LuckyItemSell:
            if (auto* sell = instant<cLuckyItemSellPopup>(tagPOPMGR_instant_cLuckyItemSellPopup))
                sell->AutoSelect(type, cLuckyItemSellPopup::AutoSelect_Type);
            break;
        case AutoSelect_CardEnchant:
            if (cCharacterCardEnchantLayer* layer = cardEnchantLayer()) layer->AutoExpectSelectItem();
            setOkEnabled(anyClassChecked());
            break;
        case AutoSelect_LuckyItemEnchant:
            if (cLuckyItemEnchantLayer* layer = luckyItemEnchantLayer()) layer->AutoExpectSelectItem();
            setOkEnabled(anyClassChecked());
            break;
        default: break;
    }
}

// The order matters: the flag is stored before the "all" state is worked out, that state is set
// before the buttons are redrawn, and the owner selects before the final count.
void cAutoSelectPopup::SelectCheckClass(_enCheck_SelectType type, bool set, bool value) {
    if (type < 0 || type >= Check_Max) return;
    SetCheck(type, set ? value : !GetCheck(type));
    // The "all" box follows the single ticks: it turns on when the eighth flag is set and off as
    // soon as one is cleared.
    bool all = true;
    for (int t = 0; t < Check_Max; ++t) all = all && GetCheck(static_cast<_enCheck_SelectType>(t));
    m_allSelected = all;
    UpdateButtonUI(type);
    tellOwner(type);
    // In the enchant kinds UpdateButtonUI has already counted, but before the owner selected
    // again, so the labels need this second pass.
    SetSelectedCountPerClass();
}

// Flips the remembered "all" state and does not look at the single flags: with three of eight
// ticked, a press ticks all eight, and the next press clears them.
void cAutoSelectPopup::SelectAll() {
    m_allSelected = !m_allSelected;
    for (int t = 0; t < Check_Max; ++t) {
        SetCheck(static_cast<_enCheck_SelectType>(t), m_allSelected);
        UpdateButtonUI(static_cast<_enCheck_SelectType>(t));
    }
    // The same number is passed to both sell popups, so their values for "all" and "none" have to
    // agree.
    const int how = m_allSelected ? cCharacterCardSellPopup::AutoSelect_All : cCharacterCardSellPopup::AutoSelect_None;
    if (m_popupType == AutoSelect_CardSell) {
        if (auto* sell = instant<cCharacterCardSellPopup>(tagPOPMGR_instant_cResellCardPopup)) sell->AutoSelect(0, how);
    } else if (m_popupType == AutoSelect_LuckyItemSell) {
        if (auto* sell = instant<cLuckyItemSellPopup>(tagPOPMGR_instant_cLuckyItemSellPopup)) sell->AutoSelect(0, how);
    } else {
        setOkEnabled(m_allSelected);
    }
    SetSelectedCountPerClass();
}

// The range test guards the index into counts, which three of the owners fill in one call. The
// lucky item enchant layer is asked for the single type instead.
int cAutoSelectPopup::ownerCount(int type) const {
    // The owner's selected counts per class: B, A, A+, S (and S+, not shown).
    int counts[5] = {0, 0, 0, 0, 0};
    const bool inRange = type >= 0 && type < 4;
    switch (m_popupType) {
        case AutoSelect_CardSell:
            if (auto* sell = instant<cCharacterCardSellPopup>(tagPOPMGR_instant_cResellCardPopup)) {
                sell->GetSelectedItemCountPerClass(counts[0], counts[1], counts[2], counts[3], counts[4]);
                return inRange ? counts[type] : 0;
            }
            return 0;
        case AutoSelect_LuckyItemSell:
            if (auto* sell = instant<cLuckyItemSellPopup>(tagPOPMGR_instant_cLuckyItemSellPopup)) {
                sell->GetSelectedItemCountPerClass(counts[0], counts[1], counts[2], counts[3], counts[4]);
                return inRange ? counts[type] : 0;
            }
            return 0;
        case AutoSelect_CardEnchant:
            if (cCharacterCardEnchantLayer* layer = cardEnchantLayer()) {
                layer->GetSelectedItemCountPerClass(counts[0], counts[1], counts[2], counts[3], counts[4]);
                return inRange ? counts[type] : 0;
            }
            return 0;
        case AutoSelect_LuckyItemEnchant:
            if (cLuckyItemEnchantLayer* layer = luckyItemEnchantLayer()) return layer->GetSelectItemCount(type);
            return 0;
        default: return 0;
    }
}

// All four labels must exist before any is written, so a scene that lacks one shows no new counts
// at all.
void cAutoSelectPopup::SetSelectedCountPerClass() {
    CCZqFont* labels[4];
    for (int i = 0; i < 4; ++i) {
        labels[i] = getControlAsCCZqFont(kCountLabels[i]);
        if (!labels[i]) return;
    }
    for (int i = 0; i < 4; ++i) {
        // Room for any 32-bit value: "-2147483648" takes 11 characters and the terminator one
        // more.
        char text[16];
        std::snprintf(text, sizeof text, "%d", ownerCount(i));
        labels[i]->setText(text);
    }
}
