#pragma once
// The item shop popup (a child of the current scene under tag 156). (So far its main and sub
// tab, the tab refresh the buy-count updates ask for, and whether a package may be listed;
// its tab pages come with the shop screens.)
#include <utility>

#include "engine/Node.h"

class cItemShopTabPopup : public engine::Node {
public:
    static cItemShopTabPopup* create();
    // The popup on the current scene, or null.
    static cItemShopTabPopup* getCurrentScenePopup();

    // Stores both without redrawing.
    void setTabInfo(int mainTab, int subTab);
    std::pair<int, int> getTabInfo() const { return {m_mainTab, m_subTab}; }
    // Marks the row of an item for the player (a link into the shop points at it); buying
    // still takes the player's own press.
    void highlightItem(int itemId) { m_highlightedItem = itemId; }
    int getHighlightedItem() const { return m_highlightedItem; }
    // A popup of the shop about an item (kind 9: the purchase failed); so far the last kind
    // asked for is kept.
    void showPopUp(int kind, const void* item, bool) {
        m_lastPopupKind = kind;
        (void)item;
    }
    int getLastPopupKind() const { return m_lastPopupKind; }
    // Shows the tab again with the current shop data.
    void UpdateTab(int mainTab, int subTab);
    int getUpdateTabCount() const { return m_updateTabCount; }

    // The package shop's row of the item selling now; without one, the piece shop's entry
    // decides by its on/off state.
    bool isListablePackage(int itemId) const;

    // The shop can be open above any scene, so it receives every message itself. (So far it
    // keeps what it was offered; the shop's own messages come with the shop screens.)
    static void OnReceive(char* data, int id, int length);
    static int getReceiveCount() { return s_receiveCount; }
    static int getLastReceiveID() { return s_lastReceiveID; }
    static int getLastReceiveLength() { return s_lastReceiveLength; }

protected:
    cItemShopTabPopup() = default;

private:
    int m_mainTab = 0;
    int m_subTab = 0;
    int m_updateTabCount = 0;
    int m_highlightedItem = -1;
    int m_lastPopupKind = -1;
    static int s_receiveCount;
    static int s_lastReceiveID;
    static int s_lastReceiveLength;
};
