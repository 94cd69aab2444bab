#pragma once
// The forced-move selection popup: on the choosing client (kind 80) it stays while the chooser
// taps a target square and offers a cancel; on every other client (kind 74) it names the chooser
// and then shows the photos of the players picked for the forced move.
#include "screens/InGame/Popup/CUIPopUp.h"

class CControlShowSelectPlayerPopup : public CUIPopUp {
public:
    static constexpr const char* kPhotoFile = "spr/m9/pop_notice.zqspr";
    static constexpr int kTagPhotos = 2;

    static CControlShowSelectPlayerPopup* node();
    ~CControlShowSelectPlayerPopup() override;
    bool initControlShowSelectPlayerPopup(int kind, int svrPNum);
    // The photos of the players picked (server numbers, negative: none).
    void updatePopup(int kind, const int svrPNums[4]);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* name);
    int getKind() const { return m_kind; }

protected:
    CControlShowSelectPlayerPopup() = default;

private:
    int m_kind = 0;
    int m_svrPNum = -1;
};
