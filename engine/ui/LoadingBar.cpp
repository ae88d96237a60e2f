/*
 * Builds bars in two steps, construct then init, and takes a bar's natural size from its texture's
 * image. Loading a texture measures the widget again; the percent affects only the filled
 * fraction, never the size.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>

#include "engine/ui/ImageView.h"

namespace engine::ui {

LoadingBar* LoadingBar::create()
{
    auto* bar = new LoadingBar();
    if (bar->init()) {
        bar->autorelease();
        return bar;
    }
    delete bar;
    return nullptr;
}

LoadingBar* LoadingBar::create(const std::string& textureName, float percentage)
{
    return create(textureName, TextureResType::LOCAL, percentage);
}

LoadingBar* LoadingBar::create(const std::string& textureName, TextureResType type, float percentage)
{
    LoadingBar* bar = create();
    if (bar != nullptr) {
        bar->loadTexture(textureName, type);
        bar->setPercent(percentage);
    }
    return bar;
}

void LoadingBar::loadTexture(const std::string& textureName, TextureResType type)
{
    _textureFile = textureName;
    _textureSize = ImageView::imageSizeOf(textureName, type);
    updateSizeFromContent();
}

float LoadingBar::getFilledFraction() const
{
    // A percent of 50 gives 0.5, 100.5 gives 1 and -5 gives 0.
    return std::clamp(_percent / 100.0f, 0.0f, 1.0f);
}

} // namespace engine::ui
