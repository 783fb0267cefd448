/*
 * Lays out the chapter menu: a row of cards over the town backdrop, a notice and a way back. The
 * cards are built first and collected as parts, then the controller receives them, and last the
 * clicks are connected to it. Whether a chapter is open is not decided here, so each card is made
 * with its lock overlay and hands it on.
 */
#include "interface/kit/GeneratedSprite.h"
#include "interface/menus/ChapterSelectController.h"
#include "model/content/AdventureContent.h"
#include "scenes/menus/Menus.h"
#include "scenes/pieces/Pieces.h"
#include "scenes/pieces/Widgets.h"

namespace Dovi::Authored {
namespace {

using Adventure::AdventureContent::ChapterCount;

constexpr float Frame = 3 * PixelSkin::PixelScale;
constexpr float HeaderHeight = 27, CaptionHeight = 96, CardGap = 18, RowMargin = 24;

/// The part of each chapter's picture that its card shows.
constexpr PixelRect ArtCrop{5, 8, 70, 96};
constexpr Vec2 ArtSize(ArtCrop.Width* PixelSkin::PixelScale, ArtCrop.Height* PixelSkin::PixelScale);
// A card is, from top to bottom, frame, header, art, caption and frame. AddCard places its pieces
// by the same constants, so a change to one of them moves the pieces and the size together.
constexpr Vec2 CardSize(ArtSize.x + 2 * Frame, HeaderHeight + ArtSize.y + CaptionHeight + 2 * Frame);

/// Scales its rectangle down where the screen is narrower than it.
class ShrinkToFit : public Widget {
    // Sets the scale as soon as the row is enabled, without waiting for the first update.
    void OnEnable() override { Update(); }
    void Update() override {
        // A row 1000 wide in a parent of 800 gets scale 0.8, and in a wider parent it stays at 1.
        // SizeDelta serves as the full width, which holds because the row is pinned to a point and
        // not stretched. It is not changed by the scale, so the result doesn't feed back into the
        // next update.
        Owner().SetLocalScale(std::min(1.f, Transform().Parent()->Size().x / Transform().SizeDelta.x));
    }
};

Sprite Padlock() {
    // clang-format off
    return UI::MadeOnce([] { return PixelSkin::PatternSprite("Padlock", {
        "....oooooo....",
        "...occccclo...",
        "..occoooollo..",
        "..oco....olo..",
        "..oco....olo..",
        ".oooooooooooo.",
        "oYYYYYYYYYYYjo",
        "oYjjjjjjjjjjSo",
        "oYjjjoooojjjSo",
        "oYjjjoooojjjSo",
        "oYjjjjoojjjjSo",
        "oYjjjjoojjjjSo",
        "oYjjjjjjjjjjSo",
        "ojSSSSSSSSSSSo",
        ".oooooooooooo.",
    }); });
    // clang-format on
}

// Returns the veil, which has the padlock and the word as its children, so that one object
// switches the whole lock.
GameObject& LockOverlay(RectTransform& art) {
    Image& veil = CampaignUI::Panel(art, "LockOverlay", Whole, Dusk.WithAlpha(0.7f));
    PinnedPicture(veil, "Padlock", Padlock(), At::Middle, {0, 18}, 4);
    Outlined(CenteredText(veil, "Terkunci", {0, 0.28f, 1, 0.42f}, 20, PixelSkin::Cream));
    return veil.Owner();
}

UI::ChapterCardUI& AddCard(RectTransform& row, int chapter) {
    const std::string number = std::to_string(chapter);
    Image& face = CampaignUI::Panel(row, "ChapterCard" + number, Whole, Colors::White);
    // Chapters count from 1, so the first card starts at the row margin, 24, and the next one a
    // card's width and a gap of 18 further on.
    Pin(face, {0, 0.5f}, {RowMargin + float(chapter - 1) * (CardSize.x + CardGap), 0}, CardSize);
    // The button sits on the face itself, which makes the whole card clickable and not just a part
    // of it.
    auto& button = face.Owner().AddComponent<Button>();
    button.Shades.Disabled = {0.72f, 0.69f, 0.68f};
    Enliven(button);

    RectTransform& caption =
        Pin(face.Transform().AddChild("Caption"), At::Bottom, {0, Frame}, {ArtSize.x, CaptionHeight});
    const std::string& title = Adventure::AdventureContent::Shared(chapter).Title;
    CenteredText(caption, title, {0, 0, 1, 0.7f}, 22, PixelSkin::TextDark).Style.Margin = {8, 0, 8, 6};
    // This band starts at 0.66 while the title's ends at 0.7, so they overlap by 0.04 of the
    // caption's 96, a little under 4.
    CenteredText(caption, "BAB " + number, {0, 0.66f, 1, 0.94f}, 17, PixelSkin::Accent).Style.Margin = {};

    Pin(CampaignUI::Panel(face, "BadgePlate", Whole, Dusk), At::Top, {0, -Frame}, {ArtSize.x, HeaderHeight});
    const Sprite picture = Resources::LoadSprite("Menu/Chapter" + number).Crop(ArtCrop);
    Image& art = PinnedPicture(face, "Art", picture, At::Top, {0, -Frame - HeaderHeight});
    return face.Owner().AddComponent<UI::ChapterCardUI>(chapter, button, LockOverlay(art));
}

GameObject& AddNotice(RectTransform& screen) {
    Image& notice = CampaignUI::Picture(screen, "Notice", Whole, PixelSkin::Tab());
    // Starts at 24 + 216 = 240 from the left, clear of the back button, which ends at 34 + 186 =
    // 220. Moving or widening that button means changing this inset too.
    notice.Transform().Stretch({0, 0, 1, 0}, {RowMargin + 216, 18}, {-RowMargin, 90});
    CenteredText(notice, "", Whole, 19, PixelSkin::Warning).Style.Margin = {18, 10, 18, 10};
    // Hidden from the start, and handed to the controller among its parts.
    notice.Owner().SetActive(false);
    return notice.Owner();
}

} // namespace

void BuildChapterSelect() {
    AddAudio().PlayMusic(MenuTheme);
    RectTransform& canvas = CampaignUI::Canvas("ChapterSelectCanvas", Layer::Scenery);
    AddTownBackdrop(canvas);
    CampaignUI::Panel(canvas, "Shade", Whole, Dusk.WithAlpha(0.55f));
    RectTransform& screen = SafeArea(canvas);

    // The last card has no gap after it, so one gap is taken off again: three cards would need
    // three widths, two gaps and two margins.
    const float rowWidth = ChapterCount * (CardSize.x + CardGap) - CardGap + 2 * RowMargin;
    RectTransform& row = Pin(screen.AddChild("Cards"), At::Middle, {0, 2}, {rowWidth, CardSize.y});
    row.Owner().AddComponent<ShrinkToFit>();
    // Being a child of the row, the heading shrinks along with the cards. It is placed 84 above
    // the row's top edge.
    Pin(Outlined(CenteredText(row, "Pilih Bab", Whole, 48, PixelSkin::TextLight)), At::Top, {0, 84}, {600, 60});

    UI::ChapterSelectParts parts{.Notice = AddNotice(screen)};
    for (int chapter = 1; chapter <= ChapterCount; ++chapter)
        parts.ChapterCards.push_back(AddCard(row, chapter));

    // The parts are passed without a move because the loop below still reads the cards from them.
    auto& select = canvas.Owner().AddComponent<UI::ChapterSelectController>(parts);
    // The chapter number is captured by value, so each click reports its own card's chapter.
    for (const Handle<UI::ChapterCardUI>& card : parts.ChapterCards)
        select.Listen(card->Owner().GetComponent<Button>()->OnClick,
                      [&select, chapter = card->ChapterNumber()] { select.OnChapterClicked(chapter); });

    Button& back = LivelyButton(screen, "Kembali", Whole, Emphasis::Secondary, [&select] { select.OnBackClicked(); });
    Pin(back, At::BottomLeft, {RowMargin + 10, 24}, {186, 60});
}

} // namespace Dovi::Authored
