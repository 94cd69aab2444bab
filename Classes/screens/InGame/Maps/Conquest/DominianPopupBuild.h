#pragma once
// How the conquest popups are built: a scene of their file for the match, the default open
// action; the square-picking ones let taps through to the board under them.
#include "screens/InGame/Popup/CUIPopUp.h"

namespace dominianpopup {

constexpr const char* kNoticeFile = "spr/pop_notice.zqspr";
constexpr int kOpenAction = 1;

// False when the file or the scene cannot be built.
inline bool build(CUIPopUp* popup, int kind, const char* file, const char* scene, bool passTaps, bool pivot) {
    popup->setPopupKind(kind);
    if (!scene || !popup->initWithMultiSceneOfFileForIngame(file, scene, false,
                                                            static_cast<ePopupOpenActionType>(kOpenAction)))
        return false;
    if (passTaps) popup->preventTouchInside(false);
    if (pivot) popup->adjustUINodeToPivot(true);
    return true;
}

}  // namespace dominianpopup
