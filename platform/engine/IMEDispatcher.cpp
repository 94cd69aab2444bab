/*
 * Keeps the list of live delegates and the one that receives typed text. Delegates enter the list
 * in their constructor and leave it in their destructor, so the raw pointers need no ownership.
 * Attaching and detaching ask the delegates concerned first and tell them afterwards. Text is
 * copied and bounded before it is passed on, while keyboard notifications go to the whole list.
 */
#include "engine/IMEDispatcher.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

namespace {
// Returned by reference when there is no text to give, so it must outlive the call.
const std::string kEmpty;
}

// ----- IMEDelegate -----

IMEDelegate::IMEDelegate() { IMEDispatcher::sharedDispatcher()->addDelegate(this); }

IMEDelegate::~IMEDelegate() { IMEDispatcher::sharedDispatcher()->removeDelegate(this); }

bool IMEDelegate::attachWithIME() { return IMEDispatcher::sharedDispatcher()->attachDelegateWithIME(this); }

bool IMEDelegate::detachWithIME() { return IMEDispatcher::sharedDispatcher()->detachDelegateWithIME(this); }

bool IMEDelegate::isAttachedWithIME() const { return IMEDispatcher::sharedDispatcher()->getAttachedDelegate() == this; }

const std::string& IMEDelegate::getContentText() { return kEmpty; }

// ----- IMEDispatcher -----

IMEDispatcher* IMEDispatcher::sharedDispatcher() {
    // Built on first use, so a delegate constructed during static initialisation already finds it.
    static IMEDispatcher dispatcher;
    return &dispatcher;
}

bool IMEDispatcher::hasDelegate(IMEDelegate* delegate) const {
    // Compares addresses without dereferencing them, so it can be asked about a delegate that has
    // already been destroyed.
    return std::find(m_delegates.begin(), m_delegates.end(), delegate) != m_delegates.end();
}

void IMEDispatcher::addDelegate(IMEDelegate* delegate) {
    if (delegate && !hasDelegate(delegate)) m_delegates.push_back(delegate);
}

void IMEDispatcher::removeDelegate(IMEDelegate* delegate) {
    if (!delegate) return;
    // No didDetachWithIME here: when the base destructor calls this, the derived part of the
    // delegate is already gone.
    if (m_attached == delegate) m_attached = nullptr;
    m_delegates.erase(std::remove(m_delegates.begin(), m_delegates.end(), delegate), m_delegates.end());
}

bool IMEDispatcher::attachDelegateWithIME(IMEDelegate* delegate) {
    if (!delegate || !hasDelegate(delegate)) return false;
    // Attaching again succeeds without calling any hook.
    if (m_attached == delegate) return true;
    if (m_attached) {
        if (!m_attached->canDetachWithIME()) return false;
        IMEDelegate* old = m_attached;
        // Cleared before the callback, so the old delegate sees itself as detached while it is
        // told.
        m_attached = nullptr;
        old->didDetachWithIME();
    }
    if (!delegate->canAttachWithIME()) return false;
    // Set before the callback, so didAttachWithIME can already rely on isAttachedWithIME.
    m_attached = delegate;
    delegate->didAttachWithIME();
    return true;
}

bool IMEDispatcher::detachDelegateWithIME(IMEDelegate* delegate) {
    if (!delegate || m_attached != delegate) return false;
    if (!delegate->canDetachWithIME()) return false;
    m_attached = nullptr;
    delegate->didDetachWithIME();
    return true;
}

namespace {
// A bounded copy that stops at an embedded NUL.
std::string boundedText(const char* text, std::size_t length) {
    if (!text) return std::string();
    std::size_t n = std::min(length, IMEDispatcher::kMaxInsert);
    // Without a NUL the search ends at text + n, so the input need not be terminated. Five bytes
    // "ab", NUL, "cd" give "ab".
    n = static_cast<std::size_t>(std::find(text, text + n, '\0') - text);
    return std::string(text, n);
}
}  // namespace

void IMEDispatcher::dispatchInsertText(const char* text, std::size_t length) {
    if (!m_attached || !text || length == 0) return;
    // The delegate always gets a terminated C string.
    std::string copy = boundedText(text, length);
    if (copy.empty()) return;
    // The pointer is valid during this call; a delegate that keeps the text must copy it.
    m_attached->insertText(copy.c_str(), copy.size());
}

void IMEDispatcher::dispatchDeleteBackward() {
    if (m_attached) m_attached->deleteBackward();
}

void IMEDispatcher::dispatchReplaceText(const char* text, std::size_t length) {
    if (!m_attached) return;
    // Unlike an insertion, an empty or null text is passed on, because it clears the field.
    std::string copy = boundedText(text, length);
    m_attached->setText(copy.c_str(), copy.size());
}

void IMEDispatcher::dispatchSetText(const char* text, std::size_t length) {
    // Stored before the handler runs, so getKeyboardText agrees with what the handler receives. No
    // attached delegate is needed.
    m_keyboardText = boundedText(text, length);
    if (m_keyboardTextHandler) m_keyboardTextHandler(m_keyboardText);
}

const std::string& IMEDispatcher::getContentText() { return m_attached ? m_attached->getContentText() : kEmpty; }

// Notifications walk a copy of the list: a delegate may go away while it is told.
void IMEDispatcher::dispatchKeyboardWillShow(IMEKeyboardNotificationInfo& info) {
    std::vector<IMEDelegate*> copy = m_delegates;
    // If the first of A, B and C destroys B, the check skips B and C is still told. A delegate
    // added meanwhile is not in the copy and misses this notification.
    for (IMEDelegate* d : copy)
        if (hasDelegate(d)) d->keyboardWillShow(info);
}

void IMEDispatcher::dispatchKeyboardDidShow(IMEKeyboardNotificationInfo& info) {
    std::vector<IMEDelegate*> copy = m_delegates;
    for (IMEDelegate* d : copy)
        if (hasDelegate(d)) d->keyboardDidShow(info);
}

void IMEDispatcher::dispatchKeyboardWillHide(IMEKeyboardNotificationInfo& info) {
    std::vector<IMEDelegate*> copy = m_delegates;
    for (IMEDelegate* d : copy)
        if (hasDelegate(d)) d->keyboardWillHide(info);
}

void IMEDispatcher::dispatchKeyboardDidHide(IMEKeyboardNotificationInfo& info) {
    std::vector<IMEDelegate*> copy = m_delegates;
    for (IMEDelegate* d : copy)
        if (hasDelegate(d)) d->keyboardDidHide(info);
}

}  // namespace engine
