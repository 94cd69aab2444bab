/*
 * Draws a text field through a styled label from the string table and adds callbacks and placement
 * rules to the base field. The base class keeps the text, the blinking bar and the keyboard
 * traffic; the overrides here call it and then report or adjust. When the shared keyboard rises,
 * the base notification calls showMovePosition, which works out a target and hands it to
 * runMoveOnParent, so it is the parent that slides and not the field.
 */
#include "CCZqTextFieldEx.h"

#include "CCScrollText.h"
#include "CCZqFontEx.h"
#include "CCZqUILayer.h"
#include "ui/Text/StringUtil.h"
#include "ui/Text/cStringTable.h"
#include "engine/Director.h"

bool CCZqTextFieldEx::m_bDefAddExtraEditUI = false;

CCZqTextFieldEx* CCZqTextFieldEx::create(const char* description, const engine::Size& size,
                                         const engine::Vec2& position) {
    auto* field = new CCZqTextFieldEx();
    if (!field->initWithCCZqFontEx(description, size, position)) {
        field->release();
        return nullptr;
    }
    field->autorelease();
    return field;
}

bool CCZqTextFieldEx::initWithCCZqFontEx(const char* description, const engine::Size& size,
                                         const engine::Vec2& position) {
    setExtraEditUI(true);
    if (!initWithTTF("", CCZqUILayer::s_defaultFontName, CCZqUILayer::s_defaultFontSize, size,
                     engine::TextHAlignment::CENTER, engine::TextVAlignment::TOP))
        return false;
    setDelegate(this);

    cStringTable* table = cStringTable::sharedClass();
    if (!table) return false;
    const std::string text = description ? description : "";
    CCScrollText::Option option;
    bool scrolling = false;
    CCZqFontEx* label = nullptr;
    if (CCScrollText::ParseParam(ZqString(text), option, scrolling)) {
        label = table->getFont(option.fontKey.c_str(), size, 0, 1.0f);
        if (label) {
            label->setSLink(option.fontSizeType);
            const float* r = option.rotation;
            if (r[0] != 0 || r[1] != 0 || r[2] != 0)
                label->setRadian(r[0] * kCCZqDegToRad, r[1] * kCCZqDegToRad, r[2] * kCCZqDegToRad);
        }
    } else {
        std::string key = text;
        const std::size_t before = key.size();
        ReplaceAll(key, ";slink", "");
        // A shorter key means the suffix was there: "title;slink" drops from 11 to 5 characters
        // and passes 3, while "title" keeps its length and passes 0.
        label = table->getFont(key.c_str(), size, key.size() != before ? 3 : 0, 1.0f);
    }
    if (!label) return false;

    // Drawn directly: the field's text changes with every key.
    label->setCacheMode(CCZqFontEx::FONT_CACHE_NONE);
    addChild(label);
    setPosition(position);
    setExtendArea(0);
    m_textColor = label->getTextColor();
    setIsMovePosition(false);
    setPlaceHolder(label->getText().c_str());
    setCustomIMEDelegate(this);
    setExtraEditUI(m_bDefAddExtraEditUI);

    // The label as made by the table is the look until the first change.
    if (m_drawFont) m_drawFont->removeFromParentAndCleanup(true);
    // Assigned directly because setDrawFont would refresh the label at once and give it the
    // placeholder colour. For the same reason setPlaceHolder runs earlier, while the label is not
    // yet the draw font.
    m_drawFont = label;
    replaceTouchListener(false);
    return true;
}

CCZqFontEx* CCZqTextFieldEx::getLabel() const { return dynamic_cast<CCZqFontEx*>(m_drawFont); }

bool CCZqTextFieldEx::getUseWordBreak() const {
    CCZqFontEx* label = getLabel();
    return label ? label->getUseWordBreak() : true;
}

void CCZqTextFieldEx::setUseWordBreak(bool on) {
    if (CCZqFontEx* label = getLabel()) label->setUseWordBreak(on);
}

// The callback gets the text as kept, not as passed: with an input limit of 3, "hello" is reported
// as "hel".
void CCZqTextFieldEx::setString(const std::string& text) {
    CCZqTextFieldTTF::setString(text);
    if (m_setStringCallback) m_setStringCallback(getString());
}

void CCZqTextFieldEx::onEnter() {
    const std::string text = getString();
    CCZqTextFieldTTF::onEnter();
    // Setting the same text again redraws the label after the base entry, and it also fires the
    // text callback on each entry.
    setString(text);
}

void CCZqTextFieldEx::customKeyboardWillShow() {
    if (!m_clicked) return;
    CCZqTextFieldTTF::customKeyboardWillShow();
    // While the keyboard is up the field sees touches before everything else.
    replaceTouchListener(true);
}

void CCZqTextFieldEx::customKeyboardWillHide() {
    if (!m_current) return;
    CCZqTextFieldTTF::customKeyboardWillHide();
    if (m_doneCallback) m_doneCallback(getString());
    replaceTouchListener(false);
}

void CCZqTextFieldEx::showMovePosition() {
    if (!m_movePositionTopFix && !m_movePositionBottomFix && m_movePositionAlign == eTextFieldMoveAlign_Default) {
        CCZqTextFieldTTF::showMovePosition();
        return;
    }
    engine::Node* parent = getParent();
    if (!parent) return;
    const float k = CCZqIMEDelegate::getInstance()->getKeyboardHeight();
    const float H = engine::Director::getInstance()->getWinSize().height;
    const float p = parent->getContentSize().height;
    const float f = getPositionY();
    const float b = getDimensions().height;
    float x = m_homePosition.x;
    float y = m_homePosition.y;
    // A non-zero offset overrides the alignment. Otherwise y is the target for the parent's
    // vertical centre: with k = 300, p = 800, f = 200 and b = 40, InputBottom gives 300 + 400 -
    // 200 + 20 = 520, which puts the field's lower edge at 520 - 200 - 20 = 300, right on the
    // keyboard.
    if (m_moveOffset.x == 0 && m_moveOffset.y == 0) {
        switch (m_movePositionAlign) {
            case eTextFieldMoveAlign_Top: y = H - p / 2; break;
            case eTextFieldMoveAlign_Center: y = k / 2 + H / 2; break;
            case eTextFieldMoveAlign_InputTop: y = H - p / 2 + (p - f - b / 2); break;
            case eTextFieldMoveAlign_InputCenter: y = k / 2 + H / 2 + (p / 2 - f); break;
            case eTextFieldMoveAlign_InputBottom: y = k + p / 2 - f + b / 2; break;
            default: y = k + p / 2; break;
        }
    } else {
        x = m_homePosition.x + m_moveOffset.x;
        y = m_homePosition.y + m_moveOffset.y;
    }
    bool raised = false;
    // Lifts the parent just enough to clear the keyboard: a lower edge at 180 with k = 300 adds
    // 120 to y.
    if (m_movePositionBottomFix) {
        const float bottom = y - (p / 2 - f) - b / 2;
        if (bottom < k) {
            y += k - bottom;
            raised = true;
        }
    }
    // Skipped after a lift, because lowering the parent again could put the field back behind the
    // keyboard.
    if (m_movePositionTopFix && !raised) {
        const float top = y - (p / 2 - f) + b / 2;
        if (top > H) y -= top - H;
    }
    runMoveOnParent(engine::Vec2(x, y), true);
}

bool CCZqTextFieldEx::onTextFieldDeleteBackward(engine::TextFieldTTF* sender, const char* deleted,
                                                std::size_t length) {
    (void)deleted;
    if (m_setStringCallback && sender) {
        // The sender still holds the old text here, so the result is worked out in advance: "abc"
        // with length 1 reports "ab". The length counts bytes, and one that covers the whole text
        // reports an empty string.
        const std::string& t = sender->getString();
        const std::string after = t.size() > length ? t.substr(0, t.size() - length) : std::string();
        m_setStringCallback(after);
    }
    return false;
}
