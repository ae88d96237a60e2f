#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/platform/FileUtils.h"

namespace engine {

// What was read from files, kept by the name it was asked for, so that asking again needs no
// look at the disk. A change of the file utilities' search paths empties the cache, since a
// name may then stand for another file.
template <typename T>
class FileCache {
public:
    // The kept value of `name`, or null.
    std::shared_ptr<const T> find(const std::string& name)
    {
        const unsigned int version = FileUtils::getInstance()->getSearchPathsVersion();
        if (version != _searchPathsVersion) {
            _items.clear();
            _searchPathsVersion = version;
        }
        auto found = _items.find(name);
        return found != _items.end() ? found->second : nullptr;
    }
    void keep(const std::string& name, std::shared_ptr<const T> value) { _items[name] = std::move(value); }
    void clear() { _items.clear(); }
    std::size_t size() const { return _items.size(); }

private:
    std::unordered_map<std::string, std::shared_ptr<const T>> _items;
    unsigned int _searchPathsVersion = 0;
};

} // namespace engine
