/*
 * Formats numbered scene names and starts a fade or tint on a node and, by recursion, on all its
 * descendants.
 */
#include "ZombieLooks.h"

#include <cstdio>

#include "engine/ActionInterval.h"
#include "engine/Node.h"

namespace zombielooks {

std::string named(const char* format, int a, int b) {
    // Longer names are cut to 63 characters plus the terminator; a format with one number leaves b
    // unused.
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

void fadeTree(engine::Node* node, float seconds, uint8_t opacity) {
    if (!node) return;
    node->runAction(engine::FadeTo::create(seconds, opacity));
    for (engine::Node* child : node->getChildren()) fadeTree(child, seconds, opacity);
}

void tintTree(engine::Node* node, float seconds, uint8_t r, uint8_t g, uint8_t b) {
    if (!node) return;
    node->runAction(engine::TintTo::create(seconds, r, g, b));
    for (engine::Node* child : node->getChildren()) tintTree(child, seconds, r, g, b);
}

}  // namespace zombielooks
