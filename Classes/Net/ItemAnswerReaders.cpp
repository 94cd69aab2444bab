#include "Net/ItemAnswerReaders.h"

#include <cstring>

int CSC_GET_JEWEL_LIST::Get(char* data, int len) {
    nValue = 0;
    if (!GetHeader(data, len)) return 0;
    void* value = nullptr;
    if (!TakeData(&value, static_cast<int>(sizeof(nValue)))) return 0;
    std::memcpy(&nValue, value, sizeof(nValue));
    return _Get();
}

int CSC_RES_TRADE_JEWEL::Get(char* data, int len) {
    std::memset(&received, 0, sizeof(received));
    if (!GetHeader(data, len)) return 0;
    void* jewel = nullptr;
    if (!TakeData(&jewel, static_cast<int>(sizeof(received)))) return 0;
    std::memcpy(&received, jewel, sizeof(received));
    return _Get();
}
