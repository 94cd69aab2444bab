/*
 * Builds the piece shop page and runs its tab bar, wish panel, timers, purchase follow-up and
 * button commands. Four layout layers are created hidden, and the current one is found through
 * m_layout, so the list, the side menu and the timers work on whichever layout was chosen last.
 * Offers come from the cNewPieceShop singleton and raw rows from the inventory's item manager,
 * while the page itself keeps the category, the chosen slide and the number of products shown.
 * Clearing a wish goes out as a network request; the panel changes when SetZzimItem and
 * UpdateZzimUIGauge run again.
 */
#include "cShopPuzzleLayer.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "screens/Card/cCardInfoPopup.h"
#include "screens/Card/cCardInfoScene.h"
#include "PieceShopUi.h"
#include "cItemShopTabPopup.h"
#include "model/Shop/cNewPieceEventStoreInfo.h"
#include "model/Shop/cNewPieceShop.h"
#include "cShopPieceItemBuyPopup.h"
#include "cShopPuzzleInfoPopups.h"
#include "cShopPuzzleSlot.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/GlobalTags.h"
#include "model/CNewSignManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/cOption.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "model/Data/GlobalGameConstants.h"

using pieceui::show;

namespace {

// Used twice per entry: with "<layer>" in front it names the holder control in the tab bar, and
// bare it names the scene played inside that holder.
constexpr const char* kEffects[] = {"fx_piece_1", "fx_piece_front", "fx_piece_back"};
constexpr int kCardPackType = 1;
// Stock ids from 1 to 9999 are looked up as skill store entries and ids from 10000 as items; 0 and
// negative ids match neither range.
constexpr int kLuckyItemStockEnd = 9999;
constexpr int kItemStockStart = 10000;

// Reads the table row straight from the item manager, not from the live offers. Null when there is
// no inventory or no item manager, so callers check the result before using it.
const _NEW_PIECE_STORE* pieceRow(int index) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    RondelItemManager* items = inventory ? inventory->getRondelItemManager() : nullptr;
    return items ? items->GetPieceStore(index) : nullptr;
}

void openGuide(const char* scene, int tag) {
    cShopPuzzleHelpInfoPopUp* guide = cShopPuzzleHelpInfoPopUp::node();
    if (guide && guide->initShopPuzzleHelpInfoPopup(pieceui::kShopFile, scene))
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(guide, tag, true);
}

}  // namespace

// Runs only the inherited init; the page stays without children until initShopPuzzleLayer is
// called. The result is autoreleased, so the caller has to add it to a parent or retain it.
cShopPuzzleLayer* cShopPuzzleLayer::node() {
    auto* layer = new cShopPuzzleLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

cShopPuzzleLayer::~cShopPuzzleLayer() {
    unschedule(&cShopPuzzleLayer::CheckRegeneratItemStartToShow);
    unschedule(&cShopPuzzleLayer::UpdateSlotItemTimeRemain);
    unschedule(&cShopPuzzleLayer::CheckTutorial);
}

bool cShopPuzzleLayer::initShopPuzzleLayer() {
    m_category = 1;
    m_layout = 4;
    m_bannerStep = 0;
    m_selectedSlide = 0;
    CreateUI();
    schedule(&cShopPuzzleLayer::CheckRegeneratItemStartToShow, 1.0f);
    // Success depends on the tab bar alone: a layout scene that fails to load is left out without
    // failing the page.
    return getTabBar() != nullptr;
}

// Can be run again on a built page, because the old child of a tag is removed before its
// replacement is added. The layout number i serves as scene suffix and as child tag: layout 3 is
// scene piece_bg_03 under tag 3.
void cShopPuzzleLayer::CreateUI() {
    for (int i = 1; i <= kLayoutCount; ++i) {
        char scene[16];
        std::snprintf(scene, sizeof scene, "piece_bg_%02d", i);
        removeChildByTag(i);
        if (CCZqUILayerEx* layout = CCZqUILayerEx::simpleUI(kBgFile, scene)) {
            // Layers stay hidden until SetCategoryLayout makes the one for the category visible.
            layout->setVisible(false);
            addChild(layout, 0, i);
        }
    }
    removeChildByTag(kTabBarTag);
    CCZqUILayerEx* bar = CCZqUILayerEx::simpleUI(kShopFile, "btn_piece");
    if (!bar) return;
    bar->setCommandTarget(this, &cShopPuzzleLayer::OnCommand);
    addChild(bar, 0, kTabBarTag);
    struct Tab {
        const char* label;
        const char* labelDown;
        const char* mark;
    };
    constexpr Tab tabs[] = {{"<_text>tab_beginner", "<_text>tab_beginner_d", "<_scene>begin_new"},
                            {"<_text>piece_item", "<_text>piece_item_d", "<_scene>item_new"},
                            {"<_text>piece_event", "<_text>piece_event_d", "<_scene>even_new"}};
    CNewSignManager* marks = CNewSignManager::sharedClass();
    const bool flags[] = {marks->isNewPieceCategory1(), marks->isNewPieceCategory2(), marks->isNewPieceCategory3()};
    for (int category = 1; category <= 3; ++category) {
        const stPieceShopDifine* row = gDataFileMan ? gDataFileMan->getPieceStoreDifineInfo(category) : nullptr;
        // A category without a row keeps the texts and the mark that the scene itself provides.
        if (!row) continue;
        const std::string name = pieceui::keyText(reinterpret_cast<const char*>(row->raw + 4), 16);
        const Tab& tab = tabs[category - 1];
        // Both labels get the same name because SetTabButtons swaps the tab's button for its "_d"
        // scene when the tab is selected.
        pieceui::setLabel(bar, tab.label, name);
        pieceui::setLabel(bar, tab.labelDown, name);
        show(bar, tab.mark, flags[category - 1]);
    }
}

// Null when the bar's scene could not be loaded or the page is not built yet; callers test for
// that.
CCZqUILayerEx* cShopPuzzleLayer::getTabBar() const { return dynamic_cast<CCZqUILayerEx*>(getChildByTag(kTabBarTag)); }

// m_layout doubles as the child tag, so changing it redirects the list and side menu lookups to
// another layer.
CCZqUILayerEx* cShopPuzzleLayer::getLayoutLayer() const { return dynamic_cast<CCZqUILayerEx*>(getChildByTag(m_layout)); }

CCZqScrollLayer* cShopPuzzleLayer::GetPuzzleScrollLayer() const {
    CCZqUILayerEx* layout = getLayoutLayer();
    return layout ? layout->getControlAsCCZqScrollLayer("<scroll>scroll_layer_mission") : nullptr;
}

// ---- the wish panel ----

void cShopPuzzleLayer::setPieceEffects(CCZqUILayerEx* bar, bool shown) {
    for (const char* name : kEffects) {
        std::string control = std::string("<layer>") + name;
        engine::Node* holder = bar->getControl(control.c_str());
        if (!holder) continue;
        // Hiding removes the sprites instead of making them invisible, so the next show starts
        // with fresh ones.
        if (!shown) {
            holder->removeAllChildrenWithCleanup(true);
            continue;
        }
        // Tag 0 marks an effect that is already playing. Without this check each redraw of the
        // panel would stack another sprite on top.
        if (holder->getChildByTag(0)) continue;
        if (CCZqSprite* effect = CCZqSprite::spriteMultiSceneWithFile(kShopFile, name)) {
            holder->addChild(effect, 0, 0);
            effect->aniSetPlayLoop(true);
            effect->playAnimation();
        }
    }
}

// Leaves the gauge and its number alone; UpdateZzimUIGauge hides those when the wish is not valid.
void cShopPuzzleLayer::showEmptyPanel(CCZqUILayerEx* bar) {
    show(bar, "<scene>piece_bg_non", true);
    show(bar, "<text>none_text", true);
    if (engine::Node* item = bar->getControl("<layer>item")) {
        item->removeAllChildrenWithCleanup(true);
        item->setVisible(false);
    }
    for (const char* name : {"<text>item_name", "<btn>go", "<btn>poke_cancel", "<btn>item"}) show(bar, name, false);
    setPieceEffects(bar, false);
}

void cShopPuzzleLayer::SetZzimItem(int index) {
    CCZqUILayerEx* bar = getTabBar();
    if (!pieceui::itemManagerReady() || !bar) return;
    // Has to come before the exits below, so that the timer of the previous wish cannot fire after
    // the panel has changed to another offer or to the empty state.
    bar->stopActionByTag(kExpiryActionTag);
    const cNewPieceEventStoreInfo* offer = cNewPieceShop::sharedClass()->getNewPieceEventStoreInfo(index);
    if (!offer) {
        showEmptyPanel(bar);
        return;
    }
    bool valid = !cNewPieceShop::IsBoughtOut(*offer);
    const int kind = offer->getKind();
    const int64_t end = offer->getEndTime();
    // Kinds 2 to 4 with an end time above 0 are the time-limited sales; other offers stay valid
    // here as long as they are not bought out.
    if (valid && kind >= 2 && kind <= 4 && end > 0) {
        const int64_t now = cGlobal::sharedClass()->getServerTime();
        if (now > end) {
            valid = false;
        } else {
            // The delay is the time left: with end 1000 and now 940 the callback runs after 60
            // seconds. When now equals end the offer still counts as valid and the delay is 0.
            engine::Action* expiry = engine::Sequence::create(engine::DelayTime::create(static_cast<float>(end - now)),
                                                              engine::CallFunc::create(this, &cShopPuzzleLayer::expiredZzim), nullptr);
            // The tag is how the next SetZzimItem call finds and stops this timer.
            expiry->setTag(kExpiryActionTag);
            bar->runAction(expiry);
        }
    }
    if (!valid) {
        showEmptyPanel(bar);
        return;
    }
    const _NEW_PIECE_STORE& row = offer->getPieceStore();
    const int64_t pieces = pieceui::newPieces();
    // Having exactly the price is enough: 50 pieces against a price of 50 turn the effects on. A
    // negative piece count is refused whatever the price.
    const bool enough = pieces >= 0 && pieces >= row.iStore_Price;
    show(bar, "<scene>piece_bg_non", false);
    show(bar, "<text>none_text", false);
    if (CCZqLayer* item = bar->getControlAsCCZqLayer("<layer>item")) {
        item->setVisible(true);
        item->removeAllChildrenWithCleanup(true);
        // Three cases: a row that passes CheckPieceItemCount gets the pack picture, a row
        // SetItemUI returns true for is shown without the item button, and the remaining rows keep
        // that button.
        if (cNewPieceShop::CheckPieceItemCount(&row)) {
            pieceui::addPackPicture(item, row);
            pieceui::showWithIndex(bar, "<btn>item", index);
        } else if (cNewPieceShop::SetItemUI(this, &row, item)) {
            show(bar, "<btn>item", false);
        } else {
            pieceui::showWithIndex(bar, "<btn>item", index);
        }
    }
    show(bar, "<text>item_name", true);
    pieceui::setLabel(bar, "<text>item_name", offer->getName());
    // The index attached here is what OnCommand reads back with indexOf when the button is
    // pressed.
    pieceui::showWithIndex(bar, "<btn>go", index);
    show(bar, "<btn>poke_cancel", true);
    setPieceEffects(bar, enough);
}

void cShopPuzzleLayer::askToClearWish(int index) {
    // An index of 0 or below means there is no wish to clear. A wish of 12 found invalid sends one
    // request; later redraws see 12 in m_clearAskedFor and stay quiet until the server's answer
    // changes the wish.
    if (index <= 0 || m_clearAskedFor == index) return;
    m_clearAskedFor = index;
    cNet::sharedClass()->SendCS_PIECESTORE_DIBS(-1);
}

void cShopPuzzleLayer::UpdateZzimUIGauge() {
    CCZqUILayerEx* bar = getTabBar();
    if (!pieceui::itemManagerReady() || !bar) return;
    cNewPieceShop* shop = cNewPieceShop::sharedClass();
    const int index = shop->getShopPieceZzimIndex();
    const cNewPieceEventStoreInfo* offer = shop->getNewPieceEventStoreInfo(index);
    // Expiry is tested here as well as in SetZzimItem, so a redraw of the gauge notices an ended
    // sale even if the panel's timer has not fired.
    const bool valid = offer && !cNewPieceShop::IsBoughtOut(*offer) && !cNewPieceShop::IsExpired(*offer);
    if (!valid) {
        show(bar, "<layer>gauge", false);
        show(bar, "<text>num", false);
        askToClearWish(index);
        return;
    }
    // A valid wish re-arms the request, so the same product can be given up again if it becomes
    // invalid later.
    m_clearAskedFor = 0;
    // A negative piece count is drawn as an empty gauge.
    pieceui::fillGauge(bar, std::max<int64_t>(pieceui::newPieces(), 0), offer->getPieceStore().iStore_Price);
}

// Reaches the slots of the current layout's list. The cast skips entries that are not product
// slots, such as the banner placeholder.
void cShopPuzzleLayer::UpdateSlotItemZzimBtn() {
    CCZqScrollLayer* list = GetPuzzleScrollLayer();
    if (!list) return;
    for (int i = 0; i < list->getItemCount(); ++i)
        if (auto* slot = dynamic_cast<cShopPuzzleSlot*>(list->getItemByIndex(i))) slot->UpdateZzimState();
}

// Run by the timer started in SetZzimItem. It asks for the wish that is set at the moment of
// firing, not for the one the timer was started with.
void cShopPuzzleLayer::expiredZzim() { askToClearWish(cNewPieceShop::sharedClass()->getShopPieceZzimIndex()); }

void cShopPuzzleLayer::ZzimItemStoreMove(int index) {
    const _NEW_PIECE_STORE* row = pieceRow(index);
    if (!row) return;
    const int category = row->iStore_Category;
    // The layout has to be set before the list is built, because SetPuzzleList filters by
    // m_layout. When the category is already open, the tabs and the layout are left as they are.
    if (category != m_category) {
        m_category = category;
        SetCategoryLayout(category);
        SetTabButtons(category);
        UpdateNewSubTab(category);
    }
    const int32_t side = row->iStore_SideMenu;
    // Must follow SetCategoryLayout, which resets the slide to the first side menu row and would
    // overwrite this choice. Products without a side menu entry keep the current slide.
    if (side > 0) {
        m_selectedSlide = side;
        UpdateSideMenu();
    }
    SetPuzzleList(m_category, index);
}

// ---- purchases ----

bool cShopPuzzleLayer::CheckItemCardAndLuckyItem(const _NEW_PIECE_STORE* row) {
    if (!row) return false;
    SkillManager* skills = cGlobal::sharedClass()->getSkillManager();
    // The first entry that qualifies decides for the whole row, so a bundle with one random pack
    // among fixed items returns true. Entries whose records are not found are passed over.
    for (const STORE_ITEM_INFO& entry : row->items) {
        const int32_t stock = entry.iStore_Item_StockID;
        if (stock >= kItemStockStart) {
            const _ITEM_INFO* item = cGlobal::sharedClass()->GetItemInfo(stock);
            if (item && item->itemType == kCardPackType && !cUtil::IsFixedCardPack(item)) return true;
        } else if (stock >= 1 && stock <= kLuckyItemStockEnd && skills) {
            const _SKILL_STORE_INFO* store = skills->GetSkillStoreInfo(stock);
            if (!store) continue;
            // A skill store entry without a fixed skill counts as a lucky item whatever its grade.
            if (store->skillUID == 0) return true;
            const _SKILL_UID_INFO* skill = skills->GetSkillUIDInfo(store->skillUID);
            // Grade 5 and up qualifies; a grade 4 skill lets the search go on to the next entry.
            if (skill && skill->itemGrade > 4) return true;
        }
    }
    return false;
}

bool cShopPuzzleLayer::PieceItemBuyEnd(bool countsArrived) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    auto* buy = dynamic_cast<cShopPieceItemBuyPopup*>(popups->getInstantPopupByTag(tagPOPMGR_instant_cPuzzleItemSelectInfoPopUp));
    if (!buy) return false;
    // Read the index before the popup is removed below, since the popup may not outlive its
    // removal.
    const int index = buy->getPieceStoreIndex();
    const _NEW_PIECE_STORE* row = pieceRow(index);
    if (!row) return false;
    const int kind = row->iStore_Type;
    // Types 1, 3 and 4 take two calls: the first, with countsArrived false, just frees the button,
    // and the second, with true, closes the popup and redraws the slot. Other types finish on the
    // first call.
    if ((kind == 1 || kind == 3 || kind == 4) && !countsArrived) {
        // The buy counts come next; the popup stays and its button waits no longer.
        buy->releasePurchaseButton();
        return true;
    }
    popups->removeInstantPopupByTag(tagPOPMGR_instant_cPuzzleItemSelectInfoPopUp);
    // Rows with a random pack or a lucky item skip this result popup, because they open with a
    // result of their own.
    if (!CheckItemCardAndLuckyItem(row)) cItemShopTabPopup::showPopupPieceItemBuyResult(8, index);
    if (CCZqScrollLayer* list = GetPuzzleScrollLayer())
        for (int i = 0; i < list->getItemCount(); ++i)
            if (auto* slot = dynamic_cast<cShopPuzzleSlot*>(list->getItemByIndex(i)))
                if (slot->getPieceStoreIndex() == index) slot->SetSlot();
    return true;
}

// ---- timers ----

void cShopPuzzleLayer::UpdateSlotItemTimeRemain(float) {
    CCZqScrollLayer* list = GetPuzzleScrollLayer();
    if (!list) return;
    for (int i = 0; i < list->getItemCount(); ++i) {
        auto* slot = dynamic_cast<cShopPuzzleSlot*>(list->getItemByIndex(i));
        // Entries that are not product slots give a null offer here and are skipped.
        const cNewPieceEventStoreInfo* offer = slot ? slot->getPieceStore() : nullptr;
        if (offer && offer->getKind() >= 2 && offer->getKind() <= 4) slot->SetItemLimitValue();
    }
}

void cShopPuzzleLayer::CheckRegeneratItemStartToShow(float) {
    // Waits while a reconnect is going on or the data is not ready; the next tick, a second later,
    // tries again.
    if (cSceneManager::sharedClass()->IsStayReconnected() || !pieceui::itemManagerReady() || !GetPuzzleScrollLayer()) return;
    int onSale = 0;
    for (const auto& [index, offer] : cNewPieceShop::sharedClass()->getOffers()) {
        const _NEW_PIECE_STORE& row = offer.getPieceStore();
        const int32_t side = row.iStore_SideMenu;
        if (row.iStore_Category == m_category && (side == m_selectedSlide || side == -1) && offer.getStateOnOff())
            ++onSale;
    }
    // Rebuilds when more offers are on sale than the list shows: 6 against 5 does, 4 against 5
    // does not, so an ending sale alone leaves the list in place. The rebuild passes no focus and
    // returns the list to its start.
    if (onSale > m_shownCount) SetPuzzleList(m_category, -1);
}

void cShopPuzzleLayer::CheckTutorial(float) {
    // SelectPuzzleTab schedules this with no delay, so it runs after the tab change has finished
    // and the list is filled. One run is enough.
    unschedule(&cShopPuzzleLayer::CheckTutorial);
    CCZqScrollLayer* list = GetPuzzleScrollLayer();
    cTutorialManager* tutorials = cTutorialManager::sharedClass();
    if (!tutorials->GetTutorialClear(TUTORIAL_STAR_CANDY) && list && list->getItemCount() > 0)
        tutorials->playTutorial(TUTORIAL_STAR_CANDY, true, false);
}

void cShopPuzzleLayer::CheckFirstNewPieceStoreIn() {
    cOption* option = cGlobal::sharedClass()->getOption();
    // The guide waits until the star candy tutorial is cleared, so the two do not appear together.
    // The option flag reads true as long as the first visit is still ahead.
    if (!option || !cTutorialManager::sharedClass()->GetTutorialClear(TUTORIAL_STAR_CANDY) ||
        !option->getFirstPieceStoreIn())
        return;
    openGuide("piece_info", tagPOPMGR_instant_cPieceGuidePopup);
    option->SaveFirstNewPieceStoreIn();
}

void cShopPuzzleLayer::CheckPieceCountNormarMax() {
    // Reaching the limit exactly already shows the notice.
    if (pieceui::newPieces() < MAX_NEW_PIECE_NOMAL) return;
    cShopPieceCountMaxPopUp* notice = cShopPieceCountMaxPopUp::node();
    if (notice && notice->initShopPieceCountMaxPopup())
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(notice, tagPOPMGR_instant_cPieceCountMaxPopup, true);
}

// ---- commands ----

void cShopPuzzleLayer::openCardDetails(engine::Node* node) {
    cCardInfoScene* card = nullptr;
    // The pressed button sits somewhere inside a card, so the search climbs from the node itself
    // through its parents to the nearest card scene. A press outside a card does nothing.
    for (engine::Node* n = node; n && !card; n = n->getParent()) card = dynamic_cast<cCardInfoScene*>(n);
    const _ITEM_INFO* item = card ? card->getCardItemInfo() : nullptr;
    if (!item) return;
    cCardInfoPopup* details = cCardInfoPopup::node();
    if (details && details->InitCardInfoPopup(item, card->getCardGradeType(), false, nullptr, true))
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(details, tagPOPMGR_instant_cCardInfoPopup_Puzzle, true);
}

void cShopPuzzleLayer::OnCommand(engine::Node* node, void* command) {
    cSoundManager::sharedClass()->PlaySE(pieceui::kButtonSound, false);
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    // While the script system runs its out-of-game layer, it receives the command and the page
    // does not react itself.
    if (g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer()) {
        CScriptMgr::sharedClass()->OnCommand(node, name, "");
        return;
    }
    auto is = [name](const char* want) { return std::strcmp(name, want) == 0; };
    const char* tabs[] = {"<btn>beginner", "<btn>piece_item", "<btn>piece_event"};
    for (int sub = 1; sub <= 3; ++sub)
        if (is(tabs[sub - 1])) {
            // The page does not switch itself: it hands main tab 3 and the sub tab to the shop
            // popup. Without that popup the press has no effect.
            if (cItemShopTabPopup* shop = cItemShopTabPopup::getCurrentScenePopup()) shop->UpdateTab(3, sub);
            return;
        }
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (is("<btn>go")) {
        ZzimItemStoreMove(pieceui::indexOf(node));
    } else if (is("<btn>poke_cancel")) {
        // A cancel by the player skips askToClearWish, so a request sent earlier for the same wish
        // does not block it.
        cNet::sharedClass()->SendCS_PIECESTORE_DIBS(-1);
    } else if (is("<btn>item_piece")) {
        // For side menu entries the index is a slide number, not a store index. It has to be set
        // before the two calls below, which both read it.
        m_selectedSlide = pieceui::indexOf(node);
        UpdateSideMenu();
        SetPuzzleList(m_category, -1);
    } else if (is("<btn>bg")) {
        openCardDetails(node);
    } else if (is("<btn>slot")) {
        SkillManager* skills = cGlobal::sharedClass()->getSkillManager();
        // Here the index attached to the button is a skill UID; an unknown one opens nothing.
        const _SKILL_UID_INFO* skill = skills ? skills->GetSkillUIDInfo(pieceui::indexOf(node)) : nullptr;
        cShopPuzzleLuckyItemInfo* info = skill ? cShopPuzzleLuckyItemInfo::node() : nullptr;
        if (!info) return;
        info->InitLuckyItemInfo(skill->skillUID);
        popups->instantPopupCurSceneAddChild(info, tagPOPMGR_instant_cPuzzleLuckyItemInfo, true);
    } else if (is("<btn>item")) {
        cShopPuzzleNormalItemInfo* info = cShopPuzzleNormalItemInfo::node();
        if (info && info->initShopPuzzleNormalItemInfo(pieceui::indexOf(node)))
            popups->instantPopupCurSceneAddChild(info, tagPOPMGR_instant_cPieceNormalItemInfoPopup, true);
    } else if (is("<btn>books")) {
        openGuide("piece_info", tagPOPMGR_instant_cPieceGuidePopup);
    }
}
