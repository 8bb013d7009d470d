/*
 * Declares the about box, whose FormShow completes what its constructor lays out.
 */
#pragma once
#include "platform/ModalSeam.h"

class QLabel;
class QPushButton;

class TAboutBox : public Form {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
    QLabel* ProgramIcon;
    QPushButton* OKButton;

protected:
    void FormShow() override;
};
