#include "merge/LayerMergeHelp.h"

#include "merge/MergeBoard.h"

LayerMergeHelp::~LayerMergeHelp() = default;

bool LayerMergeHelp::init()
{
    return initHelpPage(3592, {{363, 410, 3}, {364, 411, 3}, {365, 412, 4}});
}

void LayerMergeHelp::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // The board's first guide waits until the help has gone out of its way.
    closeHelpPage(sender, type, [] {
        if (MergeBoard::instance != nullptr) {
            MergeBoard::instance->showFirstGuide();
        }
    });
}
