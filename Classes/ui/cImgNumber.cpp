/*
 * Draws a text as a row of sprites, loading the same effect file once per byte and hiding the
 * named parts that belong to other characters. SetNumber is the one place that builds the row: it
 * resets scale and position, removes the old children, adds the new ones and then fits and aligns
 * them. SetText repeats it with the stored gap, fit and box, and the counting timers call SetText
 * on each tick. The cascade lays the row out without playing it and then starts the sprites one by
 * one, found by their tags.
 */
#include "cImgNumber.h"

#include <strings.h>

#include <algorithm>
#include <limits>

#include "CCZqSpriteACT.h"
#include "CCZqNodeUtil.h"
#include "cToolkitHost.h"
#include "engine/Log.h"

namespace {

bool sameCharacter(const char* name, char key) {
    // strcasecmp needs a terminated string, so the byte is given a zero behind it. A longer name
    // such as "10" therefore does not match '1'.
    const char text[2] = {key, 0};
    return name && strcasecmp(name, text) == 0;
}

void hideTrack(CCZqSprite* sprite, int track) {
    XOVERRIDETRACKINFO* info = sprite->aniGetOverrideTrackInfo(track);
    if (!info) return;
    info->byFlags |= kOverrideVisible;
    info->bHidden = 1;
}

void hideLayer(CCZqSprite* sprite, int layer) {
    XOVERRIDELAYERINFO* info = sprite->aniGetOverrideLayerInfo(layer);
    if (!info) return;
    info->byFlags |= kOverrideVisible;
    info->bHidden = 1;
}

}  // namespace

cImgNumber* cImgNumber::ImgNumberWithFile(const char* file, const char* name) {
    auto* widget = new cImgNumber();
    if (!widget->init() || !widget->initWithFile(file, name)) {
        widget->release();
        return nullptr;
    }
    widget->autorelease();
    return widget;
}

bool cImgNumber::initWithFile(const char* file, const char* name) {
    // This sprite only proves that the file opens and holds the name; addCharacter loads a sprite
    // of its own for each character.
    CCZqSpriteACT* probe = CCZqSpriteACT::spriteWithFile(file);
    if (!probe) {
        engine::log("cImgNumber: cannot open %s", file ? file : "(null)");
        return false;
    }
    setOpacity(255);
    // The multi-scene is tried first, so it wins when a scene has the same name.
    if (name && probe->getMultiScene(name)) {
        m_isMultiScene = true;
    } else if (name && probe->getScene(name)) {
        m_isMultiScene = false;
    } else {
        engine::log("cImgNumber: %s has no multi-scene or scene %s", file, name ? name : "(null)");
        return false;
    }
    // Both names are non-null here: the file was opened, and each accepted branch above tested the
    // name.
    m_defaultSprName = file;
    m_multiSceneName = name;
    return true;
}

void cImgNumber::setPosition(const engine::Vec2& position) {
    m_originPosition = position;
    // The layout moves the node through this base call too, which leaves m_originPosition alone.
    // Were the origin overwritten there, each new text would add its alignment shift to the last
    // one.
    CCZqNode::setPosition(position);
}

// Loads the whole scene and hides each named track or layer that does not match the key. The first
// match starts the sprite if asked, places it at the cursor and gives the size.
bool cImgNumber::addCharacter(char key, bool play, const engine::Vec2& cursor, engine::Size* size) {
    const char* file = m_defaultSprName.c_str();
    const char* name = m_multiSceneName.c_str();
    CCZqSpriteACT* sprite = m_isMultiScene ? CCZqSpriteACT::spriteMultiSceneWithFile(file, name)
                                           : CCZqSpriteACT::spriteSceneWithFile(file, name);
    if (!sprite) return false;
    bool matched = false;
    if (m_isMultiScene) {
        XMSceneData* multiScene = sprite->getMultiScene(name);
        int tracks = multiScene ? multiScene->GetTrackCount() : 0;
        for (int t = 0; t < tracks; ++t) {
            const XTrackData* track = multiScene->GetTrackPt(t);
            // Tracks without a name stay visible with whichever character is shown.
            if (!track || track->GetName()[0] == '\0') continue;
            if (!sameCharacter(track->GetName(), key)) {
                hideTrack(sprite, t);
                continue;
            }
            // Further tracks of the same character also stay visible but do not change the size or
            // position.
            if (matched) continue;  // the first track of the character gives its size
            matched = true;
            if (play) sprite->playAnimation();
            sprite->CCZqNode::setPosition(cursor);
            const XTrackSceneData* data = track->GetDataAsScene();
            engine::Rect rect;
            if (data) {
                // A valid "<bound>" layer at key 0 sets the size; otherwise the scene's bounding
                // rectangle is used, and a size of zero if that fails too.
                XLayerData* bound = sprite->getLayer(data->nScene, "<bound>");
                ZqBound2 box;
                if (bound && bound->GetKeyBound(0, &box) && box.valid)
                    rect = engine::Rect(box.min.x, box.min.y, box.max.x - box.min.x, box.max.y - box.min.y);
                else if (!sprite->getBoundingRect(CCZqSprite::kDrawingTypeScene, data->nScene, 0, false, &rect))
                    rect = engine::Rect::ZERO;
            }
            *size = rect.size;
        }
    } else {
        int scene = sprite->getSceneNo(name);
        XSceneData* data = sprite->getScene(scene);
        int layers = data ? data->GetLayerCount() : 0;
        for (int l = 0; l < layers; ++l) {
            const XLayerData* layer = data->GetLayerPt(l);
            if (!layer || layer->GetName()[0] == '\0') continue;
            if (!sameCharacter(layer->GetName(), key)) {
                hideLayer(sprite, l);
                continue;
            }
            if (matched) continue;
            matched = true;
            if (play) sprite->playAnimation();
            sprite->CCZqNode::setPosition(cursor);
            *size = sprite->aniGetLayerBound(l, 0, false).size;
        }
    }
    // With no match the sprite is not added and uses up no tag.
    if (!matched) return false;
    // Tags run from 0 in row order without gaps, even when some bytes have no picture. UpdateAni1
    // relies on this.
    sprite->setTag(m_characterCount);
    addChild(sprite);
    ++m_characterCount;
    return true;
}

bool cImgNumber::SetNumber(const ZqString& text, float gap, bool fit, const engine::Size* box, bool play) {
    m_characterCount = 0;
    // Scale and position go back to their start values, so an earlier fit or alignment does not
    // carry over into this layout.
    m_scaleFactorX = m_scaleFactorY = 1.0f;
    setScale(1.0f);
    CCZqNode::setPosition(m_originPosition);
    m_text = text;
    m_gap = gap;
    m_fit = fit;
    // The box is kept for later SetText calls; a null box leaves the stored one unchanged.
    if (box) m_layoutSize = *box;
    removeAllChildrenWithCleanup(true);
    // Measured afresh: a shorter text must not keep the sizes of a longer one.
    m_measuredSize = engine::Size(0, 0);

    engine::Vec2 cursor(0, 0);
    const std::string& bytes = text.str();
    for (size_t i = 0; i < bytes.size(); ++i) {
        engine::Size size(0, 0);
        // A byte without a picture takes neither width nor gap.
        if (!addCharacter(bytes[i], play, cursor, &size)) continue;
        m_measuredSize.height = std::max(m_measuredSize.height, size.height);
        // The last byte gets no gap: three characters 10 wide with gap 2 move the cursor to 12, 24
        // and 34.
        float advance = size.width + (i + 1 < bytes.size() ? gap : 0.0f);
        cursor.x += advance;
        m_measuredSize.width = cursor.x;
    }

    if (box) {
        if (fit) {
            if (m_measuredSize.width > 0 && box->width < m_measuredSize.width)
                m_scaleFactorX = box->width / m_measuredSize.width;
            if (m_measuredSize.height > 0 && box->height < m_measuredSize.height)
                m_scaleFactorY = box->height / m_measuredSize.height;
            // The factors only shrink, and the smaller one is used for both axes to keep the
            // proportions. A row of 200 by 50 in a box of 100 by 40 gives 0.5 and 0.8, so it is
            // drawn at 0.5 as 100 by 25.
            setScale(std::min(m_scaleFactorX, m_scaleFactorY));
            // Alignment below needs the size as drawn, so the scale has to be applied first.
            m_measuredSize.width *= getScaleX();
            m_measuredSize.height *= getScaleY();
        }
        engine::Vec2 at = getPosition();
        // Centring a row 34 wide in a box 100 wide moves it by 33. Left and bottom alignment need
        // no shift, because the origin is already that corner.
        if (m_hAlign == ImgNumberDefine::kAlignCenter) at.x += (box->width - m_measuredSize.width) / 2;
        else if (m_hAlign == ImgNumberDefine::kAlignRight) at.x += box->width - m_measuredSize.width;
        if (m_vAlign == ImgNumberDefine::kAlignVCenter) at.y += (box->height - m_measuredSize.height) / 2;
        else if (m_vAlign == ImgNumberDefine::kAlignTop) at.y += box->height - m_measuredSize.height;
        CCZqNode::setPosition(at);
    }
    // The children are new, so the widget's opacity has to be handed down to them after each
    // layout.
    cczqRecursiveSetOpacity(this, getOpacity(), false, false);
    m_animationIndex = 0;
    return true;
}

bool cImgNumber::SetText(const ZqString& text, bool play) {
    // A stored size of 0 by 0 means that no box was given, so the row is neither fitted nor
    // aligned.
    bool hasBox = m_layoutSize.width != 0 || m_layoutSize.height != 0;
    engine::Size box = m_layoutSize;
    return SetNumber(text, m_gap, m_fit, hasBox ? &box : nullptr, play);
}

// ---- counting ----

void cImgNumber::startCounting(int64_t start, int64_t end, float interval, int32_t steps, bool bigUnit) {
    m_bigUnitMoney = bigUnit;
    m_currentValue = start;
    m_endValue = end;
    m_interval = interval;
    // Zero steps would divide by zero below, so they count as one.
    m_steps = steps == 0 ? 1 : steps;
    // In 128 bits: end − start overflows 64 bits for far-apart values.
    __int128 step = (static_cast<__int128>(end) - start) / m_steps;
    // The quotient can still be too large for 64 bits when the step count is 1, so it is clamped
    // before the cast.
    step = std::min<__int128>(step, std::numeric_limits<int64_t>::max());
    step = std::max<__int128>(step, std::numeric_limits<int64_t>::min());
    m_step = static_cast<int64_t>(step);
}

bool cImgNumber::advanceCounting() {
    // Integer division gives 0 when the distance is smaller than the step count, as for 0 to 5 in
    // 10 steps. The count then jumps to the end at once instead of standing still forever.
    if (m_step == 0) {
        m_currentValue = m_endValue;
        return false;
    }
    // current + step compared with the end without forming a sum that could overflow.
    bool past = m_step > 0 ? (m_currentValue > std::numeric_limits<int64_t>::max() - m_step ||
                              m_currentValue + m_step > m_endValue)
                           : (m_currentValue < std::numeric_limits<int64_t>::min() - m_step ||
                              m_currentValue + m_step < m_endValue);
    // A step that would pass the end is cut to it: 0 to 100 in 3 steps has step 33 and shows 33,
    // 66, 99 and then 100.
    if (past) {
        m_currentValue = m_endValue;
        return false;
    }
    m_currentValue += m_step;
    // Landing exactly on the end still returns true; the next tick finds the end passed and stops.
    return true;
}

ZqString cImgNumber::countingText(bool bigUnitFormat) const {
    return bigUnitFormat ? cToolkitHost::get().NumToKorAccountMoney(m_currentValue, 4, true)
                         : cToolkitHost::get().NumToMoney(m_currentValue, -1, "_");
}

void cImgNumber::SetAnimateNumber(int64_t start, int64_t end, float interval, int32_t steps, bool bigUnit) {
    // Must run before the text is made, since countingText reads the current value set here.
    startCounting(start, end, interval, steps, bigUnit);
    SetText(countingText(m_bigUnitMoney), true);
    schedule(&cImgNumber::UpdateAni, interval);
}

void cImgNumber::UpdateAni(float /*dt*/) {
    // The timer is stopped first, but the text is still set below, so the end value is drawn on
    // the last tick.
    if (!advanceCounting()) unschedule(&cImgNumber::UpdateAni);
    SetText(countingText(m_bigUnitMoney), true);
    cczqRecursiveSetOpacity(this, getOpacity(), false, false);
}

void cImgNumber::SetAnimateNumberEx(int64_t start, int64_t end, float interval, int32_t steps, bool bigUnit) {
    startCounting(start, end, interval, steps, bigUnit);
    // The text here uses the plain money format whatever bigUnit says, and UpdateAniEx does the
    // same.
    SetText(countingText(false), true);
    schedule(&cImgNumber::UpdateAniEx, interval);
}

void cImgNumber::UpdateAniEx(float /*dt*/) {
    if (!advanceCounting()) unschedule(&cImgNumber::UpdateAniEx);
    SetText(countingText(false), true);
    cczqRecursiveSetOpacity(this, getOpacity(), false, false);
}

// ---- cascade and removal ----

void cImgNumber::SetAnimateNumber1(const ZqString& text, float interval) {
    SetText(text, false);
    m_interval = interval;
    m_animationIndex = 0;
    // A row without pictures has nothing to play, so no timer is started.
    if (m_characterCount > 0) schedule(&cImgNumber::UpdateAni1, interval);
}

void cImgNumber::UpdateAni1(float /*dt*/) {
    if (m_animationIndex < m_characterCount) {
        // Plays from the last character to the first: with three characters the tags are 2, 1 and
        // 0.
        auto* picture = dynamic_cast<CCZqSprite*>(getChildByTag(m_characterCount - 1 - m_animationIndex));
        if (picture) picture->playAnimation();
        ++m_animationIndex;
    }
    // Tested after the increment, so the timer ends in the same tick that reaches the first
    // character.
    if (m_animationIndex >= m_characterCount) unschedule(&cImgNumber::UpdateAni1);
}

void cImgNumber::timeToSayGoodbye(float delay) {
    // Once: a repeating timer would try to remove the widget again.
    scheduleOnce(&cImgNumber::callbackSayGoodbye, delay);
}

void cImgNumber::callbackSayGoodbye(float /*dt*/) { removeFromParentAndCleanup(true); }
