/*
 * Loads a popup layout, hides the overlay and parks the hand off screen, then waits for a guide to
 * place the hand and show the text. The child pointers are looked up in init and reused by the
 * later calls, so init has to succeed first.
 */
#include "board/LayerBubbleGuide.h"

#include "common/PopupSupport.h"
#include "common/LabelText.h"
#include "common/PlatformBridge.h"
#include "common/StringTable.h"
#include "engine/ui/Text.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLayoutEntry = 2390;
constexpr int kTextPanelEntry = 3;
constexpr int kHandEntry = 2393;
constexpr float kTallShift = 80.0f;
// Until a guide places it.
const engine::Vec2 kHandParked(-1000.0f, -1000.0f);

} // namespace

bool LayerBubbleGuide::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    // The timeline is held at its first frame.
    _layout = addPopupLayout(this, stringTableEntry(kLayoutEntry), 0, _timeline);
    _layout->setPositionY(isTallScreen() ? kTallShift : 0.0f);

    _textPanel = childByEntry(_layout, kTextPanelEntry);
    _textLabel = textLabelOf(_textPanel);
    _hand = childByEntry(_layout, kHandEntry);
    if (_hand != nullptr) {
        _hand->setPosition(kHandParked);
    }
    setVisible(false);
    return true;
}

void LayerBubbleGuide::setHandPosition(const engine::Vec2& point)
{
    if (_hand == nullptr) {
        return;
    }
    // The layout is already 80 px higher on tall screens, so a point at y 500 is stored as 420 and
    // still shows at 500.
    _hand->setPosition(isTallScreen() ? engine::Vec2(point.x, point.y - kTallShift) : point);
}

void LayerBubbleGuide::show(const std::string& text, int lines, float panelY)
{
    setVisible(true);
    setLabelTextLinesFromString(_textLabel, text, lines);
    if (_textPanel != nullptr) {
        _textPanel->setPositionY(panelY);
    }
}
