#include "hub/LayerGuide.h"

#include "common/TextTable.h"
#include "events/dice/LayerAsiaJourney.h"

namespace {

constexpr const char* kAsiaTexts = "europe_asia_journey.csv";
constexpr int kTextPanelY = 640;
constexpr int kFirstTaskGuide = 0;
constexpr int kFirstBuildingGuide = 0;

} // namespace

LayerGuide* LayerGuide::instance = nullptr;

LayerGuide::~LayerGuide()
{
    if (instance == this) {
        instance = nullptr;
    }
}

bool LayerGuide::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    setVisible(false);
    instance = this;
    return true;
}

void LayerGuide::showGuide(const std::string& text, int, int, int, const std::vector<engine::Node*>& targets,
                           const engine::Vec2&)
{
    _text = text;
    _targets = targets;
    setVisible(true);
}

bool LayerGuide::showAsiaStep(int fromStep, int row, int lines, const std::vector<engine::Node*>& targets)
{
    if (LayerAsiaJourney::guideStep() != fromStep) {
        return false;
    }
    LayerAsiaJourney::setGuideStep(fromStep + 1);
    showGuide(TextTable::getString(kAsiaTexts, row), lines, kTextPanelY, 0, targets, engine::Vec2());
    return true;
}

bool LayerGuide::tryShowPatientJoinCompetition(engine::Node* target)
{
    return showAsiaStep(0, 54, 2, {target});
}

bool LayerGuide::tryShowLiveFinishClass(engine::Node* target)
{
    return showAsiaStep(1, 55, 2, {target});
}

bool LayerGuide::tryShowGrandmaRollBinding(engine::Node* target)
{
    return showAsiaStep(2, 56, 2, {target});
}

bool LayerGuide::tryShowPoundBankGoNowGuide(engine::Node* first, engine::Node* second)
{
    return showAsiaStep(3, 58, 2, {first, second});
}

bool LayerGuide::tryOdrAsiaBuildVoronoiGuide(engine::Node* first, engine::Node* second)
{
    return showAsiaStep(4, 59, 2, {first, second});
}

bool LayerGuide::tryNoiseDnaBuildRewardGuide(engine::Node* first, engine::Node* second)
{
    return showAsiaStep(5, 60, 2, {first, second});
}

bool LayerGuide::HostComboAsiaTaskGuide(engine::Node* target)
{
    if (LayerAsiaJourney::taskGuideIndex() != kFirstTaskGuide) {
        return false;
    }
    LayerAsiaJourney::setTaskGuideIndex(kFirstTaskGuide + 1);
    showGuide(TextTable::getString(kAsiaTexts, 57), 2, kTextPanelY, 0, {target}, engine::Vec2());
    return true;
}

bool LayerGuide::tryShowAsiaSetHowGuide(engine::Node* target)
{
    if (LayerAsiaJourney::buildingGuideIndex() != kFirstBuildingGuide) {
        return false;
    }
    LayerAsiaJourney::setBuildingGuideIndex(kFirstBuildingGuide + 1);
    showGuide(TextTable::getString(kAsiaTexts, 61), 2, kTextPanelY, 0, {target}, engine::Vec2());
    return true;
}
