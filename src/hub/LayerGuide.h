#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "hub/GuideStep.h"
#include "stores/GameItem.h"

namespace engine {
class LayerColor;
namespace ui {
class Text;
}
} // namespace engine

class LayerLevelStart;

// The one overlay through which the game teaches its features. A step dims the screen, shows a
// copy of its targets undimmed above the dim, points at them with a hand, shows a short text and
// waits for a tap; the tag of the button pressed says what the tap does (close, pass the tap on
// to the target, a second step, open a feature). Each entry point checks and advances a saved
// counter of its own, so every step shows once per player.
//
// The home map, the play layer and the level editor each add one; `instance` is the one built
// last. The layer is hidden between steps and never removes itself.
class LayerGuide : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerGuide)

    static LayerGuide* instance;

    // What a tap on a guide button does, by the button's tag.
    enum Tag : int {
        kTagSkip = 0,
        kTagClose = 1,
        kTagCloseWinStreak = 2,
        kTagPickBooster = 3,
        kTagLevelQuestTip = 4,
        kTagOpenMergeEvent = 5,
        kTagCloseFullScreen = 6,
        kTagOpenMergeBuild = 7,
        kTagPassThrough = 8,
        kTagKeepHand = 9,
        kTagMergeOrderSecondStep = 10,
        kTagMergeStorageSecondStep = 11,
        kTagFirstOfTwo = 12,
        kTagSecondOfTwo = 13,
        kTagFirstOfThree = 14,
        kTagSecondOfThree = 15,
        kTagThirdOfThree = 16,
    };

    // A step on its targets (the first is pointed at): the tap passes through to it.
    void showGuide(const std::string& text, int lineCount, int textPanelY, int handRotation,
                   const std::vector<engine::Node*>& targets, const engine::Vec2& handOffset);
    // The same with up to three targets; null ones are skipped.
    void showGuide(const std::string& text, int lineCount, int textPanelY, int handRotation, engine::Node* first,
                   engine::Node* second, engine::Node* third, const engine::Vec2& handOffset);
    // Acts on the release only.
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // A finger's tap at a world point, through the whole touch dispatch, at once.
    void doTap(const engine::Vec2& worldPoint);
    void refresh() {}

    // --- the entry points: true when the step showed ---------------------------------------
    // In-level steps of the first levels.
    bool tryShowEighteenthSwitchBlouse(engine::Node* first, engine::Node* second, engine::Node* third);
    bool tryShowBubbleArriveSmtpGuide(engine::Node* target);
    bool tryShowBubbleGuideStep3(engine::Node* target);
    bool tryShowBubbleVineWaiterBasket(engine::Node* target);
    bool tryShowBubbleGuideStep5(engine::Node* target);
    bool tryShowBubbleGuideStep6(engine::Node* first, engine::Node* second);
    bool tryShowBubbleGuideStep7(engine::Node* target);
    bool tryShowBubbleGuideStep8(engine::Node* target);
    bool tryShowBubbleGuideStep9(engine::Node* first, engine::Node* second, engine::Node* third);
    bool tryShowBubbleGuideStep10(engine::Node* target);
    bool HerselfShowBubbleSuunyBallMatrixGuide(engine::Node* target);
    bool tryShowBubbleGlowwornGuide(const std::vector<engine::Node*>& targets);
    bool tryShowBubbleBottomHonoluluRing(engine::Node* target);
    // The booster of the level-start popup at a world point, once per booster kind.
    bool ForeignShowLevelBoosterEulerian(const engine::Vec2& worldPoint, GameItem item);
    // Home map and its features.
    bool tryShowLevelQuestGuide(engine::Node* target);
    bool tryShowWinStreakGuide(engine::Node* target);
    bool tryShowBuildButtonGuide(engine::Node* target);
    bool tryHoneyBuildEditUnderstand(engine::Node* target);
    bool tryShowMonthlyPassIconGuide(engine::Node* target);
    bool tryShowCheckinProgressNice(engine::Node* target);
    bool tryShowTreasureExpressIconGuide(engine::Node* target);
    bool tryRelaxTreasureExpressSpinAuditorium(engine::Node* target);
    bool SpaceShowTreasureExpressJumperGuide(engine::Node* target);
    bool tryShowJigsawIconGuide(engine::Node* target);
    bool LatelyStatusJigsawRollGuide(engine::Node* target);
    bool PoolingShowEmptyRollAgainGuide(engine::Node* target);
    // The asia journey.
    bool tryShowPatientJoinCompetition(engine::Node* target);
    bool tryShowLiveFinishClass(engine::Node* target);
    bool tryShowGrandmaRollBinding(engine::Node* target);
    bool tryShowPoundBankGoNowGuide(engine::Node* first, engine::Node* second);
    bool tryOdrAsiaBuildVoronoiGuide(engine::Node* first, engine::Node* second);
    bool tryNoiseDnaBuildRewardGuide(engine::Node* first, engine::Node* second);
    bool HostComboAsiaTaskGuide(engine::Node* target);
    bool tryShowAsiaSetHowGuide(engine::Node* target);
    // The merge board.
    bool tryShowMergeIconGuide(engine::Node* target);
    bool tryShowInformationGuide(engine::Node* first, engine::Node* second);
    bool tryShowDbmsStorageCarGuide(engine::Node* target);
    bool tryCheapMergeOrderPlayerGuide(engine::Node* target);
    bool tryShowRegisterOrderStubGuide(engine::Node* target);
    bool tryShowIdentifierBuildCastle(engine::Node* target);
    bool AspShowFlightBuildItemGuide(engine::Node* target);
    bool SickleaveShowMergeParkPrizeGuide(engine::Node* target);
    bool CleanShowMergeBuyItemPile(engine::Node* first, engine::Node* second);

    // The booster guide's booster and the level-start popup it shows in (set by the home map).
    GameItem boosterItem = kItemNone;
    LayerLevelStart* boosterOwner = nullptr;
    int levelAtOpen = 0;

    engine::Node* rootNode() const { return _rootNode; }
    engine::ui::Widget* panel() const { return _panel; }
    engine::LayerColor* mask() const { return _mask; }
    engine::Node* textPanel() const { return _textPanel; }
    engine::ui::Text* guideText() const { return _guideText; }
    engine::ui::Widget* skipButton() const { return _skipButton; }
    engine::ui::Widget* tapButton() const { return _tapButton; }
    engine::ui::Widget* secondTapButton() const { return _secondTapButton; }
    engine::ui::Widget* thirdTapButton() const { return _thirdTapButton; }
    // The picture of the last step's targets, kept for the next.
    engine::RenderTexture* snapshot() const { return _snapshot.get(); }

protected:
    LayerGuide() = default;
    ~LayerGuide() override;
    bool init() override;

private:
    // Checks and advances the step's counter, then shows it on the targets.
    bool tryStep(const GuideStep& step, const std::vector<engine::Node*>& targets);
    void present(const GuideStep& step, const std::vector<engine::Node*>& targets, const engine::Vec2& point);
    engine::Vec2 targetPoint(const GuideStep& step, engine::Node* target) const;
    void placeTapButton(engine::ui::Widget* button, const engine::Vec2& point, int tag);
    engine::Node* placeHand(const std::string& name, const engine::Vec2& at, float rotation);
    void takeSnapshot(const std::vector<engine::Node*>& targets);
    void closeStep();
    void tapThrough(engine::ui::Widget* pressed);
    // One tap of a step with a button and a hand per target; ends when no hand is left.
    void tapOneOf(engine::ui::Widget* pressed, const std::string& hand, const std::vector<std::string>& hands);
    void removeChildNamed(const std::string& name);

    engine::Node* _rootNode = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::ui::Widget* _panel = nullptr;
    engine::LayerColor* _mask = nullptr;
    engine::Node* _textPanel = nullptr;
    engine::ui::Text* _guideText = nullptr;
    engine::Node* _skipPanel = nullptr;
    engine::ui::Widget* _skipButton = nullptr;
    engine::ui::Widget* _tapButton = nullptr;
    engine::ui::Widget* _secondTapButton = nullptr;
    engine::ui::Widget* _thirdTapButton = nullptr;
    engine::RefPtr<engine::RenderTexture> _snapshot;
    engine::Size _snapshotSize;
};
