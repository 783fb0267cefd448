/*
 * Declares the story's pictures as functions without arguments that hand back a Canvas by value,
 * so a caller can ask for them in whatever order it likes without knowing how a scene is built.
 */
#pragma once

#include "common/Canvas.h"

namespace Dovi::Art::Story {

Canvas MenuTown();
Canvas MenuForeground();
Canvas Logo();
Canvas TrainCrossing();

Canvas Platform();
Canvas StationFront();
Canvas TrainWindow();

Canvas Market();
Canvas CafeStreet();
Canvas TownSquare();
Canvas Campus();
Canvas Park();

Canvas WarungFront();
Canvas WarungAtNight();
Canvas WarungRoom();
Canvas WarungKitchen();
Canvas WarungWelcome();
Canvas WarungServing();
Canvas WarungOffer();

Canvas KosYard();
Canvas KosAtNight();
Canvas KosRoom();
Canvas DimasAwake();
Canvas LoanOffer();

Canvas ArrivalCard();
Canvas LoanCard();
Canvas GamblingCard();
Canvas DeceitCard();
Canvas PyramidCard();

Canvas PromotionPoster();
Canvas Radio();
Canvas Evidence();

} // namespace Dovi::Art::Story
