#pragma once

#include "engine/Engine.h"

#include <array>

namespace Dovi::UI {

/// What the scene laid out. Any of it may be missing.
struct HudParts {
    Handle<Text> DayWeekText;
    Handle<Slider> EnergySlider;
    Handle<Text> EnergyPercentText;
    Handle<Slider> FinancialLogicSlider;
    Handle<Text> FinancialLogicPercentText;
    Handle<Slider> ShariaComplianceSlider;
    Handle<Text> ShariaCompliancePercentText;
    Handle<Text> MoneyText;
};

/// The day, the three bars and the cash, for a scene that is no chapter. It gives the scene's plain parts the pixel
/// look, along with the children "<bar>Label", "BalanceHint" and "MoneyLabel", and then follows the systems.
class HUDController : public Widget {
public:
    static constexpr Color EnergyColor{0.55f, 0.88f, 0.36f}, FinancialLogicColor{0.45f, 0.7f, 1},
        ShariaColor{1, 0.8f, 0.3f};

    explicit HUDController(HudParts parts) : _parts(std::move(parts)) {}

private:
    void Awake() override;
    void OnEnable() override { Attach(); }
    void Update() override { Attach(); }
    void OnDisable() override;

    void StyleDayTab();
    void StyleBar(int row, const std::string& name, Slider* slider, Text* percent, Color color);
    void StyleMoneyBox();
    Text* ChildText(std::string_view name) const;

    /// A subscription ends with its system, so one that is missing or was replaced is picked up here.
    void Attach();

    HudParts _parts;
    Subscription _timeSystem, _energySystem, _currencySystem;
    std::array<Subscription, 2> _scoreSystem;
};

} // namespace Dovi::UI
