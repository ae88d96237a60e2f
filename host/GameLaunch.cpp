#include "GameLaunch.h"

#include "level_flow/LaunchHandler.h"

std::unique_ptr<engine::Application> launchGame()
{
    auto game = std::make_unique<LaunchHandler>();
    game->launch();
    return game;
}
