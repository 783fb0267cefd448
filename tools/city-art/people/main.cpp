/*
 * Writes the people, props and monsters of the game as PNG files below one assets folder. main
 * hands DrawAll to RunGenerator, and DrawAll passes on the folder or a subfolder of it. The
 * drawing functions return pictures, and the saving is done here, so the file names are decided
 * here too.
 */
#include "common/Generator.h"
#include "common/Png.h"
#include "people/cel/Strip.h"
#include "people/figures/Figures.h"
#include "people/monsters/Monsters.h"
#include "people/props/Props.h"
#include "people/sprites/Puppet.h"

#include <string>

namespace Dovi::Art::People {

namespace {

using Path = std::filesystem::path;

// Name becomes the start of four file names, so changing it renames the output.
struct Person {
    std::string Name;
    Look Sprite;
    Canvas Figure;
};

void DrawCast(const Path& assets) {
    // The array is filled before the loop starts, so the six figures are drawn before the first
    // file is saved.
    const Person cast[] = {
        {"Dovi", DoviLook(), DoviFigure()},       {"Naya", NayaLook(), NayaFigure()},
        {"Raka", RakaLook(), RakaFigure()},       {"Dimas", DimasLook(), DimasFigure()},
        {"BuSiti", BuSitiLook(), BuSitiFigure()}, {"UstadzFarid", UstadzFaridLook(), UstadzFaridFigure()},
    };
    for (const Person& person : cast) {
        SavePng(IdleSheet(person.Sprite), assets / "Characters" / (person.Name + ".png"));
        SavePng(ReactionPose(person.Sprite), assets / "Characters" / (person.Name + "Reaction.png"));
        SavePng(person.Figure, assets / "Figures" / (person.Name + ".png"));
        SavePng(person.Figure.Cropped(PortraitCrop), assets / "Figures" / (person.Name + "Portrait.png"));
    }
    // She has no entry in the cast, so neither a character sheet nor the full figure is saved for
    // her.
    SavePng(BuTiniFigure().Cropped(PortraitCrop), assets / "Figures/BuTiniPortrait.png");
    SavePng(WalkSheet(DoviLook()), assets / "Characters/DoviWalk.png");
}

void DrawProps(const Path& folder) {
    SavePng(CatSheet(), folder / "Cat.png");
    SavePng(CoinSheet(), folder / "Coin.png");
    SavePng(Voucher(), folder / "Voucher.png");
    SavePng(Atm(), folder / "Atm.png");
    SavePng(RouteArrow(), folder / "RouteArrow.png");
    for (const Emote& emote : Emotes())
        SavePng(emote.Picture, folder / ("Emote" + std::string(emote.Name) + ".png"));
}

// Calls the boss once per phase and lines the poses up in the order anticipation, active,
// recovery.
Canvas PoseSheet(Canvas (*boss)(Phase)) {
    return Row({boss(Phase::Anticipation), boss(Phase::Active), boss(Phase::Recovery)});
}

void DrawMonsters(const Path& folder) {
    // Takes no phase and is a single picture, so it skips PoseSheet.
    SavePng(DanaKilatMonster(), folder / "DanaKilat.png");
    SavePng(PoseSheet(GamblingBoss), folder / "Gambling.png");
    SavePng(PoseSheet(DeceitBoss), folder / "Deceit.png");
    SavePng(PoseSheet(PyramidBoss), folder / "Pyramid.png");
}

void DrawAll(const Path& assets) {
    DrawCast(assets);
    DrawProps(assets / "Props");
    DrawMonsters(assets / "Encounters");
}

} // namespace

} // namespace Dovi::Art::People

int main(int argc, char** argv) {
    // The generator's result becomes the exit code of the program.
    return Dovi::Art::RunGenerator(argc, argv, Dovi::Art::People::DrawAll);
}
