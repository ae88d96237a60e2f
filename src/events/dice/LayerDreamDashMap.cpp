/*
 * Shows the board map of the dice event: it loads a layout, finds its nodes through string-table
 * entries and plays one shared timeline by frame ranges for opening, guide and closing. Opening
 * happens inside init, which binds the nodes first and then calls show, because show, refresh and
 * the guide work on the bound pointers. Progress lives in saved settings: a cleared count picks
 * the look of the boards, and two one-time flags start the prize popups and the unlock animation.
 * Touches on bound buttons come to onButton, which tells them apart by tag. Leaving goes through
 * close, which plays the closing frames before the layer removes itself.
 */
#include "events/dice/LayerDreamDashMap.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/EffectUtilities.h"
#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/Language.h"
#include "common/NodeUtilities.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/SavedSettings.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "events/dice/LayerDreamDash.h"
#include "events/dice/LayerDreamHelp.h"
#include "events/dice/LayerDreamSale.h"
#include "hub/HomePopupChain.h"
#include "hub/SceneHome.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

// Layout and node names (string-table entries).
constexpr int kLayoutEntry = 3353;
constexpr int kBoardTimelineEntry = 3354;
constexpr int kMapEntry = 219;
constexpr int kHeaderEntry = 220;
constexpr int kTitleEntry = 3358;
constexpr int kSubtitleEntry = 221;
constexpr int kPrizeEntry = 222;
constexpr int kCountdownHolderEntry = 225;
constexpr int kCountdownEntry = 226;
constexpr int kCloseBarEntry = 227;
constexpr int kCloseEntry = 228;
constexpr int kBoardMainEntry = 3365;
constexpr int kBoardLabelEntry = 280;
constexpr int kSaleEntry = 229;
constexpr int kSaleLabelEntry = 230;
constexpr int kHelpEntry = 243;
constexpr int kEffectHolderEntry = 3372;
constexpr int kGuideEntry = 3373;
constexpr int kGuideAnimationEntry = 3374;
constexpr int kGuideTextGroupEntry = 253;
constexpr int kGuideTextPanelEntry = 254;
constexpr int kGuideTextEntries[] = {3379, 3382};
constexpr int kEffectEntry = 3383;
constexpr int kEffectFrames = 155;
constexpr int kDecoEntry = 13;
constexpr int kCongratulationEntry = 3391;
constexpr int kFinalEntry = 3402;
// Same entry as kMapEntry. The two do not clash, because the map is looked up under the layer's
// layout and this one under a popup's own root.
constexpr int kPopupContentEntry = 219;
constexpr int kScoreHolderEntry = 2549;
constexpr int kScoreLabelEntry = 721;
constexpr int kPopupButtonEntry = 276;
constexpr int kTitlePictureEntry = 278;
constexpr int kTitleTextEntry = 279;
constexpr int kPopupTextEntry = 280;
constexpr int kPopupButtonLabelEntry = 281;

// Boards use their own numbers, 1 to kBoards, as tags, and onButton tests that range before
// anything else. The tags here must therefore stay above kBoards, or a button would be handled as
// a board.
enum Tag : int { kTagClose = 6, kTagSale = 7, kTagHelp = 8, kTagCongratulation = 9, kTagFinal = 10 };

// Texts (main text table).
constexpr int kTitleText = 553;
constexpr int kSubtitleText = 562;
constexpr int kSaleText = 550;
constexpr int kGuideTexts[] = {563, 564};
constexpr int kCongratulationTitle = 312;
constexpr int kCongratulationText = 313;
constexpr int kCongratulationButton = 310;
constexpr int kFinalTitle = 553;
constexpr int kFinalText = 565;
constexpr int kFinalButton = 561;

// Frame ranges of the map's timeline. The waiting times that go with such ranges are written in
// seconds and have to be changed together with them: closing runs 360 - 335 = 25 frames, which at
// 60 frames per second is the 0.41667 s of kCloseSeconds.
constexpr int kShowEnd = 70;
constexpr int kCloseStart = 335;
constexpr int kCloseEnd = 360;
constexpr float kCloseSeconds = 0.41666666f;
constexpr float kTallLift = 80.0f;
constexpr float kHeaderY = 548.55f;
constexpr float kCountdownY = 431.73f;
constexpr float kTickSeconds = 1.0f;
constexpr const char* kTickKey = "dream_map_tick";
constexpr int kPopupZ = 2;
constexpr int kBoardZ = 14;
constexpr int kGuideZ = 15;

// Board frames: locked, just cleared, cleared, unlocking, next.
constexpr int kBoardLocked = 0;
// A board's timeline holds its still looks and its transitions. Clearing plays 60 to 110 and stops
// on the cleared look; unlocking plays 120 to 195 and stops on the look of the next board.
constexpr int kClearStart = 60;
constexpr int kBoardCleared = 110;
constexpr int kUnlockStart = 120;
constexpr int kBoardNext = 195;
// Both waits follow the frame ranges at 60 frames per second: 110 - 60 = 50 frames are 0.8333 s,
// and 195 - 120 = 75 frames are 1.25 s. A shorter wait would start the unlocking before the
// clearing has ended, or enable the board in the middle of its animation.
constexpr float kUnlockAfter = 0.8333333f;
constexpr float kEnableAfterUnlock = 1.25f;

constexpr float kGuideAfter = 2.2f;
constexpr int kGuidePointStart = 100;
constexpr int kGuidePointEnd = 110;
// Ten frames, 100 to 110, at 60 per second, so the swap in showGuide falls at the end of the
// pointing range.
constexpr float kGuideSwapAfter = 0.16666667f;
constexpr int kGuideStayEnd = 160;

constexpr float kSaleRockPause = 3.0f;
const engine::Color3B kPressedTint(180, 180, 180);
constexpr float kPressedScale = 0.9f;

constexpr int kPopupDrawOrder = 5;
constexpr float kCongratulationAfter = 0.3f;
constexpr int kCongratulationOpenEnd = 47;
// This frame ends the popup's idle loop and also starts its closing range, 346 to 368.
constexpr int kCongratulationLoopEnd = 346;
constexpr float kCongratulationLoopAfter = 0.78333336f;
constexpr int kCongratulationCloseEnd = 368;
// Equals 20 frames at 60 per second, while the closing range of the congratulation popup has 22,
// so the final popup opens just as the first one finishes leaving.
constexpr float kFinalAfter = 0.33333334f;
constexpr int kFinalOpenEnd = 36;
constexpr int kFinalLoopEnd = 335;
constexpr float kFinalLoopAfter = 0.6f;
constexpr int kFinalCloseEnd = 357;
constexpr float kFinalRemoveAfter = 0.5f;
const engine::Vec2 kScoreParticles(160.0f, -70.0f);

constexpr float kCountStepSeconds = 0.04f;
constexpr float kCountSoundPause = 0.06f;
// Differs from kTickKey so that unscheduling the count leaves the countdown running.
constexpr const char* kCountKey = "dream_map_count";

constexpr const char* kGlowSkeleton = "les_checked/les_trousers/dq_doily_beenies.skel";
constexpr const char* kGlowAtlas = "les_checked/les_trousers/dq_doily_beenies.atlas";
constexpr const char* kBalloonSkeleton = "les_checked/les_winter/balloon.skel";
constexpr const char* kBalloonAtlas = "les_checked/les_winter/balloon.atlas";

// The shift is relative, so a second call on the same node adds up. Callers must run once per
// node; a missing node is skipped.
void moveY(engine::Node* node, float dy)
{
    if (node != nullptr) {
        node->setPositionY(node->getPositionY() + dy);
    }
}

// The score node may be a bitmap-font label or a plain text, and the two are written through
// different calls. A null label or a node of another type matches neither cast and is left alone.
void setScoreText(engine::Node* label, const std::string& text)
{
    if (auto* bitmap = dynamic_cast<engine::ui::TextBMFont*>(label)) {
        bitmap->setString(text);
    } else if (auto* plain = dynamic_cast<engine::ui::Text*>(label)) {
        setLabelText(plain, text);
    }
}

// Adds a skeleton that repeats one animation on track 0. With no parent, or when the skeleton
// cannot be created, nothing is added and the map goes on without that decoration.
void addLoopingSkeleton(engine::Node* parent, const char* file, const char* atlas, float scale, const char* animation,
                        const engine::Vec2& position)
{
    if (parent == nullptr) {
        return;
    }
    if (engine::SkeletonAnimation* skeleton = engine::SkeletonAnimation::createWithBinaryFile(file, atlas, scale)) {
        skeleton->setPosition(position);
        skeleton->setAnimation(0, animation, true);
        parent->addChild(skeleton);
    }
}

} // namespace

bool LayerDreamDashMap::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    playSound("tf_tai_keyboard");
    const std::string file = stringTableEntry(kLayoutEntry);
    _layout = engine::CSLoader::createNode(file);
    addChild(_layout);
    _timeline = engine::CSLoader::createTimeline(file);
    // The timeline advances only while it runs as an action on the layout, so this has to come
    // before any jump to a frame. Frame 0 is then held until show starts the opening range.
    _layout->runAction(_timeline.get());
    _timeline->gotoFrameAndPause(0);
    bindNodes();
    // On tall screens the whole layer rises by 80, and bindNodes shifts some nodes further
    // relative to it.
    if (isTallScreen()) {
        setPositionY(kTallLift);
    }
    setVisible(false);
    show();
    return true;
}

// Looks up the nodes once and keeps the pointers for the layer's lifetime. It must run a single
// time: the moveY shifts, the rocking action and the skeletons would all pile up on a second call.
void LayerDreamDashMap::bindNodes()
{
    const bool tall = isTallScreen();
    _map = childByEntry(_layout, kMapEntry);
    engine::Node* header = childByEntry(_map, kHeaderEntry);
    _titleLabel = childByEntry<engine::ui::Text*>(header, kTitleEntry);
    _subtitleLabel = childByEntry<engine::ui::Text*>(header, kSubtitleEntry);
    _prizeLabel = childByEntry<engine::ui::Text*>(header, kPrizeEntry);
    engine::Node* countdown = childByEntry(_map, kCountdownHolderEntry);
    _countdownLabel = childByEntry<engine::ui::Text*>(countdown, kCountdownEntry);
    if (countdown != nullptr) {
        // Set from a fixed height instead of shifted: 431.73 normally, 511.73 on a tall screen, on
        // top of the layer's own lift. The header below follows the same pattern.
        countdown->setPositionY(kCountdownY + (tall ? kTallLift : 0.0f));
    }
    if (header != nullptr) {
        header->setPositionY(kHeaderY + (tall ? kTallLift : 0.0f));
    }
    _closeBar = childByEntry(_map, kCloseBarEntry);
    if (tall) {
        moveY(_closeBar, kTallLift);
    }
    bindButton(childByEntry(_closeBar, kCloseEntry), kTagClose);

    for (int k = 1; k <= kBoards; ++k) {
        bindBoard(k);
    }

    _saleButton = childByEntry(_map, kSaleEntry);
    bindButton(_saleButton, kTagSale);
    if (_saleButton != nullptr) {
        if (tall) {
            // Moves down by the amount the layer went up, so with unscaled parents the sale button
            // keeps its usual place on a tall screen.
            moveY(_saleButton, -kTallLift);
        }
        // The turns add up to zero (15 - 30 + 25 - 10), so the button is upright again after each
        // round and does not drift however often the action repeats. One round takes 3 s of rest
        // and 0.53 s of rocking.
        _saleButton->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::DelayTime::create(kSaleRockPause), engine::RotateBy::create(0.1f, 15.0f),
            engine::RotateBy::create(0.2f, -30.0f), engine::RotateBy::create(0.16f, 25.0f),
            engine::RotateBy::create(0.07f, -10.0f), nullptr)));
    }
    engine::Node* help = childByEntry(_map, kHelpEntry);
    bindButton(help, kTagHelp);
    if (tall) {
        moveY(help, kTallLift);
    }

    addLoopingSkeleton(_map, kGlowSkeleton, kGlowAtlas, 1.2f, "animation", engine::Vec2());
    addLoopingSkeleton(_map, kBalloonSkeleton, kBalloonAtlas, 1.0f, "animation1", engine::Vec2(-480.0f, -68.0f));
    addLoopingSkeleton(_map, kBalloonSkeleton, kBalloonAtlas, 1.0f, "animation2", engine::Vec2(490.0f, -134.0f));

    _effectHolder = childByEntry(_map, kEffectHolderEntry);
    _guide = childByEntry(_map, kGuideEntry);
    _guideAnimation = childByEntry(_guide, kGuideAnimationEntry);
    setVisibleIf(_guide, false);
}

// Fills the entry for board k, counted from 1 and stored at k - 1. If the board's node is not
// found, the other fields are not filled, and later users of the entry check for null before
// touching it.
void LayerDreamDashMap::bindBoard(int k)
{
    Board& board = _boards[static_cast<std::size_t>(k - 1)];
    board.node = _map != nullptr ? _map->getChildByName("btn_level_" + std::to_string(k)) : nullptr;
    if (board.node == nullptr) {
        return;
    }
    // A board gets a timeline of its own, so one can play its clearing while another stays locked.
    board.timeline = engine::CSLoader::createTimeline(stringTableEntry(kBoardTimelineEntry));
    board.node->runAction(board.timeline.get());
    board.timeline->gotoFrameAndPause(kBoardLocked);
    engine::Node* main = childByEntry(board.node, kBoardMainEntry);
    board.main = dynamic_cast<engine::ui::Widget*>(main);
    board.second = dynamic_cast<engine::ui::Widget*>(board.node->getChildByName("btn_2"));
    board.button = dynamic_cast<engine::ui::Widget*>(board.node->getChildByName("btn"));
    // The three widgets share the tag k, so a touch on any of them counts as a press of the same
    // board.
    for (engine::Node* node : {main, static_cast<engine::Node*>(board.second), static_cast<engine::Node*>(board.button)}) {
        bindButton(node, k);
    }
    if (board.main != nullptr) {
        board.main->setEnabled(true);
    }
    setVisibleIf(board.node->getChildByName("icon_" + std::to_string(k)), true);
    setVisibleIf(childByEntry(board.node, kBoardLabelEntry), false);
}

// Takes a board number from 1, as do the two lookups after it; setBoardEnabled and showBoardFrame
// take an index from 0 instead. A number outside 1 to kBoards gives null, which callers have to
// expect.
engine::Node* LayerDreamDashMap::boardNode(int board) const
{
    return board >= 1 && board <= kBoards ? _boards[static_cast<std::size_t>(board - 1)].node : nullptr;
}

engine::ui::Widget* LayerDreamDashMap::boardButton(int board) const
{
    return board >= 1 && board <= kBoards ? _boards[static_cast<std::size_t>(board - 1)].main : nullptr;
}

engine::ActionTimeline* LayerDreamDashMap::boardTimeline(int board) const
{
    return board >= 1 && board <= kBoards ? _boards[static_cast<std::size_t>(board - 1)].timeline.get() : nullptr;
}

// Takes an index from 0, so a cleared count passed here names the next board: with 2 boards
// cleared, index 2 is board 3. An index out of range, such as kBoards when all are cleared, does
// nothing.
void LayerDreamDashMap::setBoardEnabled(int index, bool enabled)
{
    if (index < 0 || index >= kBoards) {
        return;
    }
    const Board& board = _boards[static_cast<std::size_t>(index)];
    for (engine::ui::Widget* button : {board.main, board.second, board.button}) {
        if (button != nullptr) {
            button->setEnabled(enabled);
        }
    }
}

// Holds a still frame, which also ends an animation under way on that board's timeline. The index
// counts from 0.
void LayerDreamDashMap::showBoardFrame(int index, int frame)
{
    if (index >= 0 && index < kBoards && _boards[static_cast<std::size_t>(index)].timeline) {
        _boards[static_cast<std::size_t>(index)].timeline->gotoFrameAndPause(frame);
    }
}

// Progress is saved under a separate key for each series, for example "dice_level_1" for series 1,
// the default. The clamp keeps a stored value usable for index arithmetic: the result is between 0
// and kBoards.
int LayerDreamDashMap::clearedBoards()
{
    const int series = getSavedInt("dice_index", 1);
    return std::clamp(getSavedInt(("dice_level_" + std::to_string(series)).c_str(), 0), 0, kBoards);
}

void LayerDreamDashMap::show()
{
    playSound("tf_tai_keyboard");
    setVisible(true);
    _timeline->gotoFrameAndPlay(0, kShowEnd, false);
    // Zero stands for not set yet, so only the first opening stores the time and later ones keep
    // it.
    if (getSavedInt("dream_showtime", 0) == 0) {
        setSavedInt("dream_showtime", gameClockSeconds());
    }
    // Fills in the countdown at once; the scheduled call would otherwise leave the layout's own
    // text standing for the first second.
    tick(0.0f);
    schedule([this](float delta) { tick(delta); }, kTickSeconds, kTickKey);
    updateTexts();
    refresh();
    showBackgroundEffect();

    setVisibleIf(_guide, false);
    setVisibleIf(_guideAnimation, false);
    setVisibleIf(_closeBar, true);
    // Board 1 starts one step below the guide, 14 against 15. showGuide later swaps the two.
    if (engine::Node* first = boardNode(1)) {
        first->setLocalZOrder(kBoardZ);
    }
    if (_guide != nullptr) {
        _guide->setLocalZOrder(kGuideZ);
    }
    if (!getSavedBool("showDreamDashLevelGuide", false)) {
        showGuide();
    }
}

// Runs once per player, as the saved flag is set right at the start, even if the layer closes
// before the guide has finished. The close bar stays hidden until the next board is pressed in
// onButton.
void LayerDreamDashMap::showGuide()
{
    setVisibleIf(_guide, true);
    setVisibleIf(_closeBar, false);
    setSavedBool("showDreamDashLevelGuide", true);
    engine::ActionTimeline* timeline = _timeline.get();
    // The wait of 2.2 s outlasts the opening range, 70 frames or about 1.17 s at 60 per second.
    // Both ranges play on the same timeline, so an earlier jump would cut the opening short.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kGuideAfter),
        engine::CallFunc::create([timeline] { timeline->gotoFrameAndPlay(kGuidePointStart, kGuidePointEnd, false); }),
        engine::DelayTime::create(kGuideSwapAfter), engine::CallFunc::create([this, timeline] {
            // From here board 1 lies above the guide, at 15 against 14, so it stands out in front
            // of it. The timeline then plays on from frame 110, where the pointing range stopped.
            if (_guide != nullptr) {
                _guide->setLocalZOrder(kBoardZ);
            }
            if (engine::Node* first = boardNode(1)) {
                first->setLocalZOrder(kGuideZ);
            }
            timeline->gotoFrameAndPlay(kGuidePointEnd, kGuideStayEnd, false);
            setVisibleIf(_guideAnimation, true);
        }),
        nullptr));
}

void LayerDreamDashMap::updateTexts()
{
    setLabelTextById(_titleLabel, kTitleText);
    setLabelTextById(_subtitleLabel, kSubtitleText);
    // The sale button may carry its text itself or in a child node; the child is looked up only
    // when the button has no label of its own.
    setLabelTextById(textLabelOf(_saleButton) != nullptr ? textLabelOf(_saleButton)
                                                         : childByEntry<engine::ui::Text*>(_saleButton, kSaleLabelEntry),
                     kSaleText);
    engine::Node* texts = childByEntries(_guide, {kGuideTextGroupEntry, kGuideTextPanelEntry});
    // The two arrays are read in step, so the text at position i belongs to the label at position
    // i.
    for (int i = 0; i < 2; ++i) {
        setLabelTextLines(childByEntry<engine::ui::Text*>(texts, kGuideTextEntries[i]), kGuideTexts[i], 2);
    }
}

void LayerDreamDashMap::showBackgroundEffect()
{
    // Besides keeping the effect from playing twice, this protects the relative shift below, which
    // would raise the decoration by another 80 on each call.
    if (_effectShown) {
        return;
    }
    _effectShown = true;
    playLayoutEffectOnce(_effectHolder, stringTableEntry(kEffectEntry), engine::Vec2(), kEffectFrames);
    if (isTallScreen()) {
        moveY(childByEntry(_map, kDecoEntry), kTallLift);
    }
    // The decorations keep the look their layout gives them.
}

// Brings the boards in line with the saved progress in one of two ways: with the clearing and
// unlocking animation when its flag is set, or directly on their still frames. A pending grand
// prize is paid first, whichever way follows.
void LayerDreamDashMap::refresh()
{
    const int cleared = clearedBoards();
    // Used as the index from 0 of the board whose clearing is animated. With old 2 and cleared 3,
    // board 3 plays its clearing and board 4 unlocks. When old equals kBoards, the last board is
    // taken, so the number stays in range.
    const int old = std::clamp(getSavedInt("dice_level_old", 0), 0, kBoards);
    setLabelText(_prizeLabel, std::to_string(kGrandPrize));

    if (getSavedBool("bCompleteAllBoards", false)) {
        {
            // The flag goes in the write that pays: the prize is paid once per completed series.
            engine::UserDefault::Batch batch;
            setSavedBool("bCompleteAllBoards", false);
            ItemInventory::addItem(kItemCoins, kGrandPrize);
        }
        // The coins are already added at this point. The popup and its counting number only
        // display the prize, so leaving the map before they appear costs the player nothing.
        callLater(this, engine::CallFunc::create([this] { showCongratulation(); }), kCongratulationAfter);
    }

    if (getSavedBool("showDiceLevelAni", false)) {
        // Reset before the animation starts, so the next opening goes straight to the still
        // frames.
        setSavedBool("showDiceLevelAni", false);
        for (int i = 0; i < kBoards; ++i) {
            if (i >= cleared) {
                // This also locks the next board, the one at index cleared; it becomes usable only
                // when the sequence below ends.
                setBoardEnabled(i, false);
                showBoardFrame(i, kBoardLocked);
            } else if (i < cleared - 1) {
                // The board at index cleared - 1 is left out on purpose: it keeps the locked frame
                // set in bindBoard until its clearing plays.
                showBoardFrame(i, kBoardCleared);
            }
        }
        // The board just cleared animates after the others are set, so that its animation stands.
        playRange(boardTimeline(std::min(old, kBoards - 1) + 1), kClearStart, kBoardCleared, false);
        // With every board of the series cleared there is no next board to unlock.
        if (cleared < kBoards) {
            // Here cleared serves in two ways: cleared + 1 is the number of the next board for
            // boardTimeline, and cleared itself is the index of the same board for
            // setBoardEnabled.
            engine::ActionTimeline* unlock = boardTimeline(cleared + 1);
            runAction(engine::Sequence::create(
                engine::DelayTime::create(kUnlockAfter),
                engine::CallFunc::create([unlock] { playRange(unlock, kUnlockStart, kBoardNext, false); }),
                engine::DelayTime::create(kEnableAfterUnlock),
                engine::CallFunc::create([this, cleared] { setBoardEnabled(cleared, true); }), nullptr));
        }
        // Returning here matters, since the loop below would put still frames over the animations
        // just started.
        return;
    }
    for (int i = 0; i < kBoards; ++i) {
        // With 2 boards cleared, indices 0 and 1 show the cleared frame, index 2 the next-board
        // frame, and the rest are locked and disabled. Cleared boards stay enabled, but onButton
        // opens nothing for them.
        setBoardEnabled(i, i <= cleared);
        showBoardFrame(i, i > cleared ? kBoardLocked : (i == cleared ? kBoardNext : kBoardCleared));
    }
}

void LayerDreamDashMap::tick(float /*delta*/)
{
    // The time left is held at zero, so once the event is over the label does not run into
    // negative values.
    setLabelText(_countdownLabel, formatCountdown(std::max(LayerDreamDash::secondsLeft(), 0)));
}

// Changes all three widgets of the board together, because the touch may have landed on any of
// them. Releasing sets scale 1 and white instead of restoring remembered values.
void LayerDreamDashMap::pressBoard(int board, bool pressed)
{
    if (board < 1 || board > kBoards) {
        return;
    }
    const Board& entry = _boards[static_cast<std::size_t>(board - 1)];
    for (engine::ui::Widget* button : {entry.main, entry.second, entry.button}) {
        if (button != nullptr) {
            button->setScale(pressed ? kPressedScale : 1.0f);
            button->setColor(pressed ? kPressedTint : engine::Color3B::WHITE);
        }
    }
}

// Boards and other buttons take separate paths: a board handles its pressed look here for each
// touch phase, while the others rely on buttonTouchReleased. Both go on to the switch only after a
// completed press.
void LayerDreamDashMap::onButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    auto* widget = dynamic_cast<engine::ui::Widget*>(sender);
    if (widget == nullptr) {
        return;
    }
    const int tag = widget->getTag();
    if (tag >= 1 && tag <= kBoards) {
        if (type == engine::ui::Widget::TouchEventType::BEGAN) {
            pressBoard(tag, true);
            return;
        }
        if (type == engine::ui::Widget::TouchEventType::MOVED) {
            return;
        }
        // Reached on release and on cancel alike, so a finger sliding off the board cannot leave
        // it shrunk and grey. Only a real release continues.
        pressBoard(tag, false);
        if (type != engine::ui::Widget::TouchEventType::ENDED) {
            return;
        }
    } else if (!buttonTouchReleased(sender, type)) {
        return;
    }
    // Tested after the look is reset, so a board held while the map starts closing still returns
    // to normal but triggers nothing.
    if (_closing) {
        return;
    }
    playSound("tf_win_pet");
    switch (tag) {
    case kTagClose:
        // The map opened by the popup chain hands it on as it goes.
        _continueChain = true;
        // The dream dash screen whose close opened the map stays under it; going back to the home
        // map it goes too, or it would show again and its close would open the map again.
        if (getParent() != nullptr) {
            if (engine::Node* screen = getParent()->getChildByName(stringTableEntry(LayerDreamDash::kNodeNameEntry))) {
                screen->removeFromParent();
            }
        }
        close();
        break;
    case kTagSale:
        if (LayerDreamSale* sale = LayerDreamSale::create()) {
            addChild(sale, kPopupZ);
        }
        break;
    case kTagHelp:
        if (LayerDreamHelp* help = LayerDreamHelp::create()) {
            (getParent() != nullptr ? getParent() : static_cast<engine::Node*>(this))->addChild(help, kPopupZ);
        }
        break;
    case kTagCongratulation:
        // Disabled at once, since a second press during the wait would replay the closing range
        // and queue the follow-up again.
        widget->setEnabled(false);
        playSound("tf_tai_keyboard");
        playRange(_congratulationTimeline.get(), kCongratulationLoopEnd, kCongratulationCloseEnd, false);
        callLater(this, engine::CallFunc::create([this] {
                      showFinalPopup();
                      closeCongratulation();
                  }),
                  kFinalAfter);
        break;
    case kTagFinal:
        widget->setEnabled(false);
        playSound("tf_tai_keyboard");
        playRange(_finalTimeline.get(), kFinalLoopEnd, kFinalCloseEnd, false);
        callLater(this, engine::CallFunc::create([this] { closeFinalPopup(); }), kFinalRemoveAfter);
        break;
    default:
        // Only the next board opens the game: with 2 cleared that is board 3. When all are
        // cleared, the sum is kBoards + 1 and no tag matches. _continueChain is not set on this
        // path, so closing does not pass the popup chain on.
        if (tag >= 1 && tag <= kBoards && tag == clearedBoards() + 1) {
            setVisibleIf(_guide, false);
            setVisibleIf(_guideAnimation, false);
            setVisibleIf(_closeBar, true);
            close();
            SceneHome::requestLayer(kLayerDreamDash);
        }
        break;
    }
}

// Can be called repeatedly; only the first call acts. The layer stays alive until the closing
// range has played, and _closing keeps onButton from starting anything in that time.
void LayerDreamDashMap::close()
{
    if (_closing) {
        return;
    }
    _closing = true;
    playSound("tf_tai_keyboard");
    _timeline->gotoFrameAndPlay(kCloseStart, kCloseEnd, false);
    // _continueChain is read when the wait ends, not when close is called. The callback must stay
    // ahead of RemoveSelf, because it uses the layer, which removal may destroy.
    runAction(engine::Sequence::create(engine::DelayTime::create(kCloseSeconds), engine::CallFunc::create([this] {
                                           if (_continueChain) {
                                               HomePopupChain::announcePopupClosed();
                                           }
                                       }),
                                       engine::RemoveSelf::create(), nullptr));
}

// Builds what both popups have in common and hands the new timeline back through the reference,
// which keeps it alive for the later closing range. Nothing is played here; the caller starts the
// opening frames after filling in the texts.
engine::Node* LayerDreamDashMap::openPopup(int layoutEntry, int tag, engine::RefPtr<engine::ActionTimeline>& timeline)
{
    const std::string file = stringTableEntry(layoutEntry);
    engine::Node* popup = engine::CSLoader::createNode(file);
    addChild(popup, kPopupDrawOrder);
    addPopupDim(popup);
    timeline = engine::CSLoader::createTimeline(file);
    popup->runAction(timeline.get());
    engine::Node* content = childByEntry(popup, kPopupContentEntry);
    bindButton(childByEntry(content, kPopupButtonEntry), tag);
    return popup;
}

void LayerDreamDashMap::showCongratulation()
{
    // The pointer doubles as the open mark: closeCongratulation clears it, and until then a second
    // call does nothing.
    if (_congratulation != nullptr) {
        return;
    }
    playSound("tf_bit_api");
    _congratulation = openPopup(kCongratulationEntry, kTagCongratulation, _congratulationTimeline);
    engine::Node* content = childByEntry(_congratulation, kPopupContentEntry);
    engine::Node* scoreHolder = childByEntry(content, kScoreHolderEntry);
    _scoreLabel = childByEntry(scoreHolder, kScoreLabelEntry);
    _congratulationButton = childByEntry<engine::ui::Widget*>(content, kPopupButtonEntry);
    // Hidden while the number counts up, so the popup cannot be dismissed early. stopCounting
    // brings the button back.
    setVisibleIf(_congratulationButton, false);
    // Language 0 gets the title as a picture, the others as text; exactly one of the two is shown.
    const bool picture = getLanguage() == 0;
    setVisibleIf(childByEntry(content, kTitlePictureEntry), picture);
    auto* title = childByEntry<engine::ui::Text*>(content, kTitleTextEntry);
    setVisibleIf(title, !picture);
    setLabelTextById(title, kCongratulationTitle);
    setLabelTextLines(childByEntry<engine::ui::Text*>(content, kPopupTextEntry), kCongratulationText, 2);
    setLabelTextById(childByEntry<engine::ui::Text*>(_congratulationButton, kPopupButtonLabelEntry),
                     kCongratulationButton);
    _congratulationTimeline->gotoFrameAndPlay(0, kCongratulationOpenEnd, false);
    // The loop takes over where the opening ends, at frame 47. The last argument is the opening's
    // length less the loop delay in frames: at 60 per second, 47 - 47 = 0. Changing the opening
    // range without the delay makes it nonzero.
    loopTimelineLater(_congratulation, _congratulationTimeline.get(), kCongratulationOpenEnd, kCongratulationLoopEnd,
                      kCongratulationOpenEnd - static_cast<int>(kCongratulationLoopAfter * kTimelineFramesPerSecond));
    addParticleEffect(scoreHolder, "option/pla_ann_meeting.plist", kScoreParticles, engine::Vec2(0.5f, 0.5f), 1.0f);

    _shownScore = 0;
    _countElapsed = 0.0f;
    // Starts one pause in the past, so the very first step already plays the sound.
    _lastCountSound = -kCountSoundPause;
    _counting = true;
    setScoreText(_scoreLabel, "0");
    schedule([this](float delta) { countStep(delta); }, kCountStepSeconds, kCountKey);
}

// Moves the shown number towards the prize in shrinking steps, so it races at first and slows near
// the end. With 20 left it adds 20 / 6 = 3, with 6 left 6 / 2 = 3, then 3 / 2 = 1, and with 2 left
// it jumps to the prize and stops.
void LayerDreamDashMap::countStep(float delta)
{
    if (!_counting) {
        return;
    }
    _countElapsed += delta;
    // Steps come about every 0.04 s but the sound needs a gap of 0.06 s, so at an even pace it
    // plays on every second step: at 0.04, 0.12, 0.20 and so on.
    if (_countElapsed - _lastCountSound >= kCountSoundPause) {
        _lastCountSound = _countElapsed;
        playSound("tf_you_declaration");
    }
    const int left = kGrandPrize - _shownScore;
    const int distance = std::abs(left);
    // The limits 7 and 3 keep the whole-number divisions from giving zero (7 / 6 and 3 / 2 are
    // both 1), so the count moves on with every step and is sure to end.
    if (distance >= 7) {
        _shownScore += left / 6;
    } else if (distance >= 3) {
        _shownScore += left / 2;
    } else {
        _shownScore = kGrandPrize;
        stopCounting();
    }
    setScoreText(_scoreLabel, std::to_string(_shownScore));
}

// Ends the count and reveals the button, which grows from a tenth of its size slightly past full
// size and settles at 1.
void LayerDreamDashMap::stopCounting()
{
    _counting = false;
    unschedule(kCountKey);
    if (_congratulationButton != nullptr) {
        _congratulationButton->setVisible(true);
        _congratulationButton->setScale(0.1f);
        _congratulationButton->runAction(engine::Sequence::create(
            engine::ScaleTo::create(0.3f, 1.1f), engine::ScaleTo::create(0.1f, 1.0f), nullptr));
    }
}

// Opened from the congratulation button just before that popup is removed, so the two overlap
// briefly. It has no counting, and its button is usable from the start.
void LayerDreamDashMap::showFinalPopup()
{
    if (_finalPopup != nullptr) {
        return;
    }
    playSound("tf_tai_keyboard");
    _finalPopup = openPopup(kFinalEntry, kTagFinal, _finalTimeline);
    engine::Node* content = childByEntry(_finalPopup, kPopupContentEntry);
    const bool picture = getLanguage() == 0;
    setVisibleIf(childByEntry(content, kTitlePictureEntry), picture);
    auto* title = childByEntry<engine::ui::Text*>(content, kTitleTextEntry);
    setVisibleIf(title, !picture);
    setLabelTextById(title, kFinalTitle);
    setLabelTextLines(childByEntry<engine::ui::Text*>(content, kPopupTextEntry), kFinalText, 3);
    setLabelTextById(childByEntry<engine::ui::Text*>(childByEntry(content, kPopupButtonEntry), kPopupButtonLabelEntry),
                     kFinalButton);
    _finalTimeline->gotoFrameAndPlay(0, kFinalOpenEnd, false);
    // Same arrangement as in the congratulation popup: the loop starts at frame 36, and at 60
    // frames per second the last argument is 36 - 36 = 0.
    loopTimelineLater(_finalPopup, _finalTimeline.get(), kFinalOpenEnd, kFinalLoopEnd,
                      kFinalOpenEnd - static_cast<int>(kFinalLoopAfter * kTimelineFramesPerSecond));
}

void LayerDreamDashMap::closeCongratulation()
{
    if (_congratulation == nullptr) {
        return;
    }
    // The count is stopped before the popup goes, because countStep writes to _scoreLabel, which
    // belongs to the popup.
    _counting = false;
    unschedule(kCountKey);
    _congratulation->removeFromParent();
    // The label and button pointers do not keep their nodes alive, so they are cleared along with
    // the popup. A null _congratulation also allows it to be opened again.
    _congratulation = nullptr;
    _congratulationButton = nullptr;
    _scoreLabel = nullptr;
    _congratulationTimeline = nullptr;
}

void LayerDreamDashMap::closeFinalPopup()
{
    if (_finalPopup == nullptr) {
        return;
    }
    // Removing the popup takes its dim and button with it; the layer itself stays open and shows
    // the map again.
    _finalPopup->removeFromParent();
    _finalPopup = nullptr;
    _finalTimeline = nullptr;
}
