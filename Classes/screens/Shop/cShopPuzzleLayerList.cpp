// The piece shop page's tabs, category layouts, side menu, product list and banners.
#include <algorithm>
#include <cstring>
#include <vector>

#include "ui/CCZqNode.h"
#include "ui/CCZqScrollLayer.h"
#include "PieceShopUi.h"
#include "model/Shop/cNewPieceEventStoreInfo.h"
#include "model/Shop/cNewPieceShop.h"
#include "cShopPuzzleLayer.h"
#include "cShopPuzzleSideMenuSlot.h"
#include "cShopPuzzleSlot.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/CNewSignManager.h"
#include "model/Data/cDataFileManager.h"

using pieceui::show;

namespace {

constexpr int kPieceTab = 3;
constexpr int kBannerCount = 3;
// Byte offsets of the three scene names inside the raw layout rows. The names follow each other
// without a gap, 64 bytes apart: 4, 68 and 132 here, 88, 152 and 216 for layout 3.
constexpr int kLayout1Banners[kBannerCount] = {4, 68, 132};
constexpr int kLayout3Banners[kBannerCount] = {88, 152, 216};
constexpr int kBannerWidth = 64;

// Returns 0 for a category without a row, which SetCategoryLayout rejects as out of range.
int layoutKind(int category) {
    const stPieceShopDifine* row = gDataFileMan ? gDataFileMan->getPieceStoreDifineInfo(category) : nullptr;
    if (!row) return 0;
    int32_t kind = 0;
    // The number starts at byte 20, right behind the 16 bytes at offset 4 that CreateUI reads as
    // the tab name. Copying avoids an unaligned int read from the byte array.
    std::memcpy(&kind, row->raw + 20, sizeof kind);
    return kind;
}

void copyScene(const uint8_t* raw, int offset, char* out, std::size_t size) {
    const std::string scene = pieceui::field(reinterpret_cast<const char*>(raw + offset), kBannerWidth);
    // Cuts the name to the buffer and terminates it. Callers pass kBannerWidth + 1 bytes, so a
    // name filling all 64 bytes still fits.
    std::snprintf(out, size, "%s", scene.c_str());
}

}  // namespace

// ---- tabs ----

void cShopPuzzleLayer::SelectPuzzleTab(int mainTab, int subTab) {
    // Leaving the piece tab arms the tutorial check again for the next visit.
    if (mainTab != kPieceTab) {
        m_tutorialPending = true;
        return;
    }
    m_category = subTab;
    // The order matters: SetCategoryLayout picks the layout and the slide that SetPuzzleList
    // filters by, and SetPuzzleList sets the shown count that the tutorial check below reads.
    SetCategoryLayout(subTab);
    SetTabButtons(subTab);
    UpdateNewSubTab(subTab);
    SetPuzzleList(subTab, -1);
    SetZzimItem(cNewPieceShop::sharedClass()->getShopPieceZzimIndex());
    UpdateZzimUIGauge();
    // The check is used up when category 1 is opened with at least one product. An empty list
    // keeps it pending for a later tab change.
    if (m_tutorialPending && subTab == 1 && m_shownCount > 0) {
        m_tutorialPending = false;
        scheduleOnce(&cShopPuzzleLayer::CheckTutorial, 0.0f);
    }
}

void cShopPuzzleLayer::SetTabButtons(int sub) {
    CCZqUILayerEx* bar = getTabBar();
    if (!bar) return;
    const char* names[] = {"beginner", "piece_item", "piece_event"};
    for (int i = 1; i <= 3; ++i) {
        const std::string name = names[i - 1];
        // The selected tab loses its button and shows the "_d" scene instead, so it cannot be
        // pressed again: with sub 2 the piece_item button is hidden and the other two are shown.
        show(bar, ("<btn>" + name).c_str(), i != sub);
        show(bar, ("<scene>" + name + "_d").c_str(), i == sub);
    }
}

void cShopPuzzleLayer::UpdateNewSubTab(int sub) {
    CCZqUILayerEx* bar = getTabBar();
    CNewSignManager* marks = CNewSignManager::sharedClass();
    const char* names[] = {"<_scene>begin_new", "<_scene>item_new", "<_scene>even_new"};
    // The range test protects the array lookups below, which use sub - 1.
    if (!bar || sub < 1 || sub > 3) return;
    show(bar, names[sub - 1], false);
    const bool flags[] = {marks->isNewPieceCategory1(), marks->isNewPieceCategory2(), marks->isNewPieceCategory3()};
    // Opening the tab counts as having seen its news, and saved data is touched only if the mark
    // was set.
    if (flags[sub - 1]) marks->UpdateSaveData(sub);
}

// ---- layouts and the side menu ----

void cShopPuzzleLayer::SetCategoryLayout(int category) {
    const int kind = layoutKind(category);
    // A category without a usable layout number keeps the previous layout, its side menu and its
    // slide.
    if (kind < 1 || kind > kLayoutCount) return;
    m_layout = kind;
    for (int i = 1; i <= kLayoutCount; ++i)
        if (engine::Node* layer = getChildByTag(i)) layer->setVisible(i == kind);
    // Kinds 2 and 3 are the layouts with a side menu. One of the two row vectors stays empty, so
    // the sorting and loops for the other kind do nothing.
    if (kind == 2 || kind == 3) {
        CCZqUILayerEx* layout = getLayoutLayer();
        CCZqScrollLayer* menu = layout ? layout->getControlAsCCZqScrollLayer("<scroll>scroll_layer_category") : nullptr;
        std::vector<stPieceShopLayout2> rows2;
        std::vector<stPieceShopLayout3> rows3;
        if (gDataFileMan) {
            if (kind == 2) gDataFileMan->getPieceStoreLayout2Vec(rows2, category);
            else gDataFileMan->getPieceStoreLayout3Vec(rows3, category);
        }
        std::sort(rows2.begin(), rows2.end(), &cNewPieceShop::SortShopPieceSideMenuLayout2);
        std::sort(rows3.begin(), rows3.end(), &cNewPieceShop::SortShopPieceSideMenuLayout3);
        if (menu) {
            menu->lockUpdateItem();
            menu->removeAllItems();
            int tag = 0;
            auto add = [&](cShopPuzzleSideMenuSlot* entry) {
                if (!entry) return;
                entry->setCommandTarget(this, &cShopPuzzleLayer::OnCommand);
                // The tag grows only when an entry is really added, so rows that failed to
                // initialise leave no gap in the numbering.
                menu->addItemWithTag(entry, tag++);
            };
            for (const stPieceShopLayout2& row : rows2) {
                cShopPuzzleSideMenuSlot* entry = cShopPuzzleSideMenuSlot::node();
                if (entry && entry->initShopPuzzleSideMenuSlot(row)) add(entry);
            }
            for (const stPieceShopLayout3& row : rows3) {
                cShopPuzzleSideMenuSlot* entry = cShopPuzzleSideMenuSlot::node();
                if (entry && entry->initShopPuzzleSideMenuSlot(row)) add(entry);
            }
            menu->unlockUpdateItem();
        }
        // The first row in sorted order becomes the selection, or 0 without rows. Kinds 1 and 4 do
        // not come here and keep the old slide, which their product lists do not filter by.
        m_selectedSlide = !rows2.empty() ? cNewPieceShop::SlideNumber(rows2.front()) : !rows3.empty() ? cNewPieceShop::SlideNumber(rows3.front()) : 0;
    }
    UpdateSideMenu();
}

// Marks the entry whose number equals m_selectedSlide and scrolls it into view. Layouts without
// the menu control return early, and without a match the menu keeps its scroll position.
void cShopPuzzleLayer::UpdateSideMenu() {
    CCZqUILayerEx* layout = getLayoutLayer();
    CCZqScrollLayer* menu = layout ? layout->getControlAsCCZqScrollLayer("<scroll>scroll_layer_category") : nullptr;
    if (!menu) return;
    engine::Node* selected = nullptr;
    for (int i = 0; i < menu->getItemCount(); ++i) {
        auto* entry = dynamic_cast<cShopPuzzleSideMenuSlot*>(menu->getItemByIndex(i));
        if (!entry) continue;
        const bool on = entry->GetSildeNumber() == m_selectedSlide;
        entry->UpdateSildeMenuOnOff(on);
        if (on) selected = entry;
    }
    if (selected) menu->ensureVisibleItem(selected, 0.0f);
}

// ---- the product list ----

void cShopPuzzleLayer::SetPuzzleList(int category, int focusIndex) {
    // Stopped before the early return and before the slots are removed; it starts again below if
    // the new list holds a timed offer.
    unschedule(&cShopPuzzleLayer::UpdateSlotItemTimeRemain);
    CCZqScrollLayer* list = GetPuzzleScrollLayer();
    if (!pieceui::itemManagerReady() || !gDataFileMan || !list) return;
    list->lockUpdateItem();
    list->removeAllItems();
    if (m_layout == 4) list->setGapOffSet(7);

    std::vector<const cNewPieceEventStoreInfo*> candidates;
    for (const auto& [index, offer] : cNewPieceShop::sharedClass()->getOffers()) {
        const _NEW_PIECE_STORE& row = offer.getPieceStore();
        if (row.iStore_Category != category || !offer.getStateOnOff()) continue;
        const int32_t side = row.iStore_SideMenu;
        // Layouts 1 and 4 list products without a side menu entry (side 0 or below), while layouts
        // 2 and 3 list those of the selected slide. With slide 3 selected, a product with side 3
        // appears and one with side 2 does not.
        const bool listed = m_layout == 1 || m_layout == 4   ? side < 1
                            : m_layout == 2 || m_layout == 3 ? side == m_selectedSlide
                                                             : true;
        if (listed) candidates.push_back(&offer);
    }
    // A stable sort keeps offers with the same display order in the order in which getOffers
    // returned them.
    std::stable_sort(candidates.begin(), candidates.end(), [](const cNewPieceEventStoreInfo* a, const cNewPieceEventStoreInfo* b) {
        return a->getPieceStore().nDisplayOrder < b->getPieceStore().nDisplayOrder;
    });

    bool banner = false;
    // Layout 3 puts its banner into the list as the first item, so it scrolls along with the
    // products; the other branch uses the fixed banner area. Both timers advance m_bannerStep, so
    // each branch stops the other's timer.
    if (m_layout == 3) {
        unschedule(&cShopPuzzleLayer::UpdateBanner);
        stPieceShopLayout3 row{};
        char first[kBannerWidth + 1] = {};
        if (selectedLayout3(row)) copyScene(row.raw, kLayout3Banners[0], first, sizeof first);
        // The first banner name decides for the whole row: when it is empty or "-1", no
        // placeholder is added and no rotation starts.
        banner = first[0] != '\0' && std::strcmp(first, "-1") != 0;
        if (banner) {
            CCZqUILayerEx* layout = getLayoutLayer();
            engine::Node* area = layout ? layout->getControl("<layer>event_normal") : nullptr;
            engine::Node* item = engine::Node::create();
            if (item) {
                // The placeholder takes the size of the layout's event_normal area, because it has
                // no content of its own until showBannerIn adds a picture.
                item->setContentSize(area ? area->getContentSize() : engine::Size());
                list->addItemWithTag(item, kBannerItemTag);
            }
        }
        // Comes after the placeholder is in the list, because turning the banner on draws the
        // first picture at once and finds the placeholder by its tag.
        SetStoreScrollBanner(banner);
    } else {
        unschedule(&cShopPuzzleLayer::UpdateScrollBanner);
        SetStoreBanner();
    }

    bool timed = false;
    engine::Node* focus = nullptr;
    int tag = 0;
    for (const cNewPieceEventStoreInfo* offer : candidates) {
        cShopPuzzleSlot* slot = cShopPuzzleSlot::node();
        if (!slot || !slot->initShopPuzzleSlot(offer)) continue;
        list->addItemWithTag(slot, tag++);
        const int kind = offer->getKind();
        if (kind >= 2 && kind <= 4) timed = true;
        if (focusIndex > 0 && offer->getPieceStore().iStore_Index == focusIndex) focus = slot;
    }
    // The banner placeholder is not a product: 6 items with a banner count as 5.
    // CheckRegeneratItemStartToShow compares this number with the offers on sale.
    m_shownCount = list->getItemCount() - (banner && list->getItemByTag(kBannerItemTag) ? 1 : 0);
    // The one-second refresh runs only while the list holds an offer of kind 2 to 4.
    if (timed) schedule(&cShopPuzzleLayer::UpdateSlotItemTimeRemain, 1.0f);
    list->unlockUpdateItem();
    list->updateItemVisible();
    if (focus) {
        list->scrollToItem(focus, 0.0f, 0.0f);
        // Scrolling to one of the last products can go past the end, so the position is capped at
        // 1.
        if (list->getScrollPos() > 1.0f) list->setScrollPos(1.0f);
    } else {
        list->setScrollPos(0.0f);
    }
}

// ---- banners ----

bool cShopPuzzleLayer::selectedLayout3(stPieceShopLayout3& out) const {
    // When no row has the selected slide number, out is left untouched and the result is false.
    std::vector<stPieceShopLayout3> rows;
    if (gDataFileMan) gDataFileMan->getPieceStoreLayout3Vec(rows, m_category);
    // The banner row is the one of the selected slide number.
    for (const stPieceShopLayout3& row : rows)
        if (cNewPieceShop::SlideNumber(row) == m_selectedSlide) {
            out = row;
            return true;
        }
    return false;
}

bool cShopPuzzleLayer::bannerScene(int step, char* out, std::size_t size) const {
    // Cleared first, so that the caller holds an empty string after a false result. True means a
    // row was found; its name may still be empty or "-1", which callers test.
    out[0] = '\0';
    if (step < 0 || step >= kBannerCount) return false;
    if (m_layout == 1) {
        const stPieceShopLayout1* row = gDataFileMan ? gDataFileMan->getPieceStoreLayout1(m_category) : nullptr;
        if (!row) return false;
        copyScene(row->raw, kLayout1Banners[step], out, size);
        return true;
    }
    if (m_layout == 3) {
        stPieceShopLayout3 row{};
        if (!selectedLayout3(row)) return false;
        copyScene(row.raw, kLayout3Banners[step], out, size);
        return true;
    }
    return false;
}

void cShopPuzzleLayer::SetStoreBanner() {
    unschedule(&cShopPuzzleLayer::UpdateBanner);
    CCZqUILayerEx* layout = getLayoutLayer();
    // Layouts 2 and 4 have no banner rows to rotate, so the call ends here with the old timer
    // stopped.
    if (!layout || !layout->getControl("<layer>event_normal") || (m_layout != 1 && m_layout != 3)) return;
    char first[kBannerWidth + 1];
    // A layout 1 row whose first name is "-1" gets no rotation, even if later names are filled.
    if (m_layout == 1 && (!bannerScene(0, first, sizeof first) || std::strcmp(first, "-1") == 0)) return;
    m_bannerStep = 0;
    // Draws the first picture right away; otherwise the area would wait a full interval before
    // showing it.
    UpdateBanner(0.0f);
    schedule(&cShopPuzzleLayer::UpdateBanner, kBannerInterval);
}

void cShopPuzzleLayer::showBannerIn(engine::Node* area) {
    if (!area || (m_layout != 1 && m_layout != 3)) return;
    // A "-1" step is skipped at once; three in a row leave the banner as it is.
    for (int tries = 0; tries < kBannerCount; ++tries) {
        // m_bannerStep holds the step to show next, so it may stand at 3 after the last banner and
        // wraps here.
        if (m_bannerStep > 2) m_bannerStep = 0;
        char scene[kBannerWidth + 1];
        const bool found = bannerScene(m_bannerStep, scene, sizeof scene);
        // Advances before the name is tested, so skipped steps are used up too. With the names A,
        // "-1" and C, the first call shows A, the second skips to C, and the third wraps round to
        // A.
        ++m_bannerStep;
        if (!found || scene[0] == '\0' || std::strcmp(scene, "-1") == 0) continue;
        CCZqUILayerEx* picture = CCZqUILayerEx::simpleUI(kShopFile, scene);
        // A scene that fails to load leaves the old picture standing, and the next call goes on
        // with the following step.
        if (!picture) return;
        // The old picture goes only once the new one exists, so the area is not left blank in
        // between.
        area->removeChildByTag(0);
        picture->setContentSize(area->getContentSize());
        area->addChild(picture, 0, 0);
        break;
    }
}

void cShopPuzzleLayer::UpdateBanner(float) {
    CCZqUILayerEx* layout = getLayoutLayer();
    showBannerIn(layout ? layout->getControl("<layer>event_normal") : nullptr);
}

void cShopPuzzleLayer::SetStoreScrollBanner(bool on) {
    // Stopping first prevents an old rotation from running on when the new list has no banner.
    unschedule(&cShopPuzzleLayer::UpdateScrollBanner);
    if (!on) return;
    m_bannerStep = 0;
    UpdateScrollBanner(0.0f);
    schedule(&cShopPuzzleLayer::UpdateScrollBanner, kBannerInterval);
}

void cShopPuzzleLayer::UpdateScrollBanner(float) {
    CCZqScrollLayer* list = GetPuzzleScrollLayer();
    // The placeholder is looked up anew on each tick, because SetPuzzleList may have rebuilt the
    // list since; when it is gone, showBannerIn gets null and returns.
    showBannerIn(list ? list->getItemByTag(kBannerItemTag) : nullptr);
}
