#pragma once
// The notice of a new lucky-item inventory size (instant popup 509): "s2912" with the old and
// new size. Its button lets a mail waiting in the lobby's mailbox be taken now.
#include <string>

#include "ui/CCZqResizablePopupEx.h"

class cMaxSkillInventoryConfirmPopup : public CCZqResizablePopupEx {
public:
    static constexpr int kShopPopupTag = 269;
    static constexpr int kMailBoxTag = 71;
    static constexpr int kMailShopKind = 12;

    static cMaxSkillInventoryConfirmPopup* node();
    // False without its layout.
    bool initConfirmPopup();
    void updateCount(int oldMax, int newMax);
    const std::string& getText() const { return m_text; }
    void OnCommand(engine::Node* sender, void* command);

protected:
    cMaxSkillInventoryConfirmPopup() = default;

private:
    std::string m_text;
};
