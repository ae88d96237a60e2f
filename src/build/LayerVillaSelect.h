#pragma once

#include <array>

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class SkeletonAnimation;
namespace ui {
class LoadingBar;
class ScrollView;
class Text;
} // namespace ui
} // namespace engine

// The list of the five villas: locked, being decorated (with its progress) or complete. A tap on
// an unlocked villa brings up a new home map showing it. When a villa has just been completed the
// popup plays the unlock show of the next one and then switches to it by itself.
class LayerVillaSelect : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerVillaSelect)

    static constexpr const char* kNodeName = "GameVillaView";
    static constexpr int kCloseTag = 10;
    static constexpr int kVillas = 5;

    // Draws the entries from what is saved and runs the unlock show when it is due.
    void show();
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    int newestVilla() const { return _newestVilla; }
    engine::ui::Widget* closeButton() const { return _closeButton; }
    engine::ui::ScrollView* scrollView() const { return _scrollView; }
    engine::Node* redDot() const { return _redDot; }
    engine::ui::Widget* entry(int villa) const;
    engine::Node* lockNode(int villa) const;
    engine::SkeletonAnimation* lockSkeleton(int villa) const;
    engine::Node* completeBadge(int villa) const;
    engine::Node* picture(int villa) const;
    engine::Node* progressGroup(int villa) const;
    engine::ui::Text* progressText(int villa) const;
    engine::ui::LoadingBar* progressBar(int villa) const;
    engine::ui::Text* title(int villa) const;
    engine::ActionTimeline* hintTimeline() const { return _hintTimeline.get(); }

protected:
    LayerVillaSelect() = default;
    bool init() override;

private:
    struct Entry {
        engine::ui::Widget* button = nullptr;
        engine::Node* lock = nullptr;
        engine::SkeletonAnimation* lockSkeleton = nullptr;
        engine::Node* complete = nullptr;
        engine::Node* picture = nullptr;
        engine::Node* progress = nullptr;
        engine::ui::Text* progressText = nullptr;
        engine::ui::LoadingBar* progressBar = nullptr;
        engine::ui::Text* title = nullptr;
    };

    const Entry* entryOf(int villa) const;
    void showProgress(int villa, int built);
    void playUnlockShow();
    void switchTo(int villa);

    int _newestVilla = 0;
    engine::Node* _layout = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::ui::Widget* _closeButton = nullptr;
    engine::ui::ScrollView* _scrollView = nullptr;
    engine::Node* _redDot = nullptr;
    std::array<Entry, kVillas> _entries{};
    engine::RefPtr<engine::ActionTimeline> _hintTimeline;
    bool _leaving = false;
};
