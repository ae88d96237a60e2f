#pragma once

#include <deque>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

// A fading trail behind a moving node. Each frame it samples its position: a point at least the
// minimum segment away from the last one is added, and points older than the fade time go.
// The points (in the parent's coordinates) are what a renderer would draw.
class MotionStreak : public Node {
public:
    struct Point {
        Vec2 position;
        // Seconds since the point was added.
        float age = 0.0f;
    };

    static MotionStreak* create(float fadeTime, float minSegment, float strokeWidth, const Color3B& color,
                                const std::string& texturePath);
    static MotionStreak* create(float fadeTime, float minSegment, float strokeWidth, const Color3B& color,
                                Texture2D* texture);

    float getFadeTime() const { return _fadeTime; }
    float getMinSegment() const { return _minSegment; }
    float getStroke() const { return _stroke; }
    void setStroke(float stroke) { _stroke = stroke; }
    const std::string& getTexturePath() const { return _texturePath; }
    Texture2D* getTexture() const { return _texture.get(); }
    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    void setBlendFunc(unsigned int src, unsigned int dst) { _blendFunc = BlendFunc{src, dst}; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void tintWithColor(const Color3B& color) { setColor(color); }
    void setFastMode(bool fast) { _fastMode = fast; }
    bool isFastMode() const { return _fastMode; }
    // Drops every point.
    void reset() { _points.clear(); }
    const std::deque<Point>& getPoints() const { return _points; }

    void update(float dt) override;
    // The update is scheduled only while the node is in the running scene: a tree built and let
    // go without ever being shown holds nothing until a frame.
    void onEnter() override;
    void onExit() override;

protected:
    MotionStreak() = default;
    ~MotionStreak() override;

private:
    bool initWith(float fadeTime, float minSegment, float strokeWidth, const Color3B& color, Texture2D* texture);

    float _fadeTime = 0.0f;
    float _minSegment = 0.0f;
    float _stroke = 0.0f;
    std::string _texturePath;
    RefPtr<Texture2D> _texture;
    BlendFunc _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    bool _fastMode = false;
    std::deque<Point> _points;
};

} // namespace engine
