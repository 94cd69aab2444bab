#pragma once
// The message box of the family screens, in four forms of "spr/Family_main.zqspr": an ok box,
// a yes/no box, an error box for a server result code and a self-closing notice (toast).
// Callers give text keys (a text that is not a key shows as it is) and an instant-popup tag.
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqUILayer.h"

class cFamilyMessageBox : public CCZqResizablePopupEx {
public:
    enum eType {
        TYPE_OK = 0,
        TYPE_YESNO = 1,
        TYPE_ERROR = 2,
        TYPE_NOTICE = 3,
    };
    static constexpr const char* kFile = "spr/Family_main.zqspr";
    static constexpr int kNoticeTag = 624;
    static constexpr int kErrorOrder = 79;  // popup_order_error_popup
    static constexpr float kNoticeSeconds = 3.0f;

    static cFamilyMessageBox* node();
    bool initFamilyMessageBox(int type);
    int getType() const { return m_type; }

    using CCZqUILayer::onCommand;
    void onCommand(engine::Node* node, void* command);
    void noticeEnd(float dt = 0);

    // With a command callback every button goes to it (it closes the box itself); without, any
    // button closes the box.
    static cFamilyMessageBox* showOk(const char* bodyKey, const char* titleKey, int tag,
                                     const CommandCallback& callback = CommandCallback());
    template <class T, class U>
    static cFamilyMessageBox* showOk(const char* bodyKey, const char* titleKey, int tag, T* target,
                                     void (U::*fn)(engine::Node*, void*)) {
        return showOk(bodyKey, titleKey, tag, target && fn ? CommandCallback(target, fn) : CommandCallback());
    }
    static cFamilyMessageBox* showYesNo(const char* bodyKey, const char* titleKey, int tag,
                                        const CommandCallback& callback = CommandCallback());
    template <class T, class U>
    static cFamilyMessageBox* showYesNo(const char* bodyKey, const char* titleKey, int tag, T* target,
                                        void (U::*fn)(engine::Node*, void*)) {
        return showYesNo(bodyKey, titleKey, tag, target && fn ? CommandCallback(target, fn) : CommandCallback());
    }
    // Queued as order popup 79 after the popups queued before it.
    static cFamilyMessageBox* showError(int resultCode);
    // Closes itself after 3 s or at the first tap; instant popup 624.
    static cFamilyMessageBox* showNotice(const char* key);

protected:
    cFamilyMessageBox() = default;

private:
    static cFamilyMessageBox* showAt(int type, const char* bodyKey, const char* titleKey, int tag,
                                     const CommandCallback& callback);
    int m_type = -1;
};
