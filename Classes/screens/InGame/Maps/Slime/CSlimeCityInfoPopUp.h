#pragma once
// The city information of the slime map: a launcher shows its slime's item with its name and
// description, a page of the map's help and the checkbox of the "SlimeItemInfoPopup" setting
// (ticked: the launchers show no item balloon).
#include "screens/InGame/Popup/CCityInfoPopUp.h"

class CSlimeCityInfoPopUp : public CCityInfoPopUp {
public:
    static CSlimeCityInfoPopUp* node();
    ~CSlimeCityInfoPopUp() override;
    bool OnInitSpecialRegionInfo(int posType) override;
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* name) override;

protected:
    CSlimeCityInfoPopUp() = default;

private:
    void showCheckbox();

    bool m_itemInfoPopup = false;
};
