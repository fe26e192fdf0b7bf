#pragma once

#include <QMainWindow>

class TForm;

// The Qt window behind a TForm: forwards the close request to the form, and
// has the client area painted afresh when it comes back from being minimised.
class FormWindow final : public QMainWindow {
public:
    explicit FormWindow(TForm& form);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    TForm& form_;
};
