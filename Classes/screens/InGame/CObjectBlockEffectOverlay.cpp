// The square's lasting marks: the olympic, island and world-tour overlays in front of and behind
// the pieces, the hidden ticket, the heavy equipment, bombs, the game-over warning, the
// selection and edge marks, and the event map's currency marks.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/Maps/Conquest/CAttackObject.h"
#include "ui/CCZqSpriteACT.h"
#include "CObjectBlock.h"
#include "CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "cInGameHelper.h"
#include "ui/CCZqUILayer.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/MissionTableRecords.h"
#include "model/Data/RgnRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/cUtil.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {

// Keeps the square's longer-lived looks in step with the match and plays their endings. An overlay
// is usually a back and a front half, each an opening linked to a loop; showing, closing and
// clearing find the halves again through their tags. Olympic and island looks share the square's
// two z orders as tags, while the tour ship and the ticket have their own. Tour and island
// handlers also count the pieces on a square to decide whether a look may stay. Bombs and warnings
// follow the same pattern of tagged sprites, and the currency part turns amounts into levels and
// scene names.
constexpr const char* kOlympicSpr = "spr/GameEffectOlympic.zqspr";
constexpr const char* kIslandSpr = "spr/GameEffectIsland.zqspr";
constexpr const char* kTourSpr = "spr/GameEffectWorldTour.zqspr";
constexpr const char* kBombSpr = "spr/Gamebomb.zqspr";
constexpr const char* kWarningSpr = "spr/GameEffectBlockWarning.zqspr";
constexpr int kFrozenMap = 10;

// Gives -1 when there is no room info, which matches none of the map kinds compared below, so
// callers fall through to their ordinary case.
int mapKindNow() {
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    return room ? room->mapKind : -1;
}

CCZqSpriteACT* scene(const char* file, const char* name) { return CCZqSpriteACT::spriteMultiSceneWithFile(file, name); }

// The bomb's number: scene count + 9 of its "<scene>num" track.
void setBombNumber(CCZqSpriteACT* sprite, int count) {
    if (!sprite) return;
    // A count of 3 selects scene 12. A sprite without this track is left as it is, so the helper
    // can be used on different bomb scenes.
    const int track = sprite->aniGetTrackNo("<scene>num");
    if (track >= 0) sprite->SetTrackSceneChangeScene(track, count + 9);
}

// Five pulses of 1 s to the colour and 1 s back to white.
engine::FiniteTimeAction* warningPulses(uint8_t r, uint8_t g, uint8_t b) {
    auto* pulse = engine::Sequence::create(engine::TintTo::create(1.0f, r, g, b), engine::TintTo::create(1.0f, 255, 255, 255),
                                           nullptr);
    return engine::Repeat::create(pulse, 5);
}

}  // namespace

// Counts the pieces in play that stand on the given square, which need not be this one. With no
// piece array or no helper the result is 0, and callers then treat the square as empty. The array
// is read for kSlots entries and must be at least that long.
int CObjectBlock::seatedPiecesOn(int square) const {
    int n = 0;
    cInGameHelper* h = cInGameHelper::sharedClass();
    for (int slot = 0; slot < cInGameHelper::kSlots; ++slot) {
        CObjectPlayer* piece = g_pObjPlayer ? g_pObjPlayer[slot] : nullptr;
        if (piece && h && h->CheckPlayer(slot, true) && piece->getCurBlockNum() == square) ++n;
    }
    return n;
}

// ---- front-and-back overlays ----

void CObjectBlock::frontBackPair(const char* file, const char* backA, const char* backB, int backZ, int backTag,
                                 const char* frontA, const char* frontB, int frontZ, int frontTag) {
    if (!board()) return;
    const engine::Vec2 at = getBlockOriginByBoard();
    auto pair = [&](const char* a, const char* b, int z, int tag) {
        CCZqSpriteACT* start = scene(file, a);
        // The halves are independent: a missing opening drops its own half, loop included, and the
        // other half is still drawn. A missing loop leaves an opening that plays once.
        if (!start) return;
        start->setPosition(at);
        start->playAnimationVisible(true, false);
        if (CCZqSpriteACT* loop = scene(file, b)) {
            loop->setPosition(at);
            loop->aniSetPlayLoop(true);
            start->addNextSpr(loop, nullptr, 0);
        }
        board()->addChild(start, z, tag);
    };
    pair(backA, backB, backZ, backTag);
    pair(frontA, frontB, frontZ, frontTag);
}

void CObjectBlock::BLOCK_EFFECT_OLYMPIC_BLOCK(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_EFFECT_OLYMPIC_BLOCK, BlockArgsOne{0});
    if (!board()) return;
    // The two z orders double as tags, and the island look uses the same pair. Clearing them
    // therefore removes whichever of the two looks is up, and a square can't show both. It also
    // means these numbers must not be used as tags by other children of the board.
    board()->removeChildByTag(m_baseZorder, true);
    board()->removeChildByTag(m_frontZorder, true);
    frontBackPair(kOlympicSpr, "Olympic_a_back", "Olympic_b_back", m_baseZorder, m_baseZorder, "Olympic_a_front",
                  "Olympic_b_front", m_frontZorder, m_frontZorder);
}

void CObjectBlock::BLOCK_EFFECT_END_OLYMPIC(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_EFFECT_END_OLYMPIC, BlockArgsOne{0});
    if (!board()) return;
    board()->removeChildByTag(m_baseZorder, true);
    board()->removeChildByTag(m_frontZorder, true);
    // The closing scenes take over the tags of the look they end. A new opening or a plain delete
    // that comes while they play will then remove them too.
    BlockEffectNotLoop(m_baseZorder, m_baseZorder, getBlockOriginByBoard(), {scene(kOlympicSpr, "Olympic_c_back")});
    BlockEffectNotLoop(m_frontZorder, m_frontZorder, getBlockOriginByBoard(), {scene(kOlympicSpr, "Olympic_c_front")});
}

void CObjectBlock::BLOCK_DELETE_EFFECT_OLYMPIC(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_DELETE_EFFECT_OLYMPIC, BlockArgsOne{0});
    if (!board()) return;
    board()->removeChildByTag(m_baseZorder, true);
    board()->removeChildByTag(m_frontZorder, true);
}

void CObjectBlock::BLOCK_EFFECT_ISLAND(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_EFFECT_ISLAND, BlockArgsOne{0});
    showIslandLook(m_baseZorder, m_baseZorder, m_frontZorder, m_frontZorder);
}

// Clears both tags before it builds the pair, since frontBackPair would otherwise add a second
// look beside the first. The order and the tag are separate arguments here; BLOCK_EFFECT_ISLAND
// simply passes the same number for both.
void CObjectBlock::showIslandLook(int backZ, int backTag, int frontZ, int frontTag) {
    if (!board()) return;
    board()->removeChildByTag(backTag, true);
    board()->removeChildByTag(frontTag, true);
    frontBackPair(kIslandSpr, "island_a_back", "island_b_back", backZ, backTag, "island_b_front", "island_b_front",
                  frontZ, frontTag);
}

// Plays the ending for those halves that are really on the board, so calling it on a square with
// no look draws nothing. Mind the argument order: BlockEffectNotLoop takes the tag before the z
// order, the reverse of this method.
void CObjectBlock::closeShownIslandLook(int backZ, int backTag, int frontZ, int frontTag) {
    if (!board()) return;
    if (board()->getChildByTag(backTag))
        BlockEffectNotLoop(backTag, backZ, getBlockOriginByBoard(), {scene(kIslandSpr, "island_c_back")});
    if (board()->getChildByTag(frontTag))
        BlockEffectNotLoop(frontTag, frontZ, getBlockOriginByBoard(), {scene(kIslandSpr, "island_c_front")});
}

void CObjectBlock::BLOCK_DELETE_EFFECT_ISLAND(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_DELETE_EFFECT_ISLAND, BlockArgsOne{0});
    const stMapRgnInfo* map = CInGameData::getMapData();
    // The look stays while a piece still stands on the island square. The count is made when the
    // call runs without a delay, so pieces that arrive or leave while it is waiting are taken into
    // account. Missing map data also leaves the look alone.
    if (!board() || !map || seatedPiecesOn(map->iIslandPos) > 0) return;
    board()->removeChildByTag(m_baseZorder, true);
    board()->removeChildByTag(m_frontZorder, true);
    BlockEffectNotLoop(m_baseZorder, m_baseZorder, getBlockOriginByBoard(), {scene(kIslandSpr, "island_c_back")});
    BlockEffectNotLoop(m_frontZorder, m_frontZorder, getBlockOriginByBoard(), {scene(kIslandSpr, "island_c_front")});
}

void CObjectBlock::BLOCK_EFFECT_TOUR(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_EFFECT_TOUR, BlockArgsOne{0});
    if (!board()) return;
    const int backTag = GetTagSpaceTravelBack(), frontTag = GetTagSpaceTravelFront();
    // One half is enough to count as shown. This makes repeated calls harmless and stands in for
    // clearing the tags before frontBackPair.
    if (board()->getChildByTag(backTag) || board()->getChildByTag(frontTag)) return;
    const int kind = mapKindNow();
    // Map kinds 14 and 17 put the back half at the base order. With no room info the kind is -1,
    // so the back half takes the front order as on other maps.
    const int backZ = kind == 14 || kind == 17 ? m_baseZorder : m_frontZorder;
    frontBackPair(kTourSpr, "spaceship_a_back", "spaceship_b_back", backZ, backTag, "spaceship_a_front",
                  "spaceship_b_front", m_baseZorder, frontTag);
}

// Brings the ship in line with the travel square: no piece there removes it, a piece there with
// the ship already up changes nothing, and a piece with no ship fades one in. Because it decides
// afresh from the pieces, it can be posted as a later check without knowing what has happened in
// between.
void CObjectBlock::BLOCK_EFFECT_WAITING_TOUR(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_EFFECT_WAITING_TOUR, BlockArgsOne{0});
    const stMapRgnInfo* map = CInGameData::getMapData();
    if (!board() || !map) return;
    const int backTag = GetTagSpaceTravelBack(), frontTag = GetTagSpaceTravelFront();
    if (seatedPiecesOn(map->iTravelPos) == 0) {
        board()->removeChildByTag(frontTag, true);
        board()->removeChildByTag(backTag, true);
        return;
    }
    if (board()->getChildByTag(frontTag) || board()->getChildByTag(backTag)) return;
    auto ship = [&](const char* name, int z, int tag) {
        CCZqSpriteACT* sprite = scene(kTourSpr, name);
        if (!sprite) return;
        sprite->setPosition(getBlockOriginByBoard());
        // Goes straight to the loop without the opening animation; the fade from 0 to full in 0.5
        // s replaces it.
        sprite->playAnimationVisible(false, true);
        sprite->setOpacity(0);
        sprite->runAction(engine::FadeTo::create(0.5f, 255));
        board()->addChild(sprite, z, tag);
    };
    ship("spaceship_b_front", m_frontZorder, frontTag);
    ship("spaceship_b_back", m_baseZorder, backTag);
}

void CObjectBlock::BLOCK_EFFECT_START_TOUR(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_EFFECT_START_TOUR, BlockArgsOne{0});
    if (!board()) return;
    board()->removeChildByTag(GetTagSpaceTravelFront(), true);
    board()->removeChildByTag(GetTagSpaceTravelBack(), true);
    // The departing sprites carry no tag, so the lookups for a waiting ship don't see them and a
    // new ship can be put up while they still play.
    BlockInstantEffect(m_baseZorder, getBlockOriginByBoard(), {scene(kTourSpr, "spaceship_c_front")});
    BlockInstantEffect(m_frontZorder, getBlockOriginByBoard(), {scene(kTourSpr, "spaceship_c_back")});
    const stMapRgnInfo* map = CInGameData::getMapData();
    // Only the travel square itself posts the check, and a count of exactly 1 posts nothing. With
    // 2 pieces, for example, BLOCK_EFFECT_WAITING_TOUR runs 4 s later, counts again and shows the
    // ship if someone is still there.
    if (map && m_index == map->iTravelPos && seatedPiecesOn(m_index) != 1) BLOCK_EFFECT_WAITING_TOUR(4000, sender);
}

void CObjectBlock::BLOCK_DELETE_EFFECT_START_TOUR(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_DELETE_EFFECT_START_TOUR, BlockArgsOne{0});
    BLOCK_DELETE_EFFECT_STATR_TOUR_HELPER(GetTagSpaceTravelFront());
    BLOCK_DELETE_EFFECT_STATR_TOUR_HELPER(GetTagSpaceTravelBack());
}

// Fades out and removes the child with this tag without letting its loop come up in the meantime.
// A child that isn't an animated sprite has no chain to look after and is removed at once.
void CObjectBlock::BLOCK_DELETE_EFFECT_STATR_TOUR_HELPER(int tag) {
    engine::Node* child = board() ? board()->getChildByTag(tag) : nullptr;
    if (!child) return;
    auto* first = dynamic_cast<CCZqSpriteACT*>(child);
    if (!first) {
        board()->removeChild(child, true);
        return;
    }
    float seconds = 0.5f;
    // A linked sprite means the opening is still playing. The fade then has to finish before the
    // opening does: with 2 s left it takes 0.5 s, with 0.3 s left 0.2 s, and with 0.05 s left the
    // result is below 0, so the sprite is removed on the spot.
    if (first->getNextSpr()) {
        const float left = first->aniGetLength() - first->aniGetCurrentTime();
        seconds = left > 0.5f ? 0.5f : left - 0.1f;
        // Unlinked before the fade starts, or the loop would follow at the end of the opening,
        // during or after the fade.
        first->removeNextSpr();
        if (seconds <= 0.0f) {
            board()->removeChild(child, true);
            return;
        }
    }
    // Giving up the tag lets BLOCK_EFFECT_TOUR and BLOCK_EFFECT_WAITING_TOUR treat the ship as
    // gone while it still fades, so they can put up a new one. The action holds the node for the
    // fade plus 0.2 s, then removes it.
    child->setTag(-1);
    child->runAction(engine::Sequence::create(engine::FadeTo::create(seconds, 0), engine::DelayTime::create(0.2f),
                                              engine::RemoveSelf::create(true), nullptr));
}

// ---- lucky-item marks ----

void CObjectBlock::BLOCK_EFFECT_START_LUCKYITEM_GAMBLERS_HIDDEN_TICKET(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_EFFECT_START_GAMBLERS_HIDDEN_TICKET, BlockArgsOne{0});
    CCZqSpriteACT* openFront = GetGamblerHiddenTicketOepnFrontSprite();
    CCZqSpriteACT* idleFront = GetGamblerHiddenTicketIdleFrontSprite();
    CCZqSpriteACT* closeFront = GetGamblerHiddenTicketCloseFrontSprite();
    CCZqSpriteACT* openBack = GetGamblerHiddenTicketOepnBackSprite();
    CCZqSpriteACT* idleBack = GetGamblerHiddenTicketIdleBackSprite();
    CCZqSpriteACT* closeBack = GetGamblerHiddenTicketCloseBackSprite();
    // All six or nothing: a half-drawn ticket would stay on the square.
    if (!openFront || !idleFront || !closeFront || !openBack || !idleBack || !closeBack || !m_blockSprite) return;
    const int backZ = mapKindNow() == kFrozenMap ? 9 : m_depthNum + 1;
    const int topZ = CObjectBoard::m_blockEffectTopZorder;
    idleFront->aniSetPlayLoop(true);
    idleBack->aniSetPlayLoop(true);
    // One leftover half counts as a ticket already held. The old look is then closed before the
    // new one opens: close, open, idle on both sides. Without a held ticket the chain begins with
    // open.
    const bool held = m_blockSprite->getChildByTag(kTagTicketFront) || m_blockSprite->getChildByTag(kTagTicketBack);
    if (held) {
        m_blockSprite->removeChildByTag(kTagTicketFront, true);
        m_blockSprite->removeChildByTag(kTagTicketBack, true);
        for (CCZqSpriteACT* s : {closeFront, openFront, closeBack, openBack}) s->setVolatilize(true);
        closeFront->playAnimationVisible(true, false);
        closeBack->playAnimationVisible(true, false);
        openFront->addNextSpr(idleFront, nullptr, 0);
        closeFront->addNextSpr(openFront, nullptr, 0);
        openBack->addNextSpr(idleBack, nullptr, 0);
        closeBack->addNextSpr(openBack, nullptr, 0);
        // Only the heads of the chains are added, under the tags that mark a held ticket. The next
        // start or end call looks for exactly these two.
        m_blockSprite->addChild(closeFront, topZ, kTagTicketFront);
        m_blockSprite->addChild(closeBack, backZ, kTagTicketBack);
        return;
    }
    openFront->playAnimationVisible(true, false);
    openFront->addNextSpr(idleFront, nullptr, 0);
    openBack->playAnimationVisible(true, false);
    openBack->addNextSpr(idleBack, nullptr, 0);
    m_blockSprite->addChild(openFront, topZ, kTagTicketFront);
    m_blockSprite->addChild(openBack, backZ, kTagTicketBack);
}

void CObjectBlock::BLOCK_EFFECT_END_LUCKYITEM_GAMBLERS_HIDDEN_TICKET(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_EFFECT_END_GAMBLERS_HIDDEN_TICKET, BlockArgsOne{0});
    // The ending needs both halves. If one is missing nothing changes, so the closing animation
    // isn't played for a ticket that isn't fully there.
    if (!m_blockSprite || !m_blockSprite->getChildByTag(kTagTicketFront) || !m_blockSprite->getChildByTag(kTagTicketBack))
        return;
    m_blockSprite->removeChildByTag(kTagTicketFront, true);
    m_blockSprite->removeChildByTag(kTagTicketBack, true);
    if (CCZqSpriteACT* front = GetGamblerHiddenTicketCloseFrontSprite()) {
        front->playAnimationVisible(true, false);
        // The closing sprites get tags of their own. Under the held tags, a new ticket arriving
        // during the closing would be taken for a second one and play a needless close first.
        m_blockSprite->addChild(front, CObjectBoard::m_blockEffectTopZorder, kTagTicketEndFront);
    }
    if (CCZqSpriteACT* back = GetGamblerHiddenTicketCloseBackSprite()) {
        back->playAnimationVisible(true, false);
        m_blockSprite->addChild(back, m_depthNum + 1, kTagTicketEndBack);
    }
}

void CObjectBlock::BLOCK_EFFECT_LUCKY_ITEM_BEST_HEAVEY_EQUIP(int delayMs, CStateMachine* sender, int a, int slot,
                                                               int skill) {
    if (delayMs > 0)
        return post(delayMs, sender, BLOCK_TEL_EFFECT_LUCKY_ITEM_BEST_HEAVEY_EQUIP, BlockArgsThreeWords{a, slot, skill});
    cInGameHelper* h = cInGameHelper::sharedClass();
    cDataFileManager* files = cDataFileManager::sharedClass();
    // The player is needed for the character type alone; an empty slot is looked up with type -1
    // instead of giving up.
    cPlayer* player = h ? h->GetPlayerInfo(slot) : nullptr;
    if (!files || !board()) return;
    const stSKillEffectChangeInfo* info =
        files->getSkillChangeInfo(skill, a, player ? cUtil::GetCharType(player) : -1, "BlockEffect");
    if (!info) return;
    char file[65] = {}, name[65] = {};
    // The record is read by byte position: 64 bytes of file name at 76, directly followed by 64
    // bytes of scene name at 140. The buffers have 65 zeroed bytes, so a name that fills its field
    // still ends in a terminator.
    std::memcpy(file, info->raw + 76, 64);
    std::memcpy(name, info->raw + 140, 64);
    // Opposite sides share a picture: m_side 0 and 2 use the "_LT,RB" scene, 1 and 3 use "_LB,RT".
    const std::string sceneName = std::string(name) + ((m_side + 1) % 2 == 1 ? "_LT,RB" : "_LB,RT");
    CCZqSpriteACT* sprite = scene(file, sceneName.c_str());
    if (!sprite) return;
    sprite->setPosition(getBlockOriginByBoard());
    sprite->playAnimationVisible(true, false);
    board()->addChild(sprite, m_baseZorder + 21);
}

// ---- bombs ----

int CObjectBlock::BLOCK_EFFECT_BOMB(int delayMs, CStateMachine* sender, const SScSetBomberUpdate& record) {
    if (delayMs > 0) {
        post(delayMs, sender, BLOCK_TEL_EFFECT_BOMB, record);
        return 0;
    }
    engine::Node* parent = getParent();
    if (!parent) return 0;
    // Stored before the drawing branches because BLOCK_EFFECT_BOMB_FIRE_EFFECT later picks its
    // scene from this count. The field is a signed byte, so the count has to fit one.
    m_structInfo.cBomb = static_cast<int8_t>(record.iBombCnt);
    // Serves as both z order and tag. The bomb under this tag is the one that counting up,
    // clearing and firing look for.
    const int z = m_baseZorder + 10;
    const engine::Vec2 at = getBlockCenterByBoard();
    if (record.bClear != 0) {
        parent->removeChildByTag(z, true);
        if (CCZqSpriteACT* clear = scene(kBombSpr, "Bomb_Block_c")) {
            setBombNumber(clear, record.iBombCnt);
            clear->setPosition(at);
            clear->playAnimationVisible(true, false);
            // Added without the tag, so a bomb placed while this one is still vanishing isn't
            // confused with it.
            parent->addChild(clear, z);
        }
        return 0;
    }
    // A count of 0 or 1 is a new bomb: the opening plays and leads into the idle look, which
    // already carries the number. From 2 on the bomb on the square is updated instead.
    if (record.iBombCnt < 2) {
        parent->removeChildByTag(z, true);
        CCZqSpriteACT* start = scene(kBombSpr, "Bomb_Block_a");
        if (!start) return 0;
        start->setPosition(at);
        start->playAnimationVisible(true, false);
        if (CCZqSpriteACT* idle = scene(kBombSpr, "Bomb_Block_b")) {
            idle->aniSetPlayLoop(true);
            setBombNumber(idle, record.iBombCnt);
            start->addNextSpr(idle, nullptr, 0);
        }
        cInGameHelper* h = cInGameHelper::sharedClass();
        if (h && h->GetMyPlayerInfoInGame()) {
            const int mine = h->GetMyControlPlayerServerPnumByNowTurn();
            const bool owned = m_structInfo.bOwnerFlag != 0;
            // Friendly means that the square is owned, and by the player in control this turn or
            // by a team mate. A square with no owner isn't friendly, and neither is an enemy's.
            // The verdict is skipped when there is no info for the local player.
            const bool friendly = owned && (m_structInfo.OwnerServPNum == mine ||
                                            (h->getTeamPlayerNum(h->GetPNum_ByServPN(mine)) >= 0 &&
                                             !h->checkEnemyBySvrPnum(m_structInfo.OwnerServPNum, mine)));
            if (CCZqSpriteACT* verdict = scene(kBombSpr, friendly ? "Bomb_stop" : "Bomb_pung")) {
                verdict->setPosition(at + engine::Vec2(0, 20));
                verdict->playAnimationVisible(true, false);
                parent->addChild(verdict, z);
            }
        }
        parent->addChild(start, z, z);
        return static_cast<int>(1000.0f * start->aniGetLength());
    }
    auto* bomb = dynamic_cast<CCZqSpriteACT*>(parent->getChildByTag(z));
    // Counting up can arrive with no bomb on the square. The idle look is then created directly,
    // without the opening, so that there is something to number.
    if (!bomb) {
        bomb = scene(kBombSpr, "Bomb_Block_b");
        if (!bomb) return 0;
        bomb->setPosition(at);
        bomb->playAnimationVisible(false, true);
        parent->addChild(bomb, z, z);
    }
    setBombNumber(bomb, record.iBombCnt);
    if (CCZqSpriteACT* up = scene(kBombSpr, "Bomb_up")) {
        up->playAnimationVisible(true, false);
        // A child of the bomb, so it moves and scales with it during the pulse below, 0.2 s up to
        // 1.2 and 0.2 s back to 1.
        bomb->addChild(up);
    }
    bomb->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.2f), engine::ScaleTo::create(0.2f, 1.0f),
                                             nullptr));
    return 0;
}

// Replaces the bomb with its explosion. The sprite is an attack object that carries the fight's
// values along, and its animation script calls callBackTriggerBomb on it, which ties the follow-up
// to the animation rather than to a timer.
void CObjectBlock::BLOCK_EFFECT_BOMB_FIRE_EFFECT(int delayMs, CStateMachine* sender, int defence, int attack,
                                                 double damage, int kind) {
    if (delayMs > 0)
        return post(delayMs, sender, BLOCK_TEL_EFFECT_BOMB_FIRE_EFFECT, BlockArgsBombFire{defence, attack, damage, kind});
    engine::Node* parent = getParent();
    if (!parent) return;
    const int z = m_baseZorder + 10;
    parent->removeChildByTag(z, true);
    CAttackObject* fire = CAttackObject::spriteMultiSceneWithFile(kBombSpr, "Bomb_Block_d");
    if (!fire) return;
    const int track = fire->aniGetTrackNo("flag");
    // The explosion's look depends on the count last stored by BLOCK_EFFECT_BOMB, so that call has
    // to come first.
    if (track >= 0) fire->SetTrackSceneChangeScene(track, m_structInfo.cBomb);
    fire->setDefenceRgnNum(defence);
    fire->setAttackRgnNum(attack);
    fire->setDiceDamage(damage);
    fire->setAttackKindType(kind);
    // The values and the callback are set before the animation starts, so a trigger early in the
    // animation already finds them in place.
    fire->scriptTarget(fire, &CAttackObject::callBackTriggerBomb);
    fire->setPosition(getBlockCenterByBoard());
    fire->playAnimationVisible(true, false);
    parent->addChild(fire, z);
}

// ---- the game-over warning ----

float CObjectBlock::BlockGameoverWarningLogic(int kind) {
    if (kind != 0 && kind != 1) return 0.0f;
    if (m_blockSprite) {
        // A running tint is stopped first, since two would fight over the colour. The new pulses
        // start from whatever colour the old ones had reached and still end on white.
        m_blockSprite->stopActionByTag(kTagWarningTint);
        engine::Action* pulses = kind == 1 ? warningPulses(255, 247, 0) : warningPulses(255, 55, 55);
        pulses->setTag(kTagWarningTint);
        m_blockSprite->runAction(pulses);
    }
    // Loops a sprite on the square itself and removes it after the given time. The loop has no end
    // of its own, so the timed removal is what takes it away.
    auto attach = [this](CCZqSpriteACT* sprite, float seconds) {
        if (!sprite) return;
        sprite->playAnimationVisible(false, true);
        sprite->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::RemoveSelf::create(true),
                                                   nullptr));
        addChild(sprite);
    };
    if (kind == 1) {
        CCZqSpriteACT* yellow = GetBlockWarningYellowSprite();
        const float length = yellow ? yellow->aniGetLength() : 0.0f;
        attach(yellow, length);
        return length;
    }
    const bool corner = isCorner(m_index, m_lineBlockNum);
    char name[32];
    // The four sides have an arrow each, 01 to 04 for m_side 0 to 3, and corners share number 05.
    // The laser names follow the same rule.
    if (corner) std::snprintf(name, sizeof name, "Eft_Arrow_05");
    else std::snprintf(name, sizeof name, "Eft_Arrow_0%d", m_side + 1);
    CCZqSpriteACT* arrow = scene(kWarningSpr, name);
    // The arrow's length sets the time for the laser and the red mark as well, so that the three
    // disappear together.
    const float length = arrow ? arrow->aniGetLength() : 0.0f;
    auto onBoard = [&](CCZqSpriteACT* sprite, int z, int tag) {
        if (!board()) return;
        // The tag includes the square index, so a repeated warning replaces this square's own
        // marks and leaves those of other squares. The fade-in and the timed removal run side by
        // side, so the 0.5 s of fading is part of the time shown.
        board()->removeChildByTag(tag, true);
        if (!sprite) return;
        sprite->playAnimationVisible(false, true);
        sprite->setPosition(getBlockPositionByPlayer());
        sprite->setOpacity(0);
        sprite->runAction(engine::FadeTo::create(0.5f, 255));
        sprite->runAction(engine::Sequence::create(engine::DelayTime::create(length), engine::RemoveSelf::create(true),
                                                   nullptr));
        board()->addChild(sprite, z, tag);
    };
    onBoard(arrow, CObjectBoard::m_blockEffectTopZorder + 2, m_index + kTagWarningArrow);
    if (corner) std::snprintf(name, sizeof name, "Eft_Laser_05");
    else std::snprintf(name, sizeof name, "Eft_Laser_0%d", m_side + 1);
    onBoard(scene(kWarningSpr, name), CObjectBoard::m_blockEffectTopZorder - 1, m_index + kTagWarningLaser);
    attach(GetBlockWarningRedSprite(), length);
    return length;
}

// ---- the event map's currency marks ----

int CObjectBlock::currencyLevel(int64_t n, int64_t a, int64_t b) {
    if (n < a) return 1;
    // A step of 0 (a bad table row) stays at the first level rather than dividing by it.
    if (b <= 0) return 1;
    const int64_t over = n - a;
    // Rounds up by looking at the remainder. Adding b - 1 before the division would do the same
    // but could overflow for a very large step.
    const int64_t steps = over / b + (over % b != 0 ? 1 : 0);
    return static_cast<int>(std::min<int64_t>(5, steps + 1));
}

std::string CObjectBlock::currencySceneName(const char* prefix, int level) {
    char name[96];
    std::snprintf(name, sizeof name, "%s_%d", prefix, level);
    return name;
}

// Level comes before variant: prefix "coin", level 3, variant 2 gives "coin_3_idle_2". The plain
// and end names share the start, "coin_3" and "coin_3_end". Names are cut at 95 characters.
std::string CObjectBlock::currencyIdleSceneName(const char* prefix, int level, int variant) {
    char name[96];
    std::snprintf(name, sizeof name, "%s_%d_idle_%d", prefix, level, variant);
    return name;
}

std::string CObjectBlock::currencyEndSceneName(const char* prefix, int level) {
    char name[96];
    std::snprintf(name, sizeof name, "%s_%d_end", prefix, level);
    return name;
}

CCZqUILayer* CObjectBlock::GetCurrencyEventBarLayer(const MAP_EVENT_INFO* event, int which) {
    if (!event || (which != 0 && which != 1)) return nullptr;
    const char* field = which == 0 ? event->cCurrencyImg1 : event->cCurrencyImg2;
    // The field may fill its array without a terminator, so the length is bounded. The bound is
    // the size of the first field for both, so the two fields must keep the same size.
    const std::string prefix(field, strnlen(field, sizeof(event->cCurrencyImg1)));
    char line[24];  // fits any int
    // The prefix and this part are joined with nothing between them, so a separator has to be part
    // of the prefix.
    std::snprintf(line, sizeof line, "line_%d", m_side + 1);
    return CCZqUILayer::simpleUI("spr/EventMap.zqspr", (prefix + line).c_str());
}

engine::Vec2 CObjectBlock::GetCurrencyEventEffectPos() {
    char name[32];
    std::snprintf(name, sizeof name, "line_coin_%d", m_side + 1);
    // The layout is loaded just to read where its coin sits and isn't added to the scene. A
    // missing layout or coin gives the zero vector, which a caller can't tell from a real position
    // at the origin.
    CCZqUILayer* layer = CCZqUILayer::simpleUI("spr/EventMap.zqspr", name);
    engine::Node* coin = layer ? layer->getControl("<layer>coin") : nullptr;
    if (!coin) return engine::Vec2();
    const engine::Rect box = coin->getBoundingBox();
    // The middle of the box: origin (10, 20) with size 30 by 40 gives (25, 40).
    return engine::Vec2(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
}

void CObjectBlock::callbackCurrencyEffectEnd(engine::Node* sender) {
    (void)sender;
    if (!board()) return;
    auto* amount = dynamic_cast<CCZqSpriteACT*>(board()->getChildByTag(m_index + kTagCurrencyAmount));
    auto* next = dynamic_cast<CCZqSpriteACT*>(board()->getChildByTag(m_index + kTagCurrencyNext));
    engine::Node* bar = board()->getChildByTag(m_index + kTagCurrencyBar);
    // With the three parts present, the amount gives way to the next look and the bar. The amount
    // is hidden and stopped but stays on the board under its tag. If one part is missing, the lone
    // sprite below is ended instead.
    if (amount && next && bar) {
        amount->setVisible(false);
        amount->stopAnimation();
        next->setVisible(true);
        next->playAnimation();
        bar->setVisible(true);
        return;
    }
    if (auto* single = dynamic_cast<CCZqSpriteACT*>(board()->getChildByTag(m_index + kTagCurrencySingle))) {
        single->setVisible(false);
        single->stopAnimation();
        // Removal comes last because the board may hold the final reference; the sprite mustn't be
        // touched after this.
        single->removeFromParentAndCleanup(true);
    }
}

