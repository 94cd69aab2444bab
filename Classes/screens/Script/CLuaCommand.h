#pragma once
// Popups built by hook scripts whose button commands go back to a script function.
// CLuaCommand is the mix-in: a target object and a function reference id; OnCommand calls
// that function with (target "Ref", sender "Node", command text). Closing a script popup
// first stops every hook-script schedule whose target it is.
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqResizablePopupEx.h"

namespace engine {
class Node;
class Ref;
}  // namespace engine

class CLuaCommand {
public:
    CLuaCommand() = default;
    CLuaCommand(const CLuaCommand&) = delete;
    CLuaCommand& operator=(const CLuaCommand&) = delete;
    virtual ~CLuaCommand() = default;
    virtual void setCommandTargetLua(int refId) = 0;
    // The target is not retained: it is the popup itself or an object that outlives it.
    virtual void setCommandTargetLua(int refId, engine::Ref* target) {
        m_commandRefId = refId;
        m_commandTarget = target;
    }
    void OnCommand(engine::Node* sender, const char* command);
    int getCommandRefId() const { return m_commandRefId; }

protected:
    engine::Ref* m_commandTarget = nullptr;
    int m_commandRefId = 0;
};

class CLuaPopup : public CCZqPopupEx, public CLuaCommand {
public:
    // Null when the file or its scene cannot be loaded.
    static CLuaPopup* create(const char* file, const char* scene, bool backColor,
                             ePopupOpenActionType openType);
    void setCommandTargetLua(int refId) override { CLuaCommand::setCommandTargetLua(refId, this); }
    using CLuaCommand::setCommandTargetLua;
    // The length in seconds of the popup's main animation (0 without one).
    float aniGetLength();
    void closePopup(engine::Action* action) override;

private:
    CLuaPopup() = default;
    void OnCommandTarget(engine::Node* sender, void* command);
};

class CLuaMessageBox : public CCZqResizablePopupEx, public CLuaCommand {
public:
    static constexpr int kTag = 0x10000000;
    // A modal resizable popup at most 3/4 of the window wide and the window high, tagged kTag;
    // null when the file or its scene cannot be loaded.
    static CLuaMessageBox* create(const char* file, const char* scene, bool backColor,
                                  ePopupOpenActionType openType);
    void setCommandTargetLua(int refId) override { CLuaCommand::setCommandTargetLua(refId, this); }
    using CLuaCommand::setCommandTargetLua;
    void closePopup(engine::Action* action) override;

private:
    CLuaMessageBox() = default;
    void OnCommandTarget(engine::Node* sender, void* command);
};
