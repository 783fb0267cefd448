/*
 * Offers small pictures for dressing a room, each returned by value as a Canvas for the caller to
 * place. A Ramp argument recolours the main body of the thing and leaves its fixed details alone;
 * functions without one give the same picture on every call.
 */
#pragma once

#include "city/rooms/kit/Assembly.h"

// Small things that people leave about.
namespace Dovi::Art::City::Indoors {

Canvas SleepingCat(const Ramp& fur);
Canvas Sandals(const Ramp& rubber);
Canvas Backpack(const Ramp& cloth);
Canvas Suitcase(const Ramp& shell);
Canvas Bucket(const Ramp& plastic);
Canvas Bin(const Ramp& plastic);
Canvas Broom();
Canvas Extinguisher();
Canvas Papers();
Canvas PaperStack();
Canvas OpenBook(const Ramp& cover);
Canvas BookPile();
Canvas Folder(const Ramp& card);
Canvas Pencils();
Canvas Calculator();
Canvas Stamp();
Canvas Laptop();
Canvas Monitor();
Canvas Till();
Canvas DeskLamp();
Canvas Globe();
Canvas Trophy();
Canvas Television();
Canvas Dispenser();
Canvas StandingFan();
Canvas AlmsBox(const Ramp& paint);
Canvas Gecko();
Canvas Helmet(const Ramp& paint);
Canvas ShoppingBasket(const Ramp& plastic);
Canvas Sparrow();
Canvas BottleCrate(const Ramp& plastic);
Canvas Cushion(const Ramp& cloth);
Canvas Bicycle(const Ramp& frame);

} // namespace Dovi::Art::City::Indoors
