/*
 * Turns the SDK's friend list into reference-counted records and owns the two tables that hold
 * them. ParseFriendInfo reads the JSON into a temporary list and passes it to SetFriendList, which
 * fills the friend table while that is empty and the pending table otherwise. The tables store raw
 * pointers with one reference each, so they have to be emptied through ClearMap.
 */
#include "cSNSManager.h"

#include <cjson/cJSON.h>

#include "model/Account/cGlobal.h"
#include "model/cLoginScreen.h"
#include "model/cUtil.h"
#include "model/cUtilRank.h"
#include "engine/Log.h"

#include "model/Account/cFriendInfo.h"

namespace {
cSNSManager* s_instance = nullptr;
}

cSNSManager* cSNSManager::getInstance() {
    if (!s_instance) s_instance = new cSNSManager;
    return s_instance;
}

void cSNSManager::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

cSNSManager::~cSNSManager() {
    ClearMap(&m_friendMap);
    // Null releases the pending records and deletes their table.
    setPendingFriendMap(nullptr);
}

void cSNSManager::setPendingFriendMap(FriendMap* pending) {
    // Passing the table that is already pending must not free it, as it is stored again below.
    if (m_pPendingFriendMap && m_pPendingFriendMap != pending) {
        ClearMap(m_pPendingFriendMap);
        delete m_pPendingFriendMap;
    }
    m_pPendingFriendMap = pending;
    m_bPendingFriendMap = pending != nullptr;
}

void cSNSManager::ClearMap(FriendMap* map) {
    if (!map) return;
    // The map doesn't own its pointers in the C++ sense: clearing it without these releases would
    // leak the records.
    for (auto& entry : *map)
        if (entry.second) entry.second->release();
    map->clear();
}

void cSNSManager::clear() {
    m_bFacebookConnected = false;
    m_bOSChannelConnected = false;
    m_bAppleConnected = false;
    m_alternativeName.clear();
    m_pid.clear();
    m_facebookID.clear();
    m_osChannelID.clear();
    m_appleID.clear();
    m_facebookName.clear();
    m_facebookPictureURL.clear();
    ClearMap(&m_friendMap);
    m_inviteRecords.clear();
    m_requestFriends.clear();
    m_registerCount = 0;
}

namespace {

constexpr std::size_t kMaxFriends = 500;

std::string memberText(cJSON* item, const char* name) {
    cJSON* member = cJSON_GetObjectItemCaseSensitive(item, name);
    // A missing member or one that is not a string gives an empty text; cJSON_IsString accepts the
    // null of a missing member.
    return cJSON_IsString(member) && member->valuestring ? std::string(member->valuestring) : std::string();
}

}  // namespace

void cSNSManager::ParseFriendInfo(const std::string& json) {
    cJSON* root = cJSON_Parse(json.c_str());
    if (!root) {
        engine::log("cSNSManager: the friend list is not JSON");
        return;
    }
    cJSON* friends = cJSON_GetObjectItemCaseSensitive(root, "friends");
    if (!cJSON_IsArray(friends)) {
        engine::log("cSNSManager: the friend list has no friends array");
        cJSON_Delete(root);
        return;
    }
    std::vector<cFriendInfo> list;
    for (cJSON* item = friends->child; item; item = item->next) {
        // Only the member's presence is tested, so a playerID that is a number passes and yields
        // an empty UID.
        if (!cJSON_GetObjectItemCaseSensitive(item, "playerID")) continue;
        cFriendInfo info;
        info.setUID(memberText(item, "playerID"));
        info.setName(memberText(item, "name"));
        info.setPicture(memberText(item, "url"));
        info.setFacebookID(memberText(item, "facebookID"));
        list.push_back(info);
    }
    // The texts were copied into the list, so the tree can go before the list is used.
    cJSON_Delete(root);
    SetFriendList(&list);
}

void cSNSManager::SetFriendList(std::vector<cFriendInfo>* list) {
    if (!list) return;
    FriendMap* target = &m_friendMap;
    // Friends already in the table are left untouched; the new list goes to the pending table,
    // emptied first if an older list still waits there.
    if (!m_friendMap.empty()) {
        if (m_pPendingFriendMap) {
            ClearMap(m_pPendingFriendMap);
        } else {
            m_pPendingFriendMap = new FriendMap;
        }
        m_bPendingFriendMap = true;
        target = m_pPendingFriendMap;
    }
    cGlobal* global = cGlobal::sharedClass();
    std::size_t count = list->size();
    // Exactly 500 friends also report the limit, though all are stored; of 730 the first 500 are.
    if (count >= kMaxFriends) {
        cLoginScreen::get().UpdateConnect(cLoginScreen::kConnectingStateFriendLimit);
        count = kMaxFriends;
    } else if (count == 0) {
        // An empty list clears both rankings but still counts as loaded. If friends were present,
        // they stay, and the pending table is left empty with its flag set.
        cUtil::rankingMan.Clear();
        cUtil::lastWeekRankingMan.Clear();
        global->setFriendDataLoad(true);
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const cFriendInfo& source = (*list)[i];
        cFriendInfo* record = nullptr;
        // A UID that occurs twice reuses its record, so the later fields win and no pointer is
        // overwritten and leaked.
        auto it = target->find(source.getUID());
        if (it == target->end()) {
            record = new cFriendInfo;  // the table's reference
            (*target)[source.getUID()] = record;
        } else {
            record = it->second;
        }
        record->setIsFriend(true);
        record->setUID(source.getUID());
        record->setName(source.getName());
        record->setPicture(source.getPicture());
        record->setFacebookID(source.getFacebookID());
        record->setFriendType(FRIEND_TYPE_SNS);
    }
    // Set last, once the records are filled, so that loaded means the chosen table is ready.
    global->setFriendDataLoad(true);
}
