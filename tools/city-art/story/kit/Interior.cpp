/*
 * Draws the shell of a room and what hangs in it, and paints steam on a finished canvas. InnerWall
 * works from left to right, filling the wall around each opening with plain boxes and giving the
 * opening a wooden frame. Depth grows away from the viewer, so parts at negative depth stand out
 * from the wall's face. Steam works in pixels on a Canvas, while the rest works in world units on
 * a Stage.
 */
#include "story/kit/Interior.h"

namespace Dovi::Art::Story {
namespace {

constexpr float WallThickness = 0.12f;
constexpr float DadoHeight = 0.95f;

// Frames the opening on all four sides, so a doorway gets a sill too, 0.02 above the floor. Bars
// divide the width evenly: three of them stand at 1/4, 1/2 and 3/4.
void Frame(Stage& stage, const Opening& opening) {
    const Vec2 from = opening.From, to = opening.To;
    stage.AsOne([&] {
        for (const float x : {from.x, to.x})
            stage.Block({x, from.y, 0.04f}, {0.08f, to.y - from.y, 0.2f}, Wood[1]);
        for (const float y : {from.y - 0.05f, to.y})
            stage.Box({from.x - 0.08f, y, -0.09f}, {to.x + 0.08f, y + 0.07f, 0.14f}, Wood[1]);
        for (int bar = 1; bar <= opening.Bars; ++bar)
            stage.Block({Lerp(from.x, to.x, float(bar) / float(opening.Bars + 1)), from.y, 0.06f},
                        {0.04f, to.y - from.y, 0.04f}, Wood[1]);
        if (opening.Bars > 0)
            stage.Block({(from.x + to.x) / 2, to.y - 0.4f, 0.06f}, {to.x - from.x, 0.04f, 0.04f}, Wood[1]);
    });
}

} // namespace

// Openings must be sorted and must not overlap, because `built` only remembers where the last one
// ended. With none, the final piece is the whole wall.
void InnerWall(Stage& stage, Vec2 size, const std::vector<Opening>& openings, const Material& upper,
               const Material& dado) {
    const auto piece = [&](Vec2 from, Vec2 to) {
        stage.Box({from, 0}, {to, WallThickness}, upper.Unlined());
        // Only pieces that stand on the floor get a dado. The second test drops the empty piece
        // below a doorway, and the lower of the two heights keeps the dado under a low window
        // sill.
        if (from.y == 0 && to.y > 0) {
            const float top = std::min(to.y, DadoHeight);
            stage.Box({from, -0.02f}, {to.x, top, 0}, dado.Unlined());
            stage.Box({from.x, top - 0.05f, -0.04f}, {to.x, top, 0}, Wood[1]);
        }
    };
    float built = 0;
    for (const Opening& opening : openings) {
        piece({built, 0}, {opening.From.x, size.y});
        piece({opening.From.x, 0}, {opening.To.x, opening.From.y});
        piece({opening.From.x, opening.To.y}, {opening.To.x, size.y});
        Frame(stage, opening);
        built = opening.To.x;
    }
    piece({built, 0}, size);
}

void RafteredCeiling(Stage& stage, Vec2 from, Vec2 to, float height) {
    stage.Floor(from - 0.15f, to + 0.15f, height - 0.01f,
                Material(Wood[3], Pattern::Weave, Vec2(0.28f), Hex(0xb87c48)));
    // Rafters are set out from the far end, so one lies against the far wall and any uneven
    // remainder falls at the near side. A depth from 0 to 4 gives 3.93, 2.78, 1.63 and 0.48.
    for (float depth = to.y - 0.07f; depth > from.y; depth -= 1.15f)
        stage.Box({from.x, height - 0.15f, depth - 0.06f}, {to.x, height, depth + 0.06f}, Teak);
}

void CeilingFan(Stage& stage, Vec3 hub) {
    stage.Rod(hub, hub + Up * 0.6f, 0.018f, Iron);
    stage.Ball(hub, {0.13f, 0.07f, 0.13f}, Gold[0]);
    // Blades begin 0.1 out, inside the hub's radius of 0.13, so they join it without a gap.
    for (const float blade : {12.f, 102.f, 192.f, 282.f})
        stage.Place(hub, blade, [&] {
            stage.Quad({0.1f, 0, -0.04f}, {0.7f, -0.02f, -0.1f}, {0.7f, 0.03f, 0.1f}, {0.1f, 0.01f, 0.04f}, Teal[1]);
        });
}

void Curtain(Stage& stage, Vec3 top, Vec2 size, Pixel color) {
    // A fold is at least 3 pixels wide, so distant cloth gets fewer, broader folds: at 20 pixels
    // to the unit they are 0.15 wide.
    const float width = std::max(0.05f, 3 / stage.PixelsPerUnit(top));
    stage.AsOne([&] {
        for (int fold = 0; float(fold) * width < size.x; ++fold) {
            // The sign alternates so that each panel starts at the depth where the last one ended,
            // making one unbroken zigzag.
            const float depth = fold % 2 ? -0.04f : 0.04f;
            stage.Panel(top + Vec3(float(fold) * width, 0, -depth / 2), {width, 0, depth},
                        Up * (0.03f * float(fold % 3) - size.y), Shift(color, fold % 2 ? -0.7f : 0.4f));
        }
    });
}

void Steam(Canvas& picture, Point foot, int width, int height) {
    picture.Paint({foot.X - 2 * width, foot.Y - height, 4 * width, height}, [&](int x, int y) {
        const float risen = float(foot.Y - y) / float(height);
        // The sway grows with height, and the foot's position shifts its phase so that
        // neighbouring plumes curl differently.
        const float across = float(x - foot.X) / float(width) + 0.55f * risen * Sin(risen * 520 + float(foot.X));
        const float body =
            Clamp01(1 - std::abs(across) / (0.9f + risen * 0.7f)) * (1 - risen * 0.85f) * Clamp01(0.25f + risen * 6);
        const float density = body * (0.35f + 1.3f * Noise({across * 3.5f + 9, risen * 3}));
        // Three fixed opacities give the steam hard-edged shapes instead of a smooth blur.
        return Hex(0xfff8ec, density > 0.55f ? 140 : density > 0.3f ? 70 : 0);
    });
}

} // namespace Dovi::Art::Story
