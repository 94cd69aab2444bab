/*
 * Builds text controls from a UI text track or an option script, and scrolls a text that does not
 * fit its box. The factories parse the script into an Option and choose between a plain font and a
 * scrolling control, which Setup gives its font, look and text. setText then measures the text,
 * and on overflow fills m_scrollData and prepares a horizontal ticker or a vertical scroll, with a
 * second copy following in a loop. visit clips to the box, and draw shifts the text by m_localPos
 * and shows a fading bar. Box and option must precede setText.
 */
#include "CCScrollText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <strings.h>

#include "CCZqNodeUtil.h"
#include "CCZqScrollBar.h"
#include "CCZqSprite.h"
#include "CCZqUILayer.h"
#include "ui/Text/StringUtil.h"
#include "ui/Text/cStringTable.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "zqrender/XSprAniData.h"
#include "zqrender/ZqGL.h"

namespace {
constexpr int kOutlineQuality = 8;
// Used both to place the bar and to draw it, so the two stay in step.
constexpr float kBarWidth = 5.0f;

// Option values match in any letter case, so "AUTO" equals "auto"; the option names in ParseParam
// are compared exactly.
bool sameWord(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

// The font of a text track: "font/" and the track's font name, or the UI default font when the
// track names none (as the UI layer's own text controls do).
std::string trackFontFile(const char* fontName) {
    if (!fontName || !*fontName) return CCZqUILayer::s_defaultFontName;
    return std::string("font/") + fontName;
}

// Code 0 is the centre here and in trackVertAlignment. An unknown code falls to the left here, but
// to the centre there.
CCZqFont::TextAlignment trackAlignment(uint8_t code) {
    if (code == 0) return CCZqFont::kTextAlignment_Center;
    if (code == 2) return CCZqFont::kTextAlignment_Right;
    return CCZqFont::kTextAlignment_Left;
}

CCZqFont::VertAlignment trackVertAlignment(uint8_t code) {
    if (code == 1) return CCZqFont::kVertAlignment_Top;
    if (code == 2) return CCZqFont::kVertAlignment_Bottom;
    return CCZqFont::kVertAlignment_Center;
}

engine::Color4B color4B(const ZqColorB& c) { return engine::Color4B(c.r, c.g, c.b, c.a); }

// Nothing takes the place of a line feed: "one\ntwo" becomes "onetwo".
std::string removeLineFeeds(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), '\n'), s.end());
    return s;
}

// Relative scale, 3-D rotation and special string forms of a made text control.
void finishControl(CCZqFontEx* font, const char* script, const CCScrollText::Option* option) {
    font->setRelativeScale(CCZqUILayer::scriptHaveRelativeScale(script));
    if (!option) return;
    const float* r = option->rotation;
    // Script angles are in degrees and the font wants radians. With all three at 0 the call is
    // skipped and the font keeps its own rotation.
    if (r[0] != 0 || r[1] != 0 || r[2] != 0)
        font->setRadian(r[0] * kCCZqDegToRad, r[1] * kCCZqDegToRad, r[2] * kCCZqDegToRad);
    font->setSpecialStrForm(option->spForms);
}

CCZqFontEx* tableFont(const char* key, const engine::Size& box, int fit) {
    cStringTable* table = cStringTable::sharedClass();
    return table ? table->getFont(key, box, fit, 1.0f) : nullptr;
}

// A plain text-table key, optionally followed by ";slink" (auto size both ways).
CCZqFontEx* keyFont(const char* script, const engine::Rect& rect, const engine::Vec2& position) {
    std::string key = script ? script : "";
    const size_t before = key.size();
    ReplaceAll(key, ";slink", "");
    // The length tells whether the suffix was there: "menu_title;slink" shrinks from 16 to 10
    // characters, so the fit becomes 3. An unchanged length gives 0.
    CCZqFontEx* font = tableFont(key.c_str(), rect.size, key.size() != before ? 3 : 0);
    if (!font) return nullptr;
    font->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    font->setPosition(position);
    finishControl(font, script, nullptr);
    return font;
}
}  // namespace

// ---- the option script ----

bool CCScrollText::ParseParam(const ZqString& script, Option& option, bool& flag) {
    // False means that the script holds no items, which the factories take as a plain key. The
    // flag is set just by a known scrolltype word, so a script with other options alone stays a
    // plain font. Items that are absent leave the defaults of the Option.
    std::map<std::string, std::string> items;
    SCRIPTPARSINGUTIL::getTextParsingData(script.str(), items);
    if (items.empty()) return false;
    for (const auto& [key, value] : items) {
        if (key == "font") {
            option.fontKey = value.c_str();
        } else if (key == "scrolltype") {
            if (sameWord(value, "auto")) option.userScroll = false, option.autoScroll = true, flag = true;
            else if (sameWord(value, "user")) option.userScroll = true, option.autoScroll = false, flag = true;
            else if (sameWord(value, "auto_user")) option.userScroll = true, option.autoScroll = true, flag = true;
        } else if (key == "speed") {
            option.scrollSpeed = std::strtof(value.c_str(), nullptr);
        } else if (key == "dir") {
            if (sameWord(value, "r")) option.mode = HORIZONTAL, option.scrollDirection = RIGHT;
            else if (sameWord(value, "u")) option.mode = VERTICAL, option.scrollDirection = UP;
            else if (sameWord(value, "d")) option.mode = VERTICAL, option.scrollDirection = DOWN;
            else option.mode = HORIZONTAL, option.scrollDirection = LEFT;  // "l" and any other word
        } else if (key == "delay") {
            option.Delay = std::strtof(value.c_str(), nullptr);
        } else if (key == "offset") {
            option.StartOffset = std::strtof(value.c_str(), nullptr);
        } else if (key == "ScrollOffsetWeight") {
            option.scrollOffsetWeightValue = std::strtof(value.c_str(), nullptr);
        } else if (key == "AutoScrollLoop") {
            // Any word but "false" keeps the loop on.
            option.autoScrollLoop = !sameWord(value, "false");
        } else if (key == "slink") {
            // Width is 1, height 2 and both together 3; an unknown word gives 0, no auto size.
            option.fontSizeType = sameWord(value, "all") ? 3 : sameWord(value, "w") ? 1 : sameWord(value, "h") ? 2 : 0;
        } else if (key == "rotateAngleX") {
            option.rotation[0] = std::strtof(value.c_str(), nullptr);
        } else if (key == "rotateAngleY") {
            option.rotation[1] = std::strtof(value.c_str(), nullptr);
        } else if (key == "rotateAngleZ") {
            option.rotation[2] = std::strtof(value.c_str(), nullptr);
        }
    }
    // Special forms in script order, so a later item replaces an earlier one.
    std::string text = script.str();
    // Line feeds go first, so a script may run over several lines without one ending up inside a
    // key or style.
    STRINGUTIL::removeAllChar(text, '\n');
    for (const std::string& piece : STRINGUTIL::Split(text, ",")) {
        const std::vector<std::string> kv = STRINGUTIL::Split(piece, ":");
        // A piece must hold exactly one colon. "spform@bold:Gold*Gem" passes and maps both Gold
        // and Gem to bold; the 7 below is the length of "spform@".
        if (kv.size() != 2) continue;
        const size_t at = kv[0].find("spform@");
        if (at == std::string::npos) continue;
        const std::string style = trim(kv[0].substr(at + 7));
        for (const std::string& key : STRINGUTIL::Split(kv[1], "*")) {
            const std::string k = trim(key);
            if (!k.empty()) option.spForms[k] = style;
        }
    }
    return true;
}

// Keeps a copy of the option without its special forms: the map is swapped out for the copy and
// then given back. The factories still need it in the caller's Option, because finishControl
// applies it after Setup.
void CCScrollText::setOption(Option& option) {
    std::map<std::string, std::string> forms;
    forms.swap(option.spForms);
    m_option = option;
    forms.swap(option.spForms);
    // -1 stands for an offset not given and becomes 0.75 for a ticker or 0.5 for a vertical text.
    // This must come before the clamp, which would turn -1 into 0. A given 1.4 is cut to 1.
    if (m_option.StartOffset == -1.0f) m_option.StartOffset = m_option.mode == HORIZONTAL ? 0.75f : 0.5f;
    m_option.StartOffset = std::max(0.0f, std::min(1.0f, m_option.StartOffset));
}

// ---- factories ----

CCZqFontEx* CCScrollText::Create(ControlProperty* property) {
    if (!property || !property->mainSprite) return nullptr;
    XTrackData* track = property->mainSprite->aniGetTrack(property->trackNo);
    if (!track) return nullptr;
    const engine::Rect& rect = property->boundRect;
    const engine::Vec2& position = property->boundCenter;
    if (track->GetDataAsScript()) return CreateWithScript(track->GetText(), rect, position);
    const XTrackTextData* text = track->GetDataAsText();
    if (!text) return nullptr;
    if (text->nOptionLength > 0 && track->GetText()[0] != '\0')
        return CreateWithTextTrackAndScript(text, track->GetFontName(), track->GetLabelText(), track->GetText(), rect,
                                            position);
    return CreateWithTextTrack(text, track->GetFontName(), track->GetLabelText(), rect, position, 0);
}

CCZqFontEx* CCScrollText::Create(const char* script, const engine::Rect& rect, const engine::Vec2& position) {
    return CreateWithScript(script, rect, position);
}

// Three outcomes: a script without items is looked up as a text key, one with a scroll type
// becomes a CCScrollText, and any other gets a plain table font with the options laid over it.
CCZqFontEx* CCScrollText::CreateWithScript(const char* script, const engine::Rect& rect,
                                           const engine::Vec2& position) {
    Option option;
    bool scrolling = false;
    if (!ParseParam(ZqString(script ? script : ""), option, scrolling)) return keyFont(script, rect, position);
    if (scrolling) {
        CCScrollText* text = new CCScrollText();
        // Setup also returns false when the string table has no row for the key, and then no
        // control is made. Until autorelease below, this function owns the object, so the failure
        // path has to release it.
        if (!text->init() || !text->Setup(rect, option, nullptr)) {
            text->release();
            return nullptr;
        }
        text->autorelease();
        // Setup already moved a ticker by its line offset; the place given keeps it.
        text->setPosition(position + text->getPositionOffset());
        text->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // Runs on the caller's option, whose special forms setOption has handed back; the copy
        // inside the control has none.
        finishControl(text, script, &option);
        return text;
    }
    CCZqFontEx* font = tableFont(option.fontKey.c_str(), rect.size, 0);
    if (!font) return nullptr;
    font->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    font->setPosition(position);
    font->setSLink(option.fontSizeType);
    finishControl(font, script, &option);
    return font;
}

CCZqFontEx* CCScrollText::CreateWithTextTrackAndScript(const XTrackTextData* data, const char* fontName,
                                                       const char* textKey, const char* script,
                                                       const engine::Rect& rect, const engine::Vec2& position) {
    Option option;
    bool scrolling = false;
    if (!ParseParam(ZqString(script ? script : ""), option, scrolling)) {
        std::string s = script ? script : "";
        // A script without items can still ask for auto size: ";slink" anywhere in it gives 3,
        // both ways.
        const bool slink = s.find(";slink") != std::string::npos;
        return CreateWithTextTrack(data, fontName, textKey, rect, position, slink ? 3 : 0);
    }
    if (scrolling) {
        CCScrollText* text = new CCScrollText();
        if (!text->init() || !text->Setup(rect, option, data, fontName, textKey)) {
            text->release();
            return nullptr;
        }
        text->autorelease();
        // Setup already moved a ticker by its line offset; the place given keeps it.
        text->setPosition(position + text->getPositionOffset());
        text->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        finishControl(text, script, &option);
        return text;
    }
    CCZqFontEx* font = CreateWithTextTrack(data, fontName, textKey, rect, position, 0);
    if (font) {
        // The font was made with auto size 0, and the script's choice replaces that here.
        font->setSLink(option.fontSizeType);
        finishControl(font, script, &option);
    }
    return font;
}

// Shared by the plain fonts and by Setup. A cleared flag leaves the font's present outline or
// shadow alone instead of switching it off, so it suits a newly made font.
void CCScrollText::applyTrackLook(CCZqFontEx* font, const XTrackTextData* data) {
    font->setTextColor(color4B(data->textColor));
    if (data->bOutline != 0) font->setOutline(color4B(data->outlineColor), data->fOutlineWidth, kOutlineQuality);
    if (data->bShadow != 0)
        font->setShadow(color4B(data->shadowColor), engine::Vec2(data->fShadowX, data->fShadowY));
}

CCZqFontEx* CCScrollText::CreateWithTextTrack(const XTrackTextData* data, const char* fontName, const char* textKey,
                                              const engine::Rect& rect, const engine::Vec2& position, int autoSize) {
    if (!data) return nullptr;
    const std::string file = trackFontFile(fontName);
    cStringTable* table = cStringTable::sharedClass();
    CCZqFontEx* font = CCZqFontEx::fontWithFile(file.c_str(), data->fFontSize);
    if (font) {
        font->setText(table ? table->getText(textKey).c_str() : (textKey ? textKey : ""));
        font->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        font->setPosition(position);
        applyTrackLook(font, data);
        font->setLayoutContent(rect.size, trackAlignment(data->byAlign), trackVertAlignment(data->byVAlign), 1.0f);
        font->setSLink(autoSize);
        return font;
    }
    // When the track's font cannot be loaded, the default font shows the raw text key, left
    // aligned and without the track's colours. Null is returned if this font fails too.
    font = CCZqFontEx::fontWithFile(CCZqUILayer::s_defaultFontName.c_str(), CCZqUILayer::s_defaultFontSize,
                                    static_cast<FontQuality>(CCZqUILayer::s_defaultFontQuality));
    if (!font) return nullptr;
    font->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    font->setPosition(position);
    font->setLayoutContent(rect.size, kTextAlignment_Left, kVertAlignment_Center, 1.0f);
    font->setText(textKey ? textKey : "");
    font->setSLink(autoSize);
    return font;
}

// ---- set-up ----

void CCScrollText::makeFont(const char* file, float size) {
    // Does nothing once a font exists, so Setup can try the wanted font first and call this again
    // for the default one.
    if (!m_pFont) initWithFile(file, size);
}

bool CCScrollText::Setup(const engine::Rect& box, Option& option, const XTrackTextData* data, const char* fontName,
                         const char* textKey) {
    // The box and the option come first, because setText at the end measures against them and may
    // start the scroll at once. The font source is the track if given, else the table row of the
    // font key, else the default font.
    m_box = box;
    setOption(option);
    setContentSize(box.size);
    cStringTable* table = cStringTable::sharedClass();
    const engine::Size& size = box.size;
    bool made = false;
    std::string text;
    if (data) {
        const std::string file = trackFontFile(fontName);
        makeFont(file.c_str(), data->fFontSize);
        made = m_pFont != nullptr;
        if (made) {
            // The alignment is saved as well as applied, because a scrolling text changes the
            // layout and reset must find the original for the next text.
            m_savedAlignment = trackAlignment(data->byAlign);
            m_savedVertAlignment = trackVertAlignment(data->byVAlign);
            setLayoutContent(size, static_cast<TextAlignment>(m_savedAlignment),
                             static_cast<VertAlignment>(m_savedVertAlignment), 1.0f);
            // The axis is the middle of the box: (100, 20) for a box of 200 by 40.
            setAXIS(size.width * 0.5f, size.height * 0.5f, true);
            applyTrackLook(this, data);
            text = table ? table->getText(textKey).str() : (textKey ? textKey : "");
        }
    } else if (const _stringTableData* entry = table ? table->getTableData(m_option.fontKey.c_str()) : nullptr) {
        makeFont(entry->fontName, entry->fontSize);
        made = m_pFont != nullptr;
        if (made) {
            // Table values are checked before the casts: a horizontal one beyond Justify becomes
            // Left, and a vertical one outside 4 to 6 becomes None.
            m_savedAlignment =
                entry->alignment <= kTextAlignment_Justify ? entry->alignment : static_cast<int>(kTextAlignment_Left);
            m_savedVertAlignment = (entry->vertAlignment >= 4 && entry->vertAlignment <= 6)
                                       ? entry->vertAlignment
                                       : static_cast<int>(kVertAlignment_None);
            setLayoutContent(size, static_cast<TextAlignment>(m_savedAlignment),
                             static_cast<VertAlignment>(m_savedVertAlignment), 1.0f);
            setAXIS(size.width * 0.5f, size.height * 0.5f, true);
            setTextColor(color4B(entry->color));
            if (entry->isUsing(StringTableColorStyle_Outline))
                setOutline(color4B(entry->style->m_outlineColor), entry->style->m_outlineWidth, kOutlineQuality);
            if (entry->isUsing(StringTableColorStyle_Shadow))
                setShadow(color4B(entry->style->m_shadowColor),
                          engine::Vec2(entry->style->m_shadowOffsetX, entry->style->m_shadowOffsetY));
            text = entry->text ? entry->text : "";
        }
    }
    // Without a usable font or table row the raw key is set in the default font. The result is
    // still false, which tells the factories to give the control up.
    if (!made) {
        makeFont(CCZqUILayer::s_defaultFontName.c_str(), CCZqUILayer::s_defaultFontSize);
        if (!m_pFont) return false;
        m_savedAlignment = kTextAlignment_Left;
        m_savedVertAlignment = kVertAlignment_Center;
        setLayoutContent(size, kTextAlignment_Left, kVertAlignment_Center, 1.0f);
        setAXIS(size.width * 0.5f, size.height * 0.5f, true);
        text = data ? (textKey ? textKey : "") : m_option.fontKey.str();
    }
    setText(text.c_str());
    return made;
}

CCScrollText::~CCScrollText() {
    // The listener's callbacks hold a bare this, so it must leave the dispatcher before the object
    // is gone.
    if (m_touchListener && getEventDispatcher()) getEventDispatcher()->removeEventListener(m_touchListener);
    m_touchListener = nullptr;
}

// ---- deciding the scroll ----

void CCScrollText::reset() {
    unscheduleUpdateScroll();
    m_touchEnabled = false;
    m_scrollable = false;
    setLayoutContent(m_box.size, static_cast<TextAlignment>(m_savedAlignment),
                     static_cast<VertAlignment>(m_savedVertAlignment), 1.0f);
    m_scrollData.reset();
    if (getChildByTag(TAG_SECOND_TEXT)) removeChildByTag(TAG_SECOND_TEXT, true);
    if (engine::Node* picture = getChildByTag(eTagCacheTextureFont)) picture->setPosition(engine::Vec2(0, 0));
    // Subtracts the very offset that setText added. With an offset of 6 a ticker placed at 100
    // stands at 106 and returns to 100; without this step each new text would move it further.
    // Code that places the control anew must add getPositionOffset(), as the factories do.
    setPosition(getPosition() - m_positionOffset);
    m_positionOffset = engine::Vec2(0, 0);
    // With m_touchEnabled cleared above, this removes the listener.
    setTouchEventListener();
}

void CCScrollText::setText(const char* text) {
    reset();
    enableLayout(true);
    // The picture cache is off while the text is measured and set back on every path below.
    m_eFontCacheType = FONT_CACHE_NONE;
    CCZqFontEx::setText(text);

    bool scroll = false;
    int link = eFontAutoSizeType_None;
    // With auto size the text scrolls just when shrinking fails. A copy tries it, so this
    // control's own font size stays untouched. If the text fits, the link is kept; if not, it is
    // dropped and the text scrolls at full size.
    if (m_option.fontSizeType != 0) {
        CCZqFontEx* copy = CCZqFontEx::createCopy(*this);
        if (copy) {
            copy->setContentSize(getContentSize());
            copy->setSLink(m_option.fontSizeType);
            const engine::Rect bound = copy->getTextBounding();
            const bool fits = IsIncludeSize(m_option.fontSizeType, m_box.size, bound.size);
            scroll = !fits;
            link = fits ? m_option.fontSizeType : eFontAutoSizeType_None;
        }
    } else {
        // Without auto size the height alone decides: laid out in the box, a text 60 high scrolls
        // in a box of 40. The width is not compared.
        scroll = getTextBounding().size.height > m_box.size.height;
    }
    m_sLink = link;
    if (!scroll) {
        m_eFontCacheType = s_eFontCacheType;
        return;
    }

    // A copy is needed, because m_strText is emptied further down before the text is set again.
    const std::string full = m_strText.str();
    const float boxW = m_box.size.width, boxH = m_box.size.height;
    if (IsHorizontalMode()) {
        m_scrollData = std::make_unique<ScrollData>();
        m_scrollable = true;
        // With the layout off the text no longer wraps at the box width and can be measured in its
        // full length.
        enableLayout(false);
        // The node takes the one-line text's size, so its centre stays the box's centre and the
        // offset runs from there.
        const engine::Size line = getTextBounding().size;
        setLayoutContent(line, kTextAlignment_Center, kVertAlignment_Center, 1.0f);
        m_eFontCacheType = s_eFontCacheType;
        const std::string oneLine = removeLineFeeds(full);
        m_strText = "";  // set again even when unchanged, so the picture follows the cache type
        CCZqFontEx::setText(oneLine.c_str());
        // Measured again, since removing the line feeds changed the width; the bounds and the gap
        // below rest on this size.
        m_textSize = getTextBounding().size;
        const stBoundingInfo& info = m_styleFont.getBoundingInfo();
        // Corrects the height of the line for its font. With a layout height of 30, a text height
        // of 24, a line advance of 28 and a lower edge of 25 the node moves by 3 + 3 = 6. The
        // offset is kept for reset to undo.
        m_positionOffset =
            engine::Vec2(0, (m_layoutHeight - m_textSize.height) * 0.5f + info.lineAdvance - info.lower);
        setPosition(getPosition() + m_positionOffset);

        ScrollData& s = *m_scrollData;
        // Box 200, text 300 and font size 20 give 260. The text's centre lies 250 from the box's
        // centre when its edge just touches the box, and half a font size is added, so at either
        // bound it is fully out of sight.
        s.m_RightBound = (boxW + m_textSize.width + m_fontSize) * 0.5f;
        s.m_LeftBound = -s.m_RightBound;
        s.m_localPos = engine::Vec2(0, 0);
        // The distance between the two copies: 300 + 100 = 400, which leaves half a box width
        // empty between a text 300 wide and the next one.
        s.m_gap = m_textSize.width + boxW * 0.5f;
        const bool right = m_option.scrollDirection == RIGHT;
        if (m_option.autoScroll) {
            // The start lies inside the entry bound by a share of the box. With 0.75 a text moving
            // left starts at 260 - 150 = 110, and one moving right at -110.
            s.m_localPos.x = right ? s.m_LeftBound + boxW * m_option.StartOffset
                                   : s.m_RightBound - boxW * m_option.StartOffset;
            scheduleAutoScroll();
        }
        if (!CheckAutoScrollOnce()) {
            // The copy is made from the table row and then given this control's size, colours and
            // effects, which may differ from the row's; hence also the explicit switching off. If
            // the table has no such font, the ticker runs with one text.
            if (CCZqFontEx* second = tableFont(m_option.fontKey.c_str(), m_box.size, 0)) {
                second->setLayoutContent(m_textSize, kTextAlignment_Center, kVertAlignment_Center, 1.0f);
                second->enableLayout(false);
                second->setAnchorPoint(engine::Vec2(0, 0));
                // The copy trails behind the movement: at 110 + 400 = 510 when moving left, at
                // -510 when moving right.
                second->setPosition(engine::Vec2(right ? s.m_localPos.x - s.m_gap : s.m_localPos.x + s.m_gap, 0));
                second->setFontSize(m_fontSize);
                second->setTextColor(m_textColor);
                if (m_bEnableOutline) second->setOutline(m_outlineColor, m_outlineOffset, m_outlineQuality);
                else second->enableOutline(false);
                if (m_bEnableShadow) second->setShadow(m_shadowColor, m_shadowOffset);
                else second->enableShadow(false);
                second->setText(oneLine.c_str());
                second->setTag(TAG_SECOND_TEXT);
                addChild(second);
            }
        }
    } else {
        m_scrollData = std::make_unique<ScrollData>();
        m_scrollable = true;
        // Within setText a vertical text alone turns touch on. The flag has to be set before the
        // call that registers the listener.
        if (m_option.userScroll) {
            m_touchEnabled = true;
            setTouchEventListener();
        }
        m_scrollData->m_drawBar = true;
        // A long text must start at its first line, whatever the saved alignment says; reset
        // restores that one.
        setVerticalAlignment(kVertAlignment_Top);
        m_eFontCacheType = s_eFontCacheType;
        m_strText = "";  // set again, so the picture follows the cache type
        CCZqFontEx::setText(full.c_str());
        m_textSize = getTextBounding().size;

        ScrollData& s = *m_scrollData;
        // With a box 100 high, a text of 300 and font size 20 the position runs between -110 and
        // 310, so the text leaves the box fully at both ends.
        s.m_TopBound = m_textSize.height + m_fontSize * 0.5f;
        s.m_BotBound = -(boxH + m_fontSize * 0.5f);
        s.m_localPos = engine::Vec2(0, 0);
        s.m_gap = m_textSize.height + boxH * 0.5f;
        const bool up = m_option.scrollDirection == UP;
        if (m_option.autoScroll) {
            // With the offset 0.5 a text moving up starts at -110 + 50 = -60, and one moving down
            // at 310 - 50 = 260.
            s.m_localPos.y = up ? s.m_BotBound + boxH * m_option.StartOffset : s.m_TopBound - boxH * m_option.StartOffset;
            scheduleAutoScroll();
        } else {
            s.m_localPos.y = 0;
        }
        // A second copy makes sense in an endless automatic run; when the user alone scrolls, or
        // the run ends, one text is enough.
        if (m_option.autoScroll && m_option.autoScrollLoop) {
            if (CCZqFontEx* second = tableFont(m_option.fontKey.c_str(), m_box.size, 0)) {
                second->setFontSize(m_fontSize);
                second->setTextColor(m_textColor);
                if (m_bEnableOutline) second->setOutline(m_outlineColor, m_outlineOffset, m_outlineQuality);
                else second->enableOutline(false);
                if (m_bEnableShadow) second->setShadow(m_shadowColor, m_shadowOffset);
                else second->enableShadow(false);
                second->setText(full.c_str());
                second->setTag(TAG_SECOND_TEXT);
                second->setLayoutContent(m_box.size, static_cast<TextAlignment>(m_savedAlignment),
                                         kVertAlignment_Top, 1.0f);
                second->setAnchorPoint(engine::Vec2(0, 0));
                // The gap is 300 + 50 = 350, so the copy follows at -410 when moving up and at 610
                // when moving down.
                second->setPosition(engine::Vec2(0, up ? s.m_localPos.y - s.m_gap : s.m_localPos.y + s.m_gap));
                addChild(second);
            }
        }
    }
    updateRenderTexturePos();
}

// The copy is a font of its own, so a colour change must reach it too, or the two passing texts
// would differ.
void CCScrollText::setTextColor(const engine::Color4B& color) {
    CCZqFontEx::setTextColor(color);
    if (CCZqFontEx* second = getSecondFont()) second->setTextColor(color);
}

CCZqFontEx* CCScrollText::getSecondFont() const {
    return dynamic_cast<CCZqFontEx*>(getChildByTag(TAG_SECOND_TEXT));
}

// Brings the listener in line with m_touchEnabled. It may be called at any time: an existing
// listener is not registered twice, and a missing one is not removed.
void CCScrollText::setTouchEventListener() {
    engine::EventDispatcher* dispatcher = getEventDispatcher();
    if (!dispatcher) return;
    if (m_touchEnabled && !m_touchListener) {
        m_touchListener = engine::EventListenerTouchOneByOne::create();
        m_touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
        m_touchListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
        m_touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
        m_touchListener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
        dispatcher->addEventListenerWithFixedPriority(m_touchListener, -1);
    } else if (!m_touchEnabled && m_touchListener) {
        dispatcher->removeEventListener(m_touchListener);
        m_touchListener = nullptr;
    }
}

void CCScrollText::onEnter() { CCZqFontEx::onEnter(); }

void CCScrollText::onExit() {
    // The flag is cleared first, since setTouchEventListener removes the listener just when it is
    // false. Afterwards no touch and no scroll step reaches a node that has left the scene.
    m_touchEnabled = false;
    setTouchEventListener();
    unscheduleUpdateScroll();
    CCZqFontEx::onExit();
}

// ---- drawing ----

void CCScrollText::visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) {
    if (!m_scrollable || !m_scrollData || !isVisible()) {
        CCZqNode::visit(renderer, parentTransform, parentFlags);
        return;
    }
    m_scissorOn.init(getGlobalZOrder());
    m_scissorOff.init(getGlobalZOrder());
    // The clip is the original box in the parent's space, not this node's own area, because a
    // ticker takes the size of its whole line and is shifted by its offset.
    cczqMakeScissorRenderCommand(m_scissorOn, m_scissorOff,
                                 [this]() { return cczqConvertToWorldSpaceRect(getParent(), m_box); });
    // The order matters: clipping on, then the node with its children, among them the second copy,
    // then clipping off, so that whatever is drawn next is not cut.
    renderer->addCommand(&m_scissorOn);
    CCZqNode::visit(renderer, parentTransform, parentFlags);
    renderer->addCommand(&m_scissorOff);
}

void CCScrollText::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) {
    if (!m_scrollData) {
        CCZqFontEx::draw(renderer, transform, flags);
        return;
    }
    // With an outline or shadow the cached picture child shows the text, so drawing the glyphs
    // here as well would double it.
    const bool picture = (m_bEnableOutline || m_bEnableShadow) && getChildByTag(eTagCacheTextureFont);
    if (!picture) {
        const engine::Vec2& p = m_scrollData->m_localPos;
        // Scrolling moves just the drawn text; the node keeps its position, and with it the clip
        // box and the bar.
        CCZqFontEx::draw(renderer, transform * engine::Mat4::createTranslation(p.x, p.y, 0), flags);
    }
    if (!IsVerticalMode() || !m_scrollData->m_drawBar) {
        m_barShown = false;
        return;
    }
    ScrollData& s = *m_scrollData;
    const CCZqTimeOfDay now = CCZqClock::now();
    // Each movement shows the bar and starts its second anew; a text that rests for longer than
    // one second loses it.
    if (s.m_localPos != s.m_barLastPos) {
        s.m_bBarNowDrawing = true;
        s.m_barLastPos = s.m_localPos;
        s.m_barLastDrawTime = now;
    }
    m_barShown = false;
    if (!s.m_bBarNowDrawing) return;
    const double since = CCZqClock::elapsed(s.m_barLastDrawTime, now);
    if (since > 1.0) {
        s.m_bBarNowDrawing = false;
        return;
    }
    // Falls in a straight line from 255 to 0 over the second: after 0.25 seconds about 191 is
    // left.
    const float fade = static_cast<float>((1.0 - since) * 255.0);
    const float H = m_box.size.height, T = m_textSize.height;
    // T is the divisor in the next line.
    if (T <= 0) return;
    // With a box of 100, a text of 200 and position 0, r is 0.5, D is 50 and C is 75, so the bar
    // runs from 62.5 to 87.5. A larger position lowers C and moves the bar down.
    const float r = H / T, D = (T - H) * 0.5f;
    const float C = H - (r * s.m_localPos.y + H * 0.5f) * r;
    // Keeps both ends 2.5, half the bar's width, inside the box: between 2.5 and 97.5 for a height
    // of 100.
    auto clampEnd = [H](float v) { return std::max(2.5f, std::min(H - 2.5f, v)); };
    const float x = m_box.size.width - kBarWidth;
    m_barFrom = engine::Vec2(x, clampEnd(C - (H - D) * 0.5f * r));
    m_barTo = engine::Vec2(x, clampEnd(C + (H - D) * 0.5f * r));
    const ZqColorB& node = getZqColor();
    // The bar takes the node's colour, but its alpha peaks at 100: an opaque node gives 100 right
    // after a movement and 50 half a second later. A half-transparent node halves that again.
    m_barColor = engine::Color4B(static_cast<uint8_t>(255 * node.r / 255), static_cast<uint8_t>(255 * node.g / 255),
                                 static_cast<uint8_t>(255 * node.b / 255),
                                 static_cast<uint8_t>(fade / 255.0f * (100.0f * node.a / 255.0f)));
    // Set once the ends and the colour are complete, since getBarLine hands them out on this flag
    // alone.
    m_barShown = true;
    m_barCommand.init(getGlobalZOrder(), transform, flags);
    // Runs later, when the renderer reaches the command. The transform is therefore captured by
    // value, while the ends and colour are read from the members at that time.
    m_barCommand.func = [this, transform]() { drawBar(transform); };
    renderer->addCommand(&m_barCommand);
}

// Reports the bar as the last draw left it. Without a bar the outputs stay untouched, and a caller
// may pass null for what it does not need.
bool CCScrollText::getBarLine(engine::Vec2* from, engine::Vec2* to, engine::Color4B* color) const {
    if (!m_barShown) return false;
    if (from) *from = m_barFrom;
    if (to) *to = m_barTo;
    if (color) *color = m_barColor;
    return true;
}

void CCScrollText::drawBar(const engine::Mat4& transform) {
    CCZqScrollBar::drawBarLine(transform, kBarWidth, m_barFrom, m_barTo, m_barColor);
}
