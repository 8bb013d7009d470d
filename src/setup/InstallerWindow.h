#pragma once

#include "Dde.h"
#include "MessageSeam.h"
#include "Progress.h"
#include "SetupMetrics.h"

#include <QImage>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace plxsetup {

// The installer's one window: pick a folder, copy the files into it, then ask
// Program Manager for a menu item that starts the program.
class InstallerWindow : public QWidget, public DdeWindow {
    Q_OBJECT
public:
    enum ControlId {
        idInstall = 101,
        idCancel = 102,
        idDirectoryLabel = 103,
        idFileName = 104,
        idDirectory = 105,
        idPuzzles = 106,
    };
    // The private message that Alt+I posts to start the install.
    static constexpr int installMessage = 101;

    InstallerWindow(DdeChannel& channel, MessageSeam& messages, const SetupMetrics& metrics,
                    const QString& currentDirectory, QWidget* parent = nullptr);
    ~InstallerWindow() override;

    // Window set-up, after creation and before the window is shown.
    void SetupWindow();
    void Install();

    QWidget* control(int id) const;
    int unit() const { return unitSize; }
    const WinRect& progress() const { return progressRect; }
    DdeHandle handle() const { return self; }
    DdeHandle server() const { return serverWindow; }
    quint16 pending() const { return pendingMessage; }
    bool isCopying() const { return copying; }
    bool isEndRequested() const { return endRequested; }
    int exitCode() const { return endCode; }

    void ddeMessage(const DdeMessage& message) override;

signals:
    // The program should end (the quit request); emitted once.
    void endOfProgram(int exitCode);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitiateLink();
    void OnAck(const DdeMessage& message);
    void EndLink();
    void requestEnd(int code = 0);
    void pumpMessages();
    void setupError(const QString& text);
    bool copyFile(const QString& name, const QString& destination, QByteArray& buffer, double& copied, double total);
    void showProgress(double copied, double total);

    DdeChannel& channel;
    MessageSeam& messages;
    const SetupMetrics metrics;
    const QString currentDirectory;

    int unitSize;
    QImage bitmap;
    QPushButton* installButton;
    QPushButton* cancelButton;
    QLabel* directoryLabel;
    QLabel* fileNameText;
    QLineEdit* directoryEdit;
    QCheckBox* puzzlesCheck;
    WinRect progressRect;
    DdeHandle serverWindow = 0;
    quint16 pendingMessage = 0;

    DdeHandle self = 0;
    bool copying = false;
    bool endRequested = false;
    int endCode = 0;
};

}  // namespace plxsetup
