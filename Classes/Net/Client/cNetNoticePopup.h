#pragma once
// The popups the network client shows: the disconnect notices (a scene of
// "spr/lobby_notice.zqspr" with a title and a body), the maintenance notice and the
// low-network notice. (So far a node that carries its scene, texts, close action and
// behaviour flags and runs its close handler; drawing comes with the UI toolkit's popups.)
#include <functional>
#include <string>

#include "engine/Node.h"

class cNetNoticePopup : public engine::Node {
public:
    // Open action 3 for the disconnect notices; close action 1 is the default one.
    static cNetNoticePopup* simplePopup(const char* file, const char* scene, int openAction);

    const std::string& getFile() const { return m_file; }
    const std::string& getSceneName() const { return m_scene; }
    int getOpenAction() const { return m_openAction; }
    void setCloseActionType(int type) { m_closeAction = type; }
    int getCloseActionType() const { return m_closeAction; }
    // "<text>notice1" and "<text>notice2".
    void setTitle(const std::string& text) { m_title = text; }
    void setBody(const std::string& text) { m_body = text; }
    const std::string& getTitle() const { return m_title; }
    const std::string& getBody() const { return m_body; }
    // Close on a touch inside / outside the frame, keep out of the back key, block the scene.
    void setBehaviourFlags(bool inside, bool outside, bool backKey, bool modal);
    bool getCloseOnTouchInside() const { return m_flags[0]; }
    bool getCloseOnTouchOutside() const { return m_flags[1]; }
    void setOnClosePopupTarget(std::function<void(engine::Node*)> handler) { m_onClose = std::move(handler); }
    // Runs the close handler once and leaves the parent.
    void closePopup();

protected:
    cNetNoticePopup() = default;
    bool initWith(const char* file, const char* scene, int openAction);

private:
    std::string m_file;
    std::string m_scene;
    int m_openAction = 0;
    int m_closeAction = 1;
    std::string m_title;
    std::string m_body;
    bool m_flags[4] = {false, false, false, false};
    std::function<void(engine::Node*)> m_onClose;
    bool m_bClosed = false;
};

// The maintenance notice and the low-network notice add no behaviour of their own.
class CCMessageZqPopupEx : public cNetNoticePopup {
public:
    static CCMessageZqPopupEx* simplePopup(const char* file, const char* scene, int openAction);
};

class CLownetworkZqPopupEx : public cNetNoticePopup {
public:
    static CLownetworkZqPopupEx* simplePopup(const char* file, const char* scene, int openAction);
};
