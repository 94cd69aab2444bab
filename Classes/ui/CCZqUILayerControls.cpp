// The default controls of a UI layer: buttons, scene sprites, labels, scroll lists, web views,
// plain and clipping layers and skeletal animations made from their tracks, and the sprites
// and buttons that file-link tracks borrow from other sprite files.
#include "CCZqClippingLayer.h"
#include "CCZqFont.h"
#include "CCZqMenuItemSprite.h"
#include "CCZqNodeUtil.h"
#include "CCZqScrollLayer.h"
#include "CCZqSpine.h"
#include "CCZqSprite.h"
#include "CCZqSpriteAction.h"
#include "CCZqUIControl.h"
#include "CCZqUILayer.h"
#include "CCZqWebViewLayer.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// Must give the same result as its twin in CCZqUILayerCommand.cpp, because a scene sprite may get
// its opacity from both. An alpha of 0.25 gives 63.75 and so 63.
uint8_t opacityByte(float alpha) {
    float v = alpha * 255.0f;
    if (v <= 0) return 0;
    if (v >= 255) return 255;
    return static_cast<uint8_t>(v);
}

engine::Color4B color4(const ZqColorB& c) { return engine::Color4B(c.r, c.g, c.b, c.a); }

// Any value other than 0 and 2 means left. Zero is the center here and in verticalOf, so a text
// record with both fields at zero is centered both ways.
CCZqFont::TextAlignment horizontalOf(uint8_t value) {
    if (value == 0) return CCZqFont::kTextAlignment_Center;
    if (value == 2) return CCZqFont::kTextAlignment_Right;
    return CCZqFont::kTextAlignment_Left;
}

// The codes differ from the horizontal ones in their fallback: an unknown value gives the center
// here, but left there.
CCZqFont::VertAlignment verticalOf(uint8_t value) {
    if (value == 1) return CCZqFont::kVertAlignment_Top;
    if (value == 2) return CCZqFont::kVertAlignment_Bottom;
    return CCZqFont::kVertAlignment_Center;
}

}  // namespace

// Makes the node for one track, or returns null if the track yields none. The node is neither
// added to a parent nor entered in the control table here.
engine::Node* CCZqUILayer::createDefaultControl(ControlProperty* property) {
    if (!property || !m_mainSprite) return nullptr;
    XTrackData* track = property->getTrackPtr();
    if (!track) return nullptr;

    FileLinkUtil::CUrlParser url;
    // The link is tested before the type, so a linked track of any type, even text, becomes a
    // linked button or sprite and never reaches the switch.
    if (CCZqUIControl::getFileLinkInfo(track, m_sprFileName.c_str(), &url))
        return createFileLinkControl(property, track, url.GetPath(), url.GetSceneName(), url.IsMultiScene());

    // A track holds one kind of data, so either pointer may be null; each case tests the one it
    // needs.
    const XTrackSceneData* scene = track->GetDataAsScene();
    const XTrackScriptData* script = track->GetDataAsScript();
    const engine::Rect& rect = property->boundRect;
    switch (property->iControlType) {
    case CCZqUIControl::kTypeButton: {
        if (!scene) return nullptr;
        const char* sceneName = m_mainSprite->getSceneName(scene->nScene);
        // The click callback is left empty: nothing in this function ties the button to the
        // command path.
        CCZqMenuItemSprite* button = CCZqMenuItemSprite::itemWithSceneOfFile(
            m_sprFileName.c_str(), sceneName, nullptr, nullptr, CCZqMenuItemSprite::ClickCallback());
        if (!button) return nullptr;
        if (property->nativeScale.x != 1.0f || property->nativeScale.y != 1.0f)
            button->setNativeScale(property->nativeScale);
        button->setPosition(property->boundCenter);
        // This line and the next complement each other: the first acts only with a parent control,
        // and adjustTrackAnimation does its work only without one.
        inheritOpacity(button, property->parentControl);
        return adjustTrackAnimation(button, property);
    }
    case CCZqUIControl::kTypeScene: {
        if (!scene) return nullptr;
        CCZqSprite* sprite =
            CCZqSprite::spriteSceneWithFile(m_sprFileName.c_str(), m_mainSprite->getSceneName(scene->nScene));
        if (!sprite) return nullptr;
        sprite->setNativeScale(property->nativeScale);
        sprite->makeContentToCenter(0);
        sprite->setPosition(property->boundCenter);
        // The policy is matched against the full control name, type tag included.
        if (m_UIMetaInfo.matchPolicy(ePolicy_LoopScene, property->controlName)) sprite->aniSetPlayLoop(true);
        // A sprite inside another control takes that control's opacity and plays at once; it never
        // gets the keyframe action of its track.
        if (property->parentControl) {
            inheritOpacity(sprite, property->parentControl);
            sprite->playAnimation();
            return sprite;
        }
        // adjustTrackAnimation sets the alpha only for tracks that start at 0, so one that starts
        // later depends on this line.
        sprite->setOpacity(opacityByte(scene->alpha));
        return adjustTrackAnimation(sprite, property);
    }
    case CCZqUIControl::kTypeText:
        return createTextControl(property, track);
    case CCZqUIControl::kTypeScroll: {
        if (!script) return nullptr;
        // Only a script text that begins with a small "h" scrolls sideways; any other text, an
        // empty one included, gives a vertical list.
        int type = script->szText[0] == 'h' ? kScrollLayerType_Horizontal : kScrollLayerType_Vertical;
        return CCZqScrollLayer::createScrollLayer(type, rect, nullptr, 0);
    }
    case CCZqUIControl::kTypeWebView:
        return CCZqWebViewLayer::createWebViewLayer(track->GetText(), rect);
    case CCZqUIControl::kTypeLayer: {
        CCZqLayer* layer = CCZqLayer::create();
        if (!layer) return nullptr;
        layer->setContentSize(rect.size);
        // Layers are placed by the origin of their rect, whereas buttons, sprites and labels are
        // placed by its center.
        layer->setPosition(rect.origin);
        return layer;
    }
    case CCZqUIControl::kTypeClip: {
        CCZqClippingLayer* clip = CCZqClippingLayer::create();
        if (!clip) return nullptr;
        clip->setContentSize(rect.size);
        clip->setPosition(rect.origin);
        clip->setClippingRect(rect);
        return clip;
    }
    case CCZqUIControl::kTypeSpine:
        // An empty text names no animation file, so the track gets no control.
        if (!track->GetText()[0]) return nullptr;
        return CCZqSpine::spineWithPackFileFromJson(track->GetText(), rect.origin,
                                                    m_mainSprite->getMultiScene(m_multiSceneName.c_str()));
    // Handler tracks without a link end here: they get no node, and defaultMenuCallback finds them
    // through their property records.
    default:
        return nullptr;
    }
}

engine::Node* CCZqUILayer::createFileLinkControl(ControlProperty* property, XTrackData* track, const std::string& linked,
                                                 const std::string& sceneName, bool multiScene) {
    std::string path = linked;
    // A path that does not exist as written is tried under the default sprite folder. The new path
    // is not tested here; if it fails too, the null checks below log it.
    if (!ZqFileUtils::IsFileExist(path.c_str())) path = changeToDefaultSprFolder(path.c_str());
    // Both conditions are needed: a track that starts at 0 is shown at once even if the timeline
    // policy names it.
    const bool timeline = m_UIMetaInfo.matchPolicy(ePolicy_TimeLine, property->controlName) && track->GetStartTime() > 0;
    // Track times are in milliseconds and action delays in seconds: a start of 1500 gives 1.5.
    const float delay = track->GetStartTime() / 1000.0f;

    if (property->iControlType == CCZqUIControl::kTypeButton) {
        CCZqMenuItemSprite* button =
            multiScene ? CCZqMenuItemSprite::itemWithMultiSceneOfFile(path.c_str(), sceneName.c_str(), nullptr, nullptr,
                                                                      CCZqMenuItemSprite::ClickCallback())
                       : CCZqMenuItemSprite::itemWithSceneOfFile(path.c_str(), sceneName.c_str(), nullptr, nullptr,
                                                                 CCZqMenuItemSprite::ClickCallback());
        if (!button) {
            engine::logError("CCZqUILayer: the linked button <%s> of <%s> cannot be made", sceneName.c_str(), path.c_str());
            return nullptr;
        }
        // Linked content has dimensions of its own, so the scale is fitted to the track's bound
        // rect instead of being copied from nativeScale as for the layer's own scenes.
        CCZqUIControl::adjustNativeScaleWithBoundRect(button, property);
        button->setPosition(property->boundCenter);
        // Hide comes first so that the button is not seen during the delay. With a start of 1500
        // it appears after 1.5 seconds.
        if (timeline)
            button->runAction(
                engine::Sequence::create(engine::Hide::create(), engine::DelayTime::create(delay), engine::Show::create(), nullptr));
        inheritOpacity(button, property->parentControl);
        // Linked controls do not pass through adjustTrackAnimation, so neither the alpha nor the
        // keyframes of their track are applied here.
        return button;
    }

    CCZqSprite* sprite = multiScene ? CCZqSprite::spriteMultiSceneWithFile(path.c_str(), sceneName.c_str(), false)
                                    : CCZqSprite::spriteSceneWithFile(path.c_str(), sceneName.c_str());
    if (!sprite) {
        engine::logError("CCZqUILayer: the linked sprite <%s> of <%s> cannot be made", sceneName.c_str(), path.c_str());
        return nullptr;
    }
    CCZqUIControl::adjustNativeScaleWithBoundRect(sprite, property);
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    if (m_UIMetaInfo.matchPolicy(ePolicy_LoopScene, property->controlName)) sprite->aniSetPlayLoop(true);
    // Playback is the last step of the sequence, after Show. Started at once, the animation would
    // already have run on unseen for the length of the delay.
    if (timeline)
        sprite->runAction(engine::Sequence::create(engine::Hide::create(), engine::DelayTime::create(delay),
                                                   engine::Show::create(), CCZqInstPlay::create(), nullptr));
    else
        sprite->playAnimation();
    sprite->setPosition(property->boundCenter);
    inheritOpacity(sprite, property->parentControl);
    return sprite;
}

// Serves two kinds of track: a text record brings its own font, size and colors, while a script
// track is shown in the layer's font. A track with neither gives null.
engine::Node* CCZqUILayer::createTextControl(ControlProperty* property, XTrackData* track) {
    const XTrackTextData* data = track->GetDataAsText();
    if (data) {
        std::string font;
        // The default font is used when the track names none or when the global switch forces it
        // on all text controls.
        if (data->nFontNameLength > 0 && !s_usingDefaultFont4eTEXT) {
            font = std::string("font/") + track->GetFontName();
            // Getting the same path back from the search is taken as not found: if "font/a.ttf"
            // returns unchanged, the default font steps in.
            if (ZqFileUtils::FindFileBySearchPath(font.c_str(), true) == font) font = s_defaultFontName;
        } else {
            font = s_defaultFontName;
        }
        // The size comes from the track, but the quality is the layer's, as text records are not
        // asked for one.
        CCZqFont* label = CCZqFont::fontWithFile(font.c_str(), data->fFontSize,
                                                 static_cast<CCZqFont::FontQuality>(getFontQuality()));
        if (!label) {
            engine::logError("CCZqUILayer: no font <%s> for <%s>", font.c_str(), property->controlName);
            return nullptr;
        }
        label->setTextEncoding(true);
        // The centered anchor belongs with boundCenter below: with another anchor the label would
        // sit off the middle of its rect.
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        label->setPosition(property->boundCenter);
        inheritOpacity(label, property->parentControl);
        if (data->nTextLength > 0) label->setText(track->GetLabelText());
        label->setTextColor(color4(data->textColor));
        if (data->bOutline) label->setOutline(color4(data->outlineColor), data->fOutlineWidth, 8);
        if (data->bShadow) label->setShadow(color4(data->shadowColor), engine::Vec2(data->fShadowX, data->fShadowY));
        // The layout box has the size of the bound rect, which gives the two alignments the space
        // they work in.
        label->setLayoutContent(property->boundRect.size, horizontalOf(data->byAlign), verticalOf(data->byVAlign), 1.0f);
        // For a text record GetText() is read for options, while the words shown come from
        // GetLabelText(). Without options the label keeps its own scale setting.
        if (data->nOptionLength > 0) label->setRelativeScale(scriptHaveRelativeScale(track->GetText()));
        return label;
    }
    if (!track->GetDataAsScript()) return nullptr;
    CCZqFont* label =
        CCZqFont::fontWithFile(getFontName(), getFontSize(), static_cast<CCZqFont::FontQuality>(getFontQuality()));
    if (!label) {
        engine::logError("CCZqUILayer: no font <%s> for <%s>", getFontName(), property->controlName);
        return nullptr;
    }
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(property->boundCenter);
    // Script tracks carry no alignment fields, so their text is set at the left and centered
    // vertically.
    label->setLayoutContent(property->boundRect.size, CCZqFont::kTextAlignment_Left, CCZqFont::kVertAlignment_Center, 1.0f);
    inheritOpacity(label, property->parentControl);
    // Here one text serves twice: it is shown as it stands and is also searched for the relative
    // scale option.
    label->setText(track->GetText());
    label->setRelativeScale(scriptHaveRelativeScale(track->GetText()));
    return label;
}
