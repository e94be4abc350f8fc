/*
 * Builds a window from a dialog template, turning controls into widgets placed in pixels below a
 * title bar. Clicks, Enter and Escape all end in Press, which sends WM_COMMAND to the CDialog, so
 * the window decides nothing itself. Check box state is read from the dialog at construction and
 * written back at each toggle. The dialog is held by reference and must outlive the window.
 */
#include "platform/tablehost/DialogWindow.h"

#include "gui/src/actionevent.h"
#include "gui/src/graphics.h"
#include "gui/src/widgets/button.h"
#include "platform/afx/CDialog.h"
#include "platform/tablehost/DialogCheckBox.h"
#include "platform/tablehost/DialogGroupBox.h"
#include "platform/tablehost/DialogIcon.h"
#include "platform/tablehost/DialogTemplate.h"
#include "platform/tablehost/TablehostKeys.h"
#include "platform/tablehost/TablehostResources.h"
#include "platform/tablehost/render/ZuvHgeFont.h"

// Points become pixels at 96 dpi, 4/3 pixel each, in integer arithmetic: 9 points give 12 pixels,
// 10 give 13.
DialogWindow::DialogWindow(CDialog& dialog, const DialogTemplate& t)
    : mDialog(dialog),
      mFont(new ZuvHgeFont(t.face != nullptr ? t.face : "宋体", t.pointSize * 4 / 3, 0, 0, 0)),
      mTitleFont(new ZuvHgeFont(t.face != nullptr ? t.face : "宋体", t.pointSize * 4 / 3, 0, 0, 1))
{
    mFont->SetColor(gui::Color(40, 28, 16, 255), -1);
    mTitleFont->SetColor(gui::Color(255, 240, 210, 255), -1);
    // The template's height does not include the title bar, so it is added here and again to each
    // control's y.
    setSize(UnitsToX(t.width), UnitsToY(t.height) + kTitleHeight);
    for (int i = 0; i < t.controlCount; ++i) {
        const DialogControl& c = t.controls[i];
        int x = UnitsToX(c.x);
        int y = UnitsToY(c.y) + kTitleHeight;
        int w = UnitsToX(c.width);
        int h = UnitsToY(c.height);
        gui::Widget* widget = nullptr;
        switch (c.kind) {
        case DialogControl::PushButton:
        case DialogControl::DefPushButton: {
            auto* button = new gui::Button(c.text != nullptr ? c.text : "");
            button->setSize(w, h);
            button->setFont(mFont);
            button->setFocusable(false);
            button->setBaseColor(gui::Color(214, 190, 150, 255));
            button->addActionListener(this);
            widget = button;
            break;
        }
        case DialogControl::AutoCheckBox: {
            auto* box = new DialogCheckBox(c.text != nullptr ? c.text : "");
            box->setSize(w, h);
            box->setFont(mFont);
            box->setForegroundColor(gui::Color(40, 28, 16, 255));
            // Taken from the dialog, so a state set before the window was built is shown.
            box->SetChecked(dialog.IsDlgButtonChecked(c.id) == BST_CHECKED);
            // Copied so that the callback, which outlives this loop, does not refer to the
            // template.
            int id = c.id;
            box->SetOnToggle([this, id](bool checked) {
                mDialog.CheckDlgButton(id, checked ? BST_CHECKED : BST_UNCHECKED);
            });
            widget = box;
            break;
        }
        case DialogControl::GroupBox: {
            auto* group = new DialogGroupBox(c.text != nullptr ? c.text : "");
            group->setSize(w, h);
            group->setFont(mFont);
            group->setForegroundColor(gui::Color(40, 28, 16, 255));
            widget = group;
            break;
        }
        case DialogControl::Icon:
            widget = new DialogIcon(TablehostResources::IconImage(c.iconId));
            break;
        }
        if (widget == nullptr)
            continue;
        // The destructor deletes what is in mOwned; mControls serves only lookup and commands.
        mOwned.push_back(widget);
        // Static controls first, so that the buttons and boxes take the clicks above them.
        add(widget, x, y);
        if (c.kind == DialogControl::GroupBox || c.kind == DialogControl::Icon)
            moveToBottom(widget);
        // A control with a negative id is left out, so it cannot be found by id or send a command.
        if (c.id >= 0)
            mControls.push_back(Control{c.id, widget, c.kind == DialogControl::DefPushButton});
    }
}

DialogWindow::~DialogWindow()
{
    // The children are detached before they are deleted, and the fonts go last because the widgets
    // still point to mFont until then.
    clear();
    for (gui::Widget* w : mOwned)
        delete w;
    delete mFont;
    delete mTitleFont;
}

void DialogWindow::draw(gui::Graphics* graphics)
{
    int w = getWidth();
    int h = getHeight();
    graphics->setColor(gui::Color(0, 0, 0, 90));
    graphics->fillRectangle(gui::Rectangle(4, 4, w, h));
    graphics->setColor(gui::Color(240, 228, 204, 255));
    graphics->fillRectangle(gui::Rectangle(0, 0, w, h));
    graphics->setColor(gui::Color(120, 70, 30, 255));
    graphics->fillRectangle(gui::Rectangle(0, 0, w, kTitleHeight));
    graphics->setColor(gui::Color(90, 50, 20, 255));
    graphics->drawRectangle(gui::Rectangle(0, 0, w, h));
    // The title is read from the dialog at each draw, so a changed window text shows in the next
    // frame.
    mTitleFont->drawString(graphics, mDialog.GetWindowText().GetString(), 8,
                           (kTitleHeight - mTitleFont->getHeight()) / 2, 0);
    drawChildren(graphics);
}

gui::Widget* DialogWindow::FindControl(int id) const
{
    // If two controls share an id, the first in template order is found.
    for (const Control& c : mControls)
        if (c.id == id)
            return c.widget;
    return nullptr;
}

bool DialogWindow::IsBoxChecked(int id) const
{
    auto* box = dynamic_cast<DialogCheckBox*>(FindControl(id));
    // Reads the widget, not the dialog; an unknown id or a control of another kind counts as
    // unchecked.
    return box != nullptr && box->IsChecked();
}

void DialogWindow::Press(int id)
{
    // The high word 0 is the notification code for a button click. The id is cut to 16 bits, and
    // the handler runs before this returns.
    mDialog.SendMessage(WM_COMMAND, MAKELONG(static_cast<WORD>(id), 0), 0);
}

void DialogWindow::action(const gui::ActionEvent& event)
{
    for (const Control& c : mControls)
        if (c.widget == event.getSource()) {
            Press(c.id);
            // Leaves at once, so the list is not walked any further after the command handler has
            // run.
            return;
        }
}

bool DialogWindow::HandleKey(int key)
{
    if (key == TablehostKeys::Escape) {
        // Sent even if the template has no cancel button.
        Press(IDCANCEL);
        return true;
    }
    if (key == TablehostKeys::Enter) {
        // The first default button takes Enter; without one the key is reported as not handled.
        for (const Control& c : mControls)
            if (c.isDefault) {
                Press(c.id);
                return true;
            }
    }
    return false;
}
