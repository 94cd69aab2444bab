#pragma once
// The planet map's choice popups: the special choice on the scene (remote build "<btn>btn1",
// orbit change "<btn>btn2", close "<btn>closeBtn"; answered with 21017), and the two square
// choices on the board, whose bodies take no touch so that the squares under them stay
// tappable; their cancel sends the cancel of their choice and returns every square to state 1.
// During the scripted tutorial the special choice reports script buttons and the others ignore
// their buttons.
#include "screens/InGame/Popup/CUIPopUp.h"

class CPlanetFunctionChoicePopup : public CUIPopUp {
public:
    static constexpr int kScriptRemoteBuildButton = 107;
    static constexpr int kScriptOrbitButton = 121;

    static CPlanetFunctionChoicePopup* node();
    ~CPlanetFunctionChoicePopup() override;
    // buildable: a square in range can take a remote build.
    bool InitPlanetFunctionChoicePopup(bool buildable, bool diceDouble, int buildRange, int orbitRange);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

protected:
    CPlanetFunctionChoicePopup() = default;
};

class CPlanetRemoteBuildChoicePopup : public CUIPopUp {
public:
    static CPlanetRemoteBuildChoicePopup* node();
    ~CPlanetRemoteBuildChoicePopup() override;
    bool InitPlanetRemoteBuildChoicePopup();
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

protected:
    CPlanetRemoteBuildChoicePopup() = default;
};

class CPlanetChangeOrbitChoicePopup : public CUIPopUp {
public:
    static CPlanetChangeOrbitChoicePopup* node();
    ~CPlanetChangeOrbitChoicePopup() override;
    bool InitPlanetChangeOrbitChoicePopup();
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

protected:
    CPlanetChangeOrbitChoicePopup() = default;
};
