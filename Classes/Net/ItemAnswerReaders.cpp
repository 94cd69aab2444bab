/*
 * Both readers clear their leading value, bind the body, copy that value off its front and leave
 * the rest to _Get(); a failed bind or take returns 0 with the value still zero.
 */
#include "Net/ItemAnswerReaders.h"

#include <cstring>

int CSC_GET_JEWEL_LIST::GetBody(char* data, int len) {
    nValue = 0;
    if (!BindBody(data, len)) return 0;
    void* value = nullptr;
    if (!TakeData(&value, static_cast<int>(sizeof(nValue)))) return 0;
    // Copied with memcpy because the taken bytes need not be aligned for the type.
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
