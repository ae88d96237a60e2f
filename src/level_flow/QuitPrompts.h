#pragma once

namespace engine {
class Node;
}

// The chain of prompts that leads out of a level. Each opens on `parent` (the play scene) at
// z-order 0 under its own name, and not when one of that name is open there already.

// The first prompt that applies: the video offer for more bubbles when `offerVideo` and a video is
// due, else the give-up confirmation when something collected would be lost, else the plain
// quit-level confirmation.
void openQuitPrompt(engine::Node* parent, bool offerVideo);

// The texts of the layout the quit-level and the quit-game confirmations share: its title and
// message rows, and the stay and quit buttons' captions.
void fillQuitConfirmTexts(engine::Node* panel, int titleRow, int messageRow);

// Going back from a prompt: the out-of-moves popup again when the quit path started there.
void reopenOutOfMovesOnCancel(engine::Node* parent);
