/*
 * Works out what a person could see and touch on the screen at one moment. probe() takes a
 * snapshot: it captures the draw list, notes what each subtree draws last and which opaque quads
 * lie where, lists the touch listeners, and from these picks the targets and a digest of the
 * screen. Questions about covers, touches, targets and texts are answered from that snapshot, so
 * probe() must run first, and again once the scene has changed. inScene() and layers() walk the
 * running scene as it is now, while describeTree() shows live nodes with the snapshot's marks.
 */
#include "SceneProbe.h"

#include "Fnv.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <typeindex>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"

namespace {

// A target covering this share of the screen is a backdrop (a dim, a full-screen layer).
constexpr float kBackdropShare = 0.6f;
// A colour quad this opaque hides what lies under it.
constexpr int kOpaqueAlpha = 250;
// Targets' points are digested to this grid, so a pulsing or bobbing button reads the same.
constexpr float kSeenGrid = 24.0f;

using fnv::mix;
using fnv::mixText;

// Texts without their digits: a countdown or a score that ticks is no new screen.
std::uint64_t mixWords(std::uint64_t hash, const std::string& text)
{
    // "Level 12" and "Level 7" both go in as "Level ".
    for (char c : text) {
        if (c < '0' || c > '9') {
            hash = mix(hash, &c, 1);
        }
    }
    // The zero byte ends the text, so that "ab" followed by "c" does not digest like "a" followed
    // by "bc".
    return mix(hash, "\0", 1);
}

std::uint64_t mixNumber(std::uint64_t hash, float value)
{
    // Rounds to the nearest cell of 24 units: 100 and 107 both give cell 4, while 109 gives 5.
    const long long cell = std::llround(static_cast<double>(value) / kSeenGrid);
    return mix(hash, &cell, sizeof cell);
}

float area(const engine::Rect& r)
{
    return r.size.width * r.size.height;
}

// Climbs from the node itself to the nearest scene or layer. A LayerColor is passed over, so that
// what sits on a colour quad belongs to the layer holding the quad. Null when the chain has
// neither.
const engine::Node* layerOf(const engine::Node* node)
{
    for (const engine::Node* at = node; at != nullptr; at = at->getParent()) {
        if (dynamic_cast<const engine::Scene*>(at) != nullptr) {
            return at;
        }
        if (dynamic_cast<const engine::Layer*>(at) != nullptr && dynamic_cast<const engine::LayerColor*>(at) == nullptr) {
            return at;
        }
    }
    return nullptr;
}

// Joins the names from the top down. The root, which has no parent, is left out, and a node
// without a name reads "?": a "play" button in an unnamed box in "menu" gives "menu/?/play". The
// root itself gives an empty path.
std::string pathOf(const engine::Node* node)
{
    std::vector<const engine::Node*> chain;
    for (const engine::Node* at = node; at != nullptr && at->getParent() != nullptr; at = at->getParent()) {
        chain.push_back(at);
    }
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) {
            path += '/';
        }
        path += (*it)->getName().empty() ? "?" : (*it)->getName();
    }
    return path;
}

// One hidden ancestor hides all below it, so the node's own flag is not enough.
bool shownWithAncestors(const engine::Node* node)
{
    for (const engine::Node* at = node; at != nullptr; at = at->getParent()) {
        if (!at->isVisible()) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string SceneProbe::typeName(const engine::Node& node)
{
    // Each type is demangled once and then served from this table. typeid on the reference gives
    // the node's actual class, not Node.
    static std::unordered_map<std::type_index, std::string> names;
    const std::type_index type(typeid(node));
    auto found = names.find(type);
    if (found != names.end()) {
        return found->second;
    }
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence std::free as the deleter. When it fails the
    // raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                      std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Cuts the 8 characters of "engine::", so engine::ui::Button becomes "ui::Button". isPopup()
    // relies on this form.
    if (name.rfind("engine::", 0) == 0) {
        name = name.substr(8);
    }
    return names.emplace(type, name).first->second;
}

// The order of the steps matters: targets are judged by the last items, the covers and the full
// list of listeners, so all three must be complete before the first target is tried.
void SceneProbe::probe()
{
    engine::Director* director = engine::Director::getInstance();
    _screen = engine::Rect(engine::Vec2(), director->getWinSize());
    _draw.capture();
    _lastItem.clear();
    _covers.clear();
    _targets.clear();
    _listeners.clear();

    const auto& items = _draw.items();
    _lastItem.reserve(items.size() * 2);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const engine::DrawItem& item = items[i];
        // Credits the item to its node and to all ancestors, so an entry is the last thing drawn
        // by a whole subtree. A button with its picture at item 2 and its label at item 5 ends at
        // 5, and its parent at 5 or more.
        for (const engine::Node* at = item.node; at != nullptr; at = at->getParent()) {
            int& last = _lastItem.try_emplace(at, -1).first->second;
            last = std::max(last, static_cast<int>(i));
        }
        // Both end colours must be opaque: a gradient that fades out at one end lets things show
        // through and is no cover.
        if (item.kind == engine::DrawItem::Kind::COLOUR && item.colour.a >= kOpaqueAlpha &&
            item.colourEnd.a >= kOpaqueAlpha) {
            engine::Rect box = item.transform.apply(item.rect);
            if (item.clip >= 0) {
                // Only the part inside the clip is really drawn, so only that part can hide
                // anything.
                box = box.intersectionWithRect(_draw.clips()[static_cast<std::size_t>(item.clip)]);
            }
            _covers.push_back({static_cast<int>(i), box, item.node});
        }
    }

    std::vector<std::pair<engine::EventListenerTouchOneByOne*, bool>> listeners;
    // The order of this list is kept in _listeners, because onTopAt() and reaches() treat an
    // earlier entry as lying in front of a later one.
    director->getEventDispatcher()->listTouchListeners(listeners);
    for (const auto& [listener, receives] : listeners) {
        Listener entry;
        entry.listener = listener;
        entry.node = listener->getAssociatedNode();
        // A listener without a node, or on a node hidden by itself or an ancestor, is listed but
        // marked as not receiving. claims() then refuses it, so it neither becomes a target nor
        // blocks one.
        entry.receives = receives && entry.node != nullptr && shownWithAncestors(entry.node);
        entry.swallows = listener->isSwallowTouches();
        if (entry.node == nullptr) {
            entry.region = _screen;
        } else if (const auto* widget = dynamic_cast<const engine::ui::Widget*>(entry.node)) {
            entry.widget = true;
            // For a widget its own swallow flag replaces the listener's.
            entry.swallows = widget->isSwallowTouches();
            const engine::Size& size = widget->getContentSize();
            entry.region = widget->getNodeToWorldTransform().apply(engine::Rect(0.0f, 0.0f, size.width, size.height));
            // A disabled widget, or one with touch off, counts as not receiving even if its
            // listener is active.
            if (!widget->isEnabled() || !widget->isTouchEnabled()) {
                entry.receives = false;
            }
        } else if (dynamic_cast<const engine::Layer*>(entry.node) != nullptr ||
                   dynamic_cast<const engine::Scene*>(entry.node) != nullptr) {
            // A layer's listener takes touches wherever they land.
            entry.region = _screen;
        } else {
            const engine::Size& size = entry.node->getContentSize();
            entry.region = entry.node->getNodeToWorldTransform().apply(engine::Rect(0.0f, 0.0f, size.width, size.height));
        }
        _listeners.push_back(entry);
    }

    // The digest takes the kinds, texture paths and digit-free texts in draw order, but not where
    // the items are drawn: art that merely moves leaves it unchanged. The targets are mixed in at
    // the end.
    std::uint64_t seen = fnv::kStart;
    for (const engine::DrawItem& item : items) {
        const int kind = static_cast<int>(item.kind);
        seen = mix(seen, &kind, sizeof kind);
        if (item.texture) {
            seen = mixText(seen, item.texture->getPath());
        }
        if (item.kind == engine::DrawItem::Kind::TEXT) {
            seen = mixWords(seen, _draw.textOf(item).text);
        }
    }

    // Maps a node to its index in _targets. An index stays right while the vector grows, where a
    // pointer to an element would not.
    std::unordered_map<const engine::Node*, std::size_t> targetOf;
    for (std::size_t i = 0; i < _listeners.size(); ++i) {
        const Listener& listener = _listeners[i];
        if (!listener.receives || listener.node == nullptr) {
            continue;
        }
        // Only the part on the screen can be touched: a box wholly outside has no area left and is
        // dropped.
        const engine::Rect box = listener.region.intersectionWithRect(_screen);
        if (area(box) <= 0.0f) {
            continue;
        }
        // A hit area that draws nothing itself (a guide's button over the picture of what it
        // points at, or its "tap anywhere" button) is seen by what its own layer draws under it;
        // a full-screen one that is no button is a touch blocker, which no person sees.
        const bool drawn = _lastItem.count(listener.node) != 0;
        const bool button = dynamic_cast<const engine::ui::Button*>(listener.node) != nullptr;
        const engine::Node* layer = layerOf(listener.node);
        if (!drawn && ((area(box) >= area(_screen) * kBackdropShare && !button) || layer == nullptr)) {
            continue;
        }
        // The middle first, then the middles of the quarters and points near the corners.
        static constexpr float kSpots[][2] = {{0.5f, 0.5f}, {0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f},
                                              {0.75f, 0.75f}, {0.5f, 0.15f}, {0.5f, 0.85f}, {0.15f, 0.5f},
                                              {0.85f, 0.5f}};
        bool found = false;
        engine::Vec2 point;
        for (const auto& spot : kSpots) {
            // For a box at (100, 200) of 80 by 40, the first spot is (140, 220) and the second
            // (120, 210).
            point = engine::Vec2(box.getMinX() + box.size.width * spot[0], box.getMinY() + box.size.height * spot[1]);
            // A node that draws must not be covered at the point; one that draws nothing needs its
            // layer to draw there. This `seen` is a flag local to the loop and hides the digest of
            // the same name.
            const bool seen = drawn ? !coveredAt(listener.node, point) : layerDrawsAt(layer, point);
            if (claims(listener, point) && onTopAt(i, point) && seen) {
                found = true;
                break;
            }
        }
        // A node with several listeners becomes one target, made from the first listener that has
        // a usable point.
        if (!found || targetOf.count(listener.node) != 0) {
            continue;
        }
        Target target;
        target.node = listener.node;
        target.layer = layer;
        target.name = listener.node->getName();
        target.path = pathOf(listener.node);
        target.type = typeName(*listener.node);
        target.layerType = target.layer != nullptr ? typeName(*target.layer) : "";
        target.box = box;
        target.point = point;
        target.button = button;
        // Measured on the visible part: on a screen of 720 by 1280, a box of 720 by 800 is a
        // backdrop (0.625 of the area), one of 720 by 700 is not (about 0.55).
        target.backdrop = area(box) >= area(_screen) * kBackdropShare;
        // The size before the push is the index the new target will have.
        targetOf.emplace(listener.node, _targets.size());
        _targets.push_back(std::move(target));
    }
    if (!targetOf.empty()) {
        for (const engine::DrawItem& item : items) {
            if (item.kind != engine::DrawItem::Kind::TEXT) {
                continue;
            }
            const std::string& text = _draw.textOf(item).text;
            if (text.empty()) {
                continue;
            }
            // The text goes to every target on the way up, not just the nearest: a label in a
            // button on a touchable panel is joined to both. Texts follow in draw order.
            for (const engine::Node* at = item.node; at != nullptr; at = at->getParent()) {
                auto found = targetOf.find(at);
                if (found != targetOf.end()) {
                    std::string& joined = _targets[found->second].text;
                    joined += joined.empty() ? text : " | " + text;
                }
            }
        }
    }
    // Mixed in last, so that the same picture with other things to touch gives another digest.
    for (const Target& target : _targets) {
        seen = mixText(seen, target.path);
        seen = mixNumber(mixNumber(seen, target.point.x), target.point.y);
    }
    _seen = seen;
}

// The region is only a box. A widget must also pass its own hit test, and the point must lie
// within its clipping parent, or a row scrolled out of a list would seem touchable. The
// static_cast holds because `widget` is set only after a successful dynamic_cast to Widget.
bool SceneProbe::claims(const Listener& listener, const engine::Vec2& point) const
{
    if (!listener.receives || !listener.region.containsPoint(point)) {
        return false;
    }
    if (listener.widget) {
        const auto* widget = static_cast<const engine::ui::Widget*>(listener.node);
        return widget->hitTest(point) && widget->isClippingParentContainsPoint(point);
    }
    return true;
}

// Looks at the listeners in front of `index`. One that swallows the touch blocks the target,
// unless it sits on the target's node or an ancestor of it: a panel does not block its own button.
bool SceneProbe::onTopAt(std::size_t index, const engine::Vec2& point) const
{
    for (std::size_t j = 0; j < index; ++j) {
        const Listener& front = _listeners[j];
        if (front.swallows && claims(front, point) && !isInside(_listeners[index].node, front.node)) {
            return false;
        }
    }
    return true;
}

// A node that draws nothing counts as covered. Otherwise only quads drawn after the last item of
// its subtree can hide it: with a last item of 5, a quad at item 9 covers the node and one at item
// 3 lies behind it.
bool SceneProbe::coveredAt(const engine::Node* node, const engine::Vec2& point) const
{
    auto last = _lastItem.find(node);
    if (last == _lastItem.end()) {
        return true;
    }
    for (const Cover& cover : _covers) {
        if (cover.item > last->second && cover.box.containsPoint(point) && !isInside(cover.node, node)) {
            return true;
        }
    }
    return false;
}

// True when an item of the layer's subtree has the point in its box and within its clip, if it has
// one. What other layers draw over that point is not considered here.
bool SceneProbe::layerDrawsAt(const engine::Node* layer, const engine::Vec2& point) const
{
    for (const engine::DrawItem& item : _draw.items()) {
        if (item.transform.apply(item.rect).containsPoint(point) && isInside(item.node, layer) &&
            (item.clip < 0 || _draw.clips()[static_cast<std::size_t>(item.clip)].containsPoint(point))) {
            return true;
        }
    }
    return false;
}

// A node counts as inside itself, and callers rely on that.
bool SceneProbe::isInside(const engine::Node* node, const engine::Node* ancestor) const
{
    for (const engine::Node* at = node; at != nullptr; at = at->getParent()) {
        if (at == ancestor) {
            return true;
        }
    }
    return false;
}

// Follows a touch from front to back: the node gets it if its turn comes before a listener that
// swallows it. Unlike onTopAt(), this makes no exception for a swallowing ancestor in front.
bool SceneProbe::reaches(const engine::Node* node, const engine::Vec2& point) const
{
    for (const Listener& listener : _listeners) {
        if (!claims(listener, point)) {
            continue;
        }
        if (listener.node == node) {
            return true;
        }
        if (listener.swallows) {
            return false;
        }
    }
    return false;
}

// Searches down from the running scene and only compares `node`, never reads through it. Climbing
// from the node would be shorter but would touch a node that may be gone by now.
bool SceneProbe::inScene(const engine::Node* node) const
{
    const engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (node == nullptr || scene == nullptr) {
        return false;
    }
    std::vector<const engine::Node*> pending{scene};
    while (!pending.empty()) {
        const engine::Node* at = pending.back();
        pending.pop_back();
        if (at == node) {
            return true;
        }
        for (const engine::Node* child : at->getChildren()) {
            pending.push_back(child);
        }
    }
    return false;
}

bool SceneProbe::isPopup(const engine::Node* layer) const
{
    // A scene is the screen itself, never a popup over it.
    if (layer == nullptr || dynamic_cast<const engine::Scene*>(layer) != nullptr) {
        return false;
    }
    // A popup is known by a backdrop target of its own whose type starts with "ui::". The answer
    // comes from the last probe(), so a layer opened since then is not yet a popup.
    return std::any_of(_targets.begin(), _targets.end(), [layer](const Target& target) {
        return target.layer == layer && target.backdrop && target.type.rfind("ui::", 0) == 0;
    });
}

// The scene comes first, and later children are visited before earlier ones, since the stack gives
// back the last node pushed. Without a running scene the list is empty.
std::vector<const engine::Node*> SceneProbe::layers() const
{
    std::vector<const engine::Node*> found;
    const engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    std::vector<const engine::Node*> pending;
    if (scene != nullptr) {
        pending.push_back(scene);
    }
    while (!pending.empty()) {
        const engine::Node* at = pending.back();
        pending.pop_back();
        // layerOf() returns the node itself just when it is a scene or a layer other than a
        // LayerColor.
        if (layerOf(at) == at) {
            found.push_back(at);
        }
        for (const engine::Node* child : at->getChildren()) {
            pending.push_back(child);
        }
    }
    return found;
}

// The index belongs to the whole subtree, so of two nodes the one with the higher value drew last.
// -1 means that nothing was drawn.
int SceneProbe::lastDrawn(const engine::Node* node) const
{
    auto found = _lastItem.find(node);
    return found != _lastItem.end() ? found->second : -1;
}

bool SceneProbe::drawsAnything(const engine::Node* node) const
{
    return _lastItem.count(node) != 0;
}

// Gives the non-empty texts of the node's subtree in the order they were drawn, repeats included.
std::vector<std::string> SceneProbe::textsOf(const engine::Node* node) const
{
    std::vector<std::string> texts;
    for (const engine::DrawItem& item : _draw.items()) {
        if (item.kind == engine::DrawItem::Kind::TEXT && isInside(item.node, node) && !_draw.textOf(item).text.empty()) {
            texts.push_back(_draw.textOf(item).text);
        }
    }
    return texts;
}

std::string SceneProbe::describeTree(int depth, int perLevel) const
{
    std::ostringstream out;
    std::unordered_map<const engine::Node*, const Listener*> listenerOf;
    for (const Listener& listener : _listeners) {
        // emplace keeps the first entry, so a node with several listeners is described by the
        // front one.
        listenerOf.emplace(listener.node, &listener);
    }
    std::unordered_map<const engine::Node*, bool> isTarget;
    for (const Target& target : _targets) {
        isTarget.emplace(target.node, true);
    }
    // A lambda cannot call itself by name, so it is handed itself as `self`.
    auto visit = [&](auto&& self, const engine::Node* node, int level) -> void {
        out << std::string(static_cast<std::size_t>(level) * 2, ' ') << (node->getName().empty() ? "?" : node->getName())
            << " <" << typeName(*node) << ">";
        if (!node->isVisible()) {
            out << " hidden";
        }
        if (node->getDisplayedOpacity() < 255) {
            out << " opacity " << static_cast<int>(node->getDisplayedOpacity());
        }
        if (_lastItem.count(node) == 0) {
            out << " draws nothing";
        }
        auto listener = listenerOf.find(node);
        if (listener != listenerOf.end()) {
            out << (listener->second->receives ? " touchable" : " touch off");
            out << (listener->second->swallows ? " swallows" : "");
            if (isTarget.count(node) != 0) {
                out << " TARGET";
            }
        }
        out << '\n';
        const auto& children = node->getChildren();
        const std::string indent(static_cast<std::size_t>(level + 1) * 2, ' ');
        // A hidden subtree shows nothing of itself: its size is enough.
        if (!node->isVisible() || level >= depth) {
            if (!children.empty()) {
                out << indent << "... " << children.size() << " children\n";
            }
            return;
        }
        // The front-most children matter most (popups come last): a long list shows its end.
        std::size_t first = 0;
        std::size_t runs = 0;
        // Counts runs of neighbours with the same name and type, not children: a, a, a, b, c make
        // 3 runs.
        for (std::size_t i = 0; i < children.size(); ++runs) {
            std::size_t run = i + 1;
            while (run < children.size() && children[run]->getName() == children[i]->getName() &&
                   typeid(*children[run]) == typeid(*children[i])) {
                ++run;
            }
            i = run;
        }
        // Skips whole runs from the front until `perLevel` are left. With a, a, a, b, c and a
        // limit of 2, one run goes, `first` becomes 3, and the line reads "... 3 earlier": it
        // counts children.
        if (runs > static_cast<std::size_t>(perLevel)) {
            std::size_t skip = runs - static_cast<std::size_t>(perLevel);
            for (std::size_t i = 0; i < children.size() && skip > 0; --skip) {
                std::size_t run = i + 1;
                while (run < children.size() && children[run]->getName() == children[i]->getName() &&
                       typeid(*children[run]) == typeid(*children[i])) {
                    ++run;
                }
                i = run;
                first = i;
            }
            out << indent << "... " << first << " earlier\n";
        }
        for (std::size_t i = first; i < children.size();) {
            // A run of alike siblings (the cells of a field) shows its first.
            std::size_t run = i + 1;
            while (run < children.size() && children[run]->getName() == children[i]->getName() &&
                   typeid(*children[run]) == typeid(*children[i])) {
                ++run;
            }
            // Only the first of a run is walked: 40 alike cells give one subtree and "... and 39
            // more alike".
            self(self, children[i], level + 1);
            if (run - i > 1) {
                out << indent << "... and " << run - i - 1 << " more alike\n";
            }
            i = run;
        }
    };
    if (const engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
        visit(visit, scene, 0);
    }
    return out.str();
}

// One line a target in listener order, so the front ones come first. The point is rounded for
// reading; the exact one stays in the target.
std::string SceneProbe::describeTargets() const
{
    std::ostringstream out;
    for (const Target& target : _targets) {
        out << target.path << " <" << target.type << "> in <" << target.layerType << "> at ("
            << std::lround(target.point.x) << ", " << std::lround(target.point.y) << ")";
        if (target.backdrop) {
            out << " backdrop";
        }
        if (!target.text.empty()) {
            out << " \"" << target.text << "\"";
        }
        out << '\n';
    }
    return out.str();
}
