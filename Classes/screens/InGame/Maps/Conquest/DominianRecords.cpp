/*
 * Copies two variable conquest messages out of received bytes and writes the second for sending.
 * Each reader takes every part before it stores a field, so a short body is logged and leaves
 * those fields unchanged.
 */
#include "DominianRecords.h"

#include <cstring>

#include "wire/NetProtocol.h"

bool CSC_UPDATE_PLAYSTATE::Get(char* body, int length) {
    CCommMsg msg;
    void* head = nullptr;
    void* block = nullptr;
    if (!body || !msg.BindBody(body, length) || !msg.TakeData(&head, 8) || !head ||
        !msg.TakeData(&block, kStateBytes) || !block) {
        engine::logError("CSC_UPDATE_PLAYSTATE: a play state of %d bytes, %d expected; dropped", length, kBytes);
        return false;
    }
    std::memcpy(&value, head, 4);
    std::memcpy(&iSvrPNum, static_cast<const char*>(head) + 4, 4);
    std::memcpy(state, block, kStateBytes);
    return true;
}

bool CSC_CHANGE_STRUCT_INFO_LIST::Get(char* body, int length) {
    void* head = nullptr;
    // The fixed head is 36 bytes, 4 for the player number and 32 for the skill, and must be taken
    // before _Get reads the list behind it.
    if (!body || !BindBody(body, length) || !TakeData(&head, 4 + static_cast<int>(sizeof(ACTIVE_SKILL_INFO))) ||
        !head || !_Get()) {
        engine::logError("CSC_CHANGE_STRUCT_INFO_LIST: a list that its %d bytes do not hold; dropped", length);
        return false;
    }
    std::memcpy(&iSvrPNum, head, 4);
    std::memcpy(&stSkill, static_cast<const char*>(head) + 4, sizeof stSkill);
    return true;
}

bool CSC_CHANGE_STRUCT_INFO_LIST::Set(const int32_t* serverPnum, const ACTIVE_SKILL_INFO* skill) {
    if (!serverPnum || !skill || !SetHeader(netid::SC_CHANGE_STRUCT_INFO_LIST)) return false;
    iSvrPNum = *serverPnum;
    stSkill = *skill;
    // The push order mirrors Get: number, skill, then the list.
    return PushData(serverPnum, 4) && PushData(skill, static_cast<int>(sizeof(ACTIVE_SKILL_INFO))) &&
           CCommListMsg32<stChangeStructInfoEntry>::Set();
}
