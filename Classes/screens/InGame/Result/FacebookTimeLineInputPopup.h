#pragma once
// The text input of a time-line share: the player writes the post; when the keyboard closes a
// clean text confirms the popup, which hands the text to its TimeLineUI screen and schedules
// the screen's confirm callback once; a text with a listed word is cleared with a notice.
#include <string>

#include "ui/CCZqPopupEx.h"
#include "ui/CTextField.h"
#include "engine/Callback.h"

class cMessageBox;

class FacebookTimeLineInputPopup : public CCZqPopupEx, public CustomIMEDelegate {
public:
    static constexpr int kInputLimit = 40;

    static FacebookTimeLineInputPopup* node();
    bool init() override;

    virtual CTextField* getTextField() const { return m_TextField; }
    virtual void setTextField(CTextField* field) { m_TextField = field; }
    virtual cMessageBox* getErrorPopup() const { return m_ErrorPopup; }
    virtual void setErrorPopup(cMessageBox* box) { m_ErrorPopup = box; }

    // Stores both when both are given, else clears both.
    template <class T, class U>
    void setConfirmFunc(T* target, void (U::*callback)(float)) {
        if (target && callback) {
            m_confirmTarget = target;
            m_confirmCallback = engine::Callback<float>(target, callback);
        } else {
            m_confirmTarget = nullptr;
            m_confirmCallback = engine::Callback<float>();
        }
    }
    // The field's text, "" without a field.
    std::string getText() const;
    void onCommand(engine::Ref* sender, const char* name) override;
    void OnRetry(engine::Node* node, void* name);
    void TextFieldAttachWithIME(engine::TextFieldTTF*) override {}
    void TextFieldDetachWithIME(engine::TextFieldTTF* field) override;

protected:
    FacebookTimeLineInputPopup() = default;

private:
    CTextField* m_TextField = nullptr;      // a child of the UI root
    cMessageBox* m_ErrorPopup = nullptr;    // retained while shown
    CTextFieldTTFExt* m_entry = nullptr;    // a child of the UI root
    engine::Ref* m_confirmTarget = nullptr;  // not owned: the screen that opened the popup
    engine::Callback<float> m_confirmCallback;
    bool m_building = false;
};
