#pragma once
// One entry of the previous-scene stack used by back navigation: the scene to come back to and
// a value the scene reads on its return.
// Reference counted: the container in cGlobal owns one reference and releases it when the
// entry is removed or cleared.
#include "engine/Ref.h"

class cPrevSceneInfo : public engine::Ref {
public:
    cPrevSceneInfo() = default;
    cPrevSceneInfo(int scene, int data) : m_scene(scene), m_data(data) {}
    int getScene() const { return m_scene; }
    int getData() const { return m_data; }

private:
    int m_scene = 0;
    int m_data = 0;
};
