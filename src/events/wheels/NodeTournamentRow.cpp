/*
 * Fills one ranking row from LayerTournament by its index. attachToLayout stores the index and
 * looks up the labels before it calls refresh, because refresh needs both. setIndex gives the same
 * widgets another place without a new lookup. Touching the row only plays a sound.
 */
#include "events/wheels/NodeTournamentRow.h"

#include <string>

#include "common/LabelText.h"
#include "common/Sound.h"
#include "common/TextTable.h"
#include "engine/ui/Text.h"
#include "events/wheels/LayerTournament.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kTimelineEntry = 1035;
constexpr int kBodyEntry = 20;
constexpr int kPlaceEntry = 1055;
constexpr int kNameEntry = 1056;
constexpr int kRewardEntry = 214;
constexpr int kStarsEntry = 77;
constexpr int kMarkerEntry = 1059;

} // namespace

bool NodeTournamentRow::init()
{
    return engine::Node::init();
}

void NodeTournamentRow::attachToLayout(engine::Node* rowNode, engine::Node* holder, int index)
{
    addToHolder(holder, this);
    _index = index;
    _rowNode = rowNode;
    _timeline = playLayoutTimeline(rowNode, kTimelineEntry, 0, 0, false);
    engine::Node* body = childByEntry(rowNode, kBodyEntry);
    _place = childByEntry<engine::ui::Text*>(body, kPlaceEntry);
    _name = childByEntry<engine::ui::Text*>(body, kNameEntry);
    _reward = childByEntry(body, kRewardEntry);
    _rewardLabel = textLabelOf(_reward);
    _stars = childByEntry<engine::ui::Text*>(body, kStarsEntry);
    _marker = childByEntry(body, kMarkerEntry);
    // A body that is no widget cannot take touches; the row then still shows, without its sound.
    if (auto* touchable = dynamic_cast<engine::ui::Widget*>(body)) {
        touchable->addTouchEventListener([this](engine::Ref* sender, auto type) { onTouch(sender, type); });
    }
    refresh();
}

void NodeTournamentRow::setIndex(int index)
{
    _index = index;
    refresh();
}

void NodeTournamentRow::refresh()
{
    // The index counts from 0, so index 0 reads as place 1.
    setLabelText(_place, std::to_string(_index + 1));
    setVisibleIf(_marker, _index == LayerTournament::playerPlace());
    setLabelText(_name, LayerTournament::nameOfRow(_index));
    // placeReward is asked only for indices 0 to kPaidPlaces - 1; the first unpaid index is
    // kPaidPlaces itself.
    const bool paid = _index >= 0 && _index < LayerTournament::kPaidPlaces;
    setVisibleIf(_reward, paid);
    if (paid) {
        setLabelText(_rewardLabel, TextTable::formatThousands(LayerTournament::placeReward(_index)));
    }
    setLabelText(_stars, std::to_string(LayerTournament::starsOfRow(_index)));
}

void NodeTournamentRow::onTouch(engine::Ref* /*sender*/, engine::ui::Widget::TouchEventType type)
{
    // Other phases, a cancelled touch among them, stay silent.
    if (type == engine::ui::Widget::TouchEventType::ENDED) {
        playSound("tf_win_pet");
    }
}
