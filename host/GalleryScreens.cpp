#include "GalleryScreens.h"

const std::vector<GalleryScreen>& galleryScreens()
{
    static const std::vector<GalleryScreen> screens = [] {
        std::vector<GalleryScreen> all;
        addLevelFlowScreens(all);
        return all;
    }();
    return screens;
}
