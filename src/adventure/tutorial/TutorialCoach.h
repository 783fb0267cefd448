#pragma once

#include "adventure/screens/Conversation.h"
#include "adventure/touch/TouchControls.h"

namespace Dovi::Adventure {

/// Chapter 1's seven lessons. It reveals the HUD piece by piece, and sees for itself which screens the player opens.
class TutorialCoach {
public:
    static constexpr char TutorialTarget[] = "Papan arah";

    enum Step { Over, Move, Use, Status, Objective, Phone, Bag, Journal };

    TutorialCoach(ChapterSession& session, Screens& screens, Conversation& conversation, Hud& hud,
                  TouchControls& touch);

    /// With the opening walk, Dovi first strolls in from the platform.
    void BeginTutorial(bool openingWalk);
    void UpdateTutorial();
    void SkipTutorial();

    /// While the tutorial runs, the signpost at its turn is the only thing that can be used.
    bool Wants(std::string_view target) const;
    void Interact(std::string_view target);

    std::string ObjectiveLine() const;

private:
    Step Current() const { return _session.TutorialActive() ? Step(_session.State.TutorialStep) : Over; }
    void GoTo(Step step);
    void AdvanceCoach();
    void CoachOpened(CampaignActivity screen);
    void CompleteTutorial();
    void StartTutorialCounting();

    void BuildCoach(RectTransform& hud);
    void RefreshCoach();
    void RevealHudForTutorial(Step step);
    RectTransform& SubjectOf(Step step) const;
    void PlaceGlow();

    ChapterSession& _session;
    Screens& _screens;
    Conversation& _conversation;
    Hud& _hud;
    TouchControls& _touch;

    Handle<Image> _coachDim, _coachGlow, _coachCard;
    Handle<Text> _coachText;
    Handle<Button> _coachNext, _skipTutorial;
    Vec2 _tutorialLastPosition{0};
    float _tutorialDistance = 0;
    std::array<Subscription, 4> _listening;
};

} // namespace Dovi::Adventure
