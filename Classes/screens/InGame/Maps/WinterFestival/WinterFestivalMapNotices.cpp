/*
 * Builds timed notices from one sprite file and lets each close itself. node() only creates the
 * object; initPopup must then load its scene, and initNotice starts the show, fade and close
 * sequence only once that load has succeeded. SetTargetPlayer comes after initPopup, because it
 * edits a text control of the loaded scene.
 */
#include "WinterFestivalMapNotices.h"

#include <string>

#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqFont.h"
#include "model/Account/cPlayer.h"
#include "ui/Text/StringUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

bool WinterFestivalSelfClosingNotice::initNotice(const char* scene) {
    if (!initWithMultiSceneOfFileForIngame(kFile, scene, false, kPopupOpenActionType_Default)) return false;
    runAction(engine::Sequence::create(engine::DelayTime::create(kShowSeconds), engine::FadeTo::create(kFadeSeconds, 0),
                                       engine::CallFuncN::create(this, &CUIPopUp::autoClose), nullptr));
    return true;
}

WinterFestivalMapAppearSpecialFunctionPopup* WinterFestivalMapAppearSpecialFunctionPopup::node() {
    return finishNode(new WinterFestivalMapAppearSpecialFunctionPopup());
}

WinterFestivalMapMiniGamePerfectSuccessPopup* WinterFestivalMapMiniGamePerfectSuccessPopup::node() {
    return finishNode(new WinterFestivalMapMiniGamePerfectSuccessPopup());
}

void WinterFestivalMapMiniGamePerfectSuccessPopup::SetTargetPlayer(int player) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    if (!helper->CheckPlayer(player, false)) return;
    const cPlayer* target = helper->GetPlayerInfo(player);
    auto* text = dynamic_cast<CCZqFont*>(getControl("<_text>popText_2"));
    if (!target || !text) return;
    // The loaded text is the template: once the placeholder is replaced, a second call finds
    // nothing left to fill in.
    std::string shown = text->getText().c_str();
    STRINGUTIL::replace(shown, "##USERNAME##", target->GetUserInfo()->NickName);
    text->setText(shown.c_str());
}

WinterFestivalMapIceStunEndPopup* WinterFestivalMapIceStunEndPopup::node() {
    return finishNode(new WinterFestivalMapIceStunEndPopup());
}

bool WinterFestivalMapIceStunEndPopup::initPopup() {
    if (!initNotice("pop_ice_end")) return false;
    // Set after the scene has loaded, so a failed init still reports 0; 2000 ms covers the 1.5 s
    // shown plus the 0.5 s fade.
    m_playTime = kPlayTimeMs;
    return true;
}
