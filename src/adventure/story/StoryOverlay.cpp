/*
 * Plays a story scene on a canvas of its own, with a picture, a figure and a dialog box that types
 * out the lines. Play builds the widgets, sets the opening art and shows the first line. From then
 * on taps, keys and the button all lead to Next, which completes the line being typed, shows the
 * following one or finishes. Finish destroys the overlay and calls back.
 */
#include "adventure/story/StoryOverlay.h"

#include "adventure/screens/ScreenKit.h"

namespace Dovi::Adventure {
namespace {

namespace CampaignUI = UI::CampaignUI;

constexpr int CanvasOrder = 80;

void OnTap(Image& image, Action action) {
    Button& button = image.Owner().AddComponent<Button>();
    button.Shades = ButtonColors::None();
    // Stays out of keyboard navigation, as Update reads the keys itself.
    button.Navigable = false;
    button.OnClick.Add(std::move(action));
}

} // namespace

StoryOverlay& StoryOverlay::Play(const StoryScene& scene, Finder findArt, Finder findFigure,
                                 std::function<void()> done) {
    auto& overlay = CampaignUI::Canvas("Dovi • Cutscene", CanvasOrder).Owner().AddComponent<StoryOverlay>();
    overlay._lines = scene.Lines;
    overlay._findArt = std::move(findArt);
    overlay._findFigure = std::move(findFigure);
    overlay._done = std::move(done);
    overlay.BuildPicture();
    overlay.BuildDialog();
    overlay.SetArt(scene.Art.value_or(""));
    overlay.SetFigure(scene.Character.value_or(""));
    // A scene without lines finishes right here, so `done` can run before Play returns.
    overlay.Next();
    return overlay;
}

void StoryOverlay::BuildPicture() {
    Image& backdrop = CampaignUI::Panel(*this, "Backdrop", Whole, Colors::Black, true);
    OnTap(backdrop, [this] { Next(); });
    _art = CampaignUI::Panel(backdrop, "Art", Whole, Colors::White);
    _artFitter = _art->Owner().AddComponent<AspectFitter>();
    _figure = CampaignUI::Picture(backdrop, "Tokoh", {0.18f, 0, 0.62f, 0.98f}, {});
}

void StoryOverlay::BuildDialog() {
    RectTransform& safe = Transform().AddChild("Safe Area").Owner().AddComponent<SafeAreaFitter>();
    Image& dialog = CampaignUI::Panel(safe, "Dialog", {0.035f, 0.03f, 0.965f, 0.30f}, Colors::White, true);
    Skin::StylePanel(dialog);
    // The dialog keeps taps from the backdrop beneath it, so it needs a handler of its own.
    OnTap(dialog, [this] { Next(); });

    const float nameSize = float(Kit::Scaled(18));
    Image& tab = CampaignUI::Picture(dialog, "Tab nama", Whole, Skin::Tab());
    _tab = UI::SpeakerTab(Kit::Caption(tab, "", 18), {28, {180, 40}, nameSize});
    _text = Kit::Text(dialog, "", Whole, 24, Skin::TextDark, Align::TopLeft);
    _text->Style.Margin = {};
    _text->Transform().Stretch(Whole, {34, 64}, {-34, -34});

    Button& next = CampaignUI::Button(dialog, "LANJUT >", {0.8f, 0.1f, 0.98f, 0.36f}, [this] { Next(); });
    CampaignUI::Label(next).Style.Size = float(Kit::Scaled(20));
    Button& skip = CampaignUI::Button(safe, "LEWATI >>", {0.84f, 0.9f, 0.98f, 0.965f}, [this] { Finish(); });
    Skin::StyleButton(skip, true);
    CampaignUI::Label(skip).Style.Size = float(Kit::Scaled(16));
    next.Navigable = skip.Navigable = false;
}

void StoryOverlay::SetArt(std::string_view key) {
    _art->Picture = _findArt(key);
    // Switched off when there is no picture, as the bare panel would cover the backdrop in white.
    _art->SetEnabled(bool(_art->Picture));
    _artFitter->Ratio = _art->Picture.AspectRatio();
}

void StoryOverlay::SetFigure(std::string_view character) {
    _figure->Picture = _findFigure(character);
    _figure->SetEnabled(bool(_figure->Picture));
}

void StoryOverlay::Update() {
    // Escape is tested first, so it skips the scene even if Space is pressed in the same frame.
    if (Input::TakePress(Key::Escape))
        Finish();
    else if (Input::TakeAnyPress({Key::Space, Key::Enter, Key::KeypadEnter}))
        Next();
}

void StoryOverlay::Next() {
    // The first press completes a line and the second moves on. Two typed lines thus take four
    // presses: complete, show the second, complete, finish.
    if (_typing.IsRunning()) {
        _typing.Stop();
        _text->VisibleCharacters = TextBlock::Everything;
    } else if (_index < _lines.size()) {
        Show(StoryLine::Parse(_lines[_index++]));
    } else {
        Finish();
    }
}

void StoryOverlay::Show(const StoryLine& line) {
    // A line that names no art or character keeps what the lines before it left on screen.
    if (line.Art)
        SetArt(*line.Art);
    if (line.Character)
        SetFigure(*line.Character);
    const bool isNarrated = line.Speaker == "Narator";
    _tab.Show(isNarrated ? "" : line.Speaker);
    _text->Style.Italic = isNarrated;
    _text->SetText(line.Text);
    // With reduced motion no typing starts, so the line stands complete and a single press moves
    // on.
    if (!CampaignUI::ReducedMotion())
        _typing = StartRoutine(Type());
}

Routine StoryOverlay::Type() {
    // The count keeps its fraction between frames: at 30 characters a second, a frame of 1/60 s
    // adds 0.5, so a letter appears every second frame. Unscaled time keeps the typing independent
    // of the game's time scale.
    for (float count = 0; count < float(_text->CharacterCount());
         count += CharactersPerSecond * Time::UnscaledDelta()) {
        _text->VisibleCharacters = int(count);
        co_await NextFrame();
    }
    _text->VisibleCharacters = TextBlock::Everything;
}

void StoryOverlay::Finish() {
    Owner().Destroy();
    // Taking the callback out of the member makes it run at most once, even if Finish is called
    // again.
    if (const auto done = std::exchange(_done, {}))
        done();
}

} // namespace Dovi::Adventure
