/*
 * Turns ranking and reward records into list rows, reward cells and tooltips for the jackpot
 * league. The functions in jackpotrank are shared helpers; the slot class uses showRank to build
 * one row of the ranking. A reward travels as a RewardEntry: fillRewardCell stores it on the
 * cell's button, rewardEntryOf reads it back, and showRewardTooltip prints its name. In entry.kind
 * the low byte selects the sort of reward and the higher bits carry the currency.
 */
#include "cJackpotLeagueRankViews.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqResizablePopup.h"
#include "ui/CCZqSprite.h"
#include "ui/cImgNumber.h"
#include "screens/Family/cFamilyEmblem.h"
#include "LeagueUi.h"
#include "cJackpotLeagueRankingInfoPopup.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "ui/Text/SafeFormat.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/Director.h"

namespace jackpotrank {
// At most one of the two fields is filled: a medal scene for ranks 1 to 3, a plain number up to
// 1000, a percentage beyond that. A rank of 0 or less leaves both empty, and showRank then hides
// both controls.
Shown rankText(int rank, int total) {
    Shown out;
    if (rank <= 0) return out;
    char buf[32];
    if (rank <= 3) {
        std::snprintf(buf, sizeof buf, "rank_%d", rank);
        out.scene = buf;
    } else if (rank <= 1000) {
        std::snprintf(buf, sizeof buf, "%d", rank);
        out.number = buf;
    } else {
        // A total below 1 counts as 1, so no percentage divides by zero.
        const int64_t percent = static_cast<int64_t>(rank) * 100 / std::max(total, 1);
        // The division drops the fraction: rank 1500 of 20000 shows 7%. The product is taken in 64
        // bits, so a large rank times 100 does not overflow.
        std::snprintf(buf, sizeof buf, "%lld%%", static_cast<long long>(percent));
        out.number = buf;
    }
    return out;
}

void showRank(CCZqUILayer* layout, const char* spriteName, const char* numberName, int rank, int total) {
    if (!layout) return;
    const Shown shown = rankText(rank, total);
    // Visibility is set in both directions, so a layout that is filled again does not keep the
    // medal or number of its former rank.
    if (auto* medal = dynamic_cast<CCZqSprite*>(layout->getControl(spriteName))) {
        medal->setVisible(!shown.scene.empty());
        if (!shown.scene.empty()) medal->setSceneWithName(shown.scene.c_str(), true);
    }
    if (auto* number = dynamic_cast<cImgNumber*>(layout->getControl(numberName))) {
        number->setVisible(!shown.number.empty());
        number->SetText(ZqString(shown.number.c_str()), false);
    }
}

std::string leagueName(const CHAMPION_INFO& row, int currencyType) {
    // The title is a fixed-size field that may be full with no terminator, so its length is
    // bounded by the field.
    const std::string title(row.challengeTitle, strnlen(row.challengeTitle, sizeof row.challengeTitle));
    std::string key;
    // The title is a template with one integer, the currency. The result is not the name itself
    // but the key looked up in the string table; a failed format gives an empty name.
    if (!SafeFormat::format(key, title.c_str(), "i", currencyType)) return {};
    // The key is held to the length the title field could store with a terminator.
    if (key.size() > sizeof row.challengeTitle - 1) key.resize(sizeof row.challengeTitle - 1);
    return cStringTable::sharedClass()->getText(key.c_str()).c_str();
}

CCZqUILayer* fillRewardCell(CCZqUILayer* items, int number, const RewardEntry& entry, bool mine) {
    char name[40];
    std::snprintf(name, sizeof name, "<layer>item_reward0%d", number);
    CCZqLayer* holder = items ? items->getControlAsCCZqLayer(name) : nullptr;
    cGlobal* g = cGlobal::sharedClass();
    const _ITEM_INFO* item = entry.kind == 0 ? g->getItemInfo(static_cast<int>(entry.value)) : nullptr;
    // All lookups come before the holder is emptied, so a missing holder, item or layout returns
    // null and leaves the old cell in place.
    if (!holder || (entry.kind == 0 && !item)) return nullptr;
    CCZqUILayer* cell = CCZqUILayer::simpleUI(kFile, mine ? "item_reward_y" : "item_reward_s");
    if (!cell) return nullptr;
    holder->removeAllChildren();
    holder->addChild(cell);
    const int kind = entry.kind & 0xff;
    int64_t num = 0;
    if (CCZqLayer* icon = cell->getControlAsCCZqLayer("<layer>reward_item")) {
        icon->removeAllChildren();
        // A currency reward packs two numbers: kind 770 is 3 * 256 + 2, so the low byte 2 means
        // currency and the shift gives currency type 3.
        if (kind == 2) cUtil::AddIconImage(icon, -1, -1, -1, entry.kind >> 8, entry.value, false, false);
        if (kind == 1) cUtil::AddIconImage(icon, -1, -1, static_cast<int>(entry.value), 0, 0, false, false);
        if (kind == 0) cUtil::AddIconImage(icon, -1, static_cast<int>(entry.value), -1, 0, 0, false, false);
    }
    if (kind == 2) num = entry.value;
    if (kind == 0) num = item->duration;
    // The number is the amount for a currency and the duration for an item. Values of 0 and 1 are
    // not shown, and kind 1 has no number.
    if (num >= 2) {
        leagueui::setLabel(cell, "<text>num", cUtil::NumToString(num).c_str());
    } else {
        leagueui::setLabel(cell, "<text>num", "");
        leagueui::show(cell, "<text>num", false);
    }
    if (engine::Node* button = cell->getControl("<btn>item")) {
        // The tag and the user data carry the entry to the button's handler. The value itself is
        // stored in the pointer, so there is nothing to free and the pointer must not be
        // dereferenced.
        button->setTag(entry.kind);
        button->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(entry.value)));
    }
    leagueui::play(cell, "<scene>effect", true);
    return cell;
}

// Reverses what fillRewardCell stored, so it makes sense only for buttons set up there. A null
// button returns false and leaves out unchanged.
bool rewardEntryOf(engine::Node* button, RewardEntry& out) {
    if (!button) return false;
    out.kind = button->getTag();
    out.value = static_cast<int64_t>(reinterpret_cast<intptr_t>(button->getUserData()));
    return true;
}

// Centres the tooltip on the button, shifts it to keep 10 units from the screen edges, and moves
// the arrow back by the same shift. With button 600, width 200, arrow 20 and screen 640, x goes
// from 500 to 430 and the arrow to 170, which is 600 on the screen again.
TooltipPlace placeTooltip(float buttonX, float width, float arrowWidth, float screenWidth) {
    const float centred = buttonX - width / 2;
    float x = centred;
    if (x + width > screenWidth - 10) x -= x + width - (screenWidth - 10);
    // Tested after the right edge, so a tooltip wider than the screen lines up on the left.
    if (x < 10) x = 10;
    const float half = arrowWidth / 2 + 6;
    // The arrow stays at least half its width plus 6 from either end, even if it then no longer
    // points exactly at the button.
    const float arrow = std::max(half, std::min(width / 2 + (centred - x), width - half));
    return {x, arrow};
}

void showRewardTooltip(engine::Node* owner, engine::Node* button, const RewardEntry& entry) {
    if (!owner || !button) return;
    // The previous tooltip goes first, so an owner shows one at a time.
    owner->removeChildByTag(kTooltipTag);
    CCZqResizablePopup* tip = CCZqResizablePopup::simplePopup(kFile, "tooltip_name_reward", false, static_cast<ePopupOpenActionType>(3));
    if (!tip) return;
    const int kind = entry.kind & 0xff;
    std::string text;
    if (kind == 0) text = cUtil::SetIconName(nullptr, static_cast<int>(entry.value), -1, 0, 0);
    if (kind == 1) text = cUtil::SetIconName(nullptr, -1, static_cast<int>(entry.value), 0, 0);
    if (kind == 2) text = cUtil::SetIconName(nullptr, -1, -1, entry.kind >> 8, entry.value);
    const engine::Size start = tip->getContentSize();
    tip->setMaxPopupSize(engine::Size(start.width, start.height * 5));
    // Resized before the width is read below, since the placement depends on the final size. The
    // height may grow to five times the starting one.
    tip->resizeWithText(text.c_str(), nullptr);
    const engine::Vec2 at = button->getParent() ? button->getParent()->convertToWorldSpace(button->getPosition()) : button->getPosition();
    engine::Node* arrow = tip->getControl("<scene>tooltip");
    const float width = tip->getContentSize().width;
    const TooltipPlace place = placeTooltip(at.x, width, arrow ? arrow->getContentSize().width : 0.0f,
                                            engine::Director::getInstance()->getWinSize().width);
    // The position is in world coordinates but is applied inside the owner, so the owner's origin
    // has to match the screen's.
    tip->setPosition(engine::Vec2(place.x, at.y + tip->getContentSize().height));
    if (arrow) arrow->setPositionX(place.arrowX);
    owner->addChild(tip, 10, kTooltipTag);
}
}  // namespace jackpotrank

namespace {
// The two controls side by side, centred together on the layout's width.
void centreTogether(CCZqUILayer* layout, const char* first, const char* second) {
    // The second control is placed on the left and the first directly after it. On a layout 300
    // wide with widths 100 and 40, the second goes to 80 and the first to 120, leaving 80 free on
    // both sides.
    engine::Node* a = layout->getControl(first);
    engine::Node* b = layout->getControl(second);
    if (!a || !b) return;
    const float wa = a->getContentSize().width;
    const float wb = b->getContentSize().width;
    const float left = (layout->getContentSize().width - wa - wb) / 2;
    b->setPositionX(left);
    a->setPositionX(left + wb);
}
}  // namespace

cJackpotLeagueRankListSlot* cJackpotLeagueRankListSlot::node() {
    auto* slot = new cJackpotLeagueRankListSlot;
    if (!slot->init()) {
        delete slot;
        return nullptr;
    }
    slot->autorelease();
    return slot;
}

// Chooses the layout by owner and rank, then fills it. It returns false only when the layout
// cannot be loaded.
bool cJackpotLeagueRankListSlot::initJackpotLeagueRankListSlot(const stSC_JACKPOT_LEAGUE_RANK_INFO& record, int rankTotal) {
    m_record = record;
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* me = g->GetMyPlayerInfoInLobby();
    const int64_t uid = record.userUID;
    const int rank = record.rank;
    const bool mine = me && me->GetUserInfo()->userUID == uid;
    const char* scene = mine ? (rank > 0 ? "listbar_my" : "listbar_my_non") : "listbar";
    if (!initWithMultiSceneOfFile(jackpotrank::kFile, scene)) return false;
    setCommandTarget(this, &cJackpotLeagueRankListSlot::OnCommand);
    // The player's own row without a rank has just a text and a trophy, so the rank, emblem, photo
    // and friend steps are skipped.
    if (mine && rank <= 0) {
        centreTogether(this, "<text>txt", "<scene>trophy");
        return true;
    }
    jackpotrank::showRank(this, "<scene>123", "<imgNum>rank", rank, rankTotal);
    if (CCZqLayer* emblem = getControlAsCCZqLayer("<layer>emblem_family")) {
        stEMBLEM_INFO parts{};
        // The emblem bytes are copied into a real struct instead of being read through a cast
        // pointer, so the field must hold at least sizeof parts bytes.
        std::memcpy(&parts, record.familyEmblem, sizeof parts);
        emblem->removeAllChildren();
        if (cFamilyEmblem* e = cFamilyEmblem::create(emblem->getContentSize(), parts)) emblem->addChild(e);
    }
    leagueui::setLabel(this, "<text>id", std::string(record.nickName, strnlen(record.nickName, sizeof record.nickName)));
    leagueui::setLabel(this, "<text>score", cUtil::NumToKorAccountMoney(record.score, 0, false).c_str());
    if (CCZqLayer* photo = getControlAsCCZqLayer("<layer>photo")) {
        photo->removeAllChildren();
        if (const _ITEM_INFO* card = g->getItemInfo(record.cardItemId)) {
            const std::string file = "spr/" + std::string(card->lobbySpr, strnlen(card->lobbySpr, sizeof card->lobbySpr));
            if (CCZqSprite* picture = CCZqSprite::spriteMultiSceneWithFile(file.c_str(), "small_card")) {
                const engine::Size box = photo->getContentSize();
                const engine::Size size = picture->getContentSize();
                // Guards the division below. The smaller ratio fits the whole picture in the box:
                // 120 by 100 in a box of 60 by 80 is scaled by 0.5.
                if (size.width > 0 && size.height > 0)
                    picture->setScale(std::min(box.width / size.width, box.height / size.height));
                photo->addChild(picture);
            }
        }
    }
    // The player's own row is not looked up as a friend. At most one of the two icons shows, the
    // SNS one taking precedence.
    const cFriendInfo* pal = mine ? nullptr : g->getFriendInfo(uid);
    const bool sns = pal && pal->checkSnsFriendInfo();
    leagueui::show(this, "<scene>wend_icon", sns);
    leagueui::show(this, "<scene>friend_icon", pal && !sns);
    return true;
}

bool cJackpotLeagueRankListSlot::initJackpotLeagueEmptyRankListSlot() {
    if (!initWithMultiSceneOfFile(jackpotrank::kFile, "listbar_non")) return false;
    centreTogether(this, "<text>noreward", "<scene>noreward");
    return true;
}

void cJackpotLeagueRankListSlot::OnCommand(engine::Node*, void* name) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (!leagueui::isCommand(name, "<btn>reward")) return;
    cJackpotLeagueRankingInfoPopup* popup = cJackpotLeagueRankingInfoPopup::node();
    if (!popup) return;
    // InitPop has to succeed before the popup is tagged and shown; otherwise it is closed without
    // being added to the scene.
    if (!popup->InitPop()) {
        popup->closePopup(nullptr);
        return;
    }
    popup->setTag(cJackpotLeagueRankingInfoPopup::kTag);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, cJackpotLeagueRankingInfoPopup::kTag, true);
}
