/*
 * Stores single values in JSON files. Each access reads and parses the whole file, with no copy
 * kept between calls, and a write puts back the full document with one key changed.
 */
#include "engine/Box.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace kelvo {
namespace {

using nlohmann::json;

json readObject(Files& files, const std::string& file) {
    // Writing JSON recurses, so a file that nests without end must not get as far as that.
    constexpr int deepestNesting = 64;
    bool isTooDeep = false;
    const auto watchDepth = [&](int depth, json::parse_event_t, const json&) {
        isTooDeep = isTooDeep || depth > deepestNesting;
        return true;
    };
    // With exceptions turned off, text that does not parse gives a value that is no object, so it
    // ends as an empty object, like a file that cannot be read.
    json document = json::parse(files.read(file).value_or(""), watchDepth, false);
    return document.is_object() && !isTooDeep ? std::move(document) : json::object();
}

template <class Value> std::optional<Value> convert(const json& value);

template <> std::optional<std::string> convert(const json& value) {
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

template <> std::optional<WholeNumber> convert(const json& value) {
    using Limits = std::numeric_limits<WholeNumber>;
    if (!value.is_number()) {
        return std::nullopt;
    }
    const auto number = value.get<double>();
    // 3.0 counts as the whole number 3, but 3.5 as absent.
    if (number != std::trunc(number)) {
        return std::nullopt;
    }
    // The largest WholeNumber rounds up to 2^63 as a double, hence `>=`. What passes is read again
    // from the JSON, since a double is not exact above 2^53.
    if (std::abs(number) >= static_cast<double>(Limits::max())) {
        return number > 0 ? Limits::max() : Limits::min();
    }
    return value.get<WholeNumber>();
}

} // namespace

template <class Value>
Box<Value>::Box(Files& storage, std::string fileName, std::string keyName)
    : files(storage), file(std::move(fileName)), key(std::move(keyName)) {}

template <class Value> std::optional<Value> Box<Value>::get() const {
    // A missing key becomes null in this temporary document only, and null converts to nothing.
    return convert<Value>(readObject(files, file)[key]);
}

template <class Value> void Box<Value>::set(const Value& value) {
    json document = readObject(files, file);
    document[key] = value;
    files.write(file, document.dump() + '\n');
}

template <class Value> void Box<Value>::setIfAbsent(const Value& value) {
    if (!get()) {
        set(value);
    }
}

template class Box<std::string>;
template class Box<WholeNumber>;

} // namespace kelvo
