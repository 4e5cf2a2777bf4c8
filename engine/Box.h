#pragma once

#include "engine/host/Files.h"

#include <cstdint>

namespace kelvo {

using WholeNumber = std::int64_t;

/// One stored value, a `std::string` or a `WholeNumber`, under a key of a JSON file.
///
/// A file that is damaged and a value of another type both count as absent. A number too large for
/// `WholeNumber` reads as the nearest one that is not.
template <class Value> class Box {
public:
    /// The box `NAME.json`, which holds `{"NAME": value}`.
    Box(Files& storage, const std::string& name) : Box(storage, name + ".json", name) {}
    /// One key of a settings file; the file's other keys are kept.
    Box(Files& storage, std::string fileName, std::string keyName);

    std::optional<Value> get() const;
    /// Saves at once.
    void set(const Value& value);
    void setIfAbsent(const Value& value);

private:
    Files& files;
    std::string file;
    std::string key;
};

} // namespace kelvo
