/*
 * Runs the enumeration lookups over the six id types, with templates so that each type goes
 * through the same checks. Names must lead to values and back, near misses must be refused, and
 * chosen members must have the expected names and numbers. The last test repeats some lookups in
 * constant expressions, where a mismatch stops the build instead of failing a run.
 */
#include "game/data/ids/DialogID.h"
#include "game/data/ids/DisplayID.h"
#include "game/data/ids/GameId.h"
#include "game/data/ids/LanguageId.h"
#include "game/data/ids/TipID.h"
#include "game/data/ids/UserKey.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

// Every member's name leads back to it, and its value back to its name.
template <class E>
void ExpectRoundTrips(std::size_t count) {
    const auto members = EnumMembers<E>();
    EXPECT_EQ(members.size(), count) << EnumTypeName<E>();
    for (const auto& m : members) {
        // Each lookup gives one answer, so this also catches duplicates: if two members shared a
        // value, EnumName would return one name and the other member would fail.
        EXPECT_EQ(EnumName(m.value), m.name);
        const auto back = EnumFromName<E>(m.name);
        ASSERT_TRUE(back.has_value()) << m.name;
        EXPECT_EQ(*back, m.value) << m.name;
    }
}

// Takes a valid name and tries altered forms of it: lower case, upper case, a trailing space. An
// unknown name gives an empty optional, an unknown value an empty name.
template <class E>
void ExpectUnknownsRefused(std::string_view member) {
    std::string lower(member), upper(member);
    // The cast to unsigned char is needed because tolower and toupper are undefined for negative
    // values other than EOF, and a plain char can be negative.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // A form equal to the original would be found, so it is left out: B0A is already upper case,
    // and for it b0a alone is tried.
    if (lower != member) {
        EXPECT_FALSE(EnumFromName<E>(lower).has_value()) << lower;
    }
    if (upper != member) {
        EXPECT_FALSE(EnumFromName<E>(upper).has_value()) << upper;
    }
    EXPECT_FALSE(EnumFromName<E>(std::string(member) + " ").has_value());
    EXPECT_FALSE(EnumFromName<E>("").has_value());
    EXPECT_FALSE(EnumFromName<E>("1").has_value());  // numbers are no names
    EXPECT_EQ(EnumName(static_cast<E>(-12345)), "");
}

} // namespace

// The counts are fixed by hand, so a member added to or removed from a table needs its number
// changed here.
TEST(EnumTable, EveryTableRoundTrips) {
    ExpectRoundTrips<GameId>(29);
    ExpectRoundTrips<DisplayID>(34);
    ExpectRoundTrips<UserKey>(12);
    ExpectRoundTrips<LanguageId>(11);
    ExpectRoundTrips<TipID>(54);
    ExpectRoundTrips<DialogID>(408);
}

TEST(EnumTable, NamesMustMatchExactly) {
    ExpectUnknownsRefused<GameId>("B0A");
    ExpectUnknownsRefused<DisplayID>("A0PineCone");
    ExpectUnknownsRefused<UserKey>("CurrentLanguage");
    ExpectUnknownsRefused<LanguageId>("English");
    ExpectUnknownsRefused<TipID>("k2Door");
    ExpectUnknownsRefused<DialogID>("newGameTitle");
    // Spellings that differ only in case are different members or none.
    EXPECT_EQ(EnumFromName<DialogID>("k1Dialog_Item4_1"), DialogID::k1Dialog_Item4_1);
    EXPECT_FALSE(EnumFromName<DialogID>("K1Dialog_Item4_1").has_value());
    EXPECT_FALSE(EnumFromName<DialogID>("None").has_value());
    EXPECT_EQ(EnumFromName<DisplayID>("None"), DisplayID::None);
}

TEST(EnumTable, ValuesAndNamesOfTheSmallEnumerations) {
    // The names are looked up while the array is built, which lets members of different
    // enumerations share one table.
    struct Case { std::string_view name; int value; std::string_view expected; };
    const Case cases[] = {
        {EnumName(GameId::GAME_NONE), 0, "GAME_NONE"},
        {EnumName(GameId::B0A), 1, "B0A"},
        {EnumName(GameId::K3A), 21, "K3A"},
        {EnumName(GameId::B0B), 22, "B0B"},
        {EnumName(GameId::G3A), 28, "G3A"},
        {EnumName(DisplayID::None), 0, "None"},
        {EnumName(DisplayID::B2Paper1), 6001, "B2Paper1"},
        {EnumName(DisplayID::G1CrumpledpPhotos), 6028, "G1CrumpledpPhotos"},
        {EnumName(DisplayID::B0PinePuppet), 6033, "B0PinePuppet"},
        {EnumName(UserKey::PushNotification), 1, "PushNotification"},
        {EnumName(UserKey::IsShowUIGuide), 8, "IsShowUIGuide"},
        {EnumName(UserKey::HavePlayEndingAnim), 12, "HavePlayEndingAnim"},
        {EnumName(LanguageId::None), 0, "None"},
        {EnumName(LanguageId::Chinese), 1001, "Chinese"},
        {EnumName(LanguageId::ChineseTraditional), 1007, "ChineseTraditional"},
        {EnumName(LanguageId::Korean), 1010, "Korean"},
        {EnumName(TipID::None), 0, "None"},
        {EnumName(TipID::B2RollerCoaster1), 2001, "B2RollerCoaster1"},
        {EnumName(TipID::B3Man4), 2813, "B3Man4"},
        {EnumName(TipID::G2LitlleSister), 3401, "G2LitlleSister"},
        {EnumName(TipID::k2Door), 6301, "k2Door"},
        {EnumName(TipID::C0WaveCutting4), 6604, "C0WaveCutting4"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.name, c.expected) << c.value;

    EXPECT_EQ(EnumValue(GameId::W47), 27);
    EXPECT_EQ(EnumValue(DisplayID::G0RegressionClubPhoto), 6026);
    EXPECT_EQ(EnumValue(TipID::B0Map_AmusementPark), 2905);
    EXPECT_EQ(EnumValue(LanguageId::Spanish), 1009);
    EXPECT_EQ(EnumTypeName<DisplayID>(), "DisplayID");
    EXPECT_EQ(EnumTypeName<TipID>(), "TipID");
}

TEST(EnumTable, LooksUpAtCompileTime) {
    static_assert(EnumName(GameId::B1A) == "B1A");
    // An empty optional is unequal to any value, so a missing name stops the build just like a
    // wrong one.
    static_assert(EnumFromName<DialogID>("quitText") == DialogID::quitText);
    static_assert(!EnumFromName<UserKey>("currentLevel").has_value());
    static_assert(sizeof(DialogID) == 4 && sizeof(TipID) == 4 && sizeof(GameId) == 4);
    SUCCEED();
}
