// The card and jewel answers. Each body is read whole first (every count checked against the
// bytes left); a body that cannot be read whole changes nothing. The account model is updated
// whichever scene is shown; the tab calls only run while this scene is the current one.
#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "wire/MessageRoutes.h"
#include "wire/NetProtocol.h"
#include "model/Card/cAlbumManager.h"
#include "cInventoryAlbum.h"
#include "cCharacterCardScene.h"
#include "cCharacterCardSellPopup.h"
#include "cItemListLayer.h"
#include "screens/Common/cAutoSelectPopup.h"
#include "screens/Common/cLowGradeRemovePopup.h"
#include "screens/Lobby/LobbyMessageReader.h"
#include "screens/LuckyItem/cLuckyItemInvenScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cItemBuffManager.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cMailBoxInfo.h"
#include "model/Account/cPlayer.h"
#include "model/Readers/ItemAnswerReaders.h"
#include "model/CNewSignManager.h"
#include "model/GlobalTags.h"
#include "model/Data/ItemRecords.h"
#include "model/cPopUpManager.h"
#include "engine/Log.h"

namespace {

// Used both as the list filter for the card count and as the type tag in the period-item answers.
constexpr int kCardType = 2;
constexpr int kLuckyItemType = 42;
// A mix result whose item row has this type is paid out as currency and never becomes a card in
// the inventory.
constexpr int kCurrencyItemType = 49;
// The one result value of the bind answer that counts as success; every other value leaves the
// stored socket record as it was.
constexpr int kSocketBound = 1;

using Reader = LobbyMessageReader;

cInventory* inventory() { return cGlobal::sharedClass()->getInventory(); }

cPlayer* lobbyPlayer() { return cGlobal::sharedClass()->GetMyPlayerInfoInLobby(); }

// Passing null picks the overload without an argument instead of a single card. Callers run this
// after their inventory changes, so the buffs are worked out from the new records.
void relinkBuffs(cRondelItem* card) {
    cItemBuffManager* buffs = cItemBuffManager::sharedClass();
    buffs->UpdateRondelItemEventBuff();
    if (card)
        buffs->UpdateRondelItemBuff(card);
    else
        buffs->UpdateRondelItemBuff();
}

// n int64 uids, after the count was checked against what is left.
bool takeUids(Reader& r, int64_t n, std::vector<int64_t>& out) {
    // The check comes before the resize, so a count taken from the message cannot make the vector
    // larger than the bytes that came with it: 3 uids need 24 bytes left.
    if (!r.fits(n, 8)) return false;
    out.resize(static_cast<size_t>(n));
    for (int64_t& uid : out) uid = r.take<int64_t>();
    return r.ok();
}

// Same order as takeUids: check the count against the record size, then size the vector, then
// read. The caller stores nothing unless this returns true.
bool takeJewels(Reader& r, int64_t n, std::vector<stRONDEL_JEWEL>& out) {
    if (!r.fits(n, sizeof(stRONDEL_JEWEL))) return false;
    out.resize(static_cast<size_t>(n));
    for (stRONDEL_JEWEL& j : out) j = r.take<stRONDEL_JEWEL>();
    return r.ok();
}

void storeJewels(std::vector<stRONDEL_JEWEL>& jewels) {
    for (stRONDEL_JEWEL& j : jewels) cJewelManager::sharedClass()->AddJewelItem(&j, true);
}

// Gives the sockets as they are now, by value. Call it before AddJewelBindItem for the same card,
// or the old state is lost. A card with no bind entry yields a zeroed record that carries only its
// uid, so callers can use the result without a test.
void oldSocketsOf(int64_t uid, stRONDEL_ITEM_SOCKET& out) {
    std::memset(&out, 0, sizeof out);
    out.OwnedItemUID = uid;
    if (cJewelBindItem* bind = cJewelManager::sharedClass()->GetJewelBindItem(uid)) out = *bind->GetHaveItem();
}

// Returns void so that a case in OnReceive can log and leave in one statement, return refused(id,
// length).
void refused(int id, int length) { netroute::LogRefusal("card scene: answer %d of %d bytes cannot be read whole", id, length); }

}  // namespace

// The id alone would also match another instance of the same scene, so the pointer is compared
// too. Handlers test this before they touch tabs or the members that describe the running mix.
bool cCharacterCardScene::isCurrent() const {
    cSceneManager* scenes = cSceneManager::sharedClass();
    return scenes->getCurSceneID() == SCENE_INVENTORY && scenes->getCurScene() == this;
}

// Called once cards have been added or removed, so that the album manager works from the inventory
// as it now stands.
void cCharacterCardScene::albumRefresh() {
    cAlbumManager::sharedClass()->UpdateAlbumManager();
    if (m_currentTab != kTabAlbum) UpdateAlbumTab();
}

// A uid of 0 marks an unused slot and is skipped, which lets the mix answer pass its fixed array
// of five whole. Without an inventory it does nothing, so a caller need not check for one first.
void cCharacterCardScene::removeCards(const int64_t* uids, int count) {
    cInventory* inv = inventory();
    if (!inv) return;
    for (int i = 0; i < count; ++i)
        if (uids[i] != 0) inv->DelItem(uids[i]);
}

// Each case takes its fields in wire order, tests the reader, and only then changes anything. The
// order of the take calls is the message layout, so moving one shifts every field after it. Where
// the inventory is essential, a null one is refused just like an unreadable body. Unknown ids are
// ignored.
void cCharacterCardScene::OnReceive(int id, char* body, int length) {
    cInventory* inv = inventory();
    cGlobal* g = cGlobal::sharedClass();
    cJewelManager* jewels = cJewelManager::sharedClass();
    Reader r(body, length);
    switch (id) {
    case netid::SC_RONDEL_ITEM_CARD_MIX: {
        int64_t consumed[5];
        for (int64_t& uid : consumed) uid = r.take<int64_t>();
        const stRONDEL_ITEM result = r.take<stRONDEL_ITEM>();
        stRONDEL_ITEM_SOCKET socket = r.take<stRONDEL_ITEM_SOCKET>();
        const uint8_t mixKind = r.take<uint8_t>();
        if (!r.ok() || !inv) return refused(id, length);
        g->setTryAgainClassEnchant(false);
        removeCards(consumed, 5);
        // The row decides what the result is. With no row the result is still added as a card;
        // only a row of the currency type takes the other branch, and there card stays null, so
        // relinkBuffs later runs its general form.
        const _ITEM_INFO* row = inv->GetItemInfo(result.ItemInfoUID);
        cRondelItem* card = nullptr;
        if (row && row->itemType == kCurrencyItemType) {
            m_directCurrencyPending = true;
            // For a currency row this field carries the amount handed to the scene. The scene
            // takes an int, so the value is capped first: 3000000000 goes on as 2147483647 instead
            // of wrapping to a negative number.
            const int64_t duration = row->duration;
            const int kind = row->currencyType;
            if (cSceneBase* now = cSceneManager::sharedClass()->getCurScene())
                now->InsertDirectCurrencyData(kind, static_cast<int>(std::min<int64_t>(duration, INT_MAX)));
        } else {
            card = inv->AddItem(&result, true);
        }
        jewels->AddJewelBindItem(&socket);
        if (isCurrent()) {
            m_lastResult = result;
            m_lastResultUID = result.OwnedItemUID;
            // A finished mix ends any pending safe mix, so the values kept by the safety answer
            // are cleared here and cannot be mistaken for part of the next one.
            m_safeBaseUID = 0;
            m_safeGrade = 0;
            m_safeItemID = 0;
            std::fill(std::begin(m_safeSockets), std::end(m_safeSockets), 0);
            g->setSelectItemInfoUID(0);
            if (cCharacterCardComposeLayer* tab = getCardComposeLayer()) {
                tab->setLastMixKind(mixKind);
                tab->SetClassEnchantEffect(&result, mixKind);
            }
        }
        albumRefresh();
        relinkBuffs(card);
        return;
    }
    case netid::CSC_RONDEL_ITEM_CARD_ENCHANT: {
        const stRONDEL_ITEM record = r.take<stRONDEL_ITEM>();
        stRONDEL_ITEM_SOCKET socket = r.take<stRONDEL_ITEM_SOCKET>();
        OWNED_SKILL_INFO reward = r.take<OWNED_SKILL_INFO>();
        _MailBoxInfo mail = r.take<_MailBoxInfo>();
        const int32_t enchantResult = r.take<int32_t>();
        // The byte length and the count describe the same list and must agree: a count of 3 needs
        // a length of 24. The product is formed in 64 bits, so a huge count cannot overflow into a
        // match.
        const int32_t listBytes = r.take<int32_t>();
        const int32_t n = r.take<int32_t>();
        std::vector<int64_t> consumed;
        // The list is taken only when its byte length is exactly its count of uids and fits.
        if (!r.ok() || n < 0 || static_cast<int64_t>(listBytes) != 8 * static_cast<int64_t>(n) || !takeUids(r, n, consumed) ||
            !inv)
            return refused(id, length);
        // An enchant changes a card already owned. If the uid is not in the inventory, the old
        // experience and buff value stay 0 and the record is not stored, but the rest of the
        // answer is still applied.
        cRondelItem* card = inv->GetItem(record.OwnedItemUID);
        int oldExp = 0;
        int buffValue = 0;
        if (card) {
            // The old experience and the event buff's level must be read before the copy below and
            // before relinkBuffs, since SetCardEnchant is given the values from before the
            // enchant.
            oldExp = card->GetHaveItem()->EnchantExp;
            if (card->getEventBuffUID() > 0)
                if (cItemBuffInfo* buff = cItemBuffManager::sharedClass()->GetItemBuffInfo(card->getEventBuffUID()))
                    buffValue = buff->GetItemBuffInfo()->ApplyLevel;
            // Overwrites the record inside the existing item, so the card object and pointers to
            // it stay the same.
            std::memcpy(card->GetHaveItem(), &record, sizeof record);
        }
        stRONDEL_ITEM_SOCKET old{};
        // Taken before the new socket record is stored on the next line, so the enchant display
        // can be given the old sockets.
        oldSocketsOf(record.OwnedItemUID, old);
        // A socket record without a positive uid belongs to no card and is not stored.
        if (socket.OwnedItemUID > 0) jewels->AddJewelBindItem(&socket);
        removeCards(consumed.data(), static_cast<int>(consumed.size()));
        relinkBuffs(card);
        // By now the model holds the new card, which is why the old experience, sockets and buff
        // value are passed in separately.
        if (isCurrent()) SetCardEnchant(n, oldExp, enchantResult, old.Socket, buffValue);
        g->setMaxEnchantReward(&reward, &mail);
        // The reward arrives by one way only. A positive mail uid means it waits in the mailbox,
        // so it is not added to the inventory as well; with neither uid positive there is no
        // reward to store.
        if (mail.uID <= 0 && reward.ownedSkillUID > 0) {
            inv->AddSkillItem(&reward);
            CNewSignManager::sharedClass()->setNewLuckyItem(true);
        }
        const int64_t mailKey = mail.uID;
        if (mailKey > 0) {
            g->setTotalMailBoxCount(g->getTotalMailBoxCount() + 1);
            auto* mails = g->getMailBoxList();
            auto* entry = new cMailBoxInfo();
            entry->SetInfo(&mail);
            // The map keeps the reference that came from new. An entry already under this key
            // gives up its own reference before it is replaced, otherwise it would leak.
            auto it = mails->find(mailKey);
            if (it != mails->end() && it->second) it->second->release();
            (*mails)[mailKey] = entry;
        }
        albumRefresh();
        return;
    }
    case netid::SC_RONDEL_ITEM_CARD_SELL: {
        const int64_t money = r.take<int64_t>();
        const int32_t n = r.take<int32_t>();
        std::vector<int64_t> sold;
        if (!r.ok() || !takeUids(r, n, sold) || !inv) return refused(id, length);
        // The cards go first, so the popup or scene refreshed below no longer finds them in the
        // inventory.
        removeCards(sold.data(), static_cast<int>(sold.size()));
        cPopUpManager* popups = cPopUpManager::sharedClass();
        // The cast gives null both when no popup has this tag and when the popup is of another
        // type. In either case the scene itself is restored, provided it is the one on screen.
        if (auto* sell = dynamic_cast<cCharacterCardSellPopup*>(popups->getInstantPopupByTag(kSellPopupTag)))
            sell->CompleteResell(money);
        else if (isCurrent()) RestoreCardScene();
        albumRefresh();
        // The low-grade sale tells what it earned and closes; an automatic selection starts over.
        if (dynamic_cast<cLowGradeRemovePopup*>(popups->getInstantPopupByTag(tagPOPMGR_instant_CCZqPopupEx_C_B_Remove_Pop))) {
            cLowGradeRemovePopup::ShowSuccessCardSelllNotice(money);
            popups->instantPopupCloseByTag(tagPOPMGR_instant_CCZqPopupEx_C_B_Remove_Pop, false);
        }
        // Tested separately from the low-grade popup, so one sale answer can serve both.
        if (auto* autoSelect = dynamic_cast<cAutoSelectPopup*>(popups->getInstantPopupByTag(tagPOPMGR_instant_Auto_Select_Popup)))
            autoSelect->resetAllButtonUI();
        return;
    }
    case netid::SC_ALBUM_FINISHED_LIST: {
        const int32_t n = r.take<int32_t>();
        // Each album id takes 4 bytes, so 5 albums need 20 bytes left. All ids are read before the
        // first album is marked, so a short body marks none.
        if (!r.ok() || !r.fits(n, 4)) return refused(id, length);
        std::vector<int32_t> albums(static_cast<size_t>(n));
        for (int32_t& a : albums) a = r.take<int32_t>();
        if (!r.ok()) return refused(id, length);
        for (int32_t a : albums) cAlbumManager::sharedClass()->SetAlbumStateFinish(a);
        return;
    }
    case netid::CSC_MADE_ALBUM_REWARD: {  // album reward
        int32_t values[5];
        for (int32_t& v : values) v = r.take<int32_t>();
        if (!r.ok()) return refused(id, length);
        cAlbumManager* albums = cAlbumManager::sharedClass();
        // The answer names no album: the one marked finished is whichever is selected in the album
        // manager when the answer arrives. The five values are only passed on to the reward popup.
        albums->SetAlbumStateFinish(albums->getSelectAlbum());
        if (isCurrent() && m_currentTab == kTabAlbum)
            if (cInventoryAlbum* tab = getCardAlbumLayer()) tab->ShowRewardPopup(values[0], values[1], values[2], values[3], values[4]);
        return;
    }
    case netid::SC_RONDEL_ITEM_CARDINVEN_MAXCOUNT: {  // card inventory maximum
        const int32_t newMax = r.take<int32_t>();
        if (!r.ok()) return refused(id, length);
        cPlayer* player = lobbyPlayer();
        // A maximum of 0 or less, or a missing player, leaves the old limit in place and is not
        // logged, because the body itself was readable.
        if (newMax <= 0 || !player || !player->GetUserInfo()) return;
        USERINFO* info = player->GetUserInfo();
        // Kept before the overwrite because the confirm popup is given both the old and the new
        // limit.
        const int oldMax = info->MaxCardInventory;
        info->MaxCardInventory = newMax;
        ShowMaxInvenConfirmPopup(oldMax, newMax);
        if (isCurrent() && inv) {
            // The list is fetched only for its size, which is shown against the new maximum. At
            // most one tab matches, while the sell popup is checked on its own because it can be
            // open over a tab.
            std::vector<int64_t> owned;
            inv->GetHaveItemList(kCardType, owned, 0);
            if (m_currentTab == kTabEquip)
                if (cCharacterCardEquipLayer* tab = getCardEquipLayer())
                    UpdateInvenCardCount(tab->getEquipListLayer(), static_cast<int>(owned.size()), newMax);
            if (m_currentTab == kTabEnchant)
                if (cCharacterCardEnchantLayer* tab = getCardEnchantLayer())
                    UpdateInvenCardCount(tab->getEnchantListLayer(), static_cast<int>(owned.size()), newMax);
            if (m_currentTab == kTabCompose)
                if (cCharacterCardComposeLayer* tab = getCardComposeLayer())
                    UpdateInvenCardCount(tab->getComposeListLayer(), static_cast<int>(owned.size()), newMax);
            if (auto* sell = dynamic_cast<cCharacterCardSellPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(kSellPopupTag)))
                UpdateInvenCardCount(sell->getSellListLayer(), static_cast<int>(owned.size()), newMax);
        }
        return;
    }
    case netid::SC_RONDEL_ITEM_CARD_MIX_SAFETY: {
        // Nothing enters or leaves the inventory here. The result is only remembered and shown,
        // and the cards change when the choice answer below arrives.
        const int64_t baseUID = r.take<int64_t>();
        const stRONDEL_ITEM card = r.take<stRONDEL_ITEM>();
        int32_t groups[3];
        for (int32_t& gr : groups) gr = r.take<int32_t>();
        const uint8_t mixType = r.take<uint8_t>();
        if (!r.ok()) return refused(id, length);
        g->setTryAgainClassEnchant(false);
        if (isCurrent()) {
            m_safeBaseUID = baseUID;
            m_safeItemID = card.ItemInfoUID;
            g->setSelectItemInfoUID(card.ItemInfoUID);
            m_safeGrade = card.gradeType;
            // Held until the choice answer or a plain mix result clears them.
            for (int i = 0; i < 3; ++i) m_safeSockets[i] = groups[i];
            m_lastResult = card;
            if (cCharacterCardComposeLayer* tab = getCardComposeLayer()) {
                tab->setLastMixKind(mixType);
                tab->setEventMix(false);
                tab->SetClassEnchantEffect(&card, mixType);
            }
        }
        relinkBuffs(nullptr);
        return;
    }
    case netid::SC_RONDEL_ITEM_CARD_MIX_SAFETY_CHOICE: {
        const int64_t keptUID = r.take<int64_t>();
        const stRONDEL_ITEM kept = r.take<stRONDEL_ITEM>();
        stRONDEL_ITEM_SOCKET socket = r.take<stRONDEL_ITEM_SOCKET>();
        const int64_t givenUp = r.take<int64_t>();
        if (!r.ok() || !inv) return refused(id, length);
        // A nonzero uid means a swap: the given-up card goes together with its socket record, then
        // the kept card and its sockets are added. With 0 the inventory stays as it is, and the
        // card and socket read above are not used.
        if (givenUp != 0) {
            inv->DelItem(givenUp);
            jewels->DelJewelBindItem(givenUp);
            inv->AddItem(&kept, true);
            jewels->AddJewelBindItem(&socket);
        }
        // Set before ShowResultCardInfo so that the uid is already in place for that call. The
        // safe-mix values are cleared only afterwards, so they are still there while it runs.
        m_lastResultUID = keptUID;
        if (isCurrent())
            if (cCharacterCardComposeLayer* tab = getCardComposeLayer()) tab->ShowResultCardInfo();
        m_safeGrade = 0;
        m_safeItemID = 0;
        std::fill(std::begin(m_safeSockets), std::end(m_safeSockets), 0);
        albumRefresh();
        relinkBuffs(nullptr);
        return;
    }
    case netid::CSC_RESULT_EQUIPED_JEWEL: {  // jewel bound into a socket
        stRONDEL_ITEM_SOCKET socket = r.take<stRONDEL_ITEM_SOCKET>();
        stRONDEL_JEWEL jewel = r.take<stRONDEL_JEWEL>();
        const int32_t result = r.take<int32_t>();
        if (!r.ok()) return refused(id, length);
        if (m_currentTab != kTabJewel) return;
        // The socket record changes only on success, while the jewel record is stored with either
        // result.
        if (result == kSocketBound) jewels->AddJewelBindItem(&socket);
        jewels->AddJewelItem(&jewel, false);
        // The bind call is told whether the bind succeeded and which socket and jewel were
        // selected. If it returns false, UpdateBindJewel runs in its place.
        if (isCurrent())
            if (cCharacterCardJewelLayer* tab = getCardJewelLayer())
                if (!SetCardSocketBindJewel(result == kSocketBound, tab->getiSelectSocketNum(), tab->getiSelectJewelID()))
                    UpdateBindJewel();
        return;
    }
    case netid::CSC_RESULT_EXTEND_SOCKET: {  // socket extended
        stRONDEL_ITEM_SOCKET socket = r.take<stRONDEL_ITEM_SOCKET>();
        const int32_t n = r.take<int32_t>();
        std::vector<int64_t> consumed;
        if (!r.ok() || !takeUids(r, n, consumed)) return refused(id, length);
        stRONDEL_ITEM_SOCKET old;
        // Copied before the extended record replaces it, because SetCardSocketExtend is given the
        // sockets from before the extension.
        oldSocketsOf(socket.OwnedItemUID, old);
        jewels->AddJewelBindItem(&socket);
        removeCards(consumed.data(), static_cast<int>(consumed.size()));
        if (isCurrent() && m_currentTab == kTabEnchant) {
            SetCardSocketExtend(socket.OwnedItemUID, old.Socket);
            if (cCharacterCardEnchantLayer* tab = getCardEnchantLayer()) tab->RemoveSelectEnchantCardList();
        }
        return;
    }
    case netid::CSC_RES_TRADE_JEWEL: {  // jewel trade
        CSC_RES_TRADE_JEWEL answer;
        // This message is decoded by its own class instead of the shared reader, and a failed
        // decode ends the case before any jewel is stored.
        if (!answer.GetBody(body, length)) return refused(id, length);
        stRONDEL_JEWEL received = answer.received;
        std::vector<stRONDEL_JEWEL> changed(static_cast<size_t>(answer.GetCount()));
        for (size_t i = 0; i < changed.size(); ++i) answer.GetAt(static_cast<int>(i), &changed[i]);
        // An id or quantity of 0 means no jewel was received, so none is stored. The changed
        // jewels are stored after it in any case.
        if (received.JewelID > 0 && received.Quantity > 0) jewels->AddJewelItem(&received, true);
        storeJewels(changed);
        if (isCurrent() && m_currentTab == kTabJewel)
            if (cCharacterCardJewelLayer* tab = getCardJewelLayer()) tab->ShowJewelTradeBoxEffect(received.JewelID);
        return;
    }
    case netid::CSC_RES_SELL_JEWEL: {  // jewel sale
        const int32_t currency = r.take<int32_t>();
        const int64_t amount = r.take<int64_t>();
        const int32_t n = r.take<int32_t>();
        std::vector<stRONDEL_JEWEL> changed;
        if (!r.ok() || !takeJewels(r, n, changed)) return refused(id, length);
        // Must precede the list update below, so that the tab is rebuilt from the quantities left
        // after the sale.
        storeJewels(changed);
        if (isCurrent() && m_currentTab == kTabJewel)
            if (cCharacterCardJewelLayer* tab = getCardJewelLayer()) {
                tab->setEmptySelectJewelList();
                tab->setJewelSellUI(0);
                tab->UpdateOwnedJewelList(cCharacterCardJewelLayer::kListNormal);
                // The sale message appears only if the tab is still in the state of waiting for a
                // sale answer; otherwise just the list and selection are refreshed.
                if (tab->geteJewelState() == cCharacterCardJewelLayer::kStateSellSent) tab->ShowJewelSellComplitePopup(currency, amount);
            }
        return;
    }
    case netid::CSC_RESULT_UNEQUIPED_JEWEL: {  // jewel taken out
        stRONDEL_ITEM_SOCKET socket = r.take<stRONDEL_ITEM_SOCKET>();
        stRONDEL_JEWEL jewel = r.take<stRONDEL_JEWEL>();
        if (!r.ok()) return refused(id, length);
        // The jewel that came out is stored whichever scene or tab is open.
        jewels->AddJewelItem(&jewel, true);
        cPlayer* player = lobbyPlayer();
        if (isCurrent() && m_currentTab == kTabJewel && player) {
            // The player's socket record is the equipped card's; another card's sockets stay out of it.
            if (socket.OwnedItemUID == player->getCardOwnedItemUID()) *player->GetCardSocketInfo() = socket;
            jewels->AddJewelBindItem(&socket);
            cSceneManager::sharedClass()->BuildIndicator(false);
            if (cCharacterCardJewelLayer* tab = getCardJewelLayer()) {
                // The jewel just taken out becomes the selected one before the effect starts.
                tab->setiSelectJewelID(jewel.JewelID);
                tab->showUnequipEffect();
            }
        }
        return;
    }
    case netid::CSC_PERIODITEM_UPDATE: {  // period items updated
        const uint16_t n = r.take<uint16_t>();
        // The count is checked against the record size before the vector is made, and all records
        // are read before the first item is changed.
        if (!r.ok() || !r.fits(n, sizeof(ExpirePeriodItem))) return refused(id, length);
        std::vector<ExpirePeriodItem> items(n);
        for (ExpirePeriodItem& e : items) e = r.take<ExpirePeriodItem>();
        if (!r.ok() || !inv) return refused(id, length);
        for (const ExpirePeriodItem& e : items) {
            // The type picks the container to search, cards or lucky items. A record of another
            // type, or one whose uid is not owned, is passed over without stopping the rest.
            if (e.itemType == kCardType) {
                if (cRondelItem* card = inv->GetItem(e.ownedUID)) {
                    // Cards and lucky items name these fields differently: the expiry goes to
                    // shUseDay here and to ExpireDate below, the uses left to shUseNum here and to
                    // RemainCount below.
                    card->GetHaveItem()->shUseDay = e.expireTime;
                    card->GetHaveItem()->shUseNum = e.useCount;
                }
            } else if (e.itemType == kLuckyItemType) {
                if (cSkillItem* item = inv->GetSkillItem(e.ownedUID)) {
                    item->GetSkillItem()->ExpireDate = e.expireTime;
                    item->GetSkillItem()->RemainCount = e.useCount;
                }
            }
        }
        return;
    }
    case netid::CSC_PERIODITEM_REWARD: {  // period item reward taken
        const int32_t type = r.take<int32_t>();
        const int64_t uid = r.take<int64_t>();
        if (!r.ok() || !inv) return refused(id, length);
        if (type == kCardType) {
            // Started before the delete, while the card is still in the inventory; the lucky-item
            // branch keeps the same order.
            PeriodCardDeleteEffect();
            inv->DelItem(uid);
        } else if (type == kLuckyItemType) {
            // The lucky-item screen burns the item's row while it is still owned.
            if (cLuckyItemInvenScene* lucky = cLuckyItemInvenScene::getCurrent()) lucky->PeriodItemDeleteEffect();
            // Runs even when the lucky-item screen is closed; only the effect depends on that
            // screen.
            inv->DelSkillItem(uid);
        }
        return;
    }
    default:
        return;
    }
}
