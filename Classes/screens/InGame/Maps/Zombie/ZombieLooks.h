#pragma once
// Small helpers of the zombie map's squares, pieces and HUD: scene names built from a format and
// one or two numbers, and fades and tints that reach every node under a node.
#include <cstdint>
#include <string>

namespace engine {
class Node;
}

namespace zombielooks {

// The format with the numbers; the names stay below 64 bytes.
std::string named(const char* format, int a, int b = 0);
void fadeTree(engine::Node* node, float seconds, uint8_t opacity);
void tintTree(engine::Node* node, float seconds, uint8_t r, uint8_t g, uint8_t b);

}  // namespace zombielooks
