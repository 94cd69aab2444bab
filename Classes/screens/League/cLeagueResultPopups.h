#pragma once
// The league result popups the league manager asks for, queued as order popups for the asking
// scene: the champion league's challenge result (order 77) and one-time reward (order 76); the
// jackpot league's challenge result (77), season ranking result (78) and win reward (76).
namespace leaguepopups {
// The reward's new pending flag: 0 when the popup was queued or there was nothing to show,
// non-zero when it must be shown later.
int ShowResultPopup(int seasonType, int rewardType, int sceneId, int pending);
}  // namespace leaguepopups
