#pragma once

#include "framework/systems/CurrencySystem.h"
#include "framework/systems/TimeSystem.h"
#include "support/ChapterTest.h"

namespace Dovi::Testing {

class PhoneTest : public ChapterTest {
protected:
    static State WithMoney(int cash, int bank) {
        State state = StartOf(1);
        state.Money = cash;
        state.Bank = bank;
        return state;
    }

    /// Presses one button after another. Of several with the same label it takes the first.
    void Choose(std::initializer_list<std::string_view> labels) {
        for (const std::string_view label : labels) {
            Phone->AwaitButton(label);
            const auto button = FirstButton(label);
            ASSERT_TRUE(button && button->TakesPresses()) << "no button '" << label << "' that takes presses";
            if (!ByKeyboard) {
                Phone->Tap(button->Area.Center());
                continue;
            }
            for (int tabs = 0; tabs < 40 && !FirstButton(label)->Focused; ++tabs)
                Phone->PressKey(Key::Tab);
            ASSERT_TRUE(FirstButton(label)->Focused) << "Tab does not reach '" << label << "'";
            Phone->PressKey(Key::Enter);
        }
    }

    void OpenApp(std::string_view app) {
        if (ByKeyboard)
            Phone->PressKey(Key::P);
        else
            Choose({"HP"});
        Choose({app});
    }

    std::optional<SeenButton> FirstButton(std::string_view label) const {
        for (const SeenButton& button : Phone->Buttons())
            if (button.Label == label)
                return button;
        return std::nullopt;
    }

    bool CanPress(std::string_view label) const {
        const auto button = FirstButton(label);
        return button && button->Enabled;
    }

    void ExpectShown(std::initializer_list<std::string_view> parts) const {
        std::string screen;
        for (const SeenText& text : Phone->Texts())
            screen += text.Content + "\n";
        for (const std::string_view part : parts)
            EXPECT_THAT(screen, testing::HasSubstr(std::string(part)));
    }

    /// Cash and bank, both as the player has them and as they are stored.
    void ExpectBalances(int cash, int bank) {
        const State stored = Stored();
        EXPECT_EQ(std::pair(Wallet().CurrentMoney(), Wallet().BankBalance()), std::pair(cash, bank));
        EXPECT_EQ(std::pair(stored.Money, stored.Bank), std::pair(cash, bank));
    }

    /// Awake, so that no rent enters the sums.
    void PassNights(int nights) {
        if (Game().Activity() == Activity::Phone)
            Choose({"Tutup"});
        for (int night = 0; night < nights; ++night) {
            Systems::TimeSystem::Instance()->SkipMinutes(24 * 60);
            Phone->Frames(2);
        }
    }

    /// The night passes with the open screen left as it is, since the clock runs under it.
    void DawnUnderTheScreen() {
        Systems::TimeSystem::Instance()->SkipMinutes(24 * 60);
        Phone->Frames(2);
    }

    static Systems::CurrencySystem& Wallet() { return *Systems::CurrencySystem::Instance(); }

    bool ByKeyboard = false;
};

} // namespace Dovi::Testing
