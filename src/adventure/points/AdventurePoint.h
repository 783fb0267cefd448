#pragma once

#include "adventure/points/AdventureNpcReaction.h"
#include "framework/player/IInteractable.h"

namespace Dovi::Adventure {

/// Whoever decides what using a point leads to. It lives as long as the point's scene.
class PointHandler {
public:
    virtual bool CanExplore() const = 0;
    virtual void Travel(int area) = 0;
    virtual void Discover() = 0;
    virtual void Interact(const std::string& target) = 0;

protected:
    ~PointHandler() = default;
};

/// A spot of a chapter's world that the player can use: a person, a thing, a signpost or something to look at.
class AdventurePoint : public Component, public Characters::IInteractable {
public:
    PointHandler* Game = nullptr;

    /// A task's target, or "npc:" and a resident's name.
    std::string Target;

    /// The area that it leads to, or -1.
    int Destination = -1;
    int Area = 0;

    /// A discovery, not a task.
    bool Optional = false;

    /// A thing, not a person.
    bool Object = false;
    Handle<WorldText> Label;
    Handle<AdventureNpcReaction> Reaction;

    static bool IsResident(std::string_view target) { return target.starts_with("npc:"); }

    /// A resident's name for its id; any other target as it is.
    static std::string_view PointName(std::string_view target);

    bool IsNpc() const { return Destination < 0 && !Optional && !Object && IsResident(Target); }
    void Interact() override;
    GameObject* TalkAnchor() override;
};

} // namespace Dovi::Adventure
