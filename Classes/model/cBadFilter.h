#pragma once
// The forbidden-word list from "Data/Badfilter.dat" (records of an int32 length and the word's
// UTF-8 bytes). It answers whether a text holds a listed word (names and posts are refused) and
// what the text looks like with every listed word masked, one mask per character (chat lines
// are still sent). Matching ignores ASCII letter case. Owned by the client state.
#include <cstdint>
#include <map>
#include <string>

#include "ui/ZqString.h"
#include "engine/Ref.h"

class cBadFilter : public engine::Ref {
public:
    // 0 folds to upper case, any other value to lower case.
    enum enLetterCase : int32_t { LETTERCASE_UPPER = 0, LETTERCASE_LOWER = 1 };

    cBadFilter() = default;

    // Loads "Data/Badfilter.dat" in upper-case mode, unless words are already listed.
    void init();
    // Replaces the list with the words of path, folded with mode; false when nothing could be read.
    bool load(const char* path, enLetterCase mode);
    void replaceLetterCase(ZqString& text) const;

    // 1 when noSpace and the text holds a space; 2 when it holds a listed word; else 0.
    int CheckBadChat(const ZqString& text, bool noSpace) const;
    // Writes the text with every listed word masked into out (capacity bytes with the NUL);
    // writes nothing when no listed word occurs. Always 0. Longest words go first, and a word
    // never matches bytes of a mask already put in, so masking always ends.
    int CheckBadChat(const ZqString& text, char* out, int capacity, const char* mask) const;
    // The shortest listed word (folded) in the text, or "".
    ZqString getBadstring(const ZqString& text) const;

private:
    std::string fold(const std::string& s) const;
    // A word of the list at its first position in folded whose bytes lie outside masked, longest
    // first; false when none does.
    bool findLongest(const std::string& folded, const std::string& masked, size_t& pos, const std::string*& word) const;

    enLetterCase m_letterCase = LETTERCASE_UPPER;
    std::multimap<int32_t, std::string> m_words;  // by length, file order within a length
};
