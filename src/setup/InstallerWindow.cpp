/*
 * Builds the installer's window and carries on its conversation with Program Manager. SetupWindow
 * opens the link, and Install, started by a click or a posted event, later sends its command over
 * it; the acknowledgement then ends the program. serverWindow holds the partner and pendingMessage
 * the message still waiting for an answer, and together they decide how an incoming message is
 * read. Requests to end meet in requestEnd, whose flag also stops a running copy.
 */
#include "InstallerWindow.h"

#include "Picture.h"
#include "TargetDirectory.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace plxsetup {

namespace {

// Qt leaves event types from QEvent::User (1000) upwards to programs, so this one is 1101 and
// cannot be mistaken for one of Qt's own.
const QEvent::Type installEventType = QEvent::Type(QEvent::User + InstallerWindow::installMessage);

}  // namespace

// Members are initialised in the order of their declaration, so unitSize must stay declared ahead
// of progressRect, which is computed from it. The channel and the message seam are held by
// reference and must outlive the window; the destructor still uses the channel.
InstallerWindow::InstallerWindow(DdeChannel& channel, MessageSeam& messages, const SetupMetrics& metrics,
                                 const QString& currentDirectory, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      channel(channel), messages(messages), metrics(metrics), currentDirectory(currentDirectory),
      unitSize(unitSizeFor(metrics.screenWidth)), bitmap(drawPicture()), progressRect(initialProgressRect(unitSize))
{
    const int u = unitSize;
    setWindowTitle(QStringLiteral("Palimphrase Demo Setup"));
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    setAutoFillBackground(true);
    // The controls' text is sized to the unit, as the screen font was to the screen.
    QFont font = this->font();
    font.setPixelSize(2 * u);
    setFont(font);

    // The outer size is 66u x 38u: a one-pixel border and the caption around us.
    move(10 * u, 10 * u);
    setFixedSize(66 * u - 2, 38 * u - metrics.captionHeight - 1);

    directoryLabel = new QLabel(QStringLiteral("Install to Directory :"), this);
    directoryLabel->setGeometry(2 * u, 2 * u, 40 * u, 3 * u);
    directoryLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    directoryEdit = new QLineEdit(this);
    directoryEdit->setGeometry(2 * u, 6 * u, 39 * u, 4 * u);
    // The limit is set before the text, so it holds for the default path as well as for typing.
    directoryEdit->setMaxLength(targetTextLimit);
    directoryEdit->setText(defaultTargetText(QDir::homePath()));

    puzzlesCheck = new QCheckBox(QStringLiteral("Install Acrostic Puzzles"), this);
    puzzlesCheck->setGeometry(2 * u, 12 * u, 40 * u, 5 * u);

    fileNameText = new QLabel(this);
    fileNameText->setGeometry(20 * u, 21 * u, 20 * u, 3 * u);
    // On the same line as the "Copying :" painted beside it.
    fileNameText->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Alt+I and Alt+C belong to the edit box and the check box (see
    // eventFilter), so the buttons keep their underlined letters only.
    installButton = new QPushButton(QStringLiteral("&Install"), this);
    installButton->setGeometry(46 * u, 20 * u, 18 * u - 4, 5 * u);
    installButton->setShortcut(QKeySequence());
    installButton->setAutoDefault(false);
    installButton->setDefault(false);

    cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
    cancelButton->setGeometry(46 * u, 27 * u, 18 * u - 4, 5 * u);
    cancelButton->setShortcut(QKeySequence());
    cancelButton->setAutoDefault(false);

    connect(installButton, &QPushButton::clicked, this, [this] { Install(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { requestEnd(); });
    directoryEdit->installEventFilter(this);
    puzzlesCheck->installEventFilter(this);

    // Registration comes last, so no message can reach the window before its controls exist.
    self = channel.addWindow(this);
}

InstallerWindow::~InstallerWindow()
{
    // The partner is told goodbye while our handle is still registered; after removal, messages
    // posted to us are dropped.
    EndLink();
    channel.removeWindow(self);
}

void InstallerWindow::SetupWindow()
{
    // A failed link has already asked for the end of the program here, so endOfProgram must be
    // connected before SetupWindow is called.
    InitiateLink();
    directoryEdit->setFocus();
    puzzlesCheck->setChecked(true);
}

QWidget* InstallerWindow::control(int id) const
{
    switch (id) {
    case idInstall: return installButton;
    case idCancel: return cancelButton;
    case idDirectoryLabel: return directoryLabel;
    case idFileName: return fileNameText;
    case idDirectory: return directoryEdit;
    case idPuzzles: return puzzlesCheck;
    default: return nullptr;
    }
}

// The first request wins. If a failure has asked for code 1, closing the window afterwards neither
// changes it to 0 nor emits the signal again.
void InstallerWindow::requestEnd(int code)
{
    if (endRequested)
        return;
    endRequested = true;
    endCode = code;
    emit endOfProgram(code);
}

// Called between blocks of a copy so that a click on Cancel or a close is handled then; the copy
// reads endRequested afterwards.
void InstallerWindow::pumpMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool InstallerWindow::event(QEvent* event)
{
    if (event->type() == installEventType) {
        Install();
        return true;
    }
    return QWidget::event(event);
}

bool InstallerWindow::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == directoryEdit || watched == puzzlesCheck) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool alt = key->modifiers() & Qt::AltModifier;
        if (alt && key->key() == Qt::Key_C) {
            requestEnd();
            return true;
        }
        if (alt && key->key() == Qt::Key_I) {
            // Posting lets the key press finish before the long copy starts; a direct call would
            // run the whole install inside the event filter. Returning true keeps the key from the
            // edit box or check box.
            QCoreApplication::postEvent(this, new QEvent(installEventType));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void InstallerWindow::closeEvent(QCloseEvent* event)
{
    // A copy under way sees this and stops after its current block.
    requestEnd();
    event->accept();
}

// --- The conversation with Program Manager ---

void InstallerWindow::InitiateLink()
{
    serverWindow = 0;
    // OnAck reads an acknowledgement by this value, so it must be set before the broadcast.
    // Answers sent synchronously arrive inside sendToAll; once it is back to 0, a late answer is
    // ignored.
    pendingMessage = WM_DDE_INITIATE;
    const QString progman = QStringLiteral("progman");
    channel.sendToAll(makeDdeMessage(WM_DDE_INITIATE, self, progman, progman));
    pendingMessage = 0;
    if (serverWindow == 0) {
        messages.messageBox(QStringLiteral("Cannot establish DDE link to Program Manager."), QStringLiteral("Error"),
                            MessageSeam::Icon::Exclamation);
        requestEnd(1);
    }
}

void InstallerWindow::ddeMessage(const DdeMessage& message)
{
    // A terminate from a window other than the partner is ignored, such as one from a server that
    // was turned away.
    if (message.message == WM_DDE_ACK)
        OnAck(message);
    else if (message.message == WM_DDE_TERMINATE && serverWindow != 0 && message.sender == serverWindow)
        EndLink();
}

void InstallerWindow::OnAck(const DdeMessage& message)
{
    if (pendingMessage == WM_DDE_INITIATE) {
        // Every answer to the broadcast after the first one is turned away.
        if (serverWindow == 0)
            serverWindow = message.sender;
        else
            channel.post(message.sender, makeDdeMessage(WM_DDE_TERMINATE, self));
    } else if (pendingMessage == WM_DDE_EXECUTE) {
        // Only our partner can tell us our command was carried out.
        if (message.sender != serverWindow)
            return;
        // Cleared before a box opens, because the box runs its own event loop: a repeated
        // acknowledgement arriving meanwhile matches neither branch and cannot report the result
        // twice.
        pendingMessage = 0;
        if (!message.positive) {
            messages.messageBox(QStringLiteral("Program Manager could not create the program group."),
                                QStringLiteral("Setup Error"), MessageSeam::Icon::Stop);
            requestEnd(1);
            return;
        }
        messages.messageBox(QStringLiteral("Palimphrase Setup Complete !"), QString(), MessageSeam::Icon::None);
        requestEnd();
    }
}

void InstallerWindow::EndLink()
{
    // The partner is forgotten before it is told. Its own terminate in reply then finds
    // serverWindow at 0 and gets no answer, so the two sides don't go on ending the link in turn.
    // It also makes a second call harmless.
    const DdeHandle window = serverWindow;
    serverWindow = 0;
    if (window != 0 && channel.isWindow(window))
        channel.post(window, makeDdeMessage(WM_DDE_TERMINATE, self));
}

}  // namespace plxsetup
