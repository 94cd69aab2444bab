/*
 * Draws the festival decorations of one board square: the lever with its mark, the ice, the
 * distance flash and the opening effect. Each BLOCK_ method given a positive delay posts itself as
 * a telegram, and OnMessage later calls it again with delay 0, so the square's state is read on
 * delivery. Scene names are built from the side number or from the ice suffix, and the sprites
 * hang under fixed tags, which lets a new one displace the old. Corner ice curves hang from the
 * parent node instead of the block sprite, so they need removal of their own.
 */
#include "WinterFestivalMapBlock.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <cstdio>
#include <new>

#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "engine/ActionInterval.h"
#include "zqrender/XSprAniData.h"

namespace {

// The array position is the colour number compared with m_markColour, so the order must follow the
// numbers that getColour() returns.
const char* const kColourTracks[6] = {"<scene>red", "<scene>blue", "<scene>yellow",
                                      "<scene>green", "<scene>pink", "<scene>skyblue"};

// Body of the delayed mark telegram. BLOCK_SET_SPECIAL_BLOCK_MARK posts it and OnMessage reads it
// back, so both must use this same layout.
struct MarkArgs {
    int state;
    int player;
};

// A scene name with the side number filled in.
std::string fmt(const char* pattern, int side) {
    // The pattern must hold exactly one integer conversion. A result longer than 63 characters is
    // cut short.
    char name[64];
    std::snprintf(name, sizeof name, pattern, side);
    return name;
}

}  // namespace

WinterFestivalMapBlock::~WinterFestivalMapBlock() = default;

WinterFestivalMapBlock* WinterFestivalMapBlock::node() { return mapfactory::initialised(new (std::nothrow) WinterFestivalMapBlock()); }

// Returns null when the block could not be made. Only the map kind and index are set here, while
// the scene names below also depend on m_side and m_lineBlockNum.
WinterFestivalMapBlock* WinterFestivalMapBlock::createBlock(int mapKind, int index) {
    WinterFestivalMapBlock* block = node();
    if (!block) return nullptr;
    block->m_mapKind = mapKind;
    block->m_index = index;
    return block;
}

bool WinterFestivalMapBlock::isVectexBlock() const { return isCorner(m_index, m_lineBlockNum); }

// Suffix of the ice scene names, empty while m_lineBlockNum is not positive. A corner gives one
// letter and ignores leverMarker; other squares give two letters, plus "_sp" on a lever square
// when asked. Side 1 thus gives "L" at its corner, "LT" elsewhere and "LT_sp" on its lever.
std::string WinterFestivalMapBlock::getBlockIceStringIdx(bool leverMarker) const {
    if (m_lineBlockNum <= 0) return std::string();
    if (isVectexBlock()) {
        static const char* const kCorner[4] = {"B", "L", "T", "R"};
        return kCorner[m_side & 3];
    }
    static const char* const kSide[4] = {"LB", "LT", "RT", "RB"};
    std::string suffix = kSide[m_side & 3];
    if (leverMarker && IsSpecialRgn()) suffix += "_sp";
    return suffix;
}

// Takes the layer just below the pieces of a neighbouring square: the next index on sides 2 and 3,
// the previous one on sides 0 and 1. Square 5 on side 0 uses square 4's piece order minus 1.
// Without a neighbour the square's own piece order is used.
int WinterFestivalMapBlock::getVehicleReadyZOrder() const {
    const int neighbour = (m_side == 2 || m_side == 3) ? m_index + 1 : m_index - 1;
    CObjectBlock* next = CInGameData::sharedClass()->getObjectBlock(neighbour);
    return next ? next->getPlayerZorder() - 1 : getPlayerZorder();
}

// Gives null when the sprite cannot be made or lacks the named scene, so callers must handle a
// missing scene. The two play flags are always opposite: volatileOnce is for one-shot scenes,
// false for idle ones.
CCZqSpriteACT* WinterFestivalMapBlock::makeSprite(const char* file, const std::string& scene, bool volatileOnce) {
    const std::string path = CCZqSpriteACT::GetFileNameByPreLoad(file);
    CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(path.c_str(), scene.c_str());
    if (!sprite || !sprite->getMultiScene(scene.c_str())) return nullptr;
    sprite->playAnimationVisible(volatileOnce, !volatileOnce);
    return sprite;
}

// Leaves visible just the colour track that matches m_markColour; with 2 the yellow track shows
// and the other five are hidden. A colour of -1 hides all six. Tracks the scene does not have are
// skipped.
void WinterFestivalMapBlock::colourMark(CCZqSpriteACT* sprite) const {
    if (!sprite) return;
    for (int colour = 0; colour < 6; ++colour) {
        if (!sprite->aniGetTrack(kColourTracks[colour])) continue;
        XOVERRIDETRACKINFO* info = sprite->aniGetOverrideTrackInfo(kColourTracks[colour]);
        if (!info) continue;
        // The flag marks the visibility override as in use, and bHidden then carries its value.
        info->byFlags |= kOverrideVisible;
        info->bHidden = colour == m_markColour ? 0 : 1;
    }
}

// The tag doubles as the z-order, so the tag values also fix how decorations stack on the square.
// A null sprite just clears the slot.
void WinterFestivalMapBlock::replaceChildOfSprite(int tag, CCZqSpriteACT* sprite) {
    CCZqSprite* main = getBlockSprite();
    if (!main) return;
    main->removeChildByTag(tag, true);
    if (sprite) main->addChild(sprite, tag, tag);
}

// The base class sees every telegram first. Cases with arguments run only when the body can be
// read, and all pass delay 0 so the method acts now instead of posting again.
void WinterFestivalMapBlock::OnMessage(defaulTel* tel) {
    CObjectBlock::OnMessage(tel);
    if (!tel) return;
    switch (tel->msgId) {
    case TEL_BLOCK_CREATE_SPECIAL_BLOCK_DECO:
        BLOCK_CREATE_SPECIAL_BLOCK_DECO(0, tel->sender);
        break;
    case TEL_BLOCK_SET_SPECIAL_BLOCK_MARK: {
        MarkArgs args{};
        if (tel->get(0, &args)) BLOCK_SET_SPECIAL_BLOCK_MARK(0, tel->sender, args.state, args.player);
        break;
    }
    case TEL_BLOCK_VEHICLE_DISTANCE_EFFECT:
        BLOCK_VEHICLE_DISTANCE_EFFECT(0, tel->sender);
        break;
    case TEL_BLOCK_INSTALL_ICE: {
        uint8_t arrive = 0;
        if (tel->get(0, &arrive)) BLOCK_INSTALL_ICE(0, tel->sender, arrive != 0);
        break;
    }
    case TEL_BLOCK_REMOVE_ICE: {
        uint8_t silent = 0;
        if (tel->get(0, &silent)) BLOCK_REMOVE_ICE(0, tel->sender, silent != 0);
        break;
    }
    case TEL_BLOCK_SHOW_OPENING_EFFECT:
        BLOCK_SHOW_OPENING_EFFECT(0, tel->sender);
        break;
    case TEL_BLOCK_USE_VEHICLE_LEVER:
        BLOCK_USE_VEHICLE_LEVER(0, tel->sender);
        break;
    case TEL_BLOCK_SET_OPACITY_STRUCTURE: {
        uint8_t opacity = 255;
        if (tel->get(0, &opacity)) BLOCK_SET_OPACITY_STRUCTURE(0, tel->sender, opacity);
        break;
    }
    case TEL_BLOCK_INSTALL_SNOW:
    case TEL_BLOCK_REMOVE_SNOW: {
        uint8_t owner = 0;
        if (!tel->get(0, &owner)) break;
        if (tel->msgId == TEL_BLOCK_INSTALL_SNOW) BLOCK_INSTALL_SNOW(0, tel->sender, owner != 0);
        else BLOCK_REMOVE_SNOW(0, tel->sender, owner != 0);
        break;
    }
    default:
        break;
    }
}

// ---- tint ----

void WinterFestivalMapBlock::tintDecorations(float seconds, uint8_t r, uint8_t g, uint8_t b) {
    // Reaches direct children of the block sprite only; the corner ice curves belong to the parent
    // node and keep their colour.
    CCZqSprite* main = getBlockSprite();
    if (!main) return;
    for (int tag : {kTagMark, kTagLever, kTagDistance, kTagIce})
        if (engine::Node* decoration = main->getChildByTag(tag)) decoration->runAction(engine::TintTo::create(seconds, r, g, b));
}

void WinterFestivalMapBlock::blockTint(float seconds, uint8_t r, uint8_t g, uint8_t b, bool withStructs) {
    CObjectBlock::blockTint(seconds, r, g, b, withStructs);
    tintDecorations(seconds, r, g, b);
}

void WinterFestivalMapBlock::blockTintNormal(float seconds) {
    CObjectBlock::blockTintNormal(seconds);
    tintDecorations(seconds, 255, 255, 255);
}

// ---- selection ----

void WinterFestivalMapBlock::renderBlockSelect(bool point) {
    // Lever squares use their own selection scene, numbered from 1: side 0 gives
    // "winterfestival_1", or "_winterfestival_1" when point is set.
    if (!IsSpecialRgn()) return CObjectBlock::renderBlockSelect(point);
    engine::Node* stage = board();
    if (m_lineBlockNum <= 0 || !stage) return;
    const std::string scene = fmt(point ? "_winterfestival_%d" : "winterfestival_%d", m_side + 1);
    addSelectMark(scene.c_str(), point, getLocalZOrder() + 2, getLocalZOrder() + 3);
}

// ---- levers ----

void WinterFestivalMapBlock::BLOCK_CREATE_SPECIAL_BLOCK_DECO(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_BLOCK_CREATE_SPECIAL_BLOCK_DECO, uint8_t{0});
    if (!IsSpecialRgn()) return;
    // Goes first to state 0, which needs no player. If the mark is already in that state it is
    // left alone and just the lever is made anew.
    BLOCK_SET_SPECIAL_BLOCK_MARK(0, sender, 0, -1);
    replaceChildOfSprite(kTagLever, makeSprite(kBobsleighFile, fmt("bob_lever%d_idle", m_side + 1), false));
}

void WinterFestivalMapBlock::BLOCK_USE_VEHICLE_LEVER(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_BLOCK_USE_VEHICLE_LEVER, uint8_t{0});
    if (!IsSpecialRgn()) return;
    CCZqSpriteACT* pull = makeSprite(kBobsleighFile, fmt("bob_lever%d", m_side + 1), true);
    CCZqSpriteACT* idle = makeSprite(kBobsleighFile, fmt("bob_lever%d_idle", m_side + 1), false);
    // The idle scene is chained so the lever comes to rest after the pull. If the pull scene is
    // missing, the idle one is placed directly.
    if (pull && idle) pull->addNextSpr(idle, nullptr, 0);
    replaceChildOfSprite(kTagLever, pull ? pull : idle);
}

void WinterFestivalMapBlock::BLOCK_SHOW_OPENING_EFFECT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_BLOCK_SHOW_OPENING_EFFECT, uint8_t{0});
    engine::Node* parent = getParent();
    if (!parent) return;
    CCZqSpriteACT* effect = makeSprite(kBobsleighFile, fmt("opning_eff%d", m_side + 1), true);
    if (!effect) return;
    effect->setPosition(getPosition());
    // Added to the parent without a tag, one layer above the square's pieces, so replacing
    // decorations never touches it.
    parent->addChild(effect, getPlayerZorder() + 1);
}

void WinterFestivalMapBlock::BLOCK_SET_SPECIAL_BLOCK_MARK(int delayMs, CStateMachine* sender, int state, int player) {
    if (delayMs > 0) return post(delayMs, sender, TEL_BLOCK_SET_SPECIAL_BLOCK_MARK, MarkArgs{state, player});
    if (!IsSpecialRgn()) return;
    // A repeated state is dropped so its animation does not restart. The player is not compared,
    // so a new colour needs a change of state first. State 2 always plays again.
    if (state != 2 && state == m_markState) return;
    m_markState = state;
    replaceChildOfSprite(kTagMark, nullptr);
    // Any other state has no scene, so the call ends with the old mark removed and the new state
    // stored.
    const char* pattern = state == 0 ? "sp_off_%02d" : state == 1 ? "sp_on_%02d" : state == 2 ? "sp_open_%02d" : nullptr;
    if (!pattern) return;
    // State 0 keeps the last colour, so the switching-off scene still shows the player who had the
    // mark. An unknown player gives -1, which hides the colour tracks.
    if (state != 0) {
        CObjectPlayer* piece = CInGameData::sharedClass()->getObjectPlayer(player);
        m_markColour = piece ? piece->getColour() : -1;
    }
    CCZqSpriteACT* mark = makeSprite(kBobsleighFile, fmt(pattern, m_side + 1), true);
    CCZqSpriteACT* idle =
        makeSprite(kBobsleighFile, fmt(state == 1 ? "sp_on_idle_%02d" : "sp_off_idle_%02d", m_side + 1), false);
    colourMark(mark);
    colourMark(idle);
    if (mark && idle) mark->addNextSpr(idle, nullptr, 0);
    replaceChildOfSprite(kTagMark, mark ? mark : idle);
    // The opening scene runs on into the off idle, so the mark is recorded as off. A following
    // state 0 request is then dropped and does not cut the opening short.
    if (state == 2) m_markState = 0;
}

// ---- ice ----

void WinterFestivalMapBlock::BLOCK_VEHICLE_DISTANCE_EFFECT(int delayMs, CStateMachine* sender) {
    // The flash has its own tag, so it can be shown over ice without replacing it, and a new call
    // starts it afresh.
    if (delayMs > 0) return post(delayMs, sender, TEL_BLOCK_VEHICLE_DISTANCE_EFFECT, uint8_t{0});
    replaceChildOfSprite(kTagDistance, makeSprite(kIceFile, "icetile_" + getBlockIceStringIdx(true), true));
}

void WinterFestivalMapBlock::BLOCK_INSTALL_ICE(int delayMs, CStateMachine* sender, bool arrive) {
    if (delayMs > 0) return post(delayMs, sender, TEL_BLOCK_INSTALL_ICE, uint8_t{arrive ? uint8_t{1} : uint8_t{0}});
    // Clears earlier ice, including an end animation still under the same tag. It must come before
    // the next line, because the removal resets m_arriveIce to 0.
    BLOCK_REMOVE_ICE(0, sender, true);
    m_arriveIce = arrive ? 1 : 0;
    EnableDecoEffect();
    BLOCK_EFFECT_STRUCTURE_DECO_CREATE(0, this);
    const std::string prefix = arrive ? "arrive" : "ice";
    const std::string suffix = getBlockIceStringIdx(true);
    CCZqSpriteACT* start = makeSprite(kIceFile, prefix + "_start_" + suffix, true);
    CCZqSpriteACT* idle = makeSprite(kIceFile, prefix + "_idle_" + suffix, false);
    // Ice is placed only when both scenes exist; otherwise the slot stays empty after the removal
    // above.
    if (start && idle) {
        start->addNextSpr(idle, nullptr, 0);
        replaceChildOfSprite(kTagIce, start);
    }
    engine::Node* parent = getParent();
    // Curves belong to plain ice on corners; arrival ice gets none.
    if (!isVectexBlock() || arrive || !parent) return;
    const std::string corner = getBlockIceStringIdx(false);
    struct Piece {
        const char* part;
        int tag;
        int z;
    };
    // One piece goes just behind the square's pieces and one in front, which is why they are
    // separate children of the parent. Adding m_side to the tag keeps the four corners apart under
    // that shared parent.
    for (const Piece& p : {Piece{"b", kTagCurveBack + m_side, getPlayerZorder() - 1},
                           Piece{"f", kTagCurveFront + m_side, kCurveFrontZ}}) {
        CCZqSpriteACT* curve = makeSprite(kIceFile, "courve_start_" + corner + "_" + p.part, true);
        CCZqSpriteACT* loop = makeSprite(kIceFile, "courve_idle_" + corner + "_" + p.part, false);
        if (!curve) continue;
        if (loop) curve->addNextSpr(loop, nullptr, 0);
        curve->setPosition(getPosition());
        parent->removeChildByTag(p.tag, true);
        parent->addChild(curve, p.z, p.tag);
    }
}

// Takes away the ice and its curves; unless silent, melting scenes then take their places under
// the same tags, where the next install or removal finds them.
void WinterFestivalMapBlock::BLOCK_REMOVE_ICE(int delayMs, CStateMachine* sender, bool silent) {
    if (delayMs > 0) return post(delayMs, sender, TEL_BLOCK_REMOVE_ICE, uint8_t{silent ? uint8_t{1} : uint8_t{0}});
    CCZqSprite* main = getBlockSprite();
    engine::Node* parent = getParent();
    if (!main || !parent) return;
    main->removeChildByTag(kTagIce, true);
    const bool corner = isVectexBlock();
    if (corner) {
        parent->removeChildByTag(kTagCurveBack + m_side, true);
        parent->removeChildByTag(kTagCurveFront + m_side, true);
    }
    DisableDecoEffect();
    BLOCK_EFFECT_STRUCTURE_DECO_DESTORY(0, this);
    if (!silent) {
        const std::string suffix = getBlockIceStringIdx(true);
        // m_arriveIce still tells which kind of ice lay here, so it may be reset only at the end
        // of the method.
        replaceChildOfSprite(kTagIce, makeSprite(kIceFile, (m_arriveIce ? "arrive_end_" : "ice_end_") + suffix, true));
        if (corner && !m_arriveIce) {
            const std::string side = getBlockIceStringIdx(false);
            struct Piece {
                const char* part;
                int tag;
                int z;
            };
            for (const Piece& p : {Piece{"b", kTagCurveBack + m_side, getPlayerZorder() - 1},
                                   Piece{"f", kTagCurveFront + m_side, kCurveFrontZ}}) {
                CCZqSpriteACT* end = makeSprite(kIceFile, "courve_end_" + side + "_" + p.part, true);
                if (!end) continue;
                end->setPosition(getPosition());
                parent->addChild(end, p.z, p.tag);
            }
        }
    }
    m_arriveIce = 0;
}

// ---- structures ----

void WinterFestivalMapBlock::BLOCK_SET_OPACITY_STRUCTURE(int delayMs, CStateMachine* sender, uint8_t opacity) {
    // Structures are children of the parent, tagged with the square's base z-order plus an offset:
    // a base of 200 and offset 14 looks up tag 214. Those not built are skipped, and the others
    // fade over 0.3 seconds.
    if (delayMs > 0) return post(delayMs, sender, TEL_BLOCK_SET_OPACITY_STRUCTURE, opacity);
    engine::Node* parent = getParent();
    if (!parent) return;
    static const int kStructureTags[] = {kTagLand, kTagVilla, kTagBuilding, kTagHotel, kTagLandmark, 14, 15, 16, 17, 18};
    for (int offset : kStructureTags)
        if (engine::Node* structure = parent->getChildByTag(getBaseZorder() + offset))
            structure->runAction(engine::FadeTo::create(0.3f, opacity));
}
