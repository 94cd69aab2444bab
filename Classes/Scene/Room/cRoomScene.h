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

    // ---- the room's item and deck panel ----
public:
    class cRoomItemScene* getRoomItemScene() const { return m_roomItemScene; }
    // Not retained: the panel is a child of the room's layout, which drops it on a rebuild.
    void setRoomItemScene(class cRoomItemScene* panel) { m_roomItemScene = panel; }
    // Kept across a trip to the deck editor: the dual deck in front and how the editor was left
    // (0 none, 1 from the dual deck popup, 2 from the panel).
    int getDualDeckMainSlot() const { return m_dualDeckMainSlot; }
    void setDualDeckMainSlot(int slot) { m_dualDeckMainSlot = slot; }
    int getDeckEditReturnType() const { return m_deckEditReturnType; }
    void setDeckEditReturnType(int type) { m_deckEditReturnType = type; }
    // The gold the panel's ticked items will take, so the top bar shows what is left (defined
    // with the panel).
    long long getReservedCurrency(int kind) override;

private:
    class cRoomItemScene* m_roomItemScene = nullptr;
    int m_dualDeckMainSlot = 0;
    int m_deckEditReturnType = 0;
};
