/*
 * Runs LayerVilla on the home map and checks which villa appears, how a piece is paid for and
 * revealed, what completing a villa changes, and how the pet and the map answer to touch.
 * showVilla writes the save, starts the map and returns the current villa; taps and drags then go
 * in as screen coordinates. Building saves the piece and the spent stars immediately, and the
 * stars' flight and the reveal follow over the next seconds. Many tests therefore check just
 * before and just after a moment in that sequence, which makes the order and the sizes of their
 * waits part of the test.
 */
#include <cmath>
#include <string>
#include <vector>

#include "BuildTestSupport.h"
#include "common/LabelText.h"
#include "common/Language.h"
#include "build/LayerVillaSelect.h"
#include "build/VillaData.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"

namespace {

// The map names its nodes after such numbers through name(); this one finds the villa and the next
// one the notice about missing stars.
constexpr int kVillaEntry = 188;
constexpr int kNoticeEntry = 854;

class VillaTest : public build_test::BuildTest {
protected:
    // The home map showing `villa` with `pieces` built and `stars` to spend; the villa is the
    // newest unless `newest` says otherwise.
    LayerVilla* showVilla(int villa, int pieces, int stars, int newest = -1)
    {
        openVillas();
        // A negative `newest` means that the shown villa is the newest. A higher one turns it into
        // an older villa, which completion treats differently.
        setSavedInt(villa_keys::kNewestVilla, newest < 0 ? villa : newest);
        for (int v = 0; v <= villa; ++v) {
            setSavedBool(villa_keys::unlocked(v).c_str(), true);
        }
        // The pick makes the map show this villa even when a newer one exists. It has to be saved
        // before the map runs, because the map reads it while setting up and then clears it.
        setSavedInt(villa_keys::kPickedVilla, villa);
        setFurniture(villa, pieces);
        setStars(stars);
        _home = runQuietHome();
        // The static instance belongs to the map just started, so a pointer from an earlier call
        // must not be used after another showVilla.
        return LayerVilla::instance;
    }
    SceneHome* home() const { return _home; }

    // Where a node of the villa stands on the screen.
    static engine::Vec2 onScreen(const engine::Node* node)
    {
        // A node's position is in its parent's space, so the parent does the conversion, not the
        // node.
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    void tapWidget(const engine::Node* node)
    {
        const engine::Vec2 at = onScreen(node);
        tapAt(at.x, at.y);
    }
    // Puts the pet in the middle of the screen, clear of the map's buttons; returns its place.
    static engine::Vec2 centrePet(LayerVilla* villa)
    {
        // The pet's position is set in map space, so the screen point is converted first. This
        // keeps it right wherever the map has been panned.
        const engine::Vec2 place = villa->map()->convertToNodeSpace(engine::Vec2(360, 700));
        villa->petNode()->setPosition(place);
        return place;
    }
    // Each touch event gets a frame of its own, and the whole distance is covered by a single
    // move.
    void drag(const engine::Vec2& from, const engine::Vec2& by)
    {
        touchDown(from.x, from.y);
        step();
        touchMove(from.x + by.x, from.y + by.y);
        step();
        touchUp(from.x + by.x, from.y + by.y);
        step();
    }

private:
    SceneHome* _home = nullptr;
};

// --- which villa the home map shows -------------------------------------------------------------

struct StateCase {
    // Area 1 of the home build has 15 items, so 15 means finished and 14 means one is missing.
    int builtInArea1;
    int newest;
    int picked;
    // Written as the completed flag of villa 4, the last one; the flags of the others are not
    // touched.
    bool allComplete;
    bool open;
    int villa;
};

class VillaState : public VillaTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(VillaState, TheFinishedHomeBuildOpensTheNewestOrThePickedVilla)
{
    const StateCase& c = GetParam();
    saveBuildState(1, 19, c.builtInArea1);
    setSavedInt(villa_keys::kNewestVilla, c.newest);
    setSavedInt(villa_keys::kPickedVilla, c.picked);
    setSavedBool(villa_keys::completed(4).c_str(), c.allComplete);
    setSavedBool(villa_keys::kRedDot, true);
    // Called directly without a map, which is why no villa instance may exist at the end.
    LayerVilla::initVillaState();
    EXPECT_EQ(LayerVilla::villaOpen, c.open);
    EXPECT_EQ(LayerVilla::villaIndex, c.villa);
    // The pick is used once; the first villa is always open and the red dot is seen.
    EXPECT_EQ(getSavedInt(villa_keys::kPickedVilla, 0), -1);
    EXPECT_TRUE(savedBool(villa_keys::unlocked(0)));
    EXPECT_FALSE(savedBool(villa_keys::kRedDot));
    EXPECT_EQ(LayerVilla::instance, nullptr);
}

// The villa index is worked out even while the home build is unfinished: 14 items with pick 2
// gives villa 2, not open. A pick wins over the newest villa, and it also opens a villa when the
// last one is complete, as pick 3 with newest 4 shows.
INSTANTIATE_TEST_SUITE_P(Table, VillaState,
                         ::testing::Values(StateCase{14, 0, -1, false, false, 0}, StateCase{15, 0, -1, false, true, 0},
                                           StateCase{15, 2, -1, false, true, 2}, StateCase{15, 2, 1, false, true, 1},
                                           StateCase{14, 0, 2, false, false, 2},
                                           // Every villa finished and none picked: the home build again.
                                           StateCase{15, 4, -1, true, false, 4}, StateCase{15, 4, 3, true, true, 3},
                                           // Strange saved villas show the nearest villa.
                                           StateCase{15, 9, -1, false, true, 4}, StateCase{15, 0, -7, false, true, 0}));

TEST_F(VillaTest, AFreshVillaShowsNothingBuiltAndPutsThePetOnItsFirstSpot)
{
    LayerVilla* villa = showVilla(0, 0, 0);
    ASSERT_NE(villa, nullptr);
    EXPECT_EQ(home()->getChildByName(name(kVillaEntry)), villa);
    // The villa takes the place of the home build; the map holds one or the other.
    EXPECT_EQ(home()->homeBuild(), nullptr);
    EXPECT_EQ(villa->pieceCount(), 24);
    for (int i = 0; i < villa->pieceCount(); ++i) {
        EXPECT_FALSE(villa->piece(i)->isVisible()) << i;
    }
    // Until a piece is built, its old version stands in its place.
    EXPECT_TRUE(villa->oldPiece(0)->isVisible());
    EXPECT_FALSE(villa->pointer()->isVisible());
    EXPECT_TRUE(villa->buttonHolder()->isVisible());
    EXPECT_EQ(villa->buttonHolder()->getPosition(), engine::Vec2(800, 320));
    // The guide picture follows the next piece to build, here index 0.
    EXPECT_TRUE(villa->guidePicture(0)->isVisible());
    EXPECT_FALSE(villa->guidePicture(1)->isVisible());
    EXPECT_EQ(villa->priceLabel()->getString(), "3");
    EXPECT_EQ(villa->map()->getPosition(), engine::Vec2(433, 792));
    EXPECT_EQ(villa->petNode()->getPosition(), engine::Vec2(550, 380));
    // The first spot is saved during setup, before anyone moves the pet.
    EXPECT_EQ(getSavedInt(villa_keys::petX(0).c_str(), 0), 550);
    EXPECT_EQ(getSavedInt(villa_keys::petY(0).c_str(), 0), 380);
}

TEST_F(VillaTest, ThePointerShowsAfterTheGuideWithStarsForMoreThanTwoPieces)
{
    // 12 stars pay for exactly two pieces of villa 1, which is not yet more than two; 13 is the
    // first count that shows the pointer.
    EXPECT_FALSE(showVilla(1, 0, 12)->pointer()->isVisible());
    // The second map starts in the same process, so the static state left by the first must be
    // cleared before it.
    build_test::resetBuildStatics();
    EXPECT_TRUE(showVilla(1, 0, 13)->pointer()->isVisible());
}

// --- building a piece ---------------------------------------------------------------------------

TEST_F(VillaTest, ABuildSpendsItsStarsWithThePieceThenFliesThemAndRevealsThePiece)
{
    LayerVilla* villa = showVilla(0, 0, 3);
    tapWidget(villa->buildButton());
    EXPECT_TRUE(villa->isPanelOpen());
    EXPECT_EQ(villa->panelText()->getString(), getStringById(304));
    // Opening the panel spends nothing; only the confirmation does.
    EXPECT_EQ(furniture(0), 0);

    // In the first villa a second tap on the build button confirms.
    const int placed = soundCount("tf_inv_place");
    tapWidget(villa->buildButton());
    EXPECT_FALSE(villa->isPanelOpen());
    // Piece and stars are saved on confirmation, before the first star has landed, so closing the
    // game during the show loses neither.
    EXPECT_EQ(furniture(0), 1);
    EXPECT_EQ(stars(), 0);
    EXPECT_FALSE(home()->isSnowy());
    // Three stars, 0.12 s apart, from the map's star counter to the build button.
    // The third star waits 0.24 s where they all start.
    const engine::Vec2 start = villa->starSprite(2)->getPosition();
    // At 0.1 s star 1 still waits for its 0.12 s. At 0.2 s it has left while star 2 waits for 0.24
    // s.
    stepSeconds(0.1f);
    EXPECT_NE(villa->starSprite(0)->getPosition(), start);
    EXPECT_EQ(villa->starSprite(1)->getPosition(), start);
    stepSeconds(0.1f);
    EXPECT_NE(villa->starSprite(1)->getPosition(), start);
    EXPECT_EQ(villa->starSprite(2)->getPosition(), start);
    // The piece costs 3, so the fourth star sprite stays unused.
    EXPECT_FALSE(villa->starSprite(3)->isVisible());

    stepSeconds(1.35f);
    // Each of the three stars adds one placing sound. 1.55 s have now passed since the
    // confirmation.
    EXPECT_EQ(soundCount("tf_inv_place"), placed + 3);
    EXPECT_FALSE(villa->buttonHolder()->isVisible());
    EXPECT_FALSE(home()->isSnowy());
    stepSeconds(0.1f);
    // isSnowy() turns true again between 1.55 and 1.65 s, before the piece appears. The reveal
    // follows by 1.85 s, the wait that later tests use to reach it.
    EXPECT_TRUE(home()->isSnowy());
    EXPECT_FALSE(villa->piece(0)->isVisible());
    stepSeconds(0.2f);
    EXPECT_TRUE(villa->piece(0)->isVisible());
    // The first piece replaces its old version a second later, without a fade.
    EXPECT_TRUE(villa->oldPiece(0)->isVisible());
    stepSeconds(1.05f);
    // 2.9 s after the confirmation, about one second into the reveal, the old version is gone.
    EXPECT_FALSE(villa->oldPiece(0)->isVisible());
    stepSeconds(0.3f);
    EXPECT_TRUE(villa->buttonHolder()->isVisible());
    // The holder comes back at the place of the second piece, with that piece's guide picture.
    EXPECT_EQ(villa->buttonHolder()->getPosition(), engine::Vec2(880, 780));
    EXPECT_TRUE(villa->guidePicture(1)->isVisible());
    EXPECT_FALSE(villa->guidePicture(0)->isVisible());

    killAndRestart();
    EXPECT_EQ(furniture(0), 1);
    EXPECT_EQ(stars(), 0);
}

TEST_F(VillaTest, TooFewStarsShowTheNoticeAndSpendNothing)
{
    LayerVilla* villa = showVilla(1, 0, 5);
    tapWidget(villa->buildButton());
    // The panel takes 0.75 s to open and its confirm button does not react before that.
    stepSeconds(0.8f);
    tapWidget(villa->confirmButton());
    EXPECT_EQ(stars(), 5);
    EXPECT_EQ(furniture(1), 0);
    engine::Node* notice = home()->getChildByName(name(kNoticeEntry));
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(childByEntry(notice, 856)->isVisible());
    auto* text = childByEntry<engine::ui::Text*>(childByEntry(notice, 858)->getChildByName("guide"), 280);
    EXPECT_EQ(text->getString(), splitTextIntoLines(getStringById(150), 3));
    EXPECT_FALSE(home()->isSnowy());
    // The notice keeps isSnowy() false for between 1.9 and 2.05 s, after which the map returns to
    // its earlier state.
    stepSeconds(1.9f);
    EXPECT_FALSE(home()->isSnowy());
    stepSeconds(0.15f);
    EXPECT_TRUE(home()->isSnowy());
    // A second shortage (in this villa a second tap on the build button confirms) plays the same
    // notice again.
    tapWidget(villa->buildButton());
    tapWidget(villa->buildButton());
    EXPECT_FALSE(home()->isSnowy());
    EXPECT_EQ(stars(), 5);
    int notices = 0;
    for (engine::Node* node : home()->getChildren()) {
        // Counting by name shows that the second shortage used the existing notice again instead
        // of adding another.
        notices += node->getName() == name(kNoticeEntry) ? 1 : 0;
    }
    EXPECT_EQ(notices, 1);
}

struct ButtonCase {
    int villa;
    bool secondTapBuilds;
};

class VillaBuildButton : public VillaTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(VillaBuildButton, ConfirmsOnASecondTapInSomeVillasAndOpensAgainInOthers)
{
    // 12 stars are enough for a piece in each villa of the table, so a missing build can only come
    // from how the button behaves.
    LayerVilla* villa = showVilla(GetParam().villa, 0, 12);
    tapWidget(villa->buildButton());
    tapWidget(villa->buildButton());
    EXPECT_EQ(furniture(GetParam().villa), GetParam().secondTapBuilds ? 1 : 0);
    // The two results exclude each other: either the second tap builds and closes the panel, or
    // nothing is built and the panel is open.
    EXPECT_EQ(villa->isPanelOpen(), !GetParam().secondTapBuilds);
}

INSTANTIATE_TEST_SUITE_P(Table, VillaBuildButton,
                         ::testing::Values(ButtonCase{0, true}, ButtonCase{1, true}, ButtonCase{2, false},
                                           ButtonCase{3, true}, ButtonCase{4, false}));

TEST_F(VillaTest, ATapElsewhereClosesThePanelAndAClosedPanelNeverReopensByItself)
{
    LayerVilla* villa = showVilla(2, 0, 12);
    tapWidget(villa->buildButton());
    // Before the panel has finished opening, a tap on the backdrop closes it.
    tapAt(360, 1000);
    EXPECT_FALSE(villa->isPanelOpen());
    // One second outlasts the 0.75 s opening, so an end of the opening that still took effect
    // would have moved the timeline by now. Resting on frame 175 shows that the closing played
    // out.
    stepSeconds(1.0f);
    EXPECT_EQ(villa->panelTimeline()->getCurrentFrame(), 175);
    EXPECT_FALSE(villa->panelTimeline()->isPlaying());
}

// --- completing a villa ---------------------------------------------------------------------------

TEST_F(VillaTest, CompletingTheNewestVillaUnlocksTheNextAndOpensTheSelectorsShow)
{
    LayerVilla* villa = showVilla(0, 23, 3);
    // The counter is set up before the build so that it catches a notification sent at any point
    // of the show.
    int* shown = countPosts("show_villa_view");
    // Builds directly, without the panel. With 23 of 24 pieces present this is the last one.
    ASSERT_TRUE(villa->buildNextPiece());
    stepSeconds(3.0f);
    EXPECT_FALSE(savedBool(villa_keys::completed(0)));
    // The 24th piece of the first villa waits 2 s before the view moves on.
    stepSeconds(1.0f);
    EXPECT_TRUE(savedBool(villa_keys::completed(0)));
    // Completion moves the newest villa from 0 to 1 and unlocks it, then asks for the selector
    // with its show flag set.
    EXPECT_EQ(getSavedInt(villa_keys::kNewestVilla, 0), 1);
    EXPECT_TRUE(savedBool(villa_keys::unlocked(1)));
    EXPECT_TRUE(savedBool(villa_keys::kRedDot));
    EXPECT_TRUE(ItemVillaButton::showVillaGift);
    EXPECT_EQ(*shown, 1);
    EXPECT_NE(home()->getChildByName(LayerVillaSelect::kNodeName), nullptr);
    EXPECT_FALSE(villa->buttonHolder()->isVisible());
}

TEST_F(VillaTest, CompletingTheLastVillaNeitherUnlocksNorShowsAndTheMapFallsBackToTheHomeBuild)
{
    // Villa 4 has 26 pieces, so one is missing, and 6 stars pay for it.
    LayerVilla* villa = showVilla(4, 25, 6);
    int* shown = countPosts("show_villa_view");
    ASSERT_TRUE(villa->buildNextPiece());
    stepSeconds(3.5f);
    EXPECT_TRUE(savedBool(villa_keys::completed(4)));
    // No villa follows index 4, so the newest stays where it is and there is nothing to announce.
    EXPECT_EQ(getSavedInt(villa_keys::kNewestVilla, 0), 4);
    EXPECT_FALSE(savedBool(villa_keys::kRedDot));
    EXPECT_FALSE(ItemVillaButton::showVillaGift);
    EXPECT_EQ(*shown, 0);

    killAndRestart();
    SceneHome* next = runHome();
    // The pick was used up by the first map. With the last villa complete and none picked, the
    // villas stay closed and the home build returns.
    EXPECT_FALSE(LayerVilla::villaOpen);
    EXPECT_EQ(next->getChildByName(name(kVillaEntry)), nullptr);
    EXPECT_NE(next->homeBuild(), nullptr);
}

TEST_F(VillaTest, CompletingAnOlderVillaAgainChangesNothing)
{
    // Villa 2 is the newest here, so villa 0 is an older villa that is shown because it was
    // picked.
    LayerVilla* villa = showVilla(0, 23, 3, 2);
    ASSERT_TRUE(villa->buildNextPiece());
    // The same 4 s are enough to complete villa 0 when it is the newest, so by now the completion
    // would have been saved.
    stepSeconds(4.0f);
    EXPECT_FALSE(savedBool(villa_keys::completed(0)));
    EXPECT_EQ(getSavedInt(villa_keys::kNewestVilla, 0), 2);
    EXPECT_EQ(home()->getChildByName(LayerVillaSelect::kNodeName), nullptr);
}

TEST_F(VillaTest, AFinishedVillaWhoseCompletionNeverRanCompletesWhenTheMapOpens)
{
    // The game closed during the show of the last piece.
    LayerVilla* villa = showVilla(0, 24, 0);
    // With 24 of 24 pieces there is no next piece to offer, so both the button and the panel stay
    // hidden.
    EXPECT_FALSE(villa->buttonHolder()->isVisible());
    EXPECT_FALSE(villa->panelHolder()->isVisible());
    // No build takes place in this test; setting up the map notices the full villa and runs the
    // completion itself.
    EXPECT_TRUE(savedBool(villa_keys::completed(0)));
    EXPECT_EQ(getSavedInt(villa_keys::kNewestVilla, 0), 1);
    EXPECT_TRUE(savedBool(villa_keys::unlocked(1)));
    EXPECT_NE(home()->getChildByName(LayerVillaSelect::kNodeName), nullptr);
    // Once complete it stays complete, and a tap on the build button's place builds nothing.
    EXPECT_FALSE(villa->buildNextPiece());
}

// --- the reveal of the new piece ----------------------------------------------------------------

TEST_F(VillaTest, TheEighthPieceOfTheFirstVillaFadesInAndPopsThePartsOfItsButton)
{
    // Seven built pieces are indices 0 to 6, so the next build is index 7, the eighth piece.
    LayerVilla* villa = showVilla(0, 7, 3);
    engine::Node* part801 = childByEntry(villa->piece(7), 801);
    engine::Node* part802 = childByEntry(villa->piece(7), 802);
    EXPECT_FALSE(part801->isVisible());
    ASSERT_TRUE(villa->buildNextPiece());
    // The reveal starts about 1.8 s after the build, and the extra 0.05 s lands inside the fade,
    // where the piece is visible but not yet opaque.
    stepSeconds(1.8f + 0.05f);
    // Piece 7 fades in at once, its parts pop small a second later.
    EXPECT_TRUE(villa->piece(7)->isVisible());
    EXPECT_LT(villa->piece(7)->getOpacity(), 255);
    EXPECT_FALSE(part801->isVisible());
    // The part is already scaled down to 0.52 while hidden, so it grows from there when it
    // appears.
    EXPECT_FLOAT_EQ(part801->getScaleX(), 0.52f);
    stepSeconds(1.0f);
    EXPECT_TRUE(part801->isVisible());
    EXPECT_TRUE(part802->isVisible());
    stepSeconds(0.6f);
    // 3.45 s after the build, both the growth of the part and the fade of the piece have ended at
    // their full values.
    EXPECT_FLOAT_EQ(part801->getScaleX(), 1.0f);
    EXPECT_EQ(villa->piece(7)->getOpacity(), 255);
    // Its old version fades out.
    EXPECT_FALSE(villa->oldPiece(7)->isVisible());
}

TEST_F(VillaTest, TheFourteenthPieceOfTheFirstVillaTakesPieceTwelveAway)
{
    LayerVilla* villa = showVilla(0, 13, 3);
    EXPECT_TRUE(villa->piece(12)->isVisible());
    ASSERT_TRUE(villa->buildNextPiece());
    // The new piece comes first and piece 12 goes about a second later, so both are visible for a
    // while.
    stepSeconds(1.85f);
    EXPECT_TRUE(villa->piece(13)->isVisible());
    stepSeconds(1.1f);
    EXPECT_FALSE(villa->piece(12)->isVisible());
    // And it stays away on the next map.
    build_test::resetBuildStatics();
    // The saved count of 14 alone must hide piece 12, because no reveal runs on this map.
    EXPECT_FALSE(showVilla(0, 14, 0)->piece(12)->isVisible());
}

TEST_F(VillaTest, PoppingPiecesGrowToTheirSizeAndTheirPartsShowWithThem)
{
    // Villa 3, piece 5 (the sixth): it pops after 0.4 s, its part 826 pops large after 0.6 s,
    // the other parts of the piece show at once.
    LayerVilla* villa = showVilla(3, 5, 6);
    // Unlike parts 801 and 802 above, these are asked from the villa by their number and not
    // looked up under the piece.
    engine::Node* popping = villa->extraPart(826);
    engine::Node* plain = villa->extraPart(830);
    EXPECT_FALSE(popping->isVisible());
    EXPECT_FALSE(plain->isVisible());
    ASSERT_TRUE(villa->buildNextPiece());
    // 0.05 s into the reveal: the plain part shows, while the piece still waits for its 0.4 s.
    stepSeconds(1.85f);
    EXPECT_TRUE(plain->isVisible());
    EXPECT_FALSE(villa->piece(5)->isVisible());
    EXPECT_FALSE(popping->isVisible());
    // 0.45 s into the reveal the piece has started, but part 826 waits until 0.6 s. The next 0.2 s
    // take it past that.
    stepSeconds(0.4f);
    EXPECT_TRUE(villa->piece(5)->isVisible());
    EXPECT_FALSE(popping->isVisible());
    stepSeconds(0.2f);
    EXPECT_TRUE(popping->isVisible());
    stepSeconds(0.6f);
    // The pop ends at the scale this piece has in its villa, 1.428 and not 1, and without any
    // leftover tilt.
    EXPECT_FLOAT_EQ(villa->piece(5)->getScaleX(), 1.428f);
    EXPECT_FLOAT_EQ(villa->piece(5)->getRotation(), 0.0f);
}

// --- the pet and the map ------------------------------------------------------------------------

struct DragCase {
    int villa;
    engine::Vec2 by;
    // Where the pet stops on each axis; NAN where it follows the finger.
    float stopX;
    // Set in the cases that drag up or down, while stopX is set in those that drag sideways.
    float stopY;
};

class VillaPetDrag : public VillaTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(VillaPetDrag, ThePetStaysInsideItsVillaAndItsPlaceIsSavedAsWholePoints)
{
    const DragCase& c = GetParam();
    LayerVilla* villa = showVilla(c.villa, 0, 0);
    // Kept to show that a drag beginning on the pet does not pan the map as well.
    const engine::Vec2 map = villa->map()->getPosition();
    const engine::Vec2 start = centrePet(villa);
    drag(onScreen(villa->petNode()), c.by);
    // NAN is unequal even to itself, so the free axis has to be found with std::isnan.
    const engine::Vec2 expected(std::isnan(c.stopX) ? start.x + c.by.x : c.stopX,
                                std::isnan(c.stopY) ? start.y + c.by.y : c.stopY);
    EXPECT_FLOAT_EQ(villa->petNode()->getPositionX(), expected.x);
    EXPECT_FLOAT_EQ(villa->petNode()->getPositionY(), expected.y);
    EXPECT_EQ(villa->map()->getPosition(), map);
    // The pet stands at the exact fractional place, but the save keeps whole numbers with the
    // fraction cut off, not rounded. The case with 10.75 and 20.5 checks this.
    EXPECT_EQ(getSavedInt(villa_keys::petX(c.villa).c_str(), 0), static_cast<int>(expected.x));
    EXPECT_EQ(getSavedInt(villa_keys::petY(c.villa).c_str(), 0), static_cast<int>(expected.y));
}

// The limits depend on the villa: x runs from -50 to 1550 in villa 0 and from -450 to 1950 in
// villa 1, and y from 30 to 1610 in villa 2. The 2000 point drags go well past them.
INSTANTIATE_TEST_SUITE_P(Table, VillaPetDrag,
                         ::testing::Values(DragCase{1, {2000, 0}, 1950, NAN}, DragCase{0, {2000, 0}, 1550, NAN},
                                           DragCase{0, {-2000, 0}, -50, NAN}, DragCase{1, {-2000, 0}, -450, NAN},
                                           DragCase{2, {0, -2000}, NAN, 30}, DragCase{2, {0, 2000}, NAN, 1610},
                                           DragCase{0, {10.75f, 20.5f}, NAN, NAN}));

TEST_F(VillaTest, PanningKeepsTheMapOverTheWholeScreen)
{
    LayerVilla* villa = showVilla(1, 0, 0);
    // With the map's anchor at its corner, villa 1 (2400 x 1584) pans within 720 - 2400 .. 0.
    villa->map()->setAnchorPoint(engine::Vec2(0, 0));
    villa->map()->setPosition(-800, -100);
    drag({360, 1000}, {5000, 5000});
    // A pull of 5000 stops at 0, where the map's left and bottom edges meet those of the screen.
    EXPECT_EQ(villa->map()->getPosition(), engine::Vec2(0, 0));
    drag({360, 1000}, {-5000, -5000});
    // The opposite limit is -1680 and -304, where the right and top edges of the map meet the 720
    // x 1280 screen.
    EXPECT_EQ(villa->map()->getPosition(), engine::Vec2(720 - 2400, 1280 - 1584));
    // From that limit the map goes to -1380 and -204, both inside the range, so it follows the
    // finger in full. A pan does not stay stuck after hitting a limit.
    drag({360, 1000}, {300, 100});
    EXPECT_EQ(villa->map()->getPosition(), engine::Vec2(720 - 2400 + 300, 1280 - 1584 + 100));
}

TEST_F(VillaTest, APetTapPlaysOneReactionAndOneSpeechAtATime)
{
    LayerVilla* villa = showVilla(0, 0, 0);
    centrePet(villa);
    tapWidget(villa->petNode());
    EXPECT_TRUE(villa->isPetBusy());
    const std::string reaction = villa->petSkeleton()->getCurrentAnimationName();
    // Either reaction may be chosen, so the test accepts both.
    ASSERT_TRUE(reaction == "dance" || reaction == "smile") << reaction;
    // The track entry is kept because a restart of the same animation would have the same name;
    // only a different entry would reveal it.
    engine::TrackEntry* playing = villa->petSkeleton()->getCurrent();
    EXPECT_TRUE(villa->isSpeechBusy());
    const std::string line = villa->speechLabel()->getString();
    EXPECT_FALSE(line.empty());

    stepSeconds(0.5f);
    tapWidget(villa->petNode());
    // Neither the reaction nor the speech starts again.
    EXPECT_EQ(villa->petSkeleton()->getCurrent(), playing);
    // 33 frames since the first release: the tap's own, half a second and the second tap's two.
    EXPECT_EQ(villa->speechTimeline()->getCurrentFrame(), 1 + 30 + 2);
    EXPECT_EQ(villa->speechLabel()->getString(), line);
    // About 2.1 s after the first tap the reaction is over and the pet is idle again.
    stepSeconds(1.6f);
    EXPECT_FALSE(villa->isPetBusy());
    EXPECT_EQ(villa->petSkeleton()->getCurrentAnimationName(), "idle1");
    stepSeconds(2.0f);
    EXPECT_FALSE(villa->isSpeechBusy());
}

TEST_F(VillaTest, ThePetsIdleChainRestartsOnItsTimer)
{
    LayerVilla* villa = showVilla(0, 0, 0);
    const float first = villa->idleInterval();
    // The first interval varies from run to run, so only its range is checked and the wait below
    // is derived from the actual value.
    EXPECT_TRUE(first > 6.8f && first < 10.2f) << first;
    auto idleStarts = [villa] {
        int count = 0;
        // Counts the recorded calls, since the current animation is named "idle1" both before and
        // after a restart.
        for (const auto& call : villa->petSkeleton()->getCalls()) {
            count += call.kind == engine::SkeletonAnimation::Call::Kind::SET_ANIMATION && call.name == "idle1" ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(idleStarts(), 1);
    // 0.6 s of the interval is counted as already past when the stepping starts, and 0.1 s is a
    // margin for the timer to fire. An interval of 8 s thus means a wait of 7.5 s.
    stepSeconds(first + 0.1f - 0.6f);
    EXPECT_EQ(idleStarts(), 2);
    // After the first restart the interval is a fixed value, so it can be compared directly.
    EXPECT_FLOAT_EQ(villa->idleInterval(), 16.833332f);
}

} // namespace
