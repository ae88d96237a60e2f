#pragma once

#include <array>

#include "build/LayerBuildPopup.h"

namespace engine {
class Sprite;
namespace ui {
class LoadingBar;
class Text;
} // namespace ui
} // namespace engine

// The choice of the next home build item: the area's progress and up to three unbuilt items in a
// fixed order, each with its star cost. Buying one pays its stars, flies one star per star onto
// the item's card and hands the item to the build screen to be styled; too few stars open the
// not-enough popup instead.
class LayerBuildSelect : public LayerBuildPopup {
public:
    ENGINE_CREATE_FUNC(LayerBuildSelect)

    static constexpr const char* kNodeName = "LayerBuildSelect";
    static constexpr int kCards = 3;
    // The order in which each area offers its unbuilt items (area 1 uses its first 15).
    static const std::array<std::array<int, 19>, 2> buildItemOrder;

    void refresh();

    // The item on each card, and how many cards are filled.
    int offeredItem(int card) const;
    int offeredCount() const { return _offeredCount; }
    engine::Node* card(int k) const;
    engine::ui::Widget* buyButton(int k) const;
    engine::ui::Text* costText(int k) const;
    engine::Sprite* cardPicture(int k) const;
    engine::ui::Widget* closeButton() const { return _closeButton; }
    engine::ui::LoadingBar* progressBar() const { return _progressBar; }
    engine::ui::Text* progressText() const { return _progressText; }

protected:
    LayerBuildSelect() = default;
    bool init() override;
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

private:
    void buy(int card);
    void onStarArrived(int card, int star, int stars, const engine::Vec2& target);

    engine::ui::LoadingBar* _progressBar = nullptr;
    std::array<engine::Node*, kCards> _cards{};
    std::array<engine::ui::Widget*, kCards> _buyButtons{};
    std::array<engine::ui::Text*, kCards> _costTexts{};
    engine::ui::Text* _progressText = nullptr;
    std::array<int, kCards> _offeredItems{-1, -1, -1};
    engine::ui::Widget* _closeButton = nullptr;
    std::array<engine::Sprite*, kCards> _cardPictures{};
    int _offeredCount = 0;
    bool _buying = false;
};
