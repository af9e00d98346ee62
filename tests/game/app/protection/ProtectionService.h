#pragma once
// A stand-in for the protection web service on 127.0.0.1: "/isHoliday",
// "/VerifyIdcard" and "/Privacy/Privacy_CN.txt". By default a number of 18
// characters whose first two are not "99", with a name, is verified and echoed
// back; tests may set the replies and read what arrived.

#include "tests/engine/net/TestServer.h"

#include <mutex>
#include <string>

namespace prottest {

class ProtectionService {
public:
    std::string holidayBody = "0";
    std::string verifyBody;  // when set, the verification reply as it stands
    int verifyStatus = 200;
    bool holdVerify = false;  // never answer (until teardown)
    int policyDelayMs = 0;
    std::string policy = "隐私政策\n\n本游戏只在设备上保存您的出生日期，用于未成年人游戏时间保护。";

    ProtectionService() {
        auto& s = server.Server();
        s.Get("/isHoliday", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex);
            res.set_content(holidayBody, "text/plain");
        });
        s.Get("/VerifyIdcard", [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard lock(mutex);
                lastTarget = req.target;
                lastCard = req.get_param_value("cardNo");
                lastName = req.get_param_value("realName");
                ++verifyCount;
            }
            if (holdVerify) {
                server.HoldUntilReleased(std::chrono::seconds(30));
                return;
            }
            std::lock_guard lock(mutex);
            res.status = verifyStatus;
            if (!verifyBody.empty()) {
                res.set_content(verifyBody, "application/json");
                return;
            }
            const bool ok = lastCard.size() == 18 && lastCard.rfind("99", 0) != 0 && !lastName.empty();
            res.set_content(ok ? R"({"result":"1","isok":true,"idcard":")" + lastCard + "\"}"
                               : std::string(R"({"result":"0","isok":false})"),
                            "application/json");
        });
        s.Get("/Privacy/Privacy_CN.txt", [this](const httplib::Request&, httplib::Response& res) {
            if (policyDelayMs > 0) server.HoldUntilReleased(std::chrono::milliseconds(policyDelayMs));
            std::lock_guard lock(mutex);
            res.set_content(policy, "text/plain; charset=utf-8");
        });
    }

    bool Start() { return server.Start(); }
    int Port() const { return server.Port(); }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(server.Port()); }
    httplib::Server& Server() { return server.Server(); }

    std::string LastTarget() {
        std::lock_guard lock(mutex);
        return lastTarget;
    }
    int VerifyCount() {
        std::lock_guard lock(mutex);
        return verifyCount;
    }

private:
    nettest::TestServer server;
    std::mutex mutex;
    std::string lastTarget, lastCard, lastName;
    int verifyCount = 0;
};

} // namespace prottest
