#pragma once

#include "engine/Engine.h"

#include <functional>
#include <string>
#include <string_view>

/// The kit that every screen is built from. It keeps no list of what it made: a screen ends with its canvas.
namespace Dovi::UI::CampaignUI {

inline constexpr Color Ink{0.06f, 0.10f, 0.16f, 0.97f};
inline constexpr Color Paper{0.95f, 0.93f, 0.84f, 1};

RectTransform& Canvas(std::string name, int order);
RectTransform& Rect(RectTransform& parent, std::string name, Anchors anchors = Whole);
/// Flat colour. One that `blocks` keeps pointers from what lies under it.
Image& Panel(RectTransform& parent, std::string name, Anchors anchors, Color color, bool blocks = false);
/// A sprite that catches no pointers: a frame is stretched, anything else keeps its shape.
Image& Picture(RectTransform& parent, std::string name, Anchors anchors, Sprite sprite);
Engine::Text& Text(RectTransform& parent, std::string_view text, Anchors anchors, int size);
/// An orange button named after its label. `PixelSkin::StyleButton` turns it into a cream one.
Engine::Button& Button(RectTransform& parent, std::string_view text, Anchors anchors, std::function<void()> action);
/// The label of a button that `Button` made.
Engine::Text& Label(Engine::Button& button);
/// The keyboard starts here.
void Focus(Engine::Button& button);

bool ReducedMotion();
bool ReducedFlash();

/// White, clear in the middle and solid at the edges.
Sprite VignetteSprite();

/// Opens the screen that closes a chapter: its lesson, a page for further reading and the way on.
void Summary(int chapter, std::string_view title, std::string_view lesson, std::string_view referenceTitle,
             std::string url);

} // namespace Dovi::UI::CampaignUI
