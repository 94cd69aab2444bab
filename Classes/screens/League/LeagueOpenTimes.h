#pragma once
// The league scenes' opening hours: the list of today's windows and the time to the next opening.
#include <cstdint>
#include <string>

#include <functional>

class CCZqScrollLayer;
class CCZqLayer;
class CCZqAnimationUILayerEx;

namespace leagueui {
// Seconds from now (the server's wall clock) to hour:minute:00 of today, or of tomorrow once passed.
int64_t secondsUntil(int hour, int minute);
// "%02d:%02d:%02d" of the seconds; "00:00:00" when not positive.
std::string clockText(int64_t seconds);
// Empties the list and adds one row of the file's scene per opening window of the league: the
// running window (the manager's rule: a window past midnight runs until its close the next day)
// in "<_text>ing1", the others in "<text>time1". Scrolls to the running window, else to the next
// one, which then blinks. The window's number shows as "%02d" or, unless twoDigitNumber, plainly.
void fillOpenTimes(CCZqScrollLayer* list, int leagueType, int leagueId, const char* file, const char* rowScene,
                   bool twoDigitNumber = true);
// The next-opening balloon: shown, the file's looping "time" layout as the holder's child of the
// tag, updated at once and every 0.8 s by the callback; hidden, its actions stop and it goes.
void showBalloon(CCZqLayer* holder, const char* file, int tag, bool show,
                 const std::function<void(CCZqAnimationUILayerEx*)>& update);
}  // namespace leagueui
