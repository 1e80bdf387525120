// The fuzz targets outside the fuzz build: each argument, a file or a folder of files, is fed to the target
// once. A reader that breaks on a kept input crashes this program, and the test with it.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace
{

void Replay(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(stream), {}};
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

int ReplayAll(const std::filesystem::path& path)
{
    if (!std::filesystem::is_directory(path))
    {
        Replay(path);
        return 1;
    }
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(path))
        count += entry.is_regular_file() ? ReplayAll(entry.path()) : 0;
    return count;
}

} // namespace

int main(int argc, char** argv)
{
    int count = 0;
    for (int i = 1; i < argc; ++i)
        count += ReplayAll(argv[i]);
    std::printf("%d inputs replayed\n", count);
    return count > 0 ? 0 : 1; // an empty corpus proves nothing
}
