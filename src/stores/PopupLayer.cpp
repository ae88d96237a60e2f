#include "stores/PopupLayer.h"

#include <cstdint>

#include "common/PlatformBridge.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ActionTimeline.h"
#include "engine/CSLoader.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kRootEntry = 2;
constexpr int kPanelEntry = 3;
constexpr int kDimEntry = 11;
constexpr std::uint8_t kDimOpacity = 200;
constexpr float kTallScreenRaise = 80.0f;
constexpr int kOpenFrom = 0;
constexpr int kOpenTo = 20;
constexpr int kCloseFrom = 80;
constexpr int kCloseTo = 100;
// The closing frames take 20/60 s: the popup goes when they have played.
constexpr float kCloseDelay = 1.0f / 3.0f;

} // namespace

PopupLayer::~PopupLayer() = default;

bool PopupLayer::initWithLayout(int layoutEntry)
{
    if (!engine::Layer::init()) {
        return false;
    }
    _layoutEntry = layoutEntry;
    playSound("tf_alt_document");
    _layout = engine::CSLoader::createNode(stringTableEntry(layoutEntry));
    _layout->setPositionY(isTallScreen() ? kTallScreenRaise : 0.0f);
    addChild(_layout);

    if (engine::Node* dimArea = childByEntry(_layout, kDimEntry)) {
        const engine::Size& size = dimArea->getContentSize();
        dimArea->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimOpacity), size.width, size.height));
    }
    _timeline = playLayoutTimeline(_layout, layoutEntry, kOpenFrom, kOpenTo, false);
    return true;
}

engine::Node* PopupLayer::panel() const
{
    return childByEntries(_layout, {kRootEntry, kPanelEntry});
}

engine::ui::Widget* PopupLayer::bindPanelButton(int entry, int tag)
{
    engine::ui::Widget* button = bindTouch(childByEntry(panel(), entry), [this](engine::Ref* sender, auto type) {
        onButtonTouch(sender, type);
    });
    if (button != nullptr) {
        button->setTag(tag);
    }
    return button;
}

void PopupLayer::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (applyPressFeedback(sender, type)) {
        close();
    }
}

void PopupLayer::close()
{
    if (_closing) {
        return;
    }
    _closing = true;
    playRange(_timeline.get(), kCloseFrom, kCloseTo, false);
    runAction(engine::Sequence::create(engine::DelayTime::create(kCloseDelay), engine::RemoveSelf::create(), nullptr));
    playSound("tf_con_deduction");
}
