#pragma once

#include "merge/MergePopupLayer.h"

// The help of the merge board: a title and three texts. Once it has closed, the board shows its
// first-merge guide.
class LayerMergeHelp : public MergePopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerMergeHelp)

    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

protected:
    LayerMergeHelp() = default;
    ~LayerMergeHelp() override;
    bool init() override;
};
