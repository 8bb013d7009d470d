/*
 * Shows an HTML help file in a reusable window with contents, back and forward buttons. A request
 * passes from the viewer at the end to showContext, which finds the file, puts the context number
 * into the URL's fragment and gives the URL to the browser. The browser subclass has a local page
 * checked by readHelpFile, keeps its bytes and answers the base class's load from them. A refused
 * page is replaced by a short message. Closing the window only hides it, and the next opening
 * looks for the file again.
 */
#include "HelpWindow.h"
#include "HelpFile.h"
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

const QString kTitle = QStringLiteral("Palimphrase Help");

QString notAvailable(const QString& helpFile, const QString& why)
{
    // Both arguments are filled in by one arg call, so a "%2" inside a file name is not taken for
    // a placeholder. The reason goes in as HTML, unescaped.
    return QStringLiteral("<h2>Help is not available</h2><p>The help file <b>%1</b> %2 Installing the program "
                          "again puts it back.</p>")
        .arg(helpFile.toHtmlEscaped(), why);
}

// The help file's extension says nothing about its content: every page of it
// is HTML. A page is read and looked at here before the HTML reader gets it,
// and given to it from what was read.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    // The next page is read from disk again, even the one shown.
    void forget()
    {
        page_.clear();
        html_.clear();
    }

protected:
    void doSetSource(const QUrl& url, QTextDocument::ResourceType type) override
    {
        const QUrl page = url.adjusted(QUrl::RemoveFragment);
        // The fragment is left out of the comparison, so going from anchor 30 to anchor 45 of one
        // page does not read the disk again.
        if (page.isLocalFile() && page != page_) {
            const QString name = QFileInfo(page.toLocalFile()).fileName();
            HelpFileText text = readHelpFile(page.toLocalFile());
            switch (text.status) {
            case HelpFileText::Status::Ok:
                break;
            case HelpFileText::Status::Missing:
                return refuse(notAvailable(name, QStringLiteral("could not be read.")));
            case HelpFileText::Status::Empty:
                return refuse(QStringLiteral("<h2>The help is empty</h2><p>The help file <b>%1</b> holds nothing "
                                             "to show. Installing the program again puts it back.</p>")
                                  .arg(name.toHtmlEscaped()));
            case HelpFileText::Status::TooLarge:
            case HelpFileText::Status::TooDeep:
                return refuse(notAvailable(name, QStringLiteral("is too large or too deeply nested to be shown.")));
            }
            // Both must be set before the base class call below, which asks loadResource for the
            // text; loadResource knows the page only by page_.
            page_ = page;
            html_ = std::move(text.html);
        }
        // A followed link arrives with UnknownResource, which would leave the type to the base
        // class's own guess.
        QTextBrowser::doSetSource(url, type == QTextDocument::UnknownResource ? QTextDocument::HtmlResource : type);
    }
    QVariant loadResource(int type, const QUrl& name) override
    {
        // Only the page that was looked at; nothing else is read from disk.
        if (name.adjusted(QUrl::RemoveFragment) == page_)
            return html_;
        // Another HTML page gets an empty result here, while other resource types go on to the
        // base class.
        return type == QTextDocument::HtmlResource ? QVariant() : QTextBrowser::loadResource(type, name);
    }

private:
    void refuse(const QString& html)
    {
        // With page_ empty, the next request for the same file reads it again instead of taking it
        // as already checked.
        forget();
        clearHistory();
        setHtml(html);
        // setHtml does not emit sourceChanged, so the title of the page before would otherwise
        // stay.
        if (QWidget* w = window())
            w->setWindowTitle(kTitle);
    }

    QUrl page_;
    QByteArray html_;
};

QToolButton* toolButton(const QString& name, const QString& text, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(kTitle);

    ContentsBtn = toolButton(QStringLiteral("ContentsBtn"), QStringLiteral("&Contents"), this);
    BackBtn = toolButton(QStringLiteral("BackBtn"), QStringLiteral("&Back"), this);
    ForwardBtn = toolButton(QStringLiteral("ForwardBtn"), QStringLiteral("&Forward"), this);
    // Nothing has been visited yet; from here on the browser's signals connected below switch the
    // two buttons.
    BackBtn->setEnabled(false);
    ForwardBtn->setEnabled(false);

    // Has to be a HelpBrowser although the member is declared as QTextBrowser: showContext casts
    // it back.
    Browser = new HelpBrowser(this);
    Browser->setObjectName(QStringLiteral("Browser"));
    Browser->setOpenLinks(true);
    // A web link is not handed to the desktop's browser.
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
    // Needs the size set just above. With an available area of 1920x1040 at the origin, the top
    // right is (1919, 0), and taking away (656, -16) puts the window at (1263, 16).
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().topRight() - QPoint(width() + 16, -16));
}

void HelpWindow::showContext(const QString& helpFile, int context)
{
    // Stored before the search, so the Contents button tries the same name again even after the
    // file was not found.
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
        // Context 30 becomes the fragment "#30", which the browser looks up as an anchor in the
        // page.
        url.setFragment(QString::number(context));
        // While the window is open the same file is not read again for a new
        // context: the history keeps its pages. Opened anew, it is read anew
        // (and looked at anew), as the file may have changed meanwhile.
        const bool fresh = !isVisible();
        // The order matters: reload alone would find page_ unchanged and show the kept bytes, and
        // forget alone would leave the old document in place, since the base class does not load
        // the same page twice.
        if (fresh && !Browser->source().isEmpty()) {
            static_cast<HelpBrowser*>(Browser)->forget();
            Browser->reload();
        }
        if (Browser->source().adjusted(QUrl::RemoveFragment) == url.adjusted(QUrl::RemoveFragment))
            Browser->setSource(url);
        else
            Browser->setSource(url, QTextDocument::HtmlResource);
        // Done after the new source is set, so Back cannot return to places visited before the
        // window was last closed.
        if (fresh)
            Browser->clearHistory();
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
        // The QPointer turns null if the window is deleted elsewhere, and a new one is then made.
        if (!window_)
            window_ = new HelpWindow;
        window_->showContext(helpFile, context);
    }
    void quit(const QString&) override
    {
        // The window is hidden, not deleted, so the next open reuses it and showContext sees it as
        // not visible.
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
