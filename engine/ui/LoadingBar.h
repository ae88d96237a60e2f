#pragma once

#include <string>

#include "engine/actions/ActionProgress.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A bar filled to a percent from one side. The percent is kept as set, also past 100 or below 0
// (the game shows 100.5 on a full bar); only the filled part of the drawing is clamped to 0..1.
// Progress actions (ProgressTo, ProgressFromTo) drive it.
class LoadingBar : public Widget, public ProgressTarget {
public:
    enum class Direction { LEFT, RIGHT };

    static LoadingBar* create();
    static LoadingBar* create(const std::string& textureName, float percentage = 0.0f);
    static LoadingBar* create(const std::string& textureName, TextureResType type, float percentage = 0.0f);

    void loadTexture(const std::string& textureName, TextureResType type = TextureResType::LOCAL);
    const std::string& getTextureFile() const { return _textureFile; }
    void setPercent(float percent) override { _percent = percent; }
    float getPercent() const override { return _percent; }
    // The filled share of the bar's width, 0..1.
    float getFilledFraction() const;
    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }
    void setScale9Enabled(bool enabled) { _scale9Enabled = enabled; }
    bool isScale9Enabled() const { return _scale9Enabled; }

protected:
    LoadingBar() = default;
    Size getContentAdaptSize() const override { return _textureSize; }

private:
    std::string _textureFile;
    Size _textureSize;
    float _percent = 0.0f;
    Direction _direction = Direction::LEFT;
    bool _scale9Enabled = false;
};

} // namespace engine::ui
