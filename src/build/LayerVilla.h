#pragma once

#include <array>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class SkeletonAnimation;
class Sprite;
class Touch;
namespace ui {
class Text;
}
} // namespace engine

class SceneHome;
struct VillaData;

// The villa: once the home build is finished, the home map shows a large house interior in its
// place, panned with a finger, whose pieces of furniture are built one after another for stars,
// and where a pet lives that can be tapped and dragged. Five villas; finishing the newest one
// unlocks the next, and the villa selector switches between the unlocked ones.
//
// Saved: "top_star_num" (the stars of the home build and the villa), per villa v
// "furnitureIndex_v" (pieces built, always in order), "unlock_pet_v", "complete_pet_v" and the
// pet's place "villa_game_cat_pos_x_v" / "_y_v"; "maxPetIndex" (the newest villa),
// "villa2InIndex" (the villa picked for the next home map), "show_villa_red_dot" and
// "firstClearHouse" (the villa guide has run).
class LayerVilla : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerVilla)

    static constexpr int kVillaCount = 5;
    static const std::array<int, kVillaCount> pieceCounts;

    // The stars the player can spend on the home build and the villas; nothing clamps them.
    static int villaStars();
    static void setVillaStars(int stars);
    // Stars per piece of the villa shown (3 in villa 0, else 6), and of any villa.
    static int pieceStarCost();
    static int pieceStarCostOf(int villa);

    // Whether the home map shows the villa instead of the home build, and which villa (0..4);
    // both set by initVillaState.
    inline static bool villaOpen = false;
    inline static int villaIndex = 0;
    // The villa layer of the home map, from its creation until the next initVillaState.
    inline static LayerVilla* instance = nullptr;

    // Decides, at every build of the home map, whether the villa shows and which one.
    static void initVillaState();
    // The villa guide is due: the villa shows, more than 2 stars, the guide never ran.
    static bool shouldShowGuide();

    // The home map's touches, forwarded while the villa shows: a touch may grab the pet, drag it
    // or pan the map.
    void onTouchBegan(const engine::Vec2& location);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(const engine::Vec2& location);

    // Every widget of the villa: pieces and their parts by piece, the build button, the panel,
    // its confirm button, the pet and the backdrop, told apart by their tags.
    void onVillaTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onShowVillaView();
    void onTimerTick(float dt);

    // The build panel, opened and closed by the build button, a confirm or the villa guide.
    void openPanel();
    void closePanel();
    // Builds the next piece when the stars pay for it: the furniture index moves on and the stars
    // are spent in one saved step, then the star flight and the reveal play. False, and nothing
    // spent, when the stars are short or the villa is complete.
    bool buildNextPiece();
    // The star flight of a build and, after it, the reveal of the new piece and the next hint.
    void playBuildEffect();
    void refreshBuildHint();
    // Moves the view to the next piece: 1 at once, 2 over half a second.
    void focusNextPiece(int mode);
    void playPetIdle();
    void showPetSpeech();

    // Tags of the widgets that are not pieces.
    int buildButtonTag() const { return _pieceCount + 1; }
    int panelTag() const { return _pieceCount + 2; }
    int confirmTag() const { return _pieceCount + 3; }
    static constexpr int kPetTag = 100;
    static constexpr int kBackdropTag = 200;

    // The villa this layer shows (the villa shown when it was built).
    int villa() const { return _villa; }
    int pieceCount() const { return _pieceCount; }
    int furnitureIndex() const { return _furnitureIndex; }
    bool isPanelOpen() const { return _panelOpen; }
    bool isPetBusy() const { return _petBusy; }
    bool isSpeechBusy() const { return _speechBusy; }
    bool isDraggingPet() const { return _draggingPet; }
    float idleInterval() const { return _idleInterval; }
    engine::Node* map() const { return _map; }
    engine::Node* buttonHolder() const { return _buttonHolder; }
    engine::ui::Widget* buildButton() const { return _buildButton; }
    engine::Node* panelHolder() const { return _panelHolder; }
    engine::ui::Widget* panel() const { return _panel; }
    engine::ui::Widget* confirmButton() const { return _confirmButton; }
    engine::ui::Text* panelText() const { return _panelText; }
    engine::ui::Text* priceLabel() const { return _priceLabel; }
    engine::ActionTimeline* panelTimeline() const { return _panelTimeline.get(); }
    engine::SkeletonAnimation* pointer() const { return _pointer; }
    engine::ui::Widget* piece(int index) const;
    engine::Node* oldPiece(int index) const;
    // The extra part of the map named by a string-table entry, or null.
    engine::Node* extraPart(int entry) const;
    engine::Node* guidePicture(int index) const;
    engine::ui::Widget* petNode() const { return _petNode; }
    engine::SkeletonAnimation* petSkeleton() const { return _petSkeleton; }
    engine::ui::Text* speechLabel() const { return _speechLabel; }
    engine::ActionTimeline* speechTimeline() const { return _bubbleTimeline.get(); }
    engine::Sprite* starSprite(int index) const;

protected:
    LayerVilla() = default;
    ~LayerVilla() override;
    bool init() override;

private:
    const VillaData& data() const;
    SceneHome* home() const;
    // The home map takes touches (no animation runs on it); the villa acts on taps only then.
    bool inputOpen() const;
    void setInput(bool open);
    int readFurnitureIndex();
    engine::ui::Widget* bindVillaWidget(engine::Node* node, int tag);
    void setUpPieces();
    void setUpExtraParts();
    void setUpPet();
    void onPiecePressed(int tag);
    void onPieceCanceled(int tag);
    void onPieceReleased(int tag);
    void tintPiece(int tag, const engine::Color3B& colour);
    void bouncePiece(int tag);
    void releaseWidget(int tag);
    void showNotEnoughStars();
    void revealPiece();
    void popInPiece(engine::Node* button, float delay, bool small);
    void checkCompletion();
    void completeVilla();
    void petReaction();
    void storePetPosition();
    void loopPanelLater(int from, int to, float delay);

    int _villa = 0;
    int _pieceCount = 0;
    int _maxVilla = 0;
    int _furnitureIndex = 0;
    bool _panelOpen = false;
    bool _petBusy = false;
    bool _speechBusy = false;
    bool _firstStarLanded = false;
    bool _draggingPet = false;
    bool _placePetAtSpot = false;
    float _idleElapsed = 0.0f;
    float _idleInterval = 0.0f;

    engine::Node* _layout = nullptr;
    engine::Node* _map = nullptr;
    std::vector<engine::ui::Widget*> _pieces;
    std::vector<engine::Node*> _oldPieces;
    std::vector<engine::Node*> _extraParts;
    // The parts under the buttons of pieces (by piece), shown from a furniture index on.
    std::vector<std::pair<int, engine::Node*>> _buttonParts;
    engine::Node* _buttonHolder = nullptr;
    engine::ui::Widget* _buildButton = nullptr;
    std::vector<engine::Node*> _guidePictures;
    engine::Node* _panelHolder = nullptr;
    engine::ui::Widget* _panel = nullptr;
    engine::ui::Widget* _confirmButton = nullptr;
    engine::ui::Text* _panelText = nullptr;
    engine::ui::Text* _priceLabel = nullptr;
    engine::SkeletonAnimation* _pointer = nullptr;
    engine::ui::Widget* _petNode = nullptr;
    engine::SkeletonAnimation* _petSkeleton = nullptr;
    engine::Node* _speechBubble = nullptr;
    engine::ui::Text* _speechLabel = nullptr;
    engine::RefPtr<engine::ActionTimeline> _buttonHolderTimeline;
    engine::RefPtr<engine::ActionTimeline> _panelTimeline;
    engine::RefPtr<engine::ActionTimeline> _bubbleTimeline;
    engine::RefPtr<engine::ActionTimeline> _noticeTimeline;
    std::vector<engine::Sprite*> _stars;
};
