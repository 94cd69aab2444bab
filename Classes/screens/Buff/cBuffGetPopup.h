#pragma once
// The buff that waits in a mail ("pop_attention" of "spr/buff_item_UI.zqspr", instant popup
// 594): after its opening animation the buff's line and texts; "<btn>reward3" takes the mail.
#include "ui/CCZqPopupEx.h"

class cBuffGetPopup : public CCZqPopupEx {
public:
    static cBuffGetPopup* node();
    void createUI(int buffId);
    void ShowBuffItem(engine::Node* node);
    // Takes the selected mail when it carries a buff item; the popup closes in every case.
    void GetBuff();
    void OnCommand(engine::Node* node, void* command);

protected:
    cBuffGetPopup() = default;

private:
    int m_buffId = 0;
};
