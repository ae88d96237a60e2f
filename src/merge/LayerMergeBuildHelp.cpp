/*
 * Builds a help page of fixed texts and hands each button touch to the shared page-closing helper.
 */
#include "merge/LayerMergeBuildHelp.h"

LayerMergeBuildHelp::~LayerMergeBuildHelp() = default;

bool LayerMergeBuildHelp::init()
{
    return initHelpPage(3526, {{363, 430, 3}, {364, 431, 3}, {365, 432, 3}});
}

void LayerMergeBuildHelp::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    closeHelpPage(sender, type);
}
