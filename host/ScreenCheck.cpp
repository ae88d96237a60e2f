#include "ScreenCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <set>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>

#include "DrawListSampler.h"
#include "engine/base/TextMetrics.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

namespace {

using Kind = engine::DrawItem::Kind;
using Colour = DrawListSampler::Colour;

// A thing that covers this much of the screen at this opacity hides what was drawn before it.
constexpr float kCoverShare = 0.95f;
constexpr float kCoverAlpha = 0.5f;
// Touch shields and dims are buttons the size of the screen: nothing a player aims at.
constexpr float kShieldShare = 0.9f;
// Slack for edges that meet: a text may touch its box, a picture the screen's edge.
constexpr float kSlack = 2.0f;
// Two texts overlap when their letters share more than this in both directions.
constexpr float kOverlapSlack = 2.0f;
// Pictures up to this size must not be cut by the screen's edge; larger ones (backgrounds,
// scenery, full-width bars) may reach past it.
constexpr float kSmallPicture = 360.0f;
// A picture later in the frame hides a text where it shows at least this opacity, at two of the
// five points looked at along the text.
constexpr std::uint32_t kHidingAlpha = 128;
constexpr int kHidingPoints = 2;
// What makes a button seen: a picture over half of it, not a panel many times its size.
constexpr float kSeenShare = 0.5f;
constexpr float kSeenAreaFactor = 4.0f;
constexpr std::uint8_t kSeenAlpha = 40;
constexpr std::size_t kQuotedLength = 32;
constexpr float kScrolledAway = 0.5f;

float area(const engine::Rect& r)
{
    return std::max(0.0f, r.size.width) * std::max(0.0f, r.size.height);
}

bool inside(const engine::Rect& inner, const engine::Rect& outer, float slack)
{
    return inner.getMinX() >= outer.getMinX() - slack && inner.getMaxX() <= outer.getMaxX() + slack &&
           inner.getMinY() >= outer.getMinY() - slack && inner.getMaxY() <= outer.getMaxY() + slack;
}

std::string quoted(const std::string& text)
{
    std::string shown;
    for (char c : text) {
        shown += c == '\n' ? ' ' : c;
    }
    if (shown.size() > kQuotedLength) {
        shown = shown.substr(0, kQuotedLength) + "...";
    }
    return "\"" + shown + "\"";
}

std::string number(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    return text;
}

std::string boxText(const engine::Rect& r)
{
    return "[" + number(r.getMinX()) + ".." + number(r.getMaxX()) + " x " + number(r.getMinY()) + ".." +
           number(r.getMaxY()) + "]";
}

std::string hex(const Colour& c)
{
    char text[16];
    auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(c.r), channel(c.g), channel(c.b));
    return text;
}

// How far a box reaches past another, side by side.
std::string overreach(const engine::Rect& inner, const engine::Rect& outer)
{
    std::string sides;
    auto side = [&](const char* name, float by) {
        if (by > kSlack) {
            sides += (sides.empty() ? "" : ", ") + std::string(name) + " " + number(by);
        }
    };
    side("left", outer.getMinX() - inner.getMinX());
    side("right", inner.getMaxX() - outer.getMaxX());
    side("bottom", outer.getMinY() - inner.getMinY());
    side("top", inner.getMaxY() - outer.getMaxY());
    return sides;
}

std::uint32_t rgbaOf(const engine::Color4B& c)
{
    return (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) | c.a;
}

// One frame being looked at.
class Frame {
public:
    Frame(const engine::DrawList& list, const engine::Node* scene, const engine::Rect& visible)
        : _list(list), _sampler(list), _visible(visible)
    {
        const auto& items = list.items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            _itemsOf[items[i].node].push_back(i);
        }
        if (scene != nullptr) {
            orderNodes(scene);
        }
        findCover();
    }

    void checkTexts(std::vector<ScreenCheck::Finding>& findings);
    void checkPictures(std::vector<ScreenCheck::Finding>& findings);
    void checkButtons(const engine::Node* scene, std::vector<ScreenCheck::Finding>& findings);

private:
    struct Text {
        std::size_t index;
        engine::Rect ink;
        // The letters without the line gaps above and below: what two texts must not share.
        engine::Rect core;
    };

    void orderNodes(const engine::Node* node);
    void findCover();
    float alphaAcross(const engine::DrawItem& item, const engine::Rect& box) const;
    // The box drawn by the nearest of `node` and its ancestors that draws one, and that node.
    const engine::Node* boxOwner(const engine::Node* node, engine::Rect* box) const;
    bool isCover(std::size_t index) const;
    // The node of the first item after `index`, of another node than `own`, that hides `point`.
    const engine::Node* hiderAt(const engine::Vec2& point, std::size_t index, const engine::Node* own) const;
    bool underCover(const engine::Node* node) const;
    void add(std::vector<ScreenCheck::Finding>& findings, const char* rule, const engine::Node* node,
             const std::string& detail);

    const engine::DrawList& _list;
    DrawListSampler _sampler;
    engine::Rect _visible;
    std::unordered_map<const engine::Node*, std::vector<std::size_t>> _itemsOf;
    // Nodes in drawing order: what comes later is drawn over what comes earlier.
    std::unordered_map<const engine::Node*, int> _order;
    std::size_t _cover = 0;
    const engine::Node* _coverNode = nullptr;
    std::set<std::pair<std::string, std::string>> _reported;
};

void Frame::orderNodes(const engine::Node* node)
{
    if (!node->isVisible()) {
        return;
    }
    node->sortAllChildren();
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        orderNodes(children[i]);
    }
    _order[node] = static_cast<int>(_order.size());
    for (; i < children.size(); ++i) {
        orderNodes(children[i]);
    }
}

float Frame::alphaAcross(const engine::DrawItem& item, const engine::Rect& box) const
{
    // Nine points spread over the box: a frame with a clear middle is no cover.
    float sum = 0.0f;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const engine::Vec2 point(box.getMinX() + box.size.width * (0.2f + 0.3f * column),
                                     box.getMinY() + box.size.height * (0.2f + 0.3f * row));
            sum += static_cast<float>(_sampler.itemColourAt(item, point) & 0xFFu) / 255.0f;
        }
    }
    return sum / 9.0f;
}

bool Frame::isCover(std::size_t index) const
{
    const engine::DrawItem& item = _list.items()[index];
    if (item.kind != Kind::COLOUR && item.kind != Kind::IMAGE) {
        return false;
    }
    const engine::Rect shown = _sampler.boxOf(item).intersectionWithRect(_visible);
    if (area(shown) < kCoverShare * area(_visible)) {
        return false;
    }
    return alphaAcross(item, _visible) >= kCoverAlpha;
}

void Frame::findCover()
{
    const auto& items = _list.items();
    for (std::size_t i = items.size(); i-- > 0;) {
        if (isCover(i)) {
            _cover = i;
            _coverNode = items[i].node;
            return;
        }
    }
}

bool Frame::underCover(const engine::Node* node) const
{
    if (_coverNode == nullptr) {
        return false;
    }
    for (const engine::Node* up = _coverNode; up != nullptr; up = up->getParent()) {
        if (up == node) {
            return false; // the cover is part of it
        }
    }
    const auto mine = _order.find(node);
    const auto cover = _order.find(_coverNode);
    return mine != _order.end() && cover != _order.end() && mine->second < cover->second;
}

const engine::Node* Frame::boxOwner(const engine::Node* node, engine::Rect* box) const
{
    for (const engine::Node* up = node; up != nullptr; up = up->getParent()) {
        const auto found = _itemsOf.find(up);
        if (found == _itemsOf.end()) {
            continue;
        }
        bool drawn = false;
        engine::Rect shown;
        for (std::size_t index : found->second) {
            const engine::DrawItem& item = _list.items()[index];
            if (item.kind == Kind::TEXT || item.colour.a < kSeenAlpha) {
                continue;
            }
            const engine::Rect itemBox = _sampler.boxOf(item);
            shown = drawn ? shown.unionWithRect(itemBox) : itemBox;
            drawn = true;
        }
        if (drawn) {
            *box = shown;
            return up;
        }
    }
    return nullptr;
}

const engine::Node* Frame::hiderAt(const engine::Vec2& point, std::size_t index, const engine::Node* own) const
{
    const auto& items = _list.items();
    for (std::size_t j = index + 1; j < items.size(); ++j) {
        if (items[j].node != own && (_sampler.itemColourAt(items[j], point) & 0xFFu) >= kHidingAlpha) {
            return items[j].node;
        }
    }
    return nullptr;
}

void Frame::add(std::vector<ScreenCheck::Finding>& findings, const char* rule, const engine::Node* node,
                const std::string& detail)
{
    const std::string path = ScreenCheck::pathOf(node);
    if (_reported.insert({path, rule}).second) {
        findings.push_back({rule, path, detail});
    }
}

void Frame::checkTexts(std::vector<ScreenCheck::Finding>& findings)
{
    const auto& items = _list.items();
    std::vector<Text> texts;
    for (std::size_t i = _cover; i < items.size(); ++i) {
        const engine::DrawItem& item = items[i];
        if (item.kind != Kind::TEXT) {
            continue;
        }
        // A shadow is drawn just before its text, by the same node: the text speaks for both.
        if (i + 1 < items.size() && items[i + 1].kind == Kind::TEXT && items[i + 1].node == item.node) {
            continue;
        }
        const engine::Rect ink = ScreenCheck::inkBox(item, _list);
        engine::Rect shown =
            item.clip >= 0 ? ink.intersectionWithRect(_list.clips()[static_cast<std::size_t>(item.clip)]) : ink;
        // A text wholly off the screen is not read: a panel slid out of view keeps its texts.
        if (area(shown) <= 0.0f || area(shown.intersectionWithRect(_visible)) <= 0.0f) {
            continue;
        }
        const engine::DrawText& text = _list.textOf(item);
        const float gap = (engine::TextMetrics::kLineHeightFactor - 1.0f) / 2.0f * text.fontSize *
                          std::sqrt(std::fabs(item.transform.a * item.transform.d - item.transform.b * item.transform.c));
        engine::Rect core(shown.getMinX(), shown.getMinY() + gap, shown.size.width,
                          std::max(0.0f, shown.size.height - 2.0f * gap));
        texts.push_back({i, shown, core});
    }

    for (std::size_t t = 0; t < texts.size(); ++t) {
        const Text& text = texts[t];
        const engine::DrawItem& item = items[text.index];
        const engine::DrawText& shown = _list.textOf(item);
        const std::string words = quoted(shown.text);

        engine::Rect box;
        if (const engine::Node* owner = boxOwner(item.node, &box)) {
            if (!inside(text.ink, box, kSlack)) {
                add(findings, ScreenCheck::kOutsideBox, item.node,
                    words + " reaches past " + ScreenCheck::pathOf(owner) + " (" + overreach(text.ink, box) + ")");
            }
        }

        const float inView = area(text.ink.intersectionWithRect(_visible));
        if (inView < area(text.ink) - kSlack * text.ink.size.height) {
            add(findings, ScreenCheck::kCut, item.node, words + " at " + boxText(text.ink));
        }

        for (std::size_t o = 0; o < t; ++o) {
            const Text& other = texts[o];
            if (items[other.index].node == item.node) {
                continue;
            }
            const engine::Rect shared = text.core.intersectionWithRect(other.core);
            if (shared.size.width > kOverlapSlack && shared.size.height > kOverlapSlack) {
                add(findings, ScreenCheck::kOverlap, item.node,
                    words + " over " + quoted(_list.textOf(items[other.index]).text) + " of " +
                        ScreenCheck::pathOf(items[other.index].node));
            }
        }

        // What is drawn later over the text's middle line.
        int hiddenAt = 0;
        const engine::Node* hider = nullptr;
        for (int k = 0; k < 5; ++k) {
            const engine::Vec2 point(text.ink.getMinX() + text.ink.size.width * (0.1f + 0.2f * k), text.ink.getMidY());
            if (const engine::Node* found = hiderAt(point, text.index, item.node)) {
                ++hiddenAt;
                hider = found;
            }
        }
        if (hiddenAt >= kHidingPoints) {
            add(findings, ScreenCheck::kHidden, item.node, words + " behind " + ScreenCheck::pathOf(hider));
            continue;
        }

        // What is behind the text at its centre; a picture's own marks there (a stand-in's name,
        // a highlight) must not decide it, so the middle of five points around the centre by
        // brightness stands for the ground.
        const engine::Vec2 centre(text.ink.getMidX(), text.ink.getMidY());
        const float dx = text.ink.size.width / 4.0f;
        const float dy = text.ink.size.height / 4.0f;
        std::vector<engine::Vec2> points = {centre, centre + engine::Vec2(-dx, 0.0f), centre + engine::Vec2(dx, 0.0f),
                                            centre + engine::Vec2(0.0f, -dy), centre + engine::Vec2(0.0f, dy)};
        std::vector<std::pair<float, engine::Vec2>> grounds;
        for (const engine::Vec2& point : points) {
            grounds.emplace_back(DrawListSampler::luminance(_sampler.over(Colour{}, point, 0, text.index)), point);
        }
        std::nth_element(grounds.begin(), grounds.begin() + 2, grounds.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        const engine::Vec2 ground = grounds[2].second;
        const Colour behind = _sampler.over(Colour{}, ground, 0, text.index);
        const Colour letters = DrawListSampler::blend(behind, rgbaOf(item.colour), false);
        const Colour seenBehind = _sampler.over(behind, ground, text.index + 1, items.size());
        const Colour seenLetters = _sampler.over(letters, ground, text.index + 1, items.size());
        float ratio = DrawListSampler::contrast(seenLetters, seenBehind);
        if (shown.outlineSize >= 1.0f) {
            // An outline of its own carries the letters over any ground.
            engine::Color4B rim = shown.outlineColour;
            rim.a = static_cast<std::uint8_t>(rim.a * item.colour.a / 255);
            const Colour outline = _sampler.over(DrawListSampler::blend(behind, rgbaOf(rim), false), ground,
                                                 text.index + 1, items.size());
            ratio = std::max(ratio, DrawListSampler::contrast(seenLetters, outline));
        }
        if (ratio < ScreenCheck::kMinContrast) {
            char measured[16];
            std::snprintf(measured, sizeof measured, "%.1f:1", static_cast<double>(ratio));
            add(findings, ScreenCheck::kContrast, item.node,
                words + " " + measured + " (" + hex(seenLetters) + " on " + hex(seenBehind) + ")");
        }
    }
}

// What belongs to the scene's world may run past the screen's edge: a picture of no widget (a
// field's cells, a map's scenery), and anything on a node larger than the screen (a villa's room
// that pans under it). A button, a panel or a label of the screen itself may not.
bool partOfWorld(const engine::Node* node, const engine::Rect& visible)
{
    bool widget = false;
    for (const engine::Node* up = node; up != nullptr; up = up->getParent()) {
        const engine::Size& size = up->getContentSize();
        if (size.width > visible.size.width && size.height > visible.size.height &&
            dynamic_cast<const engine::Scene*>(up) == nullptr && dynamic_cast<const engine::ui::ScrollView*>(up) == nullptr) {
            return true;
        }
        widget = widget || dynamic_cast<const engine::ui::Widget*>(up) != nullptr;
    }
    return !widget;
}

void Frame::checkPictures(std::vector<ScreenCheck::Finding>& findings)
{
    const auto& items = _list.items();
    for (std::size_t i = _cover; i < items.size(); ++i) {
        const engine::DrawItem& item = items[i];
        if (item.kind == Kind::TEXT || partOfWorld(item.node, _visible)) {
            continue;
        }
        const engine::Rect box = _sampler.boxOf(item);
        if (box.size.width > kSmallPicture || box.size.height > kSmallPicture || area(box) <= 0.0f) {
            continue;
        }
        const engine::Rect shown = box.intersectionWithRect(_visible);
        const float seen = area(shown);
        // A picture that something drawn later hides is not what the player sees cut: the rows of
        // a field behind the top bar, say.
        if (seen > 0.0f && seen < area(box) - kSlack * std::max(box.size.width, box.size.height) &&
            hiderAt(engine::Vec2(shown.getMidX(), shown.getMidY()), i, item.node) == nullptr) {
            add(findings, ScreenCheck::kCut, item.node, "a picture at " + boxText(box));
        }
    }
}

void Frame::checkButtons(const engine::Node* node, std::vector<ScreenCheck::Finding>& findings)
{
    if (node == nullptr || !node->isVisible()) {
        return;
    }
    for (const engine::Node* child : node->getChildren()) {
        checkButtons(child, findings);
    }
    const auto* button = dynamic_cast<const engine::ui::Button*>(node);
    if (button == nullptr || !button->isEnabled() || !button->isTouchEnabled() || underCover(node)) {
        return;
    }
    const engine::Rect whole =
        node->getNodeToWorldTransform().apply(engine::Rect(engine::Vec2::ZERO, node->getContentSize()));
    engine::Rect box = whole;
    for (const engine::Node* up = node->getParent(); up != nullptr; up = up->getParent()) {
        const auto* panel = dynamic_cast<const engine::ui::Layout*>(up);
        if (panel != nullptr && panel->isClippingEnabled()) {
            box = box.intersectionWithRect(
                up->getNodeToWorldTransform().apply(engine::Rect(engine::Vec2::ZERO, up->getContentSize())));
        }
    }
    // A button a scroll view shows less than half of is scrolled away, not a small button.
    if (area(box) < kScrolledAway * area(whole)) {
        return;
    }
    const float seenArea = area(box.intersectionWithRect(_visible));
    if (seenArea <= 0.0f || seenArea >= kShieldShare * area(_visible)) {
        return;
    }
    // A button drawn at no opacity is a touch area laid over something else the player sees (a
    // guide's target): it is seen when a picture not much larger than it shows under its centre,
    // and it may reach past the edge, as the thing it lies over does not.
    const bool touchArea = node->getDisplayedOpacity() == 0;
    const engine::Vec2 centre(box.getMidX(), box.getMidY());
    bool seen = false;
    const auto& items = _list.items();
    for (std::size_t i = _cover; i < items.size() && !seen; ++i) {
        const engine::DrawItem& item = items[i];
        if (item.kind == Kind::TEXT || item.colour.a < kSeenAlpha) {
            continue;
        }
        const engine::Rect itemBox = _sampler.boxOf(item);
        seen = (touchArea ? itemBox.containsPoint(centre)
                          : area(itemBox.intersectionWithRect(box)) >= kSeenShare * area(box)) &&
               area(itemBox) <= kSeenAreaFactor * area(box);
    }
    if (!seen) {
        add(findings, ScreenCheck::kButtonUnseen, node, "nothing drawn over " + boxText(box));
    }
    if (box.size.width < ScreenCheck::kFingerSize - 0.5f || box.size.height < ScreenCheck::kFingerSize - 0.5f) {
        add(findings, ScreenCheck::kButtonSmall, node, number(box.size.width) + " x " + number(box.size.height));
    }
    if (!touchArea && seenArea < area(box) - kSlack * std::max(box.size.width, box.size.height) &&
        !partOfWorld(node, _visible)) {
        add(findings, ScreenCheck::kCut, node, "a button at " + boxText(box));
    }
}

} // namespace

engine::Rect ScreenCheck::inkBox(const engine::DrawItem& item, const engine::DrawList& list)
{
    const engine::DrawText& text = list.textOf(item);
    const engine::Size size = engine::TextMetrics::measure(text.text, text.fontSize, text.outlineSize);
    const engine::Rect& box = item.rect;
    float x = box.getMinX();
    if (text.hAlignment == engine::TextHAlignment::CENTER) {
        x = box.getMidX() - size.width / 2.0f;
    } else if (text.hAlignment == engine::TextHAlignment::RIGHT) {
        x = box.getMaxX() - size.width;
    }
    float y = box.getMaxY() - size.height;
    if (text.vAlignment == engine::TextVAlignment::CENTER) {
        y = box.getMidY() - size.height / 2.0f;
    } else if (text.vAlignment == engine::TextVAlignment::BOTTOM) {
        y = box.getMinY();
    }
    return item.transform.apply(engine::Rect(x, y, size.width, size.height));
}

std::string ScreenCheck::pathOf(const engine::Node* node)
{
    std::vector<std::string> names;
    for (const engine::Node* up = node; up != nullptr; up = up->getParent()) {
        if (!up->getName().empty()) {
            names.push_back(up->getName());
            continue;
        }
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> demangled(
            abi::__cxa_demangle(typeid(*up).name(), nullptr, nullptr, &status), std::free);
        std::string type = status == 0 && demangled ? demangled.get() : typeid(*up).name();
        if (type.rfind("engine::", 0) == 0) {
            type = type.substr(8);
        }
        names.push_back("<" + type + ">");
    }
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        path += (path.empty() ? "" : "/") + *it;
    }
    return path;
}

std::vector<ScreenCheck::Finding> ScreenCheck::check(const engine::DrawList& list, const engine::Node* scene) const
{
    std::vector<Finding> findings;
    Frame frame(list, scene, _visible);
    frame.checkTexts(findings);
    frame.checkPictures(findings);
    frame.checkButtons(scene, findings);
    return findings;
}
