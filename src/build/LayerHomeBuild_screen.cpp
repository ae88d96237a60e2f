/*
 * Shows the current area's items as skeletons on one picture and lets the player choose a style
 * for an item that has just arrived. init loads the saved words, builds the layout with its panels
 * held out of sight and draws the state through refresh. startStyling saves the item with a first
 * style and slides in the style panel, the style buttons change the preview, and confirmStyle
 * saves the choice and plays the build animation. Then either afterBuild brings the other panels
 * back or completeArea plays the end of the area and opens the reward layer.
 */
#include "build/LayerHomeBuild.h"

#include <algorithm>
#include <string>

#include "build/LayerBuildReward.h"
#include "build/LayerBuildSelect.h"
#include "common/LabelText.h"
#include "common/NodeUtilities.h"
#include "common/PlatformBridge.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/Director.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "hub/LayerGuide.h"
#include "hub/SceneHome.h"
#include "stores/ItemStars.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr const char* kLayoutFile = "appear/deve_clean.csb";
// The numbers named Entry are string-table keys that childByEntry takes to find a node of the
// layout, except kStyleButtonEntry, whose text is a name prefix that gets the style number
// appended.
constexpr int kBackgroundEntry = 1075;
constexpr int kPictureEntry = 3127;
constexpr int kTopPanelEntry = 3112;
constexpr int kTopPanelTimelineEntry = 3113;
constexpr int kPanelHolderEntry = 111;
constexpr int kBackEntry = 3115;
constexpr int kChooseEntry = 3117;
constexpr int kBadgeEntry = 702;
constexpr int kStylePanelEntry = 3119;
constexpr int kStylePanelTimelineEntry = 3120;
constexpr int kConfirmEntry = 2228;
constexpr int kSecondConfirmEntry = 2444;
constexpr int kStyleButtonEntry = 3124;
constexpr int kStyleMarkEntry = 7;
constexpr int kStylePictureEntry = 582;
constexpr int kBottomPanelEntry = 3128;
constexpr int kBottomPanelTimelineEntry = 3129;
constexpr int kBottomGroupEntry = 110;
constexpr int kStarHolderEntry = 121;

// Style buttons take the tags from kTagFirstStyle upward, style 0 as 4, style 1 as 5 and so on, so
// kTagFirstStyle has to stay the highest of these values.
enum ButtonTag : int { kTagBack = 0, kTagChoose = 1, kTagConfirm = 2, kTagSecondConfirm = 3, kTagFirstStyle = 4 };

// Every panel timeline: frame 20 out of sight, 20..40 slides in, 0..20 slides out.
constexpr int kPanelOut = 20;
constexpr int kPanelInTo = 40;
// Frame 20 ends the slide out and begins the slide in, so a panel left by one range stands exactly
// where the other picks it up.
constexpr int kPanelOutFrom = 0;
constexpr float kTallScreenBottomPanelY = 160.0f;
constexpr float kGuideDelay = 1.0f / 3.0f;

const engine::Vec2 kPicturePosition(360.0f, 640.0f);
const engine::Vec2 kCompletionPosition(360.0f, 640.0f);
const engine::Vec2 kTallCompletionPosition(360.0f, 720.0f);
constexpr float kCompletionDimDelay = 4.3f;
const engine::Color4B kCompletionDim(0, 0, 0, 200);
constexpr const char* kCompletionSkeleton = "les_checked/les_germany/Area_complete.skel";
constexpr const char* kCompletionAtlas = "les_checked/les_germany/Area_complete.atlas";
constexpr const char* kCompletionAnimation = "Area_complete";

// The style preview's star effect uses this atlas in both areas; a finished build uses its area's.
constexpr const char* kPreviewStarAtlas = "les_checked/les_stocking/select_star.atlas";
// Every smoke skeleton shares one atlas.
constexpr const char* kSmokeAtlas = "les_checked/les_unknown/AbuildSmoke.atlas";
constexpr const char* kStarsName = "stars";
constexpr const char* kSmokeName = "smoke";

struct AreaLook {
    const char* background;
    const char* itemFolder;
    const char* starFolder;
};
constexpr AreaLook kAreaLooks[LayerHomeBuild::kAreaCount] = {
    {"appear/coach/can_pronoun.jpg", "les_checked/les_germany/", "les_checked/les_stocking/"},
    {"appear/coach/can_help.jpg", "les_checked/les_examination/", "les_checked/les_nurse/"},
};
// Area 0 items that raise smoke as they are built.
constexpr int kSmokeItems[] = {0, 1, 3, 6, 8, 12, 18};

std::string number(int value)
{
    return std::to_string(value);
}

engine::SkeletonAnimation* itemSkeletonFor(int area, int item)
{
    const LayerHomeBuild::SkeletonFiles files = LayerHomeBuild::itemSkeletonFiles(area, item);
    return engine::SkeletonAnimation::createWithBinaryFile(files.skeleton, files.atlas, 1.0f);
}

// The skeleton's animation at the style's index, or its first when it has fewer; "" for none.
std::string animationByStyle(const engine::SkeletonAnimation* skeleton, int style)
{
    const std::size_t count = skeleton->getAnimationCount();
    if (count == 0) {
        return "";
    }
    // Style 2 of a skeleton with three animations picks index 2; with a single animation it picks
    // index 0. A negative style turns into a huge unsigned number and so picks index 0 as well.
    return skeleton->getAnimationName(static_cast<std::size_t>(style) < count ? static_cast<std::size_t>(style) : 0);
}

// Adds an effect skeleton to the picture holder under `name` and plays its animation of the style.
void addEffect(engine::Node* holder, engine::SkeletonAnimation* effect, const char* name, int style)
{
    if (holder == nullptr || effect == nullptr) {
        return;
    }
    holder->addChild(effect, 1, name);
    effect->setPosition(kPicturePosition);
    effect->setScale(1.0f);
    const std::string animation = animationByStyle(effect, style);
    if (!animation.empty()) {
        effect->setAnimation(0, animation, false);
    }
}

void removeChildNamed(engine::Node* holder, const char* name)
{
    if (holder != nullptr) {
        if (engine::Node* child = holder->getChildByName(name)) {
            child->removeFromParent();
        }
    }
}

// The style an item word shows: a strange saved word shows the nearest style.
int styleOfWord(int word)
{
    return std::clamp(word, 1, LayerHomeBuild::kStyleCount);
}

// A panel held out of sight on its own timeline; the top and style panels stand over the picture.
void holdPanel(engine::Node* panel, int timelineEntry, engine::RefPtr<engine::ActionTimeline>& held, bool onTop)
{
    // Playing from frame 20 to 20 freezes the panel in its hidden pose. The timeline is kept in
    // held because the later slides run on that same object.
    held = playLayoutTimeline(panel, timelineEntry, kPanelOut, kPanelOut, false);
    if (panel != nullptr && onTop) {
        panel->setLocalZOrder(1);
    }
}

} // namespace

bool LayerHomeBuild::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    playSound("tf_alt_document");
    loadConfigs();
    // A finished area 0 that never moved on (a game closed at the wrong moment by an older
    // version) moves on now: its reward was paid when it finished.
    if (configs[0] <= 0 && builtItemCount(0) == itemCouns[0]) {
        setCurrentArea(1);
    }

    _root = engine::CSLoader::createNode(kLayoutFile);
    addChild(_root);
    _rootTimeline = engine::CSLoader::createTimeline(kLayoutFile);
    _root->runAction(_rootTimeline.get());
    _rootTimeline->gotoFrameAndPlay(0, 0, false);

    // Read after the move above, so a finished area 0 opens as area 1 at once. The background, the
    // item count and the skeleton files below follow from this value.
    _area = currentArea();
    const AreaLook& look = kAreaLooks[_area];
    if (engine::Node* background = childByEntry(_root, kBackgroundEntry)) {
        engine::Sprite* picture = engine::Sprite::create(look.background);
        picture->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        background->addChild(picture);
    }
    _pictureHolder = childByEntry(_root, kPictureEntry);
    bindPanels();

    // Each item gets its skeleton whether built or not; refresh decides which are visible. The
    // slot index equals the item number, and a skeleton that could not be created leaves a null
    // slot that refresh skips.
    for (int item = 0; item < itemCouns[static_cast<std::size_t>(_area)]; ++item) {
        engine::SkeletonAnimation* skeleton = itemSkeletonFor(_area, item);
        _itemSkeletons[static_cast<std::size_t>(item)] = skeleton;
        if (_pictureHolder != nullptr && skeleton != nullptr) {
            _pictureHolder->addChild(skeleton);
            skeleton->setPosition(kPicturePosition);
            skeleton->setScale(1.0f);
        }
    }

    _starCounter = ItemStars::create();
    _starCounter->attachToLayout(childByEntries(_bottomPanel, {kBottomGroupEntry, kStarHolderEntry}), this);
    refresh();
    return true;
}

void LayerHomeBuild::bindPanels()
{
    auto bind = [this](engine::Node* node, int tag) {
        engine::ui::Widget* button = bindButtonTouch(node, this);
        if (button != nullptr) {
            button->setTag(tag);
        }
        return button;
    };

    _topPanel = childByEntry(_root, kTopPanelEntry);
    holdPanel(_topPanel, kTopPanelTimelineEntry, _topPanelTimeline, true);
    engine::Node* topHolder = childByEntry(_topPanel, kPanelHolderEntry);
    bind(childByEntry(topHolder, kBackEntry), kTagBack);
    _chooseButton = bind(childByEntry(topHolder, kChooseEntry), kTagChoose);
    _badge = childByEntry(_chooseButton, kBadgeEntry);
    _badgeText = textLabelOf(_badge);

    _stylePanel = childByEntry(_root, kStylePanelEntry);
    holdPanel(_stylePanel, kStylePanelTimelineEntry, _stylePanelTimeline, true);
    engine::Node* styleHolder = childByEntry(_stylePanel, kPanelHolderEntry);
    bind(childByEntry(styleHolder, kConfirmEntry), kTagConfirm);
    bind(childByEntry(styleHolder, kSecondConfirmEntry), kTagSecondConfirm);
    _selectedStyle = 0;
    // With -1 for no item, the first refresh in init draws no selection light and no preview
    // stars.
    _selectedItem = -1;
    for (int style = 0; style < kStyleCount; ++style) {
        // Button names carry the style number from 0, while saved words and animation names count
        // styles from 1.
        const std::string name = stringTableEntry(kStyleButtonEntry) + number(style);
        engine::ui::Widget* button = bind(styleHolder != nullptr ? styleHolder->getChildByName(name) : nullptr,
                                          kTagFirstStyle + style);
        const auto k = static_cast<std::size_t>(style);
        _styleButtons[k] = button;
        _styleMarks[k] = childByEntry(button, kStyleMarkEntry);
        _stylePictures[k] = childByEntry<engine::Sprite*>(button, kStylePictureEntry);
    }

    _bottomPanel = childByEntry(_root, kBottomPanelEntry);
    holdPanel(_bottomPanel, kBottomPanelTimelineEntry, _bottomPanelTimeline, false);
    if (_bottomPanel != nullptr) {
        _bottomPanel->setPositionY(isTallScreen() ? kTallScreenBottomPanelY : 0.0f);
    }
}

engine::SkeletonAnimation* LayerHomeBuild::itemSkeleton(int item) const
{
    // Gives null outside the array, so a caller can pass -1 for no item and needs only a null
    // check.
    return item >= 0 && item < static_cast<int>(_itemSkeletons.size()) ? _itemSkeletons[static_cast<std::size_t>(item)]
                                                                        : nullptr;
}

engine::ui::Widget* LayerHomeBuild::styleButton(int style) const
{
    return style >= 0 && style < kStyleCount ? _styleButtons[static_cast<std::size_t>(style)] : nullptr;
}

engine::Node* LayerHomeBuild::styleMark(int style) const
{
    return style >= 0 && style < kStyleCount ? _styleMarks[static_cast<std::size_t>(style)] : nullptr;
}

engine::Sprite* LayerHomeBuild::stylePicture(int style) const
{
    return style >= 0 && style < kStyleCount ? _stylePictures[static_cast<std::size_t>(style)] : nullptr;
}

// Redraws the screen from the state: style marks and pictures, then the items, then the selected
// item over its normal look, then the badge and the star counter. It changes no saved value, so
// callers set words and selection first and call it last.
void LayerHomeBuild::refresh()
{
    for (int style = 0; style < kStyleCount; ++style) {
        setVisibleIf(styleMark(style), _selectedStyle == style);
        if (_selectedItem >= 0 && stylePicture(style) != nullptr) {
            stylePicture(style)->setSpriteFrame(stylePicturePath(_area, _selectedItem, style));
        }
    }
    for (int item = 0; item < itemCouns[static_cast<std::size_t>(_area)]; ++item) {
        engine::SkeletonAnimation* skeleton = itemSkeleton(item);
        if (skeleton == nullptr) {
            continue;
        }
        const int word = itemWord(_area, item);
        // Word 0 means not built; a word n above 0 means built in style n, so 2 loops ani_2_stop.
        // The arriving item stays hidden even if its word is already above 0, until startStyling
        // clears _arrivingItem.
        const bool shown = word > 0 && item != _arrivingItem;
        skeleton->setVisible(shown);
        if (shown) {
            skeleton->setAnimation(0, "ani_" + number(styleOfWord(word)) + "_stop", true);
        }
    }
    // Has to follow the loop above, which has just set the standing animation on the same track 0.
    // Selected style 1 plays select_light_2, and the star preview is rebuilt to match.
    if (_selectedItem >= 0 && itemSkeleton(_selectedItem) != nullptr) {
        engine::SkeletonAnimation* selected = itemSkeleton(_selectedItem);
        selected->setVisible(true);
        selected->setAnimation(0, "select_light_" + number(_selectedStyle + 1), true);
        showStarEffect(_area, _selectedItem, _selectedStyle, true);
    }
    const int affordable = affordableItemCount();
    setLabelText(_badgeText, number(affordable));
    setVisibleIf(_badge, affordable > 0);
    if (_starCounter != nullptr) {
        _starCounter->refresh();
    }
}

LayerHomeBuild::SkeletonFiles LayerHomeBuild::itemSkeletonFiles(int area, int item)
{
    // File numbers count from 1: area 1, item 4 gives les_checked/les_examination/Abuild_5.skel
    // and Abuild_5.atlas. The area is used as an index without a check, so it must lie below
    // kAreaCount.
    const std::string base = std::string(kAreaLooks[area].itemFolder) + "Abuild_" + number(item + 1);
    return {base + ".skel", base + ".atlas"};
}

LayerHomeBuild::SkeletonFiles LayerHomeBuild::starSkeletonFiles(int area, int item, bool preview)
{
    const std::string folder = kAreaLooks[area].starFolder;
    // Only the atlas depends on preview; the skeleton comes from the area's own folder. Area 1,
    // item 2 uses les_checked/les_nurse/sta_3.skel, with the les_stocking atlas as a preview and
    // the les_nurse atlas once built.
    return {folder + "sta_" + number(item + 1) + ".skel", preview ? kPreviewStarAtlas : folder + "select_star.atlas"};
}

LayerHomeBuild::SkeletonFiles LayerHomeBuild::smokeSkeletonFiles(int area, int item)
{
    // The empty pair stands for no smoke, and showSmoke tests for it. In area 0, item 6 gives
    // AbuildSmoke_7.skel and item 2 gives nothing.
    if (area != 0 || std::find(std::begin(kSmokeItems), std::end(kSmokeItems), item) == std::end(kSmokeItems)) {
        return {};
    }
    return {"les_checked/les_unknown/AbuildSmoke_" + number(item + 1) + ".skel", kSmokeAtlas};
}

void LayerHomeBuild::showStarEffect(int area, int item, int style, bool preview)
{
    // Removing the old effect first keeps a single stars child, however often refresh runs this
    // during styling.
    removeChildNamed(_pictureHolder, kStarsName);
    const SkeletonFiles files = starSkeletonFiles(area, item, preview);
    addEffect(_pictureHolder, engine::SkeletonAnimation::createWithBinaryFile(files.skeleton, files.atlas, 1.0f),
              kStarsName, style);
}

void LayerHomeBuild::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type)) {
        return;
    }
    playSound("tf_win_pet");
    const int tag = static_cast<engine::Node*>(sender)->getTag();
    switch (tag) {
    case kTagBack:
        if (SceneHome::instance != nullptr) {
            SceneHome::instance->BestsellerNormalUI();
        }
        break;
    case kTagChoose:
        if (getParent() != nullptr && getParent()->getChildByName(LayerBuildSelect::kNodeName) == nullptr) {
            if (LayerBuildSelect* select = LayerBuildSelect::create()) {
                getParent()->addChild(select, 0, LayerBuildSelect::kNodeName);
            }
        }
        break;
    case kTagConfirm:
    case kTagSecondConfirm:
        confirmStyle();
        break;
    default:
        if (tag >= kTagFirstStyle && tag < kTagFirstStyle + kStyleCount) {
            _selectedStyle = tag - kTagFirstStyle;
            refresh();
        }
        break;
    }
}

void LayerHomeBuild::playOpenAnimation()
{
    playRange(_topPanelTimeline.get(), kPanelOut, kPanelInTo, false);
    playRange(_bottomPanelTimeline.get(), kPanelOut, kPanelInTo, false);
    callLater(this, engine::CallFunc::create([this] {
                  if (LayerGuide* guide = LayerGuide::instance) {
                      guide->tryHoneyBuildEditUnderstand(_chooseButton);
                  }
              }),
              kGuideDelay);
}

void LayerHomeBuild::playCloseAnimation()
{
    playRange(_topPanelTimeline.get(), kPanelOutFrom, kPanelOut, false);
    playRange(_bottomPanelTimeline.get(), kPanelOutFrom, kPanelOut, false);
}

void LayerHomeBuild::showStyleSelection()
{
    playRange(_topPanelTimeline.get(), kPanelOutFrom, kPanelOut, false);
    playRange(_bottomPanelTimeline.get(), kPanelOutFrom, kPanelOut, false);
    playRange(_stylePanelTimeline.get(), kPanelOut, kPanelInTo, false);
}

void LayerHomeBuild::expectItem(int item)
{
    // Holds until startStyling sets it back to -1; refresh keeps the item hidden for that time
    // even if its word is already saved.
    _arrivingItem = item;
    refresh();
}

void LayerHomeBuild::startStyling(int item)
{
    if (!hasItem(_area, item)) {
        return;
    }
    _arrivingItem = -1;
    _selectedItem = item;
    _selectedStyle = 0;
    // A new item with word 0 is saved at once as 1, so it shows in the first style if the game
    // closes before a confirm; a word of 3 stays 3. The preview starts at style 0 either way.
    setItemWord(_area, item, std::max(itemWord(_area, item), 1));
    saveConfigs();
    _styling = true;
    showStyleSelection();
    refresh();
}

void LayerHomeBuild::confirmStyle()
{
    if (!_styling || !hasItem(_area, _selectedItem)) {
        return;
    }
    // Cleared before the work starts, so a second tap on either confirm button finds _styling
    // false and does nothing until the next startStyling.
    _styling = false;
    const int item = _selectedItem;
    const int style = _selectedStyle;
    setItemWord(_area, item, style + 1);
    // Stays 0 when the item has no skeleton, and the follow-up then comes without a wait.
    float duration = 0.0f;
    if (engine::SkeletonAnimation* skeleton = itemSkeleton(item)) {
        const std::string animation = "ani_" + number(style + 1);
        skeleton->setAnimation(0, animation, false);
        duration = skeleton->getAnimationDuration(animation);
    }
    saveConfigs();
    playRange(_stylePanelTimeline.get(), kPanelOutFrom, kPanelOut, false);

    // The word was set above, so this count includes the item just confirmed. When it fills the
    // area, completeArea runs instead of afterBuild, so the panels do not slide back in under the
    // completion show.
    if (builtItemCount(_area) == itemCouns[static_cast<std::size_t>(_area)]) {
        completeArea(duration);
    } else {
        const int area = _area;
        // The values are copied, so the delayed call uses this build even if the selection has
        // changed by then.
        callLater(this, engine::CallFunc::create([this, area, item, style] { afterBuild(area, item, style); }),
                  duration);
    }
    showSmoke(_area, item, style);
}

void LayerHomeBuild::showSmoke(int area, int item, int style)
{
    // Runs before the check for files, so smoke left by an earlier item goes away even when this
    // item has none.
    removeChildNamed(_pictureHolder, kSmokeName);
    const SkeletonFiles files = smokeSkeletonFiles(area, item);
    if (files.skeleton.empty()) {
        return;
    }
    addEffect(_pictureHolder, engine::SkeletonAnimation::createWithBinaryFile(files.skeleton, files.atlas, 1.0f),
              kSmokeName, style);
}

void LayerHomeBuild::afterBuild(int area, int item, int style)
{
    // Replaces the preview stars, which have the same child name, with the effect that uses the
    // area's own atlas.
    showStarEffect(area, item, style, false);
    playSound("tf_act_viable");
    playOpenAnimation();
}

void LayerHomeBuild::completeArea(float delay)
{
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::LayerColor* dim = engine::LayerColor::create(kCompletionDim, visible.width, visible.height);
    dim->setVisible(false);
    addChild(dim);

    engine::SkeletonAnimation* completion =
        engine::SkeletonAnimation::createWithBinaryFile(kCompletionSkeleton, kCompletionAtlas, 1.0f);
    completion->setPosition(isTallScreen() ? kTallCompletionPosition : kCompletionPosition);
    completion->setVisible(false);
    addChild(completion);

    const int area = _area;
    // The sequence waits out the build animation, starts sound, animation and dimming, shows the
    // skeleton, and 4.3 seconds later opens the reward and clears up. With a build animation of
    // 1.5 seconds the reward comes 5.8 seconds after the confirm.
    completion->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::CallFunc::create([completion, dim] {
            playSound("tf_chi_boring");
            completion->setAnimation(0, kCompletionAnimation, false);
            dim->setVisible(true);
        }),
        engine::Show::create(), engine::DelayTime::create(kCompletionDimDelay), engine::CallFunc::create([this, dim, area] {
            if (getParent() != nullptr) {
                if (LayerBuildReward* reward = LayerBuildReward::create()) {
                    reward->completedArea = area;
                    getParent()->addChild(reward, 0, LayerBuildReward::kNodeName);
                }
            }
            // Outside the parent check, so the dimming goes away even when no reward layer can
            // open; the skeleton then removes itself.
            dim->removeFromParent();
        }),
        engine::RemoveSelf::create(), nullptr));
}
