#pragma once

#include <unordered_map>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;

// An off-screen picture. Between begin and end, what is visited is recorded into it instead of
// the frame (the renderer's commands and the nodes visited), so a snapshot can be checked; its
// sprite shows it (flipped vertically, as a render texture's image is upside down).
class RenderTexture : public Node {
public:
    static RenderTexture* create(int width, int height);

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void end();
    // Forgets what was drawn and remembers the clear colour.
    void clear(float r, float g, float b, float a);
    bool isDrawing() const { return _drawing; }

    // A sprite the size of the texture, child of this node; flip it back with setFlippedY.
    Sprite* getSprite() const { return _sprite.get(); }
    const Color4F& getClearColor() const { return _clearColor; }
    const std::vector<Renderer::Record>& getCommands() const { return _commands; }
    // The nodes visited while drawing (each walk's root), in order.
    const std::vector<const Node*>& getVisitedNodes() const { return _visited; }
    // Begin/end pairs since the last clear.
    int getDrawCount() const { return _drawCount; }
    // The live render texture whose picture `texture` is, else null.
    static RenderTexture* ofTexture(const Texture2D* texture);

    void addRecord(const Renderer::Record& record) { _commands.push_back(record); }
    // The node is kept until the next clear, so the picture can still show it.
    void noteVisited(Node* node)
    {
        _visited.push_back(node);
        _kept.emplace_back(node);
    }

protected:
    RenderTexture() = default;
    ~RenderTexture() override;

private:
    bool initWithSize(int width, int height);

    RefPtr<Sprite> _sprite;
    Color4F _clearColor{0.0f, 0.0f, 0.0f, 0.0f};
    std::vector<Renderer::Record> _commands;
    std::vector<const Node*> _visited;
    std::vector<RefPtr<Node>> _kept;
    bool _drawing = false;
    int _drawCount = 0;
};

} // namespace engine
