#pragma once
// The mailbox popup, as the popup manager drives it: the list of gift detail screens opened
// from it, emptied on a network loss. It shows no mail list and sends no requests.
//
#include <vector>

#include "RenderBridge/CCZqPopupEx.h"

class cMailBoxPopup : public CCZqPopupEx {
public:
    static cMailBoxPopup* node();
    ~cMailBoxPopup() override;

    // Keeps (retains) a gift detail screen opened from the mailbox.
    void addGiftInfoScene(engine::Node* scene);
    // Removes every gift detail screen from its parent and forgets them all.
    void RemoveAllGiftInfoScene();
    std::size_t getGiftInfoSceneCount() const { return m_giftInfoScenes.size(); }
    // Opens on a tab: 0 the received social points, 1 the mails. With no mail but social points
    // it opens on 0; the review server always shows the mails.
    void InitGift(int tab);
    int getState() const { return m_state; }

protected:
    cMailBoxPopup() = default;
    std::vector<engine::Node*> m_giftInfoScenes;
    int m_state = 0;

    // ---- the list refreshes the mail messages ask for ----
public:
    // Shows the mail list again from the client state from position start (the refreshes
    // asked for are counted; no list rows are drawn).
    void UpdateList(int start) {
        ++m_listUpdates;
        m_lastListStart = start;
    }
    int getListUpdateCount() const { return m_listUpdates; }

private:
    int m_listUpdates = 0;
    int m_lastListStart = 0;
};
