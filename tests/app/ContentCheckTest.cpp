// `gloamkite --check`: a small broken content tree gives exactly its problems,
// each with file, line and column; the shipped content gives none. The running
// game's loaders name the same places.

#include "app/cli/ContentCheck.h"
#include "tests/app/RunExecutable.h"

#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

fs::path Broken() { return gktest::SourceDir() / "tests/app/data/broken-content"; }

const std::vector<std::string> kBrokenProblems = {
    // the table's own message, with the file and the record's first line beside it (line 3 holds two)
    "resources/Config/table.csv:7:1: 【CSV错误】数据和Header数量不一致:1005|short",
    "scenes/Broken.scene.json:4:1: Scene 'Broken' couldn't be loaded: syntax error while parsing value - unexpected end "
    "of input; expected '[', '{', or a literal",
    // the second of two objects called "Label": the path tells them apart
    "scenes/Two.scene.json:9:26: object \"Canvas/Panel/Label\", field \"colour\": unknown field of CanvasText",
    "scenes/Two.scene.json:11:25: object \"Sky\", field \"type\": unknown member \"Slised\" of Image.Type",
    "scenes/Two.scene.json:12:34: object \"Sky\", field \"sprite\": missing asset \"resources/ui/nothing.png\"",
    "scenes/Two.scene.json:13:26: object \"Sky\", field \"targetGraphic\": no object or component with id 99",
};

} // namespace

TEST(ContentCheck, ABrokenTreeGivesEachProblemWithFileLineAndColumn) {
    const apptest::Ran r = apptest::RunGame("--check --content '" + Broken().string() + "'");
    EXPECT_EQ(r.status, 1);
    std::string expected;
    for (const std::string& l : kBrokenProblems) expected += l + "\n";
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(r.err, "");
}

TEST(ContentCheck, TheShippedContentIsClean) {
    const apptest::Ran r = apptest::RunGame("--check --content=" + (gktest::SourceDir() / "content").string());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
}

TEST(ContentCheck, AMissingFolderIsACommandLineError) {
    const apptest::Ran r = apptest::RunGame("--check --content /nonexistent/content");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("no content folder"), std::string::npos);
}

// The game itself, loading the broken scene, logs the lines the check prints.
class BrokenSceneInTheGame : public gktest::EngineTest {
protected:
    eng::WorldConfig Config() override {
        eng::WorldConfig c = EngineTest::Config();
        c.contentRoot = Broken().string();
        return c;
    }
};

TEST_F(BrokenSceneInTheGame, LoadingLogsTheSamePlaces) {
    ASSERT_TRUE(eng::SceneManager::LoadScene("Two"));
    EXPECT_FALSE(eng::SceneManager::LoadScene("Broken"));
    std::vector<std::string> logged;
    for (const auto& l : log.Lines())
        if (l.type != eng::LogType::Info) logged.push_back(l.text);
    const std::vector<std::string> expected(kBrokenProblems.begin() + 2, kBrokenProblems.end());
    std::vector<std::string> want = expected;
    want.push_back(kBrokenProblems[1]);
    EXPECT_EQ(logged, want);
}
