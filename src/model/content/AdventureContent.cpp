/*
 * Turns a chapter number into a playable chapter. `Get` runs the chapter's writer, sets the
 * number, inserts the temptation task from chapter 2 on, and lets `OriginalCampaign::Apply` finish
 * the result. `Shared` keeps one such build of each chapter for readers.
 */
#include "model/content/AdventureContent.h"

#include "model/content/Chapters.h"
#include "model/content/Lists.h"
#include "model/content/OriginalCampaign.h"

namespace Dovi::Adventure::AdventureContent {
namespace {

struct Script {
    AdventureChapter (*Write)();
    /// The decision that the temptation stands in the way of.
    std::string_view EncounterBefore;
};

// In chapter order, as `Get` reads entry `number - 1`. The first chapter names no decision because
// it gets no encounter.
constexpr std::array<Script, ChapterCount> Scripts = {{
    {Chapters::FirstWeek, {}},
    {Chapters::RibaTrap, "c2.send"},
    {Chapters::MaysirIllusion, "c3.close"},
    {Chapters::TadlisSyndicate, "c4.label"},
    {Chapters::GrandPonzi, "c5.decline"},
}};

// `before` must be the id of a task in the chapter: the encounter borrows that task's target,
// speaker and area, and takes its place in the order just ahead of it.
void InsertEncounter(AdventureChapter& chapter, std::string_view before) {
    const auto next = std::find_if(chapter.Tasks.begin(), chapter.Tasks.end(),
                                   [&](const AdventureTask& task) { return task.Id == before; });
    AdventureTask encounter{
        .Id = EncounterId(chapter.Number),
        .Title = "Hadapi godaan",
        .Target = next->Target,
        .Speaker = next->Speaker,
        .Introduction = "Bukti sudah terkumpul. Tinggal satu lawan: godaan di dalam kepala, bukan warga mana pun. "
                        "Kalau kalah, coba lagi saja. Uang dan bukti tidak akan berkurang.",
        .Outcome = "Godaan teratasi. Gunakan bukti dan lanjutkan penyelesaian bersama.",
        .Kind = Kinds::Encounter,
        .Area = next->Area,
    };
    chapter.Tasks.insert(next, std::move(encounter));
}

} // namespace

AdventureChapter Get(int number) {
    const bool written = number >= 1 && number <= ChapterCount;
    const Script& script = written ? Scripts[number - 1] : Scripts.back();
    AdventureChapter chapter = script.Write();
    chapter.Number = number;
    if (!written)
        chapter.StartArea = 0;
    if (number > 1)
        InsertEncounter(chapter, script.EncounterBefore);
    // Runs after the insertion so that the encounter also gets its area in the title and a link in
    // the prerequisite chain.
    OriginalCampaign::Apply(chapter);
    return chapter;
}

const AdventureChapter& Shared(int number) {
    static const std::array<AdventureChapter, ChapterCount> chapters = {Get(1), Get(2), Get(3), Get(4), Get(5)};
    // `Shared(9)` is chapter 5 with number 5, whereas `Get(9)` has the same content numbered 9.
    return chapters[std::clamp(number, 1, ChapterCount) - 1];
}

int SceneAreaCount(const AdventureChapter& chapter) {
    // Expects a chapter that `Apply` has extended: 4 scene areas plus 20 city areas make 24, which
    // gives 4 back.
    return Lists::Count(chapter.Areas) - Lists::Count(CityAreas);
}

std::string EncounterId(int chapter) {
    return "c" + std::to_string(chapter) + ".encounter";
}

} // namespace Dovi::Adventure::AdventureContent
