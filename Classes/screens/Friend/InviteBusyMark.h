#pragma once
// The short bubble a room invitation row shows when the invited player is busy.
#include "engine/Node.h"

namespace invitebusy {

constexpr int kTag = 1;
constexpr int kZOrder = 1;
constexpr int kReasonInOtherRoom = 9;
constexpr float kOpenSeconds = 0.15f;
constexpr float kStaySeconds = 1.0f;

// The mark of the file for the reason ("flistSlot2_d" for reason 9, else "flistSlot_d"), added
// to the row under kTag; it grows from 0 to full height, stays, shrinks and then calls onEnd
// with the row. False when the sprite is missing.
bool show(engine::Node* row, const char* file, int reason, const engine::Callback<engine::Node*>& onEnd);

}  // namespace invitebusy
