#pragma once
// The guide popup: the three video guides (through a question, in the system browser), the
// game guide page and the tutorial offer.
#include "ui/CCZqPopupEx.h"

class cMessageBox;

class cGuidePopup : public CCZqPopupEx {
public:
    static constexpr int kQuestionTag = 396;
    static cGuidePopup* node();
    bool InitGuide();
    void OnCommand(engine::Node* node, void* command);
    void OnCommandVideo(engine::Node* node, void* command);
    ~cGuidePopup() override;

private:
    cGuidePopup() = default;
    void removeQuestion();
    cMessageBox* m_question = nullptr;  // retained while open (it may close from its own callback)
    const char* m_videoKey = "";
};
