// The wait indicators the network client shows for requests and hides for answers.
#include <algorithm>
#include <iterator>

#include "cNet.h"
#include "wire/NetProtocol.h"
#include "shell/cPopupHost.h"
#include "model/Account/cGlobal.h"

namespace {
// Indicators under a tag of their own, beside the full-screen one: one for popups that wait
// (mail currency, inventory extensions) and one for the deck screen.
constexpr int kPopupIndicatorTag = 219;
constexpr int kDeckIndicatorTag = 790;
constexpr int kHideFullScreen = -1;  // time-outs and failed sends

const int kFullScreenRequests[] = {netid::CS_INSERT_AUTO_MATCH_ROOM,
                                   netid::CS_RONDEL_ITEM_NICKNAME_RESET,
                                   netid::CS_SET_OPTION,
                                   netid::CS_ASK_CUBE_ASSEMBLY_BEGIN,
                                   netid::CS_ASK_CUBE_ASSEMBLY_END,
                                   netid::CS_ASK_ALBUM_REWARD,
                                   netid::CS_MIX_SKILL_ITEM,
                                   netid::CS_PLAY_RPS,
                                   netid::CS_ASK_NEW_COLLECTION,
                                   netid::CS_BUFF_EXTEND,
                                   netid::CS_DECK_EQUIP,
                                   netid::CS_CHANGE_DECK_NAME,
                                   netid::CS_COPY_SINGLE_TO_DUAL,
                                   netid::CS_SELECT_MAIN_DECK,
                                   netid::CS_EQUIP_RECOMMEND_ITEMS,
                                   netid::CS_DAILY_BONUS_GAME_CARD_OPEN};
const int kFullScreenAnswers[] = {netid::CSC_RECV_ALL_CURRENCY_IN_MAIL,
                                  netid::SC_LEAGUE_MATCHING,
                                  netid::SC_OPTION,
                                  netid::CSC_RESULT_CUBE_ASSEMBLY_BEGIN,
                                  netid::CSC_RESULT_CUBE_ASSEMBLY_END,
                                  netid::CSC_MADE_ALBUM_REWARD,
                                  netid::SC_MIX_SKILL_ITEM,
                                  netid::CSC_RESULT_RPS,
                                  netid::CSC_NEW_COLLECTION_RESULT,
                                  netid::CSC_RESULT_UNEQUIPED_JEWEL,
                                  netid::CSC_SET_MAP_ROTATION,
                                  netid::CSC_RESULT_CUBE_REWARD_LIST,
                                  netid::SC_REWARD_NOTICE,
                                  netid::CSC_TRAVEL_WORLD_TOUR_INFO,
                                  netid::SC_FAMILY_JOIN,
                                  netid::SC_FAMILY_FURNITURE_UPDATE,
                                  netid::SC_FAMILY_FURNITURE_EXTENSION,
                                  netid::SC_UPDATE_DECK,
                                  netid::SC_UPDATE_DECK_NAME,
                                  netid::SC_DAILY_BONUS_GAME_CARD_OPEN};

template <std::size_t N>
bool listed(const int (&ids)[N], int id) {
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// Room and match requests (2800 to 2999) and the answers that end a request's wait (4000 to 4299).
bool isRoomOrMatchRequest(int id) {
    return id >= MID1_GAME_PACKET && id < MID3_GAME_PACKET;
}
bool isWaitEndingAnswer(int id) {
    return id >= MIN_CLIENT_PACKET && id < MID3_CLIENT_PACKET;
}
}  // namespace

void cNet::ShowIndicator(int id) {
    cPopupHost& scenes = cPopupHost::get();
    if (id == netid::CS_ASK_AUTO_MATCH) {
        if (!cGlobal::sharedClass()->m_bIsAutoMatchFromLosingStreak) scenes.BuildIndicatorPopup(true);
    } else if (id == netid::CS_RECV_ALL_CURRENCY_IN_MAIL || id == netid::CS_RONDEL_ITEM_SKILLINVEN_MAXCOUNT ||
               id == netid::CS_RONDEL_ITEM_CARDINVEN_MAXCOUNT) {
        scenes.BuildIndicator(true, kPopupIndicatorTag);
    } else if (id == netid::CS_BUY_DECK_SLOT) {
        scenes.BuildIndicator(true, kDeckIndicatorTag);
    } else if (isRoomOrMatchRequest(id) || listed(kFullScreenRequests, id)) {
        scenes.BuildIndicator(true);
    }
}

void cNet::HideIndicator(int id) {
    cPopupHost& scenes = cPopupHost::get();
    if (id == kHideFullScreen || isWaitEndingAnswer(id) || listed(kFullScreenAnswers, id))
        scenes.BuildIndicator(false);
    if (id == netid::SC_RESULT || id == netid::SC_RONDEL_ITEM_SKILLINVEN_MAXCOUNT ||
        id == netid::SC_RONDEL_ITEM_CARDINVEN_MAXCOUNT)
        scenes.BuildIndicator(false, kPopupIndicatorTag);
    if (id == netid::SC_ADD_DECK_SLOT_INFO) scenes.BuildIndicator(false, kDeckIndicatorTag);
}
