// The card sale popup: its card list, manual picks and their refusals, automatic selection by
// class and property, the totals, the one sale request and its answer.
#include "cCharacterCardSellPopup.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayerEx.h"
#include "cCardInfoScene.h"
#include "cCardInfoSceneCover.h"
#include "cCharacterCardScene.h"
#include "cItemListLayer.h"
#include "cSlotItemLayer.h"
#include "screens/Common/cAutoSelectPopup.h"
#include "screens/Common/cAutoSelectResultPopup.h"
#include "screens/Deck/DeckUnEqiupItemPopup.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Account/cTreasureExternInfo.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "ui/Text/UiText.h"

namespace {

constexpr int kClickSound = 7;
constexpr int kCardItemType = 2;
constexpr int kAutoSort = 1;
// As a filter value this means that no card is left out; other values are compared directly with
// gradeType.
constexpr int kAllGrades = 6;
// The highest grade that automatic selection will pick; cards above it can only be picked by hand.
constexpr int kGradeS = 4;
constexpr int kMixFreeProperty = 1;
// Cover order values passed to hasCover. AutoSelect maps its classes 4 to 7 onto them through a
// table.
constexpr int kOrderEvent = 1, kOrderLevel = 2, kOrderSocket = 3, kOrderProperty = 4;

bool is(const char* name, const char* what) { return name && std::strcmp(name, what) == 0; }
bool scriptLayerUp() { return g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer(); }
cPopUpManager* popups() { return cPopUpManager::sharedClass(); }
cInventory* inventory() { return cGlobal::sharedClass()->getInventory(); }
void click() { cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false); }
int maxSelection() { return cGlobal::sharedClass()->getMaxResellCard(); }

// The user data pointer carries the number itself and is not an address to follow. A null node
// gives 0, which card() treats as no card.
int64_t userValue(engine::Node* node) {
    return node ? static_cast<int64_t>(reinterpret_cast<intptr_t>(node->getUserData())) : 0;
}

// Zero and negative ids give null without asking the inventory, so callers need only one null test
// for a bad id, a missing inventory or an unowned card.
cRondelItem* card(int64_t uid) {
    cInventory* inv = inventory();
    return inv && uid > 0 ? inv->GetItem(uid) : nullptr;
}

using uitext::text;

void notice(const std::string& body) { cUtil::ShowGuideNotice(body.c_str(), true, true); }

bool isEquippedCard(int64_t uid) {
    cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    return player && uid > 0 && player->getCardOwnedItemInfo()->ownedItemUID == uid;
}

// A card counts as used if either deck list, 0 or 1, holds it.
bool inDeck(int64_t uid) { return cUtil::getEquipRondelItemInDeckList(0, uid) || cUtil::getEquipRondelItemInDeckList(1, uid); }

bool isTreasureCard(int64_t uid) { return cTreasureExternInfo::sharedClass()->isTreasureCard(uid); }

// The grade class (0 to 3) of a card grade.
int gradeClass(int grade) { return grade <= 1 ? 0 : grade - 1; }

// Reads the check box of a class from the automatic selection popup's static state, so it can be
// asked without a popup pointer.
bool classOn(int c) { return cAutoSelectPopup::GetCheck(static_cast<cAutoSelectPopup::_enCheck_SelectType>(c)); }

cAutoSelectPopup* autoSelectPopup() {
    return dynamic_cast<cAutoSelectPopup*>(popups()->getInstantPopupByTag(cCharacterCardSellPopup::kAutoSelectTag));
}

void showAutoMaxNotice() {
    std::string body = text("v61_1157");
    STRINGUTIL::replace(body, "##COUNT##", std::to_string(maxSelection()).c_str());
    notice(body);
}

// An ordinary card: its property is not the mix-free one and it has no end time or use limit.
bool isOrdinary(int64_t uid) {
    cRondelItem* c = card(uid);
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    const _ITEM_INFO* row = c ? c->getItemInfo() : nullptr;
    if (!row || !items || row->itemType != kCardItemType) return false;
    const stRONDEL_ITEM* r = c->GetHaveItem();
    // Both use fields must be negative, so a value of 0 already makes the card not ordinary.
    return items->GetCharacterTypePropertyInfo(row->characterType, r->gradeType) != kMixFreeProperty && r->shUseDay < 0 &&
           r->shUseNum < 0;
}

}  // namespace

// The card is already in the selection while the box is open, so "yes" only has to mark it and
// refresh the totals, whereas "no" takes it out again. If the sale popup has gone in the meantime,
// the box simply closes.
void CharacterCardSellWarningPopupHandler::OnCommand(engine::Node*, void* command) {
    auto* sell = dynamic_cast<cCharacterCardSellPopup*>(popups()->getInstantPopupByTag(cCharacterCardSellPopup::kTag));
    const char* name = static_cast<const char*>(command);
    if (sell && is(name, "<btn>yesBtn")) sell->SellCharacterCardSelectLogic(m_uid, true);
    else if (sell && is(name, "<btn>noBtn")) sell->unselect(m_uid);
    ClosePopup();
}

// A popup that fails to build is deleted here and null is returned. A finished one is
// autoreleased, so a caller that wants to keep it must attach or retain it.
cCharacterCardSellPopup* cCharacterCardSellPopup::node() {
    auto* popup = new cCharacterCardSellPopup();
    if (!popup->build()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cCharacterCardSellPopup::build() {
    cCharacterCardSellListLayer* list = cCharacterCardSellListLayer::node();
    if (!buildWithList(list, "cCharacterCardSellPopup")) return false;
    list->setCommandTarget(this, &cCharacterCardSellPopup::OnCommand);
    if (CCZqScrollLayerEx* scroll = list->getScrollLayer()) scroll->setDelegate(list);
    setCommandClickBackKey(this, &cCharacterCardSellPopup::clickBackKeyCallBack);
    m_sending = false;
    m_pendingUID = 0;
    // Reset runs last because it fills the list at once, and by then the list has its command
    // target and scroll delegate.
    Reset();
    return true;
}

cCharacterCardSellListLayer* cCharacterCardSellPopup::getSellListLayer() const {
    return dynamic_cast<cCharacterCardSellListLayer*>(getChildByTag(0));
}

bool cCharacterCardSellPopup::IsSelectedCard(int64_t uid) const { return isSelected(uid); }

// Starts a fresh selection, both when the popup is built and after a completed sale. Clearing
// m_sending lets cards be picked again, and the empty selection brings the total to 0, which
// disables the sell button.
void cCharacterCardSellPopup::Reset() {
    m_selected.clear();
    m_sending = false;
    UpdateCardList();
    UpdateSelectedCardList();
}

// Rebuilds the rows and the cover cache from the inventory, using the sort type and grade filter
// of the current card scene, or sort type 0 and all grades when there is none. The selection is
// not touched, so a chosen card hidden by the filter stays chosen.
void cCharacterCardSellPopup::UpdateCardList() {
    int sortType = 0;
    int filter = kAllGrades;
    if (cCharacterCardScene* scene = cCharacterCardScene::getCurrent()) {
        sortType = scene->getSortType();
        filter = scene->getGradeFilter();
    }
    m_covers.clear();
    cCharacterCardSellListLayer* list = getSellListLayer();
    CCZqScrollLayerEx* scroll = list ? list->getScrollLayer() : nullptr;
    if (scroll) scroll->removeAllItems();
    cInventory* inv = inventory();
    cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (!inv) return;
    std::vector<int64_t> cards;
    inv->GetHaveItemList(kCardItemType, cards, sortType);
    // Item updates are held back while the rows are added. Every path through the loop must reach
    // the matching unlock below, so do not return from inside it.
    if (scroll) scroll->lockUpdateItem();
    for (int64_t uid : cards) {
        cRondelItem* c = inv->GetItem(uid);
        if (!c) continue;
        // Covers are stored before the filter is applied, so m_covers also knows the cards that
        // get no row. Automatic selection asks about those too.
        c->addOptionCoverInfo(m_covers[uid]);
        if (filter != kAllGrades && c->GetHaveItem()->gradeType != filter) continue;
        if (!scroll) continue;
        cSlotItemLayer* slot = cSlotItemLayer::simpleUI(cCharacterCardListLayer::kFile, "cardList_Item");
        if (!slot) continue;
        slot->setSlotType(SLOT_ITEM_CARD_SELL);
        slot->setOwnedUID(uid);
        slot->setIsNew(false);
        scroll->addItem(slot);
    }
    if (scroll) scroll->unlockUpdateItem();
    // The count covers all owned cards, not just the visible rows: with 50 cards and a filter that
    // leaves 10, it shows 50 against the maximum.
    if (list && player) list->UpdateInvenCardCount(static_cast<int>(cards.size()), player->GetUserInfo()->MaxCardInventory);
}

void cCharacterCardSellPopup::UpdateTreasureState() {
    cCharacterCardSellListLayer* list = getSellListLayer();
    CCZqScrollLayerEx* scroll = list ? list->getScrollLayer() : nullptr;
    if (!scroll) return;
    for (int i = 0; i < scroll->getItemCount(); ++i)
        if (cCardInfoScene* face = list->getCardListItem(i)) face->UpdateTreasureState();
}

// Answers from the cache that UpdateCardList fills. For a card missing there, the covers are
// worked out on the spot and not stored.
bool cCharacterCardSellPopup::hasCover(int64_t uid, int order) const {
    auto found = m_covers.find(uid);
    if (found != m_covers.end()) return cRondelItem::isHaveOptionCoverInfo(found->second, order);
    CoverOptionMap covers;
    if (cRondelItem* c = card(uid)) c->addOptionCoverInfo(covers);
    return cRondelItem::isHaveOptionCoverInfo(covers, order);
}

// Adds a card to the selection or takes it out, and reports which. It changes the selection only;
// marking the row and refreshing totals is left to the caller. The checks under manual explain a
// refusal to the player, while AutoSelect does its own filtering beforehand and passes false.
int cCharacterCardSellPopup::SwapSelectItem(int64_t uid, bool manual) {
    if (m_sending || !card(uid)) return Swap_Refused;
    if (manual) {
        if (isEquippedCard(uid)) {
            notice(text("s3932"));
            return Swap_Refused;
        }
        if (inDeck(uid)) {
            DeckUnEqiupItemPopup* popup = DeckUnEqiupItemPopup::node();
            if (popup && popup->initPopup(uid, false)) popups()->instantPopupCurSceneAddChild(popup, kDeckPopupTag, true);
            return Swap_Refused;
        }
        if (card(uid)->getIsLock()) {
            notice(text("s4757"));
            return Swap_Refused;
        }
        // A treasure card cannot be added by hand, but one that is already selected passes this
        // test so that it can still be taken out.
        if (isTreasureCard(uid) && !IsSelectedCard(uid)) {
            notice(text("s7648"));
            return Swap_Refused;
        }
    }
    // While the script layer is up, a second tap on a chosen card is refused instead of removing
    // it, so a selection made there stays.
    const bool tutorial = scriptLayerUp();
    if (!tutorial && IsSelectedCard(uid)) {
        unselectUID(uid);
        return Swap_Removed;
    }
    if (IsSelectedCard(uid)) return Swap_Refused;
    // The limit is tested before adding, so with a maximum of 10 the tenth card is accepted and
    // the eleventh refused.
    if (static_cast<int>(m_selected.size()) < maxSelection()) {
        m_selected.push_back(uid);
        return Swap_Added;
    }
    // Automatic selection stays silent here because AutoSelect shows its own notice about the
    // limit.
    if (manual) notice(text("s3933"));
    return Swap_Refused;
}

// Changes only the highlight of the row showing this card. A card hidden by the grade filter has
// no row, so the call then does nothing although the card may be selected.
void cCharacterCardSellPopup::markCell(int64_t uid, bool on) {
    cCharacterCardSellListLayer* list = getSellListLayer();
    CCZqScrollLayerEx* scroll = list ? list->getScrollLayer() : nullptr;
    if (!scroll) return;
    for (int i = 0; i < scroll->getItemCount(); ++i) {
        auto* slot = dynamic_cast<cSlotItemLayer*>(scroll->getItemByIndex(i));
        if (!slot || slot->getOwnedUID() != uid) continue;
        cCardInfoScene* face = list->getCardListItem(i);
        if (cCardInfoSceneCover* cover = face ? face->getCardInfoSceneCover() : nullptr)
            cover->setCardCoverHighLight(on ? CARD_COVER_HIGHLIGHT_SWAP_SELECT : CARD_COVER_HIGHLIGHT_NONE, true);
    }
}

// Brings the display into line after the selection has changed: row mark, totals, then the buttons
// of an open automatic selection popup. It does not alter the selection, so the caller must do
// that first.
void cCharacterCardSellPopup::SellCharacterCardSelectLogic(int64_t uid, bool selected) {
    markCell(uid, selected);
    UpdateSelectedCardList();
    if (cAutoSelectPopup* autoSelect = autoSelectPopup()) autoSelect->resetAllButtonUI();
}

void cCharacterCardSellPopup::unselect(int64_t uid) {
    unselectUID(uid);
    SellCharacterCardSelectLogic(uid, false);
}

// Handles a tap on a card row. Default items are turned away before the selection is touched.
void cCharacterCardSellPopup::pick(int64_t uid) {
    cRondelItem* c = card(uid);
    if (!c) return;
    if (cUtil::isDefaultItemInfo(c->getItemInfo())) {
        cMessageBox::ShowMessageBox(0, "v61_1176", "v61_1177");
        return;
    }
    const int result = SwapSelectItem(uid, true);
    if (result == Swap_Added) {
        m_pendingUID = uid;
        // The card has been added but is neither marked nor counted in the shown total while the
        // warning is open. The handler finishes the job with the player's answer, which is why
        // this path returns early.
        if (cMessageBox* warning = cUtil::CheckCharacterCardManualSelectWarning(true, uid, -1)) {
            auto* handler = new CharacterCardSellWarningPopupHandler(uid);
            warning->SetCallBackObject(handler);
            // Gives up this function's own reference once the box has the handler, so the handler
            // must not be used after this line.
            handler->release();
            return;
        }
        SellCharacterCardSelectLogic(uid, true);
    } else if (result == Swap_Removed) {
        SellCharacterCardSelectLogic(uid, false);
    }
}

// Sums in 64 bits over the whole selection, including cards without a visible row. With no
// inventory the total is 0, which also keeps the sell button off.
int64_t cCharacterCardSellPopup::GetReSellingMoney() const {
    cInventory* inv = inventory();
    int64_t total = 0;
    if (inv)
        for (int64_t uid : m_selected) total += inv->GetResellingMoney(uid);
    return total;
}

void cCharacterCardSellPopup::UpdateSelectedCardList() {
    const int64_t total = GetReSellingMoney();
    if (cCharacterCardSellListLayer* list = getSellListLayer()) {
        // The button depends on the total and not on the number of cards, so a selection worth 0
        // cannot be sold. It also stays off while a request is waiting for its answer.
        if (CCZqMenuItemSprite* sell = list->getControlAsCCZqMenuItemSprite("<btn>sellcard")) sell->setEnabled(!m_sending && total > 0);
        if (CCZqFont* gold = list->getControlAsCCZqFont("<_text>gold")) gold->setText(moneyText("s3913", total).c_str());
    }
    if (cAutoSelectPopup* autoSelect = autoSelectPopup()) autoSelect->SetSelectedCountPerClass();
}

// All five counters are set to zero first, so the caller need not initialise them. Ids no longer
// found in the inventory are not counted.
void cCharacterCardSellPopup::GetSelectedItemCountPerClass(int& b, int& a, int& aPlus, int& s, int& sPlus) const {
    b = a = aPlus = s = sPlus = 0;
    for (int64_t uid : m_selected) {
        cRondelItem* c = card(uid);
        if (!c) continue;
        countGrade(c->GetHaveItem()->gradeType, b, a, aPlus, s, sPlus);
    }
}

int cCharacterCardSellPopup::getSelectTypeCardCount(int type) const { return cUtil::getResellOrEnchantSelectTypeCount(type, m_selected); }

// Classes 0 to 3 are grade classes and 4 to 7 are properties. Depending on allSelectType and the
// class's check box, the call either removes matching cards from the selection or adds cards until
// the limit is reached.
void cCharacterCardSellPopup::AutoSelect(int cardClass, int allSelectType) {
    if (cardClass < 0 || cardClass > 7) return;
    cInventory* inv = inventory();
    if (!inv) return;
    // The last two entries do not follow the numeric order of the constants: class 6 is the
    // property cover (4) and class 7 the socket cover (3). The grade classes have no cover and
    // hold -1.
    static const int kClassOrder[8] = {-1, -1, -1, -1, kOrderEvent, kOrderLevel, kOrderProperty, kOrderSocket};
    if (allSelectType == AutoSelect_None || (allSelectType == AutoSelect_Type && !classOn(cardClass))) {
        // The loop runs over a copy because unselectUID takes ids out of the selection while it is
        // being walked.
        const std::vector<int64_t> before = m_selected;
        for (int64_t uid : before) {
            cRondelItem* c = card(uid);
            // Clearing all drops every id, even one whose card can no longer be found. Switching
            // off a single class leaves such an id alone, since its grade and covers cannot be
            // read.
            bool drop = allSelectType == AutoSelect_None;
            if (!drop && c)
                drop = cardClass <= 3 ? gradeClass(c->GetHaveItem()->gradeType) == cardClass : hasCover(uid, kClassOrder[cardClass]);
            if (!drop) continue;
            unselectUID(uid);
            markCell(uid, false);
        }
        UpdateSelectedCardList();
        return;
    }
    if (static_cast<int>(m_selected.size()) >= maxSelection()) {
        showAutoMaxNotice();
        UpdateSelectedCardList();
        return;
    }
    const bool all = allSelectType == AutoSelect_All;
    std::vector<int64_t> cards;
    // The fixed sort type, independent of the one chosen in the scene, decides which cards get in
    // when there are more candidates than free places.
    inv->GetHaveItemList(kCardItemType, cards, kAutoSort);
    for (int64_t uid : cards) {
        cRondelItem* c = card(uid);
        if (!c || IsSelectedCard(uid)) continue;
        const int grade = c->GetHaveItem()->gradeType;
        if (grade > kGradeS) continue;
        // For a grade class the card must belong to it: gradeType 3 maps to class 2, so it is
        // taken for cardClass 2 and skipped for 1.
        if (!all && cardClass <= 3 && gradeClass(grade) != cardClass) continue;
        // A property class picks only among grades whose own check box is on, so turning on a
        // property alone selects nothing.
        if (!all && cardClass >= 4 && !classOn(gradeClass(grade))) continue;
        if (c->getIsLock() || isEquippedCard(uid) || inDeck(uid)) continue;
        if (cUtil::getPeriodComposeType(c) != 1 || cUtil::isDefaultItemInfo(c->getItemInfo()) || isTreasureCard(uid)) continue;
        bool allowed = true;
        // One property that is switched off rules the card out, even when another is on. A card
        // with level (5) and socket (7) covers is skipped while 7 is off, although class 5 was
        // pressed. This holds for select all as well.
        for (int property = 4; property <= 7; ++property)
            if (hasCover(uid, kClassOrder[property]) && !classOn(property)) allowed = false;
        if (!allowed) continue;
        if (!all && cardClass >= 4 && !hasCover(uid, kClassOrder[cardClass])) continue;
        if (SwapSelectItem(uid, false) != Swap_Added) continue;
        markCell(uid, true);
        // The notice appears as soon as the last free place is taken, whether or not more
        // candidates would have followed.
        if (static_cast<int>(m_selected.size()) >= maxSelection()) {
            showAutoMaxNotice();
            break;
        }
    }
    UpdateSelectedCardList();
}

void cCharacterCardSellPopup::ShowAutoSelecter() {
    cAutoSelectPopup* autoSelect = cAutoSelectPopup::node();
    if (!autoSelect) return;
    autoSelect->SetPopupType(cAutoSelectPopup::AutoSelect_CardSell, this, &cCharacterCardSellPopup::OnCommandAutoSelect);
    popups()->instantPopupCurSceneAddChild(autoSelect, kAutoSelectTag, true);
}

bool cCharacterCardSellPopup::_IsCannotSellCard() const {
    cInventory* inv = inventory();
    if (!inv) return false;
    const int ordinary = inv->getNomalCardCount();
    // With fewer cards selected than there are ordinary ones, they cannot all be included, so the
    // count per card is skipped. For example, with 5 ordinary cards a selection of 4 passes at
    // once, while 6 selected cards are refused if all 5 are among them.
    if (static_cast<int>(m_selected.size()) < ordinary) return false;
    int selectedOrdinary = 0;
    for (int64_t uid : m_selected)
        if (isOrdinary(uid)) ++selectedOrdinary;
    return selectedOrdinary >= ordinary;
}

// m_sending is set before the request goes out, so a second call returns at once. It also makes
// SwapSelectItem refuse further picks until Reset clears it.
void cCharacterCardSellPopup::_SendPacket_CSResell() {
    if (m_sending) return;
    m_sending = true;
    cNet::sharedClass()->SendCS_RESELLING(std::vector<long long>(m_selected.begin(), m_selected.end()));
    if (cCharacterCardSellListLayer* list = getSellListLayer())
        if (CCZqMenuItemSprite* sell = list->getControlAsCCZqMenuItemSprite("<btn>sellcard")) sell->setEnabled(false);
}

void cCharacterCardSellPopup::CompleteResell(int64_t money) {
    // An answer is used only while this popup has a request pending. Reset clears the flag, so a
    // repeated answer neither empties a new selection nor shows the money again.
    if (!m_sending) return;
    Reset();
    notice(moneyText("s3914", money));
}

void cCharacterCardSellPopup::OnCommand(engine::Node* node, void* data) {
    const char* name = static_cast<const char*>(data);
    if (!commandHead(node, name, kSortPopupTag)) return;
    cCharacterCardScene* scene = cCharacterCardScene::getCurrent();
    if (is(name, "<btn>Exit") || is(name, "<btn>sell_cancel")) {
        popups()->removeInstantPopupByTag(kAutoSelectTag);
        // The automatic selection popup goes first because its commands point at this one. Nothing
        // in this branch uses the popup after its own removal, which may destroy it.
        popups()->removeInstantPopupByTag(kTag);
    } else if (is(name, "<btn>shop")) {
        if (cSceneBase* now = cSceneManager::sharedClass()->getCurScene()) now->showItemShopPopup(0, 4);
    } else if (is(name, "<btn>sort")) {
        if (scene) scene->ShowSortPopup(false);
    } else if (is(name, "<btn>bg")) {
        // The row's button carries the card's id as its user data.
        pick(userValue(node));
    } else if (is(name, "<btn>sellcard")) {
        if (m_selected.empty() || m_sending) return;
        // The refusal comes before the confirmation popup opens, and the same test is repeated
        // when the player answers yes.
        if (_IsCannotSellCard()) {
            cMessageBox::ShowMessageBox(6, "v59_1404", nullptr);
            return;
        }
        cAutoSelectResultPopup* result = cAutoSelectResultPopup::node();
        if (!result) return;
        result->initPopup(cAutoSelectResultPopup::PopupType_Charactercard_Sell, this, &cCharacterCardSellPopup::OnCommandAutoSelectResult);
        popups()->instantPopupCurSceneAddChild(result, kResultTag, true);
    } else if (is(name, "<btn>add")) {
        if (scene) scene->ShowInvenExtendPopup();
    }
}

// Handles the confirmation popup. Yes, close and cancel all remove it, whereas releasing a group
// of cards leaves it open with its list updated.
void cCharacterCardSellPopup::OnCommandAutoSelectResult(engine::Node* node, void* data) {
    const char* name = static_cast<const char*>(data);
    if (!name) return;
    click();
    if (is(name, "<btn>yesBtn")) {
        if (_IsCannotSellCard()) {
            cMessageBox::ShowMessageBox(6, "v59_1404", nullptr);
        } else {
            _SendPacket_CSResell();
        }
        popups()->removeInstantPopupByTag(kResultTag);
    } else if (is(name, "<btn>btn_close") || is(name, "<btn>cancleBtn")) {
        popups()->removeInstantPopupByTag(kResultTag);
    } else if (is(name, "<btn>release")) {
        std::vector<int64_t> release;
        // The button's user data is the result type to release. The ids are collected first and
        // removed afterwards, so the selection does not change while it is being searched.
        cUtil::getResellOrEnchantReleaseList(static_cast<int>(userValue(node)), release, m_selected);
        for (int64_t uid : release) {
            unselectUID(uid);
            markCell(uid, false);
        }
        UpdateSelectedCardList();
        // The check buttons and the result list are refreshed last, once the selection has its
        // final content.
        if (cAutoSelectPopup* autoSelect = autoSelectPopup()) autoSelect->resetAllButtonUI();
        if (auto* result = dynamic_cast<cAutoSelectResultPopup*>(popups()->getInstantPopupByTag(kResultTag))) result->updateListInfo();
    }
}

void cCharacterCardSellPopup::OnCommandAutoSelect(engine::Node* node, void* data) {
    const char* name = static_cast<const char*>(data);
    if (!commandHead(node, name, kSortPopupTag)) return;
    toggleAutoSelectCheck(name, cAutoSelectPopup::Check_Max);
}

// The back key is ignored while the scene manager reports a reconnect. Otherwise it sends the
// cancel command through the list, so it closes the popup along the same path as the button.
void cCharacterCardSellPopup::clickBackKeyCallBack() {
    if (cSceneManager::sharedClass()->IsStayReconnected()) return;
    if (cCharacterCardSellListLayer* list = getSellListLayer()) list->sendCommand("<btn>sell_cancel");
}

// Leaving the popup refreshes the tab underneath, whose cards may have been sold. The scene is
// looked up again because it may no longer exist at this point.
void cCharacterCardSellPopup::onExit() {
    CCZqPopupEx::onExit();
    if (cCharacterCardScene* scene = cCharacterCardScene::getCurrent()) scene->UpdateState(scene->getCurrentTab(), true);
}
