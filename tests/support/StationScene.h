/*
 * Builds a small playable scene in one call, in a fixed order: services and shared panels first,
 * then the two areas and the hall's doors, and last the seller, the things to pick up or use and
 * the player. These last ones all stand in the hall, at positions looked up by spot name.
 */
#pragma once

#include "scenes/chapters/HandBuiltArea.h"
#include "scenes/pieces/Pieces.h"
#include "scenes/pieces/WorldPieces.h"

namespace Dovi::Testing {

/// The station and its forecourt with no chapter running: every piece of the framework, on its own.
inline void BuildStationScene() {
    using namespace Authored;
    const HandBuiltArea hall("Dalam stasiun"), forecourt("Depan stasiun");
    AddWorldServices();
    AddDialogueBox();
    AddFadeCard();
    AddAtmPanel();
    AddTravelConfirmation();
    hall.Build();
    forecourt.Build();
    hall.BuildDoors();

    AddNpc(Person::BuSiti, hall.Spot("Dimas"),
           Dialogue::MakeDialogue({
               {.SpeakerName = "Bu Siti", .Text = "Baru turun dari kereta, Nak? Pasti lapar."},
               {.SpeakerName = "Bu Siti",
                .Text = "Mau yang mana?",
                .Choices = {{.ChoiceText = "Nasi ayam", .NextLineIndex = 2, .MoneyCost = 22'000},
                            {.ChoiceText = "Bakso", .NextLineIndex = 2, .AffinityChange = 10, .MoneyCost = 12'000}}},
               {.SpeakerName = "Bu Siti", .Text = "Selamat makan!"},
           }));
    AddCat(hall.Spot("Cat"));
    AddCoin(hall.Spot("Coin"));
    AddVoucher(hall.Spot("Voucher"));
    AddAtm(hall.Spot("Atm"));
    AddPlayer(hall.Spawn());
}

} // namespace Dovi::Testing
