/*
 * Reads and writes small files, with a map in memory that stands in for the disk when a write
 * fails.
 */
#include "platform/DataDirectory.h"

#include "platform/os.h"
#include "platform/report.h"

#include <fstream>
#include <sstream>
#include <utility>

namespace kelvo {

std::optional<std::string> DataDirectory::read(const std::string& name) {
    // A kept copy is newer than the file on disk, whose replacement failed, so it comes first.
    if (const auto kept = unsaved.find(name); kept != unsaved.end()) {
        return kept->second;
    }
    // Without this, the name alone would be looked up in the working directory.
    if (directory.empty()) {
        return std::nullopt;
    }
    const std::ifstream file(directory / name, std::ios::binary);
    std::ostringstream content;
    // Inserting a buffer that yields no characters sets the failbit of content, which is how a
    // missing file gives nothing.
    content << file.rdbuf();
    return content ? std::optional(content.str()) : std::nullopt;
}

void DataDirectory::write(const std::string& name, const std::string& content) {
    try {
        std::filesystem::create_directories(directory);
        os::replaceFile(directory / name, content);
        // The disk is up to date again, so later reads must go there.
        unsaved.erase(name);
    } catch (const std::system_error& error) {
        unsaved[name] = content;
        if (!std::exchange(hasReported, true)) {
            report("cannot write to the data directory " + directory.string() + " (" + error.code().message() +
                   "); settings last for this run only");
        }
    }
}

} // namespace kelvo
