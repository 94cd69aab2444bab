/*
 * Draws the family ranking in three nested pieces: the reward popup builds a list of rows, and
 * each row holds an emblem and a badge. Objects are made in two steps: node() returns an empty
 * autoreleased object, and the matching init method then loads its scene and fills it, so nothing
 * is shown until that second call succeeds. The popup keeps its own copies of the ranking and of
 * the family's own result, while the name and emblem of the own row come from the family manager.
 * List rows are tagged with their map key, and the popup's jump buttons rely on those tags.
 */
#include "cFamilyRank.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqScrollLock.h"
#include "ui/CCZqSprite.h"
#include "ui/cImgNumber.h"
#include "FamilyUi.h"
#include "cFamilyEmblem.h"
#include "cFamilyManager.h"
#include "cFamilyMessageBox.h"
#include "model/Account/cGlobal.h"
#include "model/Data/MissionTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "ui/Text/SafeFormat.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Log.h"

namespace {
using familyui::named;
using familyui::show;
using familyui::setLabel;
using familyui::field;
using familyui::money;
// Marks the ring picture inside "<layer>goods1", so that filling the layer again removes the old
// picture instead of stacking a second one.
constexpr int kGoodsTag = 200;
constexpr int kMySlotTag = 1;
constexpr int kRankRows = 13;       // table rows 0-12: rank ranges
constexpr int kPercentRows = 5;     // table rows 13-17: percentiles
// The pictures clearRank() hides. A picture that updateRankImg() may show has to be listed here,
// or it would stay visible after the badge changes to another rank.
constexpr const char* kBadgeSprites[] = {"<scene>1", "<scene>2", "<scene>3",
                                         "<scene>travel_01", "<scene>travel_02", "<scene>travel_03"};

// Shared body of the node() factories. A failed init() deletes the object and gives null;
// otherwise the object is autoreleased, so the caller has to add it to a parent to keep it and
// must not delete it.
template <class T>
T* made(T* node) {
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

// Centres the sprite in the size and scales it uniformly to fit its bounding rect.
void fitInto(CCZqSprite* sprite, const engine::Size& size) {
    engine::Rect bounds;
    // An unknown or empty rect would lead to a division by zero below, so the sprite then keeps
    // its scale and position.
    if (!sprite->aniGetBoundingRect(&bounds, false) || bounds.size.width <= 0 || bounds.size.height <= 0) return;
    // The smaller ratio wins so that both sides fit: a 200x100 picture in a 100x100 box gets
    // min(0.5, 1.0) = 0.5 and is drawn 100x50.
    sprite->setScale(std::min(size.width / bounds.size.width, size.height / bounds.size.height));
    sprite->setPosition(engine::Vec2(size.width / 2, size.height / 2));
}

// Emptying the holder first makes a repeated call replace the emblem. A layout without the holder
// is left without an emblem.
void addEmblem(CCZqUILayer* layer, const stEMBLEM_INFO& emblem) {
    engine::Node* holder = layer->getControl("<_layer>emblem");
    if (!holder) return;
    holder->removeAllChildren();
    if (cFamilyEmblem* drawn = cFamilyEmblem::create(holder->getContentSize(), emblem)) holder->addChild(drawn);
}

// Passes no size, so the badge keeps the layout of its own scene. A badge that fails to load is
// not added, and the row stays usable without it.
void addBadge(CCZqUILayer* layer, int rank, int total) {
    engine::Node* holder = layer->getControl("<layer>rank");
    if (!holder) return;
    holder->removeAllChildren();
    cFamilyRankImg* badge = cFamilyRankImg::node();
    if (badge && badge->initFamilyRankImg(rank, total, nullptr)) holder->addChild(badge);
}
}  // namespace

// ---- rank badge ----

cFamilyRankImg* cFamilyRankImg::node() { return made(new cFamilyRankImg()); }

bool cFamilyRankImg::initFamilyRankImg(int rank, int total, const engine::Size* size) {
    if (!initWithMultiSceneOfFile(cFamilyMessageBox::kFile, "family_rank")) {
        engine::logError("family rank badge: no scene family_rank in %s", cFamilyMessageBox::kFile);
        return false;
    }
    updateRankImg(rank, total, size);
    return true;
}

// Hides the number and all pictures, so updateRankImg() has to show just the one element that fits
// the new rank.
void cFamilyRankImg::clearRank() {
    show(this, "<imgNum>rank", false);
    for (const char* name : kBadgeSprites) show(this, name, false);
}

// Cuts the fraction off and then clamps: 150 of 4000 is 3.75 and gives 3, 101 of 20000 is about
// 0.5 and gives 1 rather than 0, and 150 of 120 is 125 and gives 100.
int cFamilyRankImg::rankPercent(int rank, int total) {
    if (total < 1) return 100;
    // The product is formed in float, so a very large rank cannot overflow int when multiplied by
    // 100.
    const float percent = std::trunc(static_cast<float>(rank) * 100.0f / static_cast<float>(total));
    if (percent < 1.0f) return 1;
    if (percent > 100.0f) return 100;
    return static_cast<int>(percent);
}

// Rank 100 is still shown as a rank; rank 250 of 1000 becomes the percentile 25.
std::string cFamilyRankImg::rankText(int rank, int total) {
    const bool byRank = rank <= 100;
    const int value = byRank ? rank : rankPercent(rank, total);
    const std::string format = cStringTable::sharedClass()->getText(byRank ? "s2957" : "s3065").c_str();
    std::string out;
    // If the table text cannot be formatted with one integer, the bare number is shown.
    if (!SafeFormat::format(out, format.c_str(), "i", value)) out = std::to_string(value);
    return out;
}

// Can be called again on a live badge, because everything is hidden first. Ranks of 0 and below
// share the unranked picture, 1 to 3 pick "<scene>1" to "<scene>3", and higher ranks use the image
// number.
void cFamilyRankImg::updateRankImg(int rank, int total, const engine::Size* size) {
    clearRank();
    if (rank <= 3) {
        const std::string name = rank <= 0 ? std::string("<scene>travel_01") : "<scene>" + std::to_string(rank);
        CCZqSprite* sprite = getControlAsCCZqSprite(name.c_str());
        if (!sprite) return;
        sprite->setVisible(true);
        // Without a size the picture keeps the scale, position and running actions it got from the
        // scene.
        if (size) {
            fitInto(sprite, *size);
            sprite->stopAllActions();
        }
        return;
    }
    cImgNumber* number = getControlAsImgNumber("<imgNum>rank");
    if (!number) return;
    number->setVisible(true);
    if (size) number->SetLayoutSize(*size);
    number->SetText(ZqString(rankText(rank, total).c_str()), false);
}

// ---- ranking list row ----

cFamilyRankListSlot* cFamilyRankListSlot::node() { return made(new cFamilyRankListSlot()); }

// Fills one row from a ranking record. Without clickable no command target is set, so OnCommand()
// is not connected; the reward popup uses its rows that way.
bool cFamilyRankListSlot::initFamilyRankListSlot(const stSC_FAMILY_RANK_INFO& row, bool clickable) {
    if (!initWithMultiSceneOfFile(cFamilyMessageBox::kFile, "family_ranking_list")) {
        engine::logError("family ranking row: no scene family_ranking_list in %s", cFamilyMessageBox::kFile);
        return false;
    }
    // The record is copied, because OnCommand() needs the family id long after the caller's record
    // may be gone.
    m_info = row;
    if (clickable) setCommandTarget(this, &cFamilyRankListSlot::OnCommand);
    const stEMBLEM_INFO emblem = m_info.EmblemInfo;
    addEmblem(this, emblem);
    setLabel(this, "<_text>name", field(m_info.FamName, sizeof m_info.FamName));
    const long long score = m_info.info.FamilyRankScore;
    if (cImgNumber* points = getControlAsImgNumber("<_imgNum>RpScore")) points->SetText(ZqString(money(score).c_str()), false);
    addBadge(this, m_info.info.FamilyRank, m_info.info.FamilyRankTotCount);
    return true;
}

void cFamilyRankListSlot::setSlotEnable(bool enable) {
    if (CCZqMenuItemSprite* bg = getControlAsCCZqMenuItemSprite("<btn>bg")) bg->setEnabled(enable);
}

void cFamilyRankListSlot::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (named(command, "<btn>bg")) cNet::sharedClass()->SendCS_FAM_INFO(m_info.info.FamID, 2);
}

// ---- reward popup ----

cFamilyRankRewardPopup* cFamilyRankRewardPopup::node() { return made(new cFamilyRankRewardPopup()); }

// Both kinds share one table, with the percentile rows after the 13 rank rows: kind 1, row 2 reads
// table row 15. The range checks keep a bad kind or row from reaching the table.
const FAMILY_RANK_REWARD_INFO* cFamilyRankRewardPopup::rewardRow(int kind, int row) {
    const RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    if (!items) return nullptr;
    if (kind == 0 && row >= 0 && row < kRankRows) return items->GetFamilyRankRewad(row);
    if (kind == 1 && row >= 0 && row < kPercentRows) return items->GetFamilyRankRewad(kRankRows + row);
    return nullptr;
}

// Builds the whole popup and stops at the first essential piece that is missing. The reward row is
// checked before the list is filled, so a bad kind or row fails before any rows are made.
bool cFamilyRankRewardPopup::initFamilyRankRewardPopup(const FAMILY_RANK_INFO& own, const RankMap& rows, int rewardKind,
                                                       int rewardRowIndex) {
    if (!initWithMultiSceneOfFile(cFamilyMessageBox::kFile, "pop_family_ranking", true, kPopupOpenActionType_FadeIn)) {
        engine::logError("family rank reward: no scene pop_family_ranking in %s", cFamilyMessageBox::kFile);
        return false;
    }
    preventTouchOutside(true);
    setCommandTarget(this, &cFamilyRankRewardPopup::OnCommand);
    m_myRank = own;
    m_rows = rows;
    CCZqScrollLayer* list = getControlAsCCZqScrollLayer("<scroll>list");
    if (!list) {
        engine::logError("family rank reward: no <scroll>list");
        return false;
    }
    const FAMILY_RANK_REWARD_INFO* reward = rewardRow(rewardKind, rewardRowIndex);
    if (!reward) {
        engine::logError("family rank reward: no reward row %d of kind %d", rewardRowIndex, rewardKind);
        return false;
    }
    const std::string spr = field(reward->rewardSpr, sizeof reward->rewardSpr);
    const std::string scene = field(reward->rwwardMultiScene, sizeof reward->rwwardMultiScene);
    // Both names are needed to load the second reward's picture, so a row lacking either one
    // counts as a failure.
    if (spr.empty() || scene.empty()) {
        engine::logError("family rank reward: reward row %d of kind %d has no picture", rewardRowIndex, rewardKind);
        return false;
    }
    if (engine::Node* goods = getControl("<layer>goods1")) {
        goods->removeChildByTag(kGoodsTag, true);
        if (CCZqSprite* ring = cUtil::getStoreGoodsSprite("ring")) {
            const engine::Size size = goods->getContentSize();
            ring->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            goods->addChild(ring, 0, kGoodsTag);
        }
    }
    {
        // The block limits the lock to emptying and refilling the list; it ends before the own row
        // is built.
        CCZqScrollLock lock(list);
        list->removeAllItems();
        // The map runs in ascending key order, which is the order of the rows. OnCommand() scrolls
        // to a tag equal to a rank, so the keys have to be ranks for the jumps to find their row.
        for (const auto& entry : m_rows) {
            cFamilyRankListSlot* slot = cFamilyRankListSlot::node();
            if (slot && slot->initFamilyRankListSlot(entry.second, false)) list->addItemWithTag(slot, entry.first);
        }
    }
    if (!fillOwnRow()) return false;
    const long long rings = reward->familyRingValue;
    setLabel(this, "<text>goods1_num", money(rings));
    if (engine::Node* goods = getControl("<layer>goods2")) {
        const std::string path = "spr/" + spr;
        if (CCZqSprite* picture = CCZqSprite::spriteMultiSceneWithFile(path.c_str(), scene.c_str())) {
            picture->aniSetPlayLoop(true);
            picture->aniSetCurrentTime(0);
            fitInto(picture, goods->getContentSize());
            goods->addChild(picture);
        }
    }
    setLabel(this, "<text>goods2_name",
            cStringTable::sharedClass()->getText(field(reward->rewardString, sizeof reward->rewardString).c_str()).c_str());
    return true;
}

// Builds the own family's row below the list's data. A layout without the holder is accepted and
// returns true, but a missing row scene returns false and makes the popup's init fail.
bool cFamilyRankRewardPopup::fillOwnRow() {
    engine::Node* holder = getControl("<layer>list_my");
    if (!holder) return true;
    CCZqUILayerEx* row = CCZqUILayerEx::simpleUI(cFamilyMessageBox::kFile, "family_ranking_list_my");
    if (!row) {
        engine::logError("family rank reward: no scene family_ranking_list_my in %s", cFamilyMessageBox::kFile);
        return false;
    }
    // The row's buttons report to the popup, since the popup owns the list they scroll.
    row->setCommandTarget(this, &cFamilyRankRewardPopup::OnCommand);
    const stFAMILY_INFO& family = cFamilyManager::sharedClass()->getFamilyInfo();
    const stEMBLEM_INFO emblem = family.EmblemInfo;
    addEmblem(row, emblem);
    setLabel(row, "<_text>name", field(family.FamName, sizeof family.FamName));
    const int rank = m_myRank.FamilyRank;
    // A rank of 0 or below means unranked: the score is hidden and the "<_text>rankzero" text
    // takes its place.
    const bool ranked = rank > 0;
    if (cImgNumber* points = row->getControlAsImgNumber("<_imgNum>RpScore")) {
        points->setVisible(ranked);
        if (ranked) points->SetText(ZqString(money(m_myRank.FamilyRankScore).c_str()), false);
    }
    if (CCZqFont* zero = row->getControlAsCCZqFont("<_text>rankzero")) {
        zero->setVisible(!ranked);
        // The table text is a fallback; a text already present in the scene is kept.
        if (!ranked && zero->getText().GetLength() == 0) zero->setText(cStringTable::sharedClass()->getText("s3265").c_str());
    }
    addBadge(row, rank, m_myRank.FamilyRankTotCount);
    show(row, "<btn>OurRANK", false);
    show(row, "<btn>BestRANK", false);
    holder->removeChildByTag(kMySlotTag, true);
    holder->addChild(row, 0, kMySlotTag);
    return true;
}

// Finds the own row by its tag on every call instead of keeping a pointer; null when the holder or
// the row is missing.
CCZqUILayerEx* cFamilyRankRewardPopup::getMySlot() const {
    engine::Node* holder = getControl("<layer>list_my");
    return holder ? dynamic_cast<CCZqUILayerEx*>(holder->getChildByTag(kMySlotTag)) : nullptr;
}

void cFamilyRankRewardPopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (named(command, "<btn>ok")) {
        closePopup(nullptr);
        return;
    }
    // Both jump buttons share the code below, and this flag tells them apart. Other commands end
    // here after the click sound.
    const bool toOwn = named(command, "<btn>OurRANK");
    if (!toOwn && !named(command, "<btn>BestRANK")) return;
    if (CCZqScrollLayer* list = getControlAsCCZqScrollLayer("<scroll>list")) {
        CCZqScrollLock lock(list);
        // The target is a row tag: with an own rank of 37 the list scrolls to the row keyed 37,
        // otherwise to the row keyed 1.
        list->scrollToItemByTag(toOwn ? m_myRank.FamilyRank : 1, 0, 0.075f);
    }
    if (CCZqUILayerEx* mine = getMySlot()) {
        // The buttons swap after a jump, so the one offered next leads back to the other place.
        show(mine, "<btn>OurRANK", !toOwn);
        show(mine, "<btn>BestRANK", toOwn);
    }
}
