/*
 * Fits a popup to its text by growing a frame sprite and moving or widening the controls around
 * it. Loading records the built layout and gives each control flags for how it reacts to growth.
 * The resize calls measure text on the real labels, turn the extra space into a popup size and
 * hand it to resizePopup, which limits it, scales the frame and calls arrangeControls. Sizes are
 * computed from the built layout, not from the last result, so repeated resizes do not add up.
 * update repeats the measuring when a label's layout has become dirty.
 */
#include "CCZqResizablePopup.h"

#include <rapidjson/document.h>
#include <strings.h>

#include <algorithm>

#include "CCZqFont.h"
#include "CCZqSprite.h"
#include "engine/Director.h"

namespace {

// The "max" member of the first JSON object in a body track's text; -1 without one.
float bodyMaxWidth(const char* text) {
    if (!text) return -1;
    const char* open = std::strchr(text, '{');
    // The object ends at the first closing brace, so a nested object is cut short, fails to parse
    // and gives -1. A text such as 'abc{"max":420}' gives 420.
    const char* close = open ? std::strchr(open, '}') : nullptr;
    if (!close) return -1;
    rapidjson::Document doc;
    doc.Parse(open, std::size_t(close - open + 1));
    if (doc.HasParseError() || !doc.IsObject()) return -1;
    auto it = doc.FindMember("max");
    if (it == doc.MemberEnd()) return -1;
    if (it->value.IsInt()) return float(it->value.GetInt());
    if (it->value.IsDouble()) return float(it->value.GetDouble());
    return -1;
}

}  // namespace

CCZqResizablePopup* CCZqResizablePopup::simplePopup(const char* file, const char* scene, bool backColor,
                                                    ePopupOpenActionType openType) {
    auto* popup = new CCZqResizablePopup();
    if (!popup->initWithMultiSceneOfFile(file, scene, backColor, openType)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool CCZqResizablePopup::initWithMultiSceneOfFile(const char* file, const char* scene, bool backColor,
                                                  ePopupOpenActionType openType) {
    // The controls and their properties have to be loaded before prepareVariableControl can look
    // them up.
    if (!CCZqPopup::initWithMultiSceneOfFile(file, scene, backColor, openType)) return false;
    setPopupCloseActionType(kPopupCloseActionType_VerticalScaleOut);
    prepareVariableControl();
    return true;
}

engine::Rect CCZqResizablePopup::rectInUINode(const ControlProperty* property) const {
    engine::Rect rect = property->boundRect;
    if (property->parentControl && m_UINode) {
        // A nested control's boundRect is in its parent control's space. Only the origin is
        // converted; the size is kept as it is.
        engine::Vec2 world = property->parentControl->convertToWorldSpace(rect.origin);
        rect.origin = m_UINode->convertToNodeSpace(world);
    }
    return rect;
}

void CCZqResizablePopup::prepareVariableControl() {
    if (!m_UINode) return;
    // The baseline for later growth. It is taken before any resize, since resizePopup overwrites
    // m_UIRect.
    m_builtRect = m_UIRect;
    // Tries the plain name first, then the nested one. The label stays null when the control is
    // missing or is not a CCZqFont, so property and label are tested separately elsewhere.
    auto find = [this](const char* plain, const char* nested, ControlProperty** property, CCZqFont** label) {
        *property = getControlProperty(plain);
        if (!*property) *property = getControlProperty(nested);
        *label = *property ? dynamic_cast<CCZqFont*>(getControl((*property)->controlName)) : nullptr;
    };
    find("<text>body", "<_text>body", &m_bodyProperty, &m_bodyLabel);
    float maxWidth = -1;
    if (m_bodyProperty) {
        m_bodyProperty->arrangeFlag = kArrangeGrowWidth | kArrangeGrowHeight;
        if (XTrackData* track = m_bodyProperty->getTrackPtr()) maxWidth = bodyMaxWidth(track->GetText());
    }
    find("<text>tail", "<_text>tail", &m_tailProperty, &m_tailLabel);
    if (m_tailProperty) {
        m_tailProperty->arrangeFlag = kArrangeGrowWidth;
        // With a tail, the height growth is shared by two texts, so the body no longer takes all
        // of it through its flag; its height comes from layoutBodyTail instead.
        if (m_bodyProperty) m_bodyProperty->arrangeFlag = kArrangeGrowWidth;
    }
    if (m_bodyLabel && m_bodyProperty) {
        find("<text>title", "<_text>title", &m_titleProperty, &m_titleLabel);
        if (m_titleProperty) m_titleProperty->arrangeFlag = kArrangeGrowWidth | kArrangeMoveUp;
        // The body's rect is the reference for sorting the other controls, so it must be in the
        // same space as the top-level controls' rects, even when the body is nested.
        const engine::Rect body = rectInUINode(m_bodyProperty);
        for (engine::Node* control : m_controls) {
            ControlProperty* p = getControlProperty(control);
            if (!p || p->parentControl || p == m_bodyProperty || p == m_titleProperty || p == m_tailProperty) continue;
            if (control == m_bodyLabel || control == m_titleLabel || control == m_tailLabel) continue;
            p->arrangeFlag = 0;
            // The frame keeps flag 0 because resizePopup scales it directly. It is looked for only
            // when a body label exists; without it resizePopup returns at once.
            if (strcasecmp(p->controlName, "<scene>resize") == 0) {
                m_resizeProperty = p;
                m_resizeSprite = dynamic_cast<CCZqSprite*>(control);
                continue;
            }
            if (dynamic_cast<CCZqFont*>(control)) p->arrangeFlag |= kArrangeGrowWidth;
            const engine::Rect& r = p->boundRect;
            // A control that reaches past the body's edge moves with that edge, and one within the
            // body's span stays put on that axis. With a body from y 100 to 180, a button starting
            // at y 40 moves down and an icon from y 150 to 200 moves up. A control reaching past
            // both edges counts as below, since that test comes first; left wins over right in the
            // same way.
            if (r.getMinY() < body.getMinY())
                p->arrangeFlag |= kArrangeMoveDown;
            else if (r.getMaxY() > body.getMaxY())
                p->arrangeFlag |= kArrangeMoveUp;
            if (r.getMinX() < body.getMinX())
                p->arrangeFlag |= kArrangeMoveLeft;
            else if (r.getMaxX() > body.getMaxX())
                p->arrangeFlag |= kArrangeMoveRight;
        }
    }
    engine::Size window = engine::Director::getInstance()->getWinSize();
    // Without a positive "max" in the body track, the popup may grow to half the window's width.
    // The height limit is the window's height in both cases.
    setMaxPopupSize(engine::Size(maxWidth > 0 ? maxWidth : window.width * 0.5f, window.height));
}

void CCZqResizablePopup::setMaxPopupSize(const engine::Size& size) {
    // The limit never falls below the built size, so growth is zero or more. The text limits
    // follow it: a popup built 400 wide with a body of 300 and a limit of 600 lets the body reach
    // 500.
    m_maxPopupSize = engine::Size(std::max(size.width, m_builtRect.size.width), std::max(size.height, m_builtRect.size.height));
    const float growth = m_maxPopupSize.width - m_builtRect.size.width;
    if (m_bodyProperty) {
        m_maxBodyWidth = m_bodyProperty->boundRect.size.width + growth;
        if (m_tailProperty) m_maxTailWidth = m_tailProperty->boundRect.size.width + growth;
    }
}

void CCZqResizablePopup::enableLockWidth() {
    // With the built width as the limit, growth is 0 and long text wraps at the built body width,
    // so the popup gains height only.
    setMaxPopupSize(engine::Size(m_builtRect.size.width, m_maxPopupSize.height));
}

float CCZqResizablePopup::getRequiredTitleTextWidth(const char* text) {
    if (!m_UINode || !m_titleLabel) return 0;
    const float width = m_titleLabel->getLayoutWidth();
    // The real label serves as the measuring tool, so its text is copied first and put back with
    // the layout width at the end. Both setters work on the visible label, so a return added in
    // between would leave the wrong text on it.
    const std::string saved = m_titleLabel->getText().c_str();
    // A width this large keeps an ordinary title on one line, so the result is its unwrapped
    // width. The margin added below is 0.15 of the font size: at size 20, a text of 180 needs 183.
    m_titleLabel->setLayoutWidth(10240.0f);
    m_titleLabel->setText(text ? text : "");
    float required = m_titleLabel->getTextBounding().size.width + m_titleLabel->getFontSize() * 0.15f;
    m_titleLabel->setLayoutWidth(width);
    m_titleLabel->setText(saved.c_str());
    return required;
}

engine::Size CCZqResizablePopup::getRequiredBodyTextSize(CCZqFont* label, float width, const char* text) {
    if (!m_UINode || !label) return engine::Size(0, 0);
    const float savedWidth = label->getLayoutWidth();
    const std::string saved = label->getText().c_str();
    label->setLayoutWidth(width);
    label->setText(text ? text : "");
    engine::Size size = label->getTextBounding().size;
    size.width += label->getFontSize() * 0.15f;
    // A height above one and a half font sizes is taken as wrapped text, which then claims the
    // full width if m_guaranteeWidthOnLinebreak is set. At size 20 and width 500, a height of 44
    // exceeds 30 and gives 500, while a height of 22 keeps the measured width plus 3.
    if (size.height > label->getFontSize() * 1.5f && m_guaranteeWidthOnLinebreak) size.width = width;
    label->setLayoutWidth(savedWidth);
    label->setText(saved.c_str());
    return size;
}

void CCZqResizablePopup::resizeWithText(const char* body, const char* title) {
    if (!m_bodyLabel || !m_bodyProperty) return;
    const engine::Size& bodySize = m_bodyProperty->boundRect.size;
    engine::Size r = getRequiredBodyTextSize(m_bodyLabel, m_maxBodyWidth, body);
    // Shorter text gives zero growth, not a negative one, so the popup never gets smaller than
    // built. If a body of 300 by 60 needs 420 by 100, a popup of 400 by 200 becomes 520 by 240.
    engine::Size growth(std::max(0.0f, r.width - bodySize.width), std::max(0.0f, r.height - bodySize.height));
    if (title && m_titleProperty)
        growth.width = std::max(growth.width,
                                std::max(0.0f, getRequiredTitleTextWidth(title) - m_titleProperty->boundRect.size.width));
    resizePopup(engine::Size(m_builtRect.size.width + growth.width, m_builtRect.size.height + growth.height), false);
    m_bodyLabel->setText(body ? body : "");
    if (title && m_titleLabel) m_titleLabel->setText(title);
    // Runs the update of the popup and its descendants now, so the new text is processed before
    // the next frame.
    ZeroTimeUpdate(this);
}

// Callers must have checked both properties, which are used here without a test. Besides returning
// the wanted popup size, it leaves the heights and centre offsets that arrangeControls reads when
// useBodyTail is set, so it has to run before that resizePopup call.
engine::Size CCZqResizablePopup::layoutBodyTail(const char* body, const char* tail, const char* title) {
    const engine::Rect& bodyRect = m_bodyProperty->boundRect;
    const engine::Rect& tailRect = m_tailProperty->boundRect;
    engine::Size b = getRequiredBodyTextSize(m_bodyLabel, m_maxBodyWidth, body);
    engine::Size t = getRequiredBodyTextSize(m_tailLabel, m_maxTailWidth, tail);
    // Raising each height to its built value first stops a short tail from cancelling the growth a
    // long body needs, and the reverse.
    b.height = std::max(b.height, bodyRect.size.height);
    t.height = std::max(t.height, tailRect.size.height);
    m_bodyHeight = b.height;
    m_tailHeight = t.height;
    engine::Size growth(std::max(0.0f, std::max(b.width - bodyRect.size.width, t.width - tailRect.size.width)),
                        std::max(0.0f, (b.height - bodyRect.size.height) + (t.height - tailRect.size.height)));
    if (title && m_titleProperty)
        growth.width = std::max(growth.width,
                                std::max(0.0f, getRequiredTitleTextWidth(title) - m_titleProperty->boundRect.size.width));
    engine::Size n(m_builtRect.size.width + growth.width, m_builtRect.size.height + growth.height);
    // The body keeps its distance from the top, the tail its bottom.
    m_bodyCenterOffset = n.height - (m_builtRect.size.height - (bodyRect.origin.y + bodyRect.size.height)) - b.height * 0.5f;
    m_tailCenterOffset = tailRect.origin.y + t.height * 0.5f;
    return n;
}

void CCZqResizablePopup::resizeWithBodyTailText(const char* body, const char* tail, const char* title) {
    if (!m_bodyLabel || !m_bodyProperty || !m_tailLabel) return;
    if (!m_tailProperty) {
        resizeWithText(body, title);
        return;
    }
    resizePopup(layoutBodyTail(body, tail, title), true);
    m_bodyLabel->setText(body ? body : "");
    m_tailLabel->setText(tail ? tail : "");
    if (title && m_titleLabel) m_titleLabel->setText(title);
    ZeroTimeUpdate(this);
}

void CCZqResizablePopup::resizeByBodyTextContentSize(const engine::Size& size) {
    if (!m_UINode || !m_bodyProperty || !m_bodyLabel) return;
    const engine::Size& body = m_bodyProperty->boundRect.size;
    // The given size is the one wanted for the body; the rest of the popup is added around it. A
    // size below the built body is raised again in resizePopup.
    resizePopup(engine::Size(m_builtRect.size.width + size.width - body.width,
                             m_builtRect.size.height + size.height - body.height),
                false);
}

void CCZqResizablePopup::resizePopup(const engine::Size& size, bool useBodyTail) {
    if (!m_UINode || !m_resizeProperty || !m_resizeSprite) return;
    if (!m_tailLabel) useBodyTail = false;
    const engine::Size built = m_builtRect.size;
    engine::Size s(std::max(size.width, built.width), std::max(size.height, built.height));
    // The max popup size bounds the frame (it is never below the built size).
    setMaxPopupSize(m_maxPopupSize);
    s = engine::Size(std::min(s.width, m_maxPopupSize.width), std::min(s.height, m_maxPopupSize.height));

    const engine::Rect& rr = m_resizeProperty->boundRect;
    const engine::Vec2& ns = m_resizeProperty->nativeScale;
    // The frame gains the same number of units as the popup, not the same ratio, so its margin
    // stays. For a popup going from 400 to 500 with a frame of 380, the scale is (500 + 380 - 400)
    // / 380, about 1.26, and the frame becomes 480 wide. A frame built with zero size keeps its
    // native scale.
    float sx = rr.size.width != 0 ? (s.width + rr.size.width - built.width) / rr.size.width * ns.x : ns.x;
    float sy = rr.size.height != 0 ? (s.height + rr.size.height - built.height) / rr.size.height * ns.y : ns.y;
    m_resizeSprite->setNativeScale(engine::Vec2(sx, sy));
    // Cleared so that an offset from the previous resize does not enter the bounds measured next.
    m_resizeSprite->setNativeOffset(engine::Vec2(0, 0));

    engine::Rect bound;
    m_resizeSprite->getBoundingRect(m_resizeSprite->aniGetDrawingType(), m_resizeSprite->aniGetDrawingNo(), 0.0f, true,
                                    &bound);
    if (XTrackData* track = m_resizeProperty->getTrackPtr()) {
        if (const XTrackSceneData* scene = track->GetDataAsScene()) bound.origin += engine::Vec2(scene->x, scene->y);
    }
    engine::Vec2 c(bound.getMidX(), bound.getMidY());
    // Scaling can shift the centre of the frame's drawing. This difference from the built centre
    // is added to the top-level controls and to m_UIRect, so they follow the frame. It must be
    // taken before the content is centred again.
    engine::Vec2 d = c - m_resizeProperty->boundCenter;
    m_resizeSprite->aniMakeContentToCenter();

    engine::Vec2 centre(m_builtRect.getMidX(), m_builtRect.getMidY());
    engine::Vec2 ratio(built.width != 0 ? s.width / built.width : 1.0f, built.height != 0 ? s.height / built.height : 1.0f);
    // Scales the built origin about the built centre, so the popup grows equally to both sides.
    // With a centre at 0, an origin at -200 and a width going from 400 to 500, the new origin is
    // -250.
    engine::Vec2 o(centre.x + (m_builtRect.origin.x - centre.x) * ratio.x,
                   centre.y + (m_builtRect.origin.y - centre.y) * ratio.y);
    m_UIRect = engine::Rect(d + o, s);
    // arrangeControls takes the growth from m_UIRect, so the new rect has to be stored first.
    arrangeControls(d, useBodyTail);
    adjustUINodeAgain(true);
}

void CCZqResizablePopup::arrangeControls(const engine::Vec2& offset, bool useBodyTail) {
    if (!m_UINode || !m_resizeProperty || !m_resizeSprite) return;
    const engine::Size growth(m_UIRect.size.width - m_builtRect.size.width, m_UIRect.size.height - m_builtRect.size.height);
    for (engine::Node* control : m_controls) {
        ControlProperty* p = getControlProperty(control);
        if (!p) continue;
        const bool isText = p == m_bodyProperty || p == m_titleProperty || p == m_tailProperty;
        bool inFrame = false;
        if (p->parentControl) {
            // Nested controls are left to their parent, except a body, title or tail placed
            // directly in the frame, which has to be laid out for the new size.
            if (!isText || p->parentControl != m_resizeSprite) continue;
            inFrame = true;
        }
        engine::Size size = p->boundRect.size;
        if (p->arrangeFlag & kArrangeGrowWidth) size.width += growth.width;
        if (p->arrangeFlag & kArrangeGrowHeight) size.height += growth.height;
        engine::Vec2 position = p->boundCenter + offset;
        if (useBodyTail && p == m_bodyProperty) {
            position.y = m_bodyCenterOffset + m_UIRect.origin.y;
            size.height = m_bodyHeight;
        } else if (useBodyTail && p == m_tailProperty) {
            position.y = m_tailCenterOffset + m_UIRect.origin.y;
            size.height = m_tailHeight;
        }
        // The popup grows about its centre, so each edge moves by half the growth and top-level
        // controls follow by that half: 40 more in height lifts the title by 20.
        float share = 0.5f;
        if (inFrame) {
            // Inside the frame, positions are rebuilt from the control's built lower left corner,
            // replacing the one worked out above, and a control tied to the far edge moves by the
            // full growth. A height set from the body or tail measure still counts here through
            // size.
            position = engine::Vec2(p->boundRect.origin.x + size.width * 0.5f, p->boundRect.origin.y + size.height * 0.5f);
            share = 1.0f;
        }
        if (p->arrangeFlag & kArrangeMoveLeft)
            position.x -= growth.width * share;
        else if (p->arrangeFlag & kArrangeMoveRight)
            position.x += growth.width * share;
        if (p->arrangeFlag & kArrangeMoveUp)
            position.y += growth.height * share;
        else if (p->arrangeFlag & kArrangeMoveDown)
            position.y -= growth.height * share;
        control->setPosition(position);
        if (auto* label = dynamic_cast<CCZqFont*>(control)) {
            // A label with layout gets its own alignments and line spacing back, so only its box
            // changes.
            if (label->isLayoutEnabled())
                label->setLayoutContent(size, static_cast<CCZqFont::TextAlignment>(label->getLayoutAlignment()),
                                        static_cast<CCZqFont::VertAlignment>(label->getVertAlignment()),
                                        label->getLayoutLineSpacing());
            else
                label->setContentSize(size);
        }
    }
}

void CCZqResizablePopup::update(float dt) {
    CCZqPopup::update(dt);
    if (!m_bodyLabel || !m_bodyProperty) return;
    // Picks up text or layout changes made on the labels directly, without one of the resize
    // calls.
    const bool titleDirty = m_titleLabel && m_titleLabel->isLayoutDirty();
    const char* title = m_titleLabel ? m_titleLabel->getText().c_str() : nullptr;
    if (m_tailProperty && m_tailLabel) {
        if (!m_bodyLabel->isLayoutDirty() && !m_tailLabel->isLayoutDirty() && !titleDirty) return;
        // Copies are needed because measuring replaces the labels' text, which could invalidate
        // pointers into it; the title is copied below for the same reason.
        const std::string body = m_bodyLabel->getText().c_str(), tail = m_tailLabel->getText().c_str();
        const float bodyWidth = m_maxBodyWidth, tailWidth = m_maxTailWidth;
        // layoutBodyTail wraps at the maximum widths, so the labels' current layout widths stand
        // in for them during the call. The saved limits go back before any resize.
        m_maxBodyWidth = m_bodyLabel->getLayoutWidth();
        m_maxTailWidth = m_tailLabel->getLayoutWidth();
        const std::string titleText = title ? title : "";
        engine::Size n = layoutBodyTail(body.c_str(), tail.c_str(), m_titleLabel ? titleText.c_str() : nullptr);
        m_maxBodyWidth = bodyWidth;
        m_maxTailWidth = tailWidth;
        // An unchanged size skips the resize, so a dirty label alone does not rearrange the
        // controls.
        if (n.width != m_UIRect.size.width || n.height != m_UIRect.size.height) resizePopup(n, true);
        return;
    }
    if (!m_bodyLabel->isLayoutDirty() && !titleDirty) return;
    const std::string body = m_bodyLabel->getText().c_str();
    const std::string titleText = title ? title : "";
    engine::Size r = getRequiredBodyTextSize(m_bodyLabel, m_bodyLabel->getLayoutWidth(), body.c_str());
    const engine::Size& bodySize = m_bodyProperty->boundRect.size;
    engine::Size growth(std::max(0.0f, r.width - bodySize.width), std::max(0.0f, r.height - bodySize.height));
    if (m_titleLabel && m_titleProperty)
        growth.width = std::max(growth.width, std::max(0.0f, getRequiredTitleTextWidth(titleText.c_str()) -
                                                                 m_titleProperty->boundRect.size.width));
    engine::Size n(m_builtRect.size.width + growth.width, m_builtRect.size.height + growth.height);
    if (n.width != m_UIRect.size.width || n.height != m_UIRect.size.height) resizePopup(n, false);
}

void CCZqResizablePopup::ZeroTimeUpdate(engine::Node* node) {
    if (!node) return;
    // The parent is updated before its children, so a popup resizes first and its labels then
    // update with their new boxes.
    node->update(0);
    for (engine::Node* child : node->getChildren()) ZeroTimeUpdate(child);
}
