#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The standard alphabet, padded, without line breaks.
namespace Engine::Base64 {

std::string Encode(std::string_view bytes);
/// None for a text that Encode would not have written.
std::optional<std::string> Decode(std::string_view text);

}  // namespace Engine::Base64
