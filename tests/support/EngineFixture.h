#pragma once
// A headless world per test on the virtual clock, with a temporary data folder
// and content root, and helpers to write content, load scenes from JSON, step
// frames and collect log lines.

#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SourceDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

namespace gktest {

inline std::filesystem::path MakeTempDir(const std::string& tag) {
    static std::atomic<int> counter{0};
    std::random_device rd;
    auto p = std::filesystem::temp_directory_path() /
             ("gk-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(rd() % 100000));
    std::filesystem::create_directories(p);
    return p;
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = MakeTempDir("test");
        dataDir = root / "data";
        contentDir = root / "content";
        std::filesystem::create_directories(dataDir);
        std::filesystem::create_directories(contentDir / "scenes");
        std::filesystem::create_directories(contentDir / "resources");
        eng::Prefs::Reset();
        MakeWorld();
    }
    void TearDown() override {
        world.reset();
        // Every process-wide holder back to launch (each registers its own reset), so
        // the next test starts as the first did; a fixture may still set the screen
        // or the language before calling SetUp.
        eng::ResetRegistry::ResetAll();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    // Content root defaults to the temporary folder; UseShippedContent points it at content/.
    virtual eng::WorldConfig Config() {
        eng::WorldConfig c;
        c.contentRoot = contentDir.string();
        c.dataDir = dataDir.string();
        c.virtualClock = true;
        c.headless = true;
        return c;
    }
    void MakeWorld() {
        world.reset();
        world = std::make_unique<eng::World>(Config());
    }
    void Step(int frames = 1) { world->Step(frames); }
    void WriteContent(const std::string& rel, const std::string& text) {
        auto p = contentDir / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    eng::Scene* LoadScene(const std::string& json, const std::string& name = "Test") {
        return eng::SceneManager::LoadSceneFromJson(name, json);
    }

    std::filesystem::path root, dataDir, contentDir;
    std::unique_ptr<eng::World> world;
    LogCapture log;
};

} // namespace gktest
