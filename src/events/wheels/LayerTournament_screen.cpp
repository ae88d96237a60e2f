/*
 * Builds and updates the ranking popup over the static tournament state. init loads names and
 * stars, lays out a scrolling list of 30 rows and adds a pinned row for the player's place.
 * refresh chooses between the ranking and the label for unranked players, and updatePinnedRow,
 * called on scroll events, shows the pinned row while the player's own row is out of view. A
 * one-second timer keeps the countdown current.
 */
#include <cmath>
#include <cstdlib>
#include <string>

#include "common/LabelText.h"
#include "common/StringTable.h"
#include "engine/input/NotificationCenter.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "events/wheels/LayerTournament.h"
#include "events/wheels/NodeCountdown.h"
#include "events/wheels/NodeTournamentRow.h"
#include "hub/SceneHome.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLayoutEntry = 1026;
constexpr int kNoRankingEntry = 1031;
constexpr int kPinnedEntry = 1032;
constexpr int kListEntry = 6;
constexpr int kFirstRowsEntry = 103;
constexpr int kRowLayoutEntry = 1035;
constexpr int kCountdownLayoutEntry = 903;
constexpr const char* kCountdownTimeline = "searching/runtime/impr_ms.csb";
constexpr float kListHeight = 2265.0f;
constexpr float kRowX = 298.0f;
constexpr float kRowsTop = 2219.0f;
constexpr float kRowPitch = 75.0f;
constexpr int kLayoutRows = 3;
constexpr const char* kTickKey = "LayerTournament::onTimerTick";

enum Tag { kClose = 0, kPlay = 1 };

} // namespace

bool LayerTournament::init()
{
    if (!initEventPopup(kLayoutEntry, 20)) {
        return false;
    }
    engine::Node* content = panel();
    _noRanking = childByEntry(content, kNoRankingEntry);
    setLabelTextLines(dynamic_cast<engine::ui::Text*>(_noRanking), 531, 2);
    // Names and stars must be in memory before a row is attached: playerPlace, starsOfRow and
    // nameOfRow all read the static lists.
    loadNames();
    loadStars(false);

    _pinned = NodeTournamentRow::create();
    _pinned->attachToLayout(childByEntry(content, kPinnedEntry), this, playerPlace());

    _list = childByEntry<engine::ui::ScrollView*>(content, kListEntry);
    if (_list != nullptr) {
        _list->setScrollBarEnabled(false);
        _list->setInnerContainerSize(engine::Size(_list->getContentSize().width, kListHeight));
        _list->addEventListener([this](engine::Ref*, engine::ui::ScrollView::EventType) { updatePinnedRow(); });
        for (int index = 0; index < kOpponents; ++index) {
            // The first three rows already stand in the layout under a common name plus 1 to 3;
            // the others are created from the row layout.
            engine::Node* rowNode =
                index < kLayoutRows ? _list->getChildByName(stringTableEntry(kFirstRowsEntry) + std::to_string(index + 1))
                                    : engine::CSLoader::createNode(stringTableEntry(kRowLayoutEntry));
            if (rowNode == nullptr) {
                continue;
            }
            // Rows found in the layout have a parent already and must not be added a second time.
            if (rowNode->getParent() == nullptr) {
                _list->addChild(rowNode);
            }
            // Index 0 stands at y = 2219 and index 29 at 2219 - 75 * 29 = 44, within the inner
            // height of 2265. A skipped row leaves its gap, as the position comes from the index.
            rowNode->setPosition(kRowX, kRowsTop - kRowPitch * static_cast<float>(index));
            NodeTournamentRow* row = NodeTournamentRow::create();
            row->attachToLayout(rowNode, this, index);
            _rows.push_back(row);
        }
    }

    _countdown = NodeCountdown::create();
    _countdown->attachToLayout(childByEntry(content, kCountdownLayoutEntry), this, kCountdownTimeline);
    _countdown->setSeconds(secondsLeft());
    schedule([this](float elapsed) { onTimerTick(elapsed); }, 1.0f, kTickKey);

    bindButton(content, 4, kClose);
    setLabelTextLines(childByEntry<engine::ui::Text*>(content, 1038), 530, 2);
    setLabelTextById(textLabelOf(bindButton(content, 212, kPlay)), 532);
    setLabelTextById(textLabelOf(childByEntry(content, 9)), 529);
    // Comes last because it sets the visibility of the label, list and pinned row created above.
    refresh();
    return true;
}

LayerTournament::~LayerTournament()
{
    unschedule(kTickKey);
}

void LayerTournament::onTimerTick(float /*elapsed*/)
{
    if (_countdown != nullptr) {
        _countdown->setSeconds(secondsLeft());
    }
}

void LayerTournament::refresh()
{
    // Places 29 and 30 count as unranked, so the list and the pinned row give way to the label.
    const bool ranked = playerPlace() <= kLastShownPlace;
    setVisibleIf(_noRanking, !ranked);
    setVisibleIf(_list, ranked);
    if (!ranked) {
        setVisibleIf(_pinned != nullptr ? _pinned->rowNode() : nullptr, false);
        return;
    }
    if (_pinned != nullptr) {
        _pinned->setIndex(playerPlace());
    }
    updatePinnedRow();
}

void LayerTournament::updatePinnedRow()
{
    // A hidden list means an unranked player, and the pinned row then stays hidden as refresh left
    // it.
    if (_pinned == nullptr || _list == nullptr || !_list->isVisible()) {
        return;
    }
    const int y = static_cast<int>(_list->getInnerContainerPosition().y);
    // Turns the scroll offset into the index at the upper edge of the view: 24.8 at the bottom of
    // the list, where y is 0, and less as the list is scrolled up.
    const float top = 24.8f - static_cast<float>(std::abs(y)) / kRowPitch;
    const float place = static_cast<float>(playerPlace());
    // About 4.2 rows lie between the edges, with half a row of tolerance. At y = -1500 top is 4.8,
    // so the pinned row is hidden for places 5 to 9 and shown for 4 and above or 10 and below.
    setVisibleIf(_pinned->rowNode(), place + 0.5f < top || place - 0.5f > top + 4.2f);
}

void LayerTournament::onButtonReleased(int tag)
{
    closeWith(kPopupCloseStartFrame, kPopupCloseEndFrame,
              [] { engine::NotificationCenter::getInstance()->postNotification("check_show_layer"); });
    // Both buttons close the popup and pass on the notification; play also requests the level
    // start.
    if (tag == kPlay) {
        SceneHome::requestLayer(kLayerLevelStart);
    }
}
