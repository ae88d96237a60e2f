#include "StuckWatch.h"

#include <algorithm>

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
    for (Watched& watched : _watched) {
        if (watched.layer == layer && !watched.reported) {
            watched.due = frame + kGhostFrames;
            watched.coveredBy.clear();
            watched.closing = closing;
            return;
        }
    }
    Watched watched;
    watched.layer = layer;
    watched.layerType = SceneProbe::typeName(*layer);
    watched.texts = probe.textsOf(layer);
    watched.due = frame + kGhostFrames;
    watched.closing = closing;
    _watched.push_back(std::move(watched));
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
    if (watched.coveredBy.empty()) {
        watched.coveredBy = covers;
        return;
    }
    const bool promptGone = std::none_of(covers.begin(), covers.end(), [&](const engine::Node* cover) {
        return std::find(watched.coveredBy.begin(), watched.coveredBy.end(), cover) != watched.coveredBy.end();
    });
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
