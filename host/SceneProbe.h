#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/DrawList.h"

namespace engine {
class EventListenerTouchOneByOne;
class Node;
}

// What a person sees of the running scene and can touch, read from the scene itself: the frame's
// draw list and the touch listeners in the order a touch meets them. A target is a node whose
// listener a touch would reach now (the node and all its ancestors shown, running, enabled,
// taking touches), that draws something (or, a hit area over a picture, whose layer draws
// something under it), and that is on top at a point inside the screen:
// no listener in front of it claims and swallows a touch there, and no opaque colour is drawn
// over it there. Nothing is sent to the game and nothing of it changes.
class SceneProbe {
public:
    struct Target {
        const engine::Node* node = nullptr;
        // The nearest layer above it (a popup, a screen, the play layer): what closes as a whole.
        const engine::Node* layer = nullptr;
        std::string name;
        // Names from the scene down, "/"-joined.
        std::string path;
        std::string type;
        std::string layerType;
        // The texts its subtree draws, " | "-joined.
        std::string text;
        // Where it takes touches, in design points, inside the screen.
        engine::Rect box;
        // A point of the box where it is on top.
        engine::Vec2 point;
        bool button = false;
        // Covers most of the screen (a dim, a full-screen layer): tapped last.
        bool backdrop = false;
    };

    // Reads the running scene now.
    void probe();

    const std::vector<Target>& targets() const { return _targets; }
    const engine::DrawList& drawList() const { return _draw; }
    // A digest of what the player can see and touch that leaves out pure motion and ticking
    // numbers: the texts (without digits) and pictures drawn, and the targets by name with where
    // they stand to a coarse grid.
    std::uint64_t seenDigest() const { return _seen; }
    // Whether the node (a pointer compared, never read) is in the running scene's tree now.
    bool inScene(const engine::Node* node) const;
    // Whether anything of the node's subtree was drawn at the last probe; the node must be in the
    // scene.
    bool drawsAnything(const engine::Node* node) const;
    // The place in the draw order of the last thing a node's subtree drew (-1: nothing).
    int lastDrawn(const engine::Node* node) const;
    // The texts a node's subtree drew at the last probe.
    std::vector<std::string> textsOf(const engine::Node* node) const;
    // Whether a touch at `point` would reach the listener of `node`: it claims there, and nothing
    // in front of it claims and swallows the touch first.
    bool reaches(const engine::Node* node, const engine::Vec2& point) const;
    engine::Size screenSize() const { return _screen.size; }
    // Every layer (and the scene) in the running scene's tree now, by pointer.
    std::vector<const engine::Node*> layers() const;
    // A popup: a layer with a dim of its own among the targets (a widget over most of the screen).
    bool isPopup(const engine::Node* layer) const;

    // The top of the running scene's tree, one node a line: name, class, shown or hidden,
    // opacity, touch state; `depth` levels down, children beyond `perLevel` summed up.
    std::string describeTree(int depth = 6, int perLevel = 24) const;
    // The targets, one a line.
    std::string describeTargets() const;

    static std::string typeName(const engine::Node& node);

private:
    struct Listener {
        engine::EventListenerTouchOneByOne* listener = nullptr;
        const engine::Node* node = nullptr;
        bool receives = false;
        bool widget = false;
        bool swallows = false;
        engine::Rect region;
    };

    bool claims(const Listener& listener, const engine::Vec2& point) const;
    bool onTopAt(std::size_t index, const engine::Vec2& point) const;
    bool coveredAt(const engine::Node* node, const engine::Vec2& point) const;
    bool layerDrawsAt(const engine::Node* layer, const engine::Vec2& point) const;
    bool isInside(const engine::Node* node, const engine::Node* ancestor) const;

    engine::DrawList _draw;
    engine::Rect _screen;
    std::vector<Listener> _listeners;
    std::vector<Target> _targets;
    // The last draw item of each node's subtree.
    std::unordered_map<const engine::Node*, int> _lastItem;
    // Opaque colour quads, in draw order: what hides whatever was drawn before them.
    struct Cover {
        int item = 0;
        engine::Rect box;
        const engine::Node* node = nullptr;
    };
    std::vector<Cover> _covers;
    std::uint64_t _seen = 0;
};
