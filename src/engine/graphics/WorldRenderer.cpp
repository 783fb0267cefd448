/*
 * Chooses what the main camera shows and has it drawn from back to front. DrawWorld takes the
 * view, asks VisibleRenderers for the sorted selection and lets each renderer add its own quads to
 * the list. Renderers take part while they are enabled, through the registry.
 */
#include "engine/graphics/WorldRenderer.h"

#include "engine/core/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Registry.h"

#include <tuple>

namespace Dovi::Engine {
namespace {

struct Visible {
    std::vector<const WorldRenderer*> Renderers;
};

// The layer decides first: order 9 in layer 0 is behind order 0 in layer 1. Two renderers equal in
// both are not behind each other, so a later one is inserted after an earlier one.
bool IsBehind(const WorldRenderer* a, const WorldRenderer* b) {
    return std::tie(a->SortingLayer, a->SortingOrder) < std::tie(b->SortingLayer, b->SortingOrder);
}

// Both corners of the mask are pulled onto the screen, so the result never reaches beyond it.
Rect ShownPart(const Camera& camera, const WorldView& view) {
    const Rect screen(Vec2(0), Screen::Size());
    if (!camera.Mask)
        return screen;
    return {screen.ClosestPoint(view.ToScreen(camera.Mask->Min)), screen.ClosestPoint(view.ToScreen(camera.Mask->Max))};
}

} // namespace

void WorldRenderer::OnEnable() {
    Registry<WorldRenderer>::Add(*this);
}
void WorldRenderer::OnDisable() {
    Registry<WorldRenderer>::Remove(*this);
}

WorldView CurrentWorldView() {
    const Camera* camera = Camera::Main();
    const GlobalLight* light = Registry<GlobalLight>::Newest();
    if (!camera)
        return {};
    return {camera->PixelsPerUnit(), glm::round(camera->WorldToScreen(Vec2(0))), light ? light->Tint : Colors::White};
}

const std::vector<const WorldRenderer*>& VisibleRenderers(const WorldView& view) {
    // One shared list, refilled by each call: the returned reference shows the new contents after
    // the next call, and a Draw that called this would change the list under DrawWorld's loop.
    // Clearing keeps the memory for the next frame.
    auto& visible = Shared<Visible>().Renderers;
    visible.clear();
    if (!Camera::Main())
        return visible;
    const Rect shown = ShownPart(*Camera::Main(), view);

    // Inserting in place keeps equals in order and, unlike a stable sort, allocates nothing.
    for (const WorldRenderer* renderer : Registry<WorldRenderer>::All())
        if (renderer->Tint.A > 0 && renderer->ScreenBounds(view).Overlaps(shown))
            visible.insert(std::upper_bound(visible.begin(), visible.end(), renderer, IsBehind), renderer);
    return visible;
}

void DrawWorld(DrawList& list) {
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    const WorldView view = CurrentWorldView();
    list.Background = camera->Background;
    for (const WorldRenderer* renderer : VisibleRenderers(view))
        renderer->Draw(list, view);
}

} // namespace Dovi::Engine
