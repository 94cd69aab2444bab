// The client state's navigation: the previous-scene stack, entering rooms and watched games
// from anywhere, the two observer maps, the dual-control switch and the kick message.
#include <cstring>

#include "wire/NetText.h"
#include "shell/cSceneNavigator.h"
#include "cGlobal.h"
#include "cInventory.h"
#include "cPlayer.h"
#include "cPrevSceneInfo.h"
#include "cRequestSender.h"
#include "engine/Log.h"

namespace {
// Pairs of previous-scene entries are compared whole: the same scene with other data stays.
bool samePrevScene(const cPrevSceneInfo* info, int scene, int data) {
    return info && info->getPrevScene() == scene && info->getData() == data;
}

constexpr int kSeedPkVip = 4;
constexpr int kSeedPkVvip = 5;
constexpr uint8_t kRoomStateReady = 2;
}  // namespace

// A pair already anywhere in the list is neither added again nor moved to the top. With A then B
// stored, adding A leaves B as the next scene to return to. The list owns a new entry until
// PrevScene or DeleteAllPrevScene releases it.
void cGlobal::AddPrevScene(int scene, int data) {
    for (const cPrevSceneInfo* info : m_prevSceneList)
        if (samePrevScene(info, scene, data)) return;
    m_prevSceneList.push_back(new cPrevSceneInfo(scene, data));
}

// One call consumes one entry. The goto state is set before the scene change on both paths, so it
// is already in place when the change is requested.
void cGlobal::PrevScene(int defaultScene, int defaultData) {
    cSceneNavigator& scenes = cSceneNavigator::get();
    if (m_prevSceneList.empty()) {
        setGotoState(defaultData);
        scenes.ChangeScene(static_cast<SCENE>(defaultScene), nullptr);
        return;
    }
    cPrevSceneInfo* top = m_prevSceneList.back();
    m_prevSceneList.pop_back();
    // Scene and data are copied out before release, because the entry may be destroyed by it. A
    // null entry falls back to the defaults.
    int scene = top ? top->getPrevScene() : defaultScene;
    int data = top ? top->getData() : defaultData;
    if (top) top->release();
    setGotoState(data);
    int seed = m_pRoomInfo ? m_pRoomInfo->seedType : 0;
    // The loading flag is raised only when returning to the room scene with seed type 4 or 5, and
    // before the change is requested. Without room info the seed counts as 0 and the flag stays as
    // it was.
    if ((seed == kSeedPkVip || seed == kSeedPkVvip) && scene == SCENE_ROOM) scenes.setInGameLoading(true);
    scenes.ChangeScene(static_cast<SCENE>(scene), nullptr);
}

void cGlobal::DeleteAllPrevScene() {
    for (cPrevSceneInfo* info : m_prevSceneList)
        if (info) info->release();
    m_prevSceneList.clear();
}

// A room in the current channel is asked for directly. For another channel the room number and key
// are left in the auto-join members and only the channel is requested.
void cGlobal::enterGameRoom(stEnterRoomInfo& info) {
    cPlayer* me = GetMyPlayerInfoInLobby();
    int64_t key = info.uniqueKey;
    if (!me || key == 0) return;
    int32_t group = info.groupNum;
    int32_t channel = info.channelNum;
    int32_t room = info.roomNum;
    // The numbers are narrowed to 16 bits on the way into the invite members, so they must fit
    // int16_t. These setters have to run before the code below, which takes the auto-join values
    // and the channel request from those members.
    setFriendInviteGroupNum(static_cast<int16_t>(group));
    setFriendInviteChannelNum(static_cast<int16_t>(channel));
    setFriendInviteRoomNum(static_cast<int16_t>(room));
    setFriendInviteRoomNumUniqueKey(key);
    setFriendInviteDatacenterServerCode(0);
    const USERINFO* user = me->GetUserInfo();
    if (group == m_NowGroupNo && channel == m_NowChannelNo) {
        cRequestSender::get().SendCS_ASK_ENTERROOM(room, user->UNum, key, user->userUID);
        return;
    }
    cSceneNavigator& scenes = cSceneNavigator::get();
    if (scenes.getCurSceneID() == SCENE_FAMILY_HOME) scenes.ChangeScene(SCENE_LOBBY, nullptr);
    setFriendInvite(false);
    setMatchModeMulti(false);
    setAutoCreateRoom(false);
    setAutoJoinRoomNum(m_FriendInviteRoomNum);
    setAutoJoinRoomNumUniqueKey(m_FriendInviteRoomNumUniqueKey);
    cRequestSender::get().SendCS_ASK_ENTERCHAN(m_FriendInviteGroupNum, m_FriendInviteChannelNum, 0);
}

void cGlobal::enterObserveRoom(stEnterObserveRoomInfo& info) {
    cPlayer* me = GetMyPlayerInfoInLobby();
    if (!me) return;
    // The record is stored before the key is checked, so a call with key 0 still replaces the
    // previous record although it sends nothing.
    std::memcpy(&m_enterObserveRoomInfo, &info, sizeof m_enterObserveRoomInfo);
    int64_t key = info.uniqueKey;
    if (key == 0) return;
    int32_t group = info.groupNum;
    int32_t channel = info.channelNum;
    const USERINFO* user = me->GetUserInfo();
    cRequestSender& net = cRequestSender::get();
    if (group == m_NowGroupNo && channel == m_NowChannelNo) {
        net.SendCS_ASK_ENTER_OBSERVE_ROOM(info.roomNum, user->UNum, key, user->userUID, info.enterValue);
        return;
    }
    cSceneNavigator& scenes = cSceneNavigator::get();
    // Group and channel are captured by value because the callback can run after this function has
    // returned and info is gone.
    if (scenes.getCurSceneID() == SCENE_FAMILY_HOME) {
        // The channel is asked for once the lobby is shown, from the record stored now.
        scenes.ChangeScene(SCENE_LOBBY,
                           [group, channel] { cRequestSender::get().SendCS_ASK_ENTERCHAN(group, channel, 0); });
        return;
    }
    // Only the channel is asked for at this point; the room number and enter value remain in
    // m_enterObserveRoomInfo.
    net.SendCS_ASK_ENTERCHAN(group, channel, 0);
}

void cGlobal::clearEnterObserveRoomInfo() {
    std::memset(&m_enterObserveRoomInfo, 0, sizeof m_enterObserveRoomInfo);
}

bool cGlobal::isInRoom() const {
    // A move between rooms counts as being in a room, whatever scene is current.
    if (m_IsRoomMove) return true;
    SCENE scene = cSceneNavigator::get().getCurSceneID();
    return scene == SCENE_ROOM || scene == SCENE_CHAMPION_LEAGUE || scene == SCENE_JACKPOT_LEAGUE;
}

// Self-kick true with description 0 is the same state that SetSelfkickUserDescription(0) leaves.
// The flags are set before the switch request goes out.
void cGlobal::ChangeDualModeNewRoom() {
    cPlayer* me = GetMyPlayerInfoInLobby();
    if (!me) return;
    setSelfKickUser(true);
    setKickUserDesc(0);
    cRequestSender& net = cRequestSender::get();
    // Only a player who is not the master and is in the ready state sends this message, and it
    // must precede the switch request.
    if (!IsMaster() && me->GetMatchState()[cPlayer::kMatchRoomState] == kRoomStateReady)
        net.SendCS_READY(me->GetUserInfo()->UNum, me->GetPlayerColorIndex(), 1);
    setDualChangeRoom(true);
    setIsRoomMove(false);
    net.SendCS_SWITCH_DUAL_CONTROL_INROOM(true);
}

// Type 0 is the single deck and ignores slot; type 1 picks the first or second dual deck by slot 0
// or 1. Any other type or slot, or a missing deck, gives -1.
int cGlobal::getCurrentDeckNum(int type, int slot) const {
    cInventory* inventory = m_pInventory.get();
    if (!inventory) return -1;
    if (type == 0) {
        cDeckInfo* deck = nullptr;
        if (!inventory->getMainSingleDeckInfo(&deck, false) || !deck) return -1;
        return deck->GetDeckInfo()->DeckNum;
    }
    if (type == 1) {
        cDeckInfo* first = nullptr;
        cDeckInfo* second = nullptr;
        if (!inventory->getMainDualDeckInfo(&first, &second)) return -1;
        cDeckInfo* deck = slot == 0 ? first : slot == 1 ? second : nullptr;
        return deck ? deck->GetDeckInfo()->DeckNum : -1;
    }
    return -1;
}

void cGlobal::addObserveGameInfo(const FRIEND_OBSERVE_GAME_INFO_RESULT& info) {
    // A record of a game that cannot be watched (no group or channel) is not kept.
    const int32_t group = info.iGroupNum;
    const int32_t channel = info.iChannelNum;
    if (group == 0 || channel == 0) return;
    // Indexing creates the entry or overwrites it, so the latest record for a user wins.
    std::memcpy(&m_observeGames[info.i64UserUID], &info, sizeof info);
}

// The pointer leads into the map itself: a later addObserveGameInfo for the same user changes what
// it shows, and it must not be kept past clearSocialState.
const FRIEND_OBSERVE_GAME_INFO_RESULT* cGlobal::getObserveGameInfo(int64_t uid) const {
    auto it = m_observeGames.find(uid);
    return it == m_observeGames.end() ? nullptr : &it->second;
}

void cGlobal::addObserveUserInfo(const JOIN_OBSERVE_GAME_PLAYER_INFO& info) {
    std::string name = nettext::FieldString(info.NickName, sizeof info.NickName);
    int64_t uid = info.userUID;
    engine::log("-ObserveSystem : userUID [%lld], nickname [%s]", static_cast<long long>(uid), name.c_str());
    // Unlike the games map, emplace keeps an existing entry, so a second record for the same user
    // is logged but not stored.
    m_observers.emplace(uid, info);
}

const JOIN_OBSERVE_GAME_PLAYER_INFO* cGlobal::getObserveUserInfo(int64_t uid) const {
    auto it = m_observers.find(uid);
    return it == m_observers.end() ? nullptr : &it->second;
}

// Description 0 marks the kick as the player's own; any other value clears that mark.
void cGlobal::SetSelfkickUserDescription(int desc) {
    setKickUserDesc(desc);
    setSelfKickUser(desc == 0);
}

