/*
 * Puts slowly moving pictures behind the menus, with a frame that does the drifting and a picture
 * inside that fills it.
 */
#include "interface/effects/AmbientImageMotion.h"
#include "scenes/menus/Menus.h"
#include "scenes/pieces/Widgets.h"

namespace Dovi::Authored {

void AddDriftingPicture(RectTransform& canvas, std::string_view path, float drift, Vec2 keep) {
    const Sprite sprite = Resources::LoadSprite(path);
    // A picture that can't be loaded is left out, and the menu goes without it.
    if (!sprite)
        return;
    // Larger than the screen by as much as it moves, so that no edge ever shows.
    const Vec2 spare(drift, drift / 2);
    // A drift of 14 makes the frame reach 14 beyond the left and right edges and 7 beyond the top
    // and bottom.
    RectTransform& frame = canvas.AddChild(std::string(path)).Stretch(Whole, -spare, spare);
    frame.Owner().AddComponent<UI::AmbientImageMotion>(
        UI::AmbientImageMotion::Motion{.PanAmplitude = drift, .PanSpeed = 0.04f, .ZoomAmplitude = 0});

    Image& picture = CampaignUI::Picture(frame, "Picture", Whole, sprite);
    picture.Transform().Pivot = keep;
    // Covers the frame at the sprite's own proportions, so whatever is too wide or too high sticks
    // out instead of being squeezed.
    picture.Owner().AddComponent<AspectFitter>(AspectFitter::Mode::EnvelopeParent, sprite.AspectRatio());
}

void AddTownBackdrop(RectTransform& canvas) {
    AddDriftingPicture(canvas, "Menu/Town", 14, At::Middle);
}

} // namespace Dovi::Authored
