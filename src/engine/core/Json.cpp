/*
 * Reads, writes and queries JSON values, with errors that say where in the document the trouble
 * is. Parsing lets the library build its own tree, which JsonCodec copies into Json values, noting
 * the place of each one; Dump goes the other way. The typed getters pass through Require, and a
 * wrong kind, a missing member or a number out of range ends in Fail, which throws a JsonError.
 */
#include "engine/core/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Engine {

// Keeps the library's types on this side of Json and fills in its value and place directly.
class JsonCodec {
public:
    using Document = nlohmann::ordered_json;

    /// How deep lists and objects may nest, counted from 0 at the top.
    static constexpr int kMaxDepth = 64;

    /// Refuses what nests too deeply while it is read, before the library builds (and copies) it whole.
    static Document Read(std::string_view text) {
        return Document::parse(text, [](int depth, Document::parse_event_t event, const Document&) {
            using enum Document::parse_event_t;
            // Only lists and objects add depth, so their starts are the only events to check.
            // Returning true keeps what was read.
            if (depth > kMaxDepth && (event == object_start || event == array_start)) TooDeep();
            return true;
        });
    }

    // Builds the place on the way down: in {"a": {"b": [1, 2]}} the 2 is at a.b[1]. A null matches
    // no branch and keeps the default value.
    static Json Decode(const Document& node, std::string place, int depth = 0) {
        if (depth > kMaxDepth) TooDeep();

        Json json;
        if (node.is_object()) {
            auto& members = json.m_value.emplace<Json::Members>();
            for (const auto& [name, value] : node.items()) {
                members.emplace_back(name, Decode(value, place.empty() ? name : place + '.' + name, depth + 1));
            }
        } else if (node.is_array()) {
            auto& items = json.m_value.emplace<Json::Array>();
            for (const Document& item : node) {
                // The size before the item is added is that item's index.
                items.push_back(Decode(item, fmt::format("{}[{}]", place, items.size()), depth + 1));
            }
        } else if (node.is_string()) {
            json.m_value = node.get<std::string>();
        } else if (node.is_boolean()) {
            json.m_value = node.get<bool>();
        } else if (FitsLong(node)) {
            json.m_value = node.get<std::int64_t>();
        } else if (node.is_number()) {
            // Also takes whole numbers too large for 64 signed bits, such as 9223372036854775808,
            // which may lose their last digits.
            json.m_value = node.get<double>();
        }
        json.m_place = std::move(place);
        return json;
    }

    static Document Encode(const Json& json) {
        if (json.IsObject()) {
            Document node = Document::object();
            // A name that occurs twice among the members is written once, with the last value.
            for (const auto& [name, value] : json.AsObject()) node[name] = Encode(value);
            return node;
        }
        if (json.IsArray()) {
            Document node = Document::array();
            for (const Json& item : json.AsArray()) node.push_back(Encode(item));
            return node;
        }
        if (json.IsText()) return json.AsText();
        if (json.IsBool()) return json.AsBool();
        // Comes before the test for any number, so a whole number is written without passing
        // through a double.
        if (json.IsInteger()) return json.AsLong();
        if (json.IsNumber()) return json.AsDouble();
        return nullptr;
    }

private:
    [[noreturn]] static void TooDeep() { throw JsonError("nested too deeply"); }

    static bool FitsLong(const Document& node) {
        // The library counts unsigned numbers as integers too, so they are sorted out first; only
        // they can exceed the signed range.
        if (!node.is_number_unsigned()) return node.is_number_integer();
        return std::in_range<std::int64_t>(node.get<std::uint64_t>());
    }
};

Json::Json() = default;
Json::Json(bool value) : m_value(value) {}
Json::Json(double value) : m_value(value) {}
// Without this overload a string literal would turn into a bool, which the language prefers to
// building a std::string. The pointer must not be null.
Json::Json(const char* value) : m_value(std::string(value)) {}
Json::Json(std::string value) : m_value(std::move(value)) {}
Json::Json(Array items) : m_value(std::move(items)) {}
Json::Json(Members members) : m_value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::FromInteger(std::int64_t value) {
    Json json;
    json.m_value = value;
    return json;
}

Json Json::Parse(std::string_view text) {
    try {
        return JsonCodec::Decode(JsonCodec::Read(text), "");
    } catch (const JsonCodec::Document::parse_error& error) {
        // The library's own message quotes the text, which may be a key from the settings.
        const std::string_view read = text.substr(0, error.byte);
        throw JsonError(fmt::format("not valid JSON at line {}", 1 + std::ranges::count(read, '\n')));
    } catch (const JsonCodec::Document::exception&) {
        // A number such as 1e999 is sound syntax but fits no double, and the library reports it
        // with another exception.
        throw JsonError("not valid JSON: a number is out of range");
    }
}

std::string Json::Dump(int indent) const {
    // Bytes that are not valid UTF-8 are replaced instead of making the library throw. Other
    // characters are written as they are, not as escapes.
    return JsonCodec::Encode(*this).dump(indent, ' ', false, JsonCodec::Document::error_handler_t::replace);
}

// The reference points into this value, so it must not be used after the value is changed or
// destroyed. Fail throws, so there is no return after it.
template <class T>
const T& Json::Require(const char* kind) const {
    if (const T* value = std::get_if<T>(&m_value)) return *value;
    Fail(fmt::format("expected {}", kind));
}

bool Json::AsBool() const {
    return Require<bool>("true or false");
}

int Json::AsInt() const {
    const std::int64_t value = AsLong();
    if (!std::in_range<int>(value)) Fail("the number is out of range");
    return int(value);
}

// Does not convert: 2.0 in a document is read as a double and is refused here.
std::int64_t Json::AsLong() const {
    return Require<std::int64_t>("a whole number");
}

float Json::AsFloat() const {
    const double value = AsDouble();
    // Checked before the cast, because converting a double beyond a float's range is undefined.
    // 1e39 fails, since the largest float is about 3.4e38.
    if (std::abs(value) > std::numeric_limits<float>::max()) Fail("the number is out of range");
    return float(value);
}

double Json::AsDouble() const {
    // Accepts whole numbers as well; beyond 2^53 they may be rounded.
    return IsInteger() ? double(AsLong()) : Require<double>("a number");
}

const std::string& Json::AsText() const {
    return Require<std::string>("a text");
}

const Json::Array& Json::AsArray() const {
    return Require<Array>("a list");
}

const Json::Members& Json::AsObject() const {
    return Require<Members>("an object");
}

// Searches in order and returns null for a missing name, but throws when this is not an object.
// Adding a member with Set may leave the pointer dangling.
const Json* Json::Find(std::string_view name) const {
    for (const auto& [key, value] : AsObject()) {
        if (key == name) return &value;
    }
    return nullptr;
}

const Json& Json::At(std::string_view name) const {
    if (const Json* member = Find(name)) return *member;
    Fail(fmt::format("\"{}\" is missing", name));
}

const Json& Json::At(std::size_t index) const {
    // Index 2 in a list of two fails with "expected at least 3 items".
    if (index >= AsArray().size()) Fail(fmt::format("expected at least {} items", index + 1));
    return AsArray()[index];
}

void Json::Set(std::string_view name, Json value) {
    // A null becomes an empty object, so a document can be built from a default Json. For other
    // kinds that are not objects, Find throws before anything changes.
    if (IsNull()) m_value = Members();
    // A known name keeps its position and only its value is replaced; a new one goes to the end.
    if (const Json* member = Find(name)) {
        *const_cast<Json*>(member) = std::move(value);
    } else {
        std::get<Members>(m_value).emplace_back(name, std::move(value));
    }
}

void Json::Erase(std::string_view name) {
    // Unlike Set, does nothing when this is not an object.
    if (!IsObject()) return;
    std::erase_if(std::get<Members>(m_value), [&](const auto& member) { return member.first == name; });
}

void Json::Fail(std::string_view reason) const {
    // Values that were built in code have no place, so their errors carry the reason alone.
    throw JsonError(m_place.empty() ? std::string(reason) : fmt::format("{}: {}", m_place, reason));
}

// The place is left out, so equal values from different documents match. The kind counts, so the
// whole number 1 differs from 1.0, and so does the order of members.
bool Json::operator==(const Json& other) const {
    return m_value == other.m_value;
}

}  // namespace Engine
