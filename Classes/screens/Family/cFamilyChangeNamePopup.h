#pragma once
// The family rename popup ("pop_change" of "spr/Family_main.zqspr", instant popup 754): a typed
// name that must be checked free by the server before ok, and the rename at the option price
// (free through a yes/no box, else through the pay popup).
#include <string>

#include "ui/CCZqResizablePopupEx.h"

class cFamilyChangeNamePopup : public CCZqResizablePopupEx {
public:
    static constexpr int kTag = 754;
    static constexpr int kTagConfirm = 755;
    static constexpr int kNameLimit = 8;

    // Null when the popup cannot be built.
    static cFamilyChangeNamePopup* show();
    static cFamilyChangeNamePopup* node();
    bool initFamilyChangeNamePopup();
    // The name check's answer: ok is enabled only for a free name.
    void setUniqueName(bool unique);
    bool isUniqueName() const { return m_unique; }
    const std::string& getName() const { return m_name; }

    void onCallbackName(const std::string& name);
    void onCommandConfirm(engine::Node* node, void* command);
    void onCallbackConfirm(bool enough);
    using CCZqUILayer::onCommand;
    void onCommand(engine::Node* node, void* command);

protected:
    cFamilyChangeNamePopup() = default;

private:
    std::string fieldText() const;
    bool sendRename();
    std::string m_name;
    bool m_unique = false;
};
