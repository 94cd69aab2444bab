// The city information popup's distance rows, its buttons and the back key.
#include <strings.h>

#include <cstdio>
#include <vector>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "CCityInfoPopUp.h"
#include "PopupQueries.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqNodeUtil.h"
#include "model/Account/cPlayer.h"
#include "model/cUtil.h"
#include "engine/Event.h"

// Counts the squares the board collects on the way from the piece to m_CityIndex. A slot outside 0
// to 3, a missing piece, map or board all give 0, which remainBlockCount treats as no distance to
// show.
int CCityInfoPopUp::getDistanceFromPlayerPositon(int slot) {
    if (slot < 0 || slot > 3) return 0;
    CInGameData* data = CInGameData::instanceIfAny();
    CObjectPlayer* piece = data ? data->getObjectPlayer(slot) : nullptr;
    if (!piece || !CInGameData::getMapData() || !g_pObjBoard) return 0;
    std::vector<int> passed;
    g_pObjBoard->GetPlayerMovableBlockByDestPos(&passed, false, piece->getCurBlockNum(), m_CityIndex, false);
    return static_cast<int>(passed.size());
}

// The rows are looked up in the given popup, but the distance is measured to this object's own
// m_CityIndex.
void CCityInfoPopUp::remainBlockCount(CCZqPopup* popup, int slot) {
    if (!popup) return;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const bool dual = helper->IsDualControlMode();
    const int partner = helper->GetTeamDualB_PlayerClientPnum();
    const char* sceneName = "<scene>dice_info";
    const char* textName = "<_text>dice_info";
    const char* key = dual ? "v66_1081" : "s5538";
    // In dual control the partner has a row and message of its own. Outside it, a call for the
    // partner or for -1 only hides that second row.
    if (dual && slot == partner) {
        sceneName = "<scene>dice_info_dual";
        textName = "<_text>dice_info_dual";
        key = "v66_1082";
    } else if (!dual && (slot == -1 || slot == partner)) {
        if (engine::Node* row = popup->getControl("<scene>dice_info_dual")) row->setVisible(false);
        return;
    }
    engine::Node* row = popup->getControl(sceneName);
    cPlayer* player = helper->GetPlayerInfo(slot);
    if (player && player->IsBankrupt() && row) row->setVisible(false);
    auto* text = dynamic_cast<CCZqFont*>(popup->getControl(textName));
    if (!text) return;
    const int distance = getDistanceFromPlayerPositon(slot);
    ZqString shown;
    // A distance of 7 puts "7" in place of ##COUNT##. At 0, dual control shows a message for the
    // slot concerned, while single control leaves the text empty and so hides the row.
    if (distance > 0) {
        shown = popupquery::text(key);
        shown.Replace("##COUNT##", cUtil::NumToString(distance, -1, "_").c_str());
    } else if (dual) {
        shown = popupquery::text(slot == partner ? "v66_1329" : "v66_1323");
    }
    if (shown.IsEmpty()) {
        text->setVisible(false);
        if (row) row->setVisible(false);
        return;
    }
    text->setText(shown.c_str());
}

// Any non-null command ends by closing the popup; the recommend button sends its message first.
void CCityInfoPopUp::onCommand(engine::Node*, void* name) {
    const char* command = static_cast<const char*>(name);
    if (!command) return;
    playCommandSound(command);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    if (strcasecmp(command, "<btn>Recom") == 0) {
        cPlayer* me = helper->GetMyPlayerInfoInGame();
        CInGameData* data = CInGameData::instanceIfAny();
        auto* scene = data ? dynamic_cast<CSceneGame*>(data->getSceneGame()) : nullptr;
        // If the own player or the game scene is missing, nothing is sent and the popup still
        // closes.
        if (me && scene) {
            char text[32];
            // Square 12 and colour 3 give "<12><3>". Two full-length integers with their brackets
            // still fit the 32 bytes.
            std::snprintf(text, sizeof(text), "<%d><%d>", m_CityIndex, me->GetPlayerColor());
            scene->NET_CHEAT(0, nullptr, kRecommendChat, text);
        }
    }
    closeUiPopUp();
}

void CCityInfoPopUp::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    // The key is left to others while the popup or one of its ancestors is hidden.
    if (key != engine::EventKeyboard::KeyCode::KEY_BACK || !cczqGetIsVisibleFromAncestor(this)) return;
    retain();  // the command closes the popup
    // The back key acts as the cancel button. The casts select the overload that takes a void
    // pointer.
    onCommand(static_cast<engine::Node*>(nullptr), static_cast<void*>(const_cast<char*>("<btn>cancel")));
    if (event) event->stopPropagation();
    release();
}
