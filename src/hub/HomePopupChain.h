#pragma once

#include <functional>
#include <vector>

// The rule by which the home map shows its due popups: at most one per pass, at most three per
// visit, the first due row of a fixed table each time. A pass runs when the map settles and again
// each time a popup it chose closes ("check_show_layer"). Rows marked typed apply only when the
// map was not entered at start-up, so that start-up shows only the few popups that belong to it.
//
// The chain itself holds no state: the count of popups shown and whether a chosen popup is
// showing belong to the home scene and are passed in.
class HomePopupChain {
public:
    static constexpr int kMaxShown = 3;
    // Posted by the popups the chain opens as they go; the chain's next pass follows it.
    static constexpr const char* kPopupClosedNotice = "check_show_layer";

    // Posts the notice; popups call it just before they remove themselves.
    static void announcePopupClosed();

    struct Row {
        // Asks only after a start-up entry has been ruled out for typed rows: some tests count
        // themselves, and some show their guide as they answer.
        bool typed = false;
        std::function<bool()> due;
        // Nothing for rows whose test already showed what is due.
        std::function<void()> show;
    };

    // What the home scene keeps between passes.
    struct State {
        int fromType = 0;
        int shownTimes = 0;
        bool chainShown = false;
    };

    // The world around the chain during a pass.
    struct Context {
        bool rewardPending = false;          // a level-quest reward shows first
        std::function<bool()> guideVisible;  // a guide step is on screen (none: no guide)
        std::function<void()> releaseShield; // called before a row is chosen
    };

    // What the pass did, beside the row it showed.
    struct Outcome {
        int row = -1;                 // index into the rows, -1 when none showed
        bool releaseShield = false;   // the map takes touches again
        bool openLevelStart = false;  // nothing more is due after a win: on to the next level
    };

    explicit HomePopupChain(std::vector<Row> rows) : _rows(std::move(rows)) {}

    // One pass: updates the state and runs the action of the row chosen.
    Outcome runPass(State& state, const Context& context) const;
    // The first row due for that entry type, or -1; asks each row up to the first due one.
    int firstDueRow(int fromType) const;

    std::size_t rowCount() const { return _rows.size(); }

private:
    std::vector<Row> _rows;
};
