/*
 * Banks the level's collected tickets and animates the step from the old total to the new one.
 * init does it all in order: it draws the old state, saves the new total, clears the level's
 * count, then schedules the label's count-up and starts the marker and bar. The animation is only
 * for show, since the tickets are saved before it starts.
 */
#include "events/minigames/LayerTreasureExpressReward.h"

#include <algorithm>
#include <string>

#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionProgress.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/minigames/LayerTreasureExpress.h"
#include "events/minigames/NodeTreasureExpressTicket.h"
#include "events/minigames/TreasureExpressRules.h"
#include "stores/LayoutLookup.h"
#include "stores/SaturatingMath.h"

namespace {

constexpr const char* kTexts = "europe_treasure_express.csv";
constexpr int kLayoutEntry = 2743;
constexpr int kShowTo = 275;
constexpr int kGroupEntry = 3;
constexpr int kTitleEntry = 340;
constexpr int kProgressEntry = 342;
constexpr int kBarEntry = 344;
constexpr int kBadgeEntry = 346;
constexpr int kBadgeLabelEntry = 77;
constexpr int kMarkerHolderEntry = 349;
constexpr int kMarkerEntry = 350;
constexpr int kTitleRow = 0;
constexpr float kStartAfter = 0.78333f;
constexpr int kCountSteps = 20;
constexpr float kCountInterval = 1.0f / 21.0f;
constexpr float kFillSeconds = 1.0f;
constexpr int kPerSpin = treasure_express::kSpinCost;
constexpr const char* kCountKey = "treasure_express_reward_count";

// Only the tickets towards the next spin count: 37 leave 7 and give 70, while 40 give 0. The
// result therefore never reaches 100 for a count of zero or more.
float percentOf(int tickets)
{
    return static_cast<float>(tickets % kPerSpin) / static_cast<float>(kPerSpin) * 100.0f;
}

} // namespace

bool LayerTreasureExpressReward::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    engine::RefPtr<engine::ActionTimeline> timeline;
    engine::Node* layout = addPopupLayout(this, stringTableEntry(kLayoutEntry), kShowTo, timeline);
    engine::Node* group = childByEntry(layout, kGroupEntry);
    setLabelText(childByEntry<engine::ui::Text*>(group, kTitleEntry), TextTable::getString(kTexts, kTitleRow));
    _progress = childByEntry<engine::ui::Text*>(group, kProgressEntry);
    _bar = childByEntry<engine::ui::LoadingBar*>(group, kBarEntry);
    _badge = childByEntry(group, kBadgeEntry);
    _badgeLabel = childByEntry<engine::ui::Text*>(_badge, kBadgeLabelEntry);
    _marker = childByEntries(group, {kMarkerHolderEntry, kMarkerEntry});

    // The old total has to be read before banking, as it sets where the bar and marker start.
    const int before = LayerTreasureExpress::ticket();
    showTickets(before);
    _before = percentOf(before);
    if (_bar != nullptr) {
        _bar->setPercent(_before);
    }
    if (_marker != nullptr) {
        _marker->setPositionX(_before / 100.0f * kBarLength);
    }

    // The level's count is added, saved and then cleared. Clearing it is what stops a second panel
    // from banking the same tickets again.
    const int collected = NodeTreasureExpressTicket::count;
    const int after = std::max(0, saturatingAdd(before, collected));
    LayerTreasureExpress::setSlot(LayerTreasureExpress::kTicketSlot, after);
    LayerTreasureExpress::saveConfigs();
    NodeTreasureExpressTicket::count = 0;
    _after = percentOf(after);

    const float v = _before;
    // Both tests are needed. From 3 tickets, 4 more go from 30 to 70 and fill directly; 12 more
    // end at 50, which is also higher, yet they passed a full ten and must wrap. From 8, 5 more
    // end at 30 and wrap too.
    const float p = _after;
    // Without a wrap the bar fills to the new share; otherwise it runs to the end and round again.
    const bool fill = collected <= kPerSpin - 1 && v < p;
    const float toEnd = fill ? 0.0f : 100.0f - v;
    const float span = fill ? p - v : toEnd;
    schedule(
        [this, v, span](float) {
            if (_progress == nullptr) {
                return;
            }
            // The label's tag serves as the step counter, running from 1 to 20.
            const int step = _progress->getTag() + 1;
            _progress->setTag(step);
            // For a fill from 30 to 70, step 12 gives (0.3 + 0.4 * 12 / 20) * 10 = 5.4, shown as
            // 5/10. On a wrap the span ends at 100, so the label climbs towards 10/10 and the
            // closing showTickets puts in the real remainder.
            const float shown = (v / 100.0f + span / 100.0f * static_cast<float>(step) / kCountSteps) * 10.0f;
            setLabelText(_progress, std::to_string(static_cast<int>(shown)) + "/10");
        },
        kCountInterval, kCountSteps - 1, kStartAfter, kCountKey);
    if (_progress != nullptr) {
        // The count must start from 0; the first scheduled run comes only after the start delay,
        // so setting it here is early enough.
        _progress->setTag(0);
    }

    // Ends the bar's sequence by writing the exact new total and the badge, which until then still
    // show the old spins.
    auto* done = engine::CallFunc::create([this, after] { showTickets(after); });
    if (fill) {
        if (_marker != nullptr) {
            _marker->runAction(engine::Sequence::create(
                engine::DelayTime::create(kStartAfter),
                engine::MoveTo::create(kFillSeconds, engine::Vec2(p / 100.0f * kBarLength, _marker->getPositionY())),
                nullptr));
        }
        if (_bar != nullptr) {
            _bar->runAction(engine::Sequence::create(engine::DelayTime::create(kStartAfter),
                                                     engine::ProgressTo::create(kFillSeconds, p), done, nullptr));
        }
        return true;
    }
    // The two parts share one second in proportion to their length. From 80 to 30, d is 50, so the
    // run to the end takes 0.4 s and the run from zero 0.6 s. Several full tens still show as a
    // single wrap. As v is at most 90, d is never zero.
    const float d = 100.0f - v + p;
    const float firstPart = toEnd / d;
    const float secondPart = p / d;
    if (_marker != nullptr) {
        const float y = _marker->getPositionY();
        // Place puts the marker back at the start between the two moves, in step with the bar's
        // jump to 0.
        _marker->runAction(engine::Sequence::create(
            engine::DelayTime::create(kStartAfter), engine::MoveTo::create(firstPart, engine::Vec2(kBarLength, y)),
            engine::Place::create(engine::Vec2(0.0f, y)),
            engine::MoveTo::create(secondPart, engine::Vec2(p / 100.0f * kBarLength, y)), nullptr));
    }
    if (_bar != nullptr) {
        _bar->runAction(engine::Sequence::create(engine::DelayTime::create(kStartAfter),
                                                 engine::ProgressTo::create(firstPart, 100.0f),
                                                 engine::ProgressFromTo::create(secondPart, 0.0f, p), done, nullptr));
    }
    return true;
}

void LayerTreasureExpressReward::showTickets(int tickets)
{
    // 27 tickets show the badge with 2 and the label 7/10; below ten the badge is hidden.
    setVisibleIf(_badge, tickets > kPerSpin - 1);
    setLabelText(_badgeLabel, std::to_string(tickets / kPerSpin));
    setLabelText(_progress, std::to_string(tickets % kPerSpin) + "/10");
}
