#pragma once
// The world tour's records: the server's region, reward and trip records (little-endian, packed)
// and the client's copy of the trip. The continent and region rows are the item tables'
// (`model/Data/MissionTableRecords.h`).
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "model/Data/MissionTableRecords.h"

enum EWORLD_TOUR_STATE : int {
    EWORLDTOUR_NONE = 0,
    EWORLDTOUR_TAKEOFF = 1,      // the airplane is on its way
    EWORLDTOUR_LANDING = 2,      // arrived; the reward can be collected
    EWORLDTOUR_TAKE_REWARD = 3,  // reward collected; the region is complete
};

enum EWORLDTOUR_REWARD_TYPE : int {
    EWORLDTOUR_REWARD_FIXED = 0,
    EWORLDTOUR_REWARD_RANDOM = 1,
};

constexpr int WORLD_TOUR_FINAL_REWARD_KEY = 1000;      // the continent row of the final reward
constexpr int WORLD_TOUR_FINAL_RECORD_KEY = 100000;    // the record that marks it gained
constexpr int EVENT_KIND_WORLD_TOUR = 116;

#pragma pack(push, 1)
struct WORLD_TOUR_INFO {
    int32_t WorldTourKey;
    int32_t State;
    int64_t LandingTime;  // server seconds
};
static_assert(sizeof(WORLD_TOUR_INFO) == 16, "WORLD_TOUR_INFO is 16 bytes");

struct WORLD_TOUR_REWARD_INFO {
    int32_t ItemInfoUID;
    int32_t SkillUID;
    int32_t CurrencyType;
    int64_t CurrencyValue;
};
static_assert(sizeof(WORLD_TOUR_REWARD_INFO) == 20, "WORLD_TOUR_REWARD_INFO is 20 bytes");

struct WORLD_TOUR_ALL_INFO {
    WORLD_TOUR_INFO Tour;
    WORLD_TOUR_REWARD_INFO Reward;
};
static_assert(sizeof(WORLD_TOUR_ALL_INFO) == 36, "WORLD_TOUR_ALL_INFO is 36 bytes");
static_assert(offsetof(WORLD_TOUR_ALL_INFO, Reward) == 16, "the reward follows the record");

struct TRAVELING_WORLD_TOUR_INFO {
    int32_t DepartureKey;
    int32_t DestinationKey;
    int32_t State;
    int32_t Reserved;  // stays 0
    int64_t ArrivalTime;
};
static_assert(sizeof(TRAVELING_WORLD_TOUR_INFO) == 24, "TRAVELING_WORLD_TOUR_INFO is 24 bytes");

#pragma pack(pop)

// The body of the trip message: departure, destination, state (4 bytes each), arrival (8),
// taken in that order; false, with nothing changed, when any is missing.
struct CSC_TRAVEL_WORLD_TOUR_INFO {
    int32_t departure = 0;
    int32_t destination = 0;
    int32_t state = 0;
    int64_t arrival = 0;
    static constexpr int kBodySize = 20;
    bool Get(const char* data, int length);
};

namespace worldtour {
// A text key field of a row as a string (stops at the first zero byte).
inline std::size_t keyLength(const char* key, std::size_t size) {
    const void* end = std::memchr(key, 0, size);
    return end ? static_cast<std::size_t>(static_cast<const char*>(end) - key) : size;
}
}  // namespace worldtour
