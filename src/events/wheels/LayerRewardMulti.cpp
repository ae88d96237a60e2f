/*
 * Counts the drops per item kind, pays them into the inventory in one go, and only then plays the
 * display. The counts have to be in through addDrop before show runs; show pays them, puts one
 * icon per kind on the board and hangs a hidden twin of each on the popup's parent. After a delay
 * fly sends the twins along a curve, and the last one to land calls finish, which refreshes the
 * season pass labels and closes the popup. The popup therefore needs a parent before show, since
 * without one there are no twins and the timer calls finish directly.
 */
#include "events/wheels/LayerRewardMulti.h"

#include "common/Language.h"
#include "common/LabelText.h"
#include "common/NodeUtilities.h"
#include "common/PlatformBridge.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Text.h"
#include "events/wheels/LayerFarmPass.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLayoutEntry = 1819;
constexpr int kTitleEntry = 9;
constexpr int kSeasonPassEntry = 168;
constexpr int kOpenTo = 20;
constexpr float kIconScale = 0.8f;
constexpr float kLandedScale = 0.3f;
constexpr float kBoardDrop = -65.0f;
constexpr int kFlyingZ = 5;
constexpr int kRowLength = 6;
const engine::Vec2 kLanding(50.0f, 1175.0f);
constexpr float kTallLanding = 1335.0f;

} // namespace

bool LayerRewardMulti::init()
{
    if (!initWithLayout(kLayoutEntry, false)) {
        return false;
    }
    playSound("tf_mem_infinite");
    engine::Node* title = childByEntry(layoutNode(), kTitleEntry);
    // Language 0 shows the title as an image and the other languages show the text label, so one
    // of the two is hidden.
    const bool firstLanguage = getLanguage() == 0;
    setVisibleIf(title != nullptr ? title->getChildByName("Image") : nullptr, firstLanguage);
    auto* label = textLabelOf(title);
    setVisibleIf(label, !firstLanguage);
    setLabelTextById(label, 17);
    _board = panel();
    return true;
}

void LayerRewardMulti::addDrop(GameItem kind, int amount)
{
    // The kind is used as an array index, so one outside the range is dropped here. Repeated drops
    // of a kind add up into one icon.
    if (kind >= 0 && kind < kGameItemKinds) {
        _counts[kind] += amount;
    }
}

int LayerRewardMulti::count(GameItem kind) const
{
    return kind >= 0 && kind < kGameItemKinds ? _counts[kind] : 0;
}

engine::Vec2 LayerRewardMulti::slotPosition(int j, int g)
{
    const float b = kSpacing;
    // With an even count no item stands in the middle, so the row moves by half a spacing: 3 kinds
    // stand at -120, 0, 120 and 4 kinds at -180, -60, 60, 180.
    const float evenShift = g % 2 == 0 ? b / 2.0f : 0.0f;
    if (g <= kRowLength) {
        return {b * static_cast<float>(j - g / 2) + evenShift, 0.0f};
    }
    // Above 6 kinds the first 6 fill the upper row. The float term undoes the shift that g / 2
    // makes for the whole count: with g = 8, j = 0 gives -480 + 120 + 60 = -300 and j = 5 gives
    // 300.
    if (j < kRowLength) {
        return {b * static_cast<float>(j - g / 2) + b * static_cast<float>(g - kRowLength) / 2.0f + evenShift, 35.0f};
    }
    // The rest are centred by their own number, which has the same parity as g, so evenShift still
    // fits: with g = 8, items 6 and 7 stand at -60 and 60.
    return {b * static_cast<float>(j - (g - kRowLength) / 2 - kRowLength) + evenShift, -35.0f};
}

void LayerRewardMulti::show()
{
    {
        engine::UserDefault::Batch batch;
        for (int kind = 0; kind < kGameItemKinds; ++kind) {
            if (_counts[kind] > 0) {
                ItemInventory::addItem(static_cast<GameItem>(kind), _counts[kind]);
            }
        }
    }
    setVisible(true);
    playRange(timeline(), 0, kOpenTo, false);
    // slotPosition needs the total to centre the rows, so the kinds are counted before the first
    // icon is placed.
    int kinds = 0;
    for (int n : _counts) {
        kinds += n > 0 ? 1 : 0;
    }
    engine::Node* parent = getParent();
    int j = 0;
    for (int kind = 0; kind < kGameItemKinds; ++kind) {
        const int n = _counts[kind];
        if (n <= 0) {
            continue;
        }
        engine::Node* icon = ItemInventory::itemRewardNode(static_cast<GameItem>(kind), n, 5, true);
        if (icon != nullptr && _board != nullptr) {
            icon->setScale(kIconScale);
            icon->setName("item");
            icon->setPosition(slotPosition(j, kinds) + engine::Vec2(0.0f, kBoardDrop));
            _board->addChild(icon);
            _boardIcons.push_back(icon);
            // A node has one parent, so the flight needs a second node. It stays hidden until fly
            // has put it over its board icon.
            engine::Node* copy = ItemInventory::itemRewardNode(static_cast<GameItem>(kind), n, 5, true);
            if (copy != nullptr && parent != nullptr) {
                copy->setVisible(false);
                parent->addChild(copy, kFlyingZ);
                _flyingIcons.push_back(copy);
            }
        }
        ++j;
    }
    callLater(this, engine::CallFunc::create([this] { fly(); }), kFlightDelay);
    // Without twins the loop in fly has nothing to run and no landing would call finish, so the
    // popup would stay open.
    if (_flyingIcons.empty()) {
        callLater(this, engine::CallFunc::create([this] { finish(); }), kFlightDelay);
    }
}

void LayerRewardMulti::fly()
{
    const engine::Vec2 landing(kLanding.x, isTallScreen() ? kTallLanding : kLanding.y);
    for (std::size_t i = 0; i < _flyingIcons.size() && i < _boardIcons.size(); ++i) {
        engine::Node* copy = _flyingIcons[i];
        engine::Node* parent = copy->getParent();
        // The twin and the board icon have different parents, so the start point goes through
        // world space into the twin's own parent.
        const engine::Vec2 start = parent->convertToNodeSpace(_boardIcons[i]->convertToWorldSpaceAR(engine::Vec2::ZERO));
        copy->setPosition(start);
        copy->setScale(kIconScale);
        engine::BezierConfig path;
        path.endPosition = landing;
        path.controlPoint_1 = ItemInventory::controlPointRight(start, landing);
        path.controlPoint_2 = path.controlPoint_1;
        const bool last = i + 1 == _flyingIcons.size();
        // Flights last equally long and start 0.1 s apart, so the highest index lands last: with 8
        // twins that is 0.7 + 1.0 = 1.7 s after fly. The twins run on the popup's parent, and the
        // captured RefPtr keeps the popup alive until the landing callback has run.
        copy->runAction(engine::Sequence::create(
            engine::DelayTime::create(kFlightStagger * static_cast<float>(i)),
            engine::CallFunc::create([] { playSound("tf_sel_room"); }), engine::Show::create(),
            engine::Spawn::create(engine::BezierTo::create(kFlightSeconds, path),
                                  engine::ScaleTo::create(kFlightSeconds, kLandedScale), nullptr),
            engine::CallFunc::create([self = engine::RefPtr<LayerRewardMulti>(this), last] {
                if (last) {
                    self->finish();
                }
            }),
            engine::RemoveSelf::create(), nullptr));
    }
}

void LayerRewardMulti::finish()
{
    engine::Node* parent = getParent();
    if (auto* pass = dynamic_cast<LayerFarmPass*>(
            parent != nullptr ? parent->getChildByName(stringTableEntry(kSeasonPassEntry)) : nullptr)) {
        pass->updateLabels();
    }
    close();
}
