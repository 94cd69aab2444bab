#pragma once
// The one way this code base reads JSON from files: a first pass without a document refuses
// text nested too deep or holding too many values, then the document is built iteratively.
// Neither pass recurses, so hostile nesting cannot exhaust the stack.
#include <cstddef>
#include <string>

#include <rapidjson/document.h>

namespace engine {

struct JsonLimits {
    size_t maxDepth = 64;           // arrays and objects open at once
    size_t maxValues = 4u << 20;    // values of every kind, containers included
};

// Parses size bytes of UTF-8 into doc. False, with a short reason in *error (when given),
// for text that is not JSON (a NUL byte included) or passes a limit; doc is then left null.
bool parseJson(rapidjson::Document& doc, const char* text, size_t size, const JsonLimits& limits,
               std::string* error = nullptr);

}  // namespace engine
