#pragma once

#include <string>

// The saved keys of the villas; those ending in a villa number take it in decimal.
namespace villa_keys {

constexpr const char* kStars = "top_star_num";
constexpr const char* kNewestVilla = "maxPetIndex";
constexpr const char* kPickedVilla = "villa2InIndex";
constexpr const char* kRedDot = "show_villa_red_dot";
constexpr const char* kGuideDone = "firstClearHouse";

inline std::string furniture(int villa)
{
    return "furnitureIndex_" + std::to_string(villa);
}

inline std::string unlocked(int villa)
{
    return "unlock_pet_" + std::to_string(villa);
}

inline std::string completed(int villa)
{
    return "complete_pet_" + std::to_string(villa);
}

inline std::string petX(int villa)
{
    return "villa_game_cat_pos_x_" + std::to_string(villa);
}

inline std::string petY(int villa)
{
    return "villa_game_cat_pos_y_" + std::to_string(villa);
}

} // namespace villa_keys
