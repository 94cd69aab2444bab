#pragma once
// What the three chance-card popups share: the face scene of a card by its type record (grade,
// usage, keep flag) for the player this client controls or the closed face for everyone else,
// the card's two text keys, and the filling of a face (its "<scene>base" picture and texts).
#include "ui/ZqString.h"

class CCZqPopup;
struct stGoldenKeyInfo;

namespace chancecard {

constexpr const char* kFile = "spr/GameChanceCard.zqspr";
constexpr const char* kEffectFile = "spr/GameChanceCardItemEffect.zqspr";
constexpr const char* kChoiceFile = "spr/pop_luckyitem.zqspr";
constexpr int kSoundOpen = 5;

// The card's type record, or null without region tables.
const stGoldenKeyInfo* typeOf(int card);
// The face scene: open for a controlled player, closed otherwise; null when the table has none
// (a grade outside 0 to 2, or an open face of a usage outside 0 to 2).
const char* faceScene(const stGoldenKeyInfo& type, bool open);
// Whether an open face answers with "<btn>get" (a kept card) rather than "<btn>use".
bool keeps(const stGoldenKeyInfo& type);
// The text keys of card c: prefix + (base + 2c - 2) and prefix + (base + 2c - 1), where the
// prefix is the name of multi-scene 0 of the card file and the base the number that the name
// of multi-scene 1 spells (0 without one).
ZqString subjectKey(int card);
ZqString contentsKey(int card);
// Shows scene c in the face's "<scene>base" and the card's texts in "<text>Subject" and
// "<text>Contents".
void fillFace(CCZqPopup* face, int card);

}  // namespace chancecard
