/*
 * Walks the node tree, gives each visible node its world transform and copies the commands it adds
 * into records. Records go to the innermost active render texture, or to the frame list when there
 * is none. Two transform maps let a frame compare against the previous walk while it gathers the
 * next set.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/input/EventDispatcher.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

const char* const EVENT_RENDERER_RECREATED = "event_renderer_recreated";

Renderer* Renderer::getInstance()
{
    static Renderer renderer;
    return &renderer;
}

void Renderer::render()
{
    _frame.clear();
    _nextTransforms.clear();
    _walkingFrame = true;
    if (Scene* scene = Director::getInstance()->getRunningScene()) {
        visitNode(scene, AffineTransform::IDENTITY);
    }
    _walkingFrame = false;
    // Only nodes drawn this frame are remembered, so freed nodes do not pile up.
    _transforms.swap(_nextTransforms);
    _nextTransforms.clear();
}

void Renderer::visit(Node* node)
{
    if (node == nullptr) {
        return;
    }
    if (RenderTexture* target = getCurrentTarget()) {
        target->noteVisited(node);
    }
    Node* parent = node->getParent();
    // The walk starts below the parent, so the parent's world transform is fetched here instead of
    // being passed down.
    visitNode(node, parent != nullptr ? parent->getNodeToWorldTransform() : AffineTransform::IDENTITY);
}

void Renderer::clear()
{
    _frame.clear();
    // With no remembered transforms, each node is flagged dirty on its next walk. Active targets
    // stay on the stack.
    _transforms.clear();
    _nextTransforms.clear();
    _visibilityChecks = 0;
}

void Renderer::visitNode(Node* node, const AffineTransform& parentTransform)
{
    // Hides the whole subtree, as the children are reached only from here.
    if (!node->isVisible()) {
        return;
    }
    AffineTransform world = AffineTransform::concat(node->getNodeToParentTransform(), parentTransform);
    std::uint32_t flags = FLAGS_TRANSFORM_DIRTY;
    auto found = _transforms.find(node);
    if (found != _transforms.end() && found->second == world) {
        flags = 0;
    }
    // During a frame the old map must stay unchanged, because render replaces it at the end; a
    // walk outside a frame updates it at once.
    if (_walkingFrame) {
        _nextTransforms[node] = world;
    } else {
        _transforms[node] = world;
    }
    const auto& children = node->getChildren();
    std::size_t i = 0;
    // Relies on children being sorted by local z: the loop stops at the first one that is not
    // negative, and the second loop goes on from the same index after the node's own draw.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        visitNode(children[i], world);
    }
    node->draw(this, world, flags);
    for (; i < children.size(); ++i) {
        visitNode(children[i], world);
    }
}

void Renderer::addCommand(RenderCommand* command)
{
    if (command == nullptr) {
        return;
    }
    Record record;
    record.type = command->getType();
    record.command = command;
    record.globalOrder = command->getGlobalOrder();
    record.texture = command->getTexture();
    record.programState = command->getGLProgramState();
    record.blendFunc = command->getBlendType();
    record.transform = command->getModelView();
    record.flags = command->getFlags();
    if (record.type == RenderCommand::Type::QUAD) {
        record.quadCount = static_cast<const QuadCommand*>(command)->getQuadCount();
        // Four corners a quad, so 3 quads count 12 vertices. A CUSTOM command keeps both counts at
        // 0.
        record.vertCount = record.quadCount * 4;
    } else if (record.type == RenderCommand::Type::TRIANGLES) {
        record.vertCount = static_cast<const TrianglesCommand*>(command)->getTriangles().vertCount;
    }
    if (RenderTexture* target = getCurrentTarget()) {
        target->addRecord(record);
    } else {
        _frame.push_back(std::move(record));
    }
}

bool Renderer::checkVisibility(const AffineTransform& transform, const Size& size) const
{
    ++_visibilityChecks;
    Director* director = Director::getInstance();
    Rect visible(director->getVisibleOrigin(), director->getVisibleSize());
    Rect box = transform.apply(Rect(0.0f, 0.0f, size.width, size.height));
    return box.intersectsRect(visible);
}

void Renderer::notifyRendererRecreated()
{
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(EVENT_RENDERER_RECREATED);
}

void Renderer::pushTarget(RenderTexture* target)
{
    _targets.push_back(target);
}

void Renderer::popTarget(RenderTexture* target)
{
    auto found = std::find(_targets.rbegin(), _targets.rend(), target);
    if (found != _targets.rend()) {
        // Removes the innermost entry of this target, even when it is not on top. A reverse
        // iterator's base lies one past its element, hence the step: popping A from A, B, A leaves
        // A, B.
        _targets.erase(std::next(found).base());
    }
}

} // namespace engine
