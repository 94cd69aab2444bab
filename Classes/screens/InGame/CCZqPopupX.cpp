/*
 * Builds a popup from one multi-scene of a sprite file and turns typed tracks of its layout into
 * live controls. The simplePopup factories pass through build, which loads and retains the effect
 * sprite, lets the base class set up the scene, then dims and centres on request.
 * createDefaultControl reads a track's type token and takes button art from the retained sprite. A
 * timed goodbye clears the caller's pointer and then removes the popup.
 */
#include "CCZqPopupX.h"

#include <cstdlib>

#include "ui/CCZqSpriteACT.h"
#include "ui/CCScrollText.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqTextFieldEx.h"
#include "ui/cImgNumber.h"
#include "screens/Common/CStateMachine.h"
#include "engine/ActionInterval.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"

namespace {

int horizontalOf(const std::string& token) {
    if (token == "c") return ImgNumberDefine::kAlignCenter;
    if (token == "r") return ImgNumberDefine::kAlignRight;
    return ImgNumberDefine::kAlignLeft;
}

int verticalOf(const std::string& token) {
    if (token == "t") return ImgNumberDefine::kAlignTop;
    if (token == "b") return ImgNumberDefine::kAlignBottom;
    return ImgNumberDefine::kAlignVCenter;
}

}  // namespace

CCZqPopupX* CCZqPopupX::simplePopup(const char* file, const char* multiScene, bool dim) {
    return simplePopup(true, file, multiScene, dim);
}

CCZqPopupX* CCZqPopupX::simplePopup(const char* file, int multiSceneNumber, bool dim) {
    // The probe just turns the number into a name; a file that does not load and a number without
    // a name both give null. The name is copied, so the second load does not depend on the probe's
    // memory.
    CCZqSpriteACT* probe = CCZqSpriteACT::spriteWithFile(file);
    const char* name = probe ? probe->getMultiSceneName(multiSceneNumber) : nullptr;
    if (!name) return nullptr;
    const std::string multiScene = name;
    return simplePopup(file, multiScene.c_str(), dim);
}

CCZqPopupX* CCZqPopupX::simplePopup(bool centred, const char* file, const char* multiScene, bool dim) {
    auto* popup = new CCZqPopupX();
    if (!popup->build(file, multiScene, dim, centred)) {
        popup->release();
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool CCZqPopupX::initWithMultiSceneOfFile(const char* file, const char* multiScene, bool dim) {
    return build(file, multiScene, dim, true);
}

bool CCZqPopupX::initWithMultiSceneOfFile_NotCenter(const char* file, const char* multiScene, bool dim) {
    return build(file, multiScene, dim, false);
}

bool CCZqPopupX::build(const char* file, const char* multiScene, bool dim, bool centred) {
    // One object is built once. A second call is refused, even after the base class failed below,
    // because the sprite is set by then and stays until the destructor releases it.
    if (m_mainSpriteX) return false;
    CCZqSpriteACT* main = CCZqSpriteACT::spriteMultiSceneWithFile(file, multiScene);
    if (!main) return false;
    // Set before the base class initialises, since createDefaultControl skips the special controls
    // while this pointer is null.
    m_mainSpriteX = main;
    m_mainSpriteX->retain();
    if (!CCZqUILayer::initWithMultiSceneOfFile(main->getResolvedFileName().c_str(), multiScene)) return false;
    setTouchEnabled(true);
    if (dim) {
        if (engine::LayerColor* dimming = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0))) {
            addChild(dimming, -1);
            dimming->runAction(engine::FadeTo::create(kDimFade, kDimAlpha));
        }
    }
    if (centred) adjustUINodeToCenter();
    return true;
}

CCZqPopupX::~CCZqPopupX() {
    if (m_mainSpriteX) m_mainSpriteX->release();
    m_mainSpriteX = nullptr;
    m_controlsX.clear();
}

void CCZqPopupX::timeToSayGoodbye(float seconds, engine::Node** slot) {
    m_goodbyeSlot = slot;
    m_sayingGoodbye = true;
    scheduleOnce(&CCZqPopupX::callbackSayGoodbye, seconds);
}

void CCZqPopupX::callbackSayGoodbye(float dt) {
    (void)dt;
    // The slot is cleared before the removal, which may destroy this popup and its members. The
    // caller's pointer variable has to stay alive until this runs.
    if (m_goodbyeSlot) *m_goodbyeSlot = nullptr;
    m_goodbyeSlot = nullptr;
    removeFromParentAndCleanup(true);
}

float CCZqPopupX::aniGetMainSprLength() const { return m_mainSpriteX ? m_mainSpriteX->aniGetLength() : 0.0f; }

bool CCZqPopupX::addControlX(engine::Node* node, const char* name) {
    if (!getUINode() || !node) return false;
    // Recorded after the base class accepts the node, so a refused one stays out of the map. A
    // null name is kept under the empty string, and a repeated name points to the newest node.
    if (!addControl(node, name, nullptr)) return false;
    m_controlsX[name ? name : ""] = node;
    return true;
}

engine::Node* CCZqPopupX::getControlX(const char* name) const {
    auto it = m_controlsX.find(name ? name : "");
    return it != m_controlsX.end() ? it->second : getControl(name);
}

engine::Node* CCZqPopupX::createImgNumber(ControlProperty* property, const char* text) {
    // Token 0 is the sprite name, 1 goes to the loader, 3 is the first text, 4 the gap, 5 the
    // horizontal and 6 the vertical alignment; token 2 is not read. A missing token counts as
    // empty, which gives gap 0, left alignment and vertical centring.
    std::deque<ZqString> tokens = CStateMachine::scriptParser(ZqString(text), false);
    auto token = [&tokens](size_t n) { return n < tokens.size() ? tokens[n].str() : std::string(); };
    const std::string file = token(0);
    // The name is put between "spr/" and ".zqspr", so separators and ".." are refused to keep the
    // path in that folder.
    if (file.empty() || file.find('/') != std::string::npos || file.find('\\') != std::string::npos ||
        file.find("..") != std::string::npos) {
        engine::logError("CCZqPopupX: picture number of %s names no usable sprite (\"%s\")", property->controlName,
                         file.c_str());
        return nullptr;
    }
    const std::string path = "spr/" + file + ".zqspr";
    cImgNumber* number = cImgNumber::ImgNumberWithFile(path.c_str(), token(1).c_str());
    if (!number) return nullptr;
    number->setGap(static_cast<float>(std::atoi(token(4).c_str())));
    number->SetAlign(horizontalOf(token(5)), tokens.size() > 6 ? verticalOf(token(6)) : ImgNumberDefine::kAlignVCenter);
    number->setPosition(property->boundRect.origin);
    number->setContentSize(property->boundRect.size);
    number->SetText(ZqString(token(3)), false);
    return number;
}

engine::Node* CCZqPopupX::createDefaultControl(ControlProperty* property) {
    XTrackData* track = property ? property->getTrackPtr() : nullptr;
    // Only the popup's own layout (its effect sprite is known) has the special controls.
    if (!track || !m_mainSpriteX) return CCZqPopup::createDefaultControl(property);
    const std::string type = CStateMachine::typeTokenFromString(track->GetName());
    const engine::Rect& rect = property->boundRect;
    if (type == "<_btn>") {
        const XTrackSceneData* scene = track->GetDataAsScene();
        const char* sceneName = scene ? m_mainSpriteX->getSceneName(scene->nScene) : nullptr;
        if (!sceneName) return nullptr;
        CCZqMenuItemSprite* button = CCZqMenuItemSprite::itemWithSceneOfFile(
            m_mainSpriteX->getResolvedFileName().c_str(), sceneName, nullptr, nullptr, CCZqMenuItemSprite::ClickCallback());
        if (!button) return nullptr;
        button->setPosition(property->boundCenter);
        return button;
    }
    // The end of a button group builds no control.
    if (type == "<_btnEnd>") return nullptr;
    if (type == "<_imgNum>") return createImgNumber(property, track->GetText());
    if (type == "<text>" || type == "<_text>") return CCScrollText::Create(track->GetText(), rect, rect.origin);
    if (type == "<input>" || type == "<_input>") return CCZqTextFieldEx::create(track->GetText(), rect.size, rect.origin);
    if (type == "<custom>") {
        const std::string name = CStateMachine::nameTokenFromString(track->GetName());
        // A script the background parser accepts yields no node here; one it declines goes on to
        // the base class like an unknown type.
        if (I_customBackgroundParsing(property, type.c_str(), name.c_str(), 0)) return nullptr;
    }
    return CCZqPopup::createDefaultControl(property);
}
