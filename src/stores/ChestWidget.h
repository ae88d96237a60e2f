#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine {
class Event;
class SkeletonAnimation;
class Touch;
namespace ui {
class LoadingBar;
class Text;
} // namespace ui
} // namespace engine

// What the star chest and the level chest of the home map share: a saved count toward a need,
// shown as "7/20" with a bar, a chest that idles while it fills and waits when full, a tip bubble
// that a tap on a filling chest toggles, and the opening of a full chest. The two chests differ
// only in the rules of their subclass.
class ChestWidget : public engine::Node {
public:
    void attachToLayout(engine::Node* layoutNode, engine::Node* holder);
    void refresh();
    void hideTip();
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onRefreshNotice(engine::Ref* object) { refresh(); }

    bool isTipShown() const { return _tipShown; }
    bool isIdle() const { return _idle; }
    engine::Node* layoutNode() const { return _layoutNode; }
    engine::Node* chestButton() const { return _chestButton; }
    engine::SkeletonAnimation* chestSkeleton() const { return _chestSkeleton; }

protected:
    // The rules of one chest.
    struct Rules {
        std::string widgetName;       // its name in the holder
        std::string otherWidgetName;  // the twin's, whose tip closes when this one opens
        const char* skeletonFile;
        const char* atlasFile;
        const char* countKey;
        const char* guideKey;
        const char* refreshNotice;
        int tipTextId;
        int chestKind;                // for the opening popup
        bool showsProgressMarker;
        bool checksGuideWhileFull;    // on every refresh, not only when it turns full
    };

    ChestWidget() = default;
    ~ChestWidget() override;

    virtual const Rules& rules() const = 0;
    // Recomputes and returns the need from the perk.
    virtual int updateNeed(int perk) = 0;
    virtual int perk() const = 0;
    // Lowers the saved count for an opening; `beforePopup` says which side of the popup's creation
    // this call stands on, and the subclass lowers on its own side only.
    virtual void lowerCount(bool beforePopup) = 0;

    int count() const;
    void setCount(int value);
    int need() const { return _need; }

private:
    void showTip();
    void openChest();
    void addGuide();

    engine::ui::LoadingBar* _progressBar = nullptr;
    engine::ui::Widget* _openButton = nullptr;
    engine::Node* _tipBubble = nullptr;
    bool _idle = false;
    bool _tipShown = false;
    engine::ui::Text* _tipText = nullptr;
    engine::Node* _perkBadge = nullptr;
    engine::Node* _layoutNode = nullptr;
    engine::ui::Text* _countLabel = nullptr;
    engine::ui::Widget* _chestButton = nullptr;
    engine::Node* _progressMarker = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::Node* _holder = nullptr;
    engine::Node* _fullMarker = nullptr;
    engine::SkeletonAnimation* _chestSkeleton = nullptr;
    int _need = 20;
};
