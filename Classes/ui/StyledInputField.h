#pragma once
// The text input of a popup: an entry node in the place and size of a layout's text control,
// in the font of a text-table style (a fallback font at 12 without the style), and the text
// field that tracks it, both taking the same character limit. Both are made, or neither.
#include <string>

#include "CTextField.h"

class CCZqFont;

struct StyledInputField {
    CTextFieldTTFExt* entry = nullptr;  // autoreleased, not yet added
    CTextField* field = nullptr;        // autoreleased, not yet added

    // The label is emptied; its position and content size place both nodes.
    static StyledInputField make(CCZqFont* label, const char* styleKey, const std::string& fallbackFont,
                                 engine::TextHAlignment alignment, const char* placeholderKey, int limit);
};
