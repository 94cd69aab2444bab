#pragma once
// What the deck's item popups share: the dice gauge rows and their max comparison, the checks
// before leaving to enchant a card or a lucky item, and the jumps into the card and lucky-item
// scenes that come back to the same deck view.
#include <cstdint>

class CCZqUILayer;
class DeckMessage;
class cRondelItem;
class cSkillItem;

namespace deckflow {

inline constexpr int kGaugeRows = 6;
inline constexpr int kFirstBarTag = 1000, kSecondBarTag = 1006;
inline constexpr int kCardScene = 12, kLuckyItemScene = 15, kDiceScene = 13;
inline constexpr int kLinkPopupTag = 92, kPrivateUnequipTag = 469;

// Each "<layer>gauge_%d" (1-6) gets hidden bars "re_gauge1" (tag 1000 + row) and "re_gauge5"
// (tag 1006 + row); both comparison buttons start hidden.
void prepareDiceGauges(CCZqUILayer* popup);
// The dice's ability rows at its level (or its maximum with max): the owned dice, else the item
// record. An owned dice already at its maximum refuses max mode with "v58_1321"; false then.
bool drawDiceGauges(CCZqUILayer* popup, int itemId, bool max, bool loopEffect);
// "<btn>normal_comparison" in max mode with its effect played, "<btn>max_comparison" otherwise.
void showComparison(CCZqUILayer* popup, bool max, bool loopEffect);
// A card at its grade's maximum experience that is below grade 3 or has more than two active
// sockets, or a period card that may not be enchanted: the notice is shown; true then.
bool cardEnchantRefused(cRondelItem* card);
// A lucky item at its skill's maximum enchant, or a period item that may not be enchanted.
bool luckyEnchantRefused(cSkillItem* item);
// Keeps the deck view (deck message 9), sets the go-to state and changes to the card scene; on
// arrival at the tab the card is selected there.
void toCardScene(DeckMessage& from, int type, int number, int gotoState, int tab, int64_t uid);
// The same into the lucky-item scene's enchant tab (go-to state given by the caller); on arrival
// at that tab the item is selected there, and with tryNow also at once when the tab stands.
void toLuckyItemEnchant(DeckMessage& from, int type, int number, int gotoState, int64_t uid, bool tryNow);

}  // namespace deckflow
