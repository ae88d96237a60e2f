#pragma once

#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "stores/GameItem.h"

namespace engine {
class Camera;
class Event;
class Scene;
class SkeletonAnimation;
class Touch;
namespace ui {
class Button;
class LoadingBar;
class Text;
} // namespace ui
} // namespace engine

// The jackpot: a timed event of at most 48 hours whose board is a scene of its own. A ball waits
// at the top of a peg board; a drop (a free drop or 3500 coins) lets it fall through the pegs and
// the turning obstacles into one of nine slots or the hole under the centre, and the outcome pays
// at once. Around the board: a video that earns a free drop, a visitor whose good button fills a
// bar one step every three hours, the coin counter and a poll that delivers coin packs.
//
// The event's state is a handful of saved keys behind the static members; the board is the layer.
class GameJackpot : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(GameJackpot)

    // --- the event's state ------------------------------------------------------------------
    static constexpr int kRunSeconds = 172800;
    static constexpr const char* kEndTimeKey = "jackpot_endTime";
    static constexpr int kMaxTickets = 5;
    // The popup chain opens the board at most this often, and only with two free drops or more.
    static constexpr int kShowIntervalSeconds = 780;
    static constexpr int kDropPrice = 3500;

    // End of the current run; -1 until first read from "jackpot_endTime".
    static int endTime;

    static int secondsLeft();
    static int freeDrops();
    // Never below 0: spending more drops than are held leaves none, not a debt.
    static void addFreeDrops(int n);
    // "jackpot_ticket" capped at 5.
    static int tickets();
    // Adds to the capped count; the sum is stored as it is (readers cap it).
    static void addTickets(int n);
    // Five tickets or more become one free drop; the tickets beyond five go with them.
    static void exchangeTickets();
    static bool shouldShow();
    // Remembers when the chain opened it ("last_jack_showtime").
    static void markShown();
    // The board scene: a physics world, the board layer on it and the scene's camera.
    static engine::Scene* createScene();

    // --- rules of the board -----------------------------------------------------------------
    static constexpr int kOutcomeCount = 10;
    static constexpr int kHoleOutcome = 4;
    static constexpr int kFreeDropOutcome = 9;
    static constexpr int kPegCount = 42;
    // A drop that finds no outcome in this time (a ball resting on an obstacle, or gone off the
    // board) is refunded.
    static constexpr float kDropTimeoutSeconds = 12.0f;

    // The slot whose rectangle holds a scene point (the ball body's position), tested in the order
    // 0, 1, 2, 3, 5, 6, 7, 8; -1 for none. Slot 4 pays only through the hole.
    static int slotAt(const engine::Vec2& scenePoint);
    // Whether a board point (the ball node's position) has fallen into the centre hole.
    static bool inHole(const engine::Vec2& boardPoint);
    // How long the caught ball falls into the moving catcher: longer while the catcher is at the
    // hole or moving toward it.
    static float holeFallTime(float boxX, float previousBoxX);
    // The good bar's percent after `steps` steps.
    static float goodBarPercent(int steps);

    // --- the screen ---------------------------------------------------------------------------
    bool init() override;
    // The world the bodies of the board go into, and the camera that zooms toward the board.
    void attachWorld(engine::PhysicsWorld* world, engine::Camera* camera);

    void onDropButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onCloseOutcome(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onBackButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onGoodButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onVideoButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    bool onContactBegin(engine::PhysicsContact& contact);
    void onVideoWatched();
    void onShowCoinsStore();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    void update(float delta) override;
    // Pays outcome 0..9 and shows it.
    void showOutcome(int outcome);
    // The ball back on its start, the buttons ready.
    void resetBall();
    void checkBoughtCoins();
    void refreshTexts();

    bool isBusy() const { return _busy; }
    bool isResolved() const { return _resolved; }
    int lastOutcome() const { return _lastOutcome; }
    int randomBooster() const { return _randomBooster; }
    engine::Node* ball() const { return _ball; }
    engine::PhysicsBody* ballBody() const { return _ballBody.get(); }
    engine::Node* board() const { return _board; }
    engine::PhysicsWorld* world() const { return _world.get(); }
    engine::ui::Widget* dropButton() const { return _dropButton; }
    engine::ui::Widget* backButton() const { return _backButton; }
    engine::ui::Widget* goodButton() const { return _goodButton; }
    engine::ui::Widget* videoButton() const { return _videoButton; }
    engine::ui::Widget* closeButton() const { return _closeButton; }
    engine::Node* resultPopup() const { return _resultPopup; }
    engine::Node* freeDropView() const { return _freeDropView; }
    engine::Node* priceView() const { return _priceView; }
    engine::ui::Text* freeDropLabel() const { return _freeDropLabel; }
    engine::ui::LoadingBar* goodBar() const { return _goodBar; }
    engine::Node* pegLight(int peg) const;
    engine::Node* outcomePicture(int picture) const;

protected:
    GameJackpot() = default;
    ~GameJackpot() override;

private:
    // How the drop in flight was paid; saved, so that a drop the app did not live to finish is
    // given back when the board opens again.
    enum class Paid { Nothing = 0, FreeDrop = 1, Coins = 2 };

    // board
    void buildBoard();
    void addBody(engine::Node* node, engine::PhysicsBody* body, int tag);
    void addStaticBody(engine::Node* node, engine::PhysicsBody* body, int tag, float restitution);
    void startObstacles();
    void showDropCounter();
    void releaseBall();
    void refundDrop();
    void payOutcome(int outcome);
    void presentOutcome(int outcome);
    // effects
    void popIn(engine::Node* node, float delay, float overshoot);
    void playWinParticles();
    void throwConfetti();
    void addParticles(const char* file, const engine::Vec2& at, float scale, engine::Node* parent, int z);
    // panels
    void buildPanels();
    void setVideoLook();
    bool goodButtonResting() const;

    bool _busy = false;
    bool _resolved = false;
    bool _ballCaught = false;
    int _lastOutcome = -1;
    int _randomBooster = -1;
    float _prevBoxX = 0.0f;
    float _pollTimer = 0.0f;
    float _dropSeconds = 0.0f;
    bool _dropFalling = false;
    // Free drops earned by a video while a drop was under way: paid at once, shown after it.
    int _bonusDropsToShow = 0;
    engine::Vec3 _savedCameraPosition;
    engine::Camera* _camera = nullptr;
    engine::RefPtr<engine::PhysicsWorld> _world;
    std::vector<std::pair<engine::Node*, engine::RefPtr<engine::PhysicsBody>>> _bodies;

    engine::Node* _root = nullptr;
    engine::Node* _frame = nullptr;
    engine::Node* _board = nullptr;
    engine::Node* _ball = nullptr;
    engine::RefPtr<engine::PhysicsBody> _ballBody;
    engine::Node* _box = nullptr;
    engine::Node* _pegLights = nullptr;
    engine::ui::Widget* _dropButton = nullptr;
    engine::ui::Widget* _backButton = nullptr;
    engine::Node* _freeDropView = nullptr;
    engine::Node* _priceView = nullptr;
    engine::ui::Text* _freeDropLabel = nullptr;
    engine::Node* _resultPopup = nullptr;
    engine::Node* _resultPanel = nullptr;
    engine::ui::Widget* _closeButton = nullptr;
    engine::ui::Text* _rewardLabel = nullptr;
    engine::Node* _confettiHolder = nullptr;
    engine::ui::Widget* _goodButton = nullptr;
    engine::ui::LoadingBar* _goodBar = nullptr;
    engine::ui::Widget* _videoButton = nullptr;
    engine::SkeletonAnimation* _videoSkeleton = nullptr;
};
