#pragma once
// The closing sequence the share popups play: up to 1.2 in 0.2 s, down to 0 in 0.1 s, hidden.
namespace engine {
class FiniteTimeAction;
class Node;
}  // namespace engine

namespace resultpopups {
constexpr float kHideRemoveAfter = 0.5f;
// Runs the sequence on the node; then, when given, the last action (e.g. the removal).
void runHideAction(engine::Node* node, engine::FiniteTimeAction* then);
}  // namespace resultpopups
