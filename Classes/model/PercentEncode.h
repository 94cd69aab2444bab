#pragma once
// Percent-encoding of a value pasted into an address or a form (libcurl's escape): every byte
// but the unreserved characters (letters, digits, "-._~") becomes "%XX" in upper-case hex, so
// no value can add or change a field.
#include <string>

std::string percentEncode(const std::string& value);
