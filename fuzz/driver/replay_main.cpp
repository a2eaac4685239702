// Runs a fuzz target once over every input it is given, the way the fuzzer replays a corpus, in the builds that do not
// link the fuzzer: so the sanitizers of an ordinary test build see each input that was once a finding.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

/// The files named, and those directly in each folder named, each folder's in the order of their names.
std::vector<fs::path> InputsNamedBy(int count, char** names) {
    std::vector<fs::path> inputs;
    for (int i = 1; i < count; ++i) {
        const fs::path name = names[i];
        if (!fs::is_directory(name)) {
            inputs.push_back(name);
            continue;
        }
        std::vector<fs::path> inside;
        for (const auto& entry : fs::directory_iterator(name))
            if (entry.is_regular_file()) inside.push_back(entry.path());
        std::ranges::sort(inside);
        inputs.insert(inputs.end(), inside.begin(), inside.end());
    }
    return inputs;
}

/// The whole file in a block of exactly its size, so that a read past the input's end meets the address sanitizer.
std::unique_ptr<std::uint8_t[]> Read(const fs::path& path, std::size_t& size) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw fs::filesystem_error("cannot open the input", path, std::make_error_code(std::errc::io_error));
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    if (file.bad())
        throw fs::filesystem_error("cannot read the input", path, std::make_error_code(std::errc::io_error));
    size = text.size();
    auto block = std::make_unique<std::uint8_t[]>(std::max<std::size_t>(size, 1));
    std::copy(text.begin(), text.end(), block.get());
    return block;
}

} // namespace

int main(int count, char** names) {
    if (count < 2) {
        std::fprintf(stderr, "Usage: %s INPUT_OR_FOLDER...\n", names[0]);
        return 2;
    }
    try {
        const auto inputs = InputsNamedBy(count, names);
        if (inputs.empty()) {
            std::fprintf(stderr, "No input was found.\n");
            return 2;
        }
        for (const auto& input : inputs) {
            std::size_t size = 0;
            const auto data = Read(input, size);
            std::fprintf(stderr, "Running %s\n", input.c_str());
            LLVMFuzzerTestOneInput(data.get(), size);
        }
        std::printf("%zu inputs passed.\n", inputs.size());
    } catch (const fs::filesystem_error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
    return 0;
}
