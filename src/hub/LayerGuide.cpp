#include "hub/LayerGuide.h"

#include "common/Language.h"
#include "common/LabelText.h"
#include "common/SavedSettings.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kGuideZOrder = 2;
constexpr const char* kHandName = "guide";
constexpr const char* kHandFrame = "guide/hand.png";
const engine::Vec2 kHandOffset(0.0f, 110.0f);
const engine::Vec2 kTextPosition(360.0f, 640.0f);
constexpr int kTextLines = 2;

constexpr int kFirstMergeText = 397;
constexpr int kBuyItemText = 405;
constexpr int kStorageText = 400;
constexpr int kBuildButtonText = 402;
constexpr int kBuildItemText = 403;
constexpr int kBuildStageText = 404;
constexpr int kOrderButtonText = 398;
constexpr int kOrderRowText = 399;

} // namespace

LayerGuide::~LayerGuide()
{
    if (instance == this) {
        instance = nullptr;
    }
}

bool LayerGuide::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    _hand = engine::Sprite::createWithSpriteFrameName(kHandFrame);
    addChild(_hand, kGuideZOrder, kHandName);
    _text = engine::ui::Text::create("", "", 32.0f);
    _text->setPosition(kTextPosition);
    addChild(_text, kGuideZOrder);
    // A step lasts until the next tap, which still reaches what lies below.
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        if (isVisible()) {
            close();
        }
        return false;
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    setVisible(false);
    instance = this;
    return true;
}

void LayerGuide::close()
{
    _targets.clear();
    _textId = 0;
    setVisible(false);
}

void LayerGuide::show(int textId, std::vector<engine::Node*> targets)
{
    _targets = std::move(targets);
    _textId = textId;
    setLabelTextLinesFromString(_text, getStringById(textId), kTextLines);
    if (!_targets.empty() && _targets.front() != nullptr) {
        const engine::Vec2 at = _targets.front()->convertToWorldSpaceAR(engine::Vec2::ZERO);
        _hand->setPosition(convertToNodeSpace(at) + kHandOffset);
    }
    setVisible(true);
}

bool LayerGuide::advance(const char* key, int from, int textId, std::vector<engine::Node*> targets)
{
    if (getSavedInt(key, 0) != from) {
        return false;
    }
    setSavedInt(key, from + 1);
    show(textId, std::move(targets));
    return true;
}

bool LayerGuide::tryShowFirstMergeGuide(engine::Node* first, engine::Node* second)
{
    return advance("merge_guide", 2, kFirstMergeText, {first, second});
}

bool LayerGuide::tryShowMergeBuyItemGuide(engine::Node* item, engine::Node* panel)
{
    return advance("merge_buy_item_guide", 0, kBuyItemText, {item, panel});
}

bool LayerGuide::tryShowMergeStorageGuide(engine::Node* target)
{
    return advance("merge_storage_guide", 0, kStorageText, {target});
}

bool LayerGuide::tryShowMergeBuildButtonGuide(engine::Node* target)
{
    return advance("merge_build_guide", 0, kBuildButtonText, {target});
}

bool LayerGuide::tryShowBuildItemGuide(engine::Node* target)
{
    return advance("merge_build_guide", 1, kBuildItemText, {target});
}

bool LayerGuide::tryShowBuildStageInfoGuide(engine::Node* target)
{
    return advance("merge_build_guide", 2, kBuildStageText, {target});
}

bool LayerGuide::tryShowMergeOrderGuide(engine::Node* target)
{
    return advance("merge_order_guide", 0, kOrderButtonText, {target});
}

bool LayerGuide::tryShowOrderRowGuide(engine::Node* target)
{
    return advance("merge_order_guide", 1, kOrderRowText, {target});
}
