#include "common/PopupSupport.h"

#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"

namespace {

constexpr float kPressedScale = 0.9f;
const engine::Color3B kPressedTint(180, 180, 180);
constexpr int kDimEntry = 11;
const engine::Color4B kDimColour(0, 0, 0, 200);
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

void addPopupDim(engine::Node* layout)
{
    if (engine::Node* dimArea = childByEntry(layout, kDimEntry)) {
        const engine::Size size = dimArea->getContentSize();
        dimArea->addChild(engine::LayerColor::create(kDimColour, size.width, size.height));
    }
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
