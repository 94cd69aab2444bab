/*
 * Shows the line-move notice and picks which one of its info texts is visible. The init call
 * builds the layout, hides the candidate texts and then shows the normal or the travel one. Cancel
 * goes to the map process as a give-up and closes the popup.
 */
#include "CSelectWantMovePopUp.h"

#include <cstdio>

#include "screens/InGame/MapProcess/cMapBase.h"
#include "ChoiceNotice.h"
#include "PopupQueries.h"
#include "model/cSoundManager.h"

namespace {
constexpr int kSoundClose = 9;

// Sets both texts of a pair, so that the one not wanted is hidden whatever its state was before.
void showOneOf(CUIPopUp* popup, const char* normal, const char* travel, bool isTravel) {
    popup->setSceneCtrlisVisible(isTravel ? travel : normal, true);
    popup->setSceneCtrlisVisible(isTravel ? normal : travel, false);
}
}  // namespace

CSelectWantMovePopUp* CSelectWantMovePopUp::node() { return finishNode(new CSelectWantMovePopUp); }

bool CSelectWantMovePopUp::initSelectWantMovePopUp(bool travel) {
    m_PopupKind = kKind;
    m_flag = travel;
    if (!choicenotice::build(this, choicenotice::kLuckyFile, "pop_transfer", true)) return false;
    setCommandTarget(this, &CSelectWantMovePopUp::onCommand);
    char normal[40];
    char moving[40];
    // Hides the texts for map kinds 0 to 19 first, so that just the pair chosen below can end up
    // on show. The longest name here, "<text>info_travel_m19", is 21 characters and fits the
    // 40-byte buffers.
    for (int m = 0; m < kMapTexts; ++m) {
        std::snprintf(normal, sizeof(normal), "<text>info_normal_m%d", m);
        std::snprintf(moving, sizeof(moving), "<text>info_travel_m%d", m);
        setSceneCtrlisVisible(normal, false);
        setSceneCtrlisVisible(moving, false);
    }
    const bool generic = getControl("<text>info_normal") && getControl("<text>info_travel");
    if (generic) {
        setSceneCtrlisVisible("<text>info_normal", false);
        setSceneCtrlisVisible("<text>info_travel", false);
    }
    const int kind = popupquery::roomMapKind();
    std::snprintf(normal, sizeof(normal), "<text>info_normal_m%d", kind);
    std::snprintf(moving, sizeof(moving), "<text>info_travel_m%d", kind);
    // On map kind 3 with travel set, "<text>info_travel_m3" is shown and "<text>info_normal_m3"
    // hidden. A layout that has just one of the two falls back to the generic pair.
    if (getControl(normal) && getControl(moving))
        showOneOf(this, normal, moving, travel);
    else if (generic)
        showOneOf(this, "<text>info_normal", "<text>info_travel", travel);
    return true;
}

void CSelectWantMovePopUp::onCommand(engine::Node*, void* command) {
    if (!choicenotice::is(command, "<btn>cancel")) return;
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(kSoundClose), false);
    if (cMapBase* map = popupquery::mapProcess()) map->NET_LINE_WANT_MOVE_SELECT(0, nullptr, 0, 1);
    closeUiPopUp();
}
