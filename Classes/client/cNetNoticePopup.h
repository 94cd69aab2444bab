#pragma once
// The popups the network client shows: the disconnect notices (a scene of
// "spr/lobby_notice.zqspr" with a title in "<text>notice1" and a body in "<text>notice2"), the
// maintenance notice and the low-network notice. Each is an extended popup; it keeps the scene
// it was built from and its two texts, so they can be read back also where the layout lacks a
// text control.
#include <string>

#include "ui/CCZqPopupEx.h"

class cNetNoticePopup : public CCZqPopupEx {
public:
    // Null when the layout cannot be built.
    static cNetNoticePopup* simplePopup(const char* file, const char* scene, int openAction, bool backColor = true);

    const std::string& getSceneName() const { return m_scene; }
    void setCloseActionType(int type) { setPopupCloseActionType(type); }
    int getCloseActionType() const { return getPopupCloseActionType(); }
    void setTitle(const std::string& text);
    void setBody(const std::string& text);
    const std::string& getTitle() const { return m_title; }
    const std::string& getBody() const { return m_body; }
    // The popup base's four behaviour flags: close on a tap inside / outside the frame, close
    // on the back key, swallow touches outside the frame.
    void setBehaviourFlags(bool inside, bool outside, bool backKey, bool modal);
    using CCZqPopupEx::closePopup;
    void closePopup() { closePopup(nullptr); }

protected:
    cNetNoticePopup() = default;
    template <class T>
    static T* make(const char* file, const char* scene, int openAction, bool backColor);

private:
    std::string m_scene;
    std::string m_title;
    std::string m_body;
};

// The maintenance notice and the low-network notice add no behaviour of their own.
class CCMessageZqPopupEx : public cNetNoticePopup {
public:
    static CCMessageZqPopupEx* simplePopup(const char* file, const char* scene, int openAction);

protected:
    friend class cNetNoticePopup;
    CCMessageZqPopupEx() = default;
};

class CLownetworkZqPopupEx : public cNetNoticePopup {
public:
    static CLownetworkZqPopupEx* simplePopup(const char* file, const char* scene, int openAction);

protected:
    friend class cNetNoticePopup;
    CLownetworkZqPopupEx() = default;
};
