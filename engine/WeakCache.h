#pragma once

#include <map>
#include <memory>
#include <string>

namespace kelvo {

/// Lets the users of one file share one loaded copy, which is freed with the last of them.
template <class Resource> class WeakCache {
public:
    template <class Load> std::shared_ptr<const Resource> get(const std::string& file, Load load) {
        auto& entry = entries[file];
        auto resource = entry.lock();
        if (!resource) {
            resource = load();
            entry = resource;
        }
        return resource;
    }

private:
    std::map<std::string, std::weak_ptr<const Resource>> entries;
};

} // namespace kelvo
