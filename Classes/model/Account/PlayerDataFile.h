#pragma once
// Files of the data folder kept per player: one number, made from the lobby player's sns id,
// names the card lock file and the player's "<base>_<number>.ini" files, so two players of
// one device keep their own marks. The scrambling only keeps the numbers from reading plainly:
// it is obfuscation, not security.
#include <cstdint>
#include <string>

constexpr uint32_t kPlayerFileScramble = 0x5A3C96E1u;

// A number's scrambled form (and back: the scrambling is its own inverse).
inline int64_t PlayerFileScrambled(int64_t value) { return value ^ static_cast<int64_t>(kPlayerFileScramble); }
// A whole decimal number (nothing else in the text), or false.
bool ParseWholeNumber(const std::string& text, int64_t& out);
// The number of an sns id: the id itself when it is a whole decimal number, else a digest of
// its text; scrambled.
int64_t PlayerFileNumber(const std::string& snsUID);
// The lobby player's sns id (empty without one).
std::string LobbyPlayerSnsUID();
// The data folder's base + "_" + the lobby player's number + ".ini".
std::string PlayerDataFilePath(const char* base);
