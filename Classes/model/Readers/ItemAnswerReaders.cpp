/*
 * Parses three server answers that carry fixed fields ahead of their records. The two jewel
 * readers copy their fixed part and then let the inherited _Get take the list from the bytes that
 * remain. The purchase reader keeps pointers to two record arrays instead, and GetItemAt and
 * GetSocketAt copy from them on demand. Those getters therefore need a successful GetBody first
 * and the memory behind the pointers still alive.
 */
#include "ItemAnswerReaders.h"

#include <cstring>

#include "engine/Log.h"

int CSC_GET_JEWEL_LIST::GetBody(char* data, int len) {
    nValue = 0;
    if (!BindBody(data, len)) return 0;
    void* value = nullptr;
    if (!TakeData(&value, static_cast<int>(sizeof(nValue)))) return 0;
    std::memcpy(&nValue, value, sizeof(nValue));
    return _Get();
}

int CSC_RES_TRADE_JEWEL::GetBody(char* data, int len) {
    std::memset(&received, 0, sizeof(received));
    if (!BindBody(data, len)) return 0;
    void* jewel = nullptr;
    if (!TakeData(&jewel, static_cast<int>(sizeof(received)))) return 0;
    std::memcpy(&received, jewel, sizeof(received));
    return _Get();
}

int SC_RESULT_BUY_RONDEL_ITEM::GetBody(char* data, int len) {
    // Cleared before anything can fail, so a reused object whose new read fails shows no records
    // of the previous answer.
    flag = itemId = count = 0;
    m_itemRecords = m_socketRecords = nullptr;
    m_items = m_sockets = 0;
    if (!BindBody(data, len)) return 0;
    int32_t* fields[] = {&flag, &itemId, &count};
    for (int32_t* field : fields) {
        void* at = nullptr;
        if (!TakeData(&at, static_cast<int>(sizeof(int32_t)))) return 0;
        std::memcpy(field, at, sizeof(int32_t));
    }
    // The records and their sockets must all be there: a cut answer is refused whole, so no
    // record of it joins the inventory.
    if (count < 0) {
        engine::logError("SC_RESULT_BUY_RONDEL_ITEM: negative record count %d", count);
        return 0;
    }
    // An answer with only the three fields succeeds; both getters then return false for every
    // index.
    if (count == 0) return 1;
    const uint64_t n = static_cast<uint64_t>(count);
    // The product is taken in 64 bits so a huge count cannot wrap to a small size and pass.
    if (n * (sizeof(stRONDEL_ITEM) + sizeof(stRONDEL_ITEM_SOCKET)) > static_cast<uint64_t>(GetRemaining())) {
        engine::logError("SC_RESULT_BUY_RONDEL_ITEM: %d records do not fit the body", count);
        return 0;
    }
    void* items = nullptr;
    void* sockets = nullptr;
    // All items come before all sockets: with a count of 3, socket 0 starts right after the third
    // item record.
    if (!TakeData(&items, static_cast<int>(n * sizeof(stRONDEL_ITEM))) ||
        !TakeData(&sockets, static_cast<int>(n * sizeof(stRONDEL_ITEM_SOCKET))))
        return 0;
    m_itemRecords = static_cast<const char*>(items);
    m_socketRecords = static_cast<const char*>(sockets);
    m_items = m_sockets = count;
    return 1;
}

bool SC_RESULT_BUY_RONDEL_ITEM::GetItemAt(int i, stRONDEL_ITEM* out) const {
    if (!out || !m_itemRecords || i < 0 || i >= m_items) return false;
    std::memcpy(static_cast<void*>(out), m_itemRecords + static_cast<size_t>(i) * sizeof(stRONDEL_ITEM),
                sizeof(stRONDEL_ITEM));
    return true;
}

bool SC_RESULT_BUY_RONDEL_ITEM::GetSocketAt(int i, stRONDEL_ITEM_SOCKET* out) const {
    if (!out || !m_socketRecords || i < 0 || i >= m_sockets) return false;
    std::memcpy(static_cast<void*>(out), m_socketRecords + static_cast<size_t>(i) * sizeof(stRONDEL_ITEM_SOCKET),
                sizeof(stRONDEL_ITEM_SOCKET));
    return true;
}
