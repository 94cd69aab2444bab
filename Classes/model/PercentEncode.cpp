/*
 * Wraps libcurl's escape for one value, so "a b" becomes "a%20b"; an empty result stands for an
 * empty input or a logged failure.
 */
#include "PercentEncode.h"

#include <curl/curl.h>

#include <climits>

#include "engine/Log.h"

std::string percentEncode(const std::string& value) {
    if (value.empty()) return std::string();
    if (value.size() > static_cast<size_t>(INT_MAX)) {
        engine::logError("percentEncode: a value of %zu bytes is too long", value.size());
        return std::string();
    }
    char* escaped = curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size()));
    if (!escaped) {
        engine::logError("percentEncode: libcurl could not encode a value of %zu bytes", value.size());
        return std::string();
    }
    // The buffer belongs to libcurl, so it is copied before curl_free.
    std::string out(escaped);
    curl_free(escaped);
    return out;
}
