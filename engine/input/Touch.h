#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// One finger on the screen. Locations are in world (design) coordinates with the origin at the
// bottom-left; the "InView" forms are the same points with the origin at the top-left.
class Touch : public Ref {
public:
    static Touch* create(int id, float x, float y);

    int getID() const { return _id; }
    Vec2 getLocation() const { return _location; }
    Vec2 getPreviousLocation() const { return _previousLocation; }
    Vec2 getStartLocation() const { return _startLocation; }
    // The movement since the previous event of this touch.
    Vec2 getDelta() const { return _location - _previousLocation; }
    Vec2 getLocationInView() const;
    Vec2 getPreviousLocationInView() const;
    Vec2 getStartLocationInView() const;

    // A new location; the current one becomes the previous one.
    void moveTo(float x, float y);

private:
    Touch() = default;
    int _id = 0;
    Vec2 _location;
    Vec2 _previousLocation;
    Vec2 _startLocation;
};

} // namespace engine
