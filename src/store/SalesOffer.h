#pragma once

#include "hub/ELayers.h"

// The rotating sale: from level 19 one sale pack at a time is offered for 30 minutes, then the
// game waits a day before the next. The kind offered is the one started least often (the lower
// kind on a tie). Static functions only; the state is saved at once.
enum ESalesType { kSaleType0 = 0, kSaleType1, kSaleType2, kSaleType3, kSaleType4, kSaleTypeCount };

class SalesOffer {
public:
    SalesOffer() = delete;

    static constexpr int kRunSeconds = 1800;
    static constexpr int kPauseSeconds = 86400;
    static constexpr int kMinimumLevel = 19;
    // The map layer of sale type t is 7 + t; its popup is added under string-table entry 174 + t.
    static constexpr ELayers kFirstMapLayer = kLayerSaleType0;
    static constexpr int kFirstNameEntry = 174;

    // Starts a new sale when one is due; true when it did. Called when the home map binds the
    // sale icon.
    static bool checkNewSale();
    // A new sale of the least-shown type, from now.
    static void reset();
    // Seconds to the end of the running sale, or -1.
    static int secondsLeft();
    // True once per sale while it runs: the home map's popup chain opens it.
    static bool shouldAutoShow();
    // Marks the sale as opened by itself and opens it.
    static void show();
    // Asks the home map for the popup of the current type (types 0..4 only).
    static void openSaleLayer();
    static int currentType();
    static int showCount(ESalesType type);
    static void addShowCount(ESalesType type);
};
