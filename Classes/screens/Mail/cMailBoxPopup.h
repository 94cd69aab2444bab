#pragma once
// The mailbox ("bg" of "spr/lobby_gift.zqspr"): tab 0 the clovers friends sent, tab 1 the mails,
// each with a receive-all button. The lists belong to cGlobal; the popup lays one empty item per
// entry into "<scroll>giftinforslot" and fills an item with its row (cGiftInfoScene, tag 805) when
// the item first comes into view. Reaching the bottom asks for the next page while fewer
// entries are held than the server's total.
#include <vector>

#include "ui/CCZqPopupEx.h"
#include "ui/CCZqScrollLayer.h"

class cMailBoxInfo;
class cReceiveSocialPointInfo;

class cMailBoxPopup : public CCZqPopupEx, public CCZqScrollLayerDelegate {
public:
    static constexpr int kRowTag = 805;

    // Autoreleased; null when the layout cannot be built.
    static cMailBoxPopup* node();
    // The mailbox shown as instant popup 71, or null.
    static cMailBoxPopup* getGiftBox();
    // True while a clover is valid: one received before the date of client option 2 lasts
    // 90 days from that date, a later one 3 days from its receipt.
    static bool checkCloverExpirationDate(cReceiveSocialPointInfo* clover);

    virtual int getState() const { return m_state; }
    virtual void setState(int state) { m_state = state; }

    bool init() override;
    engine::Action* createPopupOpenAction() override;
    void scrollLayerScrolling(bool isTop, bool isBottom) override;
    void scrollOnChangeVisible(engine::Node* item, bool visible) override;

    // Opens on a tab: with no mail but clovers on 0, else the tab asked.
    void InitGift(int tab);
    // Switches to a tab (the review server always shows the mails).
    void UpdateInfo(int tab);
    // Rebuilds the list of the current tab; the scroll position stays unless the tab changed.
    void UpdateList(bool tabChanged);
    // Removes every item of the list.
    void RemoveAllGiftInfoScene();
    void EndScroll();
    void _updateReceiveAllButton();
    void OnCommand(engine::Node* node, void* command);
    void SetEnableScroll();
    // The mails in the order shown.

protected:
    cMailBoxPopup() = default;

private:
    void receiveAllClovers();

    bool m_building = false;
    int m_state = 0;
    std::vector<cMailBoxInfo*> m_mailOrder;
};
