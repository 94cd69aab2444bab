#pragma once
// Readers of the item, jewel, deck, event and store list answers. Each GetBody(body, len) binds
// the body and takes its fixed fields and then the list; a stated count larger than the
// bytes present fails the read, and the caller ignores the message. Records are read with
// GetAt (a copy): in the received buffer they may stand at any address.
#include <cstdint>

#include "wire/CCommListMsg.h"
#include "wire/NetProtocol.h"
#include "model/Account/AccountRecords.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Account/PlayerRecords.h"

// 8117: int32 count, the player's jewels.
class CSC_OWNED_JEWEL_LIST : public CCommListMsg32<stRONDEL_JEWEL> {
public:
    enum { ID = netid::CSC_OWNED_JEWEL_LIST };
};

// 8118: int32 count, the cards' socket bindings.
class CSC_BIND_JEWEL_LIST : public CCommListMsg32<stRONDEL_ITEM_SOCKET> {
public:
    enum { ID = netid::CSC_BIND_JEWEL_LIST };
};

// 8119: int32 value; int32 count, the jewels received.
class CSC_GET_JEWEL_LIST : public CCommListMsg32<stRONDEL_JEWEL> {
public:
    enum { ID = netid::CSC_GET_JEWEL_LIST };
    int GetBody(char* data, int len) override;
    int32_t nValue = 0;
};

// 8122: uint32 count, the event buffs.
class CSC_EVENT_BUFF_INFO_LIST : public CCommListMsg32<_EVENT_ITEM_BUFF_INFO> {
public:
    enum { ID = netid::CSC_EVENT_BUFF_INFO_LIST };
};

// 8124: uint32 count, the item buffs.
class CSC_ITEM_BUFF_INFO_LIST : public CCommListMsg32<_ITEM_BUFF_INFO> {
public:
    enum { ID = netid::CSC_ITEM_BUFF_INFO_LIST };
};

// 8126, the answer to a jewel trade: the jewel received; uint16 count, the changed jewels.
class CSC_RES_TRADE_JEWEL : public CCommListMsg<stRONDEL_JEWEL> {
public:
    enum { ID = netid::CSC_RES_TRADE_JEWEL };
    int GetBody(char* data, int len) override;
    stRONDEL_JEWEL received{};
};

// 8137: uint16 count, event-store buy counts.
class CSC_EVENTSTORE_BUY_COUNT : public CCommListMsg<EVENT_STORE_BUY_COUNT> {
public:
    enum { ID = netid::CSC_EVENTSTORE_BUY_COUNT };
};

// 8183: uint16 count, events.
class CSC_EVENT_LIST : public CCommListMsg<_EVENT_INFO_CL> {
public:
    enum { ID = netid::CSC_EVENT_LIST };
};

// 8184: uint16 count, the player's event progress.
class CSC_EVENT_UPDATE_LIST : public CCommListMsg<_EVENT_USER_INFO_CL> {
public:
    enum { ID = netid::CSC_EVENT_UPDATE_LIST };
};

// 8199: uint16 count, mileage-store buy counts.
class CSC_BUY_ITEM_FOR_STORETYPE : public CCommListMsg<BUY_ITEM_FOR_STORETYPE> {
public:
    enum { ID = netid::CSC_BUY_ITEM_FOR_STORETYPE };
};

// 8203: uint16 count, period items with their new expiry and use count.
class CSC_PERIODITEM_UPDATE : public CCommListMsg<ExpirePeriodItem> {
public:
    enum { ID = netid::CSC_PERIODITEM_UPDATE };
};

// 8264: uint16 count, every deck.
class CSC_DECK_LIST : public CCommListMsg<stDECK_INFO> {
public:
    enum { ID = netid::SC_DECK_LIST };
};

// 8267: uint16 count, the decks of a bought slot.
class CSC_ADD_DECK_SLOT_INFO : public CCommListMsg<stDECK_INFO> {
public:
    enum { ID = netid::SC_ADD_DECK_SLOT_INFO };
};

// 4102, the answer to a purchase: int32 flag (0 an ordinary purchase), int32 item id bought,
// int32 count n, then n owned-item records and n socket records. The parts are read in that
// order and the read stops at the first part that is missing: a body with the three fields but
// without whole records holds no records (or records without sockets). Fails only without the
// three fields. Records are copied out with GetItemAt / GetSocketAt.
class SC_RESULT_BUY_RONDEL_ITEM : public CCommMsg {
public:
    enum { ID = netid::SC_BUY_RONDEL_ITEM };
    static constexpr int kFixedBytes = 12;
    int GetBody(char* data, int len) override;
    int32_t flag = 0;
    int32_t itemId = 0;
    int32_t count = 0;  // as sent
    int GetItemCount() const { return m_items; }
    int GetSocketCount() const { return m_sockets; }
    bool GetItemAt(int i, stRONDEL_ITEM* out) const;
    bool GetSocketAt(int i, stRONDEL_ITEM_SOCKET* out) const;

private:
    const char* m_itemRecords = nullptr;
    const char* m_socketRecords = nullptr;
    int m_items = 0;
    int m_sockets = 0;
};
