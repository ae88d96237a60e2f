#pragma once

#include "merge/MergePopupLayer.h"

// The help of the merge build: a title and three texts.
class LayerMergeBuildHelp : public MergePopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerMergeBuildHelp)

    void refresh() {}
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

protected:
    LayerMergeBuildHelp() = default;
    ~LayerMergeBuildHelp() override;
    bool init() override;
};
