// The shared keyboard of the program's text fields.
#include <algorithm>

#include "CCZqTextFieldTTF.h"
#include "engine/Director.h"
#include "engine/IMEDispatcher.h"

namespace {
CCZqTextFieldTTF::CCZqIMEDelegate* s_instance = nullptr;
const std::string kNoText;
}  // namespace

CCZqTextFieldTTF::CCZqIMEDelegate* CCZqTextFieldTTF::CCZqIMEDelegate::getInstance() {
    if (!s_instance) {
        // Created on first use and kept by its initial reference until destroyInstance releases
        // it.
        s_instance = new CCZqIMEDelegate();
        s_instance->init();
    }
    return s_instance;
}

void CCZqTextFieldTTF::CCZqIMEDelegate::destroyInstance() {
    if (!s_instance) return;
    CCZqIMEDelegate* instance = s_instance;
    // Cleared before the release, so code reached from the destructor cannot fetch the dying
    // object.
    s_instance = nullptr;
    instance->release();
}

CCZqTextFieldTTF::CCZqIMEDelegate::~CCZqIMEDelegate() {
    m_pending = nullptr;
    for (CCZqTextFieldTTF* field : m_fields) field->release();
    m_fields.clear();
    if (s_instance == this) s_instance = nullptr;
}

// ----- registry -----

void CCZqTextFieldTTF::CCZqIMEDelegate::addCCZqTextFieldTTF(CCZqTextFieldTTF* field) {
    if (!field) return;
    // Each entry owns one reference. Duplicates are not filtered, so a field added twice needs two
    // removals.
    field->retain();
    m_fields.push_back(field);
}

void CCZqTextFieldTTF::CCZqIMEDelegate::removeCCZqTextFieldTTF(CCZqTextFieldTTF* field) {
    auto it = std::find(m_fields.begin(), m_fields.end(), field);
    if (it == m_fields.end()) return;
    m_fields.erase(it);
    // A field that leaves is not attached later.
    if (m_pending == field && !isRegistered(field)) m_pending = nullptr;
    // Comes last because it may free the field.
    field->release();
}

bool CCZqTextFieldTTF::CCZqIMEDelegate::isRegistered(const CCZqTextFieldTTF* field) const {
    return std::find(m_fields.begin(), m_fields.end(), field) != m_fields.end();
}

// The current field is found by its own flag and only among registered fields, so one that has
// been removed is no longer returned.
CCZqTextFieldTTF* CCZqTextFieldTTF::CCZqIMEDelegate::getCurrentTextFieldTTF() const {
    for (CCZqTextFieldTTF* field : m_fields)
        if (field->getIsCurrent()) return field;
    return nullptr;
}

bool CCZqTextFieldTTF::CCZqIMEDelegate::getIsShowKeyboard(const CCZqTextFieldTTF* field) const {
    return m_keyboardShown && field && field == getCurrentTextFieldTTF();
}

// ----- handing the keyboard over -----

void CCZqTextFieldTTF::CCZqIMEDelegate::attachWithIME(CCZqTextFieldTTF* field) {
    if (!field) return;
    // Looked up before the loop, which clears the flags the lookup relies on.
    CCZqTextFieldTTF* previous = getCurrentTextFieldTTF();
    for (CCZqTextFieldTTF* f : m_fields) f->setIsCurrent(false);
    if (!isRegistered(field)) return;
    field->setIsCurrent(true);
    if (previous == field && m_keyboardShown) return;
    if (m_keyboardShown && previous) {
        // The keyboard goes down for the old field first; its hide attaches this one.
        field->setIsCurrent(false);
        // The old field is made current again so that the coming hide notification reaches it; its
        // customKeyboardWillHide sees the pending field and schedules runAfterTextFieldTTF.
        previous->setIsCurrent(true);
        m_pending = field;
        engine::TextFieldTTF::detachWithIME();
        return;
    }
    setExtraEditUI(field->isExtraEditUI());
    setInputLimit(field->getInputLimit());
    engine::TextFieldTTF::attachWithIME();
    const std::string& text = field->getString();
    engine::IMEDispatcher::sharedDispatcher()->dispatchSetText(text.c_str(), text.size());
}

void CCZqTextFieldTTF::CCZqIMEDelegate::detachWithIME(CCZqTextFieldTTF* field) {
    (void)field;
    engine::TextFieldTTF::detachWithIME();
}

void CCZqTextFieldTTF::CCZqIMEDelegate::detachWithIME(CCZqTextFieldTTF* field, engine::Touch* touch,
                                                      engine::Event* event) {
    if (!field || !m_keyboardShown) return;
    // A tap on another registered field leaves the keyboard up, since that field's own touch
    // handler takes it over; only a tap outside all of them closes it.
    for (CCZqTextFieldTTF* f : m_fields)
        if (f->getIsInRect(touch, event)) return;
    engine::TextFieldTTF::detachWithIME();
}

void CCZqTextFieldTTF::CCZqIMEDelegate::runAfterTextFieldTTF() {
    CCZqTextFieldTTF* field = m_pending;
    // Cleared first, because attachWithIME may set a new pending field. If the field was
    // unregistered during the delay, the pointer is already null and the attach does nothing.
    m_pending = nullptr;
    attachWithIME(field);
}

// ----- keyboard notifications -----

void CCZqTextFieldTTF::CCZqIMEDelegate::keyboardWillShow(engine::IMEKeyboardNotificationInfo& info) {
    // A keyboard opened for an input of another kind is not the fields' keyboard.
    if (!isAttachedWithIME()) return;
    // State and height are set before the field is told, as its slide reads the height back from
    // here.
    m_keyboardShown = true;
    float h = m_androidHeight;
    // With no stored height the shorter side counts: 1024 by 352 gives 352.
    if (h == 0) h = std::min(info.end.size.width, info.end.size.height);
    engine::Director* director = engine::Director::getInstance();
    // convertToGL turns a y measured from the top into one measured from the bottom: in a window
    // 720 high, h = 300 maps to 420, and 720 - 420 gives 300 again.
    m_keyboardHeight = director->getWinSize().height - director->convertToGL(engine::Vec2(0, h)).y;
    if (CCZqTextFieldTTF* current = getCurrentTextFieldTTF()) current->customKeyboardWillShow();
}

void CCZqTextFieldTTF::CCZqIMEDelegate::keyboardWillHide(engine::IMEKeyboardNotificationInfo& info) {
    (void)info;
    // A hide with no recorded show is dropped, so closing an input of another kind does not
    // disturb the fields.
    if (!m_keyboardShown) return;
    m_keyboardShown = false;
    m_keyboardHeight = 0;
    if (CCZqTextFieldTTF* current = getCurrentTextFieldTTF()) current->customKeyboardWillHide();
}

void CCZqTextFieldTTF::CCZqIMEDelegate::keyboardWillShowAndroid(float height) {
    m_androidHeight = height;
    engine::IMEKeyboardNotificationInfo info;
    // Fallback for a height of 0: a square of half the frame height, so 1080 gives 540. A non-zero
    // height stored above takes precedence.
    const float half = engine::Director::getInstance()->getFrameSize().height * 0.5f;
    info.end = engine::Rect(0, 0, half, half);
    keyboardWillShow(info);
}

void CCZqTextFieldTTF::CCZqIMEDelegate::keyboardWillHideAndroid(float height) {
    (void)height;
    engine::IMEKeyboardNotificationInfo info;
    keyboardWillHide(info);
}

// ----- the input method's questions, answered for the current field -----

bool CCZqTextFieldTTF::CCZqIMEDelegate::canAttachWithIME() {
    CCZqTextFieldTTF* current = getCurrentTextFieldTTF();
    // The field's handler returns true to refuse, hence the negation; with no current field the
    // request is granted.
    return !current || !current->onTextFieldAttachWithIME(current);
}

bool CCZqTextFieldTTF::CCZqIMEDelegate::canDetachWithIME() {
    CCZqTextFieldTTF* current = getCurrentTextFieldTTF();
    return !current || !current->onTextFieldDetachWithIME(current);
}

const std::string& CCZqTextFieldTTF::CCZqIMEDelegate::getContentText() {
    CCZqTextFieldTTF* current = getCurrentTextFieldTTF();
    // The return is a reference, so the empty case needs an object that outlives the call.
    return current ? current->getString() : kNoText;
}

void CCZqTextFieldTTF::CCZqIMEDelegate::insertText(const char* text, std::size_t length) {
    if (CCZqTextFieldTTF* current = getCurrentTextFieldTTF()) current->customInsertText(text, length);
}

void CCZqTextFieldTTF::CCZqIMEDelegate::setText(const char* text, std::size_t length) {
    if (CCZqTextFieldTTF* current = getCurrentTextFieldTTF()) current->customSetText(text, length);
}

void CCZqTextFieldTTF::CCZqIMEDelegate::deleteBackward() {
    if (CCZqTextFieldTTF* current = getCurrentTextFieldTTF()) current->customDeleteBackward();
}
