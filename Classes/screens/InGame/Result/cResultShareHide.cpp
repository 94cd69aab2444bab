/*
 * Replaces whatever actions a node is running with a short closing sequence.
 */
#include "cResultShareHide.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Node.h"

namespace resultpopups {
void runHideAction(engine::Node* node, engine::FiniteTimeAction* then) {
    if (!node) return;
    node->stopAllActions();
    // A null `then` ends the argument list early, leaving the three steps above it.
    node->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.2f), engine::ScaleTo::create(0.1f, 0.0f),
                                             engine::Hide::create(), then, nullptr));
}
}  // namespace resultpopups
