// Replays saved inputs through a fuzz target without libFuzzer, so that every build
// (g++ included) runs the corpus and each past crash as an ordinary test:
//   replay_TARGET DIR_OR_FILE...
// Folders are read in name order; a folder that does not exist is skipped. It fails
// when no input was found at all, so that a lost corpus does not pass quietly.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const fs::path p(argv[i]);
        std::error_code ec;
        if (fs::is_directory(p, ec)) {
            std::vector<fs::path> files;
            for (const auto& e : fs::recursive_directory_iterator(p, ec))
                if (e.is_regular_file() && e.path().filename() != "README.md") files.push_back(e.path());
            std::sort(files.begin(), files.end());
            inputs.insert(inputs.end(), files.begin(), files.end());
        } else if (fs::is_regular_file(p, ec)) {
            inputs.push_back(p);
        }
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "no inputs found\n");
        return 1;
    }
    for (const fs::path& p : inputs) {
        std::ifstream in(p, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        // the input in a buffer of its own size, so that a read past it is caught
        std::vector<uint8_t> buffer(bytes.begin(), bytes.end());
        std::fprintf(stderr, "input %s (%zu bytes)\n", p.string().c_str(), buffer.size());
        LLVMFuzzerTestOneInput(buffer.data(), buffer.size());
    }
    std::printf("replayed %zu inputs\n", inputs.size());
    return 0;
}
