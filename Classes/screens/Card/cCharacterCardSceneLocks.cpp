// The locked cards live only on this device, one file per player in the data path. The
// scrambling value only keeps the numbers from reading plainly: it is obfuscation, not security.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "cCharacterCardScene.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/PlayerDataFile.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/TextFile.h"
#include "engine/Log.h"
#include "zqrender/ZqFileUtils.h"

namespace {

constexpr int kCharacterCards = 2;
constexpr int kOldestFirst = 3;

int64_t scrambled(int64_t value) { return PlayerFileScrambled(value); }

USERINFO* lobbyPlayer() {
    cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    return player ? player->GetUserInfo() : nullptr;
}

std::string snsUIDOf(const USERINFO* info) {
    size_t n = 0;
    while (n < sizeof info->snsUID && info->snsUID[n] != '\0') ++n;
    return std::string(info->snsUID, n);
}

}  // namespace

std::string cCharacterCardScene::LockFilePath(const char* snsUID) {
    // The name is built from an integer only, so no part of the id's text reaches the path.
    return ZqFileUtils::GetCDNDataPath() + std::to_string(static_cast<long long>(PlayerFileNumber(snsUID ? snsUID : "")));
}

std::string cCharacterCardScene::MakeFileString() const {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    if (!inventory) return "";
    std::vector<int64_t> cards;
    inventory->GetHaveItemList(kCharacterCards, cards, kOldestFirst);
    std::string text;
    for (int64_t uid : cards) {
        cRondelItem* card = inventory->GetItem(uid);
        if (card && card->getIsLock()) text += std::to_string(static_cast<long long>(scrambled(uid))) + "\n";
    }
    return text;
}

void cCharacterCardScene::SaveLockCardList() {
    const USERINFO* info = lobbyPlayer();
    if (!info) return;
    const std::string path = LockFilePath(snsUIDOf(info).c_str());
    // Written whole beside the old file, then put in its place: a failed write keeps the old list.
    textfile::replace(path, MakeFileString(), "card scene lock file");
}

void cCharacterCardScene::LoadLockCardList() {
    const USERINFO* info = lobbyPlayer();
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    if (!info || !inventory) return;
    std::ifstream in(LockFilePath(snsUIDOf(info).c_str()), std::ios::binary);
    if (in) {
        std::stringstream text;
        text << in.rdbuf();
        std::string line;
        while (std::getline(text, line)) {
            int64_t value = 0;
            if (!ParseWholeNumber(line, value)) continue;
            if (cRondelItem* card = inventory->GetItem(scrambled(value))) card->setIsLock(true);
        }
    }
    SaveLockCardList();
}
