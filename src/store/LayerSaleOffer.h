#pragma once

#include "store/OfferPopup.h"

// The popups of the sale types 0 to 3: a title, a few texts of "europe_sales.csv", a buy button
// that sends the type's purchase request and a close button. Each type is a subclass that names
// its layout, frames and texts.
class LayerSaleOffer : public OfferPopup {
public:
    struct Text {
        // The label: a child of the panel, or a child of that child (second is 0 when direct).
        int entry;
        int childEntry;
        int row;
        // 0 to set the text as it is, else the number of lines to break it into.
        int lines;
    };
    struct Look {
        int layoutEntry;
        int openingEndFrame;
        int closingFrames[2];
        int request;
        // Where the title's picture and label hang: under this panel child, or the panel itself.
        int titleHolderEntry;
        int titleRow;
        Text texts[2];
        int textCount;
    };

    static constexpr const char* kTextTable = "europe_sales.csv";

protected:
    LayerSaleOffer() = default;
    bool initWithLook(const Look& look);
    void onButtonReleased(int tag, engine::Node* button) override;

private:
    const Look* _look = nullptr;
};
