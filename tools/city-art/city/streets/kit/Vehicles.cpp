/*
 * Draws the street's vehicles, each on a canvas just large enough for it, and hands the result to
 * Grounded. Some come from character pictures coloured with the caller's paint, others from shapes
 * at fixed coordinates, and Becak combines both. Later shapes cover earlier ones, so the order of
 * the calls decides what stands in front. Wheels built from shapes end on the last row of their
 * canvas, so a change in a canvas's height must move them too.
 */
#include "city/streets/kit/Vehicles.h"

#include "city/streets/kit/Facades.h"
#include "city/streets/kit/Roofs.h"

namespace Dovi::Art::City::Outdoor {

Prop Motorbike(const Ramp& paint) {
    return Grounded(Painted(R"(
        ........................##............
        .......................#MQ#...........
        ........................#O............
        .......................#####0.........
        ......................#NNO3440........
        .......................###33Wz0.......
        ..........................02330.......
        ...############...........023340......
        ..#OPPPPPOOOOOO##.........0123340.....
        .0#NNNNNNNNNNNNNO#........01233340....
        0w34444444443NNNN#........012333zW0...
        0v3333333333344440.......#N123333z0...
        .02223WWW333333320.......#N12333320...
        ..0012222233333220......#NN12222200...
        ...#N11112222222N#######NN1034444430..
        ...#NN#NN111111NNOPPPPPONN03333333330.
        .#QQQQQQQPNNNNNNNNNNNNNNNN#00NNPNN000.
        .#PPPPPPPPON##############.#NOPQPON#..
        ..#NOQNNNQON#..#O#.........#NOQNQON#..
        ..#NOPQQQPON#.#O#..........#NOPQPON#..
        ...#NOOOOON#..##...........#NNOOONN#..
        ....#NNNNN#.................#NNNNN#...
        .....#####...................#####....)",
                            paint));
}

Prop Bicycle(const Ramp& paint) {
    Canvas bicycle(38, 24);
    Wheel(bicycle, {0, 9, 15, 15});
    Wheel(bicycle, {22, 9, 15, 15});
    const Point crank{17, 17}, saddle{13, 6}, head{26, 6}, rear{7, 16};
    // Naming the type of the first pair lets the others be plain braces. `rear` is the hub of the
    // back wheel, the middle pixel of a box 15 wide that starts at {0, 9}.
    for (auto [from, to] : {std::pair{rear, crank}, {rear, saddle}, {crank, saddle}, {saddle, head}, {crank, head}}) {
        // The dark line goes one row lower and comes first, so it shows as shade under the tube.
        bicycle.Line(from + Point{0, 1}, to + Point{0, 1}, paint[Edge]);
        bicycle.Line(from, to, paint[Base]);
    }
    // Ends at the front hub: 22 + 7 = 29 and 9 + 7 = 16.
    bicycle.Line({25, 1}, {29, 16}, paint[Deep]);
    bicycle.HLine(21, 1, 5, Ink);
    bicycle.Fill({10, 3, 6, 2}, Wood[0]);
    Slab(bicycle, {28, 3, 8, 6}, Bamboo);
    return Grounded(bicycle);
}

Prop Becak(const Ramp& paint) {
    Canvas becak(58, 42);
    // Reuses 24 columns of the bicycle, which end where the cabin's picture begins, at column 24.
    // Placed at row 18, its 24 rows reach the bottom of the canvas at 42.
    becak.Blit(Bicycle(Iron).Day.Cropped({3, 0, 24, 24}), {0, 18});
    becak.Blit(Painted(R"(
        ........##############......
        .....###OPPPPOOOOOOOOO###...
        ...##OPPOOOONOOOOOOONOOOO##.
        ..#OPOOOOOONOOOOOOONOOOOOON#
        .#OPNOOOOONOOOOOONNNNNNNNNN#
        .#OOONOOOONOOOON##m#m#m#m#m.
        #OPOOONOONOOOON#.........Q..
        #OOOOOONONOOON#.........Q...
        #ONNOOOONNOON#.........Q....
        #OOONNNOONON#.........Q.....
        #OOOOOONNNN#.........Q......
        #NNNNNNNNN#.........Q.......
        .0444440wwu........Q........
        .0333320wvu.......Q.........
        .0333320wvu......Q..........
        .0333320wvu.....Q...........
        .033332000000000000.........
        .0333344444444444440........
        .03333333333333333320uuu....
        .0333333333333333332wwwvu...
        ..033333333333333332vvvvu...
        ..0222222222222222220000....
        ...000000000000000020.......
        ..................020.......
        ..................020.....0.
        ..................020000004.
        ..................044444440.
        ...................0000000..)",
                       paint),
               {24, 4});
    Wheel(becak, {26, 23, 19, 19});
    // Has rows of 19 characters, as wide as the wheel, and must follow it to cover its top.
    becak.Blit(
        Sheet(R"(.....#########..... ...##mmmyymmmm##... ..#mmmKmmmmKKmmm#.. .#mmKKKKmmKKKKmml#. #mCCCCCCCCCCCCCCll#
                        #vvvvvvvvvvvvvvvvv#)"),
        {26, 21});
    return Grounded(becak);
}

Prop Angkot(const Ramp& paint, std::string_view route, Pixel livery) {
    Canvas body(86, 46);
    // Leaves the first row and the outermost columns clear, because Outline colours clear pixels
    // around the shape and can't draw beyond the canvas. Corners at 85 fill up to column 84.
    body.Polygon({{4, 1}, {66, 1}, {72, 9}, {81, 23}, {85, 27}, {85, 40}, {1, 40}, {1, 5}}, paint[Base]);
    body.Polygon({{4, 1}, {66, 1}, {71, 8}, {1, 8}, {1, 5}}, paint[Bright]);
    for (int y : {3, 5})
        body.HLine(8, y, 54, paint[Base]);
    body.HLine(1, 9, 71, paint[Dim]);
    body.Fill({1, 34, 84, 6}, paint[Dim]);
    body.Fill({1, 24, 82, 2}, livery);
    // Comes before the bumpers and wheels, which would otherwise get this edge as well.
    body.Outline(paint[Edge]);

    // Shades the two top rows of the windows, then draws slanting streaks. They follow the body's
    // coordinates, so a streak runs on from one window to the next.
    const Surface glass = [](int x, int y) { return Sky[y < 13 ? 0 : (x + y) % 19 < 4 ? 2 : 1]; };
    for (int x : {4, 22})
        body.Paint({x, 11, 16, 11}, glass);
    Cover(body, {{58, 11}, {71, 11}, {78, 22}, {58, 22}}, glass);
    // Cuts the doorway through the stripe and the panels drawn so far; the seat and the sill then
    // go inside it.
    body.Fill({41, 11, 14, 27}, Ink);
    Slab(body, {41, 26, 11, 5}, Scarlet);
    body.HLine(41, 37, 14, Stone[3]);
    body.VLine(57, 23, 14, paint[Deep]);
    body.HLine(59, 28, 4, Ink);
    // The box ends at column 40, just before the doorway at 41.
    DrawTextCentered(body, {3, 27, 38, 5}, route, livery);
    body.Fill({82, 28, 3, 3}, Gold[2]);
    body.Fill({1, 27, 2, 4}, Red[2]);
    Slab(body, {78, 35, 8, 5}, Zinc);
    Slab(body, {0, 35, 7, 5}, Zinc);
    for (int x : {12, 62}) {
        body.Ellipse({x, 33, 14, 13}, Ink);
        Ball(body, {x + 3, 36, 8, 8}, Zinc);
    }
    return Grounded(body);
}

Prop FoodCart(const Ramp& paint, std::string_view dish) {
    Prop cart(52, 50);
    // Shapes go on the day picture, while Shine further down takes the whole prop.
    Canvas& day = cart.Day;
    for (int x : {7, 46})
        Post(day, {x, 6, 2, 42}, Teak);
    day.Line({0, 29}, {7, 31}, Wood[1], 2);
    Slab(day, {8, 10, 26, 18}, Whitewash);
    // Leaves a rim of 2 pixels of the case on every side.
    day.Fill({10, 12, 22, 14}, Powder[Base]);
    day.Blit(Sheet(R"(.zz.zz...jj.jj...CD.D zyyzyyz.jkkjkkj.CDCDC mmmmmmmmmmmmmmmmmmmmm .WWWW..WWWW...w..N..y
                      .WvvW..WvvW...v..N..x ..ll....ll....v..N..x)"),
             {10, 19});
    // Takes rows 13 to 17, above the wares that start at row 19.
    DrawTextCentered(day, {10, 13, 22, 5}, dish, Red[1]);
    Shine(cart, {10, 12, 22, 14});
    Post(day, {35, 19, 11, 9}, Zinc);
    Ball(day, {35, 15, 11, 6}, Zinc);
    // Hides the lower ends of the case, the pot and the handle, so it has to follow them.
    Slab(day, {5, 27, 45, 14}, paint);
    day.Frame({9, 30, 37, 8}, paint[Bright]);
    Wheel(day, {19, 33, 17, 17});
    // Comes last, to cover the tops of the posts.
    Awning(day, {2, 0, 50, 10}, paint, Whitewash);
    return Grounded(cart);
}

} // namespace Dovi::Art::City::Outdoor
