/*
 * Gives a test a directory of its own, which is removed with all its content when the object goes,
 * and a way to read a whole file back.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kelvo::test {

class TempDirectory {
public:
    TempDirectory() {
        // mkdtemp writes the final name over the six X, so the path is taken from the string only
        // afterwards.
        std::string pattern = std::filesystem::temp_directory_path() / "kelvo-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make " + pattern);
        }
        path = pattern;
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    ~TempDirectory() {
        // With an error code remove_all reports failure without throwing, which a destructor must
        // not do.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path operator/(const std::string& name) const { return path / name; }

    std::filesystem::path path;
};

/// Empty when there is no such file.
inline std::string contentOf(const std::filesystem::path& file) {
    std::ostringstream content;
    // A file that could not be opened yields no characters, so the result stays empty.
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return content.str();
}

} // namespace kelvo::test
