#include "StuckWatch.h"

#include <algorithm>
#include <iterator>

namespace {

std::string joined(const std::vector<std::string>& texts)
{
    std::string out;
    for (const std::string& text : texts) {
        out += out.empty() ? text : " | " + text;
    }
    return out;
}

} // namespace

void StuckWatch::noteInput(int frame, const SceneProbe& probe, const SceneProbe::Target* target, bool closing)
{
    const engine::Node* layer = nullptr;
    if (target != nullptr) {
        layer = target->layer;
    } else if (!probe.targets().empty()) {
        layer = probe.targets().front().layer;
    }
    if (layer == nullptr || !probe.isPopup(layer)) {
        return;
    }
    auto found = std::find_if(_watched.begin(), _watched.end(),
                              [layer](const Watched& w) { return w.layer == layer && !w.reported; });
    if (found == _watched.end()) {
        _watched.emplace_back();
        found = std::prev(_watched.end());
        found->layer = layer;
        found->layerType = SceneProbe::typeName(*layer);
        found->texts = probe.textsOf(layer);
    }
    found->due = frame + kGhostFrames;
    found->closing = closing;
    found->existed = probe.layers();
    found->prompt.clear();
}

void StuckWatch::observe(int frame, const SceneProbe& probe)
{
    if (probe.seenDigest() != _lastSeen) {
        _lastSeen = probe.seenDigest();
        _lastChange = frame;
    }
    if (probe.targets().empty()) {
        if (_noTargetsSince < 0) {
            _noTargetsSince = frame;
        }
    } else {
        _noTargetsSince = -1;
    }
    for (Watched& watched : _watched) {
        if (!watched.reported && frame >= watched.due) {
            judge(watched, frame, probe);
        }
    }
    _watched.erase(std::remove_if(_watched.begin(), _watched.end(), [](const Watched& w) { return w.reported; }),
                   _watched.end());
}

void StuckWatch::judge(Watched& watched, int frame, const SceneProbe& probe)
{
    // A popup that left the scene, or shows nothing any more, has gone as it should. The layer's
    // pointer is compared with the live scene's nodes before it is read: a node of another class
    // made where it was is another screen.
    if (!probe.inScene(watched.layer) || !probe.drawsAnything(watched.layer) ||
        SceneProbe::typeName(*watched.layer) != watched.layerType) {
        watched.reported = true;
        return;
    }
    std::vector<const engine::Node*> covers;
    for (const SceneProbe::Target& target : probe.targets()) {
        if (target.layer == watched.layer) {
            // It still takes touches: it stayed (the tap was no way out), or came back once the
            // prompt over it went.
            watched.reported = true;
            return;
        }
        if (std::find(covers.begin(), covers.end(), target.layer) == covers.end()) {
            covers.push_back(target.layer);
        }
    }
    const auto* layer = watched.layer;
    const std::string texts = joined(probe.textsOf(layer));
    auto ghost = [&](const std::string& why) {
        Finding finding;
        finding.kind = Finding::Kind::GHOST;
        finding.frame = frame;
        finding.what = "<" + watched.layerType + "> " + why + (texts.empty() ? "" : ": \"" + texts + "\"");
        _findings.push_back(std::move(finding));
        watched.reported = true;
    };
    if (covers.empty()) {
        ghost("is still drawn a second after its way out was taken, with nothing of it to touch");
        return;
    }
    if (!watched.closing) {
        // A tap that went on may open the next popup over this one.
        watched.reported = true;
        return;
    }
    const bool drawnOverAll = std::all_of(covers.begin(), covers.end(), [&](const engine::Node* cover) {
        return probe.lastDrawn(cover) < probe.lastDrawn(layer);
    });
    if (drawnOverAll) {
        ghost("is still drawn over the screen that takes the touches, with nothing of it to touch");
        return;
    }
    auto isNew = [&](const engine::Node* node) {
        return std::find(watched.existed.begin(), watched.existed.end(), node) == watched.existed.end();
    };
    if (std::none_of(covers.begin(), covers.end(), isNew)) {
        // Under a screen that was there already (the one it was opened from): still to be seen.
        return;
    }
    if (watched.prompt.empty()) {
        // Whatever came up since, seen or covered by more of its own, is the prompt.
        for (const engine::Node* node : probe.layers()) {
            if (isNew(node)) {
                watched.prompt.push_back(node);
            }
        }
        return;
    }
    // The pointers are compared with the live scene's nodes only.
    const bool promptGone = std::none_of(watched.prompt.begin(), watched.prompt.end(),
                                         [&](const engine::Node* cover) { return probe.inScene(cover); });
    if (promptGone) {
        ghost("is still drawn under the next screen after the prompt over it went");
    }
}

void StuckWatch::addStuck(int frame, const std::string& what)
{
    Finding finding;
    finding.kind = Finding::Kind::STUCK;
    finding.frame = frame;
    finding.what = what;
    _findings.push_back(std::move(finding));
}
