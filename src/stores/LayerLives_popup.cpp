#include "stores/LayerLives.h"

#include <cstdint>
#include <string>

#include "common/GameClock.h"
#include "common/Language.h"
#include "common/PlatformBridge.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ActionTimeline.h"
#include "engine/CSLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "stores/ItemInventory.h"

namespace {

constexpr int kLayoutEntry = 3288;
constexpr int kDimEntry = 11;
constexpr int kPanelEntry = 2;
constexpr int kPanelInnerEntry = 3;
constexpr int kInfoEntry = 3293;
constexpr int kTitleEntry = 9;
constexpr int kTimeLabelEntry = 594;
constexpr int kNextLifeEntry = 1988;
constexpr int kStatusEntry = 3297;
constexpr int kLivesLabelEntry = 77;
constexpr int kPerkBadgeEntry = 593;
constexpr int kCloseEntry = 4;
constexpr int kOkEntry = 212;
constexpr const char* kTextChild = "Text";

constexpr int kTitleText = 0;
constexpr int kNextLifeText = 1;
constexpr int kStatusText = 2;
constexpr int kOkText = 3;
constexpr int kUnlimitedStatusText = 4;
constexpr int kStatusLines = 2;
// Unlimited lives show an "8" on its side: an infinity sign.
constexpr const char* kInfinity = "8";
constexpr float kInfinityRotation = 90.0f;

constexpr float kTallScreenLift = 80.0f;
constexpr std::uint8_t kDimOpacity = 200;
constexpr int kOpenFirstFrame = 0;
constexpr int kOpenLastFrame = 20;
constexpr int kCloseFirstFrame = 80;
constexpr int kCloseLastFrame = 100;
constexpr float kRemoveAfterClose = 1.0f / 3.0f;
constexpr float kPressedScale = 0.9f;
const engine::Color3B kPressedTint(180, 180, 180);
constexpr const char* kTickKey = "lives_popup_tick";

// Interim label setters; the shared ones with language fonts and fitting replace them.
void setLabelText(engine::ui::Text* label, const std::string& text)
{
    if (label != nullptr) {
        label->setString(text);
    }
}
void setLabelTextById(engine::ui::Text* label, int id)
{
    setLabelText(label, getStringById(id));
}
void setLabelTextLines(engine::ui::Text* label, int id, int /*lines*/)
{
    setLabelText(label, getStringById(id));
}

} // namespace

// --- the popup ----------------------------------------------------------------------------------

bool LayerLives::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    playSound("tf_alt_document");

    const std::string layoutFile = stringTableEntry(kLayoutEntry);
    _layout = engine::CSLoader::createNode(layoutFile);
    addChild(_layout);
    if (isTallScreen()) {
        _layout->setPositionY(_layout->getPositionY() + kTallScreenLift);
    }
    if (engine::Node* dimHolder = _layout->getChildByName(stringTableEntry(kDimEntry))) {
        const engine::Size& size = dimHolder->getContentSize();
        dimHolder->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimOpacity), size.width, size.height));
    }
    _timeline = engine::CSLoader::createTimeline(layoutFile);
    _layout->runAction(_timeline);
    _timeline->gotoFrameAndPlay(kOpenFirstFrame, kOpenLastFrame, false);

    engine::Node* outer = _layout->getChildByName(stringTableEntry(kPanelEntry));
    engine::Node* panel = outer != nullptr ? outer->getChildByName(stringTableEntry(kPanelInnerEntry)) : nullptr;
    if (panel == nullptr) {
        panel = _layout;
    }
    const auto find = [panel](int entry) { return panel->findChildByName(stringTableEntry(entry)); };
    const auto findText = [&find](int entry) { return dynamic_cast<engine::ui::Text*>(find(entry)); };
    _info = find(kInfoEntry);
    if (engine::Node* title = find(kTitleEntry)) {
        _titleLabel = dynamic_cast<engine::ui::Text*>(title->getChildByName(kTextChild));
    }
    _timeLabel = findText(kTimeLabelEntry);
    _nextLifeLabel = findText(kNextLifeEntry);
    _statusLabel = findText(kStatusEntry);
    _livesLabel = findText(kLivesLabelEntry);
    _perkBadge = find(kPerkBadgeEntry);
    _closeButton = dynamic_cast<engine::ui::Button*>(find(kCloseEntry));
    _okButton = dynamic_cast<engine::ui::Button*>(find(kOkEntry));

    setLabelTextById(_titleLabel, kTitleText);
    for (engine::ui::Button* button : {_closeButton, _okButton}) {
        if (button != nullptr) {
            button->addTouchEventListener(
                [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onButtonTouch(sender, type); });
        }
    }
    if (_okButton != nullptr) {
        setLabelTextById(dynamic_cast<engine::ui::Text*>(_okButton->getChildByName(kTextChild)), kOkText);
    }

    refresh();
    schedule([this](float elapsed) { onTimerTick(elapsed); }, 1.0f, kTickKey);
    return true;
}

void LayerLives::refresh()
{
    setLabelTextById(_nextLifeLabel, kNextLifeText);
    const auto show = [](engine::Node* node, bool visible) {
        if (node != nullptr) {
            node->setVisible(visible);
        }
    };
    if (hasUnlimitedLives()) {
        setLabelTextLines(_statusLabel, kUnlimitedStatusText, kStatusLines);
        setLabelText(_timeLabel, formatCountdown(unlimitedSecondsLeft()));
        setLabelText(_livesLabel, kInfinity);
        if (_livesLabel != nullptr) {
            _livesLabel->setRotation(kInfinityRotation);
        }
        show(_nextLifeLabel, false);
        show(_timeLabel, false);
        show(_statusLabel, true);
        show(_perkBadge, false);
        return;
    }
    setLabelTextLines(_statusLabel, kStatusText, kStatusLines);
    const int toNextLife = regenerateLives();
    if (toNextLife >= 0) {
        setLabelText(_timeLabel, formatCountdown(toNextLife));
    }
    const int lives = livesCount();
    setLabelText(_livesLabel, std::to_string(lives));
    if (_livesLabel != nullptr) {
        _livesLabel->setRotation(0.0f);
    }
    const bool full = lives == kMaxLives;
    show(_nextLifeLabel, !full);
    show(_timeLabel, !full);
    show(_statusLabel, full);
    show(_perkBadge, ItemInventory::itemCount(kItemPerkLives) > 0);
}

void LayerLives::onTimerTick(float /*elapsed*/)
{
    refresh();
}

void LayerLives::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr) {
        return;
    }
    using Type = engine::ui::Widget::TouchEventType;
    if (type == Type::BEGAN) {
        button->setScale(kPressedScale);
        button->setColor(kPressedTint);
        return;
    }
    if (type == Type::CANCELED || type == Type::ENDED) {
        button->setScale(1.0f);
        button->setColor(engine::Color3B::WHITE);
    }
    if (type == Type::ENDED) {
        close();
    }
}

void LayerLives::close()
{
    // A second tap while the popup plays its closing frames must not start them again.
    if (_closing) {
        return;
    }
    _closing = true;
    _timeline->gotoFrameAndPlay(kCloseFirstFrame, kCloseLastFrame, false);
    runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveAfterClose), engine::RemoveSelf::create(),
                                       nullptr));
    playSound("tf_con_deduction");
}
