#pragma once
// The water cannon map's square-choice popups on the board: the remote build ("wc_pop_build"),
// the jet end ("wc_pop_water") and the remote cannon ("pop_watercannon"). Their bodies take no
// touch, so the squares under them stay tappable; their stop and cancel buttons send the
// cancel of their choice and close them. They ignore their buttons during the scripted tutorial.
#include "screens/InGame/Popup/CUIPopUp.h"

class CWaterCannonRemoteBuildPopup : public CUIPopUp {
public:
    static CWaterCannonRemoteBuildPopup* node();
    ~CWaterCannonRemoteBuildPopup() override;
    bool initWaterCannonRemoteBuildPopup();
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

protected:
    CWaterCannonRemoteBuildPopup() = default;
};

class CWaterCannonInstallPopup : public CUIPopUp {
public:
    static CWaterCannonInstallPopup* node();
    ~CWaterCannonInstallPopup() override;
    bool initWaterCannonInstallPopup();
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

protected:
    CWaterCannonInstallPopup() = default;
};

class CWaterCannonSelectRemoteBlockPopup : public CUIPopUp {
public:
    static CWaterCannonSelectRemoteBlockPopup* node();
    ~CWaterCannonSelectRemoteBlockPopup() override;
    bool initWaterCannonSelectRemoteBlockPopup();
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

protected:
    CWaterCannonSelectRemoteBlockPopup() = default;
};
