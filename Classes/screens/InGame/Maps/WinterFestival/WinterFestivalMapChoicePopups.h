#pragma once
// The winter festival map's decision popups of "spr/pop_notice.zqspr": the special-function
// choice of 20032 (build up nearby or use the bobsleigh) and the remote-build choice of 8169.
#include "screens/InGame/Popup/CUIPopUp.h"

class WinterFestivalMapFunctionChoicePopup : public CUIPopUp {
public:
    static constexpr const char* kFile = "spr/pop_notice.zqspr";
    static constexpr int kScriptBuildButton = 107;
    static constexpr int kScriptSpecialButton = 122;

    static WinterFestivalMapFunctionChoicePopup* node();
    // "wf_pop_func_choice" + "_multi"/"_single" + "_dice"; without a possible build-up the
    // build button is greyed and disabled and the info text says so.
    bool initPopup(bool buildUpPossible, bool specialOffered, bool diceDouble);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* name);

protected:
    WinterFestivalMapFunctionChoicePopup() = default;
};

class WinterFestivalRemoveBuildChoicePopup : public CUIPopUp {
public:
    static constexpr const char* kFile = "spr/pop_notice.zqspr";

    static WinterFestivalRemoveBuildChoicePopup* node();
    bool initPopup();
    using CCZqPopup::onCommand;
    // The cancel button refuses the remote build and puts the squares back; any command closes.
    void onCommand(engine::Node* sender, void* name);

protected:
    WinterFestivalRemoveBuildChoicePopup() = default;
};
