// A home character's moves (walk or teleport, one sequence tagged 1000), its size by height,
// its drawing order against the furniture, its touch area and its balloons.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/Readers/FamilyRecords.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "cFamilyFurniture.h"
#include "cFamilyPlayer.h"
#include "screens/Family/cFamilyHomeScene.h"
#include "screens/Family/cFamilyManager.h"
#include "model/Account/cGlobal.h"
#include "model/Data/OptionGroupCodes.h"
#include "model/Data/cDataFileManager.h"
#include "zqrender/XSprAniData.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {
constexpr const char* kEmoticonFile = "spr/pop_imoticon.zqspr";

// The script entry's text of a multi-scene of the home file, in seconds.
float homeScriptSeconds(CCZqSprite* file, const char* scene, const char* entry) {
    // With no file or no such entry, null text goes on to familyScriptSeconds.
    const XSCRIPTINFO* info = file ? file->getScriptInfo(scene, entry) : nullptr;
    return familyScriptSeconds(info ? info->szText : nullptr);
}

// A rect whose origin is taken from `node`'s space into world space.
engine::Rect worldRect(const engine::Node* node, engine::Rect rect) {
    rect.origin = node->convertToWorldSpace(rect.origin);
    return rect;
}
}  // namespace

float cFamilyPlayer::roomHeight() const {
    // With no home scene the height is 0, and the callers still get an order from standingZOrder
    // or walkingZOrder, as both stop at 0.
    const cFamilyHomeScene* scene = homeScene();
    return scene ? scene->roomHeight() : 0.f;
}

// The height used here is the floor distance option, not roomHeight(). With 100 percent at the
// front, 60 at the rear and a floor distance of 400, y = 100 gives 1.00 - 0.40 * 100 / 400 = 0.90.
float cFamilyPlayer::getScaleByDistance(float y) const {
    return scaleByDistance(y, homeOption(OPT_FAMILY_Home_Player_Front_Max_Scale),
                           homeOption(OPT_FAMILY_Home_Player_Rear_Min_Scale),
                           homeOption(OPT_FAMILY_Home_Floor_Distance_Y));
}

// In walk mode the whole node is scaled, so the name tag shrinks with the character. In teleport
// mode the node keeps its own scale and the parts are scaled one by one, which leaves the name tag
// at its size.
void cFamilyPlayer::adjustScaleByDistance(float y) {
    const float s = getScaleByDistance(y);
    if (homeOption(OPT_FAMILY_Player_Move_Jump_Distance_Interval) != kTeleportStep) {
        setScale(s);
        return;
    }
    for (int t : {kTagShadow, kTagMyselfMark, kTagSprite, kTagEffect})
        if (engine::Node* part = getChildByTag(t)) part->setScale(s);
    // The sprite has just changed size while the tag has not, so the tag's place has to be worked
    // out again after the loop.
    setHeadTopPositionNickNameUI();
}

// Both rectangles are compared in world space, because the sprite and the furniture buttons hang
// under different parents. The result is 0 when the scene, the sprite, the layout or the sprite's
// bounds are missing.
int cFamilyPlayer::adjustZorderByFurnitureCollision() {
    cFamilyHomeScene* scene = homeScene();
    CCZqSprite* sprite = characterSprite();
    if (!scene || !sprite) return 0;
    const auto& layout = cDataFileManager::sharedClass()->getFamilyFurnitureLayoutList();
    if (layout.empty()) return 0;
    engine::Rect bound;
    if (!sprite->aniGetBoundingRect(&bound, true)) return 0;
    const engine::Rect mine = worldRect(sprite, bound);
    const float x = getPositionX();
    const float y = getPositionY();
    int sum = 0;
    for (const auto& kv : layout) {
        const FamilyLayoutRow row = readFamilyLayoutRow(kv.second);
        // Rows that do not collide are dropped before the more costly widget lookup.
        if (row.bCollision != 1) continue;
        cFamilyFurniture* widget = scene->getFamilyFurnitureByIndex(row.iSlotIndex);
        CCZqUILayer* look = widget ? widget->slotLayer() : nullptr;
        auto* button = look ? dynamic_cast<CCZqMenuItemSprite*>(look->getControl(cFamilyFurniture::kButton)) : nullptr;
        CCZqSprite* normal = button ? button->getNormalSprite() : nullptr;
        // getBoundingBox is given in the parent's space, so without a parent there is nothing to
        // convert from and the piece is left out.
        if (!normal || !normal->getParent()) continue;
        const engine::Rect theirs = worldRect(normal->getParent(), normal->getBoundingBox());
        // Offsets add up over the overlapping pieces: one giving 30 and another giving -10 make
        // 20.
        if (mine.intersectsRect(theirs)) sum += furnitureOffset(row, x, y, widget->getPositionX());
    }
    return sum;
}

// Reads the current y, so the position must be final before the call. In a room 600 high with no
// furniture offset, y = 200 gives order 400 and y = 500 gives 100, so the character lower on the
// screen is drawn in front.
void cFamilyPlayer::reorderPlayer() {
    if (engine::Node* room = getParent()) {
        const float y = getPositionY();
        room->reorderChild(this, standingZOrder(roomHeight(), y, adjustZorderByFurnitureCollision()));
        adjustScaleByDistance(y);
    }
}

// In the same room a walker gets 601 plus its offset, one more than a standing character at y = 0.
// This order holds until reorderPlayer runs at the end of the walk.
void cFamilyPlayer::reorderPlayerTopMost() {
    if (engine::Node* room = getParent()) room->reorderChild(this, walkingZOrder(roomHeight(), adjustZorderByFurnitureCollision()));
}

void cFamilyPlayer::setPlayerMovePosition() {
    // The target comes from the stored record, which movePlayerPos has already updated. If the
    // record is gone by then, the character stays where it is.
    if (const stFAM_HOME_PLAYER_INFO* record = cFamilyManager::sharedClass()->getPlayerInfoInHome(m_userUID))
        setPosition(engine::Vec2(record->pos_X, record->pos_Y));
}

void cFamilyPlayer::revertRequestInterval() {
    // Only the own character's move holds the gate, so the end of another member's move must not
    // open it.
    if (!m_myself) return;
    cFamilyHomeScene* scene = homeScene();
    if (cFamilyHomeBackground* room = scene ? scene->room() : nullptr) room->revertRequestInterval();
}

bool cFamilyPlayer::isMoving() const {
    // The pause after arrival belongs to the same sequence, so this stays true until the pause has
    // run out too.
    return getActionByTag(kTagMoveSequence) != nullptr;
}

void cFamilyPlayer::movePlayerPos(stFAM_HOME_PLAYER_INFO* record, int x, int y) {
    if (!record) return;
    // Copied before the record is overwritten below. The walk's length is measured from the
    // recorded position, not from where the node may be in the middle of a jump.
    const engine::Vec2 from(record->pos_X, record->pos_Y);
    const engine::Vec2 to(static_cast<float>(x), static_cast<float>(y));
    // The record holds 16-bit coordinates: 40000 is stored as 32767 instead of wrapping round to
    // -25536.
    record->pos_X = static_cast<int16_t>(std::clamp(x, -32768, 32767));
    record->pos_Y = static_cast<int16_t>(std::clamp(y, -32768, 32767));
    const int step = homeOption(OPT_FAMILY_Player_Move_Jump_Distance_Interval);
    const float pause = homeOption(OPT_FAMILY_Player_Move_Request_Interval) / 100.f;
    // Ends a move still under way together with its pending callbacks, so the new sequence has to
    // carry its own steps for showing the character and reopening the gate.
    stopAllActions();
    engine::Sequence* sequence = nullptr;
    if (step == kTeleportStep) {
        playMoveOutEffect();
        auto* out = dynamic_cast<CCZqSprite*>(getChildByTag(kTagEffect));
        // Measured on the effect that playMoveOutEffect has just added as a child. Without that
        // effect the length is 0.
        const float length = out ? out->getMultiSceneLength("player_move_out_eft") : 0.f;
        float hide = 0;
        float show = 0;
        // This sprite serves only to read the two script times and is not added to the scene. If
        // it cannot be made, both times stay 0.
        if (CCZqSprite* file = CCZqSprite::spriteMultiSceneWithFile(kHomeSpriteFile, "player_move_out_eft", false)) {
            hide = homeScriptSeconds(file, "player_move_out_eft", "player_hide");
            show = homeScriptSeconds(file, "player_move_in_eft", "player_show");
        }
        // The hide time counts back from the effect's end: with a length of 1.2 s and a hide time
        // of 0.4 s, the character vanishes at 0.8 s and is moved at 1.2 s. A hide time longer than
        // the effect hides it at once.
        sequence = engine::Sequence::create(
            engine::DelayTime::create(std::max(0.f, length - hide)), engine::CallFunc::create([this] { hidePlayer(); }),
            engine::DelayTime::create(hide), engine::CallFunc::create([this] {
                // The order matters: reorderPlayer takes depth and size from the new position, and
                // setMoveBalloon then needs the new sprite scale.
                setPlayerMovePosition();
                reorderPlayer();
                setMoveBalloon();
                playMoveInEffect();
            }),
            engine::DelayTime::create(show), engine::CallFunc::create([this] { showPlayer(); }),
            engine::DelayTime::create(pause), engine::CallFunc::create([this] { revertRequestInterval(); }), nullptr);
    } else {
        const int jumps = jumpCount(from.distance(to), step);
        reorderPlayerTopMost();
        // Four jumps at 25 hundredths each take 1.0 second.
        const float t = walkSeconds(jumps, homeOption(OPT_FAMILY_Player_Move_Time_Per_1Jump_Interval));
        // Scaling and jumping share the same duration, so the character reaches its target size as
        // it lands. Only then does reorderPlayer put it back among the furniture.
        sequence = engine::Sequence::create(
            engine::Spawn::create(
                engine::ScaleTo::create(t, getScaleByDistance(to.y)),
                engine::JumpTo::create(
                    t, to, static_cast<float>(homeOption(OPT_FAMILY_Player_Move_Jump_Height)), jumps),
                nullptr),
            engine::CallFunc::create([this] { reorderPlayer(); }), engine::DelayTime::create(pause),
            engine::CallFunc::create([this] { revertRequestInterval(); }), nullptr);
    }
    // isMoving finds the move by this tag.
    sequence->setTag(kTagMoveSequence);
    runAction(sequence);
}

bool cFamilyPlayer::checkTouchPlayer(engine::Vec2 point) const {
    CCZqSprite* sprite = characterSprite();
    engine::Rect bound;
    if (!sprite || !isVisible() || !sprite->aniGetBoundingRect(&bound, true)) return false;
    // Walk mode scales the node and teleport mode the sprite, so the product fits both. Bounds of
    // 100 by 120 at sprite scale 0.8 and node scale 1 give 80 by 96, which touchHit then limits to
    // 50 wide.
    return touchHit(position(), bound.size.width * sprite->getScaleX() * getScaleX(),
                    bound.size.height * sprite->getScaleY() * getScaleY(), point);
}

// ---- balloons ----

void cFamilyPlayer::putBalloon(engine::Node* balloon) {
    CCZqSprite* sprite = characterSprite();
    if (!sprite) return;
    // Removing by tag first keeps a single balloon per character; a null balloon stops after this
    // step.
    sprite->removeChildByTag(balloonTag(m_playerIndex));
    if (!balloon) return;
    sprite->addChild(balloon, 0, balloonTag(m_playerIndex));
    // Must follow addChild, since setMoveBalloon looks the balloon up by its tag.
    setMoveBalloon();
}

void cFamilyPlayer::showChatBalloon(const std::string& text) {
    if (!characterSprite()) return;
    // The old balloon goes first, so it disappears even when the new one cannot be made.
    putBalloon(nullptr);
    CCZqResizablePopupEx* balloon = CCZqResizablePopupEx::simplePopup(kHomeSpriteFile, "player_chatbox_UI", false,
                                                                      kPopupOpenActionType_VerticalScaleIn);
    if (!balloon) return;
    balloon->adjustUINodeToPivot(true);
    if (engine::Node* most = balloon->getControl("<layer>maxsize")) balloon->setMaxPopupSize(most->getContentSize());
    balloon->resizeWithText(text.c_str(), nullptr);
    balloon->timeToSayGoodbye(static_cast<float>(homeOption(OPT_FAMILY_ChatStaySecond)), nullptr);
    putBalloon(balloon);
}

void cFamilyPlayer::showEmoticonBalloon(int number) {
    if (!characterSprite()) return;
    putBalloon(nullptr);
    CCZqResizablePopupEx* balloon =
        CCZqResizablePopupEx::simplePopup(kEmoticonFile, "family_imoticon_bg", false, kPopupOpenActionType_VerticalScaleIn);
    if (!balloon) return;
    balloon->adjustUINodeToPivot(true);
    if (engine::Node* place = balloon->getControl("<_layer>imoticon")) {
        // The fixed part is 18 characters and an int needs at most 11, so 40 bytes are enough.
        // Number 3 gives "family_imoticon_0_3"; if that picture cannot be made, the balloon still
        // appears without it.
        char scene[40];
        std::snprintf(scene, sizeof scene, "family_imoticon_0_%d", number);
        if (CCZqSprite* picture = CCZqSprite::spriteMultiSceneWithFile(kEmoticonFile, scene, false)) {
            picture->setScale(homeOption(OPT_FAMILY_Emoticon_Scale) / 100.f);
            const engine::Size area = place->getContentSize();
            picture->setPosition(area.width / 2, area.height / 2);
            picture->aniSetPlayLoop(true);
            picture->playAnimation();
            place->addChild(picture);
        }
    }
    balloon->timeToSayGoodbye(static_cast<float>(homeOption(OPT_FAMILY_ChatStaySecond)), nullptr);
    putBalloon(balloon);
}

void cFamilyPlayer::setMoveBalloon() {
    CCZqSprite* sprite = characterSprite();
    engine::Node* balloon = sprite ? sprite->getChildByTag(balloonTag(m_playerIndex)) : nullptr;
    if (!balloon) return;
    // The bounds are taken at the animation's start and the progress is put back afterwards, so
    // the balloon's height does not depend on the frame being shown.
    const float progress = sprite->aniGetProgressRatio();
    sprite->aniSetProgressRatio(0);
    engine::Rect bound;
    sprite->aniGetBoundingRect(&bound, true);
    sprite->aniSetProgressRatio(progress);
    const float lift = static_cast<float>(cDataFileManager::sharedClass()->getClientOption_int(97));
    // With a lift of 10, a bound origin of 100 and a sprite scale of 0.5, the point lies 55 above
    // this node's origin. It then goes through world space into the sprite's space, because the
    // balloon is the sprite's child.
    const engine::Vec2 point(0, (lift + bound.origin.y) * sprite->getScale());
    balloon->setPosition(sprite->convertToNodeSpace(convertToWorldSpace(point)));
}
