/*
 * Builds the light and sky colours for four hours of the day, each returned whole by value, and
 * adapts any of them for a room. The caller supplies the direction of the light, and the rest of
 * each hour is fixed here. From morning to sunset the sunlight gains red and loses blue, and haze,
 * clouds and mountains are tinted to match, so a change to one colour should be weighed against
 * the others of its hour.
 */
#include "story/kit/Daylight.h"

namespace Dovi::Art::Story {

Daylight Morning(Vec3 sun) {
    return {.Light = {.Sun = sun,
                      .Sunlight = {0.56f, 0.42f, 0.15f},
                      .Skylight = {0.58f, 0.67f, 0.85f},
                      .Bounce = {0.68f, 0.62f, 0.66f},
                      .Haze = Hue(0xb9dbe0),
                      .HazeDistance = 230},
            .Air = {Hue(0x3f7fcb), Hue(0x5aa2dc), Hue(0x8cc8e6), Hue(0xc4e6ea), Hue(0xf6f0d2)},
            .Cloud = {Hue(0x9bbce0), Hue(0xc2d6ec), Hue(0xe2e8f0), Hue(0xfffbe8)},
            .MountainShade = Hue(0x5b86ba),
            .MountainLit = Hue(0x86aec8)};
}

Daylight Afternoon(Vec3 sun) {
    return {.Light = {.Sun = sun,
                      .Sunlight = {0.64f, 0.42f, 0.08f},
                      .Skylight = {0.56f, 0.60f, 0.80f},
                      .Bounce = {0.70f, 0.56f, 0.60f},
                      .Haze = Hue(0xe2d2b8),
                      .HazeDistance = 220},
            .Air = {Hue(0x4578b8), Hue(0x62a0cc), Hue(0x9cc8d0), Hue(0xe8dfb8), Hue(0xfcd592)},
            .Cloud = {Hue(0xa0a4cc), Hue(0xd4bcc8), Hue(0xf8dcc0), Hue(0xfff6d8)},
            .MountainShade = Hue(0x7184b4),
            .MountainLit = Hue(0xb0a8b8)};
}

Daylight Sunset(Vec3 sun) {
    return {.Light = {.Sun = sun,
                      .Sunlight = {0.82f, 0.44f, 0.02f},
                      .Skylight = {0.50f, 0.50f, 0.74f},
                      .Bounce = {0.60f, 0.44f, 0.60f},
                      .Haze = Hue(0xe8a08c),
                      .HazeDistance = 240},
            .Air = {Hue(0x37428a), Hue(0x6c5fa6), Hue(0xc97a9c), Hue(0xf8a472), Hue(0xffe08e)},
            .Cloud = {Hue(0x7a5c9c), Hue(0xb86c96), Hue(0xf6968a), Hue(0xffd69a)},
            .MountainShade = Hue(0x64548f),
            .MountainLit = Hue(0xc07c92)};
}

Daylight Night(Vec3 moon) {
    // The moon takes the sun's place, with a weak, bluish light. Haze closes in at 90, where the
    // daytime hours use 220 to 240.
    return {.Light = {.Sun = moon,
                      .Sunlight = {0.08f, 0.14f, 0.19f},
                      .Skylight = {0.20f, 0.25f, 0.46f},
                      .Bounce = {0.19f, 0.19f, 0.36f},
                      .Haze = Hue(0x2c3a6c),
                      .HazeDistance = 90},
            .Air = {Hue(0x12152f), Hue(0x1a2148), Hue(0x252f60), Hue(0x36447a), Hue(0x5a5a8c)},
            .Cloud = {Hue(0x232b58), Hue(0x2f3a6c), Hue(0x46558a), Hue(0x7484b0)},
            .MountainShade = Hue(0x1c2450),
            .MountainLit = Hue(0x2e3a6c)};
}

// The hour is taken by value, so the caller's copy stays as it was. Direction, haze colour and sky
// carry over for the view outside, but the light strengths are replaced outright: a night passed
// in gets the same indoor sunlight as a morning.
Daylight Indoors(Daylight outside) {
    // A reference into the copy, so the edits below land in what is returned.
    Mood& light = outside.Light;
    light.Skylight = {0.76f, 0.70f, 0.68f};
    light.Bounce = {0.70f, 0.57f, 0.57f};
    light.Sunlight = {0.55f, 0.48f, 0.22f};
    light.HazeDistance = 110;
    light.Beams = 0.1f;
    light.CornerReach = 0.55f;
    light.LineDistance = 22;
    light.Vignette = 0.24f;
    return outside;
}

} // namespace Dovi::Art::Story
