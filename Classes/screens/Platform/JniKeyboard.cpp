/*
 * Sends keyboard requests to Java and takes the measured height back, passing it on to the chat
 * window's text field as if the keyboard had just appeared.
 */
#include "JniKeyboard.h"

#include "ui/CTextField.h"
#include "screens/Chat/cChatUiPopup.h"
#include "model/Account/cGlobal.h"
#include "engine/IMEDispatcher.h"
#include "host/JavaStaticCalls.h"

void JCalcKeyboardHight(engine::Node* layer) {
    (void)layer;
    host::JavaStaticCalls::instance()->call(host::javaclass::GATEWAY, "CalcKeyboardhight", "()V");
}

void JRefreshImeFocus(const std::string& text) {
    host::JavaStaticCalls::instance()->call(host::javaclass::DEVICE, "RefreshImeFocus", "(Ljava/lang/String;)V",
                                            {text});
}

void NativeKeyboardHight(int height) {
    cGlobal::sharedClass()->setKeyboardHeight(height);
    cChatUiPopup* chat = cChatUiPopup::get();
    CTextField* field = chat ? chat->GetTextField() : nullptr;
    // The height is already stored globally by now, so it is kept even when no chat window or
    // field exists.
    if (!field) return;
    // Set before keyboardWillShow, so the field can see the flag while it handles that call.
    field->setIsClaculatingKeyboardHeight(true);
    // The keyboard's rectangle: none before, (0, 0) and the height after, no animation.
    engine::IMEKeyboardNotificationInfo info;
    info.begin = engine::Rect();
    info.end = engine::Rect(0, 0, 0, static_cast<float>(height));
    info.duration = 0;
    field->keyboardWillShow(info);
}
