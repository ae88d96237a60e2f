// Sprite sheets: the property lists sprite packers write beside their textures.
#include "engine/render/SpriteFrame.h"

#include <cmath>
#include <cstddef>
#include <string_view>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// The newest format the packers write; 0 is the oldest, with plain numbers for every field.
constexpr int kNewestSheetFormat = 3;

// A frame as the sheet describes it, before it becomes a SpriteFrame.
struct SheetFrame {
    std::string name;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
    // More names for the same frame; of the formats, just 3 fills this.
    std::vector<std::string> aliases;
};

// The numbers of a text like "{{2,4},{30,40}}" or "{-1.5, 3}" in order; false unless there are
// exactly `count` and nothing else but braces, commas and blanks.
bool readNumbers(const std::string& text, float* out, int count)
{
    // Numbers go to `out` as they are read, so a false return can leave it partly filled. Braces
    // and commas only separate: their nesting isn't checked, and "2,4,30,40" reads the same as
    // "{{2,4},{30,40}}".
    int found = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '{' || c == '}' || c == ',' || c == ' ' || c == '\t') {
            ++at;
            continue;
        }
        double value = 0.0;
        // A number runs to the next brace or comma, not to a blank, so "2 4" reaches the parser as
        // one piece instead of passing as two numbers.
        std::size_t end = text.find_first_of("{},", at);
        std::string_view number = std::string_view(text).substr(at, end == std::string::npos ? std::string::npos : end - at);
        // Testing `found` against `count` first stops a surplus number before it is written past
        // the end of `out`.
        if (found == count || !parseWholeNumber(number, value) || !std::isfinite(value)) {
            return false;
        }
        out[found++] = static_cast<float>(value);
        at = end == std::string::npos ? text.size() : end;
    }
    return found == count;
}

// The rectangle is required: a missing key fails like a malformed text. A negative width or height
// fails too, while a negative origin passes. `out` is written on success only.
bool readRect(const ValueMap& frame, const char* key, Rect& out)
{
    auto found = frame.find(key);
    float v[4];
    if (found == frame.end() || !readNumbers(found->second.asString(), v, 4) || v[2] < 0.0f || v[3] < 0.0f) {
        return false;
    }
    out = Rect(v[0], v[1], v[2], v[3]);
    return true;
}

// Missing pairs read as zero: a sheet may leave out an untrimmed frame's offset.
bool readPair(const ValueMap& frame, const char* key, float& a, float& b)
{
    auto found = frame.find(key);
    if (found == frame.end()) {
        a = b = 0.0f;
        return true;
    }
    float v[2];
    // A key that is present must hold exactly two numbers: "{3}" fails the whole frame, unlike a
    // missing key.
    if (!readNumbers(found->second.asString(), v, 2)) {
        return false;
    }
    a = v[0];
    b = v[1];
    return true;
}

bool flag(const ValueMap& frame, const char* key)
{
    auto found = frame.find(key);
    return found != frame.end() && found->second.asBool();
}

float number(const ValueMap& frame, const char* key)
{
    auto found = frame.find(key);
    return found == frame.end() ? 0.0f : found->second.asFloat();
}

// One entry of "frames" in the sheet's format; false when its rectangle cannot be read.
bool readFrame(const ValueMap& frame, int format, SheetFrame& out)
{
    float a = 0.0f;
    float b = 0.0f;
    switch (format) {
    case 0:
        // number() returns 0 for a missing key, which would pass for a real coordinate, so the
        // four required keys are checked first.
        for (const char* key : {"x", "y", "width", "height"}) {
            if (frame.count(key) == 0) {
                return false;
            }
        }
        out.rect = Rect(number(frame, "x"), number(frame, "y"), number(frame, "width"), number(frame, "height"));
        if (out.rect.size.width < 0.0f || out.rect.size.height < 0.0f) {
            return false;
        }
        out.offset = Vec2(number(frame, "offsetX"), number(frame, "offsetY"));
        out.originalSize = Size(std::abs(number(frame, "originalWidth")), std::abs(number(frame, "originalHeight")));
        break;
    case 1:
    case 2:
        if (!readRect(frame, "frame", out.rect) || !readPair(frame, "offset", a, b)) {
            return false;
        }
        out.offset = Vec2(a, b);
        // Format 1 has no rotation: a "rotated" key in such a sheet is ignored.
        out.rotated = format == 2 && flag(frame, "rotated");
        if (!readPair(frame, "sourceSize", a, b)) {
            return false;
        }
        out.originalSize = Size(std::abs(a), std::abs(b));
        break;
    case 3: {
        if (!readRect(frame, "textureRect", out.rect) || !readPair(frame, "spriteOffset", a, b)) {
            return false;
        }
        out.offset = Vec2(a, b);
        out.rotated = flag(frame, "textureRotated");
        if (!readPair(frame, "spriteSourceSize", a, b)) {
            return false;
        }
        out.originalSize = Size(std::abs(a), std::abs(b));
        auto aliases = frame.find("aliases");
        if (aliases != frame.end()) {
            for (const Value& alias : aliases->second.asValueVector()) {
                if (!alias.asString().empty()) {
                    out.aliases.push_back(alias.asString());
                }
            }
        }
        break;
    }
    default:
        // addSpriteFramesWithFile lets through just 0 to kNewestSheetFormat, so raising that
        // constant needs a case here as well; without it each frame of the new format would be
        // left out.
        return false;
    }
    // An untrimmed frame may leave out its original size: it is the frame's own.
    if (out.originalSize.width == 0.0f && out.originalSize.height == 0.0f) {
        // Both sides must be zero: a rectangle of 30 x 40 without a source size gives 30 x 40, but
        // a source size of {0,20} stays as it is.
        out.originalSize = out.rect.size;
    }
    return true;
}

// The slash stays on, so a file name can be appended directly: "ui/icons.plist" gives "ui/", and a
// path without a folder gives an empty text.
std::string folderOf(const std::string& path)
{
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string withPngExtension(const std::string& path)
{
    std::size_t slash = path.find_last_of('/');
    std::size_t dot = path.find_last_of('.');
    // A dot starts an extension just when it follows the last slash: "ui/icons.plist" becomes
    // "ui/icons.png", while "v1.2/icons" becomes "v1.2/icons.png" and keeps its folder whole.
    std::string stem = dot != std::string::npos && (slash == std::string::npos || dot > slash) ? path.substr(0, dot) : path;
    return stem + ".png";
}

} // namespace

int SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheetFile)
{
    return addSpriteFramesWithFile(sheetFile, std::string());
}

int SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheetFile, const std::string& textureFile)
{
    // A sheet is read once: a second call does nothing, even with another texture file, until
    // removeSpriteFramesFromFile forgets the sheet. The failing returns below come before the
    // entry in _sheets is made, so a sheet refused there can be tried again.
    if (sheetFile.empty() || isSpriteFramesWithFileLoaded(sheetFile)) {
        return 0;
    }
    const ValueMap sheet = FileUtils::getInstance()->getValueMapFromFile(sheetFile);
    auto framesEntry = sheet.find("frames");
    if (framesEntry == sheet.end() || framesEntry->second.getType() != Value::Type::Map) {
        // An unreadable file was reported by the file utilities already.
        if (!sheet.empty()) {
            log("sprite sheet: \"%s\" has no frames; nothing is added", sheetFile.c_str());
        }
        return 0;
    }
    const ValueMap* metadata = nullptr;
    auto metadataEntry = sheet.find("metadata");
    if (metadataEntry != sheet.end()) {
        metadata = &metadataEntry->second.asValueMap();
    }
    const int format = metadata != nullptr && metadata->count("format") != 0 ? metadata->at("format").asInt() : 0;
    if (format < 0 || format > kNewestSheetFormat) {
        log("sprite sheet: \"%s\" has the unknown format %d; nothing is added", sheetFile.c_str(), format);
        return 0;
    }

    std::vector<SheetFrame> frames;
    for (const auto& entry : framesEntry->second.asValueMap()) {
        SheetFrame frame;
        frame.name = entry.first;
        if (entry.first.empty() || !readFrame(entry.second.asValueMap(), format, frame)) {
            log("sprite sheet: \"%s\": the frame \"%s\" cannot be read and is left out", sheetFile.c_str(),
                entry.first.c_str());
            continue;
        }
        frames.push_back(std::move(frame));
    }

    // The caller's texture wins, then the first non-empty name in the metadata, taken relative to
    // the sheet's folder, then the sheet's own name with .png.
    std::string texturePath = textureFile;
    if (texturePath.empty() && metadata != nullptr) {
        for (const char* key : {"textureFileName", "realTextureFileName"}) {
            auto found = metadata->find(key);
            if (found != metadata->end() && !found->second.asString().empty()) {
                texturePath = folderOf(sheetFile) + found->second.asString();
                break;
            }
        }
    }
    if (texturePath.empty()) {
        texturePath = withPngExtension(sheetFile);
    }
    // texturePath is never empty here, so addImage gives a texture; for a missing image it is a
    // placeholder, and the frames are still registered with their rectangles.
    Texture2D* texture = TextureCache::getInstance()->addImage(texturePath);

    // This marks the sheet as loaded, even when no frame in it could be read.
    auto& added = _sheets[sheetFile];
    for (const SheetFrame& frame : frames) {
        SpriteFrame* made =
            SpriteFrame::createWithTexture(texture, frame.rect, frame.rotated, frame.offset, frame.originalSize);
        addSpriteFrame(made, frame.name);
        // The name and its aliases share one SpriteFrame, and each is recorded with it so that
        // removal can compare the pointer.
        added.emplace_back(frame.name, made);
        for (const std::string& alias : frame.aliases) {
            addSpriteFrame(made, alias);
            added.emplace_back(alias, made);
        }
    }
    // Aliases aren't counted: two frames with three aliases between them return 2, though five
    // names are recorded.
    return static_cast<int>(frames.size());
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& sheetFile) const
{
    return _sheets.count(sheetFile) != 0;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& sheetFile)
{
    auto sheet = _sheets.find(sheetFile);
    if (sheet == _sheets.end()) {
        return;
    }
    for (const auto& entry : sheet->second) {
        // A name a later sheet (or a single frame) took over is no longer this sheet's.
        auto found = _frames.find(entry.first);
        if (found != _frames.end() && found->second.get() == entry.second.get()) {
            _frames.erase(found);
        }
    }
    // Last, because the loop walks this entry; once it is gone the sheet can be loaded again.
    _sheets.erase(sheet);
}

} // namespace engine
