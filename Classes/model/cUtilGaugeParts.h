#pragma once
// Pieces the ability gauge files share: controls of a row, bar sprites by tag and the texts
// of the text table with their colours.
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "AbilityGaugeConstants.h"

namespace gauge {

constexpr const char* kGaugeFile = "spr/gauge.zqspr";
constexpr int kAbilities = Max_Ability_Kind;
constexpr int kSClassGrade = 4;
constexpr int kPassMoneyDiscount = Ability_Kind_PassMoney_Discount;

// A control name with the row number (and side) filled in.
std::string name(const char* fmt, int n);
std::string name(const char* fmt, int n, int j);

CCZqLayer* layerOf(CCZqUILayer* ui, const std::string& control);
CCZqFont* fontOf(CCZqUILayer* ui, const std::string& control);

// The sprite child of a gauge layer with this tag, or null.
CCZqSprite* bar(engine::Node* gaugeLayer, int tag);
// The child of that tag, or a new bar of that scene added with tag and z-order (null when the
// scene cannot be made).
CCZqSprite* barOrNew(engine::Node* gaugeLayer, int tag, const char* scene, int zOrder, bool adjust = true);
void hide(engine::Node* gaugeLayer, int tag);
// Stops the bar and empties it.
void fillZero(engine::Node* gaugeLayer, int tag);
// Shows the bar and fills it to ratio (animated).
void showFill(engine::Node* gaugeLayer, CCZqSprite* sprite, float ratio);

// The text of a key, and its colour.
std::string text(const char* key);
void setKeyText(CCZqFont* font, const char* key, bool withColour);
void setColourOf(CCZqFont* font, const char* key);
void setNumber(CCZqFont* font, int value, const char* fmt = "%d");

// Element 0 takes element 11 (the first row of an S-class card shows the pass-money discount).
inline void sClassSwap(int* set) {
    set[0] = set[kPassMoneyDiscount];
}

// The label of the first row and the S-class background.
void setFirstRowLabel(CCZqUILayer* ui, bool sClass, bool withColour, bool needBoth);

}  // namespace gauge
