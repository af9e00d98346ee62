#include "engine/assets/AssetWorker.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace fs = std::filesystem;

namespace eng {
namespace {

// Loaders report why they failed only through the log; a listener keeps the first
// error or warning written on the loading thread while a load runs, so the
// handle can show it.
thread_local std::string* tCapture = nullptr;

void EnsureCaptureListener() {
    static const int id = Log::AddListener([](const LogMessage& m) {
        if (tCapture && tCapture->empty() && m.type != LogType::Info) *tCapture = m.text;
    });
    (void)id;
}

} // namespace

std::shared_ptr<const void> LoadAssetFile(std::type_index type, const fs::path& file, const std::string& key,
                                          std::string& error) {
    EnsureCaptureListener();
    std::string logged;
    std::string* outer = tCapture;
    tCapture = &logged;
    std::shared_ptr<const void> asset;
    try {
        asset = Resources::LoadResolvedFile(type, file, key);
    } catch (const std::exception& e) {
        logged = e.what();
    } catch (...) {
        logged = "the loader threw";
    }
    tCapture = outer;
    if (!asset) error = "\"" + key + "\" could not be loaded" + (logged.empty() ? std::string() : ": " + logged);
    return asset;
}

bool AssetJob::Ready() const {
    std::lock_guard lock(mutex);
    return done;
}

void AssetJob::Wait() const {
    std::unique_lock lock(mutex);
    cv.wait(lock, [this] { return done; });
}

void AssetJob::Run() {
    if (abandoned.load()) {
        skipped = true;
    } else {
        // the bare key first, then the key with each extension of the loader
        std::vector<std::string> candidates{key};
        for (const auto& ext : extensions) candidates.push_back(key + ext);
        std::error_code ec;
        bool refused = false;
        for (const auto& c : candidates) {
            // each candidate on its own: any of them may be a link that leads outside
            auto p = Resources::Resolve(root, c);
            if (!p) {
                refused = refused || c == key;
                continue;
            }
            if (fs::is_regular_file(*p, ec)) {
                file = *p;
                fileKey = c;
                break;
            }
        }
        if (file.empty())
            error = refused ? "refused key \"" + key + "\": not a path inside the content root"
                            : "no file for the key \"" + key + "\"";
        else if (loadOnWorker) asset = LoadAssetFile(type, file, fileKey, error);
    }
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    cv.notify_all();
}

AssetWorker::~AssetWorker() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
        queue.clear();
    }
    cv.notify_all();
    if (thread.joinable()) thread.join();
}

void AssetWorker::Post(std::shared_ptr<AssetJob> job) {
    {
        std::lock_guard lock(mutex);
        queue.push_back(std::move(job));
        if (!thread.joinable()) thread = std::thread([this] { Loop(); });
    }
    cv.notify_one();
}

void AssetWorker::Loop() {
    for (;;) {
        std::shared_ptr<AssetJob> job;
        {
            std::unique_lock lock(mutex);
            cv.wait(lock, [this] { return stopping || !queue.empty(); });
            if (stopping) return;
            job = std::move(queue.front());
            queue.pop_front();
        }
        job->Run();
    }
}

} // namespace eng
