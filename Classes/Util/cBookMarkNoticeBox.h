#pragma once
// The short toast shown after a bookmark request or a sign-up notice (instant popup 344). So
// far what the client state's registration notices ask of it: show a text in the current
// scene for 3 s; the family form and its other callers come with the notice boxes' own work.
#include <string>

#include "RenderBridge/CCZqResizablePopupEx.h"

class cBookMarkNoticeBox : public CCZqResizablePopupEx {
public:
    enum { kInstantTag = 344, kDictionaryDetailTag = 200 };
    static constexpr float kShowSeconds = 3.0f;

    // Needs a current scene; the box, or null when there is none or its layout cannot be
    // built. The text asked for is remembered either way.
    static cBookMarkNoticeBox* ShowNoticeBox(const char* text);
    static void removeNoticeBox();
    // The text of the last request to show a box ("" before the first).
    static const std::string& getLastNoticeText() { return s_lastText; }
    static int getNoticeCount() { return s_count; }

protected:
    cBookMarkNoticeBox() = default;

private:
    static std::string s_lastText;
    static int s_count;
};
