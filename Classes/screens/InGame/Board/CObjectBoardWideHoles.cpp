// Board-wide effects, part three: the black and white holes on squares (start, loop, end), their
// clearing and their fading while the camera is dragged.
#include "BoardWideSupport.h"
#include "CObjectBoard.h"
#include "model/Data/PosType.h"
#include "model/Account/cGlobal.h"
#include "model/Data/RgnRecords.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {

// The values that cBlackHole and cSandHell of a square's struct info are compared with. Either
// field can carry a black or a white hole; the field decides the sprite file and the value decides
// the scene.
constexpr uint8_t kBlack = 1, kWhite = 2;

int roomMapKind() {
    const ROOMINFO* room = gGlobal ? gGlobal->getRoomInfo() : nullptr;
    return room ? room->mapKind : -1;
}

int posTypeOf(int square) {
    const stMapRgnInfo* map = CInGameData::getMapData();
    const ROOMINFO* room = gGlobal ? gGlobal->getRoomInfo() : nullptr;
    // Both indexes into stBlock are checked against its bounds first. The answer is -1 when the
    // map, the room or the square is not usable, so callers can compare it with a position type
    // directly.
    if (!map || !room || room->seedType < 0 || room->seedType >= RGN_SEED_COUNT || square < 0 ||
        square >= RGN_MAX_SQUARES)
        return -1;
    return map->stBlock[room->seedType][square].iPosType;
}

// The board's child of a tag standing at the square's origin (the first of the tag otherwise).
engine::Node* holeChild(engine::Node* board, int tag, int square) {
    CObjectBlock* block = boardwide::square(square);
    engine::Node* first = nullptr;
    for (engine::Node* child : board->getChildren()) {
        if (child->getTag() != tag) continue;
        // Several squares can have a sprite of the same tag, so the position tells them apart. An
        // exact comparison works because holeSprite places its sprites at this same block origin.
        if (block && child->getPosition() == block->getBlockOriginByBoard()) return child;
        if (!first) first = child;
    }
    return first;
}

// The hidden loop of a tag waiting where the start sprite stands.
CCZqSpriteACT* waitingLoop(engine::Node* board, int tag, const engine::Vec2& at) {
    for (engine::Node* child : board->getChildren())
        if (child->getTag() == tag && child->getPosition() == at && !child->isVisible())
            return dynamic_cast<CCZqSpriteACT*>(child);
    return nullptr;
}

void fadeAway(engine::Node* node) {
    if (!node) return;
    // Running actions are stopped first so that no earlier fade competes with this one. The node
    // goes 0.1 s after the fade has ended.
    node->stopAllActions();
    node->runAction(engine::FadeTo::create(0.5f, 0));
    node->runAction(engine::Sequence::create(engine::DelayTime::create(0.6f), engine::RemoveSelf::create(), nullptr));
}

}  // namespace

int CObjectBoard::holeSceneNumber(int square) const {
    CObjectBlock* block = boardwide::square(square);
    return block ? boardwide::sideOrCorner(block) : 1;
}

// Makes one hole sprite for a square, choosing the file by which field holds the wanted state;
// cBlackHole wins if both do. The state must already be in the struct info, otherwise the result
// is null. With scene number 3 the pattern "blackhole_%d_a" becomes "blackhole_3_a".
CCZqSpriteACT* CObjectBoard::holeSprite(int square, const char* pattern, bool black) {
    CObjectBlock* block = boardwide::square(square);
    if (!block) return nullptr;
    const stSTRUCT_INFO& info = block->getStructInfo();
    const int8_t state = black ? kBlack : kWhite;
    const char* file = info.cBlackHole == state ? kLuckyItemSprFile : info.cSandHell == state ? kBlackOutSprFile : nullptr;
    if (!file) return nullptr;
    CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(file, boardwide::sceneName(pattern, holeSceneNumber(square)).c_str());
    if (sprite) sprite->setPosition(block->getBlockOriginByBoard());
    return sprite;
}

// Both outputs are cleared first, so an empty file is the sign that the square is missing or has
// no black hole. The functions that build on this one test the file and not the scene.
void CObjectBoard::GetBlackHoleStartEffectSprInfo(int square, std::string& file, std::string& scene) {
    CObjectBlock* block = boardwide::square(square);
    file = scene = "";
    if (!block) return;
    const stSTRUCT_INFO& info = block->getStructInfo();
    file = info.cBlackHole == kBlack ? kLuckyItemSprFile : info.cSandHell == kBlack ? kBlackOutSprFile : "";
    if (!file.empty()) scene = boardwide::sceneName("blackhole_%d_a", holeSceneNumber(square));
}

void CObjectBoard::GetWhiteHoleStartEffectSprInfo(int square, std::string& file, std::string& scene) {
    CObjectBlock* block = boardwide::square(square);
    file = scene = "";
    if (!block) return;
    const stSTRUCT_INFO& info = block->getStructInfo();
    file = info.cBlackHole == kWhite ? kLuckyItemSprFile : info.cSandHell == kWhite ? kBlackOutSprFile : "";
    if (!file.empty()) scene = boardwide::sceneName("whitehole_%d_a", holeSceneNumber(square));
}

// Takes file and check from the start effect and replaces only the scene name. The two end-effect
// getters below work the same way.
void CObjectBoard::GetWhiteHoleBlockEffectSprInfo(int square, std::string& file, std::string& scene) {
    GetWhiteHoleStartEffectSprInfo(square, file, scene);
    if (!file.empty()) scene = boardwide::sceneName("whitehole_%d_bg", holeSceneNumber(square));
}

void CObjectBoard::GetBlackHoleEndEffect(int square, std::string& file, std::string& scene) {
    GetBlackHoleStartEffectSprInfo(square, file, scene);
    if (!file.empty()) scene = boardwide::sceneName("blackhole_%d_c", holeSceneNumber(square));
}

void CObjectBoard::GetWhiteHoleEndEffect(int square, std::string& file, std::string& scene) {
    GetWhiteHoleStartEffectSprInfo(square, file, scene);
    if (!file.empty()) scene = boardwide::sceneName("whitehole_%d_c", holeSceneNumber(square));
}

// ---------------------------------------------------------------------------------------------
// placing

void CObjectBoard::AddBlackHoleEffect(CCZqSpriteACT* sprite, int square) {
    CObjectBlock* block = boardwide::square(square);
    if (!sprite || !block) return;
    if (roomMapKind() == 6) {
        // In rooms of map kind 6 a base camp square lifts the sprite one step higher, to base + 2,
        // and the block's own reordering is not used.
        const int extra = posTypeOf(square) == PosType_BaseCamp ? 1 : 0;
        addChild(sprite, block->getBaseZorder() + 1 + extra, sprite->getTag());
        return;
    }
    addChild(sprite, block->getBaseZorder() + 1, sprite->getTag());
    block->reOrderBlockEffect(sprite);
}

void CObjectBoard::AddWhiteHoleEffect(CCZqSpriteACT* sprite, int square) { AddBlackHoleEffect(sprite, square); }

void CObjectBoard::AddWhiteHoleBlockEffect(CCZqSpriteACT* sprite, int square) { AddWhiteHoleEffect(sprite, square); }

// The end scene is picked from the square's present state, so this has to run while the struct
// info still shows the black hole. Once the field is reset the file comes back empty and nothing
// is played.
void CObjectBoard::AddBlackHoleEndEffect(int square) {
    CObjectBlock* block = boardwide::square(square);
    std::string file, scene;
    GetBlackHoleEndEffect(square, file, scene);
    CCZqSpriteACT* end = block && !file.empty() ? boardwide::playOnce(file.c_str(), scene) : nullptr;
    if (!end) return;
    end->setPosition(block->getBlockOriginByBoard());
    addChild(end, block->getBaseZorder() + 1);
}

void CObjectBoard::AddWhiteHoleEndEffect(int square) {
    CObjectBlock* block = boardwide::square(square);
    std::string file, scene;
    GetWhiteHoleEndEffect(square, file, scene);
    CCZqSpriteACT* end = block && !file.empty() ? boardwide::playOnce(file.c_str(), scene) : nullptr;
    if (!end) return;
    end->setPosition(block->getBlockOriginByBoard());
    // Unlike the black hole's end, which is drawn at the square's base order plus one, this one
    // goes in at order 0.
    addChild(end, 0);
}

// ---------------------------------------------------------------------------------------------
// start

void CObjectBoard::BOARD_START_BLACKHOLE_EFFECT(int delayMs, CStateMachine* sender, int a) {
    // An earlier hole still starting holds the new one back.
    if (delayMs <= 0 && getChildByTag(tagBLACKHOLE_BLOCKER)) delayMs = kHoleRetryMs;
    if (delayMs > 0) {
        BoardArgs_START_BLACKHOLE_EFFECT r{};
        r.a = a;
        return post(delayMs, sender, BOARD_TEL_START_BLACKHOLE_EFFECT, r);
    }
    startBlackhole(a);
}

// Sets up two sprites at one spot: the start animation, which plays at once, and the loop, which
// waits hidden until callbackBlackholeEffchange wakes it.
void CObjectBoard::startBlackhole(int square) {
    CCZqSpriteACT* start = holeSprite(square, "blackhole_%d_a", true);
    CCZqSpriteACT* loop = holeSprite(square, "blackhole_%d_b", true);
    // Both sprites are made before either is added, so if one is missing nothing of the hole
    // appears.
    if (!start || !loop) return;
    loop->setTag(tagBLACKHOLE_LOOP);
    loop->aniSetPlayLoop(true);
    loop->stopAnimation();
    // The loop must be hidden, since waitingLoop takes only invisible nodes.
    loop->setVisible(false);
    // The loop is on the board before the start animation plays, so the callback can find it
    // however short that animation is.
    AddBlackHoleEffect(loop, square);
    start->setTag(tagBLACKHOLE_START);
    start->playEndTarget(this, &CObjectBoard::callbackBlackholeEffchange);
    start->playAnimationVisible(false, false);
    AddBlackHoleEffect(start, square);
}

void CObjectBoard::callbackBlackholeEffchange(engine::Node* node) {
    if (!node) return;
    // Removing the node from the board may drop its last reference while this function is still
    // using it. The retain holds it until the release at the end.
    node->retain();
    // The start sprite and its loop share a position, which is how the right loop is found when
    // several holes are starting. If the loop has been cleared meanwhile, only the start sprite is
    // removed.
    if (CCZqSpriteACT* loop = waitingLoop(this, tagBLACKHOLE_LOOP, node->getPosition())) loop->playAnimationVisible();
    node->removeFromParentAndCleanup(true);
    node->release();
}

// Follows the same waiting rule as the black hole but watches its own blocker tag, so the blocker
// of one colour does not hold back the other.
void CObjectBoard::BOARD_START_WHITEHOLE_EFFECT(int delayMs, CStateMachine* sender, int a) {
    if (delayMs <= 0 && getChildByTag(tagWHITEHOLE_BLOCKER)) delayMs = kHoleRetryMs;
    if (delayMs > 0) {
        BoardArgs_START_WHITEHOLE_EFFECT r{};
        r.a = a;
        return post(delayMs, sender, BOARD_TEL_START_WHITEHOLE_EFFECT, r);
    }
    startWhitehole(a);
}

void CObjectBoard::startWhitehole(int square) {
    CCZqSpriteACT* glow = holeSprite(square, "whitehole_%d_bg", false);
    CCZqSpriteACT* start = holeSprite(square, "whitehole_%d_a", false);
    CCZqSpriteACT* loop = holeSprite(square, "whitehole_%d_b", false);
    if (!start || !loop) return;
    // The glow is optional and needs no hand-over: it plays from the beginning, and a square
    // without one still gets its start and loop.
    if (glow) {
        glow->setTag(tagWHITEHOLE_GLOW);
        glow->playAnimationVisible(false, true);
        AddWhiteHoleBlockEffect(glow, square);
    }
    loop->setTag(tagWHITEHOLE_LOOP);
    loop->aniSetPlayLoop(true);
    loop->stopAnimation();
    loop->setVisible(false);
    AddWhiteHoleEffect(loop, square);
    start->setTag(tagWHITEHOLE_START);
    start->playEndTarget(this, &CObjectBoard::callbackWhiteholeEffchange);
    start->playAnimationVisible(false, false);
    AddWhiteHoleEffect(start, square);
}

void CObjectBoard::callbackWhiteholeEffchange(engine::Node* node) {
    if (!node) return;
    node->retain();
    if (CCZqSpriteACT* loop = waitingLoop(this, tagWHITEHOLE_LOOP, node->getPosition())) loop->playAnimationVisible();
    node->removeFromParentAndCleanup(true);
    node->release();
}

// ---------------------------------------------------------------------------------------------
// end, clear, fade

void CObjectBoard::BOARD_END_BLACKHOLE_EFFECT(int square) {
    if (engine::Node* start = holeChild(this, tagBLACKHOLE_START, square)) start->removeFromParentAndCleanup(true);
    fadeAway(holeChild(this, tagBLACKHOLE_LOOP, square));
    AddBlackHoleEndEffect(square);
}

void CObjectBoard::BOARD_END_WHITEHOLE_EFFECT(int square) {
    // The glow is dropped at once and only the loop fades out.
    if (engine::Node* glow = holeChild(this, tagWHITEHOLE_GLOW, square)) glow->removeFromParentAndCleanup(true);
    if (engine::Node* start = holeChild(this, tagWHITEHOLE_START, square)) start->removeFromParentAndCleanup(true);
    fadeAway(holeChild(this, tagWHITEHOLE_LOOP, square));
    AddWhiteHoleEndEffect(square);
}

void CObjectBoard::BOARD_CLEAR_BLACKHOLE_EFFECT() {
    // This counts through the tag values, so the hole tags must stay consecutive; any tag inserted
    // between the two ends would be cleared as well. The inner loop is needed because
    // getChildByTag returns one child at a time and several squares may share a tag.
    for (int tag = tagBLACKHOLE_START; tag <= tagWHITEHOLE_LOOP; ++tag)
        while (engine::Node* child = getChildByTag(tag)) child->removeFromParentAndCleanup(true);
}

void CObjectBoard::setOpacityBlackWhiteHoleEffect(unsigned char opacity) {
    for (engine::Node* child : getChildren()) {
        // The range relies on the order of the tags too, and it runs up to tagWHITEHOLE_BLOCKER
        // where the clearing above ends at tagWHITEHOLE_LOOP.
        if (child->getTag() < tagBLACKHOLE_START || child->getTag() > tagWHITEHOLE_BLOCKER) continue;
        child->stopAllActions();
        child->runAction(engine::FadeTo::create(0.3f, opacity));
    }
}
