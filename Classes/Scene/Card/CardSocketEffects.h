#pragma once
// What the enchant and socket extension animations share: the creation effect of a newly
// opened socket and the texts numbered into scene names.
#include <string>

class CCZqSprite;

namespace socketeffects {

// format with one int, e.g. "EFT_Socket_Create_%d_re".
std::string numbered(const char* format, int n);
// The hidden, stopped effect "EFT_Socket_Create_<socket>_re" of file whose "<scene>socketEFT"
// track shows "UI_SocketEFT_<state>"; null when the file lacks it. Autoreleased.
CCZqSprite* createSocketEffect(const char* file, int socket, int state);

}  // namespace socketeffects
