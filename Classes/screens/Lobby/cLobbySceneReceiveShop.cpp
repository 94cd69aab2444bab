// The lobby's messages about shop, items, jewels and buffs: the store tables, the purchase counts,
// the jewel and socket lists, the item buffs, the hidden shop and a few shop results.
#include <cstring>
#include <string>
#include <vector>

#include "client/cNet.h"
#include "wire/AnswerReaders.h"
#include "wire/NetProtocol.h"
#include "screens/Card/cCharacterCardScene.h"
#include "screens/Card/cCharacterCardJewelLayer.h"
#include "screens/League/cSeedTicketPopup.h"
#include "CRockPaperScissorsPopup.h"
#include "LobbyMessageReader.h"
#include "cLobbyScene.h"
#include "model/Shop/cEventStoreData.h"
#include "screens/Shop/cFreeRondomBoxChoicePopup.h"
#include "screens/Shop/cHiddenShopPopup.h"
#include "screens/Shop/cJewelBoxOpenEffect.h"
#include "model/Shop/cNewPieceShop.h"
#include "screens/Shop/cVipManager.h"
#include "screens/Shop/cItemShopTabPopup.h"
#include "model/Shop/cPackageShop.h"
#include "model/Shop/cShopLimitedSell.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/AccountRecords.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cItemBuffManager.h"
#include "model/Account/cJewelManager.h"
#include "model/Readers/ItemAnswerReaders.h"
#include "model/CLocalizeManager.h"
#include "model/CNewSignManager.h"
#include "model/LocalizeUtils.h"
#include "model/GlobalTags.h"
#include "model/PopupOrders.h"
#include "ui/Text/StringUtil.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "ui/Text/UiText.h"

namespace {
// Records are copied out of the body with memcpy, so the struct's size serves as the stride
// between entries and its layout has to match the message's layout.
constexpr int kStoreEntrySize = static_cast<int>(sizeof(_EVENT_STORE_INFO));
// Rows with this ProductType go to the inventory table as well as to the package shop; see the
// routing loop in RecvEventStore.
constexpr int kPackageProduct = 3;
// The last field RecvHiddenShop reads starts at byte 32 and is 4 bytes long, which gives 36.
constexpr int kHiddenShopSize = 36;
constexpr int kPackageTicketMessageSize = 24;
constexpr int kPieceShopTab = 3;
constexpr int kFreeBoxResultSize = 28;

cGlobal* global() { return cGlobal::sharedClass(); }
cPopUpManager* popups() { return cPopUpManager::sharedClass(); }
SCENE currentScene() { return cSceneManager::sharedClass()->getCurSceneID(); }
using uitext::text;

// A new offer is not flagged while this popup is up; RecvHiddenShop checks it before raising the
// flag.
bool hiddenShopOpen() { return popups()->GetPopupByTagOrOrder(tagPOPMGR_HiddenShop, popup_order_hidden_shop) != nullptr; }

// Gives null when there is no scene, when the scene has no child with the shop's tag, or when that
// child is of another class, so callers need only one test.
cItemShopTabPopup* shopTabOfCurrentScene() {
    cSceneBase* scene = cSceneManager::sharedClass()->getCurScene();
    return scene ? dynamic_cast<cItemShopTabPopup*>(scene->getChildByTag(tagItemShopPopup)) : nullptr;
}

// Reads a counted list: a count of type N, then that many records of Size bytes, each handed on.
template <class N, class Fn>
bool readList(char* data, int length, int size, const char* what, Fn fn) {
    // The count and the records come from the same reader, so the count type N must match the
    // message exactly: a 2-byte count read as 4 bytes would shift every record after it.
    LobbyMessageReader r(data, length);
    const N n = r.take<N>();
    // The whole list is checked before the first record is handed on. A false return therefore
    // means fn was never called, and callers that apply records directly inside fn have changed
    // nothing.
    if (!r.fits(static_cast<int64_t>(n), size)) {
        engine::log("lobby: %s of %lld entries does not fit its body", what, static_cast<long long>(n));
        return false;
    }
    // A count of 0 that passes the check calls fn no times and still returns true, so callers go
    // on to clear and rebuild their tables as empty.
    for (int64_t i = 0; i < static_cast<int64_t>(n); ++i) fn(r.bytes(size));
    return true;
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Store tables

void cLobbyScene::RecvEventStore(char* data, int length) {
    cInventory* inventory = global()->getInventory();
    if (!inventory) return;
    // Rows are gathered here first and the tables are cleared only after the whole list was read.
    // A message whose count does not fit leaves the previous store tables in place.
    std::vector<_EVENT_STORE_INFO> rows;
    if (!readList<int32_t>(data, length, kStoreEntrySize, "event store", [&rows](const char* p) {
            _EVENT_STORE_INFO row{};
            std::memcpy(&row, p, sizeof row);
            rows.push_back(row);
        }))
        return;
    cShopLimitedSell* limited = cShopLimitedSell::sharedClass();
    cPackageShop* packages = cPackageShop::sharedClass();
    cNewPieceShop* pieces = cNewPieceShop::sharedClass();
    // This message replaces the store, so these lists are emptied before any row is routed.
    // Clearing inside or after the loop would drop rows just added.
    inventory->ClearEventStoreInfo();
    limited->clearLimitedSellList();
    packages->clearPackageSellList();
    for (const _EVENT_STORE_INFO& row : rows) {
        // A package row always goes into the inventory table and is then offered to the package
        // shop, whatever that shop answers. It skips the chain below, so the limited and piece
        // shops never see it.
        if (row.ProductType == kPackageProduct) {
            inventory->AddEventStoreInfo(&row);
            packages->CheckPackageItemList(row);
            continue;
        }
        // The first table that accepts a row keeps it, because || stops at the first true. A row
        // declined by the limited shop but taken by the package shop reaches neither the piece
        // shop nor the inventory; only a row that all three decline falls through to the
        // inventory. Reordering the calls changes who owns a row.
        if (limited->checkLimitedSell(row) || packages->CheckPackageItemList(row) || pieces->checkNAdd(row)) continue;
        inventory->AddEventStoreInfo(&row);
    }
    // The display list and the new-item signs are renewed once, after every row has found its
    // table, so they do not work from a half-filled store.
    limited->initDisplayItemList();
    CNewSignManager::sharedClass()->InitShopEventinfo();
    CNewSignManager::sharedClass()->LoadNewPieceItemInfo();
    // If the shop is open in the current scene it is redrawn on the tab pair it already shows, so
    // the player is not moved to another tab.
    if (cItemShopTabPopup* shop = shopTabOfCurrentScene()) {
        const auto tab = shop->getTabInfo();
        shop->UpdateTab(tab.first, tab.second);
        shop->refreshPackageList();
    }
}

// Applies each row while reading, without clearing the limited list first, so it adds to what
// RecvEventStore set up. The result of checkLimitedSell is not used: a row it declines goes to no
// other table.
void cLobbyScene::RecvLimitedSales(char* data, int length) {
    cShopLimitedSell* limited = cShopLimitedSell::sharedClass();
    if (!readList<int32_t>(data, length, kStoreEntrySize, "limited sales", [limited](const char* p) {
            _EVENT_STORE_INFO row{};
            std::memcpy(&row, p, sizeof row);
            limited->checkLimitedSell(row);
        }))
        return;
    limited->initDisplayItemList();
    CNewSignManager::sharedClass()->InitShopEventinfo();
}

// Stores the purchase counts, then brings up to date whatever shows them: the wished piece, the
// open shop and the hidden shop. The sequence numbers are remembered in bought because the hidden
// shop redraws only the offers named in this message.
void cLobbyScene::RecvEventStoreBuyCounts(char* data, int length) {
    cEventStoreData* store = cEventStoreData::sharedClass();
    std::vector<int64_t> bought;
    if (!readList<uint16_t>(data, length, static_cast<int>(sizeof(EVENT_STORE_BUY_COUNT)), "event store buy counts",
                            [store, &bought](const char* p) {
                                EVENT_STORE_BUY_COUNT count{};
                                // The records lie at arbitrary offsets in the body, so each is
                                // copied into a local instead of being read through a cast
                                // pointer.
                                std::memcpy(&count, p, sizeof count);
                                store->AddEventStoreBuyCount(count);
                                bought.push_back(count.eventStoreSeq);
                            }))
        return;
    // A wished piece offer bought up to its limit is wished no longer.
    cInventory* inventory = global()->getInventory();
    // This check comes after the new counts were stored above, since a purchase reported by this
    // very message may be the one that reaches the limit.
    cNewPieceShop* pieces = cNewPieceShop::sharedClass();
    if (inventory && inventory->getRondelItemManager())
        if (const cNewPieceEventStoreInfo* wished = pieces->getNewPieceEventStoreInfo(pieces->getShopPieceZzimIndex())) {
            // Only kinds 1, 3 and 4 are tested against the limit. With kind 3 and a limit of 5, a
            // count of 5 sends the request and a count of 4 does not; with kind 2 nothing is sent
            // at any count.
            const int kind = wished->getKind();
            if ((kind == 1 || kind == 3 || kind == 4) && wished->getBuyCount() >= wished->getBuyLimit())
                if (cNet* net = cNet::sharedClass()) net->SendCS_PIECESTORE_DIBS(-1);
        }
    cSceneBase* scene = cSceneManager::sharedClass()->getCurScene();
    cItemShopTabPopup* shop = shopTabOfCurrentScene();
    // scene needs no null check of its own: shop was found through the same current scene, so a
    // non-null shop implies a scene.
    if (shop && scene->checkScenePopup(shop, tagItemShopPopup) == 0) {
        const auto tab = shop->getTabInfo();
        // The piece tab finishes its purchase in place. On other tabs the package popup is closed
        // first and the shop is then opened again on the same tab pair.
        if (tab.first == kPieceShopTab) {
            shop->PieceItemBuyEnd(true);
        } else {
            popups()->removeInstantPopupByTag(tagSHOP_CCZqPopupEx_PackagePopup);
            scene->gotoItemShopPopup(tab.first, tab.second, true);
        }
    }
    // This is independent of the shop tab above; if both are open, both are updated by the same
    // message.
    if (auto* hidden = dynamic_cast<cHiddenShopPopup*>(popups()->GetPopupByTagOrOrder(tagPOPMGR_HiddenShop, popup_order_hidden_shop))) {
        popups()->removeInstantPopupByTag(tagSHOP_CCZqPopupEx_PackagePopup);
        // Counts are keyed by eventStoreSeq but the popup updates by iteminfoUID, so the package
        // list serves as the translation between them. If bought holds 12 and a package row has
        // sequence 12, that row's iteminfoUID is passed on; packages not named in the message are
        // left alone.
        for (const _EVENT_STORE_INFO& row : cPackageShop::sharedClass()->GetPackageItemVector()) {
            const int64_t seq = row.eventStoreSeq;
            for (int64_t id : bought)
                if (id == seq) hidden->updatePackageItem(row.iteminfoUID);
        }
    }
}

// Entries with a sequence of 0 or below are skipped. Nothing depends on the list having been
// complete, so the result of readList is not looked at.
void cLobbyScene::RecvMileageBuyCounts(char* data, int length) {
    cEventStoreData* store = cEventStoreData::sharedClass();
    readList<uint16_t>(data, length, static_cast<int>(sizeof(BUY_ITEM_FOR_STORETYPE)), "mileage store buy counts",
                       [store](const char* p) {
                           BUY_ITEM_FOR_STORETYPE count{};
                           std::memcpy(&count, p, sizeof count);
                           const int64_t seq = count.seq;
                           if (seq > 0) store->AddMileageStoreBuyCount(count);
                       });
}

// Handles a single ticket; RecvPackageTickets handles the counted form, and both end in
// setPackageTicketInfo.
void cLobbyScene::RecvPackageTicket(char* data, int length) {
    LobbyMessageReader r(data, length);
    const char* body = r.bytes(kPackageTicketMessageSize);
    if (!r.ok()) return;
    stPackageInfo info{};
    // The ticket record is the tail of the 24-byte message, so its start is counted back from the
    // end. What comes before it is not read, and stPackageInfo must not grow beyond 24 bytes or
    // the start would fall before the body.
    std::memcpy(&info, body + kPackageTicketMessageSize - sizeof info, sizeof info);
    cPackageShop::sharedClass()->setPackageTicketInfo(info);
}

// Each ticket is applied as it is read and no earlier ticket is cleared here.
void cLobbyScene::RecvPackageTickets(char* data, int length) {
    cPackageShop* packages = cPackageShop::sharedClass();
    readList<uint16_t>(data, length, static_cast<int>(sizeof(stPackageInfo)), "package tickets",
                       [packages](const char* p) {
                           stPackageInfo info{};
                           std::memcpy(&info, p, sizeof info);
                           packages->setPackageTicketInfo(info);
                       });
}

// ---------------------------------------------------------------------------------------------
// Jewels and buffs

void cLobbyScene::RecvOwnedJewels(char* data, int length) {
    // Collected before the manager is touched, so a list that does not fit its body leaves the
    // owned jewels as they were.
    std::vector<stRONDEL_JEWEL> jewels;
    if (!readList<int32_t>(data, length, static_cast<int>(sizeof(stRONDEL_JEWEL)), "owned jewels",
                           [&jewels](const char* p) {
                               stRONDEL_JEWEL j{};
                               std::memcpy(&j, p, sizeof j);
                               jewels.push_back(j);
                           }))
        return;
    cJewelManager* manager = cJewelManager::sharedClass();
    // The message is the full list, so the old one is dropped first; otherwise jewels the player
    // no longer owns would remain.
    manager->ClearJewelItemList();
    // The flag is false for this full list and true in RecvGotJewels, where the jewels have just
    // been received.
    for (stRONDEL_JEWEL& j : jewels) manager->AddJewelItem(&j, false);
}

// Replaces the whole list of jewels set in items, in the same order as RecvOwnedJewels: read
// everything, clear, then add.
void cLobbyScene::RecvBoundJewels(char* data, int length) {
    std::vector<stRONDEL_ITEM_SOCKET> sockets;
    if (!readList<int32_t>(data, length, static_cast<int>(sizeof(stRONDEL_ITEM_SOCKET)), "bound jewels",
                           [&sockets](const char* p) {
                               stRONDEL_ITEM_SOCKET s{};
                               std::memcpy(&s, p, sizeof s);
                               sockets.push_back(s);
                           }))
        return;
    cJewelManager* manager = cJewelManager::sharedClass();
    manager->ClearJewelBindItemList();
    for (const stRONDEL_ITEM_SOCKET& s : sockets) manager->AddJewelBindItem(&s);
}

// Adds newly received jewels to the owned list without clearing it, then redraws the jewel tab if
// it is showing and may play the box opening.
void cLobbyScene::RecvGotJewels(char* data, int length) {
    CSC_GET_JEWEL_LIST list;
    if (!readAnswer(list, data, length)) return;
    cJewelManager* manager = cJewelManager::sharedClass();
    const int n = list.GetCount();
    // Keeps the id of the first entry for the opening effect. It stays 0 for an empty answer, but
    // the effect is then not shown because it requires n > 0.
    int firstJewel = 0;
    for (int i = 0; i < n; ++i) {
        stRONDEL_JEWEL j{};
        list.GetAt(i, &j);
        if (i == 0) firstJewel = j.JewelID;
        manager->AddJewelItem(&j, true);
    }
    // The jewel list is redrawn only when the card scene is current and on its jewel tab.
    if (currentScene() == SCENE_INVENTORY)
        if (cCharacterCardScene* cards = cCharacterCardScene::getCurrent())
            if (cards->getCurrentTab() == cCharacterCardScene::kTabJewel)
                if (cCharacterCardJewelLayer* jewels = cards->getCardJewelLayer()) jewels->UpdateOwnedJewelList(0);
    // The box opening is shown over the mailbox or the collection.
    if (n > 0 && (popups()->getInstantPopupByTag(tagPOPMGR_instant_cMailBoxPopup) || currentScene() == SCENE_COLLECTION))
        cJewelBoxOpenEffect::showJewelBoxEffect(n, firstJewel);
}

// Buffs are stored as they are read, and only then linked to the cards and shown.
void cLobbyScene::RecvEventBuffs(char* data, int length) {
    cItemBuffManager* buffs = cItemBuffManager::sharedClass();
    if (!readList<int32_t>(data, length, static_cast<int>(sizeof(_EVENT_ITEM_BUFF_INFO)), "event buffs",
                           [buffs](const char* p) {
                               _EVENT_ITEM_BUFF_INFO b{};
                               std::memcpy(&b, p, sizeof b);
                               buffs->AddEventBuffInfo(&b);
                           }))
        return;
    // Linking has to follow the storing loop, or the cards would be matched against the buffs held
    // before this message. The equipment redraw comes last so that it shows the new links.
    buffs->UpdateRondelItemEventBuff();
    // At most one of the two redraws does anything, because the lobby and the inventory cannot
    // both be the current scene.
    if (currentScene() == SCENE_LOBBY) UpdateEquip();
    refreshCardSceneEquip();
}

// Shared by RecvEventBuffs and RecvItemBuff. It does nothing unless the card scene is current and
// on its equipment tab, so callers may call it from any scene.
void cLobbyScene::refreshCardSceneEquip() {
    if (currentScene() != SCENE_INVENTORY) return;
    cCharacterCardScene* scene = cCharacterCardScene::getCurrent();
    if (!scene || scene->getCurrentTab() != cCharacterCardScene::kTabEquip) return;
    // A selection keeps its comparison panels; the main panel redraws when it ends.
    cCharacterCardEquipLayer* tab = scene->getCardEquipLayer();
    if (tab && !tab->getSelectFlag()) tab->UpdateEquipCard();
}

void cLobbyScene::RecvItemBuff(char* data, int length) {
    CSC_ITEM_BUFF_INFO answer;
    if (!readAnswer(answer, data, length)) return;
    _ITEM_BUFF_INFO b{};
    // The copy below takes sizeof b bytes from the answer's record. If either size changes, the
    // build stops here instead of the copy reading past the record or leaving part of it out.
    static_assert(sizeof b == CSC_ITEM_BUFF_INFO::RECORD_SIZE, "the buff answer holds one item buff record");
    std::memcpy(&b, answer.record, sizeof b);
    cItemBuffManager* buffs = cItemBuffManager::sharedClass();
    // The buff has to be in the manager before the relinking by its UID below can find it.
    buffs->AddItemBuffInfo(&b);
    // Only the cards this buff applies to are linked again.
    const int64_t buffUID = b.EventBuffUID;
    buffs->UpdateRondelItemBuff(buffUID);
    refreshCardSceneEquip();
}

// Stores every buff and relinks once at the end. The call without a UID is used because many buffs
// may have arrived, while RecvItemBuff names the single one it got.
void cLobbyScene::RecvItemBuffList(char* data, int length) {
    cItemBuffManager* buffs = cItemBuffManager::sharedClass();
    if (!readList<int32_t>(data, length, static_cast<int>(sizeof(_ITEM_BUFF_INFO)), "item buffs",
                           [buffs](const char* p) {
                               _ITEM_BUFF_INFO b{};
                               std::memcpy(&b, p, sizeof b);
                               buffs->AddItemBuffInfo(&b);
                           }))
        return;
    buffs->UpdateRondelItemBuff();
}

// ---------------------------------------------------------------------------------------------
// Reward notice and hidden shop

void cLobbyScene::RecvRewardNotice(char* data, int length) {
    // The body is a 4-byte kind followed by an 8-byte value. Where the notice appears depends on
    // the scene and the seed type: either a box at once, or one queued for the scene the player
    // goes to next.
    LobbyMessageReader r(data, length);
    const int32_t kind = r.take<int32_t>();
    const int64_t value = r.take<int64_t>();
    if (!r.ok()) return;
    std::string body = text("v57_gs0081");
    // The value is passed twice, once narrowed to int and once in full width; the resulting name
    // replaces the ##STRING## mark in the text.
    const std::string name = cUtil::SetIconName(nullptr, static_cast<int>(value), 0, kind, value);
    STRINGUTIL::replace(body, "##STRING##", name.c_str());
    const std::string title = text("v57_gs0082");
    const SCENE scene = currentScene();
    // 0 stands for no known seed type. It is kept when there is no room info during a game, and it
    // counts as no league below.
    int seedType = 0;
    if (scene != SCENE_INGAME) {
        if (auto* ticket = dynamic_cast<cSeedTicketPopup*>(popups()->getInstantPopupByTag(tagPOPMGR_instant_cSeedTicketPopup))) {
            // The seed type must be read before the popup is removed, since the popup is its only
            // source here.
            seedType = ticket->getSeedType();
            popups()->removeInstantPopupByTag(tagPOPMGR_instant_cSeedTicketPopup);
        } else if (scene != SCENE_LOGIN) {
            cMessageBox::ShowMessageBox(0, body.c_str(), title.c_str());
            return;
        }
    } else if (const ROOMINFO* room = global()->getRoomInfo()) {
        seedType = room->seedType;
    }
    const bool league = seedType == 4 || seedType == 5 || seedType == 6;
    // A ticket popup with a seed type outside 4 to 6 was open: no league scene follows, so the box
    // is shown at once. Past this point the scene is the login, a game, or one with a league
    // ticket.
    if (scene != SCENE_INGAME && scene != SCENE_LOGIN && !league) {
        cMessageBox::ShowMessageBox(0, body.c_str(), title.c_str());
        return;
    }
    int target = scene;
    // The login is tested first, so it leads to the lobby whatever the seed type is. In a game,
    // seed type 5 gives the jackpot league, 6 the champion league and 0 the room.
    if (scene == SCENE_LOGIN) target = SCENE_LOBBY;
    else if (seedType == 4 || seedType == 5) target = SCENE_JACKPOT_LEAGUE;
    else if (seedType == 6) target = SCENE_CHAMPION_LEAGUE;
    else if (scene == SCENE_INGAME) target = SCENE_ROOM;
    // The box is created without being added to the current scene; it is handed to the ordered
    // popup list together with its target scene.
    if (cMessageBox* box = cMessageBox::ShowMessageBoxErrorNotAddChild(body.c_str(), title.c_str()))
        popups()->insertOrderPopup(box, popup_order_lobby_overcharge, target, false, true);
}

// Fields are picked from fixed offsets: the count at byte 4, the end time at 16, the next value at
// 24 and the last value at 32. Bytes 0 to 3 and 8 to 15 are not used.
void cLobbyScene::RecvHiddenShop(char* data, int length) {
    LobbyMessageReader r(data, length);
    const char* body = r.bytes(kHiddenShopSize);
    if (!r.ok()) return;
    int32_t count = 0;
    int64_t endTime = 0;
    int64_t next = 0;
    int32_t last = 0;
    std::memcpy(&count, body + 4, sizeof count);
    std::memcpy(&endTime, body + 16, sizeof endTime);
    std::memcpy(&next, body + 24, sizeof next);
    std::memcpy(&last, body + 32, sizeof last);
    cGlobal* g = global();
    // This must run before the count is stored, as it compares with the old one. Going from 2 to 3
    // with the popup closed raises the flag; going from 2 to 0, repeating 2, or having the popup
    // open does not. The flag is not lowered here.
    if (count != g->getHiddenShopCount() && count > 0 && !hiddenShopOpen()) g->setHiddenShopNewOffer(true);
    g->setHiddenShopCount(count);
    // The shop slots and the inventory pick the offers of the active index by this value.
    g->setHiddenProductIndex(count);
    g->setHiddenShopEndTime(endTime);
    g->setHiddenShopNextValue(next);
    g->setHiddenShopLastValue(last);
    // Called after all the values are stored, because the display is drawn from them.
    UpdateHiddenShopUI(true);
    // The answer has arrived, so the timer that asks for it is stopped and the regular hidden shop
    // update takes over.
    unschedule(&cLobbyScene::UpdateRequestHiddenShopInfo);
    schedule(&cLobbyScene::UpdateHiddenShop, kHiddenShopInterval);
}

// ---------------------------------------------------------------------------------------------
// Free box choice, card-mix safety, subscriptions and the card toss

void cLobbyScene::RecvFreeBoxChoice(char* data, int length) {
    LobbyMessageReader r(data, length);
    const int32_t itemId = r.take<int32_t>();
    const int32_t luckyIndex = r.take<int32_t>();
    // Two 4-byte fields are read above, so 28 - 8 = 20 bytes remain. Skipping them lets the ok
    // test cover the whole message and not just its start.
    r.skip(kFreeBoxResultSize - 8);
    if (!r.ok()) return;
    if (!cSceneManager::sharedClass()->getCurScene()) return;
    auto* popup = dynamic_cast<cFreeRondomBoxChoicePopup*>(popups()->getInstantPopupByTag(tagPOPMGR_instant_cFreeRondomBoxChoicePopup));
    if (!popup) return;
    // The popup takes one number plus a flag that tells what the number is. Item 501 with lucky
    // index -1 is passed as (501, true); with lucky index 2 it becomes (2, false) and the item id
    // is not used.
    if (luckyIndex == -1) popup->GettedItem(itemId, true);
    else popup->GettedItem(luckyIndex, false);
}

// Records are kept as raw bytes and appended to those already held. The stride kCardMixSafetySize
// and the record's own size must stay equal, since the copy uses the latter.
void cLobbyScene::RecvCardMixSafety(char* data, int length) {
    cGlobal* g = global();
    readList<int32_t>(data, length, cGlobal::kCardMixSafetySize, "card-mix safety list", [g](const char* p) {
        cGlobal::CardMixSafetyRecord record{};
        std::memcpy(record.data(), p, record.size());
        g->pushCardMixSafety(record);
    });
}

// The whole message is ignored where the feature is switched off for the locale, so the
// subscription data is then not even reset.
void cLobbyScene::RecvSubscriptions(char* data, int length) {
    if (!LocalizeUtils::IsEnableFuncID(LOCALIZE_WEND_FUNC_NONVIP_SUBSCRIPTION)) return;
    std::vector<OWNED_SUBSCRIPTION_INFO> rows;
    if (!readList<int32_t>(data, length, static_cast<int>(sizeof(OWNED_SUBSCRIPTION_INFO)), "subscriptions",
                           [&rows](const char* p) {
                               OWNED_SUBSCRIPTION_INFO row{};
                               std::memcpy(&row, p, sizeof row);
                               rows.push_back(row);
                           }))
        return;
    cVipManager* vip = cVipManager::sharedClass();
    // The old data is reset only after the list was read, and the system time is updated once all
    // the rows are in.
    vip->InitSubScriptionItemData();
    for (const OWNED_SUBSCRIPTION_INFO& row : rows) vip->AddSubScriptionItemData(row);
    vip->UpdateVipSystemTime();
    // With the shop open its items are refreshed and the method ends, so no reward popup appears
    // over the shop.
    if (cItemShopTabPopup* shop = shopTabOfCurrentScene()) {
        shop->refreshDiaShopItems();
        return;
    }
    // The reward popup is shown only when the mailbox is open in the lobby and a reward is
    // pending; it then takes the mailbox's place.
    if (currentScene() != SCENE_LOBBY || !popups()->getInstantPopupByTag(tagPOPMGR_instant_cMailBoxPopup)) return;
    if (vip->getPeriodItemRewardInfo().pending == 0) return;
    vip->showPeriodItemRewardPopup();
    popups()->instantPopupCloseByTag(tagPOPMGR_instant_cMailBoxPopup, true);
}

// The result matters only to the open game popup; if that was closed in the meantime, the answer
// is dropped.
void cLobbyScene::RecvRpsResult(char* data, int length) {
    CSC_RESULT_RPS answer;
    if (!readAnswer(answer, data, length)) return;
    const int32_t result = static_cast<int32_t>(answer.nValue);
    if (auto* popup = dynamic_cast<CRockPaperScissorsPopup*>(popups()->getInstantPopupByTag(tagPOPMGR_instant_RPS_Popup)))
        popup->showResult(result);
}
