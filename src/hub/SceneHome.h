#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/ui/Widget.h"
#include "hub/ELayers.h"
#include "hub/EnterLevelFromType.h"
#include "hub/HomePopupChain.h"
#include "store/SceneBase.h"

namespace engine {
class Event;
class Touch;
namespace ui {
class Text;
}
} // namespace engine

class ItemStarChest;
class LayerGuide;
class LayerHomeBuild;
class NodeBuildButton;

// The home map, the scene between levels: the player's counters, the columns of feature icons,
// the villa or the home build behind them, and the play button with the next level. On entry the
// stars of the level just won fly into the star chest; then the popup chain shows what is due,
// one popup at a time, and after a win ends on the level-start popup. Features ask for their
// screens by number (requestLayer); the map opens each at most once.
//
// A new home scene is built every time the game comes back to the map.
class SceneHome : public SceneBase {
public:
    ENGINE_CREATE_FUNC(SceneHome)

    // The home scene built last, while it lives; null before the first and after it is destroyed.
    static SceneHome* instance;
    // How the map was entered; it outlives the scene and the flows that lead here set it.
    static EnterLevelFromType fromType;
    // The screen asked for last with requestLayer.
    static ELayers layerToShow;
    // Popups the chain has shown since this home scene was built.
    static int showLayerTimes;

    static constexpr float kFadeSeconds = 0.6f;
    static constexpr int kCoinCounterEntry = 67;

    // A new home scene; null when it cannot be built. fromType is left as it is.
    static SceneHome* createScene();
    // Remembers how the map is entered and fades to a new home scene.
    static void setEnteredFrom(EnterLevelFromType type);
    // Asks the home map for a feature screen; nothing opens without a home scene.
    static void requestLayer(ELayers layer);

    // The level-start popup for the next level, unless it is open already.
    void OperandPlayLevelLayer();
    // False blocks every touch of the map (the touch shield) while a feature animates on it.
    void setPlayEnabled(bool enabled);
    // True while the map takes touches.
    bool isSnowy() const;
    // Into the home build editor and back.
    void TaxiBuildUI();
    void BestsellerNormalUI();

    void showStarsAggregation();
    // "Level N": the level just won while its stars still fly, then the next one.
    void refreshLevelLabel();
    void layoutLeftIcons();
    void layoutRightIcons();

    // The popup chain: one pass, and the notifications that drive it.
    void runPopupChain();
    void onShowLayer(engine::Ref* object);
    void onCheckShowLayer(engine::Ref* object);

    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onVideoWatched(engine::Ref* object);
    void onTimerTick(float elapsed);

    // The node of a string-table entry among the map's widget and icon slots (null for others).
    engine::Node* layoutNode(int entry) const;
    // The node that holds the coin counter: coin and reward flights on the map aim at it.
    engine::Node* coinHolder() const { return layoutNode(kCoinCounterEntry); }
    engine::Node* rootNode() const { return _rootNode; }
    engine::ActionTimeline* rootTimeline() const { return _rootTimeline.get(); }
    engine::ActionTimeline* playTimeline() const { return _playTimeline.get(); }
    engine::ui::Widget* touchShield() const { return _touchShield.get(); }
    engine::ui::Widget* playButton() const { return _playButton; }
    engine::ui::Text* levelLabel() const { return _levelLabel; }
    LayerGuide* guideLayer() const { return _guideLayer; }
    ItemStarChest* starChest() const { return _starChest; }
    // The home build behind the map while the villa is not shown; null otherwise.
    LayerHomeBuild* homeBuild() const { return _homeBuild; }
    engine::Node* starNode(int index) const { return _starNodes[static_cast<std::size_t>(index)]; }
    int currentLevel() const { return _currentLevel; }
    bool chainShown() const { return _chainShown; }

    // Where the flying stars leave from, by star.
    static engine::Vec2 starStartPoint(int star);
    // The n-th visible node of the left column: eight to a column, further columns to the right.
    static engine::Vec2 leftColumnPosition(int n, bool questOpen);
    static engine::Vec2 rightColumnPosition(int n, bool questOpen);

protected:
    SceneHome() = default;
    ~SceneHome() override;
    bool init() override;

private:
    enum class Group { Top, Right, Left, Bottom };
    struct WidgetSlot {
        int entry;
        Group group;
        void (*attach)(engine::Node* layoutNode, SceneHome* home);
    };

    static const std::vector<WidgetSlot>& widgetsBeforeBackground();
    static const std::vector<WidgetSlot>& widgetsAfterBackground();
    template <typename Widget>
    static void attachWidget(engine::Node* layoutNode, SceneHome* home);
    // The same for the widgets that bind with bindRootNode.
    template <typename Widget>
    static void bindWidget(engine::Node* layoutNode, SceneHome* home);
    static void attachStarChest(engine::Node* layoutNode, SceneHome* home);
    static void hideUntilBuilt(engine::Node* layoutNode, SceneHome* home);

    void attachWidgets(const std::vector<WidgetSlot>& slots);
    engine::Node* groupNode(Group group) const;
    void attachBackgroundFeature();
    void layoutColumn(const std::vector<int>& entries, engine::Vec2 (*place)(int, bool));
    void flyStar(int star, int starsWon);
    void onStarArrived(int star);
    void releaseMapAfterStars();
    const HomePopupChain& popupChain();
    std::vector<HomePopupChain::Row> chainRows();

    engine::Node* _rootNode = nullptr;
    engine::RefPtr<engine::ActionTimeline> _rootTimeline;
    engine::RefPtr<engine::ActionTimeline> _playTimeline;
    int _currentLevel = 1;
    engine::Node* _background = nullptr;
    engine::Node* _topGroup = nullptr;
    engine::Node* _rightGroup = nullptr;
    engine::Node* _leftGroup = nullptr;
    engine::Node* _bottomBar = nullptr;
    // Held across its move from the layout onto the scene.
    engine::RefPtr<engine::ui::Widget> _touchShield;
    engine::ui::Widget* _playButton = nullptr;
    engine::ui::Text* _levelLabel = nullptr;
    LayerGuide* _guideLayer = nullptr;
    bool _chainShown = false;
    std::array<engine::Node*, 3> _starNodes{};
    ItemStarChest* _starChest = nullptr;
    LayerHomeBuild* _homeBuild = nullptr;
    NodeBuildButton* _buildButton = nullptr;
    std::unordered_map<int, engine::Node*> _slots;
    std::unique_ptr<HomePopupChain> _popupChain;
};
