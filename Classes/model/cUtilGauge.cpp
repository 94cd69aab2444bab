// One bar's fill, the right-to-left correction, the reset of the ability rows, the table-card,
// character-creation and card-back gauges, and the six dice rows.
#include <algorithm>
#include <cstdio>

#include "ui/CCZqFontEx.h"
#include "ui/CCZqSpriteAction.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "CLocalizeManager.h"
#include "model/Data/CardTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "ui/Text/StringUtil.h"
#include "ui/Text/cStringTable.h"
#include "cUtil.h"
#include "cUtilGaugeParts.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"

namespace gauge {

// Builds the name of a numbered control: "<text>gageNum_%d" with 3 gives "<text>gageNum_3". The
// format must take exactly one int, as nothing checks it against the argument.
std::string name(const char* fmt, int n) {
    std::string s;
    STRINGUTIL::stringToPrintf(s, fmt, n);
    return s;
}

std::string name(const char* fmt, int n, int j) {
    std::string s;
    STRINGUTIL::stringToPrintf(s, fmt, n, j);
    return s;
}

// Null goes in and null comes out, here and in fontOf, so the helpers can be chained and a layout
// that lacks a control simply skips that step.
CCZqLayer* layerOf(CCZqUILayer* ui, const std::string& control) {
    return ui ? ui->getControlAsCCZqLayer(control.c_str()) : nullptr;
}

CCZqFont* fontOf(CCZqUILayer* ui, const std::string& control) {
    return ui ? ui->getControlAsCCZqFont(control.c_str()) : nullptr;
}

CCZqSprite* bar(engine::Node* gaugeLayer, int tag) {
    // The cast also gives null when the child under this tag is not a CCZqSprite.
    return gaugeLayer ? dynamic_cast<CCZqSprite*>(gaugeLayer->getChildByTag(tag)) : nullptr;
}

// Returns the bar already under the tag, or builds one. Scene, z-order and adjustment apply only
// on creation, so a later call with another scene name keeps the first bar's scene.
CCZqSprite* barOrNew(engine::Node* gaugeLayer, int tag, const char* scene, int zOrder, bool adjust) {
    if (!gaugeLayer) return nullptr;
    if (CCZqSprite* s = bar(gaugeLayer, tag)) return s;
    CCZqSprite* s = CCZqSprite::spriteMultiSceneWithFile(kGaugeFile, scene);
    if (!s) return nullptr;
    gaugeLayer->addChild(s, zOrder, tag);
    // Adjusted at creation only: AdjustGauge moves the bar relative to where it stands, so a
    // repeat on each redraw would push it further every time.
    if (adjust) cUtil::AdjustGauge(gaugeLayer, s);
    return s;
}

// Leaves the fill as it was; a bar that must grow from empty when next shown needs fillZero as
// well.
void hide(engine::Node* gaugeLayer, int tag) {
    if (CCZqSprite* s = bar(gaugeLayer, tag)) s->setVisible(false);
}

void fillZero(engine::Node* gaugeLayer, int tag) {
    CCZqSprite* s = bar(gaugeLayer, tag);
    if (!s) return;
    // Stopped first, otherwise a fill still running would go on and overwrite the 0. Visibility is
    // not changed.
    s->stopAnimation();
    s->stopAllActions();
    s->aniSetProgressRatio(0.0f);
}

// Makes the bar visible and animates it from its present fill, so what hide and fillZero did
// before decides where the movement starts.
void showFill(engine::Node* gaugeLayer, CCZqSprite* sprite, float ratio) {
    if (!sprite) return;
    sprite->setVisible(true);
    cUtil::UpdateGauge(gaugeLayer, sprite, ratio, true);
}

std::string text(const char* key) {
    // Without a string table the key itself is shown, so a label is never blank for that reason.
    return gStrTable ? std::string(gStrTable->getText(key).c_str()) : key;
}

void setKeyText(CCZqFont* font, const char* key, bool withColour) {
    if (!font) return;
    font->setText(text(key).c_str());
    if (withColour) setColourOf(font, key);
}

void setColourOf(CCZqFont* font, const char* key) {
    if (font && gStrTable) font->setTextColor(gStrTable->getFontColor(key));
}

void setNumber(CCZqFont* font, int value, const char* fmt) {
    if (!font) return;
    // Longer text is cut to fit the buffer. The format must take one int: 45 with "%d%%" becomes
    // "45%".
    char buf[32];
    std::snprintf(buf, sizeof(buf), fmt, value);
    font->setText(buf);
}

void setFirstRowLabel(CCZqUILayer* ui, bool sClass, bool withColour, bool needBoth) {
    CCZqFont* label = fontOf(ui, "<text>gageInfoText_1");
    engine::Node* background = ui ? ui->getControl("<scene>SclassBG") : nullptr;
    // With needBoth the label and background change together or not at all; without it, whichever
    // exists is updated.
    if (needBoth && (!label || !background)) return;
    setKeyText(label, sClass ? "s2388" : "s1531", withColour);
    if (background) background->setVisible(sClass);
}

}  // namespace gauge

using namespace gauge;

namespace {
// The "<bound>" rectangle of the bar's current multi-scene; empty for a bar showing anything else.
engine::Rect boundOf(CCZqSprite* sprite) {
    // The drawing number is used as a multi-scene number below, so other drawing types have to
    // leave first. Their empty rectangle makes UpdateGauge keep the fill and AdjustGauge keep the
    // position.
    if (sprite->aniGetDrawingType() != CCZqSprite::kDrawingTypeMultiScene) return engine::Rect();
    return sprite->getScriptRect(sprite->aniGetDrawingNo(), "<bound>");
}

RondelItemManager* itemTables() {
    cInventory* inv = gGlobal ? gGlobal->getInventory() : nullptr;
    return inv ? inv->getRondelItemManager() : nullptr;
}

// A basic bar of the table-card sets: 1501 from "gauge_4" at 50 and more, else 1500 "gauge_3".
void drawTableBar(engine::Node* row, int value, int zOrder) {
    // Both colours are hidden before one is chosen; otherwise a value going from 45 to 60 would
    // leave the green bar visible along with the yellow one.
    hide(row, cUtil::tag_ability_gauge_green);
    hide(row, cUtil::tag_ability_gauge_yellow);
    if (value <= 0) {
        // Emptied as well as hidden, so the next positive value grows from nothing instead of from
        // an old fill.
        fillZero(row, cUtil::tag_ability_gauge_green);
        fillZero(row, cUtil::tag_ability_gauge_yellow);
        return;
    }
    bool high = value >= 50;
    CCZqSprite* s = barOrNew(row, high ? cUtil::tag_ability_gauge_yellow : cUtil::tag_ability_gauge_green,
                             high ? "gauge_4" : "gauge_3", zOrder);
    // 50 fills half of the bar. Values above 100 need no check here because UpdateGauge limits the
    // ratio.
    showFill(row, s, static_cast<float>(value) / 100.0f);
}

void valueText(CCZqUILayer* ui, int n, int value) {
    CCZqFont* f = fontOf(ui, name("<text>gageNum_%d", n));
    if (!f) return;
    // Zero and below show as blank, matching the hidden bar, not as "0".
    if (value < 1)
        f->setText("");
    else
        setNumber(f, value);
}

// Colour of a dice number by its size.
const char* diceColour(int v) {
    // The upper bounds belong to the lower step: 30 takes the first colour, 31 the second and 91
    // the last.
    if (v <= 30) return "in1516";
    if (v <= 60) return "in1517";
    if (v <= 90) return "in1518";
    return "in1519";
}

// Clears the six rows, then fills them from the top with the abilities that are above 0. If only
// abilities 2 and 7 are positive, they take rows 1 and 2, so a row number says nothing about the
// ability. From the seventh positive ability on, the rest are not shown.
void diceRows(CCZqUILayer* ui, int diceId, int level, bool keepFill, bool haveDice) {
    // Indexed by ability, not by row, and the keys are not in numeric order: sorting them would
    // mislabel rows.
    static const char* const names[12] = {"s1851", "s1852", "s1853", "s1854", "s1855", "s1856",
                                          "s1857", "s1859", "s1858", "s1863", "s2356", "s2388"};
    for (int n = 1; n <= 6; ++n) {
        for (const char* fmt : {"<text>gageNum_%d", "<text>gageNum2_%d", "<text>gageSlash_%d"})
            if (auto* f = dynamic_cast<CCZqFontEx*>(fontOf(ui, name(fmt, n)))) f->setText("");
        setKeyText(fontOf(ui, name("<text>status_%d", n)), "s1731", true);
        CCZqLayer* row = layerOf(ui, name("<layer>gauge_%d", n));
        // Two bars per row, six tags apart: row 3 owns 1002 and 1008.
        for (int tag : {1000 + n - 1, 1006 + n - 1}) {
            hide(row, tag);
            // With keepFill the hidden bars keep their ratio, so the new value moves on from the
            // old one instead of starting at empty.
            if (!keepFill) fillZero(row, tag);
        }
    }
    RondelItemManager* items = itemTables();
    // Returning after the reset is deliberate in effect: with no dice or no tables the rows stay
    // blank and show only the status text.
    if (!haveDice || !items) return;
    int values[kAbilities] = {};
    int maxima[kAbilities] = {};
    if (!items->GetDiceAbilityInfo(diceId, level, values) || !items->GetDiceMaxAbilityInfo(diceId, maxima))
        return;
    int k = 0;
    for (int i = 0; i < kAbilities && k < 6; ++i) {
        int v = values[i];
        if (v <= 0) continue;
        // Counts used rows, while i counts abilities; below, control names and tags follow k, and
        // values, units and label keys follow i.
        ++k;
        int m = maxima[i];
        CCZqFont* num = fontOf(ui, name("<text>gageNum_%d", k));
        setNumber(num, v);
        setColourOf(num, diceColour(v));
        CCZqFont* num2 = fontOf(ui, name("<text>gageNum2_%d", k));
        // The unit depends on the ability: 7 to 9 are percentages, the others points, so a maximum
        // of 25 reads "25%" or "25p".
        setNumber(num2, m, (i >= 7 && i <= 9) ? "%d%%" : "%dp");
        setColourOf(num2, diceColour(m));
        CCZqFont* slash = fontOf(ui, name("<text>gageSlash_%d", k));
        if (slash) slash->setText("/");
        setColourOf(slash, diceColour(m));
        // Ability 12 has no name of its own among the dice texts: its row keeps the status text.
        if (i < 12) setKeyText(fontOf(ui, name("<text>status_%d", k)), names[i], false);
        CCZqLayer* row = layerOf(ui, name("<layer>gauge_%d", k));
        // One bar holds 30. A value of 45 gives 1.5: the first bar is full and the second half
        // full. A value of 30 gives exactly 1.0 and leaves the second bar hidden.
        float ratio = static_cast<float>(v) / 30.0f;
        // The bar is looked up, not created, so the layout has to bring these sprites itself; a
        // missing one is skipped.
        showFill(row, bar(row, 1000 + k - 1), std::min(ratio, 1.0f));
        CCZqSprite* second = bar(row, 1006 + k - 1);
        if (ratio - 1.0f > 0.0f) {
            showFill(row, second, ratio - 1.0f);
        } else if (second) {
            second->setVisible(false);
            // Needed for keepFill, where the reset above left the old fill in place: without this
            // the second bar would later start from a stale ratio.
            fillZero(row, 1006 + k - 1);
        }
    }
}
}  // namespace

void cUtil::UpdateGauge(engine::Node* layer, CCZqSprite* sprite, float ratio, bool animate) {
    if (!layer || !sprite) return;
    // Old animation and actions end before the new fill is set, so two movements never compete for
    // the ratio. This happens even if the bar then keeps its fill for want of a bound.
    sprite->stopAnimation();
    sprite->stopAllActions();
    engine::Rect bound = boundOf(sprite);
    // Without a bound the bar's full width is unknown: it keeps its fill.
    if (bound.size.width == 0.0f) return;
    // Scales the ratio to the part of the bar that fits the layer. With a layer 200 wide and a
    // bound of 250, a ratio of 0.5 becomes 0.4 and a full gauge 0.8.
    float fill = std::min(ratio, 1.0f) * (layer->getContentSize().width / bound.size.width);
    // A layer wider than the bound can push the result over 1, and a negative ratio can push it
    // under 0; both are cut back.
    fill = std::max(0.0f, std::min(fill, 1.0f));
    if (!animate) {
        sprite->aniSetProgressRatio(fill);
        return;
    }
    // The zero-length first step fixes the start at the present ratio, from which the second step
    // runs to the new fill. The closing nullptr ends the argument list.
    sprite->runAction(
        engine::Sequence::create(CCZqActPlayRatioTo::create(0.0f, sprite->aniGetProgressRatio()),
                                 CCZqActPlayRatioTo::create(0.2f, fill), nullptr));
}

void cUtil::AdjustGauge(engine::Node* layer, CCZqSprite* sprite) {
    if (!layer || !sprite || CLocalizeManager::sharedClass()->GetLocale() != "ar") return;
    engine::Rect bound = boundOf(sprite);
    float excess = bound.size.width - layer->getContentSize().width;
    // In the "ar" locale a bound of 250 in a layer of 200 moves the bar 50 to the left. The move
    // is relative, so call this once per sprite.
    if (excess > 0.0f) sprite->setPositionX(sprite->getPositionX() - excess);
}

// Clears the rows completely, fills included, so the next draw starts from empty bars. The control
// names say "gage" here and "gauge" in the dice rows; the spelling must match the layout, so the
// two cannot be merged.
void cUtil::UpdateAbilityGauge(CCZqUILayer* layer) {
    if (!layer) return;
    for (int n = 1; n <= kAbilities; ++n) {
        CCZqLayer* row = layerOf(layer, name("<layer>gage_%d", n));
        for (int tag : {tag_ability_gauge_green, tag_ability_gauge_yellow, tag_ability_gauge_blue,
                        tag_ability_gauge_jewel_purple, 4}) {
            hide(row, tag);
            fillZero(row, tag);
        }
        if (CCZqFont* f = fontOf(layer, name("<text>gageNum_%d", n))) f->setText("");
        if (CCZqFont* f = fontOf(layer, name("<text>diceNum_%d", n))) f->setText("");
    }
}

void cUtil::UpdateAbilityGauge(CCZqUILayer* layer, const _ITEM_INFO* card, int grade, bool atMax) {
    RondelItemManager* items = itemTables();
    if (!layer || !card || !items) return;
    // Shows a table card, not an owned one, so the experience is either 0 or the amount for the
    // highest level of this grade.
    int exp = atMax ? items->GetCharacterTypeMaxLevelExp(grade, card->characterType) : 0;
    int set[kAbilities] = {};
    if (!items->GetCharacterTypeAbilityInfo(card->characterType, grade, exp, set)) return;
    bool sClass = grade >= kSClassGrade;
    // Has to come before the loop, since both the bar and the number of a row are read from the
    // set afterwards.
    if (sClass) sClassSwap(set);
    for (int n = 1; n <= kAbilities; ++n) {
        int c = set[n - 1];
        if (CCZqLayer* row = layerOf(layer, name("<layer>gage_%d", n))) drawTableBar(row, c, 0);
        // Outside the test for the row layer, so the number is written even where a layout has no
        // bar for it.
        valueText(layer, n, c);
    }
    setFirstRowLabel(layer, sClass, true, true);
}

void cUtil::UpdateAbilityGauge(CCZqUILayer* layer, const _FIRST_CREATE_CARD_INFO* choice) {
    RondelItemManager* items = itemTables();
    if (!layer || !choice || !items || !gGlobal) return;
    const _ITEM_INFO* card = gGlobal->getItemInfo(choice->itemInfoUID);
    if (!card) return;
    int set[kAbilities] = {};
    // The experience is fixed at 0: the choice is shown as the card would be when new, with the
    // grade taken from the choice.
    if (!items->GetCharacterTypeAbilityInfo(card->characterType, choice->gradeType, 0, set)) return;
    bool sClass = choice->gradeType >= kSClassGrade;
    engine::Node* background = layer->getControl("<scene>SclassBG");
    if (sClass) {
        sClassSwap(set);
        setKeyText(fontOf(layer, "<text>gageInfoText_1"), "s2388", false);
    } else {
        if (background) background->setVisible(false);
        setKeyText(fontOf(layer, "<text>gageInfoText_1"), "s1531", false);
    }
    for (int n = 1; n <= kAbilities; ++n) {
        int c = set[n - 1];
        CCZqLayer* row = layerOf(layer, name("<layer>gage_%d", n));
        if (row) {
            // The bars sit under tags 0 and 1 here, unlike the other card gauges. hide, fillZero
            // and barOrNew must use the same pair, or a bar would be drawn that the next call does
            // not clear.
            hide(row, 0);
            hide(row, 1);
            if (c <= 0) {
                fillZero(row, 0);
                fillZero(row, 1);
            } else {
                bool high = c >= 50;
                showFill(row, barOrNew(row, high ? 1 : 0, high ? "gauge_4" : "gauge_3", 0),
                         static_cast<float>(c) / 100.0f);
            }
        }
        valueText(layer, n, c);
    }
}

void cUtil::UpdateAbilityGaugeForCardBack(CCZqUILayer* layer, stRONDEL_ITEM* card) {
    RondelItemManager* items = itemTables();
    if (!layer || !card || !items || !gGlobal) return;
    const _ITEM_INFO* row = gGlobal->getItemInfo(card->ItemInfoUID);
    if (!row) return;
    int set[kAbilities] = {};
    // Uses the owned card's own grade and experience, so two cards of the same character can show
    // different bars.
    if (!items->GetCharacterTypeAbilityInfo(row->characterType, card->gradeType, card->EnchantExp, set))
        return;
    bool sClass = card->gradeType >= kSClassGrade;
    if (sClass) sClassSwap(set);
    for (int n = 1; n <= kAbilities; ++n) {
        int c = set[n - 1];
        CCZqLayer* gaugeRow = layerOf(layer, name("<layer>gage_%d", n));
        // A card back without this row is simply passed over; no number texts are written in this
        // function.
        if (!gaugeRow) continue;
        hide(gaugeRow, tag_ability_gauge_green);
        hide(gaugeRow, tag_ability_gauge_yellow);
        if (c < 1) {
            fillZero(gaugeRow, tag_ability_gauge_green);
            fillZero(gaugeRow, tag_ability_gauge_yellow);
            continue;
        }
        bool high = c >= 50;
        // The fill is one point below the value: 50 picks the yellow bar at 0.49, and 1 shows a
        // bar with no fill. The scenes also differ from drawTableBar's, and as barOrNew reuses a
        // bar by its tag, a layer drawn by one function keeps those scenes under the other.
        showFill(gaugeRow,
                 barOrNew(gaugeRow, high ? tag_ability_gauge_yellow : tag_ability_gauge_green,
                          high ? "gauge_2" : "gauge_1", 0),
                 static_cast<float>(c - 1) / 100.0f);
    }
    if (engine::Node* background = layer->getControl("<scene>SclassBG")) background->setVisible(sClass);
}

void cUtil::UpdateAbilityDiceGauge(CCZqUILayer* layer, stRONDEL_ITEM* dice, bool keepFill, bool atMax) {
    if (!layer) return;
    int level = dice ? (atMax ? dice->MaxEnchantNum : dice->EnchantNum) : 0;
    // Without a dice the id and level go unused: diceRows sees haveDice false and only resets the
    // rows.
    diceRows(layer, dice ? dice->ItemInfoUID : -1, level, keepFill, dice != nullptr);
}

void cUtil::UpdateAbilityDiceGauge(CCZqUILayer* layer, const _ITEM_INFO* dice, bool keepFill, bool atMax) {
    if (!layer) return;
    // A table row has no enchant level of its own, so the level is 9 for the maximum and 0
    // otherwise, where the overload above reads it from the owned item.
    diceRows(layer, dice ? dice->itemInfoUID : -1, atMax ? 9 : 0, keepFill, dice != nullptr);
}
