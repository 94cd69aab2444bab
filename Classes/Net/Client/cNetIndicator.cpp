// The wait indicators the network client shows for requests and hides for answers.
#include <algorithm>
#include <iterator>

#include "Net/Client/cNet.h"
#include "Net/NetProtocol.h"
#include "Scene/cSceneManager.h"
#include "Util/Account/cGlobal.h"

namespace {
// Indicators under a tag of their own, beside the full-screen one: one for popups that wait
// (mail currency, inventory extensions) and one for the deck screen.
constexpr int kPopupIndicatorTag = 219;
constexpr int kDeckIndicatorTag = 790;
constexpr int kHideFullScreen = -1;  // time-outs and failed sends

const int kFullScreenRequests[] = {
    CS_INSERT_AUTO_MATCH_ROOM, CS_RONDEL_ITEM_NICKNAME_RESET, CS_SET_OPTION, CS_ASK_CUBE_ASSEMBLY_BEGIN,
    CS_ASK_CUBE_ASSEMBLY_END,  CS_ASK_ALBUM_REWARD,           CS_MIX_SKILL_ITEM, CS_PLAY_RPS,
    CS_ASK_NEW_COLLECTION,     CS_BUFF_EXTEND,                CS_DECK_EQUIP, CS_CHANGE_DECK_NAME,
    CS_COPY_SINGLE_TO_DUAL,    CS_SELECT_MAIN_DECK,           CS_EQUIP_RECOMMEND_ITEMS, CS_DAILY_BONUS_GAME_CARD_OPEN};
const int kFullScreenAnswers[] = {
    CSC_RECV_ALL_CURRENCY_IN_MAIL, SC_LEAGUE_MATCHING,          SC_OPTION,
    CSC_RESULT_CUBE_ASSEMBLY_BEGIN, CSC_RESULT_CUBE_ASSEMBLY_END, CSC_MADE_ALBUM_REWARD,
    SC_MIX_SKILL_ITEM,             CSC_RESULT_RPS,              CSC_NEW_COLLECTION_RESULT,
    CSC_RESULT_UNEQUIPED_JEWEL,    CSC_SET_MAP_ROTATION,        CSC_RESULT_CUBE_REWARD_LIST,
    SC_REWARD_NOTICE,              CSC_TRAVEL_WORLD_TOUR_INFO,  SC_FAMILY_JOIN,
    SC_FAMILY_FURNITURE_UPDATE,    SC_FAMILY_FURNITURE_EXTENSION, SC_UPDATE_DECK,
    SC_UPDATE_DECK_NAME,           SC_DAILY_BONUS_GAME_CARD_OPEN};

template <std::size_t N>
bool listed(const int (&ids)[N], int id) {
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// Room and match requests (2800 to 2999) and the answers that end a request's wait (4000 to 4299).
bool isRoomOrMatchRequest(int id) { return id >= MID1_GAME_PACKET && id < MID3_GAME_PACKET; }
bool isWaitEndingAnswer(int id) { return id >= MIN_CLIENT_PACKET && id < MID3_CLIENT_PACKET; }
}  // namespace

void cNet::ShowIndicator(int id) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (id == CS_ASK_AUTO_MATCH) {
        if (!cGlobal::sharedClass()->m_bIsAutoMatchFromLosingStreak) scenes->BuildIndicatorPopup(true);
    } else if (id == CS_RECV_ALL_CURRENCY_IN_MAIL || id == CS_RONDEL_ITEM_SKILLINVEN_MAXCOUNT ||
               id == CS_RONDEL_ITEM_CARDINVEN_MAXCOUNT) {
        scenes->BuildIndicator(true, kPopupIndicatorTag);
    } else if (id == CS_BUY_DECK_SLOT) {
        scenes->BuildIndicator(true, kDeckIndicatorTag);
    } else if (isRoomOrMatchRequest(id) || listed(kFullScreenRequests, id)) {
        scenes->BuildIndicator(true);
    }
}

void cNet::HideIndicator(int id) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (id == kHideFullScreen || isWaitEndingAnswer(id) || listed(kFullScreenAnswers, id)) scenes->BuildIndicator(false);
    if (id == SC_RESULT || id == SC_RONDEL_ITEM_SKILLINVEN_MAXCOUNT || id == SC_RONDEL_ITEM_CARDINVEN_MAXCOUNT)
        scenes->BuildIndicator(false, kPopupIndicatorTag);
    if (id == SC_ADD_DECK_SLOT_INFO) scenes->BuildIndicator(false, kDeckIndicatorTag);
}
