#pragma once
// The room scene (id 9): the players of one room getting ready. (So far its scene and the
// member pictures handed to it; the room screen, its slots and its receiver come with the
// room's own work.)
#include <map>
#include <string>

#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}

class cRoomScene : public cSceneBase {
public:
    static engine::Scene* scene();
    static cRoomScene* node();

    // A member's picture address, keyed by the member's user id text.
    void UpdateUserPicture(const std::string& uid, const std::string& picture);
    const std::map<std::string, std::string>& getUserPictures() const { return m_userPictures; }

protected:
    cRoomScene() : cSceneBase(SCENE_ROOM) {}

private:
    std::map<std::string, std::string> m_userPictures;
};
