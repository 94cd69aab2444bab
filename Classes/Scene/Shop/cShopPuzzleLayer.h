#pragma once
// The piece shop page of the item shop (main tab 3, child 158 of the shop's piece holder): four
// layout layers (tags 1-4, one shown) each holding the product list, and the tab bar (tag 5)
// with the category tabs and the wish panel: the product the player wished for, a gauge of the
// new pieces collected towards its price, and buttons to go to it or to cancel the wish.
// (The layers, the wish panel and its refreshes; the page draws no category lists, side menus
// or banners.)
#include <cstdint>

#include "RenderBridge/CCZqUILayerEx.h"

class CCZqScrollLayer;

class cShopPuzzleLayer : public CCZqUILayerEx {
public:
    static constexpr const char* kBgFile = "spr/lobby_bg.zqspr";
    static constexpr const char* kShopFile = "spr/lobby_shop.zqspr";
    static constexpr int kTabBarTag = 5;
    static constexpr int kExpiryActionTag = 100;
    static constexpr int kLayoutCount = 4;

    static cShopPuzzleLayer* node();
    // Resets the fields (category 1, layout 4, banner step 0, no slide) and builds the layers.
    bool initShopPuzzleLayer();
    void CreateUI();

    // The wish panel for the offer of that piece-store index (empty without a live offer); a
    // time-limited wish runs a timer that gives it up when the sale ends.
    void SetZzimItem(int index);
    // The gauge of the wished offer; a wish that is no longer valid is given up on the server.
    void UpdateZzimUIGauge();
    // Every product slot redraws its wish button.
    void UpdateSlotItemZzimBtn();
    // The sale of the wished product ended: the wish is given up when one is set.
    void expiredZzim();
    // The product list of the current layout layer, or null.
    CCZqScrollLayer* GetPuzzleScrollLayer() const;
    CCZqUILayerEx* getTabBar() const;

    int getCurrentCategory() const { return m_category; }
    int getCurrentLayout() const { return m_layout; }
    int getShownProductCount() const { return m_shownCount; }
    int getBannerStep() const { return m_bannerStep; }
    int64_t getSelectedSlide() const { return m_selectedSlide; }

    void OnCommand(engine::Node* node, void* command);

protected:
    cShopPuzzleLayer() = default;

private:
    void showEmptyPanel(CCZqUILayerEx* bar);
    void setPieceEffects(CCZqUILayerEx* bar, bool shown);
    int m_category = 1;
    int m_layout = 4;
    int m_shownCount = 0;
    bool m_tutorialPending = true;
    int m_bannerStep = 0;
    int64_t m_selectedSlide = 0;
};
