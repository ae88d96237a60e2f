#pragma once

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"
#include "merge/MergeItemModel.h"

namespace engine {
class Sprite;
namespace ui {
class Text;
}
} // namespace engine

// The build button of the merge main layer, and the list it shows from: the held items (board
// first, then storage) that the current build stage still needs, each item once. The list
// posts "merge_build_item_finish" whenever it changes. The button shows the stage's progress,
// its picture and the next item it can take, and opens the build screen.
class MergeBuildButton : public engine::Node {
public:
    ENGINE_CREATE_FUNC(MergeBuildButton)

    static std::vector<MergeItem> finishedItems;

    // Empties the list and fills it again from the saved board and the storage.
    static void recollectFinishedItems();
    // Appends the item when the build can take it and the list lacks it.
    static void offerFinishedItem(int type, int level);
    static void removeFinishedItem(int type, int level);

    void attachToLayout(engine::Node* layoutNode, engine::Node* ownerLayer);
    void refresh();
    void onFinishedItemsChanged();
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::ui::Text* progressLabel() const { return progressText; }
    engine::Sprite* thumbnailSprite() const { return thumbnail; }
    engine::Sprite* nextItem() const { return nextItemSprite; }
    engine::ActionTimeline* timeline() const { return animation.get(); }
    engine::ui::Widget* button() const { return _button; }

protected:
    MergeBuildButton() = default;
    ~MergeBuildButton() override;
    bool init() override { return engine::Node::init(); }

private:
    engine::RefPtr<engine::ActionTimeline> animation;
    engine::Node* ownerLayer = nullptr;
    engine::Node* layoutNode = nullptr;
    engine::Sprite* nextItemSprite = nullptr;
    engine::ui::Text* progressText = nullptr;
    engine::Sprite* thumbnail = nullptr;
    engine::ui::Widget* _button = nullptr;
};
