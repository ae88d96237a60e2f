/*
 * Supplies the star-specific parts of a chest widget: its rules, the need after the perk and what
 * an opening takes. The count lives in saved settings and the need in a static, so both are shared
 * by all instances, and static callers can add stars without a widget.
 */
#include "stores/ItemStarChest.h"

#include <algorithm>

#include "common/EffectUtilities.h"
#include "common/SavedSettings.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/ParticleSystem.h"
#include "stores/ItemInventory.h"
#include "stores/SaturatingMath.h"

namespace {

constexpr const char* kCountKey = "star_chest_star";
constexpr const char* kStarParticles = "option/pla_bin_grandma.plist";
const engine::Vec2 kStarParticlePosition(-5.0f, -5.0f);
constexpr int kStarParticleZ = 100;
constexpr float kBumpScale = 0.92f;
constexpr float kBumpTime = 0.1f;

constexpr int kLevelChestNameEntry = 643;

} // namespace

const ChestWidget::Rules& ItemStarChest::rules() const
{
    static const Rules kRules{
    "ItemStarChestIcon",
    stringTableEntry(kLevelChestNameEntry),
    "les_checked/les_magic/chest_purple.skel",
    "les_checked/les_magic/chest_purple.atlas",
    kCountKey,
    "star_chest_guide",
    "refresh_star_chest",
    34,
    1,
    true,
    true,
    };
    return kRules;
}

int ItemStarChest::starNeeded = ItemStarChest::kBaseNeed;

int ItemStarChest::starCount()
{
    // No addition stores more than the base need: a strange saved count beyond it would leave the
    // chest full after every opening.
    return std::clamp(getSavedInt(kCountKey, 0), 0, kBaseNeed);
}

void ItemStarChest::addStars(int n)
{
    // With a need of 17 and 16 stars saved, adding 5 gives 21 and stores 17. The inner max keeps
    // the upper bound from falling below the lower one, which std::clamp requires.
    setSavedInt(kCountKey, std::clamp(saturatingAdd(starCount(), n), 0, std::max(starNeeded, 1)));
}

int ItemStarChest::needForPerk(int perk)
{
    // The share is taken in single precision and the rest in double: a perk of 10 leaves 17.
    const float share = static_cast<float>(perk) / -100.0f;
    // For a perk of 10 the float share is slightly beyond -0.1, so the product is just under 18
    // and the cast cuts it to 17. A perk of 100 gives 0, which the next line raises to 1.
    const int need = static_cast<int>(kBaseNeed * (static_cast<double>(share) + 1.0));
    return std::max(need, 1);
}

engine::Vec2 ItemStarChest::controlPointLeft(const engine::Vec2& from, const engine::Vec2& to)
{
    return ItemInventory::controlPointLeft(from, to);
}

bool ItemStarChest::init()
{
    if (!engine::Node::init()) {
        return false;
    }
    // The static need may still hold a value from an earlier widget, and updateNeed() does not
    // reset it when the perk is 0.
    starNeeded = kBaseNeed;
    return true;
}

int ItemStarChest::perk() const
{
    return ItemInventory::itemCount(kItemPerkStarChest);
}

int ItemStarChest::updateNeed(int perk)
{
    if (perk > 0) {
        starNeeded = needForPerk(perk);
    }
    starNeeded = std::max(starNeeded, 1);
    return starNeeded;
}

void ItemStarChest::lowerCount(bool beforePopup)
{
    // The star chest always takes its base of 20, whatever the perk lowered the need to.
    if (!beforePopup) {
        // Opening at a lowered need of 17 passes 17 - 20 = -3; starCount() reads a negative saved
        // count as 0.
        setCount(starCount() - kBaseNeed);
    }
}

void ItemStarChest::addOneStar()
{
    if (engine::Node* particles = addParticleEffect(layoutNode(), kStarParticles, kStarParticlePosition,
                                                    engine::Vec2(0.5f, 0.5f), 1.0f)) {
        particles->setLocalZOrder(kStarParticleZ);
    }
    addStars(1);
    refresh();
    if (engine::Node* button = chestButton()) {
        // Stars can land faster than the 0.2 second bump, so the running one is dropped and the
        // scale reset before the next starts.
        button->stopAllActions();
        button->setScale(1.0f);
        button->runAction(engine::Sequence::create(engine::ScaleTo::create(kBumpTime, kBumpScale),
                                                   engine::ScaleTo::create(kBumpTime, 1.0f), nullptr));
    }
}
