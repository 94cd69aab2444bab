#pragma once
// Files of the data folder kept per player: the number that names the lobby player's card lock
// file names them too, so two players of one device keep their own marks.
#include <string>

// The data folder's base + "_" + that number + ".ini".
std::string PlayerDataFilePath(const char* base);
