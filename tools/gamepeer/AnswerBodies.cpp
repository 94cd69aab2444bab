#include "AnswerBodies.h"

#include <algorithm>
#include <random>

#include "model/Friend/FriendDetailRecords.h"
#include "model/Readers/FamilyRecords.h"
#include "screens/Family/FamilyRecords.h"
#include "screens/InGame/EnterRoomInfo.h"
#include "wire/NetProtocol.h"

namespace gamepeer {

namespace {

struct RecordSize {
    int id;
    int size;
};

// Answers whose receivers check the whole record themselves (no route table names the size).
constexpr RecordSize kRecordSizes[] = {
    {netid::SC_GAME_START, static_cast<int>(sizeof(ENTERROOMINFO))},
    {netid::SC_REENTER_ROOM, static_cast<int>(sizeof(ENTERROOMINFO))},
    {netid::SC_FAM_INFO, 8 + static_cast<int>(sizeof(stFAMILY_INFO))},
    {netid::SC_FAM_CREATE, 4 + static_cast<int>(sizeof(stFAMILY_INFO))},
    {netid::SC_FAMILY_JOIN, 4 + static_cast<int>(sizeof(USER_FAMILY_INFO))},
    {netid::SC_FRIEND_DETAIL, 4 + static_cast<int>(sizeof(_FRIEND_DETAIL_INFO))},
};

constexpr int kListCountBytes = 2;

}  // namespace

int RecordBodySize(int id) {
    for (const RecordSize& record : kRecordSizes)
        if (record.id == id) return record.size;
    return 0;
}

std::vector<char> MinimalBody(int id, int least, bool list) {
    int size = std::max(least, RecordBodySize(id));
    if (list) size = std::max(size, kListCountBytes);
    return std::vector<char>(static_cast<size_t>(std::max(size, 0)), 0);
}

std::vector<char> ShortBody(const std::vector<char>& body) {
    if (body.empty()) return body;
    return std::vector<char>(body.begin(), body.end() - 1);
}

std::vector<char> RandomBody(int length, uint32_t seed) {
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<char> body(static_cast<size_t>(std::max(length, 0)));
    for (char& c : body) c = static_cast<char>(byte(generator));
    return body;
}

}  // namespace gamepeer
