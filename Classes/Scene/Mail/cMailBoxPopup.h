#pragma once
// The mailbox popup. So far what the popup manager asks of it: the list of gift detail screens
// opened from it, emptied on a network loss. Its mail list and requests come with the mailbox's
// own work.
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

protected:
    cMailBoxPopup() = default;
    std::vector<engine::Node*> m_giftInfoScenes;
};
