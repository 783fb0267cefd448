#pragma once

namespace Dovi::Authored {

/// A chapter's scene: its own areas with everyone and everything that its tasks and discoveries name, Dovi, and the
/// controller, which adds the town.
void BuildChapterScene(int chapter);

} // namespace Dovi::Authored
