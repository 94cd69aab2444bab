/*
 * Lets the player type a new family name, have the server check it, and then confirm the rename
 * for free or for a price. The ok button depends on m_unique: an edit clears it, and
 * setUniqueName(true) has to arrive after a check before ok does anything. From ok the flow goes
 * to a yes/no box or to the pay popup, and both end in sendRename(). Price and currency are read
 * from the options each time, not stored in the popup.
 */
#include "ui/Text/UiText.h"
#include "cFamilyChangeNamePopup.h"

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqTextFieldEx.h"
#include "FamilyUi.h"
#include "cFamilyCurrencyPopups.h"
#include "cFamilyManager.h"
#include "cFamilyMessageBox.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Data/OptionGroupCodes.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/Log.h"

namespace {
using familyui::enable;
using familyui::named;
using uitext::text;

CURRENCY_TYPE renameCurrency() {
    return static_cast<CURRENCY_TYPE>(cGlobal::sharedClass()->GetOptionGroupValue(1, OPT_FAMILY_RenameCurrencyType));
}
long long renamePrice() { return cGlobal::sharedClass()->GetOptionGroupValue(1, OPT_FAMILY_RenameCurrencyValue); }

}  // namespace

// Gives a popup without its scene or handlers; show() adds these through
// initFamilyChangeNamePopup() before it puts the popup on screen.
cFamilyChangeNamePopup* cFamilyChangeNamePopup::node() {
    auto* popup = new cFamilyChangeNamePopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

cFamilyChangeNamePopup* cFamilyChangeNamePopup::show() {
    cFamilyChangeNamePopup* popup = node();
    // The popup is already autoreleased here, so the early returns need no delete.
    if (!popup || !popup->initFamilyChangeNamePopup()) return nullptr;
    if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kTag, true) == -1) return nullptr;
    return popup;
}

bool cFamilyChangeNamePopup::initFamilyChangeNamePopup() {
    if (!initWithMultiSceneOfFile(cFamilyMessageBox::kFile, "pop_change", true, kPopupOpenActionType_VerticalScaleIn)) {
        engine::logError("family rename: no scene pop_change in %s", cFamilyMessageBox::kFile);
        return false;
    }
    setCommandTarget(this, &cFamilyChangeNamePopup::onCommand);
    adjustUINodeToPivot(true);
    if (CCZqTextFieldEx* input = getControlAsCCZqTextFieldEx("<input>name")) {
        input->setExtraEditUI(true);
        input->setInputLimit(kNameLimit);
        input->setSetStringCallback(this, &cFamilyChangeNamePopup::onCallbackName);
    }
    cUtil::SetCurrency(getControlAsCCZqSprite("<_scene>icon_currency"), getControlAsCCZqFont("<_text>price"), renameCurrency(),
                       renamePrice());
    // Has to follow the scene load, since it also disables the ok button found there.
    setUniqueName(false);
    return true;
}

// Without the input control the last stored name stands in.
std::string cFamilyChangeNamePopup::fieldText() const {
    CCZqTextFieldEx* input = getControlAsCCZqTextFieldEx("<input>name");
    return input ? input->getString() : m_name;
}

void cFamilyChangeNamePopup::onCallbackName(const std::string& name) {
    // A field that reports the same text again must not throw away a name check that has already
    // succeeded.
    if (name == m_name) return;
    m_name = name;
    setUniqueName(false);
}

void cFamilyChangeNamePopup::setUniqueName(bool unique) {
    m_unique = unique;
    enable(this, "<btn>ok", unique);
}

bool cFamilyChangeNamePopup::sendRename() {
    // Validation gets a local copy, so m_name keeps the text as typed whatever the call does to
    // its argument.
    std::string name = fieldText();
    if (!cFamilyManager::sharedClass()->MakeValidFamilyName(name)) return false;
    cNet::sharedClass()->SendCS_FAM_NAME(name);
    return true;
}

void cFamilyChangeNamePopup::onCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (named(command, "<btn>no") || named(command, "<btn>close")) {
        closePopup(nullptr);
    } else if (named(command, "<btn>overlap_check")) {
        // Storing the field's text first means that a later report of the same text returns early
        // in onCallbackName() and keeps the check's result.
        m_name = fieldText();
        std::string name = m_name;
        if (cFamilyManager::sharedClass()->MakeValidFamilyName(name)) cNet::sharedClass()->SendCS_FAM_CHECK_NAME(name);
    } else if (named(command, "<btn>ok")) {
        if (!m_unique) return;
        // The local variable hides the imported text() function, hence the qualified call.
        std::string text = uitext::text("v62_1384");
        STRINGUTIL::replace(text, "##FamilyName##", m_name.c_str());
        const long long price = renamePrice();
        // A price of 0 or less takes the yes/no box answered by onCommandConfirm(); a price of 100
        // takes the pay popup answered by onCallbackConfirm().
        if (price <= 0)
            cFamilyMessageBox::showYesNo(text.c_str(), "v62_1321", kTagConfirm, this, &cFamilyChangeNamePopup::onCommandConfirm);
        else
            cFamilyUseCurrencyPopup::show(text.c_str(), "v62_1321", renameCurrency(), price, this,
                                          &cFamilyChangeNamePopup::onCallbackConfirm);
    }
}

void cFamilyChangeNamePopup::onCommandConfirm(engine::Node*, void* command) {
    // The box goes away on either button. The rename popup itself closes only once a valid name
    // has been sent, so after a refused name the player can edit it.
    cPopUpManager::sharedClass()->instantPopupCloseByTag(kTagConfirm, true);
    if (named(command, "<btn>ok") && sendRename()) closePopup(nullptr);
}

// With too little currency the rename popup stays open beneath the notice, and nothing is sent.
void cFamilyChangeNamePopup::onCallbackConfirm(bool enough) {
    if (enough) {
        if (!sendRename()) return;
        // The family home announces the paid rename when its answer arrives.
        if (cSceneManager::sharedClass()->GetSceneBase(SCENE_FAMILY_HOME))
            cFamilyManager::sharedClass()->setNameChangeNotice(true);
        closePopup(nullptr);
        return;
    }
    const CURRENCY_TYPE type = renameCurrency();
    std::string text = uitext::text("v62_1325");
    STRINGUTIL::replace(text, "##MoneyType##", cUtil::SetIconType(nullptr, 0, 0, type, 0).c_str());
    cFamilyNeedCurrencyPopup::show(text.c_str(), "v62_1426", type);
}
