/*
 * Turns a marked-up help text into child nodes: the text is normalised, split into elements by
 * line and bracket, and then each element is placed from left to right on its line. A bracketed
 * element gets both a label and a button, and one flag decides which of the two is visible. Each
 * button carries its index as user data, and the tap callback checks that index before passing it
 * to the command target. Fonts and colours are static and are read while the children are made, so
 * they have to be set before create.
 */
#include "cHelpControl.h"

#include <cstdint>

#include "CCZqFontEx.h"
#include "CCZqMenu.h"
#include "CCZqMenuItemSprite.h"
#include "CCZqSprite.h"
#include "engine/Log.h"

namespace {
constexpr const char* kGuideFile = "spr/guide.zqspr";
constexpr const char* kButtonScene = "Heart_ani";
constexpr const char* kHintScene = "touch";
}  // namespace

ZqString cHelpControl::s_textFontFile = "";
float cHelpControl::s_textFontSize = 28.0f;
engine::Color4B cHelpControl::s_textFontColor = engine::Color4B(0, 0, 0, 0);
ZqString cHelpControl::s_buttonFontFile = "";
float cHelpControl::s_buttonFontSize = 32.0f;
engine::Color4B cHelpControl::s_buttonFontColor = engine::Color4B(0, 0, 0, 0);

cHelpControl* cHelpControl::create(const engine::Size& box, float lineHeight, const char* text, bool showLabels,
                                   bool touchHint, bool centreVertically) {
    auto* control = new cHelpControl();
    if (!control->init() || !control->initWithString(box, lineHeight, text, showLabels, touchHint, centreVertically)) {
        control->release();
        return nullptr;
    }
    control->autorelease();
    return control;
}

bool cHelpControl::initWithString(const engine::Size& box, float lineHeight, const char* text, bool showLabels,
                                  bool touchHint, bool centreVertically) {
    // These fields and the content size come first because makeChildControls reads them while it
    // lays out the text.
    m_lineHeight = lineHeight;
    m_centreVertically = centreVertically;
    m_showLabels = showLabels;
    m_touchHint = touchHint;
    setContentSize(box);
    makeChildControls(text);
    // An empty text is no failure: the result is a control without elements or children.
    return true;
}

void cHelpControl::setSpTextFontStyle(const char* file, float size, const engine::Color4B& color) {
    s_textFontFile = file;
    s_textFontSize = size;
    s_textFontColor = color;
}

void cHelpControl::setSpButtonFontStyle(const char* file, float size, const engine::Color4B& color) {
    s_buttonFontFile = file;
    s_buttonFontSize = size;
    s_buttonFontColor = color;
}

const cHelpControl::Element* cHelpControl::getElement(int i) const {
    return i >= 0 && i < static_cast<int>(m_elements.size()) ? m_elements[static_cast<std::size_t>(i)].get() : nullptr;
}

CCZqMenuItemSprite* cHelpControl::getSpButton(int i) const {
    return i >= 0 && i < static_cast<int>(m_buttons.size()) ? m_buttons[static_cast<std::size_t>(i)] : nullptr;
}

CCZqFontEx* cHelpControl::getSpText(int i) const {
    return i >= 0 && i < static_cast<int>(m_buttonLabels.size()) ? m_buttonLabels[static_cast<std::size_t>(i)]
                                                                   : nullptr;
}

float cHelpControl::getOutputHeight() const {
    if (m_elements.empty()) return 0;
    return static_cast<float>(m_elements.back()->line + 1) * m_lineHeight;
}

bool cHelpControl::setHelpString(const char* text) {
    // A refused text leaves the stored text and the elements as they were.
    if (!text || !*text) return false;
    std::string s;
    for (const char* p = text; *p; ++p) {
        // Looks for the two characters backslash and n, not for a real line feed. Reading p[1]
        // stays inside the text, since it is at worst the terminating zero. The extra step then
        // skips the n.
        if (p[0] == '\\' && p[1] == 'n') {
            s += '\n';
            ++p;
        } else if (*p != '\r') {
            s += *p;
        }
    }
    m_helpText = s;
    parseString();
    return true;
}

void cHelpControl::addElement(bool isButton, int line, const std::string& text) {
    auto element = std::make_unique<Element>();
    element->isButton = isButton;
    element->line = line;
    element->text = text;
    m_elements.push_back(std::move(element));
}

void cHelpControl::parseString() {
    m_elements.clear();
    const std::string text = m_helpText.c_str();
    std::size_t start = 0;
    int line = 0;
    bool inBracket = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '[') {
            if (i > start) addElement(false, line, text.substr(start, i - start));
            // start stays on the bracket itself, so the button's text will include it.
            start = i;
            // Only a ']' that follows a '[' closes a button; a stray one stays part of the plain
            // text.
            inBracket = true;
        } else if (c == ']' && inBracket) {
            addElement(true, line, text.substr(start, i + 1 - start));
            start = i + 1;
            inBracket = false;
        } else if (c == '\n') {
            if (i > start) addElement(false, line, text.substr(start, i - start));
            start = i + 1;
            // The line number rises even when no element was added, so two line feeds in a row
            // leave an empty line in the layout.
            ++line;
        }
    }
    // Text behind the last bracket or line feed has nothing to end it, so it is added here.
    if (start < text.size()) addElement(false, line, text.substr(start));
}

void cHelpControl::makeChildControls(const char* text) {
    if (!setHelpString(text)) return;
    const engine::Size box = getContentSize();
    float topY = box.height - m_lineHeight;
    // Moves the block down by half of the free height. A box 100 high with two lines of 20 starts
    // at 80 and moves down by 30, which puts the lines at 50 and 30.
    if (m_centreVertically) topY -= (box.height - getOutputHeight()) * 0.5f;

    float x = 0;
    int previousLine = -1;
    for (const auto& element : m_elements) {
        if (element->line != previousLine) x = 0;
        previousLine = element->line;
        const float y = topY - static_cast<float>(element->line) * m_lineHeight;

        if (!element->isButton) {
            CCZqFontEx* piece = CCZqFontEx::fontWithFile(s_textFontFile.c_str(), s_textFontSize);
            if (!piece) {
                engine::logError("cHelpControl: no font for the text \"%s\"", s_textFontFile.c_str());
                // A piece without a font is left out and takes no width, so the next one starts at
                // the same x.
                continue;
            }
            piece->setText(element->text.c_str());
            piece->setTextColor(s_textFontColor);
            piece->setPosition(x, y);
            addChild(piece);
            // Plain text is followed by a gap of a quarter of the font size, 7 at size 28. Buttons
            // add no such gap.
            x += piece->getTextBounding().size.width + s_textFontSize * 0.25f;
            continue;
        }

        const std::string whole = element->text.c_str();
        CCZqFontEx* label = CCZqFontEx::fontWithFile(s_buttonFontFile.c_str(), s_buttonFontSize);
        if (!label) {
            engine::logError("cHelpControl: no font for the button \"%s\"", s_buttonFontFile.c_str());
            continue;
        }
        // Drops the brackets, so "[Go]" gives "Go". The brackets are drawn separately as children
        // of the button.
        label->setText(whole.substr(1, whole.size() - 2).c_str());
        label->setTextColor(s_buttonFontColor);
        // Label and button are never shown together. A hidden label is still needed, because its
        // measured size places the button and sets how far x moves.
        label->setVisible(m_showLabels);
        label->setPosition(x, y);
        addChild(label);
        m_buttonLabels.push_back(label);
        const engine::Size bounds = label->getTextBounding().size;
        const float w = bounds.width, h = bounds.height;

        CCZqMenuItemSprite* button =
            CCZqMenuItemSprite::itemWithMultiSceneOfFile(kGuideFile, kButtonScene, "", "", this,
                                                         &cHelpControl::onSpButtonCallback);
        if (!button) {
            engine::logError("cHelpControl: no \"%s\" in \"%s\"", kButtonScene, kGuideFile);
            x += w;
            continue;
        }
        // The size before push_back is the index this button is about to get in m_buttons;
        // onSpButtonCallback reads it back. Storing it after the push would be off by one.
        button->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(m_buttons.size())));
        // Places the button at the middle of the label's area: x 10 and width 40 give 30.
        button->setPosition(x + w - w * 0.5f, y + h * 0.5f);
        button->setVisible(!m_showLabels);
        const engine::Size buttonSize = button->getBoundingBox().size;
        // Children of the button use its own coordinates, so the label-sized area is centred in
        // it. With a button 100 wide and a label 40 wide, the opening bracket goes to 30 and the
        // closing one to 70 less its own width.
        const float bracketX = buttonSize.width * 0.5f - w * 0.5f;
        const float bracketY = buttonSize.height * 0.5f - h * 0.5f;
        if (CCZqFontEx* open = CCZqFontEx::fontWithFile(s_buttonFontFile.c_str(), s_buttonFontSize)) {
            open->setText(whole.substr(0, 1).c_str());
            open->setTextColor(s_buttonFontColor);
            open->setPosition(bracketX, bracketY);
            button->addChild(open);
        }
        if (CCZqFontEx* close = CCZqFontEx::fontWithFile(s_buttonFontFile.c_str(), s_buttonFontSize)) {
            close->setText(whole.substr(whole.size() - 1).c_str());
            close->setTextColor(s_buttonFontColor);
            close->setPosition(bracketX + (w - close->getTextBounding().size.width), bracketY);
            button->addChild(close);
        }
        if (m_touchHint) {
            // Cleared at the first button that was made, so later buttons get no hint, even if the
            // hint sprite fails to load.
            m_touchHint = false;
            if (CCZqSprite* hint = CCZqSprite::spriteMultiSceneWithFile(kGuideFile, kHintScene)) {
                hint->setPosition(w * 0.5f, h);
                hint->aniSetPlayLoop(true);
                button->addChild(hint);
                hint->playAnimation();
            }
        }
        // Each button gets a menu of its own, placed at 0, 0 in the control with the control's
        // size.
        CCZqMenu* menu = CCZqMenu::menuWithItem(button);
        if (menu) {
            menu->setContentSize(getContentSize());
            menu->setOpacity(255);
            menu->setPosition(0, 0);
            addChild(menu);
        }
        m_buttons.push_back(button);
        ++m_buttonCount;
        x += w;
    }
}

void cHelpControl::onSpButtonCallback(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    const intptr_t index = reinterpret_cast<intptr_t>(node->getUserData());
    // The user data is only a number, so it is checked against the list before use.
    if (index < 0 || index >= static_cast<intptr_t>(m_buttons.size()) || !m_buttons[static_cast<std::size_t>(index)])
        return;
    // The second argument is the button's index cast to a pointer. The receiver must cast it back
    // to an integer and not dereference it.
    if (m_commandTarget) m_commandTarget(node, reinterpret_cast<void*>(index));
}
