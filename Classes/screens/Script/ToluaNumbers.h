#pragma once
// A script's number as an integer argument of a bound function: the binding's generated glue
// converts with this (the build rewrites its casts), so that NaN, infinities and numbers past
// the type's range reach the function as 0 or the nearest end of the range instead of an
// undefined conversion.
#include <cmath>
#include <limits>

template <class Integer>
Integer toluaNumberTo(double value) {
    if (std::isnan(value)) return 0;
    constexpr double low = static_cast<double>(std::numeric_limits<Integer>::min());
    constexpr double high = static_cast<double>(std::numeric_limits<Integer>::max());
    if (value <= low) return std::numeric_limits<Integer>::min();
    if (value >= high) return std::numeric_limits<Integer>::max();
    return static_cast<Integer>(value);
}
