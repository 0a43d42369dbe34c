#pragma once

class QWidget;

// What the main window's frame does for the parts of the window.
class MainFrame
{
public:
    // The main window: parent of the parts' menus and models, and what a part brings to the front.
    virtual QWidget &mainWindow() = 0;
    // Takes the minimise button away while a long action runs (false) and gives it back (true);
    // nested calls give it back with the last one.
    virtual void setMinimizeButton(bool on) = 0;
    // The buttons that act on the selected room follow the pages shown.
    virtual void DisableButtons() = 0;

protected:
    ~MainFrame() = default;
};
