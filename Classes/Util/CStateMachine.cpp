/*
 * Runs the shared tokenizer with fixed delimiters and trim characters, then wraps each token as a
 * ZqString.
 */
#include "Util/CStateMachine.h"

#include "Util/StringUtil.h"

std::deque<ZqString> CStateMachine::scriptParser(const ZqString& text, bool pad) {
    std::deque<ZqString> out;
    for (std::string& token : SCRIPTPARSINGUTIL::scriptParser(text.str() + "\n", pad, "()=,\n<>", " \t\n\v"))
        out.emplace_back(token);
    return out;
}
