#include "common/PopupSupport.h"

#include <algorithm>

#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"

namespace {

constexpr float kPressedScale = 0.9f;
const engine::Color3B kPressedTint(180, 180, 180);
constexpr int kDimEntry = 11;
const engine::Color4B kDimColour(0, 0, 0, 200);
// Popups are laid out for 1280 points and rise by up to the tall screen's extra 160 points: a dim
// reaching this far past the visible area on every side covers it wherever the popup stands.
constexpr float kDimReach = 160.0f;
// Marks the removal action, by which a popup tells that it is already closing.
constexpr int kClosingActionTag = 0x0C105E;

} // namespace

bool buttonTouchReleased(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) {
        return false;
    }
    using Type = engine::ui::Widget::TouchEventType;
    switch (type) {
    case Type::BEGAN:
        button->setScale(kPressedScale);
        button->setColor(kPressedTint);
        return false;
    case Type::CANCELED:
    case Type::ENDED:
        button->setScale(1.0f);
        button->setColor(engine::Color3B::WHITE);
        return type == Type::ENDED;
    case Type::MOVED:
        break;
    }
    return false;
}

engine::Node* addPopupLayout(engine::Node* popup, const std::string& layoutFile, int openingEndFrame,
                             engine::RefPtr<engine::ActionTimeline>& timeline)
{
    engine::Node* root = engine::CSLoader::createNode(layoutFile);
    popup->addChild(root);
    timeline = engine::CSLoader::createTimeline(layoutFile);
    root->runAction(timeline.get());
    timeline->gotoFrameAndPlay(0, openingEndFrame, false);
    return root;
}

engine::LayerColor* createScreenDim(const engine::Color4B& colour)
{
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::LayerColor* dim =
        engine::LayerColor::create(colour, visible.width + 2.0f * kDimReach, visible.height + 2.0f * kDimReach);
    dim->setPosition(-kDimReach, -kDimReach);
    return dim;
}

engine::LayerColor* coverDimArea(engine::Node* dimArea, const engine::Color4B& colour, int z)
{
    if (dimArea == nullptr) {
        return nullptr;
    }
    // The dim area also takes the touches meant for what lies behind: it grows with its shade, so
    // that a tap beside a popup on a tall screen does not reach the map under it.
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Size old = dimArea->getContentSize();
    const engine::Size size(std::max(old.width, visible.width) + 2.0f * kDimReach,
                            std::max(old.height, visible.height) + 2.0f * kDimReach);
    const engine::Vec2& anchor = dimArea->getAnchorPoint();
    const engine::Vec2 bottomLeft = dimArea->getPosition() - engine::Vec2(anchor.x * old.width, anchor.y * old.height);
    dimArea->setContentSize(size);
    dimArea->setPosition(bottomLeft - engine::Vec2(kDimReach, kDimReach) +
                         engine::Vec2(anchor.x * size.width, anchor.y * size.height));
    engine::LayerColor* dim = engine::LayerColor::create(colour, size.width, size.height);
    dimArea->addChild(dim, z);
    return dim;
}

void addPopupDim(engine::Node* layout)
{
    coverDimArea(childByEntry(layout, kDimEntry), kDimColour);
}

void closePopup(engine::Node* popup, engine::ActionTimeline* timeline, const std::function<void()>& beforeRemoval,
                int fromFrame, int toFrame, const char* sound)
{
    if (!popup || popup->getActionByTag(kClosingActionTag)) {
        return;
    }
    if (sound != nullptr) {
        playSound(sound);
    }
    if (timeline) {
        timeline->gotoFrameAndPlay(fromFrame, toFrame, false);
    }
    engine::Action* removal = engine::Sequence::create(
        engine::DelayTime::create(kPopupRemovalDelay), engine::CallFunc::create([beforeRemoval] {
            if (beforeRemoval) {
                beforeRemoval();
            }
        }),
        engine::RemoveSelf::create(), nullptr);
    removal->setTag(kClosingActionTag);
    popup->runAction(removal);
}

engine::Node* childByEntry(const engine::Node* parent, int entry)
{
    return parent ? parent->getChildByName(stringTableEntry(entry)) : nullptr;
}
