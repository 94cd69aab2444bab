#pragma once
// The root of a displayed tree. A scene fills the logical world, ignores its anchor point for
// position and is run by the director.
#include "engine/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    // Transitions (which enter and leave their inner scenes themselves) answer true.
    virtual bool isTransition() const { return false; }

protected:
    Scene();
};

}  // namespace engine
