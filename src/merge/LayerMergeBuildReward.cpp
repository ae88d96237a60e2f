/*
 * Counts a stage's coins up on screen, then lets the player claim them once. Opening queues all
 * the counter steps as one action sequence, and its last step is what enables the claim button.
 * Claiming pays the coins and saves the progress together, and only after that tells the build
 * screen and the listeners, so that they read the new stage. The amount comes from this class's
 * own static rewardCoins, which must be set before the popup opens.
 */
#include "merge/LayerMergeBuildReward.h"

#include "common/EffectUtilities.h"
#include "common/LabelText.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/NotificationCenter.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Text.h"
#include "merge/LayerMergeBuild.h"
#include "merge/LayerMergeEvent.h"
#include "merge/MergeBoard.h"
#include "merge/MergePayouts.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLayoutEntry = 3691;
constexpr int kOpenLastFrame = 55;
constexpr const char* kOpenSound = "tf_non_tokyo";
constexpr const char* kClaimSound = "tf_con_deduction";
constexpr int kPanelEntry = 2;
constexpr int kTitleText = 434;
constexpr int kCounterEntry = 3615;
constexpr int kClaimEntry = 4;
constexpr int kClaimText = 437;
constexpr int kBuildScreenEntry = 3701;
constexpr int kLastStage = 4;
constexpr const char* kIndexKey = "merge_build_index";
constexpr const char* kAllKey = "merge_build_all";
constexpr const char* kChangedNotice = "merge_build_item_finish";
constexpr float kStepSeconds = 1.0f / 60.0f;
constexpr int kSparkleStep = 60;
constexpr const char* kSparkleParticles = "table/sing_cache.plist";
constexpr float kSparkleY = 38.0f;
constexpr float kClaimGrowSeconds = 0.3f;
const engine::Vec2 kCoinStart(360.0f, 640.0f);
const engine::Vec2 kCoinStartTall(360.0f, 720.0f);
constexpr float kTallTargetLift = 160.0f;

} // namespace

// The thousands follow the real progress while the lower digits only spin, repeating every ten
// steps. For 10000 coins, step 7 gives c = 583 and shows 0 + 777 + 210 = 987; step 59 gives c =
// 4916 and shows 4000 + 999 + 210 = 5209. The last step returns the exact amount, which the
// formula would not.
int LayerMergeBuildReward::countUpValue(int coins, int step)
{
    if (step >= kCountSteps) {
        return coins;
    }
    // Single precision on purpose: the counter's thousands follow the float product.
    const int c = static_cast<int>(static_cast<float>(coins) / static_cast<float>(kCountSteps) * static_cast<float>(step));
    return 1000 * (c / 1000) + 111 * (step % 10) + 210;
}

LayerMergeBuildReward::~LayerMergeBuildReward() = default;

bool LayerMergeBuildReward::init()
{
    if (!initPopup(kLayoutEntry, kOpenLastFrame, kOpenSound)) {
        return false;
    }
    engine::Node* panel = childByEntry(root(), kPanelEntry);
    showTitle(panel, kTitleText);
    setTexts(panel, {{363, 435, 1}, {364, 436, 1}});
    _coinCounter = childByEntry<engine::ui::Text*>(panel, kCounterEntry);
    if (_coinCounter != nullptr) {
        _coinCounter->setString("0");
        _coinCounter->setTag(0);
    }
    _claimButton = bindButton(childByEntry(panel, kClaimEntry), 0);
    // Disabled and shrunk to nothing until the count ends; countUp reverses both at the last step.
    if (_claimButton != nullptr) {
        _claimButton->setEnabled(false);
        _claimButton->setScale(0.0f);
        setLabelTextById(textLabelOf(_claimButton), kClaimText);
    }
    // Each step is a wait of 1/60 second followed by its update, so the 120 pairs take about two
    // seconds. The lambda copies `step`, because the loop variable is gone by the time it runs.
    std::vector<engine::FiniteTimeAction*> steps;
    for (int step = 1; step <= kCountSteps; ++step) {
        steps.push_back(engine::DelayTime::create(kStepSeconds));
        steps.push_back(engine::CallFunc::create([this, step] { countUp(step); }));
    }
    runAction(engine::Sequence::create(steps));
    return true;
}

void LayerMergeBuildReward::countUp(int step)
{
    if (_coinCounter == nullptr) {
        return;
    }
    // The tag carries the plain step number beside the formatted text.
    _coinCounter->setTag(step);
    _coinCounter->setString(TextTable::formatThousands(countUpValue(rewardCoins, step)));
    if (step == kSparkleStep) {
        addParticleEffect(_coinCounter, kSparkleParticles,
                          engine::Vec2(_coinCounter->getContentSize().width / 2.0f, kSparkleY),
                          engine::Vec2::ANCHOR_MIDDLE, 1.0f);
    }
    // The button takes touches from the start of its growth, not from the end.
    if (step == kCountSteps && _claimButton != nullptr) {
        _claimButton->setEnabled(true);
        _claimButton->runAction(engine::ScaleTo::create(kClaimGrowSeconds, 1.0f));
    }
}

void LayerMergeBuildReward::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (releasedWithTag(sender, type, 0)) {
        claim();
    }
}

void LayerMergeBuildReward::claim()
{
    // The button can still deliver a touch while the popup closes; this flag keeps a second one
    // from paying again and skipping a stage.
    if (_claimed) {
        return;
    }
    _claimed = true;
    closePopup(80, 100, kClaimSound);
    if (_claimButton != nullptr) {
        _claimButton->setEnabled(false);
    }
    LayerMergeEvent* owner = MergeBoard::instance != nullptr ? MergeBoard::instance->owner() : nullptr;
    const bool tall = isTallScreen();
    // Read once, before the index is saved: the checks below all need the stage that was just
    // finished.
    const int stage = LayerMergeBuild::index();
    {
        // The coins and the stage that moves on are one saved step: a stage pays once.
        engine::UserDefault::Batch batch;
        // Both branches pay the same amount. Without a board there is no layer to convert
        // positions in, so the coin flight gets no owner and zero points.
        if (owner != nullptr) {
            payCoinsWithFly(owner, owner->convertToNodeSpace(tall ? kCoinStartTall : kCoinStart),
                            owner->coinTarget(tall ? kTallTargetLift : 0.0f), rewardCoins);
        } else {
            payCoinsWithFly(nullptr, engine::Vec2::ZERO, engine::Vec2::ZERO, rewardCoins);
        }
        // The last stage leaves the index at 4 and sets its own flag instead, so claiming never
        // saves an index outside the stage tables.
        if (stage < kLastStage) {
            engine::UserDefault::getInstance()->setIntegerForKey(kIndexKey, stage + 1);
        } else {
            engine::UserDefault::getInstance()->setIntegerForKey(kAllKey, 1);
        }
    }
    // Runs after the batch has ended. The build screen is asked to recollect because a different
    // stage now decides which items are deliverable. After the last stage neither the screen nor
    // the listeners are told.
    if (stage < kLastStage) {
        if (auto* build = dynamic_cast<LayerMergeBuild*>(childByEntry(getParent(), kBuildScreenEntry))) {
            build->showStage(stage + 1, true);
        }
        engine::NotificationCenter::getInstance()->postNotification(kChangedNotice);
    }
}
