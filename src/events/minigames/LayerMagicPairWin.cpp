/*
 * Plays a sound, adds an animated layout and queues its own removal, all from init, so whoever
 * adds the layer has no closing step to take.
 */
#include "events/minigames/LayerMagicPairWin.h"

#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"

namespace {

constexpr int kLayoutEntry = 2032;
constexpr int kShowTo = 180;
constexpr float kShownSeconds = 3.0f;

} // namespace

bool LayerMagicPairWin::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    playSound("tf_arr_washroom");
    engine::RefPtr<engine::ActionTimeline> timeline;
    engine::Node* layout = addPopupLayout(this, stringTableEntry(kLayoutEntry), kShowTo, timeline);
    // Tall screens get the popup lift; others keep the layout at height 0.
    layout->setPositionY(isTallScreen() ? kTallScreenPopupLift : 0.0f);
    // The sequence runs on the layer itself, so its removal takes the layout away too.
    runAction(engine::Sequence::create(engine::DelayTime::create(kShownSeconds), engine::RemoveSelf::create(), nullptr));
    return true;
}
