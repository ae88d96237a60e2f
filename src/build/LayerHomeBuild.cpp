#include "build/LayerHomeBuild.h"

#include "stores/SavedIntList.h"

namespace {

constexpr const char* kConfigKey = "build_config";
constexpr std::size_t kFirstGuideWord = 1;
constexpr std::size_t kButtonGuideWord = 36;

void loadOnce()
{
    if (LayerHomeBuild::configs.empty()) {
        LayerHomeBuild::loadConfigs();
    }
}

} // namespace

std::vector<int> LayerHomeBuild::configs;

void LayerHomeBuild::loadConfigs()
{
    configs = loadSavedIntList(kConfigKey, kMinWords);
}

void LayerHomeBuild::saveConfigs()
{
    saveSavedIntList(kConfigKey, configs);
}

bool LayerHomeBuild::isButtonGuideShown()
{
    loadOnce();
    return configs[kButtonGuideWord] > 0;
}

void LayerHomeBuild::setButtonGuideShown()
{
    loadOnce();
    configs[kButtonGuideWord] = 1;
    saveConfigs();
}

bool LayerHomeBuild::isFirstGuideShown()
{
    loadOnce();
    return configs[kFirstGuideWord] > 0;
}

void LayerHomeBuild::setFirstGuideShown()
{
    loadOnce();
    configs[kFirstGuideWord] = 1;
    saveConfigs();
}

bool LayerHomeBuild::needsButtonGuide()
{
    return false;
}
