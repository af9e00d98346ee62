#include "engine/resources/Resources.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

using ResourcesTest = gktest::EngineTest;

TEST_F(ResourcesTest, PathsThatLeaveTheContentRootAreRefused) {
    WriteContent("resources/Config/language.csv", "id,file,name\n");
    std::ofstream(root / "secret.txt") << "no";
    EXPECT_EQ(*Resources::LoadText("Config/language"), "id,file,name\n");
    for (const char* bad : {"../secret.txt", "/etc/passwd", "resources/../../secret.txt", "a\\b"}) {
        EXPECT_FALSE(Resources::Resolve(bad)) << bad;
        EXPECT_FALSE(Resources::ReadFile(bad)) << bad;
    }
    EXPECT_FALSE(Resources::LoadText("../../secret"));
    EXPECT_TRUE(log.Contains("Refused content path"));
    // a link inside the content that points outside is refused too
    std::filesystem::create_directory_symlink(root, contentDir / "resources" / "escape");
    EXPECT_FALSE(Resources::ReadFile("resources/escape/secret.txt"));
}

TEST_F(ResourcesTest, ScenesExistByName) {
    WriteContent("scenes/LevelMenu.scene.json", "{\"objects\": []}");
    EXPECT_TRUE(Resources::SceneExists("LevelMenu"));
    EXPECT_FALSE(Resources::SceneExists("LevelNope"));
    EXPECT_FALSE(Resources::SceneExists("../scenes/LevelMenu"));
}

// The check used to run on the path without its extension, then open path plus
// extension: a table made a link to an outside file was read without a word.
TEST_F(ResourcesTest, ALinkThatIsTheFileItselfIsCheckedWithItsExtension) {
    std::ofstream(root / "outside.csv") << "id,dialog\n1,stolen\n";
    std::filesystem::create_directories(contentDir / "resources" / "Config");
    std::filesystem::create_symlink(root / "outside.csv", contentDir / "resources" / "Config" / "dialog_en.csv");
    EXPECT_FALSE(Resources::LoadText("Config/dialog_en"));
    EXPECT_FALSE(Resources::FindResource("Config/dialog_en", {".csv"}));
    EXPECT_TRUE(log.Contains("Refused content path \"resources/Config/dialog_en.csv\": leaves the content root"));
    // a link that stays inside is followed as before
    WriteContent("resources/Config/real.csv", "id,dialog\n");
    std::filesystem::create_symlink(contentDir / "resources" / "Config" / "real.csv", contentDir / "resources" / "Config" / "alias.csv");
    EXPECT_EQ(*Resources::LoadText("Config/alias"), "id,dialog\n");
}
