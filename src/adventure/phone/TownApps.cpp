/*
 * Draws the map and the contact list, both of which end in Travels::TeleportTo with an area index.
 * The map page loads the city spec, places a pin for each area the session knows, and then spreads
 * the pins' labels row by row. The contact page first filters the townspeople down to those
 * already met, then shows one page of them, and its arrows call the same method with another page
 * number. Area names are turned into indices through the session, where a negative index means the
 * area cannot be travelled to.
 */
#include "adventure/phone/TownApps.h"

#include "adventure/quests/QuestLines.h"
#include "model/content/SideQuestContent.h"
#include "model/content/StoryContent.h"

#include <map>

namespace Dovi::Adventure {
namespace {

using UI::CampaignUI::Picture;

constexpr float LabelHeight = 26, LabelPadding = 16, LabelGap = 2;

/// Slides the labels of one row of pins sideways until none covers another or leaves `left`..`right`, which like the
/// pins are measured from the map's left edge. Their widths change with the text size and with where the player is.
void SpreadLabels(std::vector<RectTransform*> labels, float mapWidth, float left, float right) {
    // A label hangs from its pin's disc, and the disc is anchored at a single point, so the
    // parent's anchor times the map width is the pin's x. The label's own Position.x is then its
    // shift away from the pin.
    const auto pinX = [&](const RectTransform* label) { return label->Parent()->Anchor.Min.x * mapWidth; };
    std::sort(labels.begin(), labels.end(), [&](auto* a, auto* b) { return pinX(a) < pinX(b); });
    // First pass, left to right: each label moves right just enough to clear the one before. On a
    // map 100 wide with limits 0 and 100, labels 40 wide and pins at 50 and 70, the first stays at
    // 50 and the second shifts by 22 to 92, past the right limit.
    for (RectTransform* label : labels) {
        const float half = label->SizeDelta.x / 2;
        label->Position.x = std::max(0.f, left + half - pinX(label));
        left = pinX(label) + label->Position.x + half + LabelGap;
    }
    std::reverse(labels.begin(), labels.end());
    // Second pass, right to left, pulls back what went too far. In the same example the second
    // label's shift is cut to 10, centre 80, and the first moves by -12 to 38, so they cover 18 to
    // 58 and 60 to 100 with the gap of 2 between.
    for (RectTransform* label : labels) {
        const float half = label->SizeDelta.x / 2;
        label->Position.x = std::min(label->Position.x, right - half - pinX(label));
        right = pinX(label) + label->Position.x - half - LabelGap;
    }
}

} // namespace

void TownApps::ShowMapsApp() {
    RectTransform& screen = _phone.PhoneScreen("PETA • Kota Cempaka");
    const CityWorld::Spec* spec = CityWorld::Load();
    RectTransform& map = Picture(screen.AddChild("Map", {0.02f, 0.12f, 0.98f, 0.88f}), "Map image", Whole,
                                 Resources::LoadSprite("Kota/PhoneMap"));
    map.Owner().AddComponent<AspectFitter>(AspectFitter::Mode::FitInParent,
                                           spec ? float(spec->mapWidth) / float(spec->mapHeight) : 5.f / 3);
    // Without a spec the picture is still shown, at 5:3, but has no pins. The overhang is the free
    // space on one side: a glass 600 wide and a map 500 wide give 50, so labels may run from -50
    // to 550.
    if (spec)
        AddPins(map, *spec, (screen.Size().x - map.Size().x) / 2);

    Kit::Text(screen,
              _session.TutorialActive() ? "Selesaikan tutorial untuk bepergian dengan Peta."
                                        : "Pilih lokasi untuk berangkat.",
              {0.32f, -0.02f, 0.68f, 0.08f}, 14, Skin::Cream, Align::Center);
    _phone.PhoneNav(screen, _phone.Home);
}

void TownApps::AddPins(RectTransform& map, const CityWorld::Spec& spec, float overhang) {
    // Labels can collide only when they share a height and hang on the same side of their pins, so
    // each pair of y and `up` is spread by itself.
    std::map<std::pair<int, bool>, std::vector<RectTransform*>> rows;
    for (const CityWorld::Pin& pin : spec.pins)
        if (const int area = _session.AreaIndex(pin.area); area >= 0)
            rows[{pin.y, pin.up}].push_back(&MapPin(map, pin, area, spec));

    const float width = map.Size().x;
    for (const auto& row : rows)
        SpreadLabels(row.second, width, -overhang, width + overhang);
}

RectTransform& TownApps::MapPin(RectTransform& map, const CityWorld::Pin& pin, int area, const CityWorld::Spec& spec) {
    const bool here = area == _session.State.Area;
    Image& disc = Picture(map, "Pin " + pin.area, Whole, Skin::Disc());
    disc.Tint = here ? Skin::OrangeLight : Colors::White;
    // The spec counts y from the top and anchors count from the bottom, hence the subtraction: y =
    // 50 on a map 200 high becomes 0.75.
    disc.Transform().Place({float(pin.x) / float(spec.mapWidth), 1 - float(pin.y) / float(spec.mapHeight)}, Vec2(0.5f),
                           Vec2(0), Vec2(30));
    _phone.Modal.MakeButton(disc, [this, area] { _travels.TeleportTo(area); });

    // The name is the larger half of a pin, and a finger will go for it.
    Image& tab = Picture(disc, "Label", Whole, Skin::Slot());
    tab.Tint = here ? Skin::GoldLight : Colors::White;
    tab.RaycastTarget = true;
    const float width = Kit::Caption(tab, pin.area + (here ? " • di sini" : ""), 12).PreferredWidth() + LabelPadding;
    // The pivot is on the edge facing the disc, so the label grows away from it, upwards or
    // downwards, with LabelGap between. It starts centred on the pin, which SpreadLabels relies
    // on.
    return tab.Transform().Place({0.5f, pin.up ? 1 : 0}, {0.5f, pin.up ? 0 : 1}, {0, pin.up ? LabelGap : -LabelGap},
                                 {width, LabelHeight});
}

void TownApps::ShowContactsApp(int page) {
    constexpr int ContactsPerPage = 5;
    std::vector<const QuestNpc*> contacts;
    // A contact needs an introduction scene, must have had it played, and must exist in the city.
    // The last test is what allows the lookup below to be dereferenced without another check.
    for (const QuestNpc& npc : SideQuestContent::Npcs())
        if (const StoryScene* intro = StoryContent::NpcIntro(npc.Id);
            intro && _stories.StorySeen(intro) && _town.City().Npc(npc.Id))
            contacts.push_back(&npc);

    RectTransform& screen = _phone.PhoneScreen("KONTAK");
    if (contacts.empty())
        Kit::Text(screen, "Belum ada kontak. Sapa warga kota untuk berkenalan!", {0.05f, 0.4f, 0.95f, 0.6f}, 18,
                  Skin::Cream, Align::Center);
    const Page shown(contacts.size(), ContactsPerPage, page);
    for (int i = 0; i < shown.Rows; ++i) {
        const QuestNpc& npc = *contacts[std::size_t(shown.First + i)];
        const std::string& areaName = _town.City().Npc(npc.Id)->Area;
        const int area = _session.AreaIndex(areaName);
        RectTransform& row = PhoneFrame::Row(screen, 0.73f - 0.15f * float(i), 0.86f - 0.15f * float(i));
        PhoneFrame::RowLines(row, npc.Name + "   " + HeartText(SideQuestRules::Hearts(_session.State, npc.Id)), 16,
                             areaName);
        // Someone whose area is not in the session keeps a row, but the button is disabled so that
        // a negative index never reaches TeleportTo.
        _phone.RowButton(row, "Temui", [this, area] { _travels.TeleportTo(area); }).Interactable = area >= 0;
    }
    _phone.PageButtons(screen, shown, [this](int other) { ShowContactsApp(other); });
    _phone.PhoneNav(screen, _phone.Home);
}

} // namespace Dovi::Adventure
