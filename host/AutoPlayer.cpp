/*
 * Drives the game as a person would, through queued inputs. The loop in play() hands over the
 * inputs that are due, steps one frame, and calls think() once the queue is empty and _nextThink
 * has come. A think probes the screen, lets the watch judge it, answers the host app's requests,
 * checks payments, and then goes on with the play or with an escape round. Touches, keys and
 * answers alike go through queue(), which lets play() journal each one with its frame. A finding,
 * a stop signal or the frame limit ends the loop through finish().
 */
#include "AutoPlayer.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "HostApp.h"
#include "StopSignals.h"
#include "engine/input/Event.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "store/LayerCoinStore.h"
#include "stores/ItemCoins.h"

namespace {

// A person's answer to a request of the host app comes a little later, and one in four never.
constexpr int kPurchaseAnswerFrames = 40;
// A pending answer sits in the input queue, and play() does not think until the queue is empty, so
// the player holds still for these frames.
constexpr int kVideoAnswerFrames = 90;
// The store's poll delivers within this long of the report.
constexpr int kDeliveryFrames = 150;
constexpr unsigned kAnswerOneIn = 4;
// A tap is a press and a release two frames later.
constexpr int kTapHold = 2;
// The journal notes how far the play got this often.
constexpr int kJournalFrames = 600;
// Each step of an escape round waits this long for the screen to answer.
constexpr int kEscapeWait = 60;

// What a button's words say about it, for a player who wants to get on: to play, to take what
// is given, or at least out of the way. Spending, asking for videos, the language, the rating
// and the quitting of the whole game come last.
struct WordWeight {
    // Lower case, as wordsOf() gives it, and matched whole: that is why "languages" needs its own
    // row beside "language".
    const char* word;
    int weight;
};
// The weights of all matching words add up: "QuitGame" gets 2 - 30 = -28. That is still above
// kNothingLeft, so such a button is a last resort and not ruled out.
constexpr WordWeight kWordWeights[] = {
    {"continue", 9}, {"claim", 9},    {"collect", 9},  {"next", 8},     {"ok", 7},       {"play", 7},
    {"start", 6},    {"go", 6},       {"good", 6},     {"agree", 6},    {"open", 5},     {"confirm", 5},
    {"skip", 5},     {"tap", 4},      {"close", 6},    {"later", 6},    {"back", 5},     {"cancel", 5},
    {"stay", 3},     {"leave", 2},    {"quit", 2},     {"buy", -6},     {"vip", -6},     {"shop", -6},
    {"video", -5},   {"watch", -5},   {"refill", -4},  {"sell", -8},    {"help", -4},    {"rules", -4},
    {"info", -4},    {"settings", -8}, {"inbox", -5},  {"option", -3},  {"rate", -10},   {"delete", -20},
    {"language", -20}, {"languages", -20}, {"game", -30},
};
constexpr int kBackdropWeight = -15;
// A closing target in a layer behind still gets 15 - 10 = 5 and beats the -8 of any other target
// on top.
constexpr int kLeavingCloseWeight = 15;
constexpr int kLeavingOtherWeight = -8;
// Has to push a tried button under kNothingLeft: the best single word gives 9 - 40 = -31. A word
// weight of 10 would leave -30, which still counts as worth a tap.
constexpr int kTriedWeight = -40;
constexpr int kBehindWeight = -10;
// Below this every target was tried here: the back key is next.
constexpr int kNothingLeft = -30;

// Buttons that take their popup away as they go on.
const char* const kGoOnWords[] = {"ok", "claim", "collect", "continue", "next", "good", "agree", "confirm", "skip"};
// isClose() reads these for two purposes: to find the way out when leaving, and to tell the watch
// that a tap should close something.
const char* const kCloseWords[] = {"close", "back", "later", "cancel", "quit", "leave", "no", "stay", "exit"};

// Finds a whole word in the space-separated text of wordsOf(): "no" is found in "know no" at 5,
// not at 1. The word must not be empty, since the search moves on by its length.
bool hasWord(const std::string& words, const std::string& word)
{
    std::size_t at = 0;
    while ((at = words.find(word, at)) != std::string::npos) {
        // The test for 0 comes first so that at - 1 cannot wrap around.
        const bool startOk = at == 0 || words[at - 1] == ' ';
        const bool endOk = at + word.size() == words.size() || words[at + word.size()] == ' ';
        if (startOk && endOk) {
            return true;
        }
        at += word.size();
    }
    return false;
}

} // namespace

const char* levelExitName(LevelExit exit)
{
    switch (exit) {
    case LevelExit::WIN_CONTINUE:
        return "win and continue";
    case LevelExit::MOVES_BUY:
        return "out of moves, buy";
    case LevelExit::MOVES_GIVE_UP:
        return "out of moves, give up";
    case LevelExit::MOVES_VIDEO:
        return "out of moves, watch the video";
    case LevelExit::MOVES_CANCEL_BACK:
        return "out of moves, cancel and come back";
    case LevelExit::LOST_RETRY:
        return "lost, retry";
    case LevelExit::LOST_HOME:
        return "lost, home";
    }
    return "?";
}

// Turns a node name into lower-case words with single spaces between them: "VIPBuy" gives "vip
// buy" and "Button_Ok2" gives "button ok". Digits and signs only separate, so a name without
// letters gives an empty text.
std::string AutoPlayer::wordsOf(const std::string& name)
{
    std::string words;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool upper = std::isupper(static_cast<unsigned char>(c)) != 0;
        const bool alpha = std::isalpha(static_cast<unsigned char>(c)) != 0;
        if (!alpha) {
            // No leading or doubled space is written, however many signs follow each other.
            if (!words.empty() && words.back() != ' ') {
                words += ' ';
            }
            continue;
        }
        // "ButtonOk" and "VIPBuy" both split before a capital that starts a lower-case run.
        const bool lowerNext = i + 1 < name.size() && std::islower(static_cast<unsigned char>(name[i + 1])) != 0;
        const bool lowerBefore = i > 0 && std::islower(static_cast<unsigned char>(name[i - 1])) != 0;
        if (upper && (lowerBefore || lowerNext) && !words.empty() && words.back() != ' ') {
            words += ' ';
        }
        words += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // A name that ends in a digit or sign has left a space at the end.
    while (!words.empty() && words.back() == ' ') {
        words.pop_back();
    }
    return words;
}

// The seed is read from _plan because the parameter has been moved from by then; this relies on
// the class declaring _plan before _random.
AutoPlayer::AutoPlayer(HostApp& app, Plan plan) : _app(app), _plan(std::move(plan)), _random(_plan.seed) {}

// Serves for one play: _done stays set afterwards, so a second call would end without a step.
AutoPlayer::Result AutoPlayer::play()
{
    if (!_plan.journalPath.empty()) {
        // Opening for writing empties an earlier journal; journal() itself just appends.
        std::FILE* file = std::fopen(_plan.journalPath.c_str(), "w");
        if (file != nullptr) {
            std::fclose(file);
        }
        journal(_app.recording().headerText());
    }
    // The host app says a rewarded video can be shown, as a phone with a network does.
    ReplayScript::Event ready;
    ready.kind = ReplayScript::Event::Kind::VIDEO_STATUS;
    ready.value = 1;
    queue(0, ready);
    while (!_done) {
        if (StopSignals::requested() != 0) {
            finish("stopped");
            break;
        }
        // The last probe may be several frames old, so the screen is probed again before it is
        // described.
        if (_app.frame() >= _plan.maxFrames) {
            _probe.probe();
            _result.targets = _probe.describeTargets();
            _result.tree = _probe.describeTree();
            if (!_plan.screenshotPath.empty()) {
                _app.saveScreenshot(_plan.screenshotPath);
            }
            finish("endless");
            break;
        }
        const int next = _app.frame() + 1;
        // Inputs for the next frame reach the game before it, as the host's own do.
        std::size_t kept = 0;
        // Hands over what is due and moves the rest down in place, in their order. kept never
        // passes i, so no entry is overwritten before it is read.
        for (std::size_t i = 0; i < _inputs.size(); ++i) {
            if (_inputs[i].frame <= next) {
                _app.input(_inputs[i].event);
                if (!_plan.journalPath.empty()) {
                    ReplayScript::Event recorded = _inputs[i].event;
                    // The journal gets the frame in which the game receives the input, which can
                    // be later than the one it was queued for.
                    recorded.frame = next;
                    journal(ReplayScript::lineOf(recorded));
                }
            } else {
                _inputs[kept++] = _inputs[i];
            }
        }
        _inputs.resize(kept);
        _app.stepFrame();
        // Without these lines a journal cut short by a crash would tell no more than the frame of
        // the last input.
        if (!_plan.journalPath.empty() && _app.frame() % kJournalFrames == 0) {
            journal("frames " + std::to_string(_app.frame()) + "\n");
        }
        // Waiting for an empty queue keeps a new move from falling between a press and its
        // release. _nextThink is set before think() because a tap or key in there puts it further
        // off, and that must stand.
        if (_inputs.empty() && _app.frame() >= _nextThink) {
            _nextThink = _app.frame() + kThinkEvery;
            think();
        }
    }
    _result.frames = _app.frame();
    return _result;
}

// Opens and closes the file for each text, so what was written is still there if the process dies
// in the next frame. Call it with a journal path set; a file that does not open loses the text
// silently.
void AutoPlayer::journal(const std::string& text)
{
    if (std::FILE* file = std::fopen(_plan.journalPath.c_str(), "a")) {
        std::fputs(text.c_str(), file);
        std::fclose(file);
    }
}

// The first outcome stands and later calls do nothing. "left" or an empty text is settled by the
// tally: one win makes it "won" even if a level was also lost.
void AutoPlayer::finish(const std::string& outcome)
{
    if (_done) {
        return;
    }
    _done = true;
    if (outcome == "left" || outcome.empty()) {
        _result.outcome = _result.wins > 0 ? "won" : _result.lost ? "lost" : "left";
    } else {
        _result.outcome = outcome;
    }
    if (_result.targets.empty()) {
        _result.targets = _probe.describeTargets();
    }
}

// Takes the targets, tree and screenshot of the screen as last probed, then ends the play, so a
// play stops at its first recorded finding.
void AutoPlayer::record(const StuckWatch::Finding& finding)
{
    _result.findings.push_back(finding);
    _result.targets = _probe.describeTargets();
    _result.tree = _probe.describeTree();
    if (!_plan.screenshotPath.empty()) {
        _app.saveScreenshot(_plan.screenshotPath);
    }
    finish(finding.kind == StuckWatch::Finding::Kind::GHOST ? "ghost" : "stuck");
}

void AutoPlayer::think()
{
    _probe.probe();
    const int frame = _app.frame();
    // observe() reports by adding to the findings, so a grown count is the sign of a new one.
    const std::size_t known = _watch.findings().size();
    _watch.observe(frame, _probe);
    if (_watch.findings().size() > known) {
        record(_watch.findings().back());
        return;
    }
    answerHost();
    if (_payment.due >= 0 && frame >= _payment.due) {
        checkPayment();
    }
    // Nothing is tapped while a coin pack is on its way, as a tap could spend or win coins and
    // spoil the comparison below.
    if (_coinPack.due >= 0 && frame < _coinPack.due) {
        return;
    }
    if (_coinPack.due >= 0 && frame >= _coinPack.due) {
        const int gained = ItemCoins::coins() - _coinPack.coins;
        // Packs count from 1 and the table from 0. With 500 coins at the request and a pack of
        // 200, the balance must now be 700; a difference is noted but does not end the play.
        const int paid = LayerCoinStore::productCoins[_coinPack.pack - 1];
        if (gained != paid) {
            _result.paymentFaults.push_back("coin pack " + std::to_string(_coinPack.pack) + " paid " +
                                            std::to_string(gained) + " coins, not " + std::to_string(paid));
        }
        _coinPack.due = -1;
    }
    if (_watch.noTargetsTooLong(frame)) {
        _watch.addStuck(frame, "no target a person can see and touch on top inside the screen for 10 s");
        record(_watch.findings().back());
        return;
    }
    // Once begun, a round continues in each think until something changes or the finding is
    // recorded, whatever the quiet time says.
    if (_escaping || _watch.quietFrames(frame) >= StuckWatch::kStuckFrames) {
        if (!escapeRound()) {
            return;
        }
    }
    if (_plan.homeScreens) {
        thinkHome();
    } else {
        thinkLevel();
    }
}

// Does one step per think and returns true only when the screen has answered and normal play can
// go on. With two targets _escapeNext runs 0 and 1 for the taps, 2 for the back key, and at 3 the
// finding is recorded; with no targets the back key comes first.
bool AutoPlayer::escapeRound()
{
    const int frame = _app.frame();
    if (!_escaping) {
        _escaping = true;
        _escapeStart = frame;
        _escapeNext = 0;
        // A copy, because each think probes anew and _escapeNext must keep counting through the
        // same list.
        _escapeTargets = _probe.targets();
    } else if (_watch.changedSince(_escapeStart)) {
        // Something answered: back to playing.
        _escaping = false;
        // The screen responds again, so targets that were marked as tried get another chance.
        _tried.clear();
        return true;
    }
    if (_escapeNext < _escapeTargets.size()) {
        tapAt(_escapeTargets[_escapeNext++].point, kEscapeWait);
        return false;
    }
    if (_escapeNext == _escapeTargets.size()) {
        ++_escapeNext;
        backKey(kEscapeWait);
        return false;
    }
    std::string what = "for 10 s nothing the player sees changed, and a tap on each of the " +
                       std::to_string(_escapeTargets.size()) + " targets and the back key changed nothing";
    for (const SceneProbe::Target& target : _escapeTargets) {
        what += "\n  " + target.path + " <" + target.type + ">" + (target.text.empty() ? "" : " \"" + target.text + "\"");
    }
    _watch.addStuck(frame, what);
    record(_watch.findings().back());
    return false;
}

// A delay of 0 means the next frame, the earliest that play() can still serve.
void AutoPlayer::queue(int inFrames, const ReplayScript::Event& event)
{
    _inputs.push_back({_app.frame() + 1 + inFrames, event});
}

void AutoPlayer::touch(int inFrames, ReplayScript::Event::Kind kind, const engine::Vec2& point)
{
    ReplayScript::Event event;
    event.kind = kind;
    event.x = point.x;
    event.y = point.y;
    queue(inFrames, event);
}

// From frame 100 with a wait of 60, the press lands in 101, the release in 103, and the next think
// comes at 163 at the earliest.
void AutoPlayer::tapAt(const engine::Vec2& point, int waitFrames)
{
    touch(0, ReplayScript::Event::Kind::DOWN, point);
    touch(kTapHold, ReplayScript::Event::Kind::UP, point);
    _nextThink = _app.frame() + kTapHold + 1 + waitFrames;
}

void AutoPlayer::tap(const SceneProbe::Target& target, int waitFrames)
{
    const std::string words = wordsOf(target.name);
    const bool goesOn = std::any_of(std::begin(kGoOnWords), std::end(kGoOnWords),
                                    [&](const char* word) { return hasWord(words, word); });
    // The watch hears only of taps that should take something away or lead on; other taps need not
    // change what is open.
    if (isClose(target) || goesOn) {
        _watch.noteInput(_app.frame(), _probe, &target, isClose(target));
    }
    // Filed under the digest of the screen as it looks before the tap, so the same button counts
    // as untried once the screen looks different.
    _tried[_probe.seenDigest()].insert(target.path);
    tapAt(target.point, waitFrames);
}

void AutoPlayer::backKey(int waitFrames)
{
    _watch.noteInput(_app.frame(), _probe, nullptr, true);
    // Stands for the back key among the target paths tried on this screen.
    _tried[_probe.seenDigest()].insert("<back>");
    ReplayScript::Event key;
    key.kind = ReplayScript::Event::Kind::KEY;
    key.value = static_cast<int>(engine::EventKeyboard::KeyCode::KEY_BACK);
    key.pressed = true;
    queue(0, key);
    key.pressed = false;
    queue(kTapHold, key);
    _nextThink = _app.frame() + kTapHold + 1 + waitFrames;
}

// Compares the bridge's request counts with those already seen, so each request gets one draw of
// whether it is answered. The draws come from the plan's seed, and adding or reordering one
// changes the rest of the play.
void AutoPlayer::answerHost()
{
    DesktopHostBridge& bridge = _app.bridge();
    const int purchases = bridge.purchaseRequestCount();
    while (_purchaseRequestsSeen < purchases) {
        ++_purchaseRequestsSeen;
        const int id = bridge.lastPurchaseRequest();
        if (id > 0 && _random() % kAnswerOneIn != 0) {
            ReplayScript::Event bought;
            bought.kind = ReplayScript::Event::Kind::BUY;
            bought.value = id;
            queue(kPurchaseAnswerFrames, bought);
            _result.purchasesReported.push_back(id);
            // One coin pack is followed at a time; a purchase made while another is due is
            // reported but not compared. An answer queued at frame 1000 is checked from 1000 + 40
            // + 150 = 1190.
            if (id >= 1 && id <= LayerCoinStore::kPackCount && _coinPack.due < 0) {
                // A coin pack pays its coins, and nothing else touches the coins while a person
                // waits for the store to deliver.
                _coinPack.due = _app.frame() + kPurchaseAnswerFrames + kDeliveryFrames;
                // Must be read now, before the purchase is reported and the coins arrive.
                _coinPack.coins = ItemCoins::coins();
                _coinPack.pack = id;
            }
        }
    }
    const int videos = bridge.videoRequestCount();
    while (_videoRequestsSeen < videos) {
        ++_videoRequestsSeen;
        if (_random() % kAnswerOneIn != 0) {
            ReplayScript::Event watched;
            watched.kind = ReplayScript::Event::Kind::VIDEO;
            queue(kVideoAnswerFrames, watched);
            ++_result.videosReported;
        }
    }
    if (!_inputs.empty()) {
        _nextThink = std::max(_nextThink, _app.frame() + 1);
    }
}

bool AutoPlayer::isClose(const SceneProbe::Target& target) const
{
    const std::string words = wordsOf(target.name);
    return std::any_of(std::begin(kCloseWords), std::end(kCloseWords),
                       [&](const char* word) { return hasWord(words, word); });
}

bool AutoPlayer::triedHere(const SceneProbe::Target& target) const
{
    auto found = _tried.find(_probe.seenDigest());
    return found != _tried.end() && found->second.count(target.path) != 0;
}

// The first target's layer is taken as the top one, here and in the searches below; a screen
// without targets has no modal.
bool AutoPlayer::modalOnTop() const
{
    const auto& targets = _probe.targets();
    return !targets.empty() && _probe.isPopup(targets.front().layer);
}

// The order of the words is the priority: a target that matches the first word wins over an
// earlier target that matches the second. The result points into the probe's list, so use it
// before the next probe.
const SceneProbe::Target* AutoPlayer::findTarget(const std::vector<std::string>& words, bool inTopLayer) const
{
    const auto& targets = _probe.targets();
    if (targets.empty()) {
        return nullptr;
    }
    const engine::Node* top = targets.front().layer;
    for (const std::string& word : words) {
        for (const SceneProbe::Target& target : targets) {
            if (inTopLayer && target.layer != top) {
                continue;
            }
            // The name must hold the whole word in lower case, while the path may hold it
            // anywhere, with case as written.
            if (hasWord(wordsOf(target.name), word) || target.path.find(word) != std::string::npos) {
                return &target;
            }
        }
    }
    return nullptr;
}

// Scores every target but the board and gives the best, or null when even that is below
// kNothingLeft. An untried "ok" on top scores 7; after a tap on an unchanged screen it scores -33
// and is no longer offered.
const SceneProbe::Target* AutoPlayer::bestGeneric(bool leaving)
{
    const auto& targets = _probe.targets();
    if (targets.empty()) {
        return nullptr;
    }
    const engine::Node* top = targets.front().layer;
    const SceneProbe::Target* best = nullptr;
    int bestScore = 0;
    for (const SceneProbe::Target& target : targets) {
        if (target.type == "LayerBubbleBoard") {
            continue;
        }
        const std::string words = wordsOf(target.name);
        int score = 0;
        if (leaving) {
            // On the way back a person looks for the way out, and leaves the rest alone.
            score = isClose(target) ? kLeavingCloseWeight : kLeavingOtherWeight;
            // Keyed by layer type and path, not by the screen's digest, so on the way out a target
            // stays tried even when the screen looks different.
            if (_leaveTried.count(target.layerType + "/" + target.path) != 0) {
                score += kTriedWeight;
            }
        } else {
            for (const WordWeight& weight : kWordWeights) {
                if (hasWord(words, weight.word)) {
                    score += weight.weight;
                }
            }
            if (triedHere(target)) {
                score += kTriedWeight;
            }
        }
        if (target.backdrop) {
            score += kBackdropWeight;
        }
        if (target.layer != top) {
            score += kBehindWeight;
        }
        // The null test lets a first target with a negative score in; on equal scores the earlier
        // target stays.
        if (best == nullptr || score > bestScore) {
            best = &target;
            bestScore = score;
        }
    }
    if (best != nullptr && leaving) {
        // Marked at the choice itself, even if the score then turns out too low to return it.
        _leaveTried.insert(best->layerType + "/" + best->path);
    }
    // With no target but the board, bestScore is still 0 and best is null, so null is returned
    // here too.
    return bestScore < kNothingLeft ? nullptr : best;
}
