#pragma once
// One step of a staged presentation: a layer built from one multi-scene, whose length is the
// scene's script delay "playEnd" (seconds; 0 without one).
#include <string>

#include "CCZqUILayerEx.h"

class CCZqDirectionLayer : public CCZqUILayerEx {
public:
    static constexpr const char* kLengthScript = "playEnd";

    // Null when the scene cannot be built.
    static CCZqDirectionLayer* simpleUI(const char* file, const char* scene);
    float getDirectionTime() const { return m_length; }

protected:
    CCZqDirectionLayer() = default;

private:
    float m_length = 0;
};
