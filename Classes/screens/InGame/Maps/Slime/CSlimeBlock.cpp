/*
 * Draws and times the slime launcher of a square, the slime's flight to its target and the king
 * slime marker. Most effects follow one pattern: a positive delay posts a telegram with the
 * arguments, and OnMessage later calls the same method with delay 0 to run it. Launcher layers sit
 * on the board and item balloons on the match scene, under tags offset by m_side so that sides do
 * not replace each other. Loading leads to idle and balloon; a throw clears the launcher, sends
 * the slime off and sets the launcher up again.
 */
#include "CSlimeBlock.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "CSlimeBoard.h"
#include "CSlimeMap.h"
#include "SlimeRecords.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqFont.h"
#include "screens/Script/CScriptMgr.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/PosType.h"
#include "model/Data/cDataFileManager.h"
#include "model/cOption.h"
#include "ui/Text/cStringTable.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

using namespace slime;

namespace {

// The structs here are telegram payloads: whatever is posted under an id must be the type
// OnMessage reads back for that id. This one serves operations that have no arguments to carry.
struct NoArgs {
    int32_t unused;
};
struct ItemArgs {
    int32_t itemType;
    int32_t value;
};
// Also used for other single numbers: the hit effect sends its item type in this field.
struct TargetArgs {
    int32_t target;
};
struct MoveArgs {
    int32_t target;
    int32_t itemType;
    int32_t value;
};
struct KingArgs {
    int32_t square;
    int32_t itemType;
    int32_t range;
};

// Converts an animation length to a telegram delay, dropping fractions of a millisecond: 1.25 s
// gives 1250. Zero or a negative length gives 0, which makes the next step run at once instead of
// being posted.
int ms(float seconds) { return seconds > 0 ? static_cast<int>(seconds * 1000.0f) : 0; }

// The looping item sprite of a type and value.
CCZqSpriteACT* itemSprite(int itemType, int value) {
    char scene[40];
    // Type 2 with value 3 gives "fs_item_in_2_3"; two ints of full length still fit the 40 bytes.
    std::snprintf(scene, sizeof scene, "fs_item_in_%d_%d", itemType, value);
    CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(kSlimeFile, scene);
    if (!sprite) return nullptr;
    sprite->aniSetPlayLoop(true);
    sprite->playAnimation();
    return sprite;
}

// Null when there is no game data or the square is of another class, so callers have to test the
// result.
CSlimeBlock* slimeSquare(int index) {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? dynamic_cast<CSlimeBlock*>(data->getObjectBlock(index)) : nullptr;
}

}  // namespace

CSlimeBlock* CSlimeBlock::node() { return mapfactory::initialised(new (std::nothrow) CSlimeBlock()); }

CSlimeBlock* CSlimeBlock::createBlock(int mapKind, int index) {
    CSlimeBlock* block = node();
    if (!block) return nullptr;
    block->m_mapKind = mapKind;
    block->m_index = index;
    return block;
}

CSlimeBlock::~CSlimeBlock() = default;

bool CSlimeBlock::IsSpecialRgn() const { return getRgnType() == PosType_FlyingCenter; }

// Sides 1 and 2 draw the slime one step in front of the pieces, the other sides one step behind
// them.
int CSlimeBlock::slimeLayerZorder() const { return getPlayerZorder() + ((m_side == 1 || m_side == 2) ? 1 : -1); }

// Scene names count sides from 1 with two digits: side 0 and "idle_" give "idle_01".
std::string CSlimeBlock::sideName(const char* prefix) const {
    char name[48];
    std::snprintf(name, sizeof name, "%s%02d", prefix, m_side + 1);
    return name;
}

std::string CSlimeBlock::variantName(const char* prefix, int variant) {
    // A negative variant means that no angle is known, so the plain prefix serves as the scene
    // name; variant 3 after "action_" gives "action_03".
    if (variant < 0) return prefix;
    char name[48];
    std::snprintf(name, sizeof name, "%s%02d", prefix, variant);
    return name;
}

// Looks up which drawing fits a shot from this side at the target square. The row is read one
// place further than the side number, so sides 0-3 use entries 1-4; a missing row or a side
// outside that range gives -1, which variantName understands.
int CSlimeBlock::angleVariant(int target) const {
    const stSlimeAngle* angle = cDataFileManager::sharedClass()->getSlimeAngleData(target);
    if (!angle || m_side < 0 || m_side + 1 >= 5) return -1;
    return angle->value[m_side + 1];
}

// Reads "seconds,height", for example "0.8,200" for a flight of 0.8 s and an arc of 200. The
// defaults are written first, so text that is empty or malformed still leaves usable values in
// both outputs.
void CSlimeBlock::flightOf(const char* text, float* seconds, int* height) {
    *seconds = kFlightSeconds;
    *height = kFlightHeight;
    if (!text || !*text) return;
    char* end = nullptr;
    const float duration = std::strtof(text, &end);
    if (end == text || *end != ',') return;
    const char* rest = end + 1;
    char* last = nullptr;
    const long arc = std::strtol(rest, &last, 10);
    // Rejects a missing number, trailing characters and extreme heights; the limit also keeps the
    // conversion to int within range.
    if (last == rest || *last != '\0' || arc < -100000 || arc > 100000) return;
    *height = static_cast<int>(arc);
    // The height has already been accepted here, so "0,200" keeps the default duration but uses
    // the height 200.
    if (std::isfinite(duration) && duration > 0) *seconds = duration;
}

// ---- positions ----

void CSlimeBlock::initBlockObjPosition() {
    CObjectBlock::initBlockObjPosition();
    // Other squares have no launcher points; the getters below test the same condition and fall
    // back to the base position for them.
    if (!IsSpecialRgn()) return;
    ZqString file, scene;
    GetInitBlockMultiSceneSprInfo(file, scene);
    // Gives the middle of a named rectangle in the square's scene: an origin of 10 and a width of
    // 40 give 30.
    auto centreOf = [&](const char* track) {
        const engine::Rect r = CCZqSpriteACT::getTrigerRectFromScriptTrack(kBoardFile, scene.c_str(), track);
        return engine::Vec2(r.origin.x + r.size.width * 0.5f, r.origin.y + r.size.height * 0.5f);
    };
    // These are offsets within the square, not board positions, so the getters add the square's
    // position each time.
    m_characterCenter = centreOf("<bound>characterCenter");
    m_slingshotPoint = centreOf("<bound>slingshot");
    m_landmarkPoint = centreOf("<bound>landmark");
}

engine::Vec2 CSlimeBlock::getBlockPositionByPlayer() {
    if (!IsSpecialRgn()) return CObjectBlock::getBlockPositionByPlayer();
    return getPosition() + m_characterCenter;
}

engine::Vec2 CSlimeBlock::getBlockPositionByPlayerOrigin() {
    if (!IsSpecialRgn()) return CObjectBlock::getBlockPositionByPlayerOrigin();
    // Uses the same offset as getBlockPositionByPlayer, but starts from the board origin instead
    // of the node's current position.
    return getBlockOriginByBoard() + m_characterCenter;
}

engine::Vec2 CSlimeBlock::getSlingshotPosition() {
    if (!IsSpecialRgn()) return CObjectBlock::getBlockPositionByPlayer();
    return getPosition() + m_slingshotPoint;
}

// The fallback lets an ordinary square be the target of a landmark or paint throw too.
engine::Vec2 CSlimeBlock::getLandmarkPosition() {
    if (!IsSpecialRgn()) return CObjectBlock::getBlockPositionByPlayer();
    return getPosition() + m_landmarkPoint;
}

// ---- board children ----

void CSlimeBlock::removeLayer(int tag) {
    engine::Node* stage = board();
    engine::Node* child = stage ? stage->getChildByTag(tag) : nullptr;
    // Only the two kinds of node that these effects create are removed; a child of another type
    // that happens to have the tag stays.
    if (dynamic_cast<CCZqAnimationUILayerEx*>(child) || dynamic_cast<CCZqSpriteACT*>(child))
        stage->removeChildByTag(tag, true);
}

void CSlimeBlock::removeSprite(int tag) { removeLayer(tag); }

void CSlimeBlock::addLayer(engine::Node* layer, int z, int tag) {
    if (engine::Node* stage = board()) stage->addChild(layer, z, tag);
}

// With numbered set, the side's number is appended to the prefix; callers that have already built
// the full scene name pass false. A scene without an item slot, or an item without a sprite, still
// gives a layer, just with no item on it.
CCZqAnimationUILayerEx* CSlimeBlock::launcherLayer(const char* prefix, int itemType, int value, bool numbered) {
    const std::string name = numbered ? sideName(prefix) : std::string(prefix);
    CCZqAnimationUILayerEx* layer = CCZqAnimationUILayerEx::createGameUI(kSlimeFile, name.c_str());
    if (!layer) return nullptr;
    if (engine::Node* slot = layer->getControl("<_layer>item"))
        if (CCZqSpriteACT* item = itemSprite(itemType, value)) slot->addChild(item);
    return layer;
}

// ---- the launcher ----

void CSlimeBlock::BLOCK_SLIME_BUILD_BASE(int delayMs, CStateMachine* sender) {
    // The checks below run when the telegram comes back, so they judge the square as it is then
    // and not as it was when the effect was scheduled.
    if (delayMs > 0) return post(delayMs, sender, TEL_BUILD_BASE, NoArgs{});
    if (!IsSpecialRgn()) return;
    CCZqSpriteACT* gate = getActivitySpr(ZqString("activity_Idle"));
    if (!gate) return;
    char scene[24];  // fits any int
    std::snprintf(scene, sizeof scene, "Gate_%d", m_side + 1);
    gate->setSceneWithName(scene, true);
    gate->aniSetPlayLoop(true);
    gate->playAnimation();
    // The same number serves as z-order and tag, so the previous gate can be found and replaced
    // when this runs again.
    removeChildByTag(getBaseZorder() + 10, true);
    addChild(gate, getBaseZorder() + 10, getBaseZorder() + 10);
}

void CSlimeBlock::BLOCK_SLIME_LAUNCHER_INIT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_LAUNCHER_INIT, NoArgs{});
    engine::Node* stage = board();
    if (!stage) return;
    // A loading or loaded slime keeps the launcher busy.
    if (dynamic_cast<CCZqAnimationUILayerEx*>(stage->getChildByTag(kTagLoading + m_side)) ||
        dynamic_cast<CCZqAnimationUILayerEx*>(stage->getChildByTag(kTagIdle + m_side)))
        return;
    // Reached only when the launcher is free, so a busy launcher keeps whatever it shows.
    removeSprite(kTagCatapult + m_side);
    CCZqSpriteACT* catapult = CCZqSpriteACT::spriteMultiSceneWithFile(kSlimeFile, sideName("first_idle_").c_str());
    if (!catapult) return;
    catapult->setPosition(getBlockOriginByBoard());
    catapult->playAnimation();
    // One step below the pieces, so that a piece on the square is drawn over the empty catapult.
    stage->addChild(catapult, getPlayerZorder() - 1, kTagCatapult + m_side);
}

void CSlimeBlock::BLOCK_SLIME_THROW_INIT(int delayMs, CStateMachine* sender, int itemType, int value) {
    if (itemType < 1) return;
    if (delayMs > 0) return post(delayMs, sender, TEL_THROW_INIT, ItemArgs{itemType, value});
    // The catapult, loading, idle and equip layers are states of one launcher, so the old state
    // goes before a new one is drawn.
    for (int tag : {kTagCatapult, kTagLoading, kTagIdle, kTagEquip}) removeLayer(tag + m_side);
    // This tag has no side offset: the throw layer is shared by the whole board.
    removeLayer(kTagThrow);
    // Remembered for the later steps, since cancel, use and throw are not given the item again.
    m_itemType = itemType;
    m_itemValue = value;
    char name[24];  // fits any int
    std::snprintf(name, sizeof name, "start_0%d", m_side + 1);
    // Stays 0 when the loading layer cannot be built, so the idle and the balloon then start at
    // once.
    int lengthMs = 0;
    if (CCZqAnimationUILayerEx* loading = launcherLayer(name, itemType, value, false)) {
        loading->setPosition(getBlockOriginByBoard());
        loading->aniSetPlayLoop(false);
        loading->playAnimation();
        addLayer(loading, slimeLayerZorder(), kTagLoading + m_side);
        lengthMs = ms(loading->aniGetLength());
    }
    // Both follow-ups wait for the loading animation: a length of 1.5 s gives each a delay of
    // 1500.
    BLOCK_SLIME_THROW_IDLE(lengthMs, sender, itemType, value);
    BLOCK_SLIME_THROW_BALLOON(lengthMs, sender, itemType, value);
}

void CSlimeBlock::BLOCK_SLIME_THROW_IDLE(int delayMs, CStateMachine* sender, int itemType, int value) {
    if (itemType < 1) return;
    if (delayMs > 0) return post(delayMs, sender, TEL_THROW_IDLE, ItemArgs{itemType, value});
    // Takes away the finished loading layer in the same step that adds the idle one, so the
    // launcher is not left empty in between.
    for (int tag : {kTagCatapult, kTagLoading, kTagIdle, kTagEquip}) removeLayer(tag + m_side);
    // Stored here as well, because the idle can be started without going through the loading step.
    m_itemType = itemType;
    m_itemValue = value;
    CCZqAnimationUILayerEx* idle = launcherLayer("idle_", itemType, value);
    if (!idle) return;
    idle->setPosition(getBlockOriginByBoard());
    idle->aniSetPlayLoop(true);
    idle->playAnimation();
    addLayer(idle, slimeLayerZorder(), kTagIdle + m_side);
}

void CSlimeBlock::BLOCK_SLIME_THROW_EQUIP(int delayMs, CStateMachine* sender, int itemType, int value) {
    if (itemType < 1) return;
    if (delayMs > 0) return post(delayMs, sender, TEL_THROW_EQUIP, ItemArgs{itemType, value});
    for (int tag : {kTagLoading, kTagIdle, kTagEquip}) removeLayer(tag + m_side);
    CCZqAnimationUILayerEx* equip = launcherLayer("item_ready_", m_itemType, m_itemValue);
    if (!equip) return;
    equip->setPosition(getBlockOriginByBoard());
    // Plays once and stays on the board until a later step, such as cancelOrUse or
    // clean_slime_throw, removes it.
    equip->aniSetPlayLoop(false);
    equip->playAnimation();
    addLayer(equip, slimeLayerZorder(), kTagEquip + m_side);
}

// ---- the balloon ----

namespace {
CStateMachine* matchSceneNode() {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? dynamic_cast<CStateMachine*>(data->getSceneGame()) : nullptr;
}
bool balloonsHidden() { return itemInfoHidden(); }
}  // namespace

bool slime::itemInfoHidden() {
    cOptionStore* store = cOptionStore::engineStore();
    // When the settings store is missing or unavailable the answer is false, so the balloons are
    // shown.
    return store && store->isAvailable() && store->getBool(kSettingKey, false);
}

// Reads a 16-byte text key at a byte offset in the record and looks it up in the string table.
// Offset 20 covers bytes 20-35 and offset 36 covers 36-51; a range outside the record or an empty
// key gives an empty string.
std::string slime::flyingItemText(const stFlyingItemInfo& record, int offset) {
    constexpr int kKeyBytes = 16;
    if (offset < 0 || offset + kKeyBytes > static_cast<int>(sizeof record)) return std::string();
    // The extra zero byte ends the text even when the key fills all 16 bytes.
    char key[kKeyBytes + 1] = {};
    std::memcpy(key, reinterpret_cast<const char*>(&record) + offset, kKeyBytes);
    if (!key[0]) return std::string();
    // Without a string table the key itself is returned, so the balloon still shows something.
    return gStrTable ? std::string(gStrTable->getText(key).c_str()) : std::string(key);
}

void slime::setItemInfoHidden(bool hidden) {
    cOptionStore* store = cOptionStore::engineStore();
    if (store && store->isAvailable()) {
        store->setBool(kSettingKey, hidden);
        // Flushed at once rather than left for a later write of the store.
        store->flush();
    }
    // The local options keep the same value for their readers.
    if (cOption* options = cGlobal::sharedClass()->getOption()) options->setSlimeItemInfoPopup(hidden);
}

void CSlimeBlock::BLOCK_SLIME_THROW_BALLOON(int delayMs, CStateMachine* sender, int itemType, int value) {
    // Tested before the delay, and therefore twice: when the balloon is scheduled and again when
    // its telegram arrives. Hiding the balloons during the loading animation still takes effect.
    if (itemType < 1 || balloonsHidden()) return;
    if (delayMs > 0) return post(delayMs, sender, TEL_THROW_BALLOON, ItemArgs{itemType, value});
    CStateMachine* scene = matchSceneNode();
    if (!scene) return;
    // The opening, idle and closing balloons share one tag per side, so each stage begins by
    // removing the one before it.
    scene->removeChildWithZorderTag(kBalloonZ, kTagBalloon + m_side);
    CCZqAnimationUILayerEx* open = CCZqAnimationUILayerEx::createGameUI(kSlimeFile, sideName("Pop_item_notice_open_").c_str());
    if (!open) return;
    open->setPosition(getBlockCenterByBoard());
    open->playAnimation();
    scene->addChildWithZorderTag(open, kBalloonZ, kTagBalloon + m_side);
    BLOCK_SLIME_THROW_BALLOON_IDLE(ms(open->aniGetLength()), sender, itemType, value);
}

void CSlimeBlock::BLOCK_SLIME_THROW_BALLOON_IDLE(int delayMs, CStateMachine* sender, int itemType, int value) {
    if (itemType < 1) return;
    if (delayMs > 0) return post(delayMs, sender, TEL_THROW_BALLOON_IDLE, ItemArgs{itemType, value});
    CStateMachine* scene = matchSceneNode();
    const CRgnInfo* rgn = cGlobal::sharedClass()->getRgnInfo();
    if (!scene) return;
    // Done before the region data is tested, so missing data ends the balloon instead of leaving
    // the opening stage on screen.
    scene->removeChildWithZorderTag(kBalloonZ, kTagBalloon + m_side);
    if (!rgn) return;
    CCZqAnimationUILayerEx* idle = CCZqAnimationUILayerEx::createGameUI(kSlimeFile, sideName("Pop_item_notice_idle_").c_str());
    if (!idle) return;
    // When the item has no record, the balloon appears with the texts of its scene unchanged.
    if (const stFlyingItemInfo* info = rgn->GetFlyingItemInfo(itemType, value)) {
        if (auto* name = dynamic_cast<CCZqFont*>(idle->getControl("<_text>itemname")))
            name->setText(flyingItemText(*info, 20).c_str());
        if (auto* about = dynamic_cast<CCZqFont*>(idle->getControl("<_text>info")))
            about->setText(flyingItemText(*info, 36).c_str());
    }
    idle->setPosition(getBlockCenterByBoard());
    idle->playAnimation();
    scene->addChildWithZorderTag(idle, kBalloonZ, kTagBalloon + m_side);
    // The idle stage lasts for one pass of its animation and then hands over to the closing one.
    BLOCK_SLIME_THROW_BALLOON_CLOSED(ms(idle->aniGetLength()), sender, itemType, value);
}

void CSlimeBlock::BLOCK_SLIME_THROW_BALLOON_CLOSED(int delayMs, CStateMachine* sender, int itemType, int value) {
    if (delayMs > 0) return post(delayMs, sender, TEL_THROW_BALLOON_CLOSED, ItemArgs{itemType, value});
    CStateMachine* scene = matchSceneNode();
    if (!scene) return;
    scene->removeChildWithZorderTag(kBalloonZ, kTagBalloon + m_side);
    CCZqAnimationUILayerEx* close = CCZqAnimationUILayerEx::createGameUI(kSlimeFile, sideName("Pop_item_notice_close_").c_str());
    if (!close) return;
    close->setPosition(getBlockCenterByBoard());
    close->setVolatilize(true);
    close->playAnimation();
    scene->addChildWithZorderTag(close, kBalloonZ, kTagBalloon + m_side);
}

// ---- cancel, use, rule change and remote build ----

void CSlimeBlock::cancelOrUse(const char* prefix, int tag) {
    // The ready layer makes way for the cancel or use animation even if that animation cannot be
    // built.
    removeLayer(kTagEquip + m_side);
    if (CCZqAnimationUILayerEx* layer = launcherLayer(prefix, m_itemType, m_itemValue)) {
        layer->setPosition(getBlockOriginByBoard());
        layer->setVolatilize(true);
        layer->playAnimation();
        // Removed only once the replacement exists, so that tag holds one layer at a time.
        removeLayer(tag + m_side);
        addLayer(layer, getPlayerZorder() - 1, tag + m_side);
    }
    // This does nothing while a loading or idle layer is still on this side; otherwise the empty
    // catapult comes back.
    BLOCK_SLIME_LAUNCHER_INIT(0, this);
}

void CSlimeBlock::BLOCK_SLIME_CHOICE_CANCEL() {
    // Without a stored item there is nothing to take back, so the launcher is left as it is.
    if (m_itemType <= 0) return;
    cancelOrUse("slime_item_", kTagCancel);
}

void CSlimeBlock::BLOCK_SLIME_USE_EFFECT() { cancelOrUse("Use_item_", kTagUse); }

void CSlimeBlock::BLOCK_CHANGE_RULE_EFFECT() {
    CCZqSpriteACT* opening = CCZqSpriteACT::spriteMultiSceneWithFile(kSlimeFile, sideName("opening_").c_str());
    if (!opening) return;
    BlockEffectNotLoop(kTagOpening + m_side, getPlayerZorder() + 1, getBlockOriginByBoard(), {opening});
}

void CSlimeBlock::BLOCK_REMOTE_BUILD_EFFECT(int delayMs, CStateMachine* sender, int* out) {
    // out is optional, and the telegram path passes null. Otherwise it receives the delay of the
    // "buildstart" entry in milliseconds, or 0 when the sprite cannot be loaded.
    if (out) {
        CCZqSpriteACT* probe = CCZqSpriteACT::spriteMultiSceneWithFile(kSlimeFile, "buildEff");
        *out = probe ? ms(probe->getScriptDelay("buildEff", "buildstart")) : 0;
    }
    CCZqSpriteACT* effect = CCZqSpriteACT::spriteMultiSceneWithFile(kSlimeFile, "buildEff");
    if (effect) BlockEffectNotLoop(kTagBuildEffect + m_side, getPlayerZorder() + 1, getBlockCenterByBoard(), {effect});
    if (delayMs > 0) post(delayMs, sender, TEL_REMOTE_BUILD_EFFECT, NoArgs{});
}

// ---- the throw ----

void CSlimeBlock::clean_slime_throw() {
    // These tags belong to this side's launcher, so the side is added; the three in the next loop
    // are shared by the board and used as they are.
    for (int tag : {kTagCatapult, kTagLoading, kTagIdle, kTagEquip}) removeLayer(tag + m_side);
    for (int tag : {kTagThrow, kTagFlyingSlime, kTagHit}) removeLayer(tag);
}

void CSlimeBlock::BLOCK_SLIME_THROW_FLYING(int delayMs, CStateMachine* sender, int target) {
    if (delayMs > 0) return post(delayMs, sender, TEL_THROW_FLYING, TargetArgs{target});
    // Clears layers only: the stored item survives and is still needed for the throw below.
    clean_slime_throw();
    CSlimeMap* map = CSlimeMap::getMapProcess();
    const int variant = angleVariant(target);
    int lengthMs = 0;
    const std::string name = variantName("action_", variant);
    // The name already has its angle variant, so no side number is added.
    if (CCZqAnimationUILayerEx* action = launcherLayer(name.c_str(), m_itemType, m_itemValue, false)) {
        action->setPosition(getSlingshotPosition());
        action->aniSetPlayLoop(false);
        if (map) action->playEndTarget(map, &CSlimeMap::callBackAttackEffectEnd);
        action->playAnimation();
        addLayer(action, CObjectBoard::m_blockEffectTopZorder, kTagThrow);
        lengthMs = ms(action->aniGetLength());
        // The slime leaves at the "start" entry of the action, not at its beginning: an entry at
        // 0.4 s gives a delay of 400. The item travels with the telegram, so a change of the
        // stored item in the meantime does not alter this flight.
        BLOCK_SLIME_MOVE_SLIME(ms(action->getScriptDelay("start")), sender, target, m_itemType, m_itemValue);
    }
    // The catapult returns when the action has ended, or at once if there was no action to play.
    BLOCK_SLIME_LAUNCHER_INIT(lengthMs, sender);
    // The target draws its own hit, which gives the effect that square's position and z-order. A
    // target of another class gets none.
    if (CSlimeBlock* aim = slimeSquare(target)) {
        aim->BLOCK_SLIME_THROW_FLYING_ATTACK(0, sender, m_itemType);
        // The landmark and paint items also leave a splash, the same two that fly to the landmark
        // point in BLOCK_SLIME_MOVE_SLIME.
        if (m_itemType == FLYING_TYPE_BUILD_LANDMARK || m_itemType == FLYING_TYPE_PAINT_BOLL)
            aim->BLOCK_SLIME_THROW_ATTACK_EFFECT(0, sender, 0);
    }
}

void CSlimeBlock::BLOCK_SLIME_THROW_FLYING_ATTACK(int delayMs, CStateMachine* sender, int itemType) {
    if (delayMs > 0) return post(delayMs, sender, TEL_THROW_FLYING_ATTACK, TargetArgs{itemType});
    CCZqSpriteACT* hit = CCZqSpriteACT::spriteMultiSceneWithFile(kSlimeFile, "attack_common");
    if (hit) BlockEffectNotLoop(kTagHit, getPlayerZorder() + 1, getBlockPositionByPlayer(), {hit});
}

void CSlimeBlock::BLOCK_SLIME_THROW_ATTACK_EFFECT(int delayMs, CStateMachine* sender, int unused) {
    if (delayMs > 0) return post(delayMs, sender, TEL_THROW_ATTACK_EFFECT, TargetArgs{unused});
    CCZqSpriteACT* splash = CCZqSpriteACT::spriteMultiSceneWithFile(kSlimeFile, sideName("paint_").c_str());
    // Placed at the landmark point and not at the piece's place, with the scene chosen by the side
    // of the square that was hit.
    if (splash) BlockEffectNotLoop(kTagPaintSplash, getPlayerZorder(), getLandmarkPosition(), {splash});
}

void CSlimeBlock::BLOCK_SLIME_MOVE_SLIME(int delayMs, CStateMachine* sender, int target, int itemType, int value) {
    if (delayMs > 0) return post(delayMs, sender, TEL_MOVE_SLIME, MoveArgs{target, itemType, value});
    // Uses the same angle lookup as the throwing action, so both drawings agree on the direction.
    const std::string name = variantName("fly_slime_", angleVariant(target));
    CCZqAnimationUILayerEx* flying = launcherLayer(name.c_str(), itemType, value, false);
    if (!flying) return;
    CSlimeBlock* aim = slimeSquare(target);
    engine::Vec2 destination;
    // Landmark and paint items land on the building's place, the others where a piece would stand.
    if (aim)
        destination = itemType == FLYING_TYPE_BUILD_LANDMARK || itemType == FLYING_TYPE_PAINT_BOLL
                          ? aim->getLandmarkPosition()
                          : aim->getBlockPositionByPlayer();
    // Used when the "movescript" sprite or its entry is missing, and by flightOf when the text
    // cannot be read.
    float seconds = kFlightSeconds;
    int height = kFlightHeight;
    if (CCZqSpriteACT* script = CCZqSpriteACT::spriteMultiSceneWithFile(kSlimeFile, "movescript"))
        if (const XSCRIPTINFO* entry = script->getScriptInfo("movescript", "movescript")) {
            // One byte longer than the script's field, so the copy ends in a zero even when the
            // text fills the field completely.
            char text[sizeof entry->szText + 1] = {};
            std::memcpy(text, entry->szText, sizeof entry->szText);
            flightOf(text, &seconds, &height);
        }
    flying->setPosition(getSlingshotPosition());
    flying->aniSetPlayLoop(false);
    // The launch action registers this callback too, so the map can be told of the end of either
    // animation.
    if (CSlimeMap* map = CSlimeMap::getMapProcess()) flying->playEndTarget(map, &CSlimeMap::callBackAttackEffectEnd);
    flying->playAnimation();
    // One arc takes the slime to its destination, and Hide then makes it vanish on landing. The
    // hidden node stays on the board until its tag is cleared by the next flight or by
    // clean_slime_throw.
    flying->runAction(engine::Sequence::create(
        engine::JumpTo::create(seconds, destination, static_cast<float>(height), 1), engine::Hide::create(), nullptr));
    removeLayer(kTagFlyingSlime);
    addLayer(flying, kFlyingSlimeZ, kTagFlyingSlime);
}

// ---- the king slime ----

void CSlimeBlock::INSTALL_ITEM_KINGSLIME(int delayMs, CStateMachine* sender, int square, int itemType, int range) {
    (void)delayMs;  // shown at once: the operation has no telegram of its own
    if (itemType <= 0) return;
    CCZqSpriteACT* start = CCZqSpriteACT::spriteMultiSceneWithFile(kSlimeFile, sideName("start_king_").c_str());
    // Without an opening animation the idle marker is shown straight away, so the king slime does
    // not go missing.
    if (!start) return INSTALL_ITEM_KINGSLIME_IDLE(0, sender, square, itemType, range);
    // The tag depends on the item type and not on the side, so an item type has one marker on the
    // board and installing it elsewhere replaces the old one.
    removeSprite(kTagItemMarker + itemType);
    start->setPosition(getBlockPositionByPlayer());
    start->playAnimation();
    addLayer(start, getPlayerZorder() + 1, kTagItemMarker + itemType);
    INSTALL_ITEM_KINGSLIME_IDLE(ms(start->aniGetLength()), sender, square, itemType, range);
}

void CSlimeBlock::INSTALL_ITEM_KINGSLIME_IDLE(int delayMs, CStateMachine* sender, int square, int itemType,
                                              int range) {
    if (delayMs > 0) return post(delayMs, sender, TEL_KINGSLIME_IDLE, KingArgs{square, itemType, range});
    // The opening sprite has the same tag, so this swaps it for the looping marker.
    removeSprite(kTagItemMarker + itemType);
    CCZqSpriteACT* idle = CCZqSpriteACT::spriteMultiSceneWithFile(kSlimeFile, sideName("idle_king_").c_str());
    if (!idle) return;
    idle->setPosition(getBlockPositionByPlayer());
    idle->aniSetPlayLoop(true);
    idle->playAnimation();
    addLayer(idle, getPlayerZorder() + 1, kTagItemMarker + itemType);
}

void CSlimeBlock::INSTALL_ITEM_KINGSLIME_DELETE() {
    removeSprite(kTagItemMarker + m_slimeLevel);
    CCZqSpriteACT* use = CCZqSpriteACT::spriteMultiSceneWithFile(kSlimeFile, sideName("use_king_").c_str());
    if (!use) return;
    use->setPosition(getBlockPositionByPlayer());
    use->playAnimationVisible(true, false);
    // Added with tag -1 rather than the marker's tag, so a marker installed meanwhile does not
    // remove this animation.
    addLayer(use, getPlayerZorder() + 1, -1);
}

// ---- taps and telegrams ----

void CSlimeBlock::clickBlock() {
    CObjectBlock::clickBlock();
    // The base class has already handled the tap; during a scripted tutorial no answer is sent to
    // the server from here.
    if (CScriptMgr::sharedClass()->GetUseInGameScript()) return;
    CSlimeMap* map = CSlimeMap::getMapProcess();
    CSlimeBoard* slimeBoard = CSlimeMap::GetMapBoard();
    cPlayer* player = cInGameHelper::sharedClass()->GetMyControlPlayerInfoByNowTurn();
    // Everything needed to answer is tested together, so a tap either sends its message and resets
    // the board or changes nothing.
    if (!matchSceneNode() || !map || !slimeBoard || !player || !CInGameData::getMapData()) return;
    // Ends the choice on the whole board, not just on the tapped square, so a second tap finds no
    // square in a choice state.
    auto allNormal = [] {
        for (CObjectBlock* square : CInGameData::sharedClass()->getObjectBlocks())
            if (square) square->changeState(kStateNormal);
    };
    // The state given to the square for the current choice decides what the tap means; in other
    // states it sends nothing.
    switch (getState()) {
    case kStateRemoteBuild:
        slimeBoard->removeChildByFrontBitTag(kPopupZ);
        map->SEND_NET_SLIME_REMOTE_BUILD(0, map, player->GetPlayerNum(), m_index, false);
        return allNormal();
    case kStateTarget:
        // The tapped square with a last argument of 0 is a real throw; the aim popup's cancel
        // sends square 0 with 1 instead.
        map->SEND_NET_SLIME_THROW(0, nullptr, m_index, 0);
        allNormal();
        return slimeBoard->removeChildWithZorderTag(kPopupZ, kTagBoardPanel);
    default: return;
    }
}

void CSlimeBlock::OnMessage(defaulTel* tel) {
    // The base class sees each telegram first, so its own ids keep working next to the ones below.
    CObjectBlock::OnMessage(tel);
    if (!tel) return;
    ItemArgs item{};
    MoveArgs move{};
    KingArgs king{};
    // Each call passes a delay of 0: handing on a positive delay would post the telegram again
    // instead of running the effect.
    switch (tel->msgId) {
    case TEL_BUILD_BASE: return BLOCK_SLIME_BUILD_BASE(0, tel->sender);
    case TEL_LAUNCHER_INIT: return BLOCK_SLIME_LAUNCHER_INIT(0, tel->sender);
    case TEL_THROW_INIT:
    case TEL_THROW_IDLE:
    case TEL_THROW_EQUIP:
    case TEL_THROW_BALLOON:
    case TEL_THROW_BALLOON_IDLE:
    case TEL_THROW_BALLOON_CLOSED:
        // These six ids share one payload type, so it is read once and the id is tested again to
        // pick the method.
        tel->get(0, &item);
        if (tel->msgId == TEL_THROW_INIT) return BLOCK_SLIME_THROW_INIT(0, tel->sender, item.itemType, item.value);
        if (tel->msgId == TEL_THROW_IDLE) return BLOCK_SLIME_THROW_IDLE(0, tel->sender, item.itemType, item.value);
        if (tel->msgId == TEL_THROW_EQUIP) return BLOCK_SLIME_THROW_EQUIP(0, tel->sender, item.itemType, item.value);
        if (tel->msgId == TEL_THROW_BALLOON) return BLOCK_SLIME_THROW_BALLOON(0, tel->sender, item.itemType, item.value);
        if (tel->msgId == TEL_THROW_BALLOON_IDLE)
            return BLOCK_SLIME_THROW_BALLOON_IDLE(0, tel->sender, item.itemType, item.value);
        return BLOCK_SLIME_THROW_BALLOON_CLOSED(0, tel->sender, item.itemType, item.value);
    case TEL_THROW_FLYING_ATTACK:
    case TEL_THROW_ATTACK_EFFECT:
    case TEL_THROW_FLYING: {
        // Zeroed before the read, and holding a target square, an item type or an unused number
        // depending on the id.
        TargetArgs a{};
        tel->get(0, &a);
        if (tel->msgId == TEL_THROW_FLYING_ATTACK) return BLOCK_SLIME_THROW_FLYING_ATTACK(0, tel->sender, a.target);
        if (tel->msgId == TEL_THROW_ATTACK_EFFECT) return BLOCK_SLIME_THROW_ATTACK_EFFECT(0, tel->sender, a.target);
        return BLOCK_SLIME_THROW_FLYING(0, tel->sender, a.target);
    }
    case TEL_MOVE_SLIME:
        tel->get(0, &move);
        return BLOCK_SLIME_MOVE_SLIME(0, tel->sender, move.target, move.itemType, move.value);
    case TEL_KINGSLIME_IDLE:
        tel->get(0, &king);
        return INSTALL_ITEM_KINGSLIME_IDLE(0, tel->sender, king.square, king.itemType, king.range);
    case TEL_WORLDTOUR_IDLE: return BLOCK_SLIME_EFFECT_WORLDTOUR_IDLE(0, tel->sender);
    // out is null because the caller that wanted the delay got it from the original call.
    case TEL_REMOTE_BUILD_EFFECT: return BLOCK_REMOTE_BUILD_EFFECT(0, tel->sender, nullptr);
    default: return;
    }
}
