#pragma once
// The value an image number shows: the digits of the text it draws, read back (separators and
// padding skipped, a leading minus kept).
#include <cstdint>
#include <string>

#include "ui/cImgNumber.h"

namespace imgnumber {

inline int64_t shownValue(const cImgNumber* number) {
    std::string digits;
    for (char ch : std::string(number->getText().c_str()))
        if ((ch >= '0' && ch <= '9') || (ch == '-' && digits.empty())) digits += ch;
    return digits.empty() || digits == "-" ? 0 : std::stoll(digits);
}

}  // namespace imgnumber
