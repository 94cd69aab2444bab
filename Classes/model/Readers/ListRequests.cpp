/*
 * Builds the list requests. Each Set chains its steps with &&, so the first one that fails skips
 * the rest and returns 0. The list is opened last because the fixed fields precede its count on
 * the wire, and entries are added only after Set.
 */
#include "ListRequests.h"

#include <cstring>
#include <vector>

#include "wire/NetText.h"

int CCS_ASK_LOGIN_FRIENDINFO::Set() {
    return SetHeader(ID) && CCommListMsg<long long>::Set();
}

int CCS_ASK_NEW_COLLECTION::Set(uint32_t value) {
    return SetHeader(ID) && PushData(&value, 4) && CCommListMsg<UNION_INT64>::Set();
}

int CCS_ASK_JEWEL_TRADE::Set(int32_t box) {
    return SetHeader(ID) && PushData(&box, 4) && CCommListMsg<stRONDEL_JEWEL>::Set();
}

int CCS_BUFF_EXTEND::Set() { return SetHeader(ID) && CCommListMsg<int>::Set(); }

int CCS_BUFF_EXPIRED::Set() { return SetHeader(ID) && CCommListMsg<int>::Set(); }

int CCS_FAM_JOIN_ANS_LIST::Set(int64_t familyId) {
    return SetHeader(ID) && PushData(&familyId, 8) && CCommListMsg<stCS_FAM_JOIN_ANS>::Set();
}

int CCS_EQUIP_RECOMMEND_ITEMS::Set() {
    return SetHeader(ID) && CCommListMsg<stDECK_INFO>::Set();
}

int CCS_FACEBOOK_INVITE_REGIST::Set(unsigned short kind, unsigned short width) {
    m_nWidth = width;
    return SetHeader(ID) && PushData(&kind, 2) && PushData(&width, 2) && CCommListMsg<char>::Set();
}

int CCS_FACEBOOK_INVITE_REGIST::Add(const char* text) {
    if (!IsOpen() || m_nWidth == 0) return 0;
    // Starting from zeros gives the padding: at width 8, "abc" is sent with five NULs, a
    // ten-character text keeps its first eight with no terminator, and a null text becomes an
    // empty entry.
    std::vector<char> field(m_nWidth, '\0');
    if (text) std::memcpy(field.data(), text, strnlen(text, m_nWidth));
    if (!PushData(field.data(), m_nWidth)) return 0;
    // The bytes bypass the inherited Add, so the entry is counted here, once per text and not per
    // char.
    IncrementCount();
    return 1;
}

int CCS_TREASURE_CARD_DICE_REVIVE::Set(uint32_t first, uint32_t second) {
    return SetHeader(ID) && PushData(&first, 4) && PushData(&second, 4) &&
           CCommListMsg<TreasureItem>::Set();
}

int CCS_FRIEND_OBSERVE_LIST::Set(uint8_t kind) {
    return SetHeader(ID) && PushData(&kind, 1) && CCommListMsg<stOBSERVE_USER_ID>::Set();
}

int CCS_FRIEND_OBSERVE_LIST::Add(const char* uid) {
    // The longest id accepted has 63 characters, leaving room for the terminator; a longer one is
    // refused, not sent shortened.
    if (!uid || strnlen(uid, sizeof(stOBSERVE_USER_ID::uid)) >= sizeof(stOBSERVE_USER_ID::uid)) return 0;
    stOBSERVE_USER_ID record{};
    nettext::WriteFieldCut(record.uid, sizeof(record.uid), uid);
    return CCommListMsg<stOBSERVE_USER_ID>::Add(&record);
}
