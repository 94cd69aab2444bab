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
    host::JavaSide::callStaticVoid(host::JavaSide::kGatewayClass, "CalcKeyboardhight", "()V");
}

void JRefreshImeFocus(const std::string& text) {
    host::JavaSide::callStaticVoid(host::JavaSide::kDeviceClass, "RefreshImeFocus", "(Ljava/lang/String;)V", {text});
}

void NativeKeyboardHight(int height) {
    cGlobal::sharedClass()->setKeyboardHeight(height);
    CTextField* field = chatTextField() ? chatTextField()() : nullptr;
    if (!field) return;
    field->setIsClaculatingKeyboardHeight(true);
    engine::IMEKeyboardNotificationInfo info;
    field->keyboardWillShow(info);
}

void setChatTextFieldProvider(std::function<CTextField*()> provider) { chatTextField() = std::move(provider); }
