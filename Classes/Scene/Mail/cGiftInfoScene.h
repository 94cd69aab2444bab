#pragma once
// One mail row of the mailbox: the mail it stands for, and the answer to the cube-limit box that
// the shop's receive popup shows when taking the mail would pass the cube limit.
#include "RenderBridge/CCZqUILayerEx.h"

class cMailBoxInfo;

class cGiftInfoScene : public CCZqUILayerEx {
public:
    static constexpr int kCubeLimitBoxTag = 267;

    static cGiftInfoScene* node();
    virtual cMailBoxInfo* getMailBoxInfo() const { return m_mail; }
    virtual void setMailBoxInfo(cMailBoxInfo* mail) { m_mail = mail; }
    // "<btn>yesBtn" takes the mail anyway; every command closes the box.
    void OnCommandCubeLimitPopup(engine::Node* node, void* command);

protected:
    cGiftInfoScene() = default;

private:
    cMailBoxInfo* m_mail = nullptr;
};
