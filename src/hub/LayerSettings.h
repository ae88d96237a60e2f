#pragma once

#include "stores/PopupLayer.h"

namespace engine {
class Sprite;
namespace ui {
class Text;
}
} // namespace engine

// The settings popup, opened from the settings button of the home map and of a level: sound
// effects and music on or off, the language picker, the inbox, and the quit prompts (the game from
// the map, the level inside one). It also keeps the game's one music track.
//
// Saved: "asound" and "amusic", 0 while on (the default), 1 once switched off.
class LayerSettings : public PopupLayer {
public:
    ENGINE_CREATE_FUNC(LayerSettings)

    static constexpr const char* kMusicFile = "postfix/tf_ice_filter.mp3";

    // Where the popup was opened: 0 on the home map, any other value inside a level. The opener
    // sets it before building the popup.
    static int type;
    // The music track's audio id; -1 while none was started.
    static int musicId;

    static bool isSoundOn();
    static bool isMusicOn();
    // Starts the music unless it is off or already playing.
    static void tryPlayBackgroundMusic();

    void refresh();
    void onMailChanged(engine::Ref* object);

protected:
    LayerSettings() = default;
    ~LayerSettings() override;
    bool init() override;
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

private:
    void quit();

    engine::ui::Widget* _quitButton = nullptr;
    engine::ui::Widget* _inboxButton = nullptr;
    engine::Node* _soundOffMark = nullptr;
    engine::Node* _musicOffMark = nullptr;
    engine::Sprite* _languageFlag = nullptr;
    engine::ui::Text* _captions[3] = {};
    engine::Node* _inboxBadge = nullptr;
    engine::ui::Text* _inboxCount = nullptr;
};
