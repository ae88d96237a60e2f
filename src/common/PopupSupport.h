#pragma once

#include <functional>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/ui/Widget.h"

namespace engine {
class ActionTimeline;
class LayerColor;
class Node;
class Ref;
struct Color4B;
}

// What every popup of the game shares: the press look of its buttons, its layout with the
// timeline that opens and closes it, and the way it goes.

// Frames of every popup timeline: the opening plays 0..20, the closing 80..100, and the popup goes
// 1/3 s after the closing starts (20 frames, as it fades out).
constexpr int kPopupOpenEndFrame = 20;
constexpr int kPopupCloseStartFrame = 80;
constexpr int kPopupCloseEndFrame = 100;
constexpr float kPopupRemovalDelay = 1.0f / 3.0f;
// Popups are laid out for 1280 points; on a tall screen they rise by half the extra 160.
constexpr float kTallScreenPopupLift = 80.0f;
// What most popups play as they close.
constexpr const char* kPopupCloseSound = "tf_con_deduction";

// The press look of a button: shrunk to 0.9 and grey while pressed, back to normal when the
// touch is cancelled or ends. True on the release that should act (moves do nothing).
bool buttonTouchReleased(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

// Adds the layout file's node to `popup` and runs the file's timeline on it from frame 0 to
// `openingEndFrame`, once. The timeline is kept in `timeline`. Returns the layout's node (an
// empty node when the file is missing).
engine::Node* addPopupLayout(engine::Node* popup, const std::string& layoutFile, int openingEndFrame,
                             engine::RefPtr<engine::ActionTimeline>& timeline);

// Fills the layout's dim area (its child of string-table entry 11) with the black layer of
// opacity 200 that dims the screen behind the popup, grown to cover the whole visible area (a tall
// one too) and more; nothing when the layout has no dim area.
void addPopupDim(engine::Node* layout);
// The same for any dim area (a layout's node that dims what is behind it and takes its touches):
// grown past the visible area on every side and filled with `colour` at local z `z`. Null for a
// null area.
engine::LayerColor* coverDimArea(engine::Node* dimArea, const engine::Color4B& colour, int z = 0);
// A shade of `colour` over the whole visible area and past it on every side, for a parent at the
// screen's origin or lifted for a tall screen.
engine::LayerColor* createScreenDim(const engine::Color4B& colour);

// Sound, the closing frames, and the popup removes itself 1/3 s later. A popup already closing
// is left to finish: a second button released in between changes nothing. `beforeRemoval`, when
// given, runs just before the popup goes (popups of the home map's chain announce their end
// there); popups with closing frames or a closing sound of their own name them (null: silent).
void closePopup(engine::Node* popup, engine::ActionTimeline* timeline,
                const std::function<void()>& beforeRemoval = nullptr, int fromFrame = kPopupCloseStartFrame,
                int toFrame = kPopupCloseEndFrame, const char* sound = kPopupCloseSound);

// A child of `parent` found by the name of a string-table entry; null when either is missing.
engine::Node* childByEntry(const engine::Node* parent, int entry);
template <typename T>
T childByEntry(const engine::Node* parent, int entry)
{
    return dynamic_cast<T>(childByEntry(parent, entry));
}
