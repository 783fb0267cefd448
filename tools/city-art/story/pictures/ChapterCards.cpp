/*
 * Paints the chapter cards, all 80 by 112 pixels. Four of them go through Looming and differ only
 * in the monster and two sky colours, so a change there alters all four; the arrival card builds
 * its own morning scene with a higher camera. Both routes fill a Stage first and let Backdrop
 * paint it.
 */
#include "story/pictures/Pictures.h"

#include "people/monsters/Monsters.h"
#include "story/kit/Backdrop.h"
#include "story/kit/Buildings.h"
#include "story/kit/Folk.h"
#include "story/kit/Plants.h"
#include "story/kit/Street.h"
#include "story/kit/Vehicles.h"

namespace Dovi::Art::Story {
namespace {

constexpr Camera CardView{.Eye = {0, 2, 0}, .Focal = 110, .Vanishing = {40, 92}, .Size = {80, 112}};

/// A chapter's temptation rising over the roofs, under a sky of its own colour.
Canvas Looming(const Canvas& temptation, Pixel zenith, Pixel glow) {
    Stage stage(CardView);
    Ground(stage, Paving);
    // At depth 40 the monster is behind every house, so the roofs can cover its base.
    stage.Cutout({0, 3.2f, 40}, temptation, 1);
    for (const Vec3 house : {Vec3(-7.5f, 0, 19), Vec3(7.6f, 0, 20), Vec3(0.5f, -0.6f, 34)})
        stage.Place(house, -house.x * 5, [&] { House(stage, {.Size = {6, 2.8f, 4}, .Lit = true}); });
    stage.Light({{0, 2, 15}, LampYellow * 1.4f, 8});
    stage.Light({{0, 2, 10}, LampYellow, 5});
    Person(stage, {0.6f, 0, 12}, {Headwear::Hair, Teal[2], Stance::Standing, 180});
    Hedge(stage, {-4, 0, 11}, {-2.6f, 0, 11}, 0.9f);
    Hedge(stage, {3, 0, 11}, {4, 0, 11}, 0.9f);
    Daylight light = Night({0, 1, 0.6f});
    light.Light.Sunlight = ToRgb(glow) * 0.45f;
    light.Light.Skylight *= 1.3f;
    // The sky runs from zenith at band 0, through an even mix at band 2, to full glow at band 4.
    for (std::size_t band = 0; band < light.Air.size(); ++band)
        light.Air[band] = Mix(ToRgb(zenith), ToRgb(glow), float(band) / 4);
    // Clouds borrow the sky one band further on, so this must follow the loop above, and Air needs
    // at least one more entry than Cloud.
    for (std::size_t tone = 0; tone < light.Cloud.size(); ++tone)
        light.Cloud[tone] = light.Air[tone + 1];
    return Backdrop(stage, light).Cloud({6, 50}, {50, 24}).Cloud({76, 34}, {44, 20}).Hills(14, 0.9f).Paint();
}

} // namespace

Canvas ArrivalCard() {
    // The eye is at 7 instead of 2, looking over the roofs, while the size is taken from CardView
    // to keep the cards equal.
    Stage stage({.Eye = {0, 7, 0}, .Focal = 110, .Vanishing = {40, 66}, .Size = CardView.Size});
    Ground(stage, Lawn);
    stage.Place({10, 0, 62}, -20, [&] { Mosque(stage); });
    for (const Vec3 house : {Vec3(9, 0, 36), Vec3(-10, 0, 38), Vec3(1, 0, 44), Vec3(-12, 0, 56)})
        AnyHouse(stage, house, -25);
    TreeLine(stage, {-32, 0, 80}, {32, 0, 80}, 8, 7);
    Hedge(stage, {-9, 0, 20}, {9, 0, 20}, 2.4f, Bougainvillea);
    stage.Cutout({-2.1f, 1.2f, 13}, DoviFromBehind(), 0.9f);
    return Backdrop(stage, Morning({-1, 0.7f, -0.6f})).Cloud({16, 36}, {60, 26}).Volcano({54, 20}, 70).Paint();
}

Canvas LoanCard() {
    // The second colour tints the direct light as well as the lower sky, so it recolours the whole
    // scene.
    return Looming(People::DanaKilatMonster(), Hex(0x241448), Hex(0xc858c0));
}

Canvas GamblingCard() {
    return Looming(People::GamblingBoss(People::Phase::Anticipation), Hex(0x40142c), Hex(0xfc9040));
}

Canvas DeceitCard() {
    return Looming(People::DeceitBoss(People::Phase::Anticipation), Hex(0x102c3c), Hex(0x70d8a8));
}

Canvas PyramidCard() {
    return Looming(People::PyramidBoss(People::Phase::Anticipation), Hex(0x141c54), Hex(0x78b0f0));
}

} // namespace Dovi::Art::Story
