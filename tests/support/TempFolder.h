#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace support
{

/// A fresh folder under the system's temporary folder, removed with everything in it at the end of the test.
class TempFolder
{
public:
    TempFolder()
        : _path(std::filesystem::temp_directory_path() / ("quorendil-test-" + std::to_string(std::random_device()())))
    {
        std::filesystem::create_directories(_path);
    }
    ~TempFolder()
    {
        std::error_code error;
        std::filesystem::permissions(_path, std::filesystem::perms::owner_all, error);
        std::filesystem::remove_all(_path, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }
    [[nodiscard]] std::filesystem::path operator/(const std::filesystem::path& relative) const
    {
        return _path / relative;
    }

private:
    std::filesystem::path _path;
};

} // namespace support
