#pragma once
// The league scenes' handling of their league room: the created room joins automatic matching,
// the player becomes ready once, and the room master asks the server to start when the others
// are ready.
namespace leagueroom {
// 4007: marks the kind's room as created and enrols it in automatic matching.
void joinAutoMatch(int leagueType);
// 4008: the player, not ready yet, sends READY once.
void becomeReady();
// 4301 (stSC_READY, of which the seat and the state are read): stores the seat's ready state; the
// master of a solo room starts when the other player is ready, of a team room when the three
// others are. The scene's name goes into the log line of an unknown seat.
void applyReady(const char* data, int length, const char* sceneName);
}  // namespace leagueroom
