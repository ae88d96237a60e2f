/*
 * Keeps the number of shots left and shows it in one of two texts, a normal one and a warning one
 * for low counts. attachToLayout() must run first: it finds the texts, publishes the shooter
 * positions and loads the level's move limit. From then on changes go through addToCount(), which
 * clamps the count, writes it to both texts and picks the visible one with its animation.
 */
#include "level_flow/NodeBottomRingCounter.h"

#include <algorithm>
#include <string>

#include "board/LayerBubbleBoard.h"
#include "common/StringTable.h"
#include "common/NodeUtilities.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Text.h"
#include "level_data/LevelData.h"
#include "stores/LayoutLookup.h"

namespace {

// String-table entries of the ring's layout.
constexpr int kTimelineEntry = 80;
constexpr int kTimelineLoopEnd = 480;
constexpr int kNormalTextEntry = 81;
constexpr int kWarningTextEntry = 82;
constexpr int kSlotEntry = 83;
constexpr const char* kName = "NodeBubbleBottomRing";
// From this many shots down the count shows its warning text.
constexpr int kWarningCount = 5;

void setCountText(engine::Node* node, int count)
{
    if (auto* text = dynamic_cast<engine::ui::Text*>(node)) {
        text->setString(std::to_string(count));
    }
}

// One pulse of the count: four scale steps, bigger for a one-digit count.
engine::FiniteTimeAction* pulse(int count)
{
    struct Step {
        float scale;
        float seconds;
    };
    static constexpr Step kOneDigit[] = {{1.1f, 0.11f}, {1.25f, 0.11f}, {1.1f, 0.11f}, {1.2f, 0.1f}};
    static constexpr Step kTwoDigits[] = {{0.9f, 0.11f}, {1.05f, 0.11f}, {0.9f, 0.11f}, {1.0f, 0.1f}};
    // Each table ends at the size the text keeps: a count of 9 settles at 1.2, a count of 10 at
    // 1.0, as two digits need more room.
    const Step* steps = count < 10 ? kOneDigit : kTwoDigits;
    return engine::Sequence::create(engine::ScaleTo::create(steps[0].seconds, steps[0].scale),
                                    engine::ScaleTo::create(steps[1].seconds, steps[1].scale),
                                    engine::ScaleTo::create(steps[2].seconds, steps[2].scale),
                                    engine::ScaleTo::create(steps[3].seconds, steps[3].scale));
}

// The warning's beat, over and over while few shots are left.
engine::Action* warningBeat()
{
    // The scaling takes 0.73 s and the pause 1 s, so the beat repeats every 1.73 s.
    return engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(0.15f, 0.65f), engine::ScaleTo::create(0.15f, 1.2f), engine::ScaleTo::create(0.11f, 0.9f),
        engine::ScaleTo::create(0.11f, 1.05f), engine::ScaleTo::create(0.11f, 0.9f), engine::ScaleTo::create(0.1f, 1.0f),
        engine::DelayTime::create(1.0f)));
}

} // namespace

void NodeBottomRingCounter::attachToLayout(engine::Node* layoutRoot, engine::Node* parent)
{
    _root = layoutRoot;
    if (parent != nullptr) {
        parent->addChild(this, 0, kName);
    }
    if (_root != nullptr) {
        playLayoutTimeline(_root, kTimelineEntry, 0, kTimelineLoopEnd, true);
        _normalText = _root->findChildByName(stringTableEntry(kNormalTextEntry));
        _warningText = _root->findChildByName(stringTableEntry(kWarningTextEntry));
        for (std::size_t i = 0; i < LayerBubbleBoard::bottomBubblePoses.size(); ++i) {
            // Slot names count from 1 while the array counts from 0: slot 1 gives
            // bottomBubblePoses[0].
            engine::Node* slot = _root->findChildByName(stringTableEntry(kSlotEntry) + std::to_string(i + 1));
            if (slot != nullptr) {
                slot->setVisible(false);
                // The slot is only a marker, hence hidden. Its position is stored in world space,
                // so nodes outside this layout can use it; a missing slot leaves its entry as it
                // was.
                LayerBubbleBoard::bottomBubblePoses[i] = slot->convertToWorldSpaceAR(engine::Vec2());
            }
        }
    }
    count = LevelData::moveLimit;
    // A change of 0 draws the starting count and picks its text.
    addToCount(0, false);
}

void NodeBottomRingCounter::addToCount(int delta, bool quiet)
{
    // Taking 5 from a count of 3 gives 0, not -2.
    count = std::max(0, count + delta);
    showCount();
    // A quiet change shows the normal text at any count and starts no animation: a quiet change to
    // 4 shows a plain 4, a loud one the beating warning.
    setVisibleIf(_normalText, quiet || count > kWarningCount);
    setVisibleIf(_warningText, !quiet && count <= kWarningCount);
    if (quiet) {
        return;
    }
    if (count > kWarningCount) {
        // The beat repeats forever and would go on running on the hidden text.
        stopNodeActions(_warningText);
        if (_normalText != nullptr) {
            _normalText->stopAllActions();
            _normalText->runAction(pulse(count));
        }
    } else if (_warningText != nullptr) {
        // The old beat goes first, or each shot would add another one scaling the same text.
        _warningText->stopAllActions();
        _warningText->runAction(warningBeat());
    }
}

void NodeBottomRingCounter::ScrollCount(bool show)
{
    if (show) {
        // The count may have changed while hidden, so the choice of text is made afresh rather
        // than restoring the old one.
        addToCount(0, false);
        return;
    }
    for (engine::Node* text : {_normalText, _warningText}) {
        if (text != nullptr) {
            text->setVisible(false);
        }
    }
}

void NodeBottomRingCounter::showCount()
{
    setCountText(_normalText, count);
    setCountText(_warningText, count);
}
