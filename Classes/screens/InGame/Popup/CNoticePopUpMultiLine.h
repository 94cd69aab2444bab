#pragma once
// A free notice in three lines (scene "popNotice_1" of "spr/pop_notice.zqspr"): a title and two
// texts as styled text; it closes itself after three seconds or on "<btn>closeBtn" only.
#include "CUIPopUp.h"

class CNoticePopUpMultiLine : public CUIPopUp {
public:
    static constexpr int kKind = 32;
    static constexpr float kAutoCloseSeconds = 3.0f;
    static constexpr const char* kScene = "popNotice_1";

    static CNoticePopUpMultiLine* node();
    bool initNoticePopUpMultiLine(const char* title, const char* text1, const char* text2);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* name);

protected:
    CNoticePopUpMultiLine() = default;
};
