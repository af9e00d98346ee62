#include "engine/reflect/Reg.h"
#include "engine/scene/Behaviour.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

enum class Mood { Calm = 0, Angry = 5, Sleepy = 6 };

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
    std::vector<std::string> calls;
    void Speak() { calls.push_back("Speak"); }
    void Say(std::string s) { calls.push_back("Say " + s); }
    void Say(std::string s, int times) { calls.push_back("Say " + s + " x" + std::to_string(times)); }
    int Legs() const { return legs; }
    void Grow(int& into) { into = legs + 1; }
    virtual void Feed() { calls.push_back("Animal.Feed"); }
};

class Dog : public Animal {
public:
    Dog() { sound = "woof"; }
    void Feed() override { calls.push_back("Dog.Feed"); }
    void Fetch(Animal* other) { calls.push_back(std::string("Fetch ") + (other ? other->GetName() : "nobody")); }
};

} // namespace

ENG_REGISTER(ReflectTestTypes) {
    RegisterEnum<Mood>("Mood", {{"Calm", 0}, {"Angry", 5}, {"Sleepy", 6}});
    Reg<Stats>("Stats").Field("hp", &Stats::hp).Field("speed", &Stats::speed).Field("marks", &Stats::marks);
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
    Reg<Dog, Animal>("Dog").Method("Fetch", &Dog::Fetch);
}

using Reflect = gktest::EngineTest;

TEST_F(Reflect, DefaultsComeFromAFreshInstanceAlongTheBaseChain) {
    const TypeInfo* dog = Registry::Instance().FindType("Dog");
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(dog->DefaultOf("legs").AsInt(), 4);
    EXPECT_EQ(dog->DefaultOf("sound").AsString(), "woof");
    EXPECT_EQ(dog->DefaultOf("mood").AsString(), "Calm");
    EXPECT_EQ(dog->DefaultOf("stats")["speed"].AsDouble(), 1.5);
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
    std::vector<Value> self{Value(static_cast<Object*>(d))};
    t.FindMethod("Fetch", 1)->invoke(d, self);
    EXPECT_EQ(d->calls, (std::vector<std::string>{"Speak", "Say hi", "Say hi x3", "Dog.Feed", "Fetch Rex"}));
    EXPECT_EQ(t.FindMethod("Say", 5), nullptr);

    const MethodInfo* legs = t.FindMethod("Legs");
    EXPECT_FALSE(legs->returnsVoid);
    EXPECT_EQ(legs->invoke(d, none).returned, Value(4));

    std::vector<Value> byRef{Value(0)};
    t.FindMethod("Grow")->invoke(d, byRef);
    EXPECT_EQ(byRef[0], Value(5));  // written back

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
    EXPECT_FALSE(f->set(static_cast<Object*>(d), Value("three")));

    const EnumInfo* mood = Registry::Instance().FindEnum("Mood");
    ASSERT_NE(mood, nullptr);
    EXPECT_EQ(*mood->NameOf(5), "Angry");
    int64_t v = 0;
    EXPECT_TRUE(mood->ValueOf("Sleepy", v));
    EXPECT_EQ(v, 6);
    EXPECT_FALSE(mood->ValueOf("sleepy", v));  // names are exact
    EXPECT_EQ(mood->ToString(42), "42");
}

TEST_F(Reflect, SceneDataLoadsFieldsRecordsAndEnumsByName) {
    LoadScene(R"({"objects": [{"name": "Rex", "components": [
        {"type": "Dog", "legs": 3, "mood": "Angry", "stats": {"hp": 7, "marks": [1, 2]}},
        {"type": "Dog", "mood": 6, "bogus": 1},
        {"type": "Nope"}]}]})");
    auto dogs = SceneObject::Find("Rex")->GetComponents<Dog>();
    ASSERT_EQ(dogs.size(), 2u);
    EXPECT_EQ(dogs[0]->legs, 3);
    EXPECT_EQ(dogs[0]->mood, Mood::Angry);
    EXPECT_EQ(dogs[0]->stats.hp, 7);
    EXPECT_EQ(dogs[0]->stats.speed, 1.5f);
    EXPECT_EQ(dogs[0]->stats.marks, (std::vector<int>{1, 2}));
    EXPECT_EQ(dogs[1]->mood, Mood::Sleepy);
    EXPECT_TRUE(log.Contains("field \"bogus\": unknown field of Dog"));
    EXPECT_TRUE(log.Contains("unknown component type \"Nope\""));
}
