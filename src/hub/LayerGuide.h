#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace engine::ui {
class Text;
}

// The tutorial overlay through which features teach themselves. Each entry point checks and
// advances a saved counter of its own, so every step shows once per player; a step points a hand
// at its target and shows its text until the next tap. Scenes create one and add it to
// themselves; `instance` is the one initialised last.
class LayerGuide : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerGuide)

    inline static LayerGuide* instance = nullptr;

    // --- merge board steps ------------------------------------------------------------------
    // "merge_guide" 2 -> 3: the first merge, pointing at two items.
    bool tryShowFirstMergeGuide(engine::Node* first, engine::Node* second);
    // "merge_buy_item_guide" 0 -> 1: a new bubble copy and the info bar's buy holder.
    bool tryShowMergeBuyItemGuide(engine::Node* item, engine::Node* panel);
    // "merge_storage_guide" 0 -> 1: the storage button.
    bool tryShowMergeStorageGuide(engine::Node* target);
    // "merge_build_guide" 0 -> 1 (text 402), 1 -> 2 (text 403), 2 -> 3 (text 404).
    bool tryShowMergeBuildButtonGuide(engine::Node* target);
    bool tryShowBuildItemGuide(engine::Node* target);
    bool tryShowBuildStageInfoGuide(engine::Node* target);
    // "merge_order_guide" 0 -> 1 (text 398) and 1 -> 2 (text 399).
    bool tryShowMergeOrderGuide(engine::Node* target);
    bool tryShowOrderRowGuide(engine::Node* target);

    // The nodes the step now shown points at, first the one the hand is at.
    const std::vector<engine::Node*>& targets() const { return _targets; }
    int shownTextId() const { return _textId; }
    // Ends the step shown.
    void close();

protected:
    LayerGuide() = default;
    ~LayerGuide() override;
    bool init() override;

private:
    // Advances `key` from `from` to `from + 1` and shows the step; false when the counter stands
    // elsewhere.
    bool advance(const char* key, int from, int textId, std::vector<engine::Node*> targets);
    void show(int textId, std::vector<engine::Node*> targets);

    engine::Node* _hand = nullptr;
    engine::ui::Text* _text = nullptr;
    std::vector<engine::Node*> _targets;
    int _textId = 0;
};
