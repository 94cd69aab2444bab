/*
 * Turns signed 64-bit amounts into display text and splits a value into its decimal digits. The
 * text functions take the unsigned magnitude first, build padding, commas or a unit suffix from
 * its digits, and put the minus sign in front as the last step, so no earlier step has to deal
 * with a sign. The two abbreviating functions share splitUnits, which picks the unit and the power
 * of ten that separates the leading digits from the rest.
 */
#include <cstdio>
#include <string>

#include "model/Account/cGlobal.h"
#include "ui/Text/cStringTable.h"
#include "cUtil.h"

namespace {

// |value| as an unsigned magnitude, so the most negative value has digits too.
uint64_t magnitude(int64_t value) {
    // The subtraction is done unsigned and wraps, so the most negative value gives
    // 9223372036854775808, where negating it as a signed number would overflow.
    return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

std::string digitsOf(uint64_t v) { return std::to_string(v); }

// The width counts digits only, not the sign: -5 with width 3 and pad "0" gives "005" here and
// "-005" from NumToString. The pad is added once for each missing place, so a pad of two
// characters makes the text longer than width.
std::string filledDigits(int64_t value, int width, const ZqString& pad) {
    std::string digits = digitsOf(magnitude(value));
    if (width > 0 && static_cast<int>(digits.size()) < width) {
        std::string fill;
        for (int i = static_cast<int>(digits.size()); i < width; ++i) fill += pad.str();
        digits = fill + digits;
    }
    return digits;
}

std::string grouped(const std::string& digits) {
    std::string out;
    // The leading group takes the odd digits: "1234567" starts with "1", then adds ",234" and
    // ",567". With six digits it is empty, and the check on out below keeps a comma from leading
    // the text.
    const size_t first = digits.size() % 3;
    out.append(digits, 0, first);
    for (size_t i = first; i < digits.size(); i += 3) {
        if (!out.empty()) out += ',';
        out.append(digits, i, 3);
    }
    return out;
}

uint64_t pow10(int n) {
    uint64_t v = 1;
    for (int i = 0; i < n; ++i) v *= 10;
    return v;
}

const char* const kUnitLetters[5] = {"K", "M", "B", "T", "Q"};
const char* const kUnitWords[5] = {"s1761", "s1762", "s1763", "s1764", "s1765"};

// The unit group split shared by both abbreviations: groups, unit index and the divisor l.
struct UnitSplit {
    int unit;
    uint64_t divisor;
};

// The group count is rounded up: 7 digits with g 3 make 3 groups, so unit 1 ("M") and divisor
// 1000000. Callers must pass more digits than g, with g above 0, which keeps the unit at 0 or
// higher. The divisor never has more digits than the value, so it fits 64 bits.
UnitSplit splitUnits(size_t digitCount, int g) {
    const int groups = static_cast<int>((digitCount + static_cast<size_t>(g) - 1) / static_cast<size_t>(g));
    return UnitSplit{groups - 2, pow10(g * (groups - 1))};
}

}  // namespace

ZqString cUtil::NumToString(int64_t value, int width, const ZqString& pad) {
    std::string digits = filledDigits(value, width, pad);
    return ZqString(value < 0 ? "-" + digits : digits);
}

ZqString cUtil::NumToMoney(int64_t value, int width, const ZqString& pad) {
    std::string text = grouped(filledDigits(value, width, pad));
    return ZqString(value < 0 ? "-" + text : text);
}

// Zero shows a text from the string table, and width and pad have no effect on it.
ZqString cUtil::NumToMoneyFreeStr(int64_t value, int width, const ZqString& pad) {
    if (value == 0) return cStringTable::sharedClass()->getText("v69_1020");
    return NumToMoney(value, width, pad);
}

ZqString cUtil::NumToAccountMoney(int64_t value, int g) {
    const uint64_t mag = magnitude(value);
    const std::string digits = digitsOf(mag);
    std::string text;
    if (g <= 0 || digits.size() <= static_cast<size_t>(g)) {
        text = digits;
    } else {
        const UnitSplit s = splitUnits(digits.size(), g);
        const char* unit = s.unit >= 0 && s.unit < 5 ? kUnitLetters[s.unit] : "";
        const uint64_t head = mag / s.divisor;
        // Keeps one decimal and cuts the rest without rounding: 1999999 with g 3 gives head 1 and
        // first 9, so "1.9M", while 1050000 gives first 0 and shows "1M". The divisor is at least
        // 10 here, so divisor / 10 is never zero.
        const uint64_t first = (mag % s.divisor) / (s.divisor / 10);
        text = std::to_string(head);
        if (first >= 1) text += "." + std::to_string(first);
        text += unit;
    }
    return ZqString(value < 0 ? "-" + text : text);
}

ZqString cUtil::NumToKorAccountMoney(int64_t value, int power, bool useLetters) {
    if (!gGlobal) return ZqString();
    const int g = gGlobal->getMoneyPartition();
    const uint64_t mag = magnitude(value);
    const std::string digits = digitsOf(mag);
    std::string text;
    if (g <= 0 || digits.size() <= static_cast<size_t>(g)) {
        text = digits;
    } else {
        const UnitSplit s = splitUnits(digits.size(), g);
        const uint64_t head = mag / s.divisor;
        // Holding power within 0..g keeps step at 1 or more, because the divisor is at least 10 to
        // the power g.
        if (power > g) power = g;
        if (power < 0) power = 0;
        const uint64_t step = s.divisor / pow10(power);  // exact: both are powers of ten
        const uint64_t part =
            static_cast<uint64_t>(static_cast<double>(mag % s.divisor) / static_cast<double>(step));
        std::string unit;
        if (s.unit >= 0 && s.unit < 5)
            unit = useLetters ? kUnitLetters[s.unit] : cStringTable::sharedClass()->getText(kUnitWords[s.unit]).str();
        text = std::to_string(head) + unit;
        if (part >= 1) {
            // Restores the zeros that part lost as a number. With g 4 and power 4, 10050 splits
            // into head 1 and part 50; 50 is below 100 and 1000, so two zeros are added and the
            // text ends in "0050".
            const uint64_t scaled = part * pow10(g - power);
            for (int i = 1; i <= g - 1; ++i)
                if (scaled < pow10(i)) text += "0";
            text += std::to_string(part);
        }
    }
    return ZqString(value < 0 ? "-" + text : text);
}

int cUtil::divideDigitNumber(int64_t value, int32_t* digits, int count, bool fromFront) {
    if (!digits || count <= 0) return fromFront ? 0 : (value < 0 ? 1 : 0);
    int n = 0;
    // From the front, the lowest digit comes first: 305 fills 5, 0, 3 and returns 3, and zero
    // still yields one digit.
    if (fromFront) {
        if (value < 0) return 0;
        do {
            digits[n++] = static_cast<int32_t>(value % 10);
            value /= 10;
        } while (n < count && value > 0);
        return n;
    }
    if (value < 0) return 1;
    // Here the digits are aligned to the end of the buffer: 305 with count 5 fills slots 2 to 4
    // with 3, 0, 5 and returns 3. Slots 0 and 1 are not written, and zero writes nothing. When
    // count is too small, the low digits are the ones kept.
    while (n < count && value >= 1) {
        digits[count - 1 - n] = static_cast<int32_t>(value % 10);
        value /= 10;
        ++n;
    }
    return n;
}
