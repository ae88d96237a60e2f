// The player in a level: the level's road from the map's Play button, the shots, the offers and
// prompts of the plan's way out, and the checks of what a purchase paid.
#include "AutoPlayer.h"

#include <algorithm>
#include <cmath>

#include "HostApp.h"
#include "board/LayerBubbleBoard.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerBoosterBar.h"
#include "level_flow/NodeBottomRingCounter.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"

namespace {

// Distances from the shooter along the aim at which the drag may start: the first the play
// field takes (nothing swallows the touch there) inside the screen.
constexpr float kDragStarts[] = {150.0f, 200.0f, 260.0f, 330.0f, 420.0f};
constexpr float kDragLength = 40.0f;
constexpr int kDragStep = 2;
// The shots a bought continue adds, and when its payment is looked at.
constexpr int kBoughtShots = 5;
// The bought shots fly to the counter one by one; all are in after this long.
constexpr int kBoughtShotsFrames = 180;
constexpr int kPaymentCheckFrames = 60;
// Shots fired in a row that change neither the counter nor the field: none reaches it.
constexpr int kUntakenDrags = 20;

int digitsOf(const std::string& text)
{
    long long value = 0;
    bool any = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            value = std::min<long long>(value * 10 + (c - '0'), 1000000000);
            any = true;
        } else if (any && c != ',' && c != '.') {
            break;
        }
    }
    return any ? static_cast<int>(value) : -1;
}

} // namespace

bool AutoPlayer::careless() const
{
    // A plan that wants the offer or the lost screen plays for them until the first offer came;
    // a ball the board gives is played for what it is worth.
    return _plan.exit != LevelExit::WIN_CONTINUE && _offersSeen == 0 && !LayerBoosterBar::isAnyArmed();
}

void AutoPlayer::trackBoard()
{
    LayerBubbleBoard* board = LayerBubbleBoard::instance;
    // A board of another entry (a retry makes a new one, perhaps where the old one was).
    const bool entered = board != nullptr && (board != _board || LayerBubbleBoard::levelPlayTimes != _lastPlayTimes);
    if (entered && _boardEntries > 0 && board->level != _result.level) {
        // The level won leads on to the next one: this play is over.
        finish("left");
        return;
    }
    if (entered) {
        ++_boardEntries;
        _lastPlayTimes = LayerBubbleBoard::levelPlayTimes;
        _result.level = board->level;
        _result.mode = LevelData::mode;
        _result.shotsAllowed = LevelData::moveLimit;
        _lastShotCount = board->shotsCounter != nullptr ? board->shotsCounter->count : -1;
        _wonScreenSeen = false;
        _entryShotsUsed = _result.shotsUsed;
        _winCounted = false;
    }
    _board = board;
    if (board != nullptr && board->shotsCounter != nullptr) {
        const int count = board->shotsCounter->count;
        if (_lastShotCount >= 0 && count < _lastShotCount) {
            _result.shotsUsed += _lastShotCount - count;
        }
        _lastShotCount = count;
        if (board->levelWon && !_winCounted) {
            _winCounted = true;
            _result.shotsToWin = _result.shotsUsed - _entryShotsUsed;
        }
    }
    for (const SceneProbe::Target& target : _probe.targets()) {
        if (target.layerType == "LayerLevelWin" && !_wonScreenSeen) {
            _wonScreenSeen = true;
            ++_result.wins;
        }
        if (target.layerType == "LayerLevelLose") {
            _result.lost = true;
        }
    }
}

void AutoPlayer::thinkLevel()
{
    trackBoard();
    if (_done) {
        return;
    }
    if (levelScreen()) {
        return;
    }
    LayerBubbleBoard* board = LayerBubbleBoard::instance;
    if (board != nullptr && !board->levelWon && !modalOnTop()) {
        // In play a person shoots, or waits while the field is busy (a shot, the level's start),
        // and leaves the buttons around the field alone; a field that never frees is what the
        // stuck rules are for.
        shoot(*board);
        return;
    }
    if (mapIdle()) {
        if (_boardEntries > 0) {
            // Back on the map with the level behind: the play is over.
            finish("left");
            return;
        }
        tap(*findTarget({"play"}, false));
        return;
    }
    if (const SceneProbe::Target* target = bestGeneric()) {
        tap(*target);
        return;
    }
    auto tried = _tried.find(_probe.seenDigest());
    if (!_probe.targets().empty() && (tried == _tried.end() || tried->second.count("<back>") == 0)) {
        backKey();
    }
}

bool AutoPlayer::shoot(LayerBubbleBoard& board)
{
    bool boardTakes = false;
    for (const SceneProbe::Target& target : _probe.targets()) {
        boardTakes = boardTakes || target.node == &board;
    }
    if (!boardTakes) {
        return false;
    }
    if (_payment.shotsDue && _app.frame() < _payment.shotsFrom) {
        // The player watches the bought shots come in before it shoots, and counts them.
        _nextThink = _payment.shotsFrom;
        return true;
    }
    if (_payment.shotsDue && board.shotsCounter != nullptr) {
        _payment.shotsDue = false;
        if (board.shotsCounter->count < _payment.shots + kBoughtShots) {
            _result.paymentFaults.push_back("a bought continue gives " + std::to_string(board.shotsCounter->count) +
                                            " shots after " + std::to_string(_payment.shots) + " and " +
                                            std::to_string(kBoughtShots) + " bought");
        }
    }
    // A field that takes no shot however often one is fired leaves nothing to play.
    const int shotsLeft = board.shotsCounter != nullptr ? board.shotsCounter->count : -1;
    const int cells = filledCells(board);
    if (shotsLeft == _lastDragShots && cells == _lastDragCells) {
        if (++_dragsUntaken >= kUntakenDrags) {
            _watch.addStuck(_app.frame(), "the field takes no shot: " + std::to_string(kUntakenDrags) +
                                              " drags and releases, and the shots counter stays at " +
                                              std::to_string(shotsLeft) + " and the field as it is");
            record(_watch.findings().back());
            return true;
        }
    } else {
        _dragsUntaken = 0;
    }
    _lastDragShots = shotsLeft;
    _lastDragCells = cells;
    if (LayerBoosterBar::isAnyArmed() && !LayerBoosterBar::rewardArmed) {
        // A booster bought on the bar by a stray tap (an escape round tries every button): a
        // person cancels it rather than pay for it.
        for (const SceneProbe::Target& target : _probe.targets()) {
            if (target.layerType == "LayerBubbleHud" && wordsOf(target.name) == "button confirm" && !triedHere(target)) {
                tap(target);
                return true;
            }
        }
    }
    const ShotPicker::Shot shot = _plan.randomAim ? _picker.pickRandom(board, _random) : _picker.pick(board, careless(), _random);
    const engine::Vec2 origin = LayerBubbleBoard::bottomBubblePoses[0];
    // A tap on the launcher that did not swap the balls (an armed ball, the last shots) is not
    // tried again until a shot is taken.
    const int loaded = board.loadedBallColor();
    if (_swapTapped && loaded == _colourBeforeSwap) {
        _swapRefused = true;
    }
    if (shotsLeft != _shotsAtSwap) {
        _swapRefused = false;
    }
    _swapTapped = false;
    if (shot.swapFirst && !_swapRefused && !LayerBoosterBar::isAnyArmed() && _probe.reaches(&board, origin)) {
        _swapTapped = true;
        _colourBeforeSwap = loaded;
        _shotsAtSwap = shotsLeft;
        tapAt(origin, kShotWait);
        return true;
    }
    engine::Vec2 aim = shot.found ? shot.aim : engine::Vec2(0.0f, 1.0f);
    const float length = std::sqrt(aim.x * aim.x + aim.y * aim.y);
    aim = engine::Vec2(aim.x / length, aim.y / length);
    const engine::Size screen = _probe.screenSize();
    for (float start : kDragStarts) {
        const engine::Vec2 from(origin.x + aim.x * start, origin.y + aim.y * start);
        const engine::Vec2 to(origin.x + aim.x * (start + kDragLength), origin.y + aim.y * (start + kDragLength));
        const bool inside = to.x > 0.0f && to.y > 0.0f && to.x < screen.width && to.y < screen.height;
        if (!inside || !_probe.reaches(&board, from)) {
            continue;
        }
        touch(0, ReplayScript::Event::Kind::DOWN, from);
        touch(kDragStep, ReplayScript::Event::Kind::MOVE, to);
        touch(2 * kDragStep, ReplayScript::Event::Kind::UP, to);
        _nextThink = _app.frame() + 2 * kDragStep + 1 + kShotWait;
        return true;
    }
    return false;
}

int AutoPlayer::filledCells(const LayerBubbleBoard& board)
{
    int filled = 0;
    for (int index = 0; index < board.field.cellCount(); ++index) {
        filled += board.field.at(index).isEmpty() ? 0 : 1;
    }
    return filled;
}

bool AutoPlayer::levelScreen()
{
    const auto& targets = _probe.targets();
    if (targets.empty()) {
        return false;
    }
    const std::string& screen = targets.front().layerType;
    if (screen != "LayerOutOfMoves") {
        _offerOpen = false;
    }
    auto take = [&](const std::vector<std::string>& words, const std::string& exit) {
        const SceneProbe::Target* target = findTarget(words);
        if (target == nullptr || triedHere(*target)) {
            return false;
        }
        noteExit(exit);
        tap(*target);
        return true;
    };
    const bool firstOffer = _offersSeen <= 1;
    if (screen == "LayerOutOfMoves") {
        if (!_offerOpen) {
            _offerOpen = true;
            _offerActs = 0;
            ++_offersSeen;
        }
        // The plan's answer once, on the first offer; an offer that stays after it is given up.
        const bool first = _offersSeen == 1 && _offerActs++ == 0;
        if (first && _plan.exit == LevelExit::MOVES_BUY) {
            const SceneProbe::Target* buy = findTarget({"buy", "ok"});
            if (buy != nullptr && !triedHere(*buy) && LayerBubbleBoard::instance != nullptr &&
                LayerBubbleBoard::instance->shotsCounter != nullptr) {
                _payment.due = _app.frame() + kPaymentCheckFrames;
                _payment.coins = ItemCoins::coins();
                _payment.items = ItemInventory::itemCount(kItemExtraMoves);
                _payment.price = digitsOf(buy->text);
                _payment.shots = LayerBubbleBoard::instance->shotsCounter->count;
                noteExit("out of moves: buy");
                tap(*buy);
                return true;
            }
        }
        const std::string exit = !first                                   ? "out of moves: give up"
                                 : _plan.exit == LevelExit::MOVES_VIDEO       ? "out of moves: leave for the video"
                                 : _plan.exit == LevelExit::MOVES_CANCEL_BACK ? "out of moves: leave"
                                                                              : "out of moves: give up";
        return take({"quit", "close", "give"}, exit);
    }
    const bool cancelNow = _plan.exit == LevelExit::MOVES_CANCEL_BACK && !_cancelledOnce && firstOffer;
    if (screen == "LayerQuitLevelVideoOffer") {
        if (_plan.exit == LevelExit::MOVES_VIDEO && firstOffer) {
            return take({"ok", "watch", "video"}, "prompt: watch the video");
        }
        return take({"close"}, "prompt: no video");
    }
    if (screen == "LayerGiveUpConfirm") {
        // Its captioned button keeps playing (back to the offer), its cross gives up.
        if (cancelNow) {
            _cancelledOnce = true;
            return take({"ok"}, "prompt: keep playing, back to the offer");
        }
        return take({"close"}, "prompt: give up");
    }
    if (screen == "LayerQuitLevel") {
        if (cancelNow) {
            _cancelledOnce = true;
            return take({"stay", "close"}, "prompt: stay, back to the offer");
        }
        return take({"leave", "quit"}, "prompt: leave");
    }
    if (screen == "LayerLevelLose") {
        if (_plan.exit == LevelExit::LOST_RETRY && !_retried) {
            _retried = true;
            return take({"retry"}, "lost: retry");
        }
        return take({"leave", "close"}, "lost: home");
    }
    if (screen == "LayerLevelStart") {
        for (const SceneProbe::Target& target : targets) {
            const std::string words = wordsOf(target.name);
            if (target.layer == targets.front().layer && words.find("play") != std::string::npos &&
                words.find("video") == std::string::npos && !triedHere(target)) {
                tap(target);
                return true;
            }
        }
        return false;
    }
    if (screen == "LayerLevelWin") {
        noteExit("won: continue");
    }
    return false;
}

void AutoPlayer::noteExit(const std::string& exit)
{
    // A way out taken again on the same screen (it did not answer) is noted once.
    if (!exit.empty() && (_result.exits.empty() || _result.exits.back() != exit)) {
        _result.exits.push_back(exit);
    }
}

void AutoPlayer::checkPayment()
{
    _payment.due = -1;
    const int coins = ItemCoins::coins();
    const int items = ItemInventory::itemCount(kItemExtraMoves);
    std::string fault;
    if (_payment.items > 0) {
        if (items != _payment.items - 1 || coins != _payment.coins) {
            fault = "a continue paid by an extra-moves item took " + std::to_string(_payment.items - items) +
                    " items and " + std::to_string(_payment.coins - coins) + " coins";
        }
    } else if (_payment.coins >= _payment.price && _payment.price > 0 && coins != _payment.coins - _payment.price) {
        fault = "a continue that shows the price " + std::to_string(_payment.price) + " took " +
                std::to_string(_payment.coins - coins) + " coins";
    }
    // The shots come by an animation: they are counted at the next shot the field takes.
    _payment.shotsDue = fault.empty() && _payment.coins >= _payment.price;
    _payment.shotsFrom = _app.frame() + kBoughtShotsFrames;
    if (!fault.empty()) {
        _result.paymentFaults.push_back(fault);
    }
}
