/*
 * Turns a JSON layout file into a tree of scene nodes and widgets, and its optional timeline
 * section into animation data. Work runs in two stages: loadFile parses the text once into a
 * LayoutFile of plain descriptions, which a process-wide cache keeps by file name, and buildNode
 * then makes fresh nodes from those descriptions for each createNode call. A description that
 * names another layout file sends buildNode back through loadFile, so nested files share the same
 * cache. Readers fill in only what the JSON holds, so a value that is absent or of the wrong type
 * leaves the default of the description or of the created node in place.
 */
#include "engine/layout/CSLoader.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/platform/FileCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"

namespace engine {

namespace {

// Deeper trees than this are not screens but broken (or hostile) files; nested layout files
// ("ProjectNode") count towards the same limit, which also ends a file that includes itself.
constexpr int kMaxDepth = 64;
// Counted by loadNested along one chain of files, not over the whole tree, so siblings do not add
// up. The outermost file counts as 0 and 16 files may nest below it; a file that names itself
// stops there with an empty node.
constexpr int kMaxNestedFiles = 16;

// A new kind needs an entry in kTypeNames and a case in makeNode. It must also be listed in
// isWidgetType if makeNode creates a widget for it, and in sizeFollowsContent if a written size
// must not be applied.
enum class NodeType {
    NODE,
    SPRITE,
    IMAGE_VIEW,
    BUTTON,
    TEXT,
    TEXT_BMFONT,
    TEXT_ATLAS,
    LOADING_BAR,
    SCROLL_VIEW,
    PANEL,
    WIDGET,
    PARTICLE,
    SKELETON,
    PROJECT_NODE,
    LABEL,
};

struct TypeName {
    const char* name;
    NodeType type;
};

// Names are compared exactly, case included. Several names may lead to one type, as "Panel" and
// "Layout" do.
constexpr TypeName kTypeNames[] = {
    {"Node", NodeType::NODE},
    {"Sprite", NodeType::SPRITE},
    {"ImageView", NodeType::IMAGE_VIEW},
    {"Button", NodeType::BUTTON},
    {"Text", NodeType::TEXT},
    {"TextBMFont", NodeType::TEXT_BMFONT},
    {"TextAtlas", NodeType::TEXT_ATLAS},
    {"LoadingBar", NodeType::LOADING_BAR},
    {"ScrollView", NodeType::SCROLL_VIEW},
    {"Panel", NodeType::PANEL},
    {"Layout", NodeType::PANEL},
    {"Widget", NodeType::WIDGET},
    {"Particle", NodeType::PARTICLE},
    {"Skeleton", NodeType::SKELETON},
    {"ProjectNode", NodeType::PROJECT_NODE},
    {"Label", NodeType::LABEL},
};

// Remembers whether the file gave a value, so that "absent" and "given as the default" stay apart.
// A missing "visible" leaves the node as created, while "visible": false hides it.
template <typename T>
struct Optional {
    bool set = false;
    T value{};
    void operator=(const T& v)
    {
        set = true;
        value = v;
    }
    // Tells whether a value is present, not what it is: an Optional<bool> holding false still
    // tests true. Code that wants the flag itself must read value.
    explicit operator bool() const { return set; }
};

// One node of a layout file as read, before any node exists: built once per file, turned into
// nodes by every createNode.
struct NodeDescription {
    NodeType type = NodeType::NODE;
    std::string typeName;
    std::string name;
    Optional<int> tag;
    Optional<Vec2> position;
    Optional<Vec2> anchor;
    Optional<Size> size;
    Optional<Vec2> scale;
    Optional<float> rotation;
    Optional<bool> visible;
    Optional<int> opacity;
    Optional<Color3B> color;
    int z = 0;
    Optional<float> globalZ;
    Optional<bool> cascadeOpacity;
    Optional<bool> cascadeColor;
    std::string userData;
    std::string customProperty;

    // Looks.
    std::string image;
    // Decides how resType loads all the pictures of this node, including the pressed, disabled and
    // background ones, not just image.
    bool imageIsFrame = false;
    std::string pressed;
    std::string disabled;
    Optional<std::string> text;
    std::string font;
    Optional<float> fontSize;
    Optional<Color4B> textColor;
    Optional<int> outlineSize;
    Color4B outlineColor = Color4B::BLACK;
    // Used by text nodes alone: with it, size becomes the text area; without it, a size given for
    // a text has no effect.
    bool customSize = false;
    Optional<std::string> hAlign;
    Optional<std::string> vAlign;
    Optional<bool> flippedX;
    Optional<bool> flippedY;

    // Widgets.
    Optional<bool> enabled;
    Optional<bool> touchEnabled;
    Optional<bool> swallow;
    Optional<bool> bright;
    std::string title;
    Optional<float> titleFontSize;
    Optional<Color3B> titleColor;
    std::string titleFont;
    std::string charMap;
    Size itemSize;
    std::string startChar = "0";
    Optional<float> percent;
    std::string direction;
    Optional<Color4B> backgroundColor;
    Optional<int> backgroundOpacity;
    std::string backgroundImage;
    Optional<bool> clipping;
    Optional<Size> innerSize;
    Optional<bool> scrollBar;
    Optional<float> scrollBarWidth;
    Optional<bool> bounce;

    // Files.
    std::string file;
    std::string atlas;
    float fileScale = 1.0f;
    std::string animation;
    bool loop = true;
    Optional<std::string> skin;

    // Owned by value, so copying a description copies its whole subtree. Pass descriptions by
    // reference.
    std::vector<NodeDescription> children;
};

// The cached result of one file. It is handed out as a pointer to const and shared by every build
// from that file, so nothing may change it after loadFile has filled it. When valid is true,
// timeline is not null, even if the file has no timeline section.
struct LayoutFile {
    bool valid = false;
    NodeDescription root;
    std::shared_ptr<const ActionTimelineData> timeline;
};

// ---- reading JSON values

const cJSON* member(const cJSON* object, const char* key)
{
    // cJSON returns null for a missing key or a null object, and its type checks answer false for
    // null. That is why the readers below can use the result without a null check of their own. If
    // a key occurs twice, the first one counts.
    return cJSON_GetObjectItemCaseSensitive(object, key);
}

bool readNumber(const cJSON* item, float& out)
{
    // A number such as 1e999 parses to infinity and is refused here. On failure out keeps its old
    // value, so a caller's default survives.
    if (cJSON_IsNumber(item) && std::isfinite(item->valuedouble)) {
        out = static_cast<float>(item->valuedouble);
        return true;
    }
    return false;
}

template <typename T>
void readFloat(const cJSON* object, const char* key, Optional<T>& out)
{
    float value = 0.0f;
    if (readNumber(member(object, key), value)) {
        out = static_cast<T>(value);
    }
}

int clampedInt(double value, int low, int high)
{
    // The range must be applied before the cast, because converting a double outside the int range
    // is undefined. Fractions are cut towards zero, so 2.9 gives 2. Infinity of either sign and
    // NaN give low, not the nearer end.
    if (!std::isfinite(value)) {
        return low;
    }
    return static_cast<int>(std::clamp(value, static_cast<double>(low), static_cast<double>(high)));
}

void readInt(const cJSON* object, const char* key, Optional<int>& out, int low, int high)
{
    const cJSON* item = member(object, key);
    if (cJSON_IsNumber(item)) {
        out = clampedInt(item->valuedouble, low, high);
    }
}

void readBool(const cJSON* object, const char* key, Optional<bool>& out)
{
    const cJSON* item = member(object, key);
    // Accepts true and false as well as numbers, where anything but 0 is true. Text such as "true"
    // is ignored and leaves out unset.
    if (cJSON_IsBool(item)) {
        out = cJSON_IsTrue(item) != 0;
    } else if (cJSON_IsNumber(item)) {
        out = item->valuedouble != 0.0;
    }
}

void readString(const cJSON* object, const char* key, std::string& out)
{
    const cJSON* item = member(object, key);
    if (cJSON_IsString(item) && item->valuestring != nullptr) {
        out = item->valuestring;
    }
}

void readString(const cJSON* object, const char* key, Optional<std::string>& out)
{
    const cJSON* item = member(object, key);
    // Unlike the plain string overload, this one records an empty text as given: "text": "" sets
    // the value, while a missing key does not.
    if (cJSON_IsString(item) && item->valuestring != nullptr) {
        out = std::string(item->valuestring);
    }
}

// [a, b] or {"x": a, "y": b} (or "width" / "height").
bool readPair(const cJSON* item, float& a, float& b, const char* keyA, const char* keyB)
{
    // Elements past the second are ignored. When the second value is bad, a has already been
    // overwritten although the result is false, so callers may use a and b only after true.
    if (cJSON_IsArray(item) && cJSON_GetArraySize(item) >= 2) {
        return readNumber(cJSON_GetArrayItem(item, 0), a) && readNumber(cJSON_GetArrayItem(item, 1), b);
    }
    if (cJSON_IsObject(item)) {
        return readNumber(member(item, keyA), a) && readNumber(member(item, keyB), b);
    }
    return false;
}

void readVec2(const cJSON* object, const char* key, Optional<Vec2>& out)
{
    float x = 0.0f;
    float y = 0.0f;
    if (readPair(member(object, key), x, y, "x", "y")) {
        out = Vec2(x, y);
    }
}

void readSize(const cJSON* object, const char* key, Optional<Size>& out)
{
    float w = 0.0f;
    float h = 0.0f;
    if (readPair(member(object, key), w, h, "width", "height")) {
        // Negative sides become 0: [-5, 20] is read as 0 by 20.
        out = Size(std::max(0.0f, w), std::max(0.0f, h));
    }
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA".
bool readHexColor(const char* text, Color4B& out)
{
    // This test also covers the empty string, whose first character is the terminator; without it
    // the length taken from text + 1 would start past the end. The text itself must not be null.
    if (text[0] != '#') {
        return false;
    }
    std::size_t length = std::strlen(text + 1);
    if (length != 6 && length != 8) {
        return false;
    }
    // Alpha starts at 255, so the six-digit form is opaque. "#FF8000" gives 255, 128, 0, 255,
    // where "80" is 8 * 16 + 0 = 128.
    std::uint8_t channels[4] = {255, 255, 255, 255};
    for (std::size_t i = 0; i < length / 2; ++i) {
        int hi = hexDigit(text[1 + 2 * i]);
        int lo = hexDigit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) {
            return false;
        }
        channels[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    out = Color4B(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

// [r, g, b], [r, g, b, a] or "#RRGGBB" / "#RRGGBBAA".
bool readColor(const cJSON* item, Color4B& out)
{
    if (cJSON_IsArray(item)) {
        int count = cJSON_GetArraySize(item);
        if (count < 3) {
            return false;
        }
        std::uint8_t channels[4] = {255, 255, 255, 255};
        // Elements after the fourth are ignored and a missing fourth leaves alpha at 255. Each
        // channel is clamped, so [300, -4, 127.9] becomes 255, 0, 127. One element that is not a
        // number rejects the whole colour and leaves out unchanged.
        for (int i = 0; i < std::min(count, 4); ++i) {
            const cJSON* c = cJSON_GetArrayItem(item, i);
            if (!cJSON_IsNumber(c)) {
                return false;
            }
            channels[i] = static_cast<std::uint8_t>(clampedInt(c->valuedouble, 0, 255));
        }
        out = Color4B(channels[0], channels[1], channels[2], channels[3]);
        return true;
    }
    return cJSON_IsString(item) && item->valuestring != nullptr && readHexColor(item->valuestring, out);
}

void readColor3(const cJSON* object, const char* key, Optional<Color3B>& out)
{
    Color4B color;
    if (readColor(member(object, key), color)) {
        // Alpha is read but dropped, so "#FF800040" and "#FF8000" mean the same here.
        out = Color3B(color.r, color.g, color.b);
    }
}

void readColor4(const cJSON* object, const char* key, Optional<Color4B>& out)
{
    Color4B color;
    if (readColor(member(object, key), color)) {
        out = color;
    }
}

// ---- the node tree

void readNode(const cJSON* object, NodeDescription& desc, int depth, const std::string& file)
{
    std::string type = "Node";
    readString(object, "type", type);
    desc.typeName = type;
    desc.type = NodeType::NODE;
    bool known = false;
    // A type that matches no entry keeps NODE from above, so the node and its children still load.
    // The message waits until the name has been read, so that it can say which node is meant.
    for (const TypeName& entry : kTypeNames) {
        if (type == entry.name) {
            desc.type = entry.type;
            known = true;
            break;
        }
    }
    readString(object, "name", desc.name);
    if (!known) {
        log("layout: %s: node \"%s\" has the unknown type \"%s\"; it is a plain node", file.c_str(), desc.name.c_str(),
            type.c_str());
    }
    readInt(object, "tag", desc.tag, INT32_MIN, INT32_MAX);
    readVec2(object, "position", desc.position);
    readVec2(object, "anchor", desc.anchor);
    readSize(object, "size", desc.size);
    const cJSON* scale = member(object, "scale");
    float sx = 1.0f;
    float sy = 1.0f;
    // One number scales both axes, so 2 gives (2, 2), while [2, 3] or an object with x and y sets
    // them apart.
    if (readNumber(scale, sx)) {
        desc.scale = Vec2(sx, sx);
    } else if (readPair(scale, sx, sy, "x", "y")) {
        desc.scale = Vec2(sx, sy);
    }
    readFloat(object, "rotation", desc.rotation);
    readBool(object, "visible", desc.visible);
    // The clamp lets buildNode narrow the value to eight bits later: 300 ends up as 255 here,
    // where a bare cast would wrap it to 44.
    readInt(object, "opacity", desc.opacity, 0, 255);
    readColor3(object, "color", desc.color);
    Optional<int> z;
    readInt(object, "z", z, INT32_MIN, INT32_MAX);
    desc.z = z.set ? z.value : 0;
    readFloat(object, "globalZ", desc.globalZ);
    readBool(object, "cascadeOpacity", desc.cascadeOpacity);
    readBool(object, "cascadeColor", desc.cascadeColor);
    readString(object, "userData", desc.userData);
    readString(object, "customProperty", desc.customProperty);

    readString(object, "image", desc.image);
    // "frame" is looked at only when "image" is absent or empty, and using it marks the picture as
    // a sprite frame. An explicit "textureType" further down can set the same mark for a name
    // given by "image", but cannot take it away.
    if (desc.image.empty()) {
        readString(object, "frame", desc.image);
        desc.imageIsFrame = !desc.image.empty();
    }
    std::string textureType;
    readString(object, "textureType", textureType);
    if (textureType == "frame" || textureType == "plist") {
        desc.imageIsFrame = true;
    }
    readString(object, "pressed", desc.pressed);
    readString(object, "disabled", desc.disabled);
    readString(object, "text", desc.text);
    readString(object, "font", desc.font);
    readFloat(object, "fontSize", desc.fontSize);
    readColor4(object, "textColor", desc.textColor);
    if (const cJSON* outline = member(object, "outline"); cJSON_IsObject(outline)) {
        readInt(outline, "size", desc.outlineSize, 0, 1000);
        Color4B color;
        if (readColor(member(outline, "color"), color)) {
            desc.outlineColor = color;
        }
        // An outline object without a usable size gets a width of 1. The test is for presence, so
        // a written size of 0 stays 0. With no outline object at all, outlineSize remains unset
        // and no outline is enabled.
        if (!desc.outlineSize) {
            desc.outlineSize = 1;
        }
    }
    Optional<bool> customSize;
    readBool(object, "customSize", customSize);
    desc.customSize = customSize.set && customSize.value;
    readString(object, "hAlign", desc.hAlign);
    readString(object, "vAlign", desc.vAlign);
    readBool(object, "flippedX", desc.flippedX);
    readBool(object, "flippedY", desc.flippedY);

    readBool(object, "enabled", desc.enabled);
    readBool(object, "touchEnabled", desc.touchEnabled);
    readBool(object, "swallow", desc.swallow);
    readBool(object, "bright", desc.bright);
    readString(object, "title", desc.title);
    readFloat(object, "titleFontSize", desc.titleFontSize);
    readColor3(object, "titleColor", desc.titleColor);
    readString(object, "titleFont", desc.titleFont);
    readString(object, "charMap", desc.charMap);
    Optional<Size> itemSize;
    readSize(object, "itemSize", itemSize);
    desc.itemSize = itemSize.value;
    // The default "0" survives only if the key is missing or no string; a written empty text
    // replaces it.
    readString(object, "startChar", desc.startChar);
    readFloat(object, "percent", desc.percent);
    readString(object, "direction", desc.direction);
    readColor4(object, "backgroundColor", desc.backgroundColor);
    readInt(object, "backgroundOpacity", desc.backgroundOpacity, 0, 255);
    readString(object, "backgroundImage", desc.backgroundImage);
    readBool(object, "clipping", desc.clipping);
    readSize(object, "innerSize", desc.innerSize);
    readBool(object, "scrollBar", desc.scrollBar);
    readFloat(object, "scrollBarWidth", desc.scrollBarWidth);
    readBool(object, "bounce", desc.bounce);

    readString(object, "file", desc.file);
    readString(object, "atlas", desc.atlas);
    Optional<float> fileScale;
    readFloat(object, "fileScale", fileScale);
    desc.fileScale = fileScale.set ? fileScale.value : 1.0f;
    readString(object, "animation", desc.animation);
    Optional<bool> loop;
    readBool(object, "loop", loop);
    // Looping is the default: only an explicit false or 0 turns it off.
    desc.loop = !loop.set || loop.value;
    readString(object, "skin", desc.skin);

    const cJSON* children = member(object, "children");
    if (!cJSON_IsArray(children)) {
        return;
    }
    // Bounds the recursion here and, since buildNode walks the same tree, in that function too.
    // The root has depth 0, so a node at depth 64 is still kept and its children are dropped. The
    // count starts again at 0 in every file.
    if (depth >= kMaxDepth) {
        log("layout: %s: nodes nested deeper than %d levels are left out", file.c_str(), kMaxDepth);
        return;
    }
    const cJSON* child = nullptr;
    cJSON_ArrayForEach(child, children)
    {
        if (!cJSON_IsObject(child)) {
            continue;
        }
        // The element is created first and filled in place. The reference stays valid during the
        // recursion because deeper calls append only to the child's own list; adding to
        // desc.children before the call returns could move the element.
        desc.children.emplace_back();
        readNode(child, desc.children.back(), depth + 1, file);
    }
}

// ---- the timeline

bool propertyOf(const std::string& name, ActionTimelineData::Property& out)
{
    // Keys that are not in this table are skipped by readTrackProperties without a message. On a
    // miss, out is left untouched.
    static const std::pair<const char*, ActionTimelineData::Property> kProperties[] = {
        {"position", ActionTimelineData::Property::POSITION}, {"scale", ActionTimelineData::Property::SCALE},
        {"rotation", ActionTimelineData::Property::ROTATION}, {"opacity", ActionTimelineData::Property::OPACITY},
        {"visible", ActionTimelineData::Property::VISIBLE},   {"color", ActionTimelineData::Property::COLOR},
        {"frame", ActionTimelineData::Property::SPRITE_FRAME}, {"z", ActionTimelineData::Property::Z_ORDER},
        {"event", ActionTimelineData::Property::EVENT},
    };
    for (const auto& entry : kProperties) {
        if (name == entry.first) {
            out = entry.second;
            return true;
        }
    }
    return false;
}

// The values of a keyframe after its frame number: numbers and booleans, a colour text, a name,
// and an optional trailing "step" that holds the value until the next key.
struct KeyValues {
    std::vector<float> numbers;
    std::vector<std::string> texts;
    bool step = false;
};

bool readKeyValues(const cJSON* item, KeyValues& out)
{
    const cJSON* element = nullptr;
    int index = 0;
    cJSON_ArrayForEach(element, item)
    {
        // Element 0 is the frame number, which readKeyframe has already taken. After this test
        // index is one more than the position of the element at hand.
        if (index++ == 0) {
            continue;
        }
        float v = 0.0f;
        if (readNumber(element, v)) {
            out.numbers.push_back(v);
        } else if (cJSON_IsBool(element)) {
            out.numbers.push_back(cJSON_IsTrue(element) ? 1.0f : 0.0f);
        } else if (cJSON_IsString(element) && std::strcmp(element->valuestring, "step") == 0 && index > 2) {
            // Only from the third element on does "step" act as a marker. In [10, 0.5, "step"] it
            // holds the value, while in [10, "step"] it is the key's own text, so an event or a
            // sprite frame may be called "step".
            out.step = true;
        } else if (cJSON_IsString(element)) {
            out.texts.emplace_back(element->valuestring);
        } else {
            return false;
        }
    }
    return true;
}

// [frame, value...]; what the values are depends on the property.
bool readKeyframe(const cJSON* item, ActionTimelineData::Property property, ActionTimelineData::Keyframe& key)
{
    using Property = ActionTimelineData::Property;
    // A frame number alone is no key; at least one element must follow it.
    if (!cJSON_IsArray(item) || cJSON_GetArraySize(item) < 2) {
        return false;
    }
    float frame = 0.0f;
    if (!readNumber(cJSON_GetArrayItem(item, 0), frame) || frame < 0.0f) {
        return false;
    }
    // A fractional frame is cut down, so 2.7 becomes 2, and a huge one is held at the int maximum.
    // Negative frames were refused above rather than moved to 0.
    key.frame = clampedInt(frame, 0, INT32_MAX);
    KeyValues values;
    if (!readKeyValues(item, values)) {
        return false;
    }
    // The default for all properties; the cases below can only switch tweening off, for those
    // whose values have no steps in between.
    key.tween = !values.step;
    const std::vector<float>& n = values.numbers;
    switch (property) {
    case Property::POSITION:
        if (n.size() < 2 || !values.texts.empty()) return false;
        key.value[0] = n[0];
        key.value[1] = n[1];
        return true;
    case Property::SCALE:
        if (n.empty() || !values.texts.empty()) return false;
        key.value[0] = n[0];
        // A single number applies to both axes, as it does for the scale of a node.
        key.value[1] = n.size() > 1 ? n[1] : n[0];
        return true;
    case Property::ROTATION:
    case Property::OPACITY:
    case Property::VISIBLE:
    case Property::Z_ORDER:
        if (n.empty() || !values.texts.empty()) return false;
        key.value[0] = n[0];
        // Visibility and z order jump from key to key even without "step".
        key.tween = key.tween && property != Property::VISIBLE && property != Property::Z_ORDER;
        return true;
    case Property::COLOR: {
        // A colour is either one hex text, whose alpha is ignored, or exactly three numbers. [0,
        // "#FF8000"] and [0, 255, 128, 0] store the same values.
        if (values.texts.size() == 1 && n.empty()) {
            Color4B color;
            if (!readHexColor(values.texts[0].c_str(), color)) return false;
            key.value[0] = color.r;
            key.value[1] = color.g;
            key.value[2] = color.b;
            return true;
        }
        if (n.size() != 3 || !values.texts.empty()) return false;
        for (int i = 0; i < 3; ++i) {
            key.value[i] = static_cast<float>(clampedInt(n[static_cast<std::size_t>(i)], 0, 255));
        }
        return true;
    }
    case Property::SPRITE_FRAME:
    case Property::EVENT:
        // Exactly one non-empty text and no numbers, as in [12, "jump"].
        if (values.texts.size() != 1 || values.texts[0].empty() || !n.empty()) return false;
        key.text = values.texts[0];
        key.tween = false;
        return true;
    }
    return false;
}

void readTrackProperties(const cJSON* object, const std::string& nodeName, ActionTimelineData& data,
                         const std::string& file)
{
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, object)
    {
        ActionTimelineData::Property property;
        // property has no value until propertyOf finds one, so this test must stay ahead of any
        // use. The "node" key holds the target's name in the array form of tracks and is not a
        // property.
        if (item->string == nullptr || std::strcmp(item->string, "node") == 0 || !propertyOf(item->string, property)) {
            continue;
        }
        if (!cJSON_IsArray(item)) {
            continue;
        }
        ActionTimelineData::Track track;
        track.node = nodeName;
        track.property = property;
        const cJSON* keyItem = nullptr;
        cJSON_ArrayForEach(keyItem, item)
        {
            ActionTimelineData::Keyframe key;
            if (readKeyframe(keyItem, property, key)) {
                track.keyframes.push_back(key);
            } else {
                log("layout: %s: a %s keyframe of \"%s\" is malformed and left out", file.c_str(), item->string,
                    nodeName.c_str());
            }
        }
        // Keys may come in any order in the file, and frames 30, 0, 10 are put as 0, 10, 30. The
        // sort is stable so that keys on the same frame keep their file order.
        std::stable_sort(track.keyframes.begin(), track.keyframes.end(),
                         [](const auto& a, const auto& b) { return a.frame < b.frame; });
        // A track without a usable key is dropped. readTimeline relies on this when it takes the
        // last keyframe of every track without checking for an empty list.
        if (!track.keyframes.empty()) {
            data.tracks.push_back(std::move(track));
        }
    }
}

// Never returns null: without a timeline object the result is default-constructed data. A
// malformed key costs only itself, not the rest of the timeline.
std::shared_ptr<const ActionTimelineData> readTimeline(const cJSON* root, const std::string& file)
{
    auto data = std::make_shared<ActionTimelineData>();
    const cJSON* timeline = member(root, "timeline");
    if (!cJSON_IsObject(timeline)) {
        return data;
    }
    Optional<int> duration;
    readInt(timeline, "duration", duration, 0, INT32_MAX);
    Optional<float> speed;
    readFloat(timeline, "speed", speed);
    data->speed = speed.set ? speed.value : 1.0f;
    const cJSON* tracks = member(timeline, "tracks");
    const cJSON* track = nullptr;
    // Tracks come in two shapes: an array of objects that name their target under "node", or one
    // object whose keys are the node names. Both end up in readTrackProperties, which makes one
    // track per animated property.
    if (cJSON_IsArray(tracks)) {
        cJSON_ArrayForEach(track, tracks)
        {
            if (cJSON_IsObject(track)) {
                std::string node;
                readString(track, "node", node);
                readTrackProperties(track, node, *data, file);
            }
        }
    } else if (cJSON_IsObject(tracks)) {
        cJSON_ArrayForEach(track, tracks)
        {
            if (cJSON_IsObject(track) && track->string != nullptr) {
                readTrackProperties(track, track->string, *data, file);
            }
        }
    }
    const cJSON* animations = member(timeline, "animations");
    const cJSON* animation = nullptr;
    // The loop does nothing when "animations" is missing. Each entry is [start, end] or an object
    // with those keys, and one that lacks either number is skipped. Negative frames become 0.
    cJSON_ArrayForEach(animation, animations)
    {
        float from = 0.0f;
        float to = 0.0f;
        if (animation->string != nullptr && readPair(animation, from, to, "start", "end")) {
            data->animations[animation->string] = {clampedInt(from, 0, INT32_MAX), clampedInt(to, 0, INT32_MAX)};
        }
    }
    // The length falls back to the latest key of any track: tracks ending on frames 20 and 45 give
    // 45. Since keyframes are sorted, the last one of each track is enough. A duration written in
    // the file wins, even if it is shorter.
    int lastKey = 0;
    for (const auto& t : data->tracks) {
        lastKey = std::max(lastKey, t.keyframes.back().frame);
    }
    data->duration = duration.set ? duration.value : lastKey;
    return data;
}

// ---- the file cache

// Parsed files, read once: a cached layout builds its tree without a single look at the disk. A
// file missing now is looked for again next time.
FileCache<LayoutFile>& cache()
{
    static FileCache<LayoutFile> files;
    return files;
}

std::shared_ptr<const LayoutFile> loadFile(const std::string& filename)
{
    // One shared result for files that are missing or cannot be parsed. It is never put in the
    // cache, so a file that was broken is also read again on the next call.
    static const auto invalid = std::make_shared<const LayoutFile>();
    if (auto cached = cache().find(filename)) {
        return cached;
    }
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(filename)) {
        log("layout: cannot find \"%s\"; an empty node stands in", filename.c_str());
        return invalid;
    }
    std::string text = files->getStringFromFile(filename);
    // The length is passed along, so parsing does not depend on a terminator. cJSON_Delete accepts
    // null, which lets one branch below handle both a syntax error and valid JSON that is not an
    // object.
    cJSON* json = cJSON_ParseWithLength(text.data(), text.size());
    if (json == nullptr || !cJSON_IsObject(json)) {
        log("layout: \"%s\" is not a layout file (no JSON object); an empty node stands in", filename.c_str());
        cJSON_Delete(json);
        return invalid;
    }
    auto file = std::make_shared<LayoutFile>();
    file->valid = true;
    readNode(json, file->root, 0, filename);
    file->timeline = readTimeline(json, filename);
    // Must come after both readers, which walk this tree. The node descriptions hold their own
    // copies of the strings and do not point into it.
    cJSON_Delete(json);
    // Stored only once it is complete, so a later lookup does not see a half-filled file.
    cache().keep(filename, file);
    return file;
}

// ---- building nodes

ui::TextureResType resType(const NodeDescription& desc)
{
    return desc.imageIsFrame ? ui::TextureResType::PLIST : ui::TextureResType::LOCAL;
}

// Declared ahead because the builders call each other in a ring: buildNode calls makeNode, which
// calls loadNested for a project node, which calls buildNode for the root of the other file.
Node* buildNode(const NodeDescription& desc, int nestedFiles, const std::string& file);

Node* loadNested(const std::string& filename, int nestedFiles)
{
    if (nestedFiles >= kMaxNestedFiles) {
        log("layout: \"%s\" is nested more than %d files deep; an empty node stands in", filename.c_str(),
            kMaxNestedFiles);
        return Node::create();
    }
    // The local pointer holds the description while buildNode works on a reference into it, so the
    // build does not depend on the cache entry staying there.
    auto file = loadFile(filename);
    if (!file->valid) {
        return Node::create();
    }
    return buildNode(file->root, nestedFiles + 1, filename);
}

// Creates the object and sets what belongs to its type alone. Properties shared by all nodes, and
// the children, are left to buildNode, which casts the result by desc.type; what is created here
// must therefore match that type.
Node* makeNode(const NodeDescription& desc, int nestedFiles, const std::string& file)
{
    switch (desc.type) {
    case NodeType::NODE:
        return Node::create();
    case NodeType::SPRITE: {
        if (desc.image.empty()) {
            return Sprite::create();
        }
        return desc.imageIsFrame ? Sprite::createWithSpriteFrameName(desc.image) : Sprite::create(desc.image);
    }
    case NodeType::IMAGE_VIEW: {
        auto* view = ui::ImageView::create();
        if (!desc.image.empty()) {
            view->loadTexture(desc.image, resType(desc));
        }
        return view;
    }
    case NodeType::BUTTON: {
        auto* button = ui::Button::create();
        // Pictures that the file leaves out are passed as empty names. One resource type covers
        // all three states, so a button cannot mix sprite frames and plain image files.
        button->loadTextures(desc.image, desc.pressed, desc.disabled, resType(desc));
        if (!desc.title.empty()) {
            button->setTitleText(desc.title);
        }
        if (desc.titleFontSize) button->setTitleFontSize(desc.titleFontSize.value);
        if (desc.titleColor) button->setTitleColor(desc.titleColor.value);
        if (!desc.titleFont.empty()) button->setTitleFontName(desc.titleFont);
        return button;
    }
    case NodeType::TEXT: {
        auto* text = ui::Text::create();
        text->setFontName(desc.font);
        text->setFontSize(desc.fontSize ? desc.fontSize.value : ui::Text::kDefaultFontSize);
        if (desc.textColor) text->setTextColor(desc.textColor.value);
        if (desc.outlineSize) text->enableOutline(desc.outlineColor, desc.outlineSize.value);
        if (desc.hAlign) {
            // Any text other than "center" or "right" means left; below, anything other than
            // "center" or "bottom" means top.
            text->setTextHorizontalAlignment(desc.hAlign.value == "center" ? TextHAlignment::CENTER
                                             : desc.hAlign.value == "right" ? TextHAlignment::RIGHT
                                                                            : TextHAlignment::LEFT);
        }
        if (desc.vAlign) {
            text->setTextVerticalAlignment(desc.vAlign.value == "center" ? TextVAlignment::CENTER
                                           : desc.vAlign.value == "bottom" ? TextVAlignment::BOTTOM
                                                                           : TextVAlignment::TOP);
        }
        // An absent text reads as the empty string here, as in the other text types of this
        // switch.
        text->setString(desc.text.value);
        if (desc.customSize && desc.size) {
            text->setTextAreaSize(desc.size.value);
        }
        return text;
    }
    case NodeType::TEXT_BMFONT:
        return ui::TextBMFont::create(desc.text.value, desc.font);
    case NodeType::TEXT_ATLAS:
        // A size read as a float can lie far outside the int range (or be infinite).
        return ui::TextAtlas::create(desc.text.value, desc.charMap, saturatingInt(desc.itemSize.width),
                                     saturatingInt(desc.itemSize.height), desc.startChar);
    case NodeType::LOADING_BAR: {
        auto* bar = ui::LoadingBar::create();
        if (!desc.image.empty()) {
            bar->loadTexture(desc.image, resType(desc));
        }
        // A bar without "percent" starts at 0. Any direction but "right" fills as LEFT.
        bar->setPercent(desc.percent ? desc.percent.value : 0.0f);
        bar->setDirection(desc.direction == "right" ? ui::LoadingBar::Direction::RIGHT
                                                    : ui::LoadingBar::Direction::LEFT);
        return bar;
    }
    case NodeType::SCROLL_VIEW: {
        auto* view = ui::ScrollView::create();
        static const std::pair<const char*, ui::ScrollView::Direction> kDirections[] = {
            {"vertical", ui::ScrollView::Direction::VERTICAL},
            {"horizontal", ui::ScrollView::Direction::HORIZONTAL},
            {"both", ui::ScrollView::Direction::BOTH},
            {"none", ui::ScrollView::Direction::NONE},
        };
        // A missing or unknown direction matches nothing and leaves the view's own default.
        for (const auto& entry : kDirections) {
            if (desc.direction == entry.first) {
                view->setDirection(entry.second);
            }
        }
        if (desc.scrollBar) view->setScrollBarEnabled(desc.scrollBar.value);
        if (desc.scrollBarWidth) view->setScrollBarWidth(desc.scrollBarWidth.value);
        if (desc.bounce) view->setBounceEnabled(desc.bounce.value);
        return view;
    }
    case NodeType::PANEL:
        return ui::Layout::create();
    case NodeType::WIDGET:
        return ui::Widget::create();
    case NodeType::PARTICLE:
        return ParticleSystemQuad::create(desc.file);
    case NodeType::SKELETON: {
        auto* skeleton = SkeletonAnimation::createWithBinaryFile(desc.file, desc.atlas, desc.fileScale);
        if (desc.skin) skeleton->setSkin(desc.skin.value);
        if (!desc.animation.empty()) skeleton->setAnimation(0, desc.animation, desc.loop);
        return skeleton;
    }
    case NodeType::PROJECT_NODE:
        if (desc.file.empty()) {
            log("layout: %s: project node \"%s\" names no file", file.c_str(), desc.name.c_str());
            return Node::create();
        }
        return loadNested(desc.file, nestedFiles);
    case NodeType::LABEL:
        return Label::createWithSystemFont(desc.text.value, desc.font,
                                           desc.fontSize ? desc.fontSize.value : ui::Text::kDefaultFontSize);
    }
    // Every enumerator returns inside the switch, so this is reached only by a value outside the
    // enum.
    return Node::create();
}

// Has to agree with makeNode: as() turns a true answer into an unchecked cast, so listing a type
// whose object is not a widget would make that cast undefined.
bool isWidgetType(NodeType type)
{
    switch (type) {
    case NodeType::IMAGE_VIEW:
    case NodeType::BUTTON:
    case NodeType::TEXT:
    case NodeType::TEXT_BMFONT:
    case NodeType::TEXT_ATLAS:
    case NodeType::LOADING_BAR:
    case NodeType::SCROLL_VIEW:
    case NodeType::PANEL:
    case NodeType::WIDGET:
        return true;
    default:
        return false;
    }
}

// The node as a `T` when its type may be one: by its type where the type says it, by a look at
// the object only for the root of a nested file, which may be anything.
template <typename T>
T* as(Node* node, NodeType type, bool typeIsT)
{
    // No runtime check happens on this path; the caller vouches for the type. The dynamic_cast
    // below may give null, as does any other type, so callers test the result.
    if (typeIsT) {
        return static_cast<T*>(node);
    }
    return type == NodeType::PROJECT_NODE ? dynamic_cast<T*>(node) : nullptr;
}

// For these types buildNode ignores "size" as the content size. A text may still use it as its
// area through customSize, an atlas takes its character size from itemSize, and a project node
// keeps the size set by the root of the nested file.
bool sizeFollowsContent(NodeType type)
{
    return type == NodeType::TEXT || type == NodeType::TEXT_BMFONT || type == NodeType::TEXT_ATLAS ||
           type == NodeType::LABEL || type == NodeType::SKELETON || type == NodeType::PROJECT_NODE;
}

// For a project node, makeNode returns the nested root with that file's own settings already
// applied. What the outer description gives is then set on top, and most of what it leaves out
// keeps the nested value. If the nested root has opacity 100 and the project node says 200, the
// result is 200.
Node* buildNode(const NodeDescription& desc, int nestedFiles, const std::string& file)
{
    Node* node = makeNode(desc, nestedFiles, file);
    auto* widget = as<ui::Widget>(node, desc.type, isWidgetType(desc.type));

    if (desc.size && !sizeFollowsContent(desc.type)) {
        if (widget != nullptr) {
            widget->ignoreContentAdaptWithSize(false);
        }
        node->setContentSize(desc.size.value);
    }
    if (desc.anchor) node->setAnchorPoint(desc.anchor.value);
    if (desc.position) node->setPosition(desc.position.value);
    if (desc.scale) node->setScale(desc.scale.value.x, desc.scale.value.y);
    if (desc.rotation) node->setRotation(desc.rotation.value);
    if (desc.visible) node->setVisible(desc.visible.value);
    // Screens fade and tint whole panels: layout nodes pass both on to their children.
    node->setCascadeOpacityEnabled(desc.cascadeOpacity ? desc.cascadeOpacity.value : true);
    // Both cascade flags are set on every node, given or not. A project node that does not mention
    // them therefore turns them on for the nested root, whatever that file said.
    node->setCascadeColorEnabled(desc.cascadeColor ? desc.cascadeColor.value : true);
    if (desc.color) node->setColor(desc.color.value);
    if (desc.opacity) node->setOpacity(static_cast<std::uint8_t>(desc.opacity.value));
    if (desc.globalZ) node->setGlobalZOrder(desc.globalZ.value);
    if (desc.tag) node->setTag(desc.tag.value);
    // An unnamed project node keeps the name of the nested root. For the other types the name is
    // set even when it is empty.
    if (!desc.name.empty() || desc.type != NodeType::PROJECT_NODE) node->setName(desc.name);
    if (!desc.userData.empty()) node->setUserDataString(desc.userData);
    if (desc.flippedX || desc.flippedY) {
        // Flipping is passed to sprites and image views, or to a nested root that proves to be one
        // of them; on other nodes the two flags have no effect.
        if (auto* sprite = as<Sprite>(node, desc.type, desc.type == NodeType::SPRITE)) {
            if (desc.flippedX) sprite->setFlippedX(desc.flippedX.value);
            if (desc.flippedY) sprite->setFlippedY(desc.flippedY.value);
        } else if (auto* image = as<ui::ImageView>(node, desc.type, desc.type == NodeType::IMAGE_VIEW)) {
            if (desc.flippedX) image->setFlippedX(desc.flippedX.value);
            if (desc.flippedY) image->setFlippedY(desc.flippedY.value);
        }
    }

    if (widget != nullptr) {
        if (!desc.customProperty.empty()) widget->setCustomProperty(desc.customProperty);
        if (desc.touchEnabled) widget->setTouchEnabled(desc.touchEnabled.value);
        if (desc.swallow) widget->setSwallowTouches(desc.swallow.value);
        if (desc.enabled) widget->setEnabled(desc.enabled.value);
        if (desc.bright) widget->setBright(desc.bright.value);
    } else if (!desc.customProperty.empty()) {
        log("layout: %s: node \"%s\" is no widget and keeps no custom property", file.c_str(), desc.name.c_str());
    }
    // Scroll views take the same background and clipping settings as panels, so both types are
    // cast to Layout.
    const bool panelType = desc.type == NodeType::PANEL || desc.type == NodeType::SCROLL_VIEW;
    if (auto* panel = as<ui::Layout>(node, desc.type, panelType)) {
        if (desc.backgroundColor) {
            panel->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
            const Color4B& c = desc.backgroundColor.value;
            panel->setBackGroundColor(Color3B(c.r, c.g, c.b));
            panel->setBackGroundColorOpacity(c.a);
        }
        // Comes after the colour so that it overrides the colour's alpha: "#00000080" alone gives
        // an opacity of 128, and with "backgroundOpacity": 200 the result is 200. It applies
        // without a colour too.
        if (desc.backgroundOpacity) panel->setBackGroundColorOpacity(static_cast<std::uint8_t>(desc.backgroundOpacity.value));
        if (!desc.backgroundImage.empty()) panel->setBackGroundImage(desc.backgroundImage, resType(desc));
        if (desc.clipping) panel->setClippingEnabled(desc.clipping.value);
    }
    if (auto* view = as<ui::ScrollView>(node, desc.type, desc.type == NodeType::SCROLL_VIEW)) {
        if (desc.innerSize) view->setInnerContainerSize(desc.innerSize.value);
    }

    // nestedFiles is passed on unchanged, since only stepping into another file raises it.
    // Children listed under a project node are added to the nested root, beside those that its own
    // file gave it.
    for (const NodeDescription& child : desc.children) {
        node->addChild(buildNode(child, nestedFiles, file), child.z);
    }
    return node;
}

} // namespace

CSLoader* CSLoader::getInstance()
{
    static CSLoader loader;
    return &loader;
}

// Each call builds a new tree, so changing the returned nodes affects neither the cache nor trees
// built earlier. An unreadable file yields a plain empty node.
Node* CSLoader::createNode(const std::string& filename)
{
    auto file = loadFile(filename);
    if (!file->valid) {
        return Node::create();
    }
    return buildNode(file->root, 0, filename);
}

// Goes through the same cache as createNode, so asking for both the nodes and the timeline of a
// file parses it once. A file that cannot be loaded passes null on, while one without a timeline
// section passes empty data.
ActionTimeline* CSLoader::createTimeline(const std::string& filename)
{
    auto file = loadFile(filename);
    return ActionTimeline::create(file->valid ? file->timeline : nullptr);
}

// Drops the cache's own references only; a file still held through a shared pointer lives until
// its holder lets go. The next request for a name reads from disk again, which is how a changed
// file is picked up.
void CSLoader::purgeCache()
{
    cache().clear();
}

// Counts files that were parsed successfully, including those pulled in by project nodes. Failed
// loads are not kept and so do not show up here.
std::size_t CSLoader::getCachedFileCount() const
{
    return cache().size();
}

} // namespace engine
