/*
 * Builds a body, a usable point, a name and a mark for each resident that can be placed, then only
 * switches them on and off. RefreshQuestMarkers runs after the build and on every session change:
 * it asks ScheduledNpcs who should be about, keeps those near the player, and sets each mark from
 * the open quest step. Using a resident goes through the AdventurePoint attached in Build.
 */
#include "adventure/residents/QuestResidents.h"

#include "adventure/days/TimeOfDay.h"
#include "adventure/points/AdventurePoint.h"
#include "adventure/points/WorldLabel.h"
#include "adventure/residents/NpcSpot.h"
#include "adventure/residents/ResidentGaze.h"
#include "adventure/wardrobe/Wardrobe.h"
#include "framework/floor/BlobShadow.h"
#include "framework/floor/YSortOrder.h"
#include "framework/systems/InventorySystem.h"
#include "interface/kit/GeneratedSprite.h"
#include "interface/kit/PixelSkin.h"
#include "model/content/SideQuestContent.h"

#include <fmt/format.h>

namespace Dovi::Adventure {
namespace {

namespace Skin = UI::PixelSkin;

/// Returns the height of the figure.
float AddFigure(GameObject& root, const std::optional<Dialogue::CharacterData>& art) {
    auto& body = root.AddComponent<SpriteRenderer>(!art               ? Sprite()
                                                   : art->WorldSprite ? art->WorldSprite
                                                                      : art->Portrait);
    if (art && art->AnimatorController)
        root.AddComponent<Animator>(art->AnimatorController);
    root.AddComponent<World::YSortOrder>(World::YSortSettings{.IsStatic = true});
    World::BlobShadow::Ensure(root);
    // Solid, so TryFindNpcSpot treats the place as taken; the wider circle for interaction is a
    // trigger and doesn't block.
    root.AddComponent<CapsuleCollider>(Vec2(0.3f, 0.18f), Contact::Solid, Vec2(0, 0.09f));
    return body.Picture ? body.Picture.Bounds().Max.y : 1;
}

Sprite MarkerPlate() {
    constexpr float MapPixelsPerUnit = 32;
    std::vector<std::string_view> rows{"..ooooo..", ".owwwwwo."};
    // The nine equal rows make the plate's straight sides: 2 + 9 + 2 gives 13 rows of 9
    // characters.
    rows.insert(rows.end(), 9, "owwwwwwwo");
    rows.insert(rows.end(), {".olllllo.", "..ooooo.."});
    Sprite plate = Skin::PatternSprite("Quest marker", rows);
    plate.PixelsPerUnit = MapPixelsPerUnit;
    return plate;
}

/// On a plate of its own, as a bare "!" is lost among the stalls and signs.
WorldText& AddMarker(GameObject& root, float y) {
    WorldText& marker = WorldLabel(root, "!", y, 0.95f, Skin::Orange, 0);
    // The plate is made once and shared by all marks. Its sorting order is one below the text's,
    // which puts it behind the \"!\".
    const Sprite plate = UI::MadeOnce([] { return MarkerPlate(); });
    marker.Owner().AddChild("Plate").AddComponent<SpriteRenderer>(plate, marker.SortingOrder - 1).Lit = false;
    return marker;
}

SideQuestRules::OpenStep StepAt(const AdventureState& state, const QuestNpc& npc) {
    return SideQuestRules::StepAt(state, SideQuestContent::All(), npc.Id);
}

// Without an inventory the item counts as lacking, just as TalkTo would refuse the hand-over.
bool LacksItemFor(const QuestStep& step) {
    const auto* inventory = Systems::InventorySystem::Instance();
    return step.Kind == Kinds::Give && (!inventory || inventory->IndexOf(step.RequiredItem.value_or("")) < 0);
}

} // namespace

// The callback holds `this`, so the object must stay where it is while subscribed. `_refreshing`
// is declared last and so is destroyed first, before the residents that the callback reads.
QuestResidents::QuestResidents(ChapterSession& session, const TownLinks& town, const ChapterCast& cast)
    : _session(session), _town(town), _cast(cast),
      _refreshing(session.OnChanged.Subscribe([this] { RefreshQuestMarkers(); })) {}

void QuestResidents::BuildQuestNpcs() {
    for (const auto& [id, areaName, desired] : _town.City().Npcs) {
        const QuestNpc* npc = SideQuestContent::Npc(id);
        const int area = _session.AreaIndex(areaName);
        // An id without content or an area that the session doesn't know is passed over without a
        // warning.
        if (!npc || area < 0)
            continue;
        // Things stand exactly where the town puts them. A person needs free floor nearby and is
        // left out, with a warning, when there is none.
        if (const std::optional<Vec2> spot = npc->IsObject ? desired : TryFindNpcSpot(desired))
            _residents.push_back(Build(*npc, area, *spot));
        else
            Log::Warning(fmt::format(
                "[Dovi] NPC quest {} tidak dimunculkan: tidak ada lantai bebas di sekitar ({:.2f}, {:.2f}).", npc->Name,
                desired.x, desired.y));
    }
    // Sets who is shown and marked from the start, without waiting for the first session change.
    RefreshQuestMarkers();
}

QuestResidents::Resident QuestResidents::Build(const QuestNpc& npc, int area, Vec2 position) const {
    GameObject& root = GameObject::Create("QuestNpc " + npc.Name, position);
    // A thing gets no figure, shadow or solid collider here, just a fixed height for its texts:
    // the name at 0.57 and the mark at 0.93.
    const float top = npc.IsObject ? 0.55f : AddFigure(root, Wardrobe::LookOf(npc, _cast));
    // The resident joins the list after Build returns, so the size is the count of those before: 0
    // for the first, 1 for the next. That gives each gaze its own number.
    if (auto* animator = root.GetComponent<Animator>())
        root.AddComponent<ResidentGaze>(_session, *animator, int(_residents.size()));

    GameObject& interaction = root.AddChild("Adventure interaction");
    interaction.Layer = Characters::InteractionLayer;
    interaction.AddComponent<CircleCollider>(0.45f, Contact::Trigger, Vec2(0, 0.3f));
    auto& point = interaction.AddComponent<AdventurePoint>();
    point.Target = npc.Id;
    point.Area = area;
    point.Object = npc.IsObject;

    // The name sits low enough for the speech bubble to float clear of it.
    WorldLabel(root, npc.Name, top + 0.02f, 0.42f, Skin::TextLight, 0.25f);
    return {&npc, area, root, AddMarker(root, top + 0.38f)};
}

/// A quest step waits there, or the chapter's current task does.
bool QuestResidents::IsNeeded(const Resident& resident) const {
    const AdventureTask* task = _session.CurrentTask();
    return (task && task->Target == resident.Who->Name && task->Area == resident.Area) ||
           StepAt(_session.State, *resident.Who);
}

// Sorts the visible residents into those who must be there and those who merely may. Things and
// needed residents are present whatever the hour; the others become candidates of their area, for
// the schedule to decide.
std::set<std::string> QuestResidents::ScheduledNpcs() const {
    struct Crowd {
        std::vector<std::string> Candidates;
        bool HasSomeone = false;
    };
    const AdventureState& state = _session.State;
    std::set<std::string> present;
    std::map<int, Crowd> crowds;
    for (const Resident& resident : _residents) {
        const QuestNpc& npc = *resident.Who;
        if (!SideQuestRules::NpcVisible(state, npc, SideQuestContent::All()))
            continue;
        if (npc.IsObject || IsNeeded(resident)) {
            present.insert(npc.Id);
            // A thing doesn't count as company, so an area holding only things still asks for a
            // person.
            crowds[resident.Area].HasSomeone |= !npc.IsObject;
        } else {
            crowds[resident.Area].Candidates.push_back(npc.Id);
        }
    }

    // No place is ever left without a soul.
    for (const auto& [area, crowd] : crowds) {
        // PresentIn is asked only where no needed person stands. Candidates due at this hour then
        // join in any case, and the set absorbs anyone chosen twice.
        if (!crowd.HasSomeone)
            present.merge(NpcSchedule::PresentIn(crowd.Candidates, state.Day, CurrentPart()));
        for (const std::string& id : crowd.Candidates)
            if (NpcSchedule::Present(id, state.Day, CurrentPart()))
                present.insert(id);
    }
    return present;
}

/// Such a one stays past their hour: finishing their step must not whisk them away before they have said their thanks.
bool QuestResidents::IsWithPlayer(const Resident& resident) const {
    constexpr float TalkingDistance = 2;
    // Only a resident who is already showing can be kept, so walking up to a hidden one doesn't
    // bring them out. Squares are compared: 1.5 units away gives 2.25 < 4 and stays, 2.5 gives
    // 6.25 and doesn't.
    return _session.Player && resident.Root->IsActive() &&
           SqrLength(resident.Root->Position() - _session.PlayerPosition()) < TalkingDistance * TalkingDistance;
}

void QuestResidents::RefreshQuestMarkers() const {
    const std::set<std::string> present = ScheduledNpcs();
    for (const Resident& resident : _residents) {
        const SideQuestRules::OpenStep open = StepAt(_session.State, *resident.Who);
        // Someone kept only by the player's nearness remains until the next refresh after the
        // player has left, as walking away triggers none here.
        resident.Root->SetActive(present.count(resident.Who->Id) > 0 || IsWithPlayer(resident));
        // The mark follows side steps alone: a resident needed just for the main task appears
        // without one. \"?\" means that the item to hand over isn't in the bag yet.
        resident.Marker->Owner().SetActive(bool(open));
        resident.Marker->SetText(open && LacksItemFor(*open.Step) ? "?" : "!");
    }
}

} // namespace Dovi::Adventure
