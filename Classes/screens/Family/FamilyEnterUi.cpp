/*
 * Builds family popups from one shared layout file and closes a text field's keyboard.
 */
#include "FamilyEnterUi.h"

#include "ui/CCZqTextFieldTTF.h"
#include "cFamilyMessageBox.h"
#include "engine/Log.h"

bool familyenter::buildPopup(CCZqPopupEx* popup, const char* scene, bool dimmed, ePopupOpenActionType open) {
    if (!popup->initWithMultiSceneOfFile(cFamilyMessageBox::kFile, scene, dimmed, open)) {
        engine::logError("family popup: no scene %s in %s", scene, cFamilyMessageBox::kFile);
        return false;
    }
    popup->preventTouchOutside(true);
    return true;
}

void familyenter::closeKeyboard(CCZqTextFieldTTF* field) {
    // The check for the current field keeps a call for one field from closing the keyboard of
    // another; null is ignored.
    if (field && field->getIsCurrent()) CCZqTextFieldTTF::CCZqIMEDelegate::getInstance()->detachWithIME(field);
}
