/*
 * Splits a record's field list into names, and reads map keys back from JSON member names.
 */
#include "engine/storage/Record.h"

#include <charconv>

namespace Engine::Record {

std::vector<std::string_view> Detail::SplitNames(std::string_view list) {
    constexpr std::string_view kSeparators = ", ";
    std::vector<std::string_view> names;
    for (std::size_t start = 0; start != list.npos;) {
        const std::size_t end = list.find_first_of(kSeparators, start);
        names.push_back(list.substr(start, end - start));
        // After the last name `end` is npos, and so is this result, which ends the loop.
        start = list.find_first_not_of(kSeparators, end);
    }
    return names;
}

int IdOfMember(const Json& object, const std::string& name) {
    int id = 0;
    std::from_chars(name.data(), name.data() + name.size(), id);
    // Writing the number back refuses "007", "7x" and an overflow, which leaves id at 0.
    if (std::to_string(id) != name) object.Fail(Json(name).Dump() + " is not an id");
    return id;
}

}  // namespace Engine::Record
