#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

// Every resource file the game can ask for, each with where the name was found: the names the
// sources write out, the file entries of the string table, the names built at run time over their
// ranges, the sounds the code plays, and the files that the shipped layouts, particle files,
// skeleton atlases and bitmap fonts name in turn. Level files are left out: their readers know
// which levels have one.
class ResourceCatalog {
public:
    // The extensions of the files a screen, an effect or a label reads.
    static bool isResourceName(const std::string& name);
    static bool endsWith(const std::string& text, const std::string& tail);
    // The file's bytes; "" for a file that cannot be read.
    static std::string readFile(const std::filesystem::path& path);

    // Quoted names in the .cpp and .h files under `sourceDir`, comments left out. A quoted tail
    // added to a folder (`folder + "name.skel"`) is no name of its own: the composed names hold it.
    void addSourceLiterals(const std::filesystem::path& sourceDir);
    // The sound keys the sources play ("tf_..."), as the files "postfix/<key>.ogg".
    void addSoundKeys(const std::filesystem::path& sourceDir);
    void addStringTable();
    // Names the game builds from a pattern and a number, through the game's own functions where
    // it has one.
    void addComposedNames();
    // What the files shipped under `resDir` name in turn, followed to the files those name.
    void addNestedNames(const std::filesystem::path& resDir);

    // The particle files the sources hand to `addParticleEffect`, which removes a system once it
    // has finished: written out, through a constant of the file, or through the list a loop runs over.
    static std::map<std::string, std::string> selfRemovingParticleFiles(const std::filesystem::path& sourceDir);

    // Name -> the first few places that named it.
    const std::map<std::string, std::set<std::string>>& names() const { return _names; }

private:
    void note(const std::string& name, const std::string& origin);
    // A skeleton names its atlas and its sidecar (the animation table beside it).
    void noteSkeleton(const std::string& skeleton, const std::string& atlas, const std::string& origin);
    void scanLayout(const void* node, const std::string& origin, int depth);
    void scanFile(const std::filesystem::path& resDir, const std::string& name);

    std::map<std::string, std::set<std::string>> _names;
};
