/*
 * Declares ready-made pictures of food and kitchenware, each returned as a canvas of its own, with
 * CrackerTin alone taking a ramp to set its colours.
 */
#pragma once

#include "city/rooms/kit/Assembly.h"

// What is cooked, served and drunk.
namespace Dovi::Art::City::Indoors {

Canvas RiceAndEgg();
Canvas IcedTea();
Canvas Soup();
Canvas FriedChicken();
Canvas Greens();
Canvas Fritters();
Canvas ChilliEggs();
Canvas Cake();
Canvas Coffee();
Canvas Condiments();
Canvas Tissues();
Canvas Bananas();
Canvas CrackerTin(const Ramp& paint);
Canvas Teapot();
Canvas Thermos();
Canvas RiceCooker();
Canvas Wok();
Canvas Stockpot();
Canvas GasBottle();
Canvas RiceSack();

} // namespace Dovi::Art::City::Indoors
