#pragma once

#include <array>

#include "engine/ui/ScrollView.h"
#include "merge/MergePopupLayer.h"

// The five build stages side by side: the current one marked, the one in the middle of the view
// grown, and a tap on one shows it on the build screen.
class LayerMergeBuildOverview : public MergePopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerMergeBuildOverview)

    static constexpr float kStagePitch = 574.43f;
    static constexpr int kCloseTag = 6;

    // The scale of stage i with the scroll content at x.
    static float stageScale(int i, float containerX);

    void refresh() {}
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;
    void onScroll(engine::Ref* sender, engine::ui::ScrollView::EventType type);

    engine::Node* stageItem(int i) const { return stageItems[static_cast<std::size_t>(i)]; }
    engine::Node* currentMark(int i) const { return currentMarks[static_cast<std::size_t>(i)]; }
    engine::ui::ScrollView* scroll() const { return scrollView; }

protected:
    LayerMergeBuildOverview() = default;
    ~LayerMergeBuildOverview() override;
    bool init() override;

private:
    std::array<engine::Node*, 5> stageItems{};
    engine::ui::ScrollView* scrollView = nullptr;
    engine::Node* closeButton = nullptr;
    std::array<engine::Node*, 5> currentMarks{};
};
