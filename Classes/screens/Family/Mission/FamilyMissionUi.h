#pragma once
// Small helpers of the family mission screens.
#include <cstring>
#include <string>

#include "ui/CCZqUILayer.h"
#include "model/Account/cGlobal.h"
#include "ui/Text/cStringTable.h"
#include "engine/Node.h"
#include "ui/LayoutControls.h"
#include "ui/Text/UiText.h"

class RondelItemManager;

namespace familymission {

constexpr const char* kMissionFile = "spr/mission.zqspr";
constexpr const char* kLobbyBgFile = "spr/lobby_bg.zqspr";

// The item tables, or null.
inline const RondelItemManager* tables() { return cGlobal::sharedClass()->getRondelItemManager(); }

// Shows or hides a control of the layer when both are there.
using uilayout::show;

// A NUL-padded text field of a record, bounded by its size.
template <size_t N>
std::string field(const char (&value)[N]) {
    return std::string(value, strnlen(value, N));
}

using uilayout::isCommand;

// The text of a key (a text that is no key comes back unchanged).
using uitext::text;

// achieved / target for a gauge; a target of 0 or less shows a full gauge.
inline float ratio(int64_t achieved, int64_t target) {
    if (target <= 0) return 1.0f;
    const double r = static_cast<double>(achieved) / static_cast<double>(target);
    return r < 0 ? 0.0f : r > 1 ? 1.0f : static_cast<float>(r);
}

// Takes the node out of its parent and keeps it alive until the frame's pool drains: the node
// may be the sprite whose own update calls back.
inline void removeLater(engine::Node* node) {
    if (!node || !node->getParent()) return;
    node->retain();
    node->removeFromParent();
    node->autorelease();
}

inline void removeChildLater(engine::Node* parent, int tag) {
    if (parent) removeLater(parent->getChildByTag(tag));
}

}  // namespace familymission
