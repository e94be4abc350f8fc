// A frame dialog on screen: a window built from a dialog template for a CDialog
// that runs modally. Its push buttons send WM_COMMAND(id) to the dialog; its
// check boxes keep the dialog's check states (CheckDlgButton / IsDlgButtonChecked).
// The title is the dialog's window text. Enter presses the default button,
// Escape cancels.
#pragma once

#include <vector>

#include "platform/tablehost/ZuvHgeWindow.h"

class CDialog;
struct DialogTemplate;
class DialogCheckBox;
class ZuvHgeFont;
namespace gui {
class Button;
}

class DialogWindow : public ZuvHgeWindow {
public:
    static constexpr int kBaseUnitX = 6;   // pixels per 4 dialog units across
    static constexpr int kBaseUnitY = 12;  // pixels per 8 dialog units down
    static constexpr int kTitleHeight = 22;

    DialogWindow(CDialog& dialog, const DialogTemplate& dialogTemplate);
    ~DialogWindow() override;

    void draw(gui::Graphics* graphics) override;
    void action(const gui::ActionEvent& event) override;

    // Enter and Escape while the dialog is up; true when the key was used.
    bool HandleKey(int key);

    // Pixels of dialog units.
    static int UnitsToX(int units) { return units * kBaseUnitX / 4; }
    static int UnitsToY(int units) { return units * kBaseUnitY / 8; }

    // The control widget of a control id (a gui::Button or a DialogCheckBox), or null.
    gui::Widget* FindControl(int id) const;
    // The check box's state on screen (tests).
    bool IsBoxChecked(int id) const;

private:
    struct Control {
        int id;
        gui::Widget* widget;
        bool isDefault;
    };
    void Press(int id);

    CDialog& mDialog;
    ZuvHgeFont* mFont;
    ZuvHgeFont* mTitleFont;
    std::vector<Control> mControls;
    std::vector<gui::Widget*> mOwned;
};
