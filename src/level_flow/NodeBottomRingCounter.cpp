#include "level_flow/NodeBottomRingCounter.h"

#include <algorithm>
#include <string>

#include "board/LayerBubbleBoard.h"
#include "common/StringTable.h"
#include "engine/ui/Text.h"
#include "level_data/LevelData.h"

namespace {

// String-table entries of the ring's layout.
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

} // namespace

void NodeBottomRingCounter::attachToLayout(engine::Node* layoutRoot, engine::Node* parent)
{
    _root = layoutRoot;
    if (parent != nullptr) {
        parent->addChild(this, 0, kName);
    }
    if (_root != nullptr) {
        _normalText = _root->findChildByName(stringTableEntry(kNormalTextEntry));
        _warningText = _root->findChildByName(stringTableEntry(kWarningTextEntry));
        for (std::size_t i = 0; i < LayerBubbleBoard::bottomBubblePoses.size(); ++i) {
            engine::Node* slot = _root->findChildByName(stringTableEntry(kSlotEntry) + std::to_string(i + 1));
            if (slot != nullptr) {
                slot->setVisible(false);
                LayerBubbleBoard::bottomBubblePoses[i] = slot->convertToWorldSpaceAR(engine::Vec2());
            }
        }
    }
    count = LevelData::moveLimit;
    addToCount(0, false);
}

void NodeBottomRingCounter::addToCount(int delta, bool quiet)
{
    count = std::max(0, count + delta);
    showCount();
    if (_normalText != nullptr) {
        _normalText->setVisible(quiet || count > kWarningCount);
    }
    if (_warningText != nullptr) {
        _warningText->setVisible(!quiet && count <= kWarningCount);
    }
}

void NodeBottomRingCounter::ScrollCount(bool show)
{
    if (show) {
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
