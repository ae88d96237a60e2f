/*
 * Keeps a stencil node apart from the children and passes the node's enter, exit and cleanup calls
 * on to it. The node owns one reference to the stencil.
 */
#include "engine/scene/ClippingNode.h"

namespace engine {

ClippingNode* ClippingNode::create()
{
    return create(nullptr);
}

ClippingNode* ClippingNode::create(Node* stencil)
{
    auto* node = new ClippingNode();
    node->setStencil(stencil);
    node->autorelease();
    return node;
}

ClippingNode::~ClippingNode()
{
    if (_stencil != nullptr) {
        _stencil->release();
    }
}

void ClippingNode::setStencil(Node* stencil)
{
    if (stencil == _stencil) {
        return;
    }
    if (stencil != nullptr) {
        // Retained before the old stencil is released, in case the old one held the last reference
        // to it.
        stencil->retain();
    }
    if (_stencil != nullptr) {
        if (isRunning()) {
            _stencil->onExit();
        }
        _stencil->release();
    }
    _stencil = stencil;
    if (_stencil != nullptr && isRunning()) {
        _stencil->onEnter();
    }
}

// The stencil runs with the node (its actions animate the mask), though it is no child.
void ClippingNode::onEnter()
{
    Node::onEnter();
    if (_stencil != nullptr) {
        _stencil->onEnter();
    }
}

void ClippingNode::onExit()
{
    // The reverse of onEnter: the stencil enters after the node and leaves before it.
    if (_stencil != nullptr) {
        _stencil->onExit();
    }
    Node::onExit();
}

void ClippingNode::cleanup()
{
    Node::cleanup();
    if (_stencil != nullptr) {
        _stencil->cleanup();
    }
}

} // namespace engine
