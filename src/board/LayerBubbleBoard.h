#pragma once

#include <string>
#include <vector>

#include "board/BubbleColors.h"
#include "engine/scene/Layer.h"

// The play layer of the level in play. For now it holds what the cells of the field ask of it:
// where the cells live, their scale, the random pool and the colour picks, and one-shot layout
// effects; the rules of the field come with the board itself.
class LayerBubbleBoard : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerBubbleBoard)

    // The board of the level in play (one at a time); null between levels.
    inline static LayerBubbleBoard* instance = nullptr;
    // How often the current level has been played in this run; set when the level starts.
    inline static int levelPlayTimes = 0;
    // Pre-drawn random numbers; randomPoolIndex takes them from the back.
    inline static std::vector<int> rands;

    // The last number of the pool, which it removes; with the pool empty, the C generator reseeded
    // from the time of day (seconds x 1000 + microseconds) and its next number.
    static int randomPoolIndex();
    // A random colour of the level's colour pool (red when the pool is empty).
    static BubbleColors randomColor();
    // The colour of the shooter's next bubble: the level's fixed order first, then, with the help
    // chance of the level and the attempt, one of the colours the board lists as useful, else a
    // random colour of the pool.
    BubbleColors pickBottomBubbleColor();
    // The help chance in percent for a level and how often it has been played in this run.
    static int helpChance(int level, int playTimes);

    // Loads a layout, adds it to `parent` at (x, y), plays its timeline from frame 0 to `frames`
    // once and removes it after frames / 60 s. Returns the node (never null), whose children the
    // caller may look up and tint before it goes; null only without a parent.
    static engine::Node* playCsbEffect(engine::Node* parent, const std::string& path, int frames, float x, float y);

    // Holds every cell node of the field.
    engine::Node* cellLayer = nullptr;
    // Added to the cell layer at z-order -100: its children draw below the cells.
    engine::Node* underLayer = nullptr;
    // The level-won screen, once. The screen comes with the level flow; until it does, the
    // request is only recorded in winScreenShown.
    void showWinScreen();
    bool winScreenShown = false;

    // The scale of every cell node.
    float bubbleScale = 1.0f;
    // The colours a shot can use best right now, best first; the shot search fills it.
    std::vector<BubbleColors> usefulColors;

protected:
    LayerBubbleBoard() = default;
    ~LayerBubbleBoard() override;
    bool init() override;
};
