#pragma once
// What the two betting frames (the layer kind and the popup kind) draw alike, on controls found
// through a lookup of their own: the stake buttons and amounts, the prize, the history icons,
// the timer bar, the win-scene pair, the card-buff effect and the lucky-item banner.
#include <cstdint>
#include <functional>

#include "wire/MatchRecords.h"

namespace engine {
class Node;
}
class CCZqMenuItemSprite;
class CCZqSpriteACT;

namespace bettingui {

using Lookup = std::function<engine::Node*(const char*)>;

constexpr const char* kFile = "spr/GameWinBonusgame.zqspr";
constexpr const char* kNumFile = "spr/GameWinBonusgameNum.zqspr";
constexpr const char* kTimerFile = "spr/Bg_Timer.zqspr";
constexpr const char* kCardBuffFile = "spr/cardbuff.zqspr";
constexpr int kFirstStake = 22;  // option ids 22-24; "<btn>BtnBet%d" i stands for id 25 - i
constexpr int kLastStake = 24;
constexpr int kStakeSum = 25;
constexpr float kTimerLead = 9.0f;  // the bar runs over the last 9 s of the turn

long long option(int id);
// stake × 2^shift; a product past the range of the server's values shows the largest amount.
long long prizeOf(long long stake, int shift);
// The stake choice: id > 21 is taken, else 24, above 24 wraps to 22; an amount the playing
// slot's player cannot afford (signed 64 bits) keeps the stake in force.
int chooseStake(int kept, int id, int slot);
// The same over the ids first..last (first > 0): id >= first is taken, else last; above last
// wraps to first.
int chooseStakeIn(int kept, int id, int slot, int first, int last);
// The stake buttons and amounts: the chosen one disabled with its disabled image and the "num"
// digits, the others enabled exactly when mayPlay, digits "numOff".
// "<btn>BtnBet%d" i stands for the id sum - i.
void drawStakeButtons(const Lookup& controls, int stake, bool mayPlay, int sum = kStakeSum);
// The stake buttons on or off; the disabled image shows only on the chosen stake.
void enableStakeButtons(const Lookup& controls, bool on, int stake, int sum = kStakeSum);
void showPrize(const Lookup& controls, long long amount);
// The six history icons in "<_layer>beforeCard" (gap -1: the layer's height / 6); old icons
// are removed first.
void buildHistory(const Lookup& controls, const int32_t history[6], float gap, bool multiScenes,
                  CCZqSpriteACT* icons[6]);
// The seconds until the timer bar starts: the playing slot's HUD time left − 9 + extra; false
// without "<layer>dTimer", a valid slot, its HUD or time left.
bool timerDelay(const Lookup& controls, int slot, float extra, float* delay);
// The bar in "<layer>dTimer", scaled to the layer, from its start (delay > 0) or from −delay
// (−10 < delay < 0); no bar for a delay of 0 or −10 and below.
void addTimerBar(const Lookup& controls, float delay, int tag);
void clearTimer(const Lookup& controls);
// The win scene fades in while the game scene fades out (both must exist).
void fadePair(const Lookup& controls, const char* win, const char* game);
void showCardBuff(const Lookup& controls);
// Adds the HUD's lucky-item banner to a "Result_WinMini" banner when the skill shows one.
void addLuckyBanner(engine::Node* banner, const ACTIVE_SKILL_INFO& skill, int slot);
// A button's disabled image from a single scene of the game's file; the button is disabled.
void setDisabledScene(CCZqMenuItemSprite* button, const char* scene);
// Shows a text in a text control (nothing for another control).
void showText(engine::Node* control, const char* text);
// The watchers' text: "v62_1087" with "##NickName##" replaced as a token.
void showWatcherText(engine::Node* control, const char* nickName);
// Tints the HUD of every slot in play to the level after wait seconds.
void tintHuds(float wait, float seconds, uint8_t level);

}  // namespace bettingui
