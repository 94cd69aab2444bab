/*
 * Builds the taxi map's popups from scenes of one notice file and answers their buttons. The call
 * popup sends the player's choice to the server, or hands the OK press to the script while one
 * runs. A lap warning runs in two stages: the start scene closes itself after its animation, and
 * its close handler opens the end scene, which flies to the player's HUD. The two stages have
 * different tags in the match scene, by which other code tells them apart.
 */
#include "TaxiMapPopups.h"

#include <cstring>

#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "TaxiMap.h"
#include "TaxiMapObjectTaxi.h"
#include "screens/InGame/cInGameHelper.h"
#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "screens/Common/CStateMachine.h"
#include "model/Data/CRgnInfo.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {

// Button names arrive as untyped pointers to C strings; a null name matches nothing.
bool is(void* name, const char* wanted) { return name && !std::strcmp(static_cast<const char*>(name), wanted); }

bool scriptRuns() { return CScriptMgr::sharedClass()->GetUseInGameScript(); }

// Exactly one "%s" and no other conversion.
bool oneValueFormat(const char* text) {
    // "Lap %s, 100%%" passes with one value. "%d" fails at once and "%s/%s" fails with two. A lone
    // percent sign at the end fails too, because the character after it is the terminator, so the
    // loop doesn't run past the text.
    int values = 0;
    for (const char* p = text; *p; ++p) {
        if (*p != '%') continue;
        if (p[1] == '%') {
            ++p;
            continue;
        }
        if (p[1] != 's') return false;
        ++values;
        ++p;
    }
    return values == 1;
}

template <class T>
bool buildNotice(T* popup, const char* scene) {
    return popup->initWithMultiSceneOfFileForIngame(taxipopup::kNoticeFile, scene, false, kPopupOpenActionType_None);
}

}  // namespace

void taxipopup::formatText(CCZqPopup* popup, const char* control, const std::string& value) {
    CCZqFont* font = popup ? popup->getControlAsCCZqFont(control) : nullptr;
    if (!font) return;
    // The control's own text serves as the format and is then overwritten. A second call on the
    // same control meets the filled text instead of the format, and would normally show the value
    // alone.
    const std::string format = font->getText().c_str();
    if (!oneValueFormat(format.c_str())) {
        font->setText(value.c_str());
        return;
    }
    // The value is put in by hand rather than through printf, so text from the layout is not run
    // as a format. With the value 3, "Lap %s, 100%%" becomes "Lap 3, 100%".
    const size_t at = format.find("%s");
    std::string shown = format.substr(0, at) + value + format.substr(at + 2);
    // A literal percent sign is written doubled in the format.
    for (size_t p = shown.find("%%"); p != std::string::npos; p = shown.find("%%", p + 1)) shown.erase(p, 1);
    font->setText(shown.c_str());
}

// ---- the call of the taxi ----

TaxiMapFunctionChoicePopup* TaxiMapFunctionChoicePopup::node() { return finishNode(new TaxiMapFunctionChoicePopup); }

bool TaxiMapFunctionChoicePopup::initPopup(bool) {
    TaxiMapObjectTaxi* taxi = TaxiMap::getTaxi();
    if (!taxi) return false;
    // The scene has to be built before the price is written, because the text control belongs to
    // it.
    if (!buildNotice(this, taxi->hasPassengers() ? "tx_pop_bad_call" : "tx_pop_line_call")) return false;
    const CRgnInfo* table = cGlobal::sharedClass()->getRgnInfo();
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    // Without the price table or the room the popup still opens, with the text from its layout.
    if (table && room)
        taxipopup::formatText(this, "<_text>ok",
                              cUtil::NumToKorAccountMoney(table->GetSpaceTravelPrice(room->seedType), 4, false).c_str());
    adjustUINodeToPivot(true);
    setCommandTarget(this, &TaxiMapFunctionChoicePopup::onCommand);
    return true;
}

void TaxiMapFunctionChoicePopup::onCommand(engine::Node*, void* name) {
    if (!name) return;
    cSoundManager::sharedClass()->PlaySE(7, false);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    if (is(name, "<btn>ok")) {
        // While a script runs, OK is reported to the script and nothing goes to the server.
        if (scriptRuns()) {
            if (g_pScriptSystem) g_pScriptSystem->setButtonClick(125, false);
            closeUiPopUp();
            return;
        }
        closeUiPopUp();
        cNet::sharedClass()->SendCS_SPECIAL_CHOICE_DONE(helper->GetMyControlPlayerServerPnumByNowTurn(), 1, -1);
        return;
    }
    // Reached by each button other than OK. Under a script the press is ignored and the popup
    // stays open; otherwise it counts as a refusal and sends 0 where OK sends 1.
    if (scriptRuns()) return;
    closeUiPopUp();
    cNet::sharedClass()->SendCS_SPECIAL_CHOICE_DONE(helper->GetMyControlPlayerServerPnumByNowTurn(), 0, -1);
}

// ---- the target notices ----

TaxiMapStealLapCountPopup* TaxiMapStealLapCountPopup::node() { return finishNode(new TaxiMapStealLapCountPopup); }

bool TaxiMapStealLapCountPopup::initPopup() { return buildNotice(this, "tx_pop_steal_lap"); }

TaxiMapGoBackPopup* TaxiMapGoBackPopup::node() { return finishNode(new TaxiMapGoBackPopup); }

bool TaxiMapGoBackPopup::initPopup() { return buildNotice(this, "tx_pop_go_back"); }

// ---- the lap warnings ----

TaxiMapLapWarningPopup* TaxiMapLapWarningPopup::node() { return finishNode(new TaxiMapLapWarningPopup); }

bool TaxiMapLapWarningPopup::initPopup(const char* nickname, const char* scene, int slot, bool followUp) {
    if (!scene || !buildNotice(this, scene)) return false;
    const std::string nick = nickname ? nickname : "";
    // The nickname control goes by one of two names depending on the scene, so the second is tried
    // when the first is absent.
    if (getControlAsCCZqFont("<text>nick")) taxipopup::formatText(this, "<text>nick", nick);
    else taxipopup::formatText(this, "<_text>nick", nick);
    // Kept for onClosePopup, which needs them to build the end stage.
    m_scene = scene;
    m_followUp = followUp;
    m_nickname = nick;
    m_slot = slot;
    // The popup lives as long as its scene's animation. Without a main sprite the length is 0 and
    // it closes as soon as the action runs.
    const float length = GetMainSpr() ? GetMainSpr()->getMultiSceneLength(scene) : 0.0f;
    runAction(engine::Sequence::create(engine::DelayTime::create(length),
                                       engine::CallFuncN::create(static_cast<CUIPopUp*>(this), &CUIPopUp::autoClose), nullptr));
    return true;
}

void TaxiMapLapWarningPopup::onClosePopup() {
    // The end stage is built without the follow-up flag, which stops the chain here after two
    // popups.
    if (!m_followUp) return;
    CInGameData* data = CInGameData::instanceIfAny();
    auto* scene = data ? dynamic_cast<CStateMachine*>(data->getSceneGame()) : nullptr;
    if (!scene) return;
    std::string endScene = m_scene;
    // "tx_pop_warning_half_start" becomes "tx_pop_warning_half_end". A name without "start" would
    // be used again as it is.
    const size_t at = endScene.find("start");
    if (at != std::string::npos) endScene.replace(at, 5, "end");
    TaxiMapLapWarningPopup* end = node();
    if (!end || !end->initPopup(m_nickname.c_str(), endScene.c_str(), m_slot, false)) return;
    scene->removeChildWithZorderTag(kZ, kTagEnd);
    scene->addChildWithZorderTag(end, kZ, kTagEnd);
    CUIHud* hud = g_pObjBoard ? g_pObjBoard->getUIHud(m_slot) : nullptr;
    CCZqUILayerEx* targets = CCZqUILayerEx::simpleUIForIngame(taxipopup::kNoticeFile, "pop_get_in_position");
    engine::Node* root = end->getUINode();
    // The end popup is already on the scene, so if something is missing here it only loses its
    // flight to the HUD.
    if (!hud || !targets || !root) return;
    // HUD positions count from 0 and the layout's names from 1: position 0 flies to
    // "endposition1". The layout is loaded just to read these target positions.
    engine::Node* target = targets->getControl(("<layer>endposition" + std::to_string(hud->getHudPosition() + 1)).c_str());
    if (!target) return;
    CCZqSprite* sprite = end->GetMainSpr();
    // Both kinds of warning take their timing from "tx_pop_warning_end": first the wait, then the
    // flight time. Without a sprite both are 0 and the popup jumps to its target.
    const float wait = sprite ? sprite->getScriptDelay("tx_pop_warning_end", "to_hud") : 0.0f;
    const float fly = sprite ? sprite->getScriptDelay("tx_pop_warning_end", "_hud") : 0.0f;
    root->runAction(engine::Sequence::create(engine::DelayTime::create(wait), engine::MoveTo::create(fly, target->getPosition()),
                                             nullptr));
}
