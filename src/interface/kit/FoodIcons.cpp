// The pictures on a stall's menu cards.

#include "interface/kit/GeneratedSprite.h"
#include "interface/kit/PixelSkin.h"

namespace Dovi::UI::PixelSkin {

// clang-format off

Sprite BowlIcon() {
    // The six drawings here are all 16 rows of 16 letters, blank margin included, so one can
    // replace another without changing a card's proportions. PatternSprite takes the width from
    // the first row: a longer row is cut, and a shorter one leaves its right end unpainted. The
    // darker brown sits on the right and below, which gives the bowl its roundness.
    return MadeOnce([] { return PatternSprite("PixelSkinBowl", {
        "................",
        ".....w....w.....",
        "....w..w.w......",
        ".....w..w.w.....",
        ".......w........",
        "..oooooooooooo..",
        ".ojYYgjllYjgYjo.",
        "oYjllYYjllYYjYYo",
        "oooooooooooooooo",
        "onjnnnnnnnnnntto",
        ".onjnccnnccnnto.",
        ".onnnnnnnnnntto.",
        "..oonnnnnnttoo..",
        "....otttttto....",
        "....oooooooo....",
        "................",
    }); });
}

// The glass is pale blue with blue down its right side, and a short white streak on the left
// serves as the highlight. Outline rows above and below the white label keep it apart from the
// glass.
Sprite BottleIcon() {
    return MadeOnce([] { return PatternSprite("PixelSkinBottle", {
        "................",
        "......oooo......",
        "......obbo......",
        "......oooo......",
        ".....oGGGGo.....",
        "....oGwGGGbo....",
        "....oGwGGGbo....",
        "....oooooooo....",
        "....owwbwwwo....",
        "....owbbbwwo....",
        "....oooooooo....",
        "....oGwGGGbo....",
        "....oGGGGbbo....",
        "....obbbbbbo....",
        ".....oooooo.....",
        "................",
    }); });
}

// Slot edge letters shade the right and lower parts of the white mound, which would otherwise look
// flat. The two blank rows at top and bottom keep this low shape centred in the square.
Sprite RiceIcon() {
    return MadeOnce([] { return PatternSprite("PixelSkinRice", {
        "................",
        "................",
        "......oooo......",
        "....ooYYYYoo....",
        "...owYYjYYYwo...",
        "..owwwYwwYwwwo..",
        "..owwwwwwwwlwo..",
        ".owwlwwwwwwwwlo.",
        ".owwwwwwlwwwllo.",
        "oogwwwwwwwlllgoo",
        "olggllllllllgglo",
        ".ollccccccccllo.",
        "..oolllllllloo..",
        "....oooooooo....",
        "................",
        "................",
    }); });
}

// The light spot at the upper left and the dark brown along the right edge follow the same
// lighting as the bowl.
Sprite ChickenIcon() {
    return MadeOnce([] { return PatternSprite("PixelSkinChicken", {
        "................",
        "........ooooo...",
        ".......onjjnno..",
        "......onjYjnnno.",
        ".....onnjjnnnto.",
        ".....onnnnntnto.",
        ".....onntnnnnto.",
        ".....onnnnnntto.",
        ".....onnnnttto..",
        "....owotttooo...",
        "..oowwwooo......",
        ".owwwwo.........",
        ".owwwo..........",
        "..owlo..........",
        "...oo...........",
        "................",
    }); });
}

// Each ice cube is a 2 by 2 block of the glass colour, set one row pair below the other. The glass
// narrows by one pixel on each side near its foot.
Sprite TeaIcon() {
    return MadeOnce([] { return PatternSprite("PixelSkinTea", {
        "................",
        "................",
        "...oooooooooo...",
        "...oGwGGGGGGo...",
        "...oGnnnnnnGo...",
        "...oGnGGtttGo...",
        "...oGnGGtttGo...",
        "...oGnttGGtGo...",
        "...oGnttGGtGo...",
        "...oGntttttGo...",
        "...oGttttttGo...",
        "....oGttttGo....",
        "....oGGGGGGo....",
        ".....oooooo.....",
        "................",
        "................",
    }); });
}

// The straw stays in column 8, counted from 0, from its bend down to row 8, and interrupts the
// outline and rim so that it seems to stand in the glass.
Sprite JuiceIcon() {
    return MadeOnce([] { return PatternSprite("PixelSkinJuice", {
        "................",
        ".........oooo...",
        "........owwwwo..",
        ".ooo...owoooo...",
        "oYjYoooowoooo...",
        "ojYoGGGGwGGGo...",
        ".oooGYYYwYYGo...",
        "...oGYjjwjjGo...",
        "...oGYjjwjjGo...",
        "...oGYjjjjjGo...",
        "...oGjjjjjSGo...",
        "...oGjjjjSSGo...",
        "....oGjSSSGo....",
        "....oGGGGGGo....",
        ".....oooooo.....",
        "................",
    }); });
}

// clang-format on

} // namespace Dovi::UI::PixelSkin
