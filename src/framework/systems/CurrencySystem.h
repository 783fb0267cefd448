#pragma once

#include "framework/core/Singleton.h"

namespace Dovi::Systems {

/// Cash in hand and the bank balance, in whole rupiah.
class CurrencySystem : public Core::Singleton<CurrencySystem> {
public:
    explicit CurrencySystem(int money = 15'000, int bank = 100'000) : _currentMoney(money), _bankBalance(bank) {}

    /// "Rp 15.000".
    static std::string FormatRupiah(int amount);

    int CurrentMoney() const { return _currentMoney; }
    int BankBalance() const { return _bankBalance; }
    bool HasEnoughMoney(int amount) const { return _currentMoney >= amount; }

    /// Throws std::out_of_range for a negative balance.
    void RestoreBalances(int money, int bank);
    void AddMoney(int amount);
    bool SpendMoney(int amount);

    /// From the bank into cash.
    bool Withdraw(int amount);

    Event<int> OnMoneyChanged, OnBankBalanceChanged;

private:
    void Awake() override { ClaimFirst(); }
    void Start() override { AnnounceBalances(); }
    void AnnounceBalances();

    int _currentMoney, _bankBalance;
};

} // namespace Dovi::Systems
