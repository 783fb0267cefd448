#pragma once

/// Scenes that no menu leads to; each is reached by making it the first.
namespace Dovi::Authored {

/// Chapter 1's meal as a scripted story, with a HUD of its own.
void BuildWarungStory();

// Ways into chapters 2 and 3 that pass the player straight on.
void BuildChapter2Story();
void BuildChapter3Story();

} // namespace Dovi::Authored
