#pragma once
// A cpp-httplib server on 127.0.0.1 at a port the system picks, listening on its
// own thread from Start() until the object dies. Handlers that hold a reply back
// wait on Released(), so teardown never waits for a long sleep.

#include "tests/engine/net/TestCertificates.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>

namespace nettest {

// A proxy from the environment would swallow requests to the local server.
inline const bool noProxy = [] {
    ::setenv("no_proxy", "127.0.0.1,localhost", 1);
    ::setenv("NO_PROXY", "127.0.0.1,localhost", 1);
    return true;
}();

class TestServer {
public:
    enum class Kind { Http, Https };

    explicit TestServer(Kind kind = Kind::Http) : kind_(kind) {
        if (kind == Kind::Http) {
            server_ = std::make_unique<httplib::Server>();
        } else {
            // The server reads its certificate and key from files.
            dir_ = std::filesystem::temp_directory_path() /
                   ("gk-net-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
            std::filesystem::create_directories(dir_);
            Write(dir_ / "cert.pem", ServerCertPem);
            Write(dir_ / "key.pem", ServerKeyPem);
            server_ = std::make_unique<httplib::SSLServer>((dir_ / "cert.pem").c_str(), (dir_ / "key.pem").c_str());
        }
    }

    ~TestServer() {
        released_ = true;
        if (thread_.joinable()) {
            server_->stop();
            thread_.join();
        }
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }

    httplib::Server& Server() { return *server_; }

    // Binds and starts serving; false when no port could be had.
    bool Start() {
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) return false;
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // stop() is a no-op until the loop runs, so teardown must not come first.
        while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return true;
    }

    int Port() const { return port_; }
    std::string Url(const std::string& pathAndQuery, const std::string& host = "127.0.0.1") const {
        return std::string(kind_ == Kind::Http ? "http" : "https") + "://" + host + ":" + std::to_string(port_) +
               pathAndQuery;
    }

    // Blocks a handler until teardown or the given time, whichever comes first.
    void HoldUntilReleased(std::chrono::milliseconds most = std::chrono::seconds(10)) const {
        auto end = std::chrono::steady_clock::now() + most;
        while (!released_ && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

private:
    static void Write(const std::filesystem::path& p, const char* text) { std::ofstream(p) << text; }

    Kind kind_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::filesystem::path dir_;
    std::atomic<bool> released_{false};
    int port_ = 0;
    static inline std::atomic<int> counter_{0};
};

} // namespace nettest
