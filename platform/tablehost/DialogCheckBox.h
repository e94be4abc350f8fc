// An auto check box of a frame dialog: a click toggles it.
#pragma once

#include <functional>
#include <string>

#include "gui/src/mouselistener.h"
#include "gui/src/widget.h"

class DialogCheckBox : public gui::Widget, public gui::MouseListener {
public:
    explicit DialogCheckBox(const std::string& caption);
    ~DialogCheckBox() override;

    void draw(gui::Graphics* graphics) override;
    void mouseReleased(gui::MouseEvent& event) override;
    void mousePressed(gui::MouseEvent& event) override;

    bool IsChecked() const { return mChecked; }
    void SetChecked(bool checked) { mChecked = checked; }
    // Told after every toggle by the user.
    void SetOnToggle(std::function<void(bool)> onToggle) { mOnToggle = std::move(onToggle); }

private:
    std::string mCaption;
    bool mChecked = false;
    bool mPressed = false;
    std::function<void(bool)> mOnToggle;
};
