#pragma once
// The family status notice (joined, rejected, left, expelled, dissolved): the "pop_ok" box of
// "spr/Family_main.zqspr" with the texts of a family notice row, queued as order popup 61.
#include <string>

#include "ui/CCZqResizablePopupEx.h"

class cFamilyNoticePopup : public CCZqResizablePopupEx {
public:
    static constexpr int kOrder = 61;  // popup_order_family_notice
    static cFamilyNoticePopup* node();
    // Queues the notice of row (kind, id); nothing without the row.
    static cFamilyNoticePopup* show(int kind, int id);
    bool initNotice(int kind, int id);
    // The body with "##FamilyName##" filled for a member.
    void updateFamName(const std::string& name);
    int getKind() const { return m_kind; }
    using CCZqUILayer::onCommand;
    void onCommand(engine::Node* node, void* command);
    void onEnter() override;
    // The back key presses "<btn>ok" and goes no further.
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

protected:
    cFamilyNoticePopup() = default;

private:
    int m_kind = 0;
    int m_id = -1;
    std::string m_titleKey;
    std::string m_bodyKey;
    bool m_read = false;
    bool m_closed = false;
    // Kind 2: a member who left, was expelled or whose family ended drops the family state;
    // a new member goes into the family home.
    void afterClose();
};
