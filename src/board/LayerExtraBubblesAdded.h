#pragma once

#include <array>

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Layer.h"

namespace engine::ui {
class Text;
}

// The overlay of the extra shooter bubbles: a group of bubble slots shows "+n", and n bubbles fly
// from the slots into the shooter, each adding one move as it arrives. Three slots serve up to
// three bubbles, five slots four or more (bubbles then share slots). The overlay removes itself
// 2/3 s after the last bubble arrived.
class LayerExtraBubblesAdded : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerExtraBubblesAdded)

    static constexpr int kMostSlots = 5;

    bool init() override;
    // Flies `count` bubbles to the shooter of the board in play; nothing to add removes the overlay.
    void playAddAnimation(int count);

    // The slot nodes of the group in use (only the first three with the three-slot group).
    std::array<engine::Node*, kMostSlots> slots{};
    engine::Node* fiveSlotGroup = nullptr;
    engine::Node* threeSlotGroup = nullptr;
    // The "+n" of the group in use.
    engine::ui::Text* countLabel = nullptr;
    engine::RefPtr<engine::ActionTimeline> timeline;

protected:
    LayerExtraBubblesAdded() = default;

private:
    void flyBubble(engine::Node* holder, int index, int count, int slotCount);

    engine::Node* _root = nullptr;
};
