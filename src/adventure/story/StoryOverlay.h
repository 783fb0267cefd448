#pragma once

#include "interface/kit/SpeakerTab.h"
#include "model/content/StoryScene.h"

namespace Dovi::Adventure {

/// A story scene on a canvas of its own: a picture, a figure before it, and its lines typed out one by one.
class StoryOverlay : public Widget {
public:
    static constexpr float CharactersPerSecond = 48;
    using Finder = std::function<Sprite(std::string_view key)>;

    /// `done` runs once, after the overlay has gone.
    static StoryOverlay& Play(const StoryScene& scene, Finder findArt, Finder findFigure, std::function<void()> done);

private:
    void Update() override;
    void BuildPicture();
    void BuildDialog();
    void SetArt(std::string_view key);
    void SetFigure(std::string_view character);
    void Next();
    void Show(const StoryLine& line);
    Routine Type();
    void Finish();

    std::vector<std::string> _lines;
    std::size_t _index = 0;
    Finder _findArt, _findFigure;
    std::function<void()> _done;

    Handle<Image> _art, _figure;
    Handle<AspectFitter> _artFitter;
    UI::SpeakerTab _tab;
    Handle<Text> _text;
    RoutineHandle _typing;
};

} // namespace Dovi::Adventure
