#pragma once

#include "engine/ui/RectTransform.h"

namespace Dovi::Engine {

/// Sizes its rectangle from the parent's, at a fixed ratio of width to height. Its pivot says how the two line up.
class AspectFitter : public Widget {
public:
    enum class Mode { FitInParent, EnvelopeParent };

    explicit AspectFitter(Mode mode = Mode::EnvelopeParent, float ratio = 1) : Fit(mode), Ratio(ratio) {}

    Mode Fit;
    float Ratio;

    Vec2 SizeWithin(Vec2 parent) const;

private:
    void OnEnable() override { Transform()._fitter = this; }
    void OnDisable() override { Transform()._fitter = nullptr; }
};

Vec2 FitRatio(Vec2 room, float ratio, AspectFitter::Mode mode);

/// The height that a child asks of a VerticalLayout.
class LayoutElement : public Widget {
public:
    explicit LayoutElement(float preferredHeight = 0) : PreferredHeight(preferredHeight) {}

    float PreferredHeight;
};

/// Stacks its active children from the top at full width; too tall a stack is squeezed to fit.
class VerticalLayout : public Widget {
public:
    explicit VerticalLayout(float spacing = 0) : Spacing(spacing) {}

    float Spacing;

    /// Call it after changing the children. Between calls they are free to move, as in an entrance.
    void Arrange();
};

/// Shows a value from 0 to 1 as the width of a fill within the fill's parent.
class Slider : public Widget {
public:
    explicit Slider(RectTransform& fill) : Fill(fill) {}

    Handle<RectTransform> Fill;

    float Value() const { return _value; }
    void SetValue(float value);

private:
    float _value = 1;
};

/// Keeps its rectangle, a child of a canvas, on the screen's safe area.
class SafeAreaFitter : public Widget {
    void OnEnable() override { ApplySafeArea(); }
    void Update() override { ApplySafeArea(); }
    void ApplySafeArea();
};

} // namespace Dovi::Engine
