/*
 * Turns letter grids into the town's small props: a cat, a spinning coin, a voucher, a cash
 * machine, an arrow and the emote bubbles. Each grid becomes a canvas, gets any extra drawing, and
 * is inked last so that the outline follows the finished shape. Animated props collect their
 * frames in a vector and join them in a row, in playing order. Emotes stay separate pictures, each
 * paired with its name by position.
 */
#include "people/props/Props.h"

#include "common/Lettering.h"
#include "people/cel/Inking.h"
#include "people/cel/Strip.h"

namespace Dovi::Art::People {

namespace {

// The empty pixel added on each side leaves the ink room to run round art that fills its grid to
// the edge. A 16 by 10 voucher is thus padded to 18 by 12.
Canvas Framed(const Canvas& sheet) {
    return Inked(sheet.Padded(1));
}

/// `Y` is the top of an eye, which a blink covers with fur.
constexpr std::string_view CatBody = R"(
    .i.......h.....
    .ii.....hh.....
    .itiihihtg.....
    .iiihihihh.....
    iiiiihiihhh....
    iiYiiiiiYhg....
    hi#iimii#hg....
    mmmmmtmmmll....
    .mmmjmjmll.....
    ..vvvyvvuhh....
    ..immxmmhghh...
    ..immmmlhhghh..
    ..iimmmlhghhgh.
    ..hiimlhhhghhg.
    ..iih.hhgihhhg.
    ..hig.hggihhgg.
    ..mml.mllmmlgg.
    ..mml.mllmmllg.)";

// The tail resting low, half raised and raised, three poses that the cat's frames step through and
// back again.
constexpr std::string_view CatTails = R"(
    .......|...mm..|.mm....
    .....mm|...mm..|.mm....
    ....hml|...hh..|..hh...
    ....hg.|...gg..|...gg..
    ...gg..|...hh..|...hh..
    ...hh..|...gg..|...gg..
    ..ggg..|..hhg..|..hhg..
    hhhg...|hghg...|hghg...
    ggg....|ggg....|ggg....)";

// One turn of the coin: full face, narrowed, edge-on, narrowed the other way, then the full face
// twice with a gleam of `W` crossing it. `d` is the rim's thickness, which changes sides after the
// edge-on panel.
constexpr std::string_view CoinFaces = R"(
    ...zzzy...|....zzy...|....zy....|...yzz....|...zzzy...|...zWzy...
    .zzyyyyyx.|...zyyyx..|....zy....|..xzyyy...|.zzyyyyyx.|.zWWyyyyx.
    .zyxxxyyx.|..zyxxyxd.|....zx....|.dxzxxyy..|.zyxxxWWx.|.WWxxxyyx.
    zyyxzzxyyx|..zyxzxxd.|....yx....|.dxzxzxy..|zyyxzWWyyx|WWyxzzxyyx
    zyyxxxzyyx|..zyxxzxd.|....zx....|.dxzxxzy..|zyyxWWzyyx|zyyxxxzyyx
    zyyxzxyyyx|..zyxzxxd.|....yx....|.dxzxzxy..|zyyWWxyyyx|zyyxzxyyyx
    yyyxzyxyyx|..yyxzxxd.|....zx....|.dxyxzxy..|yyWWzyxyyx|yyyxzyxyyx
    .yyyyyyyx.|..yyyyyxd.|....yx....|.dxyyyyx..|.WWyyyyyx.|.yyyyyyyx.
    .xxyyyyxx.|...xyyxx..|....yx....|..xxyyx...|.xxyyyyxx.|.xxyyyyxx.
    ...xxxx...|....xxx...|....xx....|...xxx....|...xxxx...|...xxxx...)";

constexpr std::string_view EmoteSymbols = R"(
    ...ww....|..LKKK...|....CCCC.|.ts...ss.|.........|....y....|....K....
    ...wv....|.KK..KK..|....CBBB.|tWss.sssr|.........|....y....|...LK....
    ...wv....|.....KK..|....C..B.|tsssssssr|.........|...yzy...|...LLK...
    ...vv....|....KK...|....C..B.|.ssssssr.|.NN.NN.NN|.yyzWzyx.|..LMLLK..
    ...vv....|...KK....|..CCC.CB.|..ssssr..|.NN.NN.NN|...yzx...|..LWLLK..
    .........|.........|.CDCBCCB.|...ssr...|.........|....x....|..LLLKK..
    ...wv....|...LK....|..BB..B..|....r....|.........|....x..y.|...KKK...
    ...vv....|...KK....|.........|.........|.........|.........|.........)";

// Matched to the panels of `EmoteSymbols` by position, so a panel added, removed or moved there
// needs the same change here.
constexpr std::string_view EmoteNames[] = {"Exclamation", "Question", "Music", "Heart", "Thinking", "Sparkle", "Sweat"};

} // namespace

Canvas CatSheet() {
    constexpr int TailOfFrame[] = {0, 0, 1, 2, 2, 1, 0, 0};
    constexpr std::size_t BlinkFrame = 6;
    const std::vector<Canvas> tails = Strip(CatTails);
    std::vector<Canvas> frames;
    for (int tail : TailOfFrame) {
        Canvas frame(24, 20);
        // The tail goes down first so that the body covers its root, where the two share columns
        // 16 and 17. Together they leave a clear pixel at every border, so this frame needs no
        // padding before it is inked.
        frame.Blit(tails[tail], {16, 10});
        // The frame is not pushed yet, so the vector's size is its own index, and only the seventh
        // frame shuts the eyes.
        frame.Blit(Sheet(CatBody, Legend().With('Y', frames.size() == BlinkFrame ? Roof[3] : Ink)), {3, 1});
        frames.push_back(Inked(frame));
    }
    return Row(frames);
}

Canvas CoinSheet() {
    std::vector<Canvas> frames = Strip(CoinFaces, Legend().With('d', Wood[1]));
    for (Canvas& frame : frames)
        frame = Framed(frame);
    return Row(frames);
}

Canvas Voucher() {
    return Framed(Sheet(R"(
        wwwwwzzzzzzzzzzz
        wvvvmyyyyyyyyyyx
        wvmvvyyvvyyyvyyx
        wvvvmyyvvyyvyyyx
        .vmvvyyyyyvyyyx.
        .vvvmyyyyvyyyyx.
        wvmvvyyyvyyvvyyx
        wvvvmyyvyyyvvyyx
        wvvvvyyyyyyyyyyx
        uuuuuxxxxxxxxxxx)"));
}

Canvas Atm() {
    Canvas atm = Sheet(R"(
        .mmmmmmmmmmmmmmmmmmmmmmml.
        mmmmmmmmmmmmmmmmmmmmmmmllk
        mmlllllllllllllllllllllllk
        IIIIIIIIIIIIIIIIIIIIIIIHGG
        IHHHHHHHHHHHHHHHHHHHHHHHGF
        IHGGGGGGGGGGGGGGGGGGGGGHGF
        IHGGGGGGGGGGGGGGGGGGGGGHGF
        IHGyGGGGGGGGGGGGGGGGGyGHGF
        IHGGGGGGGGGGGGGGGGGGGGGHGF
        IHGGGGGGGGGGGGGGGGGGGGGHGF
        IHHHHHHHHHHHHHHHHHHHHHHHGF
        yyyyyyyyyyyyyyyyyyyyyyyyxx
        mkkkkkkkkkkkkkkkkkkkkkkkjj
        mlNNNNNNNNNNNNNNNNNNNNNlkj
        mlNOOOOOOOOOOOOOOOOOOOOlkj
        mlNOOJJJJJJJJJJJJOOONNOlkj
        mlNOOJMMLLLLLLLLJOOOOOOlkj
        mlNQOJMLWWWWWWLLJOQOOOOlkj
        mlNOOJLLLLLLLLLLJOOPPPOlkj
        mlNQOJKMMKLLKMMKJOQNNNOlkj
        mlNOOJKKKKKKKKKKJOODDDOlkj
        mlNQOJKMMKKKKzzKJOQOOOOlkj
        mlNOOJJJJJJJJJJJJOOOOOOlkj
        mlNPPPPPPPPPPPPPPPPPPPPlkj
        mQQQQmPmPmPwQQQQQQQQQQQQPj
        QQQQQPPPPPPPQQQQNNNNNQQQPO
        QQQQQmPmPmPDQQQQQWWWQQQQPO
        QQQQQQQQQQQQQQQQQQQQQQQQPO
        OOOOOOOOOOOOOOOOOOOOOOOONN
        mkkkkkkkkkkkkkkkkkkkkkkkjj
        mllllPPPPPPPPPPPPPPlllllkj
        mllllPNNNNNNNNNNNNQlllllkj
        mllllQQQQQQQQQQQQQQlllllkj
        mlllllllllllllllllllllllkj
        mlkkkkkkkkkkkkkkkkkkkkklkj
        mlkllllllllllllllllllOmlkj
        mlklHHHlllllllllllllllmlkj
        mlklHyHlkkkkkkklllllllmlkj
        mlklHHHlkkkkklllllllllmlkj
        mlklllllllllllllllllllmlkj
        mlkmmmmmmmmmmmmmmmmmmmmlkj
        lkkkkkkkkkkkkkkkkkkkkkkkjj
        GGGGGGGGGGGGGGGGGGGGGGGGFF
        FFFFFFFFFFFFFFFFFFFFFFFFFF)");
    // The rectangle is the recessed part of the screen, columns 2 to 22 and rows 5 to 9 of the
    // bare grid. Writing must come before framing, whose padding would shift those coordinates by
    // one.
    DrawTextCentered(atm, {2, 5, 21, 5}, "ATM", White);
    return Framed(atm);
}

Canvas RouteArrow() {
    return Framed(Sheet(R"(
        .....W.....
        ....WWl....
        ...WWWWl...
        ..WWWWWWl..
        .WWWWWWWWl.
        WWWWWWWWWWl
        lllWWWWllll
        ...WWWWl...
        ...WWWWl...
        ...WWWWl...
        ...lllll...)"));
}

std::vector<Emote> Emotes() {
    Canvas bubble(13, 13);
    bubble.RoundedFill({0, 0, 13, 11}, 2, Plaster[2]);
    // Being one row shorter than the fill beneath, the white leaves a single shaded row along the
    // bubble's lower edge. The three-pixel tail then hangs from column 5, the middle of 13.
    bubble.RoundedFill({0, 0, 13, 10}, 2, White);
    bubble.Blit(Sheet("lll .l."), {5, 11});

    std::vector<Emote> emotes;
    for (const Canvas& symbol : Strip(EmoteSymbols)) {
        Canvas picture = bubble;
        // A symbol whose drawing stops short of the grid's foot starts at row 2, and one that
        // reaches it at row 1. Eight full rows therefore end at row 8, still inside the white,
        // which ends at row 9.
        picture.Blit(symbol, {2, symbol.DrawnBounds().Bottom() < symbol.Height() ? 2 : 1});
        emotes.push_back({EmoteNames[emotes.size()], Framed(picture)});
    }
    return emotes;
}

} // namespace Dovi::Art::People
