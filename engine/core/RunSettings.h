#pragma once
// Settings of one run given by name, from the command line
// (`--set NAME=VALUE`, repeatable) or by tests. The engine stores them and
// knows none of them; whoever owns a name reads it and says in its docs what
// the value does. Names and values are kept as typed; a later Set of a name
// replaces the earlier value.
//
//   if (auto v = eng::RunSettings::Get("protection")) ...

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class RunSettings {
public:
    static void Set(std::string name, std::string value);
    static std::optional<std::string> Get(std::string_view name);
    static bool Has(std::string_view name) { return Get(name).has_value(); }
    // Every setting, by name.
    static std::map<std::string, std::string, std::less<>> All();
    static void Clear();

    // "NAME=VALUE" into its two halves; false for text without '=' or with an
    // empty name. The value may be empty and may hold further '='.
    static bool ParseAssignment(std::string_view text, std::string& name, std::string& value);
};

} // namespace eng
