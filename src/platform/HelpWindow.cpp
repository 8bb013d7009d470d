#include "HelpWindow.h"
#include "Program.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QScreen>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The help file's extension says nothing about its content: every page of it is HTML.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

protected:
    void doSetSource(const QUrl& url, QTextDocument::ResourceType type) override
    {
        QTextBrowser::doSetSource(url, type == QTextDocument::UnknownResource ? QTextDocument::HtmlResource : type);
    }
};

QToolButton* toolButton(const QString& name, const QString& text, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

const QString kTitle = QStringLiteral("Palimphrase Help");

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(kTitle);

    ContentsBtn = toolButton(QStringLiteral("ContentsBtn"), QStringLiteral("&Contents"), this);
    BackBtn = toolButton(QStringLiteral("BackBtn"), QStringLiteral("&Back"), this);
    ForwardBtn = toolButton(QStringLiteral("ForwardBtn"), QStringLiteral("&Forward"), this);
    BackBtn->setEnabled(false);
    ForwardBtn->setEnabled(false);

    Browser = new HelpBrowser(this);
    Browser->setObjectName(QStringLiteral("Browser"));
    Browser->setOpenLinks(true);
    Browser->setOpenExternalLinks(false);
    QFont body(QStringLiteral("Arial"));
    body.setPointSize(11);
    Browser->setFont(body);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(4, 4, 4, 0);
    buttons->addWidget(ContentsBtn);
    buttons->addWidget(BackBtn);
    buttons->addWidget(ForwardBtn);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(buttons);
    layout->addWidget(Browser);

    connect(ContentsBtn, &QToolButton::clicked, this,
            [this] { showContext(helpFile_, kContentsContext); });
    connect(BackBtn, &QToolButton::clicked, Browser, &QTextBrowser::backward);
    connect(ForwardBtn, &QToolButton::clicked, Browser, &QTextBrowser::forward);
    connect(Browser, &QTextBrowser::backwardAvailable, BackBtn, &QToolButton::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, ForwardBtn, &QToolButton::setEnabled);
    connect(Browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString t = Browser->documentTitle();
        setWindowTitle(t.isEmpty() ? kTitle : t);
    });

    resize(640, 560);
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().topRight() - QPoint(width() + 16, -16));
}

void HelpWindow::showContext(const QString& helpFile, int context)
{
    helpFile_ = helpFile;
    const QString path = findProgramFile(helpFile);
    if (path.isEmpty()) {
        Browser->clearHistory();
        Browser->setHtml(QStringLiteral("<h2>Help is not available</h2><p>The help file <b>%1</b> was not found "
                                        "beside the program. Installing the program again puts it back.</p>")
                             .arg(helpFile.toHtmlEscaped()));
        setWindowTitle(kTitle);
    } else {
        QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
        url.setFragment(QString::number(context));
        // The same file is not read again for a new context: the history keeps its pages.
        if (Browser->source().adjusted(QUrl::RemoveFragment) == url.adjusted(QUrl::RemoveFragment))
            Browser->setSource(url);
        else
            Browser->setSource(url, QTextDocument::HtmlResource);
    }
    show();
    raise();
    activateWindow();
}

namespace {

class HelpWindowViewer : public HelpViewer {
public:
    void open(const QString& helpFile, int context) override
    {
        if (!window_)
            window_ = new HelpWindow;
        window_->showContext(helpFile, context);
    }
    void quit(const QString&) override
    {
        if (window_)
            window_->close();
    }
    ~HelpWindowViewer() override
    {
        // Made for the whole run, this goes after the application object; a
        // window is then only left to the end of the process.
        if (QCoreApplication::instance())
            delete window_.data();
    }

private:
    QPointer<HelpWindow> window_;
};

} // namespace

std::unique_ptr<HelpViewer> makeHelpWindowViewer()
{
    return std::make_unique<HelpWindowViewer>();
}
