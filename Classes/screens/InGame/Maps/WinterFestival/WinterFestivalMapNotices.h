#pragma once
// The winter festival map's self-closing notices of "spr/pop_notice.zqspr": the special function
// now available (end of the ice opening), the perfect snowball hit on a player, and the end of
// the ice stun. Each stays 1.5 s, fades out in 0.5 s and closes itself.
#include "screens/InGame/Popup/CUIPopUp.h"

class WinterFestivalSelfClosingNotice : public CUIPopUp {
public:
    static constexpr const char* kFile = "spr/pop_notice.zqspr";
    static constexpr float kShowSeconds = 1.5f;
    static constexpr float kFadeSeconds = 0.5f;

protected:
    WinterFestivalSelfClosingNotice() = default;
    // The in-game init of the scene, then the timed fade and close.
    bool initNotice(const char* scene);
};

class WinterFestivalMapAppearSpecialFunctionPopup : public WinterFestivalSelfClosingNotice {
public:
    static WinterFestivalMapAppearSpecialFunctionPopup* node();
    bool initPopup() { return initNotice("wf_pop_func_now"); }

protected:
    WinterFestivalMapAppearSpecialFunctionPopup() = default;
};

class WinterFestivalMapMiniGamePerfectSuccessPopup : public WinterFestivalSelfClosingNotice {
public:
    static WinterFestivalMapMiniGamePerfectSuccessPopup* node();
    bool initPopup() { return initNotice("pop_macao_win"); }
    // "##USERNAME##" of the text "<_text>popText_2" becomes the name of that client player.
    void SetTargetPlayer(int player);

protected:
    WinterFestivalMapMiniGamePerfectSuccessPopup() = default;
};

class WinterFestivalMapIceStunEndPopup : public WinterFestivalSelfClosingNotice {
public:
    static constexpr int kPlayTimeMs = 2000;

    static WinterFestivalMapIceStunEndPopup* node();
    bool initPopup();
    // 2000 ms once built, 0 before.
    int GetPlayTime() const { return m_playTime; }

protected:
    WinterFestivalMapIceStunEndPopup() = default;

    int32_t m_playTime = 0;
};
