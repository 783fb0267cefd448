#pragma once

#include "adventure/phone/PhoneFrame.h"
#include "adventure/travel/Travels.h"

namespace Dovi::Adventure {

/// The two apps that take the player somewhere: the map, and the contacts.
class TownApps {
public:
    TownApps(const ChapterSession& session, PhoneFrame& phone, const TownLinks& town, const StoryPlayer& stories,
             Travels& travels)
        : _session(session), _phone(phone), _town(town), _stories(stories), _travels(travels) {}

    void ShowMapsApp();
    void ShowContactsApp(int page);

private:
    /// Labels may stand out from the map's sides by `overhang`.
    void AddPins(RectTransform& map, const CityWorld::Spec& spec, float overhang);

    /// Returns the pin's label.
    RectTransform& MapPin(RectTransform& map, const CityWorld::Pin& pin, int area, const CityWorld::Spec& spec);

    const ChapterSession& _session;
    PhoneFrame& _phone;
    const TownLinks& _town;
    const StoryPlayer& _stories;
    Travels& _travels;
};

} // namespace Dovi::Adventure
