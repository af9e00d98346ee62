/*
 * Registers a small family of sample types with the reflection registry, then checks that
 * defaults, methods, fields and enumeration tables can be reached through it by name. The scene
 * tests drive the same registrations from the loading side: JSON text names a component type and
 * its fields, and bad entries must end up as log lines while the rest still loads. The two Json
 * tests at the end use none of these types; they pin down number narrowing and UTF-8 output of the
 * Json class alone.
 */
#include "engine/reflect/Json.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/Behaviour.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

// The values skip from 0 to 5 so that a value differs from its position: Angry is 5, not 1, and a
// lookup that mixed the two up would fail.
enum class Mood { Calm = 0, Angry = 5, Sleepy = 6 };

// A plain record rather than a component, registered with fields of its own so that it can be
// nested in Animal. The tests rely on its initial values to see which fields a partial load left
// alone.
struct Stats {
    int hp = 10;
    float speed = 1.5f;
    std::vector<int> marks;
};

class Animal : public Behaviour {
public:
    int legs = 4;
    std::string sound = "...";
    Mood mood = Mood::Calm;
    Stats stats;
    // Not registered as a field. Each method below that leaves a trace appends here, so a test can
    // check which overload ran and in what order.
    std::vector<std::string> calls;
    void Speak() { calls.push_back("Speak"); }
    void Say(std::string s) { calls.push_back("Say " + s); }
    void Say(std::string s, int times) { calls.push_back("Say " + s + " x" + std::to_string(times)); }
    int Legs() const { return legs; }
    // Writes through its reference parameter, to test that invoke copies the result back into the
    // caller's argument list.
    void Grow(int& into) { into = legs + 1; }
    virtual void Feed() { calls.push_back("Animal.Feed"); }
};

class Dog : public Animal {
public:
    // Changes an inherited field in the constructor, so the default of "sound" is "woof" only if
    // the registry asks a Dog and not an Animal.
    Dog() { sound = "woof"; }
    void Feed() override { calls.push_back("Dog.Feed"); }
    void Fetch(Animal* other) { calls.push_back(std::string("Fetch ") + (other ? other->GetName() : "nobody")); }
};

} // namespace

// Field and method names here are the strings that the tests and the scene data use, so renaming
// one means changing both sides.
ENG_REGISTER(ReflectTestTypes) {
    RegisterEnum<Mood>("Mood", {{"Calm", 0}, {"Angry", 5}, {"Sleepy", 6}});
    Reg<Stats>("Stats").Field("hp", &Stats::hp).Field("speed", &Stats::speed).Field("marks", &Stats::marks);
    // The registered name has a prefix, which is what gives the ShortName check something to
    // strip. Say is overloaded, so its address alone is ambiguous; the explicit template arguments
    // (return type, class, parameters) pick the overload.
    Reg<Animal, Behaviour>("Zoo.Animal")
        .Field("legs", &Animal::legs)
        .Field("sound", &Animal::sound)
        .Field("mood", &Animal::mood)
        .Field("stats", &Animal::stats)
        .Method("Speak", &Animal::Speak)
        .Method<void, Animal, std::string>("Say", &Animal::Say)
        .Method<void, Animal, std::string, int>("Say", &Animal::Say)
        .Method("Legs", &Animal::Legs)
        .Method("Grow", &Animal::Grow)
        .Method("Feed", &Animal::Feed);
    // Only Fetch is listed. Everything else must be found by walking up to Animal, including Feed,
    // whose member pointer still dispatches virtually to the Dog override.
    Reg<Dog, Animal>("Dog").Method("Fetch", &Dog::Fetch);
}

using Reflect = gktest::EngineTest;

TEST_F(Reflect, DefaultsComeFromAFreshInstanceAlongTheBaseChain) {
    const TypeInfo* dog = Registry::Instance().FindType("Dog");
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(dog->DefaultOf("legs").AsInt(), 4);
    EXPECT_EQ(dog->DefaultOf("sound").AsString(), "woof");
    // An enumeration default is given as its name, not as its number.
    EXPECT_EQ(dog->DefaultOf("mood").AsString(), "Calm");
    EXPECT_EQ(dog->DefaultOf("stats")["speed"].AsDouble(), 1.5);
    // An unknown field yields a null value instead of failing.
    EXPECT_TRUE(dog->DefaultOf("missing").IsNull());
    EXPECT_TRUE(dog->IsA(TypeOf<Animal>()));
    EXPECT_TRUE(dog->IsA(TypeOf<Behaviour>()));
    EXPECT_FALSE(TypeOf<Animal>().IsA(*dog));
    EXPECT_EQ(TypeOf<Animal>().ShortName(), "Animal");
}

TEST_F(Reflect, MethodsByNameWithOverloadsAndTheBaseChain) {
    SceneObject* o = SceneObject::Create("Rex");
    Dog* d = o->AddComponent<Dog>();
    const TypeInfo& t = d->Type();
    std::vector<Value> none, one{Value("hi")}, two{Value("hi"), Value(3)};
    t.FindMethod("Speak", 0)->invoke(d, none);
    t.FindMethod("Say", 1)->invoke(d, one);
    t.FindMethod("Say", 2)->invoke(d, two);
    t.FindMethod("Feed", 0)->invoke(d, none);  // virtual: the override runs
    // The pointer is wrapped as an Object*, so invoke has to turn it back into the Animal* that
    // Fetch takes.
    std::vector<Value> self{Value(static_cast<Object*>(d))};
    t.FindMethod("Fetch", 1)->invoke(d, self);
    EXPECT_EQ(d->calls, (std::vector<std::string>{"Speak", "Say hi", "Say hi x3", "Dog.Feed", "Fetch Rex"}));
    EXPECT_EQ(t.FindMethod("Say", 5), nullptr);

    // Without an argument count the lookup goes by name alone, which is enough for a method with a
    // single overload.
    const MethodInfo* legs = t.FindMethod("Legs");
    EXPECT_FALSE(legs->returnsVoid);
    EXPECT_EQ(legs->invoke(d, none).returned, Value(4));

    // The argument list is also an output: Grow stores legs + 1, so with 4 legs the 0 passed in
    // becomes 5.
    std::vector<Value> byRef{Value(0)};
    t.FindMethod("Grow")->invoke(d, byRef);
    EXPECT_EQ(byRef[0], Value(5));  // written back

    // A value that cannot be converted is reported through ok and error. The wording is compared
    // exactly, so changing the message breaks this test.
    std::vector<Value> wrong{Value(Vector3(1, 2, 3))};
    InvokeResult r = t.FindMethod("Say", 1)->invoke(d, wrong);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "Object of type 'Vector3' cannot be converted to type 'string'.");
}

TEST_F(Reflect, FieldsByNameAndEnumerationTables) {
    SceneObject* o = SceneObject::Create("Rex");
    Dog* d = o->AddComponent<Dog>();
    const FieldInfo* f = d->Type().FindField("legs");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->set(static_cast<Object*>(d), Value(3)));
    EXPECT_EQ(d->legs, 3);
    EXPECT_EQ(f->get(static_cast<Object*>(d)), Value(3));
    // A value of the wrong kind is refused through the return value.
    EXPECT_FALSE(f->set(static_cast<Object*>(d), Value("three")));

    const EnumInfo* mood = Registry::Instance().FindEnum("Mood");
    ASSERT_NE(mood, nullptr);
    EXPECT_EQ(*mood->NameOf(5), "Angry");
    int64_t v = 0;
    EXPECT_TRUE(mood->ValueOf("Sleepy", v));
    EXPECT_EQ(v, 6);
    EXPECT_FALSE(mood->ValueOf("sleepy", v));  // names are exact
    // A number without a name is printed as digits.
    EXPECT_EQ(mood->ToString(42), "42");
}

TEST_F(Reflect, SceneDataLoadsFieldsRecordsAndEnumsByName) {
    // The first Dog gives its mood by name, the second by number. The unknown field and the
    // unknown type are logged, and neither stops the other components from loading.
    LoadScene(R"({"objects": [{"name": "Rex", "components": [
        {"type": "Dog", "legs": 3, "mood": "Angry", "stats": {"hp": 7, "marks": [1, 2]}},
        {"type": "Dog", "mood": 6, "bogus": 1},
        {"type": "Nope"}]}]})");
    auto dogs = SceneObject::Find("Rex")->GetComponents<Dog>();
    ASSERT_EQ(dogs.size(), 2u);
    EXPECT_EQ(dogs[0]->legs, 3);
    EXPECT_EQ(dogs[0]->mood, Mood::Angry);
    EXPECT_EQ(dogs[0]->stats.hp, 7);
    // The data gives hp and marks but no speed: a nested record is filled in field by field, so
    // what is left out keeps its initial value.
    EXPECT_EQ(dogs[0]->stats.speed, 1.5f);
    EXPECT_EQ(dogs[0]->stats.marks, (std::vector<int>{1, 2}));
    EXPECT_EQ(dogs[1]->mood, Mood::Sleepy);
    EXPECT_TRUE(log.Contains("field \"bogus\": unknown field of Dog"));
    EXPECT_TRUE(log.Contains("unknown component type \"Nope\""));
}

// A number where a whole number is wanted used to be cast unchecked: 1e300 or a
// value past the field's type was undefined. Now the field keeps its default and
// the line names the file, the object and the field.
TEST_F(Reflect, OutOfRangeNumbersKeepTheDefaultAndNameTheirPlace) {
    // 4294967296 is 2^32, which would turn into 0 if merely cut to 32 bits. Pup holds the values
    // that must still pass: the lowest int32, and 5.0, which is written as a fraction but is
    // whole.
    LoadScene(R"({"objects": [
        {"name": "Rex", "id": 1e300, "layer": 1e300, "components": [
            {"type": "Dog", "legs": 1e300, "mood": -1e300, "stats": {"hp": 4294967296, "marks": [1, 1e19, 3]}}]},
        {"name": "Pup", "layer": 40, "components": [{"type": "Dog", "legs": -2147483648, "mood": 5.0}]}]})");
    Dog* rex = SceneObject::Find("Rex")->GetComponent<Dog>();
    ASSERT_NE(rex, nullptr);
    EXPECT_EQ(rex->legs, 4);
    EXPECT_EQ(rex->mood, Mood::Calm);
    EXPECT_EQ(rex->stats.hp, 10);
    // A refused list element becomes 0 and keeps its place, so the 3 after it stays at index 2.
    EXPECT_EQ(rex->stats.marks, (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(SceneObject::Find("Rex")->GetLayer(), 0);
    EXPECT_TRUE(log.Contains("object \"Rex\", field \"legs\": 1e+300 is out of range"));
    EXPECT_TRUE(log.Contains("object \"Rex\", field \"mood\": -1e+300 is out of range for Mood"));
    EXPECT_TRUE(log.Contains("field \"stats\": 4294967296 is out of range"));
    EXPECT_TRUE(log.Contains("\"id\" 1e+300 is not a whole number in range"));
    EXPECT_TRUE(log.Contains("object \"Pup\"") && log.Contains("layer 40 is outside 0..31"));
    Dog* pup = SceneObject::Find("Pup")->GetComponent<Dog>();
    EXPECT_EQ(pup->legs, INT32_MIN);
    EXPECT_EQ(pup->mood, Mood::Angry);
}

TEST(JsonNumbers, NarrowingIsCheckedAndNeverUndefined) {
    // fits32 says whether GetIntOf accepts the value for an int32_t; as64 is what AsInt returns,
    // with -7 standing for the fallback. The two can disagree: true is refused by GetIntOf, yet
    // AsInt gives 1.
    struct Case {
        const char* text;
        bool fits32;
        int64_t as64;  // AsInt(-7)
    };
    const Case cases[] = {
        {"12", true, 12},
        {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 2147483648},
        {"2.9", true, 2},  // the fraction is cut off
        {"-2.9", true, -2},
        {"9223372036854775807", false, INT64_MAX},
        {"-9223372036854775808", false, INT64_MIN},
        {"9223372036854775808", false, -7},   // past int64: a number, never wrapped
        {"18446744073709551615", false, -7},
        {"9.3e18", false, -7},
        {"1e300", false, -7},
        {"-1e300", false, -7},
        {"\"3\"", false, -7},
        {"true", false, 1},
    };
    for (const Case& c : cases) {
        Result<Json> j = Json::Parse(c.text);
        ASSERT_TRUE(j) << c.text;
        // A marker that no case produces, to show that a refused conversion leaves the output
        // untouched.
        int32_t i32 = 99;
        EXPECT_EQ(j->GetIntOf(i32), c.fits32) << c.text;
        if (!c.fits32) {
            EXPECT_EQ(i32, 99) << c.text;
        }
        EXPECT_EQ(j->AsInt(-7), c.as64) << c.text;
    }
    // JSON text has no spelling for NaN or infinity, so these are built directly. NaN compares
    // false with every bound, so a range check has to reject it explicitly.
    EXPECT_EQ(Json(std::nan("")).AsInt(-7), -7);
    EXPECT_EQ(Json(std::numeric_limits<double>::infinity()).AsInt(-7), -7);
    uint8_t small = 0;
    EXPECT_FALSE(Json(256).GetIntOf(small));
    EXPECT_TRUE(Json(255).GetIntOf(small));
    EXPECT_EQ(small, 255);
    int64_t bounded = 0;
    // Both bounds belong to the range: with 1 to 10, 11 is refused and 10 accepted.
    EXPECT_FALSE(Json(11).GetInt(bounded, 1, 10));
    EXPECT_TRUE(Json(10).GetInt(bounded, 1, 10));
    // out of double range the parser refuses the file, with a line and a column
    Result<Json> huge = Json::Parse("{\"x\": 1e309}");
    ASSERT_FALSE(huge);
    EXPECT_NE(huge.Error().find("line 1"), std::string::npos) << huge.Error();
}

TEST(JsonText, EveryWrittenStringIsValidUtf8ThatReadsBack) {
    // Each pair is the input and what must be read back; EF BF BD is U+FFFD, the replacement
    // character. The last case passes its length of 6, because otherwise the string would end at
    // the embedded NUL.
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain"},
        {"\xFF", "\xEF\xBF\xBD"},
        {"ok\xC3", "ok\xEF\xBF\xBD"},                 // cut at the end
        {"\xC3(", "\xEF\xBF\xBD("},                   // a lead byte without its follower
        {"\xF4\x90\x80\x80", std::string(12, '?')},  // past U+10FFFF: four replacements
        {"\xE2\x82\xAC \xF0\x9F\x8E\x88", "\xE2\x82\xAC \xF0\x9F\x8E\x88"},
        {std::string("nul\0in", 6), std::string("nul\0in", 6)},
    };
    for (const auto& [in, expected] : cases) {
        Json o = Json::MakeObject();
        o.Set(in, Json(in));  // keys go through the same writer
        const std::string text = o.Dump();
        Result<Json> back = Json::Parse(text);
        ASSERT_TRUE(back) << text;
        std::string want = expected;
        // Twelve question marks are only a marker in the table for four replacement characters of
        // three bytes each, one for each byte of the bad sequence.
        if (want == std::string(12, '?')) {
            want.clear();
            for (int i = 0; i < 4; ++i) want += "\xEF\xBF\xBD";
        }
        ASSERT_EQ(back->GetMembers().size(), 1u);
        EXPECT_EQ(back->GetMembers()[0].first, want);
        EXPECT_EQ(back->GetMembers()[0].second.AsString(), want);
    }
}
