#pragma once

#include "engine/core/math.h"

namespace engine {

/// A half-line through the world.
struct Ray {
    Vec3 origin{0, 0, 0};
    /// Of unit length.
    Vec3 direction{0, 0, 1};

    Vec3 at(float distance) const { return origin + direction * distance; }
};

/// How an orthographic camera looking along +z maps the world onto a picture. An oblique camera lifts what lies
/// further back: the picture's y rises by `oblique` for each unit of z, while upright things keep their height, so a
/// street seen from the side still shows its depth.
struct Projection {
    /// Where the camera stands; only x and y move the picture sideways, and z is where depth counts from.
    Vec3 position{0, 0, 0};
    /// Half the picture's height, in world units.
    float orthographicSize = 5;
    float oblique = 0;
    /// The picture, in pixels.
    Vec2 screen{1, 1};

    float pixelsPerUnit() const { return screen.y / (2 * orthographicSize); }
    /// How far in front of the camera a point lies; things further away are drawn first.
    float depth(Vec3 world) const { return world.z - position.z; }
    /// In the picture's pixels, y running down.
    Vec2 toScreen(Vec3 world) const;
    /// The map from the plane of a point at `depth` (world x and y) onto the picture.
    Affine planeToScreen(float depth) const;
    /// The point of the picture's pixel at the given depth.
    Vec3 toWorld(Vec2 pixel, float depth) const;
    /// Everything that is drawn at this pixel lies on this ray, which starts in the camera's plane.
    Ray ray(Vec2 pixel) const;
};

}  // namespace engine
