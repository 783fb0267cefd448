#pragma once

#include "city/streets/kit/Brush.h"

namespace Dovi::Art::City::Outdoor {

/// The small things of daily life, drawn pixel by pixel.
Canvas SleepingCat(const Ramp& fur);
Canvas Hen(const Ramp& feathers);
Canvas Pigeon();
Canvas BirdCage();
Canvas Sandals(const Ramp& paint);
Canvas Broom();
Canvas GasBottle();
Canvas WaterBottle();
Canvas CrackerTin(const Ramp& paint);
Canvas Sack(const Ramp& contents);
Canvas Stool(const Ramp& paint);
Canvas Bucket(const Ramp& paint);
Canvas Bin(const Ramp& paint);
Canvas AirConditioner();
Canvas WaterTank(const Ramp& paint);
Canvas Aerial();
Canvas Cups();
/// Strips of sachets hanging side by side.
Canvas Sachets(int strips);
/// A basket heaped with round fruit.
Canvas FruitBasket(const Ramp& fruit);
Canvas Bananas();
Canvas ChipsBag(const Ramp& label);
Canvas Greens();
Canvas Watermelons();
Canvas Crate(const Ramp& contents);
Canvas Kettle();

} // namespace Dovi::Art::City::Outdoor
