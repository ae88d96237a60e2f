#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// An image as far as the scene graph needs one: its name and its size in pixels. Nothing is
// decoded here; the size comes from the file's header (a renderer decodes the file, see Image).
class Texture2D : public Ref {
public:
    const std::string& getPath() const { return _path; }
    const Size& getContentSize() const { return _size; }
    float getPixelsWide() const { return _size.width; }
    float getPixelsHigh() const { return _size.height; }
    // True when the file was missing or unreadable and the size is the placeholder's.
    bool isPlaceholder() const { return _placeholder; }
    // True for a texture that no file stands behind (a render texture's): it shows no pixels.
    bool isBlank() const { return _blank; }

private:
    Texture2D() = default;
    std::string _path;
    Size _size;
    bool _placeholder = false;
    bool _blank = false;

    friend class TextureCache;
};

// Textures by name. A missing image is not an error: it becomes a placeholder of
// kPlaceholderSize pixels and one report line (once per name).
class TextureCache {
public:
    // Big enough to see and to touch on a 720-wide screen.
    static constexpr float kPlaceholderSize = 64.0f;

    static TextureCache* getInstance();

    // Never null for a non-empty name.
    Texture2D* addImage(const std::string& path);
    // The placeholder texture standing for `name` (a missing sprite frame, say); when an image
    // file of that name exists, that image instead (a frame without its atlas shows its own file).
    Texture2D* getPlaceholder(const std::string& name);
    // A texture of `size` that no file stands behind (a render texture's), kept by `name`.
    Texture2D* getBlank(const std::string& name, const Size& size);
    Texture2D* getTextureForKey(const std::string& path) const;
    void removeTextureForKey(const std::string& path);
    void removeAllTextures();
    std::size_t getTextureCount() const { return _textures.size() + _placeholders.size(); }

    // Turns a resource name into a file path; by default through the file utilities' search
    // paths.
    void setPathResolver(std::function<std::string(const std::string&)> resolver);
    // Where the one line about a missing image goes; by default the engine log.
    void setMissingImageReporter(std::function<void(const std::string& line)> reporter);

    // Reads the pixel size from a PNG or JPEG header; false when the file is missing or is
    // neither.
    static bool readImageSize(const std::string& filePath, Size* size);

private:
    TextureCache() = default;
    // A placeholder texture named `key`, reported once; the caller keeps it.
    Texture2D* makePlaceholder(const std::string& key, const std::string& reason);

    std::unordered_map<std::string, Texture2D*> _textures;
    std::unordered_map<std::string, Texture2D*> _placeholders;
    std::function<std::string(const std::string&)> _resolver;
    std::function<void(const std::string&)> _reporter;
};

} // namespace engine
