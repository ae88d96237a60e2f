#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

// The one overlay through which the game teaches its features: the steps the asia journey's
// screens call. Each entry point checks and advances the saved counter of its step, so a step
// is offered once per player, and returns true when it showed the step.
class LayerGuide : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerGuide)

    // The guide layer initialised last; the features reach the guide through it.
    static LayerGuide* instance;

    // Shows a step: its text and the nodes it points at (the first is pointed at).
    void showGuide(const std::string& text, int lineCount, int textPanelY, int handRotation,
                   const std::vector<engine::Node*>& targets, const engine::Vec2& handOffset);
    const std::vector<engine::Node*>& targets() const { return _targets; }
    const std::string& text() const { return _text; }

    // The asia journey's steps: its guide step 0..6, then its task and building guides.
    bool tryShowPatientJoinCompetition(engine::Node* target);
    bool tryShowLiveFinishClass(engine::Node* target);
    bool tryShowGrandmaRollBinding(engine::Node* target);
    bool tryShowPoundBankGoNowGuide(engine::Node* first, engine::Node* second);
    bool tryOdrAsiaBuildVoronoiGuide(engine::Node* first, engine::Node* second);
    bool tryNoiseDnaBuildRewardGuide(engine::Node* first, engine::Node* second);
    bool HostComboAsiaTaskGuide(engine::Node* target);
    bool tryShowAsiaSetHowGuide(engine::Node* target);

protected:
    LayerGuide() = default;
    ~LayerGuide() override;
    bool init() override;

private:
    bool showAsiaStep(int fromStep, int row, int lines, const std::vector<engine::Node*>& targets);

    std::vector<engine::Node*> _targets;
    std::string _text;
};
