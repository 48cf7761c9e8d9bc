#pragma once
// The little JSON the game's public state needs, without a JSON library on the page: values
// written as compact text exactly as nlohmann::json's dump() writes the same values (members
// in the order of their names, no spaces), and the members of an object read back as text.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zomp::common {

// An object's members, each value as its compact text; a std::map keeps them in the order of
// their names, as nlohmann's objects do.
using JsonMembers = std::map<std::string, std::string>;

std::string jsonNumber(long long value);
std::string jsonBool(bool value);
std::string jsonString(std::string_view utf8);
std::string jsonArray(const std::vector<std::string>& items);  // each item as text
std::string jsonObject(const JsonMembers& members);

// The members of the JSON object `text`, each value as compact text (the spaces between its
// parts left out, strings and numbers as written; a name given twice keeps its last value);
// nothing when `text` is not one JSON object (RFC 8259, strings in valid UTF-8) nested at most
// maxJsonDepth deep.
inline constexpr int maxJsonDepth = 64;
std::optional<JsonMembers> jsonObjectMembers(std::string_view text);

}  // namespace zomp::common
