#pragma once

// Shared by the tests of the mini-game events: the widget fixture (a running scene, a fresh saved
// game, the shipped layouts and texts, a fixed clock) with every static of the events reset, and
// a scripted source of draws for the rules.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "common/GameClock.h"
#include "common/PopupSupport.h"
#include "common/StringTable.h"
#include "events/minigames/LayerMagicPair.h"
#include "events/minigames/LayerMonkeyRun.h"
#include "events/minigames/LayerMonkeyRunBuyComplete.h"
#include "events/minigames/LayerShellFloors.h"
#include "events/minigames/LayerTreasureExpress.h"
#include "events/minigames/NodeMagicPairTickets.h"
#include "events/minigames/NodeMonkeyRunTickets.h"
#include "events/minigames/NodeTreasureExpressTicket.h"
#include "events/minigames/RandomDraw.h"
#include "stores/WidgetTestSupport.h"

namespace minigames_test {

// Hands out the given values in turn, then repeats the last one.
class ScriptedDraws {
public:
    explicit ScriptedDraws(std::vector<int> values) : _values(std::move(values)) {}
    int operator()()
    {
        const int value = _values.empty() ? 0 : _values[std::min(_next, _values.size() - 1)];
        ++_next;
        return value;
    }
    std::size_t taken() const { return _next; }

private:
    std::vector<int> _values;
    std::size_t _next = 0;
};

inline RandomDraw scripted(ScriptedDraws& draws)
{
    return [&draws] { return draws(); };
}

inline void resetMiniGameStatics()
{
    LayerMagicPair::endTime = -1;
    LayerMonkeyRun::endTime = -1;
    LayerMonkeyRun::isRestart = false;
    NodeMagicPairTickets::count = 0;
    NodeMonkeyRunTickets::count = 0;
    LayerMonkeyRunBuyComplete::type = LayerMonkeyRunBuyComplete::kMagicPair;
    LayerShellFloors::endTime = -1;
    LayerTreasureExpress::endTime = -1;
    LayerTreasureExpress::configs.clear();
    NodeTreasureExpressTicket::count = 0;
}

// A clock that reads the given values in turn, then repeats the last.
using ScriptedClock = ScriptedDraws;

class MiniGameTest : public stores_test::WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        resetMiniGameStatics();
    }
    void TearDown() override
    {
        resetMiniGameStatics();
        WidgetTest::TearDown();
    }

    // Starts the magic pair now, as the event scheduler does.
    static void startMagicPair()
    {
        LayerMagicPair::endTime = gameClockSeconds() + LayerMagicPair::kRunSeconds;
        LayerMagicPair::startEvent();
    }
    static void startMonkeyRun() { LayerMonkeyRun::startEvent(); }

    // The first child of `parent` of the class, or null.
    template <typename T>
    static T* childOfType(const engine::Node* parent)
    {
        for (engine::Node* child : parent->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) {
                return found;
            }
        }
        return nullptr;
    }
    template <typename T>
    static int countOfType(const engine::Node* parent)
    {
        int count = 0;
        for (engine::Node* child : parent->getChildren()) {
            count += dynamic_cast<T*>(child) != nullptr ? 1 : 0;
        }
        return count;
    }

    static int now() { return gameClockSeconds(); }
    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

    static std::string labelText(const engine::Node* label)
    {
        auto* text = dynamic_cast<const engine::ui::Text*>(label);
        return text != nullptr ? text->getString() : "<no label>";
    }
    static engine::Node* named(const engine::Node* parent, int entry) { return childByEntry(parent, entry); }
};

} // namespace minigames_test
