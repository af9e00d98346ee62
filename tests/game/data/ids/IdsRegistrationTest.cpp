/*
 * Checks that the game's enumerations are known to the engine's reflection registry and that scene
 * JSON can fill fields of these types. IdHolder is a component made for the tests, with one field
 * per enumeration, registered so that LoadScene can create it. One test compares the registry with
 * EnumMembers; the others load small scenes and read the fields back from the component.
 */
#include "game/data/ids/DialogID.h"
#include "game/data/ids/DisplayID.h"
#include "game/data/ids/GameId.h"
#include "game/data/ids/LanguageId.h"
#include "game/data/ids/TipID.h"
#include "game/data/ids/UserKey.h"

#include "engine/reflect/Reg.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Behaviour.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

// One field of every game enumeration, as scene components will carry them.
class IdHolder : public Behaviour {
public:
    // These defaults matter for the scene tests: a field whose text names no member keeps its
    // value from here, as the last test shows with language.
    GameId game = GameId::GAME_NONE;
    DisplayID display = DisplayID::None;
    UserKey key = UserKey::PushNotification;
    LanguageId language = LanguageId::None;
    DialogID dialog = DialogID::none;
    TipID tip = TipID::None;
};

template <class E>
void ExpectRegistered(std::string_view name) {
    const EnumInfo* info = Registry::Instance().FindEnum(name);
    ASSERT_NE(info, nullptr) << name;
    ASSERT_EQ(info->entries.size(), EnumMembers<E>().size()) << name;
    for (const auto& m : EnumMembers<E>()) {
        int64_t v = 0;
        // The result is asserted because 0 is a real value: for GAME_NONE, a failed lookup would
        // leave v at 0 and pass the comparison below.
        ASSERT_TRUE(info->ValueOf(m.name, v)) << m.name;
        EXPECT_EQ(v, EnumValue(m.value)) << m.name;
    }
}

using IdsInScenes = gktest::EngineTest;

} // namespace

// The strings are the keys the scene JSON uses, so they have to match the field names in the
// scenes below.
ENG_REGISTER(IdHolder) {
    Reg<IdHolder, Behaviour>("IdHolder")
        .Field("game", &IdHolder::game)
        .Field("display", &IdHolder::display)
        .Field("key", &IdHolder::key)
        .Field("language", &IdHolder::language)
        .Field("dialog", &IdHolder::dialog)
        .Field("tip", &IdHolder::tip);
}

TEST(IdsRegistration, EveryEnumerationIsRegisteredWithEveryMember) {
    ExpectRegistered<GameId>("GameId");
    ExpectRegistered<DisplayID>("DisplayID");
    ExpectRegistered<UserKey>("UserKey");
    ExpectRegistered<LanguageId>("LanguageId");
    ExpectRegistered<DialogID>("DialogID");
    ExpectRegistered<TipID>("TipID");
}

TEST_F(IdsInScenes, SceneFieldsNameMembers) {
    LoadScene(R"({"objects": [
        {"name": "Named", "components": [{"type": "IdHolder", "game": "W47", "display": "B0PinePuppet",
            "key": "CurrentLanguage", "language": "ChineseTraditional", "dialog": "OPTION_TEXT_14", "tip": "B2RollerCoaster2"}]},
        {"name": "Numbered", "components": [{"type": "IdHolder", "dialog": 2001, "language": 1010}]}
    ]})");
    const IdHolder* named = SceneObject::Find("Named")->GetComponent<IdHolder>();
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->game, GameId::W47);
    EXPECT_EQ(named->display, DisplayID::B0PinePuppet);
    EXPECT_EQ(named->key, UserKey::CurrentLanguage);
    EXPECT_EQ(named->language, LanguageId::ChineseTraditional);
    EXPECT_EQ(named->dialog, DialogID::OPTION_TEXT_14);
    EXPECT_EQ(named->tip, TipID::B2RollerCoaster2);

    // Numbers are taken as they are, also one no member has (a tip's text id).
    const IdHolder* numbered = SceneObject::Find("Numbered")->GetComponent<IdHolder>();
    EXPECT_EQ(numbered->dialog, static_cast<DialogID>(2001));
    EXPECT_EQ(numbered->language, LanguageId::Korean);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

// Names are matched by case: english is not English. The mistake costs this one field, and game in
// the same component still loads as B1A.
TEST_F(IdsInScenes, UnknownMemberIsNamedAndTheDefaultKept) {
    LoadScene(R"({"objects": [{"name": "Bad", "components": [{"type": "IdHolder", "language": "english", "game": "B1A"}]}]})");
    const IdHolder* bad = SceneObject::Find("Bad")->GetComponent<IdHolder>();
    EXPECT_EQ(bad->language, LanguageId::None);
    EXPECT_EQ(bad->game, GameId::B1A);
    EXPECT_TRUE(log.Contains("unknown member \"english\" of LanguageId"));
}
