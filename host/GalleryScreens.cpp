/*
 * Builds the table on the first call by letting eight functions append their screens in turn;
 * later calls return the same finished vector.
 */
#include "GalleryScreens.h"

const std::vector<GalleryScreen>& galleryScreens()
{
    static const std::vector<GalleryScreen> screens = [] {
        std::vector<GalleryScreen> all;
        addLevelFlowScreens(all);
        addHomeScreens(all);
        addStoreScreens(all);
        addDiceScreens(all);
        addMiniGameScreens(all);
        addWheelScreens(all);
        addMergeScreens(all);
        addBuildScreens(all);
        return all;
    }();
    return screens;
}
