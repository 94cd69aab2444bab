#pragma once
// Watching a friend's or a family member's game: the confirmation ("pop_watch", instant popup
// 145) and the map download asked first when the game's map is not on the device (instant
// popup 143).
#include <string>

#include "cMapDownloadAskPopup.h"
#include "model/Account/SocialRecords.h"

class cObserveGameEnterRoomPopup : public CCZqPopupEx {
public:
    static constexpr int kTag = 145;
    static cObserveGameEnterRoomPopup* node();
    bool initObserveGameEnterRoomPopup(const stEnterObserveRoomInfo& info, const std::string& nickName);
    // From the watchable game of the user id: a family member's (kind 2) or a friend's (kind 0).
    bool initObserveGameEnterRoomPopup(long long userUID, bool family);
    bool initFriend(const stEnterObserveRoomInfo& info, long long userUID);
    bool initFamily(const stEnterObserveRoomInfo& info, long long userUID);
    using CCZqUILayer::onCommand;
    void onCommand(engine::Node* node, void* name);
    const stEnterObserveRoomInfo& getRoomInfo() const { return m_info; }

protected:
    cObserveGameEnterRoomPopup() = default;

private:
    stEnterObserveRoomInfo m_info{};
};

class cObserveGameMapDownloadPopup : public cMapDownloadAskPopup {
public:
    static constexpr int kTag = 143;
    static cObserveGameMapDownloadPopup* node();
    bool initObserveGameMapDownloadPopup(stEnterObserveRoomInfo& info);
    // False for a missing record or one of group or channel 0.
    bool initObserveGameMapDownloadPopup(const FRIEND_OBSERVE_GAME_INFO_RESULT* record);
    bool initObserveGameMapDownloadPopup(long long userUID);
    // The record as room information of a friend's game (kind 0).
    void setRoomInfo(const FRIEND_OBSERVE_GAME_INFO_RESULT* record);
    const stEnterObserveRoomInfo& getRoomInfo() const { return m_info; }

protected:
    cObserveGameMapDownloadPopup() = default;
    const char* downloadedMoreKey() const override { return "v62_1055"; }
    const char* downloadedButtonKey() const override { return "v62_1056"; }
    void enterRoom() override;

private:
    stEnterObserveRoomInfo m_info{};
};

namespace watchgame {
// A map kind a peer sent names one of the maps 0 to 18.
bool isValidMapKind(int mapKind);
// The watchable-game record as room information (kind and the fields read out of the record);
// false for a missing record or one of group or channel 0.
bool roomInfoOf(const FRIEND_OBSERVE_GAME_INFO_RESULT* record, int observerKind, stEnterObserveRoomInfo& out);
// A watchable-game record's game can be watched: it is there with a group and a channel.
bool isWatchable(const FRIEND_OBSERVE_GAME_INFO_RESULT* record);
int32_t mapKind(const FRIEND_OBSERVE_GAME_INFO_RESULT& record);
// How many watch the game now.
int32_t currentObserveNum(const FRIEND_OBSERVE_GAME_INFO_RESULT& record);
}  // namespace watchgame
