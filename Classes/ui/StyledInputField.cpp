/*
 * Builds a text input in the place of a label: the entry shows the text, and the field laid over
 * the same box tracks it. Style and placeholder come from the string table. The caller gets both
 * nodes back unparented and has to add them to the scene itself.
 */
#include "StyledInputField.h"

#include "CCZqFont.h"
#include "ui/Text/cStringTable.h"
#include "ui/Text/cStringTableData.h"

namespace {
constexpr float kFallbackFontSize = 12.0f;
}  // namespace

StyledInputField StyledInputField::make(CCZqFont* label, const char* styleKey, const std::string& fallbackFont,
                                        engine::TextHAlignment alignment, const char* placeholderKey, int limit) {
    StyledInputField made;
    if (!label) return made;
    label->setText("");
    cStringTable* texts = cStringTable::sharedClass();
    const _stringTableData* style = texts->getTableData(styleKey);
    std::string font = fallbackFont;
    float size = kFallbackFontSize;
    // Font and size change together, so a style without a font name leaves both at the fallback.
    if (style && style->fontName) {
        font = style->fontName;
        size = style->fontSize;
    }
    const engine::Size box = label->getContentSize();
    const std::string placeholder = texts->getText(placeholderKey).str();
    CTextFieldTTFExt* entry = CTextFieldTTFExt::textFieldWithPlaceHolder(placeholder.c_str(), box, alignment,
                                                                         font.c_str(), size);
    CTextField* field = CTextField::create();
    // The result is filled only at the end, so failing here returns two nulls, though the label is
    // already emptied.
    if (!entry || !field) return made;
    entry->setAnchorPoint(label->getAnchorPoint());
    entry->setPosition(label->getPosition());
    entry->setInputLimit(limit);
    field->setPosition(label->getPosition());
    field->setContentSize(box);
    field->setTitle("");
    field->setIsEnabled(true);
    field->UpdateInputLimit(limit);
    field->setTrackNode(entry);
    made.entry = entry;
    made.field = field;
    return made;
}
