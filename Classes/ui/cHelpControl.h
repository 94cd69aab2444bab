#pragma once
// A short help text laid out in a box as lines of plain text and tappable buttons. A button is
// written between square brackets; it shows as a heart button of the guide sprite file, and
// tapping it calls the command target with the button's number.
#include <memory>
#include <vector>

#include "CCZqNode.h"
#include "ZqString.h"
#include "engine/Callback.h"

class CCZqFontEx;
class CCZqMenuItemSprite;

class cHelpControl : public CCZqNode {
public:
    struct Element {
        bool isButton = false;
        int32_t line = 0;
        ZqString text;  // a button's text keeps its brackets
    };

    static cHelpControl* create(const engine::Size& box, float lineHeight, const char* text, bool showLabels,
                                bool touchHint, bool centreVertically);
    bool initWithString(const engine::Size& box, float lineHeight, const char* text, bool showLabels, bool touchHint,
                        bool centreVertically);

    static void setSpTextFontStyle(const char* file, float size, const engine::Color4B& color);
    static void setSpButtonFontStyle(const char* file, float size, const engine::Color4B& color);

    template <class T, class U>
    void setCommandTarget(T* target, void (U::*fn)(engine::Node*, void*)) {
        m_commandTarget = engine::Callback<engine::Node*, void*>(target, fn);
    }

    const Element* getElement(int i) const;
    CCZqMenuItemSprite* getSpButton(int i) const;
    CCZqFontEx* getSpText(int i) const;
    int getButtonCount() const { return m_buttonCount; }
    float getOutputHeight() const;
    // Stores the text (backslash-n as a line feed, carriage returns dropped) and splits it;
    // false for an empty text.
    bool setHelpString(const char* text);
    const ZqString& getHelpString() const { return m_helpText; }

    void onSpButtonCallback(engine::Ref* sender);

    static ZqString s_textFontFile;
    static float s_textFontSize;
    static engine::Color4B s_textFontColor;
    static ZqString s_buttonFontFile;
    static float s_buttonFontSize;
    static engine::Color4B s_buttonFontColor;

private:
    cHelpControl() = default;
    void parseString();
    void makeChildControls(const char* text);
    void addElement(bool isButton, int line, const std::string& text);

    ZqString m_helpText;
    std::vector<std::unique_ptr<Element>> m_elements;
    float m_lineHeight = 20.0f;
    bool m_centreVertically = true;
    std::vector<CCZqMenuItemSprite*> m_buttons;  // children of their menus
    std::vector<CCZqFontEx*> m_buttonLabels;     // children of the control
    int32_t m_buttonCount = 0;
    bool m_showLabels = false;
    bool m_touchHint = false;
    engine::Callback<engine::Node*, void*> m_commandTarget;
};
