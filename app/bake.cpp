// gk_bake: the offline authoring step of a streamed level. Lays the strip out
// for the reference camera and writes the stored lists into the scene file:
//   gk_bake content/scenes/LevelWorld.scene.json
// The file is read, baked in a headless world over the shipped content and
// written back in place (atomically: a temporary file, then a rename).

#include "game/tools/DragManagerTool.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gk_bake SCENE_FILE\n");
        return 2;
    }
    const std::string path = argv[1];
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "gk_bake: cannot read %s\n", path.c_str());
        return 1;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    eng::WorldConfig config;
    config.contentRoot = GK_DEFAULT_CONTENT;
    eng::World world(config);
    eng::Result<std::string> baked = DragManagerTool::BakeSceneText(text, path);
    if (!baked) {
        std::fprintf(stderr, "gk_bake: %s\n", baked.Error().c_str());
        return 1;
    }
    const std::string temp = path + ".baking";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << *baked << "\n";
        if (!out.flush()) {
            std::fprintf(stderr, "gk_bake: cannot write %s\n", temp.c_str());
            return 1;
        }
    }
    std::filesystem::rename(temp, path);
    std::printf("gk_bake: %s baked\n", path.c_str());
    return eng::Log::ErrorCount() > 0 ? 1 : 0;
}
