#pragma once

#include <string>

namespace engine {

class ActionTimeline;
class Node;

// Reads layout files: our JSON format (assets/layouts/README.md). The game names layout files by
// their ".csb" names; such a file holds the JSON text under that very name. Files are found
// through the file utilities' search paths.
//
// A missing or malformed file gives an empty node (or an empty timeline) and one log line, never
// null. A file is parsed once and kept until the cache is purged or the search paths change (a
// file changed on disk meanwhile is not read again); every createNode builds a fresh tree from
// it without touching the disk.
class CSLoader {
public:
    static CSLoader* getInstance();

    // An autoreleased node tree.
    static Node* createNode(const std::string& filename);
    // The file's timeline, autoreleased; run it on the file's node (or on any other node).
    static ActionTimeline* createTimeline(const std::string& filename);

    void purgeCache();
    std::size_t getCachedFileCount() const;

private:
    CSLoader() = default;
};

} // namespace engine
