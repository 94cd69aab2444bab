#pragma once
// Records of the client-only tables read by the data-file manager's hand-written readers and
// of the interface and display tables: loading tips and images, tool tips, icons, tracking
// events, dice effects, invitation rewards, sockets, consecutive-win tables, slime angles, the
// character book, repurchase pairs, the maintenance reward and the random family emblems.
// Bytes no reader names stay opaque; they belong to the screens that show them.
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct stSlideShowLoadingTips { uint8_t raw[84]; };
static_assert(sizeof(stSlideShowLoadingTips) == 84, "stSlideShowLoadingTips is 84 bytes");

struct LoadingImageInfo {
    int32_t id;
    char sprFile[64];  // under "spr/"
    char sceneName[64];
    int32_t weight;  // percent in the file; the running sum once loaded
};
static_assert(sizeof(LoadingImageInfo) == 136, "LoadingImageInfo is 136 bytes");

struct _stToolTip {
    int32_t group;
    char textKey[16];
    char iconName[16];
};
static_assert(sizeof(_stToolTip) == 36, "_stToolTip is 36 bytes");
// Registered with the tool tips but never filled by a load.
struct _stToolTipRotation { uint8_t raw[36]; };

struct _IconInfo {
    int32_t kind;  // 0 to 4
    int32_t id;
    char picture[64];
    char nameKey[16];
    char amountKey[16];  // its text carries "##AMOUNT##" or "##COMMA_AMOUNT##"
};
static_assert(sizeof(_IconInfo) == 104, "_IconInfo is 104 bytes");

struct stAdjustLog {
    int32_t key;
    char eventName[32];
    int32_t kind;
    char token[32];
};
static_assert(sizeof(stAdjustLog) == 72, "stAdjustLog is 72 bytes");

// One dice item's sounds and effects. Sound sets: 0 any die, 1 enchant level 5, 2 fully enchanted.
struct DiceEffectInfo {
    struct SoundSet {
        char roll[64];
        char bounce[4][64];
    };
    int32_t id;
    SoundSet sound[3];
    char sprFile[64];       // effect sprite file: trail, floor effects
    int32_t floorOpacity1;  // low 8 bits: opacity of the floor effects of the first bounce
    int32_t floorOpacity2;  // and of the second
    int32_t trailOpacity;
    int32_t trailRate;      // trail sprites per second below full enchantment
    int32_t trailRateFull;  // and at full enchantment
    char landScene1[64];    // "-1" or empty: none
    int32_t landZOrder1;    // added to the die's z-order
    char landScene2[64];
    int32_t landZOrder2;
    char ambientScene[64];  // of "spr/DiceEffect/DiceAmbientEffect.zqspr"
};
static_assert(sizeof(DiceEffectInfo) == 1248, "DiceEffectInfo is 1248 bytes");
static_assert(offsetof(DiceEffectInfo, sound) == 4 && offsetof(DiceEffectInfo, sprFile) == 964, "sound layout");
static_assert(offsetof(DiceEffectInfo, trailRateFull) == 1044 && offsetof(DiceEffectInfo, landScene1) == 1048,
              "effect layout");
static_assert(offsetof(DiceEffectInfo, landZOrder2) == 1180 && offsetof(DiceEffectInfo, ambientScene) == 1184,
              "floor layout");

struct stInviteFriendCount { uint8_t raw[72]; };
static_assert(sizeof(stInviteFriendCount) == 72, "stInviteFriendCount is 72 bytes");

struct _ExtendSocketInfo {
    int32_t a;
    int32_t b;
    uint8_t body[12];
};
static_assert(sizeof(_ExtendSocketInfo) == 20, "_ExtendSocketInfo is 20 bytes");

struct _stTreasureSpeech { int32_t value[5]; };
static_assert(sizeof(_stTreasureSpeech) == 20, "_stTreasureSpeech is 20 bytes");

struct stConWinModeEmblemInfo {
    int32_t point;  // threshold
    uint8_t body[64];
};
static_assert(sizeof(stConWinModeEmblemInfo) == 68, "stConWinModeEmblemInfo is 68 bytes");

struct stConEventType {
    int32_t id;
    uint8_t body[16];
};
static_assert(sizeof(stConEventType) == 20, "stConEventType is 20 bytes");

struct stSlimeAngle { int32_t value[5]; };
static_assert(sizeof(stSlimeAngle) == 20, "stSlimeAngle is 20 bytes");

// "Data/Characterbook.dat": one character-book entry. Text keys are NUL-padded and not always
// terminated; read them with their width.
struct _CardDictionary {
    int32_t kind;  // 1 normal, 2 special
    int32_t bookKey;
    int32_t characterType;
    int32_t grade;
    char infoKey[32];
    char titleKey[32];
    int32_t ability1Icon;  // below 1: none
    char ability1Key[32];
    int32_t ability2Icon;
    char ability2Key[32];
    int32_t shown;         // 0: never listed
    int32_t mark;          // 0 none, 1 new, 2 hot, 3 event
    int32_t order;
    int32_t recommend[4];  // recommended lucky-item ids
    int32_t illustNumber;
    char illustFile[64];
};
static_assert(sizeof(_CardDictionary) == 248, "_CardDictionary is 248 bytes");
static_assert(offsetof(_CardDictionary, ability1Icon) == 80 && offsetof(_CardDictionary, shown) == 152,
              "character book layout");
static_assert(offsetof(_CardDictionary, recommend) == 164 && offsetof(_CardDictionary, illustFile) == 184,
              "character book layout");

struct stServerCheckReward {
    int32_t stock[3];
    int64_t startTime;  // epoch seconds once loaded
    int64_t endTime;
};
static_assert(sizeof(stServerCheckReward) == 28, "stServerCheckReward is 28 bytes");

struct stEMBLEM_INFO { int16_t part[4]; };
static_assert(sizeof(stEMBLEM_INFO) == 8, "stEMBLEM_INFO is 8 bytes");
#pragma pack(pop)

// A champion-league event value of the account model: three integers.
struct stChampionLeagueEventValue { int32_t value[3]; };

// A voice of the zombie king: a sound file name, NUL-padded in 16 bytes (not always terminated).
struct stZombieKingVoice { char szFileName[16]; };
static_assert(sizeof(stZombieKingVoice) == 16, "stZombieKingVoice is 16 bytes");
