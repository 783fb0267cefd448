/*
 * Converts points between world units, screen pixels and view fractions, with the camera's object
 * at the centre of the screen. Cameras and global lights are in a registry while enabled, and Main
 * picks the newest camera from it.
 */
#include "engine/graphics/Camera.h"

#include "engine/core/Screen.h"
#include "engine/scene/Registry.h"

namespace Dovi::Engine {

Camera* Camera::Main() {
    return Registry<Camera>::Newest();
}
float Camera::Aspect() const {
    return Screen::Size().x / Screen::Size().y;
}
// An OrthographicSize of 5 on a screen 1080 pixels high shows 10 units, at 108 pixels each.
float Camera::PixelsPerUnit() const {
    return Screen::Size().y / (2 * OrthographicSize);
}
Vec2 Camera::WorldToScreen(Vec2 point) const {
    return (point - Owner().Position()) * PixelsPerUnit() + Screen::Size() / 2.f;
}
Vec2 Camera::ScreenToWorld(Vec2 point) const {
    return (point - Screen::Size() / 2.f) / PixelsPerUnit() + Owner().Position();
}
Vec2 Camera::WorldToViewport(Vec2 point) const {
    return WorldToScreen(point) / Screen::Size();
}
void Camera::OnEnable() {
    Registry<Camera>::Add(*this);
}
void Camera::OnDisable() {
    Registry<Camera>::Remove(*this);
}

void GlobalLight::OnEnable() {
    Registry<GlobalLight>::Add(*this);
}
void GlobalLight::OnDisable() {
    Registry<GlobalLight>::Remove(*this);
}

} // namespace Dovi::Engine
