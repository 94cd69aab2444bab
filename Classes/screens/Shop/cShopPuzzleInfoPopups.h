#pragma once
// The small popups that explain a piece-shop product: its details (instant popup 338), a lucky
// item it gives with a link into the family chat (330), a picture-only guide (337 for the shop
// guide, 332 for a product's own), and the notice that the pieces reached the maximum (335).
#include <string>

#include "ui/CCZqPopupEx.h"
#include "ui/CCZqResizablePopupEx.h"

// The details of a product: title, description and its card, goods picture or reward icon.
class cShopPuzzleNormalItemInfo : public CCZqPopupEx {
public:
    static cShopPuzzleNormalItemInfo* node();
    // False when the layout does not build.
    bool initShopPuzzleNormalItemInfo(long long index);
    void SetNormalItemInfo(long long index);
    void OnCommand(engine::Node* node, void* command);

protected:
    cShopPuzzleNormalItemInfo() = default;
};

// A lucky item's name, stats, description, level range and card; the link button posts it into
// the family chat.
class cShopPuzzleLuckyItemInfo : public CCZqPopupEx {
public:
    static constexpr int kCardTag = 1;
    static cShopPuzzleLuckyItemInfo* node();
    void InitLuckyItemInfo(int luckyItemId);
    // The link button shows for a family member while the chat window is closed.
    void updateLinkButton();
    void OnCommand(engine::Node* node, void* command);

protected:
    cShopPuzzleLuckyItemInfo() = default;

private:
    int m_luckyItemId = 0;
};

// A guide popup whose whole layout is one scene of a file.
class cShopPuzzleHelpInfoPopUp : public CCZqPopupEx {
public:
    static cShopPuzzleHelpInfoPopUp* node();
    bool initShopPuzzleHelpInfoPopup(const std::string& file, const std::string& scene);
    void OnCommand(engine::Node* node, void* command);

protected:
    cShopPuzzleHelpInfoPopUp() = default;
};

// "v66_1154" / "v66_1153": the pieces are at the maximum. Its OK lets the queued notices go on.
class cShopPieceCountMaxPopUp : public CCZqResizablePopupEx {
public:
    static cShopPieceCountMaxPopUp* node();
    bool initShopPieceCountMaxPopup();
    void OnCommand(engine::Node* node, void* command);

protected:
    cShopPieceCountMaxPopUp() = default;
};
