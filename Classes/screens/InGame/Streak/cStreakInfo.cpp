/*
 * Builds one player's slot from a layout scene and that player's records. InitInfo loads the scene
 * first, because every later step looks up its controls there, and a control the layout lacks just
 * skips its step. The watching state, seed type and inventory come from cGlobal, and the local
 * player, used for the markers and the strength comparison, from cInGameHelper. The values are
 * read once, so later changes to the player don't reach the slot.
 */
#include "cStreakInfo.h"

#include <cstring>
#include <string>

#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "screens/Family/cFamilyEmblem.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/SocialRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "ui/Text/StringUtil.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "ui/LayoutControls.h"

namespace {
constexpr const char* kFile = "spr/streakInfo.zqspr";
constexpr int kChampionSeed = 6;
constexpr int kStreakCap = 999;

// Bounded by the field's size, so a name that fills its array with no terminator isn't read past
// the end.
std::string field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

using uilayout::show;

using uilayout::setLabel;
}  // namespace

// The slot is autoreleased and still empty: the caller has to call InitInfo and add it to a parent
// or retain it.
cStreakInfo* cStreakInfo::node() {
    auto* slot = new cStreakInfo();
    slot->autorelease();
    return slot;
}

// Tested from the highest grade down, so a streak of 12 fails the first test and gets
// "HistoryText_10".
const char* cStreakInfo::streakScene(int streak) {
    if (streak >= 15) return "HistoryText_15";
    if (streak >= 10) return "HistoryText_10";
    if (streak >= 5) return "HistoryText_5";
    if (streak >= 2) return "HistoryText_2";
    return nullptr;
}

bool cStreakInfo::InitInfo(enInfoType side, cPlayer* player, bool) {
    if (!player || !player->GetUserInfo()) return false;
    cGlobal* global = cGlobal::sharedClass();
    const bool watching = global->getWatchingObserveGame();
    std::string scene = side == INFO_RIGHT ? "slot_right" : "slot_left";
    // The suffix follows the side, giving for example "slot_right_watch".
    if (watching) scene += "_watch";
    if (!initWithMultiSceneOfFile(kFile, scene.c_str())) return false;
    const USERINFO* user = player->GetUserInfo();
    const int64_t uid = user->userUID;
    const std::string nick = field(user->NickName, sizeof user->NickName);

    // The equipped card's picture.
    const int cardItem = user->stCharInfo.itemInfoUID;
    cInventory* inventory = global->getInventory();
    const _ITEM_INFO* item = inventory ? inventory->GetItemInfo(cardItem) : nullptr;
    if (CCZqLayer* card = getControlAsCCZqLayer("<_layer>Card"); card && item) {
        const std::string file = field(item->lobbySpr, sizeof item->lobbySpr);
        // Only a bare name is joined to "spr/", which keeps the lookup inside that folder. Any
        // other name is logged and the card left without a picture, while the rest of the slot is
        // still filled.
        if (!STRINGUTIL::isBareFileName(file)) {
            engine::logError("cStreakInfo: the card sprite \"%s\" is not a plain file name", file.c_str());
        } else if (CCZqSprite* picture = CCZqSprite::spriteMultiSceneWithFile(("spr/" + file).c_str(), "start")) {
            card->addChild(picture);
        }
    }
    if (CCZqSprite* colour = getControlAsCCZqSprite("<_scene>Color")) {
        char name[24];
        // Player colours count from 0 and the scenes from 1, so colour 0 uses "SlotColor_1".
        std::snprintf(name, sizeof name, "SlotColor_%d", player->GetPlayerColor() + 1);
        colour->setSceneWithName(name, true);
    }

    // Markers: me, or the dual side of the own slot.
    const cPlayer* own = cInGameHelper::sharedClass()->GetMyPlayerInfoInGame();
    engine::Node* me = getControl("<_scene>icon_me");
    engine::Node* dualA = getControl("<_scene>icon_dual_a");
    engine::Node* dualB = getControl("<_scene>icon_dual_b");
    // The markers work as a set: if the layout lacks one, the others are hidden too.
    if (!me || !dualA || !dualB) {
        for (engine::Node* n : {me, dualA, dualB})
            if (n) n->setVisible(false);
    } else if (own) {
        const bool mine = own == player;
        const uint8_t dual = user->m_bActiveDualControl;
        // 0 marks the own slot with "me", 1 with dual A and 2 with dual B. Another player's slot
        // shows none of them.
        if (dual == 0) {
            me->setVisible(mine);
            dualA->setVisible(false);
            dualB->setVisible(false);
        } else if (dual == 1 || dual == 2) {
            me->setVisible(false);
            dualA->setVisible(mine && dual == 1);
            dualB->setVisible(mine && dual == 2);
        }
    }
    const int64_t watched = global->getEnterObserveRoomInfo()->enterValue;
    // With no local player in the match the block above sets nothing, so the markers are hidden
    // here, except on the watched player's slot, which keeps the layout's state.
    if (!own && uid != watched)
        for (engine::Node* n : {me, dualA, dualB})
            if (n) n->setVisible(false);
    if (CCZqFont* watchingText = getControlAsCCZqFont("<_text>watching")) {
        const bool isWatched = watching && uid == watched;
        watchingText->setVisible(isWatched);
        if (isWatched) {
            // The layout's own text is the template, so the nickname goes in wherever the
            // placeholder stands and the wording stays in the layout.
            std::string text = watchingText->getText().c_str();
            STRINGUTIL::replace(text, "##NickName##", nick.c_str());
            watchingText->setText(text.c_str());
        }
    }
    setLabel(this, "<_text>UserName", nick);

    // The streak's grade.
    int streak = global->getSelectSeedType() == kChampionSeed ? user->iClWinConsecutive : user->winConsecutive;
    if (global->getSelectSeedType() == kChampionSeed && streak > kStreakCap) streak = kStreakCap;
    for (const char* digit : {"<_scene>Num0", "<_scene>Num1", "<_scene>Num2"}) show(this, digit, false);
    // A null grade, for streaks below 2, leaves the scene the layout started with.
    if (const char* grade = streakScene(streak))
        if (CCZqSprite* text = getControlAsCCZqSprite("<_scene>StreakInfo")) text->setSceneWithName(grade, true);

    // Names and emblems: the family form or the plain one.
    const bool family = player->IsFamilyMember();
    // Just 0 to 2 are cast to a deck type; a larger value falls back to the normal deck.
    const EDECK_LOW_TYPE deck = user->m_bActiveDualControl <= 2 ? static_cast<EDECK_LOW_TYPE>(user->m_bActiveDualControl)
                                                                 : EDECKLOW_NORMAL;
    // The layout holds two sets of name and emblem controls. The set in use is filled here, and
    // the show calls below make it the only visible one.
    const char* emblemName = family ? "<_layer>emblem_1" : "<_layer>emblem";
    if (CCZqLayer* emblem = getControlAsCCZqLayer(emblemName))
        cUtil::addEmblem(emblem, user->lastWeek_AllRank, user->lastWeek_TotalUser, true, false, deck);
    setLabel(this, family ? "<_text>UserName_1" : "<_text>UserName", nick);
    show(this, "<_layer>emblem", !family);
    show(this, "<_text>UserName", !family);
    show(this, "<_layer>emblem_1", family);
    show(this, "<_text>UserName_1", family);
    show(this, "<_scene>family_bg", family);
    if (CCZqLayer* holder = getControlAsCCZqLayer("<_layer>family_emblem")) {
        cFamilyEmblem* emblem = family ? cFamilyEmblem::create(holder->getContentSize(), player->GetFamilyEmblemInfo()) : nullptr;
        if (emblem) holder->addChild(emblem);
        // The holder stays hidden for players without a family and also when the emblem can't be
        // created.
        holder->setVisible(emblem != nullptr);
    }
    const std::string familyName = player->GetEnterRoomValues().familyName;
    if (CCZqFont* name = getControlAsCCZqFont("<_text>family_Name")) {
        name->setVisible(family && !familyName.empty());
        if (family) name->setText(familyName.c_str());
    }
    if (CCZqFont* rp = getControlAsCCZqFont("<_text>rp")) global->SetRPPointToFont(rp, *user);

    // A much stronger opponent: at least 1.5 times the own weekly score.
    bool strong = false;
    if (own && own->GetUserInfo()) {
        const int64_t mine = own->GetUserInfo()->weekRankScore;
        const int64_t theirs = user->weekRankScore;
        // With an own score of 1000, 1500 is marked and 1499 isn't. With an own score of 0 any
        // positive score is marked, while two zeros are not. The player's own slot never
        // qualifies, since a positive score is less than 1.5 times itself.
        strong = (mine != 0 || theirs != 0) && theirs >= 1 && static_cast<double>(theirs) >= 1.5 * static_cast<double>(mine);
    }
    show(this, "<_scene>mark", strong);
    show(this, "<_scene>mark_info", strong);
    return true;
}
