#pragma once

#include "engine/ui/layout/layout.h"

namespace Rungs::Brask::UI {

/// Sets its rectangle's size to a limit along each axis where the size delta is beyond it.
class SizeLimit : public LayoutController {
public:
    void LayoutHorizontal() final { Apply(0); }
    void LayoutVertical() final { Apply(1); }

protected:
    virtual bool IsBeyond(float sizeDelta, float bound) const = 0;

    bool use[2] = {false, false};
    Vec2 limit{500, 100};

private:
    void Apply(int axis);
};

class LayoutElementMaxSize final : public SizeLimit {
public:
    void Fields(FieldList& fields) override;

private:
    bool IsBeyond(float sizeDelta, float bound) const override { return sizeDelta > bound; }
};

class LayoutElementMinSize final : public SizeLimit {
public:
    void Fields(FieldList& fields) override;

private:
    bool IsBeyond(float sizeDelta, float bound) const override { return sizeDelta < bound; }
};

}  // namespace Rungs::Brask::UI
