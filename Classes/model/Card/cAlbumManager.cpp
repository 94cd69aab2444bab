/*
 * Tracks how far the player's character cards fill each album and remembers across runs which
 * cards and albums still count as new. Init rebuilds the states from the album table and then
 * reads the saved marks. UpdateAlbumManager compares the owned cards with those states; its first
 * run after Init only sets a baseline and announces nothing. One text key of item id and grade
 * links the owned cards, the new marks and the saved file. Albums reported as finished are left
 * out of later updates and card checks.
 */
#include "cAlbumManager.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "model/Account/PlayerDataFile.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/RewardTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "ui/Text/SafeFormat.h"
#include "model/TextFile.h"
#include "ui/Text/cStringTable.h"
#include "zqrender/ZqFileUtils.h"

namespace {
cAlbumManager* s_instance = nullptr;
constexpr int kCharacterCard = 2;

// The row's eight card entries: the four member item ids, then their four grades.
int memberItem(const ALBUM_REWARD_INFO& row, int i) { return row.card[i]; }
// Item and grade share an index: the member in entry 1 has its grade in entry 5.
int memberGrade(const ALBUM_REWARD_INFO& row, int i) { return row.card[cAlbumManager::kMembers + i]; }

RondelItemManager* tables() { return cGlobal::sharedClass()->getRondelItemManager(); }

std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : ".") + p;
    return out;
}

// A decimal album number of a saved line; false for anything else.
bool albumNumber(const std::string& text, int& out) {
    // Nine digits at most keep the value at or below 999999999, which fits a 32-bit int, so atoi
    // cannot overflow.
    if (text.empty() || text.size() > 9) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    out = std::atoi(text.c_str());
    return true;
}
}  // namespace

cAlbumManager* cAlbumManager::sharedClass() {
    if (!s_instance) s_instance = new cAlbumManager;
    return s_instance;
}

// Pointers obtained earlier are dead after this. The next sharedClass call makes a new object with
// no albums until Init runs.
void cAlbumManager::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}

void cAlbumManager::Init() {
    m_firstUpdate = true;
    InitAlbumList();
    m_nextFinishOrder = 1;
    m_changed = true;
    m_newCards.clear();
    m_newAlbums.clear();
    m_messageAlbum = -1;
    m_selectAlbum = -1;
    initSortType();
    // Has to come last: the saved signature and album numbers are checked against the list built
    // above, and the resets would wipe out what was loaded. Without a saved file the reset values
    // stand.
    LoadAlbumInfo();
}

void cAlbumManager::InitAlbumList() {
    m_albums.clear();
    cGlobal* global = cGlobal::sharedClass();
    RondelItemManager* items = tables();
    if (!items) return;
    for (const auto& e : items->GetAlbumInfoMap()) {
        const ALBUM_REWARD_INFO& row = e.second;
        if (row.onoffFlag != 1) continue;
        ALBUM_STATE_INFO state;
        state.albumNum = row.albumNum;
        // Members without an item record are not counted, and UpdateAlbumManager skips the same
        // ones. An album with one such member among its four has a count of 3 and can still be
        // completed.
        for (int i = 0; i < kMembers; ++i)
            if (global->getItemInfo(memberItem(row, i))) ++state.memberCount;
        m_albums[state.albumNum] = state;
    }
}

// The pointer leads into m_albums and is valid only until InitAlbumList clears the map.
const ALBUM_STATE_INFO* cAlbumManager::GetAlbumInfo(int albumNum) const {
    auto it = m_albums.find(albumNum);
    return it == m_albums.end() ? nullptr : &it->second;
}

void cAlbumManager::SetAlbumStateFinish(int albumNum) {
    auto it = m_albums.find(albumNum);
    if (it == m_albums.end()) return;
    it->second.state = kStateFinished;
    // Updates skip finished albums, so the full count is set here and stays even if the cards are
    // gone later.
    it->second.collected = it->second.memberCount;
    // Later finishes get higher numbers, which GetAlbumList sorts by. The order of the calls is
    // therefore the order shown.
    it->second.finishOrder = m_nextFinishOrder++;
}

bool cAlbumManager::CheckCollectionCard(int64_t ownedUID) const {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    RondelItemManager* items = tables();
    cRondelItem* card = inventory ? inventory->GetItem(ownedUID) : nullptr;
    if (!card || !items) return false;
    const int itemId = card->GetHaveItem()->ItemInfoUID;
    const int grade = card->GetHaveItem()->gradeType;
    for (const auto& e : m_albums) {
        if (e.second.state == kStateFinished) continue;
        const ALBUM_REWARD_INFO* row = items->GetAlbuminfo(e.first);
        if (!row) continue;
        for (int i = 0; i < kMembers; ++i)
            if (memberItem(*row, i) == itemId && memberGrade(*row, i) == grade) return true;
    }
    return false;
}

// Item 1203 of grade 4 gives "12034". There is no separator, so keys stay distinct as long as
// grades have one digit. Two ints take at most 22 characters, well within the buffer.
std::string cAlbumManager::MakeCardString(int itemId, int grade) {
    char key[32];
    std::snprintf(key, sizeof key, "%d%d", itemId, grade);
    return key;
}

void cAlbumManager::UpdateAlbumManager() {
    cGlobal* global = cGlobal::sharedClass();
    cInventory* inventory = global->getInventory();
    RondelItemManager* items = tables();
    if (!inventory || !items) return;
    // An announcement nobody fetched since the last update is dropped here.
    m_messageAlbum = -1;
    // Being a set, it holds several copies of a card once, so duplicates do not raise the
    // collected count.
    std::set<std::string> owned;
    std::vector<int64_t> cards;
    inventory->GetHaveItemList(kCharacterCard, cards, 0);
    for (int64_t uid : cards)
        if (cRondelItem* card = inventory->GetItem(uid))
            owned.insert(MakeCardString(card->GetHaveItem()->ItemInfoUID, card->GetHaveItem()->gradeType));
    for (auto& e : m_albums) {
        ALBUM_STATE_INFO& album = e.second;
        if (album.state == kStateFinished) continue;
        const ALBUM_REWARD_INFO* row = items->GetAlbuminfo(e.first);
        if (!row) continue;
        album.collected = 0;
        for (int i = 0; i < kMembers; ++i) {
            if (!global->getItemInfo(memberItem(*row, i))) continue;
            const std::string key = MakeCardString(memberItem(*row, i), memberGrade(*row, i));
            if (!owned.count(key)) {
                album.marks[i] = 0;
                // A card no longer owned loses its new mark as well; getting it again later makes
                // it new again.
                m_newCards.erase(key);
                continue;
            }
            ++album.collected;
            // After Init the marks are all 0, so on the first update the loaded keys decide: 1 if
            // the card is still listed as new, otherwise 2. Without this case each card owned at
            // the start would be taken for a new one.
            if (m_firstUpdate || album.marks[i] != 0) {
                album.marks[i] = m_newCards.count(key) ? 1 : 2;
            } else {
                album.marks[i] = 1;
                m_newCards.insert(key);
            }
        }
        if (album.collected == album.memberCount) {
            // Only the step from incomplete to complete is announced, so a complete album is not
            // reported at each update. When two complete together, both are marked new, but the
            // message keeps the one with the higher number, as the map is walked upwards.
            if (!m_firstUpdate && album.state == kStateIncomplete) {
                m_newAlbums.insert(album.albumNum);
                m_messageAlbum = album.albumNum;
            }
            album.state = kStateComplete;
        } else {
            // Losing a member card takes a complete album back, and completing it again will be
            // announced again.
            album.state = kStateIncomplete;
            m_newAlbums.erase(album.albumNum);
        }
    }
    SaveAlbumInfo();
    // Cleared only after the loop, so that all albums get the same first treatment. The early
    // return above leaves it set, and the baseline is then taken by the next call that finds the
    // tables.
    m_firstUpdate = false;
}

void cAlbumManager::HideNew() {
    m_changed = false;
    m_newCards.clear();
    m_newAlbums.clear();
    for (auto& e : m_albums)
        for (int32_t& mark : e.second.marks)
            if (mark == 1) mark = 2;
    SaveAlbumInfo();
}

std::string cAlbumManager::GetAlbumMessage() {
    RondelItemManager* items = tables();
    const ALBUM_REWARD_INFO* row = items && m_messageAlbum >= 0 ? items->GetAlbuminfo(m_messageAlbum) : nullptr;
    if (!row) return "";
    // Cleared only once the row is found, which makes the message a one-time one.
    m_messageAlbum = -1;
    cStringTable* texts = cStringTable::sharedClass();
    // The table's name field is a key into the string table, and its length is bounded because the
    // field may be full.
    const std::string name = texts->getText(std::string(row->albumName, strnlen(row->albumName, sizeof row->albumName)).c_str()).c_str();
    std::string message;
    SafeFormat::format(message, texts->getText("s4217").c_str(), "s", name.c_str());
    return message;
}

void cAlbumManager::GetAlbumList(std::vector<int>& out) const {
    out.clear();
    RondelItemManager* items = tables();
    if (!items) return;
    std::vector<int> walk;
    for (const auto& e : m_albums) walk.push_back(e.first);
    // The map runs upwards by album number, so albums 1, 2, 3 are walked as 3, 2, 1 unless the
    // ascending order is chosen.
    if (m_sortLatest != 1) std::reverse(walk.begin(), walk.end());
    std::vector<int> openEvent, openNormal;
    std::vector<std::pair<int, int>> doneEvent, doneNormal;  // (finish order, album)
    for (int num : walk) {
        const ALBUM_REWARD_INFO* row = items->GetAlbuminfo(num);
        if (!row) continue;
        const bool event = row->eventflag >= 1;
        // The filter names what stays: 1 drops the event albums, 2 drops the normal ones.
        if ((m_sortEvent == 1 && event) || (m_sortEvent == 2 && !event)) continue;
        if (m_sortReward != 0 && row->rewardType != m_sortReward) continue;
        const ALBUM_STATE_INFO& album = m_albums.at(num);
        if (album.state != kStateFinished) (event ? openEvent : openNormal).push_back(num);
        else (event ? doneEvent : doneNormal).push_back({album.finishOrder, num});
    }
    // Finished albums follow their finish number, not the walk: pairs (1, 7), (3, 2), (2, 5) list
    // albums 2, 5, 7.
    auto latestFirst = [](const std::pair<int, int>& a, const std::pair<int, int>& b) { return a.first > b.first; };
    std::stable_sort(doneEvent.begin(), doneEvent.end(), latestFirst);
    std::stable_sort(doneNormal.begin(), doneNormal.end(), latestFirst);
    out = openEvent;
    out.insert(out.end(), openNormal.begin(), openNormal.end());
    for (const auto& d : doneEvent) out.push_back(d.second);
    for (const auto& d : doneNormal) out.push_back(d.second);
}

// ---- "Album.ini" ----

std::string cAlbumManager::FilePath() { return PlayerDataFilePath(kFileBase); }

// Albums 1 and 23 give "2.1.23.". The text must stay free of commas, since the saved line is cut
// at them.
std::string cAlbumManager::MakeAlbumString() const {
    // Each number ends with "." so that {1, 23} and {12, 3} differ.
    std::string signature = std::to_string(m_albums.size()) + ".";
    for (const auto& e : m_albums) signature += std::to_string(e.first) + ".";
    return signature;
}

std::string cAlbumManager::MakeFileString() const {
    std::string line = std::string(m_changed ? "1" : "0") + "," + MakeAlbumString();
    if (!m_newCards.empty()) line += "," + joined(std::vector<std::string>(m_newCards.begin(), m_newCards.end()));
    if (!m_newAlbums.empty()) {
        std::vector<std::string> albums;
        for (int num : m_newAlbums) albums.push_back(std::to_string(num));
        line += "," + joined(albums);
    }
    return line;
}

// Empty pieces are kept, so "a,,b" gives three and an empty text gives one; a field's position
// does not shift when the one before it is empty.
void cAlbumManager::StringSplit(const std::string& text, char separator, std::vector<std::string>& out) {
    out.clear();
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
}

void cAlbumManager::SaveAlbumInfo() const { textfile::replace(FilePath(), MakeFileString(), "album"); }

void cAlbumManager::LoadAlbumInfo() {
    std::string text;
    // The shared file of an older install is taken over once by the player's own file.
    if (!textfile::read(FilePath(), text) && !textfile::read(ZqFileUtils::GetCDNDataPath() + kFileName, text)) return;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    std::vector<std::string> fields;
    StringSplit(text, ',', fields);
    if (fields.size() >= 2) {
        m_changed = fields[0] == "1";
        if (fields[1] != MakeAlbumString()) m_changed = true;  // the table changed
    }
    std::vector<std::string> pieces;
    if (fields.size() >= 3) {
        StringSplit(fields[2], '.', pieces);
        for (const std::string& key : pieces)
            if (!key.empty()) m_newCards.insert(key);
    }
    if (fields.size() >= 4) {
        StringSplit(fields[3], '.', pieces);
        for (const std::string& piece : pieces) {
            int num = 0;
            // A number whose album is no longer in the list is dropped, so no mark is left on an
            // album that cannot be shown.
            if (albumNumber(piece, num) && m_albums.count(num)) m_newAlbums.insert(num);
        }
    }
    // Writing at once creates the player's own file, so the next load finds it and no longer turns
    // to the shared one.
    SaveAlbumInfo();
}
