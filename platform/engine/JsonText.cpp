/*
 * Parses JSON text in two passes over the same bytes. The first feeds parser events to a handler
 * that counts values and open containers and stops the parse by returning false once a limit is
 * passed. Only text that gets through is parsed again into the document. Each refusal goes through
 * one helper, which nulls the document and stores the reason.
 */
#include "engine/JsonText.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <cstring>

namespace engine {

namespace {

// Shared by both passes, so that they accept the same texts.
constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;

// The base class sends every event not redefined here, object keys included, to Default(). So
// {"a":[1,2]} counts five values (object, key, array, 1, 2) and reaches depth 2.
struct ShapeCheck : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, ShapeCheck> {
    explicit ShapeCheck(const JsonLimits& l) : limits(l) {}
    const JsonLimits& limits;
    size_t depth = 0, values = 0;
    bool tooDeep = false, tooMany = false;
    bool Default() { return count(); }
    bool StartObject() { return open(); }
    bool StartArray() { return open(); }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool EndArray(rapidjson::SizeType) { return close(); }
    bool count() {
        // The limit itself is allowed: with maxValues 3 the third value passes and the fourth
        // stops the parse.
        if (++values > limits.maxValues) tooMany = true;
        return !tooMany;
    }
    bool open() {
        if (++depth > limits.maxDepth) tooDeep = true;
        // A container that is too deep is not counted, so just one of the two flags gets set.
        return !tooDeep && count();
    }
    bool close() {
        --depth;
        return true;
    }
};

bool refuse(rapidjson::Document& doc, std::string* error, std::string why) {
    doc.SetNull();
    if (error) *error = std::move(why);
    return false;
}

}  // namespace

bool parseJson(rapidjson::Document& doc, const char* text, size_t size, const JsonLimits& limits,
               std::string* error) {
    if (!text || size == 0) return refuse(doc, error, "empty text");
    // The parser takes a NUL byte for the end of the text, and would ignore what follows it.
    if (const void* nul = std::memchr(text, 0, size))
        return refuse(doc, error, "not JSON (a NUL byte at byte " +
                                      std::to_string(static_cast<const char*>(nul) - text) + ")");
    ShapeCheck shape(limits);
    rapidjson::Reader sax;
    rapidjson::MemoryStream ms(text, size);
    if (!sax.Parse<kParseFlags>(ms, shape)) {
        // A stop by the handler also shows up as a parse error, so the flags are looked at before
        // the parser's own message is used.
        if (shape.tooDeep) return refuse(doc, error, "nested too deep");
        if (shape.tooMany) return refuse(doc, error, "too many values");
        return refuse(doc, error,
                      std::string("not JSON (") + rapidjson::GetParseError_En(sax.GetParseErrorCode()) +
                          " at byte " + std::to_string(sax.GetErrorOffset()) + ")");
    }
    doc.Parse<kParseFlags>(text, size);
    if (doc.HasParseError()) return refuse(doc, error, "not JSON");
    return true;
}

}  // namespace engine
