// The widgets that take typing.
#pragma once

#include "apps/plotex/widgets/object.hpp"

namespace enginecalc::plotex {

/// A sunken field, cyan while it has the focus. It leaves the first event that it has no use for to its menu.
class MyField : public MyObject {
public:
    MyField(Desk& on_desk, Area outline) : MyObject(on_desk, outline, Colour::light_grey) {}

    void Show() override;
    void SetActive(bool focused) override;

protected:
    virtual void show_contents() = 0;
    virtual void start_editing() {}
    virtual void type(char character) = 0;
    virtual void erase_last() = 0;
    /// Whether the field had a use for a key that neither types nor erases.
    virtual bool take_command(Key) { return false; }

private:
    void Edit();
    bool take(const Event& event);
};

/// One line of text. The first character typed replaces it, the others are appended.
class MyEdit : public MyField {
public:
    MyEdit(Desk& on_desk, Place place, std::string text, std::size_t longest)
        : MyField(on_desk, place.with_height(key_height)), txt(std::move(text)), n(longest) {}

    const std::string& text() const { return txt; }

private:
    void show_contents() override;
    void start_editing() override { replaces_ = true; }
    void type(char character) override;
    void erase_last() override;

    std::string txt;
    std::size_t n;  ///< the most characters that can be typed
    bool replaces_ = true;
};

/// Edits a free label of the current diagram in place, at its true size.
class MyFEdit : public MyField {
public:
    MyFEdit(Desk& on_desk, Point corner, int axis)
        : MyField(on_desk, {corner.x, corner.x + label_width, corner.y, corner.y + label_height}), n(axis) {}

private:
    void show_contents() override;
    void type(char character) override { label().AddChar(character); }
    void erase_last() override { label().DeleteChar(); }
    /// Sizes, colours or moves the last character.
    bool take_command(Key key) override;

    MyFreeString& label() { return desk.Diag.Metka[n]; }

    int n;  ///< the label's axis
};

}  // namespace enginecalc::plotex
