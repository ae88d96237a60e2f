/*
 * Moves a star bar toward the level's score frame by frame and records the stars reached. Score
 * and star count are static, while the bar's own percent is the animation state: update reads it
 * back, adds a step and lights the marks crossed on the way. attachToLayout must run first, as it
 * finds the nodes and schedules update. Bar, marks and stars all take their thresholds from
 * starThresholds, with the third one as the full length.
 */
#include "stores/StarProgressBar.h"

#include <algorithm>
#include <string>

#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/LoadingBar.h"
#include "level_data/LevelData.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLayoutEntry = 624;
constexpr int kBarGroupEntry = 625;
constexpr int kLoadingBarEntry = 53;
constexpr int kStarMarkEntry = 628;
constexpr int kHeadMarkerEntry = 350;
constexpr int kStarLightEntry = 629;
constexpr int kStarLightFrames = 130;
constexpr const char* kStarLightName = "NodeGameStarLight";
const engine::Vec2 kStarLightPosition(21.0f, 18.0f);

// The star marks are laid over a bar 198 points long.
constexpr float kMarkSpan = 198.0f;
constexpr float kGrowthPerSecond = 20.0f;
constexpr float kFullPercent = 100.0f;
// The head marker shows once the target is past the bar's rounded start.
constexpr float kHeadMarkerMinTarget = 5.0f;
constexpr float kHeadMarkerOffset = 2.0f;

} // namespace

int StarProgressBar::score = 0;
int StarProgressBar::starsCount = 0;
StarProgressBar* StarProgressBar::instance = nullptr;

std::array<int, 3> StarProgressBar::starThresholds()
{
    const std::vector<int>& scores = LevelData::starScores;
    // The size is tested before the elements are read. One bad score replaces all three: 500, 0,
    // 2000 gives 1000, 2000, 3000.
    if (scores.size() < 3 || scores[0] <= 0 || scores[1] <= 0 || scores[2] <= 0) {
        return kFallbackStarScores;
    }
    return {scores[0], scores[1], scores[2]};
}

void StarProgressBar::updateStars()
{
    const std::array<int, 3> thresholds = starThresholds();
    // Tested from the top down, so the highest threshold met decides: with 1000, 2000, 3000 a
    // score of 2500 gives 2. Below the first threshold the count stays as it was.
    if (score >= thresholds[2]) {
        starsCount = 3;
    } else if (score >= thresholds[1]) {
        starsCount = 2;
    } else if (score >= thresholds[0]) {
        starsCount = 1;
    }
}

StarProgressBar::~StarProgressBar()
{
    // A newer bar may have been attached before this one goes; its pointer must survive.
    if (instance == this) {
        instance = nullptr;
    }
}

void StarProgressBar::attachToLayout(engine::Node* layoutNode, engine::Node* holder)
{
    // From here getInstance returns this bar, even if an earlier one still exists.
    instance = this;
    score = 0;
    starsCount = 0;

    playLayoutTimeline(layoutNode, kLayoutEntry, 0, 0, false);
    addToHolder(holder, this);

    engine::Node* group = childByEntry(layoutNode, kBarGroupEntry);
    _loadingBar = dynamic_cast<engine::ui::LoadingBar*>(childByEntry(group, kLoadingBarEntry));
    if (_loadingBar != nullptr) {
        _loadingBar->setPercent(0.0f);
    }
    _headMarker = childByEntry(group, kHeadMarkerEntry);

    const std::array<int, 3> thresholds = starThresholds();
    const std::string markName = stringTableEntry(kStarMarkEntry);
    for (std::size_t i = 0; i < _starMarks.size(); ++i) {
        // The marks are named by a common stem followed by 1 to 3. A missing one stays null, and
        // the code that uses it checks for that.
        _starMarks[i] = group != nullptr ? group->getChildByName(markName + std::to_string(i + 1)) : nullptr;
        if (_starMarks[i] != nullptr) {
            const float x = static_cast<float>(thresholds[i]) / static_cast<float>(thresholds[2]) * kMarkSpan;
            // Cut to a whole point: thresholds 500, 1000 and 2000 put the marks at 49, 99 and 198.
            _starMarks[i]->setPositionX(static_cast<float>(static_cast<int>(x)));
        }
    }
    if (_headMarker != nullptr) {
        _headMarker->setPositionX(0.0f);
        _headMarker->setVisible(false);
    }
    scheduleUpdate();
}

void StarProgressBar::update(float dt)
{
    if (_loadingBar == nullptr) {
        return;
    }
    // starThresholds returns a positive third value, so the divisions by `full` below are sound.
    const std::array<int, 3> thresholds = starThresholds();
    const float full = static_cast<float>(thresholds[2]);
    const float target = static_cast<float>(score) / full * 100.0f;
    const float before = _loadingBar->getPercent();
    // Nothing moves once the bar has caught up; it starts again when the score rises.
    if (before >= target) {
        return;
    }
    if (target > kHeadMarkerMinTarget) {
        setVisibleIf(_headMarker, true);
    }
    // 20 percentage points a second: a frame of 0.05 s adds 1, and an empty bar needs about 5
    // seconds to fill, however fast the score came in.
    const float after = before + dt * kGrowthPerSecond;
    // The bar holds at most 100 percent: a score past the third threshold fills it, and the bar
    // (read back next frame) stops there with the head at its end instead of running on past it.
    _loadingBar->setPercent(std::min(after, kFullPercent));
    if (_headMarker != nullptr) {
        const float x = after / 100.0f * _loadingBar->getContentSize().width + kHeadMarkerOffset;
        _headMarker->setPositionX(static_cast<float>(static_cast<int>(x)));
    }
    for (int i = 0; i < 3; ++i) {
        const float mark = static_cast<float>(thresholds[static_cast<std::size_t>(i)]) / full * 100.0f;
        // True just in the frame whose step crosses the mark: with a mark at 50, a step from 49.5
        // to 50.5 lights it, and the next one starts beyond it. A long frame can cross several
        // marks, hence the loop over all three.
        if (after >= mark && before < mark) {
            lightStar(i);
        }
    }
}

void StarProgressBar::lightStar(int index)
{
    playSound("tf_ter_height");
    // Without a mark node the light is left out, but the sound and the star count still happen.
    if (engine::Node* mark = _starMarks[static_cast<std::size_t>(index)]) {
        engine::Node* light = engine::CSLoader::createNode(stringTableEntry(kStarLightEntry));
        light->setPosition(kStarLightPosition);
        // The name is what reset uses to find and remove the light.
        mark->addChild(light, 0, kStarLightName);
        playLayoutTimeline(light, kStarLightEntry, 0, kStarLightFrames, false);
    }
    // Raises the count and never lowers it, as updateStars may already have set a higher one.
    if (starsCount <= index) {
        starsCount = index + 1;
    }
}

void StarProgressBar::reset()
{
    score = 0;
    starsCount = 0;
    if (_loadingBar != nullptr) {
        _loadingBar->setPercent(0.0f);
    }
    if (_headMarker != nullptr) {
        _headMarker->setVisible(false);
        // The marker is hidden meanwhile; update writes a new position in the same call that shows
        // it again.
        _headMarker->setPositionX(-kHeadMarkerOffset);
    }
    for (engine::Node* mark : _starMarks) {
        if (mark != nullptr) {
            // Removes the lights but leaves the marks in place, so the bar can grow and light them
            // again.
            mark->removeChildByName(kStarLightName, true);
        }
    }
}
