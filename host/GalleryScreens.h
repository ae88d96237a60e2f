#pragma once

#include <functional>
#include <string>
#include <vector>

class HostApp;

// One screen of the gallery: the saved game it is shown on, and how it is opened once the game's
// first scene is up, the way the game itself opens it (a notification posted, a layer added to
// its scene as the feature that owns it adds it).
struct GalleryScreen {
    // The section of the index page, and the picture's name within it.
    std::string group;
    std::string name;
    std::string title;
    // The saved current level the game starts on (1 starts in the play scene).
    int level = 500;
    // Before the game starts: the saved keys and the statics that give the screen its content.
    std::function<void()> prepare;
    // Once the first scene has come up; null shows that scene itself.
    std::function<void(HostApp& app)> open;
    // Frames from the opening to the picture: long enough for the opening animations to end.
    int frames = 90;
};

// Every screen of the gallery, grouped.
const std::vector<GalleryScreen>& galleryScreens();

// The groups' parts of the table, one source file each.
void addLevelFlowScreens(std::vector<GalleryScreen>& screens);
void addHomeScreens(std::vector<GalleryScreen>& screens);
void addStoreScreens(std::vector<GalleryScreen>& screens);
void addDiceScreens(std::vector<GalleryScreen>& screens);
void addMiniGameScreens(std::vector<GalleryScreen>& screens);
void addWheelScreens(std::vector<GalleryScreen>& screens);
void addMergeScreens(std::vector<GalleryScreen>& screens);
void addBuildScreens(std::vector<GalleryScreen>& screens);
