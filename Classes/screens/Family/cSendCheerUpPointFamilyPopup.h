#pragma once
// The cheer-up question for a family member ("pop_like" of "spr/watch_result_ui.zqspr"): a
// free cheer-up while the player has free points and the member's wait is over, else a bought
// one; instant popup 146.
#include <cstdint>

#include "ui/CCZqPopupEx.h"

class cSendCheerUpPointFamilyPopup : public CCZqPopupEx {
public:
    static constexpr int kTag = 146;  // tagLOBBY_CCZqPopupEx_SEND_CHEERUP_POINT_POPUP
    static cSendCheerUpPointFamilyPopup* node();
    // False when the layout, the own record or the member is missing.
    bool initPopup(long long uid);
    int64_t getUID() const { return m_uid; }
    using CCZqPopupEx::OnCommand;
    using CCZqUILayer::onCommand;
    void onCommand(engine::Node* node, void* command);

protected:
    cSendCheerUpPointFamilyPopup() = default;

private:
    void send(bool bought);
    int64_t m_uid = 0;
};
