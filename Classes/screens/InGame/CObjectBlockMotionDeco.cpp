// The square's decorations: small animated extras of each structure, children of the square
// at base z + 14 ... + 18, shown only while decorations are enabled for the square.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "screens/InGame/Board/BlockTelegrams.h"
#include "model/Data/PosType.h"
#include "ui/CCZqSpriteACT.h"
#include "CObjectBlock.h"
#include "cInGameHelper.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {
// A null on either side counts as no match, even when both are null, so an unnamed structure is
// not matched to a name.
bool sameNoCase(const char* a, const char* b) {
    if (!a || !b) return false;
    for (; *a && *b; ++a, ++b)
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
    // The loop ends at the first terminator, so equal characters here mean that both strings ended
    // together; "Villa" against "Villas" compares the terminator with 's' and fails.
    return *a == *b;
}
// Accepts Resort0 to Resort2 in exact case and writes level 1 to 3, so "Resort1" gives 2. On a
// mismatch level is left untouched, so the caller must initialise it.
bool isResortName(const char* name, int* level) {
    for (int i = 0; i < 3; ++i) {
        char resort[16];
        std::snprintf(resort, sizeof resort, "Resort%d", i);
        if (name && std::strcmp(name, resort) == 0) {
            *level = i + 1;
            return true;
        }
    }
    return false;
}
}  // namespace

// Whatever is not one of the four names, null and the resort names included, falls to the land
// tag. A resort and plain land therefore occupy the same slot and replace one another.
int CObjectBlock::DecoTagFromName(const char* name) {
    if (sameNoCase(name, "Villa")) return kTagDecoVilla;
    if (sameNoCase(name, "Building")) return kTagDecoBuilding;
    if (sameNoCase(name, "Hotel")) return kTagDecoHotel;
    if (sameNoCase(name, "LandMark")) return kTagDecoLandmark;
    return kTagDecoLand;
}

// Takes the tag offset within the square, not the full tag; an offset without a case is returned
// unchanged as the z offset.
int CObjectBlock::getDecoZorder(int decoOffset) {
    switch (decoOffset) {
    case kTagDecoLand: return kTagLand;
    case kTagDecoVilla: return kTagVilla;
    case kTagDecoBuilding: return kTagBuilding;
    case kTagDecoHotel: return kTagHotel;
    case kTagDecoLandmark: return kTagLandmark;
    default: return decoOffset;
    }
}

// The scene is the record's own scene name plus the decoration number, so a record scene "X" with
// deco 1 looks for "X_Deco1". Returns null when the record has no sprite file, which callers must
// allow for.
CCZqSpriteACT* CObjectBlock::getDecoSpr(const char* activity, const char* effect, int deco, int sceneOffset) {
    const _stateSprite* record = getEffect(ZqString(activity), ZqString(effect));
    if (!record || record->sprFile.empty() || record->sprFile == kNoSpr) return nullptr;
    char scene[96];
    std::snprintf(scene, sizeof scene, "%s_Deco%d", record->sceneName.c_str(), deco);
    const char* file = record->sprFile.c_str();
    CCZqSpriteACT* sprite =
        record->isMultiScene ? CCZqSpriteACT::spriteMultiSceneWithFile(file, scene) : CCZqSpriteACT::spriteSceneWithFile(file, scene);
    if (!sprite) return nullptr;
    // The offset is counted from the number of the named scene: if that scene is number 10 and the
    // offset 4, scene 14 is shown. With offset 0 the scene set at creation already fits.
    if (sceneOffset != 0) {
        if (record->isMultiScene) sprite->setMultiScene(sprite->getMultiSceneNo(scene) + sceneOffset, false);
        else sprite->setScene(sprite->getSceneNo(scene) + sceneOffset, false);
    }
    sprite->setContentSize(record->linkBound.size);
    sprite->setAnchorPoint(engine::Vec2(0, 0));
    sprite->setPosition(record->linkBound.origin);
    return sprite;
}

// The tag is m_baseZorder plus a decoration offset. Mode 4 adds the looping part without its
// start, mode 1 picks the "EffectEnd" ending and mode 3 slows the ending down.
void CObjectBlock::manageDecoEffect(int tag, const char* name, int sceneOffset, int colour, int mode, bool add) {
    (void)colour;
    if (!m_decoEnabled) return;
    engine::Node* old = getChildByTag(tag);
    // Read before the old node is removed, so that an ending plays where the decoration stood,
    // even if DecoEffectUp had lifted it.
    const engine::Vec2 where = old ? old->getPosition() : onSquare(getAnchor(kAnchorBase));
    if (old) removeChild(old, true);
    const int z = m_baseZorder + getDecoZorder(tag - m_baseZorder);
    int level = 0;
    const bool resort = isResortName(name, &level);
    // The pattern must take three integers in this order: side counted from 1, scene offset,
    // level. Side 0, offset 4 and "Resort1" turn the start pattern into "1_a_4_Deco2".
    auto resortDeco = [&](const char* pattern) -> CCZqSpriteACT* {
        char scene[48];
        std::snprintf(scene, sizeof scene, pattern, m_side + 1, sceneOffset, level);
        return CCZqSpriteACT::spriteSceneWithFile("spr/GameStructResort0.zqspr", scene);
    };
    if (add) {
        CCZqSpriteACT* start = nullptr;
        CCZqSpriteACT* keep = nullptr;
        if (resort) {
            if (mode != 4) start = resortDeco("%d_a_%d_Deco%d");
            keep = resortDeco("%d_b_%d_Deco%d");
        } else {
            if (mode != 4) start = getDecoSpr(name, "EffectStart", 1, sceneOffset);
            keep = getDecoSpr(name, "KeepEffect", 1, sceneOffset);
        }
        if (keep) keep->aniSetPlayLoop(true);
        // The start leads when there is one and the looping sprite is chained behind it, so just
        // the head is placed and added to the square here.
        CCZqSpriteACT* head = start ? start : keep;
        if (!head) return;
        if (start) {
            start->aniSetPlayLoop(false);
            start->setVolatilize(true);
            if (keep) start->addNextSpr(keep, nullptr, 0);
        }
        head->setPosition(onSquare(getAnchor(kAnchorBase)));
        head->playAnimation();
        addChild(head, z, tag);
        return;
    }
    CCZqSpriteACT* end = nullptr;
    // Resorts have one ending scene for every mode; the other structures choose theirs by mode.
    if (resort) end = resortDeco("%d_c_%d_Deco%d");
    else end = getDecoSpr(name, mode == 1 ? "EffectEnd" : "ReleaseEffect", 1, sceneOffset);
    if (!end) return;
    if (mode == 3) end->aniSetSpeed(0.3f);
    end->aniSetPlayLoop(false);
    end->setVolatilize(true);
    end->setPosition(where);
    end->playAnimation();
    // Added without the tag, so a new decoration can take the slot while the ending is still
    // playing and a later lookup by tag does not find the ending.
    addChild(end, z);
}

// Relies on the tag constants running without gaps from land to landmark. No ending is played, and
// the decorations go even when m_decoEnabled is off.
void CObjectBlock::RemoveDecoEffects() {
    for (int offset = kTagDecoLand; offset <= kTagDecoLandmark; ++offset) removeChildByTag(m_baseZorder + offset, true);
}

void CObjectBlock::DestroyDecoByUFO(const char* name) {
    if (!m_decoEnabled) return;
    auto* deco = dynamic_cast<CCZqSprite*>(getChildByTag(m_baseZorder + DecoTagFromName(name)));
    if (!deco) return;
    engine::Rect box;
    if (deco->aniGetBoundingRect(&box, false)) {
        // Centred on its box, so that it shrinks into its middle.
        deco->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // Moving the anchor to the middle would shift the picture, so the position moves by the
        // box centre: origin (10, 20) and size 40 by 60 add (30, 50).
        deco->setPosition(deco->getPosition() + engine::Vec2(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2));
    }
    // Gives up the slot at once, so that manageDecoEffect and RemoveDecoEffects no longer find
    // this node during its two seconds of animation.
    deco->setTag(-1);
    deco->runAction(engine::Sequence::create(
        engine::DelayTime::create(1.0f),
        engine::EaseBackInOut::create(engine::Spawn::create(engine::MoveBy::create(1.0f, engine::Vec2(0, 50)),
                                                            engine::ScaleTo::create(1.0f, 0.0f), nullptr)),
        nullptr));
    // The 2 seconds are the 1 second wait plus the 1 second rise and shrink above; change the
    // times together or the node goes too early or lingers.
    deco->runAction(engine::Sequence::create(engine::DelayTime::create(2.0f), engine::RemoveSelf::create(true), nullptr));
}

// The move is relative, so a second call before DecoEffectPosOrigin lifts the decorations further.
// The action tag lets that method stop a rise still under way.
void CObjectBlock::DecoEffectUp() {
    for (engine::Node* deco : getDecoNodes()) {
        auto* rise = engine::MoveBy::create(0.3f, engine::Vec2(0, kRiseHeight));
        rise->setTag(kActionRise);
        deco->runAction(rise);
    }
}

void CObjectBlock::DecoEffectPosOrigin() {
    for (engine::Node* deco : getDecoNodes()) {
        // The rise must stop first, or two actions would set the position at once. The target is
        // absolute, so the decoration comes to rest at the base anchor however far it had risen.
        deco->stopActionByTag(kActionRise);
        auto* back = engine::MoveTo::create(0.25f, onSquare(getAnchor(kAnchorBase)));
        back->setTag(kActionRise);
        deco->runAction(back);
    }
}

void CObjectBlock::BLOCK_EFFECT_STRUCTURE_DECO(int delayMs, CStateMachine* sender, int tag, const char* name, int scene,
                                               int colour, int mode, bool add) {
    if (delayMs > 0) {
        // The name is copied into the telegram, so the caller's string need not outlive the delay;
        // it is cut to the array size, and null becomes an empty name.
        BlockArgsDeco args{};
        args.tag = tag;
        std::snprintf(args.name, sizeof args.name, "%s", name ? name : "");
        args.scene = scene;
        args.colour = colour;
        args.mode = mode;
        args.add = add ? 1 : 0;
        return post(delayMs, sender, BLOCK_TEL_EFFECT_STRUCTURE_DECO, args);
    }
    manageDecoEffect(tag, name, scene, colour, mode, add);
}

namespace {
// Clamps the count to the three resort stages: 0 and 1 give Resort0, 2 gives Resort1, 3 and above
// give Resort2.
const char* resortNameOf(int cached) {
    if (cached <= 1) return "Resort0";
    if (cached == 2) return "Resort1";
    return "Resort2";
}
}  // namespace

// Walks the square's structures as refresh does, adding (or removing) their decorations.
static void walkStructDecos(CObjectBlock* block, bool add) {
    const stSTRUCT_INFO& s = block->getStructInfo();
    const int colour = block->getLastColour();
    const int base = block->getBaseZorder();
    auto deco = [&](const char* name, int scene) {
        block->manageDecoEffect(base + CObjectBlock::DecoTagFromName(name), name, scene, colour, 0, add);
    };
    // A landmark stands alone, so the walk ends here. Its scene follows the square's index instead
    // of the owner's colour.
    if (CObjectBlock::IsStructBuild(s, PROPERTY_LANDMARK)) {
        deco("LandMark", block->getBlockIndex() - 1);
        return;
    }
    // Adding steps six scenes per colour and removing steps three, so colour 2 starts at scene 12
    // when adding and at 6 when removing.
    const int scene = colour * (add ? 6 : 3);
    const bool hotel = CObjectBlock::IsStructBuild(s, PROPERTY_HOTEL),
               building = CObjectBlock::IsStructBuild(s, PROPERTY_BUILDING),
               villa = CObjectBlock::IsStructBuild(s, PROPERTY_VILLA);
    if (hotel) deco("Hotel", scene);
    if (building) deco("Building", scene);
    if (villa) deco("Villa", scene);
    // The land decoration appears just when land is owned and nothing is built on it.
    if (hotel || building || villa || !CObjectBlock::IsStructBuild(s, PROPERTY_LAND)) return;
    const int type = block->getRgnType();
    if (type == PosType_Tour || type == PosType_Beach) deco(resortNameOf(s.iPayTollCnt), colour * 2);
    else deco("Land", colour * 2);
}

void CObjectBlock::BLOCK_EFFECT_STRUCTURE_DECO_CREATE(int delayMs, CStateMachine* sender) {
    // The telegram carries no structure data; the walk reads the square when the telegram arrives,
    // so changes made during the delay are seen.
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_EFFECT_STRUCTURE_DECO_CREATE, BlockArgsOne{0});
    walkStructDecos(this, true);
}

void CObjectBlock::BLOCK_EFFECT_STRUCTURE_DECO_DESTORY(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_EFFECT_STRUCTURE_DECO_DESTORY, BlockArgsOne{0});
    walkStructDecos(this, false);
}
