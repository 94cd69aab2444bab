#pragma once
// A notice of up to three lines. Opened by the board with its arguments, which it keeps for its
// answer; its layout and buttons come with its own screen.
#include <string>

#include "InGame/Popup/CUIPopUp.h"

class CNoticePopUpMultiLine : public CUIPopUp {
public:
    static constexpr int kKind = 32;

    static CNoticePopUpMultiLine* node();
    bool initNoticePopUpMultiLine(const char* first, const char* second, const char* third);
    const std::string& getFirst() const { return m_first; }
    const std::string& getSecond() const { return m_second; }
    const std::string& getThird() const { return m_third; }

protected:
    CNoticePopUpMultiLine() = default;
    std::string m_first;
    std::string m_second;
    std::string m_third;
};
