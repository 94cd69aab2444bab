/*
 * Builds last week's friend ranking popup: the player's own row, the friend list, and the item,
 * box and gold rewards. The rank comes from cUtil::GetRank for the player's social id, not from
 * the server record, which supplies only the rewards and the play count. That rank drives both the
 * medal or number in buildOwnRow and the podium counters raised at the end of InitLastWeekRank.
 * ShowLastWeekPlayReward also serves cExtendLastWeekRankReward, whose layout uses the same control
 * names.
 */
#include "cLastWeekRank.h"

#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/CUrlImageLayer.h"
#include "ui/cImgNumber.h"
#include "screens/Family/cFamilyEmblem.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Friend/cFriendListScene.h"
#include "RankRewardLines.h"
#include "model/Social/cSNSManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/InterfaceTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"

namespace {
constexpr const char* kFile = "spr/lobby_main.zqspr";
constexpr int kButtonSound = 7;
constexpr int kFamilyMember = 6;
constexpr int kIconKindBox = 3;
constexpr int kPlayRewardGames = 9;
constexpr int kOwnRowTag = 1;

std::string ownSocialId() {
    cSNSManager* sns = cSNSManager::getInstance();
    return sns ? sns->getPID() : std::string();
}

}  // namespace

// Nine games or fewer leave the layer untouched, so its noreward text stays as the layout set it;
// the tenth game brings the coin icon and the gold. Gold of 0 or less shows the text "s2372"
// instead of a number.
void ShowLastWeekPlayReward(CCZqUILayer* layer, int totalPlay, int64_t gold) {
    if (!layer || totalPlay <= kPlayRewardGames) return;
    rankreward::show(layer, "<text>noreward", false);
    if (CCZqLayer* goods = layer->getControlAsCCZqLayer("<layer>goods3")) cUtil::AddItemIcon(goods, "Coin_2", -1, false);
    rankreward::setLabel(layer, "<text>goods3", gold <= 0 ? rankreward::text("s2372") : std::to_string(gold));
}

cLastWeekRank* cLastWeekRank::node() {
    auto* popup = new cLastWeekRank();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cLastWeekRank::init() { return CCZqPopupEx::init(); }

// Returns false only when the layout does not load; every missing control after that is skipped by
// itself. Each successful call also raises a podium counter for ranks 1 to 3, so it must run once
// per result.
bool cLastWeekRank::InitLastWeekRank(RESULT_TOTAL_REWARD_INFO info) {
    if (!initWithMultiSceneOfFile(kFile, "ranking_pop", true, kPopupOpenActionType_Default)) return false;
    preventTouchOutside(true);
    setCommandTarget(this, &cLastWeekRank::OnCommand);
    const int rank = cUtil::GetRank(ownSocialId(), true);
    buildOwnRow(rank);

    if (CCZqScrollLayer* scroll = getControlAsCCZqScrollLayer("<scroll>list"))
        if (cFriendListScene* list = cFriendListScene::node()) {
            // The list node becomes a child of the popup, which keeps it alive after node()
            // returns, while its entries are set up with the layout's scroll layer.
            addChild(list);
            list->InitFriendList(cFriendListScene::kKindLastWeek, scroll);
        }

    CCZqLayer* goods1 = getControlAsCCZqLayer("<layer>goods1");
    // Stays false when the layer is missing as well as when no icon was added, and either case
    // shows the noreward scene.
    const bool item = goods1 && cUtil::AddIconImage(goods1, 0, info.nItemUID, 0, 0, 0, false, false);
    rankreward::show(this, "<scene>noreward", !item);
    rankreward::setLabel(this, "<text>goods1", rankreward::text("s2371"));

    if (CCZqLayer* goods2 = getControlAsCCZqLayer("<layer>goods2"))
        cUtil::AddIconImage(goods2, info.nBoxType, 0, 0, 0, 0, true, false);
    // The box name comes from the icon table here, so a type without a row there keeps the
    // layout's text.
    if (const _IconInfo* box = cDataFileManager::sharedClass()->GetIconInfo(kIconKindBox, info.nBoxType))
        rankreward::setLabel(this, "<text>goods2",
                            rankreward::text(std::string(box->nameKey, strnlen(box->nameKey, sizeof box->nameKey)).c_str()));
    rankreward::setLabel(this, "<text>playnum", rankreward::textWithInt("s2345", info.nTotalPlay));
    ShowLastWeekPlayReward(this, info.nTotalPlay, info.nPlayRewardGold);

    if (cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby()) {
        // Updates the player record held in memory, so the counters are current without waiting
        // for new data.
        USERINFO* user = me->GetUserInfo();
        if (rank == 1) ++user->rankRecordCount1;
        else if (rank == 2) ++user->rankRecordCount2;
        else if (rank == 3) ++user->rankRecordCount3;
    }
    return true;
}

// Without the holder layer or the row layout it returns early, and the popup opens without an own
// row.
void cLastWeekRank::buildOwnRow(int rank) {
    CCZqLayer* holder = getControlAsCCZqLayer("<layer>list_my");
    if (!holder) return;
    CCZqUILayerEx* row = CCZqUILayerEx::simpleUI(kFile, "listbar_my");
    if (!row) return;
    row->setAnchorPoint(engine::Vec2(0, 0));
    const engine::Size size = row->getContentSize();
    const engine::Size room = holder->getContentSize();
    // Fits the row to the holder's width and centres it vertically. A 400 by 60 row in a 600 by
    // 100 holder is scaled by 1.5 to a height of 90 and placed at y = 5. A width of 0 keeps scale
    // 1 and avoids the division.
    const float scale = size.width > 0 ? room.width / size.width : 1.0f;
    row->setScale(scale);
    row->setPosition(engine::Vec2(0, (room.height - scale * size.height) * 0.5f));
    holder->addChild(row, 0, kOwnRowTag);

    cSNSManager* sns = cSNSManager::getInstance();
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    // Both the social manager and the player may be absent, so each use below has its own
    // fallback.
    const USERINFO* user = me ? me->GetUserInfo() : nullptr;
    if (CCZqLayer* photo = row->getControlAsCCZqLayer("<layer>MyPhoto"))
        CUrlImageLayer::urlImageLayerByAdd(photo, sns ? sns->getFacebookPictureURL().c_str() : "", -1);
    if (CCZqFont* id = row->getControlAsCCZqFont("<text>MyID")) {
        std::string name;
        // A connected Facebook account supplies the nickname; otherwise the stored snsUID is
        // shown, read with a bound because the field may lack a terminator.
        if (sns && sns->getIsFacebookConnected()) name = sns->getMyNickName();
        else if (user) name.assign(user->snsUID, strnlen(user->snsUID, sizeof user->snsUID));
        id->setTextCanonical(name.c_str(), id->getContentSize().width, "...");
    }
    rankreward::setLabel(row, "<text>MyScore", cUtil::NumToMoney(cGlobal::sharedClass()->getMyLastWeekRankScore()).str());
    CCZqSprite* medal = row->getControlAsCCZqSprite("<scene>123");
    cImgNumber* number = row->getControlAsImgNumber("<imgNum>rank");
    // Both are hidden first, so that at most one is shown: the medal for ranks 1 to 3, the number
    // from rank 4. A rank below 1 shows neither.
    if (medal) medal->setVisible(false);
    if (number) number->setVisible(false);
    if (rank >= 1 && rank <= 3 && medal) {
        medal->setVisible(true);
        medal->setSceneWithName(("rank_" + std::to_string(rank)).c_str(), true);
    } else if (rank >= 4 && number) {
        number->setVisible(true);
        number->SetText(ZqString(rankreward::textWithInt("in1186", rank).c_str()), false);
    }
    for (const char* name : {"<scene>travel_01", "<scene>travel_02", "<scene>travel_03"}) rankreward::show(row, name, false);
    // Only an unranked player gets a travel scene, and it is the first of the three.
    if (rank < 1) rankreward::show(row, "<scene>travel_01", true);
    // The row gets no command target here, and its slot and mail controls are hidden.
    for (const char* name : {"<btn>mySlot", "<btn>Mail", "<scene>MailCount", "<text>MailCount"})
        rankreward::show(row, name, false);
    if (CCZqLayer* emblem = row->getControlAsCCZqLayer("<layer>emblem"))
        cUtil::addEmblem(emblem, -1, -1, true, false, static_cast<EDECK_LOW_TYPE>(0));
    if (CCZqLayer* nation = row->getControlAsCCZqLayer("<layer>nation"))
        cUtil::AddNationFlagIcon(nation, user ? user->nationalFlag : 0);
    cFamilyManager* families = cFamilyManager::sharedClass();
    // The family emblem is created at the size of its layer and added only for a family member.
    if (families->getFamilyStatus() == kFamilyMember)
        if (CCZqLayer* family = row->getControlAsCCZqLayer("<layer>emblem_family"))
            if (cFamilyEmblem* emblem = cFamilyEmblem::create(family->getContentSize(), families->getFamilyEmblem()))
                family->addChild(emblem);
}

void cLastWeekRank::OnCommand(engine::Node*, void* data) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    const char* name = static_cast<const char*>(data);
    // The ok button is the only command that closes the popup; a null name is ignored after the
    // sound.
    if (name && std::strcmp(name, "<btn>ok") == 0) closePopup(nullptr);
}
