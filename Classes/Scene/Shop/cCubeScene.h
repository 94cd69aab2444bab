#pragma once
// The cube scene (id 20): timed reward cubes. (Its scene and its layer carrying the id; the
// screen itself is not built.)
#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}

class cCubeScene : public cSceneBase {
public:
    static engine::Scene* scene();
    static cCubeScene* node();
    // Asks for the mailbox again on its next refresh.
    void setRequestMailBox(bool v) { m_requestMailBox = v; }
    bool getRequestMailBox() const { return m_requestMailBox; }
    // The open mailbox popup (instant 71 or order 43), or null.
    static engine::Node* GetGiftBox();
    // Opens the mailbox on its mail tab as instant popup 71.
    void OpenMailBoxPopup();

protected:
    cCubeScene() : cSceneBase(SCENE_CUBE) {}

private:
    bool m_requestMailBox = false;
};
