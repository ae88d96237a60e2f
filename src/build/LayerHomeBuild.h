#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class Sprite;
class SkeletonAnimation;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

class ItemStars;

// The home build: the player spends the stars won in levels on the items of a home picture, one
// at a time, and dresses each new item in one of three styles. Area 0 has 19 items at 3 stars,
// area 1 has 15 at 6; a complete area pays its reward and moves on (area 1 then opens the villa).
//
// The whole state is one saved list "build_config" of decimal words joined by "*", at least 37:
// word 0 the area, word 1 the first-build guide shown, words 2..20 the items of area 0, 21..35
// those of area 1 (0 unbuilt, else the style worn plus one), word 36 the build-button guide shown.
//
// The screen lies behind the home map, its panels out of sight until the map's build button opens
// the build view.
class LayerHomeBuild : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerHomeBuild)

    static constexpr std::size_t kMinWords = 37;
    static constexpr int kAreaCount = 2;
    static constexpr int kMaxItems = 19;
    static constexpr int kStyleCount = 3;

    static const std::array<int, kAreaCount> itemCouns;
    static const std::array<int, 19> buildItemNeedStars;
    static const std::array<int, 15> buildItemNeedStars2;

    // --- the build state ---------------------------------------------------------------------
    // The saved words; empty until loaded. Every accessor loads them first when empty.
    static std::vector<int> configs;
    static void loadConfigs();
    static void saveConfigs();

    // The area being built, 0 or 1. A saved word outside 0..1 counts as the nearer area; the word
    // itself is kept as saved until the game moves the player on.
    static int currentArea();
    static void setCurrentArea(int area);
    // Whether the area has the item, and the item's word (0 for an item the area lacks).
    static bool hasItem(int area, int item);
    static int itemWord(int area, int item);
    static bool isItemBuilt(int area, int item);
    static int builtItemCount(int area);
    // The star cost of an item of an area; 0 for an item the area does not have.
    static int itemCost(int area, int item);
    // How many of the current area's unbuilt items the stars pay for, cheapest order.
    static int affordableItemCount();

    static bool isFirstGuideShown();
    static void setFirstGuideShown();
    static bool isButtonGuideShown();
    static void setButtonGuideShown();
    // The home map points its build-button guide at the button: two or more items affordable.
    static bool needsButtonGuide();

    // The picture of an item in a style; "" for an item or style the areas do not have.
    static std::string stylePicturePath(int area, int item, int style);

    // The skeleton files of an item: its own, its stars (with the style preview's atlas or its
    // area's) and its smoke (none, an empty skeleton name, for an item that raises no smoke).
    struct SkeletonFiles {
        std::string skeleton;
        std::string atlas;
    };
    static SkeletonFiles itemSkeletonFiles(int area, int item);
    static SkeletonFiles starSkeletonFiles(int area, int item, bool preview);
    static SkeletonFiles smokeSkeletonFiles(int area, int item);

    // The home build has no timer.
    static int secondsLeft() { return -1; }
    static void reset() {}

    // Pays `cost` stars for an unbuilt item of the current area and counts the item built (style
    // one) in the same saved step, so a closed app never loses the stars without the item. When
    // this completes the area, the area reward is paid and area 0 moves on to area 1 in that step
    // too: the player can never be left on a finished area. False, and nothing paid, when the
    // stars do not cover it or the item is built or unknown.
    static bool payForItem(int item, int cost);

    // --- the screen --------------------------------------------------------------------------
    void refresh();
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void playOpenAnimation();
    void playCloseAnimation();
    void showStyleSelection();
    // A paid item flies in on its stars: it stays out of the picture until its styling starts.
    void expectItem(int item);
    // The styling of a paid item: the style panel opens on style 0.
    void startStyling(int item);

    int area() const { return _area; }
    int selectedItem() const { return _selectedItem; }
    int selectedStyle() const { return _selectedStyle; }
    engine::Node* rootNode() const { return _root; }
    engine::Node* pictureHolder() const { return _pictureHolder; }
    engine::Node* topPanel() const { return _topPanel; }
    engine::Node* stylePanel() const { return _stylePanel; }
    engine::Node* bottomPanel() const { return _bottomPanel; }
    engine::ui::Widget* chooseButton() const { return _chooseButton; }
    engine::Node* badge() const { return _badge; }
    engine::ui::Text* badgeText() const { return _badgeText; }
    engine::SkeletonAnimation* itemSkeleton(int item) const;
    engine::ui::Widget* styleButton(int style) const;
    engine::Node* styleMark(int style) const;
    engine::Sprite* stylePicture(int style) const;
    engine::ActionTimeline* topPanelTimeline() const { return _topPanelTimeline.get(); }
    engine::ActionTimeline* stylePanelTimeline() const { return _stylePanelTimeline.get(); }
    engine::ActionTimeline* bottomPanelTimeline() const { return _bottomPanelTimeline.get(); }
    ItemStars* starCounter() const { return _starCounter; }

protected:
    LayerHomeBuild() = default;
    bool init() override;

private:
    static void setItemWord(int area, int item, int word);

    void bindPanels();
    void confirmStyle();
    void completeArea(float delay);
    void afterBuild(int area, int item, int style);
    void showStarEffect(int area, int item, int style, bool preview);
    void showSmoke(int area, int item, int style);

    engine::RefPtr<engine::ActionTimeline> _stylePanelTimeline;
    int _selectedItem = -1;
    engine::ui::Widget* _chooseButton = nullptr;
    std::array<engine::Node*, kStyleCount> _styleMarks{};
    std::array<engine::ui::Widget*, kStyleCount> _styleButtons{};
    std::array<engine::Sprite*, kStyleCount> _stylePictures{};
    engine::RefPtr<engine::ActionTimeline> _bottomPanelTimeline;
    std::array<engine::SkeletonAnimation*, 20> _itemSkeletons{};
    engine::ui::Text* _badgeText = nullptr;
    int _selectedStyle = 0;
    engine::RefPtr<engine::ActionTimeline> _topPanelTimeline;
    int _area = 0;
    engine::Node* _root = nullptr;
    ItemStars* _starCounter = nullptr;
    engine::Node* _badge = nullptr;
    engine::RefPtr<engine::ActionTimeline> _rootTimeline;

    engine::Node* _pictureHolder = nullptr;
    engine::Node* _topPanel = nullptr;
    engine::Node* _stylePanel = nullptr;
    engine::Node* _bottomPanel = nullptr;
    // The item whose stars are still flying in; -1 for none.
    int _arrivingItem = -1;
    // True from the start of a styling to its confirm: one confirm builds one item.
    bool _styling = false;
};
