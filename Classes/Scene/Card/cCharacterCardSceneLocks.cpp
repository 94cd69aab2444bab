// The locked cards live only on this device, one file per player in the data path.
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "Scene/Card/cCharacterCardScene.h"
#include "Util/Account/OwnedItems.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/cInventory.h"
#include "Util/Account/cPlayer.h"
#include "engine/Log.h"
#include "zqrender/ZqFileUtils.h"

namespace {

constexpr int kCharacterCards = 2;
constexpr int kOldestFirst = 3;

// XOR is its own inverse, so the same call scrambles and restores. The unsigned constant widens
// with zeros, leaving the high 32 bits alone: 1 becomes 1513920224, and that becomes 1 again.
int64_t scrambled(int64_t value) { return value ^ static_cast<int64_t>(cCharacterCardScene::kLockScramble); }

// A whole decimal number, or false.
bool parseNumber(const std::string& text, int64_t& out) {
    if (text.empty()) return false;
    // strtoll reports overflow only through errno and does not reset it on success, so an older
    // error would otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // Text after the digits is refused too: "12x" stops at the x and fails.
    if (errno != 0 || end == text.c_str() || *end != '\0') return false;
    out = value;
    return true;
}

USERINFO* lobbyPlayer() {
    cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    return player ? player->GetUserInfo() : nullptr;
}

std::string snsUIDOf(const USERINFO* info) {
    // The scan is bounded by the array size, so an id that fills the array without a terminator is
    // read correctly.
    size_t n = 0;
    while (n < sizeof info->snsUID && info->snsUID[n] != '\0') ++n;
    return std::string(info->snsUID, n);
}

}  // namespace

std::string cCharacterCardScene::LockFilePath(const char* snsUID) {
    int64_t id = 0;
    // Without a usable number the id is 0, and the file name is then 1513920225, shared by all
    // such players.
    if (!snsUID || !parseNumber(snsUID, id)) id = 0;
    return ZqFileUtils::GetCDNDataPath() + std::to_string(static_cast<long long>(scrambled(id)));
}

std::string cCharacterCardScene::MakeFileString() const {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    if (!inventory) return "";
    std::vector<int64_t> cards;
    inventory->GetHaveItemList(kCharacterCards, cards, kOldestFirst);
    std::string text;
    for (int64_t uid : cards) {
        cRondelItem* card = inventory->GetItem(uid);
        // The list holds ids only, so each card is looked up again and skipped if the inventory
        // does not return it.
        if (card && card->getIsLock()) text += std::to_string(static_cast<long long>(scrambled(uid))) + "\n";
    }
    return text;
}

void cCharacterCardScene::SaveLockCardList() {
    const USERINFO* info = lobbyPlayer();
    if (!info) return;
    const std::string path = LockFilePath(snsUIDOf(info).c_str());
    // Binary mode keeps each line end a single "\n" on every platform, and truncation drops lines
    // left from a longer list.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        engine::log("card scene: cannot write the lock file %s", path.c_str());
        return;
    }
    const std::string text = MakeFileString();
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void cCharacterCardScene::LoadLockCardList() {
    const USERINFO* info = lobbyPlayer();
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    // Without an inventory MakeFileString gives an empty text, so returning here also keeps the
    // closing save from emptying the file.
    if (!info || !inventory) return;
    std::ifstream in(LockFilePath(snsUIDOf(info).c_str()), std::ios::binary);
    if (in) {
        std::stringstream text;
        text << in.rdbuf();
        std::string line;
        while (std::getline(text, line)) {
            int64_t value = 0;
            // A damaged line is skipped on its own and the remaining lines still count.
            if (!parseNumber(line, value)) continue;
            // Loading only adds locks; a card already locked but not named in the file stays
            // locked.
            if (cRondelItem* card = inventory->GetItem(scrambled(value))) card->setIsLock(true);
        }
    }
    // Runs even when no file could be read. The rewrite drops lines that were unreadable or named
    // no owned card, and puts the rest in the inventory's order.
    SaveLockCardList();
}
