#include "events/dice/LayerJigsawEvent.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "common/NodeUtilities.h"
#include "stores/LayoutLookup.h"
#include "common/Sound.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Sprite3D.h"
#include "events/dice/LayerJigsawConvert.h"
#include "events/dice/LayerJigsawReward.h"
#include "level_flow/LayerRewardList2.h"
#include "level_flow/LayerRewardList3.h"
#include "stores/ItemCoins.h"
#include "stores/PendingRewards.h"

namespace {

constexpr float kRollSeconds = 1.4f;
// Whole turns the die makes before it rests: six about x, four about y and z.
constexpr float kTurnsX = 2160.0f;
constexpr float kTurnsYZ = 1440.0f;
constexpr float kFirstJumpSeconds = 1.0f;
constexpr float kFirstJumpHeight = 300.0f;
constexpr float kSecondJumpSeconds = 0.4f;
constexpr float kSecondJumpHeight = 70.0f;
constexpr float kRockShort = 0.13333334f;
constexpr float kRockLong = 0.18333334f;
constexpr float kRockDegrees = 10.0f;

constexpr int kRollPanelLeaveStart = 350;
constexpr int kRollPanelEmpty = 370;
constexpr int kTicketPanelShown = 20;

constexpr float kRevealStartRotation = 10.0f;
constexpr float kRevealScale = 1.05f;
constexpr float kRevealSeconds = 0.8f;
constexpr float kRevealTurnAfter = 0.4f;
constexpr float kRevealTurnSeconds = 0.2f;
constexpr float kRevealBackSeconds = 0.1f;

const engine::Vec2 kOffScreen(-1000.0f, -1000.0f);

float withinTurn(float degrees)
{
    return std::fmod(degrees, 360.0f);
}

} // namespace

void LayerJigsawEvent::roll()
{
    // Without a die there is nothing to roll, whatever the screen shows.
    if (_rolling || _closing || dice() < 1) {
        return;
    }
    _rolling = true;
    const int face = std::rand() % kFaces;
    {
        // The die is spent, its face kept and its prize owed in one write: a screen closed or a
        // process ended during the roll loses nothing.
        engine::UserDefault::Batch batch;
        addDice(-1);
        setLastFace(face);
        oweRollPrize(face);
    }
    rewardIndex = face;
    updateLabels();
    if (dice() < 1) {
        playRange(_rollPanelTimeline.get(), kRollPanelLeaveStart, kRollPanelEmpty, false);
        playRange(_ticketPanelTimeline.get(), 0, kTicketPanelShown, false);
    }
    playSound("tf_hos_bank");
    if (_rollButton != nullptr) {
        _rollButton->setEnabled(false);
    }
    if (_die != nullptr) {
        // Brought within one turn first, so that every roll spins the same whole turns before
        // it rests on its face.
        const engine::Vec3 now = _die->getRotation3D();
        const engine::Vec3 start(withinTurn(now.x), withinTurn(now.y), withinTurn(now.z));
        _die->setRotation3D(start);
        const engine::Vec3& rest = endRotations[static_cast<std::size_t>(face)];
        const engine::Vec3 target(kTurnsX + rest.x, kTurnsYZ + rest.y, kTurnsYZ + rest.z);
        _die->runAction(engine::EaseSineOut::create(
            engine::RotateBy::create(kRollSeconds, engine::Vec3(target.x - start.x, target.y - start.y, target.z - start.z))));
    }
    if (_dieHolder != nullptr) {
        _dieHolder->runAction(engine::Sequence::create(
            engine::JumpBy::create(kFirstJumpSeconds, engine::Vec2(), kFirstJumpHeight, 1),
            engine::JumpBy::create(kSecondJumpSeconds, engine::Vec2(), kSecondJumpHeight, 1), nullptr));
    }
    engine::Node* turner = _dieTurner != nullptr ? _dieTurner : static_cast<engine::Node*>(this);
    turner->runAction(engine::Sequence::create(
        engine::DelayTime::create(kRollSeconds),
        engine::RotateBy::create(kRockShort, engine::Vec3(0.0f, -kRockDegrees, 0.0f)),
        engine::RotateBy::create(kRockLong, engine::Vec3(0.0f, 2.0f * kRockDegrees, 0.0f)),
        engine::RotateBy::create(kRockShort, engine::Vec3(0.0f, -kRockDegrees, 0.0f)),
        engine::CallFunc::create([this] { showRollResult(); }), nullptr));
}

void LayerJigsawEvent::oweRollPrize(int face)
{
    _owed.reset();
    _convertRoll = false;
    const int item = rewardItems[static_cast<std::size_t>(face)];
    if (item != kPieceItem) {
        _owed = PendingReward::create(static_cast<GameItem>(item), item == kItemCoins ? LayerJigsawReward::kCoins : 1);
        return;
    }
    if (countPieces() < kPieces) {
        return;
    }
    if (!convertShown()) {
        // Shown once an event: the pieces of no value turn into its coins.
        setConvertShown(true);
        ItemCoins::addCoins(LayerJigsawConvert::kCoins);
        _convertRoll = true;
        return;
    }
    _owed = PendingReward::create(kItemCoins, LayerJigsawReward::kCoins);
}

void LayerJigsawEvent::showRollResult()
{
    _rolling = false;
    if (_rollButton != nullptr) {
        _rollButton->setEnabled(true);
    }
    engine::Node* parent = getParent();
    if (parent == nullptr) {
        return;
    }
    show2dDie();
    if (_convertRoll) {
        _convertRoll = false;
        if (LayerJigsawConvert* convert = LayerJigsawConvert::create()) {
            parent->addChild(convert, 0, "LayerJigsawConvert");
        }
        return;
    }
    if (LayerJigsawReward* reward = LayerJigsawReward::create()) {
        reward->takeOwed(std::move(_owed));
        parent->addChild(reward, 0, "LayerJigsawReward");
    }
}

namespace {

// What completing that many pieces pays: two rewards in the small popup at 5, three in the big
// one at 11 and 16.
struct MilestonePrize {
    int pieces;
    std::size_t count;
    std::array<std::pair<GameItem, int>, 3> drops;
};
constexpr MilestonePrize kMilestonePrizes[] = {
    {5, 2, {{{kItemBlueBall, 2}, {kItemExtraMoves, 1}, {kItemNone, 0}}}},
    {11, 3, {{{kItemLevelBooster, 1}, {kItemBlueBall, 3}, {kItemGlowworms, 1}}}},
    {16, 3, {{{kItemLevelBooster, 2}, {kItemExtraMoves, 2}, {kItemGlowworms, 1}}}},
};

const MilestonePrize* milestonePrize(int pieces)
{
    for (const MilestonePrize& prize : kMilestonePrizes) {
        if (prize.pieces == pieces) {
            return &prize;
        }
    }
    return nullptr;
}

} // namespace

void LayerJigsawEvent::revealRandomPiece()
{
    const int start = std::rand() % kPieces;
    int piece = -1;
    for (int i = 0; i < kPieces && piece < 0; ++i) {
        const int candidate = (start + i) % kPieces;
        piece = hasPiece(candidate) ? -1 : candidate;
    }
    if (piece < 0) {
        return;
    }
    std::vector<std::shared_ptr<PendingReward>> owed;
    int pieces = 0;
    {
        // The piece and the milestone it completes are saved in one write: the popup that comes
        // with the piece's animation only shows and pays what is already owed, and a process
        // ended before it opens finds the milestone owed at the next opening.
        engine::UserDefault::Batch batch;
        setPiece(piece, true);
        pieces = countPieces();
        if (const MilestonePrize* prize = milestonePrize(pieces)) {
            for (std::size_t i = 0; i < prize->count; ++i) {
                owed.push_back(PendingReward::create(prize->drops[i].first, prize->drops[i].second));
            }
        }
    }
    if (engine::Node* image = pieceImage(piece)) {
        image->setVisible(true);
        image->setScale(0.0f);
        image->setRotation(kRevealStartRotation);
        image->runAction(engine::Spawn::create(
            engine::ScaleTo::create(kRevealSeconds, kRevealScale),
            engine::Sequence::create(engine::DelayTime::create(kRevealTurnAfter),
                                     engine::RotateTo::create(kRevealTurnSeconds, -kRevealStartRotation),
                                     engine::RotateTo::create(kRevealBackSeconds, 0.0f), nullptr),
            nullptr));
    }
    callLater(this, engine::CallFunc::create([this] {
                  playSound("tf_dis_eighteenth");
                  updateLabels();
              }),
              kRevealSeconds);
    // The milestone waits for the piece on the screen's parent: a screen closed meanwhile does not
    // take the milestone with it, and one dropped unshown pays as it goes.
    engine::Node* parent = getParent() != nullptr ? getParent() : static_cast<engine::Node*>(this);
    callLater(parent, engine::CallFunc::create([parent, pieces, owed] { openMilestone(parent, pieces, owed); }),
              kRevealSeconds);
}

void LayerJigsawEvent::openMilestone(engine::Node* parent, int pieces,
                                     const std::vector<std::shared_ptr<PendingReward>>& owed)
{
    const MilestonePrize* prize = milestonePrize(pieces);
    if (parent == nullptr || prize == nullptr) {
        return;
    }
    const auto owedAt = [&owed](std::size_t i) { return i < owed.size() ? owed[i] : nullptr; };
    if (prize->count == 2) {
        if (LayerRewardList2* list = LayerRewardList2::create()) {
            for (std::size_t i = 0; i < prize->count; ++i) {
                list->addDrop(prize->drops[i].first, prize->drops[i].second, owedAt(i));
            }
            parent->addChild(list);
        }
        return;
    }
    if (LayerRewardList3* list = LayerRewardList3::create()) {
        for (std::size_t i = 0; i < prize->count; ++i) {
            list->addDrop(prize->drops[i].first, prize->drops[i].second, kOffScreen, owedAt(i));
        }
        parent->addChild(list);
    }
}
