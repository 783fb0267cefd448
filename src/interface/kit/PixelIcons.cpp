// The skin's icons.

#include "interface/kit/GeneratedSprite.h"
#include "interface/kit/PixelSkin.h"

namespace Dovi::UI::PixelSkin {

// clang-format off

Sprite BoltIcon() {
    // Sizes in this set follow each drawing, so they differ. This one is 8 by 10 pixels, which at
    // a PixelScale of 3 makes 24 by 30 reference pixels.
    return MadeOnce([] { return PatternSprite("PixelSkinBolt", {
        "...ooooo",
        "..oYYYYo",
        "..oYYYo.",
        ".oYYYo..",
        ".oYYYooo",
        "oYYYYYYo",
        "ooooYYo.",
        "..oYYo..",
        "..oYo...",
        "..oo....",
    }); });
}

// The width is even, so the tip is two pixels wide and the shape mirrors exactly about its middle.
Sprite EntranceArrow() {
    return MadeOnce([] { return PatternSprite("PixelSkinEntranceArrow", {
        "..oooooo..",
        "..oSSSSo..",
        "..oSSSSo..",
        "..oSSSSo..",
        "oooSSSSooo",
        "oSSSSSSSSo",
        ".oSSSSSSo.",
        "..oSSSSo..",
        "...oSSo...",
        "....oo....",
    }); });
}

// The tail takes the last three of the 12 rows. The dots in the fifth row are therefore centred on
// the bubble's body, not on the whole sprite; their columns 4, 7 and 10 are even about the centre
// column 7.
Sprite SpeechBubble() {
    return MadeOnce([] { return PatternSprite("PixelSkinSpeechBubble", {
        "..ooooooooooo..",
        ".occccccccccco.",
        "occccccccccccco",
        "occccccccccccco",
        "occckcckcckccco",
        "occccccccccccco",
        "occccccccccccco",
        ".occccccccccco.",
        "..occcooooooo..",
        "..occo.........",
        "..oco..........",
        "..oo...........",
    }); });
}

// Three bars of three rows and two transparent gaps make 11 rows. The background shows through the
// gaps.
Sprite MenuIcon() {
    return MadeOnce([] { return PatternSprite("PixelSkinMenu", {
        "oooooooooooo",
        "occcccccccco",
        "oooooooooooo",
        "............",
        "oooooooooooo",
        "occcccccccco",
        "oooooooooooo",
        "............",
        "oooooooooooo",
        "occcccccccco",
        "oooooooooooo",
    }); });
}

// The last written line is one pixel shorter than the others, which makes the strokes read as text
// and not as a grid.
Sprite NotebookIcon() {
    return MadeOnce([] { return PatternSprite("PixelSkinNotebook", {
        ".oooooooooo",
        "oSSocccccco",
        "oSSocccccco",
        "oSSocllllco",
        "oSSocccccco",
        "oSSocllllco",
        "oSSocccccco",
        "oSSoclllcco",
        "oSSocccccco",
        "oSSocccccco",
        "oSSollllllo",
        ".oooooooooo",
    }); });
}

// The space under the handle is transparent, so it takes the colour of whatever lies behind the
// icon.
Sprite BagIcon() {
    return MadeOnce([] { return PatternSprite("PixelSkinBag", {
        "....oooo....",
        "...oo..oo...",
        "...o....o...",
        ".oooooooooo.",
        "occcccccccco",
        "occcooooccco",
        "oooooYYooooo",
        "ollloooolllo",
        "occcccccccco",
        "olcccccccclo",
        ".oooooooooo.",
    }); });
}

// Neighbouring bars share an outline column: three bars of two pixels and four outlines make the
// width of 10. Each bar starts two rows higher than the one to its left.
Sprite ChartIcon() {
    return MadeOnce([] { return PatternSprite("PixelSkinChart", {
        "......oooo",
        "......oYYo",
        "...ooooYYo",
        "...oYYoYYo",
        "ooooYYoYYo",
        "oYYoYYoYYo",
        "oYYoYYoYYo",
        "oooooooooo",
    }); });
}

// The opening faces the upper right, and a single outline pixel forms the lower horn's tip.
Sprite CrescentIcon() {
    return MadeOnce([] { return PatternSprite("PixelSkinCrescent", {
        "..ooooo..",
        ".oYYYYoo.",
        "oYYYoo...",
        "oYYo.....",
        "oYYo....o",
        "oYYYooooo",
        ".oYYYYYo.",
        "..ooooo..",
    }); });
}

// The charcoal body keeps the outline and the screen apart, and three pale pixels in the screen's
// upper left corner act as a glint.
Sprite PhoneIcon() {
    return MadeOnce([] { return PatternSprite("PixelSkinPhone", {
        ".oooooo.",
        "okkkkkko",
        "okGGbbko",
        "okGbbbko",
        "okbbbbko",
        "okbbbbko",
        "okbbbbko",
        "okbbbbko",
        "okkkkkko",
        "okkcckko",
        "okkkkkko",
        ".oooooo.",
    }); });
}

// The hole is one transparent pixel. An odd width of 9 lets the hole and the one-pixel tip share
// the centre column.
Sprite PinIcon() {
    return MadeOnce([] { return PatternSprite("PixelSkinPin", {
        "..ooooo..",
        ".occccco.",
        "occooocco",
        "occo.occo",
        "occooocco",
        ".occccco.",
        "..occco..",
        "...oco...",
        "....o....",
    }); });
}

// The notch and the tip both need the centre column, so the width has to stay odd.
Sprite HeartIcon() {
    return MadeOnce([] { return PatternSprite("PixelSkinHeart", {
        ".oo...oo.",
        "occo.occo",
        "occcoccco",
        "occccccco",
        ".occccco.",
        "..occco..",
        "...oco...",
        "....o....",
    }); });
}

// Cream pixels separate the day marks, which would merge into lines at this size. The two rings
// rise above the header by a row.
Sprite CalendarIcon() {
    return MadeOnce([] { return PatternSprite("PixelSkinCalendar", {
        "..o....o..",
        "oocoooocoo",
        "oSoSSSSoSo",
        "oSSSSSSSSo",
        "occcccccco",
        "oclclclcco",
        "occcccccco",
        "oclclclcco",
        "occcccccco",
        "oooooooooo",
    }); });
}

// The one icon in this set without an outline: it is plain green, so its contrast depends entirely
// on the background.
Sprite CheckIcon() {
    return MadeOnce([] { return PatternSprite("PixelSkinCheck", {
        ".........ggg",
        "........gggg",
        ".......gggg.",
        "ggg...gggg..",
        "gggg.gggg...",
        ".ggggggg....",
        "..ggggg.....",
        "...ggg......",
    }); });
}

// clang-format on

} // namespace Dovi::UI::PixelSkin
