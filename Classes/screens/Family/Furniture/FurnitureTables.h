#pragma once
// What the furniture screens read of the tables: a furniture row, the rows of a place, the shop
// item that sells a furniture (from 300000) or an extension of its buff (from 310000), and a
// picture fitted into a layer.
#include <string>
#include <vector>

#include "model/Data/ItemRecords.h"

// The buff kinds of a furniture (iBuffActiveType).
enum eFamilyFurnitureBuffType {
    FM_FBT_PASSIVE = 1,         // runs for its period
    FM_FBT_ACTIVE = 2,          // members take it
    FM_FBT_ACTIVE_PASSIVE = 3,  // a member starts it, then it runs for its period
};

namespace engine {
class Node;
}
class CCZqSprite;

namespace furnituretables {

constexpr int kSellingItems = 300000;
constexpr int kExtensionItems = 310000;
constexpr const char* kFile = "spr/Family_main.zqspr";
constexpr const char* kBuffIconFile = "spr/buff_item_UI.zqspr";

const FAMILY_FURNITURE_INFO* row(int furnitureId);
std::vector<FAMILY_FURNITURE_INFO> placeRows(int place);
// The id of the first item from `start` that sells the furniture, 0 when none.
int stockId(int start, int furnitureId);
// That item's row, or null.
const _ITEM_INFO* stockItem(int start, int furnitureId);
// The text of a NUL-padded table key.
std::string keyText(const char* bytes, size_t size);
template <size_t N>
std::string keyText(const char (&bytes)[N]) {
    return keyText(bytes, N);
}
// The sprite scaled by the smaller of the layer-to-picture ratios, centred, played from the start
// and looping, added to the layer; false when either is missing.
bool fitInLayer(engine::Node* layer, CCZqSprite* sprite);
// The key's text with "##DAY##", "##HOUR##", "##MIN##" and "##SEC##" of the seconds (0 when
// negative), the day two digits only when asked.
std::string timeText(const char* key, long long seconds, bool twoDigitDays);
// The buff icon of a buff row ("spr/buff_item_UI.zqspr"), fitted into the layer.
bool addBuffIcon(engine::Node* layer, int buffId);

}  // namespace furnituretables
