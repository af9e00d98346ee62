// Run settings by name: "NAME=VALUE" split at the first '=', later values win.

#include "engine/core/RunSettings.h"

#include <gtest/gtest.h>

TEST(RunSettings, AssignmentsAndLookUps) {
    // name and value are compared only where ok is true, so the empty strings in the refused rows
    // say nothing about what a failed parse leaves in its outputs.
    struct Case {
        const char* text;
        bool ok;
        const char* name;
        const char* value;
    } cases[] = {{"protection=on", true, "protection", "on"},
                 {"protection.service=http://127.0.0.1:8/a?b=c", true, "protection.service", "http://127.0.0.1:8/a?b=c"},
                 {"empty=", true, "empty", ""},
                 {"=x", false, "", ""},
                 {"novalue", false, "", ""}};
    for (const Case& c : cases) {
        std::string name, value;
        EXPECT_EQ(eng::RunSettings::ParseAssignment(c.text, name, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(name, c.name);
            EXPECT_EQ(value, c.value);
        }
    }
    // Settings are shared by the whole process. Clearing first keeps leftovers out of the count of
    // 1 below, and clearing last keeps this value out of other tests.
    eng::RunSettings::Clear();
    EXPECT_FALSE(eng::RunSettings::Get("protection"));
    eng::RunSettings::Set("protection", "off");
    eng::RunSettings::Set("protection", "on");
    EXPECT_EQ(eng::RunSettings::Get("protection"), "on");
    EXPECT_EQ(eng::RunSettings::All().size(), 1u);
    eng::RunSettings::Clear();
}
