#pragma once
// Helpers of the family enter scene's panels and popups: a popup's scene from
// "spr/Family_main.zqspr" taking every touch outside its frame, a popup added to the current
// scene, a key's text with one placeholder filled, and a field's keyboard closed.
#include <string>

#include "ui/CCZqPopupEx.h"
#include "FamilyUi.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"

class CCZqTextFieldTTF;

namespace familyenter {

constexpr int kClick = 7;  // the button sound

// Builds the scene with its command target; false (logged) when the scene is missing.
bool buildPopup(CCZqPopupEx* popup, const char* scene, bool dimmed, ePopupOpenActionType open);

// The popup as instant popup tag of the current scene; null when it cannot be added.
template <class T>
T* addInstant(T* popup, int tag, bool backKeyCloses = true) {
    if (!popup || cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tag, backKeyCloses) == -1) return nullptr;
    return popup;
}

// Closes the soft keyboard when it is open for this field.
void closeKeyboard(CCZqTextFieldTTF* field);

inline std::string filled(const char* key, const char* placeholder, long long value) {
    std::string text = uitext::text(key);
    STRINGUTIL::replace(text, placeholder, value);
    return text;
}

}  // namespace familyenter
