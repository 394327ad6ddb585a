#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// Text that is not JSON, or a value that is not what its reader needs.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. Members keep their order. Every read of the wrong kind throws a JsonError that says
/// where in the document the value stands, such as `pens[2].at: expected a number`.
class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(bool value);
    template <std::integral Integer>
    Json(Integer value) : Json(FromInteger(std::int64_t(value))) {}
    Json(double value);
    Json(const char* value);
    Json(std::string value);
    Json(Array items);
    Json(Members members);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Parse(std::string_view text);
    /// On one line, or indented by the given number of spaces.
    std::string Dump(int indent = -1) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_value); }
    bool IsBool() const { return std::holds_alternative<bool>(m_value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(m_value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(m_value); }
    bool IsText() const { return std::holds_alternative<std::string>(m_value); }
    bool IsArray() const { return std::holds_alternative<Array>(m_value); }
    bool IsObject() const { return std::holds_alternative<Members>(m_value); }

    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsText() const;
    const Array& AsArray() const;
    const Members& AsObject() const;

    /// The member of that name, or null when this object has none.
    const Json* Find(std::string_view name) const;
    /// Throw when the member or the item is missing.
    const Json& At(std::string_view name) const;
    const Json& At(std::size_t index) const;

    /// Adds or replaces a member. A null value becomes an object first.
    void Set(std::string_view name, Json value);
    void Erase(std::string_view name);

    /// Throws a JsonError about this value, for a reader's own checks.
    [[noreturn]] void Fail(std::string_view reason) const;

    bool operator==(const Json& other) const;

private:
    friend class JsonCodec;

    static Json FromInteger(std::int64_t value);
    template <class T>
    const T& Require(const char* kind) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> m_value;
    std::string m_place;  ///< where it stood in the parsed document
};

}  // namespace Engine
