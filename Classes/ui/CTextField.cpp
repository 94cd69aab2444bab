/*
 * Runs a text entry together with the soft keyboard. A touch on the entry node reaches
 * onClickTrackMode, which marks the entry as clicked, lets keyboardWillShow slide the parent, and
 * then attaches the input method. Another touch, the back key or a detach goes through
 * keyboardWillHide, which slides the parent home. m_showKeyboard links the two halves and makes a
 * repeated hide harmless. Text events come back through the delegate methods, which check the
 * limit before the entry takes the text. Without a track node, touches and keyboard events do
 * nothing.
 */
#include "CTextField.h"

#include <algorithm>
#include <memory>

#include "CCZqNodeUtil.h"
#include "cToolkitHost.h"
#include "shell/SceneID.h"
#include "shell/cSceneNavigator.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/FontFreeType.h"
#include "engine/Log.h"
#include "zqrender/ZqStringUtil.h"

namespace {

constexpr int kMeasureActionTag = 0x6B4D;

bool endsWithLineFeed(const std::string& text) { return !text.empty() && text.back() == '\n'; }

// Cuts at a character boundary, so a multi-byte character is never split: the first 2 characters
// of "héllo" are 3 bytes. A count of zero or less gives an empty string.
std::string firstChars(const std::string& text, int count) {
    if (count <= 0) return std::string();
    return text.substr(0, static_cast<std::size_t>(ZqStringConvert::Utf8CharIndex(text.c_str(), count)));
}

// Scenes whose input sits at the top of the screen whatever the keyboard's height.
bool isTopPlacementScene(int scene) {
    switch (scene) {
        case SCENE_LOBBY:
        case SCENE_CHARCREATE:
        case SCENE_ROOM:
        case SCENE_CHAMPION_LEAGUE:
        case SCENE_DECK:
        case SCENE_JACKPOT_LEAGUE: return true;
        default: return false;
    }
}

void logChatEvent(const char* event, std::size_t length) {
#ifdef GAME_DEVELOPER_BUILD
    engine::log("%s LEN : %zu", event, length);
#else
    (void)event, (void)length;
#endif
}

}  // namespace

// ----- KeyboardNotificationLayer -----

bool KeyboardNotificationLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchMode(TouchMode::ONE_BY_ONE);
    setTouchEnabled(true);
    return true;
}

void KeyboardNotificationLayer::onEnter() {
    engine::Layer::onEnter();
    // Taken on each entry to the scene. keyboardWillHide slides the parent back to this spot, so a
    // parent the owner moves later still returns here.
    if (engine::Node* parent = getParent()) m_homeParentPosition = parent->getPosition();
}

void KeyboardNotificationLayer::setTextFieldAboveKeyBoard(bool flag, bool flag2, int ignored,
                                                          const std::string& name1, const std::string& name2) {
    (void)ignored;
    m_textFieldAboveKeyboard = flag;
    m_textFieldAboveKeyboard2 = flag2;
    m_aboveName1 = name1;
    m_aboveName2 = name2;
}

CTextFieldTTFExt* KeyboardNotificationLayer::entry() const { return dynamic_cast<CTextFieldTTFExt*>(m_trackNode); }

void KeyboardNotificationLayer::clacKeyboardHeight() {
    if (m_keyboardHeight == 0) cToolkitHost::get().JCalcKeyboardHight(this);
}

void KeyboardNotificationLayer::clacKeyboardHeightAfterDelay() {
    // Drops a wait still running, so at most one measurement is pending.
    stopActionByTag(kMeasureActionTag);
    auto* wait = engine::Sequence::createWithTwoActions(
        engine::DelayTime::create(kMeasureDelay), engine::CallFunc::create([this] { clacKeyboardHeight(); }));
    wait->setTag(kMeasureActionTag);
    runAction(wait);
}

void KeyboardNotificationLayer::runResize(int32_t show, float height) {
    if (!m_resizeCallback) return;
    // The action owns the record: freed with it, whether or not it ever runs.
    auto info = std::make_shared<RESIZE_INFO>();
    info->show = show;
    info->height = height;
    // Copied into the action, so replacing the callback before the action runs does not affect
    // this record.
    std::function<void(RESIZE_INFO*)> fn = m_resizeCallback;
    runAction(engine::CallFunc::create([fn, info] { fn(info.get()); }));
}

void KeyboardNotificationLayer::placeCursor(int count) {
    if (!m_cursorNode || !m_trackNode) return;
    const engine::Size size = m_trackNode->getContentSize();
    // Counts from the middle of the entry and takes each character as one font size wide: width
    // 200, font size 20 and 3 characters give x = 100 + 60 = 160.
    m_cursorNode->setPosition(size.width / 2 + static_cast<float>(count) * m_fontSize, size.height / 2);
}

void KeyboardNotificationLayer::keyboardWillShow(engine::IMEKeyboardNotificationInfo& info) {
    engine::log("keyboardWillShow");
    if (!m_trackNode) {
        engine::log("m_pTrackNode NULL");
        return;
    }
    CTextFieldTTFExt* field = entry();
    if (field) {
        // onClickTrackMode sets this flag before calling here, so a show event that comes without
        // a click on this entry stops at this point.
        if (!field->getbClicked()) {
            engine::log("pTextField not Clicked");
            return;
        }
        field->setIsActive(true);
        // Blanked while typing; keyboardWillHide puts the saved placeholder back.
        field->setPlaceHolder("");
    }
    engine::Node* parent = getParent();
    engine::Vec2 target = parent ? parent->getPosition() : engine::Vec2::ZERO;
    float height = static_cast<float>(cToolkitHost::get().getKeyboardHeight());
    if (m_useMeasuredHeight && height == 0) {
        engine::log("Height is Zero");
        // With no height known yet, the parent stays where it is and a measurement is scheduled. A
        // flag set beforehand skips that request once, as it is cleared right after.
        if (!m_isCalculatingKeyboardHeight) clacKeyboardHeightAfterDelay();
        m_isCalculatingKeyboardHeight = false;
        return;
    }
    if (height == 0) height = std::min(info.end.size.width, info.end.size.height);
    m_isCalculatingKeyboardHeight = false;
    // An entry found above is active by now, so this zeroes the height for a track node of another
    // type.
    if (!field || !field->getIsActive()) height = 0;
    engine::Director* director = engine::Director::getInstance();
    // convertToGL flips y, and subtracting from the window height flips it back, leaving the
    // height in scene units. In a window 720 high, a point mapped to y 420 gives 300.
    m_keyboardHeight = director->getWinSize().height - director->convertToGL(engine::Vec2(0, height)).y;

    const float parentHeight = parent ? parent->getContentSize().height : 0;
    // Half the parent's height puts its lower edge on the keyboard when its anchor is in the
    // middle: keyboard 300 and parent 80 give y 340, covering 300 to 380.
    target.y = m_keyboardHeight + parentHeight / 2;
    if (m_isAdjustPositionY && isTopPlacementScene(cSceneNavigator::get().getCurSceneID()))
        target.y = director->getLogicalWorldSize().height - parentHeight / 2;
    if (parent) {
        // Ends an unfinished slide that would compete for the position, but also any other action
        // the owner runs on the parent, even when sliding is switched off.
        parent->stopAllActions();
        if (m_parentPosMove)
            parent->runAction(engine::EaseSineOut::create(engine::MoveTo::create(kMoveDuration, target)));
    }
    engine::log(" ShowAndroidCustomTextField : %d , HEIGHT : %f", m_textFieldAboveKeyboard ? 1 : 0,
                static_cast<double>(m_keyboardHeight));
    runResize(1, m_keyboardHeight);
}

void KeyboardNotificationLayer::keyboardWillHide(engine::IMEKeyboardNotificationInfo& info) {
    (void)info;
    // One closing can arrive here more than once: onClickTrackMode calls this and then detaches,
    // and the detach event calls it again. The cleared m_showKeyboard stops the second pass from
    // starting another slide and resize callback.
    if (!m_trackNode || !m_showKeyboard) return;
    if (engine::Node* parent = getParent())
        parent->runAction(engine::EaseSineIn::create(engine::MoveTo::create(kMoveDuration, m_homeParentPosition)));
    m_showKeyboard = false;
    if (CTextFieldTTFExt* field = entry()) {
        field->setbClicked(false);
        field->setIsActive(false);
        field->setPlaceHolder(field->getSavedPlaceHolder());
    }
    runResize(0, 0);
}

bool KeyboardNotificationLayer::isInTrackArea(engine::Touch* touch) const {
    if (!m_trackNode || !touch) return false;
    // The point is relative to the node's anchor, and the test below treats that as the middle of
    // the entry.
    const engine::Vec2 p = m_trackNode->convertTouchToNodeSpaceAR(touch);
    const engine::Size size = m_trackNode->getContentSize();
    // Widens the touch area sideways only, half on each side: an entry 300 wide with the default
    // 400 accepts x from -350 to 350.
    const float w = size.width + static_cast<float>(m_extendArea);
    return p.x >= -w / 2 && p.x <= w / 2 && p.y >= -size.height / 2 && p.y <= size.height / 2;
}

bool KeyboardNotificationLayer::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    (void)event;
    if (!cczqGetIsVisibleFromAncestor(this) || !m_trackNode) return false;
    // While the keyboard is open, touches anywhere are claimed, so that one outside the entry can
    // close it.
    return isInTrackArea(touch) || m_showKeyboard;
}

void KeyboardNotificationLayer::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    (void)event;
    if (!m_trackNode) return;
    const bool inside = isInTrackArea(touch);
    onClickTrackMode(inside);
    CTextFieldTTFExt* field = entry();
    // The click may have swapped the placeholder, and an empty entry shows it, so the label is
    // rebuilt.
    if (inside && field && field->getString().empty()) field->refreshLabel();
}

// ----- CTextField -----

CTextField* CTextField::create() {
    auto* layer = new CTextField();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool CTextField::init() {
    if (!KeyboardNotificationLayer::init()) return false;
    // Key events must be on for onKeyReleased to hear the back key.
    setKeyboardEnabled(true);
    return true;
}

void CTextField::setTrackNode(engine::Node* node) {
    // Null is ignored, so an entry already set stays in place and cannot be cleared through this
    // call.
    if (!node) return;
    KeyboardNotificationLayer::setTrackNode(node);
    if (auto* field = dynamic_cast<engine::TextFieldTTF*>(node)) field->setDelegate(this);
}

void CTextField::setTitle(const std::string& text) {
    m_title = text;
    if (CTextFieldTTFExt* field = entry()) {
        field->setString(text);
        // Read after setString, which may keep fewer characters than the title has, so the cursor
        // follows the text actually kept.
        placeCursor(field->getCharCount());
    }
}

void CTextField::setIsEnabled(bool on) {
    m_enabled = on;
    if (m_trackNode) m_trackNode->setVisible(on);
}

const char* CTextField::getContext() const {
    CTextFieldTTFExt* field = entry();
    // Null means there is no entry of the expected type, while an empty entry gives an empty
    // string. The pointer refers to the entry's own text, so copy it before that text changes.
    return field ? field->getString().c_str() : nullptr;
}

std::string CTextField::getChattingMessage() const {
    CTextFieldTTFExt* field = entry();
    return field ? field->getChattingMessage() : std::string();
}

void CTextField::clearChattingMessage() {
    if (CTextFieldTTFExt* field = entry()) field->setChattingMessage("");
}

void CTextField::onClickTrackMode(bool clicked) {
    // While disabled, a click neither opens nor closes the keyboard.
    if (!m_enabled) {
        engine::log("m_isEnabled");
        return;
    }
    CTextFieldTTFExt* field = entry();
    engine::IMEKeyboardNotificationInfo info;
    if (m_showKeyboard || !clicked) {
        if (field) field->setbClicked(false);
        keyboardWillHide(info);
        if (auto* text = dynamic_cast<engine::TextFieldTTF*>(m_trackNode)) text->detachWithIME();
        return;
    }
    engine::log("bClicked");
    if (m_showKeyboard) return;
    if (field) {
        // Must come before keyboardWillShow, which turns away an entry that is not marked as
        // clicked.
        field->setbClicked(true);
        field->setExtraEditUI(true);
    }
    info.end = engine::Rect(0, 0, 0, engine::Director::getInstance()->getFrameSize().height / 2);
    keyboardWillShow(info);
    if (auto* text = dynamic_cast<engine::TextFieldTTF*>(m_trackNode)) text->attachWithIME();
    // Set last, so a hide arriving during the attach finds it false and returns early.
    m_showKeyboard = true;
}

void CTextField::runOwnerCallback(const std::function<void()>& fn) {
    // Run as an action, the callback comes after the current text event. The delegate is asked
    // before the entry takes the text, so an owner called directly would still read the old one.
    if (fn) runAction(engine::CallFunc::create(fn));
}

bool CTextField::refuseOverLimit(const std::string& newText) {
    // The limit is stored doubled: 20 allows 10 characters, so an 11-character text is refused and
    // its first 10 go back to the keyboard.
    const int allowed = m_inputLimit / 2;
    if (static_cast<int>(engine::utf8Length(newText)) <= allowed) return false;
    // The keyboard gets back what fits: the new text's first allowed characters.
    cToolkitHost::get().JRefreshImeFocus(firstChars(newText, allowed));
    return true;
}

bool CTextField::onTextFieldInsertText(engine::TextFieldTTF* sender, const char* text, std::size_t length) {
    const std::string piece(text ? text : "", text ? length : 0);
    // A closing line feed marks the end of input, so it is left to the entry without a limit
    // check.
    if (!sender || endsWithLineFeed(piece)) return false;
    logChatEvent("onTextFieldInsertText", piece.size());
    // Counted with what is already there, so typing piece by piece stops at the limit too.
    if (refuseOverLimit(sender->getString() + piece)) return true;
    placeCursor(static_cast<int>(engine::utf8Length(sender->getString())));
    runOwnerCallback(m_refreshButton);
    return false;
}

bool CTextField::onTextFieldSetText(engine::TextFieldTTF* sender, const char* text, std::size_t length) {
    const std::string whole(text ? text : "", text ? length : 0);
    logChatEvent("AOS CTextField::onTextFieldSetText:", whole.size());
    if (!sender) return false;
    if (whole.empty() || !endsWithLineFeed(whole)) {
        // This text replaces the old one, so it is counted alone, unlike an inserted piece.
        // Returning true keeps it out of the entry.
        if (refuseOverLimit(whole)) return true;
        placeCursor(static_cast<int>(engine::utf8Length(whole)));
        runOwnerCallback(m_refreshButton);
    }
    return false;
}

bool CTextField::onTextFieldAttachWithIME(engine::TextFieldTTF* sender) {
    if (m_customIMEDelegate) m_customIMEDelegate->TextFieldAttachWithIME(sender);
    return false;
}

bool CTextField::onTextFieldDetachWithIME(engine::TextFieldTTF* sender) {
    if (m_customIMEDelegate) m_customIMEDelegate->TextFieldDetachWithIME(sender);
    engine::IMEKeyboardNotificationInfo info;
    // Does nothing when a click or the back key has already closed the keyboard; the callback
    // below is queued on each detach all the same.
    keyboardWillHide(info);
    runOwnerCallback(m_addMacro);
    return false;
}

void CTextField::insertText(const char* text, std::size_t length) {
    (void)text, (void)length;
    // The text itself is the entry's concern; only the cursor node follows here.
    if (CTextFieldTTFExt* field = entry()) placeCursor(field->getCharCount());
}

void CTextField::deleteBackward() {
    if (CTextFieldTTFExt* field = entry()) placeCursor(field->getCharCount());
}

void CTextField::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    if (static_cast<int>(key) != kBackKey) return;
    auto* text = dynamic_cast<engine::TextFieldTTF*>(m_trackNode);
    // Without an open input the key is left alone, so other listeners can act on it.
    if (!text || !text->isAttachedWithIME()) return;
    engine::IMEKeyboardNotificationInfo info;
    keyboardWillHide(info);
    // Keeps the same key press from also reaching listeners further on, once it has closed the
    // keyboard.
    if (event) event->stopPropagation();
    CTextFieldTTFExt* field = entry();
    if (field && field->getString().empty()) field->refreshLabel();
}
