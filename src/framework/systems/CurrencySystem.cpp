/*
 * Keeps two balances and, after each change, raises an event that carries the new amount. A
 * refusal comes before any field is written, so a failed call leaves balances and listeners
 * untouched.
 */
#include "framework/systems/CurrencySystem.h"

#include "base/NumberFormat.h"

namespace Dovi::Systems {

std::string CurrencySystem::FormatRupiah(int amount) {
    return "Rp " + Grouped(amount);
}

void CurrencySystem::RestoreBalances(int money, int bank) {
    // Both are tested before either is stored, so a throw keeps the old pair whole.
    if (money < 0 || bank < 0)
        throw std::out_of_range("money: a balance cannot be negative.");
    _currentMoney = money;
    _bankBalance = bank;
    AnnounceBalances();
}

void CurrencySystem::AddMoney(int amount) {
    if (amount < 0) {
        Log::Warning("AddMoney menerima nilai negatif, gunakan SpendMoney untuk mengurangi uang.");
        return;
    }
    _currentMoney += amount;
    OnMoneyChanged.Raise(_currentMoney);
}

bool CurrencySystem::SpendMoney(int amount) {
    if (amount < 0) {
        Log::Warning("SpendMoney menerima nilai negatif, gunakan AddMoney untuk menambah uang.");
        return false;
    }
    if (!HasEnoughMoney(amount))
        return false;
    _currentMoney -= amount;
    OnMoneyChanged.Raise(_currentMoney);
    return true;
}

bool CurrencySystem::Withdraw(int amount) {
    if (amount <= 0 || amount > _bankBalance)
        return false;
    // Withdrawing 20000 from the default balances leaves 80000 in the bank and 35000 in cash.
    // Listeners to the bank's event run before the cash has grown.
    _bankBalance -= amount;
    OnBankBalanceChanged.Raise(_bankBalance);
    AddMoney(amount);
    return true;
}

void CurrencySystem::AnnounceBalances() {
    OnMoneyChanged.Raise(_currentMoney);
    OnBankBalanceChanged.Raise(_bankBalance);
}

} // namespace Dovi::Systems
