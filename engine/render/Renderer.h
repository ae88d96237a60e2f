#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/RenderCommand.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Node;
class RenderTexture;

// The flags a draw hook gets.
constexpr std::uint32_t FLAGS_TRANSFORM_DIRTY = 1u << 0;
constexpr std::uint32_t FLAGS_CONTENT_SIZE_DIRTY = 1u << 1;
constexpr std::uint32_t FLAGS_RENDER_AS_3D = 1u << 3;
constexpr std::uint32_t FLAGS_DIRTY_MASK = FLAGS_TRANSFORM_DIRTY | FLAGS_CONTENT_SIZE_DIRTY;

// The custom event dispatched after the graphics context was lost and rebuilt: shader programs
// must be compiled again.
extern const char* const EVENT_RENDERER_RECREATED;

// Stands in for the GPU renderer: walks the scene graph the way drawing would and records the
// commands that nodes add, one list per frame (and one per render texture between its begin and
// end). Nothing is drawn.
//
// A walk (`render` for the running scene, `visit` for any node, Node::visit) goes down the
// visible nodes in draw order: children with negative local z, the node's own draw hook, then
// the other children. A draw hook gets the node's world transform and FLAGS_TRANSFORM_DIRTY when
// that transform differs from the one of the node's previous walk (or on its first).
class Renderer {
public:
    // A command as it stood when it was added: its fields copied, its texture and program state
    // held, so a record stays valid after the node that issued it is gone.
    struct Record {
        RenderCommand::Type type = RenderCommand::Type::QUAD;
        const RenderCommand* command = nullptr;
        float globalOrder = 0.0f;
        RefPtr<Texture2D> texture;
        RefPtr<GLProgramState> programState;
        BlendFunc blendFunc;
        std::size_t quadCount = 0;
        std::size_t vertCount = 0;
        AffineTransform transform;
        std::uint32_t flags = 0;
    };

    static Renderer* getInstance();

    // Starts a new frame: the records of the last one are dropped and the running scene is walked.
    void render();
    // Walks `node` and its subtree (adds to the current frame's records).
    void visit(Node* node);
    void clear();

    void addCommand(RenderCommand* command);
    const std::vector<Record>& getCommands() const { return _frame; }
    std::size_t getCommandCount() const { return _frame.size(); }

    // True when a node's content rectangle of `size` under `transform` meets the visible area.
    bool checkVisibility(const AffineTransform& transform, const Size& size) const;
    // How many times checkVisibility was asked, for tests of draw hooks that cache the answer.
    std::size_t getVisibilityCheckCount() const { return _visibilityChecks; }

    // Tells every listener that the renderer was recreated (the desktop host after it rebuilt its
    // context; tests).
    void notifyRendererRecreated();

    // Render textures redirect what is added between their begin and end.
    void pushTarget(RenderTexture* target);
    void popTarget(RenderTexture* target);
    RenderTexture* getCurrentTarget() const { return _targets.empty() ? nullptr : _targets.back(); }

private:
    Renderer() = default;
    void visitNode(Node* node, const AffineTransform& parentTransform);

    std::vector<Record> _frame;
    std::vector<RenderTexture*> _targets;
    // World transforms of the last walk, to tell draw hooks whether theirs changed.
    std::unordered_map<const Node*, AffineTransform> _transforms;
    std::unordered_map<const Node*, AffineTransform> _nextTransforms;
    bool _walkingFrame = false;
    mutable std::size_t _visibilityChecks = 0;
};

} // namespace engine
