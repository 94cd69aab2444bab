#pragma once
// The pass money x2 notice (kind 78): pick one of your own squares, or cancel.
#include "screens/InGame/Popup/CUIPopUp.h"

class CControlNoticeChoosePopUp : public CUIPopUp {
public:
    static CControlNoticeChoosePopUp* node();
    ~CControlNoticeChoosePopUp() override;
    bool initControlNoticeChoosePopUp(int kind);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* name);
    int getKind() const { return m_kind; }

protected:
    CControlNoticeChoosePopUp() = default;

private:
    int m_kind = 0;
};
