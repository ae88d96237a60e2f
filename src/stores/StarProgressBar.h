#pragma once

#include <array>

#include "engine/scene/Node.h"

namespace engine::ui {
class LoadingBar;
}

// The score of the level in play and the stars it reached, and the star bar of the play screen
// that grows toward the score and lights a star mark at each threshold it passes.
//
// The statics outlive the bar: the level-won screen and the home map read the last level's score
// and stars after the bar is gone.
class StarProgressBar : public engine::Node {
public:
    ENGINE_CREATE_FUNC(StarProgressBar)

    static int score;
    static int starsCount;

    // The bar attached last, while it exists; null before any and after it goes.
    static StarProgressBar* getInstance() { return instance; }
    static void addScore(int points) { score += points; }
    // Stars from the final score; never fewer than already reached.
    static void updateStars();
    static int starsReached() { return starsCount; }

    // The three thresholds the bar and the stars use. A level without three positive scores
    // gets kFallbackStarScores, so a bar never divides by zero nor reads past the list.
    static std::array<int, 3> starThresholds();
    static constexpr std::array<int, 3> kFallbackStarScores{1000, 2000, 3000};

    // Starts the level's score at 0 and builds the bar on the layout node.
    void attachToLayout(engine::Node* layoutNode, engine::Node* holder);
    void update(float dt) override;
    void reset();
    void refresh() {}

    engine::ui::LoadingBar* loadingBar() const { return _loadingBar; }
    engine::Node* headMarker() const { return _headMarker; }
    engine::Node* starMark(int index) const { return _starMarks[static_cast<std::size_t>(index)]; }

protected:
    StarProgressBar() = default;
    ~StarProgressBar() override;

private:
    void lightStar(int index);

    static StarProgressBar* instance;

    engine::ui::LoadingBar* _loadingBar = nullptr;
    std::array<engine::Node*, 3> _starMarks{};
    engine::Node* _headMarker = nullptr;
};
