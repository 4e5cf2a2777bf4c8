#pragma once

#include "engine/host/Files.h"

#include <filesystem>
#include <map>

namespace kelvo {

/// Keeps the game's files in a directory, which it creates when it first writes.
/// If it cannot write, it says so once and keeps the files in memory for this run.
/// An empty path stands for no directory at all.
class DataDirectory final : public Files {
public:
    explicit DataDirectory(std::filesystem::path path) : directory(std::move(path)) {}

    std::optional<std::string> read(const std::string& name) override;
    void write(const std::string& name, const std::string& content) override;

private:
    std::filesystem::path directory;
    std::map<std::string, std::string> unsaved;
    bool hasReported = false;
};

} // namespace kelvo
