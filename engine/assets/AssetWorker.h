#pragma once
// The asset store's background thread and the jobs it runs. A job finds the file
// of a key (the key itself, else the key with each extension of its type's loader)
// and, when the loader is thread-safe, loads it there too; otherwise the store
// loads the found file on the main thread. Results are read only after Ready().

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

namespace eng {

struct AssetJob {
    AssetJob(std::type_index type) : type(type) {}

    // Input, fixed before the job is posted.
    std::filesystem::path root;           // content root, absolute
    std::string key;                      // normalised, already checked against the root
    std::vector<std::string> extensions;  // of the type's loader, tried after the bare key
    std::type_index type;
    bool loadOnWorker = false;            // the type's loader is thread-safe

    // Set by the store when nobody wants the result any more; the worker then skips it.
    std::atomic<bool> abandoned{false};

    // Output, valid once Ready().
    bool skipped = false;                 // abandoned before it ran
    std::filesystem::path file;           // empty: no file for the key
    std::string fileKey;                  // the file's path under the root
    std::shared_ptr<const void> asset;    // loaded on the worker
    std::string error;

    bool Ready() const;
    void Wait() const;
    // Runs the job (on whichever thread calls it) and marks it ready.
    void Run();

private:
    mutable std::mutex mutex;
    mutable std::condition_variable cv;
    bool done = false;
};

// Loads a resolved file with the Resources loader of type. On failure returns
// nullptr and sets error to the first error the loader logged on this thread (or
// a plain reason when it logged none).
std::shared_ptr<const void> LoadAssetFile(std::type_index type, const std::filesystem::path& file,
                                          const std::string& key, std::string& error);

// One background thread that runs posted jobs in order. The destructor stops it;
// jobs still queued then are dropped without running.
class AssetWorker {
public:
    AssetWorker() = default;
    ~AssetWorker();
    AssetWorker(const AssetWorker&) = delete;
    AssetWorker& operator=(const AssetWorker&) = delete;

    // Queues a job; the thread starts on the first one.
    void Post(std::shared_ptr<AssetJob> job);

private:
    void Loop();
    std::mutex mutex;
    std::condition_variable cv;
    std::deque<std::shared_ptr<AssetJob>> queue;
    bool stopping = false;
    std::thread thread;
};

} // namespace eng
