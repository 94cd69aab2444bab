/*
 * Builds buttons in two steps, the pictures first and then the locked look cut from the normal
 * picture's file, and runs their press cycle. A press starts a tagged timer whose callback fires
 * the clicks of the repeat and long-touch modes; a release or click stops it and resets its
 * interval. The selection counter links the steps: a press sets it, a release lowers it and
 * activate() reads it, so the release has to come before the click. Locking is recorded in two
 * separate flags, one for locked() and unlocked(), one for setIsLocked(), and neither path reads
 * the other's.
 */
#include "CCZqMenuItemSpriteEx.h"

#include <algorithm>
#include <string>

#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

// Read when the timer runs out, not at the press, so a change also affects a long touch already
// under way.
bool CCZqMenuItemSpriteEx::DisableLongTouchMode = false;

namespace {

// The item arrives with the single reference from new: release() destroys it on failure,
// autorelease() hands that reference to the pool on success. A caller who keeps the button must
// retain it or add it to a parent.
CCZqMenuItemSpriteEx* finishItem(CCZqMenuItemSpriteEx* item, bool ok) {
    if (!ok) {
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

// The locked look's name: the given one, or the normal name with "_l" when it is empty.
std::string lockedName(const char* normal, const char* locked) {
    // With normal "shop", an empty name gives "shop_l". Null does not get here: both callers skip
    // the locked look for it.
    if (locked && *locked) return locked;
    return std::string(normal ? normal : "") + "_l";
}

}  // namespace

// ---- factories ----

CCZqMenuItemSpriteEx* CCZqMenuItemSpriteEx::itemWithMultiSceneOfFile(const char* file, const char* normal,
                                                                     const char* selected, const char* disabled,
                                                                     const char* locked,
                                                                     const ClickCallback& callback) {
    auto* item = new CCZqMenuItemSpriteEx();
    return finishItem(item, item->initWithMultiSceneOfFileEx(file, normal, selected, disabled, locked, callback));
}

CCZqMenuItemSpriteEx* CCZqMenuItemSpriteEx::itemWithSceneOfFile(const char* file, const char* normal,
                                                                const char* selected, const char* disabled,
                                                                const char* locked, const ClickCallback& callback) {
    auto* item = new CCZqMenuItemSpriteEx();
    return finishItem(item, item->initWithSceneOfFileEx(file, normal, selected, disabled, locked, callback));
}

CCZqMenuItemSpriteEx* CCZqMenuItemSpriteEx::itemWithSprite(CCZqSprite* normal, CCZqSprite* selected,
                                                           CCZqSprite* disabled, CCZqSprite* locked,
                                                           const ClickCallback& callback) {
    auto* item = new CCZqMenuItemSpriteEx();
    item->m_nInitType = 2;
    const bool ok = item->initWithSprite(normal, selected, disabled, callback);
    // A ready sprite keeps its own scale, offset and size; only looks cut from the normal
    // picture's file pass through pictureLikeNormal().
    if (ok && locked) item->setLockedSprite(locked);
    return finishItem(item, ok);
}

CCZqMenuItemSpriteEx* CCZqMenuItemSpriteEx::itemWithSheetOfFile(const char* file, int normal, int selected,
                                                                int disabled, int locked,
                                                                const ClickCallback& callback) {
    auto* item = new CCZqMenuItemSpriteEx();
    item->m_nInitType = 3;
    const bool ok = item->initWithSheetOfFile(file, normal, selected, disabled, callback);
    if (ok) item->setLockedSheet(locked);
    return finishItem(item, ok);
}

bool CCZqMenuItemSpriteEx::initWithMultiSceneOfFileEx(const char* file, const char* normal, const char* selected,
                                                      const char* disabled, const char* locked,
                                                      const ClickCallback& callback) {
    m_nInitType = 0;
    m_strNormalSpriteMultiSceneName = normal;
    if (!initWithMultiSceneOfFile(file, normal, selected, disabled, callback)) return false;
    // Needs the normal picture in place, since the look comes from its file. If the file lacks the
    // name, the button still counts as initialised, just without a locked look.
    if (locked) setLockedMScene(lockedName(normal, locked).c_str());
    return true;
}

bool CCZqMenuItemSpriteEx::initWithSceneOfFileEx(const char* file, const char* normal, const char* selected,
                                                 const char* disabled, const char* locked,
                                                 const ClickCallback& callback) {
    m_nInitType = 1;
    m_strNormalSpriteSceneName = normal;
    if (!initWithSceneOfFile(file, normal, selected, disabled, callback)) return false;
    if (locked) setLockedScene(lockedName(normal, locked).c_str());
    return true;
}

// A reference is still held here if the button goes away while its own disabled picture is swapped
// out.
CCZqMenuItemSpriteEx::~CCZqMenuItemSpriteEx() { engine::safeRelease(m_storedDisabledSprite); }

// ---- locked look ----

// The locked look draws in the normal picture's place.
CCZqSprite* CCZqMenuItemSpriteEx::pictureLikeNormal(CCZqSprite* sprite) const {
    CCZqSprite* normal = getNormalSprite();
    // A null sprite passes straight through and setLockedSprite() ignores it, so the current look
    // stays.
    if (!sprite || !normal) return sprite;
    sprite->setNativeScale(normal->getNativeScale());
    sprite->setNativeOffset(normal->getNativeOffset());
    sprite->setContentSize(normal->getContentSize());
    return sprite;
}

void CCZqMenuItemSpriteEx::setLockedMScene(const char* name) {
    CCZqSprite* normal = getNormalSprite();
    if (!normal || !name || normal->getMultiSceneNo(name) < 0) return;
    setLockedSprite(pictureLikeNormal(CCZqSprite::spriteMultiSceneWithFile(normal->getFileName(), name)));
}

void CCZqMenuItemSpriteEx::setLockedScene(const char* name) {
    CCZqSprite* normal = getNormalSprite();
    if (!normal || !name || normal->getSceneNo(name) < 0) return;
    setLockedSprite(pictureLikeNormal(CCZqSprite::spriteSceneWithFile(normal->getFileName(), name)));
}

void CCZqMenuItemSpriteEx::setLockedSheet(int sheet) {
    CCZqSprite* normal = getNormalSprite();
    if (!normal || sheet < 0 || !normal->isValidSheet(sheet)) return;
    setLockedSprite(pictureLikeNormal(CCZqSprite::spriteSheetWithFile(normal->getFileName(), sheet)));
}

void CCZqMenuItemSpriteEx::setLockedSprite(CCZqSprite* sprite) {
    // Setting the same sprite again must stop here: further down it would count as the old look
    // and be removed from the button.
    if (!sprite || sprite == m_lockedSprite) return;
    if (sprite->getParent()) sprite->removeFromParentAndCleanup(false);
    addChild(sprite, 0, kLockedSpriteTag);
    sprite->setAnchorPoint(engine::Vec2(0, 0));
    sprite->setVisible(false);
    CCZqSprite* old = m_lockedSprite;
    m_lockedSprite = sprite;
    if (!old) return;
    // Visibility is read before the old look is removed, as removal may free it. A look on show
    // hands over to the new one, which starts from time 0; otherwise the new one stays hidden.
    if (old->isVisible()) {
        sprite->setVisible(true);
        sprite->aniSetPlayLoop(true);
        sprite->aniSetCurrentTime(0);
        sprite->playAnimation();
    }
    // A sprite registered through setLockSprite() may sit under another node and is then left
    // there.
    if (old->getParent() == this) removeChild(old, true);
}

void CCZqMenuItemSpriteEx::setIsLocked(bool locked, bool swapDisabledPicture) {
    m_isLocked = locked;
    if (locked) {
        // Locking leaves the button enabled, so it still responds to presses and clicks.
        if (!isEnabled()) setEnabled(true);
        CCZqSprite* normal = getNormalSprite();
        CCZqSprite* disabled = getDisabledSprite();
        if (swapDisabledPicture && normal && disabled) {
            CCZqSprite* look = nullptr;
            if (m_nInitType == 0 && normal->getMultiSceneNo(m_strNormalSpriteMultiSceneName) >= 0)
                look = CCZqSprite::spriteMultiSceneWithFile(normal->getFileName(), m_strNormalSpriteMultiSceneName);
            else if (m_nInitType == 1 && normal->getSceneNo(m_strNormalSpriteSceneName) >= 0)
                look = CCZqSprite::spriteSceneWithFile(normal->getFileName(), m_strNormalSpriteSceneName);
            if (look) {
                look->playAnimation();
                if (!m_storedDisabledSprite) {
                    // Kept aside (retained) while the normal look stands in for it.
                    m_storedDisabledSprite = disabled;
                    m_storedDisabledSprite->retain();
                }
                setDisabledSprite(look);
            }
        }
        if (m_lockedSprite) m_lockedSprite->setVisible(true);
        if (m_lockText) m_lockText->setVisible(true);
        // At 1 the default press animation ends at the rest size, so the button does not grow when
        // pressed.
        setSelectScale(1.0f, 1.0f);
        return;
    }
    // Disabling first makes the setEnabled(true) at the end a real change, which brings the normal
    // text back. A button that was already disabled also ends up enabled.
    if (isEnabled()) setEnabled(false);
    if (swapDisabledPicture && m_storedDisabledSprite) {
        CCZqSprite* stored = m_storedDisabledSprite;
        m_storedDisabledSprite = nullptr;
        setDisabledSprite(stored);
        // Taken off the button with clean-up when it was put aside: start its clock again.
        stored->stopAnimation();
        stored->aniSetPlayLoop(true);
        stored->playAnimation();
        // Gives back the reference taken at locking, last because the sprite is used up to here.
        stored->release();
    }
    if (m_lockedSprite) m_lockedSprite->setVisible(false);
    if (m_lockText) m_lockText->setVisible(false);
    setEnabled(true);
}

void CCZqMenuItemSpriteEx::locked() {
    if (m_lockShown) return;
    m_lockShown = true;
    SetButtonTextState(2);
    // Without a locked look the whole button disappears, texts included; the setVisible(true) in
    // unlocked() brings it back.
    if (!m_lockedSprite) {
        setVisible(false);
        return;
    }
    m_lockedSprite->aniSetCurrentTime(0);
    m_lockedSprite->aniSetPlayLoop(true);
    m_lockedSprite->playAnimation();
    m_lockedSprite->setVisible(true);
    if (getNormalImage()) getNormalImage()->setVisible(false);
    if (getDisabledImage()) getDisabledImage()->setVisible(false);
}

void CCZqMenuItemSpriteEx::unlocked() {
    if (!m_lockShown) return;
    m_lockShown = false;
    if (m_lockedSprite) {
        m_lockedSprite->stopAnimation();
        m_lockedSprite->setVisible(false);
        // The engine item shows whichever of its pictures fits its state (normal or disabled).
        updateImagesVisibility();
    }
    SetButtonTextState(0);
    setVisible(true);
}

// ---- texts ----

void CCZqMenuItemSpriteEx::setLockSprite(CCZqSprite* sprite) {
    if (!sprite) return;
    // Unlike setLockedSprite(), this neither adds the sprite as a child nor removes an earlier
    // look.
    m_lockedSprite = sprite;
    sprite->setVisible(false);
}

void CCZqMenuItemSpriteEx::setNormalText(CCZqFont* font) {
    if (font) m_normalText = font;
}

void CCZqMenuItemSpriteEx::setSelectText(CCZqFont* font) {
    if (!font) return;
    m_selectText = font;
    font->setVisible(false);
}

void CCZqMenuItemSpriteEx::setLockText(CCZqFont* font) {
    if (!font) return;
    m_lockText = font;
    font->setVisible(false);
}

void CCZqMenuItemSpriteEx::SetButtonTextState(int state) {
    // A state whose text was not set shows no text; there is no fallback to the normal one.
    if (m_normalText) m_normalText->setVisible(state == 0);
    if (m_selectText) m_selectText->setVisible(state == 1);
    if (m_lockText) m_lockText->setVisible(state == 2);
}

// ---- toggle ----

void CCZqMenuItemSpriteEx::ToggleSelected() {
    // Set before the press so that the selected target already sees the new flag. It changes even
    // on a disabled button, where selected() does nothing.
    m_toggleSelected = true;
    selected();
}

void CCZqMenuItemSpriteEx::ToggleUnSelected() {
    m_toggleSelected = false;
    unselected();
}

// ---- press, release, click ----

engine::ActionInterval* CCZqMenuItemSpriteEx::defaultPressAction() {
    // The factors multiply the rest scale, not the current one, so repeated presses do not add up:
    // a rest scale of 0.5 with the default 1.02 leads to 0.51.
    return engine::EaseElasticOut::create(
        engine::ScaleTo::create(0.6f, m_restScaleX * m_selectScaleX, m_restScaleY * m_selectScaleY));
}

void CCZqMenuItemSpriteEx::callReleaseAction() {
    // Stopping first keeps at most one timer per button. The delay is fixed when the sequence is
    // made, so a new check time counts from the next start.
    stopReleaseAction();
    engine::Action* timer = engine::Sequence::create(
        engine::DelayTime::create(m_releaseCheckTime),
        engine::CallFunc::create(this, &CCZqMenuItemSpriteEx::callbackRelease), nullptr);
    timer->setTag(kReleaseTimerTag);
    runAction(timer);
}

void CCZqMenuItemSpriteEx::stopReleaseAction() { stopActionByTag(kReleaseTimerTag); }

void CCZqMenuItemSpriteEx::callbackRelease() {
    // unselected() ignores a disabled button, so a press cut short by disabling gets its interval
    // reset here.
    if (!isEnabled()) {
        m_holding = false;
        m_releaseCheckTime = m_baseReleaseCheckTime;
        stopReleaseAction();
        return;
    }
    // The click may remove the button; it stays alive until this returns.
    retain();
    if (m_touchMode == _BCM_REPEAT) {
        if (hasClickCallback()) fireClick();
        // Starting from 0.1 s the waits are 0.1, 0.065 and then 0.05, since 0.065 × 0.65 is about
        // 0.042 and falls under the floor.
        m_releaseCheckTime = std::max(m_releaseCheckTime * kRepeatFactor, kRepeatFloor);
        callReleaseAction();
    } else if (m_touchMode == _BCM_LONGTOUCH) {
        // When nothing fires here, the button stays pressed and lifting counts as an ordinary
        // click.
        if (hasClickCallback() && !DisableLongTouchMode) {
            // On only around the click, so the callback can ask getIsLongTouch() which kind of
            // click it got.
            m_longTouchFired = true;
            fireClick();
            m_longTouchFired = false;
            // Lowers the counter from 1 to 0, so the release at lifting takes it to -1, the value
            // activate() checks for.
            unselected();
        }
    }
    release();
}

void CCZqMenuItemSpriteEx::selected() {
    if (!isEnabled()) return;
    CCZqMenuItemSprite::selected();
    SetButtonTextState(1);
    // Set rather than raised, so a -1 left by an earlier long touch does not carry over.
    m_selectionCounter = 1;
    if (m_touchMode == _BCM_REPEAT) {
        // Saved because each repeat shortens the running interval; release and click put it back.
        m_baseReleaseCheckTime = m_releaseCheckTime;
        m_holding = true;
        callReleaseAction();
    } else if (m_touchMode == _BCM_LONGTOUCH) {
        m_longTouchFired = false;
        m_releaseCheckTime = kLongTouchTime;
        m_holding = true;
        callReleaseAction();
    }
    m_selectedTarget(this);
}

void CCZqMenuItemSpriteEx::unselected() {
    if (!isEnabled()) return;
    CCZqMenuItemSprite::unselected();
    SetButtonTextState(0);
    --m_selectionCounter;
    if (m_touchMode != _BCM_NORMAL) {
        m_releaseCheckTime = m_baseReleaseCheckTime;
        m_holding = false;
        stopReleaseAction();
    }
    m_canceledTarget(this);
}

void CCZqMenuItemSpriteEx::activate() {
    if (!isEnabled()) return;
    // Members are still written after the click, which may drop the last outside reference.
    retain();
    restoreRestTransform();
    playTouchSound();
    // A long touch that already fired released the button; the finger lifting adds nothing.
    if (!(m_touchMode == _BCM_LONGTOUCH && m_selectionCounter < 0)) fireClick();
    if (m_touchMode == _BCM_REPEAT) m_releaseCheckTime = m_baseReleaseCheckTime;
    else if (m_touchMode == _BCM_LONGTOUCH) m_releaseCheckTime = kLongTouchTime;
    m_holding = false;
    stopReleaseAction();
    release();
}

void CCZqMenuItemSpriteEx::setEnabled(bool enabled) {
    // Compared before the base call changes the state. Disabling shows the select text and
    // enabling the normal one; a call that changes nothing leaves the texts as they are.
    const bool changed = enabled != isEnabled();
    CCZqMenuItemSprite::setEnabled(enabled);
    if (changed) SetButtonTextState(enabled ? 0 : 1);
}
