#include "engine/ui/Layout.h"

#include "engine/ui/ImageView.h"

namespace engine::ui {

bool Layout::init()
{
    if (!Widget::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    // A panel is sized from outside, never by its content.
    ignoreContentAdaptWithSize(false);
    return true;
}

void Layout::setBackGroundColor(const Color3B& start, const Color3B& end)
{
    _backGroundColor = start;
    _backGroundEndColor = end;
}

void Layout::setBackGroundImage(const std::string& file, TextureResType type)
{
    _backGroundImage = file;
}

} // namespace engine::ui
