/*
 * Reads layout rules from the text of a sprite's custom track and later applies them to the
 * controls of a layer. Parsing moves nothing: it queues anchors, scroll options and same-width
 * groups, and stores the button group's text. The two realign methods then look the controls up by
 * name, move or stretch them and empty the queues, so a rule takes effect once per parse. Anchors
 * go first, then button growth, then equal widths, each step starting from what the one before
 * left. The button group owns its records and deletes them.
 */
#include "Interface_customBackground.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>

#include "CCZqMenuItemSpriteEx.h"
#include "CCZqSprite.h"
#include "CCZqUILayer.h"
#include "ui/Text/StringUtil.h"
#include "engine/Director.h"
#include "engine/Log.h"

namespace {

// A whole decimal number, or false.
bool wholeNumber(const std::string& text, long* out) {
    if (text.empty()) return false;
    // strtol reports overflow through errno and never resets it, so an old error would reject a
    // good number.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The number must reach the end of the text: "-15" passes, "15px" stops at the p and fails. On
    // failure out keeps its value.
    if (errno != 0 || end == text.c_str() || *end != '\0') return false;
    *out = value;
    return true;
}

}  // namespace

// ---- button group ----

groupedButtonControl::~groupedButtonControl() { clear(); }

// Takes ownership of record. An older record with the same name is deleted, which ends the life of
// pointers get() returned for it, so names stay unique and the newest wins. record must not be in
// the list already, since its own name would match.
void groupedButtonControl::insert(cLayout::_groupedBttonEmptySpace* record) {
    if (!record) return;
    for (auto it = m_records.begin(); it != m_records.end();) {
        if (*it && (*it)->name == record->name) {
            delete *it;
            it = m_records.erase(it);
        } else {
            ++it;
        }
    }
    m_records.push_back(record);
}

// The group keeps ownership; the pointer is good until the record is replaced or the group is
// cleared.
cLayout::_groupedBttonEmptySpace* groupedButtonControl::get(const char* name) const {
    if (!name) return nullptr;
    for (cLayout::_groupedBttonEmptySpace* record : m_records)
        if (record && record->name == name) return record;
    return nullptr;
}

// Frees the records but leaves m_groupText as it is.
void groupedButtonControl::clear() {
    for (cLayout::_groupedBttonEmptySpace* record : m_records) delete record;
    m_records.clear();
}

// Works in two passes: the order of names in the group text first links records as neighbours,
// then each record marked resize widens its button into the empty space those neighbours offer.
// Nothing happens unless background is also a CCZqUILayer, because the buttons are looked up
// there.
void groupedButtonControl::updateButtonResize(Interface_customBackground* background) {
    auto* layer = background ? dynamic_cast<CCZqUILayer*>(background) : nullptr;
    if (!layer || m_groupText.empty()) return;
    cLayout::_groupedBttonEmptySpace* before = nullptr;
    for (const std::string& name : STRINGUTIL::Split(m_groupText, "\n")) {
        cLayout::_groupedBttonEmptySpace* record = get(name.c_str());
        if (record) {
            record->previous = before;
            if (before) before->next = record;
        }
        // A name without a record breaks the chain: in "a", "x", "b" with no record for x, a and b
        // are not linked.
        before = record;
    }
    for (cLayout::_groupedBttonEmptySpace* record : m_records) {
        if (!record || !record->resize) continue;
        auto* button = dynamic_cast<CCZqMenuItemSpriteEx*>(layer->getControlAsCCNode(record->name.c_str()));
        CCZqSprite* normal = button ? button->getNormalSprite() : nullptr;
        if (!normal) continue;
        // For a button that grows equally to both sides, moving by half of each gap sends the
        // growth towards that gap. With 20 free on the previous button's right and 10 on the next
        // one's left, grow is 30 and shift is -10 + 5 = -5.
        float grow = 0, shift = 0;
        if (record->previous && record->previous->right > 0) {
            grow += record->previous->right;
            shift -= record->previous->right * 0.5f;
        }
        if (record->next && record->next->left > 0) {
            grow += record->next->left;
            shift += record->next->left * 0.5f;
        }
        if (!(grow > 0)) continue;
        const engine::Vec2 at = button->getPosition();
        const float w = button->getContentSize().width;
        const engine::Vec2 native = normal->getNativeScale();
        // A button without width or native scale has no picture width to grow from.
        if (w == 0 || native.x == 0) continue;
        // w / native.x is the width at scale 1. With w = 100, native.x = 2 and grow = 30 the new
        // scale is 130 / 50 = 2.6, which draws 130 wide.
        button->setNativeScale(engine::Vec2((grow + w) / (w / native.x), native.y));
        button->setPositionY(at.y);
        cLayout::moveChildPositionByResize(button, grow);
        // at was read before the scaling, so the shift starts from the original place.
        button->setPositionX(at.x + shift);
    }
}

// ---- reading the custom tracks ----

bool Interface_customBackground::I_customBackgroundParsing(ControlProperty* property, const char* tag,
                                                           const char* nameToken, float /*delay*/) {
    // A false result means that nothing was stored. True means the token was recognised, even if
    // no line in the text gave a usable rule.
    if (!tag || std::strcmp(tag, "<custom>") != 0 || !property || !property->mainSprite || !nameToken) return false;
    XTrackData* track = property->mainSprite->aniGetTrack(property->trackNo);
    if (!track) return false;
    const XTrackScriptData* script = track->GetDataAsScript();
    if (!script || script->nLength < 1 || !track->GetText()) return false;
    const std::string text = track->GetText();
    if (std::strcmp(nameToken, "group") == 0) {
        m_buttonGroup.setGroupText(text);
        return true;
    }
    if (std::strcmp(nameToken, "layout") == 0) {
        // The shortest rule, such as "a=l", has three characters.
        if (text.size() <= 2) return false;
        parseLayoutScript(text);
        return true;
    }
    if (std::strcmp(nameToken, "scroll") == 0) {
        if (text.size() <= 2) return false;
        parseScrollScript(text);
        return true;
    }
    return false;
}

void Interface_customBackground::parseLayoutScript(const std::string& text) {
    using A = cLayout::eHorizontalAnchor;
    // Keys must be lower case because the value is lowered before the look-up. "-lr", "-rl" and
    // "eq" are handled apart, as they do not stand for one anchor.
    static const std::map<std::string, A> kValues = {
        {"l", cLayout::kH_L},        {"m", cLayout::kH_M},
        {"r", cLayout::kH_R},        {"-l", cLayout::kH_MinusL},
        {"-r", cLayout::kH_MinusR},  {"<>", cLayout::kH_Stretch},
        {">>", cLayout::kH_RightOf}, {"<<", cLayout::kH_LeftOf},
        {"l1/2", cLayout::kH_HalfL}, {"r1/2", cLayout::kH_HalfR},
        {"v", cLayout::kH_V},        {"vr", cLayout::kH_VR},
        {"<<>>", cLayout::kH_ScreenStretch}, {"<<>", cLayout::kH_ScreenLeftStretch},
        {"<>>", cLayout::kH_ScreenRightStretch}, {"<l", cLayout::kH_ScreenL},
        {">r", cLayout::kH_ScreenR}, {"<l*2", cLayout::kH_ScreenL2},
        {">r*2", cLayout::kH_ScreenR2},
    };
    for (const std::string& line : STRINGUTIL::Split(text, "\n")) {
        std::vector<std::string> pieces = STRINGUTIL::Split(line, "=");
        if (pieces.size() < 2) continue;
        std::string key = pieces[0];
        // The key keeps its case, since it is later compared with control names and with "ALL" and
        // "<bound>".
        STRINGUTIL::trim(key, " ");
        std::string value = pieces[1];
        STRINGUTIL::make_lower(value);
        STRINGUTIL::trim(value, " ");
        if (value == "-lr") {
            // Two records share the name and are applied in this order, so the second position is
            // computed from the control as the first left it.
            I_pushVirtualLayout(key.c_str(), cLayout::kH_MinusL);
            I_pushVirtualLayout(key.c_str(), cLayout::kH_R);
        } else if (value == "-rl") {
            I_pushVirtualLayout(key.c_str(), cLayout::kH_MinusR);
            I_pushVirtualLayout(key.c_str(), cLayout::kH_L);
        } else if (value == "eq") {
            // Here the key is a whole group such as "a|b|c", which II_makeSameSizeLayer splits
            // later.
            m_sameSizeList.push_back(key);
        } else {
            auto it = kValues.find(value);
            // An unknown value drops the line silently.
            if (it != kValues.end()) I_pushVirtualLayout(key.c_str(), it->second);
        }
    }
}

void Interface_customBackground::parseScrollScript(const std::string& text) {
    for (const std::string& line : STRINGUTIL::Split(text, "\n")) {
        std::vector<std::string> pieces = STRINGUTIL::Split(line, "|");
        // A line without an option, or with an unknown one, acts like "bb". Options are compared
        // exactly, without trimming or lowering: "list|bt" gives 3, but "list|BT" stays 1.
        int option = 1;
        if (pieces.size() >= 2) {
            const std::string& o = pieces[1];
            if (o == "t") option = 0;
            else if (o == "bb") option = 1;
            else if (o == "b") option = 2;
            else if (o == "bt") option = 3;
            else if (o == "resize") option = 11;
        }
        I_scrollBarOption(pieces.empty() ? "" : pieces[0].c_str(), option);
    }
}

void Interface_customBackground::I_scrollBarOption(const char* name, int option) {
    m_scrollExtInfo.push_back(scrollExtInfo{name ? name : "", option});
}

// name may be a control, a number for the two edge anchors, "ALL" or "<bound>"; which one it is
// gets decided when the record is applied. Repeated names are kept and run in order.
void Interface_customBackground::I_pushVirtualLayout(const char* name, cLayout::eHorizontalAnchor anchor) {
    if (!name || anchor == cLayout::kH_None) return;
    m_virtualLayouts.push_back(virtualLayout{name, anchor});
}

// ---- applying the records ----

void Interface_customBackground::I_RealignScrollExtInfo(CCZqUILayer* layer) {
    // Without a layer the queue is kept for a later call.
    if (!layer) return;
    // The height the world has beyond the design; negative when the world is shorter.
    const float extra = engine::Director::getInstance()->getWorldSize(0).height - cLayout::s_designSize.height;
    for (const scrollExtInfo& info : m_scrollExtInfo) {
        engine::Node* node = layer->getControlAsCCNode(info.name.c_str());
        if (!node) continue;
        const float y = node->getPositionY();
        float d = y - extra;
        // Options above 9 stretch the sprite by half the extra height before moving it. With
        // native.y = 1, a height of 200 and extra = 100 the scale becomes 250 / 200 = 1.25; if the
        // second measurement gives 250, d is 50, and option 11 halves it to 25.
        if (info.option > 9) {
            auto* sprite = dynamic_cast<CCZqSprite*>(node);
            if (!sprite) continue;
            const engine::Vec2 native = sprite->getNativeScale();
            engine::Rect r1;
            if (!sprite->aniGetBoundingRect(&r1, false) || r1.size.height == 0) continue;
            const float sy = (extra * 0.5f + native.y * r1.size.height) / r1.size.height;
            // With no change in scale the move is skipped too.
            if (sy == native.y) continue;
            sprite->setNativeScale(engine::Vec2(native.x, sy));
            engine::Rect r2;
            if (sprite->aniGetBoundingRect(&r2, true)) d = r2.size.height - native.y * r1.size.height;
        }
        // For y = 300 and extra = 100, option 0 ends at 100, option 1 at 200, option 2 at 250 and
        // option 3 at 200.
        if (info.option % 10 == 1) d *= 0.5f;
        else if (info.option == 2) d = extra * 0.5f;
        else if (info.option == 3) d = extra;
        node->setPositionY(y - d);
    }
    // Emptied so that a second call does not move the same nodes again.
    m_scrollExtInfo.clear();
}

void Interface_customBackground::I_RealignVirtualPositionInfo(CCZqUILayer* layer) {
    if (!m_virtualLayouts.empty() && layer) {
        for (const virtualLayout& record : m_virtualLayouts) {
            if (record.anchor == cLayout::kH_RightOf || record.anchor == cLayout::kH_LeftOf) {
                long bound = 0;
                if (!wholeNumber(record.name, &bound)) {
                    // Read as 0 it would move nearly every control.
                    engine::log("Interface_customBackground: layout edge %s is not a number", record.name.c_str());
                    continue;
                }
                const bool right = record.anchor == cLayout::kH_RightOf;
                for (engine::Node* control : layer->getControls()) {
                    if (!control) continue;
                    const float x = control->getPositionX();
                    // The comparison is strict: with a bound of 500 and kH_RightOf, a control at
                    // 501 is anchored right and one at 500 stays. Positions are read live, so
                    // earlier records influence which controls match.
                    if (right ? x > float(bound) : x < float(bound))
                        control->setPositionX(cLayout::getDesginedHorizontalPosition(
                            right ? cLayout::kH_R : cLayout::kH_L, control, false, nullptr));
                }
            } else if (record.name == "ALL") {
                // Moves the layer itself, not its controls one by one. The name is tested before
                // the look-up, so a control called "ALL" is not reached.
                layer->setPositionX(cLayout::getDesginedHorizontalPosition(record.anchor, layer, false, nullptr));
            } else if (engine::Node* control = layer->getControlAsCCNode(record.name.c_str())) {
                control->setPositionX(cLayout::getDesginedHorizontalPosition(record.anchor, control, false, this));
            } else if (record.name == "<bound>" && layer->getUINode()) {
                engine::Node* ui = layer->getUINode();
                const float bx = ui->getBoundingBox().origin.x;
                const float l = cLayout::virtualSize.left, r = cLayout::virtualSize.right;
                const float sl = cLayout::virtualScreenSize.left;
                // Anchors other than the four tested here leave the UI node where it is.
                if (record.anchor == cLayout::kH_L || record.anchor == cLayout::kH_Stretch)
                    ui->setPositionX(ui->getPositionX() + bx - l);
                else if (record.anchor == cLayout::kH_ScreenStretch)
                    ui->setPositionX(ui->getPositionX() + bx - sl);
                else if (record.anchor == cLayout::kH_R)
                    ui->setPositionX(ui->getPositionX() + bx + r);
            }
        }
        m_virtualLayouts.clear();
    }
    // Growing shifts a button from its current x, so it has to follow the anchors, which would
    // overwrite that x. The records are needed until this call returns and are freed right after.
    m_buttonGroup.updateButtonResize(this);
    m_buttonGroup.clear();
    std::vector<std::string> sameSize;
    // The list is emptied before the work starts, so the loop runs over a copy that nothing else
    // changes.
    sameSize.swap(m_sameSizeList);
    for (const std::string& group : sameSize) II_makeSameSizeLayer(layer, group.c_str());
}

// The first name in the group sets the width and the others are scaled to it: in "a|b|c", b and c
// take the width of a. Names that are not found are skipped, but a missing first name ends the
// whole group.
void Interface_customBackground::II_makeSameSizeLayer(CCZqUILayer* layer, const char* group) {
    if (!layer || !group) return;
    std::vector<std::string> names = STRINGUTIL::Split(group, "|");
    if (names.size() < 2) return;
    engine::Node* reference = layer->getControlAsCCNode(names[0].c_str());
    if (!reference) return;
    const float target = reference->getContentSize().width;
    for (std::size_t i = 1; i < names.size(); ++i) {
        engine::Node* control = layer->getControlAsCCNode(names[i].c_str());
        if (!control) continue;
        const float w = control->getContentSize().width;
        if (w == 0) continue;  // nothing to scale from
        // With a target of 120 and w = 80 the ratio is 1.5.
        const float ratio = target / w;
        if (ratio == 1.0f) continue;
        // A CCZqSprite takes the ratio on its native scale, any other node on its ordinary x
        // scale.
        if (auto* sprite = dynamic_cast<CCZqSprite*>(control)) {
            engine::Vec2 native = sprite->getNativeScale();
            native.x *= ratio;
            sprite->setNativeScale(native);
        } else {
            control->setScaleX(control->getScaleX() * ratio);
        }
        // w is the width before scaling, so the children are adjusted by the growth, 40 in the
        // example above, or by a negative amount when the control shrank.
        cLayout::moveChildPositionByResize(control, target - w);
    }
}

void Interface_customBackground::_convertScale(engine::Vec2& out, bool scaleX, bool scaleY, const engine::Vec2& in,
                                               const engine::Vec2& scale) {
    // Both axes are copied first, so an axis whose flag is off keeps the input value: (3, 4) with
    // scale (2, 5) and scaleX alone gives (6, 4). out may be the same object as in, but not as
    // scale, which this copy would overwrite.
    out = in;
    if (scaleX) out.x *= scale.x;
    if (scaleY) out.y *= scale.y;
}
