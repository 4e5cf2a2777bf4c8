#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

/// What neither SDL nor the standard library offers. Each operating system has a folder that implements it.
namespace kelvo::os {

std::string machineModel();

/// Writes the file so that a kill or a power cut at any moment leaves the old content or the new.
/// Throws `std::system_error` when it cannot.
void replaceFile(const std::filesystem::path& file, const std::string& content);

/// Whether a TCP connection can be opened within the time, the name look-up included.
bool canConnect(const std::string& host, std::uint16_t port, std::chrono::milliseconds patience);

/// Runs an action that does not throw with stderr shut, for libraries that write there unasked.
void withoutStderr(const std::function<void()>& action);

} // namespace kelvo::os
