// The player's walk of the home map: every icon and button the map shows is opened, a few of
// the buttons of the screen it opens are tried (the popups they open are left again), and the
// screen is left by its own close button; then the whole walk once more, leaving by the back key.
#include "AutoPlayer.h"

#include <algorithm>

#include "HostApp.h"

namespace {

enum Phase { SETTLE, OPEN, OPENED, EXPLORE, LEAVE, LEFT };
enum Way { BY_CLOSE, BY_BACK };

// Buttons of an opened screen tried before it is left, and the game time it is given.
constexpr int kInnerTaps = 3;
constexpr int kScreenFrames = 60 * 60;
// Trying to get back to the map this long without seeing it is a trap.
constexpr int kLeaveFrames = 60 * 40;
// Words of buttons the walk leaves alone inside a screen: they start a level, quit the game, or
// change the language or the saved game.
const char* const kInnerAvoided[] = {"play", "start", "game", "language", "languages", "delete", "rate"};

} // namespace

bool AutoPlayer::mapIdle() const
{
    // The map itself is in front (no screen of an event over it) and shows its Play button.
    const auto& targets = _probe.targets();
    if (targets.empty() || targets.front().layerType != "SceneHome") {
        return false;
    }
    const SceneProbe::Target* play = findTarget({"play"}, false);
    return play != nullptr && play->layerType == "SceneHome";
}

void AutoPlayer::thinkHome()
{
    const auto& targets = _probe.targets();
    const engine::Node* top = targets.empty() ? nullptr : targets.front().layer;
    auto leaveTop = [&]() {
        // A popup over what the walk is looking at goes by its close button, else the back key.
        for (const SceneProbe::Target& target : targets) {
            if (target.layer == top && isClose(target) && !triedHere(target)) {
                tap(target);
                return;
            }
        }
        if (const SceneProbe::Target* target = bestGeneric(true)) {
            tap(*target);
            return;
        }
        backKey();
        _leaveTried.clear();
    };
    if (mapIdle()) {
        _leaveTried.clear();
    }
    // A screen that keeps the walk busy (its buttons open more and more) is left after a while.
    if ((_homePhase == EXPLORE || _homePhase == LEFT) && _app.frame() - _homeOpenedAt > kScreenFrames) {
        if (_homePhase != LEFT) {
            _leavingSince = _app.frame();
        }
        _homePhase = LEFT;
    }
    if (_homePhase == LEFT && !mapIdle() && _app.frame() - _leavingSince > kLeaveFrames) {
        // Every close button, go-on button and the back key tried, over and over: what is shown
        // has no way back to the map a person can see.
        std::string what = "no way back to the home map from <" +
                           (targets.empty() ? std::string("nothing") : targets.front().layerType) + "> for " +
                           std::to_string(kLeaveFrames / 60) + " s of trying its close buttons and the back key";
        for (const SceneProbe::Target& target : targets) {
            what += "\n  " + target.path + " <" + target.type + ">" + (target.text.empty() ? "" : " \"" + target.text + "\"");
        }
        _watch.addStuck(_app.frame(), what);
        record(_watch.findings().back());
        return;
    }
    switch (_homePhase) {
    case SETTLE:
        if (!mapIdle()) {
            leaveTop();
            return;
        }
        if (_homeTargets.empty()) {
            for (const SceneProbe::Target& target : targets) {
                if (!target.backdrop && target.type != "SceneHome" &&
                    std::find(_homeTargets.begin(), _homeTargets.end(), target.path) == _homeTargets.end()) {
                    _homeTargets.push_back(target.path);
                }
            }
        }
        _homePhase = OPEN;
        [[fallthrough]];
    case OPEN:
        if (!mapIdle()) {
            // Something came up over the map (its popup chain, a delivery): out of the way first.
            _homePhase = SETTLE;
            leaveTop();
            return;
        }
        while (true) {
            if (_homeIndex >= _homeTargets.size()) {
                if (_homeWay == BY_CLOSE) {
                    _homeWay = BY_BACK;
                    _homeIndex = 0;
                    continue;
                }
                finish("left");
                return;
            }
            const std::string& path = _homeTargets[_homeIndex];
            const auto found = std::find_if(targets.begin(), targets.end(),
                                            [&](const SceneProbe::Target& target) { return target.path == path; });
            if (found == targets.end()) {
                ++_homeIndex;
                continue;
            }
            _homeMapSeen = _probe.seenDigest();
            _homePhase = OPENED;
            tap(*found, kTapWait * 2);
            return;
        }
    case OPENED:
        if (_probe.seenDigest() == _homeMapSeen || (mapIdle() && top != nullptr && !_probe.isPopup(top))) {
            // Nothing opened (a toggle, a counter): the next one.
            ++_homeIndex;
            _homePhase = SETTLE;
            return;
        }
        ++_result.screensOpened;
        _result.screensSeen.push_back(_homeTargets[_homeIndex] + " -> " +
                                      (targets.empty() ? std::string("nothing") : targets.front().layerType));
        _homeScreen = top;
        _homeOpenedAt = _app.frame();
        _homeInnerTaps = 0;
        _homeInnerTried.clear();
        _homePhase = EXPLORE;
        return;
    case EXPLORE: {
        const bool screenShown = std::any_of(targets.begin(), targets.end(),
                                             [&](const SceneProbe::Target& target) { return target.layer == _homeScreen; });
        if (!screenShown) {
            if (mapIdle()) {
                // The screen went by itself (a button of it was its way out).
                ++_homeIndex;
                _homePhase = SETTLE;
                return;
            }
            if (top != nullptr && _probe.isPopup(top)) {
                leaveTop();
                return;
            }
            // Another screen took its place: that one is left from now on.
            _homeScreen = top;
        }
        if (top != _homeScreen) {
            leaveTop();
            return;
        }
        if (_homeInnerTaps < kInnerTaps) {
            const SceneProbe::Target* pick = nullptr;
            for (const SceneProbe::Target& target : targets) {
                if (target.layer != _homeScreen || target.backdrop || isClose(target) ||
                    _homeInnerTried.count(target.path) != 0) {
                    continue;
                }
                const std::string words = wordsOf(target.name);
                const bool avoided = std::any_of(std::begin(kInnerAvoided), std::end(kInnerAvoided),
                                                 [&](const char* word) { return words.find(word) != std::string::npos; });
                if (!avoided && (pick == nullptr || target.path < pick->path)) {
                    pick = &target;
                }
            }
            if (pick != nullptr) {
                ++_homeInnerTaps;
                _homeInnerTried.insert(pick->path);
                tap(*pick);
                return;
            }
        }
        _homePhase = LEAVE;
        [[fallthrough]];
    }
    case LEAVE:
        _homePhase = LEFT;
        _leavingSince = _app.frame();
        if (_homeWay == BY_CLOSE) {
            for (const SceneProbe::Target& target : targets) {
                if (target.layer == _homeScreen && isClose(target)) {
                    tap(target);
                    return;
                }
            }
        }
        backKey();
        return;
    case LEFT:
        if (mapIdle()) {
            ++_homeIndex;
            _homePhase = SETTLE;
            return;
        }
        // The screen takes no back key, or it led to another: its close button, then whatever is
        // on top, by the same rule as any popup.
        leaveTop();
        return;
    default:
        return;
    }
}
