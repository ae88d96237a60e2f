/*
 * Runs the settings popup and keeps the state of the background music. Button releases change the
 * saved switches or open another popup, and refresh redraws the marks from the saved values, so
 * the popup holds no copy of them. The static type, set before creation, decides between the inbox
 * button of the map and the quit button of a level. The static musicId outlives each popup and
 * lets the track be checked or stopped later.
 */
#include "hub/LayerSettings.h"

#include <string>

#include "common/Language.h"
#include "common/LabelText.h"
#include "common/LayerLanguage.h"
#include "common/SavedSettings.h"
#include "common/Sound.h"
#include "engine/input/NotificationCenter.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "hub/HubPopups.h"
#include "events/minigames/NodeMonkeyRunTickets.h"
#include "hub/LayerInbox.h"
#include "level_flow/LayerGiveUpConfirm.h"
#include "level_flow/LayerQuitGame.h"
#include "level_flow/LayerQuitLevel.h"
#include "stores/LayoutLookup.h"

namespace {

// 1 once the player switched them off; unset means on.
constexpr const char* kSoundOffKey = "asound";
constexpr const char* kMusicOffKey = "amusic";

constexpr int kLayoutEntry = 1432;
constexpr int kCloseEntry = 4;
constexpr int kLanguageEntry = 1438;
constexpr int kSoundEntry = 1443;
constexpr int kMusicEntry = 1445;
constexpr int kQuitEntry = 1447;
constexpr int kInboxEntry = 1448;
constexpr int kOffMarkEntry = 1444;
constexpr int kFlagEntry = 1442;
constexpr int kCaptionEntries[] = {1439, 1441, 1449};
// Runs parallel to kCaptionEntries: entry 1439 gets text 29, 1441 text 30 and 1449 text 31.
constexpr int kCaptionTexts[] = {29, 30, 31};
constexpr int kInboxBadgeEntry = 702;
constexpr const char* kFlagFramePrefix = "twelfth/binary/menu_bg13_ui_";

enum Tag : int {
    kCloseTag = 0,
    kLanguageTag = 1,
    kSoundTag = 2,
    kMusicTag = 3,
    kQuitTag = 4,
    kInboxTag = 5,
};

constexpr int kFromHomeMap = 0;

} // namespace

int LayerSettings::type = 0;
int LayerSettings::musicId = -1;

bool LayerSettings::isSoundOn()
{
    return getSavedInt(kSoundOffKey, 0) == 0;
}

bool LayerSettings::isMusicOn()
{
    return getSavedInt(kMusicOffKey, 0) == 0;
}

void LayerSettings::tryPlayBackgroundMusic()
{
    if (getSavedInt(kMusicOffKey, 0) != 0) {
        return;
    }
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    // A stored id alone does not prove that music plays: after a stop it still names the old
    // track, so the state is asked as well. While the track is playing nothing happens, which
    // keeps two copies from sounding together.
    if (musicId == -1 || audio->getState(musicId) != engine::AudioEngine::State::Playing) {
        musicId = audio->playBackgroundMusic(kMusicFile, true);
    }
}

LayerSettings::~LayerSettings()
{
    // The observer added in init captures this popup; left registered, the next mail notice would
    // call into a destroyed object.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

bool LayerSettings::init()
{
    if (!initWithLayout(kLayoutEntry)) {
        return false;
    }
    bindPanelButton(kCloseEntry, kCloseTag);
    bindPanelButton(kLanguageEntry, kLanguageTag);
    engine::ui::Widget* sound = bindPanelButton(kSoundEntry, kSoundTag);
    engine::ui::Widget* music = bindPanelButton(kMusicEntry, kMusicTag);
    _quitButton = bindPanelButton(kQuitEntry, kQuitTag);
    _inboxButton = bindPanelButton(kInboxEntry, kInboxTag);
    // Both marks have the same entry number; the button searched tells them apart.
    _soundOffMark = childByEntry(sound, kOffMarkEntry);
    _musicOffMark = childByEntry(music, kOffMarkEntry);
    _languageFlag = childByEntry<engine::Sprite*>(panel(), kFlagEntry);
    for (std::size_t i = 0; i < 3; ++i) {
        _captions[i] = childByEntry<engine::ui::Text*>(panel(), kCaptionEntries[i]);
    }
    _inboxBadge = childByEntry(panel(), kInboxBadgeEntry);
    _inboxCount = textLabelOf(_inboxBadge);
    engine::NotificationCenter::getInstance()->addObserver(this, LayerInbox::kMailChangedNotice,
                                                          [this](engine::Ref* object) { onMailChanged(object); });
    refresh();
    return true;
}

void LayerSettings::refresh()
{
    const bool inLevel = type != kFromHomeMap;
    setVisibleIf(_inboxButton, !inLevel);
    setVisibleIf(_quitButton, inLevel);
    // Inside a level the inbox is not read here at all. On the map the badge counts unclaimed
    // mails and disappears at zero.
    if (inLevel) {
        setVisibleIf(_inboxBadge, false);
    } else {
        const int mails = LayerInbox::mailCount();
        setVisibleIf(_inboxBadge, mails > 0);
        setLabelText(_inboxCount, std::to_string(mails));
    }
    for (std::size_t i = 0; i < 3; ++i) {
        setLabelTextById(_captions[i], kCaptionTexts[i]);
    }
    setVisibleIf(_soundOffMark, getSavedInt(kSoundOffKey, 0) != 0);
    setVisibleIf(_musicOffMark, getSavedInt(kMusicOffKey, 0) != 0);
    if (_languageFlag != nullptr) {
        // Frame names are one ahead of the picker position: position 0 gives the name ending in
        // 1.png.
        _languageFlag->setSpriteFrame(kFlagFramePrefix + std::to_string(getLanguagePickerPos() + 1) + ".png");
    }
}

// Passes the mail change on under a second notice name, after this popup has redrawn itself.
void LayerSettings::onMailChanged(engine::Ref* /*object*/)
{
    refresh();
    engine::NotificationCenter::getInstance()->postNotification("update_language");
}

void LayerSettings::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType touchType)
{
    switch (releasedButtonTag(*this, sender, touchType)) {
    case kCloseTag:
        close();
        break;
    case kLanguageTag:
        playSound("tf_win_pet");
        if (LayerLanguage* picker = LayerLanguage::create()) {
            addChild(picker, 0, "LayerLanguages");
        }
        break;
    case kSoundTag:
        playSound("tf_win_pet");
        setSavedInt(kSoundOffKey, getSavedInt(kSoundOffKey, 0) == 0 ? 1 : 0);
        refresh();
        break;
    case kMusicTag:
        playSound("tf_win_pet");
        if (getSavedInt(kMusicOffKey, 0) == 1) {
            // The switch is saved first because tryPlayBackgroundMusic reads it and would return
            // while it is still 1.
            setSavedInt(kMusicOffKey, 0);
            tryPlayBackgroundMusic();
        } else {
            setSavedInt(kMusicOffKey, 1);
            engine::AudioEngine* audio = engine::AudioEngine::getInstance();
            // Without an id there is no single track to stop, so all audio is stopped.
            if (musicId == -1) {
                audio->stopAll();
            } else {
                audio->stop(musicId);
            }
        }
        refresh();
        break;
    case kQuitTag:
        playSound("tf_win_pet");
        quit();
        break;
    case kInboxTag:
        if (getParent() != nullptr) {
            if (LayerInbox* inbox = LayerInbox::create()) {
                // Added to the parent, not to this popup as the language picker is, so the inbox
                // does not go away with the settings.
                getParent()->addChild(inbox, 0, "LayerInbox");
            }
        }
        break;
    default:
        break;
    }
}

void LayerSettings::quit()
{
    engine::Node* holder = getParent();
    if (holder == nullptr) {
        return;
    }
    if (type == kFromHomeMap) {
        if (LayerQuitGame* confirm = LayerQuitGame::create()) {
            holder->addChild(confirm, 0, "LayerQuitGame");
        }
        return;
    }
    // The holder was taken before this, so adding the prompt does not depend on the popup still
    // having a parent.
    close();
    // Leaving the level loses what it collected: then the player is asked to give it up.
    const bool collected = LayerGiveUpConfirm::show() || NodeMonkeyRunTickets::count > 0;
    // One ticket is enough to get the give-up prompt, even if show returns false.
    if (!collected) {
        playSound("tf_win_pet");
        if (LayerQuitLevel* confirm = LayerQuitLevel::create()) {
            holder->addChild(confirm, 0, "LayerQuitLevel");
        }
    } else if (LayerGiveUpConfirm* confirm = LayerGiveUpConfirm::create()) {
        holder->addChild(confirm, 0, "LayerConfireQuitLevel");
    }
}
