// UI operations that screens use to build and animate their UI: the card flip, removing children
// by tag, cutting a node's picture to a sprite's alpha, fitting into boxes and clip boxes, event
// balloons, brand logos, loading pictures, the heart effects, store-goods pictures and a fresh
// random draw.
#include <GLES2/gl2.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "ui/CCZqAnimationUILayer.h"
#include "ui/CCZqPopup.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "model/Account/cGlobal.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/InterfaceTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "cUtil.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "zqrender/XSprAniData.h"

namespace {
constexpr float kFlipStep = 0.25f;
constexpr float kFlipRate = 7.0f;
constexpr float kHeartLinger = 0.2f;
constexpr float kPopStep = 0.075f;
constexpr const char* kHeartFile = "spr/heart_01.zqspr";
constexpr const char* kGoodsFile = "spr/Store_Goods.zqspr";
constexpr const char* kDiceFile = "spr/Store_Dice.zqspr";

// Kept apart from showing, so that getStoreGoodsSprite can tell a missing name, which has a
// fallback, from a scene that exists but can't be set, which has none.
bool hasMultiSceneOrScene(CCZqSprite* sprite, const std::string& name) {
    return sprite->getMultiScene(name.c_str()) != nullptr || sprite->getScene(name.c_str()) != nullptr;
}

// Shows the multi-scene of that name, else the scene; false when neither exists.
bool showMultiSceneOrScene(CCZqSprite* sprite, const std::string& name) {
    if (sprite->getMultiScene(name.c_str())) return sprite->setMultiSceneWithName(name.c_str(), true);
    if (sprite->getScene(name.c_str())) return sprite->setSceneWithName(name.c_str(), true);
    return false;
}

// The length test comes first because s.size() - n is unsigned and would wrap for a shorter
// string.
bool endsWith(const std::string& s, const char* suffix) {
    const size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// A fixed-width field that is completely filled has no terminating zero, so the length is bounded
// by the field's size.
std::string field(const uint8_t* bytes, size_t size) {
    const char* text = reinterpret_cast<const char*>(bytes);
    return std::string(text, strnlen(text, size));
}

// Starts the animation from its beginning but attaches it to nothing; the caller places it and
// decides how it ends.
CCZqSprite* heart(const char* scene) {
    CCZqSprite* sprite = CCZqSprite::spriteMultiSceneWithFile(kHeartFile, scene);
    if (!sprite) return nullptr;
    sprite->aniSetCurrentTime(0);
    sprite->playAnimation();
    return sprite;
}

engine::FiniteTimeAction* buttonPop(float after) {
    return engine::Sequence::create(engine::DelayTime::create(after), engine::ScaleTo::create(kPopStep, 1.2f),
                                    engine::ScaleTo::create(kPopStep, 0.8f), engine::ScaleTo::create(kPopStep, 1.0f),
                                    nullptr);
}

// The moving heart at the centre of the parent, with the button popping when it arrives.
CCZqSprite* movingHeart(engine::Node* parent, engine::Node* button, const char* scene) {
    if (!parent) return nullptr;
    CCZqSprite* sprite = heart(scene);
    if (!sprite) return nullptr;
    const engine::Size size = parent->getContentSize();
    sprite->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    parent->addChild(sprite);
    if (button) {
        // Ends an earlier pop first, since two running at once would both set the scale. Other
        // actions on the button stop as well.
        button->stopAllActions();
        // The wait is the heart's full animation length, which puts the pop at the moment the
        // heart finishes.
        button->runAction(buttonPop(sprite->aniGetLength()));
    }
    return sprite;
}
}  // namespace

// ---- actions and children ----

void cUtil::makeFlipAction(engine::Node* front, engine::Node* back, int side, float hold, bool repeat) {
    const float fx = side == 1 ? 1.0f : 0.0f;
    const float fy = side == 1 ? 0.0f : 1.0f;
    auto* frontSeq = engine::Sequence::create(
        engine::EaseOut::create(engine::ScaleTo::create(kFlipStep, 1.0f, 1.0f), kFlipRate),
        engine::DelayTime::create(hold), engine::EaseIn::create(engine::ScaleTo::create(kFlipStep, fx, fy), kFlipRate),
        engine::DelayTime::create(hold + 0.5f), nullptr);
    auto* backSeq = engine::Sequence::create(
        engine::DelayTime::create(hold + 0.5f),
        engine::EaseIn::create(engine::ScaleTo::create(kFlipStep, 1.0f, 1.0f), kFlipRate),
        engine::DelayTime::create(hold), engine::EaseOut::create(engine::ScaleTo::create(kFlipStep, fx, fy), kFlipRate),
        nullptr);
    if (!front || !back) return;  // made either way; the autorelease pool takes them
    if (repeat) {
        front->runAction(engine::RepeatForever::create(frontSeq));
        back->runAction(engine::RepeatForever::create(backSeq));
    } else {
        front->runAction(frontSeq);
        back->runAction(backSeq);
    }
}

// Takes out every direct child with the tag, not just the first. With closePopups, a popup among
// them goes through its own closePopup instead of being detached directly.
void cUtil::removeChildByTagEX(engine::Node* node, int tag, bool closePopups) {
    if (!node) return;
    // Works on a copy of the list, because removing a child changes the node's own list during the
    // walk.
    const std::vector<engine::Node*> children = node->getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        engine::Node* child = *it;
        if (child->getTag() != tag) continue;
        auto* popup = closePopups ? dynamic_cast<CCZqPopup*>(child) : nullptr;
        if (popup)
            popup->closePopup(nullptr);
        else
            node->removeChild(child, true);
    }
}

// ---- clipping ----

engine::RenderTexture* cUtil::SetClippingLayerBySprite(const engine::Size& size, engine::Node* node,
                                                       const char* sprFile, const char* scene) {
    if (!node || !sprFile || !scene) return nullptr;
    CCZqSprite* mask = CCZqSprite::spriteSceneWithFile(sprFile, scene);
    if (!mask) return nullptr;
    // Fractions are dropped: a size of 100.7 gives a texture 100 wide.
    const int width = int(size.width), height = int(size.height);
    engine::RenderTexture* picture = engine::RenderTexture::create(width, height);
    if (!picture) return nullptr;
    engine::RenderTexture* clipped = engine::RenderTexture::create(width, height);
    if (!clipped) return nullptr;
    engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
    picture->beginWithClear(0, 0, 0, 0);
    node->visit(renderer, engine::Mat4::IDENTITY, engine::FLAGS_TRANSFORM_DIRTY);
    picture->end();
    // Drawn over the mask, the picture keeps its colour scaled by the mask's alpha and drops the mask's.
    picture->getSprite()->setBlendFunc(engine::BlendFunc{GL_DST_ALPHA, GL_ZERO});
    picture->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    clipped->beginWithClear(0, 0, 0, 0);
    // The mask must come before the picture, because the picture's blending reads the alpha
    // already in the target.
    mask->visit(renderer, engine::Mat4::IDENTITY, engine::FLAGS_TRANSFORM_DIRTY);
    picture->visit(renderer, engine::Mat4::IDENTITY, engine::FLAGS_TRANSFORM_DIRTY);
    clipped->end();
    // At once: the first texture and the mask are autoreleased and the commands point at them.
    renderer->render();
    return clipped;
}

// ---- fitting ----

bool cUtil::getSpriteClipBoxRect(CCZqSprite* sprite, engine::Rect& out, const char* multiScene, int trackIndex) {
    if (!sprite) return false;
    engine::Rect bounds;
    sprite->aniGetBoundingRect(&bounds, false);
    out = bounds;
    XMSceneData* ms = multiScene ? sprite->getMultiScene(multiScene) : nullptr;
    if (!ms) return false;
    auto boxOf = [&](const XTrackData* track) {
        RECT box;
        if (!track || !track->GetDataAsClipBox() || !track->GetInterpol_ClipBox(0, &box)) return false;
        // The origin is the left bottom corner and y grows upwards: left 10, right 110, top 60,
        // bottom 20 give the origin (10, 20) and the size 100 by 40.
        out = engine::Rect(static_cast<float>(box.left), static_cast<float>(box.bottom),
                           static_cast<float>(box.right - box.left), static_cast<float>(box.top - box.bottom));
        return true;
    };
    // A valid index asks that track alone, with no search if it has no clip box. An index out of
    // range, such as -1, takes the first track that has one.
    if (trackIndex >= 0 && trackIndex < ms->GetTrackCount()) return boxOf(ms->GetTrackPt(trackIndex));
    for (int i = 0; i < ms->GetTrackCount(); ++i)
        if (boxOf(ms->GetTrackPt(i))) return true;
    return false;
}

// Scales the sprite so that its clip box, not its whole picture, matches the size, and returns the
// scale used. On failure it returns (1, 1) and leaves the sprite unchanged, so a caller can't tell
// that from a true scale of 1.
engine::Vec2 cUtil::updateSpriteUseClipBoxInfo(const engine::Size& size, CCZqSprite* sprite, const char* multiScene,
                                               bool uniform, int trackIndex) {
    engine::Rect box;
    if (!sprite || !getSpriteClipBoxRect(sprite, box, multiScene, trackIndex)) return engine::Vec2(1, 1);
    // A box without area gives no scale.
    if (box.size.width <= 0 || box.size.height <= 0) return engine::Vec2(1, 1);
    sprite->setAnchorPoint(engine::Vec2(0, 0));
    const float sx = size.width / box.size.width;
    const float sy = size.height / box.size.height;
    engine::Vec2 result(sx, sy);
    if (uniform) {
        // The smaller factor keeps the box inside the size: 200 by 90 for a box of 100 by 30 gives
        // 2 and 3, so both axes use 2.
        const float s = std::min(sx, sy);
        sprite->setScale(s);
        result = engine::Vec2(s, s);
    } else {
        sprite->setScaleX(sx);
        sprite->setScaleY(sy);
    }
    sprite->setPosition(engine::Vec2(0, 0));
    return result;
}

// Uses the bounding rectangle and the smaller ratio, so the whole sprite fits with its proportions
// kept. A 150 by 100 sprite in a 300 by 100 node gets min(2, 1) = 1. Empty bounds are refused
// before the division.
void cUtil::SetSpriteToFit(engine::Node* node, CCZqSprite* sprite, bool centre) {
    if (!node || !sprite) return;
    engine::Rect bounds;
    if (!sprite->aniGetBoundingRect(&bounds, false) || bounds.size.width <= 0 || bounds.size.height <= 0) return;
    const engine::Size size = node->getContentSize();
    sprite->setScale(std::min(size.width / bounds.size.width, size.height / bounds.size.height));
    if (centre) sprite->setPosition(engine::Vec2(size.width / 2, size.height / 2));
}

// inclusive governs both ends together. If low is greater than high, nothing is between them.
bool cUtil::Between(float low, float value, float high, bool inclusive) {
    return inclusive ? low <= value && value <= high : low < value && value < high;
}

float cUtil::GetAnimationRemainTime(CCZqSprite* sprite) {
    if (!sprite) return 0;
    return std::max(0.0f, sprite->aniGetLength() - sprite->aniGetCurrentTime());
}

// A missing layer is logged, while a control the layer doesn't have is passed over silently.
void cUtil::setControlVisible(CCZqUILayer* layer, const char* name, bool visible) {
    if (!layer) {
        engine::logError("setControlVisible: no layer for <%s>", name ? name : "");
        return;
    }
    if (engine::Node* control = layer->getControl(name)) control->setVisible(visible);
}

void cUtil::AddChildAndPlayAnimation(engine::Node* layer, CCZqAnimationUILayer* animLayer, bool clear, bool cleanup,
                                     bool loop) {
    if (!layer || !animLayer) return;
    // Clearing has to come before addChild, or the new child would be removed with the old ones.
    // cleanup matters only when clear is set.
    if (clear) layer->removeAllChildrenWithCleanup(cleanup);
    animLayer->aniSetPlayLoop(loop);
    animLayer->playAnimation();
    layer->addChild(animLayer);
}

void cUtil::AddChildAndPlayAnimation(engine::Node* layer, CCZqSprite* sprite, bool clear, bool cleanup, bool loop) {
    if (!layer || !sprite) return;
    if (clear) layer->removeAllChildrenWithCleanup(cleanup);
    sprite->aniSetPlayLoop(loop);
    sprite->playAnimation();
    layer->addChild(sprite);
}

// ---- event balloons, brand logos and loading pictures ----

void cUtil::ZqUILayerSetVisiableTrack(CCZqUILayer* layer) {
    if (!layer || !gDataFileMan) return;
    std::string file = layer->getSprFileName().c_str();
    // Rows are compared with the file name without its folder, so the prefix has to go first.
    if (file.rfind("spr/", 0) == 0) file.erase(0, 4);
    const std::string multiScene = layer->getMultiSceneName().c_str();
    for (const EventBalloon& row : gDataFileMan->GetEventBalloonVec()) {
        if (field(row.raw, 50) != file || field(row.raw + 50, 32) != multiScene) continue;
        engine::Node* control = layer->getControl(field(row.raw + 82, 32).c_str());
        if (!control) continue;
        const bool loop = row.raw[114] != 0;
        int32_t visible = 0;
        // The value starts at an odd offset, so it is copied out rather than read through an int
        // pointer that might be misaligned.
        std::memcpy(&visible, row.raw + 115, sizeof(visible));
        control->setVisible(visible != 0);
        // 0 hides the control, 1 shows it and starts it if it is a sprite, and other values show
        // it without touching its animation.
        auto* sprite = visible == 1 ? dynamic_cast<CCZqSprite*>(control) : nullptr;
        if (sprite) {
            sprite->aniSetPlayLoop(loop);
            sprite->playAnimation();
        }
    }
}

void cUtil::addLoadingBIPieces(CCZqUILayer* layer, const std::function<void(CCZqUILayer*)>& bindCommands) {
    if (!layer) return;
    struct Piece {
        const char* control;
        const char* scene;
        bool animated;
        bool commands;
    };
    static const Piece kPieces[] = {
        {"<layer>Logo_Ani", "Logo_Ani", true, false},     {"<layer>Logo_Stop", "Logo_Stop", false, false},
        {"<layer>Loading", "Loading", false, false},      {"<layer>BG_ver2", "BG_ver2", false, false},
        {"<layer>copyright", "copyright", false, false},  {"<layer>tolvologin", "tolvologin", false, true},
        {"<layer>touch", "touch", true, false},
    };
    for (const Piece& p : kPieces) {
        engine::Node* control = layer->getControl(p.control);
        if (!control) continue;
        CCZqUILayer* piece = nullptr;
        if (p.animated) {
            CCZqAnimationUILayer* anim = CCZqAnimationUILayer::simpleUI("spr/Loading_BI.zqspr", p.scene, false);
            // Animated pieces are attached stopped, so playing them is left to whoever fetches
            // them later.
            if (anim) anim->stopAnimation();
            piece = anim;
        } else {
            piece = CCZqUILayer::simpleUI("spr/Loading_BI.zqspr", p.scene);
        }
        if (!piece) continue;
        // getLoadingBILayer finds the piece by this name under the control called "<layer>" plus
        // the same name, so the two must agree.
        piece->setName(p.scene);
        // The piece's own size is read before setContentSize replaces it, since the scale is
        // derived from it: a 200 by 100 frame in a 400 by 150 control gets 2 and 1.5.
        const engine::Size frame = piece->getContentSize();
        const engine::Size target = control->getContentSize();
        control->addChild(piece);
        piece->setContentSize(target);
        if (frame.width > 0 && frame.height > 0) {
            piece->setScaleX(target.width / frame.width);
            piece->setScaleY(target.height / frame.height);
        }
        if (p.commands && bindCommands) bindCommands(piece);
    }
}

// fallback covers only a missing control, for which the layer itself is returned. A control that
// exists without its piece still gives null.
engine::Node* cUtil::getLoadingBILayer(CCZqUILayer* layer, const char* name, bool fallback) {
    if (!layer || !name) return nullptr;
    engine::Node* control = layer->getControl((std::string("<layer>") + name).c_str());
    if (!control) return fallback ? layer : nullptr;
    return control->getChildByName(name);
}

// The sprite from the arguments is the default, kept when the list is empty, no row fits the draw
// or the chosen picture fails to load.
CCZqSprite* cUtil::getLoadingImage(const char* file, const char* scene) {
    CCZqSprite* result = file && scene ? CCZqSprite::spriteSceneWithFile(file, scene) : nullptr;
    if (!gDataFileMan) return result;
    const std::list<LoadingImageInfo> list = gDataFileMan->getLoadingImageInfoList();
    if (list.empty()) return result;
    const int draw = static_cast<int>(lrand48() % 100);
    for (const LoadingImageInfo& e : list) {
        const std::string sprFile(e.sprFile, strnlen(e.sprFile, sizeof(e.sprFile)));
        const std::string sceneName(e.sceneName, strnlen(e.sceneName, sizeof(e.sceneName)));
        // Weights work as rising limits, not as shares: with rows of 30 and 100, draws 0 to 30
        // take the first and 31 to 99 the second. The order of the list therefore matters.
        if (e.weight <= 0 || sprFile.empty() || sceneName.empty() || e.weight < draw) continue;
        if (CCZqSprite* chosen = CCZqSprite::spriteSceneWithFile(("spr/" + sprFile).c_str(), sceneName.c_str()))
            result = chosen;
        break;
    }
    return result;
}

// ---- heart effects ----

void cUtil::AddSocialPointEffect(engine::Node* parent, const engine::Vec2& position) {
    if (!parent) return;
    CCZqSprite* sprite = heart("robby_heart_click01");
    if (!sprite) return;
    sprite->setPosition(position);
    // The heart removes itself 0.2 seconds after its animation ends, so the caller has nothing to
    // clean up.
    sprite->runAction(engine::Sequence::create(engine::DelayTime::create(sprite->aniGetLength() + kHeartLinger),
                                               engine::RemoveSelf::create(true), nullptr));
    parent->addChild(sprite, 1);
}

void cUtil::AddSocialPointEffectLobby(engine::Node* parent, engine::Node* button, int kind) {
    const char* scene = kind == 1 ? "robby_heart_move02" : kind == 2 ? "robby_heart_move03" : "robby_heart_move01";
    CCZqSprite* sprite = movingHeart(parent, button, scene);
    if (!sprite) return;
    sprite->runAction(engine::Sequence::create(engine::DelayTime::create(sprite->aniGetLength() + kHeartLinger),
                                               engine::RemoveSelf::create(true), nullptr));
}

// Unlike the lobby effect, this heart is not removed here: the sequence ends by calling onDone,
// and the heart stays on the parent until something else takes it away.
void cUtil::AddSocialPointEffectGift(engine::Node* parent, engine::Node* button, const engine::Callback<>& onDone) {
    CCZqSprite* sprite = movingHeart(parent, button, "cabinet_heart_move01");
    if (!sprite) return;
    sprite->runAction(engine::Sequence::create(engine::DelayTime::create(sprite->aniGetLength() + kHeartLinger),
                                               engine::CallFunc::create(onDone), nullptr));
}

// ---- store goods and random draws ----

CCZqSprite* cUtil::getStoreGoodsSprite(const char* scene, const char* file) {
    if (!scene) return nullptr;
    const std::string path = file ? file : kGoodsFile;
    CCZqSprite* sprite = CCZqSprite::spriteWithFile(path.c_str());
    if (!sprite) return nullptr;
    const std::string name = scene;
    if (hasMultiSceneOrScene(sprite, name)) return showMultiSceneOrScene(sprite, name) ? sprite : nullptr;
    std::string fallback;
    if (name.rfind("CardPack_", 0) == 0) {
        fallback = "CardPack_Default";
    } else if (name.rfind("Dice_", 0) == 0) {
        // The dice fallback is offered only for the dice file; a missing dice name in another file
        // gives null at once.
        if (path != kDiceFile) return nullptr;
        fallback = "Dice_Basic";
    } else {
        fallback = "Default_item";
    }
    // Keeps the gift variant: "CardPack_A_gift" falls back to "CardPack_Default_gift". The length
    // test leaves out a name that is nothing but the suffix.
    if (name.size() > 5 && endsWith(name, "_gift")) fallback += "_gift";
    // This name was already found missing above, so a second lookup would fail too.
    if (fallback == name) return nullptr;
    return showMultiSceneOrScene(sprite, fallback) ? sprite : nullptr;
}

bool cUtil::IsFileExist(const char*, bool, bool) { return false; }

// Both ends can be drawn, and swapped limits are put in order, so (6, 1) gives 1 to 6. The engine
// is seeded anew for each call, so the draws don't follow the lrand48 sequence used elsewhere.
int cUtil::getNewRandNum(int low, int high) {
    if (high < low) std::swap(low, high);
    std::random_device device;
    std::mt19937_64 engine(device());
    std::uniform_int_distribution<int> range(low, high);
    return range(engine);
}
