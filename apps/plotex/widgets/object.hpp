// The root of the widgets, and those that take no typing.
#pragma once

#include "apps/plotex/desk.hpp"

namespace enginecalc::plotex {

/// Where a widget of the standard height stands, in virtual units.
struct Place {
    int left;
    int right;
    int top;

    Area with_height(int height) const { return {left, right, top, top + height}; }
};

inline constexpr int key_height = 24;
inline constexpr int text_height = 18;

class MyObject {
public:
    MyObject(Desk& on_desk, Area outline, Colour fill) : desk(on_desk), area(outline), color(fill) {}
    MyObject(const MyObject&) = delete;
    virtual ~MyObject() = default;

    virtual void Show() = 0;
    /// Gives or takes the focus. A field that gets it takes the input for as long as that is meant for it.
    virtual void SetActive(bool focused);
    virtual void Press() { SetActive(true); }
    virtual bool takes_focus() const { return true; }

    bool is_active() const { return active; }
    Area bounds() const { return area; }
    bool IsIn(Point pixel) const;

protected:
    Desk& desk;
    const Area area;
    Colour color;
    bool active = false;
};

class MyText : public MyObject {
public:
    MyText(Desk& on_desk, Place place, std::string_view text, Colour fill = Colour::light_grey)
        : MyObject(on_desk, place.with_height(text_height), fill), str(text) {}

    void Show() override;
    bool takes_focus() const override { return false; }

    /// Shown at the next `Show`.
    void set_text(std::string text) { str = std::move(text); }

private:
    std::string str;
};

/// A push key; its caption is white while it has the focus.
class MyKey : public MyObject {
public:
    MyKey(Desk& on_desk, Place place, std::string_view caption)
        : MyObject(on_desk, place.with_height(key_height), Colour::light_grey), str(caption) {}

    void Show() override { paint(false); }
    /// The key stays down until it is shown again.
    void Press() override;

private:
    void paint(bool pressed);

    std::string_view str;
};

/// A colour swatch, crossed while it has the focus.
class MyColor : public MyObject {
public:
    MyColor(Desk& on_desk, Point corner, Colour colour)
        : MyObject(on_desk, {corner.x, corner.x + 40, corner.y, corner.y + 40}, colour) {}

    void Show() override;
};

}  // namespace enginecalc::plotex
