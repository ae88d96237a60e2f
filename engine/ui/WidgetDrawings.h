#pragma once

namespace engine::ui {

// Registers what the widgets draw into the frame's draw list (engine::DrawList): images, buttons
// with their state's image and title, texts, atlas and bitmap-font texts, loading bars, panels
// with their background and clipping, scroll views. Call once before capturing frames; calling
// again does no harm.
void addWidgetDrawings();

} // namespace engine::ui
