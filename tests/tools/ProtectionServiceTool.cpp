// fake_protection_service: the protection web service's three paths on
// 127.0.0.1 for a local headless run of the game (docs/protection.md):
//   fake_protection_service [--holiday BODY]
// prints "http://127.0.0.1:PORT" and serves until its standard input closes.

#include "tests/game/app/protection/ProtectionService.h"

#include <cstdio>
#include <cstring>
#include <iostream>

int main(int argc, char** argv) {
    prottest::ProtectionService service;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--holiday") == 0) service.holidayBody = argv[++i];
    if (!service.Start()) {
        std::fprintf(stderr, "fake_protection_service: no port on 127.0.0.1\n");
        return 1;
    }
    std::printf("%s\n", service.Address().c_str());
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {}
    return 0;
}
