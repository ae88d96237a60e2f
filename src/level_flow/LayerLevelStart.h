#pragma once

#include <array>

#include "stores/GameItem.h"
#include "stores/PopupLayer.h"

class ItemBoosterSelect;
class LayerGuide;

namespace engine {
class Sprite;
}

// The level-start popup: the level's number, the four pre-level boosters to pick (owned, bought,
// or one won by a video from level 101 on), and the play button that starts the level when a
// life is left (else the lives refill opens). What it shares with the board: the boosters picked
// and the one the video won, spent by the level's set-up.
class LayerLevelStart : public PopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerLevelStart)

    static constexpr int kFirstPickedKind = 3;
    static constexpr int kPickedCount = 4;

    // By kind - 3. The pick buttons set and clear them; the level start spends one of each.
    inline static bool boosterPicked[kPickedCount] = {false, false, false, false};
    // The booster a video won in the popup: 3..6 its kind, -1 none (left to apply).
    inline static int videoBooster = -1;

    // Set when the popup was opened inside a level (a retry): closing it goes back to the map.
    bool returnToMapOnClose = false;
    // The home map's guide layer, which shows the booster guides inside the popup; none elsewhere.
    LayerGuide* guideLayer = nullptr;
    // The pick button of each pre-level booster, by kind - 3, once the popup has built them.
    std::array<ItemBoosterSelect*, kPickedCount> boosterSelects{};

    // The pick button of a pre-level booster kind; null for other kinds or before it is built.
    ItemBoosterSelect* boosterSelect(GameItem kind) const;

    // The booster pictures in turn, the pick buttons and the banner of an unlimited booster.
    void refresh();
    // After a watched video of the booster kind: the roll that picks the booster, then the level.
    void showVideoBoosterReveal();
    // True once the level was asked for: a second tap starts nothing more.
    bool isStarting() const { return _starting; }
    // The booster picture the roll shows at `counter`, the pre-level boosters in turn.
    static std::string boosterPicture(int counter);

protected:
    LayerLevelStart() = default;
    ~LayerLevelStart() override;
    bool init() override;
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

private:
    static bool livesLeft();
    void startLevel();
    void openLivesRefill();
    void showBoosterGuides();
    void rollBoosterPicture();

    int _pictureCounter = 0;
    bool _starting = false;
    engine::Node* _playButton = nullptr;
    engine::Node* _videoPanel = nullptr;
    engine::Sprite* _videoPicture = nullptr;
    engine::Sprite* _revealPicture = nullptr;
    engine::Node* _banner = nullptr;
};
