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
    // The room's friend-list refresh and its leave check; counted until the room's friend
    // popup and its leave rules are built.
    static void UpdateFriendList() { ++s_friendListUpdates; }
    static int getFriendListUpdates() { return s_friendListUpdates; }
    void updateCheckOutRoom(float) { ++m_outRoomChecks; }
    int getOutRoomChecks() const { return m_outRoomChecks; }
    // Leaving the room on the player's side, or because the server closed it; counted until
    // the room's own leave flow is built.
    void OnOutRoom() { ++m_outRooms; }
    void ReceiveOutRoom() { ++m_receivedOutRooms; }
    int getOutRoomCount() const { return m_outRooms; }
    int getReceivedOutRoomCount() const { return m_receivedOutRooms; }

protected:
    cRoomScene() : cSceneBase(SCENE_ROOM) {}

private:
    std::map<std::string, std::string> m_userPictures;
    int m_outRoomChecks = 0;
    int m_outRooms = 0;
    int m_receivedOutRooms = 0;
    static int s_friendListUpdates;

    // ---- the match scene's hand-over ----
public:
    // The room opens without its start effect (the losing-streak computer match asks for it).
    void setSkipStartEffect(bool skip) { m_skipStartEffect = skip; }
    bool getSkipStartEffect() const { return m_skipStartEffect; }

private:
    bool m_skipStartEffect = false;
};
