#include "hub/GuideStep.h"

#include "common/SavedSettings.h"
#include "common/TextTable.h"
#include "common/Language.h"

int GuideCounter::value() const
{
    if (!key.empty()) {
        return getSavedInt(key.c_str(), 0);
    }
    return read != nullptr ? read() : 0;
}

void GuideCounter::store(int value) const
{
    if (!key.empty()) {
        setSavedInt(key.c_str(), value);
    } else if (write != nullptr) {
        write(value);
    }
}

bool GuideStep::isDue() const
{
    // The exact previous value: a step whose predecessor never showed stays where it is.
    if (from >= 0 && counter.value() != from) {
        return false;
    }
    return condition == nullptr || condition();
}

bool GuideStep::advance() const
{
    if (!isDue()) {
        return false;
    }
    // Written as the step shows, before any tap: a step left by leaving the screen never returns.
    if (from >= 0) {
        counter.store(to);
    }
    return true;
}

std::string GuideStep::text() const
{
    switch (table) {
    case GuideTextTable::Main:
        return getStringById(row);
    case GuideTextTable::AsiaJourney:
        return TextTable::getString("europe_asia_journey.csv", row);
    case GuideTextTable::TreasureExpress:
        return TextTable::getString("europe_treasure_express.csv", row);
    case GuideTextTable::Jigsaw:
        return TextTable::getString("europe_flower_sale.csv", row);
    }
    return "";
}

int GuideStep::textPanelY(bool tall) const
{
    return tall && tallPanelY >= 0 ? tallPanelY : panelY;
}

engine::Vec2 GuideStep::handAt(bool tall) const
{
    return tall && tallHand ? tallHandOffset : handOffset;
}
