#pragma once
// The tip of the random-item box: the open ways to earn gift points, one numbered line each.
// Any command closes it.
#include <string>

#include "ui/CCZqPopupEx.h"

class cGotchaToolTip : public CCZqPopupEx {
public:
    // Autoreleased; null when the layout cannot be built.
    static cGotchaToolTip* node();
    void OnCommand(engine::Node* node, void* name);
    // The tip text: the open ways' lines joined by line breaks, or "s3514" with none open.
    static std::string TipText();
    // The text key of a way's tip line: "" for an empty line, null for a way left out.
    static const char* TipKey(int way);

protected:
    cGotchaToolTip() = default;
};
