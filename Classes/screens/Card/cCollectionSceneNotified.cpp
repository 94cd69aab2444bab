// The collections already announced, kept per player in the data folder, and the check that
// announces a newly claimable one.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "ui/CCZqFont.h"
#include "ui/CCZqPopupEx.h"
#include "cCollectionInfoList.h"
#include "screens/Lobby/cLobbyScene.h"
#include "model/PopupOrders.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "cCollectionScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/PlayerDataFile.h"
#include "model/Account/cGlobal.h"
#include "model/Data/RondelItemManager.h"
#include "engine/Log.h"
#include "model/TextFile.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// The value of GetCollectState for a row that can be claimed now; sendCS_ASK_NEW_COLLECTION tests
// for the same value.
constexpr int kClaimable = 1;

bool readWhole(const std::string& path, std::string& text) { return textfile::read(path, text); }

}  // namespace

std::string cCollectionScene::NotifiedFilePath() { return PlayerDataFilePath("collection"); }

// Writes each id followed by a dot, in ascending order as the set keeps them: 3 and 17 give
// "3.17.". An empty set gives an empty text.
std::string cCollectionScene::FormatNotified(const std::set<int>& ids) {
    std::string text;
    for (int id : ids)
        if (id > 0) text += std::to_string(id) + ".";
    return text;
}

// Reads both layouts. Text without commas is the id list itself; with three or more
// comma-separated parts the third holds the list. So "3.17." gives 3 and 17 with false, and
// "a,b,5.8." gives 5 and 8 with true, which tells the caller to write the file anew.
bool cCollectionScene::ParseNotified(const std::string& text, std::set<int>& ids) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    const bool older = parts.size() >= 3;
    const std::string& list = older ? parts[2] : parts[0];
    ids.clear();
    std::istringstream pieces(list);
    std::string piece;
    // The closing dot yields no extra piece, and an empty piece between two dots ends with value 0
    // and is dropped.
    while (std::getline(pieces, piece, '.')) {
        // The leading digits give the id; a longer run than an int holds is not a valid id.
        long long value = 0;
        size_t i = 0;
        // The bound is tested before each step, so value grows at most one digit past the int
        // range and cannot overflow a long long. The run 2147483648 stops there and is refused
        // below; "12x" gives 12.
        for (; i < piece.size() && std::isdigit(static_cast<unsigned char>(piece[i])) && value <= 0x7fffffff; ++i)
            value = value * 10 + (piece[i] - '0');
        if (value > 0 && value <= 0x7fffffff) ids.insert(static_cast<int>(value));
    }
    return older;
}

// Brings m_notified in line with the current player's file. If neither file can be read, or the
// text is empty, the set stays as it is after the path test.
void cCollectionScene::LoadNotified() {
    const std::string path = NotifiedFilePath();
    if (path != m_notifiedPath) m_notified.clear();  // another player's set is not this one's
    // Stored before the reads, so a player without a file is not loaded again on each check.
    m_notifiedPath = path;
    std::string text;
    bool rewrite = false;
    if (!readWhole(path, text)) {
        // The shared file of an older install is taken over once by the player's own file.
        if (!readWhole(ZqFileUtils::GetCDNDataPath() + "collection.ini", text)) return;
        rewrite = true;
    }
    if (text.empty()) return;
    std::set<int> ids;
    // The result only ever turns rewrite on, so a text taken from the shared file is saved even if
    // it already has the new layout.
    if (ParseNotified(text, ids)) rewrite = true;
    m_notified = ids;
    // Must follow the assignment, since SaveNotified writes m_notified and not the local set.
    if (rewrite) SaveNotified();
}

bool cCollectionScene::SaveNotified() const {
    // Written whole beside the old file, then put in its place: a failed write keeps the old set.
    return textfile::replace(NotifiedFilePath(), FormatNotified(m_notified), "collection");
}

// Works on the registered collection scene and does nothing without it. It records new claimable
// rows, shows one popup, then refreshes the lobby.
void cCollectionScene::CheckCollectAndShowMovePopup() {
    auto* scene = dynamic_cast<cCollectionScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_COLLECTION));
    RondelItemManager* items = scene ? cGlobal::sharedClass()->getRondelItemManager() : nullptr;
    if (!items) return;
    // A changed path means another player, whose announced ids must be loaded before any row is
    // compared.
    if (NotifiedFilePath() != scene->m_notifiedPath) scene->LoadNotified();
    int added = 0;
    for (const auto& e : items->GetNewCollectionInfoMap()) {
        const NEW_COLLECTION_INFO& row = e.second;
        const int id = row.collectID;
        if (row.onoff == 0 || scene->GetCollectState(&row) != kClaimable) continue;
        // insert reports true only for an id not yet in the set. If several rows are new, all are
        // recorded and the last one visited is the one announced.
        if (scene->m_notified.insert(id).second) added = id;
    }
    if (added != 0) {
        // Saved before the popup is shown, so the announcement does not wait on the player's
        // answer to be remembered.
        scene->SaveNotified();
        scene->showCollectMovePopup(added);
    }
    // Independent of added: a row announced earlier but still unclaimed also keeps the lobby
    // buttons refreshed.
    bool anyClaimable = false;
    for (const auto& e : items->GetNewCollectionInfoMap())
        if (e.second.onoff != 0 && scene->GetCollectState(&e.second) == kClaimable) anyClaimable = true;
    if (!anyClaimable) return;
    if (auto* lobby = dynamic_cast<cLobbyScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_LOBBY))) {
        lobby->UpdateMenuButton();
        lobby->UpdateNewUI_RightSlideButton();
    }
}

void cCollectionScene::showCollectMovePopup(int collectId) {
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    const NEW_COLLECTION_INFO* row = items ? items->GetNewCollectionInfo(collectId) : nullptr;
    CCZqPopupEx* popup = row ? CCZqPopupEx::simplePopup(cCollectionInfoList::kFile, "eventpop", true) : nullptr;
    if (!popup) return;
    popup->setCommandTarget(this, &cCollectionScene::onCommandPopup);
    // The id travels in the button's tag to onCommandPopup.
    if (engine::Node* ok = popup->getControl("<btn>okBtn")) ok->setTag(collectId);
    // A copy of the table's text, so filling in the reward name leaves the string table untouched.
    std::string info = cStringTable::sharedClass()->getText("s9472").c_str();
    STRINGUTIL::replace(info, "##CollectReward##", cCollectionInfoList::GetRewardName(row).c_str());
    if (CCZqFont* text = popup->getControlAsCCZqFont("<text>info2")) text->setText(info.c_str());
    if (engine::Node* holder = popup->getControl("<layer>item")) {
        CCZqUILayer* cell = cCollectionInfoList::GetRewardType(row) == cCollectionInfoList::kRewardCard
                                ? cCollectionInfoList::GetRewardCard(row, nullptr)
                                : cCollectionInfoList::GetRewardItem(row, nullptr);
        if (cell) holder->addChild(cell);
    }
    const bool inRoom = cSceneManager::sharedClass()->getCurSceneID() == SCENE_ROOM;
    // Queued under its own order value, which onCommandPopup uses to remove it.
    cPopUpManager::sharedClass()->insertOrderPopup(popup, popup_order_lobby_new_collection_notice, inRoom ? SCENE_LOBBY : -1, false,
                                                   true);
}

// Any command closes the notice; only the OK button goes on to open the collection screen.
void cCollectionScene::onCommandPopup(engine::Node* node, void* data) {
    cPopUpManager::sharedClass()->removeByOrder(popup_order_lobby_new_collection_notice);
    if (!node || !data || std::strcmp(static_cast<const char*>(data), "<btn>okBtn") != 0) return;
    const int collectId = node->getTag();
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    const NEW_COLLECTION_INFO* row = items ? items->GetNewCollectionInfo(collectId) : nullptr;
    // Set before show, so the id is in place by the time the tab opens.
    m_focusCollection = collectId;
    // An id whose row is gone gives type 0 and so kTabNone, as does a type other than 1 or 2.
    const int type = row ? int{row->collectType} : 0;
    show(type == 1 ? kTabCharacter : type == 2 ? kTabItem : kTabNone);
}
