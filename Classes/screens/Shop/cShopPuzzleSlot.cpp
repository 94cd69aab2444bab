/*
 * Shows a piece shop offer as a slot and opens the popups that its buttons ask for. The slot keeps
 * the offer's index and sale state but not the offer itself, which getPieceStore looks up anew on
 * each use. SetSlot is the full refresh: it works out the sale state, then the limit labels, the
 * picture and texts, and last the wish button, which depends on that state. OnCommand looks the
 * offer up again before it acts on a tap.
 */
#include "cShopPuzzleSlot.h"

#include <cstring>
#include <string>

#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "PieceShopUi.h"
#include "model/Shop/cEventStoreData.h"
#include "model/Shop/cNewPieceEventStoreInfo.h"
#include "model/Shop/cNewPieceShop.h"
#include "cShopPieceItemBuyPopup.h"
#include "cShopPieceZzimPopup.h"
#include "cShopPuzzleInfoPopups.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/GlobalTags.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"

using pieceui::show;

cShopPuzzleSlot* cShopPuzzleSlot::node() {
    auto* slot = new cShopPuzzleSlot();
    if (!slot->init()) {
        delete slot;
        return nullptr;
    }
    slot->autorelease();
    return slot;
}

bool cShopPuzzleSlot::initShopPuzzleSlot(const cNewPieceEventStoreInfo* offer) {
    if (!offer || !initWithMultiSceneOfFile(pieceui::kShopFile, "piece_normal")) return false;
    // Only the index is kept. The offer pointer is not stored, so a later change of the shop's
    // list cannot leave the slot holding an old one.
    m_index = offer->getPieceStore().iStore_Index;
    setCommandTarget(this, &cShopPuzzleSlot::OnCommand);
    // The pressed wish button is shown disabled but must not look greyed.
    if (auto* pressed = dynamic_cast<engine::MenuItem*>(getControl("<_btn>poke_d"))) {
        // The colour is read before setEnabled(false) and written back after it, to the button and
        // to its direct children. Reading it later could pick up the disabled colour instead.
        const engine::Color3B own = pressed->getColor();
        pressed->setEnabled(false);
        pressed->setColor(own);
        for (engine::Node* child : pressed->getChildren()) child->setColor(own);
    }
    SetSlot();
    return true;
}

const cNewPieceEventStoreInfo* cShopPuzzleSlot::getPieceStore() const {
    return cNewPieceShop::sharedClass()->getNewPieceEventStoreInfo(m_index);
}

// Returns without touching the slot when the offer is gone, so the last drawn content stays. The
// sale state must be set before UpdateZzimState runs at the end, because that method reads
// m_saleState.
void cShopPuzzleSlot::SetSlot() {
    const cNewPieceEventStoreInfo* offer = getPieceStore();
    if (!offer) return;
    m_saleState = cNewPieceShop::CheckPieceItemLimit(offer);
    SetItemLimitValue();
    show(this, "<scene>dim", m_saleState == 1 || m_saleState == 2 || m_saleState == 4);
    const _NEW_PIECE_STORE& row = offer->getPieceStore();
    pieceui::setLabel(this, "<_text>mission", offer->getName());
    pieceui::setLabel(this, "<_text>item", pieceui::keyText(row.cStore_Desc));

    // A pack is drawn into its own layer by addPackPicture, and its item button is shown with the
    // index. For a single item SetItemUI decides: true hides the item button, false shows it with
    // the index. OnCommand later asks the tapped node for its index to open the item info.
    const bool pack = cNewPieceShop::CheckPieceItemCount(&row);
    if (auto* picture = getControlAsCCZqLayer(pack ? "<_layer>item_pack" : "<_layer>item")) {
        picture->removeAllChildrenWithCleanup(true);
        if (pack) {
            pieceui::addPackPicture(picture, row);
            pieceui::showWithIndex(this, "<_btn>item", m_index);
        } else if (cNewPieceShop::SetItemUI(this, &row, picture)) {
            show(this, "<_btn>item", false);
        } else {
            pieceui::showWithIndex(this, "<_btn>item", m_index);
        }
    }
    pieceui::setLabel(this, "<_imgNum>num", cUtil::NumToMoney(row.iStore_Price).c_str());
    // The text "-1" in a guide field means no guide and hides that button. Any other text, an
    // empty one included, shows it.
    show(this, "<_btn>guid_normal", pieceui::field(row.cStore_Guide_Spr, sizeof row.cStore_Guide_Spr) != "-1");
    show(this, "<_btn>guid_view", pieceui::field(row.iStore_Guide_index, sizeof row.iStore_Guide_index) != "-1");
    UpdateZzimState();
}

// Needs all five controls: if one is missing it returns before hiding anything and before looking
// at the buy record. Otherwise it hides all five, and the switch at the end shows just those that
// the offer's kind uses.
void cShopPuzzleSlot::SetItemLimitValue() {
    const char* controls[] = {"<text>numbers", "<text>numbers2", "<text>time", "<scene>bkimg", "<scene>bkimg2"};
    for (const char* name : controls)
        if (!getControl(name)) return;
    for (const char* name : controls) show(this, name, false);
    const cNewPieceEventStoreInfo* offer = getPieceStore();
    if (!offer) return;

    int current = 0;
    const _EVENT_STORE_INFO& entry = offer->getEventStoreInfo();
    cEventStoreData* store = cEventStoreData::sharedClass();
    // Without a buy record the count stays 0. With one, the stored count is used unless its next
    // buy time has been reached: with NextBuyTime 1000, a server time of 999 keeps the count and
    // 1000 resets it. A NextBuyTime of 0 never triggers a reset.
    EVENT_STORE_BUY_COUNT record{};
    if (store->GetEventStoreBuyCount(entry.eventStoreSeq, record)) {
        current = record.BuyCount;
        const int64_t next = record.NextBuyTime;
        if (next > 0 && cGlobal::sharedClass()->getServerTime() >= next) {
            // The cycle turned before the server sent new counts: the record starts the next one.
            cInventory* inventory = cGlobal::sharedClass()->getInventory();
            record.BuyCount = 0;
            // Without an inventory the next time becomes 0, which the next > 0 test above treats
            // as no reset due.
            record.NextBuyTime = inventory ? inventory->GetPieceItemResetTime(offer) : 0;
            store->AddEventStoreBuyCount(record);
            // An open buy popup shows a remaining time too, so it is told to refresh once the
            // record has changed. The dynamic_cast gives null when no popup has this tag or when
            // it is of another type, and the refresh is then skipped.
            if (auto* buy = dynamic_cast<cShopPieceItemBuyPopup*>(
                    cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cPuzzleItemSelectInfoPopUp)))
                buy->setRemainTimePackage();
            current = 0;
        }
    }
    // Captures current by reference, so the text uses the count after a possible reset. With 2
    // bought and a limit of 5, ##current## becomes 2 and ##max## becomes 5.
    auto counted = [&]() {
        std::string text = cStringTable::sharedClass()->getText("v66_1167_1").c_str();
        STRINGUTIL::replace(text, "##current##", cUtil::NumToString(current).c_str());
        STRINGUTIL::replace(text, "##max##", cUtil::NumToString(offer->getBuyLimit()).c_str());
        return text;
    };
    const std::string remaining = cInventory::PackageItemRemainTimeToStringNew(offer->getEndTime(), true);
    // Kind 1 shows the count alone, kind 2 the time alone, and both use the first background.
    // Kinds 3 and 4 show count and time together on the second background. Any other kind leaves
    // all five controls hidden.
    switch (offer->getKind()) {
    case 1:
        show(this, "<text>numbers2", true);
        show(this, "<scene>bkimg", true);
        pieceui::setLabel(this, "<text>numbers2", counted());
        break;
    case 2:
        show(this, "<text>time", true);
        show(this, "<scene>bkimg", true);
        pieceui::setLabel(this, "<text>time", remaining);
        break;
    case 3:
    case 4:
        show(this, "<text>numbers", true);
        show(this, "<text>time", true);
        show(this, "<scene>bkimg2", true);
        pieceui::setLabel(this, "<text>numbers", counted());
        pieceui::setLabel(this, "<text>time", remaining);
        break;
    default:
        break;
    }
}

// Shows exactly one of the two wish buttons, pressed or normal. The wished product is handled
// first and returns early, so its pressed look does not depend on the sale state. Missing controls
// or a missing offer leave everything as it was.
void cShopPuzzleSlot::UpdateZzimState() {
    engine::Node* pressed = getControl("<_btn>poke_d");
    engine::Node* poke = getControl("<_btn>poke");
    engine::Node* effects = getControl("<layer>fx_piece_normal");
    const cNewPieceEventStoreInfo* offer = getPieceStore();
    if (!pressed || !poke || !effects || !offer) return;
    if (cNewPieceShop::sharedClass()->getShopPieceZzimIndex() == m_index) {
        pressed->setVisible(true);
        poke->setVisible(false);
        cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
        const int64_t price = offer->getPieceStore().iStore_Price;
        if (me && me->IsEnoughCurrency(CURRENCY_NEW_PIECE, price)) {
            // The effect is added under tag 0 and looked up by that tag, so repeated refreshes
            // keep the running animation and do not stack another. It is removed once the player
            // can no longer afford the price, or when no lobby player is available.
            if (!effects->getChildByTag(0))
                if (CCZqSprite* effect = CCZqSprite::spriteMultiSceneWithFile(pieceui::kShopFile, "fx_piece_normal")) {
                    effects->addChild(effect, 0, 0);
                    effect->aniSetPlayLoop(true);
                    effect->playAnimation();
                }
        } else {
            effects->removeAllChildrenWithCleanup(true);
        }
        return;
    }
    // Any non-zero sale state rules the wish out. A kKindReset offer must also have purchases
    // left: 2 of 3 bought keeps the wish button, 3 of 3 shows the pressed one. Other kinds depend
    // on the sale state alone.
    bool wishable = true;
    if (m_saleState != 0)
        wishable = false;
    else if (offer->getKind() == cNewPieceEventStoreInfo::kKindReset)
        wishable = offer->getBuyCount() < offer->getBuyLimit();
    pressed->setVisible(!wishable);
    poke->setVisible(wishable);
    effects->removeAllChildrenWithCleanup(true);
}

// The order of the checks matters: the sound plays for every tap, a null name stops there, and an
// active script layer takes the command before the shop's own handling. Only then is the offer
// looked up and the name compared. Each popup is added to the scene only when its init succeeded.
void cShopPuzzleSlot::OnCommand(engine::Node* node, void* command) {
    cSoundManager::sharedClass()->PlaySE(pieceui::kButtonSound, false);
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    if (g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer()) {
        CScriptMgr::sharedClass()->OnCommand(node, name, "");
        return;
    }
    const cNewPieceEventStoreInfo* offer = getPieceStore();
    if (!offer) {
        SetSlot();
        return;
    }
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (std::strcmp(name, "<_btn>poke") == 0) {
        cShopPieceZzimPopup* wish = cShopPieceZzimPopup::node();
        if (wish && wish->initShopPieceZzimPopup(m_index))
            popups->instantPopupCurSceneAddChild(wish, tagPOPMGR_instant_cPieceZzimConnectPopup, true);
    } else if (std::strcmp(name, "<_btn>buy") == 0) {
        cShopPieceItemBuyPopup* buy = cShopPieceItemBuyPopup::node();
        // The buy popup goes under the same tag that SetItemLimitValue searches, so changing the
        // tag in one place would stop the time refresh.
        if (buy && buy->initPieceItemBuyPopup(m_index))
            popups->instantPopupCurSceneAddChild(buy, tagPOPMGR_instant_cPuzzleItemSelectInfoPopUp, true);
    } else if (std::strcmp(name, "<_btn>guid_normal") == 0) {
        const _NEW_PIECE_STORE& row = offer->getPieceStore();
        cShopPuzzleHelpInfoPopUp* guide = cShopPuzzleHelpInfoPopUp::node();
        if (guide && guide->initShopPuzzleHelpInfoPopup(pieceui::kShopFile,
                                                         pieceui::field(row.cStore_Guide_Spr, sizeof row.cStore_Guide_Spr).c_str()))
            popups->instantPopupCurSceneAddChild(guide, tagPOPMGR_instant_cPuzzleHelpInfoPopUp, true);
    } else if (std::strcmp(name, "<_btn>item") == 0) {
        cShopPuzzleNormalItemInfo* info = cShopPuzzleNormalItemInfo::node();
        if (info && info->initShopPuzzleNormalItemInfo(pieceui::indexOf(node)))
            popups->instantPopupCurSceneAddChild(info, tagPOPMGR_instant_cPieceNormalItemInfoPopup, true);
    }
    // "<_btn>guid_view" opens nothing.
}
