/*
 * Builds one shared record for each of the six people from a table of names and picture files, and
 * answers questions about them. The position of a person in the enum is also the index into the
 * table and into the records, so the three must keep the same order. Pictures are found by putting
 * a folder, the sheet name and a suffix together, and animations are cut from sheets with one row
 * for each facing.
 */
#include "scenes/cast/Cast.h"

#include "framework/player/PlayerAnimation.h"
#include "scenes/cast/Sheets.h"

#include <array>

namespace Dovi::Authored::Cast {

using Dialogue::CharacterData;

namespace {

// Name is what the player sees and what Find compares, while Sheet is the stem of the picture
// paths. The two can differ, as "Bu Siti" and "BuSiti" do.
struct Member {
    std::string_view Name, AssetName, Sheet, Description;
};

// In the order of `Person`.
constexpr std::array<Member, 6> Members{{
    {"Dovi", "dovi", "Dovi", "Pendatang baru di Cempaka yang mencatat segala hal di buku kecilnya."},
    {"Naya", "naya", "Naya", "Teliti dan sigap; tidak mudah percaya sebelum melihat buktinya."},
    {"Raka", "raka", "Raka", "Pemuda berbatik merah bata yang selalu mengejar jalan pintas."},
    {"Dimas", "dimas", "Dimas", "Mahasiswa penghuni kos yang kurang tidur karena urusan uang."},
    {"Bu Siti", "bu_siti", "BuSiti", "Pemilik warung yang memperlakukan pelanggan seperti anak sendiri."},
    {"Ustadz Farid", "pak_ustad", "UstadzFarid", "Tempat warga bertanya; lebih suka mendengar sebelum menasihati."},
}};

const Vec2i CellSize{32, 38};
constexpr int FacingCount = 8;
constexpr float IdleFramesPerSecond = 4, WalkFramesPerSecond = 9;

// For BuSiti, the folder "Characters/" and the suffix "Walk" give "Characters/BuSitiWalk".
std::string PathOf(Person person, std::string_view folder, std::string_view suffix = {}) {
    return std::string(folder).append(Members[std::size_t(person)].Sheet).append(suffix);
}

Sprite WorldSheet(Person person, std::string_view suffix = {}) {
    return Standing(PathOf(person, "Characters/", suffix));
}

std::vector<AnimatorController::Clip> FacingClips(Sprite sheet, float framesPerSecond) {
    std::vector<AnimatorController::Clip> clips;
    for (int row = 0; row < FacingCount; ++row) {
        clips.push_back(RowClip(sheet, CellSize, row, framesPerSecond));
        // Rows are 360 / 8 = 45 degrees apart, starting from south. Row 2 is turned by 90 degrees
        // and so faces east.
        clips.back().Direction = Pose::Rotate({0, -1}, 360.f * float(row) / FacingCount);
    }
    return clips;
}

std::shared_ptr<const AnimatorController> Animate(Person person) {
    auto controller = std::make_shared<AnimatorController>();
    // The walking sheet is optional: without it the controller has only the idle state. When there
    // is one, its state is placed ahead of the idle one.
    if (const Sprite walk = WorldSheet(person, "Walk"))
        controller->States.push_back({Player::PlayerAnimation::IsMoving, FacingClips(walk, WalkFramesPerSecond)});
    controller->States.push_back({"", FacingClips(WorldSheet(person), IdleFramesPerSecond)});
    return controller;
}

struct Records {
    Records() {
        for (std::size_t i = 0; i < Members.size(); ++i) {
            const auto person = Person(i);
            CharacterData& data = People[i];
            data.AssetName = Members[i].AssetName;
            data.CharacterName = Members[i].Name;
            data.Description = Members[i].Description;
            data.Figure = Resources::LoadSprite(PathOf(person, "Figures/"));
            data.Portrait = Resources::LoadSprite(PathOf(person, "Figures/", "Portrait"));
            // The first facing is row 0, so people look south until something else is shown.
            data.WorldSprite = Facings(person).front();
            data.AnimatorController = Animate(person);
        }
    }

    // The array never grows, so the references and pointers given out by Get and All stay good as
    // long as the records live.
    CharacterData People[Members.size()];
};

} // namespace

CharacterData& Get(Person person) {
    return Shared<Records>().People[std::size_t(person)];
}

// The pointers lead to the shared records, not to copies, so a change made through one is seen by
// everybody.
std::vector<CharacterData*> All() {
    std::vector<CharacterData*> everyone;
    for (CharacterData& data : Shared<Records>().People)
        everyone.push_back(&data);
    return everyone;
}

// The match is exact, capitals and spaces included; any other name gives nothing.
std::optional<Person> Find(std::string_view characterName) {
    for (std::size_t i = 0; i < Members.size(); ++i)
        if (Members[i].Name == characterName)
            return Person(i);
    return std::nullopt;
}

std::vector<Sprite> Facings(Person person) {
    const Sprite sheet = WorldSheet(person);
    std::vector<Sprite> facings;
    // Column 0 of each row is the still pose, and it is also the first frame of that row's idle
    // clip.
    for (int row = 0; row < FacingCount; ++row)
        facings.push_back(sheet.Cell(CellSize, 0, row));
    return facings;
}

Sprite Reaction(Person person) {
    return WorldSheet(person, "Reaction");
}

} // namespace Dovi::Authored::Cast
