/*
 * Places the prize and up to two decoys in three boxes and opens them one per timer tick. After
 * node() builds the layer, initGameRewardPopup must be called to fill m_candidates and start the
 * timer; scheduleShowReward then walks that array with m_RewardShowCount and hands the current
 * entry to showRewardItem. The prize goes into entry 0, so it opens first whichever box was
 * picked. The ok button removes the popup and, depending on seed type and tutorial progress, asks
 * to leave the room or changes to the room scene.
 */
#include "cGameRewardPopup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <new>
#include <string>

#include "screens/InGame/CCZqPopupX.h"
#include "cResultPopups.h"
#include "screens/InGame/cInGameHelper.h"
#include "client/cNet.h"
#include "shell/SceneID.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RewardTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"

namespace {
constexpr int kSeedChampion = 6;
constexpr int kItemKindTicket = 26;

// Looks up twice: the text found under the key is itself a key, and the text under that one is
// shown. The first result is copied into a string before the table is asked again.
std::string textOfText(const char* key) {
    cStringTable* table = cStringTable::sharedClass();
    const std::string once = table->getText(key).c_str();
    return table->getText(once.c_str()).c_str();
}
}  // namespace

cGameRewardPopup* cGameRewardPopup::node() {
    auto* layer = new (std::nothrow) cGameRewardPopup();
    if (!layer) return nullptr;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Succeeds even when the WinReward layout can't be built. m_Popup is then null, and
// initGameRewardPopup returns before it starts the timer.
bool cGameRewardPopup::init() {
    if (!CCZqLayer::init()) return false;
    m_Popup = CCZqPopupX::simplePopup(resultpopups::kFile, "WinReward", false);
    if (m_Popup) {
        m_Popup->setCommandTarget(this, &cGameRewardPopup::OnCommand);
        addChild(m_Popup);
    }
    setRewardShowCount(0);
    for (stRewardCandidate& c : m_candidates) c = stRewardCandidate{};
    return true;
}

void cGameRewardPopup::initGameRewardPopup(int pick, long long itemId) {
    if (!getPopup()) return;
    setRewardItemUID(itemId);
    // The three names start blank, because showRewardItem writes a name only when its box opens.
    for (int i = 1; i <= 3; ++i) {
        char name[24];
        std::snprintf(name, sizeof(name), "<text>reward%d", i);
        resultpopups::setLabel(getPopup(), name, "");
    }
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    const _ITEM_INFO* prize = items ? items->GetItemInfo(static_cast<int>(itemId)) : nullptr;
    const bool ticket = prize && prize->itemType == kItemKindTicket;
    resultpopups::setLabel(getPopup(), "<text>giftbox", textOfText(ticket ? "s3674" : "s3673").c_str());
    long long decoy1 = 0, decoy2 = 0;
    pickDummyReward(itemId, decoy1, decoy2);
    // Entry order is reveal order, while boxIndex says where the item appears. With pick 1 the
    // prize goes to box 1 and the decoys to boxes 0 and 2. With a pick outside 0 to 2 the entries
    // keep their zero itemId from init, and showRewardItem skips them.
    if (pick >= 0 && pick <= 2) {
        static const int kOthers[3][2] = {{1, 2}, {0, 2}, {0, 1}};
        m_candidates[0] = {itemId, pick, 0};
        m_candidates[1] = {decoy1, kOthers[pick][0], 0};
        m_candidates[2] = {decoy2, kOthers[pick][1], 0};
    }
    setRewardShowCount(0);
    schedule(&cGameRewardPopup::scheduleShowReward, kRevealInterval);
}

// The draws are distinct records, not necessarily distinct items, so two records for one item can
// give equal decoys. With prize 99 and draws 11, 12, 13, decoy1 is 11 and decoy2 ends as 13. A
// decoy that finds no draw stays 0, which leaves its box closed.
void cGameRewardPopup::pickDummyReward(long long itemId, long long& decoy1, long long& decoy2) {
    decoy1 = decoy2 = 0;
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    if (!items) return;
    std::vector<long long> usable;
    for (const REWARD_GAME_RESULT& record : items->GetRewardGameResultVector())
        if (record.probability != 0) usable.push_back(record.rewardItem);
    const size_t n = usable.size();
    if (n == 0) return;
    // Drawing three distinct indices out of fewer than three records could never end: draw
    // min(3, n) as a partial shuffle instead, with the same lrand48() % n first choice.
    std::vector<size_t> order(n);
    for (size_t i = 0; i < n; ++i) order[i] = i;
    const size_t draws = n < 3 ? n : 3;
    bool first = true;
    for (size_t k = 0; k < draws; ++k) {
        // Picks from the part of order not drawn yet: with n = 5 and k = 1, j lies in 1 to 4.
        // Since k stays below draws, which is at most n, the modulus is at least 1.
        const size_t j = k + static_cast<size_t>(lrand48()) % (n - k);
        std::swap(order[k], order[j]);
        const long long item = usable[order[k]];
        if (item == itemId) continue;
        if (first) decoy1 = item;
        else decoy2 = item;
        first = false;
    }
}

// Ticks with a count of 0, 1 and 2 each reveal one entry; the fourth tick finds 3 and stops the
// timer, so the index never passes the end of m_candidates.
void cGameRewardPopup::scheduleShowReward(float) {
    const int count = getRewardShowCount();
    if (count >= 3) {
        unschedule(&cGameRewardPopup::scheduleShowReward);
        return;
    }
    showRewardItem(&m_candidates[count]);
    setRewardShowCount(count + 1);
}

void cGameRewardPopup::showRewardItem(stRewardCandidate* candidate) {
    if (!candidate || candidate->itemId == 0 || !getPopup()) return;
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    const _ITEM_INFO* item = items ? items->GetItemInfo(static_cast<int>(candidate->itemId)) : nullptr;
    if (!item) return;
    const int box = candidate->boxIndex + 1;
    char name[32];
    std::snprintf(name, sizeof(name), "<layer>RewardItem%d", box);
    if (CCZqLayer* layer = getPopup()->getControlAsCCZqLayer(name)) {
        // Besides the id, the entry's address is compared, so the cover is lifted and the burst
        // played for entry 0 alone; decoys get just their icon and name.
        if (candidate->itemId == getRewardItemUID() && candidate == &m_candidates[0]) {
            char cover[24];
            std::snprintf(cover, sizeof(cover), "<scene>cover%d", box);
            if (engine::Node* lid = getPopup()->getControl(cover)) lid->setVisible(false);
            if (CCZqPopupX* burst = CCZqPopupX::simplePopup(resultpopups::kFile, "Open_Daebak_1_Me", false)) {
                layer->addChild(burst);
                burst->timeToSayGoodbye(burst->aniGetMainSprLength(), nullptr);
            }
        }
        cUtil::AddItemIcon(layer, item, -1, true);
    }
    std::snprintf(name, sizeof(name), "<text>reward%d", box);
    // The name key is a fixed-size char array, so strnlen bounds the read in case it is full and
    // has no terminator.
    const std::string key(item->itemNameIndex, strnlen(item->itemNameIndex, sizeof(item->itemNameIndex)));
    resultpopups::setLabel(getPopup(), name, textOfText(key.c_str()).c_str());
}

void cGameRewardPopup::OnCommand(engine::Node*, void* name) {
    cPlayer* me = cInGameHelper::sharedClass()->GetMyPlayerInfoInGame();
    if (!me || !resultpopups::isName(name, "<btn>ok")) return;
    cGlobal* global = cGlobal::sharedClass();
    const int seed = global->getSelectSeedType();
    const ROOMINFO* room = global->getRoomInfo();
    if (getPopup()) getPopup()->removeFromParent();
    setPopup(nullptr);
    // Removal from the parent may drop the last reference, yet the code below still runs inside
    // this object. The extra reference keeps it alive until release() at the end.
    retain();
    removeFromParent();
    auto leave = [&] {
        if (room)
            cNet::sharedClass()->SendCS_ASK_OUTROOM(room->RoomNum, me->GetUserInfo()->UNum, me->GetUserInfo()->userUID);
    };
    // An unfinished tutorial takes the leave request first for every seed type except 6. Otherwise
    // types 3 to 6 leave and also reset the self-kick description, and the rest change to the room
    // scene.
    if (seed != kSeedChampion && !cTutorialManager::sharedClass()->isAllClearMytutorialGroup()) {
        leave();
    } else if (seed >= 3 && seed <= 6) {
        leave();
        global->SetSelfkickUserDescription(0);
    } else {
        cSceneManager::sharedClass()->ChangeScene(SCENE_ROOM);
    }
    release();
}
