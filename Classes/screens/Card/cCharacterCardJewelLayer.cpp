/*
 * Runs the jewel screen of the card UI: a list of cards with sockets, a list of jewels and a set
 * of panels of which the current state decides the visible ones. Button commands change the state
 * through changeJewelState(), and JewelChangeUIUpdate() then shows the matching panels. Tapped
 * jewels collect in m_selection, and the counts on screen are the owned amount minus that
 * selection, so both must change together. Binding and sale requests go out through cNet, and
 * UpdateInventoryJewel() rebuilds lists and panels from the account data.
 */
#include "cCharacterCardJewelLayer.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqUILayerEx.h"
#include "client/cNet.h"
#include "CardEnchantTabParts.h"
#include "cCardInfoScene.h"
#include "cCardInfoSceneCover.h"
#include "ui/CCZqSprite.h"
#include "cCardSocketBindJewelView.h"
#include "cItemListLayer.h"
#include "cJewelHelpInfoPopUp.h"
#include "cJewelInfoScene.h"
#include "ui/CCZqScrollLayerEx.h"
#include "cJewelTradeBoxOpenEffect.h"
#include "cSlotItemLayer.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "cCharacterCardScene.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cPlayer.h"
#include "model/Data/DiceJewelRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"

using namespace enchanttab;

namespace {

constexpr int kTabSound = 52;
constexpr int kShopTab = 4;
constexpr int kCoinPrice = 2;
// A shop page passed to BuildGotoShop(). It equals kCoinPrice only by value; that one is compared
// with a currency type, so the two must not be merged.
constexpr int kCoinShop = 2;
constexpr int kGoldShop = 5;
constexpr int kUniqueMaxGroup = 3;
constexpr int kJewelKind = 39;
// The highest socket index, not a count: valid sockets are 0, 1 and 2, which is why the range
// checks use <= and >.
constexpr int kMaxSocket = 2;
constexpr int kSellBoxType = 5;
// The order matters. InitJewelView() treats the first three as hidden backgrounds on the lowest
// layer, and m_panels is filled in this same order so that getPanel() can match a name to its
// index.
constexpr const char* kPanels[] = {"jewel_bg_back1", "jewel_bg_back2", "jewel_bg_back3", "target_card",
                                   "jewel_Equip",    "jewel_sell",     "jewel_UnEquip",  "jewel_change"};

cPopUpManager* popups() { return cPopUpManager::sharedClass(); }
cJewelManager* jewels() { return cJewelManager::sharedClass(); }

const _ITEM_INFO* itemOf(int jewelId) { return cGlobal::sharedClass()->getItemInfo(jewelId); }

std::string jewelName(int jewelId) { return nameOf(itemOf(jewelId)); }

// A jewel without an inventory record counts as 0, so callers need no separate check for jewels
// the player has never had.
int ownedCount(int jewelId) {
    cJewelItem* item = jewels()->GetJewelItem(jewelId);
    return item ? item->GetHaveItem()->Quantity : 0;
}

void guide(const char* key) { cUtil::ShowGuideNotice(text(key).c_str(), true, true); }

bool guideRunning() { return g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer(); }

// In the jewel guide the manager answers with the guide's dummy socket card.
const stSOCKET_INFO* socketsOf(int64_t uid) {
    cJewelBindItem* bind = uid > 0 ? jewels()->GetJewelBindItem(uid) : nullptr;
    return bind ? bind->GetHaveItem()->Socket : nullptr;
}

}  // namespace

cCharacterCardJewelLayer* cCharacterCardJewelLayer::node() {
    auto* layer = new cCharacterCardJewelLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

cCharacterCardJewelLayer::~cCharacterCardJewelLayer() {
    // The map holds one reference to each item made by copySelectionForServer(), and this gives
    // back those of the last sale request.
    for (auto& e : m_sendServerJewel)
        if (e.second) e.second->release();
}

void cCharacterCardJewelLayer::InitJewelView() {
    if (cJewelItemListLayer* list = cJewelItemListLayer::node()) {
        // The jewel list reports to its own handler, while the card list and the panels share
        // OnCommand(). A new button therefore has to be handled according to the layer it sits on.
        list->setCommandTarget(this, &cCharacterCardJewelLayer::OnCommandJewelInventory);
        show(list, "<scene>jewel_pop_2", false);
        show(list, "<scene>change_pop", false);
        // The trade and sale buttons each carry a hidden effect shown in their state.
        for (const auto& [button, tag] : {std::pair<const char*, int>{"<btn>change_btn", kTradeEffectTag},
                                          {"<btn>sell_btn", kSellEffectTag}}) {
            engine::Node* control = list->getControl(button);
            CCZqSprite* effect = control ? CCZqSprite::spriteMultiSceneWithFile(kFile, kButtonEffectScene) : nullptr;
            if (!effect) continue;
            // UpdateInventoryState() finds the effect again by its tag and shows it only while the
            // state is a sale or a trade.
            effect->setVisible(false);
            control->addChild(effect, 0, tag);
        }
        addChild(list, 2, kJewelListTag);
    }
    if (cJewelCardListLayer* cards = cJewelCardListLayer::node()) {
        cards->setCommandTarget(this, &cCharacterCardJewelLayer::OnCommand);
        // The list fills a cell with its card face as the cell comes into view.
        if (CCZqScrollLayerEx* scroll = cards->getScrollLayer()) scroll->setDelegate(cards);
        addChild(cards, 2, kCardListTag);
    }
    int i = 0;
    for (const char* scene : kPanels) {
        CCZqUILayerEx* panel = CCZqUILayerEx::simpleUI(kFile, scene);
        if (!panel) {
            // A panel that fails to load still takes a slot. Without the null entry, each later
            // panel would move one index down and getPanel() would return the wrong one.
            m_panels.push_back(nullptr);
            ++i;
            continue;
        }
        panel->setCommandTarget(this, &cCharacterCardJewelLayer::OnCommand);
        // Indexes 0 to 2 are the backgrounds, hidden and at depth 0; the rest start visible at
        // depth 1. This is only a starting point, since showPanels() sets the visibility of all
        // eight.
        panel->setVisible(i > 2);
        addChild(panel, i < 3 ? 0 : 1);
        m_panels.push_back(panel);
        ++i;
    }
}

cJewelItemListLayer* cCharacterCardJewelLayer::getJewelListLayer() const {
    return dynamic_cast<cJewelItemListLayer*>(getChildByTag(kJewelListTag));
}

cJewelCardListLayer* cCharacterCardJewelLayer::getCardListLayer() const {
    return dynamic_cast<cJewelCardListLayer*>(getChildByTag(kCardListTag));
}

// Finds the face by the cell's UID. The result is null when the card is not listed, and also when
// its cell has not been filled yet, so callers have to accept null for a card that exists.
cCardInfoScene* cCharacterCardJewelLayer::getListedCardFace(int64_t uid) const {
    cJewelCardListLayer* list = getCardListLayer();
    CCZqScrollLayerEx* scroll = list ? list->getScrollLayer() : nullptr;
    for (int i = 0; scroll && i < scroll->getItemCount(); ++i) {
        auto* row = dynamic_cast<cSlotItemLayer*>(scroll->getItemByIndex(i));
        engine::Node* item = row && row->getOwnedUID() == uid ? row->getControl("<layer>item") : nullptr;
        if (item) return dynamic_cast<cCardInfoScene*>(item->getChildByTag(0));
    }
    return nullptr;
}

void cCharacterCardJewelLayer::drawCardCells() {
    cJewelCardListLayer* list = getCardListLayer();
    CCZqScrollLayerEx* scroll = list ? list->getScrollLayer() : nullptr;
    if (!scroll) return;
    // The scroll layer's updates stay locked while the old cells go and the new ones are added,
    // and are released once the list is complete.
    scroll->lockUpdateItem();
    scroll->removeAllItems();
    // An empty cell per card, filled as it comes into view; the cells join the list in one batch.
    std::vector<engine::Node*> rows;
    rows.reserve(m_cards.size());
    for (int64_t uid : m_cards) {
        cSlotItemLayer* row = cardOf(uid) ? cSlotItemLayer::simpleUI(kFile, kCardCellScene) : nullptr;
        if (!row) continue;
        row->setSlotType(SLOT_ITEM_NONE);
        // The UID is all an empty cell knows; fillCardCell() uses it later to look up the card.
        // The load flag set to false below marks the cell as still to be filled.
        row->setOwnedUID(uid);
        row->setIsLoadComplete(false);
        rows.push_back(row);
    }
    scroll->addItems(rows);
    scroll->unlockUpdateItem();
}

// Builds the face of one cell on demand. The card is looked up by UID at that moment, so a card
// that has left the inventory since drawCardCells() just leaves its cell empty.
void cCharacterCardJewelLayer::fillCardCell(cSlotItemLayer* cell, engine::Node* itemLayer) {
    cJewelCardListLayer* list = getCardListLayer();
    const int64_t uid = cell ? cell->getOwnedUID() : 0;
    cRondelItem* card = cardOf(uid);
    if (!list || !itemLayer || !card) return;
    cCardInfoScene* face = cCardInfoScene::create();
    if (!face || !face->InitCardInfo_RondelItem(card, false, list->cellHandler())) return;
    face->UpdateSize(itemLayer->getContentSize(), false);
    face->InitJewelSocket(uid, socketsOf(uid), cCardInfoScene::Handler(), true);
    if (cCardInfoSceneCover* cover = face->createCardInfoCover(card)) {
        cover->setCardLockSprite(card->getIsLock());
        // Cells are filled after a choice may already have been made, so the highlight is decided
        // here too and not only in markChosenCard().
        cover->setCardCoverHighLight(uid == m_cardUID ? CARD_COVER_HIGHLIGHT_SWAP_SELECT : CARD_COVER_HIGHLIGHT_NONE, true);
    }
    face->SetBuff(card->getEventBuffUID());
    face->UpdateTreasureState();
    face->UpdateEquipCover();
    // Tag 0 is how getListedCardFace() and markChosenCard() find the face again; changing it here
    // means changing it there.
    itemLayer->addChild(face, 0, 0);
}

// Brings the faces already built in line with m_cardUID: other cards lose the highlight, every
// face gets its sockets drawn again, and the chosen card is highlighted last. With m_cardUID at -1
// this only clears.
void cCharacterCardJewelLayer::markChosenCard() {
    cJewelCardListLayer* list = getCardListLayer();
    CCZqScrollLayerEx* scroll = list ? list->getScrollLayer() : nullptr;
    // The cells already filled; a cell filled later takes the mark as it is made.
    for (int i = 0; scroll && i < scroll->getItemCount(); ++i) {
        auto* row = dynamic_cast<cSlotItemLayer*>(scroll->getItemByIndex(i));
        engine::Node* item = row ? row->getControl("<layer>item") : nullptr;
        auto* face = item ? dynamic_cast<cCardInfoScene*>(item->getChildByTag(0)) : nullptr;
        if (!face) continue;
        const int64_t uid = row->getOwnedUID();
        if (cCardInfoSceneCover* cover = face->getCardInfoSceneCover(); cover && uid != m_cardUID)
            cover->setCardCoverHighLight(CARD_COVER_HIGHLIGHT_NONE, true);
        face->InitJewelSocket(uid, socketsOf(uid), cCardInfoScene::Handler(), true);
    }
    if (cCardInfoScene* chosen = getListedCardFace(m_cardUID))
        if (cCardInfoSceneCover* cover = chosen->getCardInfoSceneCover())
            cover->setCardCoverHighLight(CARD_COVER_HIGHLIGHT_SWAP_SELECT, true);
}

void cCharacterCardJewelLayer::drawJewelCells() {
    cJewelItemListLayer* list = getJewelListLayer();
    CCZqScrollLayerEx* scroll = list ? list->getScrollLayer() : nullptr;
    if (!scroll) return;
    scroll->removeAllItems();
    int idx = 0;
    for (const JewelCell& c : m_cells) {
        cJewelInfoScene* cell = cJewelInfoScene::node();
        // Padding cells carry jewel 0. They get null for both the table row and the record, which
        // makes an empty cell.
        const JEWEL_INFO* info = c.jewelID > 0 ? jewels()->GetJewelInfo(c.jewelID) : nullptr;
        cJewelItem* item = c.jewelID > 0 ? jewels()->GetJewelItem(c.jewelID) : nullptr;
        const stRONDEL_JEWEL shown{c.jewelID, c.shown};
        if (!cell || !cell->InitJewelScene(info, c.jewelID > 0 ? &shown : nullptr, idx, false)) {
            // The index advances even when a cell cannot be built, so the number handed to later
            // cells still matches their position in m_cells.
            ++idx;
            continue;
        }
        if (item) cell->SetNewJewel(item->getIsNew(), kNewMarkTag);
        scroll->addItem(cell);
        ++idx;
    }
    setLabel(list, "<_text>bg_info", "");
    show(list, "<_text>bg_info", m_cells.empty());
}

CCZqUILayerEx* cCharacterCardJewelLayer::getPanel(const char* scene) const {
    for (size_t i = 0; i < m_panels.size() && i < std::size(kPanels); ++i)
        if (is(kPanels[i], scene)) return m_panels[i];
    return nullptr;
}

// ---- state ----

void cCharacterCardJewelLayer::changeJewelState(int s) {
    m_JewelPreviousState = m_eJewelState;
    if (s == kStateNoCard || s == kStateCard) s = m_cardUID > 0 ? kStateCard : kStateNoCard;
    m_eJewelState = s;
}

// Resets sort order, trade box, selection, pending sale copies and tab, then rebuilds everything.
// The chosen card is not reset, so if m_cardUID is still set the state ends as kStateCard and the
// rebuild shows that card again.
void cCharacterCardJewelLayer::setDefaultJewelUI() {
    m_sortType = 0;
    m_tradeBox = 0;
    setEmptySelectJewelList();
    m_listType = kListNormal;
    for (auto& e : m_sendServerJewel)
        if (e.second) e.second->release();
    m_sendServerJewel.clear();
    changeJewelInventoryTab(kListNormal);
    changeJewelState(kStateNoCard);
    UpdateInventoryJewel();
}

void cCharacterCardJewelLayer::closeJewelPopups() {
    for (int tag : {kBindPopupTag, kReplacePopupTag, kUnequipPopupTag, kTradeBoxPopupTag, kTradeConfirmTag, kSellResultTag,
                    cCardSocketJewelUnequipEffect::kInstantTag})
        popups()->removeInstantPopupByTag(tag);
    // The popups that report a result stay open while the scene manager says it is in its
    // reconnected state; the ones above are closed either way.
    if (!cSceneManager::sharedClass()->IsStayReconnected())
        for (int tag : {cCardSocketBindJewelView::kResultBoxTag, cCardSocketJewelUnequipEffect::kResultBoxTag, kReceivedPopupTag})
            popups()->removeInstantPopupByTag(tag);
}

// The full refresh after account data has changed. Popups and selection go first, because both may
// refer to jewels or cards that are no longer there. Then the lists and panels are rebuilt, and
// finally the card choice is checked: a card still found is shown again, a vanished one is
// dropped, and with none the prompt plays.
void cCharacterCardJewelLayer::UpdateInventoryJewel() {
    m_cards.clear();
    closeJewelPopups();
    setEmptySelectJewelList();
    m_jewelID = 0;
    UpdateInventoryCardList();
    UpdateOwnedJewelList(m_listType == kListUnset ? kListNormal : m_listType);
    JewelChangeUIUpdate(m_eJewelState);
    if (m_cardUID > 0 && cardOf(m_cardUID)) ShowSelectEquip(m_cardUID);
    else if (m_cardUID > 0) RestoreSelectEquip();
    else loopPrompt(true);
}

cRondelItem* cCharacterCardJewelLayer::cardOf(int64_t uid) {
    cInventory* inv = inventory();
    if (!inv || uid <= 0) return nullptr;
    // A real inventory card comes first. The dummy is looked up only while the guide is running,
    // so outside it a dummy UID resolves to null like any unknown UID.
    if (cRondelItem* card = inv->GetItem(uid)) return card;
    return guideRunning() ? inv->GetDummyItem(uid) : nullptr;
}

void cCharacterCardJewelLayer::UpdateInventoryCardList() {
    m_cards.clear();
    cInventory* inv = inventory();
    if (!inv) return;
    std::vector<int64_t> owned;
    inv->GetHaveItemList(kCardType, owned, m_sortType);
    // While the jewel guide runs the list holds only its dummy socket card.
    const int64_t dummy = jewels()->getScriptDummySocketCard()->GetHaveItem()->OwnedItemUID;
    // The manager answers the dummy's UID with the dummy object itself only during the guide, so
    // comparing the pointers tells whether the guide is active. The owned list is then replaced,
    // not extended.
    if (dummy > 0 && jewels()->GetJewelBindItem(dummy) == jewels()->getScriptDummySocketCard()) {
        if (cardOf(dummy)) owned.assign(1, dummy);
        else owned.clear();
    }
    for (int64_t uid : owned) {
        const stSOCKET_INFO* sockets = socketsOf(uid);
        // A group of 0 in the first socket means the card has no socket to use, and such a card is
        // left out. Sockets that are open but hold no jewel still count, since only GroupID is
        // tested.
        if (sockets && sockets[0].GroupID != 0) m_cards.push_back(uid);
    }
    drawCardCells();
}

// Returns 0 for an index outside 0 to 2, for a card without a socket record and for an empty
// socket alike, so a caller cannot tell these apart from the result.
int cCharacterCardJewelLayer::GetBindJewelID(int64_t cardUid, int socket) const {
    if (socket < 0 || socket > kMaxSocket) return 0;
    const stSOCKET_INFO* sockets = socketsOf(cardUid);
    return sockets ? sockets[socket].JewelID : 0;
}

// ---- jewel lists ----

void cCharacterCardJewelLayer::changeJewelInventoryTab(int listType) {
    // Anything other than kListUnique falls back to the normal tab, so m_listType is never left
    // unset after this call. The button of the open tab is disabled and the other enabled.
    m_listType = listType == kListUnique ? kListUnique : kListNormal;
    cJewelItemListLayer* list = getJewelListLayer();
    enable(list, "<btn>tabNormalJewel", m_listType != kListNormal);
    enable(list, "<btn>tapUniqueJewel", m_listType != kListUnique);
    enable(getPanel("jewel_Equip"), "<btn>change_btn", m_listType == kListNormal);
    UpdateOwnedJewelList(m_listType);
}

// Rebuilds m_cells and redraws. The unique tab lists only jewels the player owns; the normal tab
// lists each jewel in the table that has a display order, owned or not. Both subtract what is
// already selected: with 5 owned and 2 selected, the cell shows 3.
void cCharacterCardJewelLayer::UpdateOwnedJewelList(int listType) {
    m_cells.clear();
    if (listType == kListUnique) {
        std::vector<cJewelItem*> owned;
        jewels()->GetHaveItemList(kJewelKind, owned);
        for (cJewelItem* item : owned) {
            const JEWEL_INFO* info = item ? item->GetHaveItemInfo() : nullptr;
            const stRONDEL_JEWEL rec = item ? item->getHaveItem() : stRONDEL_JEWEL{};
            // Keeps grades above JEWEL_HIGH in groups up to 3 with at least one piece. The normal
            // tab uses the opposite grade test, so a jewel cannot appear in both.
            if (!info || info->grade <= JEWEL_HIGH || info->GroupID > kUniqueMaxGroup || rec.Quantity <= 0) continue;
            m_cells.push_back({rec.JewelID, rec.Quantity - getSelectCount(rec.JewelID)});
        }
        // A short list is padded with blank cells up to the minimum; a longer one keeps its own
        // length.
        const size_t cells = std::max<size_t>(kUniqueMinCells, m_cells.size());
        while (m_cells.size() < cells) m_cells.push_back({0, 0});
    } else {
        RondelItemManager* t = tables();
        if (!t) return;
        // A multimap sorts by display order and keeps jewels that share the same order value; a
        // plain map would drop all but one of them.
        std::multimap<int, int> byOrder;
        for (const auto& e : t->GetJewelInfoMap()) {
            const _ITEM_INFO* item = itemOf(e.first);
            if (!item || item->displayOrder <= 0 || e.second.grade > JEWEL_HIGH) continue;
            byOrder.emplace(static_cast<int>(item->displayOrder), e.first);
        }
        for (const auto& e : byOrder) m_cells.push_back({e.second, ownedCount(e.second) - getSelectCount(e.second)});
    }
    drawJewelCells();
}

// ---- selection ----

int cCharacterCardJewelLayer::getSelectCount(int jewelId) const {
    for (const stRONDEL_JEWEL& s : m_selection)
        if (s.JewelID == jewelId) return s.Quantity;
    return 0;
}

// Changes the displayed amount in two places: m_cells, and the cells already in the scroll layer.
// Selecting a jewel therefore needs no rebuild of the list. A negative delta takes pieces out of
// the list and a positive one puts them back.
void cCharacterCardJewelLayer::moveShown(int jewelId, int delta) {
    for (JewelCell& c : m_cells)
        if (c.jewelID == jewelId) c.shown += delta;
    cJewelItemListLayer* list = getJewelListLayer();
    CCZqScrollLayerEx* scroll = list ? list->getScrollLayer() : nullptr;
    for (int i = 0; scroll && i < scroll->getItemCount(); ++i)
        if (auto* cell = dynamic_cast<cJewelInfoScene*>(scroll->getItemByIndex(i)); cell && cell->getiJewelID() == jewelId)
            cell->SetJewelQuantity(cell->getiQuantity() + delta);
}

// Each call selects one more piece, up to the amount owned. With 2 owned, the first call adds an
// entry of 1, the second raises it to 2 and the third changes nothing. The list count drops by one
// for each piece accepted, which keeps shown plus selected equal to owned.
void cCharacterCardJewelLayer::addSelect(int jewelId) {
    if (jewelId <= 0 || ownedCount(jewelId) <= 0) return;
    for (stRONDEL_JEWEL& s : m_selection)
        if (s.JewelID == jewelId) {
            if (s.Quantity >= ownedCount(jewelId)) return;
            ++s.Quantity;
            moveShown(jewelId, -1);
            return;
        }
    m_selection.push_back({jewelId, 1});
    moveShown(jewelId, -1);
}

void cCharacterCardJewelLayer::removeSelect(int jewelId) {
    for (auto it = m_selection.begin(); it != m_selection.end(); ++it)
        if (it->JewelID == jewelId) {
            // Erasing invalidates the iterator, so the loop must not go on afterwards; the return
            // below ends it. An entry never stays at 0, so an empty m_selection means that nothing
            // is selected.
            if (--it->Quantity <= 0) m_selection.erase(it);
            moveShown(jewelId, 1);
            return;
        }
}

void cCharacterCardJewelLayer::setEmptySelectJewelList() {
    // The counts go back to the list before the entries are cleared, since the entries say how
    // many to return. A second call finds nothing and changes nothing, so callers may repeat it
    // freely.
    for (const stRONDEL_JEWEL& s : m_selection) moveShown(s.JewelID, s.Quantity);
    m_selection.clear();
}

// Takes jewels out of the selection according to the state. Socket choice always drops everything,
// the two resting states ignore the call, and the other states drop either one piece of the given
// jewel or the whole selection.
void cCharacterCardJewelLayer::RefreshJewelList(int jewelId, bool clearAll) {
    if (m_eJewelState == kStateSocket) {
        setEmptySelectJewelList();
        return;
    }
    if (m_selection.empty() || m_eJewelState == kStateNoCard || m_eJewelState == kStateCard) return;
    if (clearAll) setEmptySelectJewelList();
    else removeSelect(jewelId);
}

// ---- cards ----

void cCharacterCardJewelLayer::checkSelectItem(int64_t uid) {
    // Card taps count only in the states from kStateNoCard to kStateSocket; this relies on the
    // numeric order of the state constants.
    if (m_eJewelState < kStateNoCard || m_eJewelState > kStateSocket) return;
    if (uid == m_cardUID) {
        // Tapping the chosen card again drops it, but not while the unequip effect is on screen.
        if (popups()->getInstantPopupByTag(cCardSocketJewelUnequipEffect::kInstantTag)) return;
        RestoreSelectEquip();
        return;
    }
    ShowSelectEquip(uid);
}

void cCharacterCardJewelLayer::ShowSelectEquip(int64_t uid) {
    if (!cardOf(uid)) return;
    // Must be set before the calls below: the state change and the highlight both read it. The
    // scene is given the UID as well.
    m_cardUID = uid;
    if (cCharacterCardScene* scene = cCharacterCardScene::getCurrent()) scene->setJewelTabCardUID(uid);
    loopPrompt(false);
    putTargetFace();
    // Shown again during a sale or trade, the card keeps that state.
    if (m_eJewelState <= kStateSocket) changeJewelState(kStateCard);
    m_selectShow = true;
    markChosenCard();
}

void cCharacterCardJewelLayer::loopPrompt(bool on) {
    CCZqUILayerEx* panel = getPanel("target_card");
    CCZqSprite* prompt = panel ? panel->getControlAsCCZqSprite("<scene>cardselectef") : nullptr;
    if (!prompt) return;
    prompt->setVisible(on);
    if (on) {
        prompt->aniSetPlayLoop(true);
        prompt->playAnimation();
    } else {
        prompt->stopAnimation();
    }
}

void cCharacterCardJewelLayer::AddTargetUI(cCardInfoScene* face) {
    engine::Node* back = face ? face->getCardBackNode() : nullptr;
    // The tag doubles as a guard, so repeated calls on the same face do not stack marks.
    if (!back || back->getChildByTag(kTargetMarkTag)) return;
    if (CCZqSprite* mark = CCZqSprite::spriteMultiSceneWithFile(kTargetMarkFile, kTargetMarkScene))
        back->addChild(mark, kTargetMarkZ, kTargetMarkTag);
}

void cCharacterCardJewelLayer::RestoreSelectEquip() {
    m_socket = -1;
    // Cleared before changeJewelState(), which would otherwise turn the requested kStateNoCard
    // back into kStateCard. The scene is told 0, while this layer uses -1 for no card.
    m_cardUID = -1;
    m_jewelID = 0;
    if (cCharacterCardScene* scene = cCharacterCardScene::getCurrent()) scene->setJewelTabCardUID(0);
    loopPrompt(true);
    putTargetFace();
    // A running trade keeps its state, since it does not depend on a chosen card.
    if (m_eJewelState != kStateTrade) changeJewelState(kStateNoCard);
    m_selectShow = false;
    markChosenCard();
}

// ---- panels ----

void cCharacterCardJewelLayer::showPanels(bool equip, bool sell, bool unequip, bool trade) {
    // Sale and trade use the two side backgrounds in place of the single one, and they hide the
    // target card as well.
    const bool sideBacks = sell || trade;
    if (CCZqUILayerEx* p = getPanel("jewel_bg_back1")) p->setVisible(!sideBacks);
    if (CCZqUILayerEx* p = getPanel("jewel_bg_back2")) p->setVisible(sideBacks);
    if (CCZqUILayerEx* p = getPanel("jewel_bg_back3")) p->setVisible(sideBacks);
    if (CCZqUILayerEx* p = getPanel("target_card")) p->setVisible(!sideBacks);
    if (CCZqUILayerEx* p = getPanel("jewel_Equip")) p->setVisible(equip);
    if (CCZqUILayerEx* p = getPanel("jewel_sell")) p->setVisible(sell);
    if (CCZqUILayerEx* p = getPanel("jewel_UnEquip")) p->setVisible(unequip);
    if (CCZqUILayerEx* p = getPanel("jewel_change")) p->setVisible(trade);
}

// Shows the panels for a state without changing the state itself. Every branch except the resting
// ones empties the selection first, so a sale, socket choice or trade starts with none. The
// resting states pass m_jewelID on, which puts a jewel picked earlier back on the equip panel.
void cCharacterCardJewelLayer::JewelChangeUIUpdate(int state) {
    switch (state) {
    case kStateNoCard:
    case kStateCard:
        showPanels(true, false, false, false);
        setJewelEquipUI(m_jewelID);
        break;
    case kStateSell:
    case kStateSellSent:
        setEmptySelectJewelList();
        showPanels(false, true, false, false);
        setJewelSellUI(0);
        break;
    case kStateSocket:
        setEmptySelectJewelList();
        showPanels(false, false, true, false);
        setJewelUnEquipUI(0, 0);
        break;
    case kStateTrade:
        setEmptySelectJewelList();
        // Trading works with normal jewels only, so the tab is forced back. This also rebuilds the
        // list from the selection just emptied.
        changeJewelInventoryTab(kListNormal);
        showPanels(false, false, false, true);
        setJewelChangeUI(m_tradeBox, 0);
        markTradeSlotLine();
        break;
    default:
        break;
    }
}

// Brings buttons, effects and panels in line with the current state; call it after
// changeJewelState(). Socket choice and trade return early, while the other states also rebuild
// the open tab unless a script layer is up.
void cCharacterCardJewelLayer::UpdateInventoryState() {
    if (cJewelItemListLayer* list = getJewelListLayer()) {
        const bool selling = m_eJewelState == kStateSell;
        if (auto* sell = dynamic_cast<CCZqMenuItemSprite*>(list->getControl("<btn>sell_btn"))) {
            sell->setMultiSceneOfFile(kFile, selling ? "sell_btn_back" : "sell_btn", nullptr, nullptr);
            if (engine::Node* effect = sell->getChildByTag(kSellEffectTag)) effect->setVisible(selling);
        }
        if (engine::Node* trade = list->getControl("<btn>change_btn"))
            if (engine::Node* effect = trade->getChildByTag(kTradeEffectTag)) effect->setVisible(m_eJewelState == kStateTrade);
        auto* chosen = dynamic_cast<CCZqScrollLayerEx*>(list->getControl("<scroll>cardslot"));
        if (selling && chosen && chosen->getItemCount() == 0) guide("s9354");
    }
    if (m_eJewelState == kStateSocket || m_eJewelState == kStateTrade) {
        setEmptySelectJewelList();
        JewelChangeUIUpdate(m_eJewelState);
        return;
    }
    JewelChangeUIUpdate(m_eJewelState);
    if (!scriptLayerUp()) UpdateOwnedJewelList(m_listType);
    markTradeSlotLine();
}

// Sends a tapped jewel to whichever panel is visible, so the visibility set by showPanels()
// decides what the tap means: choose for equipping, add to the sale or add to the trade.
void cCharacterCardJewelLayer::setAttachUIJewelInfo(int jewelId) {
    CCZqUILayerEx* equip = getPanel("jewel_Equip");
    CCZqUILayerEx* sell = getPanel("jewel_sell");
    CCZqUILayerEx* trade = getPanel("jewel_change");
    if (equip && equip->isVisible()) {
        setJewelEquipUI(jewelId);
    } else if (sell && sell->isVisible()) {
        setJewelSellUI(jewelId);
    } else if (trade && trade->isVisible()) {
        const int before = getSelectTotal();
        setJewelChangeUI(m_tradeBox, jewelId);
        // An unchanged total means the trade did not take the jewel, so it is not remembered as
        // the current one.
        if (getSelectTotal() == before) jewelId = 0;
    }
    m_jewelID = jewelId;
}

void cCharacterCardJewelLayer::setJewelEquipUI(int jewelId) {
    CCZqUILayerEx* panel = getPanel("jewel_Equip");
    if (jewelId > 0 && jewels()->GetJewelInfo(jewelId)) {
        // The equip panel works with one jewel at a time. Picking another returns the previous one
        // to the list first; picking the same one again leaves the selection alone, so its count
        // does not drop twice.
        if (!(m_selection.size() == 1 && m_selection[0].JewelID == jewelId)) {
            setEmptySelectJewelList();
            addSelect(jewelId);
        }
        setLabel(panel, "<text>name", jewelName(jewelId));
        setLabel(panel, "<text>info", jewels()->GetJewelAbilityInfoByText(jewelId));
        show(panel, "<btn>equip", true);
        return;
    }
    setEmptySelectJewelList();
    setLabel(panel, "<text>name", "");
    setLabel(panel, "<text>info", text("s11764"));
    show(panel, "<btn>equip", false);
}

// Adds quantity times resale value over the selection. For example, 3 pieces at 200 and 1 at 500
// give 1100. The cast makes each product 64-bit before it is added. Jewels without a table row add
// nothing.
int64_t cCharacterCardJewelLayer::getSellValue() const {
    int64_t sum = 0;
    for (const stRONDEL_JEWEL& s : m_selection)
        if (const JEWEL_INFO* info = jewels()->GetJewelInfo(s.JewelID))
            sum += static_cast<int64_t>(s.Quantity) * info->ResellCurrencyValue;
    return sum;
}

void cCharacterCardJewelLayer::setJewelSellUI(int jewelId) {
    // A jewel of 0 only redraws the panel, as JewelChangeUIUpdate() does. Each further tap on the
    // same jewel adds one more piece to the sale.
    if (jewelId > 0) addSelect(jewelId);
    CCZqUILayerEx* panel = getPanel("jewel_sell");
    const bool any = !m_selection.empty();
    enable(panel, "<btn>Jewel_sell", any);
    setLabel(panel, "<text>sellnum", any ? std::to_string(getSellValue()) : "");
    show(panel, "<text>jewelEmpty", !any);
    if (!any) setLabel(panel, "<text>jewelEmpty", text("s9350"));
    drawSelectionCells(panel);
}

// ---- binding ----

const JEWEL_INFO* cCharacterCardJewelLayer::chosenInfo() const { return jewels()->GetJewelInfo(m_jewelID); }

// Decides what happens when a jewel is to be equipped. Without a card or during a trade the player
// only gets a notice, and during a sale the current selection is sold. Otherwise the jewel's group
// picks the socket, and m_socket and m_jewelID are set for the popup that confirms the binding.
void cCharacterCardJewelLayer::SelectJewelInfo(int jewelId) {
    if (jewelId <= 0) return;
    if (m_eJewelState == kStateNoCard) return (void)guide("s7634");
    if (m_eJewelState == kStateSell) return SendJewelSell();
    if (m_eJewelState == kStateTrade) return (void)guide("s9349");
    if (m_eJewelState != kStateCard && m_eJewelState != kStateSocket) return;
    const stSOCKET_INFO* sockets = socketsOf(m_cardUID);
    const JEWEL_INFO* info = jewels()->GetJewelInfo(jewelId);
    if (!sockets || !info) return;
    const int open = cJewelManager::GetActiveSocketCount(sockets);
    // A jewel of the common group is not tied to one socket. With a single open socket there is
    // nothing to choose, so index 0 is taken and the popup opens at once; otherwise the state
    // moves to socket choice.
    if (info->GroupID == kCommonGroup) {
        m_jewelID = jewelId;
        changeJewelState(kStateSocket);
        if (open == 1) {
            m_socket = 0;
            changeJewelState(kStateCard);
            ShowInsertPopup();
        } else {
            JewelChangeUIUpdate(kStateSocket);
        }
        return;
    }
    // Only open sockets are searched, and the first of the jewel's group wins. With groups 1, 2, 3
    // and a jewel of group 2, m_socket becomes 1. An empty socket leads to the insert popup and a
    // filled one to the replace popup.
    for (int i = 0; i < open && i <= kMaxSocket; ++i) {
        if (sockets[i].GroupID != info->GroupID) continue;
        m_socket = i;
        m_jewelID = jewelId;
        changeJewelState(kStateCard);
        if (sockets[i].JewelID < 1) ShowInsertPopup();
        else ShowChangePopup();
        return;
    }
    // No open socket takes this group: the socket choice is cleared, a notice is shown and the
    // equip panel is emptied.
    m_socket = -1;
    guide("s7510");
    setJewelEquipUI(0);
}

namespace {

// The price line and the currency icon of a bind or replace popup.
void putPrice(CCZqResizablePopupEx* popup, const JEWEL_INFO* info, const char* paid, const char* free) {
    const bool coins = info->CurrencyType == kCoinPrice;
    setLabel(popup, "<_text>info", std::to_string(info->CurrencyValue));
    show(popup, "<_scene>icon_dia", coins);
    show(popup, "<_scene>icon_gold", !coins);
    show(popup, paid, info->CurrencyValue > 0);
    show(popup, free, info->CurrencyValue <= 0);
}

}  // namespace

// Relies on m_jewelID, and m_socket must be set as well before the player confirms, because
// onCommandSelectPopup() reads both members when it sends the request.
void cCharacterCardJewelLayer::ShowInsertPopup() {
    const JEWEL_INFO* info = chosenInfo();
    if (!info) return;
    CCZqResizablePopupEx* popup = CCZqResizablePopupEx::simplePopup(kFile, "pop_insert", true);
    if (!popup) return;
    popup->setCommandTarget(this, &cCharacterCardJewelLayer::onCommandSelectPopup);
    cJewelManager::AddJewelIcon(popup->getControl("<layer>jewel"), info, 255);
    cJewelManager::AddJewelName(popup->getControlAsCCZqFont("<text>jewel_info"), info);
    setLabel(popup, "<text>info", replaced("s7322", "##jewelname##", jewelName(m_jewelID)));
    putPrice(popup, info, "<btn>btn_insert", "<btn>btn_insert_nomoney");
    popups()->instantPopupCurSceneAddChild(popup, kBindPopupTag, true);
}

void cCharacterCardJewelLayer::ShowChangePopup() {
    const JEWEL_INFO* info = chosenInfo();
    // The jewel being replaced is read from the card itself, so m_cardUID and m_socket have to be
    // set before this is called. The popup shows the old jewel first and the new one second.
    const int current = GetBindJewelID(m_cardUID, m_socket);
    const JEWEL_INFO* old = jewels()->GetJewelInfo(current);
    if (!info || !old) return;
    CCZqResizablePopupEx* popup = CCZqResizablePopupEx::simplePopup(kFile, "pop_change", true);
    if (!popup) return;
    popup->setCommandTarget(this, &cCharacterCardJewelLayer::onCommandSelectPopup);
    cJewelManager::AddJewelIcon(popup->getControl("<layer>jewel"), old, 255);
    cJewelManager::AddJewelName(popup->getControlAsCCZqFont("<text>jewel_info"), old);
    cJewelManager::AddJewelIcon(popup->getControl("<layer>jewel_1"), info, 255);
    cJewelManager::AddJewelName(popup->getControlAsCCZqFont("<text>jewel_info_1"), info);
    setLabel(popup, "<text>info", replaced("s7320", "##jewelname##", jewelName(m_jewelID)));
    putPrice(popup, info, "<btn>btn_change", "<btn>btn_change_nomoney");
    popups()->instantPopupCurSceneAddChild(popup, kReplacePopupTag, true);
}

void cCharacterCardJewelLayer::onCommandSelectPopup(engine::Node* node, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    // The script is told about the press, but handling goes on, unlike OnCommand(), where the
    // script takes the command over entirely.
    if (scriptLayerUp()) CScriptMgr::sharedClass()->OnCommand(node, name, name);
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    if (is(name, "<btn>btn_insert") || is(name, "<btn>btn_insert_nomoney") || is(name, "<btn>btn_change") ||
        is(name, "<btn>btn_change_nomoney")) {
        const JEWEL_INFO* info = chosenInfo();
        cPlayer* player = lobbyPlayer();
        if (info && player) {
            const bool coins = info->CurrencyType == kCoinPrice;
            // The balance is checked here before anything is sent; too little leads to the shop
            // page of the currency that is missing.
            if (player->IsEnoughCurrency(coins ? CURRENCY_COIN : CURRENCY_GOLD, info->CurrencyValue)) {
                // The request needs a card and a socket from 0 to 2; with m_socket at -1 neither
                // the indicator nor the request is started.
                if (m_cardUID > 0 && m_socket >= 0 && m_socket <= kMaxSocket) {
                    cSceneManager::sharedClass()->BuildIndicator(true);
                    cNet::sharedClass()->SendCS_BIND_JEWEL_IN_SOCKET(m_cardUID, m_jewelID, m_socket);
                }
            } else {
                cSceneManager::sharedClass()->BuildGotoShop(coins ? kCoinShop : kGoldShop, false);
            }
        }
    }
    // Both handlers' popups close on any button, whichever of the two was open.
    popups()->removeInstantPopupByTag(kReplacePopupTag);
    popups()->removeInstantPopupByTag(kBindPopupTag);
}

// ---- sale ----

void cCharacterCardJewelLayer::copySelectionForServer() {
    for (auto& e : m_sendServerJewel)
        if (e.second) e.second->release();
    m_sendServerJewel.clear();
    for (const stRONDEL_JEWEL& s : m_selection) {
        auto* item = new cJewelItem();
        item->setHaveItem(s);
        m_sendServerJewel[s.JewelID] = item;
    }
}

void cCharacterCardJewelLayer::SendJewelSell() {
    if (m_selection.empty()) return;
    copySelectionForServer();
    cNet::sharedClass()->SendCS_ASK_JEWEL_RESELL(&m_sendServerJewel);
    // The sale now waits in its own state; ShowJewelSellComplitePopup() moves it back to
    // kStateSell.
    changeJewelState(kStateSellSent);
}

void cCharacterCardJewelLayer::onCommandSellWarning(engine::Node* node, void* command) {
    (void)node;
    const char* name = static_cast<const char*>(command);
    // Only the yes button sells; any other answer just closes the warning and leaves the selection
    // as it was.
    if (name && is(name, "<btn>yesBtn")) SendJewelSell();
    popups()->removeInstantPopupByTag(kUniqueWarningTag);
}

void cCharacterCardJewelLayer::ShowJewelSellComplitePopup(int currencyKind, int64_t amount) {
    // Set before the popup is built, so the screen leaves the waiting state even if the layout
    // cannot be loaded.
    changeJewelState(kStateSell);
    CCZqResizablePopupEx* popup = CCZqResizablePopupEx::simplePopup(kFile, "jewel_gold", true);
    if (!popup) return;
    popup->setCommandTarget(this, &cCharacterCardJewelLayer::onCommandClose);
    setLabel(popup, "<text>gold_info",
            replaced(currencyKind == kCoinPrice ? "s9535" : "s9346", "##COUNT##", std::to_string(amount)));
    if (CCZqLayer* reward = popup->getControlAsCCZqLayer("<layer>reward"))
        cUtil::AddIconImage(reward, 0, 0, 0, currencyKind, amount, false, false);
    popups()->instantPopupCurSceneAddChild(popup, kSellResultTag, true);
}

void cCharacterCardJewelLayer::onCommandClose(engine::Node* node, void* command) {
    (void)node;
    (void)command;
    popups()->removeInstantPopupByTag(kSellResultTag);
}

// ---- commands ----

void cCharacterCardJewelLayer::OnCommand(engine::Node* node, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    // While a script layer is up, the script alone receives the command, and none of the normal
    // actions below run.
    if (scriptLayerUp()) {
        CScriptMgr::sharedClass()->OnCommand(node, name, name);
        return;
    }
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    if (is(name, "<btn>shop")) {
        if (cSceneBase* scene = cSceneManager::sharedClass()->getCurScene()) scene->showItemShopPopup(0, kShopTab);
    } else if (is(name, "<btn>bg")) {
        checkSelectItem(uidOf(node));
    } else if (is(name, "<btn>equip")) {
        if (m_jewelID > 0) SelectJewelInfo(m_jewelID);
    } else if (is(name, "<btn>Jewel_sell")) {
        bool unique = false;
        // One jewel above JEWEL_HIGH anywhere in the selection is enough to require a
        // confirmation; a sale of normal jewels goes out directly.
        for (const stRONDEL_JEWEL& s : m_selection)
            if (const JEWEL_INFO* info = jewels()->GetJewelInfo(s.JewelID)) unique = unique || info->grade > JEWEL_HIGH;
        if (!unique) return SendJewelSell();
        // The box comes without a parent and is added under kUniqueWarningTag, the tag
        // onCommandSellWarning() uses to remove it.
        cMessageBox* box = cMessageBox::ShowMessageBoxNotAddChild(
            kSellBoxType, "s11688", "", cMessageBox::CommandCallback(this, &cCharacterCardJewelLayer::onCommandSellWarning));
        if (box) popups()->instantPopupCurSceneAddChild(box, kUniqueWarningTag, true);
    } else if (is(name, "<btn>unequip")) {
        ShowUnequipPopup();
    } else if (is(name, "<btn>trade_btn")) {
        ShowTradeConfirmPopup();
    } else if (is(name, "<btn>jewel_icon")) {
        if (m_eJewelState == kStateCard) {
            setEmptySelectJewelList();
            UpdateOwnedJewelList(m_listType);
        } else if (m_eJewelState == kStateSocket) {
            // Leaves socket choice. The state has to change before JewelChangeUIUpdate() reads it;
            // the equip panel then comes back with m_jewelID, selecting that jewel again.
            changeJewelState(kStateCard);
            setEmptySelectJewelList();
            UpdateOwnedJewelList(m_listType);
            JewelChangeUIUpdate(m_eJewelState);
        }
    }
}

void cCharacterCardJewelLayer::OnCommandJewelInventory(engine::Node* node, void* command) {
    (void)node;
    const char* name = static_cast<const char*>(command);
    if (!name || scriptLayerUp()) return;
    const bool tabButton = is(name, "<btn>tabNormalJewel") || is(name, "<btn>tapUniqueJewel");
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(tabButton ? kTabSound : kClickSound), false);
    if (is(name, "<btn>tabNormalJewel")) {
        changeJewelInventoryTab(kListNormal);
    } else if (is(name, "<btn>tapUniqueJewel")) {
        if (m_eJewelState == kStateTrade) {
            // Trades take normal jewels only, so the unique tab is refused with a notice and the
            // normal list is redrawn.
            guide("s11836");
            UpdateOwnedJewelList(kListNormal);
        } else {
            changeJewelInventoryTab(kListUnique);
        }
    } else if (is(name, "<btn>sell_btn")) {
        // The button toggles the sale. Leaving asks for kStateCard, which changeJewelState() turns
        // into kStateNoCard when no card is chosen.
        if (m_eJewelState == kStateSell) {
            setEmptySelectJewelList();
            changeJewelState(kStateCard);
        } else {
            changeJewelState(kStateSell);
        }
        UpdateInventoryState();
    } else if (is(name, "<btn>change_btn")) {
        if (m_eJewelState == kStateTrade) {
            m_jewelID = 0;
            // Leaving a trade forgets its box and jewel before the refresh, so the equip panel
            // opens empty.
            m_tradeBox = 0;
            changeJewelState(kStateCard);
            UpdateInventoryState();
        } else if (CCZqUILayerEx* trade = getPanel("jewel_change"); !trade || !trade->isVisible()) {
            ShowJewelChangePopup();
        }
    } else if (is(name, "<btn>info")) {
        if (cJewelHelpInfoPopUp* help = cJewelHelpInfoPopUp::node())
            popups()->instantPopupCurSceneAddChild(help, kGuidePopupTag, true);
    }
}

// Drops the card, jewel and socket choices, closes the popups, including the trade box effect that
// closeJewelPopups() does not cover, and returns to the normal tab. The selection is emptied
// before the tab change so that the rebuilt list shows the full owned counts.
void cCharacterCardJewelLayer::OnKeyBack() {
    m_cardUID = -1;
    m_jewelID = 0;
    m_socket = -1;
    popups()->removeInstantPopupByTag(cJewelTradeBoxOpenEffect::kInstantTag);
    closeJewelPopups();
    setEmptySelectJewelList();
    changeJewelInventoryTab(kListNormal);
}
