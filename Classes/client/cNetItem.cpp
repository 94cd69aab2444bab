// Requests of the shop, the card, dice, lucky-item, jewel and deck screens, the cube screens and
// the account-buff screens. The server settles every outcome and answers with the records.
#include <cstring>

#include "cClientHost.h"
#include "cNet.h"
#include "cNetRequest.h"
#include "model/Readers/ListRequests.h"
#include "model/Shop/cNewPieceShop.h"
#include "shell/cPopupHost.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/GlobalTags.h"
#include "model/cUtil.h"

namespace {
constexpr int kNameWidth = 65;
constexpr int kMixCards = 5;
constexpr int kItemTypeCharacterCardDeck = 1;
constexpr int kItemTypeSkill = 42;
constexpr int kCurrencyCoin = 2;
constexpr int kCurrencyCoinP = 6;

// The 26-byte purchase record of 2811, 2812 and 2813.
void pushPurchase(cNetRequest& r, int UNum, int itemInfoUID, int count, bool sale, bool flag, int store,
                  int repeatId) {
    r.i32(UNum).i32(itemInfoUID).i32(count).boolean(sale).boolean(flag).i32(store).i32(repeatId).zeros(4);
}

// The key area of 8 x n bytes: the keys of the cards found, in order, then zeros for the rest.
void pushMaterialKeys(cNetRequest& r, const std::vector<long long>& materials) {
    size_t found = 0;
    for (long long uid : materials)
        if (cRondelItem* card = cGlobal::sharedClass()->getInventory()->GetItem(uid)) {
            r.raw(card->GetHaveItem(), 8);
            ++found;
        }
    r.zeros(8 * (materials.size() - found));
}

void pushJewels(cNetRequest& r, const std::map<int, cJewelItem*>& jewels) {
    r.u16(static_cast<uint16_t>(jewels.size()));
    for (const auto& e : jewels) {
        stRONDEL_JEWEL rec{};
        if (e.second) rec = e.second->getHaveItem();
        r.raw(&rec, sizeof(rec));
    }
}

template <class M>
void sendList(cNet* net, M& msg) {
    if (msg.GetBuffer() && msg.GetTotalSize() > 0) net->sendToGamePacket(msg.GetBuffer(), msg.GetTotalSize());
}
}  // namespace

// --- shop and currencies ---

void cNet::SendCS_BUY_RONDEL_ITEM(int, int UNum, int itemInfoUID, int count, bool sale, bool flag,
                                  GAME_STORE_TYPE store, bool repeat) {
    cClientHost& host = cClientHost::get();
    host.setPieceZzimNoticeShow(true);
    if (cNewPieceShop::sharedClass()->getShopPieceZzimIndex() > 0) {
        const _ITEM_INFO* row = cGlobal::sharedClass()->getItemInfo(itemInfoUID);
        if (row && (row->itemType == kItemTypeCharacterCardDeck || row->itemType == kItemTypeSkill) &&
            (row->currencyType == kCurrencyCoin || row->currencyType == kCurrencyCoinP))
            host.setPieceZzimNoticeShow(false);
    }
    cNetRequest r(netid::CS_BUY_RONDEL_ITEM);
    pushPurchase(r, UNum, itemInfoUID, count, sale, flag, store, repeat ? itemInfoUID : 0);
    r.toGame(this);
    cGlobal::sharedClass()->setGameStoreType(store);
}

void cNet::SendCS_BUY_INSTANCE_ITEM(int UNum, int itemInfoUID, int count) {
    cNetRequest r(2812);
    pushPurchase(r, UNum, itemInfoUID, count, false, false, 0, 0);
    r.toGame(this);
}

void cNet::SendCS_BUY_RONDEL_ITEM_FRIEND_TICKET(int UNum, int itemInfoUID, int count) {
    cNetRequest r(2813);
    pushPurchase(r, UNum, itemInfoUID, count, false, false, 0, 0);
    r.toGame(this);
}

void cNet::SendCS_FREE_CHARGE_MONEY(bool flag) { cNetRequest(3008).boolean(flag).toGame(this); }

void cNet::SendCS_USE_CHARACTER_TICKET() { cNetRequest(2922).toGame(this); }

void cNet::SendCS_USE_FREERANDOMBOX(int itemInfoUID) { cNetRequest(2923).i32(itemInfoUID).toGame(this); }

void cNet::SendCS_BUY_SKILL_BOX(int storeIndex, bool flag) {
    cGlobal* g = cGlobal::sharedClass();
    cInventory* inv = g->getInventory();
    SkillManager* skills = g->getSkillManager();
    cPlayer* me = g->GetMyPlayerInfoInLobby();
    if (!inv || !skills || !me) return;
    const _SKILL_STORE_INFO* row = skills->GetSkillStoreInfo(storeIndex);
    if (!row) return;
    int room = me->GetUserInfo()->MaxSkillInventory - static_cast<int>(inv->getSkillItemList().size());
    if (room < row->itemCount) {
        cClientHost& host = cClientHost::get();
        host.ShowMessageBoxNotEnoughSkillInventory();
        // The draw popup disabled its button when the draw was asked for.
        host.setGotchaButtonState(true);
        return;
    }
    cNetRequest(2818).i32(row->storeIndex).i32(0).wideBool(flag).toGame(this);
}

void cNet::SendCS_LIMITED_SHOP_ITEM_LIST() { cNetRequest(netid::CS_LIMITED_SHOP_ITEM_LIST).toGame(this); }

void cNet::SendCS_PIECESTORE_DIBS(int storeIndex) { cNetRequest(netid::CS_PIECESTORE_DIBS).i32(storeIndex).toGame(this); }

void cNet::SendCS_COMMON_HIDDENSHOP_INFO_REQUEST() { cNetRequest(6181).toGame(this); }

void cNet::SendCS_BUFF_EXTEND(const std::vector<int>& buffs) {
    if (buffs.empty()) return;
    CCS_BUFF_EXTEND msg;
    if (!msg.Set()) return;
    for (int b : buffs) msg.Add(&b);
    sendList(this, msg);
}

void cNet::SendCS_BUFF_EXPIRED(const std::vector<int>& buffs) {
    if (buffs.empty()) return;
    CCS_BUFF_EXPIRED msg;
    if (!msg.Set()) return;
    for (int b : buffs) msg.Add(&b);
    sendList(this, msg);
}

// --- character cards and dice ---

void cNet::SendCS_EQUIP_RONDEL_ITEM(int UNum, int itemType, long long uid) {
    cNetRequest(2815).i32(UNum).i32(itemType).i64(uid).toGame(this);
}

void cNet::SendCS_RONDEL_ITEM_CARD_MIX(int UNum, eRONDELITEM_MIX_TYPE mix, const long long* cards) {
    cNetRequest r(netid::CS_RONDEL_ITEM_CARD_MIX);
    r.i32(UNum);
    for (int i = 0; i < kMixCards; ++i) r.i64(cards ? cards[i] : 0);
    r.u8(static_cast<uint8_t>(mix)).toGame(this);
}

void cNet::SendCS_RONDEL_ITEM_CARD_ENCHANT(long long card, std::vector<long long>& materials) {
    if (materials.empty()) {
        cPopupHost::get().BuildIndicator(false);
        return;
    }
    int n = static_cast<int>(materials.size());
    cNetRequest r(netid::CS_RONDEL_ITEM_CARD_ENCHANT);
    r.i64(card).i32(8 * n).i32(n);
    pushMaterialKeys(r, materials);
    r.toGame(this);
}

void cNet::SendCS_RONDEL_ITEM_DICE_ENCHANT(int value, long long dice) {
    cNetRequest(2902).i32(value).i64(dice).toGame(this);
}

void cNet::SendCS_RONDEL_ITEM_NICKNAME_RESET(int value, const char* name, bool flag, int value2) {
    cNetRequest(3016).i32(value).textCut(name, kNameWidth).boolean(flag).i32(value2).toGame(this);
}

void cNet::SendCS_RONDEL_ITEM_CARDINVEN_MAXCOUNT(int itemInfoUID) { cNetRequest(6034).i32(itemInfoUID).toGame(this); }

void cNet::SendCS_RONDEL_ITEM_SKILLINVEN_MAXCOUNT(int itemInfoUID) { cNetRequest(3017).i32(itemInfoUID).toGame(this); }

void cNet::SendCS_ASK_RESELL_DICE(long long dice) { cNetRequest(6027).i64(dice).toGame(this); }

void cNet::SendCS_RESELLING(const std::vector<long long>& cards) {
    std::vector<long long> kept;
    for (long long uid : cards)
        if (uid != 0) kept.push_back(uid);
    if (kept.empty()) return;
    cNetRequest r(5001);
    r.u16(static_cast<uint16_t>(kept.size()));
    for (long long uid : kept) r.i64(uid);
    r.toGame(this);
}

void cNet::SendCS_EXTEND_CARD_SOCKET(long long card, std::vector<long long>& materials, int) {
    if (materials.empty()) return;
    int n = static_cast<int>(materials.size());
    cNetRequest r(netid::CS_EXTEND_CARD_SOCKET);
    r.i64(card).i32(8 * n).i32(n);
    pushMaterialKeys(r, materials);
    r.toGame(this);
}

void cNet::SendCS_BIND_JEWEL_IN_SOCKET(long long card, int jewel, int socket) {
    cNetRequest(6079).i64(card).i32(jewel).i32(socket).toGame(this);
}

void cNet::SendCS_UNEQUIPED_JEWEL(long long card, int socket) { cNetRequest(6106).i64(card).i32(socket).toGame(this); }

void cNet::SendCS_ASK_JEWEL_RESELL(std::map<int, cJewelItem*>* jewels) {
    if (!jewels) return;
    cNetRequest r(netid::CS_ASK_JEWEL_RESELL);
    pushJewels(r, *jewels);
    r.toGame(this);
}

void cNet::SendCS_ASK_JEWEL_TRADE(int box, std::map<int, cJewelItem*>& jewels) {
    CCS_ASK_JEWEL_TRADE msg;
    if (!msg.Set(box)) return;
    for (const auto& e : jewels) {
        stRONDEL_JEWEL rec{};
        if (e.second) rec = e.second->getHaveItem();
        msg.Add(&rec);
    }
    sendList(this, msg);
}

void cNet::SendCS_ASK_NEW_COLLECTION(int value, std::vector<long long>* uids) {
    CCS_ASK_NEW_COLLECTION msg;
    if (!msg.Set(static_cast<uint32_t>(value))) return;
    if (uids)
        for (long long uid : *uids) {
            UNION_INT64 v{};
            v.n64 = uid;
            msg.Add(&v);
        }
    sendList(this, msg);
}

void cNet::SendCS_Perioditem_Reward(int kind, long long uid) {
    cNetRequest(netid::CS_PERIODITEM_REWARD).i32(kind).i64(uid).toGame(this);
}

void cNet::SendCS_SELECT_ITEM_MIX_SAFETY(bool flag, int value, long long a, long long b) {
    cNetRequest(netid::CS_SELECT_ITEM_MIX_SAFETY).i32(value).i64(a).i64(b).boolean(flag).zeros(4).toGame(this);
}

// --- lucky items ---

void cNet::SendCS_EQUIP_SKILL_SLOT(int slot, long long uid) { cNetRequest(2820).i32(slot).i64(uid).toGame(this); }

void cNet::SendCS_SELL_SKILL_ITEM(const std::vector<long long>& items) {
    std::vector<long long> kept;
    for (long long uid : items)
        if (uid > 0) kept.push_back(uid);
    if (kept.empty()) return;
    cNetRequest r(2819);
    r.u16(static_cast<uint16_t>(kept.size()));
    for (long long uid : kept) r.i64(uid);
    r.toGame(this);
}

void cNet::SendCS_SKILL_ITEM_MULTI_ENHANCE(long long target, const std::vector<long long>& materials) {
    std::vector<long long> kept;
    for (long long uid : materials)
        if (uid >= 0) kept.push_back(uid);
    if (kept.empty()) return;
    cNetRequest r(6088);
    r.i64(target).u16(static_cast<uint16_t>(kept.size()));
    for (long long uid : kept) r.i64(uid);
    r.toGame(this);
}

void cNet::SendCS_MIX_SKILL_ITEM(long long a, long long b) { cNetRequest(6035).i64(a).i64(b).toGame(this); }

// --- decks ---

void cNet::SendCS_DECK_EQUIP(int deckType, int deckNum, int slot, long long uid) {
    cNetRequest(6166).i32(deckType).i32(deckNum).i32(slot).i64(uid).toGame(this);
}

void cNet::SendCS_CHANGE_DECK_NAME(int a, int b, int c, const char* name) {
    if (!name) return;
    cNetRequest(6167).i32(a).i32(b).i32(c).textCut(name, kNameWidth).toGame(this);
}

void cNet::SendCS_COPY_EQUIP_TO_DECK(int deckType, int deckNum) {
    cNetRequest(6168).i32(deckType).i32(deckNum).toGame(this);
}

void cNet::SendCS_COPY_SINGLE_TO_DUAL(int a, int b, int c, int d) {
    cNetRequest(6169).i32(a).i32(b).i32(c).i32(d).u8(1).toGame(this);
}

void cNet::SendCS_SELECT_MAIN_DECK(int deckType, int deckNum) {
    cNetRequest(6170).i32(deckType).i32(deckNum).toGame(this);
}

void cNet::SendCS_BUY_DECK_SLOT(int a, int b) { cNetRequest(6171).i32(a).i32(b).toGame(this); }

void cNet::SendCS_EQUIP_RECOMMEND_ITEMS(std::vector<stDECK_INFO>& decks) {
    bool any = false;
    for (const stDECK_INFO& d : decks)
        if (d.DeckNum > 0) any = true;
    if (!any) return;
    CCS_EQUIP_RECOMMEND_ITEMS msg;
    if (!msg.Set()) return;
    for (stDECK_INFO& d : decks)
        if (d.DeckNum > 0) msg.Add(&d);
    sendList(this, msg);
}

// --- timed reward cubes ---

void cNet::SendCS_ASK_CUBE_ASSEMBLY_BEGIN(long long cube, int slot, bool flag) {
    cNetRequest(netid::CS_ASK_CUBE_ASSEMBLY_BEGIN).i64(cube).i32(slot).boolean(flag).toGame(this);
}

void cNet::SendCS_ASK_CUBE_ASSEMBLY_END(long long cube, bool flag) {
    cNetRequest(netid::CS_ASK_CUBE_ASSEMBLY_END).i64(cube).boolean(flag).toGame(this);
}

void cNet::SendCS_ASK_CUBE_SELECT_REWARD(long long cube, const std::vector<SELECT_CUBE_REWARD_INFO>& choices,
                                         bool flag) {
    if (!flag) {
        std::vector<int> ids;
        ids.reserve(choices.size());
        for (const SELECT_CUBE_REWARD_INFO& c : choices) ids.push_back(c.ItemInfoUID);
        cGlobal::sharedClass()->setIsExistSendMailCubeReward(!cUtil::getIsEnoughInventory(ids));
    }
    cNetRequest r(netid::CS_ASK_CUBE_SELECT_REWARD);
    r.i64(cube);
    uint32_t count = static_cast<uint32_t>(choices.size());
    r.raw(&count, 4);
    for (const SELECT_CUBE_REWARD_INFO& c : choices) r.raw(&c, sizeof(c));
    r.toGame(this);
}
