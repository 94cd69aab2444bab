// What stands on a square: land and resorts, villa, building, hotel, landmark, tower and the
// neutral building, their removal (the abduction among them), the anchors they are drawn at and
// the resort and tower art.
#include <cstdio>
#include <cstring>
#include <string>

#include "ui/CCZqSpriteACT.h"
#include "CObjectBlock.h"
#include "CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Maps/Taxi/TaxiMap.h"
#include "screens/InGame/Maps/Taxi/TaxiMapPlayer.h"
#include "cInGameHelper.h"
#include "ui/CCZqSprite.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CRgnInfo.h"
#include "model/cUtil.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"

namespace {

// Tells resort squares from plain ones. Building and removing land both branch on this answer, so
// a square type added here changes the two together; if they disagreed, the removal would look for
// a piece that was not drawn.
bool isTourist(int posType) { return posType == PosType_Tour || posType == PosType_Beach; }

// Gives an effect's offset from the square's base. Zero can be a genuine offset, so *found is what
// tells a recorded entry from a missing one; found is written on each call and must not be null.
engine::Vec2 effectOffset(const CObjectBlock* block, const char* activity, const char* effect, bool* found) {
    const _stateSprite* record = block->getEffect(ZqString(activity), ZqString(effect));
    *found = record != nullptr;
    return record ? record->linkBound.origin : engine::Vec2();
}

}  // namespace

// ---- anchors ----

void CObjectBlock::initBlockObjPosition() {
    const engine::Vec2 base = getPosition() + engine::Vec2(0, kRaise);
    // Fills the whole table first, so an anchor whose effect has no record below still points at
    // the raised base of the square.
    for (engine::Vec2& anchor : m_anchors) anchor = base;
    m_anchors[kAnchorBase] = base;
    static const char* const kinds[] = {"Resort0", "Resort1", "Resort2", "Land", "Villa", "Building", "Hotel", "LandMark"};
    for (int i = 0; i < 8; ++i) {
        bool found = false;
        // The position of a name in kinds is its distance from kAnchorResort0, so the list and the
        // anchor constants must keep the same order. "Land" at index 3, for example, is stored at
        // kAnchorResort0 + 3.
        const engine::Vec2 offset = effectOffset(this, kinds[i], "effectStart", &found);
        if (found) m_anchors[kAnchorResort0 + i] = base + offset;
    }
    bool found = false;
    const engine::Vec2 blackOut = effectOffset(this, "Buff_BlackOut", "KeepEffect", &found);
    if (found) m_anchors[kAnchorBlackOut] = base + blackOut;
    m_anchors[kAnchorGauge] = m_anchors[kAnchorGauge2] = base;
    const engine::Vec2 centre = getBlockCenterByBoard();
    for (int i = 0; i < 3; ++i) m_anchors[kAnchorEffect0 + i] = base + centre;
    const engine::Rect character =
        CCZqSpriteACT::getTrigerRectFromScriptTrack(kSprFile, m_multiScene.c_str(), "<bound>character");
    // The character anchor is the centre of the scene's bound rectangle and, unlike the others,
    // does not have the base added. A box at (10, 20) sized 40 by 60 gives (30, 50).
    m_anchors[kAnchorCharacter] =
        engine::Vec2(character.origin.x + character.size.width / 2, character.origin.y + character.size.height / 2);
}

// ---- region record ----

const stRgnInfo* CObjectBlock::regionRecordOf(int square) const {
    // Each link may be absent, so the chain is walked with null checks and the caller gets nullptr
    // when the game data, the map or the room is missing. Callers must test the result before
    // reading it.
    const CRgnInfo* rgn = gGlobal ? gGlobal->getRgnInfo() : nullptr;
    const stMapRgnInfo* map = rgn ? rgn->GetMapRgnInfo(m_mapKind) : nullptr;
    const ROOMINFO* room = gGlobal ? gGlobal->getRoomInfo() : nullptr;
    if (!map || !room) return nullptr;
    const int seed = room->seedType;
    // Both indexes are checked before the table is touched, since the seed comes from the room and
    // the square from the caller. A negative or too large value gives nullptr.
    if (seed < 0 || seed >= RGN_SEED_COUNT || square < 0 || square >= RGN_MAX_SQUARES) return nullptr;
    return &map->stBlock[seed][square];
}

const stRgnInfo* CObjectBlock::regionRecord() const { return regionRecordOf(m_index); }

// ---- land and resorts ----

void CObjectBlock::BLOCK_BUILD_LAND(int delayMs, CStateMachine* sender, int colour, int mode) {
    // A positive delay turns the call into a message carrying the same arguments and leaves the
    // square as it is; the work below runs for a delay of zero or less. The other BLOCK_ methods
    // follow this pattern.
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_BUILD_LAND, BlockArgsColourMode{colour, mode});
    const stRgnInfo* record = regionRecord();
    if (!record) return;
    m_lastColour = colour;
    if (isTourist(record->iPosType)) {
        // On a resort square the toll count doubles as the resort level: 1 draws Resort0, 2 draws
        // Resort1, and 3 or more draws Resort2. At zero nothing is drawn.
        const int level = m_structInfo.iPayTollCnt;
        if (level > 0) {
            const char* name = level == 1 ? "Resort0" : level == 2 ? "Resort1" : "Resort2";
            manageStruct(name, m_baseZorder + kTagLand, colour, true, mode, -1);
        }
    } else {
        // Plain land hands on twice the colour, so colour 3 goes in as 6, while a resort gets the
        // colour itself. The removal has to use the same factors.
        manageStruct("Land", m_baseZorder + kTagLand, colour * 2, true, mode, -1);
    }
    // Remembers the level just handled. BLOCK_DESTROY_LAND names its art from this copy, because
    // the count in m_structInfo may have changed by then.
    m_resortLevel = m_structInfo.iPayTollCnt;
}

// Works from the remembered m_resortLevel rather than the current toll count, so the piece taken
// away is the one that was put up. Without a region record it leaves the square untouched.
void CObjectBlock::BLOCK_DESTROY_LAND(int delayMs, CStateMachine* sender, int colour, int mode) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_DESTROY_LAND, BlockArgsColourMode{colour, mode});
    const stRgnInfo* record = regionRecord();
    if (!record) return;
    if (!isTourist(record->iPosType)) {
        manageStruct("Land", m_baseZorder + kTagLand, colour * 2, false, mode, -1);
        return;
    }
    if (m_resortLevel > 0) {
        // Caps the level just as the build does: a remembered level of 5 becomes 3 and names
        // "Resort2". A level of 0 means no resort was drawn, so this step is skipped.
        const int level = m_resortLevel > 3 ? 3 : m_resortLevel;
        const std::string name = "Resort" + std::to_string(level - 1);
        manageStruct(name.c_str(), m_baseZorder + kTagLand, colour, false, mode, -1);
    }
    // Brings the remembered level back in line with the record, so a second removal works from the
    // count as it stands now.
    m_resortLevel = m_structInfo.iPayTollCnt;
}

// ---- villa, building, hotel ----

void CObjectBlock::BLOCK_BUILD_VILLA(int delayMs, CStateMachine* sender, int colour, int mode) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_BUILD_VILLA, BlockArgsColourMode{colour, mode});
    m_lastColour = colour;
    // Villa, building and hotel hand on colour * 6 when built and colour * 3 when removed, so
    // colour 2 goes in as 12 here and as 6 in BLOCK_DESTROY_VILLA.
    manageStruct("Villa", m_baseZorder + kTagVilla, colour * 6, true, mode, -1);
}

void CObjectBlock::BLOCK_BUILD_BUILDING(int delayMs, CStateMachine* sender, int colour, int mode) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_BUILD_BUILDING, BlockArgsColourMode{colour, mode});
    m_lastColour = colour;
    manageStruct("Building", m_baseZorder + kTagBuilding, colour * 6, true, mode, -1);
}

void CObjectBlock::BLOCK_BUILD_HOTEL(int delayMs, CStateMachine* sender, int colour, int mode) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_BUILD_HOTEL, BlockArgsColourMode{colour, mode});
    m_lastColour = colour;
    manageStruct("Hotel", m_baseZorder + kTagHotel, colour * 6, true, mode, -1);
}

void CObjectBlock::BLOCK_DESTROY_VILLA(int delayMs, CStateMachine* sender, int colour, int mode) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_DESTROY_VILLA, BlockArgsColourMode{colour, mode});
    // Mode 2 leaves manageStruct out altogether: abductStruct finds the node by its tag and
    // removes it itself, and the colour plays no part. The building and hotel removals do the
    // same.
    if (mode == 2) return abductStruct(kTagVilla);
    manageStruct("Villa", m_baseZorder + kTagVilla, colour * 3, false, mode, -1);
}

void CObjectBlock::BLOCK_DESTROY_BUILDING(int delayMs, CStateMachine* sender, int colour, int mode) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_DESTROY_BUILDING, BlockArgsColourMode{colour, mode});
    if (mode == 2) return abductStruct(kTagBuilding);
    manageStruct("Building", m_baseZorder + kTagBuilding, colour * 3, false, mode, -1);
}

void CObjectBlock::BLOCK_DESTROY_HOTEL(int delayMs, CStateMachine* sender, int colour, int mode) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_DESTROY_HOTEL, BlockArgsColourMode{colour, mode});
    if (mode == 2) return abductStruct(kTagHotel);
    manageStruct("Hotel", m_baseZorder + kTagHotel, colour * 3, false, mode, -1);
}

// A flying saucer takes the structure: the beam plays where it stands while the structure,
// centred on its box, waits a second, then rises and shrinks away.
void CObjectBlock::abductStruct(int offset) {
    // Structures use one number, m_baseZorder plus an offset, as both tag and z-order. The saucer
    // below gets it as z-order only, so a lookup by tag does not find it.
    const int tag = m_baseZorder + offset;
    auto* structure = dynamic_cast<CCZqSprite*>(getChildByTag(tag));
    if (!structure) return;
    if (auto* ufo = CCZqSpriteACT::spriteWithFile("spr/GameEffectBlackOut.zqspr")) {
        if (ufo->setSceneWithName("UFO_1", true)) {
            // Has to come before the structure is moved by half its box further down, otherwise
            // the beam would be shifted with it.
            ufo->setPosition(structure->getPosition());
            ufo->setVolatilize(true);
            ufo->playAnimationVisible(true, false);
            addChild(ufo, tag);
        }
    }
    engine::Rect box;
    if (structure->aniGetBoundingRect(&box, false))
        structure->setPosition(structure->getPosition() + engine::Vec2(box.size.width / 2, box.size.height / 2));
    // Gives up the tag at once, so for the two seconds of the animation a lookup finds no
    // structure here and a new one can take the slot.
    structure->setTag(-1);
    structure->runAction(engine::Sequence::create(
        engine::DelayTime::create(1.0f),
        engine::EaseBackInOut::create(engine::Spawn::create(engine::MoveBy::create(1.0f, engine::Vec2(0, 50)),
                                                            engine::ScaleTo::create(1.0f, 0.0f), nullptr)),
        nullptr));
    // Runs beside the first sequence, whose one second of waiting and one of movement also add up
    // to 2.0 seconds. Changing either duration above means changing this one, or the node goes too
    // early or lingers.
    structure->runAction(engine::Sequence::create(engine::DelayTime::create(2.0f), engine::RemoveSelf::create(true),
                                                  nullptr));
}

// ---- landmark ----

void CObjectBlock::BLOCK_BUILD_LANDMARK(int delayMs, CStateMachine* sender, int colour, int mode) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_BUILD_LANDMARK, BlockArgsColourMode{colour, mode});
    m_lastColour = colour;
    showProtectionMarker(colour);
    // In mode 9 the land, villa, building and hotel nodes are dropped at once, without a removal
    // animation. In other modes they are left for someone else to clear.
    if (mode == 9)
        for (int offset : {kTagLand, kTagVilla, kTagBuilding, kTagHotel}) removeChildByTag(m_baseZorder + offset, true);
    // A landmark's art depends on the square, not on the colour: m_index - 1 is passed, so square
    // 5 gives 4. The removal must pass the same number.
    manageStruct("LandMark", m_baseZorder + kTagLandmark, m_index - 1, true, mode, -1);
}

void CObjectBlock::BLOCK_DESTROY_LANDMARK(int delayMs, CStateMachine* sender, int colour, int mode) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_DESTROY_LANDMARK, BlockArgsColourMode{colour, mode});
    // The index argument is taken by the square number, so the colour travels in the last
    // argument, where the other structures pass -1.
    manageStruct("LandMark", m_baseZorder + kTagLandmark, m_index - 1, false, mode, colour);
}

// An owner whose skills protect his landmark shows the marker while his piece stands on it.
void CObjectBlock::showProtectionMarker(int colour) {
    (void)colour;
    if (g_pScriptSystem && g_pScriptSystem->IsScriptLayer()) return;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const int slot = helper->GetPNum_ByServPN(m_structInfo.OwnerServPNum);
    // The slot comes from a lookup by the owner's server number, so it is checked before it is
    // used to ask for skills or a piece.
    if (!helper->CheckPlayer(slot, false)) return;
    // Skill types 114 and 709 count on every map, while 186 counts only when the map kind is 17.
    const bool skilled = cUtil::getEquipSkillItemSkillType(slot, 114) || cUtil::getEquipSkillItemSkillType(slot, 709) ||
                         (m_mapKind == 17 && cUtil::getEquipSkillItemSkillType(slot, 186));
    CObjectPlayer* piece = CInGameData::sharedClass()->getObjectPlayer(slot);
    if (!skilled || !piece || piece->getCurBlockNum() != m_index) return;
    engine::Node* stage = board();
    // The marker hangs on the board, which the squares share, so its tag includes m_index. One
    // that is already there ends the call, which keeps repeated calls from stacking markers.
    if (!stage || stage->getChildByTag(m_index + kTagProtectMarker)) return;
    // On the taxi map an owner who rides the taxi passes by: no marker for him.
    if (m_mapKind == 17) {
        const TaxiMapPlayer* piece = TaxiMap::getMapPlayer(slot);
        if (piece && piece->isRiding()) return;
    }
    CCZqSpriteACT* start = GetOneMomentStopStartSprite();
    CCZqSpriteACT* idle = GetOneMomentStopIdleSprite();
    // Either sprite may be missing. With both, the start plays and hands over to the idle; with
    // one, that one is shown by itself.
    CCZqSpriteACT* shown = start ? start : idle;
    if (!shown) return;
    if (start && idle) start->addNextSpr(idle, nullptr, 0);
    shown->setPosition(getBlockPositionByPlayer());
    stage->addChild(shown, m_baseZorder + 1, m_index + kTagProtectMarker);
}

CCZqSpriteACT* CObjectBlock::GetOneMomentStopStartSprite() {
    CCZqSpriteACT* sprite = getEffectStartSpr(ZqString("OneMomentStop"), 0, -1);
    if (sprite) sprite->setVolatilize(true);
    return sprite;
}

CCZqSpriteACT* CObjectBlock::GetOneMomentStopIdleSprite() { return getEffectKeepSpr(ZqString("OneMomentStop"), 0, -1); }

// ---- neutral building and tower ----

void CObjectBlock::BLOCK_BUILD_NEUTRALITY(int delayMs, CStateMachine* sender, int a, int b) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_BUILD_NEUTRALITY, BlockArgsTwoWords{a, b});
    // The neutral building takes the land slot, so whatever holds that tag goes first. This
    // happens before the art is loaded, so if loading fails the slot stays empty.
    removeChildByTag(m_baseZorder + kTagLand, true);
    auto* build = CCZqSpriteACT::spriteWithFile("spr/GameStructLand.zqspr");
    if (!build || !build->setSceneWithName("black_build_1", true)) return;
    build->setPosition(onSquare(getAnchor(kAnchorBase)));
    // The lasting scene is optional: if it cannot be loaded, the build scene is still added, just
    // without a successor.
    if (auto* keep = CCZqSpriteACT::spriteWithFile("spr/GameStructLand.zqspr"))
        if (keep->setSceneWithName("BLACK_1", true)) build->addNextSpr(keep, nullptr, 0);
    addChild(build, m_baseZorder + kTagLand, m_baseZorder + kTagLand);
}

void CObjectBlock::BLOCK_DESTROY_NEUTRALITY(int delayMs, CStateMachine* sender, int a, int b) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_DESTROY_NEUTRALITY, BlockArgsTwoWords{a, b});
    removeChildByTag(m_baseZorder + kTagLand, true);
    auto* once = CCZqSpriteACT::spriteWithFile("spr/GameStructLand.zqspr");
    if (!once || !once->setSceneWithName("black_build_1", true)) return;
    once->setPosition(onSquare(getAnchor(kAnchorBase)));
    // The wait is read from the sprite's own length, which is why the scene must be set first.
    // Until then the sprite keeps the land tag, so a neutral build arriving meanwhile clears it.
    once->runAction(engine::Sequence::create(engine::DelayTime::create(once->aniGetLength()),
                                             engine::RemoveSelf::create(true), nullptr));
    addChild(once, m_baseZorder + kTagLand, m_baseZorder + kTagLand);
}

// ---- visibility switches ----

void CObjectBlock::setStructVisible(int offset, bool show) {
    // The offset is one of the kTag values, not a full tag. A structure that is not standing is
    // silently skipped, and the wish is not remembered for one built later.
    if (engine::Node* structure = getChildByTag(m_baseZorder + offset)) structure->setVisible(show);
}

// ---- resort and tower art ----

std::string CObjectBlock::resortSceneName(int kind, int side, int level) {
    // Kinds 0, 1 and 2 select the letters a, b and c, and the side counts from 0 but is written
    // from 1. Kind 1, side 0, level 3 gives "1_b_3".
    static const char* const forms[3] = {"%d_a_%d", "%d_b_%d", "%d_c_%d"};
    // The empty name is the signal for "no such art"; getResortSpr and getTowerSpr test for it
    // before they load a file.
    if (kind < 0 || kind > 2) return std::string();
    char scene[32];
    std::snprintf(scene, sizeof scene, forms[kind], side + 1, level);
    return scene;
}

std::string CObjectBlock::towerSceneName(int kind, int side, int topCount, int colour) {
    std::string scene = resortSceneName(kind, side, topCount);
    if (scene.empty()) return scene;
    // Only a tower with a top count of 0 carries the colour in its name: kind 0, side 2, colour 4
    // gives "3_a_0_04". With a higher count, or a negative colour, the name stays as it is.
    if (topCount == 0 && colour >= 0) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "_%02d", colour);
        scene += suffix;
    }
    return scene;
}

CCZqSpriteACT* CObjectBlock::getResortSprTCV(int kind, int colour, int level) {
    // Levels count from 1 and effect names from 0, so level 1 asks for "Resort0". Passing level 0
    // would ask for "Resort-1".
    const ZqString effect(("Resort" + std::to_string(level - 1)).c_str());
    CCZqSpriteACT* sprite = kind == 0   ? getEffectStartSpr(effect, 0, -1)
                            : kind == 1 ? getEffectKeepSpr(effect, 0, -1)
                            : kind == 2 ? getEffectReleaseSpr(effect, 0, -1)
                                        : nullptr;
    // Art without a "tcv" track is refused here, and getResortSpr then falls back to the file made
    // for the colour.
    if (!sprite || !sprite->setTrackColor("tcv", colour)) return nullptr;
    if (kind == 1) sprite->playAnimationVisible(false, true);
    return sprite;
}

CCZqSpriteACT* CObjectBlock::getResortSpr(int kind, int colour, int level, int side) {
    if (CCZqSpriteACT* tcv = getResortSprTCV(kind, colour, level)) return tcv;
    char file[64];
    std::snprintf(file, sizeof file, "spr/GameStructResort%d.zqspr", colour);
    // A negative side means the square's own side.
    const std::string scene = resortSceneName(kind, side < 0 ? m_side : side, level);
    auto* sprite = scene.empty() ? nullptr : CCZqSpriteACT::spriteWithFile(file);
    if (!sprite || !sprite->setSceneWithName(scene.c_str(), true)) return nullptr;
    static const char* const points[3] = {"effectStart", "KeepEffect", "ReleaseEffect"};
    bool found = false;
    // Indexing points by kind is within bounds because a kind outside 0 to 2 gave an empty scene
    // and returned above. If the effect has no record, the offset is zero and the sprite sits on
    // the base anchor.
    const engine::Vec2 at =
        effectOffset(this, ("Resort" + std::to_string(level - 1)).c_str(), points[kind], &found);
    sprite->setPosition(getAnchor(kAnchorBase) + at);
    if (kind == 1) sprite->playAnimationVisible(false, true);
    return sprite;
}

// Returns the sprite without a position, so the caller has to place it. The side is used as given:
// unlike in getResortSpr, a negative one is not replaced by m_side.
CCZqSpriteACT* CObjectBlock::getTowerSpr(int kind, int topCount, int colour, int side) {
    const std::string scene = towerSceneName(kind, side, topCount, colour);
    auto* sprite = scene.empty() ? nullptr : CCZqSpriteACT::spriteWithFile("spr/GameStructSealTower.zqspr");
    if (!sprite || !sprite->setSceneWithName(scene.c_str(), true)) return nullptr;
    if (kind == 1) sprite->playAnimationVisible(false, true);
    return sprite;
}
