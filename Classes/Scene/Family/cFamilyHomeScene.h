#pragma once
// The family home scene (id 31). (Its scene and its layer carrying the id; the screen itself
// is not built.)
#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}
struct _FRIEND_DETAIL_INFO;

class cFamilyHomeScene : public cSceneBase {
public:
    static engine::Scene* scene();
    static cFamilyHomeScene* node();

    // ---- the player detail popup of a received detail record (cFamilyDetailPopups.cpp) ----
    void showFriendDetail(_FRIEND_DETAIL_INFO* detail);

protected:
    cFamilyHomeScene() : cSceneBase(SCENE_FAMILY_HOME) {}
};
