#pragma once
#include "HelpViewer.h"

#include <QTextBrowser>
#include <QWidget>

class QToolButton;

// The program's help window: an HTML help file shown with contents, back and
// forward. A help context is an anchor named by its number.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kContentsContext = 30;

    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the help file (found beside the program without regard to case) at
    // the context's anchor; a missing file is said in the window itself.
    void showContext(const QString& helpFile, int context);

    QTextBrowser* Browser;
    QToolButton* ContentsBtn;
    QToolButton* BackBtn;
    QToolButton* ForwardBtn;

private:
    QString helpFile_;
};

// The real help viewer: one help window, made when first needed and reused.
std::unique_ptr<HelpViewer> makeHelpWindowViewer();
