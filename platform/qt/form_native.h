#pragma once

#include <memory>

#include "platform/form.h"

class ClientSurface;
class FormWindow;
class QMenuBar;
class QWidget;

// The Qt window behind a TForm: a main window whose central widget is the
// client area, exactly as large as the menu bar and the client area.
class TForm::Native {
public:
    explicit Native(TForm& form);
    ~Native();
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    // The top-level window.
    QWidget* Window() const;
    // The client area, parent of the controls that lie on it.
    QWidget* ClientArea() const;
    ClientSurface& Surface() const { return *surface_; }
    void SetMenuBar(QMenuBar* menuBar);
    // Lays the window out afresh; menu captions change the menu bar's height
    // without telling a hidden window.
    void UpdateWindowSize() const;

private:
    std::unique_ptr<FormWindow> window_;
    ClientSurface* surface_;
};
