#include "QuotationChooser.h"
#include "AssistData.h"
#include "platform/FixedForm.h"
#include "puzzle/PuzzleBuilder.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// Lower case without accents, for the search.
QString folded(const QString& s)
{
    QString out;
    for (const QChar ch : s.normalized(QString::NormalizationForm_KD))
        if (ch.category() != QChar::Mark_NonSpacing)
            out += ch.toLower();
    return out;
}

int letterCount(const QString& text)
{
    const QByteArray kept = collectQuotation({text});
    return int(std::count_if(kept.begin(), kept.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; }));
}

QString yearText(int year)
{
    return year < 0 ? QStringLiteral("%1 BC").arg(-year) : QString::number(year);
}

enum Column { Author, Work, Year, Letters, Makes, From };

} // namespace

// The judging thread: each quotation's top proposal in list order, and the
// whole list of proposals of the one the constructor looks at before
// anything else.
class ProposalJudge {
public:
    struct Item {
        QString author, work, text;
    };
    // post is called on the judging thread with each result.
    using Post = std::function<void(int index, std::optional<AcrosticProposal> top,
                                    std::optional<std::vector<AcrosticProposal>> all, bool noWords)>;

    ProposalJudge(std::vector<Item> items, std::vector<char> topDone, std::vector<char> allDone, Post post)
        : items_(std::move(items)), topDone_(std::move(topDone)), allDone_(std::move(allDone)), post_(std::move(post))
    {
        thread_ = std::jthread([this] { run(); });
    }
    ~ProposalJudge() { stop(); }
    // Ends the judging soon, without waiting for it: reading the word list
    // cannot be cut short.
    void stop()
    {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        control_.cancel.store(true);
        wake_.notify_all();
    }
    bool finished() const { return finished_.load(); }
    // The whole list of this one is wanted next.
    void want(int index)
    {
        {
            std::lock_guard lock(mutex_);
            wanted_ = index;
        }
        wake_.notify_all();
    }

private:
    void run()
    {
        struct Finish {
            std::atomic<bool>& flag;
            ~Finish() { flag.store(true); }
        } finish{finished_};
        const AssistData& data = assistData();
        for (;;) {
            int job = -1;
            bool whole = false;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] {
                    if (stop_)
                        return true;
                    if (wanted_ >= 0 && !allDone_[std::size_t(wanted_)])
                        return true;
                    return std::find(topDone_.begin(), topDone_.end(), 0) != topDone_.end();
                });
                if (stop_)
                    return;
                if (wanted_ >= 0 && !allDone_[std::size_t(wanted_)]) {
                    job = wanted_;
                    whole = true;
                    allDone_[std::size_t(job)] = 1;
                } else {
                    job = int(std::find(topDone_.begin(), topDone_.end(), 0) - topDone_.begin());
                }
                topDone_[std::size_t(job)] = 1;
            }
            const Item& item = items_[std::size_t(job)];
            if (data.words.empty()) {
                // No fill can be judged: the spellings the quotation holds
                // are offered in their order all the same.
                std::vector<AcrosticProposal> all = proposeAcrostics(item.author, item.work, item.text, data.words);
                std::optional<AcrosticProposal> top;
                if (!all.empty())
                    top = all.front();
                post_(job, top, std::move(all), true);
                continue;
            }
            if (whole) {
                std::vector<AcrosticProposal> all = proposeAcrostics(item.author, item.work, item.text, data.words,
                                                                     &control_);
                if (control_.cancel.load())
                    return;
                std::optional<AcrosticProposal> top;
                if (!all.empty())
                    top = all.front();
                post_(job, top, std::move(all), false);
            } else {
                std::optional<AcrosticProposal> top = topProposal(item.author, item.work, item.text, data.words,
                                                                  &control_);
                if (control_.cancel.load())
                    return;
                post_(job, std::move(top), std::nullopt, false);
            }
        }
    }

    std::vector<Item> items_;
    std::vector<char> topDone_, allDone_;
    Post post_;
    std::mutex mutex_;
    std::condition_variable wake_;
    int wanted_ = -1;
    bool stop_ = false;
    FillControl control_;  // its cancel ends the judging and any autofill it runs
    std::atomic<bool> finished_{false};
    std::jthread thread_;  // last: joined before the rest goes
};

TQuotationChooser::TQuotationChooser(QWidget* parent) : Form(parent)
{
    setUpFixedForm(*this, QStringLiteral("QuotationChooser"), QStringLiteral("New from a Quotation"), {760, 520},
                   CloseBox::Yes);
    paintSilver(*this);

    SearchBox = new QLineEdit(this);
    SearchBox->setObjectName(QStringLiteral("SearchBox"));
    SearchBox->setPlaceholderText(QStringLiteral("Search by author, work or words"));
    SearchBox->setClearButtonEnabled(true);
    SearchBox->installEventFilter(this);
    connect(SearchBox, &QLineEdit::textChanged, this, [this](const QString& text) { filter(text); });

    QuotationList = new QTreeWidget(this);
    QuotationList->setObjectName(QStringLiteral("QuotationList"));
    QuotationList->setRootIsDecorated(false);
    QuotationList->setUniformRowHeights(true);
    QuotationList->setAllColumnsShowFocus(true);
    QuotationList->setHeaderLabels({QStringLiteral("Author"), QStringLiteral("Work"), QStringLiteral("Year"),
                                    QStringLiteral("Letters"), QStringLiteral("Makes a puzzle"),
                                    QStringLiteral("From")});
    QuotationList->header()->setStretchLastSection(false);
    QuotationList->header()->setSectionResizeMode(Work, QHeaderView::Stretch);
    QuotationList->setColumnWidth(Author, 170);
    QuotationList->setColumnWidth(Year, 60);
    QuotationList->setColumnWidth(Letters, 55);
    QuotationList->setColumnWidth(Makes, 140);
    QuotationList->setColumnWidth(From, 80);
    connect(QuotationList, &QTreeWidget::currentItemChanged, this, [this] { showCurrent(); });

    QuotationView = new QPlainTextEdit(this);
    QuotationView->setObjectName(QStringLiteral("QuotationView"));
    QuotationView->setReadOnly(true);
    QuotationView->setFocusPolicy(Qt::NoFocus);
    QuotationView->setFont(pixelFont(QStringLiteral("Times New Roman"), 16, false));
    QuotationView->setFixedHeight(150);

    StatusLabel = new QLabel(this);
    StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    StatusLabel->setWordWrap(true);

    NewBtn = new QPushButton(QStringLiteral("&New Puzzle..."), this);
    NewBtn->setObjectName(QStringLiteral("NewBtn"));
    NewBtn->setDefault(true);
    connect(NewBtn, &QPushButton::clicked, this, [this] { choose(QStringLiteral("NewBtn")); });
    CloseBtn = new QPushButton(QStringLiteral("Close"), this);
    CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
    CloseBtn->setAutoDefault(false);
    connect(CloseBtn, &QPushButton::clicked, this, [this] { setModalResult(ModalResult::Cancel); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(StatusLabel, 1);
    buttons->addWidget(NewBtn);
    buttons->addWidget(CloseBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SearchBox);
    layout->addWidget(QuotationList, 1);
    layout->addWidget(QuotationView);
    layout->addLayout(buttons);
    setTabOrder(SearchBox, QuotationList);
    setTabOrder(QuotationList, NewBtn);
    setTabOrder(NewBtn, CloseBtn);
}

TQuotationChooser::~TQuotationChooser()
{
    stopJudging();
    retiring_.clear();
}

void TQuotationChooser::setSources(const QString& programFile, const QString& ownFile)
{
    programFile_ = programFile;
    ownFile_ = ownFile;
}

// When and how large the files are: a file changed since the list was read
// (the user's, edited by hand) is read again.
QString TQuotationChooser::sourcesStamp() const
{
    QString stamp;
    for (const QString& path : {programFile_, ownFile_}) {
        const QFileInfo info(path);
        stamp += path + QLatin1Char('|') + QString::number(info.size()) + QLatin1Char('|')
                 + QString::number(info.lastModified().toMSecsSinceEpoch()) + QLatin1Char('|');
    }
    return stamp;
}

QPushButton* TQuotationChooser::addActionButton(const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, name] { choose(name); });
    auto* row = static_cast<QHBoxLayout*>(layout()->itemAt(layout()->count() - 1)->layout());
    row->insertWidget(row->indexOf(NewBtn) + 1, button);
    setTabOrder(NewBtn, button);
    setTabOrder(button, CloseBtn);
    return button;
}

QString TQuotationChooser::makesPuzzleText(FillVerdict verdict)
{
    switch (verdict) {
    case FillVerdict::Common: return QStringLiteral("yes");
    case FillVerdict::Rare: return QStringLiteral("unsure: rare words");
    case FillVerdict::NoFill: break;
    }
    return QStringLiteral("no");
}

void TQuotationChooser::load()
{
    stopJudging();
    const ::QuotationList list = readCollection(programFile_, ownFile_);
    quotations_ = list.quotations;
    faults_ = list.faults;
    ++generation_;
    noWords_ = false;
    judged_.assign(quotations_.size(), Judged{});
    haystack_.clear();
    QuotationList->clear();
    for (std::size_t i = 0; i < quotations_.size(); ++i) {
        const Quotation& q = quotations_[i];
        haystack_.push_back(folded(q.author + ' ' + q.work + ' ' + q.text));
        auto* item = new QTreeWidgetItem(QuotationList);
        item->setText(Author, q.author);
        item->setText(Work, q.work);
        item->setText(Year, yearText(q.year));
        item->setText(Letters, QString::number(letterCount(q.text)));
        item->setText(Makes, QStringLiteral("…"));
        item->setText(From, q.own ? QStringLiteral("your file") : QStringLiteral("collection"));
        item->setTextAlignment(Year, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(Letters, Qt::AlignRight | Qt::AlignVCenter);
        item->setData(0, Qt::UserRole, int(i));
    }
}

void TQuotationChooser::FormShow()
{
    action_.clear();
    pending_.clear();
    chosen_ = -1;
    if (const QString stamp = sourcesStamp(); stamp != loadedStamp_) {
        load();
        loadedStamp_ = stamp;
    }
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        // Within the screen's working area, however small.
        const QSize room = s->availableGeometry().size() - QSize(16, 40);
        setFixedSize(std::min(760, room.width()), std::min(520, room.height()));
    }
    centreOnScreen(*this);
    StatusLabel->setText(faults_.isEmpty() ? QString()
                                           : QStringLiteral("Skipped: ") + faults_.mid(0, 3).join(QStringLiteral("; "))
                                                 + (faults_.size() > 3 ? QStringLiteral("; …") : QString()));
    StatusLabel->setToolTip(faults_.join('\n'));
    if (!judge_) {
        std::vector<ProposalJudge::Item> items;
        std::vector<char> topDone, allDone;
        for (std::size_t i = 0; i < quotations_.size(); ++i) {
            items.push_back({quotations_[i].author, quotations_[i].work, quotations_[i].text});
            topDone.push_back(judged_[i].top || judged_[i].none);
            allDone.push_back(judged_[i].all.has_value());
        }
        judge_ = std::make_unique<ProposalJudge>(
            std::move(items), std::move(topDone), std::move(allDone),
            [this, generation = generation_](int index, std::optional<AcrosticProposal> top,
                                             std::optional<std::vector<AcrosticProposal>> all, bool noWords) {
                QMetaObject::invokeMethod(
                    this,
                    [this, generation, index, top = std::move(top), all = std::move(all), noWords] {
                        if (generation != generation_)
                            return;
                        noWords_ = noWords_ || noWords;
                        takeVerdict(index, Judged{top, all, !top});
                    },
                    Qt::QueuedConnection);
            });
    }
    if (!QuotationList->currentItem() && QuotationList->topLevelItemCount() > 0)
        QuotationList->setCurrentItem(QuotationList->topLevelItem(0));
    showCurrent();
    SearchBox->setFocus();
    SearchBox->selectAll();
}

void TQuotationChooser::endWait()
{
    pending_.clear();
    if (waiting_)
        QGuiApplication::restoreOverrideCursor();
    waiting_ = false;
}

void TQuotationChooser::hideEvent(QHideEvent* e)
{
    // Nothing is judged while no one looks; what was judged is kept.
    stopJudging();
    Form::hideEvent(e);
}

void TQuotationChooser::stopJudging()
{
    // Closing the dialog never waits for the judging: a thread still busy
    // is kept until it ends, and what it sends meanwhile is taken as ever.
    endWait();
    if (judge_) {
        judge_->stop();
        retiring_.push_back(std::move(judge_));
    }
    std::erase_if(retiring_, [](const std::unique_ptr<ProposalJudge>& j) { return j->finished(); });
}

int TQuotationChooser::currentIndex() const
{
    const QTreeWidgetItem* item = QuotationList->currentItem();
    return item && !item->isHidden() ? item->data(0, Qt::UserRole).toInt() : -1;
}

bool TQuotationChooser::eventFilter(QObject* watched, QEvent* e)
{
    // The arrows and page keys in the search box move through the list, so
    // that the keys alone search and choose.
    if (watched == SearchBox && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            QApplication::sendEvent(QuotationList, e);
            return true;
        }
    }
    return Form::eventFilter(watched, e);
}

void TQuotationChooser::filter(const QString& text)
{
    const QStringList words = folded(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QTreeWidgetItem* firstShown = nullptr;
    for (int row = 0; row < QuotationList->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = QuotationList->topLevelItem(row);
        const QString& hay = haystack_[std::size_t(item->data(0, Qt::UserRole).toInt())];
        const bool shown = std::all_of(words.begin(), words.end(), [&](const QString& w) { return hay.contains(w); });
        item->setHidden(!shown);
        if (shown && !firstShown)
            firstShown = item;
    }
    QTreeWidgetItem* current = QuotationList->currentItem();
    if (!current || current->isHidden())
        QuotationList->setCurrentItem(firstShown);
    showCurrent();
}

void TQuotationChooser::showCurrent()
{
    const int i = currentIndex();
    NewBtn->setEnabled(i >= 0);
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b != CloseBtn)
            b->setEnabled(i >= 0);
    if (i < 0) {
        QuotationView->setPlainText(SearchBox->text().isEmpty()
                                        ? QStringLiteral("No quotations.")
                                        : QStringLiteral("No quotation holds every word sought."));
        return;
    }
    if (judge_)
        judge_->want(i);
    const Quotation& q = quotations_[std::size_t(i)];
    QString text = q.text + QStringLiteral("\n\n— ") + q.author + QStringLiteral(", ") + q.work + QStringLiteral(", ")
                   + yearText(q.year);
    const Judged& j = judged_[std::size_t(i)];
    if (noWords_)
        text += QStringLiteral("\n\nNo word list: the acrostics are not judged.");
    else if (j.top)
        text += QStringLiteral("\n\nAcrostic: %1 (answers of %2 letters on average), %3.")
                    .arg(j.top->acrostic)
                    .arg(j.top->averageLength, 0, 'f', 1)
                    .arg(verdictText(j.top->verdict));
    else if (j.none)
        text += QStringLiteral("\n\nThe quotation lacks a letter of every spelling of the author and the work.");
    QuotationView->setPlainText(text);
}

void TQuotationChooser::choose(const QString& action)
{
    const int i = currentIndex();
    if (i < 0)
        return;
    const Judged& j = judged_[std::size_t(i)];
    if (j.all || j.none) {
        chosen_ = i;
        if (!j.all)
            judged_[std::size_t(i)].all.emplace();
        action_ = action;
        endWait();
        setModalResult(ModalResult::Ok);
        return;
    }
    // Its acrostics are being judged: the choice is made as they come.
    pending_ = action;
    StatusLabel->setText(QStringLiteral("Judging the acrostics of this quotation…"));
    if (!waiting_) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        waiting_ = true;
    }
    if (judge_)
        judge_->want(i);
}

void TQuotationChooser::takeVerdict(int index, const Judged& judged)
{
    if (index < 0 || std::size_t(index) >= judged_.size())
        return;
    Judged& j = judged_[std::size_t(index)];
    if (judged.top)
        j.top = judged.top;
    if (judged.all)
        j.all = judged.all;
    j.none = judged.none;
    for (int row = 0; row < QuotationList->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = QuotationList->topLevelItem(row);
        if (item->data(0, Qt::UserRole).toInt() != index)
            continue;
        item->setText(Makes, noWords_ ? QStringLiteral("no word list")
                             : j.top  ? makesPuzzleText(j.top->verdict)
                                      : QStringLiteral("no: letters missing"));
        if (j.top)
            item->setToolTip(Makes, j.top->acrostic + QStringLiteral(": ") + verdictText(j.top->verdict));
    }
    if (index == currentIndex()) {
        showCurrent();
        if (!pending_.isEmpty() && (j.all || j.none))
            choose(std::exchange(pending_, QString()));
    }
}
