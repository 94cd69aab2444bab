/*
 * Draws the zombie map's effects on a board square and keeps copies of its structure data from
 * before and after a change. Most effect methods share one pattern: a positive delay posts a
 * telegram, OnMessage later unpacks it and calls the same method with delay 0, and that call
 * draws. Scene names are built from the side, the square index or a count. The layer tag that puts
 * up a warning is used again to find and end it.
 */
#include "cZombieBlock.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <new>
#include <string>

#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "CZombieEnemy.h"
#include "CZombiePlayer.h"
#include "ZombieLooks.h"
#include "cZombieMap.h"
#include "ui/CCZqSprite.h"
#include "model/Data/PosType.h"
#include "engine/ActionInterval.h"
#include "zqrender/XSprAniData.h"

using zombielooks::named;

namespace {

// These structs are telegram payloads. The type posted with a message id has to be the one
// OnMessage reads back for it; flags travel as 0 or 1 in an int32_t.
struct NoArgs {
    int32_t unused = 0;
};
struct FlagArgs {
    int32_t flag = 0;
};
struct DashArgs {
    int32_t kind = 0, reverse = 0, length = 0, last = 0;
};
struct DashDeleteArgs {
    int32_t kind = 0, reverse = 0;
};

CCZqSpriteACT* sprite(const char* file, const std::string& scene) {
    return CCZqSpriteACT::spriteMultiSceneWithFile(file, scene.c_str());
}

template <class Args>
Args argsOf(const defaulTel* tel) {
    // Zeroed first, so a null telegram yields false flags and kind 0, which the dash path method
    // refuses.
    Args args{};
    if (tel) tel->get(0, &args);
    return args;
}

// Both texts must end together: "landmark" matches "LandMark", but "LandMark2" does not. The casts
// matter because tolower is undefined for negative char values. Neither pointer may be null.
bool sameNoCase(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
    return !*a && !*b;
}

// Any kind but 1 gets the second set. The caller has already turned away kinds of 0 or less.
const char* dashPrefix(int kind) { return kind == 1 ? "dash_warning_%d" : "dash_warning2_%d"; }

}  // namespace

cZombieBlock* cZombieBlock::node() { return mapfactory::initialised(new (std::nothrow) cZombieBlock()); }

cZombieBlock* cZombieBlock::createBlock(int mapKind, int index) {
    cZombieBlock* block = node();
    if (!block) return nullptr;
    // Set after node() returns, so code that runs inside node() cannot rely on the kind or the
    // index.
    block->m_mapKind = mapKind;
    block->m_index = index;
    return block;
}

cZombieBlock::~cZombieBlock() = default;

bool cZombieBlock::isLaboratory() const { return getRgnType() == PosType_Laboratory; }

bool cZombieBlock::isPowerPlant() const {
    const int type = getRgnType();
    return type == PosType_Tour || type == PosType_Beach;
}

bool cZombieBlock::IsSpecialRgn() const { return isLaboratory(); }

// Gives null for a missing board list, an index outside it or a square of another class, so
// callers can pass any index and test the result.
cZombieBlock* cZombieBlock::at(int index) {
    if (!g_pObjBlock || index < 0 || index >= static_cast<int>(g_pObjBlock->size())) return nullptr;
    return dynamic_cast<cZombieBlock*>((*g_pObjBlock)[index]);
}

// Asks every square instead of tracking which ones form the path; a square without a dash warning
// ignores the delete. With a delay, each square posts its own telegram and checks for the warning
// when it arrives.
void cZombieBlock::deleteEveryDashPath(int delayMs, CStateMachine* sender, int dashKind, bool reverse) {
    const int count = g_pObjBlock ? static_cast<int>(g_pObjBlock->size()) : 0;
    for (int i = 0; i < count; ++i)
        if (cZombieBlock* square = at(i)) square->BLOCK_ZOMBIE_BLOCK_DASH_MOVE_PATH_DELETE(delayMs, sender, dashKind, reverse);
}

// A raw byte copy, valid only while the structure data is plain and owns no memory. The power
// plant effects read iPayTollCnt from this copy.
void cZombieBlock::setAfterStructInfo(const stSTRUCT_INFO& info) { std::memcpy(&m_after, &info, sizeof m_after); }

void cZombieBlock::backupBeforStructInfo() { std::memcpy(&m_before, &getStructInfo(), sizeof m_before); }

void cZombieBlock::setOwnerStructInfo(stSTRUCT_INFO info) {
    // The backup has to run while getStructInfo() still gives the old state, so the base setter
    // comes last.
    backupBeforStructInfo();
    setAfterStructInfo(info);
    ++m_structChanges;
    CObjectBlock::setOwnerStructInfo(info);
}

int cZombieBlock::getDashMoveArrowLineNum(bool reverse) const {
    const int side = std::clamp(static_cast<int>(m_side), 0, 3);
    if (isCorner(m_index, m_lineBlockNum)) {
        static const int forward[4] = {5, 6, 7, 8}, backward[4] = {6, 7, 8, 5};
        return reverse ? backward[side] : forward[side];
    }
    static const int opposite[4] = {3, 4, 1, 2};
    return reverse ? opposite[side] : side + 1;
}

engine::Node* cZombieBlock::layer(int offset) const {
    engine::Node* stage = board();
    return stage ? stage->getChildByTag(layerTag(offset)) : nullptr;
}

void cZombieBlock::instant(const char* file, const std::string& scene, int z, const engine::Vec2& at) {
    BlockInstantEffect(z, at, {sprite(file, scene)});
}

// ---- telegrams ----

void cZombieBlock::OnMessage(defaulTel* tel) {
    // The base class sees every telegram first, including ids handled below. The calls below pass
    // delay 0, so they draw now instead of posting again.
    CObjectBlock::OnMessage(tel);
    if (!tel) return;
    CStateMachine* from = tel->sender;
    switch (tel->msgId) {
    case TEL_LANDMARK_GUARD_BUILD: return BLOCK_ZOMBIE_BLOCK_LANDMARK_GUARD_BUILD(0, from);
    case TEL_LANDMARK_GUARD_DISTORY: return BLOCK_ZOMBIE_BLOCK_LANDMARK_GUARD_DISTORY(0, from);
    case TEL_BLOCK_DEFENCE: return BLOCK_ZOMBIE_BLOCK_DEFENCE(0, from);
    case TEL_LANDMARK_DEFENCE: return BLOCK_ZOMBIE_BLOCK_LANDMARK_DEFENCE(0, from);
    case TEL_BUILD_LABORATORY_BASE: return BLOCK_ZOMBIE_BLOCK_BUILD_LABORATORY_BASE(0, from);
    case TEL_BUILD_LABORATORY: return BLOCK_ZOMBIE_BLOCK_BUILD_LABORATORY(0, from);
    case TEL_WARNING: return BLOCK_ZOMBIE_BLOCK_WARNING(0, from);
    case TEL_WARNING_DELETE: return BLOCK_ZOMBIE_BLOCK_WARNING_DELETE(0, from);
    case TEL_DASH_MOVE_PATH: {
        const DashArgs a = argsOf<DashArgs>(tel);
        // Passes no lengthMs, since the caller that wanted the length got it when the telegram was
        // posted.
        return BLOCK_ZOMBIE_BLOCK_DASH_MOVE_PATH(0, from, a.kind, a.reverse != 0, a.length, a.last != 0, nullptr);
    }
    case TEL_DASH_MOVE_PATH_DELETE: {
        const DashDeleteArgs a = argsOf<DashDeleteArgs>(tel);
        return BLOCK_ZOMBIE_BLOCK_DASH_MOVE_PATH_DELETE(0, from, a.kind, a.reverse != 0);
    }
    case TEL_POWERPLANT_ATTACT_READY: return BLOCK_ZOMBIE_BLOCK_POWERPLANT_ATTACT_READY(0, from);
    case TEL_LABORATORY_ATTACT_READY:
        return BLOCK_ZOMBIE_BLOCK_LABORATORY_ATTACT_READY(0, from, argsOf<FlagArgs>(tel).flag != 0);
    case TEL_POEWRPLANT_WORK: return BLOCK_ZOMBIE_BLOCK_POEWRPLANT_WORK(0, from);
    case TEL_LABORATORY_POWER_SUPPLY: return BLOCK_ZOMBIE_BLOCK_LABORATORY_POWER_SUPPLY(0, from);
    case TEL_EFFECT_TOLLS: return BLOCK_ZOMBIE_BLOCK_EFFECT_TOLLS(0, from);
    case TEL_LABORATORY_HEALING_EFFECT: return BLOCK_ZOMBIE_BLOCK_LABORATORY_HEALING_EFFECT(0, from);
    case TEL_SHELTER_DEFENCE_EFFECT: return BLOCK_ZOMBIE_BLOCK_SHELTER_DEFENCE_EFFECT(0, from);
    default: return;
    }
}

void cZombieBlock::BLOCK_ZOMBIE_BLOCK_LANDMARK_GUARD_BUILD(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_LANDMARK_GUARD_BUILD, NoArgs{});
    // Sides are stored from 0 but named from 1 in the art, and the index is padded to two digits:
    // side 0 and index 7 give "guard_1_07_a".
    const int side = m_side + 1;
    BlockEffectEndAniLoop(layerTag(kLayerGuard), layerTag(kLayerGuard), getBlockOriginByBoard(),
                          {sprite(kGuardFile, named("guard_%d_%02d_a", side, m_index)),
                           sprite(kGuardFile, named("guard_%d_%02d_b", side, m_index))});
}

void cZombieBlock::BLOCK_ZOMBIE_BLOCK_LANDMARK_GUARD_DISTORY(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_LANDMARK_GUARD_DISTORY, NoArgs{});
    BlockEffectNotLoop(layerTag(kLayerGuard), layerTag(kLayerGuard), getBlockOriginByBoard(),
                       {sprite(kGuardFile, named("guard_%d_%02d_c", m_side + 1, m_index))});
}

void cZombieBlock::BLOCK_ZOMBIE_BLOCK_DEFENCE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_BLOCK_DEFENCE, NoArgs{});
    int highest = -1;
    for (int kind = 0; kind <= 4; ++kind)
        if (IsStructBuild(getStructInfo(), kind)) highest = kind;
    // Draws only when kind 4 is built. With kinds 0 and 2 built, highest ends at 2 and nothing is
    // shown.
    if (highest == 4) BLOCK_ZOMBIE_BLOCK_LANDMARK_DEFENCE(0, sender);
}

void cZombieBlock::BLOCK_ZOMBIE_BLOCK_LANDMARK_DEFENCE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_LANDMARK_DEFENCE, NoArgs{});
    instant(kGuardFile, named("guard_%d_%02d_attack", m_side + 1, m_index), layerTag(kLayerGuard),
            getBlockOriginByBoard());
}

void cZombieBlock::BLOCK_ZOMBIE_BLOCK_BUILD_LABORATORY_BASE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_BUILD_LABORATORY_BASE, NoArgs{});
    CCZqSprite* own = getBlockSprite();
    if (!isLaboratory() || !own) return;
    CCZqSpriteACT* gate = getActivitySpr(ZqString("activity_Idle"));
    if (!gate) return;
    gate->setSceneWithName(named("Gate_%d", m_side + 1).c_str(), true);
    // The gate hangs on the square's own sprite, not on the board. Removing the old child with
    // this tag keeps a repeated call from stacking gates.
    own->removeChildByTag(layerTag(kLayerGuard), true);
    own->addChild(gate, layerTag(kLayerGuard), layerTag(kLayerGuard));
}

void cZombieBlock::BLOCK_ZOMBIE_BLOCK_BUILD_LABORATORY(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_BUILD_LABORATORY, NoArgs{});
    if (!isLaboratory()) return;
    BlockEffectEndAniLoop(layerTag(kLayerLaboratory), layerTag(kLayerLaboratory), getBlockOriginByBoard(),
                          {sprite(kLaboratoryFile, named("Laboratory_%d_0", m_side + 1))});
}

void cZombieBlock::BLOCK_ZOMBIE_BLOCK_WARNING(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_WARNING, NoArgs{});
    const int side = m_side + 1;
    BlockEffectEndAniLoop(layerTag(kLayerJumpWarning), m_baseZorder, getBlockOriginByBoard(),
                          {sprite(kWarningFile, named("jump_warning_%d_a", side)),
                           sprite(kWarningFile, named("jump_warning_%d_b", side))});
}

void cZombieBlock::BLOCK_ZOMBIE_BLOCK_WARNING_DELETE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_WARNING_DELETE, NoArgs{});
    // A square that shows no jump warning gets no ending effect. The test works because
    // BLOCK_ZOMBIE_BLOCK_WARNING uses the same layer tag.
    if (!layer(kLayerJumpWarning)) return;
    BlockEffectNotLoop(layerTag(kLayerJumpWarning), layerTag(kLayerJumpWarning), getBlockOriginByBoard(),
                       {sprite(kWarningFile, named("jump_warning_%d_c", m_side + 1))});
}

void cZombieBlock::BLOCK_ZOMBIE_BLOCK_DASH_MOVE_PATH(int delayMs, CStateMachine* sender, int dashKind, bool reverse,
                                                     int pathLength, bool last, int* lengthMs) {
    cZombieMap* map = cZombieMap::getMapProcess();
    CZombieEnemy* king = map ? map->GetZombieEnemy() : nullptr;
    // Checked both when posting and when the telegram arrives, so a delayed warning is dropped if
    // the enemy is no longer ready to dash. This return leaves *lengthMs untouched, so the caller
    // should set it beforehand.
    if (!king || !king->getDashReady() || dashKind <= 0) return;
    const int arrow = getDashMoveArrowLineNum(reverse);
    const std::string prefix = named(dashPrefix(dashKind), arrow);
    // Loaded before the delay test because its length is reported even when the drawing is put
    // off. A missing sprite counts as length 0.
    CCZqSpriteACT* loop = sprite(kWarningFile, prefix + "_b");
    const float f = loop ? loop->aniGetLength() : 0.0f;
    if (delayMs > 0) {
        // Seconds become whole milliseconds: a loop of 0.5 s reports 500. A delayed call thus
        // gives the caller the length at once.
        if (lengthMs) *lengthMs = static_cast<int>(f * 1000.0f);
        return post(delayMs, sender, TEL_DASH_MOVE_PATH,
                    DashArgs{dashKind, reverse ? 1 : 0, pathLength, last ? 1 : 0});
    }
    CCZqSpriteACT* first = sprite(kWarningFile, prefix + "_a");
    BlockEffectEndAniLoop(layerTag(kLayerDashWarning), layerTag(kLayerDashWarning), getBlockOriginByBoard(),
                          {first, loop});
    if (loop) {
        // The lit look runs along the path: lit for one cycle, dark while the others are lit.
        const float h = static_cast<float>(std::max(pathLength - 1, 0)) * f;
        // With fades that fit, one round lasts pathLength * f. For 4 squares and f = 0.5, h is 1.5
        // and the round is 2.0 s: 0.5 lit, then 1.5 fading and dark. A path of one square has h =
        // 0. The max calls keep the waits from going negative when a fade is longer than its
        // share.
        const float fadeOut = last ? kDashFadeIn : std::min(h, kDashFadeLimit);
        loop->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::FadeTo::create(kDashFadeIn, 255), engine::DelayTime::create(std::max(f - kDashFadeIn, 0.0f)),
            engine::FadeTo::create(fadeOut, 0), engine::DelayTime::create(std::max(h - fadeOut, 0.0f)), nullptr)));
    }
    if (lengthMs) *lengthMs = static_cast<int>(f * 1000.0f);
}

void cZombieBlock::BLOCK_ZOMBIE_BLOCK_DASH_MOVE_PATH_DELETE(int delayMs, CStateMachine* sender, int dashKind,
                                                            bool reverse) {
    if (delayMs > 0)
        return post(delayMs, sender, TEL_DASH_MOVE_PATH_DELETE, DashDeleteArgs{dashKind, reverse ? 1 : 0});
    // Unlike the drawing method, this does not ask whether the enemy is ready, so warnings can
    // still be cleared after the dash. The kind and direction must be those used to draw, or the
    // ending scene will not match the arrow shown.
    if (!layer(kLayerDashWarning)) return;
    const std::string scene = named(dashKind > 1 ? "dash_warning2_%d_c" : "dash_warning_%d_c",
                                    getDashMoveArrowLineNum(reverse));
    BlockEffectNotLoop(layerTag(kLayerDashWarning), layerTag(kLayerDashWarning), getBlockOriginByBoard(),
                       {sprite(kWarningFile, scene)});
}

void cZombieBlock::BLOCK_ZOMBIE_BLOCK_POWERPLANT_ATTACT_READY(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_POWERPLANT_ATTACT_READY, NoArgs{});
    if (!isPowerPlant()) return;
    // The count comes from m_after, so setOwnerStructInfo or setAfterStructInfo must have stored
    // the current state first. Side 0 with count 2 gives "1_attack_2".
    const int32_t count = m_after.iPayTollCnt;
    instant(kResortEffectFile, named("%d_attack_%d", m_side + 1, count), layerTag(kLayerEffect), getBlockOriginByBoard());
}

void cZombieBlock::BLOCK_ZOMBIE_BLOCK_LABORATORY_ATTACT_READY(int delayMs, CStateMachine* sender, bool noPowerPlant) {
    if (delayMs > 0) return post(delayMs, sender, TEL_LABORATORY_ATTACT_READY, FlagArgs{noPowerPlant ? 1 : 0});
    if (!isLaboratory()) return;
    const std::string scene = named("EFT_Lab_Power_%d", m_side + 1);
    CCZqSpriteACT* effect = sprite(kLaboratoryFile, scene);
    if (!effect) return;
    // The track is hidden before the effect is handed over, which is why this method builds the
    // sprite itself instead of calling instant. A scene without that track is played as it is.
    if (XTrackData* buff = effect->getTrack(scene.c_str(), "<scene>buff")) buff->bHidden = noPowerPlant ? 1 : 0;
    BlockInstantEffect(layerTag(kLayerEffect), getBlockOriginByBoard(), {effect});
}

void cZombieBlock::BLOCK_ZOMBIE_BLOCK_POEWRPLANT_WORK(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_POEWRPLANT_WORK, NoArgs{});
    if (!isPowerPlant()) return;
    // Uses the same count as the attack-ready effect but another scene set: side 0 with count 2
    // gives "1_a_2".
    const int32_t count = m_after.iPayTollCnt;
    instant(kResortEffectFile, named("%d_a_%d", m_side + 1, count), layerTag(kLayerEffect), getBlockOriginByBoard());
}

void cZombieBlock::BLOCK_ZOMBIE_BLOCK_LABORATORY_POWER_SUPPLY(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_LABORATORY_POWER_SUPPLY, NoArgs{});
    if (!isLaboratory()) return;
    instant(kLaboratoryFile, named("EFT_Lab_Work_%d", m_side + 1), layerTag(kLayerEffect), getBlockOriginByBoard());
}

void cZombieBlock::BLOCK_ZOMBIE_BLOCK_EFFECT_TOLLS(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_EFFECT_TOLLS, NoArgs{});
    // Placed at the player position, not the board origin, and drawn for any kind of square.
    instant(kBuffFile, "toll_up", kTollUpZ, getBlockPositionByPlayer());
}

void cZombieBlock::BLOCK_ZOMBIE_BLOCK_LABORATORY_HEALING_EFFECT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_LABORATORY_HEALING_EFFECT, NoArgs{});
    if (!isLaboratory()) return;
    instant(kInfectFile, "InfectMark15", layerTag(kLayerEffect), getBlockPositionByPlayer());
}

void cZombieBlock::BLOCK_ZOMBIE_BLOCK_SHELTER_DEFENCE_EFFECT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_SHELTER_DEFENCE_EFFECT, NoArgs{});
    // One above the player order, so the effect is drawn in front of the character.
    instant(kCharacterFile, "character_defense", getPlayerZorder() + 1, getBlockPositionByPlayer());
}

void cZombieBlock::BLOCK_BUILD_LAND(int delayMs, CStateMachine* sender, int colour, int mode) {
    CObjectBlock::BLOCK_BUILD_LAND(delayMs, sender, colour, mode);
}

void cZombieBlock::BLOCK_EFFECT_TOLLS(int delayMs, CStateMachine* sender, int payerSlot, int64_t paidToll,
                                      int64_t defaultToll, bool final) {
    CObjectBlock::BLOCK_EFFECT_TOLLS(delayMs, sender, payerSlot, paidToll, defaultToll, final);
    // A delayed call goes to the base class alone; the zombie mark is decided only in a call
    // without delay.
    if (delayMs > 0) return;
    cZombieMap* map = cZombieMap::getMapProcess();
    CZombiePlayer* payer = map ? map->GetZombiePlayer(payerSlot) : nullptr;
    // The extra mark appears only when the payer is a zombie at this moment.
    if (!payer || !payer->isZombie()) return;
    CCZqSpriteACT* mark = sprite(kBuffFile, "toll_up");
    const float pop = mark ? mark->getScriptDelay("toll_up", "popDelay") : 0.0f;
    // Waits for the art's own pop moment: a popDelay of 0.5 posts the mark 500 ms ahead. With no
    // sprite or no delay it is drawn at once.
    BLOCK_ZOMBIE_BLOCK_EFFECT_TOLLS(static_cast<int>(pop * 1000.0f), this);
}

void cZombieBlock::manageStruct(const char* name, int tag, int scene, bool add, int mode, int colour) {
    CObjectBlock::manageStruct(name, tag, scene, add, mode, colour);
    // The guard follows the landmark alone, whatever the case of the name. The name is tested for
    // null first because sameNoCase reads through it.
    if (!board() || !name || !sameNoCase(name, "LandMark")) return;
    // Adding a landmark raises the guard. Removing one plays the guard's destruction, except in
    // mode 4, where this method leaves the guard effect alone.
    if (add) BLOCK_ZOMBIE_BLOCK_LANDMARK_GUARD_BUILD(0, this);
    else if (mode != 4) BLOCK_ZOMBIE_BLOCK_LANDMARK_GUARD_DISTORY(0, this);
}
