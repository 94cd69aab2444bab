#pragma once
// The piece shop page of the item shop (main tab 3, child 158 of the shop): four layout layers
// (tags 1-4, one shown) each holding the product list and maybe a side menu and a banner area,
// and the tab bar (tag 5) with the category tabs and the wish panel: the product the player
// wished for, a gauge of the new pieces collected towards its price, and buttons to go to it or
// to cancel the wish.
//
// The wish lives on the server: the page asks to clear a wish that became invalid (gone, bought
// out, expired) once, and then waits for the server's wish answer.
#include <cstdint>

#include "ui/CCZqUILayerEx.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/ShopTableRecords.h"

class CCZqScrollLayer;

class cShopPuzzleLayer : public CCZqUILayerEx {
public:
    static constexpr const char* kBgFile = "spr/lobby_bg.zqspr";
    static constexpr const char* kShopFile = "spr/lobby_shop.zqspr";
    static constexpr int kTabBarTag = 5;
    static constexpr int kExpiryActionTag = 100;
    static constexpr int kBannerItemTag = 10000;
    static constexpr int kLayoutCount = 4;
    static constexpr float kBannerInterval = 3.0f;

    static cShopPuzzleLayer* node();
    // Resets the fields (category 1, layout 4, banner step 0, no slide), builds the layers and
    // checks every second whether an offer started.
    bool initShopPuzzleLayer();
    ~cShopPuzzleLayer() override;
    void CreateUI();

    // ---- tabs, side menu and list ----
    // Every tab change of the item shop; only main tab 3 draws the page.
    void SelectPuzzleTab(int mainTab, int subTab);
    void SetCategoryLayout(int category);
    void SetTabButtons(int sub);
    void UpdateNewSubTab(int sub);
    // The category's offers on sale, filtered by the layout and sorted by display order; the
    // product of focusIndex (above 0) is scrolled to.
    void SetPuzzleList(int category, int focusIndex);
    void UpdateSideMenu();
    // The product list of the current layout layer, or null.
    CCZqScrollLayer* GetPuzzleScrollLayer() const;
    CCZqUILayerEx* getTabBar() const;
    CCZqUILayerEx* getLayoutLayer() const;

    // ---- banners ----
    void SetStoreBanner();
    void UpdateBanner(float dt);
    void SetStoreScrollBanner(bool on);
    void UpdateScrollBanner(float dt);

    // ---- the wish ----
    // The wish panel for the offer of that piece-store index (empty without a live offer); a
    // time-limited wish runs a timer that gives it up when the sale ends.
    void SetZzimItem(int index);
    // The gauge of the wished offer; a wish that is no longer valid is given up on the server.
    void UpdateZzimUIGauge();
    // Every product slot redraws its wish button.
    void UpdateSlotItemZzimBtn();
    // "<btn>go": the wished product's category, side menu and place in the list.
    void ZzimItemStoreMove(int index);
    // The sale of the wished product ended: the wish is given up when one is set.
    void expiredZzim();

    // ---- purchases and timers ----
    // The purchase of the open buy popup ended: with the purchase answer (false) a count-limited
    // product waits for its counts; otherwise the popup closes, the result shows and the
    // product's slot redraws. False without a buy popup or its row.
    bool PieceItemBuyEnd(bool countsArrived);
    // A random card pack or a lucky item that opens with its own result.
    static bool CheckItemCardAndLuckyItem(const _NEW_PIECE_STORE* row);
    void UpdateSlotItemTimeRemain(float dt);
    void CheckRegeneratItemStartToShow(float dt);
    void CheckTutorial(float dt);
    void CheckFirstNewPieceStoreIn();
    void CheckPieceCountNormarMax();

    int getBannerStep() const { return m_bannerStep; }

    void OnCommand(engine::Node* node, void* command);

protected:
    cShopPuzzleLayer() = default;

private:
    void showEmptyPanel(CCZqUILayerEx* bar);
    void setPieceEffects(CCZqUILayerEx* bar, bool shown);
    // Sends the wish request -1 unless it was already asked for this wish.
    void askToClearWish(int index);
    // The banner scene of the step: first-level row (layout 1) or selected third-level row.
    bool bannerScene(int step, char* out, std::size_t size) const;
    bool selectedLayout3(stPieceShopLayout3& out) const;
    void showBannerIn(engine::Node* area);
    void openCardDetails(engine::Node* node);
    int m_category = 1;
    int m_layout = 4;
    int m_shownCount = 0;
    bool m_tutorialPending = true;
    int m_bannerStep = 0;
    int64_t m_selectedSlide = 0;
    // The wish whose clearing was asked, so a redraw does not ask again.
    int m_clearAskedFor = 0;
};
