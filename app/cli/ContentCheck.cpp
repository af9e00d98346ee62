/*
 * Checks content by loading each file with the engine's and game's own loaders and turning
 * whatever they log into problem lines. ContentProblems builds a headless world, names the current
 * file to Problems, lets Checker choose a loader from the path, and collects the lines before
 * moving on. The log is the only channel: where a loader hands back an error, Checker logs it so
 * that the listener picks it up. CheckContent prints the result and turns it into an exit status.
 */
#include "app/cli/ContentCheck.h"

#include "game/audio/AudioTable.h"
#include "game/data/CSV.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/input/InputTimeline.h"
#include "engine/reflect/JsonPosition.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/text/FontSettings.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <typeindex>
#include <unistd.h>

namespace gkapp {
namespace {

namespace fs = std::filesystem;

bool EndsWith(const std::string& s, std::string_view end) { return s.size() >= end.size() && s.ends_with(end); }

// Collects the warnings and errors logged while one file is looked at, each as
// "path:line:column: message"; a message that names no file gets the file's path.
class Problems {
public:
    // The listener holds `this`, so the object has to stay where it is until the destructor
    // unregisters it. The console is switched off meanwhile, so that a problem is not printed
    // twice, and its former setting is kept for the destructor.
    Problems() {
        console = eng::Log::Console();
        eng::Log::SetConsole(false);
        listener = eng::Log::AddListener([this](const eng::LogMessage& m) {
            if (m.type == eng::LogType::Info) return;
            std::lock_guard lock(mutex);
            lines.push_back(Placed(m.text));
        });
    }
    ~Problems() {
        // The listener goes first, so no message can reach the members while they are being
        // destroyed.
        eng::Log::RemoveListener(listener);
        eng::Log::SetConsole(console);
    }
    void SetFile(std::string f) {
        std::lock_guard lock(mutex);
        file = std::move(f);
    }
    // Moving the vector out leaves `lines` empty, so each call returns only what was logged since
    // the one before.
    std::vector<std::string> Take() {
        std::lock_guard lock(mutex);
        return std::move(lines);
    }

private:
    // Runs inside the listener with the mutex already held. Locking again here would deadlock, as
    // std::mutex is not recursive.
    std::string Placed(const std::string& text) const {
        // "dir/file.ext:" or "dir/file.ext: " at the start: placed already
        const size_t colon = text.find(':');
        // "scenes/A.scene.json:3:5: bad value" has a dot before its first colon and no space
        // before it, so it stays as it is. "Scene 'A' is empty: skipped" has a space before the
        // colon and gets the current file put in front.
        if (colon != std::string::npos && text.find(' ') > colon && text.find('.') < colon) return text;
        return file + ": " + text;
    }

    // Guards `file` and `lines`, which the listener uses on whichever thread logs the message.
    std::mutex mutex;
    std::string file;
    std::vector<std::string> lines;
    int listener = 0;
    bool console = true;
};

// Scenes and templates are built in World::Current(), so a world has to exist before File() is
// called.
class Checker {
public:
    explicit Checker(const fs::path& root) : root(root) {}

    // The first match wins, so the order counts: AudioTable.csv is tested before the general .csv
    // rule, which would otherwise take it as a plain table. A file that matches no rule is passed
    // over without a message.
    void File(const std::string& rel) {
        const fs::path path = root / rel;
        if (EndsWith(rel, ".scene.json")) Scene(rel, path);
        else if (EndsWith(rel, ".template.json")) TemplateFile(rel);
        else if (rel == "resources/Sound/AudioTable.csv") AudioTableFile(rel, path);
        else if (EndsWith(rel, ".csv")) Table(rel, path);
        else if (EndsWith(rel, ".png")) Asset(typeid(eng::Sprite), rel, path);
        else if (EndsWith(rel, ".wav") || EndsWith(rel, ".ogg")) Asset(typeid(eng::AudioClip), rel, path);
        else if (rel.rfind("skeletons/", 0) == 0 && EndsWith(rel, ".json")) Asset(typeid(eng::SkeletonData), rel, path);
        else if (rel == "settings/fonts.json") (void)eng::FontSettings::LoadFile(path.string(), root.string());
        else if (rel == "settings/sorting-layers.json") eng::SortingLayer::Reload();
        else if (rel.rfind("input/", 0) == 0 && EndsWith(rel, ".json")) Timeline(rel, path);
    }

private:
    void Scene(const std::string& rel, const fs::path& path) {
        eng::Result<std::string> text = eng::ReadFile(path);
        // 11 is the length of ".scene.json", so "MainScene.scene.json" gives "MainScene".
        const std::string name = path.filename().string().substr(0, path.filename().string().size() - 11);
        if (!text) {
            eng::Log::Error(rel + ": " + text.Error());
            return;
        }
        eng::Result<eng::Json> doc = eng::Json::Parse(*text);
        if (!doc) {
            eng::Log::Error(eng::JsonErrorLine(rel, "Scene '" + name + "' couldn't be loaded: ", doc.Error()));
            return;
        }
        // The build's result is ignored; only what it logs counts as a problem.
        eng::Scene* scene = eng::World::Current()->CreateScene("check:" + name);
        (void)eng::SceneBuilder::BuildScene(*doc, *scene, rel);
        Drop(scene);
    }
    void TemplateFile(const std::string& rel) {
        // loaded by resource path as the game does: under resources/, without the extension
        const std::string key = rel.substr(10, rel.size() - 10 - 14);
        std::shared_ptr<const eng::Template> t = eng::Resources::LoadTemplate(key);
        if (!t) return;
        eng::Scene* scene = eng::World::Current()->CreateScene("check:" + key);
        (void)eng::SceneBuilder::BuildTree(t->Object(), scene, nullptr, rel);
        Drop(scene);
    }
    void Table(const std::string& rel, const fs::path& path) {
        eng::Result<std::string> text = eng::ReadFile(path);
        if (!text) eng::Log::Error(rel + ": " + text.Error());
        else (void)CSV(*text, rel);
    }
    void AudioTableFile(const std::string& rel, const fs::path& path) {
        eng::Result<std::string> text = eng::ReadFile(path);
        if (!text) {
            eng::Log::Error(rel + ": " + text.Error());
            return;
        }
        eng::Result<AudioTable> table = AudioTable::Parse(*text, "Sound/AudioTable", rel);
        if (!table) eng::Log::Error(rel + ": " + table.Error());
    }
    void Asset(std::type_index type, const std::string& rel, const fs::path& path) {
        // This line comes on top of anything the loader logged itself, so one broken asset can
        // give more than one problem.
        if (!eng::Resources::LoadResolvedFile(type, path, rel)) eng::Log::Error(rel + ": does not load");
    }
    void Timeline(const std::string& rel, const fs::path& path) {
        eng::Result<eng::InputTimeline> t = eng::InputTimeline::Load(path.string());
        if (!t) eng::Log::Error(rel + ": " + t.Error());
    }
    // The objects go without ever having been woken.
    void Drop(eng::Scene* scene) {
        // The unload has to come before the step; stepping first would run a frame with the
        // scene's objects still in it.
        eng::World::Current()->UnloadScene(scene);
        eng::World::Current()->Step();
    }

    fs::path root;
};

// Every file under the content root in path order, the content's own tools left out.
std::vector<std::string> ContentFiles(const fs::path& root) {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const std::string rel = fs::relative(it->path(), root).generic_string();
        // The whole relative path is compared, so only a top-level "tools" folder is left out;
        // "scenes/tools" would still be walked.
        if (it->is_directory() && rel == "tools") {
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file()) out.push_back(rel);
    }
    // Directory iteration has no fixed order; sorting makes two runs over the same tree report
    // alike.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

std::vector<std::string> ContentProblems(const std::string& contentRoot) {
    const fs::path root = fs::absolute(contentRoot);
    // Declared outside the block below so that it is already listening when the world is built and
    // still listening when the world is torn down.
    Problems problems;
    std::vector<std::string> out;
    {
        // a world of its own, with a throw-away data folder: the check writes nothing
        const fs::path data = fs::temp_directory_path() / ("gloamkite-check-" + std::to_string(::getpid()));
        eng::WorldConfig cfg;
        cfg.contentRoot = root.string();
        // The process id in the folder's name keeps two checks running at the same time apart.
        cfg.dataDir = data.string();
        cfg.headless = true;
        cfg.virtualClock = true;
        eng::World world(cfg);
        Checker checker(root);
        for (const std::string& rel : ContentFiles(root)) {
            problems.SetFile(rel);
            checker.File(rel);
            // Emptied after every file, which keeps the problems in the order of the visit.
            for (std::string& p : problems.Take()) out.push_back(std::move(p));
        }
        std::error_code ec;
        fs::remove_all(data, ec);
    }
    // Catches what the world logged while it was being destroyed at the end of the block.
    for (std::string& p : problems.Take()) out.push_back(std::move(p));
    return out;
}

int CheckContent(const std::string& contentRoot, FILE* out) {
    std::error_code ec;
    // With an error code, is_directory answers false for a path it cannot examine instead of
    // throwing.
    if (contentRoot.empty() || !fs::is_directory(contentRoot, ec)) {
        std::fprintf(stderr, "gloamkite: no content folder \"%s\"\n", contentRoot.c_str());
        return 2;
    }
    const std::vector<std::string> problems = ContentProblems(contentRoot);
    for (const std::string& p : problems) std::fprintf(out, "%s\n", p.c_str());
    return problems.empty() ? 0 : 1;
}

} // namespace gkapp
