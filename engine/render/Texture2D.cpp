/*
 * Finds the pixel size of PNG and JPEG images from their headers and keeps the resulting textures
 * by name. addImage resolves a name to a path, reads the size and stores the result in _textures,
 * even when it is a placeholder, so a known name is answered without touching the disk.
 * getPlaceholder and getBlank keep theirs in _placeholders, which lookup and removal by key don't
 * see. The maps own a reference to each texture they hold, and callers get a borrowed pointer.
 */
#include "engine/render/Texture2D.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <cstring>
#include <fstream>
#include <utility>
#include <vector>

namespace engine {

namespace {

unsigned int bigEndian32(const unsigned char* p)
{
    return (static_cast<unsigned int>(p[0]) << 24) | (static_cast<unsigned int>(p[1]) << 16) |
           (static_cast<unsigned int>(p[2]) << 8) | static_cast<unsigned int>(p[3]);
}

unsigned int bigEndian16(const unsigned char* p)
{
    return (static_cast<unsigned int>(p[0]) << 8) | static_cast<unsigned int>(p[1]);
}

bool readPngSize(std::ifstream& in, Size* size)
{
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 24 bytes reach to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then width and height with 4 each.
    unsigned char header[24];
    in.clear();
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) {
        return false;
    }
    // The first chunk of a PNG is always IHDR: width and height are its first two fields.
    if (std::memcmp(header, kSignature, 8) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0) {
        return false;
    }
    unsigned int width = bigEndian32(header + 16);
    unsigned int height = bigEndian32(header + 20);
    if (width == 0 || height == 0 || width > 65535 || height > 65535) {
        return false;
    }
    *size = Size(static_cast<float>(width), static_cast<float>(height));
    return true;
}

bool readJpegSize(std::ifstream& in, Size* size)
{
    in.clear();  // a failed PNG read leaves the stream failed
    in.seekg(0);
    unsigned char marker[2];
    if (!in.read(reinterpret_cast<char*>(marker), 2) || marker[0] != 0xFF || marker[1] != 0xD8) {
        return false;
    }
    // Walk the segments up to the first start-of-frame; a bounded walk keeps a corrupt file from
    // looping.
    for (int segments = 0; segments < 1024; ++segments) {
        unsigned char head[4];
        if (!in.read(reinterpret_cast<char*>(head), 4) || head[0] != 0xFF) {
            return false;
        }
        unsigned char type = head[1];
        unsigned int length = bigEndian16(head + 2);
        // The length counts its own two bytes, so a smaller one is malformed and would move the
        // stream backwards below.
        if (length < 2) {
            return false;
        }
        // C4, C8 and CC lie in the range of the start-of-frame markers but mark other segments,
        // which hold no size.
        bool startOfFrame = type >= 0xC0 && type <= 0xCF && type != 0xC4 && type != 0xC8 && type != 0xCC;
        if (startOfFrame) {
            // One byte of sample precision, then the height before the width, the reverse of PNG.
            unsigned char frame[5];
            if (!in.read(reinterpret_cast<char*>(frame), 5)) {
                return false;
            }
            unsigned int height = bigEndian16(frame + 1);
            unsigned int width = bigEndian16(frame + 3);
            if (width == 0 || height == 0) {
                return false;
            }
            *size = Size(static_cast<float>(width), static_cast<float>(height));
            return true;
        }
        // The two bytes of the length were read with the head: for a length of 16, 14 are left to
        // skip.
        in.seekg(static_cast<std::streamoff>(length) - 2, std::ios::cur);
    }
    return false;
}

} // namespace

TextureCache* TextureCache::getInstance()
{
    static TextureCache* instance = new TextureCache();
    return instance;
}

bool TextureCache::readImageSize(const std::string& filePath, Size* size)
{
    std::ifstream in(filePath, std::ios::binary);
    if (!in) {
        return false;
    }
    // The content decides, not the file extension. `size` is left alone when both readers fail.
    return readPngSize(in, size) || readJpegSize(in, size);
}

void TextureCache::setPathResolver(std::function<std::string(const std::string&)> resolver)
{
    _resolver = std::move(resolver);
}

void TextureCache::setMissingImageReporter(std::function<void(const std::string& line)> reporter)
{
    _reporter = std::move(reporter);
}

Texture2D* TextureCache::makePlaceholder(const std::string& key, const std::string& reason)
{
    // The reference from `new` passes to the map the caller stores the texture in; the texture
    // isn't autoreleased.
    auto* texture = new Texture2D();
    texture->_path = key;
    texture->_size = Size(kPlaceholderSize, kPlaceholderSize);
    texture->_placeholder = true;
    std::string line = "image \"" + key + "\" " + reason + ": using a placeholder";
    if (_reporter) {
        _reporter(line);
    } else {
        log("%s", line.c_str());
    }
    return texture;
}

Texture2D* TextureCache::addImage(const std::string& path)
{
    if (path.empty()) {
        return nullptr;
    }
    auto found = _textures.find(path);
    if (found != _textures.end()) {
        return found->second;
    }
    // Images are found through the same search paths as every other resource unless a test
    // resolves them itself.
    std::string filePath = _resolver ? _resolver(path) : FileUtils::getInstance()->fullPathForFilename(path);
    Size size;
    if (filePath.empty() || !readImageSize(filePath, &size)) {
        // Opened just to tell the two causes apart in the report: a file that exists but has no
        // usable PNG or JPEG header, or none that opens at all.
        std::ifstream probe(filePath.empty() ? path : filePath, std::ios::binary);
        Texture2D* texture = makePlaceholder(path, probe ? "has no readable size" : "not found");
        // Until the key is removed, the stored placeholder answers later calls without a new look
        // at the file or a second report.
        _textures[path] = texture;
        return texture;
    }
    auto* texture = new Texture2D();
    texture->_path = path;
    texture->_size = size;
    _textures[path] = texture;
    return texture;
}

Texture2D* TextureCache::getPlaceholder(const std::string& name)
{
    // Kept apart from the images, by the bare name: a missing frame asks for it at every sprite.
    auto found = _placeholders.find(name);
    if (found != _placeholders.end()) {
        return found->second;
    }
    // Frame names are the paths of the images packed into atlases: while no atlas holds the
    // frame, its own image file (placeholder art, or art dropped in one by one) stands in.
    auto image = _textures.find(name);
    // A placeholder left here by a failed addImage doesn't count; the file is looked for again
    // below.
    if (image != _textures.end() && !image->second->isPlaceholder()) {
        return image->second;
    }
    std::string filePath = _resolver ? _resolver(name) : FileUtils::getInstance()->fullPathForFilename(name);
    Size size;
    if (!filePath.empty() && readImageSize(filePath, &size)) {
        // addImage stores it in _textures, so the next call for this name ends at the lookup
        // above.
        return addImage(name);
    }
    Texture2D* texture = makePlaceholder("placeholder:" + name, "not found");
    _placeholders[name] = texture;
    return texture;
}

Texture2D* TextureCache::getBlank(const std::string& name, const Size& size)
{
    // The first size given for a name holds; `size` is not used when the name is known.
    auto found = _placeholders.find(name);
    if (found != _placeholders.end()) {
        return found->second;
    }
    auto* texture = new Texture2D();
    texture->_path = name;
    texture->_size = size;
    // A blank texture answers true to isPlaceholder as well, so isBlank is what tells the two
    // apart.
    texture->_placeholder = true;
    texture->_blank = true;
    _placeholders[name] = texture;
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& path) const
{
    auto found = _textures.find(path);
    return found == _textures.end() ? nullptr : found->second;
}

void TextureCache::removeTextureForKey(const std::string& path)
{
    auto found = _textures.find(path);
    if (found != _textures.end()) {
        // This gives up the cache's own reference; an object that retained the texture keeps it.
        found->second->release();
        _textures.erase(found);
    }
}

void TextureCache::removeAllTextures()
{
    for (auto* textures : {&_textures, &_placeholders}) {
        for (auto& entry : *textures) {
            entry.second->release();
        }
        textures->clear();
    }
}

} // namespace engine
