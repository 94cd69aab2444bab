#pragma once
// What the network client asks of the screens above it: taking each received message, the
// message boxes and popup states of its requests, and the publisher SDK's session and logs.
// The screens implement it; the app's start-up sets the implementation once (set). Until then
// get() answers with a host that drops every message, shows nothing and has no SDK.
#include <string>

class cClientHost {
public:
    virtual ~cClientHost() = default;

    // --- received messages ---
    // cSceneManager::RecvPacketProcess: the current scene, its popups and the managers get the
    // message's id and plain body, in that order; the hook scripts get the message as it was
    // framed, from its 16-byte header as it arrived (receivedHeader).
    virtual void RecvPacketProcess(int id, char* body, int length, const char* receivedHeader) = 0;

    // --- the shop's popups and message boxes ---
    // cPieceZzimItemNoticePopup::s_isShow: whether the next purchase shows the wish-list notice.
    virtual void setPieceZzimNoticeShow(bool show) = 0;
    virtual void ShowMessageBoxNotEnoughSkillInventory() = 0;
    // The open draw popup's buttons (cGotchaPopup::setGotchaButtonState); nothing without it.
    virtual void setGotchaButtonState(bool enabled) = 0;
    virtual void ShowMessageBoxErrorDisconnect(const char* key) = 0;

    // --- the publisher SDK ---
    // CQuillstarCallBack::makeCommonLogElement; empty without the SDK.
    virtual std::string makeCommonLogElement() = 0;
    virtual void resetSession() = 0;
    virtual void SendDisconnectLog(const std::string& callFun) = 0;

    static cClientHost& get();
    // The implementation lives as long as the program (or until set again, or set(nullptr)).
    static void set(cClientHost* host);
};
