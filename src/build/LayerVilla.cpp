#include "build/LayerVilla.h"

#include "common/SavedSettings.h"
#include "engine/input/NotificationCenter.h"

namespace {

constexpr const char* kStarsKey = "top_star_num";
constexpr const char* kShowVillaViewNotice = "show_villa_view";
constexpr const char* kFirstPieceKey = "firstClearHouse";
constexpr int kStarsForGuideAbove = 2;

} // namespace

int LayerVilla::villaStars()
{
    return getSavedInt(kStarsKey, 0);
}

void LayerVilla::setVillaStars(int stars)
{
    setSavedInt(kStarsKey, stars);
}

void LayerVilla::initVillaState()
{
    villaOpen = false;
    instance = nullptr;
}

bool LayerVilla::shouldShowGuide()
{
    return villaOpen && villaStars() > kStarsForGuideAbove && !getSavedBool(kFirstPieceKey, false);
}

LayerVilla::~LayerVilla()
{
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    if (instance == this) {
        instance = nullptr;
    }
}

bool LayerVilla::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    setVisible(false);
    engine::NotificationCenter::getInstance()->addObserver(this, kShowVillaViewNotice, [this](engine::Ref*) {
        setVisible(true);
    });
    return true;
}
