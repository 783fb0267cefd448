/*
 * Keeps the panel of a cash machine in step with the bank balance and holds the player still while
 * it is open. OnEnable keeps trying to attach to the CurrencySystem; once attached, each balance
 * event goes through ApplyBalance to the text and the buttons. A click on an amount only asks for
 * the withdrawal and logs the result, and leaves the display to that event. Show takes the lock on
 * the player and Hide gives it back, so closing has to go through Hide.
 */
#include "interface/panels/AtmUI.h"

#include "base/Log.h"
#include "interface/kit/Wiring.h"

#include <fmt/format.h>

namespace Dovi::UI {

using Systems::CurrencySystem;

void AtmUI::Awake() {
    ClaimNewest();
    Log::Info(fmt::format("[Dovi] AtmUI.Awake: {0} tombol tarik tunai, {1} nominal terdaftar.", _withdrawButtons.size(),
                          _withdrawAmounts.size()));
    Wire(*this, _closeButton, [this] { Hide(); });
    for (std::size_t i = 0; i < OfferCount(); ++i) {
        // The handler keeps its own copy of the amount, since the loop's index is gone by the time
        // of a click.
        const int amount = _withdrawAmounts[i];
        if (!_withdrawButtons[i])
            Log::Warning(fmt::format("[Dovi] AtmUI: _withdrawButtons[{0}] kosong, tombol {1} nggak akan bisa diklik.",
                                     i, CurrencySystem::FormatRupiah(amount)));
        Wire(*this, _withdrawButtons[i], [this, amount] { Withdraw(amount); });
    }
    Hide();
}

void AtmUI::OnEnable() {
    _retry = StartRoutine(Until([this] { return TryAttach(); }));
}

void AtmUI::OnDisable() {
    // Both have to end: the retry would attach a disabled panel, and the subscription would go on
    // updating it. OnEnable starts over.
    _retry.Stop();
    _balanceChanged.Reset();
}

void AtmUI::Update() {
    if (_panel.TakeEscape())
        Hide();
}

void AtmUI::Show(Player::PlayerController* player) {
    // Brings the buttons up to date first, because FirstChoice below picks by what the balance
    // allows.
    TryAttach();
    // If the panel is shown again for another player, the earlier one must not stay locked.
    ReleasePlayer();
    _lockedPlayer = player;
    if (player)
        player->SetMovementLocked(this, true);
    _panel.Show(FirstChoice());
}

void AtmUI::Hide() {
    _panel.Hide();
    ReleasePlayer();
}

void AtmUI::ReleasePlayer() {
    // The handle is emptied as it is read, so a second call does nothing. Hide relies on this when
    // no player is held, as in Awake.
    if (const auto player = std::exchange(_lockedPlayer, nullptr))
        player->SetMovementLocked(this, false);
}

bool AtmUI::TryAttach() {
    _currencySystem = CurrencySystem::Instance();
    if (!_currencySystem)
        return false;
    _balanceChanged = _currencySystem->OnBankBalanceChanged.Subscribe([this](int balance) { ApplyBalance(balance); });
    // The current balance is applied at once, without waiting for the next event.
    ApplyBalance(_currencySystem->BankBalance());
    return true;
}

void AtmUI::ApplyBalance(int balance) {
    // Noted before the loop, so the check below concerns the button that had the focus when the
    // balance came in.
    const Button* focused = Focus::Current();
    SetText(_balanceText, "Saldo ATM: " + CurrencySystem::FormatRupiah(balance));
    for (std::size_t i = 0; i < OfferCount(); ++i)
        if (_withdrawButtons[i])
            _withdrawButtons[i]->Interactable = balance >= _withdrawAmounts[i];

    // The keyboard must not be left on an amount that has just run out.
    if (IsShowing() && focused && !focused->Interactable)
        Focus::Set(_closeButton.Get());
}

// Goes by the order of the list, not by size, and falls back to the close button when the balance
// covers no offer.
Button* AtmUI::FirstChoice() const {
    for (std::size_t i = 0; i < OfferCount(); ++i)
        if (_withdrawButtons[i] && _withdrawButtons[i]->Interactable)
            return _withdrawButtons[i].Get();
    return _closeButton.Get();
}

void AtmUI::Withdraw(int amount) {
    // Attaches again on each withdrawal, so the request goes to the current CurrencySystem.
    if (!TryAttach())
        return Log::Warning("[Dovi] Tarik tunai gagal: CurrencySystem.Instance tidak ditemukan di scene.");
    const bool paid = _currencySystem->Withdraw(amount);
    const std::string left = CurrencySystem::FormatRupiah(_currencySystem->BankBalance());
    Log::Info("[Dovi] Tarik tunai " + CurrencySystem::FormatRupiah(amount) +
              (paid ? " berhasil. Sisa saldo ATM: " + left + "." : " gagal (saldo ATM cuma " + left + ")."));
}

} // namespace Dovi::UI
