#pragma once
// Joining a family member's room from the family chat: the join question (instant popup 774)
// with the room's players, team mode, channel kind and map, or the map download first (instant
// popup 775) when the map is not on the device.
#include <string>

#include "cMapDownloadAskPopup.h"
#include "model/Account/SocialRecords.h"

class cEnterRoomPopup : public CCZqPopupEx {
public:
    static constexpr int kTag = 774;
    static void show(stEnterRoomInfo& info, std::string inviterName);
    static cEnterRoomPopup* node();
    // False without the layout or for a room record out of range (map kind 0-18, players 1-4).
    bool initEnterRoomPopup(const stEnterRoomInfo& info, const std::string& inviterName);
    using CCZqUILayer::onCommand;
    void onCommand(engine::Node* node, void* name);

protected:
    cEnterRoomPopup() = default;

private:
    stEnterRoomInfo m_info{};
};

class cEnterRoomMapDownloadPopup : public cMapDownloadAskPopup {
public:
    static constexpr int kTag = 775;
    static void show(stEnterRoomInfo& info);
    static cEnterRoomMapDownloadPopup* node();
    bool initEnterRoomMapDownloadPopup(const stEnterRoomInfo& info);

protected:
    cEnterRoomMapDownloadPopup() = default;
    const char* downloadedMoreKey() const override { return "v64_1097"; }
    const char* downloadedButtonKey() const override { return "v64_1099"; }
    void enterRoom() override;

private:
    stEnterRoomInfo m_info{};
};

namespace enterroom {
// A room record a peer sent is usable: map kind 0 to 18, 1 to 4 players.
bool isValidRoom(const stEnterRoomInfo& info);
}  // namespace enterroom
