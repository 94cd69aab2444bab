#pragma once
// The reward rows of the card toss as slots: each part of a row (a currency amount, a store
// item, a lucky item) becomes one slot layout showing its icon ("<layer>icon") and name
// ("<text>name").
#include <cstdint>
#include <vector>

class CCZqUILayerEx;
struct RPS_REWARD;

namespace rpsreward {

struct Part {
    int itemId = -1;
    int storeId = -1;
    int kind = -1;  // currency kind
    int64_t amount = -1;
};

// The parts of a row in order: the currency (kind not -1, with its amount), the store item,
// the lucky item. Store items count storeItemCount when it is 0 or more.
std::vector<Part> parts(const RPS_REWARD& row, int64_t storeItemCount = -1);
// One slot of the part; null when the layout cannot be built.
CCZqUILayerEx* slot(const char* file, const char* scene, const Part& part);
// The size of the slot scene's "<bound>" rectangle.
void boundOf(const char* file, const char* scene, float& width, float& height);

}  // namespace rpsreward
