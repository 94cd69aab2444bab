#pragma once
// What the cube screens share: one reward of a cube as the server sends it, the layout file and
// the text and file names the screens build from the cube table's fixed-width fields.
#include <cstdint>
#include <string>

namespace engine {
class Node;
}

#pragma pack(push, 1)
// One reward of an opened cube (10 bytes).
struct _CUBE_REWARD {
    uint8_t blind;         // 1: shown as a closed box until revealed
    int32_t stockId;       // item id, or 0
    int32_t skillStoreId;  // lucky-item store id, or 0
    uint8_t isSendMail;    // 1: the reward went to the mailbox
};
#pragma pack(pop)
static_assert(sizeof(_CUBE_REWARD) == 10, "_CUBE_REWARD is 10 bytes");

namespace cube {

constexpr const char* kUiFile = "spr/lobby_cube_UI.zqspr";
constexpr const char* kItemFile = "spr/CubeItem.zqspr";
constexpr int kSlotCount = 3;
constexpr int kQueuePlaces = 7;
constexpr int kTutorial = 28;
constexpr int kClickSound = 7;
constexpr int kNotificationBase = 101;  // a slot's completion notification is n + 101
constexpr int kDiaCurrency = 2;

// A fixed-width text field of the cube table, up to its first NUL.
std::string field(const char* text, std::size_t width);
// A content name taken from a table field for a file path: empty when it holds "/" or "..".
std::string safeName(const char* text, std::size_t width);
// True while the cube tutorial runs.
bool tutorialRuns();
// Hands a command to the script manager.
void toScript(engine::Node* node, const char* name);
// Effect 7, the button sound of every cube control.
void clickSound();

}  // namespace cube
