/*
 * Builds a bubble that rests on frame 0 until showText fills its label and plays it once. init has
 * to succeed before showText, which uses the timeline without a null check.
 */
#include "merge/MergeTipBubble.h"

#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/StringTable.h"
#include "merge/MergeLayouts.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLayoutEntry = 3745;
constexpr int kTextHolderEntry = 88;
constexpr int kTextLines = 2;
constexpr int kShowFirstFrame = 1;
constexpr int kShowLastFrame = 300;

} // namespace

MergeTipBubble::~MergeTipBubble() = default;

bool MergeTipBubble::init()
{
    if (!engine::Node::init()) {
        return false;
    }
    _layoutNode = addLayoutAtFirstFrame(this, kLayoutEntry, _timeline);
    _label = textLabelOf(childByEntry(_layoutNode, kTextHolderEntry));
    return true;
}

void MergeTipBubble::showText(const std::string& text)
{
    _text = text;
    setLabelTextLinesFromString(_label, text, kTextLines);
    // Starts again from frame 1, so a new text shown midway gets the full run.
    _timeline->gotoFrameAndPlay(kShowFirstFrame, kShowLastFrame, false);
}
