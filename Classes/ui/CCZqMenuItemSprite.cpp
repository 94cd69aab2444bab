/*
 * Builds menu buttons from up to three animated pictures (normal, selected, disabled) and plays
 * their press, release and click effects. Each factory goes through its init method to
 * initWithPictures, which installs the pictures and then lets autoInitByToolRelated measure the
 * normal one to size and place the button. A press saves the rest transform, and both the release
 * and the click return to it. Press and release animations share one tag, which is how a new press
 * recognises that the button is still moving. The utility functions at the end format printf-style
 * text for a message box.
 */
#include "CCZqMenuItemSprite.h"

#include <string>

#include "CCZqAudioHelper.h"
#include "CCZqNodeUtil.h"
#include "engine/ActionEase.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"
#include "zqrender/ZqMessageBox.h"
#include "zqrender/ZqStringUtil.h"

// Tint for a disabled button that was given no disabled picture of its own.
const engine::Color3B CCZqMenuItemSprite::kDefaultDisabledColor(190, 190, 190);

namespace {

// A layer or script entry of this name in the picture file overrides the measured bounds of the
// button.
const char* const kBoundName = "<bound>";

// A new item starts with one reference. On failure that reference is released, which frees the
// half-built item; on success it passes to the autorelease pool, so a caller who wants to keep the
// item must retain it or add it to a parent.
CCZqMenuItemSprite* finishItem(CCZqMenuItemSprite* item, bool ok) {
    if (!ok) {
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

// Gives -1 for a missing sprite or a null or empty name, so callers can test optional names with a
// single >= 0 check.
int pictureNo(CCZqSprite* sprite, const char* name, bool multiScene) {
    if (!sprite || !name || !*name) return -1;
    return multiScene ? sprite->getMultiSceneNo(name) : sprite->getSceneNo(name);
}

// A picture of the file's multi-scene or scene, selected and started.
CCZqSprite* namedPicture(const char* file, const char* name, bool multiScene) {
    if (!file || !name) return nullptr;
    CCZqSprite* sprite = multiScene ? CCZqSprite::spriteMultiSceneWithFile(file, name)
                                    : CCZqSprite::spriteSceneWithFile(file, name);
    if (sprite) sprite->playAnimation();
    return sprite;
}

}  // namespace

// ---- factories ----

CCZqMenuItemSprite* CCZqMenuItemSprite::itemWithMultiSceneOfFile(const char* file, const char* normal,
                                                                 const char* selected, const char* disabled,
                                                                 const ClickCallback& callback) {
    auto* item = new CCZqMenuItemSprite();
    return finishItem(item, item->initWithMultiSceneOfFile(file, normal, selected, disabled, callback));
}

CCZqMenuItemSprite* CCZqMenuItemSprite::itemWithSceneOfFile(const char* file, const char* normal,
                                                            const char* selected, const char* disabled,
                                                            const ClickCallback& callback) {
    auto* item = new CCZqMenuItemSprite();
    return finishItem(item, item->initWithSceneOfFile(file, normal, selected, disabled, callback));
}

CCZqMenuItemSprite* CCZqMenuItemSprite::itemWithSheetOfFile(const char* file, int normal, int selected, int disabled,
                                                            const ClickCallback& callback) {
    auto* item = new CCZqMenuItemSprite();
    return finishItem(item, item->initWithSheetOfFile(file, normal, selected, disabled, callback));
}

CCZqMenuItemSprite* CCZqMenuItemSprite::itemWithSprite(CCZqSprite* normal, CCZqSprite* selected,
                                                       CCZqSprite* disabled, const ClickCallback& callback) {
    auto* item = new CCZqMenuItemSprite();
    return finishItem(item, item->initWithSprite(normal, selected, disabled, callback));
}

// Balances the retain taken in setSelectedAction.
CCZqMenuItemSprite::~CCZqMenuItemSprite() { engine::safeRelease(m_selectedAction); }

// ---- initialisation ----

bool CCZqMenuItemSprite::initWithMultiSceneOfFile(const char* file, const char* normal, const char* selected,
                                                  const char* disabled, const ClickCallback& callback) {
    return initWithNamesOfFile(file, normal, selected, disabled, callback, true);
}

bool CCZqMenuItemSprite::initWithSceneOfFile(const char* file, const char* normal, const char* selected,
                                             const char* disabled, const ClickCallback& callback) {
    return initWithNamesOfFile(file, normal, selected, disabled, callback, false);
}

// Loads the normal picture first and uses it to look up the other names, so a selected or disabled
// sprite is only created when the file really has that picture. An empty normal name loads
// nothing, and initWithPictures then fails for want of a normal picture.
bool CCZqMenuItemSprite::initWithNamesOfFile(const char* file, const char* normal, const char* selected,
                                             const char* disabled, const ClickCallback& callback, bool multiScene) {
    if (!file || !normal) return false;
    CCZqSprite* normalPicture = nullptr;
    CCZqSprite* selectedPicture = nullptr;
    CCZqSprite* disabledPicture = nullptr;
    if (*normal) {
        normalPicture = CCZqSprite::spriteWithFile(file);
        if (normalPicture) {
            std::string selectedName = selected ? selected : "";
            std::string disabledName = disabled ? disabled : "";
            const int n = pictureNo(normalPicture, normal, multiScene);
            if (n >= 0) {
                if (multiScene) normalPicture->setMultiScene(n, true);
                else normalPicture->setScene(n, true);
                // The file's own naming wins over whatever the caller passed.
                selectedName = std::string(normal) + "_s";
                disabledName = std::string(normal) + "_d";
            } else {
                // An unknown normal name is logged but does not stop the setup: the sprite stays
                // as loaded, and the caller's selected and disabled names are tried instead.
                engine::logError("%s function:%s line:%d", __FILE__, __func__, __LINE__);
            }
            if (pictureNo(normalPicture, selectedName.c_str(), multiScene) >= 0)
                selectedPicture = namedPicture(file, selectedName.c_str(), multiScene);
            if (pictureNo(normalPicture, disabledName.c_str(), multiScene) >= 0)
                disabledPicture = namedPicture(file, disabledName.c_str(), multiScene);
        }
    }
    return initWithPictures(normalPicture, selectedPicture, disabledPicture, callback);
}

bool CCZqMenuItemSprite::initWithSheetOfFile(const char* file, int normal, int selected, int disabled,
                                             const ClickCallback& callback) {
    // Only the normal index is required; a negative selected or disabled index means the button
    // has no such picture.
    if (!file || normal < 0) return false;
    CCZqSprite* normalPicture = CCZqSprite::spriteSheetWithFile(file, normal);
    CCZqSprite* selectedPicture = selected >= 0 ? CCZqSprite::spriteSheetWithFile(file, selected) : nullptr;
    CCZqSprite* disabledPicture = disabled >= 0 ? CCZqSprite::spriteSheetWithFile(file, disabled) : nullptr;
    return initWithPictures(normalPicture, selectedPicture, disabledPicture, callback);
}

bool CCZqMenuItemSprite::initWithSprite(CCZqSprite* normal, CCZqSprite* selected, CCZqSprite* disabled,
                                        const ClickCallback& callback) {
    return initWithPictures(normal, selected, disabled, callback);
}

bool CCZqMenuItemSprite::initWithPictures(CCZqSprite* normal, CCZqSprite* selected, CCZqSprite* disabled,
                                          const ClickCallback& callback) {
    // The engine gets an empty click function because the callback is stored separately through
    // setTarget.
    if (!engine::MenuItemSprite::initWithNormalSprite(normal, selected, disabled, ClickFunction())) return false;
    setTarget(callback);
    if (!disabled) m_disabledColor = kDefaultDisabledColor;
    // Comes last because it reads back the pictures installed above. It returns false without a
    // normal CCZqSprite, which makes the factories return null.
    return autoInitByToolRelated();
}

// ---- pictures ----

void CCZqMenuItemSprite::setMultiSceneOfFile(const char* file, const char* normal, const char* selected,
                                             const char* disabled) {
    if (!file) return;
    if (normal) setNormalSprite(namedPicture(file, normal, true));
    if (selected) setSelectedSprite(namedPicture(file, selected, true));
    if (disabled) setDisabledSprite(namedPicture(file, disabled, true));
}

void CCZqMenuItemSprite::setSceneOfFile(const char* file, const char* normal, const char* selected,
                                        const char* disabled) {
    if (!file) return;
    if (normal) setNormalSprite(namedPicture(file, normal, false));
    if (selected) setSelectedSprite(namedPicture(file, selected, false));
    if (disabled) setDisabledSprite(namedPicture(file, disabled, false));
}

void CCZqMenuItemSprite::setSheetOfFile(const char* file, int normal, int selected, int disabled) {
    if (!file) return;
    if (normal >= 0) setNormalSprite(CCZqSprite::spriteSheetWithFile(file, normal));
    if (selected >= 0) setSelectedSprite(CCZqSprite::spriteSheetWithFile(file, selected));
    if (disabled >= 0) setDisabledSprite(CCZqSprite::spriteSheetWithFile(file, disabled));
}

namespace {
// The layout values a replacement picture takes over from the one it replaces. They are copied
// out, so they stay usable after the old picture has been dropped.
struct PictureLook {
    bool valid = false;
    engine::Size size;
    engine::Vec2 nativeOffset;
    int tag = 0;
};

PictureLook lookOf(engine::Node* reference) {
    PictureLook look;
    // A missing image or one of another class gives an invalid look, and the new sprite then keeps
    // its own size, offset and tag.
    auto* sprite = dynamic_cast<CCZqSprite*>(reference);
    if (!sprite) return look;
    look.valid = true;
    look.size = sprite->getContentSize();
    look.nativeOffset = sprite->getNativeOffset();
    look.tag = sprite->getTag();
    return look;
}

void applyLook(CCZqSprite* sprite, const PictureLook& look) {
    if (!look.valid) return;
    sprite->setContentSize(look.size);
    sprite->setNativeOffset(look.nativeOffset);
    sprite->setTag(look.tag);
}
}  // namespace

void CCZqMenuItemSprite::setNormalSprite(CCZqSprite* sprite) {
    if (!sprite) return;
    const PictureLook look = lookOf(getNormalImage());
    // The look first: installing a normal picture sizes the button (its touch area) by it.
    applyLook(sprite, look);
    setNormalImage(sprite);
}

void CCZqMenuItemSprite::setSelectedSprite(CCZqSprite* sprite) {
    if (!sprite) return;
    // The first selected picture has no predecessor, so it borrows the look of the normal one. The
    // look is read before the new image is installed, since afterwards the getter would return the
    // new sprite.
    const PictureLook look = lookOf(getSelectedImage() ? getSelectedImage() : getNormalImage());
    setSelectedImage(sprite);
    applyLook(sprite, look);
}

void CCZqMenuItemSprite::setDisabledSprite(CCZqSprite* sprite) {
    if (!sprite) return;
    const PictureLook look = lookOf(getDisabledImage() ? getDisabledImage() : getNormalImage());
    setDisabledImage(sprite);
    applyLook(sprite, look);
}

CCZqSprite* CCZqMenuItemSprite::getNormalSprite() const { return dynamic_cast<CCZqSprite*>(getNormalImage()); }
CCZqSprite* CCZqMenuItemSprite::getSelectedSprite() const { return dynamic_cast<CCZqSprite*>(getSelectedImage()); }
CCZqSprite* CCZqMenuItemSprite::getDisabledSprite() const { return dynamic_cast<CCZqSprite*>(getDisabledImage()); }

// Scaling changes the measured bounds, so the layout is run again. That also sets the button's
// position anew, so a position of the caller's own has to be set after this call.
void CCZqMenuItemSprite::setNativeScale(const engine::Vec2& scale) {
    if (CCZqSprite* s = getNormalSprite()) s->setNativeScale(scale);
    if (CCZqSprite* s = getSelectedSprite()) s->setNativeScale(scale);
    if (CCZqSprite* s = getDisabledSprite()) s->setNativeScale(scale);
    autoInitByToolRelated();
}

// Takes the button's touch area from the normal picture, moves the item to the centre of that area
// and starts the pictures. It may run repeatedly, as it does after each change of native scale.
bool CCZqMenuItemSprite::autoInitByToolRelated() {
    CCZqSprite* normal = getNormalSprite();
    if (!normal) return false;
    // An offset left from an earlier layout is cleared before measuring, so it cannot shift the
    // new bounds.
    normal->setNativeOffset(engine::Vec2(0, 0));
    engine::Rect bound;
    // Bounds are measured at time 0, so the result does not depend on the frame being shown; the
    // saved time is put back afterwards.
    const float time = normal->aniGetCurrentTime();
    normal->aniSetCurrentTime(0);
    normal->aniGetBoundingRect(&bound, true);
    if (normal->aniGetDrawingType() == CCZqSprite::kDrawingTypeScene) {
        // In a scene the bound is a layer, and its rectangle at time 0 replaces the measured one.
        // Without such a layer the measured rectangle stands.
        const int layer = normal->aniGetLayerNo(kBoundName);
        if (layer >= 0) bound = normal->aniGetLayerBound(layer, 0, true);
    } else if (normal->aniGetDrawingType() == CCZqSprite::kDrawingTypeMultiScene) {
        if (normal->getScriptInfo(normal->aniGetDrawingNo(), kBoundName)) {
            bound = normal->getScriptRect(normal->aniGetDrawingNo(), kBoundName);
            // The script rectangle is multiplied by the native scale here: at scale (2, 2) an area
            // at (10, 5) sized 40 x 20 becomes one at (20, 10) sized 80 x 40.
            const engine::Vec2& s = normal->getNativeScale();
            if (s.x != 1 || s.y != 1) {
                bound.origin = engine::Vec2(bound.origin.x * s.x, bound.origin.y * s.y);
                bound.size = engine::Size(bound.size.width * s.x, bound.size.height * s.y);
            }
        }
    }
    normal->aniSetCurrentTime(time);
    normal->adjustContentWithBound(bound, engine::Vec2(0, 0));
    // Places the item at the middle of the bound: an area at (10, 20) sized 100 x 40 gives
    // position (60, 40).
    setPosition(bound.origin.x + bound.size.width / 2, bound.origin.y + bound.size.height / 2);
    setContentSize(bound.size);

    normal->aniSetPlayLoop(true);
    normal->playAnimation();
    if (CCZqSprite* s = getSelectedSprite()) {
        s->aniSetCurrentTime(0);
        s->aniMakeContentToCenter();
        s->setAnchorPoint(engine::Vec2(0, 0));
        // The selected picture plays once per press, unless loopsSelectedPicture turns looping on
        // in selected(). The normal and disabled pictures loop.
        s->aniSetPlayLoop(false);
        s->playAnimation();
    }
    if (CCZqSprite* d = getDisabledSprite()) {
        d->aniSetCurrentTime(0);
        d->aniMakeContentToCenter();
        d->setAnchorPoint(engine::Vec2(0, 0));
        d->aniSetPlayLoop(true);
        d->playAnimation();
    }
    return true;
}

// ---- properties ----

void CCZqMenuItemSprite::setSelectedAction(engine::Action* action) {
    if (action == m_selectedAction) return;
    if (action) action->retain();
    engine::safeRelease(m_selectedAction);
    m_selectedAction = action;
}

// ---- press, release, click, enable ----

engine::ActionInterval* CCZqMenuItemSprite::defaultPressAction() {
    // Grows the button by 5 percent with an elastic swing. ScaleBy is relative, so a button
    // resting at scale 2 settles at 2.1.
    return engine::EaseElasticOut::create(engine::ScaleBy::create(0.6f, 1.05f, 1.05f));
}

void CCZqMenuItemSprite::selected() {
    if (!isEnabled()) return;
    engine::MenuItemSprite::selected();
    if (CCZqSprite* s = getSelectedSprite()) {
        // Rewinds first, so that every press shows the picture from its start.
        s->aniSetCurrentTime(0);
        if (loopsSelectedPicture()) s->aniSetPlayLoop(true);
        s->playAnimation();
    }
    if (getActionByTag(kSelectedActionTag)) {
        // A release still running: the transform saved at the earlier press is the rest one.
        stopActionByTag(kSelectedActionTag);
    } else {
        // Saved only when no press or release is running. Read halfway through a release from 1.05
        // to 1.0, the scale might be 1.02; that would become the new rest size, and quick repeated
        // taps would make the button creep larger.
        m_restScaleX = getScaleX();
        m_restScaleY = getScaleY();
        m_restRotation = getRotation();
    }
    engine::Action* press = nullptr;
    // A clone runs, so the stored action stays unused and ready for the next press. Without a
    // stored action the default one runs, but only if there is no selected picture to show the
    // press.
    if (m_selectedAction) press = m_selectedAction->clone();
    else if (!getSelectedSprite()) press = defaultPressAction();
    if (press) {
        press->setTag(kSelectedActionTag);
        runAction(press);
    }
}

void CCZqMenuItemSprite::unselected() {
    if (!isEnabled()) return;
    engine::MenuItemSprite::unselected();
    if (CCZqSprite* s = getSelectedSprite()) s->stopAnimation();
    // The same condition under which selected() starts a press action; a button that only swaps
    // pictures has no transform to undo.
    if (m_selectedAction || !getSelectedSprite()) {
        // The press may still be running, and both actions would set the scale in the same frames.
        stopActionByTag(kSelectedActionTag);
        engine::Action* release =
            engine::Spawn::createWithTwoActions(engine::ScaleTo::create(0.1f, m_restScaleX, m_restScaleY),
                                                engine::RotateTo::create(0.1f, m_restRotation));
        // Sharing the press tag lets selected() notice a release that has not finished.
        release->setTag(kSelectedActionTag);
        runAction(release);
    }
}

// Jumps to the rest transform at once. It stops every action on the button, including ones started
// elsewhere without the tag.
void CCZqMenuItemSprite::restoreRestTransform() {
    stopAllActions();
    setScale(m_restScaleX, m_restScaleY);
    setRotation(m_restRotation);
}

void CCZqMenuItemSprite::playTouchSound() {
    if (!m_touchSound.IsEmpty()) CCZqAudioHelper::sharedHelper()->playEffect(m_touchSound.c_str(), false, 1.0f, 1.0f);
}

void CCZqMenuItemSprite::activate() {
    if (!isEnabled()) return;
    // The callback may remove the button (a screen closing itself).
    retain();
    // The transform and the sound come before the click, so the callback finds the button at rest
    // and may change or remove it without this method altering it afterwards.
    restoreRestTransform();
    playTouchSound();
    fireClick();
    release();
}

void CCZqMenuItemSprite::setEnabled(bool enabled) {
    // Colours change only on a real switch of state. A second setEnabled(false) would otherwise
    // save the disabled tint as the original colour, and enabling would leave the button grey.
    if (enabled != isEnabled() && changesColorWhenEnabling()) {
        if (!enabled) {
            m_colorBeforeDisabled = getColor();
            cczqRecursiveSetColor(this, m_disabledColor, false, false);
        } else {
            cczqRecursiveSetColor(this, m_colorBeforeDisabled, false, false);
        }
    }
    // Runs after the colour step, which compares against the old enabled state.
    engine::MenuItemSprite::setEnabled(enabled);
}

// ---- CCZqMenuItemSpriteUtil ----

namespace CCZqMenuItemSpriteUtil {

// Formats in two passes, one to measure and one to write. The result is empty for a null format, a
// formatting error or empty output. Since out is cleared first, neither the format nor an argument
// may point into it.
void _stringToPrintV(std::string& out, const char* format, va_list args) {
    out.clear();
    if (!format) return;
    // Measuring consumes a va_list; the writing pass gets the caller's untouched one.
    va_list measure;
    va_copy(measure, args);
    const int length = ZqStringUtil::zqvsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length <= 0) return;
    // One extra byte holds the terminator and is cut off again below: "%d items" with 12 needs 8
    // characters, so the buffer is 9 bytes while writing and 8 at the end.
    out.resize(static_cast<size_t>(length) + 1);
    ZqStringUtil::zqvsnprintf(&out[0], out.size(), format, args);
    out.resize(static_cast<size_t>(length));
}

// Returns the condition unchanged, so a check can be wrapped in an if. Formatting happens only on
// failure, and an empty message shows no box.
bool _AssertMsgBox(bool condition, const char* title, const char* format, ...) {
    if (condition) return condition;
    std::string message;
    va_list args;
    va_start(args, format);
    _stringToPrintV(message, format, args);
    va_end(args);
    if (!message.empty()) ZqMessageBox(message.c_str(), title);
    return condition;
}

}  // namespace CCZqMenuItemSpriteUtil
