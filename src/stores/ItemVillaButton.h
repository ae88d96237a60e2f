#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class LoadingBar;
class Text;
} // namespace engine::ui

// The villa button of the home map: how much of the current villa's furniture is built, a badge
// with the pieces the player's stars can buy now, and the villa's completion reward once its
// last piece is built. Saved besides the stage: "villaRewardOwed_%d", set while a completion's
// reward popup has not opened yet.
class ItemVillaButton : public engine::Node {
public:
    ENGINE_CREATE_FUNC(ItemVillaButton)

    static constexpr int kVillaCount = 5;
    // Set when a villa other than the last is completed; the villa selector shows its gift.
    static bool showVillaGift;

    // The villa index is kept within the villas that exist.
    void attachToLayout(engine::Node* layoutNode, int villa, engine::Node* holder);
    // Shows the progress; an animated refresh of a just-completed villa pays its reward once.
    void refreshProgress(bool animate);
    // After a piece is built: an animated refresh 1.3 s later.
    void showGiftLater(const engine::Vec2& ignored);
    int buildableCount() const;
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // The build target of a villa at a completion stage; -1 once complete.
    static int stageTarget(int villa, int stage);
    static int furniturePieces(int villa);
    static int starsPerPiece(int villa);

    int villa() const { return _villa; }

protected:
    ItemVillaButton() = default;

private:
    // Opens the completion reward of `villa` when one is owed.
    void openReward(int villa);

    int _villa = 0;
    engine::Node* _badge = nullptr;
    engine::ui::Widget* _button = nullptr;
    engine::ui::LoadingBar* _progressBar = nullptr;
    engine::Node* _holder = nullptr;
    engine::ui::Text* _progressLabel = nullptr;
    engine::ui::Text* _badgeLabel = nullptr;
};
