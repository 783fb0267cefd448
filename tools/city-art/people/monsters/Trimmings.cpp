/*
 * Each function builds its outlined picture once, then stamps that same picture at every corner
 * given, in order; an empty list leaves the cel as it was.
 */
#include "people/monsters/Trimmings.h"

#include "common/Sheet.h"

namespace Dovi::Art::People {

void DrawCoins(Cel& cel, std::initializer_list<Point> corners) {
    const Canvas coin = Sheet(".zzy. zzxyx zyxyx yyxyx .xxx.").Outlined(Wood[0]);
    for (Point corner : corners)
        cel.Stamp(coin, corner);
}

void DrawDaze(Cel& cel, std::initializer_list<Point> corners) {
    const Canvas star = Sheet("..z.. .zWz. zWWWy .zWy. ..y..").Outlined(Wood[0]);
    for (Point corner : corners)
        cel.Stamp(star, corner);
}

} // namespace Dovi::Art::People
