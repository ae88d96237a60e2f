#include "stores/ItemCoins.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "stores/ItemInventory.h"
#include "stores/PendingRewards.h"

namespace {

constexpr int kCoinPieces = 12;
constexpr int kCoinPieceEntry = 588;
constexpr int kCoinSpinLastFrame = 11;
constexpr int kCoinPieceZ = 11;
constexpr float kFlySeconds = 1.5f;
// Pieces leave one after another, 0.04 s apart, each held back 0 to 0.04 s more at random.
constexpr float kPieceSpacing = 0.04f;
constexpr float kPieceJitterStep = 0.02f;
constexpr int kPieceJitterSteps = 3;
// The rest of the amount comes a moment after the last piece can have landed.
constexpr float kRestAfterLast = 0.1f;
constexpr const char* kBurstSound = "tf_nec_plwomen";
constexpr const char* kFirstLandingSound = "tf_sho_globe";

} // namespace

engine::Vec2 ItemCoins::controlPointLeft(const engine::Vec2& from, const engine::Vec2& to)
{
    return ItemInventory::controlPointLeft(from, to);
}

void ItemCoins::showCoinsFlyEffect(engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to, int amount,
                                   bool credit)
{
    if (parent == nullptr) {
        // Nothing can fly without a place to fly in; the coins are not lost for that.
        addCoins(credit ? amount : 0);
        return;
    }
    const int share = amount / kCoinPieces;
    // Owed from now on: the pieces credit their shares as they land, and whatever a piece could not
    // credit (its parent went first) is credited when the last of them goes. A look-only flight
    // owes nothing.
    const std::shared_ptr<PendingReward> owed = credit ? PendingReward::create(kItemCoins, amount) : nullptr;
    playSound(kBurstSound);
    const std::string file = stringTableEntry(kCoinPieceEntry);
    float longestDelay = 0.0f;
    for (int i = 0; i < kCoinPieces; ++i) {
        engine::Node* piece = engine::CSLoader::createNode(file);
        engine::ActionTimeline* spin = engine::CSLoader::createTimeline(file);
        piece->runAction(spin);
        spin->gotoFrameAndPlay(0, kCoinSpinLastFrame, true);
        parent->addChild(piece, kCoinPieceZ);
        piece->setRotation(static_cast<float>(std::rand() % 360));
        piece->setPosition(from);
        piece->setVisible(false);

        engine::BezierConfig path;
        path.endPosition = to;
        path.controlPoint_1 = controlPointLeft(from, to);
        path.controlPoint_2 = controlPointLeft(from, to);
        const float delay =
            static_cast<float>(i) * kPieceSpacing + static_cast<float>(std::rand() % kPieceJitterSteps) * kPieceJitterStep;
        longestDelay = std::max(longestDelay, delay);
        const bool first = i == 0;
        piece->runAction(engine::Sequence::create(
            engine::Show::create(), engine::DelayTime::create(delay), engine::BezierTo::create(kFlySeconds, path),
            engine::CallFunc::create([owed, share, first] {
                if (owed) {
                    owed->pay(share);
                }
                if (first) {
                    playSound(kFirstLandingSound);
                }
            }),
            engine::RemoveSelf::create(), nullptr));
    }
    engine::Node* restTimer = engine::Node::create();
    parent->addChild(restTimer, 0);
    restTimer->runAction(engine::Sequence::create(
        engine::DelayTime::create(longestDelay + kRestAfterLast + kFlySeconds),
        engine::CallFunc::create([owed] {
            if (owed) {
                owed->payRest();
            }
        }),
        engine::RemoveSelf::create(), nullptr));
}
