/*
 * Turns one track of a layout into a control: the tag in the control's name picks a maker, and the
 * result goes back as a Made. A Made with a node is finished, one with useBase sends the caller to
 * its own base's factory, and one with neither means that no control results, either because the
 * making failed or because the track only carried layout data. Picture numbers and buttons are
 * built here from the track's text, file link or scene, while the other controls come from their
 * own classes. Sprite names read from text pass isBareSpriteName before they are used under
 * "spr/".
 */
#include "CCZqExControlFactory.h"

#include <strings.h>

#include <cerrno>
#include <cstdlib>
#include <deque>
#include <vector>

#include "CCScrollText.h"
#include "CCZqMenuItemSpriteEx.h"
#include "CCZqScrollLayerEx.h"
#include "CCZqSprite.h"
#include "CCZqTextFieldEx.h"
#include "CCZqUIControl.h"
#include "CCZqUILayer.h"
#include "Interface_customBackground.h"
#include "cImgNumber.h"
#include "cLayout.h"
#include "ui/Text/StringUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"

namespace {

// Ignores case, so "<IMGNUM>" matches "<imgNum>". b may be null for tags that have a single
// spelling.
bool tagIs(const std::string& tag, const char* a, const char* b) {
    return strcasecmp(tag.c_str(), a) == 0 || (b && strcasecmp(tag.c_str(), b) == 0);
}

// Accepts a leading number and ignores what follows it, so "12px" gives 12. On empty, non-numeric
// or out-of-range text *out stays untouched, which lets a caller preset its default and ignore the
// result.
bool parseLong(const std::string& text, long* out) {
    if (text.empty()) return false;
    // strtol sets errno on overflow but does not clear it on success, so a value left by an
    // earlier call would look like a failure.
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || end == text.c_str()) return false;
    *out = v;
    return true;
}

// Keeps the same contract as parseLong: a failed parse leaves the caller's preset value in place.
bool parseFloat(const std::string& text, float* out) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    if (errno != 0 || end == text.c_str()) return false;
    *out = v;
    return true;
}

}  // namespace

// Refuses both kinds of slash and any "..", even inside a name: "fx" passes, "ui/fx" and "a..b" do
// not. An empty name fails too, since it would leave only the folder.
bool CCZqExControlFactory::isBareSpriteName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

CCZqExControlFactory::Made CCZqExControlFactory::create(CCZqUILayer* layer, Interface_customBackground* background,
                                                        engine::Rect& uiRect, ControlProperty* property, eBase base) {
    Made made;
    // An empty Made also keeps the caller from trying its own base, because useBase stays false.
    if (!layer || !property || !layer->GetMainSpr()) return made;
    XTrackData* track = property->getTrackPtr();
    if (!track) return made;
    const std::string tag = CCZqUILayer::typeTokenFromString(property->controlName);

    if (tagIs(tag, "<text>", "<_text>")) {
        made.node = CCScrollText::Create(property);
    } else if (tagIs(tag, "<scroll>", "<_scroll>")) {
        // A resizable popup leaves its scroll lists to its own base; the other bases get the
        // extended scroll layer.
        if (base == kBaseResizablePopup)
            made.useBase = true;
        else
            made.node = CCZqScrollLayerEx::createFromMetaInfo(property);
    } else if (tagIs(tag, "<imgNum>", "<_imgNum>")) {
        made.node = createImgNumber(property, track->GetText());
    } else if (tagIs(tag, "<input>", "<_input>")) {
        made.node = CCZqTextFieldEx::create(track->GetText(), property->boundRect.size, property->boundCenter);
    } else if (tagIs(tag, "<btn>", "<_btn>")) {
        made.node = createCCZqMenuItemSpriteEx(layer, property, track);
    } else if (tagIs(tag, "<layout>", nullptr)) {
        // Without a background the track is dropped quietly: the tag is recognised, so it does not
        // fall through to the base's factory.
        if (background) {
            // The parser works on a local copy of the anchor, which reaches the background only
            // when parsing succeeds.
            cLayout::eVerticalAnchor anchor = background->getVerticalAnchor();
            if (cLayout::parserLayout(ZqString(tag.c_str()), track, anchor, uiRect)) background->setVerticalAnchor(anchor);
        }
    } else if (tagIs(tag, "<custom>", nullptr)) {
        // Track times are in milliseconds and the delay in seconds, so a start time of 1500
        // becomes 1.5. Without the time-line policy the delay is 0.
        const float delay = layer->getMetaInfo().matchPolicy(CCZqUILayer::ePolicy_TimeLine, property->controlName)
                                ? track->GetStartTime() / 1000.0f
                                : 0.0f;
        const std::string name = CCZqUILayer::nameTokenFromString(property->controlName);
        // The base makes the control when there is no background or when the background declines
        // the track.
        made.useBase = !background || !background->I_customBackgroundParsing(property, tag.c_str(), name.c_str(), delay);
    } else {
        made.useBase = true;
    }
    return made;
}

// The text is read by position: 0 sprite name, 1 the picture number inside that file, 3 the number
// to show, 4 gap, 5 and 6 horizontal and vertical alignment, 7 scale. Token 2 is not read.
cImgNumber* CCZqExControlFactory::createImgNumber(ControlProperty* property, const char* text) {
    if (!property) return nullptr;
    const std::deque<std::string> tokens =
        SCRIPTPARSINGUTIL::scriptParser(text ? text : "", false, "()=,\n<>", " \t\n\v");
    // A missing token reads as an empty string, so a short text falls back on the defaults below
    // instead of indexing past the end.
    auto token = [&tokens](std::size_t i) { return i < tokens.size() ? tokens[i] : std::string(); };
    const std::string name = token(0);
    if (!isBareSpriteName(name)) {
        engine::logError("CCZqUILayer: the picture number <%s> names no plain sprite file <%s>", property->controlName,
                         name.c_str());
        return nullptr;
    }
    // These hold when a letter is missing or unknown. "c" is valid on both axes and means the
    // centre of each.
    int horizontal = ImgNumberDefine::kAlignLeft, vertical = ImgNumberDefine::kAlignVCenter;
    const std::string h = token(5), v = token(6);
    if (strcasecmp(h.c_str(), "l") == 0) horizontal = ImgNumberDefine::kAlignLeft;
    else if (strcasecmp(h.c_str(), "c") == 0) horizontal = ImgNumberDefine::kAlignCenter;
    else if (strcasecmp(h.c_str(), "r") == 0) horizontal = ImgNumberDefine::kAlignRight;
    if (strcasecmp(v.c_str(), "t") == 0) vertical = ImgNumberDefine::kAlignTop;
    else if (strcasecmp(v.c_str(), "c") == 0) vertical = ImgNumberDefine::kAlignVCenter;
    else if (strcasecmp(v.c_str(), "b") == 0) vertical = ImgNumberDefine::kAlignBottom;
    // gap and scale keep 0 and 1 when their tokens do not parse.
    long gap = 0;
    parseLong(token(4), &gap);
    float scale = 1.0f;
    parseFloat(token(7), &scale);

    const std::string file = "spr/" + name + ".zqspr";
    cImgNumber* number = cImgNumber::ImgNumberWithFile(file.c_str(), token(1).c_str());
    if (!number) {
        engine::logError("CCZqUILayer: no picture number <%s> in <%s>", token(1).c_str(), file.c_str());
        return nullptr;
    }
    // Placed by the origin of the bound rect, unlike the inputs and buttons, which are placed by
    // its centre.
    number->setPosition(property->boundRect.origin);
    number->SetAlign(horizontal, vertical);
    number->SetNumber(ZqString(token(3).c_str()), static_cast<float>(gap), true, &property->boundRect.size, true);
    number->setScale(scale);
    return number;
}

// Copies the parent's opacity once, at creation. It returns its argument, null included, so it can
// be wrapped around a button inside another call.
CCZqMenuItemSpriteEx* CCZqExControlFactory::inheritOpacity(CCZqMenuItemSpriteEx* button, engine::Node* parent) {
    if (button && parent) button->setOpacity(parent->getOpacity());
    return button;
}

// A track with a file link gets its button from the linked file; otherwise the button is a scene
// of the layer's own sprite file. A link that fails returns null and does not fall back on the
// scene.
CCZqMenuItemSpriteEx* CCZqExControlFactory::createCCZqMenuItemSpriteEx(CCZqUILayer* layer, ControlProperty* property,
                                                                       XTrackData* track) {
    CCZqSprite* main = layer ? layer->GetMainSpr() : nullptr;
    if (!property || !track || !main) return nullptr;
    FileLinkUtil::CUrlParser url;
    if (CCZqUIControl::getFileLinkInfo(track, layer->getSprFileName().c_str(), &url)) {
        // Unlike the base layer's buttons, a missing linked file is not looked for elsewhere.
        const std::string& path = url.GetPath();
        const std::string& name = url.GetSceneName();
        CCZqMenuItemSpriteEx* button =
            url.IsMultiScene() ? CCZqMenuItemSpriteEx::itemWithMultiSceneOfFile(path.c_str(), name.c_str(), nullptr,
                                                                                nullptr, nullptr,
                                                                                CCZqMenuItemSpriteEx::ClickCallback())
                               : CCZqMenuItemSpriteEx::itemWithSceneOfFile(path.c_str(), name.c_str(), nullptr, nullptr,
                                                                           nullptr, CCZqMenuItemSpriteEx::ClickCallback());
        if (!button) {
            engine::logError("CCZqUILayer: the linked button <%s> of <%s> cannot be made", name.c_str(), path.c_str());
            return nullptr;
        }
        // The linked button is fitted to the track's bound rect, while the embedded one below
        // takes the native scale already stored in the property.
        CCZqUIControl::adjustNativeScaleWithBoundRect(button, property);
        button->setPosition(property->boundCenter);
        // A linked button gets its delayed appearance here: a start time of 500 hides it, waits
        // 0.5 seconds and shows it. With a start time of 0 it is visible at once.
        if (layer->getMetaInfo().matchPolicy(CCZqUILayer::ePolicy_TimeLine, property->controlName) &&
            track->GetStartTime() > 0)
            button->runAction(engine::Sequence::create(engine::Hide::create(),
                                                       engine::DelayTime::create(track->GetStartTime() / 1000.0f),
                                                       engine::Show::create(), nullptr));
        return inheritOpacity(button, property->parentControl);
    }
    const XTrackSceneData* scene = track->GetDataAsScene();
    if (!scene) return nullptr;
    CCZqMenuItemSpriteEx* button =
        CCZqMenuItemSpriteEx::itemWithSceneOfFile(layer->getSprFileName().c_str(), main->getSceneName(scene->nScene),
                                                  nullptr, nullptr, nullptr, CCZqMenuItemSpriteEx::ClickCallback());
    if (!button) return nullptr;
    // A native scale of 1 on both axes needs no call.
    if (property->nativeScale.x != 1.0f || property->nativeScale.y != 1.0f) button->setNativeScale(property->nativeScale);
    button->setPosition(property->boundCenter);
    // The parent's opacity is applied before the track animation is set up, because the argument
    // is evaluated first.
    layer->adjustTrackAnimation(inheritOpacity(button, property->parentControl), property);
    return button;
}

// Splits the text at commas and each part at its colon, skipping parts that do not give exactly
// two pieces. The outputs are written only on success, and either pointer may be null.
bool CCZqExControlFactory::parseLayerAnimation(const char* text, std::string* file, std::string* multiScene) {
    if (!text) return false;
    std::string flat;
    // Line breaks are dropped before splitting, so a key or value broken over two lines is joined
    // again.
    for (const char* p = text; *p; ++p)
        if (*p != '\n') flat += *p;
    std::string fileName = "spr/", msName;
    int seen = 0;
    bool bare = true;
    for (const std::string& part : STRINGUTIL::Split(flat, ",")) {
        std::vector<std::string> pieces = STRINGUTIL::Split(part, ":");
        if (pieces.size() != 2) continue;
        STRINGUTIL::trim(pieces[0], " ");
        STRINGUTIL::trim(pieces[1], " ");
        // This key is matched without regard to case, whereas "msName" below must be spelled
        // exactly.
        if (strcasecmp(pieces[0].c_str(), "fileName") == 0) {
            // A bad name is only remembered here; it is reported after the loop, once the text has
            // proved complete.
            bare = bare && isBareSpriteName(pieces[1]);
            fileName += pieces[1];
            ++seen;
        } else if (pieces[0] == "msName") {
            msName = pieces[1];
            ++seen;
        }
    }
    if (seen < 2) return false;
    if (!bare) {
        engine::logError("CCZqUILayer: a layer animation names no plain sprite file <%s>", fileName.c_str());
        return false;
    }
    if (file) *file = fileName;
    if (multiScene) *multiScene = msName;
    return true;
}
