#pragma once
// The state machine's script tokenizer. (Only the tokenizer so far; the state machine itself
// comes with its own screens.)
#include <deque>

#include "RenderBridge/ZqString.h"

class CStateMachine {
public:
    // The text with a newline appended, split at any of "()=,\n<>", each token trimmed of
    // " \t\n\v"; after a token "text" the next runs to the end of its line untrimmed; with pad a
    // token "0" becomes empty tokens up to the next multiple of four.
    static std::deque<ZqString> scriptParser(const ZqString& text, bool pad);
};
