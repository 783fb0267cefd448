/*
 * Declares a panel that pairs withdrawal buttons with amounts by their position in two lists. It
 * also holds what has to be undone later: the player's lock until the panel hides, and the
 * subscription and the retry until it is disabled.
 */
#pragma once

#include "framework/core/Singleton.h"
#include "framework/player/PlayerController.h"
#include "framework/systems/CurrencySystem.h"
#include "interface/panels/ModalPanel.h"

#include <vector>

namespace Dovi::UI {

/// The cash machine: the bank balance, and one button for each amount that can be withdrawn.
class AtmUI : public Core::Singleton<AtmUI> {
public:
    static inline const std::vector<int> DefaultAmounts{10000, 20000, 50000};

    // _panel receives this object while it is still being built, which works because ModalPanel
    // only stores the reference.
    AtmUI(Handle<CanvasGroup> canvasGroup, Handle<Text> balanceText, Handle<Button> closeButton,
          std::vector<Handle<Button>> withdrawButtons, std::vector<int> withdrawAmounts = DefaultAmounts)
        : _panel(*this, canvasGroup), _balanceText(balanceText), _closeButton(closeButton),
          _withdrawButtons(std::move(withdrawButtons)), _withdrawAmounts(std::move(withdrawAmounts)) {}

    bool IsShowing() const { return _panel.IsShowing(); }

    /// The player, if there is one, stands still until the panel closes.
    void Show(Player::PlayerController* player);
    void Hide();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Four buttons with three amounts make three offers; the fourth button is neither wired nor
    // switched on and off.
    std::size_t OfferCount() const { return std::min(_withdrawButtons.size(), _withdrawAmounts.size()); }
    // Returns false while there is no CurrencySystem, and can be called again after it has
    // succeeded.
    bool TryAttach();
    void ApplyBalance(int balance);
    void Withdraw(int amount);
    Button* FirstChoice() const;
    void ReleasePlayer();

    ModalPanel _panel;
    Handle<Text> _balanceText;
    Handle<Button> _closeButton;
    std::vector<Handle<Button>> _withdrawButtons;
    std::vector<int> _withdrawAmounts;
    // Remembers who was locked, so that the same player is released. Empty when nobody is held.
    Handle<Player::PlayerController> _lockedPlayer;
    Handle<Systems::CurrencySystem> _currencySystem;
    Subscription _balanceChanged;
    RoutineHandle _retry;
};

} // namespace Dovi::UI
