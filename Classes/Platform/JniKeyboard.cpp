/*
 * Passes keyboard requests to the Java side when it offers the method, and hands a reported
 * keyboard height to cGlobal and then to the chat field.
 */
#include "Platform/JniKeyboard.h"

#include "RenderBridge/CTextField.h"
#include "Util/Account/cGlobal.h"
#include "engine/IMEDispatcher.h"
#include "host/JavaSide.h"

namespace {
std::function<CTextField*()>& chatTextField() {
    static std::function<CTextField*()> provider;
    return provider;
}
}  // namespace

void JCalcKeyboardHight(engine::Node* layer) {
    (void)layer;
    host::JavaSide* java = host::JavaSide::instance();
    if (java->hasMethod("CalcKeyboardhight")) java->calcKeyboardHight();
}

void JRefreshImeFocus(const std::string& text) {
    host::JavaSide* java = host::JavaSide::instance();
    if (java->hasMethod("RefreshImeFocus")) java->refreshImeFocus(text);
}

void NativeKeyboardHight(int height) {
    cGlobal::sharedClass()->setKeyboardHeight(height);
    // The provider is tested before the call because calling an empty std::function throws; a set
    // provider may still return null.
    CTextField* field = chatTextField() ? chatTextField()() : nullptr;
    if (!field) return;
    field->setIsClaculatingKeyboardHeight(true);
    // info stays at its defaults; the height itself was stored in cGlobal above.
    engine::IMEKeyboardNotificationInfo info;
    field->keyboardWillShow(info);
}

void setChatTextFieldProvider(std::function<CTextField*()> provider) { chatTextField() = std::move(provider); }
