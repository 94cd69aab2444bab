// Right-to-left support of the layout engine: character classes, shaping of Arabic letters into
// their presentation forms (Forms-B) before the tags are scanned, and the reordering of each
// laid-out line with left-to-right runs of digits and Latin text kept in reading order.
#include <vector>

#include "cStyleFont.h"

namespace {
// Isolated presentation forms of U+0622 … U+063A and U+0641 … U+064A; final +1, initial +2,
// medial +3 for the letters that join on both sides.
constexpr uint16_t kFormsA[] = {0xFE81, 0xFE83, 0xFE85, 0xFE87, 0xFE89, 0xFE8D, 0xFE8F, 0xFE93, 0xFE95,
                                0xFE99, 0xFE9D, 0xFEA1, 0xFEA5, 0xFEA9, 0xFEAB, 0xFEAD, 0xFEAF, 0xFEB1,
                                0xFEB5, 0xFEB9, 0xFEBD, 0xFEC1, 0xFEC5, 0xFEC9, 0xFECD};
// Indexed by code minus 0x0641, as the table above is by code minus 0x0622, so both need an entry
// for each code in their range, in code order.
constexpr uint16_t kFormsB[] = {0xFED1, 0xFED5, 0xFED9, 0xFEDD, 0xFEE1, 0xFEE5, 0xFEE9, 0xFEED, 0xFEEF, 0xFEF1};
// Letters that join the letter before them but not the one after. They have just an isolated and a
// final form, so +2 would land on another letter: 0x0627 is 0xFE8D, and 0xFE8D + 2 is the isolated
// form of 0x0628.
constexpr uint16_t kNoJoin[] = {0x0622, 0x0623, 0x0624, 0x0625, 0x0627, 0x0629,
                                0x062F, 0x0630, 0x0631, 0x0632, 0x0648, 0x0649};
constexpr uint16_t kLam = 0x0644;

// The lam-alef ligature's isolated form for the alef, 0 for other letters.
uint16_t lamAlef(uint16_t alef) {
    // The final form of each ligature is again one above the isolated one, so the caller's +1
    // works here too.
    switch (alef) {
        case 0x0622: return 0xFEF5;
        case 0x0623: return 0xFEF7;
        case 0x0625: return 0xFEF9;
        case 0x0627: return 0xFEFB;
        default: return 0;
    }
}
}  // namespace

bool cStyleFont::checkNumber(uint16_t ch) { return ch >= '0' && ch <= '9'; }

bool cStyleFont::checkSymbol(uint16_t ch) {
    return (ch >= 0x20 && ch <= 0x2F) || (ch >= 0x3A && ch <= 0x40) || (ch >= 0x5B && ch <= 0x60) ||
           (ch >= 0x7B && ch <= 0x7E);
}

bool cStyleFont::checkNumberSymbol(uint16_t ch) { return ch == ',' || ch == '.' || ch == '/' || ch == ':'; }

bool cStyleFont::checkArabic(uint16_t ch) {
    return (ch >= 0x0600 && ch <= 0x06FF) || (ch >= 0x0750 && ch <= 0x077F) || (ch >= 0x08A0 && ch <= 0x08FF) ||
           (ch >= 0xFB50 && ch <= 0xFDFF) || (ch >= 0xFE70 && ch <= 0xFEFF);
}

// Returns at the first Arabic unit; null text or a layout that is not working counts as having
// none.
bool cStyleFont::checkArabic(const uint16_t* text) const {
    if (!text || !isWorking()) return false;
    for (const uint16_t* p = text; *p; ++p)
        if (checkArabic(*p)) return true;
    return false;
}

bool cStyleFont::checkReplaceArabic(uint16_t ch) { return (ch >= 0x0622 && ch <= 0x063A) || (ch >= 0x0641 && ch <= 0x064A); }

// The classes are tested in order and the first match wins. A space is a symbol, while Latin
// letters and whatever else is left over become eType_Other.
int cStyleFont::letterType(uint16_t ch) {
    if (checkNumber(ch)) return eType_Digit;
    if (checkSymbol(ch)) return eType_Symbol;
    if (checkArabic(ch)) return eType_Arabic;
    return eType_Other;
}

uint16_t cStyleFont::arabicIsolatedForm(uint16_t ch) {
    if (ch >= 0x0622 && ch <= 0x063A) return kFormsA[ch - 0x0622];
    if (ch >= 0x0641 && ch <= 0x064A) return kFormsB[ch - 0x0641];
    return 0;
}

bool cStyleFont::arabicNoJoinAfter(uint16_t ch) {
    for (uint16_t c : kNoJoin)
        if (c == ch) return true;
    return false;
}

// The position gives the form the letter would take, and previousNoJoin corrects it when the
// letter before cannot connect. For 0x0628 (isolated 0xFE8F), First gives 0xFE91, Middle gives
// 0xFE92, or 0xFE91 after a non-joining letter, and Last gives 0xFE90 or 0xFE8F.
uint16_t cStyleFont::arabicGraphicLetter(uint16_t letter, uint16_t next, int position, bool previousNoJoin,
                                         bool* ligature) {
    if (ligature) *ligature = false;
    uint16_t isolated = arabicIsolatedForm(letter);
    if (!isolated) return letter;
    bool noJoin = arabicNoJoinAfter(letter);
    // Lam followed by a suitable alef becomes one glyph standing for both. It ends in an alef, so
    // it counts as non-joining from here on, and the caller must skip the alef when *ligature is
    // set.
    if (letter == kLam && (position == ePosition_First || position == ePosition_Middle) && lamAlef(next)) {
        isolated = lamAlef(next);
        noJoin = true;
        if (ligature) *ligature = true;
    }
    switch (position) {
        case ePosition_Alone: return isolated;
        case ePosition_First: return noJoin ? isolated : static_cast<uint16_t>(isolated + 2);
        case ePosition_Middle:
            if (!noJoin) return static_cast<uint16_t>(isolated + (previousNoJoin ? 2 : 3));
            return previousNoJoin ? isolated : static_cast<uint16_t>(isolated + 1);
        default: return previousNoJoin ? isolated : static_cast<uint16_t>(isolated + 1);
    }
}

// Takes away the join towards the next letter: an initial form becomes isolated (0xFE91 to 0xFE8F)
// and a medial one final (0xFE92 to 0xFE90). Other units come back unchanged.
uint16_t cStyleFont::arabicEndGraphicLetter(uint16_t ch) {
    const uint16_t bases[] = {0x0622, 0x0641};
    const int counts[] = {0x063A - 0x0622 + 1, 0x064A - 0x0641 + 1};
    for (int t = 0; t < 2; ++t) {
        for (int i = 0; i < counts[t]; ++i) {
            const uint16_t letter = static_cast<uint16_t>(bases[t] + i);
            // Non-joining letters have no initial or medial form; without this skip, their +2 and
            // +3 would match forms of the letters that follow in the table.
            if (arabicNoJoinAfter(letter)) continue;
            const uint16_t isolated = arabicIsolatedForm(letter);
            if (ch == isolated + 2) return isolated;
            if (ch == isolated + 3) return static_cast<uint16_t>(isolated + 1);
        }
    }
    return ch;
}

uint16_t cStyleFont::arabicBracketGraphicLetter(uint16_t ch) {
    switch (ch) {
        case '(': return ')';
        case ')': return '(';
        case '<': return '>';
        case '>': return '<';
        case '[': return ']';
        case ']': return '[';
        case '{': return '}';
        case '}': return '{';
        default: return ch;
    }
}

// Length of the run from start, with end exclusive. A unit that cannot be shaped stays in the run
// only if a shapeable letter comes directly after it, so a non-empty run always finishes on a
// shapeable letter and the Last position never falls on a mark.
int cStyleFont::replaceArabicGraphicSectionLength(const uint16_t* text, int start, int end) {
    int j = start;
    while (j < end && checkArabic(text[j]) &&
           (checkReplaceArabic(text[j]) || (j + 1 < end && checkReplaceArabic(text[j + 1]))))
        ++j;
    return j - start;
}

// Units of a run that pass unchanged (marks) neither join nor break a join.
int cStyleFont::replaceArabicGraphic(uint16_t* text, int count) {
    if (!text || count <= 0) return 0;
    if (count > kTextUnits) count = kTextUnits;
    int length = 0;
    while (length < count && text[length]) ++length;
    std::vector<uint16_t> out;
    out.reserve(static_cast<size_t>(length));
    for (int i = 0; i < length;) {
        const int run = checkArabic(text[i]) ? replaceArabicGraphicSectionLength(text, i, length) : 0;
        if (run == 0) {
            out.push_back(text[i++]);
            continue;
        }
        const int end = i + run;
        // Nothing precedes the first letter of a run, so if the run opens with a mark, the letter
        // after it takes a starting form though its position is Middle.
        bool previousNoJoin = true;
        for (int k = i; k < end; ++k) {
            if (!checkReplaceArabic(text[k])) {
                out.push_back(text[k]);
                continue;
            }
            const int place = k - i;
            const int position = run == 1             ? ePosition_Alone
                                 : place == 0         ? ePosition_First
                                 : place == run - 1   ? ePosition_Last
                                                      : ePosition_Middle;
            const uint16_t next = k + 1 < end ? text[k + 1] : 0;
            bool ligature = false;
            out.push_back(arabicGraphicLetter(text[k], next, position, previousNoJoin, &ligature));
            previousNoJoin = ligature || arabicNoJoinAfter(text[k]);
            // The alef is already part of the ligature. For 0x0644 0x0627 the output is the single
            // unit 0xFEFB, and the second unit of text becomes 0.
            if (ligature) ++k;
        }
        i = end;
    }
    const int shaped = static_cast<int>(out.size());
    for (int k = 0; k < count; ++k) text[k] = k < shaped ? out[static_cast<size_t>(k)] : 0;
    return shaped;
}

// Counts the letters from start that read left to right as one run; unlike in the shaping code,
// end is inclusive here.
int cStyleFont::letterTypeSectionLength(int kind, int start, int end) const {
    auto type = [this](int i) {
        const stLetterInfo* l = m_letters.get(i);
        // A missing letter is reported as Arabic, which ends the run and also keeps the digit loop
        // below from reading through a null pointer.
        return l ? letterType(l->letter) : static_cast<int>(eType_Arabic);
    };
    int j = start;
    if (kind == eType_Other) {
        while (j <= end) {
            const int t = type(j);
            if (t == eType_Other || t == eType_Digit) {
                ++j;
            } else if (t == eType_Symbol) {
                int k = j;
                while (k <= end && type(k) == eType_Symbol) ++k;
                // Symbols are taken in only when more left-to-right text follows them: "a - b" is
                // one run of five, but in "ab!" before Arabic the run is two and the mark stays
                // with the Arabic text.
                if (k <= end && (type(k) == eType_Other || type(k) == eType_Digit)) j = k;
                else break;
            } else {
                break;
            }
        }
        return j - start;
    }
    while (j <= end) {
        const int t = type(j);
        const stLetterInfo* l = m_letters.get(j);
        if (t == eType_Digit) {
            // A separator belongs to a number only with a digit right behind it, so "12,5" counts
            // four and "12." counts two.
            ++j;
        } else if (t == eType_Symbol && checkNumberSymbol(l->letter) && j + 1 <= end && type(j + 1) == eType_Digit) {
            j += 2;
        } else if (t == eType_Other) {
            // A number that runs into other text, as in "3D", continues under the wider rule, and
            // both parts are returned as one length.
            return (j - start) + letterTypeSectionLength(eType_Other, j, end);
        } else {
            break;
        }
    }
    return j - start;
}

// Turns letters a to b, both inclusive, from reading order into drawing order. Left-to-right runs
// are reversed first, so that reversing the whole line restores them: X 1 2 Y becomes X 2 1 Y,
// then Y 1 2 X.
void cStyleFont::relocationArabic(int a, int b) {
    if (a > b) return;
    for (int i = a; i <= b;) {
        stLetterInfo* l = m_letters.get(i);
        if (!l) break;
        const int t = letterType(l->letter);
        if (t == eType_Other || t == eType_Digit) {
            const int run = letterTypeSectionLength(t, i, b);
            // Guards the loop: a run of zero would leave i where it is.
            if (run <= 0) {
                ++i;
                continue;
            }
            m_letters.reverse(i, i + run - 1);
            i += run;
            continue;
        }
        // Brackets outside a left-to-right run are mirrored because their sides swap with the
        // line; those inside a run, as in "a(b", were stepped over above and keep their shape.
        const uint16_t mirrored = arabicBracketGraphicLetter(l->letter);
        if (mirrored != l->letter) {
            l->letter = mirrored;
            // The record also holds the UTF-8 bytes that drawing uses, so changing the code alone
            // would still draw the old bracket.
            updateLetterInfoData(*l);
        }
        ++i;
    }
    m_letters.reverse(a, b);
}
