#pragma once
#include "platform/ModalSeam.h"

class QPushButton;

class TAboutBox : public Form {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
    QPushButton* OKButton;
};
