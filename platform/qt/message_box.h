#pragma once

#include <QMessageBox>
#include <string>

class QWidget;

// A modal box with one OK button; returns once the player has closed it.
void ShowModalBox(QMessageBox::Icon icon, const std::string& caption, const std::string& text,
                  QWidget* parent);
