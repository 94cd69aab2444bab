#pragma once
// A popup built from one multi-scene of a sprite-animation file, whose effect sprite it keeps.
// It can close itself after a time (clearing the caller's pointer to it) and builds a few
// controls of its own from typed tracks: a button ("<_btn>", ended by "<_btnEnd>"), a picture
// number ("<_imgNum>"), a scrolling text ("<text>", "<_text>"), a text field ("<input>",
// "<_input>") and the custom-background layout scripts ("<custom>").
#include <map>
#include <string>

#include "ui/CCZqPopup.h"
#include "ui/Interface_customBackground.h"

class CCZqSpriteACT;

class CCZqPopupX : public CCZqPopup, public Interface_customBackground {
public:
    static constexpr uint8_t kDimAlpha = 110;
    static constexpr float kDimFade = 0.1f;

    // Autoreleased; null on failure.
    static CCZqPopupX* simplePopup(const char* file, const char* multiScene, bool dim);
    static CCZqPopupX* simplePopup(const char* file, int multiSceneNumber, bool dim);
    static CCZqPopupX* simplePopup(bool centred, const char* file, const char* multiScene, bool dim);

    using CCZqPopup::initWithMultiSceneOfFile;
    bool initWithMultiSceneOfFile(const char* file, const char* multiScene, bool dim);
    bool initWithMultiSceneOfFile_NotCenter(const char* file, const char* multiScene, bool dim);

    // Closes after the time; slot (may be null) is cleared when it does.
    void timeToSayGoodbye(float seconds, engine::Node** slot);
    void callbackSayGoodbye(float dt);
    bool getIsSayingGoodbye() const { return m_sayingGoodbye; }

    float aniGetMainSprLength() const;
    bool addControlX(engine::Node* node, const char* name);
    // A control added with addControlX, else the one the layout built under that track name.
    engine::Node* getControlX(const char* name) const;

    CCZqSpriteACT* getMainSpriteX() const { return m_mainSpriteX; }

    engine::Node* createDefaultControl(ControlProperty* property) override;
    ~CCZqPopupX() override;

protected:
    CCZqPopupX() = default;
    bool build(const char* file, const char* multiScene, bool dim, bool centred);
    engine::Node* createImgNumber(ControlProperty* property, const char* text);

    CCZqSpriteACT* m_mainSpriteX = nullptr;  // retained
    bool m_sayingGoodbye = false;
    engine::Node** m_goodbyeSlot = nullptr;
    std::map<std::string, engine::Node*> m_controlsX;  // not retained: children of the popup
};
