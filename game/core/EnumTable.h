#pragma once
// Name <-> value tables of the game's enumerations. Saved keys, tables, scenes
// and callback lists name members by their exact spelling, so each enumeration
// is declared from one member list that also yields its table: the names in the
// table cannot drift from the members.
//
//   GK_GAME_ENUM(GameId, GK_GAME_ID_MEMBERS);  // list: X(B0A, 1) X(B1A, 2) ...
//
// declares `enum class GameId : int32_t` and EnumTraits<GameId> with
// `typeName` and `members`, an array of {name, value} in ascending value order
// (checked at compile time). The helpers below read any such enumeration; the
// reflection registry takes its name <-> value table from EnumMembers<E>().

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

template <class E>
struct EnumMember {
    std::string_view name;
    E value;
};

// Specialised by GK_GAME_ENUM for each enumeration.
template <class E>
struct EnumTraits;

template <class E>
concept GameEnum = requires {
    EnumTraits<E>::typeName;
    EnumTraits<E>::members;
};

// Every member in ascending value order.
template <GameEnum E>
constexpr std::span<const EnumMember<E>> EnumMembers() {
    return EnumTraits<E>::members;
}

// The enumeration's own name, as in "DialogID".
template <GameEnum E>
constexpr std::string_view EnumTypeName() {
    return EnumTraits<E>::typeName;
}

// The name of the member with that value; "" when no member has it.
template <GameEnum E>
constexpr std::string_view EnumName(E value) {
    constexpr auto& members = EnumTraits<E>::members;
    const auto it = std::lower_bound(members.begin(), members.end(), value,
                                     [](const EnumMember<E>& m, E v) { return m.value < v; });
    return it != members.end() && it->value == value ? it->name : std::string_view();
}

// True when a member has that value.
template <GameEnum E>
constexpr bool EnumIsMember(E value) {
    return !EnumName(value).empty();
}

namespace enum_detail {

template <class E>
constexpr bool StrictlyAscending() {
    constexpr auto& members = EnumTraits<E>::members;
    for (std::size_t i = 1; i < members.size(); ++i)
        if (!(members[i - 1].value < members[i].value)) return false;
    return true;
}

// Member positions sorted by name, worked out by the compiler.
template <class E>
constexpr auto NameOrder() {
    constexpr auto& members = EnumTraits<E>::members;
    std::array<std::uint16_t, members.size()> order{};
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::uint16_t>(i);
    std::sort(order.begin(), order.end(),
              [&](std::uint16_t a, std::uint16_t b) { return members[a].name < members[b].name; });
    return order;
}

template <class E>
inline constexpr auto kNameOrder = NameOrder<E>();

} // namespace enum_detail

// The member with exactly that name (case counts); none when there is none.
template <GameEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    constexpr auto& members = EnumTraits<E>::members;
    constexpr auto& order = enum_detail::kNameOrder<E>;
    const auto it = std::lower_bound(order.begin(), order.end(), name,
                                     [&](std::uint16_t i, std::string_view n) { return members[i].name < n; });
    if (it != order.end() && members[*it].name == name) return members[*it].value;
    return std::nullopt;
}

// The value as a plain integer, as tables and saved keys write it.
template <GameEnum E>
constexpr std::int32_t EnumValue(E value) {
    return static_cast<std::int32_t>(value);
}

#define GK_ENUM_DECLARE_MEMBER(name, value) name = value,
#define GK_ENUM_TABLE_ENTRY(name, value) EnumMember<Enum>{#name, Enum::name},
#define GK_ENUM_COUNT_ENTRY(name, value) +1

#define GK_GAME_ENUM(Type, MEMBERS)                                                      \
    enum class Type : std::int32_t { MEMBERS(GK_ENUM_DECLARE_MEMBER) };                  \
    template <>                                                                          \
    struct EnumTraits<Type> {                                                            \
        using Enum = Type;                                                               \
        static constexpr std::string_view typeName = #Type;                             \
        /* sized by hand: deducing it folds over every member, past clang's limit */    \
        static constexpr std::array<EnumMember<Enum>, 0 MEMBERS(GK_ENUM_COUNT_ENTRY)>     \
            members{{MEMBERS(GK_ENUM_TABLE_ENTRY)}};                                     \
    };                                                                                   \
    static_assert(enum_detail::StrictlyAscending<Type>(), #Type " members must be listed in ascending value order")
