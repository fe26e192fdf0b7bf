#pragma once

#include <QMainWindow>

class TForm;

// The Qt window behind a TForm: forwards the close request to the form.
class FormWindow final : public QMainWindow {
public:
    explicit FormWindow(TForm& form);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TForm& form_;
};
