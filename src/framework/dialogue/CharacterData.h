#pragma once

#include "engine/Engine.h"

namespace Dovi::Dialogue {

/// One character. The record lasts as long as the application, and its affinity is never saved.
class CharacterData {
public:
    /// Fewer than one point a level counts as one.
    explicit CharacterData(int affinityPerLevel = 100) : _affinityPerLevel(std::max(affinityPerLevel, 1)) {}

    /// What content calls its art by: "bu_siti".
    std::string AssetName;
    std::string CharacterName, Description;
    Sprite Portrait, WorldSprite;

    /// Half-length, for story scenes.
    Sprite Figure;
    std::shared_ptr<const Engine::AnimatorController> AnimatorController;

    int RelationshipLevel() const { return _relationshipLevel; }
    int AffinityPoints() const { return _affinityPoints; }

    /// Points can be lost, even below zero; a level never is.
    void AddAffinity(int amount) {
        _affinityPoints += amount;
        const int levels = std::max(_affinityPoints / _affinityPerLevel, 0);
        _relationshipLevel += levels;
        _affinityPoints -= levels * _affinityPerLevel;
    }

private:
    int _relationshipLevel = 0;
    int _affinityPoints = 0;
    int _affinityPerLevel;
};

} // namespace Dovi::Dialogue
