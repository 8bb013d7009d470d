/*
 * Lays out a fixed-size box with icon, product name, version and an OK button that ends it with
 * ModalResult::Ok. The constructor leaves the icon label empty; FormShow fills it at the first
 * showing, and later showings find the picture there.
 */
#include "AboutBox.h"
#include "Pictures.h"

#include <QLabel>
#include <QPushButton>

TAboutBox::TAboutBox(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About Palimphrase Demo"));
    setFixedSize(298, 180);
    // These flags replace the earlier ones: the box gets a title and a close button, but none to
    // minimise or maximise it.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    ProgramIcon = new QLabel(this);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(24, 24, 32, 32);

    auto* product = new QLabel(QStringLiteral("Palimphrase for Windows"), this);
    product->setObjectName(QStringLiteral("ProductName"));
    QFont bold(QStringLiteral("Arial"));
    bold.setPixelSize(16);
    bold.setBold(true);
    product->setFont(bold);
    product->setGeometry(72, 24, 210, 24);

    auto* version = new QLabel(QStringLiteral("Version 2.0"), this);
    version->setObjectName(QStringLiteral("Version"));
    version->setGeometry(72, 56, 210, 20);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    // Centred in the 298-pixel width: (298 - 75) / 2 is 111.
    OKButton->setGeometry(111, 132, 75, 28);
    connect(OKButton, &QPushButton::clicked, this, [this] { setModalResult(ModalResult::Ok); });
}

void TAboutBox::FormShow()
{
    // Drawn when first shown: start-up does not pay for it.
    if (ProgramIcon->pixmap().isNull())
        ProgramIcon->setPixmap(programIcon());
}
