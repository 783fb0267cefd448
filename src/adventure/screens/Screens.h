#pragma once

#include "adventure/screens/ScreenKit.h"
#include "adventure/session/ChapterSession.h"

namespace Dovi::Adventure {

/// The one screen that may be open over a chapter, and its buttons. Opening a screen replaces the one before it.
class Screens {
public:
    /// Screens are built below `layer`.
    Screens(ChapterSession& session, RectTransform& layer) : _session(session), _layer(layer) {}

    /// Opens an empty screen over a dimmed world, and returns its safe area.
    RectTransform& ClearModal(CampaignActivity screen);

    /// Opens a screen with the standard card, and returns the card.
    RectTransform& Card(CampaignActivity screen, std::string_view eyebrow, std::string_view title);

    /// Opens a screen with one small framed panel, and returns the panel.
    RectTransform& Popup(CampaignActivity screen, Anchors anchors) { return Kit::Frame(ClearModal(screen), anchors); }

    /// Closes the screen and returns to the world.
    void CloseModal();

    /// Takes the screen away for a story or a conversation, which decides what follows.
    void Discard();
    bool IsOpen() const { return bool(_open.Root); }

    /// How to build the open screen again after a setting has changed. Without this it stays as it is.
    void SetRedraw(Action redraw) { _open.Redraw = std::move(redraw); }
    void Redraw();

    /// The same, for a screen of sums or of what the day brings: a dawn builds it again too.
    void SetDailyRedraw(Action redraw) {
        SetRedraw(std::move(redraw));
        _open.Daily = true;
    }
    void RedrawForNewDay();

    /// Hides the open screen, whole, while another lies over it, and brings it back.
    void Suspend();
    void Restore();

    Engine::Button& Button(RectTransform& parent, std::string_view label, Anchors anchors, Action click);

    /// Makes a button of something already drawn: a tile, a pin.
    Engine::Button& MakeButton(Image& face, Action click);

    /// Buttons take the focus in the order they were made. Those that cannot be pressed are passed over.
    void FocusFirst();
    void CycleFocus(int direction);

    /// Raised with the screen that `CloseModal` closed, once the world is back.
    Event<CampaignActivity> OnClosed;

private:
    struct Modal {
        Handle<GameObject> Root;
        std::vector<Handle<Engine::Button>> Buttons;
        Action Redraw;
        bool Daily = false;
    };

    Engine::Button& Enlist(Engine::Button& button, Action click);
    std::vector<Engine::Button*> UsableButtons() const;

    ChapterSession& _session;
    Handle<RectTransform> _layer;
    Modal _open, _suspended;
    std::vector<Handle<Engine::Button>> _hudButtons;
    double _openedAt = -1;
};

} // namespace Dovi::Adventure
