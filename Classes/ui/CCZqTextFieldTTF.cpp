/*
 * Keeps the typed text in the engine's text field but shows it through a child font, which
 * refreshDrawFont rewrites after each change of text, placeholder or colour. A tap marks the field
 * as clicked and asks the shared CCZqIMEDelegate for the keyboard; that object then sends key
 * input and keyboard notifications back through the custom... methods. While the keyboard is up
 * the parent node is slid clear of it, and a ticker blinks a bar after the text. Entering the
 * scene registers the field with the shared object and leaving removes it, so a field can hold the
 * keyboard only between the two. Owner callbacks run as actions on the field and not inside the
 * input handlers.
 */
#include "CCZqTextFieldTTF.h"

#include <memory>

#include "CCZqFont.h"
#include "CCZqNodeUtil.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FontFreeType.h"
#include "zqrender/ZqStringUtil.h"

namespace {

bool endsWithLineFeed(const char* text, std::size_t length) { return text && length > 0 && text[length - 1] == '\n'; }

// The first `limit` UTF-8 characters of text (all of it when shorter).
std::string firstChars(const std::string& text, int limit) {
    if (limit <= 0) return std::string();
    // The limit counts characters and the cut is a byte offset, so a multi-byte character is not
    // split: "héllo" with limit 2 is cut at byte 3.
    const int cut = ZqStringConvert::Utf8CharIndex(text.c_str(), limit);
    return text.substr(0, static_cast<std::size_t>(cut));
}

engine::EventDispatcher* eventDispatcher() {
    engine::Director* director = engine::Director::peekInstance();
    // Null once the director is gone, which can happen before the last field is destroyed; callers
    // have to check.
    return director ? director->getEventDispatcher() : nullptr;
}

}  // namespace

// ----- creation -----

CCZqTextFieldTTF* CCZqTextFieldTTF::textFieldWithPlaceHolder(const char* placeholder, const char* fontFile,
                                                             float size) {
    auto* field = new CCZqTextFieldTTF();
    if (!field->initWithPlaceHolder(placeholder, fontFile, size)) {
        field->release();
        return nullptr;
    }
    field->autorelease();
    return field;
}

CCZqTextFieldTTF* CCZqTextFieldTTF::textFieldWithPlaceHolder(const char* placeholder,
                                                             const engine::Size& dimensions,
                                                             engine::TextHAlignment align, const char* fontFile,
                                                             float size) {
    auto* field = new CCZqTextFieldTTF();
    if (!field->initWithPlaceHolder(placeholder, dimensions, align, fontFile, size)) {
        field->release();
        return nullptr;
    }
    field->autorelease();
    return field;
}

bool CCZqTextFieldTTF::initWithPlaceHolder(const char* placeholder, const char* fontFile, float size) {
    if (!initWithTTF("", fontFile ? fontFile : "", size, engine::Size::ZERO, engine::TextHAlignment::LEFT,
                     engine::TextVAlignment::TOP))
        return false;
    // The field is its own delegate, so the onTextField... handlers below decide about its own
    // input.
    setDelegate(this);
    CCZqFont* font = CCZqFont::fontWithFile(fontFile, size);
    if (!font) return false;
    setDrawFont(font);
    if (placeholder) setPlaceHolder(placeholder);
    return true;
}

bool CCZqTextFieldTTF::initWithPlaceHolder(const char* placeholder, const engine::Size& dimensions,
                                           engine::TextHAlignment align, const char* fontFile, float size) {
    if (!initWithTTF("", fontFile ? fontFile : "", size, dimensions, align, engine::TextVAlignment::TOP)) return false;
    setDelegate(this);
    CCZqFont* font = CCZqFont::fontWithFile(fontFile, size);
    if (!font) return false;
    // The child font is laid out in the field's own box, and the zero anchor set below makes the
    // two boxes share their lower left corner.
    const engine::Size box = getContentSize();
    font->setLayoutContent(box, CCZqFont::kTextAlignment_Center, CCZqFont::kVertAlignment_Center, 1.0f);
    font->setContentSize(box);
    font->setAnchorPoint(engine::Vec2::ZERO);
    setDrawFont(font);
    if (placeholder) setPlaceHolder(placeholder);
    replaceTouchListener(true);
    return true;
}

CCZqTextFieldTTF::~CCZqTextFieldTTF() {
    // The listener's lambdas hold a bare pointer to this field, and a fixed-priority listener is
    // not tied to the node's life, so it must be removed by hand. The field's own reference is
    // dropped even when no dispatcher is left.
    if (m_touchListener) {
        if (engine::EventDispatcher* dispatcher = eventDispatcher()) dispatcher->removeEventListener(m_touchListener);
        m_touchListener->release();
        m_touchListener = nullptr;
    }
}

void CCZqTextFieldTTF::setDrawFont(CCZqFont* font) {
    if (m_drawFont) {
        m_drawFont->removeFromParentAndCleanup(true);
        m_drawFont = nullptr;
    }
    if (!font) return;
    // Not retained here: the child list owns the font, and this pointer is valid only as long as
    // the font stays a child.
    m_drawFont = font;
    if (font->getParent() != this) addChild(font);
    refreshDrawFont();
}

// The kind of priority is fixed when a listener is added, so changing it means building a new one.
// With fixed priority -1 the field is served before listeners in scene order; otherwise it takes
// its turn by its place in the scene.
void CCZqTextFieldTTF::replaceTouchListener(bool fixedPriority) {
    engine::EventDispatcher* dispatcher = eventDispatcher();
    if (m_touchListener) {
        if (dispatcher) dispatcher->removeEventListener(m_touchListener);
        m_touchListener->release();
        m_touchListener = nullptr;
    }
    if (!dispatcher) return;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Touches are not swallowed, since the other fields and controls must see the same touch.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    // A listener made while touch is off starts disabled, so swapping listeners does not switch
    // touch back on.
    listener->setEnabled(m_touchEnabled);
    if (fixedPriority)
        dispatcher->addEventListenerWithFixedPriority(listener, -1);
    else
        dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
    listener->retain();
    m_touchListener = listener;
}

// ----- settings -----

void CCZqTextFieldTTF::setTouchEnabled(bool on) {
    m_touchEnabled = on;
    if (m_touchListener) m_touchListener->setEnabled(on);
}

void CCZqTextFieldTTF::setTextColor(const engine::Color4B& color) {
    m_textColor = color;
    refreshDrawFont();
}

void CCZqTextFieldTTF::setPlaceHolderColor(const engine::Color4B& color) {
    m_placeHolderColor = color;
    refreshDrawFont();
}

void CCZqTextFieldTTF::setPlaceHolder(const char* text) {
    engine::TextFieldTTF::setPlaceHolder(std::string(text ? text : ""));
    refreshDrawFont();
}

// ----- text -----

void CCZqTextFieldTTF::setString(const std::string& text) {
    // A limit of 0 allows nothing: the text goes empty rather than staying whole.
    const std::string kept = m_inputLimit >= 0 ? firstChars(text, m_inputLimit) : text;
    // A negative limit means no limit; a limit of 4 keeps "abcd" of "abcdef".
    engine::TextFieldTTF::setString(kept);
    refreshDrawFont();
    m_cursorShown = false;
    // Makes the ticker pass over one tick, so new text stands without the bar for a moment before
    // blinking resumes.
    m_skipBlink = true;
}

void CCZqTextFieldTTF::alignText() {
    // The engine's layout runs only when there is a font and some text to lay out.
    if (hasFont() && !getString().empty()) engine::TextFieldTTF::alignText();
}

void CCZqTextFieldTTF::refreshDrawFont() {
    // Rewriting the font's text below wipes the bar, so the flag is reset with it.
    m_barShown = false;
    if (!m_drawFont) return;
    const std::string& input = getString();
    if (!input.empty()) {
        m_drawFont->setTextColor(m_textColor);
        m_drawFont->setText(input.c_str());
        return;
    }
    const std::string& placeholder = getPlaceHolder();
    // With no placeholder the text colour is used, because the bar of an empty field is then drawn
    // in this colour.
    m_drawFont->setTextColor(placeholder.empty() ? m_textColor : m_placeHolderColor);
    m_drawFont->setText(placeholder.c_str());
}

void CCZqTextFieldTTF::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) {
    // The child font draws the text; the engine label stays invisible.
    (void)renderer, (void)transform, (void)flags;
}

bool CCZqTextFieldTTF::onTextFieldInsertText(engine::TextFieldTTF* sender, const char* text, std::size_t length) {
    // Empty input, a line feed at the end, and a field without a limit go through unchecked, and
    // the refresh callback does not run for them.
    if (length == 0 || endsWithLineFeed(text, length) || !sender || m_inputLimit < 0) return false;
    const std::size_t present = engine::utf8Length(getString());
    const std::size_t inserted = engine::utf8Length(std::string(text, length));
    // Counted in characters, and all or nothing: with a limit of 10 and 8 present, inserting 3
    // makes 11 and the whole insertion is refused, not cut to 2. Returning true is the refusal.
    if (present + inserted > static_cast<std::size_t>(m_inputLimit)) {
        // The text is unchanged, but setting it again removes the bar and holds the next blink.
        setString(getString());
        return true;
    }
    runNodeDataCallback(m_refreshButton);
    return false;
}

bool CCZqTextFieldTTF::onTextFieldSetText(engine::TextFieldTTF* sender, const char* text, std::size_t length) {
    if (!sender) return false;
    // The new text replaces the old, so only its own length is held against the limit; a null text
    // counts as empty.
    if (m_inputLimit >= 0 && engine::utf8Length(std::string(text ? text : "", text ? length : 0)) >
                                 static_cast<std::size_t>(m_inputLimit))
        return true;
    runNodeDataCallback(m_refreshButton);
    return false;
}

bool CCZqTextFieldTTF::onTextFieldAttachWithIME(engine::TextFieldTTF* sender) {
    (void)sender;
    if (m_customIMEDelegate) m_customIMEDelegate->TextFieldAttachWithIME();
    // False grants the request, as canAttachWithIME negates it.
    return false;
}

bool CCZqTextFieldTTF::onTextFieldDetachWithIME(engine::TextFieldTTF* sender) {
    (void)sender;
    if (m_customIMEDelegate) m_customIMEDelegate->TextFieldDetachWithIME();
    // Runs when the field is asked for permission to detach, before the keyboard has gone down.
    runNodeDataCallback(m_addMacro);
    return false;
}

void CCZqTextFieldTTF::customInsertText(const char* text, std::size_t length) {
    engine::TextFieldTTF::insertText(text, length);
    // The engine's insertion does not pass through setString, so the draw font follows here.
    refreshDrawFont();
    m_skipBlink = true;
    m_cursorShown = false;
    // A line feed at the end is the enter key: the keyboard is sent down and the send callback
    // follows. A line feed in the middle of the text does not count.
    if (endsWithLineFeed(text, length)) {
        CCZqIMEDelegate::getInstance()->detachWithIME(this);
        runSendChatCallback();
    }
}

void CCZqTextFieldTTF::customSetText(const char* text, std::size_t length) {
    // Replaces the whole text, unlike customInsertText, but ends input on a line feed in the same
    // way.
    engine::TextFieldTTF::setText(text, length);
    refreshDrawFont();
    m_skipBlink = true;
    m_cursorShown = false;
    if (endsWithLineFeed(text, length)) {
        CCZqIMEDelegate::getInstance()->detachWithIME(this);
        runSendChatCallback();
    }
}

void CCZqTextFieldTTF::customDeleteBackward() {
    engine::TextFieldTTF::deleteBackward();
    m_skipBlink = true;
    m_cursorShown = false;
    refreshDrawFont();
}

// ----- owner callbacks, on the next frame -----

void CCZqTextFieldTTF::runNodeDataCallback(const engine::Callback<engine::Node*, void*>& callback) {
    if (!callback) return;
    // The action holds a copy, so replacing the member before it runs does not affect a call
    // already queued.
    engine::Callback<engine::Node*, void*> call = callback;
    runAction(engine::CallFuncN::create([call](engine::Node* node) { call(node, nullptr); }));
}

void CCZqTextFieldTTF::runResizeCallback(bool shown, float height) {
    if (!m_resizeChatArea) return;
    // The action owns the record: freed with the action whether or not it ever runs.
    auto info = std::make_shared<CCZqKeyboardResizeInfo>();
    info->shown = shown;
    info->height = height;
    engine::Callback<engine::Node*, void*> call = m_resizeChatArea;
    // The receiver gets a bare pointer into a record that lives only as long as the action, and
    // must copy what it wants to keep.
    runAction(engine::CallFuncN::create([call, info](engine::Node* node) { call(node, info.get()); }));
}

void CCZqTextFieldTTF::runSendChatCallback() {
    if (m_sendChat) runAction(engine::CallFunc::create(m_sendChat));
}

// ----- touch -----

bool CCZqTextFieldTTF::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    (void)touch, (void)event;
    // Claims the touch wherever it lands, because onTouchEnded must also hear of taps outside the
    // field in order to close the keyboard.
    return cczqGetIsVisibleFromAncestor(this);
}

bool CCZqTextFieldTTF::getIsInRect(engine::Touch* touch, engine::Event* event) {
    (void)event;
    if (!touch || !cczqGetIsVisibleFromAncestor(this)) return false;
    // The point is relative to the anchor and the test is symmetric around it, so the hit area
    // matches the drawn box only with a centred anchor. The extra area widens x alone and is split
    // between both sides: width 200 with 40 extra accepts x from -120 to 120, edges included.
    const engine::Vec2 p = convertTouchToNodeSpaceAR(touch);
    const engine::Size size = getContentSize();
    const float w = size.width + static_cast<float>(m_extendArea);
    const float h = size.height;
    return p.x >= -w * 0.5f && p.x <= w * 0.5f && p.y >= -h * 0.5f && p.y <= h * 0.5f;
}

void CCZqTextFieldTTF::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (!cczqGetIsVisibleFromAncestor(this)) return;
    // Set before attachWithIME, since the keyboard may report itself during that call and
    // customKeyboardWillShow ignores a field that was not clicked.
    m_clicked = getIsInRect(touch, event);
    if (m_clicked)
        CCZqIMEDelegate::getInstance()->attachWithIME(this);
    else
        CCZqIMEDelegate::getInstance()->detachWithIME(this, touch, event);
}

// ----- keyboard -----

void CCZqTextFieldTTF::customKeyboardWillShow() {
    if (!m_clicked) return;
    // The placeholder is put aside while typing, as the ticker draws the bar only when it is
    // empty; customKeyboardWillHide puts it back.
    m_savedPlaceHolder = getPlaceHolder();
    setPlaceHolder("");
    if (m_moveWithKeyboard) showMovePosition();
    runResizeCallback(true, CCZqIMEDelegate::getInstance()->getKeyboardHeight());
}

void CCZqTextFieldTTF::customKeyboardWillHide() {
    if (!m_current) return;
    if (m_moveWithKeyboard) hideMovePosition();
    // Another field is waiting for the keyboard. It is attached after a short delay and not from
    // inside this notification, so the hide can finish first. The action runs on this field, so it
    // needs this field to stay in the scene.
    if (CCZqIMEDelegate::getInstance()->getHaveAfterTextFieldTTF()) {
        runAction(engine::Sequence::createWithTwoActions(
            engine::DelayTime::create(kReattachDelay),
            engine::CallFunc::create([] { CCZqIMEDelegate::getInstance()->runAfterTextFieldTTF(); })));
    }
    m_clicked = false;
    setPlaceHolder(m_savedPlaceHolder.c_str());
    runResizeCallback(false, 0);
}

void CCZqTextFieldTTF::runMoveOnParent(const engine::Vec2& target, bool easeOut) {
    engine::Node* parent = getParent();
    if (!parent) return;
    // A slide still under way is stopped by its tag, or two moves would pull the parent to
    // different places.
    parent->stopActionByTag(kMoveActionTag);
    engine::ActionInterval* move = engine::MoveTo::create(kMoveDuration, target);
    // Rising slows down towards the end, while the way back starts slowly.
    engine::Action* eased = easeOut ? static_cast<engine::Action*>(engine::EaseSineOut::create(move))
                                    : static_cast<engine::Action*>(engine::EaseSineIn::create(move));
    eased->setTag(kMoveActionTag);
    parent->runAction(eased);
}

void CCZqTextFieldTTF::showMovePosition() {
    engine::Node* parent = getParent();
    if (!parent) return;
    engine::Vec2 target;
    // With no offset the parent is placed to rest on the keyboard, taking its anchor as vertically
    // centred: keyboard height 300 and parent height 800 give y = 300 + 400 = 700.
    if (m_moveOffset.x == 0 && m_moveOffset.y == 0)
        target = engine::Vec2(parent->getPositionX(), CCZqIMEDelegate::getInstance()->getKeyboardHeight() +
                                                          parent->getContentSize().height * 0.5f);
    else
        target = parent->getPosition() + m_moveOffset;
    runMoveOnParent(target, true);
}

void CCZqTextFieldTTF::hideMovePosition() { runMoveOnParent(m_homePosition, false); }

// ----- scene entry, exit and the bar cursor -----

void CCZqTextFieldTTF::onEnter() {
    // The shared object retains the field from here until onExit, so the two calls must stay
    // paired.
    CCZqIMEDelegate::getInstance()->addCCZqTextFieldTTF(this);
    m_clicked = false;
    // This is the place hideMovePosition returns to. A parent moved by other code later in the
    // scene is still sent back here.
    if (engine::Node* parent = getParent()) m_homePosition = parent->getPosition();
    setTouchEnabled(true);
    engine::TextFieldTTF::onEnter();
    schedule(&CCZqTextFieldTTF::updateTicker, kTickerInterval);
}

void CCZqTextFieldTTF::onExit() {
    // Also drops a pending attach for this field, so the keyboard is not opened for one that has
    // left.
    CCZqIMEDelegate::getInstance()->removeCCZqTextFieldTTF(this);
    setTouchEnabled(false);
    m_clicked = false;
    unscheduleAllCallbacks();
    engine::TextFieldTTF::onExit();
}

void CCZqTextFieldTTF::updateTicker(float dt) {
    (void)dt;
    // The text bar is only used when there is no cursor sprite.
    if (m_cursorSprite || !m_drawFont) return;
    const bool keyboardForThis = CCZqIMEDelegate::getInstance()->getIsShowKeyboard(this);
    if (!m_cursorShown && !keyboardForThis) {
        // Clears a bar left behind after the keyboard has gone or moved to another field.
        if (m_barShown) refreshDrawFont();
        return;
    }
    // One tick is spent clearing the flag, so after a key press the bar returns on the second tick
    // at the earliest.
    if (m_skipBlink) {
        m_skipBlink = false;
        return;
    }
    m_cursorShown = !m_cursorShown;
    if (!getPlaceHolder().empty() || !keyboardForThis) return;
    if (m_cursorShown) {
        refreshDrawFont();
        // The bar goes into the drawn text only: with "abc" typed the font shows "abc|" while
        // getString still returns "abc".
        m_drawFont->setText((getString() + "|").c_str());
        // Set after refreshDrawFont, which would reset it.
        m_barShown = true;
    } else {
        refreshDrawFont();
    }
}
