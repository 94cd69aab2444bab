#pragma once
// One entry of the previous-scene stack used by back navigation: the scene to come back to and
// a value the scene is told when it is entered again. Both 0 when created.
// Reference counted: the stack in cGlobal owns one reference and releases it when the entry is
// popped or cleared.
#include "engine/Ref.h"

class cPrevSceneInfo : public engine::Ref {
public:
    cPrevSceneInfo() = default;
    cPrevSceneInfo(int scene, int data) : m_PrevScene(scene), m_Data(data) {}
    virtual int getPrevScene() const { return m_PrevScene; }
    virtual void setPrevScene(int const& v) { m_PrevScene = v; }
    virtual int getData() const { return m_Data; }
    virtual void setData(int const& v) { m_Data = v; }
    // The older name of getPrevScene.
    int getScene() const { return m_PrevScene; }

private:
    int m_PrevScene = 0;
    int m_Data = 0;
};
